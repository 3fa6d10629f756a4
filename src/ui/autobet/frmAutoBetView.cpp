// The Auto-Bet window's script view: the editor surface, the drawn lines with their colours,
// bands and caret, the line numbers, scrolling, and the keys and mouse of the editor.
#include "ui/autobet/frmAutoBet.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/RollCycle.h"
#include "ui/ModalWait.h"

namespace {

// Red sits in the low byte, green in the next and blue in the third, so Rgb(0, 0, 255) is 255 <<
// 16 = 16711680.
constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr CanvasColor White = Rgb(255, 255, 255), Black = 0;
constexpr CanvasColor KeywordColour = Rgb(0, 0, 255), CommentColour = Rgb(0, 128, 0),
                      LabelColour = Rgb(0, 255, 0), SelectionColour = Rgb(0, 0, 255);
// The row is a line's Band and the column a shade. Row 0 is only a filler, because DrawScriptLine
// looks up Bands 1 and 2 alone. With auto-indent, columns 1 to 4 repeat with depth; without it,
// depth modulo 5 may pick any of the five.
constexpr CanvasColor BandPalette[3][5] = {
    {White, White, White, White, White},
    {Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(225, 225, 225), Rgb(200, 200, 200), Rgb(180, 180, 180)},
    {Rgb(128, 255, 255), Rgb(128, 255, 255), Rgb(171, 255, 255), Rgb(211, 255, 255), Rgb(255, 255, 255)},
};

// The bits add up, so Ctrl+Shift gives both. A caller that compares the whole value with CtrlBit
// therefore means Ctrl alone.
int ShiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? ShiftBit : 0) | ((m & Qt::ControlModifier) ? CtrlBit : 0) |
           ((m & Qt::AltModifier) ? AltBit : 0);
}

// Qt reports Shift+Tab as Key_Backtab, so both tab keys map to KeyTab and the Shift bit tells them
// apart. 0 means the key has no editing function, and keyPressEvent then treats it as text.
int KeyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return: case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Tab: case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_End: return KeyEnd;
    default: return 0;
    }
}

// Qt sends a key press for these keys as well. They have to be sorted out before the check for a
// player, or touching Shift would already bring up the message.
bool IsModifierKey(int qtKey)
{
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr || qtKey == Qt::Key_CapsLock;
}

}  // namespace

// --- The editor surface ------------------------------------------------------------------------

ScriptView::ScriptView(frmAutoBet* owner) : QWidget(owner), owner_(owner)
{
    setObjectName(QStringLiteral("picLoggedBets"));
    // Focus by click or Tab is needed for key events to arrive and for the focus events that start
    // and stop the caret.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Qt does not clear the background before paintEvent, so the picture replaces the old contents
    // without a flash in between.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScriptView::paintEvent(QPaintEvent*)
{
    // The build picture was drawn whole; the view is one copy of it.
    QPainter painter(this);
    painter.drawImage(0, 0, owner_->BuildPicture().Image);
}

void ScriptView::keyPressEvent(QKeyEvent* event)
{
    const int shift = ShiftOf(event->modifiers());
    if (IsModifierKey(event->key())) return;              // Shift, Ctrl or Alt alone do nothing
    // Key code 0 is sent only to make NoPlayer show its message. Returning here keeps a key that
    // yields several characters from showing it once for each.
    if (AutoBet.AutoBetEditorPlayer == 0) {
        owner_->picLoggedBets_KeyDown(0, shift);         // one message per keystroke
        return;
    }
    const int key = KeyCodeOf(event->key());
    if (key != 0) {
        owner_->picLoggedBets_KeyDown(key, shift);
        return;
    }
    // With Ctrl or Alt an ordinary key is a command, not text. The base class ignores the event,
    // so Qt passes it on to the parent widget.
    if ((shift & (CtrlBit | AltBit)) != 0) { QWidget::keyPressEvent(event); return; }
    // A press may yield no character or several; each goes in separately, and
    // picLoggedBets_KeyPress drops those that cannot be typed.
    for (QChar c : event->text()) owner_->picLoggedBets_KeyPress(c.unicode());
}

void ScriptView::keyReleaseEvent(QKeyEvent*) { owner_->picLoggedBets_KeyUp(); }

void ScriptView::mousePressEvent(QMouseEvent* event)
{
    // 1 is left, 2 is right and 4 stands for every other button. picLoggedBets_MouseDown singles
    // out 2 only, so 4 places the caret just as 1 does.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    const QPoint p = event->position().toPoint();
    owner_->picLoggedBets_MouseDown(button, ShiftOf(event->modifiers()), p.x(), p.y());
}

void ScriptView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Equality, not a bit test: the left button must be the only one held. Left and right together
    // give 0, which picLoggedBets_MouseMove ignores.
    owner_->picLoggedBets_MouseMove(event->buttons() == Qt::LeftButton ? 1 : 0, p.x(), p.y());
}

void ScriptView::mouseDoubleClickEvent(QMouseEvent*) { owner_->picLoggedBets_DblClick(); }
void ScriptView::focusInEvent(QFocusEvent*) { owner_->EditorFocusChanged(true); }
void ScriptView::focusOutEvent(QFocusEvent*) { owner_->EditorFocusChanged(false); }

void ScriptView::wheelEvent(QWheelEvent* event)
{
    // A standard wheel notch reports 120, which makes 3 lines. Turning the wheel up is positive,
    // so the steps are subtracted to move towards the first line; setValue keeps the result within
    // the bar's range.
    const int steps = event->angleDelta().y() / 40;
    owner_->vsbScript->setValue(owner_->vsbScript->value() - steps);
}

// --- The view --------------------------------------------------------------------------------

void frmAutoBet::SetHScroll1Max()
{
    // The flag is up while the code itself moves the bars, here and in ScrollinView, and must come
    // down again on the way out.
    adjustingScrollBars_ = true;
    hsbScript->setMaximum(EditorHScrollMax());
    // Lowering the maximum can pull the bar's value down with it: at column 30, a new maximum of
    // 20 leaves 20. The view's column is read back afterwards so that bar and drawing agree.
    AutoBetEditor.EditorView.LeftColumn = hsbScript->value();
    adjustingScrollBars_ = false;
}

void frmAutoBet::ScrollinView()
{
    if (destroying_) return;
    // The number of whole columns that fit after the bar and a 10-pixel margin are taken off; a
    // very narrow window gives 0, not a negative count.
    const int columns = std::max(0, (picLoggedBets->width() - BarSize - 10) / cellWidth_);
    // The range must follow the line count before TopLine is put on the bar, or setValue would
    // clamp it to the old maximum after lines were added.
    vsbScript->setMaximum(EditorLineCount());
    ScrollEditorSelectionIntoView(Page(), columns, hsbScript->maximum());
    adjustingScrollBars_ = true;
    vsbScript->setValue(AutoBetEditor.EditorView.TopLine);
    hsbScript->setValue(AutoBetEditor.EditorView.LeftColumn);
    adjustingScrollBars_ = false;
    DisplayAllLoggedLines();
    // The numbers are drawn beside the editor and not in its picture, so they need a repaint of
    // their own.
    if (AutoBetEditor.ShowLineNumbers != 0) centralWidget()->update();
}

void frmAutoBet::DisplayAllLoggedLines()
{
    if (destroying_ || build_.Image.isNull()) return;
    // The division rounds down and the loop runs up to and including rows, so a partly visible row
    // is drawn too: 205 pixels with 20-pixel lines give rows 0 to 10, the last showing 5 pixels.
    const int rows = CanvasHeight(build_) / lineHeight_;
    const int top = AutoBetEditor.EditorView.TopLine;
    // A negative value means the caret is out of view. DrawScriptLine overwrites it when it draws
    // the caret's row; otherwise TickCaret finds it negative and does nothing.
    caretY_ = -40;
    for (int r = 0; r <= rows; ++r) {
        if (top + r > EditorLineCount()) {
            // FillRectangle takes the right and bottom edges, not a width and height, so this one
            // call clears everything below the last line.
            FillRectangle(build_, 0, r * lineHeight_, CanvasWidth(build_), CanvasHeight(build_), White);
            break;
        }
        DrawScriptLine(r);
    }
    // State 3 is set when the editor loses focus. The caret's column is put back to its off image,
    // so no caret stays behind.
    if (blink_ == 3 && caretY_ >= 0 && !caretOff_.Image.isNull())
        BitBlt(build_, caretX_, caretY_, 1, lineHeight_, caretOff_, 0, 0, RasterOp::SrcCopy);
    picLoggedBets->update();
}

void frmAutoBet::DrawScriptLine(int row)
{
    if (AutoBet.AutoBetWindowOpen == 0) return;
    const ScriptViewState& v = AutoBetEditor.EditorView;
    const int n = v.TopLine + row;
    const ScriptLine& line = AutoBetEditor.EditorLines[static_cast<std::size_t>(n)];
    // The selection may have been made upwards, with its end above its start. The lines are sorted
    // here; which end is on top is worked out again below for the columns.
    const int fromY = std::min(v.SelStartY, v.SelEndY), toY = std::max(v.SelStartY, v.SelEndY);
    const bool inSelection = n >= fromY && n <= toY;
    const int y = row * lineHeight_, bottom = y + lineHeight_;
    const int width = CanvasWidth(build_);
    const int s = v.LeftColumn * cellWidth_;
    // Turns a column into a pixel position, with a 4-pixel margin and the scrolled part taken off.
    // With 8-pixel cells and LeftColumn 10, column 12 lands at 96 + 4 - 80 = 20.
    const auto x = [&](int column) { return cellWidth_ * column + 4 - s; };

    // Background: the block bands, or white.
    FillRectangle(build_, 0, y, width, bottom, White);
    if (Core.HighlightBlocks != 0 && line.Band > 0 && line.Band <= 2) {
        const CanvasColor* palette = BandPalette[line.Band];
        const int d = line.Depth, indent = 3 * cellWidth_;
        if (Core.AutoIndent != 0) {
            // Each pass paints over the one before from its own indent to the right edge, so
            // nesting shows as steps. With depth 2, 8-pixel cells and no scrolling, shade 1 starts
            // at 0 and shade 2 at 24. From j = 5 on the shades start again at 1.
            for (int j = 0; j <= d; ++j) {
                const int k = j == 0 ? 0 : (j - 1) % 4 + 1;
                FillRectangle(build_, std::max(0, (j - 1) * indent - s), y, width - 2, bottom, palette[k]);
            }
        } else {
            FillRectangle(build_, 0, y, width - 2, bottom, palette[1]);
            int lead = 0;
            while (lead < static_cast<int>(line.Text.size()) && line.Text[static_cast<std::size_t>(lead)] == ' ') ++lead;
            // Without auto-indent the band starts at the line's own leading spaces. The double
            // modulo keeps the index in range for a negative depth as well: -1 gives 4.
            FillRectangle(build_, std::max(0, lead * cellWidth_ - s), y, width - 2, bottom, palette[((d % 5) + 5) % 5]);
        }
    }

    // Text: the caret line as stored; every other line is tidied in the buffer first. Each
    // character stands on its own column's cell, so keywords, selection, caret and presses
    // all meet the same letters.
    const bool caretRow = n == v.SelEndY;
    // The caret line carries no runs, so it prints in plain black while it is being edited and
    // gets its colours once the caret has left it.
    const DisplayLine shown = caretRow ? DisplayLine{line.Text, {}} : TidyEditorLine(n);
    // Decoded to whole code points, so a character of several UTF-8 bytes still counts as one
    // column.
    const QList<uint> characters = QString::fromStdString(shown.Text).toUcs4();
    const int length = static_cast<int>(characters.size());
    for (const DisplayRun& run : shown.Runs)
        if (run.Kind == RunKind::Label) FillRectangle(build_, x(run.Begin), y, x(run.End), bottom, LabelColour);
    // One colour per character, black unless a run says otherwise. Label runs are skipped below
    // because they colour the cell behind the text, which had to be filled before any text is
    // printed.
    std::vector<CanvasColor> colours(static_cast<std::size_t>(length), Black);
    for (const DisplayRun& run : shown.Runs) {
        if (run.Kind == RunKind::Label) continue;
        const CanvasColor c = run.Kind == RunKind::Keyword ? KeywordColour : CommentColour;
        // Both ends are clamped, so a run reaching past the text cannot write outside the colour
        // list.
        for (int i = std::max(run.Begin, 0); i < std::min(run.End, length); ++i) colours[static_cast<std::size_t>(i)] = c;
    }
    // Prints neighbours of the same colour in one call: three blue letters followed by two black
    // ones take two calls. The colour is passed in as a function so that the selection can reuse
    // this with white.
    const auto print = [&](int from, int to, const auto& colourOf) {
        for (int i = from; i < to;) {
            int j = i + 1;
            while (j < to && colourOf(j) == colourOf(i)) ++j;
            build_.ForeColor = colourOf(i);
            build_.CurrentX = x(i);
            build_.CurrentY = y;
            PrintTextInCells(build_, QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + i, j - i), cellWidth_);
            i = j;
        }
    };
    print(0, length, [&](int i) { return colours[static_cast<std::size_t>(i)]; });

    // The caret's column before the selection is painted (its off image) and after (on).
    if (caretRow) {
        caretX_ = x(v.SelEndX);
        caretY_ = y;
        CreateCanvas(caretOff_, 1, lineHeight_);
        // Has to be copied now, after the text but before the selection fill covers the column.
        BitBlt(caretOff_, 0, 0, 1, lineHeight_, build_, caretX_, caretY_, RasterOp::SrcCopy);
    }
    // The window remembers its focus widget even while another window is active, so the selection
    // stays visible then; the second test covers the application's current focus.
    const bool editorActive = focusWidget() == picLoggedBets || QApplication::focusWidget() == picLoggedBets;
    if (editorActive && inSelection) {
        const bool startFirst = v.SelStartY < v.SelEndY || (v.SelStartY == v.SelEndY && v.SelStartX <= v.SelEndX);
        const int topX = startFirst ? v.SelStartX : v.SelEndX, bottomX = startFirst ? v.SelEndX : v.SelStartX;
        const int from = std::min(n == fromY ? topX : 0, length);
        const int to = std::min(n == toY ? bottomX : length, length);
        if (to >= from) {
            // The extra pixel is what makes the caret: an empty selection still paints a bar one
            // pixel wide, which the on image then picks up.
            FillRectangle(build_, x(from), y, x(to) + 1, bottom, SelectionColour);
            print(from, to, [](int) { return White; });
        }
    }
    if (caretRow) {
        CreateCanvas(caretOn_, 1, lineHeight_);
        BitBlt(caretOn_, 0, 0, 1, lineHeight_, build_, caretX_, caretY_, RasterOp::SrcCopy);
    }
}

void frmAutoBet::TickCaret()
{
    if (destroying_) return;
    if (caretY_ < 0 || caretOff_.Image.isNull()) return;
    // blink_ says what the coming tick does: 1 shows the caret, 0 hides it, and the two then swap.
    // State 3 is left as it is and keeps drawing the off image.
    const bool show = blink_ == 1;
    if (blink_ != 3) blink_ = blink_ == 0 ? 1 : 0;
    BitBlt(build_, caretX_, caretY_, 1, lineHeight_, show ? caretOn_ : caretOff_, 0, 0, RasterOp::SrcCopy);
    picLoggedBets->update(caretX_, caretY_, 1, lineHeight_);
}

void frmAutoBet::EditorFocusChanged(bool focused)
{
    if (destroying_) return;
    if (focused) HideSyntaxLists();
    // Must be set before the redraw, which tests for 3. A redraw with focus leaves the caret lit,
    // so 0 makes the next tick hide it.
    blink_ = focused ? 0 : 3;
    DisplayAllLoggedLines();
}

void frmAutoBet::DrawLineNumbers(QPainter& painter)
{
    if (destroying_ || !picLoggedBets) return;
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect e = picLoggedBets->geometry();
    const int h = lineHeight_;
    // A row gets a number while its middle is above the strip kept for the scroll bar. With
    // 20-pixel lines and 188 pixels left, c runs from 0 to 8.
    for (int c = 0; c * h + h / 2 <= e.height() - BarSize; ++c) {
        painter.fillRect(1, e.y() + c * h, e.x() - 4, h, QColor(192, 192, 192));
        const QString number = QString::number(AutoBetEditor.EditorView.TopLine + c);
        const int w = painter.fontMetrics().horizontalAdvance(number);
        // Subtracting the text's width lines the numbers up on the right, 8 pixels short of the
        // editor.
        painter.drawText(e.x() - 8 - w, e.y() + c * h + h - 2, number);
    }
}

void frmAutoBet::SetchkActiveColor()
{
    const int seat = AutoBet.AutoBetEditorPlayer;
    // The range test comes first so that seat 0 or a seat beyond the table counts as inactive and
    // never indexes the array.
    const bool active = seat >= 1 && seat < SeatCount && AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0;
    QPalette p = chkAutoBetsActive->palette();
    p.setColor(QPalette::Window, active ? QColor(0, 255, 0) : QColor(235, 235, 235));
    chkAutoBetsActive->setPalette(p);
    centralWidget()->update();
}

// --- Keys and the mouse ----------------------------------------------------------------------

bool frmAutoBet::NoPlayer()
{
    // True tells the caller to stop. The message has been shown by then, and an armed pick is
    // dropped because there is no script to put it in.
    if (AutoBet.AutoBetEditorPlayer != 0) return false;
    if (pickArmed_) DisarmSyntaxPick();
    AskUser("No players are available to write a script.\r\rPlease enter a player on the game table.",
            "No players available", 130, 513);
    return true;
}

void frmAutoBet::picLoggedBets_KeyDown(int key, int shift)
{
    if (NoPlayer()) return;
    const bool withShift = (shift & ShiftBit) != 0;
    switch (key) {
    case KeyEnter:
        // With Shift held the selection is not deleted before the line is split.
        if (!withShift && !EditorSelectionEmpty()) mnuDelete_Click();
        SplitEditorLine();
        SetHScroll1Max();
        ScrollinView();
        return;
    case KeyBackspace:
        if (!withShift && !EditorSelectionEmpty()) { mnuDelete_Click(); ScrollinView(); return; }
        // Backspace removes nothing itself: when the step back returns true, mnuDelete_Click does
        // the deleting.
        if (StepEditorCaretBack(shift)) mnuDelete_Click();
        ScrollinView();
        return;
    case KeyTab:
        // The argument is true for Ctrl+Shift+Tab without Alt only; Tab and Shift+Tab both pass
        // false.
        IndentEditorText(withShift && (shift & CtrlBit) != 0 && (shift & AltBit) == 0);
        SetHScroll1Max();
        ScrollinView();
        return;
    default:
        if (MoveEditorCaret(key, shift, Page())) ScrollinView();
    }
}

void frmAutoBet::picLoggedBets_KeyPress(int code)
{
    if (NoPlayer()) return;
    if (!IsTypedCharacter(code)) return;
    // The selection goes first, so the typed character takes its place.
    if (!EditorSelectionEmpty()) mnuDelete_Click();
    TypeEditorCharacter(code);
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::picLoggedBets_MouseDown(int button, int shift, int x, int y)
{
    if (Game.AutoBettingRunning != 0) {
        // Any answer but 6 leaves the betting running, and the press does not reach the script.
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6) {
            WindowMouseDown();
            return;
        }
        Game.AutoBettingRunning = 0;
        // ToggleAutoRoll switches between two states, so it is called only while auto-roll is on;
        // otherwise it would start it.
        if (Game.AutoRollActive != 0) ToggleAutoRoll();
    }
    if (NoPlayer()) return;
    // Leaves before the caret is placed, so the menu's commands still find the selection as it
    // was.
    if (button == 2) {
        mnuEdit_Open();
        ExecAfterWriteBeforeWaiting(*mnuEdit, picLoggedBets->mapToGlobal(QPoint(x, y)));
        return;
    }
    PlaceEditorCaretAt(x, y, cellWidth_, lineHeight_, shift);
    vsbScript->setMaximum(EditorLineCount());
    // An armed pick goes in at the press; with Ctrl alone it stays armed for the next one.
    const bool armed = pickArmed_;
    // Compared with Ctrl exactly, so Ctrl+Shift disarms too. The state was copied to armed
    // beforehand because the paste comes after the disarming.
    if (armed && shift != CtrlBit) DisarmSyntaxPick();
    if (armed) mnuPaste_Click();
    else DisplayAllLoggedLines();
}

void frmAutoBet::picLoggedBets_KeyUp()
{
    // Letting go of a key, such as the Ctrl that kept the pick armed, ends the series of
    // insertions.
    if (pickArmed_) DisarmSyntaxPick();
}

void frmAutoBet::picLoggedBets_MouseMove(int button, int x, int y)
{
    if (button != 1 || AutoBet.AutoBetEditorPlayer == 0 || pickArmed_) return;
    // Past an edge each move event scrolls by one column or line, and this comes before the caret
    // is placed. ShiftBit then makes the placing work like a press with Shift.
    if (x < 0 && hsbScript->value() > 0) hsbScript->setValue(hsbScript->value() - 1);
    else if (x > picLoggedBets->width() && hsbScript->value() < hsbScript->maximum()) hsbScript->setValue(hsbScript->value() + 1);
    if (y < 0 && vsbScript->value() > 1) vsbScript->setValue(vsbScript->value() - 1);
    else if (y > picLoggedBets->height() && vsbScript->value() < vsbScript->maximum()) vsbScript->setValue(vsbScript->value() + 1);
    PlaceEditorCaretAt(x, y, cellWidth_, lineHeight_, ShiftBit);
    vsbScript->setMaximum(EditorLineCount());
    DisplayAllLoggedLines();
}

void frmAutoBet::picLoggedBets_DblClick()
{
    // No message is needed here, since the first press of the double click has already gone
    // through NoPlayer.
    if (AutoBet.AutoBetEditorPlayer == 0 || pickArmed_) return;
    SelectEditorWord();
    DisplayAllLoggedLines();
}
