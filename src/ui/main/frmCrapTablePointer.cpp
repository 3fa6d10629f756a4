// The mouse on the table: pointer moves read the click map, presses dispatch in their fixed
// order (running automation, a click mode, the table's tools, bets, seats), drags move the
// table or carry a bet, and the 50 ms timer shows the amount on the spot under the pointer.
#include <QFontMetrics>
#include <QMouseEvent>

#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "game/Seats.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "dicefiles/DiceRollFile.h"
#include "platform/Platform.h"
#include "autoplay/AutoPlayState.h"
#include "rules/BetOperations.h"
#include "rules/PlaceBet.h"
#include "rules/RulesState.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/draw/ClickMap.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/TablePictures.h"
#include "table/input/TableInput.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {
// Zero means that no click mode is waiting. LayoutMouseDown treats a value above zero as the mode
// that takes the next press, unless that is a right press, which cancels it.
void SetPendingAction(std::int32_t action)
{
    Rules.PendingTableAction = action;
}

void Tell(const std::string& text, const std::string& title)
{
    AskUser(text, title, 130, 513);
}
} // namespace

// --- Pointer move ----------------------------------------------------------------------

void frmCrapTable::LayoutMouseMove(int, int, double x, double y)
{
    // During hyper drive the hotspot code is left as it was, because neither the click map nor the
    // activity time is touched.
    if (Game.HyperDriveActive != 0) return;
    TrapErrors("LayoutMouseMove", [&] {
        // While auto-roll runs, a pointer move counts as activity and restarts the idle time.
        if (Game.AutoRollActive != 0) AutoPlay.LastActivityTime = MillisecondClock();
        // The click map is read at whole pixels, so x = 10.9 reads column 10, while
        // ResolvePointerMove also gets the exact position. Its true result means the amount label
        // must go.
        if (ResolvePointerMove(ReadHotspot(static_cast<int>(x), static_cast<int>(y)), x, y, KeyInBoxShown()))
            picAmt->hide();
    });
}

void frmCrapTable::LayoutMouseLeave()
{
    if (Game.HyperDriveActive != 0) return;
    // With code 0, AmountTimerTick fails both of its range tests and cannot bring the label back
    // after the pointer has left.
    TableInput.HotspotUnderPointer = 0;
    TableInput.AmountLabelCode = 0;
    picAmt->hide();
}

// --- Press ---------------------------------------------------------------------------------

void frmCrapTable::LayoutMouseDown(int button, int modifiers, double x, double y)
{
    // What a press hits is the code stored by the last pointer move, not a fresh reading at x and
    // y. The coordinates serve only for starting a table drag and for placing bets. Each branch
    // that takes the press returns, so the order of the tests decides which one wins.
    TrapErrors("LayoutMouseDown", [&] {
        // Steps 1 and 2: running automation only offers to stop.
        if (AskStopHyperDriveOrScript()) return;
        // Step 3: the right button rolls.
        if (button == 2) {
            // A right press cancels a waiting click mode and then still goes on to roll or to ask
            // about auto-roll.
            if (Rules.PendingTableAction > 0) {
                SetPendingAction(0);
                RedrawTable();
            }
            if (Game.AutoRollActive != 0) {
                if (AskUserEvenInHyperDrive("Do you want to stop Auto-Rolling?", "Auto-Roll Active", 540, 9222) == AnswerYes)
                    ToggleAutoRoll();
            } else if (Dice.RollInProgress == 0) {
                // A new roll starts only when none is in progress; otherwise the right press does
                // nothing more.
                RollDice();
                picLayout->update();
            }
            return;
        }
        // Bets do not change while a roll is settling or a script runs.
        if (Busy()) return;
        // The seat is copied because the seat-area branch overwrites Game.CurrentPlayer and may
        // have to put the old value back.
        const SeatIndex s = Game.CurrentPlayer;
        HotspotCode a = TableInput.HotspotUnderPointer;
        // Step 4.1: a typed amount is committed first.
        if (KeyInBoxShown()) {
            // Focus returns to the box whether or not the amount was accepted. A refused amount
            // ends the press, so nothing else changes while it stands uncorrected.
            const bool committed = CommitEnteredBet();
            FocusKeyInBox();
            if (!committed) return;
        }
        // Step 4.2: a click mode takes the press.
        const std::int32_t mode = Rules.PendingTableAction;
        if (mode > 0) {
            // The mode is cleared before it is carried out, so it serves for one press even when
            // that press hits nothing useful.
            SetPendingAction(0);
            bool redraw = true;
            if (mode == ActionCallOn) CallBetOnOff(s, a, CommandCallOn);
            else if (mode == ActionCallOff) CallBetOnOff(s, a, CommandCallOff);
            else if (mode == ActionBuy) BuyPlaceBet(s, a);
            else if (mode == ActionRemove) {
                // Bet codes run from 1 to 91 and from 101 to 104. Another code removes nothing,
                // but the mode is used up all the same.
                if ((a >= 1 && a <= 91) || (a >= 101 && a <= 104)) TakeDownBet(s, ResolveTakeDownSlot(a, s));
            } else if (mode > ActionMoveSeatBase && a >= 1000) {
                // The mode carries the seat to move as an offset from ActionMoveSeatBase, and
                // whole division gives the other seat: code 3005 / 1000 = 3.
                SwapSeats(mode - ActionMoveSeatBase, a / 1000);
            }
            // The banner goes in every case, a remove press on a non-bet included.
            if (redraw) RedrawTable();
            return;
        }
        // Codes 996 to 999 must be tested ahead of the bet branch, which takes everything below
        // 1000 and would drop them in its range test.
        if (a == 997) {
            if (button == 1) StopDiceRollRecorder();
            return;
        }
        if (a == 999) {
            mnuDisplayPropBets_Click();
            return;
        }
        if (a == 998) {
            if (Core.StickCallSet >= 1 && Core.DisableAllSounds == 0 && !Core.StickCallPaths[1].empty()) {
                StopSound();
                PlaySoundFile(Core.StickCallPaths[1], true);
            }
            return;
        }
        if (a == 996) {
            // Only the starting point is kept here. LayoutDragDrop subtracts it from the release
            // point, and the table's origin stays put until then.
            TableInput.TableDragStartX = static_cast<std::int32_t>(std::lround(x));
            TableInput.TableDragStartY = static_cast<std::int32_t>(std::lround(y));
            TableInput.TableDragging = true;
            picLayout->setCursor(Qt::ClosedHandCursor);
            return;
        }
        // SelectedCheck holds either a tool's code, as here, or a check number from the seat area.
        // DecideBetPress reads it on the next bet press.
        if (s > 0 && a >= ToolBuy && a <= ToolOn) {
            Game.SelectedCheck = a;
            RedrawTable();
            return;
        }
        if (a < 1000) {
            // Bet press.
            if (!((a >= 1 && a <= 91) || (a >= 101 && a <= 104))) return;
            // A bet needs a current seat. The message depends on whether somebody is seated who
            // could be selected.
            if (s == 0) {
                if (SeatedPlayerCount() > 0)
                    Tell("If you'd like to make a bet, please select a player.", "Bettor Not Selected");
                else
                    Tell(std::string("If you'd like to make a bet, please click an") + '\r' +
                             "open position on the rail to add a player.",
                         "No Players Present");
                return;
            }
            // The entry box follows the pressed bet. If it is open, the press ends after moving
            // it, and no checks are placed.
            TableInput.EnterBetTag = RailCodeToSlot(a, s);
            PositionBetEntryBox();
            if (KeyInBoxShown()) return;
            std::int32_t dx = 0, dy = 0;
            // The seat test and PlaceBet work in design coordinates, so the pixel position is
            // converted first. The seat test uses only the horizontal one.
            PixelToDesign(x, y, dx, dy);
            if (!SeatMayBetAt(s, dx)) return;
            const BetPress press = DecideBetPress(a, modifiers, s, Game.SelectedCheck);
            if (press.Kind == BetPressKind::Buy) BuyPlaceBet(s, press.Slot);
            else if (press.Kind == BetPressKind::CallOnOff) CallBetOnOff(s, press.Slot, press.Command);
            else if (press.Kind == BetPressKind::Change) {
                // The amount must be read before PlaceBet changes it, since BeginBetDrag works out
                // the carried money from the difference.
                const Money before = Game.BetAmounts[SeatSlotIndex(s, press.Slot)];
                PlaceBet(s, press.Slot, press.Amount, dx, dy);
                RedrawTable();
                if (press.CarryBet) BeginBetDrag(press.Slot, before);
                return;
            }
            RedrawTable();
            return;
        }
        // Seat-area press.
        const SeatIndex old = s;
        const SeatPress seatPress = DecodeSeatPress(a);
        // This check comes before the seat number is used as an index or stored as the current
        // player.
        if (seatPress.Seat < 1 || seatPress.Seat > 8) return;
        Game.CurrentPlayer = seatPress.Seat;
        if (Game.PlayerNames[seatPress.Seat].empty()) {
            // An empty seat becomes current while its player is being added. If adding fails, the
            // former seat returns; with no former seat, both the current player and the selected
            // check end at 0.
            Game.SelectedCheck = 3;
            RedrawTable();
            LiveLayer.CheckRingTimerOn = FlagOn;
            if (!AddPlayerAtSeat(seatPress.Seat)) Game.CurrentPlayer = old;
            Game.SelectedCheck = Game.CurrentPlayer > 0 ? 1 : 0;
            RedrawTable();
            return;
        }
        const int k = seatPress.Area;
        // For these areas the change of seat made above is undone.
        if (k >= 11 && k <= 14) {
            Game.CurrentPlayer = old;
            return;
        }
        // Areas 0 and 6 select the seat but leave the selected check alone.
        if ((k >= 1 && k <= 5) || (k >= 7 && k <= 10)) Game.SelectedCheck = k;
        if (k >= 0 && k <= 6) TableInput.EnterBetTag = CarryRailTag(TableInput.EnterBetTag, old, seatPress.Seat);
        // Areas 7 to 10 give rows 1 to 4 of the rail map: seat 3 with area 8 reads index 3 +
        // SeatCount * 2.
        if (k >= 7 && k <= 10) TableInput.EnterBetTag = Game.RailSlotMap[seatPress.Seat + SeatCount * (k - 6)];
        if (Game.SelectedCheck == 0) Game.SelectedCheck = 1;
        RedrawTable();
    });
}

// Starts a bet drag after a take-down, using the amount the bet had before it. A bet that went
// from 25 to 10 carries 15.
void frmCrapTable::BeginBetDrag(BetSlot slot, Money before)
{
    const Money after = Game.BetAmounts[SeatSlotIndex(Game.CurrentPlayer, slot)];
    // What travels is what actually came down (a refused take-down carries nothing).
    const Money carried = before - after;
    // An unchanged or raised bet gives zero or less, so no drag starts.
    if (carried <= 0) {
        Rules.DraggedBetAmount = 0;
        return;
    }
    Rules.DraggedBetAmount = carried;
    TableInput.BetDragging = true;
    picLayout->setCursor(Qt::DragMoveCursor);
}

// --- Drop ----------------------------------------------------------------------------------

void frmCrapTable::LayoutDragDrop(double x, double y)
{
    picLayout->unsetCursor();
    if (TableInput.TableDragging) {
        const std::int32_t dx = static_cast<std::int32_t>(std::lround(x)) - TableInput.TableDragStartX;
        const std::int32_t dy = static_cast<std::int32_t>(std::lround(y)) - TableInput.TableDragStartY;
        // Moving the table by hand switches automatic sizing off; a release at the starting point
        // leaves it on.
        if ((dx != 0 || dy != 0) && mnuAutoSize->isChecked()) mnuAutoSize->setChecked(false);
        // The origin shifts by the whole drag: from (100, 80) to (130, 70) adds 30 and -10.
        Table.LayoutOriginX += dx;
        Table.LayoutOriginY += dy;
        AbandonDrag();
        DrawTable();
        picLayout->update();
        return;
    }
    if (TableInput.BetDragging) {
        const SeatIndex s = Game.CurrentPlayer;
        const HotspotCode a = TableInput.HotspotUnderPointer;
        if (s > 0 && ((a >= 1 && a <= 91) || (a >= 101 && a <= 104))) {
            std::int32_t dx = 0, dy = 0;
            PixelToDesign(x, y, dx, dy);
            // The carried amount must be placed before AbandonDrag sets it to zero.
            PlaceBet(s, RailCodeToSlot(a, s), Rules.DraggedBetAmount, dx, dy);
        }
        // Money dropped anywhere else stays on the rail (it was taken down already).
        AbandonDrag();
        RedrawTable();
    }
}

// Ends both kinds of drag without restoring a bet.
void frmCrapTable::AbandonDrag()
{
    TableInput.TableDragStartX = TableInput.TableDragStartY = 0;
    TableInput.TableDragging = false;
    TableInput.BetDragging = false;
    Rules.DraggedBetAmount = 0;
    picLayout->unsetCursor();
}

// --- The hover amount box -------------------------------------------------------------------

void frmCrapTable::AmountTimerTick()
{
    TrapErrors("tmrAmt_timer", [&] {
        const SeatIndex s = Game.CurrentPlayer;
        const HotspotCode c = TableInput.HotspotUnderPointer;
        if (KeyInBoxShown()) {
            const std::int32_t tag = TableInput.EnterBetTag;
            // No label is shown for the bet the entry box is already on. A rail code is first
            // turned into this seat's slot, because the tag holds slots.
            if (tag == c || (tag > 99 && c >= 101 && c <= 104 && RailCodeToSlot(c, s) == tag)) {
                picAmt->hide();
                return;
            }
        }
        // A newly reached spot does not match yet: its code is recorded at the end of this tick,
        // and a following tick shows the label.
        if (c == TableInput.AmountLabelCode && ((c >= 1 && c <= 91) || (c >= 101 && c <= 104))) {
            BetSlot b = 0;
            // The call also fills in the slot, which gives the label's position below.
            const std::string text = HoverAmountText(c, s, b);
            if (text.empty()) {
                picAmt->hide();
            } else {
                const QString shown = QString::fromStdString(" " + text);
                const int width = QFontMetrics(picAmt->font()).horizontalAdvance(shown + QLatin1Char(' ')) + 2;
                double sx = 0, sy = 0;
                DesignToPixel(Checks.BetSpotX[SeatSlotIndex(s, b)], Checks.BetSpotY[SeatSlotIndex(s, b)], sx, sy);
                picAmt->setText(shown);
                picAmt->setFixedWidth(width);
                // The label is centred on the spot: with sx = 200 and a width of 40 its left edge
                // is 180. Its top lies 8 pixels above the spot.
                picAmt->move(static_cast<int>(std::lround(sx - width / 2.0)), static_cast<int>(std::lround(sy - 8)));
                picAmt->show();
                picAmt->raise();
            }
        }
        if (c >= 1) TableInput.AmountLabelCode = c;
    });
}
