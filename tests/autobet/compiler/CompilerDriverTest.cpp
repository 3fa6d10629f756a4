// CompileAutobets / CompileALLAutobets: the passes in order, the link of the active seats,
// relocation, the link messages and the guard against re-entry.
#include "autobet/compiler/EditorLink.h"
#include "autobet/compiler/Linker.h"
#include "core/Errors.h"
#include "platform/Platform.h"

#include "../../support/ScriptedMessageBox.h"
#include "CompilerTestSupport.h"

namespace {

// Link errors name the player of the failing seat, so this fixture names four more seats beside
// the base's seat 3. The box it holds records what would be shown, for the tests to read.
class LinkTest : public CompilerTest {
protected:
    void SetUp() override
    {
        // The base resets the whole state, so it has to run before the names are set.
        CompilerTest::SetUp();
        Game.PlayerNames[1] = "Bob";
        Game.PlayerNames[2] = "Cy";
        Game.PlayerNames[4] = "Dee";
        Game.PlayerNames[5] = "Eve";
    }
    void Activate(int seat, const std::vector<std::string>& lines)
    {
        SetScript(seat, lines);
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        AutoBet.AutoBetActive[0] = FlagOn;
    }
    ScriptedMessageBox boxes;
};

TEST_F(LinkTest, WorkedExampleOfALink)
{
    // Seat 1: ten records and four strings; seat 2: a label "top" and a GoTo to it.
    Activate(1, {"\"a\" : \"b\" : \"c\" : \"d\""});
    Activate(2, {"\"top\" :", "GoTo \"top\""});
    CompileALLAutobets();
    ASSERT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
    EXPECT_TRUE(boxes.Shown.empty());
    // Entry 0, ten records of seat 1 and seven of seat 2. Seat 2's block therefore starts at
    // record 11.
    ASSERT_EQ(AutoBet.LinkedProgram.size(), 18u);
    // Seat 2's label was string 1 and becomes 1 + 4 = 5. The GoTo's reference was record 3 and
    // becomes 3 + 10 = 13, which is where the label record now stands.
    EXPECT_EQ(RecordsText(AutoBet.LinkedProgram, 11), "-3:2 101:0 -71:5 102:0 14:0 -51:13 103:0");
    ASSERT_EQ(AutoBet.LinkedStrings.size(), 7u);
    EXPECT_EQ(AutoBet.LinkedStrings[5].Text, "top");
    // A label's position is a record index and moves by the ten records, not by the four strings.
    // The reference's entry holds 0 and is not moved.
    EXPECT_EQ(AutoBet.LinkedStrings[5].Position, 13);
    EXPECT_EQ(AutoBet.LinkedStrings[6].Text, "top");
    EXPECT_EQ(AutoBet.LinkedStrings[6].Position, 0);
    EXPECT_EQ(RecordsText(AutoBet.LinkedProgram, 1).substr(0, 10), "-3:1 101:0");
}

TEST_F(LinkTest, NoActiveSeatLinksNothing)
{
    CompileALLAutobets();
    EXPECT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
    // Only the filler entry 0 remains in both tables. Having nothing to link still counts as a
    // successful link.
    EXPECT_EQ(AutoBet.LinkedProgram.size(), 1u);
    EXPECT_EQ(AutoBet.LinkedStrings.size(), 1u);
}

TEST_F(LinkTest, OneSeatKeepsItsValues)
{
    Activate(4, {"if bankroll > 0 then", "show message \"x\"", "endif"});
    SetScript(3, {});
    CompileErrorSpan span;
    ASSERT_TRUE(CompileAutobets(4, span));
    // A copy is needed, because the link compiles the seat again into the same ScriptTokens. With
    // no block in front of it, the seat moves by 0 and must come out unchanged.
    const TokenProgram alone = AutoBet.ScriptTokens;
    CompileALLAutobets();
    ASSERT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
    EXPECT_EQ(RecordsText(AutoBet.LinkedProgram), RecordsText(alone));
}

TEST_F(LinkTest, EmptyScriptIsATwoRecordBlock)
{
    Activate(1, {"' nothing to do", ""});
    CompileALLAutobets();
    EXPECT_EQ(RecordsText(AutoBet.LinkedProgram), "-3:1 103:0");
}

TEST_F(LinkTest, LaterSeatsMoveByTheRecordsAndStringsBeforeThem)
{
    Activate(3, {"show message \"one\" : show message \"two\" :", "bankroll = 1 : bankroll = 2"});
    Activate(5, {"10 :", "if bankroll > 0 then", "show message \"x\" : show message \"\" : show message date$", "endif",
                 "goto 10"});
    CompileErrorSpan span;
    ASSERT_TRUE(CompileAutobets(3, span));
    // Entry 0 is not counted: P and Q are the numbers of records and strings by which seat 5 has
    // to move.
    const std::size_t P = AutoBet.ScriptTokens.size() - 1;
    const std::size_t Q = AutoBet.ScriptStrings.size() - 1;
    ASSERT_EQ(Q, 2u);
    ASSERT_TRUE(CompileAutobets(5, span));
    const TokenProgram seat5 = AutoBet.ScriptTokens;
    CompileALLAutobets();
    ASSERT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
    const TokenProgram& linked = AutoBet.LinkedProgram;
    // The filler entry 0 appears once in the linked program, then P records of seat 3, then the
    // records of seat 5 without their own filler.
    ASSERT_EQ(linked.size(), 1 + P + seat5.size() - 1);
    for (std::size_t j = 1; j < seat5.size(); ++j) {
        const TokenRecord& before = seat5[j];
        const TokenRecord& after = linked[P + j];
        EXPECT_EQ(after.Kind, before.Kind);
        double expected = before.Value;
        // The record after a GoTo has to be tested first. For goto 10 it is a TkNumber, which the
        // other branches would leave in place although it holds a record index.
        if (seat5[j - 1].Kind == TkGoto) expected += static_cast<double>(P);   // a record index, not a string
        else if (IsStatementKeyword(before.Kind) && before.Value > 0) expected += static_cast<double>(P);
        else if ((before.Kind == TkString || before.Kind == TkLabel) && before.Value > 0)
            expected += static_cast<double>(Q);
        EXPECT_EQ(after.Value, expected) << "record " << j;
    }
    // The GOTO's number reference points at the label record of its own block.
    std::size_t gotoAt = 0;
    for (std::size_t i = P + 1; i < linked.size(); ++i)
        if (linked[i].Kind == TkGoto) gotoAt = i;
    ASSERT_GT(gotoAt, 0u);
    EXPECT_EQ(linked[gotoAt + 1].Kind, TkNumber);
    EXPECT_EQ(linked[static_cast<std::size_t>(linked[gotoAt + 1].Value)].Kind, TkLabel);
    // Label entries move by the program offset.
    ASSERT_EQ(AutoBet.LinkedStrings.size(), Q + 3);
    const StringEntry& label = AutoBet.LinkedStrings[Q + 2];
    EXPECT_EQ(label.Text, "10");
    EXPECT_EQ(linked[static_cast<std::size_t>(label.Position)].Kind, TkLabel);
}

TEST_F(LinkTest, FirstFailingSeatIsNamedAndLaterSeatsAreNotCompiled)
{
    Activate(2, {"bet 5 on feild"});
    Activate(4, {"bet 5 on fiald"});
    CompileALLAutobets();
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    // Seat 4 is misspelt as well, so a single box shows that the link stopped at seat 2.
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(Visible(boxes.Shown[0].Text),
              "Cy's auto-bet script contains an error which must be corrected before you can run it.||Select Cy on the "
              "auto-bet screen and click the \"Check Script\" button to see the error.");
    EXPECT_EQ(boxes.Shown[0].Title, "Auto-bet script error");
    EXPECT_EQ(boxes.Shown[0].Flags, 513);
    EXPECT_EQ(Visible(Messages.MessageText).find("Cy's"), 0u);
}

TEST_F(LinkTest, ASecondSeatInErrorIsNamed)
{
    Activate(2, {"bet 5 on field"});
    Activate(4, {"bet 5 on fiald"});
    CompileALLAutobets();
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text.rfind("Dee's", 0), 0u);
    // A later failure does not take back blocks already linked. AutoBetsCompiled at 0 is the sign
    // that the linked program is not complete.
    EXPECT_EQ(AutoBet.LinkedProgram[1].Kind, TkSeat);   // seat 2 stays linked
}

TEST_F(LinkTest, ABrokenBlockIsReportedNotLinked)
{
    // The Then at record 3 points to record 40 of a program that ends at record 4.
    TokenProgram bad{TokenRecord{}, {TkSeat, 1}, {TkMarker + 1, 0}, {TkThen, 40}, {TkMarker + 2, 0}};
    StringTable strings{StringEntry{}};
    TokenProgram linked{TokenRecord{}};
    StringTable linkedStrings{StringEntry{}};
    EXPECT_THROW(LinkSeatProgram(bad, strings, linked, linkedStrings), RunTimeError);
    // The throw comes before anything is appended, so the linked program still holds only its
    // entry 0.
    EXPECT_EQ(linked.size(), 1u);
}

TEST_F(LinkTest, ShownScriptIsStoredBeforeTheLink)
{
    Activate(1, {"bet 5 on feild"});
    AutoBet.AutoBetWindowOpen = FlagOn;
    AutoBet.AutoBetEditorPlayer = 1;
    ScriptEditorLink link;
    // The stored script has a misspelt word and the callback replaces it with a correct one. The
    // link can only succeed if the callback runs before the seat is compiled.
    link.StoreEditorScript = [] { SetScript(1, {"bet 5 on field"}); };
    InstallScriptEditorLink(link);
    CompileALLAutobets();
    InstallScriptEditorLink({});
    EXPECT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
}

TEST_F(CompilerTest, PassesStopAtTheFirstError)
{
    // A bracket error (pass 2) is reported before the missing ENDIF (pass 6).
    const auto result = CompileScript({"if (bankroll > 1) then", "bankroll = (2"});
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "Missing or improperly placed parenthesis.");
    EXPECT_EQ(result.Span.FirstLine, 2);
}

TEST_F(CompilerTest, EachCompilationStartsFromEmptyTablesAndBuffers)
{
    // Leaves both buffers with a wrong size and old contents, so the sizes and zeros below can
    // only come from the compile.
    AutoBet.StatementBuffer.assign(5, TokenRecord{TkNumber, 7});
    AutoBet.GosubStack.assign(3, 9);
    ASSERT_TRUE(CompileScript({"show message \"a\""}).Ok);
    ASSERT_TRUE(CompileScript({"show message \"b\""}).Ok);
    // Entry 0 and "b"; the "a" of the first compile is gone.
    EXPECT_EQ(AutoBet.ScriptStrings.size(), 2u);
    EXPECT_EQ(AutoBet.ScriptStrings[1].Text, "b");
    ASSERT_EQ(AutoBet.StatementBuffer.size(), 201u);
    EXPECT_EQ(AutoBet.StatementBuffer[1].Kind, 0);
    ASSERT_EQ(AutoBet.GosubStack.size(), 21u);
    EXPECT_EQ(AutoBet.GosubStack[0], 0);
}

TEST_F(CompilerTest, CompilingIsRefusedWhileAutoBettingRuns)
{
    Game.AutoBettingRunning = FlagOn;
    // The script itself is correct, so the refusal can only come from the running flag.
    SetScript(3, {"bet 5 on field"});
    CompileErrorSpan span;
    EXPECT_FALSE(CompileAutobets(3, span));
    EXPECT_EQ(span.FirstLine, 1);
    EXPECT_EQ(Messages.MessageText,
              "A script can't be compiled while auto-betting runs or another script is being compiled.");
    // A link asked for meanwhile leaves the running program alone.
    AutoBet.LinkedProgram = {TokenRecord{}, {TkSeat, 1}, {TkMarker + 1, 0}};
    AutoBet.AutoBetsCompiled = FlagOn;
    AutoBet.AutoBetActive[3] = FlagOn;
    CompileALLAutobets();
    // Entry 0 and the two records set above. Seat 3 is active, so a link that went ahead would
    // have replaced them.
    EXPECT_EQ(AutoBet.LinkedProgram.size(), 3u);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, FlagOn);
}

TEST_F(CompilerTest, CompilingIsRefusedInsideAnotherCompilation)
{
    // A window event handled while the expression check yields must not start a compile.
    bool refused = false;
    InstallYieldHook([&] {
        CompileErrorSpan inner;
        // The inner call must be refused and still set a line in its span, as the refusal during
        // auto-betting does.
        refused = !CompileAutobets(3, inner) && inner.FirstLine == 1;
    });
    const auto result = CompileScript({"bankroll = 1"});
    // The hook refers to a local variable of this test and has to be removed before the test
    // returns.
    InstallYieldHook({});
    EXPECT_TRUE(result.Ok);
    EXPECT_TRUE(refused);
    // The refused inner call must not disturb the outer one, which clears the flag itself when it
    // ends.
    EXPECT_EQ(AutoBet.CompileInProgress, 0);
}

TEST_F(CompilerTest, AFaultPointsAtTheEndOfTheEditorText)
{
    ScriptText lines = ScriptTextOf({"bankroll = 1 :", "date$", "' last line"});
    ScriptEditorLink link;
    link.EditorLines = &lines;
    InstallScriptEditorLink(link);
    const auto result = CompileScript({"bankroll = 1 :", "date$", "' last line"});
    InstallScriptEditorLink({});
    EXPECT_EQ(result.Message, "An unidentified compile error occurred.");
    EXPECT_EQ(result.Span.FirstLine, 3);
    EXPECT_EQ(result.Span.LastLine, 3);
    EXPECT_EQ(result.Span.FirstColumn, 11);
    EXPECT_EQ(result.Span.LastColumn, 11);
    EXPECT_NE(Game.LastErrorText.find("occurred, at: CompileAutobets"), std::string::npos);
}

TEST_F(CompilerTest, TheHotKeyScriptTakesTheCurrentPlayer)
{
    Game.CurrentPlayer = 5;
    SetScript(0, {"bankroll = place6"});
    CompileErrorSpan span;
    ASSERT_TRUE(CompileAutobets(0, span));
    // The block is headed by seat 0, but the -13 qualifiers carry 5, the current player, where a
    // seat's own script carries its seat number.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens), "-3:0 101:0 -12:1301 -13:5 -14:3 50:0 -11:33 -13:5 -14:3 -15:1 -16:33 102:0");
}

// "cs1 = 1 + 1 + ..." with `terms` terms, `perLine` of them to a line.
std::vector<std::string> SumOfOnes(int terms, int perLine)
{
    // The first term is already in place, so the loop adds terms - 1 more.
    std::vector<std::string> lines{"cs1 = 1"};
    for (int term = 1; term < terms; ++term) {
        // A new line starts at each multiple of perLine: 5,100 terms by 100 give 51 lines, while
        // 100,000 by 100,000 stay on one.
        if (term % perLine == 0) lines.emplace_back();
        lines.back() += " + 1";
    }
    return lines;
}

// Past its limit a line or a statement is refused at once, with a message that says so; up to
// it, it is taken (the checks and the run cost the square of a statement's length).
TEST_F(CompilerTest, LinesAndStatementsPastTheirLimitAreRefused)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        std::string Message;      // empty: compiles
        std::string Span;
    };
    // The apostrophe, a blank and 32,765 letters make exactly 32,767 characters. A comment counts
    // towards the limit like other text.
    const std::string longComment = "' " + std::string(32765, 'x');
    // A sum of n terms has 2n + 1 elements: cs1, =, n ones and n - 1 plus signs. 4,990 terms give
    // 9,981 and pass; 5,100 give 10,201 and are refused. The single line of 100,000 terms breaks
    // both limits and gets the message for the line. A refused statement's span ends at the start
    // of the line after it, so 51 lines end at 52:0.
    const std::vector<Case> cases = {
        {"a line of 32,767 characters", {"cs1 = 1 :", longComment}, "", ""},
        {"a line of 32,768 characters", {"cs1 = 1 :", longComment + "x"},
         "Line too long.||A script line may hold at most 32,767 characters.", "2:0-0:0"},
        {"one line of 100,000 terms", SumOfOnes(100000, 100000),
         "Line too long.||A script line may hold at most 32,767 characters.", "1:0-0:0"},
        {"a statement of 4,990 terms over 50 lines", SumOfOnes(4990, 100), "", ""},
        {"a statement of 5,100 terms over 51 lines", SumOfOnes(5100, 100),
         "Statement too long.||A statement may hold at most 10,000 elements (names, numbers, operators and brackets).",
         "1:0-52:0"},
        {"a statement of 100,000 terms over 1,000 lines", SumOfOnes(100000, 100),
         "Statement too long.||A statement may hold at most 10,000 elements (names, numbers, operators and brackets).",
         "1:0-1001:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = CompileScript(c.Lines);
        EXPECT_EQ(result.Ok, c.Message.empty());
        EXPECT_EQ(result.Message, c.Message);
        if (!c.Span.empty()) {
            EXPECT_EQ(std::to_string(result.Span.FirstLine) + ":" + std::to_string(result.Span.FirstColumn) + "-" +
                          std::to_string(result.Span.LastLine) + ":" + std::to_string(result.Span.LastColumn),
                      c.Span);
        }
    }
}

}  // namespace
