// The Auto-Bet window's file commands: New, Open, Save, Save as, Copy to file and Paste from
// file on the shown seat's script, through the file dialog and the save question.
#include <array>
#include <deque>
#include <filesystem>
#include <functional>

#include "autobet/scripts/ScriptTestSupport.h"

#include "autobet/scripts/ScriptFiles.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/AutoBetFileCommands.h"
#include "game/FileDialog.h"
#include "platform/SafeFile.h"
#include "support/ScriptedMessageBox.h"

namespace {

using Lines = std::vector<std::string>;

// An older-format file whose one statement cannot be converted.
std::string UnconvertibleFile()
{
    // The text has to fit in the first 128 bytes, because bytes 128 and 129 are zeroed after it is
    // put in. Replacing as many blanks as the text has characters keeps the record at 256 bytes.
    auto record = [](const std::string& text) {
        std::string r(256, ' ');
        r.replace(0, text.size(), text);
        r[128] = r[129] = 0;
        return r;
    };
    return record("Kolvarin AutoBets, Data Format 5.0") + record("when place 6 is named \"chip stack\"");
}

// Runs the commands without a screen: the installed presenter answers file dialogs from Typed and
// logs them, boxes answers and logs the message boxes, and a write fault hook can make saving
// fail. The tests work on seat 3, which SetUp gives a player name.
class AutoBetFileCommands : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ClearFileDialogRegistrations();
        Game.PlayerNames[3] = "Ann";
        // Each dialog takes the next typed name; an empty one (or none left) is Close.
        InstallFileDialogPresenter([this](const FileDialogRequest& request) {
            // Caption and preset name are logged before Typed is looked at, so a dialog that is
            // then closed still counts in Dialogs and Presets, and the two lists stay in step.
            Dialogs.push_back(request.Caption);
            Presets.push_back(Core.FileDialogPresetName);
            if (Typed.empty()) return;
            const std::string name = Typed.front();
            Typed.pop_front();
            // An empty name has already been taken off the queue here, so {"", "a"} closes the
            // first dialog and names "a" in the second.
            if (!name.empty()) FileDialogOk(request, name, folder.Slashed());
        });
    }
    void TearDown() override
    {
        // Removed here as well as in the tests, since a failed ASSERT leaves a test early and the
        // hook would otherwise go on failing the writes of later tests.
        InstallWriteFaultHook({});
        // The presenter captures this fixture, so it has to go before the fixture is destroyed.
        InstallFileDialogPresenter(nullptr);
        ClearFileDialogRegistrations();
        ScriptTest::TearDown();
    }
    // Lines count from 1 and columns from 0, with the line given first. The start may lie after
    // the end, as in a selection made backwards.
    static void Select(std::int32_t startY, std::int32_t startX, std::int32_t endY, std::int32_t endX)
    {
        ScriptViewState& v = AutoBetEditor.EditorView;
        v.SelStartY = startY;
        v.SelStartX = startX;
        v.SelEndY = endY;
        v.SelEndX = endX;
    }
    // The hook answers true whatever the path, so writes keep failing until an empty hook is
    // installed.
    static void FailWrites() { InstallWriteFaultHook([](const std::string&) { return true; }); }

    ScriptedMessageBox boxes;
    std::deque<std::string> Typed;
    Lines Dialogs, Presets;
};

TEST_F(AutoBetFileCommands, NewEmptiesTheScriptAndMarksTheGameOnlyWhenTheScriptHeldText)
{
    ShowSeat(3, {"x = 1", ""});
    AutoBet.AutoBetFileNames[3] = PathOf("kept.bet");
    AutoBet.AutoBetActive[3] = -1;
    AutoBet.AutoBetsCompiled = -1;
    Select(2, 0, 1, 3);
    NewShownScript();
    EXPECT_TRUE(boxes.Shown.empty()) << "nothing unsaved: no question";
    // An emptied script still holds one empty line, not zero lines.
    EXPECT_EQ(EditorTexts(), Lines{""});
    EXPECT_TRUE(AutoBet.AutoBetFileNames[3].empty());
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet");
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndY, 1);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 0);
    EXPECT_EQ(Game.GameModified, -1);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    EXPECT_EQ(AutoBet.AutoBetActive[3], -1) << "activation stays";

    // An empty script changes neither flag.
    Game.GameModified = 0;
    // Both flags are set to the opposite of what a real change leaves (modified -1, compiled 0),
    // so any touch would show. The script of three blanks counts as empty.
    AutoBet.AutoBetsCompiled = -1;
    AutoBetEditor.EditorLines = ScriptTextOf({"   "});
    NewShownScript();
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, -1);
}

// Yes to "save them now?" with a write that fails: the command stops with the script kept.
TEST_F(AutoBetFileCommands, NewAndOpenStopWhenTheSaveTheUserAskedForFailed)
{
    const std::string other = Write("other.bet", "other\r\n");
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New", [] { NewShownScript(); }},
        {"Open", [] { OpenShownScript(); }},
    };
    // File, script, file name and modified flag are set up anew in each pass, so Open does not
    // depend on what New left behind.
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        boxes.Shown.clear();
        Dialogs.clear();
        const std::string path = Write("precious.bet", "old\r\n");
        ShowSeat(3, {"precious"});
        AutoBet.AutoBetFileNames[3] = path;
        AutoBet.ScriptModified[3] = -1;
        // A name is ready for Open's dialog, so the empty Dialogs list below shows that the dialog
        // was not reached, rather than closed.
        Typed = {other};
        FailWrites();
        boxes.Answer(AnswerYes);
        run();
        InstallWriteFaultHook({});

        ASSERT_EQ(boxes.Shown.size(), 2u);
        EXPECT_EQ(boxes.Shown[0].Title, "Save Auto-Bets?");
        EXPECT_EQ(boxes.Shown[0].Text, "Your current logged bets have not been saved.\r\rDo you want to save them now?");
        EXPECT_EQ(boxes.Shown[0].Flags, 5134);
        EXPECT_EQ(boxes.Shown[1].Title, "Save Auto-Bets") << "the failed save is told";
        EXPECT_NE(boxes.Shown[1].Text.find(path), std::string::npos);
        EXPECT_TRUE(Dialogs.empty()) << "Open went no further";
        EXPECT_EQ(EditorTexts(), Lines{"precious"});
        EXPECT_EQ(AutoBet.AutoBetFileNames[3], path);
        // The script still counts as unsaved, and the file keeps its old text, so neither copy is
        // lost by the failed write.
        EXPECT_EQ(AutoBet.ScriptModified[3], -1);
        EXPECT_EQ(Read(path), "old\r\n");
    }
}

TEST_F(AutoBetFileCommands, TheSaveQuestionCancelledOrItsSaveAsClosedKeepsTheScript)
{
    ShowSeat(3, {"mine"});
    // The modified flag is what brings up the save question; the seat has no file name yet, which
    // matters for the Yes answer below.
    AutoBet.ScriptModified[3] = -1;
    boxes.Answer(AnswerCancel);
    EXPECT_FALSE(OpenShownScript());
    EXPECT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(Dialogs.empty());

    // Yes for a script without a file: Save as asks for a name; closing it keeps everything.
    boxes.Answer(AnswerYes);
    NewShownScript();
    EXPECT_EQ(Dialogs, Lines{"Save Auto-Bet File As"});
    EXPECT_EQ(EditorTexts(), Lines{"mine"});
    // The flag staying on is also what makes the next New ask again, so that No can be tried.
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);

    // No goes on without saving.
    boxes.Answer(AnswerNo);
    NewShownScript();
    EXPECT_EQ(EditorTexts(), Lines{""});
    // Still the one dialog from the Yes answer: No opened no Save as.
    EXPECT_EQ(Dialogs.size(), 1u);
}

TEST_F(AutoBetFileCommands, SaveAsTakesTheNewNameOnlyOnceTheFileIsWritten)
{
    ShowSeat(3, {"a", "b"});
    const std::string old = PathOf("Mine.bet");
    AutoBet.AutoBetFileNames[3] = old;
    AutoBetEditor.EditorCaption = EditorCaptionFor(3);
    AutoBet.ScriptModified[3] = -1;

    Typed = {"new"};
    FailWrites();
    EXPECT_FALSE(SaveShownScriptAs());
    InstallWriteFaultHook({});
    // The dialog is offered "Mine.bet" with its capital, while the caption below shows the same
    // name as "mine.bet".
    EXPECT_EQ(Presets, Lines{"Mine.bet"}) << "the file's own name as it stands, no folder";
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], old);
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (mine.bet)");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Save Auto-Bets");
    // A failed write leaves no empty or partial file under the new name.
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.bet")));

    // The first dialog used up the queued name, so it is queued again.
    Typed = {"new"};
    EXPECT_TRUE(SaveShownScriptAs());
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], PathOf("new.bet")) << "the default extension added";
    EXPECT_EQ(Read(PathOf("new.bet")), "a\r\nb\r\n");
    EXPECT_EQ(AutoBet.ScriptModified[3], 0);
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (new.bet)");

    // Save then writes to that file without a dialog.
    AutoBetEditor.EditorLines[2].Text = "c";
    AutoBet.ScriptModified[3] = -1;
    EXPECT_TRUE(SaveShownScript());
    // Two dialogs are the failed and the successful Save as; Save added none.
    EXPECT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(Read(PathOf("new.bet")), "a\r\nc\r\n");
    EXPECT_EQ(AutoBet.ScriptModified[3], 0);
}

TEST_F(AutoBetFileCommands, OpenReadsTheFileAndRefusesOneThatCannotBeRead)
{
    ShowSeat(3, {"before"});
    AutoBet.AutoBetFileNames[3] = "/kept.bet";
    Typed = {Write("bad.bet", UnconvertibleFile())};
    EXPECT_FALSE(OpenShownScript());
    // The single box is the refusal: with nothing unsaved, Open asks no question first.
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Unable To Open Auto-Bet File");
    EXPECT_NE(boxes.Shown[0].Text.find(PathOf("bad.bet")), std::string::npos);
    EXPECT_EQ(EditorTexts(), Lines{"before"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], "/kept.bet");

    // Both flags start at the values a successful Open must change, so the checks below cannot
    // pass by accident.
    AutoBet.AutoBetsCompiled = -1;
    Game.GameModified = 0;
    Typed = {Write("good.bet", "x = 1\r\ny = 2\r\n")};
    EXPECT_TRUE(OpenShownScript());
    EXPECT_EQ(Dialogs.back(), "Open Auto-Bet File");
    // The line end after "y = 2" closes that line and adds no empty third one.
    EXPECT_EQ(EditorTexts(), (Lines{"x = 1", "y = 2"}));
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], PathOf("good.bet"));
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (good.bet)");
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    EXPECT_EQ(Game.GameModified, -1);
}

// A file of a record format that this version does not know is refused by its format's name;
// it is neither read as text nor taken as the seat's file, so no save can write over it.
TEST_F(AutoBetFileCommands, OpenRefusesAFileOfANewerRecordFormatByItsName)
{
    // Unlike the older-format record above, the bytes after the text area are zero and byte 128
    // carries a code. The blanks go in first, then the text over them, then the code.
    auto record = [](const std::string& text, char code) {
        std::string r(256, '\0');
        r.replace(0, 128, std::string(128, ' '));
        r.replace(0, text.size(), text);
        r[128] = code;
        return r;
    };
    const std::string newer = record("Kolvarin AutoBets, Data Format 6.0", 0) + record("bet 5 on field", 30) +
                              record("bet 5 on passline", 30);
    ShowSeat(3, {"before"});
    AutoBet.AutoBetFileNames[3] = PathOf("mine.bet");
    Typed = {Write("newer.bet", newer)};
    EXPECT_FALSE(OpenShownScript());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Unable To Open Auto-Bet File");
    // The closing quote directly after 6.0 shows that the blanks padding the heading are left out
    // of the message.
    EXPECT_NE(boxes.Shown[0].Text.find("\"Kolvarin AutoBets, Data Format 6.0\""), std::string::npos) << boxes.Shown[0].Text;
    EXPECT_EQ(EditorTexts(), Lines{"before"});
    EXPECT_EQ(SeatTexts(3), Lines{"before"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], PathOf("mine.bet"));

    ASSERT_TRUE(SaveShownScript());
    // The bytes are compared whole: the save went to mine.bet, the name the seat kept after the
    // refusal.
    EXPECT_EQ(Read(PathOf("newer.bet")), newer);
    EXPECT_EQ(Read(PathOf("mine.bet")), "before\r\n");
}

TEST_F(AutoBetFileCommands, CopyToFileWritesTheSelectionWithEveryLineEnded)
{
    ShowSeat(3, {"abc", "def"});
    for (const auto& [startY, startX, endY, endX] : {std::array{1, 1, 2, 2}, std::array{2, 2, 1, 1}}) {
        Select(startY, startX, endY, endX);
        Typed = {"copy.txt"};
        CopySelectionToFile();
        EXPECT_EQ(Read(PathOf("copy.txt")), "bc\r\nde\r\n");
        EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, startY);
        EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, endX);
    }
    EXPECT_EQ(Dialogs.front(), "Copy Auto-Bets To File");
    EXPECT_EQ(EditorTexts(), (Lines{"abc", "def"}));
    EXPECT_EQ(AutoBet.ScriptModified[3], 0);

    // A write that fails is told, and the file there stays as it was.
    Select(1, 0, 1, 2);
    boxes.Shown.clear();
    Typed = {"copy.txt"};
    FailWrites();
    CopySelectionToFile();
    ASSERT_EQ(boxes.Shown.size(), 2u) << "the overwrite question, then the failure";
    EXPECT_EQ(boxes.Shown[1].Title, "Copy to Auto-Bet File");
    EXPECT_EQ(Read(PathOf("copy.txt")), "bc\r\nde\r\n");
}

TEST_F(AutoBetFileCommands, PasteFromFileRemovesTheSelectionOnlyOnceTheFileIsIn)
{
    ShowSeat(3, {"abc", "def"});
    AutoBet.AutoBetsCompiled = -1;
    Select(1, 1, 2, 2);
    // Checks the editor's text and the seat's stored text separately, along with the selection and
    // flags, since a refused paste may alter none of them.
    const auto unchanged = [&] {
        EXPECT_EQ(EditorTexts(), (Lines{"abc", "def"}));
        EXPECT_EQ(SeatTexts(3), (Lines{"abc", "def"}));
        EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 1);
        EXPECT_EQ(AutoBetEditor.EditorView.SelEndY, 2);
        EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 2);
        EXPECT_EQ(AutoBet.ScriptModified[3], 0);
        EXPECT_EQ(AutoBet.AutoBetsCompiled, -1);
        EXPECT_EQ(AutoBetEditor.PasteFromFileMode, 0);
    };

    // The dialog closed.
    EXPECT_FALSE(PasteFileIntoShownScript());
    EXPECT_EQ(Dialogs, Lines{"Paste From Auto-Bet File"});
    unchanged();

    // A file that cannot be converted.
    Typed = {Write("bad.bet", UnconvertibleFile())};
    EXPECT_FALSE(PasteFileIntoShownScript());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Unable To Open Auto-Bet File");
    unchanged();

    // A good one takes the selection's place; the caret ends after it.
    Typed = {Write("two.bet", "X\r\nY\r\n")};
    EXPECT_TRUE(PasteFileIntoShownScript());
    EXPECT_EQ(EditorTexts(), (Lines{"aX", "Yf"}));
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, 2);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndY, 2);
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 1);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 1);
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    EXPECT_EQ(AutoBetEditor.PasteFromFileMode, 0);
    EXPECT_TRUE(AutoBet.AutoBetFileNames[3].empty()) << "pasting names no file";
}

TEST_F(AutoBetFileCommands, NothingHappensWithNoPlayerShown)
{
    AutoBet.AutoBetWindowOpen = -1;
    // The window is open but player 0 is no seat, so the commands have no script to work on. New
    // and Copy give no result checked here; the empty dialog and box lists stand for them.
    AutoBet.AutoBetEditorPlayer = 0;
    NewShownScript();
    EXPECT_FALSE(OpenShownScript());
    EXPECT_FALSE(SaveShownScript());
    EXPECT_FALSE(PasteFileIntoShownScript());
    CopySelectionToFile();
    EXPECT_TRUE(Dialogs.empty());
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace
