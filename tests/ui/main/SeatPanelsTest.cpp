// The seats in the main window: a player who joins gets his status panel, placed by the
// arrangement in force; one who leaves loses it; a move carries it to the new seat.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/GameFile.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "table/TableState.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {

class SeatPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.StatusBoxAlignment = 95;
        window = std::make_unique<frmCrapTable>();
        window->resize(1100, 640);
        window->show();
        QElapsedTimer clock;
        clock.start();
        while (Table.TableSize == 0 && clock.elapsed() < 5000) QApplication::processEvents();
        ASSERT_NE(Table.TableSize, 0);
    }
    void TearDown() override { window.reset(); }
    bool Join(SeatIndex seat, const char* name)
    {
        Game.CurrentPlayer = seat;
        boxes.Answer(AnswerYes);
        boxes.Answer(AnswerOk, name);
        boxes.Answer(AnswerOk, "500");
        return AddPlayerAtSeat(seat);
    }
    std::unique_ptr<frmCrapTable> window;
    ScriptedMessageBox boxes;
};

TEST_F(SeatPanels, JoinMoveAndCashOutShowAndHideThePanels)
{
    ASSERT_TRUE(Join(3, "Ann"));
    ASSERT_TRUE(Join(6, "Bob"));
    auto* ann = qobject_cast<StatusPanel*>(window->picStatus[3]);
    ASSERT_NE(ann, nullptr);
    EXPECT_TRUE(ann->isVisible());
    EXPECT_TRUE(window->picStatus[6]->isVisible());
    EXPECT_FALSE(window->picStatus[1]->isVisible());
    // A row along the bottom of the table area.
    EXPECT_EQ(ann->y() + ann->height(), window->picLayout->height());
    EXPECT_EQ(window->picStatus[6]->y(), ann->y());

    SwapSeats(3, 8);
    EXPECT_FALSE(window->picStatus[3]->isVisible());
    EXPECT_TRUE(window->picStatus[8]->isVisible());
    EXPECT_EQ(Game.CurrentPlayer, 8);

    boxes.Answer(AnswerYes);
    CashOutCurrentPlayer();
    EXPECT_FALSE(window->picStatus[8]->isVisible());
    EXPECT_EQ(Game.CurrentPlayer, 6);
}

TEST_F(SeatPanels, TheCheckedPlacementChosenAgainFreesIt)
{
    ASSERT_TRUE(Join(2, "Ann"));
    window->mnuStatusView[0]->trigger();   // top
    EXPECT_EQ(Core.StatusBoxAlignment, 94);
    EXPECT_EQ(window->picStatus[2]->y(), 0);
    window->mnuStatusView[0]->trigger();   // chosen again: unchecked
    EXPECT_FALSE(window->mnuStatusView[0]->isChecked());
    EXPECT_EQ(Core.StatusBoxAlignment, 0);
    EXPECT_EQ(window->picStatus[2]->y(), 0);
}

TEST_F(SeatPanels, PanelsStayInsideTheTableAreaWhenTheWindowChangesSize)
{
    ASSERT_TRUE(Join(3, "Ann"));
    QWidget* ann = window->picStatus[3];
    const auto inside = [this, ann] { return window->picLayout->rect().contains(ann->geometry()); };
    const auto settle = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The row along the bottom follows the bottom edge as the window shrinks and grows.
    for (const QSize size : {QSize(1100, 520), QSize(1100, 700)}) {
        window->resize(size);
        settle([&] { return ann->y() + ann->height() == window->picLayout->height(); });
        EXPECT_EQ(ann->y() + ann->height(), window->picLayout->height()) << size.height();
    }
    // A panel the user placed himself moves only as far as it must to stay in view, and its
    // place is kept: with room again it stands there once more.
    Core.StatusBoxAlignment = 0;
    const QPoint place = ann->pos();
    window->resize(1100, 450);
    settle(inside);
    EXPECT_TRUE(inside());
    EXPECT_EQ(ann->x(), place.x());
    EXPECT_EQ(ann->y() + ann->height(), window->picLayout->height());
    EXPECT_EQ(QPoint(Table.StatusPanelLeft[3], Table.StatusPanelTop[3]), place);
    window->resize(1100, 700);
    settle([&] { return ann->pos() == place; });
    EXPECT_EQ(ann->pos(), place);
}

TEST_F(SeatPanels, FreelyPlacedPanelsComeBackWithTheDefaultGame)
{
    const TempFolder temp("seat-panels-free");
    Core.DataFolder = Core.ProgramFolder = temp.Slashed();
    ASSERT_TRUE(Join(3, "Ann"));
    ASSERT_TRUE(Join(6, "Bob"));
    // Both panels where the user put them, toward the far corner of the table.
    Core.StatusBoxAlignment = 0;
    Table.StatusPanelLeft[3] = 900;
    Table.StatusPanelTop[3] = 480;
    Table.StatusPanelLeft[6] = 700;
    Table.StatusPanelTop[6] = 20;
    SyncStatusPanels(AllStatusPanels());
    ASSERT_EQ(window->picStatus[3]->pos(), QPoint(900, 480));
    const QRect outer = window->frameGeometry();
    ASSERT_TRUE(SaveDefaultGame());

    // As at start-up: a new main window, not shown yet and not at its size, opens the game.
    window.reset();
    Game.PlayerNames = {};
    window = std::make_unique<frmCrapTable>();
    ASSERT_EQ(OpenGame(Core.DataFolder + "default.crp"), -1);
    window->show();
    const auto back = [this] {
        return window->picStatus[3]->pos() == QPoint(900, 480) && window->picStatus[6]->pos() == QPoint(700, 20);
    };
    QElapsedTimer clock;
    clock.start();
    while (!back() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(window->frameGeometry(), outer);
    EXPECT_EQ(Core.StatusBoxAlignment, 0);
    EXPECT_EQ(window->picStatus[3]->pos(), QPoint(900, 480));
    EXPECT_EQ(window->picStatus[6]->pos(), QPoint(700, 20));
    EXPECT_TRUE(window->picStatus[3]->isVisible());
}

}  // namespace
