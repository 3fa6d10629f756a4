// Number formats as the windows and printed reports write them: patterns of up to three
// sections "positive;negative;zero". In a section "#" is a digit shown only when significant,
// "0" a digit always shown, "," in the whole part asks for thousands separators, "." is the
// decimal point (written whenever the section has one), "%" shows the value times 100 with a
// percent sign; every other character is copied as it stands. The value is rounded to the
// section's last decimal (halves away from zero); a value that rounds to zero there is shown
// by the zero section, unless the caller asks for the section of the value's sign
// (ZeroSection::OnlyZero: only 0 itself is written by the zero section, so -0.0005 under
// "0.0#;-0.0#;0" is "-0.0"). Without a negative section a negative value gets a leading "-";
// without a zero section zero is written by the positive one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Types.h"

// Which values the zero section writes: those that round to zero, or 0 alone.
enum class ZeroSection { RoundedToZero, OnlyZero };

// Values from 1e30 up, infinities and NaN are written in the general form ("1.5e+30").
std::string FormatNumber(double value, std::string_view pattern, ZeroSection zero = ZeroSection::RoundedToZero);
// Money exactly: the ten-thousandths are never taken through binary fractions.
std::string FormatMoney(Money amount, std::string_view pattern, ZeroSection zero = ZeroSection::RoundedToZero);

// "Standard": thousands separators and exactly two decimals (1,234.50; 0.50; -3.00).
std::string FormatStandard(double value);

// The general number form: no separators, no trailing zeros, a point only before a fraction
// ("20", "2.5", "-0.25", "18.75"). Single-precision values are written with the seven
// significant digits they hold ("2.78", "16.67").
std::string GeneralNumber(double value);
std::string GeneralNumber(float value);
std::string GeneralMoney(Money amount);

// A number as the window system prints it: one blank for the sign (or "-"), the digits, and
// one blank after them (" 12 ", "-3 ").
std::string PrintedNumber(double value);
std::string PrintedNumber(std::int64_t value);
