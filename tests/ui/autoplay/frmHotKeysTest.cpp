// The Hot-Keys window: adding at a clicked row, the refusals of the file box, the grid's
// drawing, the Edit menu over rows and text boxes, the drag move and the printout.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "core/CodePage.h"
#include "core/GameState.h"
#include "game/FileDialog.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "support/LongNames.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/TypeKeys.h"

namespace {

class frmHotKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallClipboard({[this] { return Clipboard; }, [this](const std::string& t) { Clipboard = t; }});
        for (const char* k : {"A", "B", "C", "D", "E"}) {
            HotKeyRow row;
            row.Key = k;
            row.Path = std::string("  /Scripts/Press") + k + ".BET   ";
            row.Description = std::string("press ") + k;
            HotKeyTable.HotKeys.push_back(row);
        }
        ShowHotKeysWindow(nullptr, false);
        QApplication::processEvents();
        W = HotKeysWindow();
        ASSERT_NE(W, nullptr);
    }
    void TearDown() override
    {
        CloseHotKeysWindow();
        QApplication::processEvents();
        InstallClipboard({});
    }
    std::string Order() const
    {
        std::string s;
        for (const HotKeyRow& r : HotKeyTable.HotKeys) s += r.Key;
        return s;
    }
    double YOfRow(int row) const { return (row - W->Grid.Top) * 16 + 8; }
    frmHotKeys* W = nullptr;
    std::string Clipboard;
    ScriptedMessageBox Boxes;
};

TEST_F(frmHotKeysTest, AddingGoesInAtTheClickedRow)
{
    EXPECT_EQ(AutoPlay.HotKeysWindowOpen, FlagOn);
    EXPECT_EQ(W->cmbKey->count(), 26);
    EXPECT_EQ(W->cmbKey->currentText(), " Ctrl A");
    // An empty file box is refused, and so is a path longer than the file keeps.
    W->cmdAddHotKey_Click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Please enter an Auto-Bet filename to define this Hot-Key.");
    EXPECT_FALSE(W->InInsertMode());
    W->txtAutoBetFile->setText(QString(120, QLatin1Char('p')));
    W->cmdAddHotKey_Click();
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_NE(Boxes.Shown[1].Text.find("longer than 100"), std::string::npos);
    EXPECT_FALSE(W->InInsertMode());

    W->cmbKey->setCurrentIndex(10);   // K
    W->txtAutoBetFile->setText(QStringLiteral("/s/Keno.bet"));
    W->txtDescription->setText(QStringLiteral("keno"));
    W->cmdAddHotKey_Click();
    EXPECT_TRUE(W->InInsertMode());
    W->GridPress(1, false, false, YOfRow(3));
    EXPECT_FALSE(W->InInsertMode());
    EXPECT_EQ(Order(), "ABKCDE");
    EXPECT_EQ(HotKeyAt(3).Path, "/s/Keno.bet");
    EXPECT_FALSE(HotKeyAt(3).Selected);
    // The grid shows file names; the stored paths keep their case and blanks.
    EXPECT_EQ(HotKeyAt(1).Path, "  /Scripts/PressA.BET   ");
    W->cmdAddHotKey_Click();
    W->GridPress(1, false, false, YOfRow(15));   // below the last row: appended
    EXPECT_EQ(Order(), "ABKCDEK");
}

// What the boxes show is what the file keeps: each box holds the 100 characters the table keeps
// (a character outside the BMP counting one), a file chosen in the dialog whose path is longer
// is refused there with the reason and the box keeps what it held, and a hot key added from the
// boxes comes back from the file as they showed it.
TEST_F(frmHotKeysTest, TheBoxesHoldWhatTheFileKeeps)
{
    TempFolder folder("hotkeytexts");
    const std::string dice = "\xF0\x9F\x8E\xB2";
    const auto characters = [](const std::string& text) { return static_cast<int>(CharacterCount(text)); };
    FileDialogRequest request;
    request.Caption = "Select Auto-Bet File for Hot-Key";
    request.FileTypes = {"Auto-bet files (*.bet)", "All files (*.*)"};
    // A path of 100 characters is taken, one of 101 refused.
    const std::string name = RepeatText("\xC3\xBC", 100 - characters(folder.Slashed()) - 4) + ".bet";
    const std::string longer = "a" + name;
    folder.Touch(name);
    folder.Touch(longer);
    ASSERT_EQ(characters(folder.Slashed() + name), 100);
    W->txtAutoBetFile->setText(QStringLiteral("/s/Keno.bet"));
    EXPECT_FALSE(FileDialogOk(request, longer, folder.Slashed()));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_NE(Boxes.Shown[0].Text.find("longer than 100 characters"), std::string::npos) << Boxes.Shown[0].Text;
    EXPECT_EQ(W->txtAutoBetFile->text().toStdString(), "/s/Keno.bet");
    EXPECT_TRUE(FileDialogOk(request, name, folder.Slashed()));
    EXPECT_EQ(W->txtAutoBetFile->text().toStdString(), folder.Slashed() + name);

    // Typed past the limit: the box stops at the 100th character.
    const std::string typed = "J\xC3\xBCrgen " + RepeatText(dice, 92) + "xy";
    TypeKeys(W->txtDescription, QString::fromStdString(typed));
    const std::string shown = W->txtDescription->text().toStdString();
    EXPECT_EQ(shown, typed.substr(0, typed.size() - 1));
    EXPECT_EQ(characters(shown), 100);

    W->cmbKey->setCurrentIndex(10);   // K
    W->cmdAddHotKey_Click();
    ASSERT_TRUE(W->InInsertMode());
    W->GridPress(1, false, false, YOfRow(2));
    ASSERT_EQ(HotKeyAt(2).Key, "K");
    const std::string file = folder.Slashed() + "HotKeys.dta";
    ASSERT_TRUE(SaveHotKeys(file));
    HotKeyTable.HotKeys.clear();
    ASSERT_TRUE(LoadHotKeys(file));
    ASSERT_EQ(HotKeyCount(), 6);
    EXPECT_EQ(HotKeyAt(2).Path, folder.Slashed() + name);
    EXPECT_EQ(HotKeyAt(2).Description, shown);
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}

TEST_F(frmHotKeysTest, TheGridDrawsSelectedRowsDarkBlue)
{
    W->GridPress(1, false, false, YOfRow(2));
    W->picHotKeys->PaintGrid();
    const QImage& picture = W->picHotKeys->Picture();
    const int x = W->lblTitle[0]->width() + 2;    // inside the file cell, left of its text
    EXPECT_EQ(picture.pixel(x, 16 + 1) & 0xFFFFFF, 0x000080u);
    EXPECT_EQ(picture.pixel(x, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.pixel(W->lblTitle[0]->width() - 2, 40) & 0xFFFFFF, 0u);   // the column rule
}

TEST_F(frmHotKeysTest, TheEditMenuOverRowsAndTextBoxes)
{
    W->picHotKeys->setFocus();
    W->activateWindow();
    QApplication::processEvents();
    if (QApplication::focusWidget() != W->picHotKeys) GTEST_SKIP() << "no focus on this platform";
    W->mnuEdit_Open();
    EXPECT_FALSE(W->mnuCut->isEnabled());
    EXPECT_FALSE(W->mnuPaste->isEnabled());
    EXPECT_TRUE(W->mnuSelectAll->isEnabled());
    W->GridPress(1, false, false, YOfRow(2));
    W->GridPress(1, true, false, YOfRow(3));
    W->mnuCopy_Click();
    EXPECT_EQ(Clipboard, "Ctrl B     /Scripts/PressB.BET      press B\r\nCtrl C     /Scripts/PressC.BET      press C\r\n");
    W->mnuEdit_Open();
    EXPECT_TRUE(W->mnuPaste->isEnabled());
    // Dragging rows 2 and 3 below the last row moves them to the end.
    W->Drop(YOfRow(9));
    EXPECT_EQ(Order(), "ADEBC");
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 4);

    // A double-click loads the cursor row into the boxes and leaves the table alone.
    W->LoadCursorRowIntoBoxes();
    EXPECT_EQ(W->cmbKey->currentText(), " Ctrl B");
    EXPECT_EQ(W->txtDescription->text(), "press B");
    EXPECT_EQ(Order(), "ADEBC");

    // In a text box the commands work on its text.
    W->txtDescription->setFocus();
    QApplication::processEvents();
    W->txtDescription->setText(QStringLiteral("abc"));
    W->txtDescription->setCursorPosition(1);
    W->mnuDelete_Click();
    EXPECT_EQ(W->txtDescription->text(), "ac");
    Clipboard = "/x/y.bet";
    W->mnuPaste_Click();
    EXPECT_EQ(W->txtDescription->text(), "a/x/y.betc");
    EXPECT_EQ(Order(), "ADEBC");
}

// A file and a description of 100 characters, in words or as one word, stay inside the page
// at a narrow and a wide font: what does not fit goes on in lines of its own under the first,
// at the column of the files, and nothing of the text is lost.
TEST_F(frmHotKeysTest, LongFilesAndDescriptionsStayInsideThePage)
{
    std::string words;
    while (words.size() < 100) words += "wager ";
    words.resize(100);
    const std::string path = "/" + std::string(99, 'p');
    const std::string word = std::string(100, 'W');
    HotKeyTable.HotKeys.resize(2);
    HotKeyAt(1).Key = "K", HotKeyAt(1).Path = path, HotKeyAt(1).Description = words;
    HotKeyAt(2).Key = "L", HotKeyAt(2).Path = "/l.bet", HotKeyAt(2).Description = word;
    const auto inked = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    for (const double characterWidth : {100.0, 160.0}) {
        SCOPED_TRACE("character width " + std::to_string(characterWidth));
        PrintRecord& record = InstallRecordingPrinter();
        record.CharacterWidth = characterWidth;
        Boxes.Answer(AnswerYes);
        W->mnuPrint_Click();
        ASSERT_EQ(record.DocumentsSent, 1);
        const double page = InstalledPrintDevice()->PageWidth();
        const double column = characterWidth * 10;              // the width of "Ctrl W    "
        for (const PrintedText& t : record.Texts)
            EXPECT_LE(t.X + characterWidth * static_cast<double>(t.Text.size()), page) << t.Text;
        // Each hot key's texts at the column, in order: its file, then its description.
        std::string atColumn;
        for (const PrintedText& t : record.Texts)
            if (t.X == column) atColumn += t.Text;
        EXPECT_EQ(inked(atColumn), inked(path + words + "/l.bet" + word));
        const PrintedText* key = record.Find("Ctrl K    ");
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->X, 0);
        EXPECT_EQ(record.Texts[static_cast<std::size_t>(key - record.Texts.data()) + 1].Y, key->Y);   // the file beside it
        // The narrow font fits both texts whole on their lines.
        if (characterWidth == 100.0) {
            EXPECT_TRUE(record.HasText(words));
            EXPECT_TRUE(record.HasText(word));
        } else {
            EXPECT_FALSE(record.HasText(words));
        }
    }
    InstallPrintDevice(nullptr);
}

TEST_F(frmHotKeysTest, ThePrintoutGoesToThePrinter)
{
    InstallPrintDevice(MakeQtPrintDevice());
    TempFolder folder("hotkeyprint");
    const std::string pdf = folder.Slashed() + "hotkeys.pdf";
    PrintToPdfFile(pdf);
    Boxes.Answer(AnswerYes);
    W->mnuPrint_Click();
    PrintToPdfFile("");
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown[0].Text, "Confirm ready to print?");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
    InstallPrintDevice(nullptr);
}

} // namespace
