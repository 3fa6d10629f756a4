#include <gtest/gtest.h>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "game/StateReset.h"

namespace {

struct CurrencyCase {
    const char* Text;
    Money Expected;
    bool RecordsError;
};

void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class ConvertToCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(ConvertToCurrencyTest, ReadsTheAmount)
{
    ResetAllState();
    const CurrencyCase& c = GetParam();
    EXPECT_EQ(ConvertToCurrency(c.Text), c.Expected) << '"' << c.Text << '"';
    if (c.RecordsError)
        EXPECT_EQ(Game.LastErrorText, "Type mismatch, Error #13\r occurred, at: Currency conversion function");
    else
        EXPECT_EQ(Game.LastErrorText, "");
}

INSTANTIATE_TEST_SUITE_P(Table, ConvertToCurrencyTest, ::testing::Values(
    CurrencyCase{"", 0, false},
    CurrencyCase{"abc", 0, false},
    CurrencyCase{"0", 0, false},
    CurrencyCase{"0.00", 0, false},
    CurrencyCase{",5", 0, false},
    CurrencyCase{"$5", 0, false},
    CurrencyCase{"12abc", 0, true},
    CurrencyCase{"  7  ", Dollars(7), false},
    CurrencyCase{"1,234.50", 12345000, false},
    CurrencyCase{"-3.25", -32500, false},
    CurrencyCase{".5", 5000, false},
    CurrencyCase{"1.5E2", Dollars(150), false},
    CurrencyCase{"2D1", Dollars(20), false},
    CurrencyCase{"&H1F", Dollars(31), false},
    CurrencyCase{"&O17", Dollars(15), false},
    CurrencyCase{"0.00005", 0, false},          // half a unit, to the even 0
    CurrencyCase{"0.00015", 2, false},          // half a unit, to the even 2
    CurrencyCase{"0.000151", 2, false},
    CurrencyCase{"0.00025", 2, false},
    CurrencyCase{"-0.00035", -4, false},
    CurrencyCase{"922337203685477.5807", INT64_MAX, false},
    CurrencyCase{"-922337203685477.5808", INT64_MIN, false},
    CurrencyCase{"1 2", 0, true}));             // Val reads 12, but the text is no number

TEST(ConvertToCurrency, OutOfRangeIsAnOverflow)
{
    ResetAllState();
    EXPECT_EQ(ConvertToCurrency("922337203685477.5808"), 0);
    EXPECT_EQ(Game.LastErrorText, "Overflow, Error #6\r occurred, at: Currency conversion function");
    EXPECT_EQ(ConvertToCurrency("1E300"), 0);
}

struct FormatCase {
    Money Amount;
    const char* Expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.Amount; }

class FormatNumberWithCommasTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberWithCommasTest, Formats)
{
    EXPECT_EQ(FormatNumberWithCommas(GetParam().Amount), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatNumberWithCommasTest, ::testing::Values(
    FormatCase{0, "0"},
    FormatCase{Dollars(1234), "1,234"},
    FormatCase{Dollars(-1234), "-1,234"},
    FormatCase{12345000, "1,234.50"},
    FormatCase{12345678, "1,234.5678"},
    FormatCase{5000, ".50"},
    FormatCase{-2500, "-.25"},
    FormatCase{Dollars(1000000), "1,000,000"},
    FormatCase{1000, ".10"},
    FormatCase{-10000001, "-1,000.0001"},
    FormatCase{Dollars(999), "999"},
    FormatCase{1, ".0001"},
    FormatCase{INT64_MIN, "-922,337,203,685,477.5808"}));

class PlainMoneyTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PlainMoneyTextTest, Formats)
{
    EXPECT_EQ(PlainMoneyText(GetParam().Amount), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PlainMoneyTextTest, ::testing::Values(
    FormatCase{0, "0"},
    FormatCase{Dollars(20), "20"},
    FormatCase{125000, "12.5"},
    FormatCase{-2500, "-0.25"},
    FormatCase{-5000, "-0.5"},
    FormatCase{Dollars(1234567), "1234567"},
    FormatCase{1, "0.0001"},
    FormatCase{INT64_MIN, "-922337203685477.5808"}));

struct KeyCase {
    const char* Text;
    int SelStart;
    int SelLength;
    int MaxLength;
    int Key;
    int Decimals;
    bool AllowMinus;
    bool Accepted;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << '"' << c.Text << "\" caret " << c.SelStart << " key " << c.Key;
}

class FilterNumericKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FilterNumericKeyTest, AcceptsOrRefuses)
{
    const KeyCase& c = GetParam();
    NumericBoxState box{c.Text, c.SelStart, c.SelLength, c.MaxLength};
    int key = c.Key;
    EXPECT_EQ(FilterNumericKey(box, key, c.Decimals, c.AllowMinus), c.Accepted)
        << '"' << c.Text << "\" caret " << c.SelStart << " key " << c.Key;
    EXPECT_EQ(key, c.Accepted ? c.Key : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FilterNumericKeyTest, ::testing::Values(
    KeyCase{"12.34", 5, 0, 0, '5', 2, false, false},          // decimals full
    KeyCase{"12.34", 2, 0, 0, '5', 2, false, true},           // before the point
    KeyCase{"12", 2, 0, 0, '.', 0, false, false},             // no decimals allowed
    KeyCase{"1.2", 3, 0, 0, '.', 4, false, false},            // a second point
    KeyCase{"12", 2, 0, 0, '.', 2, false, true},
    KeyCase{"1234", 1, 0, 0, '.', 2, false, false},           // three digits would follow
    KeyCase{"12", 0, 0, 0, '-', 4, false, false},             // no minus allowed
    KeyCase{"12", 1, 0, 0, '-', 4, true, false},              // not at the start
    KeyCase{"-12", 0, 0, 0, '-', 4, true, false},             // already signed
    KeyCase{"-12", 0, 3, 0, '-', 4, true, true},              // typing over the whole text
    KeyCase{"-12", 0, 0, 0, '5', 4, true, false},             // nothing in front of the sign
    KeyCase{"12345678901234", 14, 0, 0, '5', 2, false, false},  // a fifteenth whole digit
    KeyCase{"12345678901234", 14, 0, 0, '.', 2, false, true},
    KeyCase{"12345678901234.5", 16, 0, 0, '6', 2, false, true}, // decimals behind 14 digits
    KeyCase{"-12345678901234", 15, 0, 0, '5', 2, true, false},
    KeyCase{"1234", 4, 0, 4, '5', 2, false, false},           // at its maximum length
    KeyCase{"1234", 4, 0, 4, KeyBackspace, 2, false, true},
    KeyCase{"1234", 0, 4, 4, '5', 2, false, true},            // over a selection
    KeyCase{"12", 2, 0, 0, 'a', 2, false, false},
    KeyCase{"12", 2, 0, 0, 13, 2, false, false},              // Enter
    KeyCase{"12", 2, 0, 0, 22, 2, false, false},              // Ctrl+V
    KeyCase{"", 0, 0, 0, '0', 4, true, true}));

TEST(TextRoutines, AWholeTextPassesWhenEachOfItsKeysWould)
{
    const struct {
        const char* Text;
        int Decimals;
        bool AllowMinus;
        int MaxLength;
        bool Passes;
    } rows[] = {
        {"", 2, false, 0, true},
        {"12.5", 2, false, 0, true},
        {"12.", 2, false, 0, true},
        {".25", 2, false, 0, true},
        {"-100", 2, false, 4, false},          // no minus in this box
        {"-100", 2, true, 4, true},
        {"1-00", 2, true, 0, false},           // a minus inside
        {"2.5", 0, false, 5, false},           // digits only
        {"1.234", 2, false, 0, false},         // a third decimal
        {"1.2.3", 4, false, 0, false},         // two points
        {"12345", 0, false, 4, false},         // longer than the box
        {"1234", 0, false, 4, true},
        {"12 ", 0, false, 0, false},           // a blank
        {"1e5", 4, false, 0, false},
        {"\x31\x08", 0, false, 0, false},      // a Backspace inside a pasted text
        {"\xef\xbc\x91", 0, false, 0, false}, // a full-width digit
        {"123456789012345", 2, false, 0, false}, // a fifteenth whole digit
        {"12345678901234.5", 2, false, 0, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(NumericTextPasses(row.Text, row.Decimals, row.AllowMinus, row.MaxLength), row.Passes) << row.Text;
}

// Under the user's decimal comma, which the program installs, the ',' key is the decimal point
// of a number box (the box takes '.') and a box without the filter reads ',' as the point; under
// '.' a ',' is digit grouping. Texts in a number box never hold a ','.
TEST(TextRoutines, TheUsersDecimalMark)
{
    struct Restore {
        ~Restore() { InstallUserDecimalMark('.'); }
    } restore;
    const struct {
        char Mark;
        const char* Typed;
        Money Read;          // ConvertTypedToCurrency
        bool CommaKey;       // the ',' key after "12" in a 2-decimal box
    } rows[] = {
        {',', "12,5", 125000, true},
        {',', "0,75", 7500, true},
        {',', "1,250", 12500, true},
        {',', "-0,5", -5000, true},
        {',', "12.5", 125000, true},      // the program's point still reads
        {',', "1.250,5", 0, true},        // two points: no number
        {'.', "12,5", Dollars(125), false},
        {'.', "1,250", Dollars(1250), false},
        {'.', "0,75", 0, false},          // Val reads 0
        {'.', "1,250.5", 12505000, false},
        {'x', "1,250", Dollars(1250), false},   // an unknown mark is the point
    };
    for (const auto& row : rows) {
        ResetAllState();
        InstallUserDecimalMark(row.Mark);
        EXPECT_EQ(ConvertTypedToCurrency(row.Typed), row.Read) << row.Mark << " " << row.Typed;
        NumericBoxState box{"12", 2, 0, 0};
        int key = ',';
        EXPECT_EQ(FilterNumericKey(box, key, 2, false), row.CommaKey) << row.Mark;
        EXPECT_EQ(key, row.CommaKey ? '.' : 0) << row.Mark;
        EXPECT_FALSE(NumericTextPasses("12,5", 2, false, 0)) << row.Mark;
        EXPECT_TRUE(NumericTextPasses("12.5", 2, false, 0)) << row.Mark;
    }
    InstallUserDecimalMark(',');
    NumericBoxState full{"12.5", 4, 0, 0};
    int key = ',';
    EXPECT_FALSE(FilterNumericKey(full, key, 2, false));   // a second point
    EXPECT_EQ(DecimalCommasAsPoints("1,5,"), "1.5.");
}

TEST(TextRoutines, ColorBySign)
{
    EXPECT_EQ(ColorTextBySign("-3"), SignColorNegative);
    EXPECT_EQ(ColorTextBySign(" 2x"), SignColorPositive);
    EXPECT_EQ(ColorTextBySign("abc"), SignColorZero);
    EXPECT_EQ(ColorTextBySign(""), SignColorZero);
}

TEST(TextRoutines, DoubleAmpersands)
{
    EXPECT_EQ(DoubleAmpersands("Tom & Jerry"), "Tom && Jerry");
    EXPECT_EQ(DoubleAmpersands("Alice"), "Alice");
    EXPECT_EQ(DoubleAmpersands(""), "");
    EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
}

TEST(TextRoutines, FileNameOfPathLowersTheNameButNotThePath)
{
    const std::string path = "  /home/Games/Night.CRP ";
    EXPECT_EQ(FileNameOfPath(path), "night.crp");
    EXPECT_EQ(path, "  /home/Games/Night.CRP ");
    EXPECT_EQ(FileNameOfPath("Game1.crp"), "game1.crp");
    EXPECT_EQ(FileNameOfPath("/home/games/"), "");
    EXPECT_EQ(FileNameOfPath(""), "");
}

TEST(TextRoutines, ExtensionsCompareWithoutCase)
{
    EXPECT_TRUE(HasExtension("/a/B.CRP", ".crp"));
    EXPECT_FALSE(HasExtension("/a/b.crpx", ".crp"));
    EXPECT_FALSE(HasExtension("rp", ".crp"));
}

// A printout shows every character its fonts have: only the control characters (C0, DEL and
// C1) are left out, never a letter or sign the user typed, whatever its script or length.
TEST(TextRoutines, NonPrintingCharactersAreLeftOut)
{
    struct Case {
        const char* Text;
        const char* Printed;
    };
    const Case cases[] = {
        {"a\tb\rc~\x7F" "d", "abc~d"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                                                    // café
        {"J\xC3\xBCrgen at stick 2-left", "J\xC3\xBCrgen at stick 2-left"},                // Jürgen
        {"\xC4\xB0lkay", "\xC4\xB0lkay"},                                                  // İlkay
        {"Zo\xC3\xAB & Co", "Zo\xC3\xAB & Co"},                                            // Zoë & Co
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},                          // 日本
        {"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC", "\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC"},  // “Q” €
        {"\xF0\x9F\x8E\xB2 dice", "\xF0\x9F\x8E\xB2 dice"},                                // four bytes
        // an Arabic date: ٢٨/١٢/٢٠٢٦ @ ١٣:٥٠:٣٦
        {"\xD9\xA2\xD9\xA8/\xD9\xA1\xD9\xA2 @ \xD9\xA1\xD9\xA3:\xD9\xA5\xD9\xA0", "\xD9\xA2\xD9\xA8/\xD9\xA1\xD9\xA2 @ \xD9\xA1\xD9\xA3:\xD9\xA5\xD9\xA0"},
        {"a\xC2\x85" "b\xC2\x9F" "c\xC2\xA0" "d", "abc\xC2\xA0" "d"},                       // C1 controls out, no-break space in
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertNonPrintingCharacters(c.Text), c.Printed) << c.Text;
    EXPECT_EQ(ConvertNonPrintingCharacters("a\tb").find('\0'), std::string::npos);
}

TEST(TextRoutines, FitFontSizeIsOneBelowTheFirstSizeThatFits)
{
    InstallTextWidthMeasurer([](const std::string& text, int size) { return static_cast<int>(text.size()) * size; });
    EXPECT_EQ(FitFontSize("abcd", 48), 11);      // fits at 12
    EXPECT_EQ(FitFontSize("abcd", 28), 6);       // fits only at 7
    EXPECT_EQ(FitFontSize("abcd", 27), 6);       // fits nowhere
    EXPECT_EQ(FitFontSize("abcd", 40), 9);       // fits at 10
    InstallTextWidthMeasurer(nullptr);
}

} // namespace
