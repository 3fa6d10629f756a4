// The amount and text routines every window uses: typed text to Money, Money to text with
// digit grouping, the key filter of numeric boxes, the sign colour, and name tidying.
// Amounts are shown and written with '.' as the decimal point and ',' for grouping, whatever
// the locale. What the user types follows the decimal mark of his locale, which the program
// installs (InstallUserDecimalMark): under a decimal comma a typed ',' is the decimal point.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/LetterCase.h"
#include "core/Types.h"

// The leading number of a text, read as the classic Val() reads it: blanks, tabs and line
// feeds are skipped wherever they stand; an optional sign, digits with at most one '.', an
// optional exponent (E or D); "&H" / "&O" prefixes read hexadecimal / octal whole numbers.
// A text with no number in front reads 0.
double LeadingNumber(const std::string& text);

// Typed text to Money (four decimals, the fifth and further rounded half to even). A text
// whose leading number is 0 gives 0 silently; otherwise the whole text must be a number
// (blanks around it, ',' grouping in the whole part, an exponent): anything else, or a value
// out of Money's range, records the failure under "Currency conversion function" and gives 0.
Money ConvertToCurrency(const std::string& text);

// The decimal mark of the user's locale, as the program reads it from the window system: ','
// (de_DE, fr_FR, es_ES, tr_TR, ...) or '.'; any other character is taken as '.'. '.' until one
// is installed. The engine itself never asks the C library's locale.
void InstallUserDecimalMark(char mark);
char UserDecimalMark();

// A text the user typed in a box without the numeric filter, to Money: under a decimal comma
// every ',' is a decimal point (so "12,5" is 12.5 and "1.250,5", with two points, is no
// number); otherwise ConvertToCurrency, where ',' groups digits ("1,250" is 1250).
Money ConvertTypedToCurrency(const std::string& text);

// Money to text: "#,#;-#,#;0" for whole amounts, "#,#.00##;-#,#.00##;0.00" otherwise
// (1,234 / -1,234 / 0 / 1,234.50 / .50 / -.25 / 1,234.5678).
std::string FormatNumberWithCommas(Money amount);

// sum / count (count above 0) to the nearest whole number, halves to even, exactly at every
// size: a mean of Money figures, or the midpoint of two (sum as __int128 where it may pass
// Money's range). The quotient must fit in Money.
template <class Sum>
Money DivideHalfEven(Sum sum, std::int64_t count)
{
    Sum quotient = sum / count;
    Sum remainder = sum % count;
    if (remainder < 0) {
        remainder += count;
        --quotient;
    }
    const Sum rest = count - remainder;   // compared with the remainder: over a half, or a half to even
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) ++quotient;
    return static_cast<Money>(quotient);
}

// Plain number text: no grouping, up to four decimals, no trailing zeros, '.' as the point
// ("20", "12.5", "-0.25").
std::string PlainMoneyText(Money amount);

// What the key filter needs to know of a numeric text box.
struct NumericBoxState {
    std::string Text;          // the box's whole text
    int SelStart = 0;          // caret / selection start, 0 before the first character
    int SelLength = 0;
    int MaxLength = 0;         // 0 for no limit
};

inline constexpr int KeyBackspace = 8;

// The key filter of every numeric text box: sets key to 0 when the key is refused (the box
// then drops it; nothing is ever typed as a NUL). Returns true when the key is accepted. Under
// a decimal comma the ',' key is the decimal point: it is judged as '.', and key becomes '.',
// the character the box takes (the box shows the program's point).
bool FilterNumericKey(const NumericBoxState& box, int& key, int decimals, bool allowMinus);
// Whether a whole text may stand in such a box: it could have been typed into the empty box
// key by key through FilterNumericKey, each key standing there as typed (so a ',' never
// stands in a number box). Every road into a box that is not a key (paste, drop) passes this
// test, after the box has made each ',' it brings a point under a decimal comma
// (DecimalCommasAsPoints); a text that fails it goes in nowhere. maxLength 0 for no limit.
bool NumericTextPasses(const std::string& text, int decimals, bool allowMinus, int maxLength);
// The text with each ',' made '.' under a decimal comma, unchanged otherwise: what a road into a
// number box puts there of what it brings.
std::string DecimalCommasAsPoints(std::string text);

// The text colour of a box by the sign of its leading number: red below 0, blue above,
// black at 0. As 0xRRGGBB.
std::uint32_t ColorTextBySign(const std::string& text);
inline constexpr std::uint32_t SignColorNegative = 0xFF0000;
inline constexpr std::uint32_t SignColorPositive = 0x0000FF;
inline constexpr std::uint32_t SignColorZero = 0x000000;

// Every '&' doubled, so captions show it instead of taking it as an access key.
std::string DoubleAmpersands(const std::string& text);

// The file-name part of a path (after its last '/'), trimmed and lower-cased for display and
// comparison; empty when the path is empty or ends in '/'. The path itself is not changed.
std::string FileNameOfPath(const std::string& path);

// Trimmed of blanks at both ends.
std::string TrimBlanks(const std::string& text);
// Trailing blanks removed in place.
void TrimTrailingBlanks(std::string& text);

// Lower-cased ASCII comparison of a file extension (".crp" and ".CRP" alike).
bool HasExtension(const std::string& path, const std::string& extension);

// A copy for the printer: the control characters left out (below ' ', DEL, and U+0080 ..
// U+009F); every other character of the UTF-8 text, whatever its script, is kept, since the
// printer shows whatever its fonts have.
std::string ConvertNonPrintingCharacters(const std::string& text);

// A font size for a label: the first of 12, 11 .. 7 points at which the text measures at most
// maxWidth pixels in Arial, less one; 6 when none fits. Measures through the installed
// measurer (the program installs one over the window system's font metrics).
std::int16_t FitFontSize(const std::string& text, std::int32_t maxWidth);
// Without a measurer the width is estimated from the character count.
using TextWidthMeasurer = std::function<int(const std::string& text, int pointSize)>;
void InstallTextWidthMeasurer(TextWidthMeasurer measurer);
