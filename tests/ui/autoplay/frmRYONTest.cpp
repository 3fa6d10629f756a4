// The dice pad: its layouts drawn and clicked, the faces layout's two clicks, the options it
// remembers, its buttons and its prompts.
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/stats/StatsWindows.h"
#include "ui/stats/frmBankroll.h"

namespace {

class frmRYONTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Game.Bankroll[1] = Dollars(1000);
        Game.BetAmounts[SeatSlotIndex(1, SlotPassLine)] = Dollars(10);
        Game.CurrentBetsTotal[1] = Dollars(10);
        Game.Shooter = Game.CurrentPlayer = 1;
        AutoPlay.DicePadWindowWidth = 300 * 15;
        AutoPlay.DicePadWindowHeight = 300 * 15;
    }
    void TearDown() override
    {
        CloseDicePad();
        QApplication::processEvents();
    }
    frmRYON& Open(std::int32_t options)
    {
        AutoPlay.DicePadOptions = options;
        ShowDicePad(nullptr);
        QApplication::processEvents();
        return *DicePadWindow();
    }
    // The middle of a cell, counted from 1.
    static void Click(frmRYON& pad, int column, int row)
    {
        const DicePadGeometry& g = pad.Geometry();
        pad.PadMouseDown(1, (column - 0.5) * g.CellWidth, g.Top + (row - 0.5) * g.CellHeight);
    }
    static QRgb PixelOfCell(frmRYON& pad, int column, int row)
    {
        const DicePadGeometry& g = pad.Geometry();
        return pad.Picture().pixel((column - 1) * g.CellWidth + 4, g.Top + (row - 1) * g.CellHeight + 4) & 0xFFFFFF;
    }
    ScriptedMessageBox Boxes;
};

TEST_F(frmRYONTest, TheBoxIsDrawnAndRollsTheClickedPair)
{
    frmRYON& pad = Open(PadOptionBox | PadOptionCounter);
    EXPECT_EQ(AutoPlay.DicePadWindowOpen, FlagOn);
    const DicePadGeometry& g = pad.Geometry();
    EXPECT_EQ(g.Top, 20);
    EXPECT_EQ(pad.width(), 6 * g.CellWidth);                 // snapped to whole cells
    EXPECT_EQ(PixelOfCell(pad, 1, 1), 0x00FF00u);             // 1.1: total 2, green
    EXPECT_EQ(PixelOfCell(pad, 6, 1), 0xFF0000u);             // 1.6: total 7, red
    Click(pad, 5, 3);
    EXPECT_EQ(Game.Die1, 3);
    EXPECT_EQ(Game.Die2, 5);
    EXPECT_EQ(Game.Point, 8);
    // A click on the counter strip rolls nothing.
    pad.PadMouseDown(1, 10, 5);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 35);
}

TEST_F(frmRYONTest, TheFacesTakeOneClickPerDie)
{
    AutoPlay.DicePadWindowHeight = 450 * 15;
    frmRYON& pad = Open(PadOptionFaces);
    ASSERT_EQ(pad.Geometry().Orientation, PadTall);           // a square window: one column per die
    Click(pad, 2, 4);                                          // face 4 of die 2
    EXPECT_EQ(pad.PendingDie2Face(), 4);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 34);                 // nothing rolled yet
    Click(pad, 1, 2);                                          // face 2 of die 1, then 5 instead
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 24);
    Click(pad, 1, 5);
    EXPECT_EQ(pad.PendingDie1Face(), 5);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 24);
    EXPECT_EQ(pad.PendingDie2Face(), 0);
}

TEST_F(frmRYONTest, OptionsAreKeptWhenThePadCloses)
{
    frmRYON& pad = Open(PadOptionTriangle);
    EXPECT_FALSE(pad.cmdHyperDrive->isVisible());
    pad.mnuHyperDriveButton->trigger();
    pad.mnuRandomButton->trigger();
    pad.mnuDisplayRYON[PadNumbers]->trigger();
    EXPECT_TRUE(pad.cmdHyperDrive->isVisible());
    EXPECT_EQ(pad.cmdHyperDrive->text(), "Start &Hyper-Drive");
    pad.mnuColor[1]->trigger();
    EXPECT_EQ(AutoPlay.DicePadButtonColor, 1);                // stored at once
    EXPECT_EQ(AutoPlay.DicePadOptions, PadOptionTriangle);    // the layout only at closing
    CloseDicePad();
    QApplication::processEvents();
    EXPECT_EQ(AutoPlay.DicePadWindowOpen, 0);
    EXPECT_EQ(AutoPlay.DicePadOptions, PadOptionNumbers | PadOptionHyperDrive | PadOptionRandom);
}

TEST_F(frmRYONTest, TheThrottleBarAndThePrompts)
{
    frmRYON& pad = Open(PadOptionBox | PadOptionHyperDrive);
    pad.hsbThrottle->SetThrottle(12);
    EXPECT_EQ(Dice.Throttle, 12);
    EXPECT_EQ(pad.cmdHyperDrive->text(), "Start &Auto-Roll");
    Game.GameModified = 0;
    Boxes.Answer(AnswerOk, "", Dollars(400));
    pad.mnuSetAutoRollTimeDelay->trigger();
    EXPECT_EQ(Dice.AutoRollDelay, Dollars(300));
    Boxes.Answer(AnswerOk, "", Dollars(10) + 9000);
    pad.mnuSetAutoStop->trigger();
    EXPECT_EQ(Dice.AutoStopInterval, Dollars(10));
    EXPECT_EQ(Game.GameModified, 0);                          // the prompts change no game setting

    // The Random Roll button asks the stop question during Auto-Roll and rolls nothing.
    Game.AutoRollActive = FlagOn;
    Boxes.Answer(AnswerNo);
    pad.cmdRandomRoll_Click();
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Title, "Auto-Roll Active");
    EXPECT_EQ(Boxes.Shown.back().Text, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 34);
    Game.AutoRollActive = 0;
}

// The pad's bar and the Bankroll window's bar always show the throttle: moving either moves
// the other, and the two buttons read alike.
TEST_F(frmRYONTest, ThePadAndTheBankrollWindowThrottleBarsMoveTogether)
{
    const auto savedCaptions = RollHooks.SetAutoRollCaptions;
    InstallDicePadHooks();
    frmRYON& pad = Open(PadOptionBox | PadOptionHyperDrive);
    auto* bankroll = static_cast<frmBankroll*>(ShowStatisticsWindow(StatsWindowKind::Bankroll));
    QApplication::processEvents();
    ASSERT_NE(bankroll, nullptr);

    pad.hsbThrottle->SetThrottle(5);
    EXPECT_EQ(Dice.Throttle, 5);
    EXPECT_EQ(bankroll->hsbThrottle->Throttle(), 5);
    EXPECT_EQ(bankroll->cmdHyperDriveActive->text(), "Start &Hyper-Drive");

    bankroll->hsbThrottle->SetThrottle(12);
    EXPECT_EQ(Dice.Throttle, 12);
    EXPECT_EQ(pad.hsbThrottle->Throttle(), 12);
    EXPECT_EQ(pad.cmdHyperDrive->text(), "Start &Auto-Roll");
    EXPECT_EQ(bankroll->cmdHyperDriveActive->text(), "Start &Auto-Roll");

    // With the Bankroll window gone the pad's bar still sets the throttle.
    bankroll->close();
    QApplication::processEvents();
    pad.hsbThrottle->SetThrottle(0);
    EXPECT_EQ(Dice.Throttle, 0);
    RollHooks.SetAutoRollCaptions = savedCaptions;
}

} // namespace
