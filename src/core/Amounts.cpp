/*
 * Converts text to fixed-point Money and back, and decides which keys and texts a numeric box
 * accepts. ConvertToCurrency first asks LeadingNumber whether there is a nonzero number at all,
 * then ParseWholeNumber splits the text into decimal digits and an exponent, and DecimalToMoney
 * rounds those digits without passing through binary fractions. Two file-wide settings, the
 * decimal mark and the text measurer, are installed from outside. The mark affects the key filter
 * and DecimalCommasAsPoints, while ConvertToCurrency itself reads ',' as grouping whatever the
 * mark.
 */
#include "core/Amounts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/DecimalText.h"
#include "core/Errors.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a whole number in base 16 or 8 from text[pos..]; stops at the first other character.
// Returns the number of digits read.
int ReadRadixDigits(const std::string& text, std::size_t pos, int radix, double& value, std::size_t* end = nullptr)
{
    int count = 0;
    value = 0;
    while (pos < text.size()) {
        int v = HexValue(text[pos]);
        if (v < 0 || v >= radix) break;
        // Gathered in a double, so a very long digit string grows large instead of wrapping round
        // to a small value that would pass the caller's range test.
        value = value * radix + v;
        ++pos;
        ++count;
    }
    if (end) *end = pos;
    return count;
}

// The exact decimal value of a parsed number: Digits * 10^Exponent, with a sign.
struct DecimalNumber {
    bool Negative = false;
    std::string Digits;          // without leading zeros; empty for zero
    // "12.50" is held as Digits "1250" with Exponent -2.
    long long Exponent = 0;
};

// Money of a decimal number, the fifth and further decimals rounded half to even.
// Returns false when it lies outside Money's range.
bool DecimalToMoney(const DecimalNumber& number, Money& result)
{
    result = 0;
    if (number.Digits.empty()) return true;
    const long long scale = number.Exponent + 4;     // value * 10^4 = Digits * 10^scale
    const long long length = static_cast<long long>(number.Digits.size());
    // Tested before any zeros are appended, so a huge exponent cannot build a huge string, and at
    // most 20 digits reach the 128-bit sum below.
    if (length + scale > 20) return false;            // at least 10^20 units: far beyond range
    std::string kept;
    bool roundUp = false;
    if (scale >= 0) {
        kept = number.Digits + std::string(static_cast<std::size_t>(scale), '0');
    } else {
        const long long keep = length + scale;       // digits left of the rounding point
        if (keep < 0) return true;                    // below half a unit: 0
        kept = number.Digits.substr(0, static_cast<std::size_t>(keep));
        const std::string dropped = number.Digits.substr(static_cast<std::size_t>(keep));
        // For 12.34565 the kept digits are 123456 and the dropped one is 5: an exact half on an
        // even digit, so it stays 12.3456. 12.34575 keeps 123457, which is odd, and becomes
        // 12.3458. With nothing kept, as in 0.00005, the half goes to 0.
        const char first = dropped[0];
        const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
        const bool keptOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
        roundUp = first > '5' || (first == '5' && (restNonZero || keptOdd));
    }
    unsigned __int128 magnitude = 0;
    for (char c : kept) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    if (roundUp) magnitude += 1;
    // The negative side of a two's complement type reaches one unit further than the positive
    // side.
    const unsigned __int128 limit = static_cast<unsigned __int128>(std::numeric_limits<Money>::max()) + (number.Negative ? 1 : 0);
    if (magnitude > limit) return false;
    // Negated in 128 bits, because the magnitude of the lowest Money value does not fit in Money
    // itself.
    if (number.Negative)
        result = static_cast<Money>(-static_cast<__int128>(magnitude));
    else
        result = static_cast<Money>(magnitude);
    return true;
}

// The whole text as a number: blanks around it, a sign, digits with ',' grouping in the whole
// part, at most one '.', an optional exponent; or "&H"/"&O" and digits. False when the text
// is anything else.
bool ParseWholeNumber(const std::string& raw, DecimalNumber& number)
{
    const std::string text = TrimBlanks(raw);
    std::size_t i = 0;
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h' || text[1] == 'O' || text[1] == 'o')) {
        double value = 0;
        std::size_t end = 0;
        const int radix = (text[1] == 'H' || text[1] == 'h') ? 16 : 8;
        if (ReadRadixDigits(text, 2, radix, value, &end) == 0 || end != text.size()) return false;
        // Below this bound the double still holds every whole number exactly, and the cast to long
        // long cannot overflow.
        if (value >= 9.2e14) return false;
        long long whole = static_cast<long long>(value);
        number.Digits = whole == 0 ? std::string() : std::to_string(whole);
        return true;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.Negative = text[i++] == '-';
    std::string digits;
    long long fractionDigits = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits += c;
            anyDigit = true;
            if (seenPoint) ++fractionDigits;
        } else if (c == ',' && !seenPoint && anyDigit) {
            continue;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // ".5" and "5." pass, while a lone point or sign does not.
    if (!anyDigit) return false;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i >= text.size() || !IsDigit(text[i])) return false;
        // The exponent stops growing once it reaches 100000 but its digits are still consumed, so
        // a long one neither overflows nor counts as trailing text.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return false;
    // Leading zeros must go because DecimalToMoney judges the size by the digit count; a value of
    // zero leaves Digits empty.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    number.Digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
    // "1.25e3" has digits 125 and exponent 3 - 2 = 1, which is 1250.
    number.Exponent = exponent - fractionDigits;
    return true;
}

TextWidthMeasurer Measurer;
// Holds only '.' or ',', since InstallUserDecimalMark turns everything else into '.'.
char DecimalMark = '.';

} // namespace

void InstallUserDecimalMark(char mark) { DecimalMark = mark == ',' ? ',' : '.'; }

char UserDecimalMark() { return DecimalMark; }

std::string DecimalCommasAsPoints(std::string text)
{
    if (DecimalMark == ',') std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

Money ConvertTypedToCurrency(const std::string& text) { return ConvertToCurrency(DecimalCommasAsPoints(text)); }

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void TrimTrailingBlanks(std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    // A text of blanks alone becomes empty.
    text.erase(last == std::string::npos ? 0 : last + 1);
}

bool HasExtension(const std::string& path, const std::string& extension)
{
    // Keeps the subtraction below from wrapping when the path is shorter than the extension.
    if (path.size() < extension.size()) return false;
    return LowerCase(path.substr(path.size() - extension.size())) == LowerCase(extension);
}

double LeadingNumber(const std::string& raw)
{
    std::string text;
    // Blanks inside the number vanish too, so "1 250" reads as 1250. ParseWholeNumber trims only
    // the ends and refuses the same text.
    for (char c : raw)
        if (c != ' ' && c != '\t' && c != '\n') text += c;
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h' || text[1] == 'O' || text[1] == 'o')) {
        double value = 0;
        ReadRadixDigits(text, 2, (text[1] == 'H' || text[1] == 'h') ? 16 : 8, value);
        return value;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string number;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A comma is no part of the number here, so "1,250" reads as 1. ConvertToCurrency
        // therefore uses this result only to test for zero.
        if (IsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // Looks ahead with its own index, so an E or D without digits is left out and "5e" reads
        // as 5. D is rewritten as 'e', and the exponent text is capped at 8 characters.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]) && exponent.size() < 8; ++j) exponent += text[j];
            number += exponent;
        }
    }
    double value = 0;
    ReadDecimal(number, value);
    return negative ? -value : value;
}

Money ConvertToCurrency(const std::string& text)
{
    // An empty box, or text such as "abc" or "0x", ends here without a recorded error. "12abc"
    // reads as 12, goes on, and is recorded as a type mismatch.
    if (LeadingNumber(text) == 0) return 0;
    DecimalNumber number;
    if (!ParseWholeNumber(text, number)) {
        RecordError(ErrorDescription(ErrTypeMismatch), ErrTypeMismatch, "Currency conversion function");
        return 0;
    }
    Money result = 0;
    // On failure the caller sees the same 0 as for a real zero; only the recorded error tells them
    // apart.
    if (!DecimalToMoney(number, result)) {
        RecordError(ErrorDescription(ErrOverflow), ErrOverflow, "Currency conversion function");
        return 0;
    }
    return result;
}

std::string FormatNumberWithCommas(Money amount)
{
    if (amount == 0) return "0";
    const bool negative = amount < 0;
    // Negated as unsigned, so the lowest Money value has a magnitude without overflow.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    const unsigned long long whole = magnitude / MoneyScale;
    const unsigned long long fraction = magnitude % MoneyScale;

    std::string text;
    // A whole part of 0 is left out, so half a unit of currency shows as ".50".
    if (whole > 0) {
        const std::string digits = std::to_string(whole);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in wherever a multiple of three digits remains: in 1234 that is before
            // the 2.
            if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
            text += digits[i];
        }
    }
    if (fraction > 0) {
        std::string decimals = std::to_string(fraction);
        // The padding restores leading zeros lost by to_string: a fraction of 500 becomes "0500"
        // and then "05". At least two decimals stay, so 5000 ends as "50".
        decimals.insert(0, 4 - decimals.size(), '0');
        while (decimals.size() > 2 && decimals.back() == '0') decimals.pop_back();
        text += '.';
        text += decimals;
    }
    return negative ? "-" + text : text;
}

// The checks run in a fixed order, and each relies on the ones before it: the comma becomes a
// point before the point rule sees it, and a minus or point that its own rule did not accept falls
// through to the digits-only test and is refused there. An accepted comma is handed back through
// key as '.'.
bool FilterNumericKey(const NumericBoxState& box, int& key, int decimals, bool allowMinus)
{
    auto refuse = [&key] {
        key = 0;
        return false;
    };
    const int length = static_cast<int>(box.Text.size());
    // The start is clamped first because the selection length is then limited to what lies behind
    // it.
    const int selStart = std::max(0, std::min(box.SelStart, length));
    const int selLength = std::max(0, std::min(box.SelLength, length - selStart));
    // The rules judge the text as it will be once the key has replaced the selection, so typing
    // over a selected point or minus allows a new one.
    const std::string rest = box.Text.substr(0, static_cast<std::size_t>(selStart)) +
                             box.Text.substr(static_cast<std::size_t>(selStart + selLength));
    const int caret = selStart;
    const bool restHasMinus = rest.find('-') != std::string::npos;
    // A point typed into "1234" behind the 1 would leave three decimals; with two allowed, it is
    // refused.
    const std::size_t restPoint = rest.find('.');

    // 1. Backspace always passes.
    if (key == KeyBackspace) return true;
    // The user's decimal comma is the point.
    if (key == ',' && DecimalMark == ',') key = '.';
    // 2. A full box takes nothing more.
    if (box.MaxLength > 0 && static_cast<int>(rest.size()) >= box.MaxLength) return refuse();
    // 3. A leading minus.
    if (key == '-' && allowMinus && !restHasMinus && caret == 0) return true;
    // 4. Nothing goes in front of the sign.
    if (restHasMinus && caret == 0) return refuse();
    // 5. One decimal point, with no more than the allowed decimals behind it.
    if (key == '.' && restPoint == std::string::npos && decimals > 0 &&
        static_cast<int>(rest.size()) - caret <= decimals)
        return true;
    // 6. The decimals are full.
    if (restPoint != std::string::npos &&
        static_cast<int>(rest.size() - restPoint - 1) == decimals && caret >= static_cast<int>(restPoint) + 1)
        return refuse();
    // 7. Digits only from here on (every other character, control characters included).
    if (key < '0' || key > '9') return refuse();
    // 8. At most 14 whole digits; decimals can still be added behind the point.
    std::string whole = restHasMinus ? rest.substr(1) : rest;
    whole = whole.substr(0, whole.find('.'));
    if (whole.size() >= 14) {
        // The caret is the start of the selection, so a point in front of it stands at the same
        // index in the box text and in the remaining text.
        const std::size_t textPoint = box.Text.find('.');
        if (!(textPoint != std::string::npos && caret >= static_cast<int>(textPoint) + 1)) return refuse();
    }
    return true;
}

bool NumericTextPasses(const std::string& text, int decimals, bool allowMinus, int maxLength)
{
    // Replays the text into an empty box with the caret kept at the end. An empty text passes;
    // "1.234" with two decimals allowed fails at the 4.
    NumericBoxState box;
    box.MaxLength = maxLength;
    for (const char c : text) {
        int key = static_cast<unsigned char>(c);
        // Backspace is excluded by hand because the filter lets it through. The last test catches
        // a ',' that the filter accepted as '.', since the text itself would still hold the comma.
        if (key == KeyBackspace || !FilterNumericKey(box, key, decimals, allowMinus) || key != static_cast<unsigned char>(c))
            return false;
        box.Text += c;
        box.SelStart = static_cast<int>(box.Text.size());
    }
    return true;
}

std::uint32_t ColorTextBySign(const std::string& text)
{
    // Only the sign matters, so it does no harm that "-1,234" reads as -1.
    const double value = LeadingNumber(text);
    if (value < 0) return SignColorNegative;
    if (value > 0) return SignColorPositive;
    return SignColorZero;
}

std::string DoubleAmpersands(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        result += c;
        if (c == '&') result += '&';
    }
    return result;
}

std::string FileNameOfPath(const std::string& path)
{
    const std::string tidy = LowerCase(TrimBlanks(path));
    // Only '/' separates folders; a backslash stays part of the name.
    const std::size_t slash = tidy.find_last_of('/');
    return slash == std::string::npos ? tidy : tidy.substr(slash + 1);
}

std::string ConvertNonPrintingCharacters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // As a signed char, a UTF-8 byte above 127 would be negative and be dropped as if it were
        // below 32.
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 32 || u == 127) continue;
        // U+0080 .. U+009F are C2 80 .. C2 9F.
        if (u == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            // Steps over the second byte of the pair, which would otherwise be left behind as a
            // stray continuation byte.
            ++i;
            continue;
        }
        result += text[i];
    }
    return result;
}

void InstallTextWidthMeasurer(TextWidthMeasurer measurer) { Measurer = std::move(measurer); }

std::int16_t FitFontSize(const std::string& text, std::int32_t maxWidth)
{
    // The result is one point below the size that fits, so it runs from 11 down to 6, and 6 also
    // stands for no fit. By the estimate, 11 characters at 12 points take 96.8 pixels, rounded up
    // to 97.
    for (int size = 12; size >= 7; --size) {
        // Without the window system's metrics: about 0.55 em a character at 96 dpi.
        const int width = Measurer ? Measurer(text, size)
                                   : static_cast<int>(std::ceil(text.size() * size * 96.0 / 72.0 * 0.55));
        if (width <= maxWidth) return static_cast<std::int16_t>(size - 1);
    }
    return 6;
}

std::string PlainMoneyText(Money amount)
{
    std::string text = amount < 0 ? "-" : "";
    const std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    text += std::to_string(magnitude / MoneyScale);
    std::uint64_t fraction = magnitude % MoneyScale;
    // A nonzero fraction guarantees that the trimming loop meets a nonzero digit and stops. 12.5
    // is 125,000 units: whole 12, fraction "5000", trimmed to "5".
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}
