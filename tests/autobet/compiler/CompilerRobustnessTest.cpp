// Scripts made of random words of the language never crash the compiler, and every
// error comes back with a whole span that runs forwards.
#include <random>

#include "../../support/ScriptedMessageBox.h"
#include "autobet/compiler/BlockStructure.h"
#include "autobet/compiler/EditorLink.h"
#include "autobet/compiler/Vocabulary.h"
#include "CompilerTestSupport.h"
#include "core/Errors.h"

namespace {

TEST_F(CompilerTest, RandomScriptsFailCleanly)
{
    // The fixed seed and plain remainders give the same scripts on each run and platform; the
    // standard's distributions may differ between libraries.
    std::mt19937 random(2024);
    std::vector<std::string> words;
    for (int k = 1; k <= VocabularyFixedRowCount; ++k) {
        std::string phrase(VocabularyFixedRow(k).Phrase);
        // Leaves out phrases that contain a capital letter.
        if (phrase.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) words.push_back(phrase);
    }
    // Adds what the vocabulary does not supply: numbers, strings, one of them left open, brackets,
    // a comment sign and the name of seat 3's player.
    for (const char* extra : {"5", "2.5", "\"x\"", "\"\"", "date$", "10", ":", "(", ")", "'", "\"open", "ann"})
        words.emplace_back(extra);
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> lines;
        const int lineCount = 1 + static_cast<int>(random() % 6);
        for (int l = 0; l < lineCount; ++l) {
            std::string line;
            const int count = static_cast<int>(random() % 7);
            for (int w = 0; w < count; ++w) line += words[random() % words.size()] + " ";
            lines.push_back(line);
        }
        const auto result = CompileScript(lines);
        if (result.Ok) continue;
        ++failures;
        SCOPED_TRACE(lines.empty() ? std::string() : lines[0]);
        EXPECT_FALSE(result.Message.empty());
        EXPECT_GE(result.Span.FirstLine, 1);
        if (result.Span.LastLine != 0) {   // 0: the line alone
            EXPECT_LE(result.Span.FirstLine, result.Span.LastLine);
        }
        // A span may end at the start of the line after the last one, hence the + 1.
        EXPECT_LE(result.Span.LastLine, lineCount + 1);
        if (result.Span.FirstLine == result.Span.LastLine && result.Span.LastColumn != 0) {
            EXPECT_LE(result.Span.FirstColumn, result.Span.LastColumn);
        }
    }
    // Scripts that compile are skipped above, so without this count the test could pass with no
    // span checked.
    EXPECT_GT(failures, 100);
}

TEST_F(CompilerTest, GotoAfterOtherWordsNeedsAColon)
{
    // The tokeniser always opens a statement at a keyword; this program has a GOSUB and
    // its target followed by a GOTO in the same statement.
    AutoBet.ScriptTokens = {TokenRecord{}, {TkSeat, 3}, {TkMarker + 1, 0}, {TkLabel, 1}, {TkMarker + 1, 3},
                            {TkGosub, 0},  {TkNumber, 10}, {TkGoto, 0}, {TkNumber, 10}, {TkMarker + 2, 0}};
    AutoBet.ScriptStrings = {StringEntry{}, {"10", 3}};
    CompileErrorSpan span;
    CompileLogic(3, span);
    EXPECT_EQ(Messages.MessageText, "GOTO or GOSUB here should be preceded with a colon :");
    EXPECT_EQ(span.FirstLine, 1);
    EXPECT_EQ(span.FirstColumn, 3);
    EXPECT_EQ(span.LastLine, 2);
    // The number 10 has been replaced by 3, the record index of the label with that text.
    EXPECT_EQ(AutoBet.ScriptTokens[6].Value, 3);   // the GOSUB was resolved first
}

TEST_F(CompilerTest, AFailedLinkIsReportedNotSilent)
{
    ScriptedMessageBox boxes;
    SetScript(1, {"bet 5 on field"});
    // The script is correct, so the failure comes from the callback alone, which throws while the
    // editor's text is being stored.
    AutoBet.AutoBetActive[1] = AutoBet.AutoBetActive[0] = FlagOn;
    AutoBet.AutoBetWindowOpen = FlagOn;
    ScriptEditorLink link;
    link.StoreEditorScript = [] { throw RunTimeError(ErrOutOfMemory); };
    InstallScriptEditorLink(link);
    CompileALLAutobets();
    InstallScriptEditorLink({});
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(Visible(boxes.Shown[0].Text), "The auto-bet scripts could not be linked.||Out of memory");
    EXPECT_NE(Game.LastErrorText.find("occurred, at: CompileALLAutobets"), std::string::npos);
    // The flag has to be cleared on the way out of a throw as well, or each later compile would be
    // refused.
    EXPECT_EQ(AutoBet.CompileInProgress, 0);
}

}  // namespace
