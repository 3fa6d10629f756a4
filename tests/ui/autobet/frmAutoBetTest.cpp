// The Auto-Bet window: a script typed, checked with an error whose span becomes the
// selection, fixed, checked clean and activated; the view's pixels; keys without a player.
#include "AutoBetWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "platform/canvas/Canvas.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmFindReplace.h"
#include "ui/autobet/frmPermissions.h"

namespace {

constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class frmAutoBetTest : public AutoBetWindowTest {
protected:
    void SetUp() override
    {
        AutoBetWindowTest::SetUp();
        Game.PlayerNames[5] = "Bob";
    }
    void Type(const QString& text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\n')) QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
            else QTest::keyClicks(window->picLoggedBets, QString(c));
        }
    }
    CanvasColor PixelAtCell(int line, int column) const
    {
        const Canvas& build = window->BuildPicture();
        const int x = window->CellWidth() * column + 4 + window->CellWidth() / 2;
        const int y = (line - AutoBetEditor.EditorView.TopLine) * window->LineHeight() + window->LineHeight() / 2;
        return GetPixelColor(build, x, y);
    }

    ScriptedMessageBox boxes;
};

TEST_F(frmAutoBetTest, TypeCheckWithAnErrorFixAndActivate)
{
    Open();
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 3);
    EXPECT_EQ(window->cmbPlayer->count(), 2);
    Type("if bankroll > 0 then\nshow mesage \"x\"\nendif");
    EXPECT_EQ(Texts()[1], "show mesage \"x\"");
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);

    window->cmdCheckScript->click();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "Auto-bet script error in line 2");
    EXPECT_EQ(boxes.Shown[0].Flags, 513);
    const ScriptViewState& v = AutoBetEditor.EditorView;
    EXPECT_EQ(v.SelStartY, 2);
    EXPECT_EQ(v.SelEndY, 2);
    EXPECT_LT(v.SelStartX, v.SelEndX);
    EXPECT_TRUE(window->picLoggedBets->hasFocus());
    // The span is painted: white text on the selection colour.
    EXPECT_EQ(PixelAtCell(2, v.SelStartX) & 0xFFFFFF, Rgb(0, 0, 255)) << "selection background";

    // Fix line 2: select it whole and type over it.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Home);
    QTest::keyClick(window->picLoggedBets, Qt::Key_End, Qt::ShiftModifier);
    Type("show message \"x\"");
    EXPECT_EQ(Texts()[1], "show message \"x\"");
    window->cmdCheckScript->click();
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[1].Text, "Your script is properly structured.");
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
    EXPECT_NE(LineTextsOf(AutoBet.ScriptLines[3])[1].find("show message \"x\""), std::string::npos);

    // Activate: the offer to initialise, answered No, leaves the script active.
    boxes.Answer(7);
    window->chkAutoBetsActive->click();
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_NE(boxes.Shown[2].Text.find("Ann's auto-bet script has been activated."), std::string::npos);
    EXPECT_EQ(AutoBet.AutoBetActive[3], -1);
    EXPECT_EQ(AutoBet.AutoBetActive[0], -1);
    EXPECT_EQ(window->chkAutoBetsActive->palette().color(QPalette::Window), QColor(0, 255, 0));

    // Deactivate all recomputes the combined flag from the seats.
    AutoBet.AutoBetActive[7] = -1;              // a seat not in the list
    window->mnuDeactivateAllScripts->trigger();
    EXPECT_EQ(AutoBet.AutoBetActive[3], 0);
    EXPECT_EQ(AutoBet.AutoBetActive[0], -1);
}

// The full refresh of every open window reaches the editor: a player seated or gone shows in
// its player list at once.
TEST_F(frmAutoBetTest, TheFullRefreshReachesTheWindow)
{
    Open();
    ASSERT_EQ(window->cmbPlayer->count(), 2);
    Game.PlayerNames[7] = "Cy";
    RefreshAllWindows();
    ASSERT_EQ(window->cmbPlayer->count(), 3);
    EXPECT_EQ(window->cmbPlayer->itemText(2).toStdString(), "Cy");
    Game.PlayerNames[3].clear();
    RefreshAllWindows();
    EXPECT_EQ(window->cmbPlayer->count(), 2);
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 5);
    EXPECT_EQ(window->cmbPlayer->currentText().toStdString(), "Bob");
    // Closed, it is no longer called.
    delete window;
    window = nullptr;
    Game.PlayerNames[2] = "Di";
    RefreshAllWindows();
}

TEST_F(frmAutoBetTest, CheckingAndActivatingAreRefusedWhileARollRuns)
{
    Open();
    Type("bankroll = 1");
    Dice.RollInProgress = -1;
    window->cmdCheckScript->click();
    window->chkAutoBetsActive->click();
    Dice.RollInProgress = 0;
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_NE(boxes.Shown[0].Text.find("Please wait"), std::string::npos);
    EXPECT_EQ(AutoBet.AutoBetActive[3], 0);
    EXPECT_FALSE(window->chkAutoBetsActive->isChecked());
}

TEST_F(frmAutoBetTest, WithNobodySeatedOneKeystrokeShowsOneMessage)
{
    Game.PlayerNames[3].clear();
    Game.PlayerNames[5].clear();
    Open();
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 0);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Shift);
    EXPECT_TRUE(boxes.Shown.empty());
    QTest::keyClick(window->picLoggedBets, Qt::Key_A);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Title, "No players available");
    EXPECT_EQ(Texts(), std::vector<std::string>{""});
}

TEST_F(frmAutoBetTest, LinesAwayFromTheCaretAreDrawnAndStoredTidied)
{
    Open();
    Type("if a>1 then\n");
    EXPECT_EQ(Texts()[0], "If a > 1 Then");      // the line the caret left is tidied
    QTest::keyClick(window->picLoggedBets, Qt::Key_Up);
    QTest::keyClick(window->picLoggedBets, Qt::Key_End);
    Type("x");
    QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
    EXPECT_EQ(Texts()[0], "If a > 1 Thenx");
    // "if" is drawn as a keyword on the line the caret left, and stored so.
    const Canvas& build = window->BuildPicture();
    bool blue = false;
    for (int x = 4; x < 4 + 2 * window->CellWidth(); ++x)
        for (int y = 0; y < window->LineHeight(); ++y)
            if (GetPixelColor(build, x, y) == Rgb(0, 0, 255)) blue = true;
    EXPECT_TRUE(blue);
    EXPECT_EQ(AutoBet.ScriptModified[3], -1);

    if (!qgetenv("KOLVARIN_SHOT").isEmpty()) window->grab().save(QString::fromLocal8Bit(qgetenv("KOLVARIN_SHOT")));
}

TEST_F(frmAutoBetTest, FindAndReplaceThroughTheirWindow)
{
    Open();
    Type("x = a\ny = a");
    QTest::keyClick(window->picLoggedBets, Qt::Key_Left, Qt::ShiftModifier);   // "a" selected
    QTest::keyClick(window->picLoggedBets, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(window->FindReplace, nullptr);
    EXPECT_EQ(window->FindReplace->cmbFind->currentText(), QStringLiteral("a"));
    window->FindReplace->cmdFindNext->click();                                   // wraps to line 1
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, 1);
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 4);
    window->FindReplace->cmbReplace->setCurrentText(QStringLiteral("aa"));
    window->FindReplace->cmdReplaceAll->click();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x = aa", "y = aa"}));
    ASSERT_FALSE(boxes.Shown.empty());
    EXPECT_EQ(boxes.Shown.back().Text, "All text has been searched.\r\r2 replacements were made.");
    window->FindReplace->cmbFind->setCurrentText(QStringLiteral("zz"));
    window->mnuFindNext->trigger();
    EXPECT_EQ(boxes.Shown.back().Text, "All text has been searched.");
}

TEST_F(frmAutoBetTest, FindAndReplaceAsksTheWindowSystemForThePermissionsWindowsFrame)
{
    // A small tool of the editor: a title bar and a close button, no minimise or maximise,
    // told to the window system exactly as the Permissions window tells it.
    Open();
    QTest::keyClick(window->picLoggedBets, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(window->FindReplace, nullptr);
    frmPermissions permissions(window);
    const Qt::WindowFlags findReplace = window->FindReplace->windowFlags();
    EXPECT_EQ(findReplace, permissions.windowFlags());
    EXPECT_FALSE(findReplace & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(findReplace & Qt::CustomizeWindowHint);
}

}  // namespace
