// The bankroll graph's figures: the scale ladder, where the band's top goes when the graph is
// re-centred or shifted, the mapping of points and values to pixels, the colour schemes, the
// segment between two points, the two reference lines and the figures panel. The Bankroll
// window draws what these give; the printout reads the same values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Types.h"

// The scale ladder: 1, 2 and 4 times a power of ten from 0.02 to 100,000.
inline constexpr int ScaleLadderSize = 21;
Money ScaleLadderValue(int index);
// One step up or down the ladder. A scale off the ladder (a damaged game file) moves to the
// nearest ladder value in that direction; the ends stay where they are.
Money ScaleStepUp(Money scale);
Money ScaleStepDown(Money scale);

// The scale button: one step, the base scale follows, the graph is re-centred.
void IncreaseGraphScale();
void DecreaseGraphScale();

// The top that puts the value at or above the middle of the band, less than 50 units above it.
Money CentredGraphTop(Money value, Money scale);

// Steps 2 to 4 of a redraw: the snap-back to the base scale, the re-centring (rescale non-zero)
// and the shift or expansion of the adjustment type, on Stats' scale and top for the shown
// player. A scale of 0 or less becomes 1.
void AdjustBankrollGraph(std::int32_t rescale);

// The value axis labels (top to bottom, every 50 units) and the roll numbers of the first and
// last column.
std::array<std::string, 7> BankrollScaleLabels();
std::string BankrollRollsLeftText();
std::string BankrollRollsRightText();

// Pixels of the graph: inner width / 525 per roll and inner height / 300 per unit.
struct GraphGeometry {
    double PixelsPerRoll = 1;
    double PixelsPerUnit = 1;
};
int GraphColumn(int point, const GraphGeometry& g);
int GraphRow(Money value, const GraphGeometry& g);

// The colours of a scheme 0..9 (another counts as 0), as the canvas stores colours.
struct BankrollGraphColors {
    std::int32_t Background, Line, RefLine1, RefLine2, FillAbove, FillBelow;
};
BankrollGraphColors BankrollGraphColorsOf(std::int32_t scheme);

// The reference level of a point: the moving average while it is displayed, else the amount
// invested.
Money GraphReferenceValue(SeatIndex seat, int point);

// What one segment from the previous point (column, bankroll row, reference row) to a point
// draws under the style: bars (a column from one row to another, both included) and single
// pixels in the fill colours, then the bankroll line. `point` is the point's number (the
// striped style draws at even points only).
struct GraphSegmentSink {
    std::function<void(int column, int fromRow, int toRow, std::int32_t color)> Bar;
    std::function<void(int column, int row, std::int32_t color)> Pixel;
    std::function<void(int x1, int y1, int x2, int y2)> Line;
};
void DrawGraphSegment(int xP, int bP, int rP, int x, int b, int r, int point, std::int32_t style,
                      const BankrollGraphColors& colors, bool drawLine, const GraphSegmentSink& sink);

// The two reference lines beyond their rolls (Stats.RefLine1Roll, RefLine2Roll): whether each
// reads the reference level instead of the bankroll, and the value each read when it was last
// drawn (the printout reads them). Not kept in the game file.
struct RefLineState {
    std::array<std::int32_t, 2> ReadsAverage{};
    std::array<Money, 2> Value{};
};
extern RefLineState RefLines;

// Reference lines: the value a line reads at its roll (the bankroll, or with readsAverage the
// reference level), the session roll number of a point, and the two difference texts.
Money RefLineValueAt(int roll, bool readsAverage);
std::string GraphPointRollText(int point);
std::string RefLineRollsDifference();
// A line's value label: the value as a whole amount (halves to even), "#,#;-#,#;0".
std::string RefLineValueText(Money value);
// "Bankroll:" alone while a line stands beyond the plotted points; else the difference of the
// two values as their labels show them.
std::string RefLineBankrollDifference();

// The figures panel.
struct BankrollPanelFigures {
    std::string NumRolls, RollsPerHour, SimHours, High, Current, Low;
    std::int32_t HighColor = 0, CurrentColor = 0, LowColor = 0;
};
BankrollPanelFigures FigureBankrollPanel(SeatIndex seat);
