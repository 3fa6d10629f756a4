#include "core/DecimalText.h"

#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number from_chars found beyond double's range is too large (else too small):
// the power of ten of its first significant digit is 0 or more. number holds the mantissa
// digits, an optional '.' and the exponent, without the sign.
bool BeyondTheTop(std::string_view number)
{
    std::size_t i = 0;
    long long wholeDigits = 0;       // significant digits before the point
    long long leadingZeros = 0;      // zeros after the point before the first significant digit
    bool significant = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        if (number[i] != '0') significant = true;
        if (significant) ++wholeDigits;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            if (significant) continue;
            if (number[i] != '0') significant = true;
            else ++leadingZeros;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
        for (; i < number.size() && IsDigit(number[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    const long long firstDigitPower = wholeDigits > 0 ? wholeDigits - 1 : -(leadingZeros + 1);
    return firstDigitPower + exponent >= 0;
}

}  // namespace

std::size_t ReadDecimal(std::string_view text, double& value, bool* outOfRange)
{
    value = 0;
    if (outOfRange) *outOfRange = false;
    std::size_t start = 0;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) negative = text[start++] == '-';
    // A digit, or a point and a digit, must open the number.
    const bool opens = start < text.size() &&
                       (IsDigit(text[start]) ||
                        (text[start] == '.' && start + 1 < text.size() && IsDigit(text[start + 1])));
    if (!opens) return 0;
    const char* first = text.data() + start;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (outOfRange) *outOfRange = true;
        magnitude = BeyondTheTop(std::string_view(first, static_cast<std::size_t>(end - first)))
                        ? std::numeric_limits<double>::infinity()
                        : 0.0;
    } else if (error != std::errc{}) {
        return 0;
    }
    value = negative ? -magnitude : magnitude;
    return static_cast<std::size_t>(end - text.data());
}

std::string WriteDecimal(double value, std::chars_format format, int precision)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (error == std::errc{}) return std::string(buffer, end);
    // A long fixed form (up to 309 whole digits and the decimals asked for).
    std::string text(static_cast<std::size_t>(400 + (precision > 0 ? precision : 0)), '\0');
    const auto [longEnd, longError] = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(longError == std::errc{} ? static_cast<std::size_t>(longEnd - text.data()) : 0);
    return text;
}

std::string WriteDecimal(double value, std::chars_format format)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}
