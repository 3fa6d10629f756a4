// Editor line depths and auto-indent, written for the seat the Auto-Bet window shows.
#include "autobet/compiler/EditorLink.h"

#include "CompilerTestSupport.h"

namespace {

class EditorDepths : public CompilerTest {
protected:
    void Show(const std::vector<std::string>& script, bool autoIndent)
    {
        lines = ScriptTextOf(script);
        // 7 is a depth no test here expects, so a 0, 1 or 2 found later must have been written by
        // the compile.
        for (ScriptLine& line : lines) line.Depth = 7;
        indent = autoIndent ? FlagOn : 0;
        ScriptEditorLink link;
        link.EditorLines = &lines;
        link.AutoIndent = &indent;
        InstallScriptEditorLink(link);
        AutoBet.AutoBetWindowOpen = FlagOn;
        AutoBet.AutoBetEditorPlayer = 3;
        result = CompileScript(script);
        // The link holds pointers to members of this fixture; an empty link takes them out before
        // the fixture is destroyed.
        InstallScriptEditorLink({});
    }
    // The editor's lines; Text(L) and Depth(L) read line L.
    const std::string& Text(std::size_t L) const { return lines[L].Text; }
    std::int32_t Depth(std::size_t L) const { return lines[L].Depth; }
    ScriptText lines;
    std::int32_t indent = 0;
    CompileResult result;
};

TEST_F(EditorDepths, IfBlockIsIndentedByItsLevel)
{
    Show({"If comps > 1 Then", "bankroll = 2", "EndIf"}, true);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(Text(1), "If comps > 1 Then");
    EXPECT_EQ(Text(2), "   bankroll = 2");
    EXPECT_EQ(Text(3), "EndIf");
    EXPECT_EQ(Depth(1), 1);
    EXPECT_EQ(Depth(2), 1);
    EXPECT_EQ(Depth(3), 0);
}

TEST_F(EditorDepths, NestedBlocksAndBlankLines)
{
    Show({"Do", "  If comps > 1 Then", "", "ExitDo", "   EndIf", "Loop", "bankroll = 1"}, true);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(Text(1), "Do");
    EXPECT_EQ(Text(2), "   If comps > 1 Then");
    // A blank line inside blocks is filled as well: two levels of three blanks each.
    EXPECT_EQ(Text(3), "      ");
    EXPECT_EQ(Text(4), "      ExitDo");
    EXPECT_EQ(Text(5), "   EndIf");
    EXPECT_EQ(Text(6), "Loop");
    EXPECT_EQ(Text(7), "bankroll = 1");
    EXPECT_EQ(Depth(1), 1);
    EXPECT_EQ(Depth(2), 2);
    EXPECT_EQ(Depth(4), 2);
    EXPECT_EQ(Depth(5), 2);   // a closing keyword's line is set inside its block
    EXPECT_EQ(Depth(6), 1);
    EXPECT_EQ(Depth(7), 0);
}

TEST_F(EditorDepths, WithoutAutoIndentOnlyDepthsChange)
{
    Show({"If comps > 1 Then", "bankroll = 2", "EndIf"}, false);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(Text(2), "bankroll = 2");
    EXPECT_EQ(Depth(2), 1);
}

TEST_F(CompilerTest, OtherSeatsLeaveTheEditorAlone)
{
    ScriptText lines = ScriptTextOf({"If comps > 1 Then", "bankroll = 2", "EndIf"});
    for (ScriptLine& line : lines) line.Depth = 5;
    std::int32_t indent = FlagOn;
    InstallScriptEditorLink({{}, &lines, &indent});
    AutoBet.AutoBetWindowOpen = FlagOn;
    // CompileScript takes seat 3 unless told otherwise, so the editor shows another seat than the
    // one compiled, and both text and depth must stay as they were set.
    AutoBet.AutoBetEditorPlayer = 2;
    const auto result = CompileScript({"If comps > 1 Then", "bankroll = 2", "EndIf"});
    InstallScriptEditorLink({});
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(lines[2].Text, "bankroll = 2");
    EXPECT_EQ(lines[2].Depth, 5);
}

}  // namespace
