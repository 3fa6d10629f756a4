/*
 * Checks how a typed script line is rewritten in place into its canonical form, and how each
 * canonical character keeps track of the typed text it came from. One table of inputs and outputs
 * drives two checks: the exact result, and that a second pass changes nothing. A second table runs
 * both forms of NormalizeScriptLine on the same text, requires the same line from them, and
 * rebuilds for each word the typed stretch behind it. The origins must be made from the typed text
 * before the rewriting, which then changes line and origins together.
 */
#include "autobet/compiler/LineNormalizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Compares the second pass with the first rather than with the table's output, so it fails only
// where canonical text is itself rewritten.
TEST_P(LineNormalizer, IsIdempotent)
{
    std::string once = GetParam().Input;
    NormalizeScriptLine(once);
    std::string twice = once;
    NormalizeScriptLine(twice);
    EXPECT_EQ(twice, once);
}

// Two signs fold into one: - - gives + and +- gives -. Numbers are rewritten by their value, so
// 1e3 becomes 1000, and the comma splits 1,000 into 1 and 0. An open string gets its closing
// quote. Text inside quotes or behind an apostrophe keeps its characters, even an operator without
// blanks.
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

namespace {

// Each word of the canonical line stands for the text it was typed as, however the rewriting
// joined, dropped or rewrote its characters: the tokeniser takes the columns of its statement
// markers from there.
TEST(LineNormalizerOrigins, EachWordStandsForTheTextItWasTypedAs)
{
    struct Case {
        const char* Typed;
        std::vector<std::string> Words;   // of the canonical line, each as it was typed
    };
    const Case cases[] = {
        {"Go To 10", {"Go To", "10"}},
        {"go   TO \"x\"", {"go   TO", "\"x\""}},
        {"End  If ' endif", {"End  If", "'", "endif"}},
        {"legend if", {"legend if"}},
        {"a : : b", {"a", ": :", "b"}},
        {"a::b", {"a", "::", "b"}},
        {": :/: b", {": :", "/", ":", "b"}},
        {"5 - -3", {"5", "- -", "3"}},
        {"a+-b", {"a", "+-", "b"}},
        {"x = +5", {"x", "=", "5"}},
        {"a > < b", {"a", "> <", "b"}},
        {"a < = b", {"a", "< =", "b"}},
        {"x=$ 5", {"x", "=", "$ 5"}},
        {"x=-5", {"x", "=", "-5"}},
        {"x = 1.50 + 007 + 1e3", {"x", "=", "1.50", "+", "007", "+", "1e3"}},
        {"1,000", {"1,", "000"}},
        {"   If(a<>b)Then", {"If", "(a", "<>", "b)", "Then"}},
        {"x = sqr( 4 )", {"x", "=", "sqr( 4 )"}},
        {"show message \"open", {"show", "message", "\"open"}},
        {"x=\"a=b\"", {"x", "=", "\"a=b\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const std::string typed = c.Typed;
        std::string line = typed;
        TypedOrigins origins = OriginsOfTyped(typed);
        NormalizeScriptLine(line, origins);
        std::string plain = typed;
        NormalizeScriptLine(plain);
        // Keeping origins must not change the result, so the form without them serves as the
        // reference.
        ASSERT_EQ(line, plain);
        // One origin per character of the canonical line, with the same index; the loop below
        // relies on it.
        ASSERT_EQ(origins.size(), line.size());
        std::vector<std::string> words;
        // Cuts the canonical line at its blanks, so a bracket stays with its neighbour, as in
        // "(a". The strings in this table contain no blanks, which would cut them too.
        for (std::size_t start = 0; start < line.size();) {
            if (line[start] == ' ') { ++start; continue; }
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            TypedBytes from;
            // Widens one range over the origins of all the word's characters. For Goto it runs
            // from the G at 0 to the end of the second o at 5, so the typed blank that was dropped
            // between them is included and the result is "Go To".
            for (std::size_t i = start; i < end; ++i) from = from.With(origins[i]);
            words.push_back(typed.substr(from.First, from.End - from.First));
            start = end;
        }
        EXPECT_EQ(words, c.Words);
    }
}

}  // namespace
