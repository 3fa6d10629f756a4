#include "autobet/compiler/LineNormalizer.h"

#include <gtest/gtest.h>

namespace {

struct NormalCase {
    const char* Input;
    const char* Output;
};

class LineNormalizer : public ::testing::TestWithParam<NormalCase> {};

TEST_P(LineNormalizer, GivesTheCanonicalLine)
{
    std::string line = GetParam().Input;
    NormalizeScriptLine(line);
    EXPECT_EQ(line, GetParam().Output);
}

TEST_P(LineNormalizer, IsIdempotent)
{
    std::string once = GetParam().Input;
    NormalizeScriptLine(once);
    std::string twice = once;
    NormalizeScriptLine(twice);
    EXPECT_EQ(twice, once);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineNormalizer,
    ::testing::Values(
        NormalCase{"If x>=5 Then Bet 5 on PassLine", "If x >= 5 Then Bet 5 on PassLine"},
        NormalCase{"x=-5", "x = -5"},
        NormalCase{"b=2^-2", "b = 2 ^ -2"},
        NormalCase{"5 - -3", "5 + 3"},
        NormalCase{"x = +5", "x = 5"},
        NormalCase{"a > < b", "a <> b"},
        NormalCase{"   If(a<>b)Then", "   If (a <> b) Then"},
        NormalCase{"x = left$ (a, 3)", "x = left$(a, 3)"},
        NormalCase{"x=$ 5", "x = $5"},
        NormalCase{"a::b", "a : b"},
        NormalCase{"a : : b", "a : b"},
        NormalCase{"End If", "Endif"},
        NormalCase{"Go To 10", "Goto 10"},
        NormalCase{"show message \"open", "show message \"open\""},
        NormalCase{"", ""},
        NormalCase{"     ", ""},
        NormalCase{"x=\"a=b\"", "x = \"a=b\""},
        NormalCase{"show\"a\"\"b\"", "show \"a\" \"b\""},
        NormalCase{"x = 1 ' a=b  \"odd", "x = 1 ' a=b  \"odd"},
        NormalCase{"show \"it's\" 'note", "show \"it's\" 'note"},
        NormalCase{"a+-b", "a - b"},
        NormalCase{"a = b--c", "a = b + c"},
        NormalCase{"1,000", "1, 0"},
        NormalCase{"cargo to", "cargoto"},
        NormalCase{"legend if", "legendif"},
        NormalCase{"x = 1.50 + 2.0 + 007 + 1e3", "x = 1.5 + 2 + 7 + 1000"},
        NormalCase{"-5 + x", "-5 + x"},
        NormalCase{"x = (-5)", "x = (-5)"},
        NormalCase{"x = sqr( 4 )", "x = sqr(4)"},
        NormalCase{"if (a) and (b) then", "if (a) and (b) then"},
        NormalCase{"x = 5 * (2)", "x = 5 * (2)"},
        NormalCase{"bet 50% of bankroll", "bet 50% of bankroll"},
        NormalCase{"x  =   y   ", "x = y"}));

}  // namespace
