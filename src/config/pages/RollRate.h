// The simulated roll rate of the Checks/Dice page: RollsPerHour (rolls per hour, 0.0001 to
// 36,000,000) shown and typed in one of six units, and the check a typed rate passes before
// it is stored.
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

inline constexpr int RollRateUnitCount = 6;
inline constexpr Money RollsPerHourMin = 1;                       // 0.0001
inline constexpr Money RollsPerHourMax = Dollars(36'000'000);

// The unit list: "Rolls / hr", "Rolls / min", "Rolls / sec", "Hrs / roll", "Mins / roll",
// "Secs / roll", and the factor of each (1, 60, 3600, 1, 60, 3600). Units 0..2 are rates
// (RollsPerHour / factor), 3..5 times (factor / RollsPerHour).
const char* RollRateUnitText(int unit);
std::int32_t RollRateUnitFactor(int unit);

// The rate in the unit, to four decimals (halves to even), in plain decimal form; "<.0001"
// when that is 0.
std::string RollRateText(int unit, Money rollsPerHour);

// A typed rate: Ok with the rolls per hour to store, or the message that refuses it.
struct RollRateCheck {
    bool Ok = false;
    Money RollsPerHour = 0;
    std::string Message;
};
RollRateCheck CheckRollRate(int unit, const std::string& text);

// Shows the refusal of CheckRollRate ("Sim Roll Rate Out Of Limits", OK and Help, stop picture).
void ShowRollRateMessage(const std::string& message);
