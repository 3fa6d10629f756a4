// The sounds of the bet rules: the check sound of a changed bet, the win sound of a decided
// bet and "Chips.win" when a player breaks the bank limit. Each list is one of the core's
// counted lists (element 0 the count n as text, elements 1..n file names in the program
// folder); a choice of 0 is none, 1..n one file, above n a random file each time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The file of a choice ("" for none): entry `choice` when the list holds that many, else
// entry Int(r x n) + 1 for the uniform r in [0, 1) given. A list without files gives "".
std::string PickSoundFile(const std::vector<std::string>& countedList, std::int32_t choice, double r);

// Stops the sound playing and plays the chosen file of the list from the program folder.
void PlayChosenSound(const std::vector<std::string>& countedList, std::int32_t choice, bool synchronous);
