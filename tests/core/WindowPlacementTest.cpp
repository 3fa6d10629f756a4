/*
 * Checks where a window is put on the screen, the bevel lines round a box, and the question asked
 * before printing. Placement works in units, 15 to a pixel, while the work area and frame height
 * are given in pixels. An unusable size is replaced before the mode picks a position, and the
 * position is then pulled back into view.
 */
#include <gtest/gtest.h>

#include "game/StateReset.h"
#include "core/WindowPlacement.h"
#include "support/ScriptedMessageBox.h"

namespace {

PlacementInput Input(std::int32_t mode, UnitRect requested)
{
    // The work area keeps its defaults, and the expected values below rest on them: 28800 by 15600
    // units, or 1920 by 1040 pixels.
    PlacementInput in;
    in.Mode = mode;
    in.Requested = requested;
    in.PresentWidth = 3000;
    in.PresentHeight = 2000;
    in.FrameHeightPixels = 30;              // 450 units
    return in;
}

UnitRect Place(const PlacementInput& in)
{
    UnitRect r;
    EXPECT_TRUE(PlaceFormRect(in, r));
    return r;
}

TEST(PlaceForm, InvalidStoredSizeTakesThePresentSizeAtTheTopLeft)
{
    const UnitRect r = Place(Input(PlaceKeep, {5000, 5000, 0, 0}));
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Width, 3000);
    EXPECT_EQ(r.Height, 2000);
    // The stored width is too small and so is the present one, so the width is raised to the
    // minimum of 960.
    PlacementInput small = Input(PlaceKeep, {100, 100, 500, 3000});
    small.PresentWidth = 500;
    EXPECT_EQ(Place(small).Width, 960);
    // Centred with the present size.
    const UnitRect c = Place(Input(PlaceCentreScreen, {0, 0, 900, 900}));
    // A width of 900 is below the minimum too, so centring uses 3000 and gives 12900.
    EXPECT_EQ(c.Left, (28800 - 3000) / 2.0);
}

TEST(PlaceForm, KeepsTheTitleBarAnd400UnitsOnScreen)
{
    const UnitRect offRight = Place(Input(PlaceKeep, {99999, 1000, 3000, 2000}));
    EXPECT_EQ(offRight.Left, 28800 - 400);
    const UnitRect farAbove = Place(Input(PlaceKeep, {1000, -9000, 3000, 2000}));
    EXPECT_EQ(farAbove.Top, 0);
    const UnitRect below = Place(Input(PlaceKeep, {1000, 99999, 3000, 2000}));
    EXPECT_EQ(below.Top, 15600 - 450);
    const UnitRect offLeft = Place(Input(PlaceKeep, {-9000, 1000, 3000, 2000}));
    // At -2600 the right edge of the 3000-wide window is at 400, leaving that strip to grab.
    EXPECT_EQ(offLeft.Left, -3000 + 400);
}

TEST(PlaceForm, CentredOverAParentInsideAnOffsetWorkArea)
{
    PlacementInput in = Input(PlaceCentreParent, {0, 0, 3000, 2000});
    in.WorkLeft = 100;                       // a task bar on the left: work area from 1500 units
    in.WorkTop = 50;
    in.WorkWidth = 1000;
    in.WorkHeight = 700;
    // The parent's centre is at 15000, 11000. Across, 15000 - 1500 = 13500 just meets the right
    // edge at 16500. Down, 11000 - 1000 = 10000 would run past the bottom at 11250, so the top is
    // held at 9250.
    in.Parent = {14000, 10000, 2000, 2000};   // near the right and bottom edges
    const UnitRect r = Place(in);
    EXPECT_EQ(r.Left, 1500 + 15000 - 3000);
    EXPECT_EQ(r.Top, 750 + 10500 - 2000);
    in.Requested.Width = 20000;              // wider than the work area: its left edge
    EXPECT_EQ(Place(in).Left, 1500);
}

TEST(PlaceForm, FillAndUntouchedStates)
{
    PlacementInput in = Input(PlaceFillWorkArea, {0, 0, 3000, 2000});
    in.WorkTop = 20;
    const UnitRect r = Place(in);
    EXPECT_EQ(r.Top, 300);
    EXPECT_EQ(r.Width, 28800);
    EXPECT_EQ(r.Height, 15600);
    // For a minimised or maximised window the function returns false and leaves the output
    // rectangle alone.
    in.MinimisedOrMaximised = true;
    UnitRect untouched{1, 2, 3, 4};
    EXPECT_FALSE(PlaceFormRect(in, untouched));
    EXPECT_EQ(untouched.Left, 1);
}

TEST(Bevels, RingsLieJustOutsideTheBox)
{
    // After the ring count come left, width, top and height, so the box spans 10 to 110 across and
    // 10 to 30 down. Each ring adds its lines in the order bottom, right, top, left, and ring 1
    // starts at index 4.
    const std::vector<BevelLine> lines = BevelLines(true, 2, 10, 100, 10, 20);
    ASSERT_EQ(lines.size(), 8u);
    // Ring 0 passes through (9, 9) top left and (110, 30) bottom right; ring 1 through (8, 8), (111, 31).
    EXPECT_EQ(lines[2].Y1, 9);
    EXPECT_EQ(lines[3].X1, 9);
    EXPECT_EQ(lines[0].Y1, 30);
    EXPECT_EQ(lines[1].X1, 110);
    EXPECT_EQ(lines[6].Y1, 8);
    EXPECT_EQ(lines[7].X1, 8);
    EXPECT_EQ(lines[4].Y1, 31);
    EXPECT_EQ(lines[5].X1, 111);
    EXPECT_FALSE(lines[0].Light);
    EXPECT_TRUE(lines[2].Light);
    // A false first argument swaps the light and dark sides, so the bottom line is now the light
    // one.
    EXPECT_TRUE(BevelLines(false, 1, 0, 5, 0, 5)[0].Light);
    EXPECT_TRUE(BevelLines(true, 0, 0, 5, 0, 5).empty());
}

TEST(ConfirmReadyToPrintTest, OnlyNoRefuses)
{
    ResetAllState();
    ScriptedMessageBox box;
    box.Answer(AnswerNo);
    EXPECT_FALSE(ConfirmReadyToPrint());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Confirm ready to print?");
    EXPECT_EQ(box.Shown[0].Title, "Print");
    EXPECT_EQ(box.Shown[0].HelpId, 130);
    EXPECT_EQ(box.Shown[0].Flags, 9222);
    box.Answer(AnswerYes);
    EXPECT_TRUE(ConfirmReadyToPrint());
}

} // namespace
