// Statement plans against the reduction they stand in for: the same scripts run with plans
// and with every statement reduced must leave the same bets, bankrolls, errors, statement
// buffer and clock; and the facts and plans follow the linked program when it changes.
#include "RuntimeTestSupport.h"

#include <functional>
#include <random>
#include <sstream>

#include "autobet/runtime/RuntimeState.h"
#include "autobet/runtime/StatementPlans.h"
#include "dice/DiceState.h"
#include "platform/Platform.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"

namespace {

// Everything a run can leave behind that the two ways of reducing could disagree on.
struct RunOutcome {
    std::vector<Money> Bets;
    std::vector<Money> Bankrolls;
    std::vector<std::string> Names;
    std::string Error;
    std::vector<std::string> Buffer;
    std::int32_t ProgramCounter = 0;
    bool Condition = false;
    std::size_t Strings = 0;
    std::int64_t Clock = 0;
    std::int64_t Statements = 0;
    // Where the run stood at each yield: the statement fetched, the program counter, the
    // condition block, and the statement's records.
    std::vector<std::string> AtYields;
};

std::string RecordText(const TokenRecord& r)
{
    std::ostringstream out;
    out.precision(17);
    out << r.Kind << ':' << r.Value;
    return out.str();
}

class StatementPlans : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        AutoBet.ShowStepsDuringPlay = 0;
    }

    // A table in a fixed state with some bets, CheckStacks and rolls behind it.
    void PrepareTable()
    {
        for (SeatIndex seat = 1; seat <= 4; ++seat) SetSeatBankrollStatistics(seat, Dollars(500));
        AutoBetEditor.AutoBetAllowActForOthers[3] = ActForOthers ? -1 : 0;
        Game.BetAmounts[SeatSlotIndex(3, 33)] = Dollars(12);
        Game.BetAmounts[SeatSlotIndex(3, 34)] = Dollars(18);
        Game.BetAmounts[SeatSlotIndex(3, 43)] = Dollars(10);
        Game.BetAmounts[SeatSlotIndex(3, 101)] = Dollars(4);
        Game.BetAmounts[SeatSlotIndex(3, 102)] = -Dollars(3) / 2;
        Game.BetAmounts[SeatSlotIndex(3, 107)] = Dollars(7);
        Game.Point = PointOn ? 6 : 0;
        Game.PointBeforeRoll = 6;
        Game.Die1 = 3;
        Game.Die2 = 4;
        Game.DiceTotal = 7;
        const int g = SeatPeriodIndex(0, 2);
        Game.RollEventCounts[g] = 20;
        Game.RollEventCounts[g + 45 * 7] = 5;
        // Place 6 won $7 on this roll (the session's 20th), Place 8 lost $6 on an earlier one.
        const int column = SeatPeriodIndex(3, 2);
        Stats.BetWinStats[BetStatIndex(column, 33, 5)] = Dollars(20);
        Stats.BetWinStats[BetStatIndex(column, 33, 6)] = Dollars(7);
        Stats.BetLossStats[BetStatIndex(column, 34, 5)] = Dollars(19);
        Stats.BetLossStats[BetStatIndex(column, 34, 6)] = Dollars(6);
    }

    RunOutcome RunWith(bool plansOff, const std::vector<std::string>& lines, int runs)
    {
        SetUp();
        Clock = 0;
        PrepareTable();
        Game.HyperDriveActive = HyperDrive ? -1 : 0;
        Link({{3, lines}});
        Runtime.PlansOff = plansOff;
        Runtime.IfsAsOneOff = IfsAsOneOff;
        Game.LastErrorText.clear();
        RunOutcome out;
        InstallYieldHook([&out] {
            std::string at = std::to_string(Runtime.StatementStart) + " " + std::to_string(AutoBet.StatementLength) + " " +
                             std::to_string(Runtime.ProgramCounter) + (Runtime.InConditionBlock ? " in" : " out") +
                             (Runtime.ConditionResult ? " true:" : " false:");
            for (std::int32_t i = 1; i <= AutoBet.StatementLength; ++i)
                at += " " + RecordText(AutoBet.StatementBuffer[static_cast<std::size_t>(i)]);
            out.AtYields.push_back(at);
        });
        for (int i = 0; i < runs; ++i) AutoBetRun();
        InstallYieldHook(nullptr);
        out.Bets.assign(Game.BetAmounts.begin(), Game.BetAmounts.end());
        out.Bankrolls.assign(Game.Bankroll.begin(), Game.Bankroll.end());
        out.Names.assign(Game.CheckStackNames.begin(), Game.CheckStackNames.end());
        out.Error = Game.LastErrorText;
        for (std::int32_t i = 1; i <= AutoBet.StatementLength; ++i)
            out.Buffer.push_back(RecordText(AutoBet.StatementBuffer[static_cast<std::size_t>(i)]));
        out.ProgramCounter = Runtime.ProgramCounter;
        out.Condition = Runtime.ConditionResult;
        out.Strings = AutoBet.LinkedStrings.size();
        out.Clock = Clock;
        out.Statements = Runtime.StatementsExecuted;
        return out;
    }

    // Runs the script both ways (once, and three times so that cached plans run again) and
    // compares everything; false when the script does not compile.
    void ExpectSameBothWays(const std::vector<std::string>& lines)
    {
        std::string all;
        for (const std::string& line : lines) all += line + " / ";
        for (int runs : {1, 3}) {
            const RunOutcome reduced = RunWith(true, lines, runs);
            const RunOutcome planned = RunWith(false, lines, runs);
            ExpectSameOutcome(planned, reduced, all);
        }
    }

    // Everything two runs leave, the one against the other.
    static void ExpectSameOutcome(const RunOutcome& run, const RunOutcome& expected, const std::string& all)
    {
        EXPECT_EQ(run.Bets, expected.Bets) << all;
        EXPECT_EQ(run.Bankrolls, expected.Bankrolls) << all;
        EXPECT_EQ(run.Names, expected.Names) << all;
        EXPECT_EQ(run.Error, expected.Error) << all;
        EXPECT_EQ(run.Buffer, expected.Buffer) << all;
        EXPECT_EQ(run.ProgramCounter, expected.ProgramCounter) << all;
        EXPECT_EQ(run.Condition, expected.Condition) << all;
        EXPECT_EQ(run.Strings, expected.Strings) << all;
        EXPECT_EQ(run.Clock, expected.Clock) << all;
        EXPECT_EQ(run.Statements, expected.Statements) << all;
        EXPECT_EQ(run.AtYields, expected.AtYields) << all;
    }

    bool HyperDrive = false;   // no banner and no pause at the end of a run
    bool ActForOthers = false; // seat 3 may act for other seats
    bool IfsAsOneOff = false;  // every If, condition and Then one by one
    bool PointOn = true;       // the table's point is 6, else none

    // Runs the script with plans, its Ifs taken with their conditions and Thens as one and
    // one by one, over enough runs that yields fall due at every place; compares everything,
    // and what the run keeps of where it stands.
    void ExpectSameWithIfsAsOne(const std::vector<std::string>& lines)
    {
        std::string all;
        for (const std::string& line : lines) all += line + " / ";
        for (int runs : {1, 3, 40}) {
            IfsAsOneOff = true;
            const RunOutcome apart = RunWith(false, lines, runs);
            const RuntimeState apartState = Runtime;
            const std::string apartNotes = AutoBet.StepMessages;
            const std::vector<std::string> apartBuffer = WholeBuffer();
            IfsAsOneOff = false;
            const RunOutcome asOne = RunWith(false, lines, runs);
            ExpectSameOutcome(asOne, apart, all);
            EXPECT_EQ(Runtime.YieldCount, apartState.YieldCount) << all;
            EXPECT_EQ(Runtime.InConditionBlock, apartState.InConditionBlock) << all;
            EXPECT_EQ(Runtime.StatementStart, apartState.StatementStart) << all;
            EXPECT_EQ(Runtime.ReduceStart, apartState.ReduceStart) << all;
            EXPECT_EQ(Runtime.ReduceEnd, apartState.ReduceEnd) << all;
            EXPECT_EQ(AutoBet.StepMessages, apartNotes) << all;
            EXPECT_EQ(WholeBuffer(), apartBuffer) << all;
        }
        IfsAsOneOff = false;
    }

    // Every record of the statement buffer, past the statement too.
    static std::vector<std::string> WholeBuffer()
    {
        std::vector<std::string> records;
        for (const TokenRecord& r : AutoBet.StatementBuffer) records.push_back(RecordText(r));
        return records;
    }

    // Runs a linked program with its Ifs, conditions and Thens one by one and taken as one:
    // both leave the same whole buffer and statement count, and no error. Returns the buffer.
    std::vector<std::string> ExpectSameApartAndAsOne(const TokenProgram& program, double label)
    {
        std::vector<std::string> buffers[2];
        std::int64_t statements[2] = {};
        for (bool apart : {true, false}) {
            SetUp();
            AutoBet.LinkedProgram = program;
            Runtime.IfsAsOneOff = apart;
            AutoBetRun();
            EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
            buffers[apart ? 0 : 1] = WholeBuffer();
            statements[apart ? 0 : 1] = Runtime.StatementsExecuted;
        }
        EXPECT_EQ(buffers[1], buffers[0]) << label;
        EXPECT_EQ(statements[1], statements[0]) << label;
        return buffers[1];
    }

    bool Compiles(const std::vector<std::string>& lines)
    {
        SetSeatScript(3, lines);
        CompileErrorSpan span;
        return CompileAutobets(3, span);
    }
};

// Random statements over numbers, variables, every operator, brackets and list functions:
// arithmetic in assignments, comparisons joined by the logical operators in conditions.
class StatementMaker {
public:
    explicit StatementMaker(unsigned seed) : Random(seed) {}

    std::string Statement()
    {
        switch (Pick(8)) {
        case 0: return "cs1 = " + Arithmetic(2);
        case 1: return "if " + Condition() + " then cs2 = cs2 + 1 endif";
        case 2: return "bankroll = " + Arithmetic(2);
        case 3: return "if " + Condition() + " then cs3 = 1 else cs3 = 2 endif";
        case 4: return "add " + Arithmetic(1) + " to cs4";
        case 5: return "place6 = " + Arithmetic(1);
        case 6: return "cs6 = " + Arithmetic(1) + " and " + Arithmetic(1) + " or " + Arithmetic(0);
        default: return "cs5 = " + Choose(ListFunctions) + "(" + Items(1) + ")";
        }
    }

    // An If block over lines: ElseIf and Else parts, now and then a block within, and
    // conditions that fail or that no plan follows (texts, Any lists).
    std::vector<std::string> Block(int depth)
    {
        std::vector<std::string> lines;
        const auto condition = [&] {
            switch (Pick(8)) {
            case 0: return std::string("cs7 / cs7 > 1");
            case 1: return std::string("csn1 = \"a\"");
            case 2: return "cs1 = any(" + Items(0) + ")";
            default: return Condition();
            }
        };
        const auto body = [&] {
            if (depth > 0 && Pick(3) == 0) {
                const std::vector<std::string> inner = Block(depth - 1);
                lines.insert(lines.end(), inner.begin(), inner.end());
            } else {
                lines.push_back(Statement());
            }
        };
        lines.push_back("If " + condition() + " Then");
        body();
        for (int i = Pick(3); i > 0; --i) {
            lines.push_back("ElseIf " + condition() + " Then");
            body();
        }
        if (Pick(2) == 0) {
            lines.push_back("Else");
            body();
        }
        lines.push_back("EndIf");
        return lines;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    std::string Choose(const std::vector<std::string>& from)
    {
        return from[static_cast<std::size_t>(Pick(static_cast<int>(from.size())))];
    }

    std::string Arithmetic(int depth)
    {
        std::string text = Term(depth);
        const int operators = Pick(4);
        for (int i = 0; i < operators; ++i) text += " " + Choose(Operators) + " " + Term(depth);
        return text;
    }

    std::string Comparison() { return Arithmetic(1) + " " + Choose(Comparisons) + " " + Arithmetic(1); }

    std::string Condition()
    {
        std::string text = Pick(6) == 0 ? "not (" + Comparison() + ")" : Comparison();
        const int joins = Pick(3);
        for (int i = 0; i < joins; ++i) text += " " + Choose(Joins) + " " + (Pick(3) == 0 ? Choose(Flags) : Comparison());
        return text;
    }

    std::string Items(int depth)
    {
        std::string text;
        if (Pick(4) == 0) text = Choose(Comparisons) + " " + Choose(Numbers) + ", ";
        const int count = 1 + Pick(4);
        for (int i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + Term(depth);
        if (Pick(5) == 0) text += ", " + Choose(Comparisons) + " " + Choose(Numbers);
        return text;
    }

    std::string Term(int depth)
    {
        const int choice = Pick(depth > 0 ? 10 : 6);
        if (choice <= 2) return Choose(Numbers);
        if (choice <= 5) return Choose(Variables);
        if (choice <= 7) return "(" + Arithmetic(depth - 1) + ")";
        if (choice == 8) return "- " + Term(depth - 1);
        return Choose(ListFunctions) + "(" + Items(depth - 1) + ")";
    }

    std::mt19937 Random;
    const std::vector<std::string> Numbers = {"0", "1", "2", "3", "7", "10", "0.5", "2.5", "-4", "100", "3000000000", "99999999999"};
    const std::vector<std::string> Variables = {"cs1", "cs2", "cs7", "place6", "place8", "passline", "bankroll", "point",
                                                "# rolls 7", "die1", "place6 won", "% of rolls 7", "dice combo", "autobettor",
                                                "place8 lost", "place6 lost", "bankroll player(4)", "# rolls 7 player(3)"};
    const std::vector<std::string> Flags = {"point is established", "seven out", "point is not established"};
    const std::vector<std::string> Operators = {"+", "-", "*", "/", "\\", "mod", "^"};
    const std::vector<std::string> Joins = {"and", "or", "xor"};
    const std::vector<std::string> Comparisons = {"<", ">", "=", "<>", "<=", ">="};
    const std::vector<std::string> ListFunctions = {"highest", "lowest", "average", "stddev", "sum", "count"};
};

TEST_F(StatementPlans, RandomStatementsGiveWhatTheReductionGives)
{
    HyperDrive = true;
    StatementMaker maker(20261219);
    int compiled = 0;
    for (int i = 0; i < 1000 && !HasFailure(); ++i) {
        const std::vector<std::string> lines = {maker.Statement(), maker.Statement(), maker.Statement()};
        if (!Compiles(lines)) continue;
        ++compiled;
        ExpectSameBothWays(lines);
    }
    EXPECT_GT(compiled, 750);
}

// An If, its condition and its Then taken as one leave what the three leave one by one.
TEST_F(StatementPlans, IfsTakenWithTheirConditionsGiveWhatTheStatementsGive)
{
    HyperDrive = true;
    StatementMaker maker(1219);
    int compiled = 0;
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        std::vector<std::string> lines;
        for (int b = 0; b < 3; ++b) {
            const std::vector<std::string> block = maker.Block(1);
            lines.insert(lines.end(), block.begin(), block.end());
            lines.push_back(maker.Statement());
        }
        if (!Compiles(lines)) continue;
        ++compiled;
        ExpectSameWithIfsAsOne(lines);
    }
    EXPECT_GT(compiled, 150);
    // One condition on a line with its If, Then and action; an empty If the script ends with; a
    // Do loop of Ifs, which reaches every yield.
    const std::vector<std::vector<std::string>> scripts = {
        {"if cs1 = 0 then cs1 = 5 endif", "if cs1 > 3 then cs2 = 1 else cs2 = 2 endif"},
        {"cs1 = 1", "If cs1 = 1 Then", "EndIf"},
        {"Do", "cs1 = cs1 + 1", "If cs1 >= 200 Then", "ExitDo", "ElseIf cs1 mod 3 = 0 Then", "cs2 = cs2 + 1",
         "EndIf", "Loop"},
        {"If 1 / 0 Then", "cs1 = 1", "EndIf", "If point is established And seven out Then", "cs2 = 1", "EndIf"},
    };
    for (const auto& lines : scripts) {
        ASSERT_TRUE(Compiles(lines)) << lines.front() << " | " << ShownCr(Messages.MessageText);
        ExpectSameWithIfsAsOne(lines);
    }
}

// Programs no script compiles to, whose If is longer than its condition and Then, and whose
// condition leaves more records than its Then has: what each of the three leaves in the
// buffer past the others is still there, whether the condition holds or not.
TEST_F(StatementPlans, AnIfTakenAsOneLeavesEveryRecordItsStatementsLeave)
{
    for (double condition : {1.0, 0.0}) {
        const std::vector<std::string> buffer = ExpectSameApartAndAsOne(
            TokenProgram{TokenRecord{}, {TkSeat, 3}, {MarkerKind(1), 0},
                         {TkIf, 0}, {TkNumber, 7}, {TkNumber, 8}, {TkNumber, 9}, {MarkerKind(1), 3},
                         {TkNumber, condition}, {TkNumber, 2}, {MarkerKind(1), 5},
                         {TkThen, 13}, {MarkerKind(1), 7},
                         {TkEndIf, 0}, {MarkerKind(2), 0}},
            condition);
        EXPECT_EQ(buffer[3], RecordText(TokenRecord{TkNumber, 8})) << condition;
    }
}

// The same when a false condition's Then jumps to another If, which the run takes as one in
// turn: the second If, longer than its condition and its Then, leaves its records too.
TEST_F(StatementPlans, AnIfReachedByAFalseConditionsJumpLeavesEveryRecordItsStatementsLeave)
{
    for (double condition : {1.0, 0.0}) {
        const std::vector<std::string> buffer = ExpectSameApartAndAsOne(
            TokenProgram{TokenRecord{}, {TkSeat, 3}, {MarkerKind(1), 0},
                         {TkIf, 0}, {TkNumber, 7}, {MarkerKind(1), 3},
                         {TkNumber, 0}, {MarkerKind(1), 5},
                         {TkThen, 10}, {MarkerKind(1), 7},
                         {TkEndIf, 0}, {MarkerKind(2), 0},
                         {TkIf, 0}, {TkNumber, 5}, {TkNumber, 6}, {TkNumber, 7}, {MarkerKind(3), 3},
                         {TkNumber, condition}, {MarkerKind(3), 5},
                         {TkThen, 21}, {MarkerKind(3), 7},
                         {TkEndIf, 0}, {MarkerKind(4), 0}},
            condition);
        EXPECT_EQ(buffer[3], RecordText(TokenRecord{TkNumber, 6})) << condition;
    }
}

TEST_F(StatementPlans, WholeScriptsGiveWhatTheReductionGives)
{
    const std::vector<std::vector<std::string>> scripts = {
        {"If passline = 0 And point is not established Then", "passline = 10", "EndIf",
         "If point is established And passline > 0 Then", "If place6 = 0 Then", "place6 = 12", "EndIf", "EndIf",
         "If place6 won > 0 And place6 < 60 Then", "add 6 to place6", "EndIf", "If seven out Then",
         "cs1 = cs1 + 1", "EndIf", "If point is not established And place6 + place8 > 0 Then",
         "take down place6, place8", "EndIf", "cs2 = cs2 + 1", "If bankroll < 100 Then", "stop autoroll/hyperdrive",
         "EndIf", "cs3 = highest(place6, place8)", "cs4 = count(place6, place8)", "cs5 = # rolls 7"},
        {"cs1 = 2 + 3 * 4", "cs2 = (2 + 3) * 4", "cs3 = 2 ^ 3 ^ 2", "cs4 = 7 mod 4 \\ 2", "cs5 = - cs2 ^ 2",
         "cs6 = 3 - - 2", "cs7 = not 0", "cs8 = 6 xor 3 or 8 and 12"},
        {"cs1 = 5 / 0 + 1", "cs2 = 5 \\ 0.4", "cs3 = 1"},
        {"cs1 = 10 ^ 400", "cs2 = 3"},
        {"cs1 = 3000000000 and 1", "cs2 = 3"},
        {"cs1 = sum(10 ^ 300, 10 ^ 300)", "cs2 = sum(10 ^ 308, 10 ^ 308)", "cs3 = 4"},
        {"if 1 < 2 = -1 then cs1 = 1 endif", "if not (1 = 1) then cs2 = 1 endif", "if \"ab\" < \"abc\" then cs3 = 1 endif"},
        {"csn1 = \"a\" & cs1", "if csn1 = \"a4\" then cs2 = 1 endif", "cs3 = len(csn1)"},
        {"if cs1 = any(4, 5, 6) then cs2 = 1 endif", "if all(cs1, cs7) > 3 then cs3 = 1 endif"},
        {"Do", "cs1 = cs1 + 1", "If cs1 >= 10 Then ExitDo", "EndIf", "Loop", "cs2 = cs1 * 2"},
        {"GoSub \"s1\"", "cs2 = cs2 + cs1", "GoTo \"end\"", "\"s1\"", "cs1 = cs1 + 5", "Return", "\"end\"",
         "cs3 = count(> 2, cs1, cs2, cs7)"},
        {"cs1 = place(6) + place(8)", "place(6) = 24", "cs2 = checkstack(7) * 2", "cs3 = average(place6, place8, cs7)"},
        {"cs2 = place6 player(4) + place6 player(3)", "cs3 = bankroll player(4) - bankroll"},
        // Bet amounts read by the one operator over them, and read by more than one reader (an
        // operator and a record, a list, both sides of one operator, an operator after others).
        {"if place6 > 10 and place6 < 20 then cs1 = 1 endif", "if place6 = place6 then cs2 = place6 + 1 endif",
         "if place6 >= 12 then cs3 = 1 endif", "cs4 = highest(place6, place6 + 1, place8)",
         "cs5 = 1 + place6 * 2 + place8", "cs7 = count(> 5, place6, place8)",
         "if - place6 + place8 <= 3 + cs7 then cs6 = 1 endif"},
        {"if passline = 0 and point is established then cs1 = place6 + place8 else cs1 = 3 endif",
         "cs2 = cs2 + 1", "if place8 - 6 <> place6 then cs3 = 2 endif", "cs4 = place6 + 10 ^ 308 * 10",
         "cs5 = place6 + cs4", "if place8 <= 18 or place6 <> 12 then cs6 = place8 endif"},
        // Each operator at the bet's own amount (place6 $12, place8 $18), where the near ones differ.
        {"if place6 < 12 then cs1 = 1 else cs1 = 2 endif", "if place8 > 18 then cs2 = 1 else cs2 = 2 endif",
         "if place6 <= 12 then cs3 = 1 else cs3 = 2 endif", "if place8 >= 18 then cs4 = 1 else cs4 = 2 endif",
         "if place6 = 12 then cs5 = 1 else cs5 = 2 endif", "if place8 <> 18 then cs6 = 1 else cs6 = 2 endif",
         "cs7 = place6 + 0.5"},
        // And a bankroll at its own amount ($500).
        {"if bankroll < 500 then cs1 = 1 else cs1 = 2 endif", "if bankroll > 500 then cs2 = 1 else cs2 = 2 endif",
         "if bankroll <= 500 then cs3 = 1 else cs3 = 2 endif", "if bankroll >= 500 then cs4 = 1 else cs4 = 2 endif",
         "if bankroll player(4) < 501 and bankroll = 500 then cs5 = 1 else cs5 = 2 endif"},
    };
    for (const auto& lines : scripts) {
        ASSERT_TRUE(Compiles(lines)) << lines.front() << " | " << ShownCr(Messages.MessageText);
        ExpectSameBothWays(lines);
    }
}

// The flags of the point joined to comparisons by And on either side, with a point on and with
// none.
TEST_F(StatementPlans, FlagsOfThePointGiveWhatTheReductionGives)
{
    const std::vector<std::string> lines = {
        "if place6 = 12 and point is established then cs1 = 1 else cs1 = 2 endif",
        "if point is established and place8 > 0 then cs2 = 1 else cs2 = 2 endif",
        "if place6 = 12 and point is not established then cs3 = 1 else cs3 = 2 endif",
        "if point is not established and place8 + place6 > 0 then cs4 = 1 else cs4 = 2 endif",
        "if point is established and point is not established then cs5 = 1 else cs5 = 2 endif",
        "if place6 = 0 and point is established or seven out then cs6 = 1 else cs6 = 2 endif",
        "if not (point is established) and place6 = 12 then cs7 = 1 else cs7 = 2 endif",
    };
    ASSERT_TRUE(Compiles(lines)) << ShownCr(Messages.MessageText);
    for (bool on : {true, false}) {
        PointOn = on;
        ExpectSameBothWays(lines);
        ExpectSameWithIfsAsOne(lines);
    }
    PointOn = true;
}

// Planned assignments whose target names a seat: the running seat's own, another one it may or
// may not act for, an empty one, a role, one out of range; with and without leave to act for
// others.
TEST_F(StatementPlans, AssignmentsToSeatsGiveWhatTheReductionGives)
{
    const std::vector<std::vector<std::string>> scripts = {
        {"player3 place6 = 12", "player4 place8 = 6 + cs1", "player5 place6 = 12", "player3 cs2 = 4 * 2"},
        {"shooter place6 = 18", "player1 cs3 = 7", "player4 passline = 5", "place8 = 24"},
        {"cs1 = 3", "player4 cs1 = cs1 + 1", "player3 cs4 = highest(cs1, 2)"},
    };
    for (bool others : {false, true}) {
        for (const auto& lines : scripts) {
            ASSERT_TRUE(Compiles(lines)) << lines.front() << " | " << ShownCr(Messages.MessageText);
            ActForOthers = others;
            ExpectSameBothWays(lines);
        }
    }
    // With leave, seat 3 bets for seat 4; the empty seat 5 gets nothing.
    const RunOutcome planned = RunWith(false, scripts.front(), 1);
    EXPECT_EQ(planned.Bets[SeatSlotIndex(4, 34)], Dollars(10));   // 6 + cs1
    EXPECT_EQ(planned.Bets[SeatSlotIndex(5, 33)], 0);
    EXPECT_EQ(planned.Bets[SeatSlotIndex(3, 33)], Dollars(12));
}

TEST_F(StatementPlans, PlansAreMadeForTheHotStatementsOfTheBenchmarkScript)
{
    Link({{3, {"If place6 won > 0 And place6 < 60 Then", "add 6 to place6", "EndIf", "cs2 = cs2 + 1",
               "cs3 = highest(place6, place8)"}}});
    AutoBetRun();
    // The condition and the two assignments; the add is not reached (place6 has not won).
    EXPECT_EQ(Runtime.Plans.size(), 3u);
    EXPECT_EQ(CheckStack(3, 2), 1);
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 2), 2);
    EXPECT_EQ(Runtime.Plans.size(), 3u);   // made once
}

TEST_F(StatementPlans, ACompiledProgramOfTheSameSizeGetsFreshPlans)
{
    Link({{3, {"cs1 = 2 + 3"}}});
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 5);
    Link({{3, {"cs1 = 2 * 3"}}});
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 6);
}

TEST_F(StatementPlans, ARecordChangedInTheLinkedProgramBetweenRunsIsSeen)
{
    Link({{3, {"cs1 = 2 + 3", "cs2 = cs1 * 10"}}});
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 2), 50);
    // The constant 3 of the first statement becomes 30, and the + a -.
    auto& program = AutoBet.LinkedProgram;
    for (std::size_t k = 1; k < program.size(); ++k) {
        if (program[k].Kind == TkNumber && program[k].Value == 3) program[k].Value = 30;
        if (program[k].Kind == TkAdd) program[k].Kind = TkSubtract;
    }
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), -28);
    EXPECT_EQ(CheckStack(3, 2), -280);
}

// Every road that writes the linked program gives it a new generation, so the next run plans
// the changed program again: the second statement's constant changes from 3 to 4 between two
// runs of programs of the same size.
TEST_F(StatementPlans, EveryWriteOfTheLinkedProgramIsPlannedAgain)
{
    const auto changeConstant = [](TokenRecord* records, std::size_t size) {
        for (std::size_t k = 1; k < size; ++k)
            if (records[k].Kind == TkNumber && records[k].Value == 3) records[k].Value = 4;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"compiled and linked again", [this] { Link({{3, {"cs1 = 2 + 4", "cs2 = cs1 * 10"}}}); }},
        {"the hot-key's copy of a compiled script",
         [this] {
             SetSeatScript(3, {"cs1 = 2 + 4", "cs2 = cs1 * 10"});
             CompileErrorSpan span;
             ASSERT_TRUE(CompileAutobets(3, span));
             AutoBet.LinkedProgram = AutoBet.ScriptTokens;
         }},
        {"a record written in place",
         [] {
             auto& program = AutoBet.LinkedProgram;
             for (std::size_t k = 1; k < program.size(); ++k)
                 if (program[k].Kind == TkNumber && program[k].Value == 3) program[k].Value = 4;
         }},
        {"through its data", [&] { changeConstant(AutoBet.LinkedProgram.data(), AutoBet.LinkedProgram.size()); }},
        {"through its records to edit",
         [&] {
             TokenProgram& records = AutoBet.LinkedProgram.Edit();
             changeConstant(records.data(), records.size());
         }},
    };
    for (const auto& [road, write] : writers) {
        SetUp();
        Link({{3, {"cs1 = 2 + 3", "cs2 = cs1 * 10"}}});
        AutoBetRun();
        ASSERT_EQ(CheckStack(3, 2), 50) << road;
        const std::size_t size = AutoBet.LinkedProgram.size();
        write();
        ASSERT_EQ(AutoBet.LinkedProgram.size(), size) << road;
        AutoBetRun();
        EXPECT_EQ(CheckStack(3, 1), 6) << road;
        EXPECT_EQ(CheckStack(3, 2), 60) << road;
    }
}

// A run only reads the program: its generation stays, and the facts and plans made for it are
// used again rather than made at every run.
TEST_F(StatementPlans, ARunLeavesTheProgramsGenerationAndItsPlans)
{
    Link({{3, {"If cs1 < 5 Then", "cs1 = cs1 + 1", "EndIf", "cs2 = highest(cs1, 3)"}}});
    const std::uint64_t generation = AutoBet.LinkedProgram.Generation();
    AutoBetRun();
    EXPECT_EQ(AutoBet.LinkedProgram.Generation(), generation);
    EXPECT_EQ(Runtime.PlannedGeneration, generation);
    // A plan of no statement stands for the ones made: planning again would drop it.
    Runtime.Plans.push_back(StatementPlan{});
    const std::size_t plans = Runtime.Plans.size();
    AutoBetRun();
    AutoBetRun();
    EXPECT_EQ(AutoBet.LinkedProgram.Generation(), generation);
    EXPECT_EQ(Runtime.Plans.size(), plans);
    EXPECT_EQ(CheckStack(3, 1), 3);
    // A reset of the auto-bet state is a program no plan was made for.
    ResetAutoBetState();
    EXPECT_NE(AutoBet.LinkedProgram.Generation(), generation);
}

TEST_F(StatementPlans, ResetDropsTheFactsAndPlans)
{
    Link({{3, {"cs1 = 2 + 3"}}});
    AutoBetRun();
    EXPECT_FALSE(Runtime.Facts.empty());
    EXPECT_FALSE(Runtime.Plans.empty());
    ResetRuntimeState();
    EXPECT_TRUE(Runtime.Facts.empty());
    EXPECT_TRUE(Runtime.Plans.empty());
    EXPECT_TRUE(Runtime.PlannedProgram.empty());
}

TEST_F(StatementPlans, StepModeReducesEveryStatementAndShowsItsMessages)
{
    AutoBet.ShowStepsDuringPlay = -1;
    Link({{3, {"cs1 = 5 / 0 + 1"}}});
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_TRUE(Runtime.Plans.empty());
}

}  // namespace
