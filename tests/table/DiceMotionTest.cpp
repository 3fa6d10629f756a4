/*
 * Tests where the dice rest, where they land when thrown, which faces they show while tumbling and
 * which sound goes with them. Inputs and some results live in the global Game, Checks, Table and
 * Core, which are reset for each test. Dice places are in design units while the key-in box is in
 * pixels, so ComputeViewTerms has to run after any change to the table size or origin. Random
 * draws start from a fixed seed, which makes the ranges and counts checked here repeatable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "table/ChecksState.h"
#include "table/DiceMotion.h"
#include "table/TableState.h"
#include "table/TableView.h"

namespace {

class DiceMotion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        SeedAnimationRandom(12345);
        // Scale 1, no rotation, origin (0, 0): design units and pixels agree.
        Table.TableSize = 1248;
        ComputeViewTerms();
    }
    // The probe outlives a test unless it is removed, and one of them refers to a local variable
    // of its test body, which is gone by now.
    void TearDown() override { InstallKeyInBoxProbe(nullptr); }
};

// Shooters 0 and 9, outside the eight seats, get the top centre. Seats 1 and 8 mirror each other:
// each die's X and that of its counterpart add up to 1249, as in 140 + 1109, with the two dice
// swapped.
TEST_F(DiceMotion, RestingPlaces)
{
    struct Row {
        SeatIndex Shooter;
        int Action;
        DesignPoint Die1, Die2;
    } rows[] = {
        {0, 0, {601, 97}, {647, 97}},
        {5, 0, {732, 453}, {778, 453}},
        {5, 1, {732, 453}, {778, 453}},     // Stationary: in front of the shooter
        {5, 2, {601, 97}, {647, 97}},       // Stationary Ctr: top centre regardless
        {1, 0, {140, 91}, {100, 123}},
        {8, 0, {1149, 123}, {1109, 91}},
        {9, 0, {601, 97}, {647, 97}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "shooter " << r.Shooter << " action " << r.Action);
        Game.Shooter = r.Shooter;
        Checks.DiceAction = r.Action;
        DesignPoint a, b;
        RestingDicePlaces(a, b);
        EXPECT_EQ(a.X, r.Die1.X);
        EXPECT_EQ(a.Y, r.Die1.Y);
        EXPECT_EQ(b.X, r.Die2.X);
        EXPECT_EQ(b.Y, r.Die2.Y);
    }
}

// Seats 5 to 8 throw to the left, X 100 to 504; the others, 0 included, to the right, X 750 to
// 1154. The two dice may be close on one axis as long as they are at least 32 units apart on the
// other.
TEST_F(DiceMotion, TumblingDiceLandAtTheFarEndApartFromEachOther)
{
    for (SeatIndex shooter : {0, 3, 5, 8}) {
        Game.Shooter = shooter;
        const int lo = shooter >= 5 ? 100 : 750;
        for (int i = 0; i < 2000; ++i) {
            DesignPoint a, b;
            ChooseTumblePlaces({0, 0}, {0, 0}, a, b);
            for (const DesignPoint& p : {a, b}) {
                ASSERT_GE(p.X, lo);
                ASSERT_LE(p.X, lo + 404);
                ASSERT_GE(p.Y, 50);
                ASSERT_LE(p.Y, 399);
            }
            ASSERT_FALSE(std::abs(a.X - b.X) < 32 && std::abs(a.Y - b.Y) < 32);
        }
    }
}

// Both stationary actions move each die 2 right and 2 up from the place passed in, with nothing
// random: 140, 91 becomes 142, 89.
TEST_F(DiceMotion, StationaryDiceOnlyJolt)
{
    for (int action : {1, 2}) {
        Checks.DiceAction = action;
        DesignPoint a, b;
        ChooseTumblePlaces({140, 91}, {100, 123}, a, b);
        EXPECT_EQ(a.X, 142);
        EXPECT_EQ(a.Y, 89);
        EXPECT_EQ(b.X, 102);
        EXPECT_EQ(b.Y, 121);
    }
}

TEST_F(DiceMotion, KeyInBoxTestComparesPixelsWithPixels)
{
    // At a larger zoom with an offset origin, design units and pixels differ.
    Table.TableSize = 2496;
    Table.LayoutOriginX = 40;
    Table.LayoutOriginY = 30;
    ComputeViewTerms();
    // The scale is 2496 / 1248 = 2, so design point 800, 200 falls on pixel 1640, 430, and the box
    // starts 20 left of and 10 above it.
    const PixelRect box{2 * 800 + 40 - 20, 2 * 200 + 30 - 10, 60, 22};
    EXPECT_TRUE(DieSquareOverlaps(800, 200, box));
    EXPECT_FALSE(DieSquareOverlaps(800 - 40, 200, box));   // 80 px to the left: clear
    // Taken as design units, 1620, 420 becomes pixel 3280, 870, far from the box. Without the
    // conversion it would count as a hit.
    EXPECT_FALSE(DieSquareOverlaps(box.Left, box.Top, box)); // the box's pixels as design units

    InstallKeyInBoxProbe([&](PixelRect& r) {
        r = box;
        return true;
    });
    for (int i = 0; i < 3000; ++i) {
        DesignPoint a, b;
        ChooseTumblePlaces({0, 0}, {0, 0}, a, b);
        ASSERT_FALSE(DieSquareOverlaps(a.X, a.Y, box));
        ASSERT_FALSE(DieSquareOverlaps(b.X, b.Y, box));
    }
}

// No place can clear this box, so the draw has to give up at some point. Returning at all is the
// result; where the dice end up is not checked.
TEST_F(DiceMotion, AKeyInBoxOverEverythingStillEndsTheDraw)
{
    InstallKeyInBoxProbe([](PixelRect& r) {
        r = PixelRect{-10000, -10000, 100000, 100000};
        return true;
    });
    DesignPoint a, b;
    ChooseTumblePlaces({0, 0}, {0, 0}, a, b);
    SUCCEED();
}

TEST_F(DiceMotion, TumbleFacesAreOneToFive)
{
    // Seven counters let a wrong 0 or 6 be counted instead of written outside the vector. With
    // 5000 draws over five faces, about 1000 each are expected.
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 5000; ++i) ++seen[TumbleFace()];
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[6], 0);
    for (int f = 1; f <= 5; ++f) EXPECT_GT(seen[f], 800) << f;
}

// The first entry holds the number of names as text and DiceSound counts from 1, so 2 picks b.dce.
// One more than the number of names, here 4, means a random pick, and 0 means none.
TEST_F(DiceMotion, SoundChoice)
{
    Core.ProgramFolder = "/opt/kolvarin/";
    Core.DiceSoundFiles = {"3", "a.dce", "b.dce", "c.dce"};
    Core.DiceSound = 2;
    EXPECT_EQ(ChooseDiceSoundPath(), "/opt/kolvarin/b.dce");
    EXPECT_EQ(Checks.SoundPath, "/opt/kolvarin/b.dce");

    Core.DiceSound = 4;   // "< random >"
    std::vector<int> picked(3, 0);
    for (int i = 0; i < 600; ++i) {
        const std::string p = ChooseDiceSoundPath();
        ASSERT_EQ(p.size(), std::string("/opt/kolvarin/a.dce").size());
        // The folder text is 14 characters long, so index 14 is the letter of the file name. The
        // length check before it keeps that index within the string.
        ++picked[p[14] - 'a'];
    }
    for (int k : picked) EXPECT_GT(k, 100);

    Core.DiceSound = 0;
    EXPECT_EQ(ChooseDiceSoundPath(), "");
    Core.DiceSound = 1;
    Core.DisableAllSounds = FlagOn;
    EXPECT_EQ(ChooseDiceSoundPath(), "");
}

// A count of zero, an empty list and a count that is not a number all give silence. With a count
// of 5 but one name, choice 6 is the random one, and it can only pick the name that is there.
TEST_F(DiceMotion, NoSoundFilesMeansSilence)
{
    for (const std::vector<std::string>& files :
         {std::vector<std::string>{"0"}, std::vector<std::string>{}, std::vector<std::string>{"5", "only.dce"},
          std::vector<std::string>{"x"}}) {
        Core.DiceSoundFiles = files;
        Core.DiceSound = 6;
        const std::string p = ChooseDiceSoundPath();
        if (files.size() == 2) {
            EXPECT_EQ(p, "only.dce");   // the count never runs past the names held
        } else {
            EXPECT_EQ(p, "");
        }
    }
}

} // namespace
