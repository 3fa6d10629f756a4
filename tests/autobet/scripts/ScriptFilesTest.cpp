// Script files: reading a seat's script, pasting a file at the caret, saving atomically.
#include "ScriptTestSupport.h"

#include <filesystem>
#include <functional>

#include "autobet/compiler/Compiler.h"
#include "autobet/scripts/ScriptFiles.h"
#include "core/MessageBox.h"
#include "core/GameState.h"
#include "platform/SafeFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/UserNames.h"
#include "table/LiveLayerRules.h"

namespace {

// Drives OpenAutoBets, SaveAutoBets and the line helpers behind them against real files in a
// temporary folder. A typical test presets the global state in AutoBet and AutoBetEditor, writes a
// file, makes one call and compares the seat's lines, the editor's lines and the saved bytes.
// OpenAutoBets answers -1 for success and 0 for failure, and the state flags use -1 for set.
// PasteFromFileMode and HotKeyRunning change what the same open call does, so they are set just
// before it and cleared right after.
class ScriptFiles : public ScriptTest {
protected:
    // The hook goes here and not in the test body, so it is removed even when an ASSERT ends a
    // test early. Left in place it could make later saves fail.
    void TearDown() override
    {
        InstallWriteFaultHook(nullptr);
        ScriptTest::TearDown();
    }
    // Paste mode around one call, as the Paste from file command does it.
    std::int32_t Paste(const std::string& path)
    {
        // With this flag set, OpenAutoBets inserts the file at the caret instead of replacing the
        // script. It is cleared before returning, so that a later open in the same test loads
        // normally.
        AutoBetEditor.PasteFromFileMode = -1;
        const std::int32_t result = OpenAutoBets(AutoBet.AutoBetEditorPlayer, path);
        AutoBetEditor.PasteFromFileMode = 0;
        return result;
    }
    void CaretAt(std::int32_t line, std::int32_t column)
    {
        AutoBetEditor.EditorView.SelStartY = AutoBetEditor.EditorView.SelEndY = line;
        AutoBetEditor.EditorView.SelStartX = AutoBetEditor.EditorView.SelEndX = column;
    }
};

TEST_F(ScriptFiles, AFileReadAndSavedAgainKeepsItsBytes)
{
    // Trailing blanks, an empty line, an indent and quotes are all things that a trimming or
    // reformatting step would lose.
    const std::string bytes = "If comps > 1 Then\r\n   bankroll = 2  \r\n\r\n   ' note \"quoted\"\r\nEndIf\r\n";
    const std::string path = Write("press.bet", bytes);
    // Stale values for the flag, the output file and the view, so that the checks below prove the
    // load clears them.
    AutoBet.ScriptModified[3] = -1;
    AutoBetEditor.AutoBetOutputFile[3] = "/out.txt";
    AutoBet.ScriptViews[3] = {4, 1, 1, 1, 4, 4};
    ASSERT_EQ(OpenAutoBets(3, path), -1);
    EXPECT_EQ(SeatTexts(3), (std::vector<std::string>{"If comps > 1 Then", "   bankroll = 2  ", "", "   ' note \"quoted\"", "EndIf"}));
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], path);
    EXPECT_EQ(AutoBet.ScriptModified[3], 0);
    EXPECT_EQ(AutoBetEditor.AutoBetOutputFile[3], "");
    EXPECT_EQ(AutoBet.ScriptViews[3], ScriptViewState{});

    // A second name is used so that the bytes compared come from the save and not from the file
    // written above.
    AutoBet.AutoBetFileNames[3] = PathOf("copy.bet");
    ASSERT_TRUE(SaveAutoBets(3));
    EXPECT_EQ(Read(PathOf("copy.bet")), bytes);
}

// Other editors indent with TABs; the language knows blanks only, so each TAB of a file reads
// as one blank, whichever way the file comes in: a player's seat (the editor's Open, a game's
// scripts), the hot-key seat, a paste at the caret, or a file of the older record format.
TEST_F(ScriptFiles, ATabInAFileReadsAsOneBlankAndTheScriptChecksClean)
{
    const std::string tabbed = "If bankroll > 0 Then\r\n\tbet\t5 on field :\r\n\t\tcs1 = 1\r\nEndIf\r\n";
    // A TAB is not widened to a tab stop: the two TABs before cs1 give two blanks, and the one
    // inside "bet 5" gives one.
    const std::vector<std::string> read{"If bankroll > 0 Then", " bet 5 on field :", "  cs1 = 1", "EndIf"};
    const std::string path = Write("tabbed.bet", tabbed);
    struct Road {
        const char* name;
        SeatIndex seat;
        std::function<std::int32_t()> open;
    };
    const Road roads[] = {
        {"a player's seat", 3, [&] { return OpenAutoBets(3, path); }},
        {"the hot-key seat", 0, [&] {
             LiveLayer.HotKeyRunning = -1;
             const std::int32_t result = OpenAutoBets(0, path);
             LiveLayer.HotKeyRunning = 0;
             return result;
         }},
        {"pasted at the caret", 4, [&] {
             ShowSeat(4, {""});
             return Paste(path);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_EQ(road.open(), -1);
        EXPECT_EQ(SeatTexts(road.seat), read);
        CompileErrorSpan span;
        EXPECT_TRUE(CompileAutobets(road.seat, span)) << Messages.MessageText;
    }

    // A record of the older format reads its TABs as blanks before it is converted.
    const auto record = [](const std::string& text) {
        // A record is 256 bytes, padded with blanks. Replacing as many characters as the text has
        // keeps that length, and the text must stay under 129 characters or the zero bytes would
        // overwrite part of it.
        std::string r(256, ' ');
        r.replace(0, text.size(), text);
        r[128] = r[129] = 0;
        return r;
    };
    const std::string header = record("Kolvarin AutoBets, Data Format 5.0");
    ASSERT_EQ(OpenAutoBets(5, Write("blanks.dta", header + record("bet 5 on passline and field"))), -1);
    const std::vector<std::string> withBlanks = SeatTexts(5);
    // The same statement is loaded once with blanks and once with TABs, and the two results are
    // compared with each other, so the test need not spell out the converted text.
    ASSERT_EQ(OpenAutoBets(5, Write("tabs.dta", header + record("bet 5 on passline\tand\tfield"))), -1);
    EXPECT_EQ(SeatTexts(5), withBlanks);
}

// A script file's text reads as its characters on every road in: a file this program or
// another UTF-8 editor wrote, one that starts with a UTF-8 byte-order mark (which is no part
// of the script), and one an older program wrote in Windows-1252. So the editor counts its
// columns right and the script checks clean.
TEST_F(ScriptFiles, AFilesTextReadsAsItsCharactersWhateverItsCodePage)
{
    struct Road {
        const char* Name;
        SeatIndex Seat;
        std::function<std::int32_t(const std::string& path)> Open;
    };
    const Road roads[] = {
        {"a player's seat", 3, [](const std::string& path) { return OpenAutoBets(3, path); }},
        {"the hot-key seat", 0,
         [](const std::string& path) {
             LiveLayer.HotKeyRunning = -1;
             const std::int32_t result = OpenAutoBets(0, path);
             LiveLayer.HotKeyRunning = 0;
             return result;
         }},
        {"pasted at the caret", 4,
         [this](const std::string& path) {
             ShowSeat(4, {""});
             AutoBetEditor.EditorLines = OneEmptyLine();   // the window shows the seat afresh each time
             // This road runs once for each file, and the previous paste moved the caret, so it is
             // put back at the start of the empty line.
             CaretAt(1, 0);
             return Paste(path);
         }},
    };
    for (const TextFileKind& kind : TextFileKinds()) {
        for (const NameInFile& name : NamesAs(kind.Bytes)) {
            // The kind's leading bytes come before the text and appear in none of the expected
            // lines. The name stands both in a script comment and in a quoted message, so both
            // places are checked.
            const std::string bytes = std::string(kind.Start) + "bankroll = 1 ' " + name.Bytes + "\r\nIf bankroll > 0 Then\r\n" +
                                      "   show message \"" + name.Bytes + "\"\r\nEndIf\r\n";
            const std::vector<std::string> lines{"bankroll = 1 ' " + name.Utf8, "If bankroll > 0 Then",
                                                 "   show message \"" + name.Utf8 + "\"", "EndIf"};
            const std::string path = Write("names.bet", bytes);
            for (const Road& road : roads) {
                SCOPED_TRACE(std::string(kind.Name) + ", " + name.Utf8 + ", " + road.Name);
                ASSERT_EQ(road.Open(path), -1);
                EXPECT_EQ(SeatTexts(road.Seat), lines);
                // The first line has as many columns as characters: 15 and the name's.
                EXPECT_EQ(ColumnCount(SeatTexts(road.Seat)[0]), 15 + ColumnCount(name.Utf8));
                CompileErrorSpan span;
                EXPECT_TRUE(CompileAutobets(road.Seat, span)) << Messages.MessageText;
            }
        }
    }
}

TEST_F(ScriptFiles, LineEndsOtherThanCrLfAreReadToo)
{
    // CR LF together ends one line, a lone LF or CR also ends one, and the final "d" counts
    // although no line end follows it.
    EXPECT_EQ(PlainTextLines({'a', '\n', 'b', '\r', 'c', '\r', '\n', 'd'}), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end closes its line without opening another: two of them give two empty lines, not
    // three.
    EXPECT_EQ(PlainTextLines({'\r', '\n', '\r', '\n'}), (std::vector<std::string>{"", ""}));
}

TEST_F(ScriptFiles, AnEmptyFileGivesAnEmptyScriptShownAsOneLine)
{
    ShowSeat(2, {"old"});
    const std::string path = Write("empty.bet", "");
    ASSERT_EQ(OpenAutoBets(2, path), -1);
    EXPECT_EQ(LineCount(AutoBet.ScriptLines[2]), 0);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{""});
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (empty.bet)");

    AutoBet.AutoBetFileNames[2] = PathOf("out.bet");
    // Seat 2 is the shown seat, so the save takes the editor's single empty line and not the
    // seat's zero lines.
    ASSERT_TRUE(SaveAutoBets(2));
    EXPECT_EQ(Read(PathOf("out.bet")), "\r\n");        // the one empty line shown is saved as such
}

TEST_F(ScriptFiles, OpeningTheShownSeatShowsTheNewScriptFromItsTop)
{
    ShowSeat(4, {"a", "b", "c"});
    AutoBetEditor.EditorView = {3, 2, 1, 1, 3, 3};
    // Showing the seat may already have run the editor hook, so the count is compared with its
    // value here: the open must add exactly one call.
    const int before = shown;
    ASSERT_EQ(OpenAutoBets(4, Write("n.bet", "x\r\ny\r\n")), -1);
    EXPECT_EQ(EditorTexts(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(AutoBetEditor.EditorView, ScriptViewState{});
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (n.bet)");
    EXPECT_EQ(shown, before + 1);
}

TEST_F(ScriptFiles, AHotKeyLoadTouchesNoSeatsFileOrView)
{
    AutoBet.AutoBetFileNames[0] = "/hot.bet";
    AutoBet.ScriptViews[0] = {2, 2, 2, 2, 2, 2};
    AutoBet.ScriptModified[0] = -1;
    // The flag marks the open as a hot-key load, which replaces the text of seat 0 but leaves the
    // file name, view and modified flag preset above.
    LiveLayer.HotKeyRunning = -1;
    ASSERT_EQ(OpenAutoBets(0, Write("hk.bet", "bankroll = 1\r\n")), -1);
    LiveLayer.HotKeyRunning = 0;
    EXPECT_EQ(SeatTexts(0), std::vector<std::string>{"bankroll = 1"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[0], "/hot.bet");
    EXPECT_EQ(AutoBet.ScriptViews[0], (ScriptViewState{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(AutoBet.ScriptModified[0], -1);
}

TEST_F(ScriptFiles, AScriptLongerThanSixteenBitsOpensWhole)
{
    std::string bytes;
    // 70000 is past 65535, so a line number held in 16 bits would wrap to 4464 and the script
    // would come out short.
    for (int i = 1; i <= 70000; ++i) bytes += "x = " + std::to_string(i) + "\r\n";
    ASSERT_EQ(OpenAutoBets(1, Write("long.bet", bytes)), -1);
    ASSERT_EQ(LineCount(AutoBet.ScriptLines[1]), 70000);
    // Script lines are indexed from 1, so the last line sits at the count itself.
    EXPECT_EQ(AutoBet.ScriptLines[1][70000].Text, "x = 70000");
}

TEST_F(ScriptFiles, AMissingOrUnreadableFileChangesNothing)
{
    ShowSeat(2, {"keep"});
    AutoBet.AutoBetFileNames[2] = "/kept.bet";
    std::string reason;
    EXPECT_EQ(OpenAutoBets(2, PathOf("missing.bet"), &reason), 0);
    EXPECT_EQ(reason, "File not found");
    // A folder has a path that exists but cannot be read as a script, which is a different failure
    // from a missing file.
    std::filesystem::create_directory(PathOf("folder.bet"));
    EXPECT_EQ(OpenAutoBets(2, PathOf("folder.bet")), 0);
    // The file is readable here; it is seat 12 that is refused.
    EXPECT_EQ(OpenAutoBets(12, Write("ok.bet", "x\r\n"), &reason), 0);
    EXPECT_NE(Game.LastErrorText.find("occurred, at: OpenAutoBets"), std::string::npos);
    EXPECT_EQ(SeatTexts(2), std::vector<std::string>{"keep"});
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{"keep"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], "/kept.bet");
}

// --- Paste from file -------------------------------------------------------------------

TEST_F(ScriptFiles, PastingOneLineAtColumnTwoJoinsTheCaretLine)
{
    ShowSeat(5, {"first", "abcdef", "last"});
    CaretAt(2, 2);
    ASSERT_EQ(Paste(Write("one.bet", "XYZ\r\n")), -1);
    EXPECT_EQ(EditorTexts(), (std::vector<std::string>{"first", "abXYZcdef", "last"}));
    EXPECT_EQ(SeatTexts(5), EditorTexts());
    EXPECT_EQ(AutoBetEditor.EditorView, (ScriptViewState{1, 0, 5, 5, 2, 2}));
}

TEST_F(ScriptFiles, PastingTwoLinesAtColumnTwoSplitsTheCaretLine)
{
    ShowSeat(5, {"first", "abcdef", "last"});
    CaretAt(2, 2);
    ASSERT_EQ(Paste(Write("two.bet", "XYZ\r\nuv\r\n")), -1);
    EXPECT_EQ(EditorTexts(), (std::vector<std::string>{"first", "abXYZ", "uvcdef", "last"}));
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, 3);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndY, 3);
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 2);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 2);
    EXPECT_EQ(EditorLineCount(), 4);
}

TEST_F(ScriptFiles, PastingKeepsTheSeatsFilesAndViewAndMarksItModified)
{
    AutoBet.AutoBetFileNames[5] = "/mine.bet";
    ShowSeat(5, {"abcdef"});
    AutoBetEditor.AutoBetOutputFile[5] = "/out.txt";
    AutoBet.ScriptViews[5] = {1, 4, 0, 0, 1, 1};
    // Pasting changes the script, so an earlier compile no longer matches it and the flag has to
    // drop to 0.
    AutoBet.AutoBetsCompiled = -1;
    CaretAt(1, 99);                                     // past the end: cut to the line's length
    ASSERT_EQ(Paste(Write("p.bet", "ghi\r\n")), -1);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{"abcdefghi"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[5], "/mine.bet");
    EXPECT_EQ(AutoBetEditor.AutoBetOutputFile[5], "/out.txt");
    EXPECT_EQ(AutoBet.ScriptViews[5], (ScriptViewState{1, 4, 0, 0, 1, 1}));
    EXPECT_EQ(AutoBet.ScriptModified[5], -1);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
}

TEST_F(ScriptFiles, PastingAnEmptyFileSucceedsAndInsertsNothing)
{
    ShowSeat(5, {"abcdef"});
    CaretAt(1, 3);
    ASSERT_EQ(Paste(Write("e.bet", "")), -1);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{"abcdef"});
    // Nothing was inserted, so the seat stays unmodified and the caret stays put, even though the
    // call reports success.
    EXPECT_EQ(AutoBet.ScriptModified[5], 0);
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 3);
}

TEST_F(ScriptFiles, PastingCountsColumnsInCharacters)
{
    // The line has three characters in five bytes. Column 1 falls after the first two-byte
    // character; taken as a byte offset it would cut that character in half.
    const PastedScript pasted = MergePastedLines(ScriptTextOf({"\xC3\xA9t\xC3\xA9"}), 1, 1, {"X"});
    EXPECT_EQ(Texts(pasted.Lines), std::vector<std::string>{"\xC3\xA9Xt\xC3\xA9"});
    EXPECT_EQ(pasted.CaretColumn, 2);
}

TEST_F(ScriptFiles, PasteModeOnlyIntoTheShownSeat)
{
    ShowSeat(5, {"abc"});
    // The flag is set by hand because Paste aims at the shown seat, while this open names seat 4
    // with seat 5 shown.
    AutoBetEditor.PasteFromFileMode = -1;
    EXPECT_EQ(OpenAutoBets(4, Write("p.bet", "x\r\n")), 0);
    AutoBetEditor.PasteFromFileMode = 0;
    EXPECT_EQ(LineCount(AutoBet.ScriptLines[4]), 0);
}

// --- Saving ----------------------------------------------------------------------------

TEST_F(ScriptFiles, SavingTheShownSeatWritesTheEditorsLines)
{
    AutoBet.AutoBetFileNames[2] = PathOf("shown.bet");
    ShowSeat(2, {"stored"});
    // Only the editor's copy changes here. The save must write that copy and also store it back in
    // the seat, which still holds "stored".
    AutoBetEditor.EditorLines[1].Text = "typed";
    ASSERT_TRUE(SaveAutoBets(2));
    EXPECT_EQ(Read(PathOf("shown.bet")), "typed\r\n");
    EXPECT_EQ(SeatTexts(2), std::vector<std::string>{"typed"});
}

TEST_F(ScriptFiles, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    const std::string path = Write("old.bet", "old\r\n");
    AutoBet.AutoBetFileNames[3] = path;
    AutoBet.ScriptLines[3] = ScriptTextOf({"new"});
    // The hook answers true for every path, which makes the write fail, and the old file must
    // survive with its bytes unchanged.
    InstallWriteFaultHook([](const std::string&) { return true; });
    std::string reason;
    EXPECT_FALSE(SaveAutoBets(3, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Read(path), "old\r\n");
    EXPECT_NE(Game.LastErrorText.find("occurred, at: SaveAutoBets"), std::string::npos);

    // The scripted box has to exist before the report, since it records the message for the checks
    // below.
    ScriptedMessageBox box;
    ReportScriptSaveFailure(3, reason);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Save Auto-Bets");
    EXPECT_NE(box.Shown[0].Text.find(path), std::string::npos);

    AutoBet.AutoBetFileNames[4].clear();
    EXPECT_FALSE(SaveAutoBets(4));
    EXPECT_FALSE(SaveAutoBets(0));
}

}  // namespace
