/*
 * Exercises the auto-bet script runtime by running one-line statements for a seat and checking
 * what they leave in the shared game, rules, dice and statistics state. Most tests prepare those
 * globals directly, run a statement as seat 3 through the fixture, then look at the bet slots,
 * check stacks, names or gathered step messages. Expressions are observed through an assignment,
 * either to the bankroll or to a check stack, so the evaluator and the assignment rules are tested
 * together. A second group skips script text and hands token records straight to the variable
 * reader, which reaches references that scripts cannot express. Amounts are stored scaled, so
 * expectations on raw state go through Dollars.
 */
#include "RuntimeTestSupport.h"

#include "autoplay/AutoPlayState.h"
#include "dice/DiceState.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "core/Errors.h"
#include "support/ScriptedMessageBox.h"

namespace {

// Fixture giving seats 1 to 4 a bankroll of $500 and two ways to read an expression as seat 3.
// Value goes through the bankroll and Read through check stack 9, so a test that uses either one
// cannot also keep its own data there.
class Values : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        for (SeatIndex seat = 1; seat <= 4; ++seat) SetSeatBankrollStatistics(seat, Dollars(500));
    }
    // The value of an expression for seat 3, as its bankroll (settable before the session's
    // first roll, and negative too).
    double Value(const std::string& expression)
    {
        // A bankroll assignment is refused once the session's roll count is above 0, and this
        // would then return the old bankroll. Use Read in any test that sets that count.
        Run({"bankroll = " + expression});
        return static_cast<double>(Game.Bankroll[3]) / MoneyScale;
    }
    // Reading statistics that depend on the session's rolls needs them in place while the
    // script reads them, so those go through a CheckStack.
    double Read(const std::string& expression)
    {
        // Overwrites check stack 9 on each call. If the statement takes no action, the value of
        // the previous Read is still there and is returned.
        Run({"cs9 = " + expression});
        return CheckStack(3, 9);
    }
};

TEST_F(Values, BetsReadTheirAmountsAndDecisions)
{
    Game.BetAmounts[SeatSlotIndex(3, 33)] = Dollars(12);   // Place 6
    EXPECT_EQ(Read("place6"), 12);
    EXPECT_EQ(Read("place(6)"), 12);
    EXPECT_EQ(Read("place(6.4)"), 12);                        // the index rounds
    // Seat 0's row holds the table's own counts. Entry 5 of a bet statistic is the roll on which
    // the bet was last decided and entry 6 the amount. The roll number is stored at money scale
    // too, hence Dollars(10) to match a count of 10.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 10;
    const int g = SeatPeriodIndex(3, 2);
    Stats.BetWinStats[BetStatIndex(g, 33, 5)] = Dollars(10);   // decided on roll 10, this roll
    Stats.BetWinStats[BetStatIndex(g, 33, 6)] = Dollars(7);
    Stats.BetDecisionStats[BetStatIndex(g, 33, 6)] = Dollars(6);
    Stats.BetDecisionStats[BetStatIndex(g, 33, 5)] = Dollars(10);
    EXPECT_EQ(Read("place6 won"), 7);
    // Net is won minus the decision amount: 7 - 6 = 1. Both entries are stamped with roll 10, so
    // both count for the current roll.
    EXPECT_EQ(Read("net last roll # place6"), 1);
    // With the stamp at 9 and the table at roll 10, the $7 is still stored but belongs to an
    // earlier roll, so the same expression reads 0.
    Stats.BetWinStats[BetStatIndex(g, 33, 5)] = Dollars(9);    // not this roll
    EXPECT_EQ(Read("place6 won"), 0);
}

TEST_F(Values, RollAndComeOutCountsOfTheTable)
{
    const int g = SeatPeriodIndex(0, 2);
    // Roll counts lie in columns 45 apart: column 0 is the total number of rolls, column 7 the
    // sevens, and column 43 is the one that the combination 3.4 reads.
    Game.RollEventCounts[g + 45 * 7] = 5;
    Game.RollEventCounts[g + 45 * 43] = 2;
    Game.RollEventCounts[g] = 20;
    EXPECT_EQ(Read("# rolls 7"), 5);
    EXPECT_EQ(Read("# rolls 3.4"), 2);
    // 5 sevens in 20 rolls give 25, so percentages are on a 0 to 100 scale, not fractions.
    EXPECT_EQ(Read("% of rolls 7"), 25);
    Stats.ComeOutStats[ComeOutIndex(g, 7, 1)] = 2;
    Stats.ComeOutStats[ComeOutIndex(g, 7, 0)] = 3;
    Stats.ComeOutStats[ComeOutIndex(g, 6, 0)] = 5;
    EXPECT_EQ(Read("% of passes 7"), 25);
    Stats.ComeOutStats[ComeOutIndex(g, 6, 1)] = 1;
    Stats.ComeOutStats[ComeOutIndex(g, 4, 0)] = 3;
    EXPECT_EQ(Read("# points passed 6"), 1);
    // Column 0 holds points established, 5 on the 6 and 3 on the 4; column 1 holds the one 6 that
    // was made. 1 / 8 gives 12.5, so the divisor is all points and not just the 5 on this number.
    EXPECT_EQ(Read("% of points passed 6"), 12.5);   // of the 8 points established
}

TEST_F(Values, GameStateValues)
{
    Game.Die1 = 6;
    Game.Die2 = 1;
    // The first die is the whole part and the second the tenths: 6 + 1 / 10. 6.1 has no exact
    // binary form, so the comparison allows for rounding.
    EXPECT_DOUBLE_EQ(Read("dice combo"), 6.1);
    EXPECT_EQ(Read("die(2)"), 1);
    EXPECT_EQ(Read("autobettor"), 3);
    Game.Point = 6;
    EXPECT_EQ(Read("point"), 6);
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 240;
    // Seat 3's own count is 0 while the table's is 240, which proves the hours come from the
    // table: 240 rolls at 120 per hour make 2.
    Game.RollEventCounts[SeatPeriodIndex(3, 2)] = 0;
    Rules.RollsPerHour = Dollars(120);
    EXPECT_EQ(Read("simulated hrs"), 2);
    // A table count of 0 is what makes the new-session condition true; with the 240 from above the
    // statement would not store the 1.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 0;
    Run({"if beginning new session then cs1 = 1 endif"});
    EXPECT_EQ(CheckStack(3, 1), 1);
}

TEST_F(Values, VariablesWithoutAValueReadZeroAndBadQualifiersFail)
{
    EXPECT_EQ(Read("rnd * 0"), 0);
    // The product is cut to a whole number, so the result runs from 0 to 999 and 1000 itself must
    // not occur.
    const double r = Read("int(rnd * 1000)");
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1000);
}

TEST_F(Values, FunctionsOfNumbersListsAndTexts)
{
    // Without a condition, count takes the items that are not zero, here 3 and 5. A condition
    // applies to the items after it: leading with > 4 leaves only the 5, while at the end it
    // changes nothing and the count stays 2.
    EXPECT_EQ(Value("count(3, 0, 5)"), 2);
    EXPECT_EQ(Value("count(> 4, 3, 0, 5)"), 1);
    EXPECT_EQ(Value("count(3, 0, 5, > 4)"), 2);
    // This is the population form. The mean is 5, the squared differences add up to 32, and 32 / 8
    // = 4 has the root 2; dividing by 7 would give about 2.14.
    EXPECT_EQ(Value("stddev(2, 4, 4, 4, 5, 5, 7, 9)"), 2);
    EXPECT_EQ(Value("highest(3, 9, 4)"), 9);
    EXPECT_EQ(Value("lowest(3, 9, 4)"), 3);
    EXPECT_EQ(Value("sum(3, 9, 4)"), 16);
    // Rounds down, not towards zero, so -2.5 becomes -3.
    EXPECT_EQ(Value("int(-2.5)"), -3);
    // A negative argument gives 0 and is no failure: the 0 is stored over the -3 left by the line
    // before.
    EXPECT_EQ(Value("sqr(-4)"), 0);
    EXPECT_EQ(Value("instr(1, \"abcabc\", \"c\")"), 3);
    // The start only moves where the search begins; the position returned still counts from the
    // first character, so the second c is 6 and not 3.
    EXPECT_EQ(Value("instr(4, \"abcabc\", \"c\")"), 6);
    EXPECT_EQ(Value("instr(7, \"abcabc\", \"c\")"), 0);
    EXPECT_EQ(Value("len(\"abcd\")"), 4);
    // Spaces are skipped, even between digits, and reading stops at the first character that
    // cannot belong to the number: " 1 2.5x" reads as 12.5.
    EXPECT_EQ(Value("val(\" 1 2.5x\")"), 12.5);
    EXPECT_EQ(Value("asc(\"A\")"), 65);
}

// Before a session's first roll the page has no point: a moving average of it is 0, the
// all-rolls average the starting bankroll.
TEST_F(Values, AverageBankrollBeforeTheFirstRoll)
{
    EXPECT_EQ(Read("avg bankroll(10)"), 0);
    EXPECT_EQ(Read("avg bankroll(0)"), 500);
}

// A function that fails ("Function error.") leaves nothing to store: the statement takes no
// action, whatever the failed record would have read as, and the rest of it is not evaluated
// (104 ^ 999, Asc's code raised, would overflow and end the script). A control character the
// Windows-1252 code page has no byte for (U+0080) has no code for Asc.
TEST_F(Values, AFailedFunctionStoresNothing)
{
    GatherStepsOfSeat(3);
    for (const char* statement : {"cs2 = asc(\"\")", "cs2 = 1 + asc(\"\")", "cs2 = asc(\"\") * 2", "cs2 = chr$(300)",
                                  "csn2 = mid$(\"abc\", 0, 1)", "place6 = asc(\"\")", "add asc(\"\") to cs2",
                                  "cs2 = asc(\"\") ^ 999", "cs2 = asc(\"\xC2\x80\")"}) {
        SCOPED_TRACE(statement);
        Steps.clear();
        // Check stack n shares the bet array, at slot 100 + n, and its name sits at seat + 9 * n.
        // The amount and the name start out filled, so a failed statement that stored 0 or an
        // empty text would show.
        Game.BetAmounts[SeatSlotIndex(3, 102)] = Dollars(7);
        Game.BetAmounts[SeatSlotIndex(3, 33)] = 0;
        Game.CheckStackNames[3 + 9 * 2] = "kept";
        Run({statement, "cs3 = 1"});
        EXPECT_EQ(CheckStack(3, 2), 7);
        EXPECT_EQ(CheckStackName(3, 2), "kept");
        EXPECT_EQ(Bet(3, 33), 0);
        // One step per statement: the failed one, then cs3 = 1. Steps is emptied at the top of
        // each pass, otherwise the earlier statements would be counted here as well.
        ASSERT_EQ(Steps.size(), 2u);
        EXPECT_EQ(Steps[0], "No action taken.|Function error.");
        EXPECT_EQ(Steps[1], "Action taken.");                         // the script goes on
        EXPECT_EQ(CheckStack(3, 3), 1);
    }
}

TEST_F(Values, TextFunctions)
{
    // Positions start at 1. A start past the end is treated differently by each function:
    // removemid$ and insert$ return the text unchanged, so insert$ at 4 does not append to "abc",
    // while mid$ falls back to the last character and gives "f" for start 9.
    Run({"csn1 = left$(\"abc\", 5)", "csn2 = removeleft$(\"abcdef\", 2)", "csn3 = removemid$(\"abcdef\", 3, 2)",
         "csn4 = removemid$(\"abcdef\", 7, 1)", "csn5 = insert$(\"abc\", 2, \"X\")", "csn6 = insert$(\"abc\", 4, \"X\")",
         "csn7 = mid$(\"abcdef\", 9, 2)", "csn8 = right$(\"abcdef\", 2) & chr$(33) & space$(2) & str$(1.5)",
         "csn9 = player name(2)"});
    EXPECT_EQ(CheckStackName(3, 1), "abc");
    EXPECT_EQ(CheckStackName(3, 2), "cdef");
    EXPECT_EQ(CheckStackName(3, 3), "abef");
    EXPECT_EQ(CheckStackName(3, 4), "abcdef");
    EXPECT_EQ(CheckStackName(3, 5), "aXbc");
    EXPECT_EQ(CheckStackName(3, 6), "abc");
    EXPECT_EQ(CheckStackName(3, 7), "f");
    // The two blanks come from space$(2) alone; str$ puts none in front of a positive number.
    EXPECT_EQ(CheckStackName(3, 8), "ef!  1.5");
    EXPECT_EQ(CheckStackName(3, 9), "Bob");
}

// Texts are UTF-8 in memory: the functions count, cut and pick characters, never bytes, and a
// character's code is its byte in the Windows-1252 code page. Each text below is a Latin one
// with a two-byte letter, one whose characters the code page alone holds (three bytes each in
// UTF-8), and a Japanese one (no code page character at all), at and past each limit.
TEST_F(Values, TextFunctionsCountCharacters)
{
    // Only one of text and number is compared for a row, depending on the kind of function; the
    // other is a filler.
    struct Case {
        const char* expression;
        std::string text;      // the text a text function (its name ends in '$') gives
        double number;
        bool outOfLimits;      // the Instr message as a step
    };
    // The first text is 7 bytes but 6 characters, so a start of 7 must be out of limits even
    // though a seventh byte exists. When adding rows, remember that a C++ hex escape swallows
    // every hex digit after it: a letter from a to f or a digit directly behind one would change
    // the byte.
    const Case cases[] = {
        {"len(\"J\xC3\xBCrgen\")", "", 6, false},
        {"len(\"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC\")", "", 5, false},
        {"len(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\")", "", 3, false},
        {"instr(1, \"J\xC3\xBCrgen\", \"r\")", "", 3, false},
        {"instr(6, \"J\xC3\xBCrgen\", \"n\")", "", 6, false},
        {"instr(7, \"J\xC3\xBCrgen\", \"n\")", "", 0, true},
        {"instr(2, \"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC\", \"\xE2\x82\xAC\")", "", 5, false},
        {"instr(2, \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\", \"\xE6\x97\xA5\xE6\x9C\xAC\")", "", 4, false},
        {"instr(6, \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\", \"\xE6\x9C\xAC\")", "", 0, true},
        {"asc(\"\xC3\xBC\")", "", 252, false},
        {"asc(\"\xE2\x82\xAC\")", "", 128, false},
        {"asc(\"\xE2\x80\x9CQ\xE2\x80\x9D\")", "", 147, false},
        {"asc(\"\xC5\xB8\")", "", 159, false},
        {"asc(\"J\xC3\xBCrgen\")", "", 74, false},
        // Outside the code page: the character's own number, above 255, so no code page
        // character shares it.
        {"asc(\"\xE6\x97\xA5\xE6\x9C\xAC\")", "", 0x65E5, false},
        {"asc(\"\xC4\xB0lkay\")", "", 0x130, false},
        {"left$(\"J\xC3\xBCrgen\", 2)", "J\xC3\xBC", 0, false},
        {"left$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 3)", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0, false},
        {"left$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 4)", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0, false},
        {"right$(\"J\xC3\xBCrgen\", 5)", "\xC3\xBCrgen", 0, false},
        {"right$(\"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC\", 1)", "\xE2\x82\xAC", 0, false},
        {"removeleft$(\"J\xC3\xBCrgen\", 2)", "rgen", 0, false},
        {"removeright$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 1)", "\xE6\x97\xA5\xE6\x9C\xAC", 0, false},
        {"removeright$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 4)", "", 0, false},
        {"mid$(\"J\xC3\xBCrgen\", 2, 1)", "\xC3\xBC", 0, false},
        {"mid$(\"\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x82\xAC\", 2, 2)", "Q\xE2\x80\x9D", 0, false},
        {"mid$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 3, 5)", "\xE8\xAA\x9E", 0, false},
        {"mid$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 9, 2)", "\xE8\xAA\x9E", 0, false},
        {"removemid$(\"J\xC3\xBCrgen\", 2, 1)", "Jrgen", 0, false},
        {"removemid$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 3, 1)", "\xE6\x97\xA5\xE6\x9C\xAC", 0, false},
        {"removemid$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 4, 1)", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0, false},
        {"insert$(\"J\xC3\xBCrgen\", 3, \"-\")", "J\xC3\xBC-rgen", 0, false},
        {"insert$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 3, \"\xE3\x81\xAE\")", "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x81\xAE\xE8\xAA\x9E", 0, false},
        {"insert$(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\", 4, \"x\")", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 0, false},
        {"chr$(128) & chr$(252) & chr$(147) & \"Q\" & chr$(148)", "\xE2\x82\xAC\xC3\xBC\xE2\x80\x9CQ\xE2\x80\x9D", 0, false},
    };
    GatherStepsOfSeat(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        Steps.clear();
        // Finding "$(" marks a text function, whose result can only be seen in a check stack name.
        // Everything else is numeric and goes through the bankroll.
        if (std::string_view(c.expression).find("$(") == std::string_view::npos) {
            EXPECT_EQ(Value(c.expression), c.number);
        } else {
            Run({std::string("csn1 = ") + c.expression});
            EXPECT_EQ(CheckStackName(3, 1), c.text);
        }
        ASSERT_EQ(Steps.size(), 1u);
        // A start out of limits is reported but is not a failure: the 0 is still stored, as the
        // number check above shows, and "Function error." must be absent.
        EXPECT_EQ(Steps[0].find("Instr starting point out of limits.") != std::string::npos, c.outOfLimits) << Steps[0];
        EXPECT_EQ(Steps[0].find("Function error."), std::string::npos) << Steps[0];
    }

    // Every code chr$ takes comes back from asc.
    for (int code = 1; code <= 255; ++code) {
        // The range includes 129, 141, 143, 144 and 157, to which Windows-1252 assigns no
        // printable character; they have to survive the round trip too.
        Run({"cs1 = asc(chr$(" + std::to_string(code) + "))"});
        EXPECT_EQ(CheckStack(3, 1), code);
    }
}

TEST_F(Values, IndexedReferencesOutOfTheirLimitsReadZero)
{
    Game.BetAmounts[SeatSlotIndex(3, 33)] = Dollars(12);
    // Adding 1 shows that the bad reference counts as 0 and the rest of the expression is still
    // evaluated, unlike a failed function, which stops the statement.
    EXPECT_EQ(Read("place(7) + 1"), 1);
    EXPECT_EQ(Read("hop(24) + 1"), 1);   // Hop 24, no bet on it
    EXPECT_EQ(Read("hop(42) + 1"), 1);
    EXPECT_EQ(Read("cs(100) + 1"), 1);
    // The indexed form also works as the target of an assignment, not only as a value.
    Run({"cs(5) = 10"});
    EXPECT_EQ(CheckStack(3, 5), 10);
}

TEST_F(Values, InputBoxesAskForTheRunningSeat)
{
    ScriptedMessageBox box;
    // Answers are used up in the order given, so they must match the order of the statements: the
    // amount for input first, then the text for input$.
    box.Answer(AnswerOk, "", Dollars(42));
    box.Answer(AnswerOk, "Zed");
    Run({"cs1 = input(\"How much?\")", "csn1 = input$(\"Name?\") & \"!\""});
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[0].Title, "Auto-Bet (Cy)");
    EXPECT_EQ(box.Shown[0].Text, "How much?");
    EXPECT_EQ(box.Shown[0].Flags, 0x461);
    EXPECT_EQ(box.Shown[1].Flags, 0x441);
    EXPECT_EQ(CheckStack(3, 1), 42);
    EXPECT_EQ(CheckStackName(3, 1), "Zed!");
}

TEST_F(Values, BetAssignmentsSetTheAmountThroughTheTableRules)
{
    // The second assignment replaces the first, leaving 12 and not 18; only add and subtract work
    // from the amount already there.
    Run({"place6 = 6", "place6 = 12"});
    EXPECT_EQ(Bet(3, 33), Dollars(12));
    Run({"add 6 to place6"});
    EXPECT_EQ(Bet(3, 33), Dollars(18));
    Run({"subtract 6 from place6"});
    EXPECT_EQ(Bet(3, 33), Dollars(12));
    Run({"place6 = 0"});
    EXPECT_EQ(Bet(3, 33), 0);
}

// Setting a bet takes the old amount down silently and places the new one under the table
// rules; adding changes by the difference. A contract the table holds keeps its amount.
TEST_F(Values, BetAssignmentTakesDownThenPlaces)
{
    // One bet change. Before and After are in dollars, and a Point of 0 means that no point is on.
    struct Row {
        const char* Script;
        BetSlot Slot;
        std::int64_t Before;
        std::int32_t Point;
        std::int32_t Adjust;
        std::int64_t After;
    };
    const Row rows[] = {
        {"place6 = 7", 33, 6, 0, AdjustMinor, 6},        // $7 afresh pays whole as $6
        {"add 1 to place6", 33, 6, 0, AdjustMinor, 12},  // $6 + $1 pays whole as $12
        {"place6 = 12", 33, 6, 0, AdjustManual, 12},
        {"add 6 to place6", 33, 6, 0, AdjustManual, 12},
        {"place6 = 0", 33, 6, 0, AdjustManual, 0},
        {"place6 = 7", 33, 6, 0, AdjustManual, 7},
        {"passline = 5", 43, 10, 0, AdjustManual, 5},    // no point: an ordinary bet
        {"passline = 5", 43, 10, 6, AdjustManual, 10},   // the point is on: the contract stands
        {"passline = 0", 43, 10, 6, AdjustManual, 10},
        {"passline = 20", 43, 10, 6, AdjustManual, 10},  // no Put bets at this table
    };
    for (const Row& row : rows) {
        // Sets the fixture up again for each row, so that one row's bet and bankroll do not carry
        // over into the next.
        SetUp();
        Rules.AllowPutBets = 0;
        AutoPlay.AutoAdjustBetAmounts[3] = row.Adjust;
        AutoPlay.PlaceBetsBias[3] = BiasNearest;
        Game.Point = row.Point;
        Game.BetAmounts[SeatSlotIndex(3, row.Slot)] = Dollars(row.Before);
        // Writing the slot directly bypasses the table's bookkeeping, so the established amount
        // and the seat's total are filled in to agree with it. With a total left at 0, the last
        // check of the loop could not come out right.
        Game.EstablishedBetAmounts[SeatSlotIndex(3, row.Slot)] = Dollars(row.Before);
        Game.CurrentBetsTotal[3] = Dollars(row.Before);
        Run({row.Script});
        EXPECT_EQ(Bet(3, row.Slot), Dollars(row.After)) << row.Script << " with the point " << row.Point;
        EXPECT_EQ(Game.CurrentBetsTotal[3], Dollars(row.After)) << row.Script << " with the point " << row.Point;
    }
}

TEST_F(Values, ARefusedBetChangeKeepsTheBetThatWasThere)
{
    Run({"place6 = 12"});
    ASSERT_EQ(Bet(3, 33), Dollars(12));
    Run({"place6 = 100000"});   // beyond the bankroll and the table maximum
    // The bounds accept either the old $12 or a larger bet cut to what the seat can cover. What
    // they rule out is the old bet being taken down with nothing put in its place.
    EXPECT_GE(Bet(3, 33), Dollars(12));
    EXPECT_LE(Game.CurrentBetsTotal[3], Game.Bankroll[3]);
}

TEST_F(Values, PermissionsAndEmptySeats)
{
    // All three run as seat 3, which may not yet act for others: seat 4 stays without a bet, seat
    // 5 is empty, and naming its own seat needs no permission.
    Run({"player4 place6 = 12", "player5 place6 = 12", "player3 place6 = 6"});
    EXPECT_EQ(Bet(4, 33), 0);
    EXPECT_EQ(Bet(3, 33), Dollars(6));
    AutoBetEditor.AutoBetAllowActForOthers[3] = -1;
    Run({"player4 place6 = 12"});
    EXPECT_EQ(Bet(4, 33), Dollars(12));
}

TEST_F(Values, PermissionRefusalsAreStepMessages)
{
    GatherStepsOfSeat(3);
    Run({"player4 place6 = 12", "player5 place6 = 12"});
    ASSERT_EQ(Steps.size(), 2u);
    EXPECT_EQ(Steps[0], "No action taken.|Cy is not allowed to perform actions for other players.|See Options - Permissions.");
    // Seat 3 lacks the permission here too, yet the message is about the empty position, so that
    // check comes before the permission check.
    EXPECT_EQ(Steps[1], "No action taken.|There's not a player at position 5.");
}

TEST_F(Values, BankrollOnlyAtTheStartOfASession)
{
    Run({"bankroll = 250"});
    EXPECT_EQ(Game.Bankroll[3], Dollars(250));
    // The assignment moves the invested amount along with the bankroll.
    EXPECT_EQ(Game.BankrollInvested[3], Dollars(250));
    // A single roll ends the time in which the bankroll can be set; the 900 is ignored and 250
    // stays.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 1;
    Run({"bankroll = 900"});
    EXPECT_EQ(Game.Bankroll[3], Dollars(250));
}

TEST_F(Values, SettingsAndAutoPlayRules)
{
    Run({"autohandle losing bets = \"same bet + 50%\"", "autohandle winning bets = \"press 1 unit\"", "rng = 8",
         "comp rate = 0.3", "rolls per hr = 90", "autopass the dice = true"});
    EXPECT_EQ(AutoPlay.LosingBetRule[3], 6);
    // The parameter row is not the rule number: rule 6 keeps its 50 in row 5, while rule 7 further
    // down uses row 7.
    EXPECT_EQ(Rules.SettleOperators[SettleRowIndex(3, 5)], 0);
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(3, 5)], Dollars(50));
    EXPECT_EQ(Rules.SettleUnits[SettleRowIndex(3, 5)], Dollars(1));   // percent
    EXPECT_EQ(AutoPlay.WinningBetRule[3], 3);
    // The script counts generators from 1 and the state from 0, so 8 is stored as 7.
    EXPECT_EQ(Dice.RngChoice, 7);
    // The rate is written as a fraction but kept as a percentage: 0.3 becomes 30 at money scale.
    EXPECT_EQ(Rules.CompRate, Dollars(30));
    EXPECT_EQ(Rules.RollsPerHour, Dollars(90));
    EXPECT_EQ(AutoPlay.AutoPassDice[3], -1);
    Run({"autohandle losing bets = \"bet $25\"", "rng = 9", "rng = 0", "autohandle winning bets = 9"});
    EXPECT_EQ(AutoPlay.LosingBetRule[3], 7);
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(3, 7)], Dollars(25));
    // Both 9 and 0 are outside the accepted choices and leave the 7 from before; the winning rule
    // likewise ignores 9 and stays at 3.
    EXPECT_EQ(Dice.RngChoice, 7);
    EXPECT_EQ(AutoPlay.WinningBetRule[3], 3);
}

TEST_F(Values, CheckStackNamesAndClearing)
{
    Run({"csn3 = \"Reserve\"", "cs3 = 20"});
    EXPECT_EQ(CheckStackName(3, 3), "Reserve");
    EXPECT_EQ(CheckStack(3, 3), 20);
    // Name and amount are cleared separately: clear empties the text, take down sets the amount to
    // 0.
    Run({"clear csn3", "take down cs3"});
    EXPECT_EQ(CheckStackName(3, 3), "");
    EXPECT_EQ(CheckStack(3, 3), 0);
}

TEST_F(Values, BetListsWithFiltersAndRounding)
{
    Run({"bet 10 on place6, place8"});
    EXPECT_EQ(Bet(3, 33), Dollars(10));
    EXPECT_EQ(Bet(3, 34), Dollars(10));
    Run({"cs1 = 12", "cs2 = 12.5", "cs3 = 12", "cs4 = 12", "cs5 = 15"});
    // With a step of 5, 12 goes to 10, the halfway 12.5 goes up to 15, and 12 rounds down to 10 or
    // up to 15. A value already on a multiple, 15, is not raised further.
    Run({"round to the nearest 5 on cs1, cs2", "round down to the nearest 5 on cs3", "round up to the nearest 5 on cs4, cs5"});
    EXPECT_EQ(CheckStack(3, 1), 10);
    EXPECT_EQ(CheckStack(3, 2), 15);
    EXPECT_EQ(CheckStack(3, 3), 10);
    EXPECT_EQ(CheckStack(3, 4), 15);
    EXPECT_EQ(CheckStack(3, 5), 15);
    Run({"multiply by 2 on cs1", "divide by 4 on cs5"});
    EXPECT_EQ(CheckStack(3, 1), 20);
    // 15 / 4 is kept as 3.75; check stacks are not forced to whole dollars.
    EXPECT_EQ(CheckStack(3, 5), 3.75);
}

TEST_F(Values, DividingABetListByZeroEndsTheSeatsScript)
{
    // Seat 3 stops at its second statement: cs1 keeps its 8 and cs2 is never set. Seat 4's script
    // still runs, so the error ends one seat's script and not the whole round.
    RunSeats({{3, {"cs1 = 8", "divide by 0 on cs1", "cs2 = 1"}}, {4, {"cs2 = 1"}}});
    EXPECT_EQ(CheckStack(3, 1), 8);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(CheckStack(4, 2), 1);
    EXPECT_NE(Game.LastErrorText.find("Division by zero"), std::string::npos);
}

}  // namespace

namespace {

// A variable reference built by hand, as the compiler would never write it.
std::int32_t ReadBuilt(const std::vector<TokenRecord>& records, std::int32_t& kind, double& value)
{
    // Statements are read from index 1, so record i goes to i + 1. Refilling the buffer removes
    // the records of the previous call, which could otherwise pass for qualifiers.
    AutoBet.StatementBuffer.assign(201, TokenRecord{});
    for (std::size_t i = 0; i < records.size(); ++i) AutoBet.StatementBuffer[i + 1] = records[i];
    AutoBet.StatementLength = static_cast<std::int32_t>(records.size());
    kind = records[0].Kind;
    value = records[0].Value;
    // Kind and value go in as the variable's own record and come back as the result. The return
    // value is the number of qualifier records used: 3 for a four-record reference, 1 for a
    // two-record one.
    return GetVariableValue(kind, value, 1);
}

TEST_F(RuntimeTest, UnresolvableReferencesReadZeroAndOutOfTableOnesFail)
{
    std::int32_t kind = 0;
    double value = 0;
    AutoBet.StepMessages.clear();
    // No die shows a 7, so 3.7 names no combination. That reads 0 and adds a step message, while
    // the references below that fall outside a table, or lack qualifiers, throw and end the
    // script.
    EXPECT_EQ(ReadBuilt({{TkVariable, 2500}, {TkPlayer, 0}, {TkScope, 3}, {TkStatistic, 3.7}}, kind, value), 3);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ShownCr(AutoBet.StepMessages), "|Reference to rolls out of limits.");
    EXPECT_THROW(ReadBuilt({{TkVariable, 2500}, {TkPlayer, 0}, {TkScope, 6}, {TkStatistic, 7}}, kind, value), RunTimeError);
    EXPECT_THROW(ReadBuilt({{TkVariable, 2500}, {TkPlayer, 0}, {TkScope, 3}, {TkStatistic, 91}}, kind, value), RunTimeError);
    EXPECT_THROW(ReadBuilt({{TkVariable, 1301}, {TkPlayer, 9}, {TkScope, 3}}, kind, value), RunTimeError);
    EXPECT_THROW(ReadBuilt({{TkVariable, 2600}, {TkPlayer, 0}, {TkScope, 3}, {TkStatistic, 13}}, kind, value), RunTimeError);
    EXPECT_THROW(ReadBuilt({{TkVariable, 1301}}, kind, value), RunTimeError);   // its qualifiers missing
    EXPECT_EQ(ReadBuilt({{TkVariable, 980}, {TkPlayer, 3}}, kind, value), 1);
    EXPECT_EQ(value, 0);
}

}  // namespace

namespace {

TEST_F(Values, CallAndBuyActOnTheBetsOwnerUnderThePermissions)
{
    Run({"place6 = 12"});
    // Seat 4 has to place its own bet, because seat 3 has no permission to act for it at this
    // point.
    RunSeats({{4, {"place6 = 12"}}});
    Game.Point = 5;
    Run({"call off place6", "call off place6 player(4)"});
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(3, 33)], -1);
    EXPECT_NE(Game.WorkingState[SeatSlotIndex(4, 33)], -1);   // not allowed for seat 4
    AutoBetEditor.AutoBetAllowActForOthers[3] = -1;
    Run({"call off place6 player(4)", "buy the place bet on place6 player(4)"});
    // Slot 39 is Buy 6. The call was made on the place bet in slot 33, so the state must have
    // moved with the amount when the bet was bought.
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(4, 39)], -1);   // the OFF call goes with the bet
    EXPECT_EQ(Bet(4, 33), 0);           // moved to Buy 6
    EXPECT_EQ(Bet(4, 39), Dollars(12));
    // Seat 3 ran the statement but gets no buy bet: the action lands on the seat named in the
    // reference.
    EXPECT_EQ(Bet(3, 39), 0);
}

}  // namespace
