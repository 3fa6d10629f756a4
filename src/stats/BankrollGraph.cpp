/*
 * Turns the bankroll history and the graph settings in Stats into rows, columns, labels, colours
 * and texts for a caller to draw. The visible band is 300 units high and hangs down from
 * BankrollGraphTop, one unit being BankrollGraphScale of money. AdjustBankrollGraph settles scale
 * and top first; GraphRow and BankrollScaleLabels then read both, so positions taken before an
 * adjustment do not match those taken after it. DrawGraphSegment works on pixel positions already
 * figured and hands its shapes to the caller's sink.
 */
#include "stats/BankrollGraph.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "stats/BankrollHistory.h"
#include "stats/RollTotals.h"
#include "stats/SummaryFigures.h"
#include "stats/StatsState.h"

RefLineState RefLines;

namespace {

constexpr const char* Whole = "#,#;-#,#;0";

// Must stay in rising order: ScaleStepUp takes the first larger entry from the front,
// ScaleStepDown the first smaller one from the back. The first five are raw money units below a
// dollar, 200 being 0.02.
constexpr std::array<Money, ScaleLadderSize> Ladder = {
    200,        400,        1000,       2000,       4000,        Dollars(1),      Dollars(2),
    Dollars(4), Dollars(10), Dollars(20), Dollars(40), Dollars(100), Dollars(200),  Dollars(400),
    Dollars(1000), Dollars(2000), Dollars(4000), Dollars(10000), Dollars(20000), Dollars(40000), Dollars(100000),
};

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Whole steps of `step` needed to bring `distance` (>= 0) strictly past 0.
std::int64_t StepsPast(Money distance, Money step) { return distance / step + 1; }

// A money value as a whole number of dollars, halves to even.
Money WholeDollarsHalfEven(Money value)
{
    // Division truncates toward zero, so a negative remainder is moved up and the whole down to
    // get the floor: -1.50 gives -1 and -0.50, then -2 and 0.50, and stays -2 because that is
    // even.
    Money whole = value / MoneyScale;
    Money rest = value % MoneyScale;
    if (rest < 0) {
        rest += MoneyScale;
        --whole;
    }
    // Tested against 0, not 1, because an odd negative whole leaves -1: -2.50 has become -3 and
    // 0.50 here and goes up to -2.
    if (rest > MoneyScale / 2 || (rest == MoneyScale / 2 && whole % 2 != 0)) ++whole;
    return whole;
}

Money PlayerBankroll() { return Game.Bankroll[Ix(Stats.BankrollGraphPlayer)]; }

// The value to centre on: the bankroll, or the reference lines' bankroll while they show.
Money CentreValue()
{
    const SeatIndex p = Stats.BankrollGraphPlayer;
    Money v = PlayerBankroll();
    if (Stats.ShowReferenceLines != 0) {
        // A line counts only while its roll lies on a plotted point. With both lines the centre is
        // their mean (1,000 and 1,400 give 1,200), with one its own bankroll, with none the
        // current bankroll.
        const bool one = Stats.RefLine1Roll >= 1 && Stats.RefLine1Roll <= Stats.BankrollGraphCount;
        const bool two = Stats.RefLine2Roll >= 1 && Stats.RefLine2Roll <= Stats.BankrollGraphCount;
        if (one) v = BankrollHistoryEntry(p, Stats.RefLine1Roll);
        if (one && two) v = RoundToMoney((MoneyToDouble(v) + MoneyToDouble(BankrollHistoryEntry(p, Stats.RefLine2Roll))) / 2);
        else if (two) v = BankrollHistoryEntry(p, Stats.RefLine2Roll);
    }
    return v;
}

}  // namespace

Money ScaleLadderValue(int index) { return index >= 0 && index < ScaleLadderSize ? Ladder[Ix(index)] : 0; }

// The comparison is strict, so a scale already on the ladder moves a full step (4 to 10), while 3
// goes to 4.
Money ScaleStepUp(Money scale)
{
    for (Money value : Ladder)
        if (value > scale) return value;
    return Ladder.back();
}

Money ScaleStepDown(Money scale)
{
    for (int i = ScaleLadderSize - 1; i >= 0; --i)
        if (Ladder[Ix(i)] < scale) return Ladder[Ix(i)];
    return Ladder.front();
}

void IncreaseGraphScale()
{
    // The base scale has to follow, or the snap-back of adjustment type 3 would undo the user's
    // step at a later redraw.
    Stats.BankrollGraphScale = ScaleStepUp(Stats.BankrollGraphScale);
    Stats.BankrollGraphBaseScale = Stats.BankrollGraphScale;
    ResetBankrollGraph(-1);
}

void DecreaseGraphScale()
{
    Stats.BankrollGraphScale = ScaleStepDown(Stats.BankrollGraphScale);
    Stats.BankrollGraphBaseScale = Stats.BankrollGraphScale;
    ResetBankrollGraph(-1);
}

// The top is a multiple of 50 units, three steps above the floor of the value. With scale 1, 1,020
// gives k = 20 + 3 and a top of 1,150, so the middle is 1,000. The floor matters below zero: -20
// gives k = 2, top 100 and middle -50; truncation would put the middle at 0, above the value.
Money CentredGraphTop(Money value, Money scale)
{
    if (scale <= 0) scale = Dollars(1);
    const Money step = 50 * scale;
    const std::int64_t k = FloorDiv(value, step) + 3;
    return k * step;
}

// The order matters: the scale is made valid, then snapped back, then used for the top, and the
// shifts come last because they correct that top. Type 1 follows the current bankroll, types 2 and
// 3 keep the whole high to low range in view, and another type does no shift.
void AdjustBankrollGraph(std::int32_t rescale)
{
    // A scale of 0 would make the step 0, and StepsPast divides by the step.
    if (Stats.BankrollGraphScale <= 0) Stats.BankrollGraphScale = Dollars(1);
    // Step 2. Snap-back.
    if (Stats.BankrollGraphAdjustType == 3 && (Stats.BankrollGraphPlotType == 1 || Stats.BankrollGraphCount == 0) &&
        Stats.BankrollGraphBaseScale > 0)
        Stats.BankrollGraphScale = Stats.BankrollGraphBaseScale;

    // Step 3.
    const Money centre = rescale != 0 ? CentreValue() : PlayerBankroll();
    if (rescale != 0) Stats.BankrollGraphTop = CentredGraphTop(centre, Stats.BankrollGraphScale);

    // Step 4. The shifts are whole steps of 50 units, taken at once.
    const SeatIndex p = Stats.BankrollGraphPlayer;
    // A value exactly on the top also moves it: with scale 1 and top 1,150, a value of 1,150 gives
    // 1,200, and 1,230 gives 80 / 50 + 1 = 2 steps, 1,250.
    auto shiftAbove = [](Money value) {     // T rises until it is above the value
        const Money step = 50 * Stats.BankrollGraphScale;
        if (value >= Stats.BankrollGraphTop) Stats.BankrollGraphTop += StepsPast(value - Stats.BankrollGraphTop, step) * step;
    };
    // The mirror case: with top 1,150 the bottom is 850, and a value of 850 lowers the top one
    // step to 1,100.
    auto shiftBelow = [](Money value) {     // T falls until the bottom is below the value
        const Money step = 50 * Stats.BankrollGraphScale;
        const Money bottom = Stats.BankrollGraphTop - 300 * Stats.BankrollGraphScale;
        if (value <= bottom) Stats.BankrollGraphTop -= StepsPast(bottom - value, step) * step;
    };
    switch (Stats.BankrollGraphAdjustType) {
    case 1:
        shiftAbove(PlayerBankroll());
        shiftBelow(PlayerBankroll());
        break;
    case 2:
    case 3:
        // The limit is 250 of the 300 units because the top moves in steps of 50; a smaller range
        // fits wherever those steps fall. High 1,400 and low 1,000 take scale 1 to 2, as 400 is
        // within 500. The check against the last ladder value ends the loop, since ScaleStepUp
        // goes no further.
        while (Stats.GraphHigh[Ix(p)] - Stats.GraphLow[Ix(p)] > 250 * Stats.BankrollGraphScale &&
               Stats.BankrollGraphScale < Ladder.back()) {
            Stats.BankrollGraphScale = ScaleStepUp(Stats.BankrollGraphScale);
            // The old top need not be a multiple of the new, larger step, so it is figured again
            // for each scale tried.
            Stats.BankrollGraphTop = CentredGraphTop(centre, Stats.BankrollGraphScale);
        }
        // The low is handled last, so when even the largest scale cannot hold the range, the low
        // stays in the band.
        shiftAbove(Stats.GraphHigh[Ix(p)]);
        shiftBelow(Stats.GraphLow[Ix(p)]);
        break;
    default: break;
    }
}

std::array<std::string, 7> BankrollScaleLabels()
{
    std::array<std::string, 7> labels;
    for (int i = 0; i < 7; ++i)
        labels[Ix(i)] = FormatMoney(Stats.BankrollGraphTop - 50 * i * Stats.BankrollGraphScale, Whole);
    return labels;
}

// History entry 0 holds the session roll number of point 1 as a plain count.
std::string BankrollRollsLeftText() { return GraphPointRollText(1); }
std::string BankrollRollsRightText() { return GraphPointRollText(GraphPagePoints); }

// nearbyint takes halves to even in the default rounding mode, so neighbouring points can share a
// column when a roll is narrow; DrawGraphSegment then fills nothing between them.
int GraphColumn(int point, const GraphGeometry& g)
{
    return static_cast<int>(std::nearbyint((point - 1) * g.PixelsPerRoll + 0.5));
}

// Rows grow downward from the top: with top 1,150, scale 1 and 2 pixels per unit, 1,000 is 150
// units down and lands on row 300. Values outside the band keep rows outside it; the clamp is
// there because converting a double too large for an int is undefined.
int GraphRow(Money value, const GraphGeometry& g)
{
    const Money scale = Stats.BankrollGraphScale > 0 ? Stats.BankrollGraphScale : Dollars(1);
    const double units = static_cast<double>(Stats.BankrollGraphTop - value) / static_cast<double>(scale);
    const double row = units * g.PixelsPerUnit + 0.5;
    return static_cast<int>(std::clamp(std::nearbyint(row), -1.0e6, 1.0e6));
}

BankrollGraphColors BankrollGraphColorsOf(std::int32_t scheme)
{
    // The entries are positional, in the field order of BankrollGraphColors, so reordering the
    // fields would silently swap colours.
    static constexpr BankrollGraphColors Schemes[10] = {
        {StatColor(0, 0, 0), StatColor(0, 255, 0), StatColor(255, 0, 0), StatColor(255, 255, 0), StatColor(0, 128, 128), StatColor(128, 0, 128)},
        {StatColor(0, 255, 255), StatColor(0, 0, 0), StatColor(0, 0, 0), StatColor(255, 0, 255), StatColor(0, 0, 255), StatColor(255, 0, 0)},
        {StatColor(255, 255, 255), StatColor(0, 0, 0), StatColor(0, 128, 128), StatColor(128, 0, 128), StatColor(0, 0, 255), StatColor(255, 0, 0)},
        {StatColor(255, 0, 0), StatColor(255, 255, 255), StatColor(0, 255, 255), StatColor(255, 255, 0), StatColor(0, 0, 255), StatColor(0, 0, 0)},
        {StatColor(0, 255, 128), StatColor(0, 0, 128), StatColor(0, 0, 0), StatColor(255, 255, 255), StatColor(0, 0, 255), StatColor(255, 0, 0)},
        {StatColor(255, 255, 0), StatColor(0, 0, 0), StatColor(0, 128, 0), StatColor(255, 0, 0), StatColor(0, 0, 255), StatColor(255, 0, 0)},
        {StatColor(0, 0, 255), StatColor(255, 255, 255), StatColor(255, 0, 0), StatColor(255, 255, 0), StatColor(0, 255, 255), StatColor(0, 0, 0)},
        {StatColor(128, 128, 128), StatColor(255, 255, 255), StatColor(0, 0, 255), StatColor(128, 0, 0), StatColor(0, 128, 128), StatColor(0, 0, 0)},
        {StatColor(200, 180, 119), StatColor(255, 255, 255), StatColor(255, 0, 0), StatColor(0, 128, 128), StatColor(128, 128, 0), StatColor(0, 0, 0)},
        {StatColor(138, 91, 56), StatColor(255, 255, 255), StatColor(255, 0, 0), StatColor(255, 255, 0), StatColor(185, 159, 83), StatColor(0, 0, 0)},
    };
    return Schemes[scheme >= 0 && scheme <= 9 ? scheme : 0];
}

Money GraphReferenceValue(SeatIndex seat, int point)
{
    if (Stats.ShowMovingAverage != 0) return MovingAverageSeriesPoint(seat, point);
    return seat >= 0 && seat < SeatCount ? Game.BankrollInvested[Ix(seat)] : 0;
}

// Style 1 draws one bar at an even point, style 2 fills each column between bankroll and
// reference, and other styles mark only the reference row. The line comes last so that it lies
// over the fill.
void DrawGraphSegment(int xP, int bP, int rP, int x, int b, int r, int point, std::int32_t style,
                      const BankrollGraphColors& colors, bool drawLine, const GraphSegmentSink& sink)
{
    if (style == 1) {
        if (point % 2 == 0 && sink.Bar) sink.Bar(x, b, r, b < r ? colors.FillAbove : colors.FillBelow);
    } else if (x > xP) {
        const int span = x - xP;
        // Starts at 1 because column xP belongs to the segment before.
        for (int j = 1; j <= span; ++j) {
            const double f = static_cast<double>(j) / span;
            // Both branches are the same straight interpolation from the previous row to this one:
            // from 10 to 20 over 5 columns, j = 2 gives 20 - 0.6 * 10 = 14.
            const double c = b > bP ? b - (1 - f) * std::abs(b - bP) : bP - f * std::abs(b - bP);
            const double e = r > rP ? r - (1 - f) * std::abs(r - rP) : rP - f * std::abs(r - rP);
            const int row = static_cast<int>(std::nearbyint(c));
            const int ref = static_cast<int>(std::nearbyint(e));
            // A larger row is lower on the screen, so row > ref means the bankroll is under its
            // reference. A tie counts as above here, but as below in the striped style.
            const std::int32_t color = row > ref ? colors.FillBelow : colors.FillAbove;
            if (style == 2) {
                if (sink.Bar) sink.Bar(xP + j, row, ref, color);
            } else if (sink.Pixel) {
                sink.Pixel(xP + j, ref, color);
            }
        }
    }
    if (drawLine && sink.Line) sink.Line(xP, bP, x, b);
}

Money RefLineValueAt(int roll, bool readsAverage)
{
    const SeatIndex p = Stats.BankrollGraphPlayer;
    if (!readsAverage) return BankrollHistoryEntry(p, roll);
    return GraphReferenceValue(p, roll);
}

// Points count from 1, hence the - 1: with a first roll of 501, point 10 is roll 510.
std::string GraphPointRollText(int point)
{
    return FormatNumber(static_cast<double>(GraphFirstRoll(Stats.BankrollGraphPlayer) + point - 1), Whole);
}

// Both rolls are point numbers on the same page, so their distance is also the distance in session
// rolls.
std::string RefLineRollsDifference()
{
    return "Rolls:  " + std::to_string(std::abs(Stats.RefLine1Roll - Stats.RefLine2Roll));
}

std::string RefLineValueText(Money value) { return FormatMoney(Dollars(WholeDollarsHalfEven(value)), Whole); }

std::string RefLineBankrollDifference()
{
    if (Stats.RefLine1Roll > Stats.BankrollGraphCount || Stats.RefLine2Roll > Stats.BankrollGraphCount) return "Bankroll:";
    // The two values as their labels show them, whole (halves to even), so the difference
    // agrees with what the user reads: 1,000.50 and 1,001.50 are 1,000 and 1,002, 2 apart.
    const Money one = WholeDollarsHalfEven(RefLineValueAt(Stats.RefLine1Roll, RefLines.ReadsAverage[0] != 0));
    const Money two = WholeDollarsHalfEven(RefLineValueAt(Stats.RefLine2Roll, RefLines.ReadsAverage[1] != 0));
    const Money difference = one > two ? one - two : two - one;
    return "Bankroll:  " + FormatMoney(Dollars(difference), Whole);
}

BankrollPanelFigures FigureBankrollPanel(SeatIndex seat)
{
    BankrollPanelFigures f;
    // A seat out of range shows seat 0, and a rate of 0 gives 0 hours instead of a division by
    // zero.
    if (seat < 0 || seat >= SeatCount) seat = 0;
    const std::int32_t n = TableSessionRolls();
    const Money rate = Rules.RollsPerHour;
    const double hours = rate > 0 ? n / MoneyToDouble(rate) : 0;
    f.NumRolls = FormatNumber(n, "#,#;0;0");
    f.RollsPerHour = RollRateText(rate, false);
    f.SimHours = SimulatedHoursText(hours, false);
    const Money high = Game.HighBankroll[Ix(StatColumn(seat, 2))];
    const Money low = Game.LowBankroll[Ix(StatColumn(seat, 2))];
    const Money current = Game.Bankroll[Ix(seat)];
    // The three figures share one pattern, so a single amount with cents, or a
    // CheckDenominations[1] with cents, makes them all show two decimals.
    const bool whole = IsWholeMoney(Game.CheckDenominations[1]) && IsWholeMoney(high) && IsWholeMoney(low) && IsWholeMoney(current);
    const char* pattern = whole ? Whole : "#,#.00;-#,#.00;0.00";
    constexpr std::int32_t Negative = StatColor(192, 0, 0), Positive = StatColor(0, 0, 255);
    f.High = FormatMoney(high, pattern);
    f.Current = FormatMoney(current, pattern);
    f.Low = FormatMoney(low, pattern);
    f.HighColor = high < 0 ? Negative : Positive;
    f.CurrentColor = current < 0 ? Negative : Positive;
    f.LowColor = low < 0 ? Negative : Positive;
    return f;
}
