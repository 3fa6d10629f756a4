/*
 * Turns a number or a money amount into text under a pattern, working on whole digits instead of a
 * binary fraction. The value becomes a sign and a Decimal (through FromDouble, or directly in
 * FormatMoney); Format then splits the pattern, picks one section, rounds the magnitude to that
 * section's decimals and hands it to Apply, which writes the literals and the digits. Doubles that
 * are not finite, or too large to leave room in the 128-bit magnitude, skip this path and take the
 * general form of TrimmedG.
 */
#include "core/NumberFormat.h"

#include <cmath>
#include <vector>

#include "core/DecimalText.h"

namespace {

using Wide = unsigned __int128;

// 10^38 is the largest power that fits in 128 bits, so n must not exceed 38; zero or a negative n
// gives 1.
Wide Power10(int n)
{
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// An absolute value as digits: magnitude / 10^scale.
struct Decimal {
    Wide Magnitude = 0;
    int Scale = 0;
};

// Magnitude rounded (halves away from zero) to `decimals` places, as a count of 10^-decimals.
Wide RoundTo(const Decimal& d, int decimals)
{
    if (decimals >= d.Scale) return d.Magnitude * Power10(decimals - d.Scale);
    // Money 1.2350 is 12350 at scale 4; for two decimals the unit is 100 and (12350 + 50) / 100
    // gives 124, that is 1.24.
    const Wide unit = Power10(d.Scale - decimals);
    return (d.Magnitude + unit / 2) / unit;
}

struct Section {
    std::string_view Text;
    std::size_t NumberBegin = 0, NumberEnd = 0;   // the placeholders' region [begin, end)
    bool HasPoint = false;
    bool Grouping = false;
    bool Percent = false;
    int MinWhole = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
};

bool IsNumberChar(char c) { return c == '#' || c == '0' || c == '.' || c == ','; }

Section ParseSection(std::string_view text)
{
    Section s;
    s.Text = text;
    std::size_t first = std::string_view::npos, last = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') s.Percent = true;
        if (!IsNumberChar(text[i])) continue;
        if (first == std::string_view::npos) first = i;
        last = i + 1;
    }
    // A section without placeholders gets an empty region at its end, so Apply copies the whole
    // text and writes no digits.
    if (first == std::string_view::npos) {
        s.NumberBegin = s.NumberEnd = text.size();
        return s;
    }
    s.NumberBegin = first;
    s.NumberEnd = last;
    bool afterPoint = false;
    for (std::size_t i = first; i < last; ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            s.HasPoint = true;
        } else if (c == ',' && !afterPoint) {
            s.Grouping = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++s.MaxDecimals;
                // Takes the position of the last "0", not the count of zeros: "0.0#" gives one to
                // two decimals, "0.#0" exactly two.
                if (c == '0') s.MinDecimals = s.MaxDecimals;
            } else if (c == '0') {
                ++s.MinWhole;
            }
        }
    }
    return s;
}

std::string WholeDigits(Wide whole, bool grouping, int minWhole)
{
    // A whole part of zero yields no digits in the loop, so only minWhole brings out a "0": 0.5 is
    // ".50" under "#.00" but "0.50" under "0.00".
    std::string digits;
    while (whole > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    }
    while (static_cast<int>(digits.size()) < minWhole) digits.insert(digits.begin(), '0');
    if (!grouping) return digits;
    std::string grouped;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Groups are counted from the right: of seven digits, those at index 1 and 4 get a comma
        // before them, as in 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return grouped;
}

// The section applied to an absolute value already rounded to its decimals.
std::string Apply(const Section& s, Wide rounded)
{
    std::string out;
    for (std::size_t i = 0; i < s.NumberBegin; ++i) out.push_back(s.Text[i]);
    if (s.NumberBegin < s.NumberEnd) {
        // The argument counts units of 10^-MaxDecimals, so it must have been rounded with this
        // same section; only 0 fits every section.
        const Wide unit = Power10(s.MaxDecimals);
        out += WholeDigits(rounded / unit, s.Grouping, s.MinWhole);
        if (s.HasPoint) {
            out.push_back('.');
            std::string fraction;
            Wide rest = rounded % unit;
            // Digits come lowest first and exactly MaxDecimals of them are taken, which keeps
            // inner zeros: a rest of 5 at two decimals is "05". Trailing zeros are then dropped
            // down to MinDecimals, so 2.5 under "0.00#" goes from "500" to "50".
            for (int k = 0; k < s.MaxDecimals; ++k) {
                fraction.insert(fraction.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
                rest /= 10;
            }
            while (static_cast<int>(fraction.size()) > s.MinDecimals && fraction.back() == '0') fraction.pop_back();
            out += fraction;
        }
    }
    for (std::size_t i = s.NumberEnd; i < s.Text.size(); ++i) out.push_back(s.Text[i]);
    return out;
}

std::string Format(bool negative, Decimal value, std::string_view pattern, ZeroSection zero)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last section is stored too. That leaves at least one
    // part even for an empty pattern, which parts[0] below relies on.
    for (std::size_t i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == ';') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
            if (parts.size() == 3) break;
        }
    }
    const Section positive = ParseSection(parts[0]);
    const bool ownNegative = parts.size() > 1 && !parts[1].empty();
    const Section chosen = negative && ownNegative ? ParseSection(parts[1]) : positive;
    Decimal scaled = value;
    // Scaled before rounding, so 0.1234 under "0.0%" is rounded as 12.34 and written "12.3%".
    if (chosen.Percent) scaled.Magnitude *= 100;
    const Wide rounded = RoundTo(scaled, chosen.MaxDecimals);
    // Tested after rounding, so that -0.001 at two decimals does not put a minus before zeros. The
    // unrounded magnitude lets OnlyZero tell a small value from 0.
    if (rounded == 0 && (zero == ZeroSection::RoundedToZero || value.Magnitude == 0)) {
        const Section zeroSection = parts.size() > 2 ? ParseSection(parts[2]) : positive;
        return Apply(zeroSection, 0);
    }
    std::string text = Apply(chosen, rounded);
    if (negative && !ownNegative) text.insert(text.begin(), '-');
    return text;
}

// Below this a value keeps twelve decimals in the 128-bit magnitude; from it up to
// LargestPatterned it keeps none (a double holds no fraction there that a pattern could show).
constexpr double TwelveDecimalsBelow = 1e20;
// Room left in the magnitude for a pattern's decimals and its percent.
constexpr double LargestPatterned = 1e30;

Decimal FromDouble(double value)
{
    // Twelve decimals hold every figure the windows show; the digits come from the exact
    // binary value, so only the last of them can differ from the decimal one.
    const double magnitude = std::fabs(value);
    const int scale = magnitude < TwelveDecimalsBelow ? 12 : 0;
    Decimal d;
    d.Scale = scale;
    for (const char c : WriteDecimal(magnitude, std::chars_format::fixed, scale))
        if (c >= '0' && c <= '9') d.Magnitude = d.Magnitude * 10 + static_cast<Wide>(c - '0');
    return d;
}

// printf's "%.<digits>g", with "-0" written as "0".
std::string TrimmedG(int digits, double value)
{
    std::string text = WriteDecimal(value, std::chars_format::general, digits);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, ZeroSection zero)
{
    if (!std::isfinite(value) || std::fabs(value) >= LargestPatterned) return TrimmedG(15, value);
    return Format(value < 0, FromDouble(value), pattern, zero);
}

std::string FormatMoney(Money amount, std::string_view pattern, ZeroSection zero)
{
    Decimal d;
    d.Scale = 4;
    // Widened before negating, because the most negative amount has no positive counterpart in 64
    // bits.
    d.Magnitude = amount < 0 ? static_cast<Wide>(-static_cast<__int128>(amount)) : static_cast<Wide>(amount);
    return Format(amount < 0, d, pattern, zero);
}

std::string FormatStandard(double value) { return FormatNumber(value, "#,0.00;-#,0.00;0.00"); }

std::string GeneralNumber(double value) { return TrimmedG(15, value); }
// Fifteen digits would show the float's binary error: 2.78 held as a float would come out as
// 2.77999997138977.
std::string GeneralNumber(float value) { return TrimmedG(7, static_cast<double>(value)); }
std::string GeneralMoney(Money amount)
{
    // Apply writes the point even when all decimals were dropped, so 20 arrives as "20." and loses
    // its point below.
    std::string text = FormatMoney(amount, "0.####;-0.####;0");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string PrintedNumber(double value)
{
    const std::string digits = GeneralNumber(std::fabs(value));
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string PrintedNumber(std::int64_t value)
{
    // Subtracting in unsigned arithmetic also gives the right magnitude for the smallest 64-bit
    // value, where a signed negation would overflow.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
}
