// What the Sound page shows and does: the items of its four lists, the choice a stored
// index comes to, its test buttons and the volume bar (the program's own master volume).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The items of a sound list made from one of the core's counted lists (element 0 the count
// as text): "< none >", each name up to its first ".", then "< random >" when the list holds
// more than one file and a random pick is offered (never for the call sets).
std::vector<std::string> SoundListItems(const std::vector<std::string>& countedList, bool offerRandom);

// The item a stored choice selects: itself when it is an item of the list, else 0 "< none >".
std::int32_t FittedSoundChoice(std::int32_t choice, int itemCount);

// The test buttons: the chosen dice, check or win sound (a "< random >" choice plays one of
// the files, drawn apart from the dice generators), and the thirteenth call of the chosen
// stick-person set. Each stops the sound playing first; nothing plays for "< none >".
void PlayTestSound(const std::vector<std::string>& countedList, std::int32_t choice);
void PlayStickPersonTest();

// The volume bar runs from 255 ("max") to 0: a bar value v sets both channels to v x 257;
// opening, the bar takes the left channel / 256.
std::uint32_t VolumeOfBar(int value);
int BarOfVolume(std::uint32_t volume);
