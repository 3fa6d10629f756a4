/*
 * Converts the stored rolls per hour to and from six display units, all in fixed-point Money. One
 * table drives both directions: RollRateText divides the stored rate by the factor or takes a
 * reciprocal, and CheckRollRate undoes that for typed text after testing it against the unit's
 * limit.
 */
#include "config/pages/RollRate.h"

#include "core/Amounts.h"
#include "core/MessageBox.h"

namespace {

struct Unit {
    const char* Text;
    std::int32_t Factor;
    Money Limit;     // the largest value the unit may show
    const char* LimitText;
};
// Each limit matches an end of the stored range: 600,000 a minute x 60 is 36,000,000 an hour, and
// 36,000,000 seconds a roll comes back as exactly 0.0001 rolls an hour. A changed factor needs a
// changed limit.
constexpr Unit Units[RollRateUnitCount] = {
    {"Rolls / hr", 1, Dollars(36'000'000), " rate is 36,000,000."},
    {"Rolls / min", 60, Dollars(600'000), " rate is 600,000."},
    {"Rolls / sec", 3600, Dollars(10'000), " rate is 10,000."},
    {"Hrs / roll", 1, Dollars(10'000), " rate is 10,000."},
    {"Mins / roll", 60, Dollars(600'000), " rate is 600,000."},
    {"Secs / roll", 3600, Dollars(36'000'000), " rate is 36,000,000."},
};

const Unit& UnitAt(int unit) { return Units[unit >= 0 && unit < RollRateUnitCount ? unit : 0]; }
bool IsTimeUnit(int unit) { return unit >= 3 && unit < RollRateUnitCount; }

// factor / value with both as amounts: factor x 10^8 / value ten-thousandths.
Money Reciprocal(std::int32_t factor, Money value)
{
    // With 60 minutes and 120 rolls an hour, 60 x 10^8 / 1,200,000 is 5,000, which is 0.5 minutes
    // a roll.
    return DivideHalfEven(static_cast<std::int64_t>(factor) * MoneyScale * MoneyScale, value);
}

}  // namespace

const char* RollRateUnitText(int unit) { return UnitAt(unit).Text; }
std::int32_t RollRateUnitFactor(int unit) { return UnitAt(unit).Factor; }

std::string RollRateText(int unit, Money rollsPerHour)
{
    const Unit& u = UnitAt(unit);
    if (rollsPerHour < RollsPerHourMin) rollsPerHour = RollsPerHourMin;   // never stored; never divided by
    const Money shown = IsTimeUnit(unit) ? Reciprocal(u.Factor, rollsPerHour) : DivideHalfEven(rollsPerHour, u.Factor);
    // A rate of 0.0001 an hour shown per minute is 1/60 of a unit and rounds to 0.
    if (shown == 0) return "<.0001";
    return PlainMoneyText(shown);
}

RollRateCheck CheckRollRate(int unit, const std::string& text)
{
    RollRateCheck check;
    const Unit& u = UnitAt(unit);
    const Money v = ConvertToCurrency(text);
    // Text that is no number also arrives here as 0, as does a positive entry that rounds to 0,
    // such as 0.00001.
    if (v <= 0) {
        check.Message = "The simulated roll rate must be greater than zero.";
        return check;
    }
    if (v > u.Limit) {
        check.Message = std::string("The maximum simulated ") + u.Text + u.LimitText;
        return check;
    }
    Money rate = IsTimeUnit(unit) ? Reciprocal(u.Factor, v) : v * u.Factor;
    if (rate == 0) rate = RollsPerHourMin;
    check.Ok = true;
    check.RollsPerHour = rate;
    return check;
}

void ShowRollRateMessage(const std::string& message)
{
    AskUser(message, "Sim Roll Rate Out Of Limits", 130, 529);
}
