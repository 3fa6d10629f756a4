#include "core/Sounds.h"

#include <cstdio>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {
std::function<bool()> BetNeededToShoot;

// A list in the program's form: element 0 the count as text, then the names.
std::vector<std::string> CountedList(const std::vector<std::string>& names)
{
    std::vector<std::string> list{std::to_string(names.size())};
    list.insert(list.end(), names.begin(), names.end());
    return list;
}
} // namespace

void InstallBetNeededToShootQuery(std::function<bool()> query) { BetNeededToShoot = std::move(query); }

void ScanSoundFiles(const std::string& folder)
{
    // 1. Call sets, in the order found.
    std::vector<std::string> sets;
    for (const std::string& name : ListFolderFiles(folder, "*.stk")) {
        if (name.size() < 6) throw RunTimeError(ErrInvalidCall);
        const std::string set = name.substr(0, name.size() - 6);
        bool known = false;
        for (const std::string& s : sets) known = known || s == set;
        if (!known) sets.push_back(set);
    }
    Core.StickCallSets = CountedList(sets);
    // 2./3. The first set found, and its paths.
    Core.StickCallSet = sets.empty() ? 0 : 1;
    BuildStickCallPaths();
    // 4. Dice sounds: "soft.dce" when there is one, else the first.
    const std::vector<std::string> dice = ListFolderFiles(folder, "*.dce");
    Core.DiceSoundFiles = CountedList(dice);
    Core.DiceSound = 0;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (LowerCase(dice[i]) == "soft.dce") Core.DiceSound = static_cast<std::int32_t>(i + 1);
    if (!dice.empty() && Core.DiceSound == 0) Core.DiceSound = 1;
    // 5. Win sounds: the second entry when there are several, else the only one.
    const std::vector<std::string> wins = ListFolderFiles(folder, "*.win");
    Core.WinSoundFiles = CountedList(wins);
    Core.WinSound = wins.empty() ? 0 : (wins.size() > 1 ? 2 : 1);
    // 6. Check sounds: the fourth entry when there are more than three, else the first.
    const std::vector<std::string> checks = ListFolderFiles(folder, "*.chp");
    Core.CheckSoundFiles = CountedList(checks);
    Core.CheckSound = checks.empty() ? 0 : (checks.size() > 3 ? 4 : 1);
}

void BuildStickCallPaths()
{
    if (Core.StickCallSet >= 1) {
        if (static_cast<std::size_t>(Core.StickCallSet) >= Core.StickCallSets.size()) throw RunTimeError(ErrSubscript);
        const std::string& set = Core.StickCallSets[static_cast<std::size_t>(Core.StickCallSet)];
        for (int k = 1; k <= 18; ++k) {
            char number[8];
            std::snprintf(number, sizeof number, "%02d", k);
            Core.StickCallPaths[k] = Core.ProgramFolder + set + number + ".stk";
        }
    } else {
        for (int k = 1; k <= 18; ++k) Core.StickCallPaths[k].clear();
    }
}

void PlayStickCall(int entry)
{
    if (entry < 1 || entry > 18) return;
    if (Core.StickCallSet <= 0 || Core.DisableAllSounds) return;
    StopSound();
    PlaySoundFile(Core.StickCallPaths[entry], true);
}

int SeatedPlayerCount()
{
    int count = 0;
    for (int seat = 1; seat <= PlayerSeatCount; ++seat)
        if (!Game.PlayerNames[seat].empty()) ++count;
    return count;
}

void PlayComeOutCall()
{
    const bool betNeeded = BetNeededToShoot ? BetNeededToShoot() : true;
    if (SeatedPlayerCount() <= 0 && betNeeded) return;
    if (Core.StickCallSet <= 0 || Core.DisableAllSounds) return;
    if (Game.RollEventCounts[0] == 0) PlayStickCall(StickCallNewHand);
    PlayStickCall(StickCallComeOut);
}
