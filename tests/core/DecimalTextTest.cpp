// The locale-free reading and writing of numbers against the C library under the C locale:
// strtod's reading and printf's writing are what the program did before, so over many texts and
// values the two must agree to the bit and to the character. Under a decimal-comma locale the
// helper still gives what the C library gives under C.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/DecimalText.h"
#include "support/ProcessLocale.h"

namespace {

// Texts in the reading's form, with the edges of double's range, and tails after the number.
std::vector<std::string> NumberTexts()
{
    std::vector<std::string> texts = {
        "0", "-0", "+0", "0.75", ".5", "5.", "-.5", "+.5", "007", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+", "1e-x",
        "2.5e", ".", "-", "+", "", "e5", ".e5", "-e5", "12,5", "1,234.50", "3.25 ", "12abc", "1.2.3",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "2e308", "-2e308",
        "1e309", "1e99999999999999999999", "4.9406564584124654e-324", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "1e-320", "-1e-320", "2.2250738585072011e-308", "2.2250738585072014e-308", "1e-400",
        "-1e-400", "0e999999", "0.000e-999999", "0.0001e-330", "0.0001e312", "123456789012345678901234567890",
        "0.30000000000000004", "9007199254740993", "9007199254740992.5", std::string(400, '9'),
        "0." + std::string(330, '0') + "1", "1" + std::string(320, '0') + ".5e-20",
    };
    std::mt19937_64 random(20240611);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto digits = [&](int most) {
        std::string d;
        for (int k = pick(most + 1); k > 0; --k) d += static_cast<char>('0' + pick(10));
        return d;
    };
    const char* const signs[] = {"", "", "-", "+"};
    const char* const tails[] = {"", "", "x", ",5", " 1", ".", "e", "E+"};
    for (int i = 0; i < 20000; ++i) {
        std::string t = signs[pick(4)];
        t += digits(pick(4) == 0 ? 25 : 6);
        if (pick(2) == 0) t += "." + digits(pick(4) == 0 ? 25 : 6);
        if (pick(3) == 0) {
            t += pick(2) == 0 ? "e" : "E";
            t += signs[pick(4)];
            t += digits(pick(5) == 0 ? 4 : 3);
        }
        t += tails[pick(8)];
        if (t.empty() || t[0] != ' ') texts.push_back(t);   // strtod would skip the blank
    }
    return texts;
}

// Values of every kind: whole, small, large, fractions near the rounding points, denormals, the
// limits, infinities and NaNs, and random bit patterns.
std::vector<double> Values()
{
    std::vector<double> values = {0.0, -0.0, 1, -1, 0.5, 2.5, 0.125, 0.1, 0.7, 2.78F, 16.67F, 1234.5, 1e15, 1e16,
                                  123456789012345.6, 0.0005, 0.00049999999999999999, 1e20, 1e21, 1.5e30, 1e300,
                                  5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, HUGE_VAL, -HUGE_VAL,
                                  std::nan(""), -std::nan("")};
    std::mt19937_64 random(20240612);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(std::ldexp(static_cast<double>(random() % 2000001) - 1000000.0, -static_cast<int>(random() % 40)));
        values.push_back(static_cast<double>(random() % 100000) / 10000.0);
    }
    return values;
}

struct Read {
    double Value;
    std::size_t Used;
};
bool operator==(const Read& a, const Read& b)
{
    return a.Used == b.Used && std::memcmp(&a.Value, &b.Value, sizeof a.Value) == 0;
}
std::ostream& operator<<(std::ostream& out, const Read& r)
{
    return out << WriteDecimal(r.Value, std::chars_format::general, 17) << " from " << r.Used << " characters";
}

Read ByStrtod(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return {value, static_cast<std::size_t>(end - text.c_str())};
}
Read ByHelper(const std::string& text)
{
    Read r{};
    r.Used = ReadDecimal(text, r.Value);
    return r;
}

constexpr char Conversions[] = {'g', 'f', 'e'};
constexpr int Precisions[] = {0, 1, 2, 4, 7, 12, 15, 17};

std::chars_format FormatOf(char conversion)
{
    return conversion == 'g' ? std::chars_format::general
                             : conversion == 'f' ? std::chars_format::fixed : std::chars_format::scientific;
}

std::string ByPrintf(double value, char conversion, int precision)
{
    const char format[] = {'%', '.', '*', conversion, 0};
    std::vector<char> buffer(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, precision, value)) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, precision, value);
    return buffer.data();
}

// What the C library gives under the C locale, for every text and every value, conversion and
// precision.
struct CLibraryResults {
    std::vector<std::string> Texts = NumberTexts();
    std::vector<Read> Reads;
    std::vector<double> Numbers = Values();
    std::vector<std::string> Writes;
    CLibraryResults()
    {
        for (const std::string& t : Texts) Reads.push_back(ByStrtod(t));
        for (double v : Numbers)
            for (char c : Conversions)
                for (int p : Precisions) Writes.push_back(ByPrintf(v, c, p));
    }
};

// The helper over the same texts and values, compared with the C library's results.
void ExpectTheCLibrarysResults(const CLibraryResults& expected)
{
    int failures = 0;
    for (std::size_t i = 0; i < expected.Texts.size() && failures < 20; ++i) {
        const Read got = ByHelper(expected.Texts[i]);
        if (!(got == expected.Reads[i])) ++failures;
        EXPECT_EQ(got, expected.Reads[i]) << '"' << expected.Texts[i] << '"';
    }
    std::size_t k = 0;
    for (double v : expected.Numbers)
        for (char c : Conversions)
            for (int p : Precisions) {
                const std::string got = WriteDecimal(v, FormatOf(c), p);
                if (failures < 20 && got != expected.Writes[k]) {
                    ++failures;
                    ADD_FAILURE() << "%." << p << c << ": " << got << " for " << expected.Writes[k];
                }
                ++k;
            }
}

TEST(DecimalText, ReadsAsStrtodAndWritesAsPrintfUnderC)
{
    ExpectTheCLibrarysResults(CLibraryResults());
}

TEST(DecimalText, TellsANumberBeyondDoublesRange)
{
    struct Case {
        const char* Text;
        double Value;
        bool OutOfRange;
    };
    for (const Case& c : {Case{"1e309", HUGE_VAL, true}, Case{"-1e309", -HUGE_VAL, true}, Case{"1e-400", 0.0, true},
                          Case{"-1e-400", -0.0, true}, Case{"0.0001e313", HUGE_VAL, true}, Case{"1e308", 1e308, false},
                          Case{"5e-324", 5e-324, false}, Case{"0e999999", 0.0, false}}) {
        double value = 1;
        bool outOfRange = !c.OutOfRange;
        ReadDecimal(c.Text, value, &outOfRange);
        EXPECT_EQ(value, c.Value) << c.Text;
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << c.Text;
        EXPECT_EQ(outOfRange, c.OutOfRange) << c.Text;
    }
}

// What strtod reads beyond the numbers the program writes and types is no number here.
TEST(DecimalText, ReadsNoBlanksHexadecimalsInfinitiesOrNaNs)
{
    for (const char* text : {" 1", "\t1", "inf", "-inf", "nan", "infinity"}) {
        double value = 1;
        EXPECT_EQ(ReadDecimal(text, value), 0u) << text;
        EXPECT_EQ(value, 0) << text;
    }
    double value = 1;
    EXPECT_EQ(ReadDecimal("0x10", value), 1u);
    EXPECT_EQ(value, 0);
}

TEST(DecimalText, TheShortestFormsReadBackAsTheirValues)
{
    for (double v : Values()) {
        if (!std::isfinite(v)) continue;
        for (std::chars_format f : {std::chars_format::general, std::chars_format::fixed}) {
            const std::string text = WriteDecimal(v, f);
            double back = 0;
            ASSERT_EQ(ReadDecimal(text, back), text.size()) << text;
            EXPECT_EQ(back, v) << text;
        }
    }
}

TEST(DecimalCommaLocale, DecimalTextReadsAndWritesAsTheCLibraryDoesUnderC)
{
    const CLibraryResults underC;
    ProcessLocale under(DecimalCommaLocaleName);
    ASSERT_TRUE(under.Ok) << LocaleMissingText(DecimalCommaLocaleName);
    ASSERT_EQ(CLibraryWritesTwoAndAHalf(), "2,5");
    ExpectTheCLibrarysResults(underC);
}

}  // namespace
