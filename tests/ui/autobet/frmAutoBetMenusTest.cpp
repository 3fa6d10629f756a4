// The Auto-Bet window's File menu, its printout, the notice and syntax-row options and the
// script font (menu entries and the Ctrl keys).
#include "AutoBetWindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/FileDialog.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "support/PdfText.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "support/UserNames.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

class frmAutoBetMenus : public AutoBetWindowTest {
protected:
    // The enabled states in the order New, Open, Save, Save As, Print. mnuFile_Open runs first
    // because the states are worked out as the menu opens; read without it they would be those of
    // an earlier moment.
    std::vector<bool> FileEntries() const
    {
        window->mnuFile_Open();
        std::vector<bool> enabled;
        for (QAction* a : {window->mnuNew, window->mnuOpen, window->mnuSave, window->mnuSaveAs, window->mnuPrint})
            enabled.push_back(a->isEnabled());
        return enabled;
    }

    // Slashed() ends in a separator, so the tests append a bare file name to it.
    TempFolder folder{"autobetmenus"};
    ScriptedMessageBox boxes;
};

TEST_F(frmAutoBetMenus, TheFileMenuFollowsTheSeatAndItsCommandsReachTheView)
{
    // SetUp has already seated Ann, so the seat is emptied before the window first opens.
    Game.PlayerNames[3].clear();
    Open();
    EXPECT_EQ(FileEntries(), std::vector<bool>(5, false)) << "nobody seated";
    // Open() overwrites the pointer and TearDown deletes only the window it holds, so the first
    // window is deleted here. The null keeps TearDown from deleting it again should the test end
    // early.
    delete window;
    window = nullptr;

    Game.PlayerNames[3] = "Ann";
    Open();
    EXPECT_EQ(FileEntries(), std::vector<bool>(5, true));

    // Open: the file's script in the view, its name in the caption, the focus in the editor.
    const std::string path = folder.Slashed() + "press.bet";
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before it is opened. Binary mode keeps each CR LF exactly as written.
    std::ofstream(path, std::ios::binary) << "bankroll = 1\r\nx = 2\r\n";
    InstallFileDialogPresenter([&](const FileDialogRequest& request) {
        EXPECT_EQ(request.Caption, "Open Auto-Bet File");
        FileDialogOk(request, "press.bet", folder.Slashed());
    });
    // Open() left the focus in the editor; moving it away makes the focus check below prove that
    // the Open command brings it back.
    window->cmdCheckScript->setFocus();
    window->mnuOpen->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Auto-Bet (press.bet)"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"bankroll = 1", "x = 2"}));
    // The maximum equals the number of lines. The line break at the end of the file adds no third,
    // empty line.
    EXPECT_EQ(window->vsbScript->maximum(), 2);
    EXPECT_TRUE(window->picLoggedBets->hasFocus());

    // New: back to one empty, untitled line.
    window->mnuNew->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Auto-Bet"));
    // An empty script is a list holding one empty line, not an empty list.
    EXPECT_EQ(Texts(), std::vector<std::string>{""});
}

TEST_F(frmAutoBetMenus, TheFileEntriesOfTheEditMenuAndPasteFromFile)
{
    Open();
    AutoBetEditor.EditorLines = ScriptTextOf({"abc", "def"});
    // The lines were put straight into the shared editor state, so the window is refreshed before
    // its entries are read and keys are sent to it.
    window->RefreshAutoBetWindow();
    window->mnuEdit_Open();
    EXPECT_FALSE(window->mnuCopyTo->isEnabled()) << "nothing selected";
    EXPECT_TRUE(window->mnuPasteFrom->isEnabled());
    // Selects the "a" of "abc" from the caret's place at the start. The selection has to last
    // until the paste further down, which replaces it.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Right, Qt::ShiftModifier);
    window->mnuEdit_Open();
    EXPECT_TRUE(window->mnuCopyTo->isEnabled());

    // While a script runs Paste from file asks first; No leaves everything, dialog unopened.
    const std::string path = folder.Slashed() + "three.bet";
    std::ofstream(path, std::ios::binary) << "1\r\n2\r\n3\r\n";
    int dialogs = 0;
    // The presenter holds a reference to the local counter, so it must not be called once the test
    // body has ended; TearDown takes it out.
    InstallFileDialogPresenter([&](const FileDialogRequest& request) {
        ++dialogs;
        FileDialogOk(request, "three.bet", folder.Slashed());
    });
    // The flag is -1 while a run is on and 0 when it is off.
    Game.AutoBettingRunning = -1;
    // The answer is set before the click, as the question is asked and answered inside that call.
    boxes.Answer(AnswerNo);
    window->mnuPasteFrom_Click();
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "You can't edit a script while auto-betting is active.\r\rDo you want to interrupt auto-betting?");
    EXPECT_EQ(Game.AutoBettingRunning, -1);

    // Yes interrupts the run and pastes in place of the selected "a"; the view takes the lines.
    boxes.Answer(AnswerYes);
    window->cmdCheckScript->setFocus();
    window->mnuPasteFrom_Click();
    EXPECT_EQ(Game.AutoBettingRunning, 0);
    // The three file lines replace "a": the last one, "3", joins the "bc" left of the first line,
    // and the file's final line break is dropped, or "bc" would stand on a line of its own.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1", "2", "3bc", "def"}));
    EXPECT_EQ(window->vsbScript->maximum(), 4);
    EXPECT_TRUE(window->picLoggedBets->hasFocus());

    // With nobody seated every entry is off, Paste from file included.
    Game.PlayerNames[3].clear();
    window->RefreshAutoBetWindow();
    window->mnuEdit_Open();
    for (QAction* a : {window->mnuCopyTo, window->mnuPasteFrom, window->mnuDelete, window->mnuFind})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(frmAutoBetMenus, PrintSendsTheScriptToThePrinter)
{
    Open();
    AutoBetEditor.EditorLines = ScriptTextOf({"bankroll = 1", "x = 2"});
    const std::string pdf = folder.Slashed() + "script.pdf";
    PrintToPdfFile(pdf);
    InstallPrintDevice(MakeQtPrintDevice());
    EXPECT_FALSE(window->mnuPrint->isEnabled()) << "until the menu opens";
    // Opening the menu is what enables Print, so it has to come before the trigger.
    window->mnuFile_Open();
    window->mnuPrint->trigger();
    // The device and the PDF path are put back before the first ASSERT, which would leave the test
    // body on failure and skip them.
    InstallPrintDevice(nullptr);
    PrintToPdfFile("");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Confirm ready to print?");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    // Filled with NULs, so a file too short to give four bytes cannot match the signature.
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
}

// A script file opened in the window shows, edits, checks and prints as its characters,
// whatever its code page: Backspace at the end of a name takes its last character alone, the
// caret stands after as many columns as the line has characters, and the printout holds the
// names as they were written.
TEST_F(frmAutoBetMenus, AScriptFileOfAnyCodePageShowsEditsChecksAndPrintsAsItsCharacters)
{
    Open();
    InstallPrintDevice(MakeQtPrintDevice());
    for (const TextFileKind& kind : TextFileKinds()) {
        SCOPED_TRACE(kind.Name);
        const std::vector<NameInFile> names = NamesAs(kind.Bytes);
        // The same script is built twice: here as the bytes of this kind of file, with its opening
        // bytes once at the front, and below as the UTF-8 lines the editor should hold.
        std::string bytes = std::string(kind.Start) + "If bankroll > 0 Then\r\n";
        for (const NameInFile& name : names) bytes += "show message \"" + name.Bytes + "\" :\r\n";
        bytes += "EndIf\r\n";
        const std::string path = folder.Slashed() + "names.bet";
        std::ofstream(path, std::ios::binary) << bytes;
        std::vector<std::string> lines{"If bankroll > 0 Then"};
        for (const NameInFile& name : names) lines.push_back("show message \"" + name.Utf8 + "\" :");
        lines.push_back("EndIf");
        InstallFileDialogPresenter([&](const FileDialogRequest& request) { FileDialogOk(request, "names.bet", folder.Slashed()); });
        if (AutoBet.ScriptModified[3] != 0) boxes.Answer(AnswerNo);   // the last round's changes are not saved
        window->mnuOpen->trigger();
        const std::vector<std::string> opened = Texts();
        EXPECT_EQ(opened, lines);
        // An ASSERT, because the loop below indexes the lines by the number of names.
        ASSERT_EQ(opened.size(), lines.size());

        const std::string pdf = folder.Slashed() + "names.pdf";
        PrintToPdfFile(pdf);
        boxes.Shown.clear();
        boxes.Answer(AnswerYes);
        window->mnuFile_Open();
        window->mnuPrint->trigger();
        PrintToPdfFile("");
        const std::string printed = PdfText(pdf);
        // Each line must stand unbroken somewhere in the printed text; the order of the lines is
        // not checked.
        for (const std::string& line : lines) EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;

        // Each name's line: the caret after the name, Backspace takes its last character.
        for (std::size_t k = 0; k < names.size(); ++k) {
            SCOPED_TRACE(names[k].Utf8);
            const auto line = static_cast<std::int32_t>(k + 2);
            QTest::keyClick(window->picLoggedBets, Qt::Key_Home, Qt::ControlModifier);
            for (std::int32_t down = 1; down < line; ++down) QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
            QTest::keyClick(window->picLoggedBets, Qt::Key_End);
            // Three steps left pass the colon, the space and the closing quote.
            for (int left = 0; left < 3; ++left) QTest::keyClick(window->picLoggedBets, Qt::Key_Left);
            const QString name = QString::fromStdString(names[k].Utf8);
            // The text before the name, up to and including the opening quote, is 14 characters.
            // QString counts UTF-16 units, so a name of three units gives column 17 however many
            // bytes it takes in UTF-8.
            EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 14 + name.size());
            QTest::keyClick(window->picLoggedBets, Qt::Key_Backspace);
            EXPECT_EQ(QString::fromStdString(Texts()[k + 1]),
                      QStringLiteral("show message \"") + name.chopped(1) + QStringLiteral("\" :"));
        }

        // The file as it was checks clean.
        ASSERT_NE(AutoBet.ScriptModified[3], 0);
        // No drops the Backspaces. They were never saved, so the file still gives the lines first
        // read.
        boxes.Answer(AnswerNo);
        window->mnuOpen->trigger();
        EXPECT_EQ(Texts(), lines);
        // Emptied so that the last box seen below comes from the check and not from the question
        // about unsaved changes.
        boxes.Shown.clear();
        window->cmdCheckScript->click();
        ASSERT_FALSE(boxes.Shown.empty());
        EXPECT_EQ(boxes.Shown.back().Text, "Your script is properly structured.") << boxes.Shown.back().Title;
    }
    InstallPrintDevice(nullptr);
}

// Each notice entry sets or clears its own bit and leaves every other bit as it was.
TEST_F(frmAutoBetMenus, ANoticeEntryChangesOnlyItsOwnBit)
{
    Open();
    struct Case {
        std::int32_t Before;
        bool Hyper;
        std::int32_t After;
    };
    // The normal entry owns bit 8 and the hyper entry bit 16. From 31, clearing 8 leaves 23 and
    // clearing 16 leaves 15; 7 gains 8 and becomes 15; the 64 in the last case shows that a higher
    // bit survives too.
    const Case cases[] = {
        {31, false, 23}, {31, true, 15}, {8 | 16, false, 16}, {8 | 16, true, 8}, {0, true, 16}, {7, false, 15}, {64 | 8, false, 64},
    };
    for (const Case& c : cases) {
        Core.NoticeMask = c.Before;
        // Set back in each round, so the -1 below can come only from this round's trigger.
        Game.GameModified = 0;
        // Brings the check marks in line with the mask just written, which the next expectation
        // relies on.
        window->RefreshAutoBetWindow();
        QAction* entry = c.Hyper ? window->mnuShowLoggedMessagesHyper : window->mnuShowLoggedMessagesNormal;
        EXPECT_EQ(entry->isChecked(), (c.Before & (c.Hyper ? 16 : 8)) != 0) << c.Before;
        entry->trigger();
        EXPECT_EQ(Core.NoticeMask, c.After) << c.Before << (c.Hyper ? " hyper" : " normal");
        EXPECT_EQ(Game.GameModified, -1);
    }
}

TEST_F(frmAutoBetMenus, CtrlMinusZeroAndPlusStepTheScriptFont)
{
    Open();
    // The height at the starting size of 9 points, against which the later sizes are compared.
    const int normalHeight = window->LineHeight();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(window->picLoggedBets, k, m);
    };
    key(Qt::Key_Minus);
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 8);
    // The three entries stand for smaller, normal and larger than 9 points; the mark follows the
    // current size, whether it was set by key or by menu.
    EXPECT_TRUE(window->mnuFontSize[0]->isChecked());
    EXPECT_FALSE(window->mnuFontSize[1]->isChecked());
    EXPECT_EQ(Game.GameModified, -1);
    key(Qt::Key_0);
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 9);
    EXPECT_TRUE(window->mnuFontSize[1]->isChecked());
    EXPECT_EQ(window->LineHeight(), normalHeight);
    // The plus step is the unshifted equals key.
    key(Qt::Key_Equal);
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 10);
    EXPECT_TRUE(window->mnuFontSize[2]->isChecked());
    EXPECT_GT(window->LineHeight(), normalHeight);

    // Not with Shift or Alt as well, and not from the keypad.
    key(Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    key(Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
    // Still 10: a single one of the three keys above getting through would have made it 9.
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 10);
    // The keys reach the window from its other controls too.
    QTest::keyClick(window->cmbPlayer, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 9);

    // Smaller stops above 2 points.
    AutoBetEditor.EditorFontSize = 3;
    // From 3 the first trigger reaches 2 and the second changes nothing.
    window->mnuFontSize[0]->trigger();
    window->mnuFontSize[0]->trigger();
    EXPECT_EQ(AutoBetEditor.EditorFontSize, 2);

    window->mnuFontBold->trigger();
    EXPECT_EQ(AutoBetEditor.EditorFontBold, -1);
    window->mnuFontItalic->trigger();
    EXPECT_EQ(AutoBetEditor.EditorFontItalic, -1);
    window->mnuFontBold->trigger();
    EXPECT_EQ(AutoBetEditor.EditorFontBold, 0);
}

TEST_F(frmAutoBetMenus, TheSyntaxRowTakesOneOrTwoRowsAndTheEditorTheRest)
{
    Open(700, 460);                             // editor 636 wide: the buttons (842) take two rows
    // The editor's height with two rows of buttons is the base for each height compared below.
    const int twoRows = window->picLoggedBets->height();
    EXPECT_EQ(window->cmdFunctions->x(), window->cmdLogic->x());
    // The second row starts below the first row's list, 21 high, after a gap of 16.
    EXPECT_EQ(window->cmdFunctions->y(), window->picLogic->y() + 21 + 16);
    EXPECT_EQ(window->cmdLogic->y(), window->picLoggedBets->y() + twoRows + 16);

    window->mnuShowSyntaxLists->trigger();
    EXPECT_EQ(Core.ShowSyntaxLists, 0);
    EXPECT_FALSE(window->cmdLogic->isVisible());
    EXPECT_FALSE(window->picAction->isVisible());
    // Each row is a button and a list of 21 each. Hiding both rows and the gap between them gives
    // the editor 2 * 42 + 16 = 100 more.
    EXPECT_EQ(window->picLoggedBets->height(), twoRows + 2 * (21 + 21) + 16);

    window->mnuShowSyntaxLists->trigger();
    EXPECT_TRUE(window->cmdLogic->isVisible());
    EXPECT_EQ(window->picLoggedBets->height(), twoRows);

    // Wide enough (editor 842): one row, Functions after Modifiers.
    window->resize(906, 460);
    // Lets the resize reach the layout before positions are read. The editor is 64 narrower than
    // the window: 906 gives 842, as 700 gave 636.
    QApplication::processEvents();
    EXPECT_EQ(window->picLoggedBets->width(), 842);
    EXPECT_EQ(window->cmdFunctions->y(), window->cmdLogic->y());
    EXPECT_EQ(window->cmdFunctions->x(), window->cmdModifiers->x() + window->cmdModifiers->width());
    EXPECT_EQ(window->picAction->x(), window->cmdAction->x() - 1);
    // One row fewer than at the start: its button, its list and the gap, 58 in all, go to the
    // editor.
    EXPECT_EQ(window->picLoggedBets->height(), twoRows + 21 + 21 + 16);

    // Saves a picture of the window to the path in the environment variable; when that is unset or
    // empty, nothing is written.
    if (!qgetenv("KOLVARIN_SHOT").isEmpty()) window->grab().save(QString::fromLocal8Bit(qgetenv("KOLVARIN_SHOT")));
}

}  // namespace
