/*
 * Picks a file from a counted list and plays it. The random number is passed into PickSoundFile,
 * so the same arguments give the same file.
 */
#include "rules/RuleSounds.h"

#include <chrono>
#include <random>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "platform/Platform.h"

namespace {

// A general-purpose generator, apart from the dice generators.
double UniformRandom()
{
    static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

}  // namespace

std::string PickSoundFile(const std::vector<std::string>& countedList, std::int32_t choice, double r)
{
    if (choice <= 0 || countedList.empty()) return {};
    const auto listed = static_cast<std::int32_t>(countedList.size()) - 1;
    auto n = static_cast<std::int32_t>(LeadingNumber(countedList[0]));
    // Keeps a count larger than the list from indexing past its end.
    if (n > listed) n = listed;
    if (n <= 0) return {};
    if (choice <= n) return countedList[choice];
    // With n = 4 and r = 0.6, k is 2 and entry 3 is returned. The clamps keep k in range even if r
    // reaches 1.
    auto k = static_cast<std::int32_t>(r * n);
    if (k < 0) k = 0;
    if (k >= n) k = n - 1;
    return countedList[k + 1];
}

void PlayChosenSound(const std::vector<std::string>& countedList, std::int32_t choice, bool synchronous)
{
    const std::string file = PickSoundFile(countedList, choice, UniformRandom());
    // Returning before StopSound lets a sound already playing continue.
    if (file.empty()) return;
    StopSound();
    PlaySoundFile(Core.ProgramFolder + file, synchronous);
}
