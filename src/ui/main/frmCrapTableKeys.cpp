// The table's one key handler. Keys from the table picture, the status panels, the key-in
// box (all but its editing keys) and the dice pad end here, each handled once; the window's
// event filter turns the table picture's mouse and key events into the handlers' calls.
#include <QKeyEvent>
#include <QMouseEvent>

#include "autobet/AutoBetState.h"
#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "platform/Platform.h"
#include "rules/RulesState.h"
#include "table/LiveLayerRules.h"
#include "table/input/KeyInNavigation.h"
#include "table/input/TableInput.h"
#include "table/input/TableKeys.h"
#include "game/HotKeyRun.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmMove.h"

namespace {
// Shifted digits of the main keyboard read back as their digit.
int DigitOfShiftedKey(int key)
{
    // Qt reports the character a shifted key types, not the key itself, so on a US layout Shift+4
    // arrives as Key_Dollar. The table lists the ten characters of that layout; -1 means the key
    // is no shifted digit, since 0 is a real answer here.
    switch (key) {
    case Qt::Key_ParenRight: return 0;
    case Qt::Key_Exclam: return 1;
    case Qt::Key_At: return 2;
    case Qt::Key_NumberSign: return 3;
    case Qt::Key_Dollar: return 4;
    case Qt::Key_Percent: return 5;
    case Qt::Key_AsciiCircum: return 6;
    case Qt::Key_Ampersand: return 7;
    case Qt::Key_Asterisk: return 8;
    case Qt::Key_ParenLeft: return 9;
    default: return -1;
    }
}

} // namespace

// Starts from 0 and adds one bit for each modifier held, so combinations add up: by the header's
// values Ctrl with Shift gives 3. Qt's other modifiers, such as Meta and the keypad flag, are
// dropped, so a keypad digit compares the same as one of the main row.
std::int32_t ModifierValueOf(Qt::KeyboardModifiers modifiers)
{
    std::int32_t value = 0;
    if (modifiers & Qt::ShiftModifier) value |= ModShift;
    if (modifiers & Qt::ControlModifier) value |= ModCtrl;
    if (modifiers & Qt::AltModifier) value |= ModAlt;
    return value;
}

std::int32_t VirtualKeyOf(const QKeyEvent* event)
{
    const int key = event->key();
    // Qt numbers the letters and digits by their ASCII codes, which are also their virtual-key
    // codes, so both ranges pass through unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    // Qt numbers the function keys consecutively, so the distance from F1 carries over: F5 is 4
    // past Key_F1 and becomes VkF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VkF1 + (key - Qt::Key_F1);
    // The digit is handed on without its shift, which the caller gets separately from
    // ModifierValueOf. Shift+4 on a US layout thus becomes Vk0 + 4 with ModShift, so a command on
    // a shifted digit can be told from the plain digit.
    const int shiftedDigit = DigitOfShiftedKey(key);
    if (shiftedDigit >= 0) return Vk0 + shiftedDigit;
    switch (key) {
    case Qt::Key_Backspace: return VkBack;
    case Qt::Key_Tab:
    // Qt turns Shift+Tab into a key of its own, Key_Backtab. It is folded back into Tab here; the
    // Shift still shows in the modifier value.
    case Qt::Key_Backtab: return VkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Control: return VkControl;
    case Qt::Key_Alt: return VkMenu;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Period: return 190;
    case Qt::Key_Minus: return 189;
    default: return 0;
    }
}

void frmCrapTable::Form_KeyDown(std::int32_t key, std::int32_t mods, bool fromDicePad)
{
    // Alt+F4 closes the window, as the window manager's own key does where one runs.
    if (key == VkF4 && (mods & ModAlt) != 0) {
        RequestExit();
        return;
    }
    // Remembered before anything runs, so that the cleanup at the end can tell a hot-key run
    // started by this key from one that was already under way.
    const bool hotKeyAtStart = LiveLayer.HotKeyRunning != 0;
    // A return inside this lambda leaves the steps but not the handler: it counts as handled, and
    // the cleanup below is passed over. An error caught by TrapErrors makes handled false.
    const bool handled = TrapErrors("picLayout_KeyDown", [&] {
        // Steps 1 and 2.
        if (AskStopHyperDriveOrScript()) return;
        // Step 3.
        if (Game.AutoRollActive != 0) AutoPlay.LastActivityTime = MillisecondClock();
        // Step 4.
        if (IsModifierKey(key)) return;
        // Step 5.
        if (Rules.PendingTableAction > 0) {
            // A key other than a bare modifier drops a bet command that was armed from the menu
            // and still waits for its bet. This comes before the key is decided, so the key's own
            // command starts with nothing pending.
            Rules.PendingTableAction = 0;
            RedrawTable();
        }
        // Step 6: Ctrl+Tab goes between the main window and the dice pad.
        if (key == VkTab && mods == ModCtrl) {
            // The comparison with ModCtrl is exact, so Ctrl+Shift+Tab does not get here. The pad
            // takes the focus when it is open, the key did not come from it and the main window is
            // active; in the other cases the main window is activated and the table picture gets
            // the keys.
            if (!fromDicePad && DicePadWindow() != nullptr && isActiveWindow()) {
                DicePadWindow()->activateWindow();
                DicePadWindow()->setFocus();
                return;
            }
            activateWindow();
            picLayout->setFocus();
            return;
        }
        // Step 7.
        if (KeyInBoxShown() && !CommitEnteredBet()) return;

        // Filled after the commit above, so the decision sees the state the commit left behind.
        // DecideTableKey gets the facts it needs through this structure and answers with a command
        // and an argument; the switch below carries it out.
        TableKeyContext context;
        context.KeyInBoxShown = KeyInBoxShown();
        context.SeatedPlayers = SeatedPlayerCount();
        context.RecorderOn = DiceFiles.DiceRollFileMode != 0;
        context.HotKeyRunning = LiveLayer.HotKeyRunning != 0;
        context.FromDicePad = fromDicePad;
        context.HotKeyDefined = HotKeyDefined;
        const TableKeyDecision decision = DecideTableKey(key, mods, context);
        using C = TableKeyCommand;
        switch (decision.Command) {
        case C::None: break;
        case C::PreviousSeat:
        case C::NextSeat: {
            // The old seat is kept because CarryRailTag needs both seats to carry the key-in tag
            // over. The tag is changed before CurrentPlayer and the redraw comes last, so the
            // table is drawn with seat and tag already matching.
            const SeatIndex old = Game.CurrentPlayer;
            const SeatIndex next = NextSeatedSeat(old, decision.Command == C::NextSeat);
            TableInput.EnterBetTag = CarryRailTag(TableInput.EnterBetTag, old, next);
            Game.CurrentPlayer = next;
            RedrawTable();
            break;
        }
        // The commands shared with the menus are called directly, and some ask a wider stop
        // question than the one at the top. Rolling and passing use AskStopQuestion, so during
        // ordinary automatic rolling F2 or P gets past the first check and is asked about there.
        case C::RemoveAllBets: mnuRemoveAllBets_Click(); break;
        case C::SaveView: mnuSaveView_Click(decision.Argument); break;
        case C::RestoreView: mnuRestoreView_Click(decision.Argument); break;
        case C::CallAllOn: mnuCallAllBets_Click(true); break;
        case C::CallAllOff: mnuCallAllBets_Click(false); break;
        case C::StopRecorder: StopDiceRollRecorder(); break;
        // True makes the one-bet commands act at once, on the key-in box's bet or the spot under
        // the pointer. The menu passes false and arms the command instead.
        case C::RemoveBet: mnuRemoveBet_Click(true); break;
        case C::RollDice: mnuRollDice_Click(); break;
        case C::BuyPlaceBet: mnuBuyPlaceBet_Click(true); break;
        case C::CallOn: mnuCallBetOn_Click(true); break;
        case C::CallOff: mnuCallBetOff_Click(true); break;
        case C::KeyInMode: mnuKeyInBetAmounts_Click(); break;
        case C::BetsAsNumbers: mnuDisplayBetAmounts_Click(); break;
        case C::PassDice: mnuPassDice_Click(); break;
        case C::TableMove: mnuTableMove_Click(); break;
        case C::FlashBets: mnuFlashBets_Click(); break;
        case C::CentreDisplay: mnuDisplayPropBets_Click(); break;
        case C::DiceRollFiles: OpenDiceRollFilesWindow(this); break;
        case C::DicePad: mnuRollYourOwnNumbers_Click(); break;
        case C::HotKey: RunHotKey(static_cast<char>(decision.Argument)); break;
        case C::AutoPlay: mnuAutoPlay_Click((mods & ModCtrl) != 0); break;
        case C::AutoBet: mnuAutoBet_Click((mods & ModCtrl) != 0); break;
        case C::CheckRingLeft:
        case C::CheckRingRight:
            // One call serves both directions: the flag is true for the left key and false for the
            // right.
            Game.SelectedCheck = StepSelectedCheck(Game.SelectedCheck, decision.Command == C::CheckRingLeft);
            RedrawTable();
            break;
        case C::SelectRackCheck:
            Game.SelectedCheck = decision.Argument;
            RedrawTable();
            break;
        case C::MoveKeyInBox: MoveKeyInBox(decision.Argument); break;
        }
    });
    // Any failure of a hot-key run ends it: the flags it raised go back down.
    if (!handled && !hotKeyAtStart && LiveLayer.HotKeyRunning != 0) {
        // Reached when an error cut the key short and the hot-key flag went up during this call.
        // Without the reset the flag would stay raised and later keys would be decided as if a hot
        // key were still running. A run that was already going on at the start is left alone.
        LiveLayer.HotKeyRunning = 0;
        AutoBet.AutoBetsCompiled = 0;
        AutoBet.AutoBetOneShotRun = 0;
    }
}

// --- Events of the table picture ---------------------------------------------------------

namespace {
// Gives the button values LayoutMouseDown expects. Other buttons, such as Back and Forward, give
// 0, which the press event below takes as no press.
int ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
} // namespace

bool frmCrapTable::eventFilter(QObject* watched, QEvent* event)
{
    // The filter acts on the table picture's events alone. Returning true ends an event here, so
    // the picture does not handle it a second time; the cases that break let it go on to the base
    // class.
    if (watched != picLayout) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        LayoutMouseMove(0, ModifierValueOf(e->modifiers()), e->position().x(), e->position().y());
        return true;
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double-click event in place of the second press of a quick pair. Handling it as a
    // press makes two fast clicks count as two.
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        picLayout->setFocus();
        // The pointer's place is brought up to date before the press, so the press works on the
        // spot it hits even when no move event came first.
        LayoutMouseMove(0, ModifierValueOf(e->modifiers()), e->position().x(), e->position().y());
        const int button = ButtonOf(e->button());
        if (button != 0) LayoutMouseDown(button, ModifierValueOf(e->modifiers()), e->position().x(), e->position().y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (TableInput.TableDragging || TableInput.BetDragging) {
            const QPointF p = e->position();
            // Qt keeps sending mouse events to the widget where the button went down, so the
            // release can lie outside the picture. Inside, one last move to the release point
            // comes before the drop.
            if (picLayout->rect().contains(p.toPoint())) {
                LayoutMouseMove(0, 0, p.x(), p.y());
                LayoutDragDrop(p.x(), p.y());
            } else {
                AbandonDrag();   // a drop where nothing takes it ends the drag all the same
            }
        }
        return true;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        Form_KeyDown(VirtualKeyOf(e), ModifierValueOf(e->modifiers()));
        return true;
    }
    case QEvent::Leave:
        LayoutMouseLeave();
        break;
    case QEvent::FocusOut:
        // When the picture loses the focus in mid-drag, the release may not arrive here, so the
        // drag ends now. BetDragging is tested before AbandonDrag, which clears the drag's state.
        if (TableInput.TableDragging || TableInput.BetDragging) {
            if (TableInput.BetDragging) RedrawTable();
            AbandonDrag();
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
