#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dicefiles/DiceRollList.h"

namespace {

TEST(DiceRollScroll, TheBarValueStandsForTheFirstShownRoll)
{
    struct Case {
        std::int32_t First, Total, Value;
    } cases[] = {
        {1, 999, 1},          // the first row alone has 1
        {500, 999, 15000},
        {1000, 999, 30000},   // past the last roll
        {2, 99999, 2},        // a computed 1 away from the top becomes 2
        {99999, 99999, 29999},   // a computed 30000 before the end becomes 29999
        {1, 1, 1},
        {2, 1, 2},
        {1, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DiceRollScrollValue(c.First, c.Total), c.Value) << c.First << " of " << c.Total;
}

TEST(DiceRollScroll, StepsMoveByRowOrPageAndAlign)
{
    // 4 columns, page of 36: an arrow click moves 4 rolls, a click in the trough a page.
    EXPECT_EQ(ScrollDiceRollList(41, 104, 100, 4, 36, 1000, 4), 45);
    EXPECT_EQ(ScrollDiceRollList(41, 96, 100, 4, 36, 1000, 4), 37);
    EXPECT_EQ(ScrollDiceRollList(41, 136, 100, 4, 36, 1000, 4), 77);
    EXPECT_EQ(ScrollDiceRollList(41, 64, 100, 4, 36, 1000, 4), 5);
    EXPECT_EQ(ScrollDiceRollList(41, 100, 100, 4, 36, 1000, 4), 41);   // the same value: nothing moves
    EXPECT_EQ(ScrollDiceRollList(42, 0, 0, 4, 36, 1000, 4), 41);       // nothing remembered: only aligned
    EXPECT_EQ(ScrollDiceRollList(5, 64, 100, 4, 36, 1000, 4), 1);      // never above the first roll
    EXPECT_EQ(ScrollDiceRollList(995, 200, 100, 4, 36, 1000, 4), 1001); // clamped to total + 1, a row start
    EXPECT_EQ(AlignDiceRollFirstShown(-20, 100, 3), 1);
}

TEST(DiceRollScroll, ThumbDrags)
{
    EXPECT_EQ(DiceRollFirstShownForThumb(1, 999, 1), 1);
    EXPECT_EQ(DiceRollFirstShownForThumb(15000, 999, 1), 501);
    EXPECT_EQ(DiceRollFirstShownForThumb(15000, 999, 3), 499);
    EXPECT_EQ(DiceRollFirstShownForThumb(30000, 999, 1), 1001);   // limited later by the step
}

TEST(DiceRollScroll, AutoScrollPlacements)
{
    // 3 columns, 10 visible rows (page 27), next roll 100.
    EXPECT_EQ(DiceRollPageStep(10, 3), 27);
    EXPECT_EQ(AlignDiceRollFirstShown(AfterRollFirstShown(2, 100, 3, 27, 10, 1), 1000, 3), 85);
    EXPECT_EQ(AlignDiceRollFirstShown(AfterRollFirstShown(3, 100, 3, 27, 10, 1), 1000, 3), 73);
    EXPECT_EQ(AfterRollFirstShown(3, 100, 3, 3, 1, 1), 100);     // one visible row: the next roll's own row
    EXPECT_EQ(AfterRollFirstShown(1, 100, 3, 27, 10, 1), 100);
    EXPECT_EQ(AfterRollFirstShown(0, 100, 3, 27, 10, 55), 55);
    // The menu's placement: 2 columns, 4 rows (page 6), next roll 8.
    EXPECT_EQ(AlignDiceRollFirstShown(AutoScrollMenuFirstShown(2, 8, 6, 1), 100, 2), 5);
    EXPECT_EQ(AlignDiceRollFirstShown(AfterRollFirstShown(2, 8, 2, 6, 4, 5), 100, 2), 3);
    EXPECT_EQ(DiceRollPageStep(1, 3), 3);
    EXPECT_EQ(DiceRollPageStep(0, 1), 1);
}

TEST(DiceRollNavigation, KeysMoveTheNextRollWithinTheFile)
{
    using K = DiceRollListKey;
    using S = DiceRollListScroll;
    struct Case {
        K Key;
        std::int32_t Next, Total, Columns, Page, First;
        bool Moved;
        std::int32_t To;
        S Scroll;
    } cases[] = {
        {K::Left, 1, 10, 1, 5, 1, false, 1, S::None},
        {K::Left, 6, 10, 1, 5, 6, true, 5, S::RowUp},
        {K::Right, 10, 10, 1, 5, 6, true, 11, S::None},
        {K::Right, 11, 10, 1, 5, 6, false, 11, S::None},
        {K::Right, 6, 10, 1, 5, 1, true, 7, S::RowDown},
        {K::Up, 3, 20, 4, 8, 1, false, 3, S::None},
        {K::Down, 18, 20, 4, 8, 13, false, 18, S::None},   // fewer than C rolls follow
        {K::Down, 17, 20, 4, 8, 13, true, 21, S::None},
        {K::PageUp, 4, 100, 1, 9, 1, true, 1, S::None},
        {K::PageUp, 50, 100, 1, 9, 45, true, 41, S::PageUp},
        {K::PageDown, 95, 100, 1, 9, 95, true, 101, S::None},
        {K::PageDown, 50, 100, 1, 9, 50, true, 59, S::PageDown},
        {K::Left, 1, 0, 1, 9, 1, false, 1, S::None},        // an empty file
        {K::PageDown, 1, 0, 1, 9, 1, true, 1, S::None},
    };
    for (const Case& c : cases) {
        const DiceRollKeyMove m = MoveNextRollByKey(c.Key, c.Next, c.Total, c.Columns, c.Page, c.First);
        EXPECT_EQ(m.Moved, c.Moved) << static_cast<int>(c.Key) << " from " << c.Next;
        if (m.Moved) {
            EXPECT_EQ(m.Next, c.To) << static_cast<int>(c.Key) << " from " << c.Next;
        }
        EXPECT_EQ(m.Scroll, c.Scroll) << static_cast<int>(c.Key) << " from " << c.Next;
    }
}

TEST(DiceRollNavigation, ClicksFindTheirRoll)
{
    DiceRollListGeometry basic{true, true, 70, 16, 0, 1};
    EXPECT_EQ(DiceRollAtPoint(basic, 5, 0, 11, 100), 11);
    EXPECT_EQ(DiceRollAtPoint(basic, 300, 33, 11, 100), 13);
    EXPECT_EQ(DiceRollAtPoint(basic, 5, 33, 99, 100), 101);   // below the last roll
    DiceRollListGeometry multi{false, true, 70, 16, 40, 5};
    EXPECT_EQ(DiceRollAtPoint(multi, 70, 16, 1, 100), 6);      // the roll-number column: the row's first roll
    EXPECT_EQ(DiceRollAtPoint(multi, 71 + 40, 16, 1, 100), 7);
    EXPECT_EQ(DiceRollAtPoint(multi, 70 + 200, 0, 1, 100), 5); // right of the last cell: the last cell
    EXPECT_EQ(DiceRollAtPoint(multi, 71, 16 * 30, 1, 100), 101);
    DiceRollListGeometry bare{false, false, 70, 16, 40, 5};
    EXPECT_EQ(DiceRollAtPoint(bare, 10, 0, 1, 100), 1);
}

TEST(DiceRollNavigation, TheNextRollBox)
{
    NextRollEntry e = EnterNextRoll(0, 100, 1, 20);
    EXPECT_EQ(e.Next, 1);
    EXPECT_EQ(e.Selected, 1);
    e = EnterNextRoll(-1, 100, 1, 20);
    EXPECT_EQ(e.Next, 1);
    e = EnterNextRoll(500, 100, 1, 20);
    EXPECT_EQ(e.Next, 101);
    EXPECT_EQ(e.Selected, 0);
    EXPECT_EQ(e.FirstShown, 91);
    EXPECT_TRUE(e.MovesBar);
    e = EnterNextRoll(15, 100, 1, 20);   // on the page: the list stays
    EXPECT_EQ(e.FirstShown, 1);
    EXPECT_EQ(e.BarValue, 1);
    e = EnterNextRoll(7, 0, 1, 20);
    EXPECT_EQ(e.Next, 1);
    EXPECT_EQ(e.Selected, 0);
    EXPECT_FALSE(e.MovesBar);
}

TEST(DiceRollLayout, BasicAndMultiColumn)
{
    DiceRollLayoutInput in;
    in.CaptionWidth = [](const std::string& s) { return static_cast<int>(s.size()) * 7; };
    in.Flags = 31;
    DiceRollLayout basic = LayOutDiceRollList(in);
    EXPECT_TRUE(basic.PanelsVisible);
    EXPECT_FALSE(basic.OpenTabVisible);
    EXPECT_FALSE(basic.CloseTabVisible);
    EXPECT_EQ(basic.Columns, 1);
    EXPECT_EQ(basic.Titles[3].Caption, "Total");
    const int B = 70 + 40 + 40 + 70 + 1;
    EXPECT_EQ(basic.PanelLeft, 3 * 16 + B + 17 + 2 + 337 - 337 - 16);
    // Widening the Basic display changes nothing.
    in.InnerWidth = 2000;
    EXPECT_EQ(LayOutDiceRollList(in).PanelLeft, basic.PanelLeft);

    in.Flags = 1 | 2 | 4 | 16;
    DiceRollLayout multi = LayOutDiceRollList(in);
    EXPECT_TRUE(multi.OpenTabVisible);
    EXPECT_EQ(multi.PanelLeft, 2000 - 337 - 16);
    const int A = multi.PanelLeft - 32 - 2 - 17 - 70;
    EXPECT_EQ(multi.Columns, A / 80);
    EXPECT_EQ(multi.ListWidth, 17 + 80 * multi.Columns + 2 + 70);
    EXPECT_EQ(multi.Titles[3].Caption, " (Die1.Die2) Total (" + std::to_string(multi.Columns) + " columns)");
    EXPECT_EQ(multi.LineStep, multi.Columns);
    EXPECT_EQ(multi.PageStep, (multi.VisibleRows - 1) * multi.Columns);

    in.Flags = 0;   // panels hidden, nothing shown but "-"
    DiceRollLayout bare = LayOutDiceRollList(in);
    EXPECT_FALSE(bare.PanelsVisible);
    EXPECT_TRUE(bare.CloseTabVisible);
    EXPECT_EQ(bare.ColumnWidth, 21);
    EXPECT_EQ(bare.Titles[3].Caption, " (" + std::to_string(bare.Columns) + " columns)");

    in.InnerHeight = 10;   // too low for a row: still one row
    DiceRollLayout low = LayOutDiceRollList(in);
    EXPECT_EQ(low.ListHeight, low.RowHeight + 1);
    EXPECT_EQ(low.VisibleRows, 1);
    EXPECT_EQ(low.PageStep, low.LineStep);
}

} // namespace
