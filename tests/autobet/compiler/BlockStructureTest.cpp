// Editor line depths and auto-indent, written for the seat the Auto-Bet window shows.
#include "autobet/compiler/EditorLink.h"

#include "CompilerTestSupport.h"

namespace {

class EditorDepths : public CompilerTest {
protected:
    void Show(const std::vector<std::string>& script, bool autoIndent)
    {
        lines.assign(1, std::string());
        lines.insert(lines.end(), script.begin(), script.end());
        count = static_cast<std::int32_t>(script.size());
        depths.assign(lines.size(), 7);
        indent = autoIndent ? FlagOn : 0;
        ScriptEditorLink link;
        link.EditorLines = &lines;
        link.EditorLineDepths = &depths;
        link.EditorLineCount = &count;
        link.AutoIndent = &indent;
        InstallScriptEditorLink(link);
        AutoBet.AutoBetWindowOpen = FlagOn;
        AutoBet.AutoBetEditorPlayer = 3;
        result = CompileScript(script);
        InstallScriptEditorLink({});
    }
    std::vector<std::string> lines;
    std::vector<std::int32_t> depths;
    std::int32_t count = 0;
    std::int32_t indent = 0;
    CompileResult result;
};

TEST_F(EditorDepths, IfBlockIsIndentedByItsLevel)
{
    Show({"If comps > 1 Then", "bankroll = 2", "EndIf"}, true);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(lines[1], "If comps > 1 Then");
    EXPECT_EQ(lines[2], "   bankroll = 2");
    EXPECT_EQ(lines[3], "EndIf");
    EXPECT_EQ(depths[1], 1);
    EXPECT_EQ(depths[2], 1);
    EXPECT_EQ(depths[3], 0);
}

TEST_F(EditorDepths, NestedBlocksAndBlankLines)
{
    Show({"Do", "  If comps > 1 Then", "", "ExitDo", "   EndIf", "Loop", "bankroll = 1"}, true);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(lines[1], "Do");
    EXPECT_EQ(lines[2], "   If comps > 1 Then");
    EXPECT_EQ(lines[3], "      ");
    EXPECT_EQ(lines[4], "      ExitDo");
    EXPECT_EQ(lines[5], "   EndIf");
    EXPECT_EQ(lines[6], "Loop");
    EXPECT_EQ(lines[7], "bankroll = 1");
    EXPECT_EQ(depths[1], 1);
    EXPECT_EQ(depths[2], 2);
    EXPECT_EQ(depths[4], 2);
    EXPECT_EQ(depths[5], 2);   // a closing keyword's line is set inside its block
    EXPECT_EQ(depths[6], 1);
    EXPECT_EQ(depths[7], 0);
}

TEST_F(EditorDepths, WithoutAutoIndentOnlyDepthsChange)
{
    Show({"If comps > 1 Then", "bankroll = 2", "EndIf"}, false);
    ASSERT_TRUE(result.Ok) << result.Message;
    EXPECT_EQ(lines[2], "bankroll = 2");
    EXPECT_EQ(depths[2], 1);
}

TEST_F(CompilerTest, OtherSeatsLeaveTheEditorAlone)
{
    std::vector<std::string> lines{"", "If comps > 1 Then", "bankroll = 2", "EndIf"};
    std::vector<std::int32_t> depths(4, 5);
    std::int32_t count = 3;
    std::int32_t indent = FlagOn;
    InstallScriptEditorLink({{}, &lines, &depths, &count, &indent});
    AutoBet.AutoBetWindowOpen = FlagOn;
    AutoBet.AutoBetEditorPlayer = 2;
    const auto result = CompileScript({"If comps > 1 Then", "bankroll = 2", "EndIf"});
    InstallScriptEditorLink({});
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(lines[2], "bankroll = 2");
    EXPECT_EQ(depths[2], 5);
}

}  // namespace
