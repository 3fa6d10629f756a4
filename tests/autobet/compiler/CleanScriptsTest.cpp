// Whole scripts that compile clean, record by record against hand-worked programs.
#include "CompilerTestSupport.h"

namespace {

TEST_F(CompilerTest, ConditionWithABet)
{
    const auto result = CompileScript({"If bankroll > 100 Then", "   bet 5 on passline", "EndIf"});
    ASSERT_TRUE(result.Ok) << result.Message;
    // THEN (record 11) continues at the ENDIF, record 22.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens),
              "-3:3 101:0 1:0 101:2 -11:1301 -13:3 -14:3 53:0 -31:100 101:18 9:22 102:0 "
              "-61:481 -31:5 50:0 -12:43 -13:3 -14:3 -15:1 -16:33 103:0 12:0 104:0");
}

TEST_F(CompilerTest, LoopLabelAndSubroutine)
{
    const auto result = CompileScript(
        {"\"top\" :", "Do", "  If dice total = 7 Then ExitDo", "  EndIf", "Loop", "show message \"Done\"", "GoSub \"top\""});
    ASSERT_TRUE(result.Ok) << result.Message;
    // Do at record 5 and Loop at record 19 hold each other's index. Then at 13 points to the EndIf
    // at 17, and ExitDo at 15 to the Loop at 19. The GoSub's string record ends up with 3, the
    // record of the label, not the number of its string entry.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens),
              "-3:3 101:0 -71:1 102:0 16:19 103:0 1:0 103:4 -11:3510 50:0 -31:7 103:20 9:17 103:24 18:19 "
              "104:0 12:0 105:0 17:5 106:0 -61:210 -51:2 107:0 15:0 -51:3 108:0");
    // Entry 0 is a filler, so three texts make four entries. A label's declaration keeps its
    // record index in Position, here 3; the GoSub's own "top" is a separate entry that stays at 0.
    ASSERT_EQ(AutoBet.ScriptStrings.size(), 4u);
    EXPECT_EQ(AutoBet.ScriptStrings[1].Text, "top");
    EXPECT_EQ(AutoBet.ScriptStrings[1].Position, 3);
    EXPECT_EQ(AutoBet.ScriptStrings[2].Text, "Done");
    EXPECT_EQ(AutoBet.ScriptStrings[2].Position, 0);
    EXPECT_EQ(AutoBet.ScriptStrings[3].Text, "top");
    EXPECT_EQ(AutoBet.ScriptStrings[3].Position, 0);
}

TEST_F(CompilerTest, BetGroupAndListFunction)
{
    const auto result = CompileScript({"take down inside place bets : cs5 = highest(place6, 2)"});
    ASSERT_TRUE(result.Ok) << result.Message;
    // The phrase "inside place bets" unfolds into four bets, 32 to 35, each with its full set of
    // qualifiers and joined by the same 75 record that stands for the comma in highest(place6, 2).
    // Marker 101:29 puts the second statement right behind the colon, the 29th character.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens),
              "-3:3 101:0 -61:460 -12:32 -13:3 -14:3 -15:1 -16:33 75:0 -12:33 -13:3 -14:3 -15:1 -16:33 75:0 "
              "-12:34 -13:3 -14:3 -15:1 -16:33 75:0 -12:35 -13:3 -14:3 -15:1 -16:33 101:29 -12:105 -13:3 50:0 "
              "-1:126 20:1 -11:33 -13:3 -14:3 -15:1 -16:33 75:0 -31:2 21:1 0:0 102:0");
}

TEST_F(CompilerTest, IfElseIfElseTargets)
{
    const auto result = CompileScript({"If comps > 1 Then", "bankroll = 1", "ElseIf comps > 2 Then", "bankroll = 2",
                                       "Else", "bankroll = 3", "EndIf"});
    ASSERT_TRUE(result.Ok) << result.Message;
    const TokenProgram& t = AutoBet.ScriptTokens;
    // Sorts record indexes by kind. The bounds keep out operands, whose kinds are negative, and
    // brackets, operators and markers, which start at 20.
    std::vector<std::size_t> at[20];
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i].Kind > 0 && t[i].Kind < 20) at[t[i].Kind].push_back(i);
    ASSERT_EQ(at[TkThen].size(), 2u);
    ASSERT_EQ(at[TkElseIf].size(), 1u);
    ASSERT_EQ(at[TkElse].size(), 1u);
    ASSERT_EQ(at[TkEndIf].size(), 1u);
    // Each Then points to the keyword of the next branch, while ElseIf and Else both point to the
    // closing EndIf.
    EXPECT_EQ(t[at[TkThen][0]].Value, static_cast<double>(at[TkElseIf][0]));
    EXPECT_EQ(t[at[TkThen][1]].Value, static_cast<double>(at[TkElse][0]));
    EXPECT_EQ(t[at[TkElseIf][0]].Value, static_cast<double>(at[TkEndIf][0]));
    EXPECT_EQ(t[at[TkElse][0]].Value, static_cast<double>(at[TkEndIf][0]));
}

TEST_F(CompilerTest, NestedLoopsPointAtTheirOwnEnds)
{
    const auto result = CompileScript({"Do : Do : ExitDo : Loop : ExitDo : Loop"});
    ASSERT_TRUE(result.Ok) << result.Message;
    const TokenProgram& t = AutoBet.ScriptTokens;
    std::vector<std::size_t> dos, loops, exits;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].Kind == TkDo) dos.push_back(i);
        if (t[i].Kind == TkLoop) loops.push_back(i);
        if (t[i].Kind == TkExitDo) exits.push_back(i);
    }
    ASSERT_EQ(dos.size(), 2u);
    // The lists are in program order, so the outer Do comes first but the inner Loop does: dos[0]
    // pairs with loops[1], and dos[1] with loops[0].
    EXPECT_EQ(t[dos[0]].Value, static_cast<double>(loops[1]));
    EXPECT_EQ(t[dos[1]].Value, static_cast<double>(loops[0]));
    EXPECT_EQ(t[loops[0]].Value, static_cast<double>(dos[1]));
    EXPECT_EQ(t[loops[1]].Value, static_cast<double>(dos[0]));
    EXPECT_EQ(t[exits[0]].Value, static_cast<double>(loops[0]));
    EXPECT_EQ(t[exits[1]].Value, static_cast<double>(loops[1]));
}

TEST_F(CompilerTest, LongStatementsGrowTheCheckBuffer)
{
    std::string line = "bankroll = 1";
    for (int i = 0; i < 124; ++i) line += " + 1";
    const auto result = CompileScript({line});
    ASSERT_TRUE(result.Ok) << result.Message;
    // bankroll, = and 1, with 124 pairs of + and 1, make 251 elements, one less than the size
    // asked for.
    EXPECT_GE(AutoBet.CheckBuffer.size(), 252u);
}

TEST_F(CompilerTest, ABracketEndsAQualifierRun)
{
    // The group stays whole: the run before it and the run after it fold apart.
    const auto result = CompileScript({"bankroll = (comps) + bankroll"});
    ASSERT_TRUE(result.Ok) << result.Message;
    // Kind -12 is the variable assigned to, -11 one that is read. comps sits alone between 20:1
    // and 21:1 with its own qualifiers.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens),
              "-3:3 101:0 -12:1301 -13:3 -14:3 50:0 20:1 -11:1100 -13:3 -14:3 21:1 65:0 -11:1301 -13:3 -14:3 102:0");
    const auto split = CompileScript({"bankroll = bankroll (comps) last hand"});
    EXPECT_FALSE(split.Ok);
    EXPECT_EQ(split.Message, "Ambiguous variable references");
}

}  // namespace
