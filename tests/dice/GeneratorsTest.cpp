#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "platform/Mt19937.h"

namespace {

class Generators : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

int Face(double r) { return static_cast<int>(6.0 * r) + 1; }

TEST_F(Generators, Ran2SeededWithOneGivesThePublishedDraws)
{
    Ran2(-1);       // the seeding's initialising call; its value is discarded
    const float expected[] = {0.16709219f, 0.5601877f, 0.22864746f, 0.45925143f};
    const int faces[] = {2, 4, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const float r = Ran2(1);
        EXPECT_FLOAT_EQ(r, expected[i]) << "draw " << i + 1;
        EXPECT_EQ(Face(r), faces[i]);
    }
}

TEST_F(Generators, Ran1SeededWithOneGivesThePublishedDraws)
{
    std::int32_t arg = -1;
    Ran1(arg);
    EXPECT_EQ(arg, 1);      // the initialising call hands back 1 for later draws
    const float expected[] = {0.17114842f, 0.64238393f, 0.86885226f, 0.17056704f};
    const int faces[] = {2, 4, 6, 2};
    for (int i = 0; i < 4; ++i) {
        std::int32_t one = 1;
        const float r = Ran1(one);
        EXPECT_FLOAT_EQ(r, expected[i]) << "draw " << i + 1;
        EXPECT_EQ(Face(r), faces[i]);
    }
}

TEST_F(Generators, Ran2SeededWith12345)
{
    Ran2(-12345);
    for (float expected : {0.46609011f, 0.70444036f, 0.84576869f, 0.15784602f}) EXPECT_FLOAT_EQ(Ran2(1), expected);
}

// The entry of the shuffle table a draw takes is floor(Iy x 97 / 714025) + 1, figured in whole
// numbers: at every state on either side of each of the 96 boundaries between two entries (and
// at the two ends) the draw takes the entry the division in doubles gives.
TEST_F(Generators, Ran2TakesTheTableEntryOfTheDivisionAtEveryBoundary)
{
    std::vector<std::int32_t> states = {0, 1, 714023, 714024};
    for (std::int64_t k = 1; k <= 96; ++k) {
        const std::int64_t boundary = (k * 714025 + 96) / 97;     // the first state of entry k + 1
        for (std::int64_t d = -2; d <= 2; ++d) states.push_back(static_cast<std::int32_t>(boundary + d));
    }
    for (std::int32_t iy : states) {
        Ran2State& g = Dice.Ran2;
        g.Initialised = 1;
        g.State = 5;
        for (int j = 1; j <= 97; ++j) g.Table[j] = 1000 + j;
        g.Iy = iy;
        const float r = Ran2(1);
        const int entry = static_cast<int>(std::floor((iy * 97) / 714025.0)) + 1;
        EXPECT_EQ(g.Iy, 1000 + entry) << "state " << iy;
        EXPECT_FLOAT_EQ(r, static_cast<float>((1000 + entry) * 1.4005112e-6)) << "state " << iy;
    }
}

TEST_F(Generators, RandomLcgStepsTheSharedSeed)
{
    Dice.RngSeed[0] = 1;
    RandomLcg(6);       // the seeding's discarded step
    EXPECT_EQ(Dice.RngSeed[0], 152255);
    const std::int32_t seeds[] = {349944, 491668, 585877, 36846};
    const std::int32_t faces[] = {3, 5, 5, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(RandomLcg(6), faces[i]);
        EXPECT_EQ(Dice.RngSeed[0], seeds[i]);
    }

    Dice.RngSeed[0] = 12345;
    RandomLcg(6);
    std::vector<std::int32_t> got;
    for (int i = 0; i < 4; ++i) got.push_back(RandomLcg(6));
    EXPECT_EQ(got, (std::vector<std::int32_t>{6, 5, 5, 3}));
}

TEST_F(Generators, RandomLcgDividesAnOverflowingSeedBy100)
{
    Dice.RngSeed[0] = 1571985;          // the largest seed that steps in 32 bits
    RandomLcg(6);
    EXPECT_EQ(Dice.RngSeed[0], static_cast<std::int32_t>((1571985LL * 1366 + 150889) % 714025));

    Dice.RngSeed[0] = 1571986;          // divided to 15720 first
    RandomLcg(6);
    EXPECT_EQ(Dice.RngSeed[0], static_cast<std::int32_t>((15720LL * 1366 + 150889) % 714025));

    Dice.RngSeed[0] = 2000000000;       // 20,000,000, then 200,000
    RandomLcg(6);
    EXPECT_EQ(Dice.RngSeed[0], static_cast<std::int32_t>((200000LL * 1366 + 150889) % 714025));
}

TEST_F(Generators, RandomLcgStaysWithinItsFacesForAnyState)
{
    for (std::int32_t seed : {INT32_MIN, -1571986, -1, 0, 714024, INT32_MAX}) {
        Dice.RngSeed[0] = seed;
        for (int i = 0; i < 50; ++i) {
            const std::int32_t face = RandomLcg(6);
            ASSERT_GE(face, 1) << seed;
            ASSERT_LE(face, 6) << seed;
        }
    }
}

TEST_F(Generators, OnlyANegativeArgumentReinitialises)
{
    std::int32_t arg = -7;
    Ran1(arg);
    std::int32_t one = 1;
    const float second = Ran1(one);
    std::int32_t again = -7;
    Ran1(again);
    one = 1;
    EXPECT_FLOAT_EQ(Ran1(one), second);     // the same sequence restarted
    one = 1;
    const float third = Ran1(one);
    arg = 5;                                // positive: draws on
    EXPECT_NE(Ran1(arg), second);
    (void)third;

    Ran2(-7);
    const float r2 = Ran2(1);
    Ran2(5);
    Ran2(-7);
    EXPECT_FLOAT_EQ(Ran2(1), r2);
}

TEST_F(Generators, FirstDrawWithoutSeedingInitialisesFromOne)
{
    // The state starts from 150889 - 1: the same sequence in every run.
    const float first = Ran2(1);
    std::int64_t state = 150888, table[98];
    for (int j = 1; j <= 97; ++j) table[j] = state = (state * 1366 + 150889) % 714025;
    state = (state * 1366 + 150889) % 714025;
    EXPECT_FLOAT_EQ(first, static_cast<float>(table[state * 97 / 714025 + 1] * 1.4005112e-6));
    ResetAllState();
    EXPECT_FLOAT_EQ(Ran2(1), first);
    std::int32_t one = 1;
    const float r1 = Ran1(one);
    ResetAllState();
    one = 1;
    EXPECT_FLOAT_EQ(Ran1(one), r1);
}

TEST_F(Generators, SeedsNearTheTopOfThe32BitRangeInitialiseSoundly)
{
    // 54773 + seed and 150889 + seed would overflow 32 bits; the first step is 64-bit.
    std::int32_t arg = -2147483647;
    Ran1(arg);
    Ran2(-2147483647);
    for (int i = 0; i < 1000; ++i) {
        std::int32_t one = 1;
        const float r1 = Ran1(one);
        const float r2 = Ran2(1);
        ASSERT_GE(r1, 0.0f);
        ASSERT_LE(r1, 1.0f);
        ASSERT_GE(r2, 0.0f);
        ASSERT_LT(r2, 1.0f);
    }
    EXPECT_TRUE(Game.LastErrorText.empty());
}

TEST_F(Generators, TheFirstTwisterIsTheReferenceMersenneTwister)
{
    init_genrand(5489);
    EXPECT_DOUBLE_EQ(genrand_real2(), 3499211612.0 / 4294967296.0);
    init_genrand(1);
    std::mt19937 reference(1);
    for (int i = 0; i < 100; ++i) ASSERT_DOUBLE_EQ(genrand_real2(), reference() / 4294967296.0);
    // The second twister's reals are its words scaled into [0, 1).
    srandMT(7);
    const std::uint32_t word = randomMT();
    srandMT(7);
    EXPECT_DOUBLE_EQ(RandomMtReal(), word / 4294967296.0);
}

} // namespace
