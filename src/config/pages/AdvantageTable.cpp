/*
 * Turns the figures FigureAdvantage works out for a bet into labelled, colour-signed texts.
 * FigureAdvantageOf fetches the figures, and the two text functions format them together with the
 * roll rate, which arrives as scaled Money and is first turned into a plain number. Nothing is
 * kept between calls; bet names are read from Core.
 */
#include "config/pages/AdvantageTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CoreState.h"
#include "core/NumberFormat.h"
#include "rules/RulesState.h"

namespace {

constexpr const char* Figure = "0.00;-0.00;0.00";
constexpr const char* PointNumbers[6] = {"4", "5", "6", "8", "9", "10"};

FigureSign SignOf(double value)
{
    return value > 0 ? FigureSign::Positive : value < 0 ? FigureSign::Negative : FigureSign::Zero;
}

// The sign is passed in, not taken from the value, because a text may be coloured by another
// figure.
FigureText Percent(double value, FigureSign sign) { return {FormatNumber(value * 100.0, Figure), sign}; }

double RollsPerHourValue(Money rollsPerHour) { return static_cast<double>(rollsPerHour) / MoneyScale; }

}  // namespace

std::string AdvantageRowLabel(BetSlot slot)
{
    // The four ranges hold six slots each in the order of PointNumbers: slot 21 gives index 2, so
    // "Pass/Come 6".
    if (slot >= 7 && slot <= 12) return std::string("DP/DC ") + PointNumbers[slot - 7];
    if (slot >= 13 && slot <= 18) return std::string("DP/DC ") + PointNumbers[slot - 13] + " Odds";
    if (slot >= 19 && slot <= 24) return std::string("Pass/Come ") + PointNumbers[slot - 19];
    if (slot >= 25 && slot <= 30) return std::string("Pass/Come ") + PointNumbers[slot - 25] + " Odds";
    switch (slot) {
    case 43: return "Passline/Come";
    case 44: return "Passline/Come Odds";
    case 45: return "Passline/Come (c.o.)";
    case 46: return "Don't Pass/Come";
    case 47: return "Don't Pass/Come Odds";
    case 48: return "Don't Pass/Come (c.o.)";
    default: break;
    }
    // Reached only by slots without a label above; one outside the name table gives an empty
    // label.
    if (slot < 1 || slot >= static_cast<BetSlot>(Core.BetNames.size())) return {};
    return Core.BetNames[static_cast<std::size_t>(slot)];
}

AdvantageFigures FigureAdvantageOf(BetSlot slot)
{
    AdvantageFigures f;
    FigureAdvantage(slot, f.EvPerRoll, f.EvPerDecision, f.RollsPerDecision, f.SdPerRoll, f.SdPerDecision);
    return f;
}

std::array<FigureText, 5> StandardFigureTexts(const AdvantageFigures& f, Money rollsPerHour, bool sdDecBySdRoll)
{
    // The three expected values share the sign of EV/Roll. At 100 rolls an hour and -0.0025 per
    // roll, EV/Hour is -0.25, written as -25.00.
    const FigureSign ev = SignOf(f.EvPerRoll);
    const auto sdSign = [](double sd) { return sd > 0 ? FigureSign::Positive : FigureSign::Zero; };
    return {Percent(f.EvPerRoll, ev), Percent(f.SdPerRoll, sdSign(f.SdPerRoll)), Percent(f.EvPerDecision, ev),
            Percent(f.SdPerDecision, sdSign(sdDecBySdRoll ? f.SdPerRoll : f.SdPerDecision)),
            Percent(RollsPerHourValue(rollsPerHour) * f.EvPerRoll, ev)};
}

std::array<FigureText, 5> MiscFigureTexts(const AdvantageFigures& f, Money rollsPerHour, int timeDecimals)
{
    const double r = f.RollsPerDecision;
    const double rate = RollsPerHourValue(rollsPerHour);
    const FigureSign sign = r > 0 ? FigureSign::Positive : FigureSign::Zero;
    // The callers' own tests for 0 are needed too, since an argument is evaluated before this
    // lambda runs. With r = 4 and 120 rolls an hour the texts show 0.25, 30 and 0.5.
    const auto per = [&](double value) { return FigureText{r == 0 ? std::string("0.00") : FormatNumber(value, Figure), sign}; };
    return {FigureText{FormatNumber(r, Figure), sign}, per(r == 0 ? 0 : 1 / r), per(r == 0 ? 0 : rate / r),
            per(r == 0 ? 0 : rate / 60 / r), FigureText{TimePerDecisionText(r, rollsPerHour, timeDecimals), sign}};
}

std::string TimePerDecisionText(double rollsPerDecision, Money rollsPerHour, int decimals)
{
    decimals = decimals >= 2 ? 2 : 1;
    const long long scale = decimals == 2 ? 100 : 10;
    double seconds = 0;
    if (rollsPerHour > 0) seconds = rollsPerDecision / RollsPerHourValue(rollsPerHour) * 3600.0;
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // The cap keeps the scaled value, at most 1e15, within what llround can return.
    seconds = std::min(seconds, 1e13);
    // Whole units of the last decimal first, then hours, minutes and seconds from them.
    const long long units = std::llround(seconds * static_cast<double>(scale));
    // With one decimal, 3599.96 seconds round to 36000 units, which split into 1:00:00.0.
    const long long hours = units / (3600 * scale);
    const long long minutes = units / (60 * scale) % 60;
    const long long rest = units % (60 * scale);
    char text[64];
    if (decimals == 1) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%lld", hours, minutes, rest / 10, rest % 10);
    } else if (rest % 10 == 0) {
        // A zero in the second decimal is dropped: 1250 units print as 12.5.
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%lld", hours, minutes, rest / 100, rest % 100 / 10);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld", hours, minutes, rest / 100, rest % 100);
    }
    return text;
}
