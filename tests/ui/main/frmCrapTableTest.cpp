/*
 * Drives a real main window with mouse, key and menu input and checks the outcome in the global
 * state objects, the widgets and the files written. The fixture resets that shared state, shows a
 * window and seats one player before each test. A press reaches the rules through the click map,
 * so a test first paints a hotspot code at a pixel and then clicks there. Message boxes, file
 * dialogs, the help viewer and file writes are replaced through installed hooks, which are global
 * and must be removed again. Answers to questions have to be queued before the action that asks
 * them.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <filesystem>
#include <functional>

#include "autobet/AutoBetState.h"
#include "autobet/ScriptText.h"
#include "core/CoreState.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "game/ScriptServices.h"
#include "dice/DiceState.h"
#include "platform/SafeFile.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/draw/TablePictures.h"
#include "table/input/TableInput.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmFile.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmMove.h"

namespace {

// Pumps the event loop until the condition holds or three seconds have passed. A timeout is not
// reported, so the caller must check the condition again with an assertion of its own.
void WaitFor(const std::function<bool()>& done)
{
    // The condition is tested before any events run, so one that already holds returns at once.
    // Each pass then handles events for at most about 20 ms before the clock is looked at again.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Returns a reference into the game's bet array, so tests use it both to read a bet and to plant
// one. A planted bet goes past the table rules and takes nothing from the bankroll.
Money& Bet(SeatIndex seat, int slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// Gives each test a shown main window on freshly reset global state, with Ann in seat 1 as current
// player and shooter, $1000 in her bankroll and check 1 selected. The helpers below turn seat and
// slot numbers into pixels and send input there.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the window is built, so the constructor already sees clean state
        // and whatever the window sets up is not wiped afterwards.
        ResetAllState();
        Core.NoticeMask = 31;
        window = std::make_unique<frmCrapTable>();
        window->resize(1100, 640);
        window->show();
        // The table gets its size while events are handled after the window is shown. Pixel
        // positions worked out before that would not belong to the table on screen, and a failed
        // assertion here skips the test body.
        WaitFor([] { return Table.TableSize != 0; });
        ASSERT_NE(Table.TableSize, 0);
        Game.PlayerNames[1] = "Ann";
        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
        Game.CurrentPlayer = 1;
        Game.SelectedCheck = 1;
        Game.Shooter = 1;
    }
    void TearDown() override
    {
        // The hooks are global or hold lambdas that captured a test's local variables, so they are
        // cleared before the window goes and before the next test starts.
        window->ShowNewSessionDialog = nullptr;
        InstallFileDialogPresenter(nullptr);
        InstallWriteFaultHook(nullptr);
        window.reset();
    }

    // The pixel of the seat's checks on a slot, with the click map there painted `code`.
    QPoint SpotOf(SeatIndex seat, int slot, HotspotCode code)
    {
        // Converts the seat's design position for the slot to a pixel under the table's present
        // size and origin. A point obtained here goes stale as soon as either changes.
        double x = 0, y = 0;
        DesignToPixel(Checks.BetSpotX[SeatSlotIndex(seat, slot)], Checks.BetSpotY[SeatSlotIndex(seat, slot)], x, y);
        const QPoint p(static_cast<int>(x), static_cast<int>(y));
        Paint(p, code);
        return p;
    }
    static void Paint(QPoint p, HotspotCode code)
    {
        // Paints a small patch, at least three pixels to every side of the point, rather than a
        // single pixel. A press that lands a pixel off through rounding still meets the code. The
        // patch overwrites whatever the click map held there.
        FillRectangle(Pictures.picLayoutHotspots, p.x() - 3, p.y() - 3, p.x() + 4, p.y() + 4, static_cast<CanvasColor>(code));
    }
    void MoveTo(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event is built by hand because QTest::mouseMove takes no modifier keys, and some
        // tests need Alt held during the move. sendEvent delivers it synchronously, so its effects
        // can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF(p), window->picLayout->mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::NoButton, mods);
        QApplication::sendEvent(window->picLayout, &move);
    }
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The pointer is moved first, as with a real mouse, so that the hover state belongs to the
        // same spot and modifiers as the press that follows.
        MoveTo(p, mods);
        QTest::mouseClick(window->picLayout, button, mods, p);
    }
    // Sends the key to the table view, so a command is tested as typed from the table and not from
    // a menu or another window.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window->picLayout, key, mods); }

    // Owned by the fixture and released in TearDown. A test may destroy and rebuild it midway, as
    // the one for the default game's window place does.
    std::unique_ptr<frmCrapTable> window;
};

// Checks the menu titles, a sample of entry texts and which entries are enabled. In a Qt action
// text the part after the tab is shown in the shortcut column, so these comparisons cover the key
// the user sees as well.
TEST_F(MainWindowTest, MenusCarryEveryEntryWithPendingWindowsDisabled)
{
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Game", "&Players", "&Action", "&Statistics", "&Help"}));
    EXPECT_EQ(window->mnuRollDice->text(), QStringLiteral("&Roll the dice  (Right mouse button)\tF2"));
    EXPECT_EQ(window->mnuPassDice->text(), QStringLiteral("&Pass the dice\tP"));
    EXPECT_EQ(window->mnuSaveView[3]->text(), QStringLiteral("View &3\tShift+3"));
    EXPECT_EQ(window->mnuRestoreView[9]->text(), QStringLiteral("View &9\tCtrl+9"));
    for (QAction* live : {window->mnuShowPath, window->mnuTableMove, window->mnuNew, window->mnuOpen, window->mnuSave, window->mnuSaveAs, window->mnuExit,
                          window->mnuAutoSize, window->mnuConfigure, window->mnuBuyPlaceBet, window->mnuKeyInBetAmounts, window->mnuAboutCraps, window->mnuContents,
                          window->mnuDiceRollFiles, window->mnuRollYourOwnNumbers, window->mnuHotKeys, window->mnuAutoPlay,
                          window->mnuAutoBet})
        EXPECT_TRUE(live->isEnabled()) << live->text().toStdString();
    const QStringList liveStatistics = {"&Sessions Log ...", "E&vents Log ...", "&Summary ...", "&Bankroll ...",
                                        "Roll &Totals ...", "Roll &Frequencies ...", "Bet R&esults ...", "Bet T&rends ...",
                                        "&Hands ...", "&CheckStacks ..."};
    // The equality works in both directions: an entry on the list must be enabled and any other
    // must be disabled. The whole text is compared, so changing a label or moving its ampersand
    // means changing the list too.
    for (QAction* entry : window->mnuStatistics->actions()) {
        if (!entry->isSeparator()) {
            EXPECT_EQ(entry->isEnabled(), liveStatistics.contains(entry->text())) << entry->text().toStdString();
        }
    }
}

TEST_F(MainWindowTest, HelpContentsOpensTheDefaultTopic)
{
    std::vector<std::int32_t> topics;
    // The viewer is replaced by one that records the topic number. It captures a local vector by
    // reference and is therefore removed before the vector goes out of scope.
    InstallHelpViewer([&topics](std::int32_t id) { topics.push_back(id); });
    window->mnuContents->trigger();
    InstallHelpViewer(nullptr);
    EXPECT_EQ(topics, (std::vector<std::int32_t>{0}));
}

TEST_F(MainWindowTest, PressesPlaceTakeOffAndTakeDownChecks)
{
    ScriptedMessageBox box;
    // All presses act on one Pass Line bet, and each starts from the amount the last one left: 0,
    // then 5, 10, 9 and 0 dollars.
    const QPoint passLine = SpotOf(1, 43, 43);
    Game.SelectedCheck = 2;                          // $5
    Click(passLine);
    EXPECT_EQ(Bet(1, 43), Dollars(5));
    Click(passLine, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);   // counts as no modifier
    EXPECT_EQ(Bet(1, 43), Dollars(10));
    Game.SelectedCheck = 1;
    Click(passLine, Qt::LeftButton, Qt::ControlModifier);                       // one $1 check off
    EXPECT_EQ(Bet(1, 43), Dollars(9));
    Click(passLine, Qt::LeftButton, Qt::ShiftModifier);                         // the bet down
    EXPECT_EQ(Bet(1, 43), 0);
    EXPECT_TRUE(box.Shown.empty());
}

TEST_F(MainWindowTest, EachSeatBetsOnItsOwnHalf)
{
    ScriptedMessageBox box;
    // Seat 2 pressing at Seat 6's Place 6 (the far half) is ignored; seat 6 bets there.
    Game.PlayerNames[6] = "Cy";
    Game.Bankroll[SeatPeriodIndex(6, 0)] = Dollars(1000);
    const QPoint far = SpotOf(6, 33, 33);
    std::int32_t dx = 0, dy = 0;
    PixelToDesign(far.x(), far.y(), dx, dy);
    // Guards the premise of the test: the spot has to lie beyond design x 688, or the refusal of
    // seat 1's press below would prove nothing about the halves.
    ASSERT_GT(dx, 688);
    // Seat 1 is current here, as SetUp left it, so the refusal is read from seat 1's own slot. The
    // same pixel is pressed again once seat 6 is current.
    Click(far);
    EXPECT_EQ(Bet(1, 33), 0);
    Game.CurrentPlayer = 6;
    Click(far);
    EXPECT_GT(Bet(6, 33), 0);
}

TEST_F(MainWindowTest, RightPressAndF2RollButAltF2DoesNot)
{
    ScriptedMessageBox box;
    // Reads the counter afresh on each call. The test compares increases against a starting value,
    // so it does not depend on where the count begins.
    const auto rolls = [] { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; };   // rolls of the session
    const QPoint anywhere = SpotOf(1, 43, 996);
    // A line bet to shoot with, put back before every roll: a roll may lose it, and without
    // one the next roll is refused.
    const auto lineBet = [] { Bet(1, 43) = Dollars(5); };
    const std::int32_t before = rolls();
    lineBet();
    Click(anywhere, Qt::RightButton);
    // The dice are random, so the test checks that a roll was counted and that the first die shows
    // at least 1, not which number came up.
    EXPECT_EQ(rolls(), before + 1);
    EXPECT_GE(Game.Die1, 1);
    lineBet();
    Key(Qt::Key_F2);
    EXPECT_EQ(rolls(), before + 2);
    lineBet();
    Key(Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(rolls(), before + 3);
    lineBet();
    // Alt is the modifier that blocks the key: Shift and Ctrl together rolled just above, while
    // here the count stays at three more than at the start.
    Key(Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(rolls(), before + 3);
    EXPECT_TRUE(box.Shown.empty());
    // A right press ends a click mode.
    window->mnuRemoveBet->trigger();
    EXPECT_EQ(Rules.PendingTableAction, ActionRemove);
    Click(anywhere, Qt::RightButton);
    EXPECT_EQ(Rules.PendingTableAction, 0);
}

TEST_F(MainWindowTest, ClickModeFromTheMenuAndTheKeyFormActAtOnce)
{
    ScriptedMessageBox box;
    Game.Point = 6;
    Bet(1, 34) = Dollars(12);
    // The bet starts in state 1, and the steps below take it through the others: a call-off gives
    // -1, the first F6 returns it to 1 and the second makes it 2.
    Game.WorkingState[SeatSlotIndex(1, 34)] = 1;
    const QPoint place8 = SpotOf(1, 34, 34);
    // The menu arms the mode; the next press carries it out.
    window->mnuCallBetOff->trigger();
    EXPECT_EQ(Rules.PendingTableAction, ActionCallOff);
    // The armed mode is good for one press. It is carried out on the bet under the pointer and
    // then clears itself, which the check for a zero pending action shows.
    Click(place8);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, 34)], -1);
    EXPECT_EQ(Rules.PendingTableAction, 0);
    // F6 with the pointer on the bet calls it ON at once (an OFF bet returns to normal first).
    MoveTo(place8);
    // The key form skips the armed mode and acts on the hotspot under the pointer, so the move
    // just before it is needed.
    Key(Qt::Key_F6);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, 34)], 1);
    Key(Qt::Key_F6);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(1, 34)], 2);
    // Del removes it; Del over the table surface does nothing.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Bet(1, 34), 0);
    // A remove-mode press on something that is no bet ends the mode and takes the banner away.
    window->mnuRemoveBet->trigger();
    Click(SpotOf(1, 43, 996));
}

TEST_F(MainWindowTest, KeysSelectChecksAndCycleSeats)
{
    ScriptedMessageBox box;
    // With seats 1, 4 and 6 taken, the cycling has to jump over empty seats and wrap round. Tab
    // goes from 1 to 6, Shift+Tab goes from 6 back to 1 and then on to 4.
    Game.PlayerNames[4] = "Dee";
    Game.PlayerNames[6] = "Cy";
    Key(Qt::Key_3);
    EXPECT_EQ(Game.SelectedCheck, 3);
    Key(Qt::Key_Left);
    EXPECT_EQ(Game.SelectedCheck, 2);
    // Starts at the lowest check to reach the wrap: Left from 1 goes to 7, not to 0.
    Game.SelectedCheck = 1;
    Key(Qt::Key_Left);
    EXPECT_EQ(Game.SelectedCheck, 7);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Game.CurrentPlayer, 6);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    // Reaching seat 4 from seat 1 shows that the empty seats 2 and 3 are passed over.
    EXPECT_EQ(Game.CurrentPlayer, 4);
    // Ctrl+P is a hot key (none defined): the dice are not passed.
    const SeatIndex shooter = Game.Shooter;
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Game.Shooter, shooter);
}

TEST_F(MainWindowTest, ZTogglesTheTablePaletteAndItsMenuMark)
{
    ScriptedMessageBox box;
    Key(Qt::Key_Z);
    // A fatal assertion, because the pointer is used on the next line.
    ASSERT_NE(MoveWindow(), nullptr);
    EXPECT_TRUE(MoveWindow()->isVisible());
    EXPECT_TRUE(window->mnuTableMove->isChecked());
    Key(Qt::Key_Z);
    // A closed palette may be gone altogether or merely hidden, and both count as closed. The menu
    // mark is checked separately, since it has to follow the window in either case.
    EXPECT_TRUE(MoveWindow() == nullptr || !MoveWindow()->isVisible());
    EXPECT_FALSE(window->mnuTableMove->isChecked());
    Key(Qt::Key_Z, Qt::ShiftModifier);                // Shift+Z is no command
    EXPECT_TRUE(MoveWindow() == nullptr || !MoveWindow()->isVisible());
}

TEST_F(MainWindowTest, ViewsAreSavedAndRestoredByKeys)
{
    ScriptedMessageBox box;
    const std::int32_t size = Table.TableSize;
    const std::int32_t originX = Table.LayoutOriginX;
    // Automatic sizing is ticked before the view is saved, yet it must be off after the restore.
    // Left on, it could resize the table again and undo the restored view.
    window->mnuAutoSize->setChecked(true);
    Key(Qt::Key_3, Qt::ShiftModifier);
    // Size and origin are both pushed away from the saved values, so finding the old numbers after
    // Ctrl+3 proves that they were restored and not just left alone.
    Table.TableSize = size + 300;
    Table.LayoutOriginX = originX - 77;
    ASSERT_TRUE(window->mnuAutoSize->isChecked());
    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Table.TableSize, size);
    EXPECT_EQ(Table.LayoutOriginX, originX);
    EXPECT_FALSE(window->mnuAutoSize->isChecked());
    // An arbitrary size that differs from the one saved in view 3, so any restore from the empty
    // view 4 would show.
    Table.TableSize = 777;
    Key(Qt::Key_4, Qt::ControlModifier);             // never saved: nothing happens
    EXPECT_EQ(Table.TableSize, 777);
}

TEST_F(MainWindowTest, TableDragFromTheCornerMovesTheOrigin)
{
    ScriptedMessageBox box;
    // Two patches are painted so that the corner pixel itself and the area just inside it carry
    // the same code.
    Paint(QPoint(3, 3), 996);
    Paint(QPoint(0, 0), 996);
    const std::int32_t x0 = Table.LayoutOriginX, y0 = Table.LayoutOriginY;
    // Ticked beforehand so that the check after the drag can show that moving the table by hand
    // turns automatic sizing off.
    window->mnuAutoSize->setChecked(true);
    MoveTo(QPoint(0, 0));
    // QTest reads the point (0, 0) as the widget's centre: the corner press is sent as is.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), window->picLayout->mapToGlobal(QPointF(0, 0)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->picLayout, &press);
    EXPECT_TRUE(TableInput.TableDragging);
    // No move is sent between press and release, so the release itself must apply the distance.
    // From (0, 0) to (30, 20) the origin shifts by 30 across and 20 down.
    QTest::mouseRelease(window->picLayout, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(Table.LayoutOriginX, x0 + 30);
    EXPECT_EQ(Table.LayoutOriginY, y0 + 20);
    EXPECT_FALSE(window->mnuAutoSize->isChecked());
    EXPECT_FALSE(TableInput.TableDragging);
}

TEST_F(MainWindowTest, AltDragCarriesWhatCameDown)
{
    ScriptedMessageBox box;
    // Dice lying over a bet's spot could be met by the press instead of the bet, so they are put
    // out of the way first.
    Checks.Die1X = Checks.Die2X = 0;   // no dice over the spots
    Bet(1, 49) = Dollars(10);
    const QPoint field = SpotOf(1, 49, 49);
    const QPoint any7 = SpotOf(1, 58, 58);
    MoveTo(field, Qt::AltModifier);
    QTest::mousePress(window->picLayout, Qt::LeftButton, Qt::AltModifier, field);
    // The Alt press empties the slot and holds its $10 in the dragged amount. The money is then in
    // one place at a time: the slot, the pointer, and after the release the new slot.
    EXPECT_EQ(Bet(1, 49), 0);
    EXPECT_EQ(Rules.DraggedBetAmount, Dollars(10));
    // Alt is no longer held for the move or the release. Once the press has picked the bet up, the
    // carry goes on without the modifier.
    MoveTo(any7);
    QTest::mouseRelease(window->picLayout, Qt::LeftButton, {}, any7);
    EXPECT_EQ(Bet(1, 58), Dollars(10));
    EXPECT_EQ(Rules.DraggedBetAmount, 0);
    // A take-down the rules refuse carries nothing.
    Game.Point = 5;
    Bet(1, 43) = Dollars(10);
    // The amount is also entered as established and the point is set, which is what makes the
    // rules hold the Pass Line bet in place. Without both, the press could simply pick the bet up
    // as it did on the Field.
    Game.EstablishedBetAmounts[SeatSlotIndex(1, 43)] = Dollars(10);   // in action since the come-out
    const QPoint passLine = SpotOf(1, 43, 43);
    MoveTo(passLine, Qt::AltModifier);
    QTest::mousePress(window->picLayout, Qt::LeftButton, Qt::AltModifier, passLine);
    EXPECT_EQ(Bet(1, 43), Dollars(10));
    EXPECT_EQ(Rules.DraggedBetAmount, 0);
    // Ends the press even though nothing was carried, so that no button is left down when the
    // fixture closes the window.
    QTest::mouseRelease(window->picLayout, Qt::LeftButton, {}, passLine);
}

TEST_F(MainWindowTest, HoverBoxShowsTheAmountOnceThePointerRests)
{
    Bet(1, 43) = Dollars(10);
    const QPoint passLine = SpotOf(1, 43, 43);
    MoveTo(passLine);
    // The timer's handler is called directly instead of waiting for real time. No events are
    // processed between these calls, so the window's own timer cannot add a tick and the count is
    // exact.
    window->AmountTimerTick();
    EXPECT_FALSE(window->picAmt->isVisible());       // one tick to settle
    window->AmountTimerTick();
    ASSERT_TRUE(window->picAmt->isVisible());
    // The expected text has a space in front of the amount, so the comparison covers the padding
    // as well as the number.
    EXPECT_EQ(window->picAmt->text(), QStringLiteral(" 10"));
    // Slot 49 holds no bet. The box has to vanish on the move itself, without waiting for another
    // tick.
    MoveTo(SpotOf(1, 49, 49));
    EXPECT_FALSE(window->picAmt->isVisible());
}

TEST_F(MainWindowTest, HoverBoxGoesWhenThePointerLeavesTheTableView)
{
    Bet(1, 43) = Dollars(10);
    MoveTo(SpotOf(1, 43, 43));
    window->AmountTimerTick();
    window->AmountTimerTick();
    ASSERT_TRUE(window->picAmt->isVisible());
    // Off to the menu bar or out of the window: the table view gets no more moves, only its
    // leave event, and the box stays hidden on the ticks that follow.
    QEvent leave(QEvent::Leave);
    // Sent directly because the real pointer is not involved in these tests and would not produce
    // the event.
    QApplication::sendEvent(window->picLayout, &leave);
    EXPECT_FALSE(window->picAmt->isVisible());
    EXPECT_EQ(TableInput.HotspotUnderPointer, 0);
    // Two ticks are what it took to show the box earlier. Running two more shows that leaving has
    // really cleared the spot and not just hidden the box until the next tick.
    window->AmountTimerTick();
    window->AmountTimerTick();
    EXPECT_FALSE(window->picAmt->isVisible());
}

TEST_F(MainWindowTest, KeyInBoxTakesTypedAmountsAndWalksTheTable)
{
    ScriptedMessageBox box;
    // F9 switches the key-in box on and, at the end of the test, off again. With nothing chosen
    // before, it opens on the Pass Line, slot 43.
    Key(Qt::Key_F9);
    ASSERT_TRUE(window->txtEnterBet->isVisible());
    EXPECT_EQ(TableInput.EnterBetTag, 43);
    // The typing goes to the box itself, not to the table view, where digits select checks. Return
    // commits 25 as whole dollars.
    QTest::keyClicks(window->txtEnterBet, "25");
    QTest::keyClick(window->txtEnterBet, Qt::Key_Return);
    EXPECT_EQ(Bet(1, 43), Dollars(25));
    // The arrows commit and move: seat 1, Left from the Pass Line goes to its odds.
    QTest::keyClick(window->txtEnterBet, Qt::Key_Left);
    EXPECT_EQ(TableInput.EnterBetTag, 44);
    // A minus is refused on a table bet.
    window->txtEnterBet->selectAll();
    // The whole text is selected first, so an accepted minus would replace it and be plainly
    // visible. The check is made on the text, before anything is committed.
    QTest::keyClick(window->txtEnterBet, Qt::Key_Minus);
    EXPECT_FALSE(window->txtEnterBet->text().contains('-'));
    Key(Qt::Key_F9);
    EXPECT_FALSE(window->txtEnterBet->isVisible());
}

TEST_F(MainWindowTest, KeyInBoxGivesTheWindowItsSlotsHelpTopic)
{
    ScriptedMessageBox box;
    std::vector<std::int32_t> topics;
    InstallHelpViewer([&topics](std::int32_t id) { topics.push_back(id); });
    // Set to a known value so that any change can be traced to a placing of the box. The slot
    // number doubles as the help topic, as the checks for 49, 45 and 33 show.
    window->HelpContextId = 0;
    // Placed while hidden: the help id stays.
    TableInput.EnterBetTag = 49;
    // Called directly while the box is hidden. The slot set here is kept, and F9 then opens the
    // box on 49 instead of on the Pass Line.
    window->PositionBetEntryBox();
    EXPECT_EQ(window->HelpContextId, 0);
    Key(Qt::Key_F9);
    ASSERT_TRUE(window->txtEnterBet->isVisible());
    EXPECT_EQ(window->HelpContextId, 49);
    // Each placing of the shown box: an arrow move, a click on a spot.
    QTest::keyClick(window->txtEnterBet, Qt::Key_Up);   // seat 1: up from the Field to the Come area
    EXPECT_EQ(TableInput.EnterBetTag, 45);
    EXPECT_EQ(window->HelpContextId, 45);
    // With the box open, a click on a bet's spot moves the box there, and the help topic has to
    // follow it just as it follows the arrow keys.
    Click(SpotOf(1, 33, 33));
    EXPECT_EQ(window->HelpContextId, 33);
    // F1 in the box opens that topic.
    QTest::keyClick(window->txtEnterBet, Qt::Key_F1);
    InstallHelpViewer(nullptr);
    EXPECT_EQ(topics, (std::vector<std::int32_t>{33}));
    Key(Qt::Key_F9);
}

TEST_F(MainWindowTest, APressOnAnEmptySeatSeatsAPlayer)
{
    ScriptedMessageBox box;
    // The three answers are used in the order the questions come: whether to add a player, the
    // name, and the buy-in, which is given both as text and as an amount.
    box.Answer(AnswerYes);                           // add a player here
    box.Answer(AnswerOk, "Bob");
    box.Answer(AnswerOk, "500", Dollars(500));
    // The patch lies on seat 1's Pass Line spot simply because that is a handy pixel. The painted
    // code alone decides what is pressed: 2000 leads to seat 2 here, and 3000 further down is
    // tried for seat 3.
    const QPoint rail = SpotOf(1, 43, 2000);
    Click(rail);
    EXPECT_EQ(Game.PlayerNames[2], "Bob");
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(2, 0)], Dollars(500));
    EXPECT_EQ(Game.SelectedCheck, 1);
    // Declined: the old player stays current.
    box.Answer(AnswerNo);
    // Repaints the same pixel with the code for the next empty seat, so the second press differs
    // from the first in nothing but the code and the answer.
    Paint(rail, 3000);
    Click(rail);
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_TRUE(Game.PlayerNames[3].empty());
}

// The real message box and file dialog, each shown modally and answered a while after it
// shows: whatever does not wait for an answer runs while the window still stands, and the
// log shows it out of order.
class AnsweredLater {
public:
    // Takes the buttons to press, one for each message box in the order they are shown; once they
    // run out, OK is pressed. The presenters it installs capture this object, so it has to outlive
    // every box they open.
    explicit AnsweredLater(std::deque<int> buttons) : buttons_(std::move(buttons))
    {
        InstallMessagePresenter([this](MessageBoxState& state) {
            // Copied so that both log entries carry the same title, even if the shared message
            // state changes while the box is waiting.
            const std::string title = state.MessageTitle;
            Log.push_back("shown " + title);
            frmMessageBox box(state);
            // The button is taken from the queue when the box is shown, not when it is answered. A
            // second box opened meanwhile would therefore take the next button and not this one's.
            const int button = buttons_.empty() ? ButtonOk : buttons_.front();
            if (!buttons_.empty()) buttons_.pop_front();
            // The box is given as the timer's context object, so the callback is dropped if the
            // box is destroyed first and its reference to the box cannot outlive it.
            QTimer::singleShot(120, &box, [this, &box, title, button] {
                // Runs before the answer is logged. If it makes another question appear, that
                // entry lands between this box's "shown" and "answered" and breaks the expected
                // order.
                if (WhileWaiting) WhileWaiting();
                Log.push_back("answered " + title);
                box.PressButton(button);
            });
            // Blocks in a nested event loop, where the timer above fires. The presenter returns to
            // the asking code after the button has been pressed, as it does with a user.
            box.exec();
        });
        InstallFileDialogPresenter([this](const FileDialogRequest& request) {
            Log.push_back("shown " + request.Caption);
            frmFile dialog(request, nullptr);
            QTimer::singleShot(120, &dialog, [this, &dialog, request] {
                Log.push_back("answered " + request.Caption);
                // A file dialog is always cancelled, whatever buttons were queued, and it does not
                // run WhileWaiting.
                dialog.cmdCancel->click();
            });
            dialog.exec();
        });
    }
    // Removes both presenters, so that no later box calls into a destroyed object. The exit test
    // relies on this when it makes a new instance for each road.
    ~AnsweredLater()
    {
        InstallMessagePresenter(nullptr);
        InstallFileDialogPresenter(nullptr);
    }
    // Holds "shown" and "answered" entries in the order they happened. Comparing the whole list
    // checks the sequence and the absence of extra boxes together.
    std::vector<std::string> Log;
    std::function<void()> WhileWaiting;   // runs while a box waits, before it is answered

private:
    std::deque<int> buttons_;
};

TEST_F(MainWindowTest, EveryRoadToTheExitWaitsForEachAnswer)
{
    const TempFolder temp("mainwin-exit");
    const std::string folder = temp.Slashed();
    // The default game is written to the data folder, so pointing that at a temporary folder keeps
    // the test away from real files and lets it check whether default.crp appeared.
    Core.DataFolder = folder;
    window->activateWindow();
    // The key-driven roads need an active window, so the test stops here if the desktop does not
    // grant activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const std::vector<std::pair<std::string, std::function<void()>>> roads = {
        {"the Exit entry", [this] { window->mnuExit->trigger(); }},
        {"its access key", [this] {
             // The menu has to be on screen before it can take its access key, so Alt+G is
             // followed by a wait and the X goes to the opened menu itself.
             QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
             WaitFor([this] { return window->mnuGame->isVisible(); });
             QTest::keyClick(window->mnuGame, Qt::Key_X);
         }},
        {"Alt+F4", [this] { QTest::keyClick(window->picLayout, Qt::Key_F4, Qt::AltModifier); }},
        {"the close box", [this] { window->windowHandle()->close(); }},
    };
    const std::vector<std::string> expected = {"shown Save Session", "answered Save Session", "shown Save Session File As",
                                               "answered Save Session File As"};
    for (const auto& [road, take] : roads) {
        // Both values are set again for each road, so every one starts from the same place: a
        // modified game with no file name, for which a Yes leads on to the file dialog.
        Game.GameModified = FlagOn;
        GameFiles.GameFilePath.clear();
        // Yes to the session question, then Close in its file dialog: the exit is abandoned.
        AnsweredLater answers({ButtonYes});
        // A second request while a question waits starts nothing of its own.
        answers.WhileWaiting = [this] { window->close(); };
        // The road may return before the questions are over, because the close can be carried out
        // from the event loop. The log is therefore waited for and not read straight away.
        take();
        WaitFor([&] { return answers.Log.size() >= expected.size(); });
        // Longer than the 120 ms a box waits for its answer, so a surplus question raised late
        // would still be shown, answered and caught by the comparison.
        QTest::qWait(300);
        EXPECT_EQ(answers.Log, expected) << road;
        EXPECT_TRUE(window->isVisible()) << road;
        // An abandoned exit must not have written the default game on the way; the file may appear
        // only after the last exit below.
        EXPECT_FALSE(std::filesystem::exists(folder + "default.crp")) << road;
    }
    // No to the session question: the game is written and the window closes.
    Game.GameModified = FlagOn;
    // A fresh instance whose only answer is No. The loop's instances are gone by now and removed
    // their presenters as they went.
    AnsweredLater answers({ButtonNo});
    window->windowHandle()->close();
    WaitFor([this] { return !window->isVisible(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(answers.Log, (std::vector<std::string>{"shown Save Session", "answered Save Session"}));
    EXPECT_TRUE(std::filesystem::exists(folder + "default.crp"));
}

TEST_F(MainWindowTest, ExitStopsAtTheFirstCancelledScript)
{
    ScriptedMessageBox box;
    // Two scripts are marked as unsaved but one answer is queued. A single box, naming seat 2's
    // player, shows that the lower seat is asked first and that Cancel stops the exit before seat
    // 5 comes up.
    AutoBet.ScriptModified[2] = FlagOn;
    AutoBet.ScriptModified[5] = FlagOn;
    Game.PlayerNames[2] = "Bo";
    Game.PlayerNames[5] = "Ed";
    box.Answer(AnswerCancel);
    window->close();
    WaitFor([&box] { return !box.Shown.empty(); });
    // The wait ends as soon as the first question is recorded. The extra time gives a second
    // question or a late close the chance to happen before the checks.
    QTest::qWait(50);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Bo's Auto-Bet script has not been saved.\r\rDo you want to save it now?");
    EXPECT_EQ(box.Shown[0].Title, "Save Auto-Bets?");
    EXPECT_EQ(box.Shown[0].Flags, 5134);
}

TEST_F(MainWindowTest, ExitWhileAutoRollingAsksAndNoKeepsItRunning)
{
    ScriptedMessageBox box;
    // Both flags are set because the question depends on the kind of rolling: with the second one
    // on, its text and title speak of the Hyper-Drive.
    Game.AutoRollActive = FlagOn;
    Game.HyperDriveActive = FlagOn;
    box.Answer(AnswerNo);
    window->close();
    WaitFor([&box] { return !box.Shown.empty(); });
    QTest::qWait(50);
    // No means that the rolling goes on, and with it the exit is dropped: the window stays and the
    // rolling flag keeps its value.
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(box.Shown[0].Title, "Hyper-Drive Active");
    EXPECT_EQ(Game.AutoRollActive, FlagOn);
    Game.AutoRollActive = Game.HyperDriveActive = 0;
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheNameAndTheModifiedFlag)
{
    ScriptedMessageBox box;
    const TempFolder temp("mainwin-save");
    const std::string folder = temp.Slashed();
    Core.DataFolder = folder;
    const std::string named = folder + "mine.crp";
    // A successful first save gives the game its file name, which the failed saves below have to
    // leave alone.
    ASSERT_TRUE(SaveGame(const_cast<std::string&>(named)));
    ASSERT_EQ(GameFiles.GameFilePath, named);
    // Set after the save and not before it, since a successful save clears the flag, as the last
    // part of the test shows.
    Game.GameModified = FlagOn;
    // Returning true makes every write fail, whatever the path, until the hook is removed.
    InstallWriteFaultHook([](const std::string&) { return true; });
    window->mnuSave->trigger();
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(GameFiles.GameFilePath, named);
    EXPECT_FALSE(box.Shown.empty());                 // the failure was reported
    // Save As to a new name that cannot be written keeps the old name too.
    InstallFileDialogPresenter([&](const FileDialogRequest& request) { FileDialogOk(request, "other", folder); });
    window->mnuSaveAs->trigger();
    EXPECT_EQ(GameFiles.GameFilePath, named);
    EXPECT_EQ(Game.GameModified, FlagOn);
    // With the hook gone, the very same Save As goes through, so the earlier failure was due to
    // the write alone. The name "other" typed in the dialog gets the .crp ending, and path, flag
    // and caption change together.
    InstallWriteFaultHook(nullptr);
    window->mnuSaveAs->trigger();
    EXPECT_EQ(GameFiles.GameFilePath, folder + "other.crp");
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kolvarin (other.crp)"));
}

// A script saved from the question asked at New or exit under a name chosen then gives the
// Auto-Bet window that name in its caption; one that could not be written keeps none.
TEST_F(MainWindowTest, TheSaveQuestionNamesTheAutoBetWindow)
{
    ScriptedMessageBox box;
    const TempFolder temp("mainwin-script");
    const std::string folder = temp.Slashed();
    frmAutoBet* editor = ShowAutoBetWindow(window.get(), false);
    QApplication::processEvents();
    // The editor has to be showing seat 1, because its caption can follow the save of seat 1's
    // script only while that player is the one displayed.
    ASSERT_EQ(AutoBet.AutoBetEditorPlayer, 1);
    ASSERT_EQ(editor->windowTitle(), QStringLiteral("Auto-Bet"));
    InstallFileDialogPresenter([&](const FileDialogRequest& request) { FileDialogOk(request, "mine", folder); });

    AutoBet.ScriptModified[1] = FlagOn;
    InstallWriteFaultHook([](const std::string&) { return true; });
    box.Answer(AnswerYes);
    window->PromptSaveAutoBetScript(1);
    // The box was answered Yes, but the failed write leaves Cancel as the answer. A caller that
    // looks at it sees the same result as if the user had backed out, and the script stays unsaved
    // and unnamed.
    EXPECT_EQ(Messages.MessageAnswer, AnswerCancel);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Auto-Bet"));
    EXPECT_TRUE(AutoBet.AutoBetFileNames[1].empty());
    EXPECT_EQ(AutoBet.ScriptModified[1], FlagOn);

    InstallWriteFaultHook(nullptr);
    // The first answer was used up by the failed try, so the second needs its own.
    box.Answer(AnswerYes);
    window->PromptSaveAutoBetScript(1);
    EXPECT_EQ(AutoBet.ScriptModified[1], 0);
    EXPECT_TRUE(std::filesystem::exists(AutoBet.AutoBetFileNames[1]));
    // The dialog supplied "mine", and the caption shows the file name with its .bet ending,
    // without the folder.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Auto-Bet (mine.bet)"));
    editor->close();
    QApplication::processEvents();
}

TEST_F(MainWindowTest, TheDefaultGameBringsTheWindowBackWhereItWas)
{
    ScriptedMessageBox box;
    const TempFolder temp("mainwin-place");
    const std::string folder = temp.Slashed();
    Core.DataFolder = folder;
    // The outer rectangle, frame included, is what the game keeps.
    const auto outer = [this] { return window->frameGeometry(); };
    window->resize(1234, 777);
    window->move(40, 30);
    // The window system may apply a move or resize later than the call, so both are waited for.
    // Reading the rectangle too early would record a place the window is about to leave.
    WaitFor([&] { return outer().topLeft() == QPoint(40, 30) && window->size() == QSize(1234, 777); });
    const QRect placed = outer();
    ASSERT_TRUE(SaveDefaultGame());
    // A named game keeps the window where it stands; the default game moves it back.
    std::string named = folder + "named.crp";
    // Saved while the window still stands at its first place. Opening it after the move therefore
    // tells a file whose place is ignored from one whose place is applied.
    ASSERT_TRUE(SaveGame(named));
    window->resize(1024, 700);
    window->move(0, 0);
    WaitFor([&] { return outer().topLeft() == QPoint(0, 0) && window->size() == QSize(1024, 700); });
    const QRect moved = outer();
    ASSERT_EQ(OpenGame(named), -1);
    // Compared with the rectangle measured after the move, not with the requested numbers, because
    // the frame adds to the requested size.
    EXPECT_EQ(outer(), moved);
    ASSERT_EQ(OpenGame(folder + "default.crp"), -1);
    WaitFor([&] { return outer() == placed; });
    EXPECT_EQ(outer(), placed);
    // As at start-up: a new window, placed by the default game before it is first shown.
    window.reset();
    // The old window is destroyed before the new one is built, so there are never two main windows
    // at once for the opened game to place.
    window = std::make_unique<frmCrapTable>();
    ASSERT_EQ(OpenGame(folder + "default.crp"), -1);
    window->show();
    WaitFor([&] { return outer() == placed; });
    EXPECT_EQ(outer(), placed);
}

TEST_F(MainWindowTest, NewWithCancelKeepsTheGame)
{
    ScriptedMessageBox box;
    GameFiles.GameFilePath = "/tmp/kept.crp";
    Game.GameModified = FlagOn;
    // Answering No does not clear the modified flag by itself. The game is given up only when the
    // dialog that follows is confirmed, which is why the same question has to be answered again
    // for the second try.
    box.Answer(AnswerNo);                            // the session question
    window->ShowNewSessionDialog = [] { return AnswerCancel; };
    window->mnuNew->trigger();
    EXPECT_EQ(GameFiles.GameFilePath, "/tmp/kept.crp");
    EXPECT_EQ(Game.GameModified, FlagOn);
    box.Answer(AnswerNo);
    window->ShowNewSessionDialog = [] { return AnswerOk; };
    window->mnuNew->trigger();
    // The confirmed dialog drops the file name, the modified flag and the name in the caption
    // together; the cancelled one above left the first two as they were.
    EXPECT_TRUE(GameFiles.GameFilePath.empty());
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kolvarin"));
}

// Every key the menus show does from the table what its menu entry does: the state after
// the key is the state after the entry, from the same start.
TEST_F(MainWindowTest, EveryMenuKeyDoesWhatItsEntryDoes)
{
    ScriptedMessageBox box;
    Game.PlayerNames[2] = "Bo";
    Game.Bankroll[SeatPeriodIndex(2, 0)] = Dollars(1000);
    // Several passes are made because handling one event may post others, such as those that
    // follow a window being opened or closed.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    // A window that does not exist and one that is hidden both read as closed, so the probe does
    // not depend on whether closing destroys the window.
    const auto open = [](QWidget* w) { return std::string(w != nullptr && w->isVisible() ? "open" : "closed"); };
    const auto mark = [](QAction* a) { return std::string(a->isChecked() ? " checked" : ""); };
    // Puts two place bets up with both working. It serves as the starting state for the rows that
    // act on all bets at once.
    const auto placeBets = [] {
        Game.Point = 6;
        Bet(1, 34) = Dollars(12);
        Bet(1, 36) = Dollars(10);
        Game.WorkingState[SeatSlotIndex(1, 34)] = 1;
        Game.WorkingState[SeatSlotIndex(1, 36)] = 1;
    };
    // One key and the menu entry it stands for. Probe turns the state they affect into text that
    // can be compared, and Reset must bring that state back to the same start from wherever the
    // row left it.
    struct Row {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        QAction* Entry;
        std::function<std::string()> Probe;
        std::function<void()> Reset;
    };
    frmCrapTable& w = *window;
    const Row rows[] = {
        {"F3 Auto-Play", Qt::Key_F3, Qt::NoModifier, w.mnuAutoPlay, [&] { return open(AutoPlayWindow()); },
         [] { CloseAutoPlayWindow(); }},
        {"F4 Auto-Bet", Qt::Key_F4, Qt::NoModifier, w.mnuAutoBet, [&] { return open(AutoBetWindow()); },
         [] {
             if (AutoBetWindow() != nullptr) AutoBetWindow()->close();
         }},
        {"F8 Dice Roll Files", Qt::Key_F8, Qt::NoModifier, w.mnuDiceRollFiles, [&] { return open(DiceRollFilesWindow()); },
         [] {
             if (DiceRollFilesWindow() != nullptr) DiceRollFilesWindow()->close();
         }},
        {"F12 dice pad", Qt::Key_F12, Qt::NoModifier, w.mnuRollYourOwnNumbers,
         [&] { return open(DicePadWindow()) + mark(w.mnuRollYourOwnNumbers); },
         [&] {
             // The click handler works as a toggle, so it is called only when the pad exists.
             // Called without that check, the reset would open the pad instead of closing it.
             if (DicePadWindow() != nullptr) w.mnuRollYourOwnNumbers_Click();
         }},
        {"F9 key-in", Qt::Key_F9, Qt::NoModifier, w.mnuKeyInBetAmounts,
         [&] { return std::string(w.KeyInBoxShown() ? "box" : "no box") + mark(w.mnuKeyInBetAmounts); },
         [&] {
             if (w.KeyInBoxShown()) w.mnuKeyInBetAmounts_Click();
         }},
        {"F11 bets as numbers", Qt::Key_F11, Qt::NoModifier, w.mnuDisplayBetAmounts,
         [&] { return std::to_string(LiveLayer.DisplayBetAmountsChecked) + mark(w.mnuDisplayBetAmounts); },
         [&] {
             if (w.mnuDisplayBetAmounts->isChecked()) w.mnuDisplayBetAmounts_Click();
         }},
        {"Space flash bets", Qt::Key_Space, Qt::NoModifier, w.mnuFlashBets,
         [&] { return std::to_string(LiveLayer.FlashBetsChecked) + mark(w.mnuFlashBets); },
         [&] {
             if (w.mnuFlashBets->isChecked()) w.mnuFlashBets_Click();
         }},
        {"C centre display", Qt::Key_C, Qt::NoModifier, w.mnuDisplayPropBets, [] { return std::to_string(Game.PropAreaStyle); },
         [] { Game.PropAreaStyle = 1; }},
        {"P pass the dice", Qt::Key_P, Qt::NoModifier, w.mnuPassDice, [] { return std::to_string(Game.Shooter); },
         [] { Game.Shooter = 1; }},
        {"Z zoom window", Qt::Key_Z, Qt::NoModifier, w.mnuTableMove, [&] { return open(MoveWindow()) + mark(w.mnuTableMove); },
         [&] {
             if (MoveWindow() != nullptr && MoveWindow()->isVisible()) w.mnuTableMove->trigger();
         }},
        {"Shift+F6 all on", Qt::Key_F6, Qt::ShiftModifier, w.mnuCallAllBetsOn,
         [] { return std::to_string(Game.WorkingState[SeatSlotIndex(1, 34)]) + std::to_string(Game.WorkingState[SeatSlotIndex(1, 36)]); },
         [&] {
             placeBets();
             // One bet is off and the other on, so the probe starts at "-11". A mixed start shows
             // that the command reaches the bet that needs it; with both on there might be nothing
             // to change.
             Game.WorkingState[SeatSlotIndex(1, 34)] = -1;
         }},
        {"Shift+F7 all off", Qt::Key_F7, Qt::ShiftModifier, w.mnuCallAllBetsOff,
         [] { return std::to_string(Game.WorkingState[SeatSlotIndex(1, 34)]) + std::to_string(Game.WorkingState[SeatSlotIndex(1, 36)]); },
         placeBets},
        {"Shift+Del remove all", Qt::Key_Delete, Qt::ShiftModifier, w.mnuRemoveAllBets,
         [] { return std::to_string(Bet(1, 34)) + " " + std::to_string(Bet(1, 36)); }, placeBets},
    };
    for (const Row& row : rows) {
        row.Reset();
        settle();
        const std::string start = row.Probe();
        row.Entry->trigger();
        settle();
        const std::string byMenu = row.Probe();
        // Without this check a row whose entry and key both do nothing would pass, since the two
        // results would be equal.
        EXPECT_NE(byMenu, start) << row.Name << ": the entry did nothing";
        row.Reset();
        settle();
        // The comparison is fair only if the key starts from the state the entry started from, so
        // a failed reset ends the test.
        ASSERT_EQ(row.Probe(), start) << row.Name;
        // The entry may have opened a window that took the activation. It is handed back to the
        // main window and its table view, so that the key arrives where a user at the table would
        // type it.
        window->activateWindow();
        window->picLayout->setFocus();
        Key(row.Key, row.Mods);
        settle();
        EXPECT_EQ(row.Probe(), byMenu) << row.Name;
        row.Reset();
        settle();
    }

    // F3 and F4 bring an open window to the front and never close it; with Ctrl a window they
    // open is owned by the main window.
    Key(Qt::Key_F3);
    settle();
    ASSERT_NE(AutoPlayWindow(), nullptr);
    // Opened without Ctrl, the window has no parent and stands on its own beside the main window.
    EXPECT_EQ(AutoPlayWindow()->parentWidget(), nullptr);
    window->activateWindow();
    settle();
    Key(Qt::Key_F3);
    settle();
    ASSERT_NE(AutoPlayWindow(), nullptr);
    EXPECT_TRUE(AutoPlayWindow()->isVisible());
    // Has to be closed before Ctrl+F3, because the key merely raises a window that is already
    // open, and the owner is chosen when the window is opened.
    CloseAutoPlayWindow();
    settle();
    Key(Qt::Key_F3, Qt::ControlModifier);
    settle();
    ASSERT_NE(AutoPlayWindow(), nullptr);
    EXPECT_EQ(AutoPlayWindow()->parentWidget(), window.get());
    CloseAutoPlayWindow();
    Key(Qt::Key_F4, Qt::ControlModifier);
    settle();
    ASSERT_NE(AutoBetWindow(), nullptr);
    EXPECT_EQ(AutoBetWindow()->parentWidget(), window.get());
    window->activateWindow();   // the key comes from the table, not from the Auto-Bet window
    settle();
    Key(Qt::Key_F4);
    settle();
    EXPECT_TRUE(AutoBetWindow() != nullptr && AutoBetWindow()->isVisible());
    AutoBetWindow()->close();
    settle();
}

// New runs the active scripts once the new session is set up: a player whose script bets the
// Pass Line has the bet at once; a script that is not active does not run.
TEST_F(MainWindowTest, NewRunsTheActiveScriptsOnce)
{
    ScriptedMessageBox box;
    InstallScriptServices();
    Game.PlayerNames[2] = "Bo";
    Game.Bankroll[SeatPeriodIndex(2, 0)] = Dollars(1000);
    // Seat 1's script bets only while there is no Pass Line bet and no point, which is the state
    // of a new session. Its $10 differs from the $25 in seat 2's script, so the amount also tells
    // which script ran.
    AutoBet.ScriptLines[1] = ScriptTextOf({"If passline = 0 And point is not established Then", "passline = 10", "EndIf"});
    AutoBet.ScriptLines[2] = ScriptTextOf({"passline = 25"});
    // Seat 2's script is left inactive, so its Pass Line must still be empty at the end although
    // the player has both a script and the money for it.
    AutoBet.AutoBetActive[1] = FlagOn;
    AutoBet.AutoBetActive[0] = FlagOn;
    AutoBet.AutoBetsCompiled = 0;
    window->ShowNewSessionDialog = [] { return AnswerOk; };
    box.Answer(AnswerNo);   // the session question
    window->mnuNew->trigger();
    // The scripts need not have finished when the menu call returns, so the test waits for the bet
    // before it looks at the amounts.
    WaitFor([] { return Bet(1, 43) != 0; });
    EXPECT_EQ(Bet(1, 43), Dollars(10));
    EXPECT_EQ(Bet(2, 43), 0);
    // The request for a single run has to be used up by then; left standing, it could start the
    // scripts again.
    EXPECT_EQ(AutoBet.AutoBetOneShotRun, 0);
}

} // namespace
