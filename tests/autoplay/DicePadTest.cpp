// The dice pad's layouts, cells, hit tests and the faces of a total.
#include <gtest/gtest.h>

#include <map>

#include "autoplay/DicePad.h"

namespace {

// A pad whose outer size is the client size plus a frame of 8 x 30.
DicePadGeometry Laid(int layout, int clientWidth, int clientHeight, bool counter = false, bool buttons = false,
                     int orientation = PadBlock)
{
    DicePadParts parts;
    parts.Layout = layout;
    parts.Counter = counter;
    parts.HyperDriveButton = parts.RandomButton = buttons;
    DicePadSizes sizes{clientWidth, clientHeight, clientWidth + 8, clientHeight + 30, 8, 30};
    return LayOutDicePad(parts, sizes, orientation);
}

TEST(DicePadOptions, TheLowestLayoutBitWinsAndNoneGivesTheBareTriangle)
{
    std::int32_t options = PadOptionFaces | PadOptionBox | PadOptionCounter | PadOptionRandom;
    DicePadParts parts = DicePadPartsFromOptions(options);
    EXPECT_EQ(parts.Layout, PadBox);
    EXPECT_TRUE(parts.Counter && parts.RandomButton && !parts.HyperDriveButton);
    EXPECT_EQ(DicePadOptionsOf(parts), PadOptionBox | PadOptionCounter | PadOptionRandom);

    options = PadOptionCounter | PadOptionHyperDrive;
    parts = DicePadPartsFromOptions(options);
    EXPECT_EQ(options, 0);
    EXPECT_EQ(parts.Layout, PadTriangle);
    EXPECT_FALSE(parts.Counter || parts.HyperDriveButton || parts.RandomButton);
    EXPECT_EQ(DicePadOptionsOf(parts), PadOptionTriangle);
}

TEST(DicePadLayout, ShapesAndSnappedSizes)
{
    struct Case { const char* name; int layout, w, h; bool counter, buttons; int orientation, rows, cellW, cellH, outerW, outerH; };
    const Case cases[] = {
        // The 11 numbers: outer 2 x height = width is still the block; one pixel wider is the row.
        {"numbers block at the boundary", PadNumbers, 392, 170, false, false, PadBlock, 3, 78, 56, 398, 198},
        {"numbers row one pixel wider", PadNumbers, 393, 170, false, false, PadWide, 1, 35, 170, 393, 200},
        {"numbers column keeps the width", PadNumbers, 60, 400, false, false, PadTall, 11, 60, 36, 60 + 8, 11 * 36 + 30},
        {"triangle wide", PadTriangle, 550, 180, false, false, PadWide, 6, 50, 30, 558, 210},
        {"triangle tall", PadTriangle, 300, 440, false, false, PadTall, 11, 50, 40, 308, 470},
        {"box with counter and buttons", PadBox, 300, 200, true, true, PadBlock, 9, 50, 20, 308, 30 + 9 * 20 + 20},
        {"faces wide", PadFaces, 300, 100, false, false, PadWide, 2, 50, 50, 308, 130},
        {"faces tall", PadFaces, 100, 300, false, false, PadTall, 6, 50, 50, 108, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DicePadGeometry g = Laid(c.layout, c.w, c.h, c.counter, c.buttons);
        EXPECT_EQ(g.Orientation, c.orientation);
        EXPECT_EQ(g.RowCount, c.rows);
        EXPECT_EQ(g.CellWidth, c.cellW);
        EXPECT_EQ(g.CellHeight, c.cellH);
        EXPECT_EQ(g.OuterWidth, c.outerW);
        EXPECT_EQ(g.OuterHeight, c.outerH);
    }
    // Counter strip, Auto-Roll button, throttle bar, Random Roll button, then the cells.
    const DicePadGeometry g = Laid(PadBox, 300, 200, true, true);
    EXPECT_EQ(g.HyperDriveTop, 20);
    EXPECT_EQ(g.ThrottleTop, 40);
    EXPECT_EQ(g.RandomTop, 60);
    EXPECT_EQ(g.Top, 80);
    // A client no taller than the counter strip: cells one pixel high.
    EXPECT_EQ(Laid(PadBox, 300, 15, true).CellHeight, 1);
}

TEST(DicePadCells, TheWideTriangleFoldsTheCombinationsByTotal)
{
    const DicePadGeometry g = Laid(PadTriangle, 550, 180);
    std::map<std::pair<int, int>, std::string> at;   // (column, row) -> label
    for (const DicePadCell& c : DicePadCells(PadTriangle, g)) at[{c.X / g.CellWidth, c.Y / g.CellHeight}] = c.Label;
    std::string top;
    for (int col = 0; col < 11; ++col) top += at[{col, 0}] + " ";
    EXPECT_EQ(top, "1.1 2.1 3.1 4.1 5.1 6.1 6.2 6.3 6.4 6.5 6.6 ");
    EXPECT_EQ(at[std::make_pair(5, 5)], "1.6");
    EXPECT_EQ(at.count(std::make_pair(0, 1)), 0u);   // the first column holds one cell, black below it
    EXPECT_EQ(DicePadCells(PadNumbers, Laid(PadNumbers, 392, 170))[5].Width, 5 * 78);   // the block's wide 7
}

TEST(DicePadCells, ColoursAndTheMarkOfTheLastRoll)
{
    const auto numbers = DicePadCells(PadNumbers, Laid(PadNumbers, 393, 170));
    std::string redCyan;
    for (const DicePadCell& c : numbers) redCyan += DicePadCellColor(c, 1) == 0xFF0000 ? 'r' : 'c';
    EXPECT_EQ(redCyan, "crcrcrcrcrc");
    EXPECT_EQ(DicePadCellColor(numbers[0], 0), 0x00FF00u);    // 2 green
    EXPECT_EQ(DicePadCellColor(numbers[5], 0), 0xFF0000u);    // 7 red
    EXPECT_EQ(DicePadCellColor(numbers[3], 0), 0x4040FFu);    // 5 blue
    EXPECT_EQ(DicePadCellColor(numbers[5], 2), 0xC0C0C0u);

    // Nothing rolled yet (3 and 4): the 7 and the cell labelled 3.4 carry the mark.
    int marked = 0;
    for (const DicePadCell& c : numbers) marked += DicePadCellMarked(c, PadNumbers, 3, 4, 0, 0) ? c.Total : 0;
    EXPECT_EQ(marked, 7);
    for (int layout : {PadTriangle, PadBox}) {
        std::string labels;
        for (const DicePadCell& c : DicePadCells(layout, Laid(layout, 300, 300)))
            if (DicePadCellMarked(c, layout, 3, 4, 0, 0)) labels += c.Label;
        EXPECT_EQ(labels, "3.4");
    }
    // Faces: the last roll until a first click is pending, then only the pending face.
    std::string faces, pending;
    for (const DicePadCell& c : DicePadCells(PadFaces, Laid(PadFaces, 300, 100))) {
        if (DicePadCellMarked(c, PadFaces, 3, 4, 0, 0)) faces += std::to_string(c.Die) + ":" + c.Label + " ";
        if (DicePadCellMarked(c, PadFaces, 3, 4, 0, 5)) pending += std::to_string(c.Die) + ":" + c.Label + " ";
        if (c.Die == 1) {
            EXPECT_EQ(DicePadCellColor(c, 1), 0x00FFFFu);
        }
    }
    EXPECT_EQ(faces, "1:3 2:4 ");
    EXPECT_EQ(pending, "2:5 ");
}

TEST(DicePadHitTest, CellsChooseTheirDice)
{
    auto at = [](int layout, const DicePadGeometry& g, int column, int row) {
        // The middle of the cell at column, row (counted from 1).
        return HitTestDicePad(layout, g, (column - 0.5) * g.CellWidth, g.Top + (row - 0.5) * g.CellHeight);
    };
    const DicePadGeometry wide = Laid(PadTriangle, 550, 180);
    DicePadHit hit = at(PadTriangle, wide, 7, 1);
    EXPECT_EQ(hit.What, DicePadHit::Pair);
    EXPECT_EQ(hit.Die1, 6);
    EXPECT_EQ(hit.Die2, 2);
    EXPECT_EQ(at(PadTriangle, wide, 1, 2).What, DicePadHit::None);    // black
    EXPECT_EQ(at(PadTriangle, wide, 12, 1).What, DicePadHit::None);   // beyond the eleventh line
    hit = at(PadTriangle, Laid(PadTriangle, 300, 440), 2, 8);         // tall: row 8 is total 9
    EXPECT_EQ(hit.Die1 + hit.Die2, 9);

    const DicePadGeometry box = Laid(PadBox, 300, 300, true);
    hit = at(PadBox, box, 5, 3);
    EXPECT_EQ(hit.Die1, 3);
    EXPECT_EQ(hit.Die2, 5);
    EXPECT_EQ(HitTestDicePad(PadBox, box, 10, 5).What, DicePadHit::None);   // the counter

    // The 11 numbers: block at the boundary, row one pixel wider.
    const DicePadGeometry block = Laid(PadNumbers, 392, 170);
    EXPECT_EQ(at(PadNumbers, block, 3, 2).TotalValue, 7);
    EXPECT_EQ(at(PadNumbers, block, 4, 1).TotalValue, 5);
    EXPECT_EQ(at(PadNumbers, block, 4, 3).TotalValue, 11);
    EXPECT_EQ(at(PadNumbers, Laid(PadNumbers, 393, 170), 4, 1).TotalValue, 5);
    EXPECT_EQ(at(PadNumbers, Laid(PadNumbers, 393, 170), 11, 1).TotalValue, 12);

    hit = at(PadFaces, Laid(PadFaces, 300, 100), 4, 2);
    EXPECT_EQ(hit.What, DicePadHit::Face);
    EXPECT_EQ(hit.Die, 2);
    EXPECT_EQ(hit.FaceValue, 4);

    // A pad too narrow for a cell chooses nothing and divides by nothing.
    EXPECT_EQ(HitTestDicePad(PadTriangle, Laid(PadTriangle, 5, 300), 2, 10).What, DicePadHit::None);
    EXPECT_EQ(HitTestDicePad(PadNumbers, DicePadGeometry{}, 2, 10).What, DicePadHit::None);
}

TEST(DicePadTotals, EachPairOfATotalIsEquallyLikely)
{
    // r stepped evenly over [0, 1), between the buckets' edges, stands for a uniform source: every ordered pair of the
    // total comes out equally often.
    for (int total = 2; total <= 12; ++total) {
        std::map<int, int> counts;
        const int steps = 60 * 60;
        for (int k = 0; k < steps; ++k) {
            int d1 = 0, d2 = 0;
            FacesForTotal(total, (k + 0.5) / steps, d1, d2);
            ASSERT_EQ(d1 + d2, total);
            ASSERT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6);
            ++counts[d1];
        }
        const int pairs = 6 - std::abs(7 - total);
        EXPECT_EQ(static_cast<int>(counts.size()), pairs) << total;
        for (const auto& [die, n] : counts) EXPECT_EQ(n, steps / pairs) << total << " " << die;
    }
    int d1 = 0, d2 = 0;
    FacesForTotal(7, 0.999999, d1, d2);
    EXPECT_EQ(d1, 6);
    FacesForTotal(2, 0.7, d1, d2);
    EXPECT_EQ(d1 * 10 + d2, 11);
}

TEST(DicePadFont, TheFittingStartsFromOneAndAHalfCells)
{
    EXPECT_EQ(DicePadStartFontSize(30), 45);
    EXPECT_EQ(DicePadStartFontSize(5), 8);       // 7.5 to the even 8
    EXPECT_EQ(DicePadStartFontSize(3), 4);       // 4.5 to 4
    EXPECT_EQ(DicePadStartFontSize(1), 4);
    EXPECT_STREQ(DicePadSampleText(PadBox), "6-6");
}

} // namespace
