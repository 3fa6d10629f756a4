// The stop question on every road that asks it first: a key, a press, a click or a menu of any
// window, while Hyper-Drive runs. The answer No leaves everything as it was: the game as a save
// would write it, the dice roll file, the clipboards, the windows and menus on screen, the
// general random source and the running Hyper-Drive itself. Yes stops the Hyper-Drive and the
// key, press or menu is dropped all the same.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/Generators.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "table/TableState.h"
#include "table/input/TableInput.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmSettleBet.h"
#include "ui/stats/StatsWindows.h"
#include "ui/stats/frmBankroll.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

Bytes FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Everything a road could change, taken before and after it.
struct Snapshot {
    Bytes Game;                          // the game as a save would write it, window places included
    std::vector<Money> Bets;
    Bytes Rolls, RollFile, CopiedRolls;  // the open dice roll file in memory and on disk, "copyfile.rll"
    std::string Clipboard;
    std::int32_t Modified = 0, Pending = 0, AutoRoll = 0, HyperDrive = 0;
    std::vector<std::string> OnScreen;   // every window and menu shown, by kind and caption
    double NextRandom = 0;               // the general random source's next fraction

    // The first part that differs, or empty. After Yes the rolling has stopped, which changes
    // the game's flags and rebuilds its checks: the bets and the rest are compared.
    std::string DifferenceTo(const Snapshot& o, bool rollingStopped) const
    {
        if (Bets != o.Bets) return "the bets";
        if (!rollingStopped && Game != o.Game) return "the game";
        if (Rolls != o.Rolls || RollFile != o.RollFile) return "the dice roll file";
        if (CopiedRolls != o.CopiedRolls) return "copyfile.rll";
        if (Clipboard != o.Clipboard) return "the clipboard";
        if (!rollingStopped && Modified != o.Modified) return "GameModified";
        if (Pending != o.Pending) return "the click mode";
        if (!rollingStopped && (AutoRoll != o.AutoRoll || HyperDrive != o.HyperDrive)) return "the automatic rolling";
        if (OnScreen != o.OnScreen) {
            std::string shown;
            for (const std::string& w : o.OnScreen) shown += " [" + w + "]";
            return "the windows on screen, now" + shown;
        }
        if (NextRandom != o.NextRandom) return "the general random source";
        return {};
    }
};

constexpr std::uint32_t RandomSeed = 2468;

Snapshot Take()
{
    Snapshot s;
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    if (InstalledGameFileHooks().CaptureMainWindow) InstalledGameFileHooks().CaptureMainWindow(image->MainWindow);
    s.Game = EncodeGameFile(*image);
    s.Bets.assign(Game.BetAmounts.begin(), Game.BetAmounts.end());
    s.Rolls = DiceFiles.DiceRollBytes;
    s.RollFile = FileBytes(DiceFiles.DiceRollFilePath);
    s.CopiedRolls = FileBytes(Core.DataFolder + "copyfile.rll");
    s.Clipboard = GetClipboardText();
    s.Modified = Game.GameModified;
    s.Pending = Rules.PendingTableAction;
    s.AutoRoll = Game.AutoRollActive;
    s.HyperDrive = Game.HyperDriveActive;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.OnScreen.push_back(std::string(w->metaObject()->className()) + " " + w->windowTitle().toStdString());
    std::sort(s.OnScreen.begin(), s.OnScreen.end());
    s.NextRandom = GeneralRandomFraction();
    return s;
}

QMenu* MenuNamed(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->menu() != nullptr && a->text() == title) return a->menu();
    return nullptr;
}

void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(4, 4))
{
    QTest::mousePress(w, button, Qt::NoModifier, at);
    QTest::mouseRelease(w, button, Qt::NoModifier, at);
}

// One key with its modifiers held, as one press and release (the modifier keys' own presses,
// which ask the question on their own, are not sent).
void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const bool typed = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier);
    const QString text = typed ? QString(QChar(key)).toLower() : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void GiveFocus(QWidget* w)
{
    w->window()->activateWindow();
    w->setFocus();
    QElapsedTimer clock;
    clock.start();
    while (QApplication::focusWidget() != w && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class StopQuestionRoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("stopquestion");
        Core.ProgramFolder = Core.DataFolder = Temp->Slashed();
        Core.NoticeMask = 31;
        Main = std::make_unique<frmCrapTable>();
        Main->resize(1100, 640);
        Main->show();
        QElapsedTimer clock;
        clock.start();
        while (Table.TableSize == 0 && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_NE(Table.TableSize, 0);
        Box = std::make_unique<ScriptedMessageBox>();
        InstallSystemQuestion([this](const std::string& text, const std::string&) {
            SystemQuestions.push_back(text);
            return SystemAnswer;
        });

        // Ann holds Place 6 under the pointer; the dice roll file has 13 rolls, 3 of them
        // selected, and a copy of them waits in "copyfile.rll".
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
        Game.CurrentPlayer = Game.Shooter = 1;
        Game.SelectedCheck = 1;
        Game.Point = 6;
        Game.BetAmounts[SeatSlotIndex(1, 34)] = Dollars(12);
        Game.WorkingState[SeatSlotIndex(1, 34)] = 1;
        TableInput.HotspotUnderPointer = 34;
        const std::string path = Temp->Slashed() + "rolls.rol";
        {
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < 13; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1)));
        }
        ASSERT_TRUE(OpenDiceRollFile(path));
        DiceFiles.DiceRollFileNextRoll = 5;
        DiceRollWindow.DiceRollFileSelEnd = 7;
        ASSERT_TRUE(CopySelectedDiceRolls());

        ShowDiceRollFilesWindow(Main.get(), false);
        ShowDicePad(Main.get());
        ShowAutoPlayWindow(Main.get(), false);
        ShowStatisticsWindow(StatsWindowKind::Bankroll);
        Settle();
        Rolls = DiceRollFilesWindow();
        Pad = DicePadWindow();
        AutoPlayW = AutoPlayWindow();
        Bankroll = static_cast<frmBankroll*>(StatisticsWindow(StatsWindowKind::Bankroll));
        ASSERT_TRUE(Rolls && Pad && AutoPlayW && Bankroll);
        AutoPlayW->lstPlayer->item(0)->setSelected(true);
        AutoPlayW->lstPlayer_MouseUp();
        AutoPlayW->lstWorkOnComeOut->item(0)->setSelected(true);
        Settle();
    }
    void TearDown() override
    {
        Game.AutoRollActive = Game.HyperDriveActive = 0;
        InstallSystemQuestion(nullptr);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* w : {static_cast<QWidget*>(Rolls.data()), static_cast<QWidget*>(Pad.data()),
                           static_cast<QWidget*>(AutoPlayW.data()), static_cast<QWidget*>(Bankroll.data())})
            if (w != nullptr) w->close();
        Settle();
        Box.reset();
        Main.reset();
        Temp.reset();
    }

    std::unique_ptr<TempFolder> Temp;
    std::unique_ptr<frmCrapTable> Main;
    std::unique_ptr<ScriptedMessageBox> Box;
    std::vector<std::string> SystemQuestions;
    std::int32_t SystemAnswer = AnswerNo;
    QPointer<frmDiceRollFiles> Rolls;
    QPointer<frmRYON> Pad;
    QPointer<frmAutoPlay> AutoPlayW;
    QPointer<frmBankroll> Bankroll;
};

struct Road {
    const char* Name;
    std::function<void()> Act;
    std::function<void()> Before = {};   // run before Hyper-Drive starts: the state the road meets
    std::function<void()> After = {};    // undoes Before
    bool DroppedAfterYes = true;    // false: Yes lets the command go on once the rolling stopped
};

TEST_F(StopQuestionRoads, AfterTheQuestionTheRoadDoesNothingMore)
{
    frmCrapTable& m = *Main;
    frmDiceRollFiles& r = *Rolls;
    const auto popup = [&](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        menu->popup(m.mapToGlobal(QPoint(20, 20)));
    };
    const auto listFocus = [&] {
        // The Edit menu was opened and closed over the selection before the rolling began.
        ASSERT_TRUE(r.mnuEdit_Open());
        GiveFocus(r.picDiceRolls);
        ASSERT_EQ(QApplication::focusWidget(), r.picDiceRolls);
    };
    const auto tableFocus = [&] { GiveFocus(m.picLayout); };
    std::unique_ptr<frmSettleBet> winner;
    std::unique_ptr<frmMessageBox> message;

    const Road roads[] = {
        // The main window: its one key handler, the table's presses, the key-in box, the menus
        // that ask and the close.
        {"table key Delete", [&] { Key(m.picLayout, Qt::Key_Delete); }, tableFocus},
        {"table key Ctrl+F4", [&] { Key(m.picLayout, Qt::Key_F4, Qt::ControlModifier); }, tableFocus},
        {"table key Shift alone", [&] { Key(m.picLayout, Qt::Key_Shift, Qt::ShiftModifier); }, tableFocus},
        {"table left press", [&] { Press(m.picLayout, Qt::LeftButton, QPoint(300, 300)); }},
        {"table right press", [&] { Press(m.picLayout, Qt::RightButton, QPoint(300, 300)); }},
        {"key-in box digit", [&] { Key(m.txtEnterBet, Qt::Key_5); },
         [&] {
             m.mnuKeyInBetAmounts_Click();
             GiveFocus(m.txtEnterBet);
         },
         [&] { m.mnuKeyInBetAmounts_Click(); }},
        {"Game menu", [&] { popup(m.mnuGame); }},
        {"Players menu", [&] { popup(m.mnuPlayers); }},
        {"Action > Roll the dice", [&] { m.mnuRollDice->trigger(); }},
        {"Action > Pass the dice", [&] { m.mnuPassDice->trigger(); }},
        {"Action > Remove bet", [&] { m.mnuRemoveBet->trigger(); }},
        {"Action > Call all bets OFF", [&] { m.mnuCallAllBetsOff->trigger(); }},
        {"Action > Remove all bets", [&] { m.mnuRemoveAllBets->trigger(); }},
        {"closing the main window", [&] { m.close(); }, nullptr, nullptr, false},
        // The Dice Roll Files window: the Edit menu's keys on the list, the list's keys and
        // clicks, the next-roll box, the recorder, the keyed rolls, the options, printing and
        // the two menus that ask.
        {"roll list Delete", [&] { Key(r.picDiceRolls, Qt::Key_Delete); }, listFocus},
        {"roll list Ctrl+X", [&] { Key(r.picDiceRolls, Qt::Key_X, Qt::ControlModifier); }, listFocus},
        {"roll list Ctrl+C", [&] { Key(r.picDiceRolls, Qt::Key_C, Qt::ControlModifier); },
         [&] {
             listFocus();
             QFile::remove(QString::fromStdString(Core.DataFolder + "copyfile.rll"));
         }},
        {"roll list Ctrl+V", [&] { Key(r.picDiceRolls, Qt::Key_V, Qt::ControlModifier); }, listFocus},
        {"roll list Right", [&] { Key(r.picDiceRolls, Qt::Key_Right); }, listFocus},
        {"roll list click", [&] { Press(r.picDiceRolls, Qt::LeftButton, QPoint(20, r.Layout().RowHeight * 8 + 2)); }},
        {"next-roll box digit", [&] { Key(r.txtNextRollNum, Qt::Key_7); }, [&] { GiveFocus(r.txtNextRollNum); }},
        {"next-roll box Enter",
         [&] {
             r.txtNextRollNum->setText(QStringLiteral("9"));
             Key(r.txtNextRollNum, Qt::Key_Return);
         },
         [&] { GiveFocus(r.txtNextRollNum); }},
        {"recorder press", [&] { Press(r.picRecorder[1]); }},
        {"Alt+R in the window", [&] { Key(r.picDiceRolls, Qt::Key_R, Qt::AltModifier); }, listFocus},
        {"recorder key", [&] { Key(r.picRecorder[2], Qt::Key_Space); }, [&] { GiveFocus(r.picRecorder[2]); }},
        {"keyed roll", [&] { r.cmdRollNumbers[15]->click(); }},
        {"Random", [&] { r.cmdRandomNum->click(); }},
        {"insert option press", [&] { Press(r.optInsertRolls[1]); }},
        {"Print", [&] { r.cmdPrint->click(); }},
        {"File menu", [&] { popup(r.mnuFile); }},
        {"Edit menu", [&] { popup(r.mnuEdit); }, [&] { ASSERT_TRUE(r.mnuEdit_Open()); }},
        // The dice pad: a cell and the Random Roll button (its keys are the main window's).
        {"dice pad cell", [&] { Pad->PadMouseDown(1, 10, Pad->Geometry().Top + 10); }},
        {"dice pad Random Roll", [&] { Pad->cmdRandomRoll->click(); }},
        // The Auto-Play window: an option, a check box, the No button, the come-out list.
        {"Auto-Play option press", [&] { Press(AutoPlayW->optHandleWinningBets[3]); }},
        {"Auto-Play check box press", [&] { Press(AutoPlayW->chkAutoTakeFullOdds); }},
        {"Auto-Play No", [&] { AutoPlayW->cmdNo->click(); }},
        {"Auto-Play come-out double-click", [&] { AutoPlayW->lstWorkOnComeOut_DblClick(); }},
        // The Bankroll window's Print menu.
        {"Bankroll Print menu", [&] { popup(MenuNamed(Bankroll->menuBar, QStringLiteral("&Print"))); }},
        // The Winner dialog and the message box, which ask through the system's own box.
        {"Winner dialog F2", [&] { Key(winner.get(), Qt::Key_F2); },
         [&] {
             winner = std::make_unique<frmSettleBet>();
             winner->show();
         },
         [&] { winner.reset(); }},
        {"message box F2", [&] { Key(message.get(), Qt::Key_F2); },
         [&] {
             Messages.MessageText = "A notice.";
             Messages.MessageTitle = "Notice";
             Messages.MessageFlags = MbOk;
             message = std::make_unique<frmMessageBox>(Messages);
             message->show();
         },
         [&] { message.reset(); }},
    };

    for (const std::int32_t answer : {AnswerNo, AnswerYes}) {
        const bool yes = answer == AnswerYes;
        for (const Road& road : roads) {
            if (yes && !road.DroppedAfterYes) continue;
            SCOPED_TRACE(std::string(road.Name) + (yes ? ", Yes" : ", No"));
            if (road.Before) road.Before();
            Settle();
            Game.AutoRollActive = Game.HyperDriveActive = FlagOn;
            SeedGeneralRandom(RandomSeed);
            const Snapshot before = Take();
            SeedGeneralRandom(RandomSeed);
            Box.reset();   // no answer left over from a road that asked through the system's box
            Box = std::make_unique<ScriptedMessageBox>();
            SystemQuestions.clear();
            Box->Answer(answer);
            SystemAnswer = answer;

            road.Act();
            Settle();

            const Snapshot after = Take();
            std::vector<std::string> asked = SystemQuestions;
            for (const ShownMessage& shown : Box->Shown) asked.push_back(shown.Text);
            ASSERT_EQ(asked.size(), 1u) << (asked.empty() ? "no question" : asked.back());
            // The system's own box, asked from inside a message box, words it without "the".
            EXPECT_TRUE(asked[0] == "Do you want to stop the Hyper-Drive?" || asked[0] == "Do you want to stop Hyper-Drive?")
                << asked[0];
            EXPECT_EQ(Game.HyperDriveActive, yes ? 0 : FlagOn);
            EXPECT_EQ(before.DifferenceTo(after, yes), "") << "changed after the question";

            if (QWidget* open = QApplication::activePopupWidget()) open->close();
            Game.AutoRollActive = Game.HyperDriveActive = 0;
            if (road.After) road.After();
            Settle();
        }
    }
}

} // namespace
