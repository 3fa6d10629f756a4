/*
 * Turns counted sound lists into list-box items, plays the page's test sounds and converts between
 * the volume bar and a two-channel volume. An item's position in the box equals its index in the
 * counted list, because "< none >" takes the place of the count in element 0.
 */
#include "config/pages/SoundPageRules.h"

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "platform/Platform.h"
#include "rules/RuleSounds.h"

std::vector<std::string> SoundListItems(const std::vector<std::string>& countedList, bool offerRandom)
{
    std::vector<std::string> items{"< none >"};
    if (countedList.empty()) return items;
    auto n = static_cast<std::size_t>(LeadingNumber(countedList[0]) > 0 ? LeadingNumber(countedList[0]) : 0);
    // A count larger than the names present is cut down, so the loop stays inside the list. With
    // "2", "a.wav", "b.wav" the items are < none >, a, b and < random >, the last at index 3.
    if (n > countedList.size() - 1) n = countedList.size() - 1;
    for (std::size_t k = 1; k <= n; ++k) items.push_back(countedList[k].substr(0, countedList[k].find('.')));
    if (offerRandom && n > 1) items.push_back("< random >");
    return items;
}

std::int32_t FittedSoundChoice(std::int32_t choice, int itemCount) { return choice >= 0 && choice < itemCount ? choice : 0; }

void PlayTestSound(const std::vector<std::string>& countedList, std::int32_t choice)
{
    PlayChosenSound(countedList, choice, false);
}

void PlayStickPersonTest()
{
    const std::int32_t set = Core.StickCallSet;
    // Set 0 or an index past the list returns before StopSound, so a sound already playing goes
    // on.
    if (set < 1 || static_cast<std::size_t>(set) >= Core.StickCallSets.size()) return;
    StopSound();
    PlaySoundFile(Core.ProgramFolder + Core.StickCallSets[static_cast<std::size_t>(set)] + "13.stk", false);
}

std::uint32_t VolumeOfBar(int value)
{
    if (value < 0) value = 0;
    if (value > 255) value = 255;
    // 255 x 257 is 65535, the full 16-bit range, and BarOfVolume gets the same bar value back: 128
    // gives 32896, and 32896 / 256 is 128.
    const auto channel = static_cast<std::uint32_t>(value) * 257u;
    return channel | (channel << 16);
}

int BarOfVolume(std::uint32_t volume) { return static_cast<int>((volume & 0xFFFFu) / 256u); }
