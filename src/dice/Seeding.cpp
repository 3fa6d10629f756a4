#include "dice/Seeding.h"

#include <string>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "platform/Mt19937.h"
#include "logs/EventsLog.h"
#include "platform/Platform.h"

namespace {

// 1234567 -> "1,234,567".
std::string WithThousands(std::int64_t n)
{
    std::string digits = std::to_string(n);
    std::string out;
    const int len = static_cast<int>(digits.size());
    for (int i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

std::int64_t FloorMod(std::int64_t a, std::int64_t m)
{
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// The clock seed as a money value: the milliseconds since the system started, for "RNG #3"
// divided by 100 and kept with its two decimals. A reading outside the generator's range
// (a long-running system) is folded back into it, so a clock seed is never refused.
Money ClockSeed(std::int64_t maximum)
{
    const std::int64_t ms = MillisecondClock();
    if (Dice.RngChoice == 2) {
        if (ms >= 100 && ms <= maximum * 100) return ms * (MoneyScale / 100);
        return (FloorMod(ms, maximum * 100 - 100) + 100) * (MoneyScale / 100);
    }
    if (ms >= 1 && ms <= maximum) return Dollars(ms);
    return Dollars(FloorMod(ms - 1, maximum) + 1);
}

// The +1 rule: two seedings within one millisecond still get different seeds.
Money ApplyPlusOneRule(Money value, std::int64_t maximum)
{
    if (value == Dollars(Dice.RngSeed[1]) && value < Dollars(maximum)) value += Dollars(1);
    return value;
}

bool InRange(Money value, std::int64_t maximum) { return value >= Dollars(1) && value <= Dollars(maximum); }

// Nearest whole number, halves to the even neighbour (value is positive here).
std::int64_t RoundHalfEven(Money value)
{
    std::int64_t whole = value / MoneyScale;
    const Money rest = value % MoneyScale;
    if (rest > MoneyScale / 2 || (rest == MoneyScale / 2 && (whole & 1))) ++whole;
    return whole;
}

Money PromptForSeed(std::int64_t maximum)
{
    const std::string range = WithThousands(maximum);
    std::string text = "Please enter a whole number between 1 and " + range + " to seed the random number generator:\r";
    std::int32_t flags = 105;   // OK and Cancel, one numeric box
    // Cancel abandons the seeding (0 is out of range); the bound only keeps a presenter that
    // never answers with a valid number from hanging the program.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Messages.PresetText1 = std::to_string(Dice.RngSeed[1]);
        if (AskUser(text, "RNG Seed", 130, flags) == AnswerCancel) return 0;
        if (InRange(Game.AmountArg, maximum)) break;
        text = "Your seed value is out of limits.\r\rPlease enter a value between 1 and " + range +
               " to seed the random number generator:\r";
        flags = 617;
    }
    return Game.AmountArg;
}

bool LibraryMissing(int bit) { return (Core.MissingRngDlls & bit) != 0; }

} // namespace

std::int64_t MaximumSeed() { return Dice.RngChoice == 2 ? 999999 : 2147483647; }

void SeedRandomGenerator(std::int32_t& mode)
{
    // Step 1. The largest seed of the kind.
    const std::int64_t maximum = MaximumSeed();

    // Step 2. The seed value, in AmountArg.
    if (mode == -1 && Game.AmountArg >= Dollars(1)) {
        // handed over as it is
    } else if (mode != -1 && Dice.UseUserSeed) {
        Game.AmountArg = PromptForSeed(maximum);
    } else {
        Game.AmountArg = ApplyPlusOneRule(ClockSeed(maximum), maximum);
    }

    // Step 3. Range check.
    if (!InRange(Game.AmountArg, maximum)) {
        mode = 0;
        return;
    }

    // Step 4. Keep the seed.
    const auto seed = static_cast<std::int32_t>(RoundHalfEven(Game.AmountArg));
    Dice.RngSeed[0] = seed;
    Dice.RngSeed[1] = seed;

    // Step 5. Events Log.
    if (Logs.EventsLogOn)
        AppendEventsLogLine("    RNG #" + std::to_string(Dice.RngChoice + 1) + " seeded: " + std::to_string(seed));

    // Step 6. Initialise the draw sources of the kind.
    std::int32_t negated = -seed;
    switch (Dice.RngChoice) {
    case 0:
    case 7:
        if (!LibraryMissing(1)) init_genrand(static_cast<std::uint32_t>(seed));
        break;
    case 1:
        if (!LibraryMissing(2)) srandMT(static_cast<std::uint32_t>(seed));
        break;
    case 2:
        RandomLcg(6);
        break;
    case 3:
        Ran2(negated);
        break;
    case 4:
        Ran1(negated);
        break;
    case 5:
        if (!LibraryMissing(1)) init_genrand(static_cast<std::uint32_t>(seed));
        Ran1(negated);
        break;
    case 6:
        if (!LibraryMissing(2)) srandMT(static_cast<std::uint32_t>(seed));
        Ran2(negated);
        break;
    default:
        break;
    }
}
