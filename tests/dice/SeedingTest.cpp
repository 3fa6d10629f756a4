/*
 * Checks how SeedRandomGenerator picks a seed for the generator chosen in Dice.RngChoice and
 * starts that generator with it. A mode of 0 takes the seed from the clock, or from a prompt when
 * Dice.UseUserSeed is on; -1 takes it from Game.AmountArg. The accepted seed is stored in
 * Dice.RngSeed[1], which the next clock seed is compared with, so the order of calls within a test
 * matters. The fixture's Now stands in for the clock and a script answers the prompt, which makes
 * the seeds predictable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "dice/Seeding.h"
#include "platform/Mt19937.h"
#include "logs/EventsLog.h"
#include "platform/Platform.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

class Seeding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallClockHook([this] { return Now; });
    }
    // The hook reads Now through this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { InstallClockHook(nullptr); }

    // Seeds the kind from the clock; returns the mode as it comes back.
    std::int32_t SeedFromClock(RngKind kind, std::int64_t now)
    {
        Dice.RngChoice = kind;
        Now = now;
        std::int32_t mode = 0;
        SeedRandomGenerator(mode);
        return mode;
    }

    std::int64_t Now = 0;
};

TEST_F(Seeding, ClockSeedsFollowThePlusOneRule)
{
    EXPECT_EQ(SeedFromClock(4, 1000000), 0 + 0);
    EXPECT_EQ(Dice.RngSeed[0], 1000000);
    EXPECT_EQ(Dice.RngSeed[1], 1000000);
    // The reading equals the stored seed, so one is added, even though another kind stored it.
    // Only the last seed counts: the third call finds 1000001 stored and may use 1000000 again.
    SeedFromClock(3, 1000000);              // the same millisecond
    EXPECT_EQ(Dice.RngSeed[1], 1000001);
    SeedFromClock(3, 1000000);              // compares with 1000001 now
    EXPECT_EQ(Dice.RngSeed[1], 1000000);
}

TEST_F(Seeding, ClockSeedOfTheCongruentialGeneratorIsAHundredthOfTheClock)
{
    struct Row {
        std::int64_t Clock;
        std::int32_t Seed;
    };
    // Halves round to the even neighbour: 12345.5 gives 12346 and 12344.5 gives 12344.
    for (Row row : {Row{1234567, 12346}, Row{1234550, 12346}, Row{1234450, 12344}}) {
        // The first two rows both seed 12346; without the reset the second would have one added.
        ResetAllState();
        SeedFromClock(2, row.Clock);
        EXPECT_EQ(Dice.RngSeed[1], row.Seed) << row.Clock;
        // One discarded step from the seed.
        EXPECT_EQ(Dice.RngSeed[0], static_cast<std::int32_t>((std::int64_t{row.Seed} * 1366 + 150889) % 714025));
    }
}

TEST_F(Seeding, ClockReadingsOutOfRangeAreFoldedIntoIt)
{
    // After about 27.8 hours the clock / 100 exceeds 999,999; after 24.8 days it exceeds 2^31.
    for (std::int64_t clock : {99999901LL, 500000000000LL, 0LL, -5LL}) {
        ResetAllState();
        EXPECT_EQ(SeedFromClock(2, clock), 0 + 0) << clock;
        // 500000000000 / 100 is far above 999999, while 0 and -5 fall below 1; only the range of
        // the result is fixed here.
        EXPECT_GE(Dice.RngSeed[1], 1);
        EXPECT_LE(Dice.RngSeed[1], 999999);
        ResetAllState();
        std::int32_t mode = 0;
        Dice.RngChoice = 3;
        // A clock of 0 becomes an exact multiple of the maximum, so a plain remainder would be 0
        // and miss the lower limit.
        Now = clock + 2147483647LL * 3;
        SeedRandomGenerator(mode);
        EXPECT_GE(Dice.RngSeed[1], 1);
        EXPECT_LE(Dice.RngSeed[1], 2147483647);
    }
}

TEST_F(Seeding, HandedOverSeeds)
{
    Dice.RngChoice = 3;
    std::int32_t mode = -1;
    Game.AmountArg = Dollars(42);
    SeedRandomGenerator(mode);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(Dice.RngSeed[1], 42);

    // Below 1: the clock.
    Now = 777;
    Game.AmountArg = 0;
    SeedRandomGenerator(mode);
    EXPECT_EQ(Dice.RngSeed[1], 777);

    // Beyond the maximum: refused, nothing changes.
    Game.AmountArg = Dollars(3000000000LL);
    // The refusal shows in mode, which turns from -1 to 0. It has to be set to -1 again before
    // another amount can be handed over.
    SeedRandomGenerator(mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(Dice.RngSeed[1], 777);

    // Halves go to the even neighbour.
    mode = -1;
    Game.AmountArg = Dollars(5) + MoneyScale / 2;
    SeedRandomGenerator(mode);
    EXPECT_EQ(Dice.RngSeed[1], 6);
    Game.AmountArg = Dollars(4) + MoneyScale / 2;
    SeedRandomGenerator(mode);
    EXPECT_EQ(Dice.RngSeed[1], 4);
}

TEST_F(Seeding, SeedingInitialisesTheKindsSources)
{
    // "RNG #4" seeded with 1 draws Ran2's published sequence.
    Dice.RngChoice = 3;
    std::int32_t mode = -1;
    Game.AmountArg = Dollars(1);
    SeedRandomGenerator(mode);
    EXPECT_FLOAT_EQ(Ran2(1), 0.16709219f);

    Dice.RngChoice = 4;
    SeedRandomGenerator(mode);
    std::int32_t one = 1;
    EXPECT_FLOAT_EQ(Ran1(one), 0.17114842f);

    // "RNG #6" restarts the first twister and Ran1 together.
    Dice.RngChoice = 5;
    Game.AmountArg = Dollars(99);
    SeedRandomGenerator(mode);
    const double twister = genrand_real2();
    init_genrand(99);
    EXPECT_DOUBLE_EQ(genrand_real2(), twister);

    // A missing library is skipped, not called.
    Core.MissingRngDlls = 1;
    init_genrand(5);
    const double before = genrand_real2();
    // Seeding with 5 again puts the twister back at its start. If the skipped seeding touched it,
    // the next draw would no longer equal the one kept in before.
    init_genrand(5);
    Dice.RngChoice = 0;
    Game.AmountArg = Dollars(1234);
    SeedRandomGenerator(mode);
    EXPECT_EQ(Dice.RngSeed[1], 1234);
    EXPECT_DOUBLE_EQ(genrand_real2(), before);
}

TEST_F(Seeding, TheUserIsAskedUntilTheSeedIsInRange)
{
    ScriptedMessageBox box;
    Dice.UseUserSeed = FlagOn;
    Dice.RngChoice = 2;
    Dice.RngSeed[1] = 321;
    // 0 is below the range and 1000000 just above it, so both bring the prompt back; 5.5 rounds to
    // 6 and is accepted.
    box.Answer(AnswerOk, "", 0);
    box.Answer(AnswerOk, "", Dollars(1000000));
    box.Answer(AnswerOk, "", Dollars(5) + MoneyScale / 2);
    std::int32_t mode = 0;
    SeedRandomGenerator(mode);
    ASSERT_EQ(box.Shown.size(), 3u);
    EXPECT_EQ(box.Shown[0].Text, "Please enter a whole number between 1 and 999,999 to seed the random number generator:\r");
    EXPECT_EQ(box.Shown[0].Title, "RNG Seed");
    EXPECT_EQ(box.Shown[0].HelpId, 130);
    EXPECT_EQ(box.Shown[0].Flags, 105);
    EXPECT_EQ(box.Shown[1].Text, "Your seed value is out of limits.\r\rPlease enter a value between 1 and 999,999 to "
                                 "seed the random number generator:\r");
    EXPECT_EQ(box.Shown[1].Flags, 617);
    EXPECT_EQ(mode, 0 + 0);
    EXPECT_EQ(Dice.RngSeed[1], 6);

    // The other kinds go up to 2,147,483,647; a typed seed has no +1 rule.
    Dice.RngChoice = 3;
    // The stored seed is already 6, so a clock reading of 6 would have become 7.
    box.Answer(AnswerOk, "", Dollars(6));
    SeedRandomGenerator(mode);
    EXPECT_EQ(box.Shown.back().Text, "Please enter a whole number between 1 and 2,147,483,647 to seed the random number generator:\r");
    EXPECT_EQ(Dice.RngSeed[1], 6);
}

TEST_F(Seeding, CancellingThePromptAbandonsTheSeeding)
{
    ScriptedMessageBox box;
    Dice.UseUserSeed = FlagOn;
    Dice.RngChoice = 3;
    Dice.RngSeed = {77, 77};
    box.Answer(AnswerOk, "", Dollars(5000000000LL));   // out of range: asked again
    box.Answer(AnswerCancel);
    std::int32_t mode = 0;
    SeedRandomGenerator(mode);
    EXPECT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(Dice.RngSeed[0], 77);
    EXPECT_EQ(Dice.RngSeed[1], 77);
}

TEST_F(Seeding, AcceptedSeedsAreLogged)
{
    TempFolder temp("seeding");
    const auto folder = temp.Path();
    Core.EventsLogPath = (folder / "Events Log.txt").string();
    Dice.RngChoice = 3;
    std::int32_t mode = -1;
    Game.AmountArg = Dollars(42);
    SeedRandomGenerator(mode);              // Events Log off: nothing
    EXPECT_FALSE(std::filesystem::exists(Core.EventsLogPath));
    Logs.EventsLogOn = FlagOn;
    // The stored seed is already 42 and the log still says 42, as a handed-over seed has nothing
    // added. The log numbers kinds from one, so kind 3 appears as #4.
    SeedRandomGenerator(mode);
    Game.AmountArg = Dollars(3000000000LL);
    SeedRandomGenerator(mode);              // refused: no line
    std::ifstream in(Core.EventsLogPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "    RNG #4 seeded: 42\r\n");
}

} // namespace

#include "game/Startup.h"
#include "game/DiceServices.h"

TEST(StartupSeeding, EveryKindIsSeededAndTheLastStaysCurrent)
{
    ResetAllState();
    InstallDiceServices();
    InstallClockHook([] { return std::int64_t{5000}; });
    SeedGeneratorsAtStartup();
    EXPECT_EQ(Dice.RngChoice, LastSeededGenerator());
    EXPECT_EQ(Dice.RngChoice, 1);           // both twisters are built in
    // The clock stands still while the kinds are seeded in turn, so the plus-one rule can lift a
    // seed above 5000. That is why only a lower bound is checked.
    EXPECT_GE(Dice.RngSeed[1], 5000);
    EXPECT_EQ(Dice.Ran1.Initialised, 1);
    EXPECT_EQ(Dice.Ran2.Initialised, 1);
    // This test has no fixture to clean up after it, so it removes the hooks itself; otherwise
    // they would stay in place for later tests.
    InstallClockHook(nullptr);
    InstallGeneratorSeeder(nullptr);
    InstallAutoRollStopper(nullptr);
}
