// The players' status panels: their amounts, colours and dice, presses, drops and the
// placement choice.
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "table/TableState.h"
#include "ui/main/StatusPanel.h"

namespace {

class StatusPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        StatusPanelHooks = {};
        // The panels are placed on this widget, whose coordinates their positions use.
        table = new QWidget;
        table->resize(1200, 800);
        Table.WindowWidth = 1200;
        Table.WindowHeight = 800;
        panels = CreateStatusPanels(table);
        // Index 1 holds the smallest check, the table unit, which also decides whether amounts
        // need decimals.
        Game.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
        // Face and pips get clearly different colours so that single pixels can tell them apart.
        Table.TableColors[ColorDie1] = RGB(255, 0, 0);
        Table.TableColors[ColorDie1Pips] = RGB(255, 255, 255);
    }
    void TearDown() override
    {
        delete table;
        StatusPanelHooks = {};
    }
    // The bankroll equals the amount invested, so a seated player starts with neither a win nor a
    // loss.
    static void Seat(SeatIndex seat, const char* name, Money bankroll)
    {
        Game.PlayerNames[seat] = name;
        Game.Bankroll[seat] = bankroll;
        Game.BankrollInvested[seat] = bankroll;
    }
    QWidget* table = nullptr;
    std::array<StatusPanel*, 9> panels{};
};

TEST(PanelAmounts, WholeAndTwoDecimalPatterns)
{
    // Money counts ten-thousandths of a dollar: 5000 is 0.50, and -125 is -0.0125, which shows as
    // -0.01.
    const struct {
        Money Amount;
        bool Decimals;
        const char* Text;
    } rows[] = {
        {Dollars(1000), false, "1,000"}, {Dollars(1000), true, "1,000.00"}, {0, false, "0"},
        {0, true, "0.00"},               {-Dollars(20), false, "-20"},     {Dollars(1234) + 5000, true, "1,234.50"},
        {5000, true, "0.50"},            {Dollars(9999999), false, "9,999,999"}, {-125, true, "-0.01"},
    };
    for (const auto& r : rows) EXPECT_EQ(PanelAmountText(r.Amount, r.Decimals), r.Text) << r.Text;
}

TEST_F(StatusPanelTest, EachPanelChoosesItsOwnPattern)
{
    Seat(1, "Ann", Dollars(100));
    // The half dollar is what makes this seat need decimals; its neighbours hold whole dollars.
    Seat(3, "Bob", Dollars(1234) + 5000);
    Seat(6, "Cy", Dollars(50));
    EXPECT_FALSE(PanelShowsDecimals(1));
    EXPECT_TRUE(PanelShowsDecimals(3));
    EXPECT_FALSE(PanelShowsDecimals(6));   // not because of the seat before it
    Game.CheckDenominations[1] = 2500;     // a table unit of 0.25
    // Ann's 100 is still whole, so the change comes from the table unit alone.
    EXPECT_TRUE(PanelShowsDecimals(1));
}

TEST_F(StatusPanelTest, ColoursOfTheCurrentPlayerAndTheShootersDice)
{
    Seat(2, "Ann", Dollars(100));
    Seat(5, "Bob", Dollars(100));
    Game.CurrentPlayer = 2;
    Game.Shooter = 5;
    Game.Die1 = 1;
    Game.Die2 = 6;
    ShowPlayerStatus(panels);
    // Inside the border (1 pixel) and the bevel, low on the panel.
    EXPECT_EQ(panels[2]->Picture().pixelColor(140, 60), QColor(255, 255, 32));
    EXPECT_EQ(panels[5]->Picture().pixelColor(140, 60), QColor(96, 255, 255));
    EXPECT_EQ(panels[2]->Picture().pixelColor(0, 0), QColor(Qt::black));   // the flat border
    // The shooter's die 1: the outline's corner and the face beside it.
    int h = 0;
    const QImage& pic = panels[5]->Picture();
    for (int y = 1; y < 40; ++y)
        if (pic.pixelColor(1 + 4, y) == QColor(Qt::black) && pic.pixelColor(1 + 5, y + 1) == QColor(255, 0, 0)) {
            h = y;
            break;
        }
    EXPECT_GT(h, 10);
    // The centre lies 8 pixels right of and 8 below the corner found, 12 - 4 across and h + 8
    // down.
    EXPECT_EQ(pic.pixelColor(1 + 12, h + 8), QColor(255, 255, 255));   // the one pip, in the centre
    EXPECT_NE(panels[2]->Picture().pixelColor(1 + 12, h + 8), QColor(255, 255, 255));   // no dice on the other
}

TEST_F(StatusPanelTest, APressSelectsThePlayerAndAStillReleaseChangesNothing)
{
    Seat(2, "Ann", Dollars(100));
    Seat(5, "Bob", Dollars(100));
    Game.CurrentPlayer = 2;
    Core.StatusBoxAlignment = 95;
    int redraws = 0;
    StatusPanelHooks.RedrawLayout = [&] { ++redraws; };
    panels[5]->move(300, 700);
    // The press remembers the grab point (20, 30), which the drops below are measured against.
    panels[5]->Press(20, 30);
    EXPECT_EQ(Game.CurrentPlayer, 5);
    EXPECT_EQ(Game.SelectedCheck, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(DraggedPanelSeat(), 5);
    panels[5]->DropOn(panels[5], QPoint(20, 30));
    EXPECT_EQ(Core.StatusBoxAlignment, 95);
    EXPECT_EQ(panels[5]->pos(), QPoint(300, 700));

    // Dragged a few pixels onto itself: free placement, the grab point under the pointer.
    bool unchecked = false;
    StatusPanelHooks.UncheckPlacementEntries = [&] { unchecked = true; };
    panels[5]->Press(20, 30);
    // The pointer moved by 24 - 20 = 4 and 27 - 30 = -3, so the panel goes from (300, 700) to
    // (304, 697).
    panels[5]->DropOn(panels[5], QPoint(24, 27));
    EXPECT_EQ(Core.StatusBoxAlignment, 0);
    EXPECT_TRUE(unchecked);
    EXPECT_EQ(panels[5]->pos(), QPoint(304, 697));
    EXPECT_EQ(Table.StatusPanelLeft[5], 304);

    // Dropped on the table.
    panels[5]->Press(10, 10);
    // The drop point is in the table's coordinates. Taking off the grab point (10, 10) gives (490,
    // 390).
    panels[5]->DropOn(table, QPoint(500, 400));
    EXPECT_EQ(panels[5]->pos(), QPoint(490, 390));
}

TEST_F(StatusPanelTest, ARefusedKeyedAmountEndsThePress)
{
    Seat(2, "Ann", Dollars(100));
    Seat(5, "Bob", Dollars(100));
    Game.CurrentPlayer = 2;
    // With the key-in box open, a press first has to commit the amount typed there. Returning
    // false refuses it, and the current player must then stay as it was.
    StatusPanelHooks.KeyInBoxVisible = [] { return true; };
    StatusPanelHooks.CommitEnteredBet = [] {
        Messages.MessageText = "refused";
        return false;
    };
    panels[5]->Press(5, 5);
    EXPECT_EQ(Game.CurrentPlayer, 2);
}

TEST_F(StatusPanelTest, TheKeyInBoxStaysOnTheSameRailSpot)
{
    Seat(2, "Ann", Dollars(100));
    Seat(5, "Bob", Dollars(100));
    Game.CurrentPlayer = 2;
    // Both seats' third rail spot is mapped, Ann's to slot 140 and Bob's to 177. The box starts on
    // 140, so selecting Bob has to carry it to 177, the same spot on his rail.
    Game.RailSlotMap[SeatSlotIndex(2, 3)] = 140;
    Game.RailSlotMap[SeatSlotIndex(5, 3)] = 177;
    BetSlot slot = 140;
    StatusPanelHooks.KeyInBoxVisible = [] { return true; };
    StatusPanelHooks.CommitEnteredBet = [] { return true; };
    StatusPanelHooks.KeyInBoxSlot = [&] { return slot; };
    StatusPanelHooks.SetKeyInBoxSlot = [&](BetSlot s) { slot = s; };
    panels[5]->Press(5, 5);
    EXPECT_EQ(Game.CurrentPlayer, 5);
    EXPECT_EQ(slot, 177);
}

TEST_F(StatusPanelTest, ChoosingAPlacementAndChoosingItAgain)
{
    Seat(2, "Ann", Dollars(100));
    Core.StatusBoxAlignment = 95;
    // Entry 0 stands for 94, the top of the window, as entry 1 stands for 95, the bottom.
    StatusViewChosen(panels, 0, true);
    EXPECT_EQ(Core.StatusBoxAlignment, 94);
    EXPECT_EQ(Table.StatusPanelTop[2], 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    Game.GameModified = 0;
    const QPoint before = panels[2]->pos();
    // Switching the entry off leaves free placement, 0: the panels stay where they are and the
    // game isn't marked as changed.
    StatusViewChosen(panels, 0, false);
    EXPECT_EQ(Core.StatusBoxAlignment, 0);
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(panels[2]->pos(), before);
}

TEST_F(StatusPanelTest, AFocusedPanelCancelsAPendingClickMode)
{
    Seat(2, "Ann", Dollars(100));
    Rules.PendingTableAction = 12;
    table->show();
    SyncStatusPanels(panels);
    panels[2]->setFocus();
    QApplication::processEvents();
    QFocusEvent in(QEvent::FocusIn);
    // setFocus brings a FocusIn event only while the window is active, which a test run can't
    // count on, so one is sent directly. A second arrival does no harm, as the action is then
    // already 0.
    QApplication::sendEvent(panels[2], &in);
    EXPECT_EQ(Rules.PendingTableAction, 0);
}

}  // namespace
