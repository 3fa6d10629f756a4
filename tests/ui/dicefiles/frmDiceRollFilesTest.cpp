// The Dice Roll Files window: its refresh and counts, the list's pixels in both displays,
// keys and clicks on the list, keyed rolls, the menus' enabling and the display options.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollList.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/StateReset.h"
#include "platform/canvas/Canvas.h"
#include "table/draw/SpriteSheets.h"
#include "platform/qt/PrintJob.h"
#include "support/OutsideChanges.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/dicefiles/frmDiceRollFiles.h"

namespace {

// Red sits in the low byte and blue in the third, so Rgb(0, 0, 255) is 0xFF0000. Black is plain 0,
// which is why some checks compare a pixel with 0.
constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The tests open a file, set the next roll, the selection and the display in the shared state, and
// only then call Show, so the first drawing already follows those values. They then call the
// window's handlers directly and read back its labels, the shared state and the pixels of its
// build picture. Rows of the list count from 0 and rolls from 1, so in Basic with roll 1 at the
// top, row 2 holds roll 3. Message boxes land in Box, which records them and gives the answers
// queued beforehand.
class frmDiceRollFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("rollwindow");
        Core.DataFolder = Temp->Slashed();
    }
    void TearDown() override
    {
        // The window goes while the state and the folder it worked with still stand. Deleting a
        // null Window does nothing, so a test that never called Show, or deleted the window
        // itself, needs no special case.
        delete Window;
        ResetAllState();
        Temp.reset();
    }
    // Writes one byte for each roll, running through the 36 pairs in a fixed order: roll 1 is 1-1,
    // roll 6 is 6-1, roll 7 is 1-2, roll 36 is 6-6, and roll 37 starts again at 1-1. Tests count
    // on these places.
    void OpenFile(int rolls)
    {
        const std::string path = Temp->Slashed() + "list.rol";
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < rolls; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1)));
        // Closed before the open below, so the buffered bytes are on the disk when the program
        // reads them.
        out.close();
        ASSERT_TRUE(OpenDiceRollFile(path));
    }
    // Keeps the window in the fixture, which owns it from here on. A test that shows a second one
    // must first delete the first and null the pointer, or the first would be lost.
    frmDiceRollFiles& Show()
    {
        ShowDiceRollFilesWindow(nullptr, false);
        Window = DiceRollFilesWindow();
        // Without this, close() would let Qt delete the window, and TearDown would delete it a
        // second time.
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        return *Window;
    }
    // Reads the list's build picture, so x and y are counted from the list's own corner and not
    // from the window's.
    CanvasColor Pixel(int x, int y) const { return GetPixelColor(Window->picDiceRollsBuild, x, y); }
    // The middle of row G's cell of column k (Basic).
    int CellX(int k) const { return Window->Layout().Titles[static_cast<std::size_t>(k)].Left - Window->Layout().ListLeft + 3; }
    // One pixel below the row's top edge, clear of the black line that fills the row's last pixel
    // row.
    int RowY(int G) const { return Window->Layout().RowHeight * G + 1; }

    ScriptedMessageBox Box;
    std::unique_ptr<TempFolder> Temp;
    frmDiceRollFiles* Window = nullptr;
};

TEST_F(frmDiceRollFilesTest, NoFileOpen)
{
    frmDiceRollFiles& w = Show();
    EXPECT_EQ(w.windowTitle(), "Dice Roll Files");
    for (QLabel* l : {w.lblTotalNumRolls, w.lblNumRollsSelected, w.lblLastRollNum}) EXPECT_EQ(l->text(), "0");
    EXPECT_EQ(w.txtNextRollNum->text(), "0");
    // The menus' items are enabled by the handler that runs as the menu opens, so it is called
    // before the items are read.
    w.mnuFile_Open();
    EXPECT_FALSE(w.mnuClose->isEnabled());
    w.mnuEdit_Open();
    for (QAction* a : {w.mnuCut, w.mnuCopy, w.mnuPaste, w.mnuDelete, w.mnuSelectAll}) EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(w.mnuPasteFrom->isEnabled());
    // Basic rows in the ordinary colours.
    EXPECT_EQ(Pixel(CellX(1), RowY(0)), Rgb(128, 255, 255));
    EXPECT_EQ(Pixel(2, RowY(0)), Rgb(0, 230, 255));
    EXPECT_TRUE(DiceRollWindow.DiceRollFilesWindowOpen != 0);
    // The object outlives this close, as Show turned off deletion on closing; only the open flag
    // in the shared state drops to 0.
    w.close();
    EXPECT_EQ(DiceRollWindow.DiceRollFilesWindowOpen, 0);
}

TEST_F(frmDiceRollFilesTest, RefreshClampsTheNextRollAndShowsTheCounts)
{
    OpenFile(120);
    // Far past the end: with 120 rolls the highest next roll is 121, the place just after the last
    // one, and the refresh as the window opens brings 500 down to it.
    DiceFiles.DiceRollFileNextRoll = 500;
    DiceRollWindow.DiceRollFileSelEnd = 0;
    frmDiceRollFiles& w = Show();
    EXPECT_EQ(w.windowTitle(), "Dice Roll Files (list.rol)");
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 121);
    EXPECT_EQ(w.lblTotalNumRolls->text(), "120");
    EXPECT_EQ(w.lblNumRollsSelected->text(), "0");
    EXPECT_EQ(w.txtNextRollNum->text(), "121");
    w.mnuEdit_Open();
    EXPECT_TRUE(w.mnuSelectAll->isEnabled());
    // Copy needs selected rolls and there are none, while Select All needs only rolls in the file.
    EXPECT_FALSE(w.mnuCopy->isEnabled());
    EXPECT_FALSE(w.mnuPaste->isEnabled());
}

TEST_F(frmDiceRollFilesTest, BasicListMarksTheNextRollTheSelectionAndHighlights)
{
    OpenFile(30);
    DiceFiles.DiceRollFileNextRoll = 3;
    // With the next roll at 3, the selection takes in rolls 3 to 5, both ends included. Roll 3 is
    // drawn as the next roll, so only rows 3 and 4 show the plain selection colour.
    DiceRollWindow.DiceRollFileSelEnd = 5;
    DiceRollWindow.DiceRollAutoScroll = 0;
    // The table is indexed 7 * second die + first die, for faces 0 to 6. It is set before Show, so
    // no SetHiLite is needed here.
    DiceRollWindow.DiceRollHighlights[7 * 1 + 1] = -1;   // 1-1: roll 1
    frmDiceRollFiles& w = Show();
    // The row numbers below hold only while roll 1 is the first row; automatic scrolling, turned
    // off above, could move it.
    ASSERT_EQ(DiceRollWindow.DiceRollFirstShown, 1);
    // Row 2 is the next roll: blue number and total cells, white dice cells.
    EXPECT_EQ(Pixel(2, RowY(2)), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(CellX(1), RowY(2)), Rgb(255, 255, 255));
    // Rows 3 and 4 are selected: every cell blue.
    EXPECT_EQ(Pixel(CellX(1), RowY(3)), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(CellX(2), RowY(4)), Rgb(0, 0, 255));
    // Row 5 is ordinary.
    EXPECT_EQ(Pixel(CellX(1), RowY(5)), Rgb(128, 255, 255));
    // The highlighted roll 1 writes its dice in red.
    bool red = false;
    const int h = w.Layout().RowHeight;
    // CellX lies 3 pixels inside a cell, so taking 3 off starts at the cell's left edge. Where the
    // digits' strokes fall depends on the font, so the whole of both dice cells is searched,
    // without the row line.
    for (int x = CellX(1) - 3; x < CellX(3); ++x)
        for (int y = 0; y < h - 1; ++y) red = red || Pixel(x, y) == Rgb(255, 0, 0);
    EXPECT_TRUE(red);
    // The row line under every row.
    EXPECT_EQ(Pixel(CellX(1), h - 1), 0);
}

// A byte with faces of 0 is an ordinary roll 0/0/0, highlighted while any pair is; a face of
// 7 is a damaged byte, drawn in purple and never highlighted.
TEST_F(frmDiceRollFilesTest, FacesOfZeroAreShownAndHighlightedFacesOfSevenAreDamaged)
{
    const std::string path = Temp->Slashed() + "odd.rol";
    // The braces build a string that keeps its zero byte, which a plain character literal would
    // end at. The stream is a temporary, closed at the end of the statement and so before the file
    // is opened.
    std::ofstream(path, std::ios::binary) << std::string{static_cast<char>(0x00), static_cast<char>(0xFC),
                                                         static_cast<char>(DiceRollCode(2, 3)), static_cast<char>(DiceRollCode(0, 3))};
    ASSERT_TRUE(OpenDiceRollFile(path));
    // One past the last of the four rolls, and equal to the selection's end: nothing is selected
    // and none of the four rows takes the next roll's colours.
    DiceFiles.DiceRollFileNextRoll = 5;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    DiceRollWindow.DiceRollAutoScroll = 0;
    frmDiceRollFiles& w = Show();
    const int h = w.Layout().RowHeight;
    // Tells whether a row has at least one pixel of exactly this colour in its dice cells or the
    // start of the column after them.
    const auto rowHas = [&](int row, CanvasColor color) {
        for (int x = CellX(1) - 3; x < CellX(3) + 20; ++x)
            for (int y = h * row; y < h * row + h - 1; ++y)
                if (Pixel(x, y) == color) return true;
        return false;
    };
    const CanvasColor red = Rgb(255, 0, 0), purple = Rgb(160, 0, 160), black = 0;
    // Nothing highlighted: 0/0/0 in black, the damaged byte in purple.
    EXPECT_TRUE(rowHas(0, black));
    EXPECT_FALSE(rowHas(0, purple));
    EXPECT_TRUE(rowHas(1, purple));
    // 2-3 highlighted: the summary is set, so 0-0 counts too; 0-3 and the damaged byte do not.
    DiceRollWindow.DiceRollHighlights[7 * 3 + 2] = -1;
    // The table was written directly, so the window has to be told. SetHiLite sets the summary in
    // entry 0, which is also the entry a 0-0 roll finds (7 * 0 + 0). The 0-3 roll looks at entry
    // 21, still 0, while 2-3 finds entry 23.
    w.SetHiLite();
    EXPECT_TRUE(rowHas(0, red));
    EXPECT_TRUE(rowHas(2, red));
    EXPECT_FALSE(rowHas(3, red));
    EXPECT_FALSE(rowHas(1, red));
    EXPECT_TRUE(rowHas(1, purple));

    // Multi-column with a fixed highlight colour: the 0-0 cell takes its fill.
    DiceRollWindow.DiceRollDisplayFlags = 1 | 2 | 4 | 16;
    w.resize(1100, w.height());   // laid out again, with whole columns
    w.mnuColors_Click(2);         // Cyan
    const DiceRollLayout& L = w.Layout();
    // With four columns or more, the four rolls lie side by side in row 0, as the pixel checks
    // below take for granted.
    ASSERT_GE(L.Columns, 4);
    // Titles are placed in the window and pixels in the list, so the list's left edge is taken
    // off.
    const int c0 = L.Titles[3].Left - L.ListLeft, cw = L.ColumnWidth;
    EXPECT_EQ(Pixel(c0 + 2, RowY(0)), Rgb(0, 255, 255));            // roll 1, 0-0
    EXPECT_EQ(Pixel(c0 + cw * 2 + 2, RowY(0)), Rgb(0, 255, 255));   // roll 3, 2-3
    EXPECT_EQ(Pixel(c0 + cw * 3 + 2, RowY(0)), Rgb(180, 255, 255)); // roll 4, 0-3
}

TEST_F(frmDiceRollFilesTest, MultiColumnCellsAlternateUntilAPairIsHighlighted)
{
    OpenFile(200);
    DiceFiles.DiceRollFileNextRoll = 1;
    DiceRollWindow.DiceRollFileSelEnd = 1;
    // Set before Show, so the window opens in the multi-column display.
    DiceRollWindow.DiceRollDisplayFlags = 1 | 2 | 4 | 16;
    frmDiceRollFiles& w = Show();
    w.resize(1100, w.height());   // widening adds whole columns
    const DiceRollLayout& L = w.Layout();
    ASSERT_GT(L.Columns, 3);
    EXPECT_NE(w.lblTitle[3]->text().indexOf(QStringLiteral(" columns)")), -1);
    const int c0 = L.Titles[3].Left - L.ListLeft, cw = L.ColumnWidth;
    // Row 1 keeps clear of the next roll, whose white cell is the first of row 0.
    const int y = RowY(1);
    EXPECT_EQ(Pixel(c0 + 2, y), Rgb(180, 255, 255));
    EXPECT_EQ(Pixel(c0 + cw + 2, y), Rgb(90, 230, 255));
    EXPECT_EQ(Pixel(2, y), Rgb(15, 68, 255));
    EXPECT_EQ(Pixel(c0 + 2, RowY(0)), Rgb(255, 255, 255));   // the next roll
    DiceRollWindow.DiceRollHighlights[7 * 6 + 6] = -1;
    w.SetHiLite();
    // The second column had the darker shade a moment ago. Once a pair is highlighted the columns
    // no longer alternate, and it takes the first column's colour.
    EXPECT_EQ(Pixel(c0 + cw + 2, y), Rgb(180, 255, 255));
    w.mnuColors_Click(7);   // Gray
    // Roll 36 is 6-6: find its cell.
    const std::int32_t q = 36 - 1;
    // Rolls run along the rows: with 4 columns, 35 / 4 gives row 8 and 35 % 4 gives column 3.
    const int row = static_cast<int>(q / L.Columns), col = static_cast<int>(q % L.Columns);
    // With few columns, roll 36 may lie below the part of the list that is drawn, and then there
    // is no pixel to check.
    if (row * L.RowHeight + 2 < L.ListHeight) {
        EXPECT_EQ(Pixel(c0 + cw * col + 2, RowY(row)), Rgb(80, 80, 80));
    }
}

TEST_F(frmDiceRollFilesTest, KeysAndClicksMoveTheNextRoll)
{
    OpenFile(50);
    DiceFiles.DiceRollFileNextRoll = 5;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    DiceRollWindow.DiceRollAutoScroll = 0;
    frmDiceRollFiles& w = Show();
    // Shift with the arrow moves only the next roll, one at a time from 5 to 8, and leaves the
    // selection's other end at 5.
    for (int i = 0; i < 3; ++i) w.picDiceRolls_KeyDown(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 8);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 5);
    // Both ends count, so 5 to 8 is 4 rolls; when the two ends are equal the count is 0, not 1.
    EXPECT_EQ(w.lblNumRollsSelected->text(), "4");
    const int h = w.Layout().RowHeight;
    // A click 2 pixels into row 9 means roll 10.
    w.picDiceRolls_MouseDown(Qt::LeftButton, Qt::NoModifier, 20, h * 9 + 2);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 10);
    w.picDiceRolls_MouseDown(Qt::LeftButton, Qt::ShiftModifier, 20, h * 19 + 2);
    w.picDiceRolls_MouseDown(Qt::LeftButton, Qt::ShiftModifier, 20, h * 24 + 2);
    // After the second Shift click the other end is roll 20, where the first Shift click put the
    // next roll, and not roll 10 of the plain click. Shift with the arrow behaves otherwise and
    // keeps its end.
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 20);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 25);
    w.txtNextRollNum->setText("999");
    w.txtNextRollNum_Enter();
    // 999 is held to 51, one past the 50 rolls, and the selection closes up with it.
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 51);
    EXPECT_EQ(w.lblNumRollsSelected->text(), "0");
    EXPECT_EQ(w.txtNextRollNum->text(), "51");
}

TEST_F(frmDiceRollFilesTest, KeyedRollsAndTheRecorderButtons)
{
    OpenFile(10);
    DiceFiles.DiceRollFileNextRoll = 5;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    frmDiceRollFiles& w = Show();
    // Checking the button runs its handler, which stores option 0. With it a keyed roll goes in
    // before the next roll instead of over it, so the count below grows from 10 to 11.
    w.optInsertRolls[0]->setChecked(true);
    EXPECT_EQ(DiceRollWindow.DiceRollInsertOption, 0);
    w.cmdRollNumbers[15]->click();
    EXPECT_EQ(w.cmdRollNumbers[15]->text(), " 3.4");
    // Roll 5 is byte 4, as bytes count from 0. In binary 140 is 100 011 00: the faces 4 and 3,
    // three bits each.
    EXPECT_EQ(DiceFiles.DiceRollBytes[4], 140);
    EXPECT_EQ(w.lblTotalNumRolls->text(), "11");
    EXPECT_EQ(w.txtNextRollNum->text(), "6");
    w.picRecorder_Press(1);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderRecord);
    EXPECT_TRUE(w.Form_KeyDown(Qt::Key_O, Qt::AltModifier));
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
}

// While Hyper-Drive runs, each thing the user does in the window asks the stop question, in a
// box of its own with Yes and No. No leaves the rolling and the file as they were; Yes stops
// the rolling; either way that press, key or click does nothing more.
TEST_F(frmDiceRollFilesTest, HyperDriveAsksBeforeTheWindowActs)
{
    OpenFile(10);
    DiceFiles.DiceRollFileNextRoll = 5;
    DiceRollWindow.DiceRollFileSelEnd = 5;
    frmDiceRollFiles& w = Show();
    // QTest sends its keys to real widgets, so the window is put on the screen and its pending
    // events are handled first.
    w.show();
    QApplication::processEvents();
    // A copy, against which the file's bytes are compared after each act.
    const std::vector<std::uint8_t> bytes = DiceFiles.DiceRollBytes;
    struct Road {
        const char* Name;
        std::function<void()> Act;
    };
    const Road roads[] = {
        {"recorder press", [&] { w.picRecorder_Press(1); }},
        {"recorder key", [&] { QTest::keyClick(w.picRecorder[2], Qt::Key_Space); }},
        {"keyed roll", [&] { w.cmdRollNumbers[15]->click(); }},
        {"random roll", [&] { w.cmdRandomNum->click(); }},
        {"list key", [&] { w.picDiceRolls_KeyDown(Qt::Key_Right, Qt::NoModifier); }},
        {"list click", [&] { w.picDiceRolls_MouseDown(Qt::LeftButton, Qt::NoModifier, 20, w.Layout().RowHeight * 8 + 2); }},
        {"next-roll digit", [&] { QTest::keyClick(w.txtNextRollNum, Qt::Key_7); }},
        {"next-roll Enter", [&] {
             // Filling the box from code asks nothing, so the one box expected below comes from
             // Enter.
             w.txtNextRollNum->setText(QStringLiteral("9"));
             w.txtNextRollNum_Enter();
         }},
    };
    for (const Road& road : roads) {
        for (const std::int32_t answer : {AnswerNo, AnswerYes}) {
            // Set again on each pass, since a Yes clears both flags and the next act would then
            // ask nothing.
            Game.AutoRollActive = Game.HyperDriveActive = FlagOn;
            Box.Shown.clear();
            Box.Answer(answer);
            road.Act();
            // Exactly one box: an act that asked twice, or went on after the answer and raised
            // another, fails here. It stops the test because the next lines read the first entry.
            ASSERT_EQ(Box.Shown.size(), 1u) << road.Name;
            EXPECT_EQ(Box.Shown[0].Text, "Do you want to stop the Hyper-Drive?") << road.Name;
            EXPECT_EQ(Box.Shown[0].Title, "Hyper-Drive Active") << road.Name;
            EXPECT_EQ(Box.Shown[0].Flags, 9222) << road.Name;
            EXPECT_EQ(Game.AutoRollActive, answer == AnswerYes ? 0 : FlagOn) << road.Name;
            EXPECT_EQ(Game.HyperDriveActive, answer == AnswerYes ? 0 : FlagOn) << road.Name;
            EXPECT_TRUE(Game.AutoRollStopReason.empty()) << road.Name;
            EXPECT_EQ(DiceFiles.DiceRollBytes, bytes) << road.Name;
            // Still 5 even after Yes, though the list click aimed at roll 9 and the arrow key at
            // the next one.
            EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5) << road.Name;
            EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff) << road.Name;
        }
    }
    Game.AutoRollActive = Game.HyperDriveActive = 0;
}

// The window shows an open file that another program changed on the disk as it now is: after
// the next roll (its after-roll update) and at a full refresh, the change is told once
// ("Altered Dice Roll File") and the count, the next roll and the recorder follow the file read
// again, with the recorder off at roll 1.
TEST_F(frmDiceRollFilesTest, TheWindowShowsAFileChangedOnTheDiskAsItNowIs)
{
    // The two ways the window comes to look at the file again, held as member pointers so that the
    // same checks run for both.
    const struct {
        const char* What;
        void (frmDiceRollFiles::*Look)();
    } roads[] = {
        {"the update after a roll", &frmDiceRollFiles::UpdateDiceRollFilesWindow},
        {"a full refresh", &frmDiceRollFiles::RefreshDiceRollFilesWindow},
    };
    for (const OutsideChange& change : OutsideRollFileChanges())
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(change.What) + ", then " + road.What);
            OpenFile(29948);
            DiceFiles.DiceRollFileNextRoll = 20;
            DiceFiles.DiceRollFileLastRoll = 19;
            // Together with the next roll 20 and last roll 19, a playing recorder makes the reset
            // visible: 1, 0 and off all differ from what was set here.
            DiceFiles.DiceRollFileMode = RecorderPlay;
            frmDiceRollFiles& w = Show();
            EXPECT_EQ(w.lblTotalNumRolls->text(), "29948");
            Box.Shown.clear();

            // The length of what Make returns is the roll count expected after the file is read
            // again, one byte to a roll.
            const std::size_t theirs = change.Make(DiceFiles.DiceRollFilePath).size();
            (w.*road.Look)();
            const std::vector<std::string> titles = Box.Titles();
            EXPECT_EQ(titles, std::vector<std::string>{"Altered Dice Roll File"});
            EXPECT_EQ(w.lblTotalNumRolls->text().toStdString(), std::to_string(theirs));
            EXPECT_EQ(w.txtNextRollNum->text().toStdString(), "1");
            EXPECT_EQ(w.lblLastRollNum->text().toStdString(), "0");
            EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
            Box.Shown.clear();
            // A second refresh with no further change on the disk must stay silent.
            w.RefreshDiceRollFilesWindow();
            EXPECT_TRUE(Box.Shown.empty());
            w.close();
            delete Window;
            // Nulled after the delete, or TearDown would delete the same window again should no
            // later pass replace it.
            Window = nullptr;
            CloseDiceRollFile();
        }
}

// The recorder buttons' face is the sprite sheet's button cell, stretched inside their edge;
// the caption of the recorder's mode is green.
TEST_F(frmDiceRollFilesTest, TheRecorderButtonsTakeTheirFaceFromTheSpriteSheet)
{
    CreateSpriteSheets();
    const QRect cell(302, 424, 100, 30);
    // A copy of the cell's pixels, since the sheet is shared and has to be put back.
    const QImage kept = Sheets.picTools.Image.copy(cell);
    {
        // The painter lives in its own block, so it has finished with the image before anything
        // else draws from it or paints on it.
        QPainter p(&Sheets.picTools.Image);
        p.fillRect(cell, QColor(255, 0, 255));
    }
    frmDiceRollFiles& w = Show();
    DiceFiles.DiceRollFileMode = RecorderOff;
    w.DrawRecorderButtons();
    {
        // The cell is restored before the first check, so an assertion that ends the test early
        // can't leave the magenta on the shared sheet.
        QPainter p(&Sheets.picTools.Image);
        p.drawImage(cell.topLeft(), kept);
    }
    for (const RecorderButton* button : w.picRecorder) {
        const QImage& face = button->Face;
        ASSERT_FALSE(face.isNull());
        // Two opposite corners, just inside the edge and away from the caption: both magenta, so
        // the cell reaches across the whole face.
        EXPECT_EQ(QColor(face.pixel(2, face.height() - 3)), QColor(255, 0, 255));
        EXPECT_EQ(QColor(face.pixel(face.width() - 3, 2)), QColor(255, 0, 255));
        EXPECT_EQ(QColor(face.pixel(0, 0)), QColor(200, 200, 200));   // the raised edge
        EXPECT_EQ(QColor(face.pixel(face.width() - 1, face.height() - 1)), QColor(16, 16, 16));
        bool green = false;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) green = green || QColor(face.pixel(x, y)) == QColor(0, 255, 0);
        // Green has to be found on the button of the current mode and be missing from the others.
        EXPECT_EQ(green, button->Index == RecorderOff) << button->Index;
    }
}

TEST_F(frmDiceRollFilesTest, DisplayOptionsAndTheListFont)
{
    frmDiceRollFiles& w = Show();
    EXPECT_TRUE(w.mnuBasic->isChecked());
    // Roll numbers are a choice of the multi-column display, so the item is off while Basic is
    // checked.
    EXPECT_FALSE(w.mnuDisplayRollNums->isEnabled());
    EXPECT_TRUE(w.mnuFontSize[1]->isChecked());
    EXPECT_EQ(DiceRollWindow.DiceRollListFontSize, 9);
    EXPECT_EQ(w.txtFontSize->text(), "6");
    w.mnuFontSize_Click(2);
    EXPECT_EQ(DiceRollWindow.DiceRollListFontSize, 10);
    EXPECT_TRUE(w.mnuFontSize[2]->isChecked());
    DiceRollWindow.DiceRollListFontSize = 7;
    w.mnuFontSize_Click(3);
    w.mnuFontSize_Click(0);
    w.mnuFontSize_Click(0);
    EXPECT_EQ(DiceRollWindow.DiceRollListFontSize, 6);
    EXPECT_TRUE(w.mnuFontSize[0]->isChecked());
    // Multi-column after the panels were hidden shows them again.
    w.mnuMultiColumn_Click();
    // Qt calls a widget visible only when its parents are shown too, so this relies on Show having
    // put the window up.
    EXPECT_TRUE(w.Frame2->isVisible());
    w.Image1_Click();
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_TRUE(w.Image1[1]->isVisible());
    w.mnuMultiColumn_Click();
    EXPECT_TRUE(w.Frame2->isVisible());
    // Dice totals flip all their pairs.
    DiceRollWindow.DiceRollHighlights[7 * 6 + 1] = -1;
    w.mnuHighlight_Open();
    // One pair of total 7, the 1-6, is highlighted; the item is checked only when the total's six
    // pairs are.
    EXPECT_FALSE(w.mnuAll[5]->isChecked());
    w.mnuAll[5]->trigger();
    // For total 7 the entries run from 7 * 6 + 1 = 43 down to 7 * 1 + 6 = 13. The 1-6 pair was set
    // before and must stay set: the item turns on what is missing instead of inverting each pair.
    for (int a = 1; a <= 6; ++a) EXPECT_NE(DiceRollWindow.DiceRollHighlights[static_cast<std::size_t>(7 * (7 - a) + a)], 0);
    w.mnuHighlight_Open();
    EXPECT_TRUE(w.mnuAll[5]->isChecked());
    w.mnuAll[5]->trigger();
    // Entry 0 is the summary, so its 0 says that no pair is highlighted any more.
    EXPECT_EQ(DiceRollWindow.DiceRollHighlights[0], 0);
}

TEST_F(frmDiceRollFilesTest, PrintingSendsThePagesToThePrinter)
{
    OpenFile(400);
    DiceFiles.DiceRollFileNextRoll = 1;
    // From 1 to 400 with both ends included, so the whole file is printed, as the message's count
    // of 400 confirms.
    DiceRollWindow.DiceRollFileSelEnd = 400;
    frmDiceRollFiles& w = Show();
    const std::string pdf = Temp->Slashed() + "rolls.pdf";
    PrintToPdfFile(pdf);
    Box.Answer(AnswerYes);   // the estimate question
    w.cmdPrint_Click();
    // The empty path ends the redirection to the PDF file, so it covers only the one job.
    PrintToPdfFile({});
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.back().Title, "Print Dice Roll File");
    EXPECT_NE(Box.Shown.back().Text.find("Number of rolls to be printed:  400"), std::string::npos);
    // Opened at its end, so tellg gives the file's size; if the file is missing it gives -1 and
    // the check fails.
    std::ifstream in(pdf, std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(in.tellg()), 1000);

    // A damaged roll: the job is dropped, nothing goes to the printer.
    std::filesystem::remove(pdf);
    // Changed in memory only. Roll 1 lies inside the selection, so the job meets the damaged byte.
    // The first PDF was removed above, so a file found afterwards could come only from this second
    // job.
    DiceFiles.DiceRollBytes[0] = 0xFC;
    PrintToPdfFile(pdf);
    Box.Answer(AnswerYes);
    w.cmdPrint_Click();
    PrintToPdfFile({});
    EXPECT_EQ(Box.Shown.back().Text, "An error has occurred which prevents printing.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
