// Numbers to and from text with '.' as the decimal point, whatever locale the process runs
// under. The window system sets the C library's locale from the user's settings (and a
// library or a caller may set it, or the C++ global locale, too); strtod, printf and the
// streams then read and write the user's decimal comma, so "0.75" would read as 0 and 2.78
// would be written "2,78". Every reading and writing of a number with a fraction goes
// through these two, which rest on from_chars and to_chars: they never consult a locale.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

// The number that text begins with, in the form strtod reads in the C locale: an optional
// sign, digits with at most one '.', and an optional exponent ('e' or 'E', an optional sign,
// digits; without its digits the exponent is not part of the number). Returns how many
// characters make the number, 0 when the text begins with none (value is then 0). Beyond
// double's range value is +-HUGE_VAL, below it +-0, as strtod gives them, and outOfRange
// (when asked) says which happened. No blanks are skipped; "inf", "nan" and hexadecimal
// forms are no numbers here.
std::size_t ReadDecimal(std::string_view text, double& value, bool* outOfRange = nullptr);

// The C locale's printf "%.*g" (general), "%.*f" (fixed) or "%.*e" (scientific) of value.
std::string WriteDecimal(double value, std::chars_format format, int precision);
// The shortest text in the format that reads back as the same value.
std::string WriteDecimal(double value, std::chars_format format);
