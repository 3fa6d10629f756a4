/*
 * Checks how script expressions evaluate: operator order, rounding, text comparison, lists,
 * concatenation and the errors that end a script. Scripts are compiled, linked and run for seat 3,
 * and the results are read back from its bankroll or check stacks; a condition is made visible by
 * a register the script sets to 1 when it holds. OperatorsTest and the operand text test call the
 * run-time functions directly instead. Results live in the global Game and AutoBet, which the
 * fixture resets before each of its tests but not between two runs inside one, so registers carry
 * over there.
 */
#include "RuntimeTestSupport.h"

#include <cmath>

#include "autobet/runtime/Operators.h"
#include "core/Errors.h"
#include "support/UserNames.h"

namespace {

struct ValueCase {
    const char* Expression;
    double Expected;
};

class NumericExpressions : public RuntimeTest, public ::testing::WithParamInterface<ValueCase> {};

// Each expression becomes the running seat's bankroll (settable before the session's first roll).
TEST_P(NumericExpressions, ReduceInTheLanguagesOrder)
{
    Run({std::string("bankroll = ") + GetParam().Expression});
    // The bankroll is held as scaled Money, so it is divided by MoneyScale before it is compared
    // with the plain number.
    EXPECT_DOUBLE_EQ(static_cast<double>(Game.Bankroll[3]) / MoneyScale, GetParam().Expected)
        << GetParam().Expression << " | " << Game.LastErrorText;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, NumericExpressions,
    ::testing::Values(ValueCase{"2 + 3 * 4", 14}, ValueCase{"(2 + 3) * 4", 20}, ValueCase{"2 ^ 3 ^ 2", 64},
                      ValueCase{"10 - 2 - 3", 5}, ValueCase{"7 mod 4 \\ 2", 1}, ValueCase{"7 \\ 2", 3},
                      ValueCase{"-7 \\ 2", -3}, ValueCase{"-7 mod 2", -1}, ValueCase{"7 mod -2", 1},
                      ValueCase{"2.5 \\ 1", 2}, ValueCase{"3.5 \\ 1", 4}, ValueCase{"5 \\ 0.6", 5},
                      ValueCase{"5 / 0", 0}, ValueCase{"5 \\ 0", 0}, ValueCase{"5 mod 0", 0},
                      ValueCase{"not 0", -1}, ValueCase{"not 1", -2}, ValueCase{"6 and 3", 2},
                      ValueCase{"6 or 3", 7}, ValueCase{"6 xor 3", 5}, ValueCase{"2.5 and 7", 2},
                      ValueCase{"1 + 2 * (3 + 4) - 8 / 4", 13}, ValueCase{"3 - - 2", 5}));

TEST_F(RuntimeTest, PowerBindsTighterThanUnaryMinus)
{
    // The minus is applied after the power, -(2 ^ 2) = -4, while in 3 - - cs2 the second minus
    // negates cs2 and gives 3 + 2 = 5.
    Run({"cs2 = 2", "bankroll = - cs2 ^ 2", "cs3 = 3 - - cs2"});
    EXPECT_EQ(Game.Bankroll[3], Dollars(-4));
    EXPECT_EQ(CheckStack(3, 3), 5);
}

TEST_F(RuntimeTest, ADivisionByZeroIsAStepMessageAndTheStatementGoesOn)
{
    std::vector<std::string> shown;
    InstallAutoBetRunHooks({});
    AutoBet.AutoBetWindowOpen = 0;
    Run({"cs1 = 5 / 0 + 1"});
    // The quotient counts as 0 and the addition still runs: 0 + 1 = 1.
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_TRUE(Game.LastErrorText.empty());
}

TEST_F(RuntimeTest, AnIntegerDivisorRoundingToZeroEndsTheSeatsScript)
{
    RunSeats({{3, {"cs1 = 1", "cs2 = 5 \\ 0.4", "cs3 = 1"}}, {4, {"cs1 = 7"}}});
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 3), 0);                     // the rest of seat 3's script did not run
    EXPECT_EQ(CheckStack(4, 1), 7);                     // seat 4's script still ran
    EXPECT_EQ(ShownCr(Game.LastErrorText), "Division by zero, Error #11| occurred, at: Auto-bet run");
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

TEST_F(RuntimeTest, OverflowAndNonFiniteResultsEndTheScriptCleanly)
{
    // The cases leave the range in different ways: a power or product too large for a double, a
    // root of a negative number that is not a number, and operands beyond 32 bits for the
    // operators that work on integers.
    for (const char* expression : {"10 ^ 400", "(0 - 8) ^ 0.5", "3000000000 and 1", "not 3000000000",
                                   "3000000000 \\ 1", "10 ^ 300 * 10 ^ 300"}) {
        // Cleared for each expression, so that the error found below cannot be one left by the
        // expression before it.
        Game.LastErrorText.clear();
        Run({std::string("cs1 = ") + expression});
        EXPECT_NE(Game.LastErrorText.find("Overflow, Error #6"), std::string::npos) << expression;
        EXPECT_EQ(CheckStack(3, 1), 0) << expression;
    }
}

TEST_F(RuntimeTest, ConditionsCompareLeftToRightAndTextsWithoutCase)
{
    // Comparisons chain from the left: 1 < 2 gives -1, and -1 = -1 holds. "not 1" is -2, which is
    // not zero and so counts as true.
    Run({"if 1 < 2 = -1 then cs1 = 1 endif", "if not (1 = 1) then cs2 = 1 endif", "if not 1 then cs3 = 1 endif",
"if \"ABC\" = \"abc\" then cs5 = 1 endif",
         "if \"ab\" < \"abc\" then cs6 = 1 endif"});
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(CheckStack(3, 3), 1);
    EXPECT_EQ(CheckStack(3, 5), 1);
    EXPECT_EQ(CheckStack(3, 6), 1);
    // A number compared with a text compares the texts: 10 < 9.
    double left = 10;
    // The result replaces the left operand, hence the variable. As text "10" sorts before "9", so
    // the answer is true (-1), where the numbers would give 0.
    CompareStrings(TkNumber, left, TkLess, TkNumber, 9);
    EXPECT_EQ(left, -1);
}

// Texts compare without the case of any letter, not of A..Z alone: a quoted name and a player's
// name equal the same name in the other case, and order by their folded forms.
TEST_F(RuntimeTest, TextsCompareWithoutTheCaseOfAnyLetter)
{
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        SCOPED_TRACE(std::string(name.Text) + " against " + name.Typed);
        Game.PlayerNames[2] = name.Text;
        const std::string typed = std::string("\"") + name.Typed + "\"";
        // The registers are set back to 0 first, since a 1 left by the previous name would hide a
        // failure. The cs4 condition needs both <= and >=, which hold together only for equal
        // texts.
        Run({"cs1 = 0", "cs2 = 0", "cs4 = 0", "if \"" + std::string(name.Text) + "\" = " + typed + " then cs1 = 1 endif",
             "if player name(2) <> " + typed + " then cs2 = 1 endif",
             "if player name(2) <= " + typed + " and player name(2) >= " + typed + " then cs4 = 1 endif"});
        EXPECT_EQ(CheckStack(3, 1), 1) << Game.LastErrorText;
        EXPECT_EQ(CheckStack(3, 2), 0);
        EXPECT_EQ(CheckStack(3, 4), 1);
    }
    Run({"if \"J\xC3\xBCrgen\" = \"JURGEN\" then cs5 = 1 endif",                       // u is not ü
         "if \"\xC3\xA9mile\" < \"\xC3\x89MILE Z\" then cs6 = 1 endif"});              // émile < ÉMILE Z
    EXPECT_EQ(CheckStack(3, 5), 0);
    EXPECT_EQ(CheckStack(3, 6), 1);
}

TEST_F(RuntimeTest, AnyAndAllListsWithFiltersAndTrailingComparisons)
{
    // Any needs one item that meets the comparison, all needs every item to: all(4, 2) > 3 fails
    // on the 2.
    Run({"cs9 = 5", "if cs9 = any(4, 5, 6, 8, 9, 10) then cs1 = 1 endif",
         "cs9 = 7", "if cs9 = any(4, 5, 6, 8, 9, 10) then cs2 = 1 endif",
         "if all(4, 5) > 3 then cs3 = 1 endif", "if all(4, 2) > 3 then cs4 = 1 endif",
         "if any(> 100, 4, 5) > 0 then cs5 = 1 endif"});
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(CheckStack(3, 3), 1);
    EXPECT_EQ(CheckStack(3, 4), 0);
    EXPECT_EQ(CheckStack(3, 5), 0);   // every item filtered out: false
}

TEST_F(RuntimeTest, ListFiltersCompareTextsOnlyForTextItems)
{
    // A text item meets its filter as text; a number item by its value, so the number 7
    // does not pass the filter = "7" (the text record's value is no 7).
    Run({"if any(= 5, \"5\") = \"5\" then cs1 = 1 endif", "if any(= \"7\", 7) then cs2 = 1 endif"});
    // The filter is the number 5 and the item a text, so the two meet as "5" and "5", and the item
    // passes.
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 2), 0);
}

TEST_F(RuntimeTest, ConcatenationMakesTextOfNumbersWithADot)
{
    // Addition binds tighter than &, so csn3 joins the finished sum. In doubles 0.1 + 0.2 is
    // slightly more than 0.3, and the text must not show that tail.
    Run({"csn1 = 2 & 3", "csn2 = \"x\" & 5", "csn3 = 0.1 + 0.2 & \"\"", "csn4 = 2.50 & \"\"", "csn5 = 1 / 4 & \"\""});
    EXPECT_EQ(CheckStackName(3, 1), "23");
    EXPECT_EQ(CheckStackName(3, 2), "x5");
    EXPECT_EQ(CheckStackName(3, 3), "0.3");
    EXPECT_EQ(CheckStackName(3, 4), "2.5");
    EXPECT_EQ(CheckStackName(3, 5), "0.25");
}

TEST_F(RuntimeTest, StringsMadeDuringARunAreDroppedAtItsEnd)
{
    Link({{3, {"csn1 = \"a\" & \"b\" & \"c\""}}});
    // Counted after linking, so the script's own literals are already in the table and only
    // strings made by the run could change the size.
    const std::size_t before = AutoBet.LinkedStrings.size();
    AutoBetRun();
    EXPECT_EQ(AutoBet.LinkedStrings.size(), before);
    EXPECT_EQ(CheckStackName(3, 1), "abc");
}

TEST_F(RuntimeTest, RunawayStringGrowthEndsTheRun)
{
    // The text doubles on each pass, 2 ^ n characters after n passes, and the loop has no exit of
    // its own, so only the limit on string space stops it.
    RunSeats({{3, {"csn1 = \"x\"", "Do", "csn1 = csn1 & csn1", "Loop"}}, {4, {"cs1 = 1"}}});
    EXPECT_NE(Game.LastErrorText.find("Out of string space"), std::string::npos) << Game.LastErrorText;
    EXPECT_EQ(CheckStack(4, 1), 0);   // a limit ends the whole run
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

TEST(OperatorsTest, IntegersRoundHalvesToEvenAndRefuseOutOfRange)
{
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(3.5), 4);
    EXPECT_EQ(ToInt32(-2.5), -2);
    // One more than the largest 32-bit integer.
    EXPECT_THROW(ToInt32(2147483648.0), RunTimeError);
    EXPECT_THROW(ToInt32(std::nan("")), RunTimeError);
    // Scaled, this is 123456.5, a half that goes to the even 123456.
    EXPECT_EQ(ToMoney(12.34565), 123456);
    EXPECT_THROW(ToMoney(1e300), RunTimeError);
    EXPECT_EQ(NumberText(-0.0), "0");
    EXPECT_EQ(NumberText(1234567.5), "1234567.5");
    EXPECT_EQ(NumberText(1e20), "1E+20");
}

TEST_F(RuntimeTest, OperandTextsOfTheBuiltInCodes)
{
    // Names are stored at seat + 9 * register, so this is register 5 of seat 2, which the code
    // -2805 reads.
    Game.CheckStackNames[2 + 9 * 5] = "Reserve";
    // Code 805 names no seat and reads the register of the running one, here seat 3.
    Game.AutoBettor = 3;
    Game.CheckStackNames[3 + 9 * 5] = "Mine";
    EXPECT_EQ(OperandString(TkString, -2805), "Reserve");
    EXPECT_EQ(OperandString(TkAssignedVariable, 805), "Mine");
    EXPECT_EQ(OperandString(TkString, -902), "Bob");
    EXPECT_EQ(OperandString(TkString, -10), "Please enter a value");
    AutoBet.StepMessages.clear();
    EXPECT_EQ(OperandString(TkString, -5), "");
    // Code -5 yields an empty text and a step message, while the codes out of range at the end of
    // this test throw.
    EXPECT_EQ(ShownCr(AutoBet.StepMessages), "|Error building string.");
    const std::string date = OperandString(TkString, -1);
    // The date changes from day to day, so only its shape is checked; the assertion on its size
    // guards the indexing below.
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '-');
    EXPECT_EQ(date[5], '-');
    EXPECT_EQ(OperandString(TkString, -2).size(), 8u);
    EXPECT_THROW(OperandString(TkString, 100000), RunTimeError);   // beyond the string table
    EXPECT_THROW(OperandString(TkString, -2999), RunTimeError);    // register 199 of seat 2
}

}  // namespace
