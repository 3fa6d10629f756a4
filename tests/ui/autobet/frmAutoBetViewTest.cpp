// The Auto-Bet window's script view: every character on its column's cell at fonts whose
// advance is no whole number of pixels, presses on the same cells, lines tidied in the buffer
// when drawn away from the caret, the horizontal scroll of each seat, and the Active box.
#include "AutoBetWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <utility>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/FileDialog.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "platform/canvas/Canvas.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr CanvasColor White = Rgb(255, 255, 255);

ScriptText LinesOf(const std::vector<std::string>& texts)
{
    ScriptText lines = OneEmptyLine();
    lines.resize(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) lines[i + 1].Text = texts[i];
    return lines;
}

class frmAutoBetView : public AutoBetWindowTest {
protected:
    void SetUp() override
    {
        AutoBetWindowTest::SetUp();
        Game.PlayerNames[5] = "Bob";
    }
    int X(int column) const
    {
        return window->CellWidth() * column + 4 - AutoBetEditor.EditorView.LeftColumn * window->CellWidth();
    }
    // The ink of one character cell of the top row: a row of W bits per pixel row.
    std::vector<std::uint64_t> CellInk(int left) const
    {
        const Canvas& build = window->BuildPicture();
        std::vector<std::uint64_t> ink;
        for (int y = 0; y < window->LineHeight(); ++y) {
            std::uint64_t bits = 0;
            for (int dx = 0; dx < window->CellWidth(); ++dx)
                if ((GetPixelColor(build, left + dx, y) & 0xFFFFFF) != White) bits |= std::uint64_t{1} << dx;
            ink.push_back(bits);
        }
        return ink;
    }

    TempFolder folder{"autobetview"};
    ScriptedMessageBox boxes;
};

// Two script fonts whose blank measures a fraction of a pixel: the cell is rounded, and the
// text must follow the rounded cell, not the font's own advance.
std::vector<int> FractionalFontSizes()
{
    std::vector<int> sizes;
    Canvas probe;
    CreateCanvas(probe, 8, 8);
    for (int size : {9, 12, 10, 11, 13, 14, 8}) {
        probe.Font = CanvasFont{"Courier New", static_cast<double>(size), false, false};
        const double w = TextWidth(probe, QStringLiteral(" "));
        if (std::abs(w - std::round(w)) > 0.05) sizes.push_back(size);
        if (sizes.size() == 2) break;
    }
    return sizes;
}

TEST_F(frmAutoBetView, EveryCharacterStandsOnItsColumnAndAPressFindsIt)
{
    const std::vector<int> sizes = FractionalFontSizes();
    ASSERT_EQ(sizes.size(), 2u) << "no two script fonts with a fractional advance here";
    const std::string long201(201, 'H');
    for (int size : sizes) {
        SCOPED_TRACE("font size " + std::to_string(size));
        AutoBet.ScriptLines[3] = LinesOf({long201, "If a Then"});
        AutoBet.ScriptViews[3] = ScriptViewState{};
        AutoBet.ScriptViews[3].SelStartY = AutoBet.ScriptViews[3].SelEndY = 2;
        AutoBetEditor.EditorFontSize = size;
        AutoBet.AutoBetEditorPlayer = 0;           // the window takes the seat afresh
        Open();
        ASSERT_EQ(AutoBetEditor.EditorView.SelEndY, 2);
        const int w = window->CellWidth();
        const int visible = (window->picLoggedBets->width() - window->vsbScript->width()) / w - 2;
        const std::vector<std::uint64_t> first = CellInk(X(0));
        ASSERT_NE(first, std::vector<std::uint64_t>(first.size(), 0)) << "the first character shows";
        for (int left = 0; left <= 200; left += visible - 1) {
            window->hsbScript->setValue(std::min(left, window->hsbScript->maximum()));
            ASSERT_EQ(AutoBetEditor.EditorView.LeftColumn, window->hsbScript->value());
            const int shown = AutoBetEditor.EditorView.LeftColumn;
            for (int c = shown; c <= 200 && c < shown + visible; ++c)
                ASSERT_EQ(CellInk(X(c)), first) << "character " << c << " at scroll " << shown;
        }
        for (int left = 0; left <= 200; left += visible - 1) {
            window->hsbScript->setValue(std::min(left, window->hsbScript->maximum()));
            const int shown = AutoBetEditor.EditorView.LeftColumn;
            for (int c = shown; c <= 200 && c < shown + visible; c += 7) {
                window->picLoggedBets_MouseDown(1, 0, X(c) + 1, 1);
                ASSERT_EQ(AutoBetEditor.EditorView.SelEndY, 1);
                ASSERT_EQ(AutoBetEditor.EditorView.SelEndX, c) << "press at x(" << c << ") + 1";
            }
        }
        // The keywords of the second line are blue on their own letters and nowhere else.
        window->picLoggedBets_MouseDown(1, 0, 1, 1);
        window->hsbScript->setValue(0);
        const Canvas& build = window->BuildPicture();
        const int h = window->LineHeight();
        for (int c = 0; c < 9; ++c) {
            bool blue = false;
            for (int dx = 0; dx < w; ++dx)
                for (int y = h; y < 2 * h; ++y)
                    if ((GetPixelColor(build, X(c) + dx, y) & 0xFFFFFF) == Rgb(0, 0, 255)) blue = true;
            EXPECT_EQ(blue, c <= 1 || c >= 5) << "cell " << c << " of \"If a Then\"";
        }
        delete window;
        window = nullptr;
    }
}

TEST_F(frmAutoBetView, LinesAwayFromTheCaretAreTidiedInTheBuffer)
{
    AutoBet.ScriptLines[3] = LinesOf({"if a>1 then   ", "x=1", "endif", "goto   1"});
    Open();
    // The caret line (line 1 of a fresh view) stays as typed; the others are tidied.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"if a>1 then   ", "x = 1", "EndIf", "GoTo 1"}));

    // A selection from line 1 to the caret on line 4: every line of it but the caret's.
    AutoBet.ScriptModified[3] = 0;
    AutoBet.AutoBetsCompiled = -1;
    AutoBetEditor.EditorView.SelStartY = 1;
    AutoBetEditor.EditorView.SelStartX = 0;
    AutoBetEditor.EditorView.SelEndY = 4;
    AutoBetEditor.EditorView.SelEndX = 2;
    AutoBetEditor.EditorLines[4].Text = "goto   1";
    window->DisplayAllLoggedLines();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"If a > 1 Then", "x = 1", "EndIf", "goto   1"}));
    EXPECT_EQ(AutoBet.ScriptModified[3], 0) << "tidying is no edit";
    EXPECT_EQ(AutoBet.AutoBetsCompiled, -1);

    // What is drawn is what is found, saved and pressed on.
    EXPECT_TRUE(FindNextInEditor("a > 1", false));
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, 1);
    StoreEditorScript();
    EXPECT_EQ(LineTextsOf(AutoBet.ScriptLines[3])[0], "If a > 1 Then");
    window->picLoggedBets_MouseDown(1, 0, X(9) + 1, 1);
    EXPECT_EQ(AutoBetEditor.EditorView.SelEndX, 9);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(SelectedEditorText(), "T");
}

TEST_F(frmAutoBetView, EachSeatKeepsItsHorizontalScrollAndOpenStartsAtTheLeft)
{
    AutoBet.ScriptLines[3] = LinesOf({std::string(200, 'a')});
    AutoBet.ScriptLines[5] = LinesOf({std::string(120, 'b')});
    AutoBet.ScriptViews[5].LeftColumn = 63;
    Open();
    ASSERT_EQ(AutoBet.AutoBetEditorPlayer, 3);
    window->hsbScript->setValue(150);
    ASSERT_EQ(AutoBetEditor.EditorView.LeftColumn, 150);

    const auto choose = [&](int index) {
        window->cmbPlayer->setCurrentIndex(index);
        window->cmbPlayer_Click();
    };
    choose(1);
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 5);
    EXPECT_EQ(window->hsbScript->value(), 63);
    EXPECT_EQ(AutoBetEditor.EditorView.LeftColumn, 63);
    choose(0);
    EXPECT_EQ(window->hsbScript->value(), 150);
    EXPECT_EQ(AutoBetEditor.EditorView.LeftColumn, 150);
    // The first character drawn is column 150's: x(150) is the view's left edge plus 4.
    EXPECT_EQ(X(150), 4);

    const std::string path = folder.Slashed() + "other.bet";
    std::ofstream(path, std::ios::binary) << std::string(180, 'c') << "\r\n";
    InstallFileDialogPresenter([&](const FileDialogRequest& request) { FileDialogOk(request, "other.bet", folder.Slashed()); });
    window->mnuOpen->trigger();
    ASSERT_EQ(Texts(), std::vector<std::string>{std::string(180, 'c')});
    EXPECT_EQ(window->hsbScript->value(), 0);
    EXPECT_EQ(AutoBetEditor.EditorView.LeftColumn, 0);
}

TEST_F(frmAutoBetView, TheActiveBoxItselfTurnsGreen)
{
    Open();
    boxes.Answer(7);
    const auto boxColour = [&] {
        const QImage shot = window->chkAutoBetsActive->grab().toImage();
        // Right of the caption, inside the box: its background.
        return QColor(shot.pixel(shot.width() - 3, shot.height() / 2));
    };
    EXPECT_NE(boxColour(), QColor(0, 255, 0));
    window->chkAutoBetsActive->click();
    ASSERT_EQ(AutoBet.AutoBetActive[3], -1);
    EXPECT_EQ(boxColour(), QColor(0, 255, 0));
    window->chkAutoBetsActive->click();
    EXPECT_NE(boxColour(), QColor(0, 255, 0));
}

// Check Script selects exactly the span the compiler gives, in the lines as they stand after
// the check (which may have re-indented them).
struct ErrorSelection {
    const char* Name;
    std::vector<std::string> Lines;
    bool AutoIndent;
    std::string Selected;
    std::string Title;
};

TEST_F(frmAutoBetView, CheckScriptSelectsTheErrorsOwnText)
{
    const std::vector<ErrorSelection> rows = {
        {"unknown word: its whole line", {"bet 5 on field", "  bet 5 on feild  "}, false, "bet 5 on feild",
         "Auto-bet script error in line 2"},
        {"read-only variable: its whole line", {"cs1 = 1 :", "point = 5"}, false, "point = 5",
         "Auto-bet script error in line 2"},
        {"read-only variable in a statement running on: the line alone", {"cs1 = 1 :", "point = 5", "bet 5 on field"},
         false, "point = 5", "Auto-bet script error in line 2"},
        {"label in a condition: the line", {"if bankroll > 0 : \"lbl\" : then", "endif"}, false,
         "if bankroll > 0 : \"lbl\" : then", "Auto-bet script error in line 1"},
        {"math error after a colon", {"cs2 = 1 : cs1 = 5 +"}, false, "cs1 = 5 +", "Auto-bet script error in line 1"},
        {"math error after two colons", {"bet 2 on field : : bankroll = 7 - : bet 5 on field"}, false, "bankroll = 7 -",
         "Auto-bet script error in line 1"},
        {"math error after three colons at the line's start", {"  : :  : cs1 = 5 +"}, false, "cs1 = 5 +",
         "Auto-bet script error in line 1"},
        {"an operator alone between colons", {": :/: bankroll = 7 -"}, false, "/", "Auto-bet script error in line 1"},
        {"math error before a GoTo typed as two words", {"\"top\" : bankroll = 7 - go to \"top\""}, false,
         "bankroll = 7 -", "Auto-bet script error in line 1"},
        {"GoTo before a GoTo typed as two words", {"\"x\" : goto \"y\" go to \"x\""}, false, "goto \"y\"",
         "Auto-bet script error in line 1"},
        {"math error before a two-word GoTo and a comment naming GoTo", {"\"x\" :", "bankroll = 7 - go to \"x\" ' goto x"},
         false, "bankroll = 7 -", "Auto-bet script error in line 2"},
        {"math error before a two-word End If and a comment naming EndIf",
         {"\"x\" :", "if bankroll > 0 then bankroll = 7 - end if ' endif"}, false, "bankroll = 7 -",
         "Auto-bet script error in line 2"},
        {"math error before Do, after a phrase typed with two blanks",
         {"if cs1 does  not exist then bankroll = 7 - do : loop : endif"}, false, "bankroll = 7 -",
         "Auto-bet script error in line 1"},
        {"a two-word End If alone, before a comment", {"bankroll = 1 : end  if ' endif"}, false, "end  if",
         "Auto-bet script error in line 1"},
        {"math error after a colon on a re-indented line", {"If bankroll > 0 Then", "cs2 = 1 : cs1 = 5 +", "EndIf"}, true,
         "cs1 = 5 +", "Auto-bet script error in line 2"},
        {"math error on a line whose indentation shrank", {"If bankroll > 0 Then", "         cs2 = 1 : cs1 = 5 +", "EndIf"},
         true, "cs1 = 5 +", "Auto-bet script error in line 2"},
        {"ElseIf after Else on a re-indented line",
         {"If bankroll > 0 Then", "cs2 = 1 : Else", "cs3 = 2 : ElseIf bankroll > 1 Then", "EndIf"}, true, "ElseIf",
         "Auto-bet script error in line 3"},
    };
    Open();
    for (const ErrorSelection& row : rows) {
        SCOPED_TRACE(row.Name);
        Core.AutoIndent = row.AutoIndent ? -1 : 0;
        AutoBetEditor.EditorLines = LinesOf(row.Lines);
        AutoBetEditor.EditorView = ScriptViewState{};
        AutoBetEditor.EditorView.SelStartY = AutoBetEditor.EditorView.SelEndY = static_cast<int>(row.Lines.size());
        boxes.Shown.clear();
        window->cmdCheckScript_Click();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(SelectedEditorText(), row.Selected);
        EXPECT_EQ(boxes.Shown[0].Title, row.Title);
    }
}

// The error's first line still stands as typed (the caret was on it), and the selection moves
// the caret to a later line, so the redraw tidies the first line under the selection: the
// columns must be those of the tidied line, whether the line was typed or came from a file.
TEST_F(frmAutoBetView, CheckScriptSelectsOnTheFirstLineAsTheRedrawTidiesIt)
{
    const auto typeIn = [&](const QString& text) {
        for (QChar c : text) {
            if (c == QLatin1Char('\n')) QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
            else QTest::keyClicks(window->picLoggedBets, QString(c));
        }
    };
    const std::string path = folder.Slashed() + "untidy.bet";
    std::ofstream(path, std::ios::binary) << "cs1=1 : If cs2>1\r\ncs3 = 3\r\nEndIf\r\n";
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"typed", [&] {
             window->mnuNew->trigger();
             typeIn("\ncs3 = 3\nEndIf");
             QTest::keyClick(window->picLoggedBets, Qt::Key_Home, Qt::ControlModifier);
             typeIn("cs1=1 : If cs2>1");
         }},
        {"opened from a file", [&] {
             InstallFileDialogPresenter(
                 [&](const FileDialogRequest& request) { FileDialogOk(request, "untidy.bet", folder.Slashed()); });
             window->mnuOpen->trigger();
             InstallFileDialogPresenter(nullptr);
             window->picLoggedBets->setFocus();
         }},
    };
    Open();
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        AutoBet.ScriptModified[3] = 0;
        road();
        ASSERT_EQ(Texts(), (std::vector<std::string>{"cs1=1 : If cs2>1", "cs3 = 3", "EndIf"}));
        ASSERT_EQ(AutoBetEditor.EditorView.SelEndY, 1);
        boxes.Shown.clear();
        window->cmdCheckScript_Click();
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Title, "Auto-bet script error in lines 1 thru 2");
        // Drawn away from the caret, line 1 is tidied; the selection is the condition onward.
        EXPECT_EQ(Texts()[0], "cs1 = 1 : If cs2 > 1");
        EXPECT_EQ(SelectedEditorText(), "cs2 > 1\r\ncs3 = 3");
        // A key typed over the selection replaces exactly that text.
        typeIn("x");
        EXPECT_EQ(Texts(), (std::vector<std::string>{"cs1 = 1 : If x", "EndIf"}));
    }
}

}  // namespace
