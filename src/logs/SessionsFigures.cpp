/*
 * Turns a finished SessionsAnalysis into display texts paired with colours, without keeping state
 * or changing the analysis. FormatSessionsFigures drives it: every number passes through one of
 * two Figure overloads, and most colours follow the sign of the raw value, not of the rounded
 * text. The two range texts are functions of their own that take bare counts, so they can be
 * produced without a whole analysis.
 */
#include "logs/SessionsFigures.h"

#include <cmath>

#include "core/Amounts.h"
#include "core/NumberFormat.h"

namespace {

constexpr const char* PatternA = "#,##0.0###;-#,##0.0###;0";
constexpr const char* PatternB = "#,##0.0#;-#,##0.0#;0";
constexpr const char* PatternC = "#,##0.0# %;-#,##0.0# %;0 %";
constexpr const char* CountPattern = "#,#;-#,#;0";

// The window's patterns take the section of the value's sign; only 0 itself is written by the
// zero section (a skew of -0.0005 is "-0.0", in the colour of a negative figure).
std::string Figure(Money value, const char* pattern) { return FormatMoney(value, pattern, ZeroSection::OnlyZero); }
// Takes a value already in units, such as Mid, Variance or a percentage, whereas the Money
// overload takes ten-thousandths.
std::string Figure(double value, const char* pattern) { return FormatNumber(value, pattern, ZeroSection::OnlyZero); }

FigureText Signed(Money value, const char* pattern)
{
    return {Figure(value, pattern), FigureSignColor(static_cast<double>(value))};
}

}  // namespace

std::int32_t FigureSignColor(double value) { return value < 0 ? FigureDarkRed : value > 0 ? FigureBlue : FigureBlack; }

std::string SessionsBetweenText(Money count)
{
    // A count is no Money value, so it is scaled up first: 12 becomes 120000 ten-thousandths and
    // reads "12".
    return Figure(count * MoneyScale, "#,###;-#,###;0") + (count == 1 ? " session" : " sessions");
}

std::string SessionsBetweenShareText(Money count, Money included)
{
    if (included <= 0) return "0%";
    // 3 of 8 gives 37.5; PatternB has no percent sign, so it is added here.
    return Figure(100.0 * static_cast<double>(count) / static_cast<double>(included), PatternB) + "%";
}

SessionsFigureTexts FormatSessionsFigures(const SessionsAnalysis& a)
{
    SessionsFigureTexts t;
    for (std::size_t k = 0; k < 4; ++k) {
        const Money count = k < 3 ? a.ClassCounts[k] : a.SessionCount;
        t.Sessions[k] = {Figure(count * MoneyScale, CountPattern), count <= 0 ? FigureBlack : FigureBlue};
        // Guards the division below. The shares are of all sessions in the log, not of the
        // included ones.
        if (a.SessionCount <= 0) {
            t.SessionsPct[k] = {"0", FigureBlack};
        } else if (k == 3) {
            t.SessionsPct[k] = {"100", FigureBlue};
        } else {
            t.SessionsPct[k] = {Figure(100.0 * static_cast<double>(count) / static_cast<double>(a.SessionCount), "0.0#;-0.0#;0"),
                                count <= 0 ? FigureBlack : FigureBlue};
        }
    }

    auto& f = t.Figures;
    f[FigSum] = Signed(a.Sum, PatternA);
    f[FigMean] = Signed(a.Mean, PatternB);
    f[FigMedian] = Signed(a.Median, PatternA);
    f[FigMode].Text = Figure(a.ModeLow, PatternA);
    if (a.ModeHigh != a.ModeLow) f[FigMode].Text += " to " + Figure(a.ModeHigh, PatternA);
    // Magenta marks a modal bar that touches or straddles zero, such as 0 to 5 or -2 to 3.
    f[FigMode].Color = a.ModeLow > 0 && a.ModeHigh > 0   ? FigureBlue
                       : a.ModeLow < 0 && a.ModeHigh < 0 ? FigureDarkRed
                       : a.ModeLow != 0 || a.ModeHigh != 0 ? FigureMagenta
                                                           : FigureBlack;
    f[FigHigh] = Signed(a.High, PatternA);
    f[FigMid].Text = Figure(a.Mid, PatternA);
    // The negative test works in whole ten-thousandths, half to even: Low -3 and High 2 give -3 +
    // 2 = -1, dark red, but Low -2 and High 1 give -2 + 2 = 0, black.
    f[FigMid].Color = a.Mid > 0 ? FigureBlue : a.Low + static_cast<Money>(std::nearbyint(static_cast<double>(a.Range) / 2.0)) < 0 ? FigureDarkRed : FigureBlack;
    f[FigLow] = Signed(a.Low, PatternA);
    f[FigRange] = {Figure(a.Range, PatternA), a.Range <= 0 ? FigureBlack : FigureBlue};
    f[FigVariance] = {Figure(a.Variance, PatternB), a.Variance > 0 ? FigureBlue : FigureBlack};
    f[FigStdDev] = {Figure(a.StdDev, PatternB), a.StdDev <= 0 ? FigureBlack : FigureBlue};
    f[FigSkew] = Signed(a.Skew, PatternB);
    f[FigKurtosis] = Signed(a.Kurtosis, PatternB);
    f[FigNet] = Signed(a.NetSum, PatternB);
    f[FigHandle] = Signed(a.HandleSum, PatternB);
    f[FigAdvantage] = Signed(a.Advantage, PatternC);

    t.Between = SessionsBetweenText(a.BetweenCount);
    t.BetweenShare = SessionsBetweenShareText(a.BetweenCount, a.IncludedSessionCount);
    t.HighGames = PlainMoneyText(a.ModeCount * MoneyScale);
    return t;
}
