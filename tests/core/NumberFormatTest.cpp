/*
 * Pins the exact text that the number and money formatters give, with a pattern or in the plain
 * standard, general and printed forms. A pattern has up to three sections, split by semicolons,
 * for positive, negative and zero values. Money is checked apart from doubles because it is a
 * whole count of ten-thousandths of a dollar.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"

namespace {

struct FormatCase {
    double Value;
    const char* Pattern;
    const char* Expected;
};

TEST(NumberFormat, PatternsOfTheWindowsAndReports)
{
    // A percent sign scales by 100 before the decimals are cut, so 1/3 becomes 33.33%. A 0 forces
    // a digit and a # shows one only when needed: 0.25 under 0.0# gives 25.0, not 25.00.
    const FormatCase cases[] = {
        {1234, "#,#;-#,#;0", "1,234"},
        {-1234, "#,#;-#,#;0", "-1,234"},
        {0, "#,#;-#,#;0", "0"},
        {0.4, "#,#;-#,#;0", "0"},                  // rounds to zero: the zero section
        {16.67, "#,#.00;-#,#;0", "16.67"},
        {0.5, "#,#.00;-#,#;0", ".50"},              // no digit forced before the point
        {-2.5, "#,#.00;-#,#;0", "-3"},              // the negative section has no decimals
        {12.5, "#,0.####;-#,0.####;0", "12.5"},
        {116.666666, "#,0.####;-#,0.####;0", "116.6667"},
        {0.005, "#,0.0###%;-#,#%;0%", "0.5%"},
        {0.25, "#,0.0#%;-#,#%;0%", "25.0%"},
        {1.0 / 3, "#,0.0#%;-#,#%;0%", "33.33%"},
        {0, "#,0.0#%;-#,#%;0%", "0%"},
        {1000, "#,#.##;-#,#.##;0", "1,000."},       // the point is always written
        {1234.56, "#,#.##;-#,#.##;0", "1,234.56"},
        {0.00000003, "#,#.0###;-#,#;0", "0"},
        {1041.6666, "#,0.0;-#,#;0", "1,041.7"},
        {100, "#,#.00", "100.00"},
        {-0.5, "#,0.##;-#,0.##;0", "-0.5"},
        {1234567.891, "#,0.00;-#,0.00;0", "1,234,567.89"},
        {-7, "#,#", "-7"},                          // no negative section: a leading minus
        {1e20, "#,##0.0#;-#,##0.0#;0", "100,000,000,000,000,000,000.0"},        // large values keep the pattern
        {-1.5e21, "#,##0.0#;-#,##0.0#;0", "-1,500,000,000,000,000,000,000.0"},
        {2.5e21, "#,0.0#%;-#,#%;0%", "250,000,000,000,000,000,000,000.0%"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatNumber(c.Value, c.Pattern), c.Expected) << c.Value << " " << c.Pattern;
}

TEST(NumberFormat, MoneyIsFormattedExactly)
{
    EXPECT_EQ(FormatMoney(Dollars(1234) + 5000, "#,#.00;-#,#.00;0.00"), "1,234.50");
    EXPECT_EQ(FormatMoney(-5000, "#,0.##;-#,0.##;0"), "-0.5");
    EXPECT_EQ(FormatMoney(Dollars(0), "#,#.00;-#,#.00;0.00"), "0.00");
    // The sum is 9,999,999,990,001 raw units, and the single lowest unit must still show as .0001.
    EXPECT_EQ(FormatMoney(Dollars(999999999) + 1, "#,0.####;-#,0.####;0"), "999,999,999.0001");
    EXPECT_EQ(GeneralMoney(Dollars(18) + 7500), "18.75");
    EXPECT_EQ(GeneralMoney(Dollars(20)), "20");
}

TEST(NumberFormat, StandardGeneralAndPrintedForms)
{
    EXPECT_EQ(FormatStandard(5), "5.00");
    EXPECT_EQ(FormatStandard(100.0 / 3), "33.33");
    EXPECT_EQ(FormatStandard(0.5), "0.50");
    // Widened to double, 2.78F is about 2.77999997, so the short text needs the digits limited to
    // single precision.
    EXPECT_EQ(GeneralNumber(2.78F), "2.78");
    EXPECT_EQ(GeneralNumber(16.67F), "16.67");
    EXPECT_EQ(GeneralNumber(50.0F), "50");
    EXPECT_EQ(GeneralNumber(2.5), "2.5");
    // The first place holds the minus sign or a blank, and one blank follows the digits either
    // way.
    EXPECT_EQ(PrintedNumber(std::int64_t{12}), " 12 ");
    EXPECT_EQ(PrintedNumber(std::int64_t{-3}), "-3 ");
}

}  // namespace
