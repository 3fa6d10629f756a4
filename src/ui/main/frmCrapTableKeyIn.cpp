// The key-in box: placed on the current player's checks of the bet its tag names, filled
// with that bet's amount; digits edit it, every other key commits it through the bet rules
// and then goes to the table's key handler (the arrows move it from spot to spot).
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "platform/Platform.h"
#include "rules/PlaceBet.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/input/KeyInNavigation.h"
#include "table/input/TableInput.h"
#include "table/input/TableKeys.h"
#include "ui/TextBoxes.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {
// A tag read from a game file is outside input: anything but a table bet or a register is
// the Pass Line.
std::int32_t ValidTag(std::int32_t tag)
{
    return (tag >= 1 && tag <= 91) || (tag >= 100 && tag <= 199) ? tag : 43;
}

std::string PlainAmountText(Money amount)
{
    std::string text = FormatNumberWithCommas(amount);
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// The box's font: the largest of 9 .. 4 points at which the text fits.
void FitBoxFont(QLineEdit* box)
{
    for (int size = 9; size >= 4; --size) {
        QFont font(QStringLiteral("Arial"), size, size >= 8 ? QFont::Bold : QFont::Normal);
        box->setFont(font);
        if (QFontMetrics(font).horizontalAdvance(box->text()) + 12 < box->width()) break;
    }
}
} // namespace

KeyInBox::KeyInBox(frmCrapTable* owner) : QLineEdit(owner), owner_(owner)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textChanged, this, [this] {
        FitBoxFont(this);
        ColorTextBoxBySign(this);
    });
    // The roads into the box that are not its keys (its menu's Paste, the middle click, a
    // drop) pass the filter of its keys, on the whole text they would make.
    SetTextRule(
        this,
        [](const QString& text) {
            const bool isRegister = TableInput.EnterBetTag > 99;
            return NumericTextPasses(text.toStdString(), isRegister ? 4 : 2, isRegister, 0);
        },
        BoxHolds::Number);
    installEventFilter(this);
}

bool KeyInBox::eventFilter(QObject* watched, QEvent* event)
{
    // A key with Alt held is the window's, as every key the box does not edit with: it reaches
    // the box's own handler before the rule, which would keep it from the box.
    if (watched == this && event->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

void KeyInBox::keyPressEvent(QKeyEvent* event)
{
    const std::int32_t key = VirtualKeyOf(event);
    const std::int32_t mods = ModifierValueOf(event->modifiers());
    // The keys that type an amount stay with the box, with the Shift that some keyboard layouts
    // need for them (a French keyboard types its digits with Shift): the digits, '.', the
    // keypad's decimal key, and ',', which under the user's decimal comma is the point and
    // under any other locale digit grouping, which the box leaves out as every number box does
    // (so 1,250 is 1250, and no ',' commits a part of the amount).
    const int typed = NumericKeyCharacter(event);
    const bool amountKey = (typed >= '0' && typed <= '9') || typed == '.' || typed == ',';
    const bool editing = key == VkF1 || ((mods & ~ModShift) == 0 && amountKey) || (mods == 0 && key == VkBack);
    if (editing) {
        if (key == VkBack) QLineEdit::keyPressEvent(event);
        else if (key == VkF1) ShowHelpTopic(owner_->HelpContextId);
        else TypeCharacter(event);
        return;
    }
    // Every other key goes to the table's handler, which commits the amount first; the box
    // gives up the key's own editing, while a character it types (the minus) still counts.
    owner_->Form_KeyDown(key, mods);
    if (event->text() == QLatin1String("-") && isVisible()) TypeCharacter(event);
}

void KeyInBox::TypeCharacter(QKeyEvent* event)
{
    if (event->text().isEmpty()) return;
    if (Game.HyperDriveActive != 0 || Game.AutoBettingRunning != 0) {
        owner_->AskStopHyperDriveOrScript();
        return;
    }
    if (Game.AutoRollActive != 0) AutoPlay.LastActivityTime = MillisecondClock();
    const bool isRegister = TableInput.EnterBetTag > 99;
    NumericBoxState state;
    state.Text = text().toStdString();
    state.SelStart = hasSelectedText() ? selectionStart() : cursorPosition();
    state.SelLength = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    int character = NumericKeyCharacter(event);
    if (character == 0 || !FilterNumericKey(state, character, isRegister ? 4 : 2, isRegister)) return;
    insert(QString(QChar(character)));
}

void KeyInBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}

void KeyInBox::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    owner_->LayoutMouseMove(0, 0, x(), y());
}

// --- The window's side -------------------------------------------------------------------

bool frmCrapTable::KeyInBoxShown() const { return txtEnterBet != nullptr && txtEnterBet->isVisible(); }

void frmCrapTable::FocusKeyInBox()
{
    txtEnterBet->setFocus();
    txtEnterBet->selectAll();
}

void frmCrapTable::PositionBetEntryBox()
{
    const SeatIndex s = Game.CurrentPlayer;
    TableInput.EnterBetTag = AimKeyInTag(ValidTag(TableInput.EnterBetTag), s);
    const std::int32_t slot = TableInput.EnterBetTag;
    double sx = 0, sy = 0;
    DesignToPixel(Checks.BetSpotX[SeatSlotIndex(s, slot)], Checks.BetSpotY[SeatSlotIndex(s, slot)], sx, sy);
    txtEnterBet->move(static_cast<int>(std::lround(sx - txtEnterBet->width() / 2.0)), static_cast<int>(std::lround(sy - 11)));
    const QSignalBlocker quiet(nullptr);
    txtEnterBet->setText(QString::fromStdString(PlainAmountText(Game.BetAmounts[SeatSlotIndex(s, slot)])));
    if (txtEnterBet->isVisible()) {
        HelpContextId = slot;
        txtEnterBet->raise();
        txtEnterBet->selectAll();
    }
}

bool frmCrapTable::CommitEnteredBet()
{
    if (!KeyInBoxShown() || Game.CurrentPlayer <= 0) return true;
    Messages.MessageText.clear();
    std::string shown;
    const bool ok = TrapErrors("ApplyEnteredBet", [&] {
        std::int32_t dx = 0, dy = 0;
        PixelToDesign(txtEnterBet->x(), txtEnterBet->y(), dx, dy);
        shown = ApplyEnteredBet(std::to_string(TableInput.EnterBetTag), txtEnterBet->text().toStdString(), dx, dy);
    });
    if (ok) txtEnterBet->setText(QString::fromStdString(shown));
    RedrawTable();
    return ok && Messages.MessageText.empty();
}

void frmCrapTable::MoveKeyInBox(std::int32_t arrowKey)
{
    const Arrow pressed = arrowKey == VkLeft ? Arrow::Left : arrowKey == VkUp ? Arrow::Up : arrowKey == VkRight ? Arrow::Right
                                                                                                               : Arrow::Down;
    const Arrow onScreen = ArrowForRotation(pressed, Table.RotationAngle);
    TableInput.EnterBetTag = NextKeyInSpot(TableInput.EnterBetTag, onScreen, Game.CurrentPlayer);
    PositionBetEntryBox();
}
