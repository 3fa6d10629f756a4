// The Auto-Bet window's syntax pick-lists: choosing rows, arming a pick and putting it into the
// script by a press in the editor or by releasing the button's press over it.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

using Lines = std::vector<std::string>;

// Each test opens a real Auto-Bet window for seat 3 over a four-line script, sends it Qt events
// and reads the result from the global editor state, the labels' colours and the fixture's own
// clipboard. That state is shared by the whole process, so it is reset before and after each test.
class frmAutoBetSyntax : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptServices();
        // Both clipboard calls go to the fixture's string, so a test can read what a pick copied
        // and the desktop's clipboard is left alone.
        InstallClipboard({[this] { return clipboard; }, [this](const std::string& t) { clipboard = t; }});
        Game.PlayerNames[3] = "Ann";
        window = ShowAutoBetWindow(nullptr, false);
        window->resize(700, 520);
        // The lines go straight into the editor's buffer once the window is up, so it takes the
        // refresh below to show them.
        AutoBetEditor.EditorLines = ScriptTextOf({"first", "second", "third line", "abcdef"});
        window->RefreshAutoBetWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the clipboard and the state it uses are still in place. The
        // clipboard's callbacks hold this fixture's address and must be dropped before it dies.
        delete window;
        InstallClipboard({});
        ResetAllState();
    }
    static Lines Texts() { return LineTextsOf(AutoBetEditor.EditorLines); }
    // A point of the editor at a line and column (the view at its top).
    QPoint Cell(int line, int column) const
    {
        // Lines count from 1 and columns from 0; the extra pixel puts the point just inside the
        // cell. Cell(3, 5) is five cell widths across and two line heights down, plus 1 each way.
        // Scrolling is not taken into account.
        return {window->CellWidth() * column + 1, window->LineHeight() * (line - 1) + 1};
    }
    // Chooses a row of an open list with the keyboard.
    void Choose(QListWidget* list, int row)
    {
        list->setCurrentRow(row);
        // Moving the current row chooses nothing by itself; Return does, and the list may refuse
        // it.
        QTest::keyClick(list, Qt::Key_Return);
    }
    void OpenList(QWidget* box)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The background tells a label's state: white at rest, dark red (128, 0, 0) while its pick is
    // armed, dark blue (0, 0, 128) while its list is open.
    QColor LabelBack(QLabel* label) const { return label->palette().color(QPalette::Window); }
    bool Armed() const { return window->SyntaxPickArmed(); }

    // Starts with a text that is no pick, so a test can tell that arming overwrote it.
    std::string clipboard = "held before";
    ScriptedMessageBox boxes;
    frmAutoBet* window = nullptr;
};

TEST_F(frmAutoBetSyntax, AfterLoadingEachLabelShowsItsListsFirstRow)
{
    EXPECT_EQ(window->listLogic->count(), 19);
    EXPECT_EQ(window->listVariables->count(), 221);
    EXPECT_EQ(window->listModifiers->count(), 65);
    EXPECT_EQ(window->listFunctions->count(), 26);
    EXPECT_EQ(window->listAction->count(), 46);
    EXPECT_EQ(window->lblLogic->text(), QStringLiteral("If "));
    EXPECT_EQ(window->lblVariables->text(), QStringLiteral("Initializing script "));
    EXPECT_EQ(window->lblAction->text(), QStringLiteral("Bet X on Y "));
    EXPECT_EQ(window->lblModifiers->text(), QStringLiteral("playerX "));
    EXPECT_EQ(window->lblFunctions->text(), QStringLiteral("Highest() "));
    for (QListWidget* list : {window->listLogic, window->listVariables, window->listAction}) EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(LabelBack(window->lblLogic), QColor(Qt::white));
}

TEST_F(frmAutoBetSyntax, ReleasingTheButtonsPressOverTheEditorPutsThePickThere)
{
    QPushButton* button = window->cmdVariables;
    // The editor point of line 3, column 5, in the button's coordinates.
    const QPoint over = window->picLoggedBets->mapTo(window, Cell(3, 5)) - button->mapTo(window, QPoint(0, 0));
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press alone arms the pick, before any release.
    EXPECT_TRUE(Armed());
    EXPECT_EQ(clipboard, "Initializing script ") << "the pick replaced what the clipboard held";
    EXPECT_EQ(LabelBack(window->lblVariables), QColor(128, 0, 0));
    EXPECT_EQ(window->picLoggedBets->cursor().shape(), Qt::UpArrowCursor);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, over);
    // Column 5 lies just after "third". The pick's own trailing blank meets the one before "line",
    // hence two blanks.
    EXPECT_EQ(Texts()[2], "thirdInitializing script  line");
    EXPECT_FALSE(Armed());
    EXPECT_EQ(window->picLoggedBets->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(LabelBack(window->lblVariables), QColor(Qt::white));
    EXPECT_EQ(clipboard, "Initializing script ");
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);

    // Released on the button itself, or away from both: nothing goes in, the pick stays armed.
    const Lines before = Texts();
    // The second round begins with the pick still armed from the first, and pressing the button
    // again must not switch it off.
    for (const QPoint release : {QPoint(button->width(), button->height()), QPoint(-200, 5)}) {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, release);
        EXPECT_TRUE(Armed());
        EXPECT_EQ(Texts(), before);
    }
}

TEST_F(frmAutoBetSyntax, CtrlPressesInsertAgainUntilAPlainPressOrAKeyUp)
{
    window->cmdLogic->click();                  // "If " armed, the box focused
    EXPECT_TRUE(Armed());
    EXPECT_TRUE(window->picLogic->hasFocus());
    EXPECT_EQ(LabelBack(window->lblLogic), QColor(128, 0, 0));
    // Only the Ctrl flag travels with these clicks. No key event is sent, so no key-up ends the
    // pick between them.
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::ControlModifier, Cell(1, 0));
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::ControlModifier, Cell(2, 0));
    EXPECT_TRUE(Armed());
    EXPECT_EQ(LabelBack(window->lblLogic), QColor(128, 0, 0));
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::NoModifier, Cell(4, 0));
    EXPECT_FALSE(Armed());
    EXPECT_EQ(Texts(), (Lines{"If first", "If second", "third line", "If abcdef"}));

    // A key released in the editor ends an armed pick without inserting.
    window->cmdLogic->click();
    window->picLoggedBets->setFocus();
    QTest::keyRelease(window->picLoggedBets, Qt::Key_Control);
    EXPECT_FALSE(Armed());
    // With the pick ended, this press only places the caret.
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::NoModifier, Cell(3, 0));
    EXPECT_EQ(Texts()[2], "third line");
}

TEST_F(frmAutoBetSyntax, ShiftPressReplacesTheSelectionWithThePick)
{
    // Nothing is armed yet, so this sets the selection's fixed end at column 0. The Shift press at
    // column 5 then takes in "third", which the pick replaces. Unlike Ctrl, Shift does not keep
    // the pick armed.
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::NoModifier, Cell(3, 0));
    window->cmdFunctions->click();
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::ShiftModifier, Cell(3, 5));
    EXPECT_EQ(Texts()[2], "Highest()  line");
    EXPECT_FALSE(Armed());
}

TEST_F(frmAutoBetSyntax, ATemplateBecomesLinesOfItsOwnAroundTheCaret)
{
    OpenList(window->picLogic);
    ASSERT_TRUE(window->listLogic->isVisible());
    EXPECT_TRUE(window->listLogic->hasFocus());
    EXPECT_EQ(LabelBack(window->lblLogic), QColor(0, 0, 128));
    Choose(window->listLogic, 6);
    // For a template the label shows a short name, while the clipboard below gets the full text
    // with its line breaks.
    EXPECT_EQ(window->lblLogic->text(), QStringLiteral("If/Then/Else/EndIf"));
    EXPECT_FALSE(window->listLogic->isVisible()) << "the box took the focus";
    EXPECT_TRUE(window->picLogic->hasFocus());

    window->cmdLogic->click();
    EXPECT_EQ(clipboard, "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::NoModifier, Cell(4, 3));
    // The template's blank lines lose their blank when drawn away from the caret.
    EXPECT_EQ(Texts(), (Lines{"first", "second", "third line", "abcIf", "", "Then", "", "Else", "", "EndIf", "def"}));
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndY, 11);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 0);
}

TEST_F(frmAutoBetSyntax, SeparatorsAndHeadingsCannotBeChosenAndMarkedRowsLoseTheirMark)
{
    OpenList(window->picModifiers);
    Choose(window->listModifiers, 8);            // hyphens
    // A refused row leaves the list open and the label unchanged.
    EXPECT_TRUE(window->listModifiers->isVisible());
    Choose(window->listModifiers, 15);           // "        Bets"
    EXPECT_TRUE(window->listModifiers->isVisible());
    EXPECT_EQ(window->lblModifiers->text(), QStringLiteral("playerX "));
    // A click on a row chooses it too.
    QListWidget* list = window->listModifiers;
    // The row must be scrolled into view first, because its rectangle is measured in the viewport,
    // which also receives the click.
    list->scrollToItem(list->item(11));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(11)).center());
    EXPECT_EQ(window->lblModifiers->text(), QStringLiteral("current session "));
    EXPECT_FALSE(window->listModifiers->isVisible());

    // Opening another list closes this one; a second press on its box closes it again.
    OpenList(window->picModifiers);
    OpenList(window->picAction);
    EXPECT_FALSE(window->listModifiers->isVisible());
    EXPECT_TRUE(window->listAction->isVisible());
    OpenList(window->picAction);
    EXPECT_FALSE(window->listAction->isVisible());
}

TEST_F(frmAutoBetSyntax, ListsOpenUpwardsAndAreCappedAtTheWindowsTop)
{
    // At the designed font and at a larger one: with room for it, the Logic list opens with
    // every row in sight down to "Return" and no scroll bar; the long Variables list is capped
    // at the window's top and scrolls.
    window->resize(700, 720);
    QApplication::processEvents();
    for (double points : {8.4, 12.0}) {
        SCOPED_TRACE(testing::Message() << points << " points");
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(true);
        for (QWidget* w : {static_cast<QWidget*>(window->listLogic), static_cast<QWidget*>(window->listVariables),
                           window->picLogic, window->picVariables})
            w->setFont(font);
        // The heights depend on the font, so they are worked out again after the change.
        window->SetListLogicHeight();
        window->SetlistVariablesHeight();

        QListWidget* logic = window->listLogic;
        OpenList(window->picLogic);
        ASSERT_TRUE(logic->isVisible());
        EXPECT_EQ(logic->item(18)->text(), QStringLiteral("Return "));
        // A scroll bar whose maximum is 0 has nothing to scroll.
        EXPECT_EQ(logic->verticalScrollBar()->maximum(), 0) << "the list scrolls though the window has room";
        EXPECT_TRUE(logic->viewport()->rect().contains(logic->visualItemRect(logic->item(18))))
            << "the last row is cut off";
        // The list's bottom pixel row lies on the box's top one: with the box at y 500, a list 300
        // high starts at 201.
        EXPECT_EQ(logic->y() + logic->height() - 1, window->picLogic->y());
        EXPECT_GT(logic->y(), 0);

        QListWidget* variables = window->listVariables;
        OpenList(window->picVariables);
        ASSERT_TRUE(variables->isVisible());
        EXPECT_EQ(variables->y() + variables->height() - 1, window->picVariables->y());
        EXPECT_LE(variables->y(), 1);
        EXPECT_GT(variables->verticalScrollBar()->maximum(), 0);
        // The second press shuts the list, so the next round changes the fonts with both lists
        // closed.
        OpenList(window->picVariables);
    }
    EXPECT_EQ(window->listVariables->x(), window->picVariables->x());
    EXPECT_EQ(window->listFunctions->x(), window->cmdFunctions->x());
}

TEST_F(frmAutoBetSyntax, TheWindowsBackgroundPressClosesListsAndDisarms)
{
    // Armed first, so that the press on the box has a pick to end as well as a list to open.
    window->cmdAction->click();
    OpenList(window->picVariables);              // a press on a box disarms too
    EXPECT_FALSE(Armed());
    EXPECT_TRUE(window->listVariables->isVisible());
    window->cmdAction->click();
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(window->listVariables->isVisible());
    EXPECT_EQ(LabelBack(window->lblAction), QColor(Qt::white));

    // So does opening a menu of the window.
    QMenu* options = nullptr;
    for (QAction* a : window->menuBar()->actions())
        if (a->text() == QStringLiteral("&Options")) options = a->menu();
    ASSERT_NE(options, nullptr);
    window->cmdAction->click();
    // Sending the signal by hand runs what is connected to it without putting a popup on the
    // screen.
    emit options->aboutToShow();
    EXPECT_FALSE(Armed());
    OpenList(window->picLogic);
    ASSERT_TRUE(window->listLogic->isVisible());
    emit options->aboutToShow();
    EXPECT_FALSE(window->listLogic->isVisible());

    // With nobody seated a press in the editor is refused and the pick ends.
    window->cmdAction->click();
    // Player 0 means that no seat is being edited.
    AutoBet.AutoBetEditorPlayer = 0;
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, Qt::NoModifier, Cell(1, 0));
    // Exactly one box also shows that none of the earlier steps raised a message. The check must
    // stop the test, since the next line reads the first entry.
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "No players available");
    EXPECT_FALSE(Armed());

    // Runs only when the environment variable names a picture file. Seat 3 is put back first, and
    // the row is made current without Return so that the list stays open in the picture.
    if (!qgetenv("KOLVARIN_SHOT").isEmpty()) {
        AutoBet.AutoBetEditorPlayer = 3;
        OpenList(window->picAction);
        window->listAction->setCurrentRow(3);
        window->grab().save(QString::fromLocal8Bit(qgetenv("KOLVARIN_SHOT")));
    }
}

}  // namespace
