// The roll list of the Dice Roll Files window: drawn whole into picDiceRollsBuild and copied
// to picDiceRolls in one transfer; its keys, clicks and the next-roll box.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "ui/dicefiles/frmDiceRollFiles.h"

namespace {

// Red goes in the low byte, green in the next and blue above, so Rgb(0, 0, 255) is 0xFF0000. The
// parts are not masked, so each must lie in 0..255 or it spills into its neighbour.
constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

constexpr CanvasColor ListBack = Rgb(0, 230, 255), DieCell = Rgb(128, 255, 255), Selected = Rgb(0, 0, 255),
                      White = Rgb(255, 255, 255), Black = 0, RollNumberCell = Rgb(15, 68, 255), EvenCell = Rgb(180, 255, 255),
                      OddCell = Rgb(90, 230, 255), Beyond = Rgb(210, 210, 210), Separator = Rgb(64, 64, 64),
                      HighlightText = Rgb(255, 0, 0), DamagedText = Rgb(160, 0, 160);

// A filled cell, both corners included.
void Cell(Canvas& c, int x1, int y1, int x2, int y2, CanvasColor color)
{
    // A title narrower than the gap left for its separator gives a far edge before the near one;
    // such a cell is dropped here, while equal edges still fill one pixel. The far corner gets 1
    // added because FillRectangle stops short of it.
    if (x2 < x1 || y2 < y1) return;
    FillRectangle(c, x1, y1, x2 + 1, y2 + 1, color);
}

// Leaves the canvas's ForeColor and current position changed. DrawLine takes no colour of its own,
// which is why the painting code sets ForeColor again before it draws lines.
void Text(Canvas& c, double x, double y, const QString& text, CanvasColor color)
{
    c.ForeColor = color;
    c.CurrentX = x;
    c.CurrentY = y;
    PrintText(c, text);
}

// A face of 0 is drawn as 0 and looks up row or column 0 of the highlight table (so a 0-0
// byte counts as highlighted while the summary element is set); a face of 7 lies outside the
// table and marks a damaged byte: never highlighted, and drawn apart.
bool Damaged(int a, int b) { return a < 0 || a > 6 || b < 0 || b > 6; }

bool Highlighted(int a, int b)
{
    // The table has seven entries per value of b, so the pair 3 and 4 is entry 7 * 4 + 3 = 31. The
    // Damaged test must come first: it keeps the index within 0..48, and without it a face of 7
    // with b = 0 would read entry 7, which belongs to the pair 0 and 1.
    return !Damaged(a, b) && DiceRollWindow.DiceRollHighlights[static_cast<std::size_t>(7 * b + a)] != 0;
}

// The fill of a highlighted Multi-column cell; false where the table gives none.
bool HighlightFill(int total, CanvasColor& fill, CanvasColor& text)
{
    // Set before the choice, so the caller gets black text even when the result is false; fill is
    // left as it was in that case. Only colour 7, the dark grey, changes the text to white.
    text = Black;
    switch (DiceRollWindow.DiceRollHighlightColor) {
    // Colour 0 picks the fill by total, with totals equally far from 7 sharing one: 6 and 8 match,
    // as do 2 and 12. A total of 0 or 1, possible when a face is 0, has no fill. Colours 1 to 7
    // ignore the total.
    case 0:
        switch (total) {
        case 7: fill = Rgb(255, 60, 60); return true;
        case 6: case 8: fill = Rgb(0, 255, 255); return true;
        case 5: case 9: fill = Rgb(128, 128, 255); return true;
        case 4: case 10: fill = Rgb(255, 255, 0); return true;
        case 3: case 11: fill = Rgb(255, 0, 255); return true;
        case 2: case 12: fill = Rgb(0, 255, 0); return true;
        default: return false;
        }
    case 1: fill = Rgb(255, 60, 60); return true;
    case 2: fill = Rgb(0, 255, 255); return true;
    case 3: fill = Rgb(128, 128, 255); return true;
    case 4: fill = Rgb(255, 255, 0); return true;
    case 5: fill = Rgb(255, 0, 255); return true;
    case 6: fill = Rgb(0, 255, 0); return true;
    case 7: fill = Rgb(80, 80, 80); text = White; return true;
    default: return false;
    }
}

}  // namespace

// The window is both the Qt parent, which deletes the view, and the target of its mouse and key
// events, so the view holds no roll logic.
DiceRollListView::DiceRollListView(frmDiceRollFiles* owner) : QWidget(owner), owner_(owner)
{
    // Lets the list take the focus by click or Tab; Form_KeyDown applies the Edit shortcuts to the
    // rolls only while the list has it.
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that each paint covers the whole widget, so no background is erased first. The
    // white fill in paintEvent keeps that promise where the image is missing or smaller than the
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiceRollListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Only the last finished picture is drawn and no roll data is read, so a changed roll or
    // selection stays unseen until picDiceRolls_Paint runs.
    p.drawImage(0, 0, Shown);
    // The sunken bevel round the list.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void DiceRollListView::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    // Rounds down rather than towards zero, so a position of -0.5 becomes -1 and not the first
    // pixel of the list.
    owner_->picDiceRolls_MouseDown(event->button(), QApplication::keyboardModifiers(),
                                   static_cast<int>(std::floor(event->position().x())),
                                   static_cast<int>(std::floor(event->position().y())));
}

void DiceRollListView::keyPressEvent(QKeyEvent* event) { owner_->picDiceRolls_KeyDown(event->key(), event->modifiers()); }

void frmDiceRollFiles::picDiceRolls_Paint()
{
    Canvas& c = picDiceRollsBuild;
    // With no canvas to draw on, the visible list keeps its last picture.
    if (c.Image.isNull()) return;
    const DiceRollLayout& L = Layout();
    // The row height is a divisor in the Multi-column part, so it must not be 0.
    const int h = std::max(L.RowHeight, 1);
    const int SW = CanvasWidth(c), SH = CanvasHeight(c);
    const int S = vsbDiceRolls->width();
    // Rolls are numbered from 1, and a smaller start would make the byte index below negative.
    const std::int32_t F = std::max(DiceRollWindow.DiceRollFirstShown, 1);
    const std::int32_t N = DiceFiles.DiceRollFileNextRoll, T = DiceRollFileRollCount();
    // The selection runs between the next roll and DiceRollFileSelEnd, and either may be the
    // larger: a next roll of 12 with an end of 8 gives 8 to 12. The next roll is therefore always
    // inside lo..hi.
    const std::int32_t lo = std::min(N, DiceRollWindow.DiceRollFileSelEnd), hi = std::max(N, DiceRollWindow.DiceRollFileSelEnd);
    const std::int32_t flags = DiceRollWindow.DiceRollDisplayFlags;
    // PageStep counts rolls, not rows: 60 rolls in 5 columns make 12 rows.
    const std::int32_t LC = L.PageStep / std::max<std::int32_t>(L.Columns, 1);
    // The title labels give the columns' edges, from the list's left.
    int Lk[4], Wk[4];
    for (int k = 0; k < 4; ++k) {
        Lk[k] = L.Titles[static_cast<std::size_t>(k)].Left - L.ListLeft;
        Wk[k] = L.Titles[static_cast<std::size_t>(k)].Width;
    }
    // Roll r is byte r - 1. There is no range check here, so callers first make sure that r is at
    // most T.
    auto code = [&](std::int64_t r) { return DiceFiles.DiceRollBytes[static_cast<std::size_t>(r - 1)]; };
    auto number = [](std::int64_t n) { return QString::number(n); };

    // 1. Row lines.
    c.DrawWidth = 1;
    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = Black;
    // Each line takes the one pixel row the cells leave free. With a height of 16, row 0 fills 0
    // to 14 and its line lies at 15.
    for (int n = 1; n <= LC + 1; ++n) DrawLine(c, 0, h * n - 1, SW, h * n - 1);

    if (flags & DiceRollBasicDisplay) {
        // 3. Basic rows.
        for (int G = 0; G <= LC + 1; ++G) {
            // Widened before the addition so that a large first roll can't overflow. G runs past
            // the LC full rows, so a part row at the foot is filled too.
            const std::int64_t r = static_cast<std::int64_t>(F) + G;
            const int y0 = h * G, y1 = h * G + h - 2;
            const bool next = r == N, selected = r >= lo && r <= hi;
            CanvasColor fore = Black;
            // Tested before the selection, because the next roll also counts as selected. It
            // stands out by its white dice cells between blue ends.
            if (next) {
                Cell(c, 0, y0, Wk[0] - 2, y1, Selected);
                Cell(c, Lk[1], y0, Lk[2] - 2, y1, White);
                Cell(c, Lk[2], y0, Lk[3] - 2, y1, White);
                Cell(c, Lk[3], y0, SW - S - 1, y1, Selected);
                fore = White;
            } else if (selected) {
                Cell(c, 0, y0, Wk[0] - 2, y1, Selected);
                Cell(c, Lk[1], y0, Lk[2] - 2, y1, Selected);
                Cell(c, Lk[2], y0, Lk[3] - 2, y1, Selected);
                Cell(c, Lk[3], y0, SW - S - 1, y1, Selected);
                fore = White;
            } else {
                Cell(c, 0, y0, Wk[0] - 2, y1, ListBack);
                Cell(c, Lk[1], y0, Lk[2] - 2, y1, DieCell);
                Cell(c, Lk[2], y0, Lk[3] - 2, y1, DieCell);
                Cell(c, Lk[3], y0, SW - S - 1, y1, ListBack);
            }
            // Rows past the last roll get their cells but no text, so a next roll just after the
            // end shows as a marked, empty row.
            if (r <= T) {
                const std::uint8_t b = code(r);
                const int A = DiceRollDie1(b), B = DiceRollDie2(b);
                Text(c, 6, y0, number(r), fore);
                const bool hl = Highlighted(A, B);
                // The roll number is already drawn, so this changes only the dice and the total. A
                // highlight wins over the next roll's black, and a damaged byte is never
                // highlighted, so its colour can come last.
                if (hl) fore = HighlightText;
                else if (next) fore = Black;
                if (Damaged(A, B)) fore = DamagedText;
                const QString a = number(A), bb = number(B), t = number(A + B);
                Text(c, Lk[1] + (Wk[1] - TextWidth(c, a)) / 2, y0, a, fore);
                Text(c, Lk[2] + (Wk[2] - TextWidth(c, bb)) / 2, y0, bb, fore);
                // The next roll's dice stand on white but its total stands on blue, so plain black
                // text has to turn white again here.
                if (next && !hl && !Damaged(A, B)) fore = White;
                Text(c, Lk[3] + static_cast<int>(std::nearbyint(Wk[0] - TextWidth(c, t))) / 2, y0, t, fore);
            }
            c.ForeColor = Black;
        }
        // 4. Separators.
        c.ForeColor = Black;
        DrawLine(c, Wk[0] - 1, 0, Wk[0] - 1, SH);
        c.ForeColor = Separator;
        DrawLine(c, Lk[2] - 1, 0, Lk[2] - 1, SH);
        DrawLine(c, Lk[3] - 1, 0, Lk[3] - 1, SH);
        c.ForeColor = Black;
    } else {
        // 5. Multi-column rows.
        const bool numbers = (flags & DiceRollShowRollNumbers) != 0;
        const bool dice = (flags & DiceRollShowDice) != 0, total = (flags & DiceRollShowTotal) != 0;
        const int C0 = Lk[3], w = std::max(L.ColumnWidth, 1);
        const std::int64_t C = std::max<std::int32_t>(L.Columns, 1);
        // Rounding may drop a part row, but the loop also runs G = R and makes up for it: a height
        // of 205 with rows of 20 gives R = 10 and so 11 rows, enough for 220 pixels.
        const int R = static_cast<int>(std::nearbyint(static_cast<double>(SH) / h));
        // Entry 0 is the summary that SetHiLite keeps. While it is set, cells without a highlight
        // share one fill instead of alternating by column.
        const bool summary = DiceRollWindow.DiceRollHighlights[0] != 0;
        for (int G = 0; G <= R; ++G) {
            const int y0 = h * G, y1 = h * G + h - 2;
            if (numbers) Cell(c, 0, y0, Wk[0] - 2, y1, RollNumberCell);
            for (int U = 0; U < C; ++U) {
                // Rolls run across a row first, then down. With F = 41 and 5 columns, row 2 and
                // column 3, both counted from 0, hold roll 41 + 10 + 3 = 54.
                const std::int64_t q = F + C * G + U;
                const int x0 = C0 + w * U, x1 = C0 + w * (U + 1);
                // The next roll gets a cell even when it lies past the last roll; it has no byte
                // to read then, so both faces stay 0.
                if (q == N || q <= T) {
                    int A = 0, B = 0;
                    if (q <= T) {
                        A = DiceRollDie1(code(q));
                        B = DiceRollDie2(code(q));
                    }
                    if (U == 0 && numbers) Text(c, 6, y0, number(q), White);
                    CanvasColor fill = White, fore = Black;
                    bool filled = true;
                    // The first match wins: next roll, then selection, then highlight, then the
                    // plain fill. A highlighted roll inside the selection therefore shows as
                    // selected.
                    if (q == N) {
                        fill = White;
                    } else if (q >= lo && q <= hi) {
                        fill = Selected;
                        fore = White;
                    } else if (Highlighted(A, B)) {
                        filled = HighlightFill(A + B, fill, fore);
                    } else if (summary) {
                        fill = EvenCell;
                    } else {
                        fill = U % 2 == 0 ? EvenCell : OddCell;
                    }
                    // Limited to cells outside the selection, whose white text on blue is kept,
                    // and to stored rolls other than the next one.
                    if (Damaged(A, B) && q <= T && q != N && !(q >= lo && q <= hi)) fore = DamagedText;
                    if (filled) Cell(c, x0, y0, x1, y1, fill);
                    QString text;
                    // The place just after the last roll has no dice, so it stays blank. Elsewhere
                    // a 3 and a 4 read "(3.4) 7" with both flags set, "3.4" or "7" with one, and a
                    // dash with neither.
                    if (q != static_cast<std::int64_t>(T) + 1) {
                        if (dice && total) text = QStringLiteral("(%1.%2) %3").arg(A).arg(B).arg(A + B);
                        else if (dice) text = QStringLiteral("%1.%2").arg(A).arg(B);
                        else if (total) text = number(A + B);
                        else text = QStringLiteral("-");
                    }
                    if (!text.isEmpty()) Text(c, x0 + (w - TextWidth(c, text)) / 2, y0, text, fore);
                } else {
                    // Fills to the right edge at once; later columns of the row that are also past
                    // the end repeat a shorter part of it in the same colour.
                    Cell(c, x0, y0, SW - S - 1, y1, Beyond);
                }
            }
            c.ForeColor = Black;
        }
        // 6-7. Column lines.
        c.ForeColor = Black;
        if (numbers) DrawLine(c, Wk[0] - 1, 0, Wk[0] - 1, SH);
        // A cell's right edge is the same pixel column as its neighbour's left edge, so these
        // lines must come after the fills to cover the overlap.
        for (int U = 1; U <= C; ++U) DrawLine(c, C0 + w * U, 0, C0 + w * U, SH);
    }
    // 8. One copy onto the visible list.
    picDiceRolls->Shown = c.Image.copy(0, 0, picDiceRolls->width(), picDiceRolls->height());
    picDiceRolls->update();
}

// --- Keys ------------------------------------------------------------------------------

bool frmDiceRollFiles::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Drops other bits, such as the keypad's, which would defeat the equality tests below. Those
    // tests want exactly one modifier, so Ctrl and Shift together match none of them.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_F8) {
        close();
        return true;
    }
    if (held == Qt::ControlModifier) {
        if (key == Qt::Key_Minus) {
            mnuFontSize_Click(0);
            return true;
        }
        if (key == Qt::Key_0) {
            mnuFontSize_Click(1);
            return true;
        }
        if (key == Qt::Key_Equal || key == Qt::Key_Plus) {
            mnuFontSize_Click(2);
            return true;
        }
    }
    if (held == Qt::AltModifier) {
        const int index = key == Qt::Key_O ? 0 : key == Qt::Key_R ? 1 : key == Qt::Key_P ? 2 : -1;
        if (index >= 0) {
            picRecorder_Press(index);
            picRecorder[index]->setFocus();
            return true;
        }
    }
    // The Edit menu's shortcuts act on the list when it has the focus, through the menu's
    // enabling first; after its stop question the key is dropped, whatever the answer.
    if (QApplication::focusWidget() == picDiceRolls) {
        if (held == Qt::NoModifier && key == Qt::Key_Delete) {
            // mnuEdit_Open has to run first: it sets the enabled states that isEnabled then reads,
            // which would otherwise date from the menu's last opening.
            if (mnuEdit_Open() && mnuDelete->isEnabled()) mnuDelete_Click();
            return true;
        }
        if (held == Qt::ControlModifier && (key == Qt::Key_X || key == Qt::Key_C || key == Qt::Key_V)) {
            if (!mnuEdit_Open()) return true;
            if (key == Qt::Key_X && mnuCut->isEnabled()) mnuCut_Click();
            if (key == Qt::Key_C && mnuCopy->isEnabled()) mnuCopy_Click();
            if (key == Qt::Key_V && mnuPaste->isEnabled()) mnuPaste_Click();
            return true;
        }
    }
    return false;
}

void frmDiceRollFiles::picDiceRolls_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (AskToStopAutomaticPlay()) return;
    if (DiceFiles.DiceRollFilePath.empty()) return;
    DiceRollListKey which;
    switch (key) {
    case Qt::Key_Left: which = DiceRollListKey::Left; break;
    case Qt::Key_Right: which = DiceRollListKey::Right; break;
    case Qt::Key_Up: which = DiceRollListKey::Up; break;
    case Qt::Key_Down: which = DiceRollListKey::Down; break;
    case Qt::Key_PageUp: which = DiceRollListKey::PageUp; break;
    case Qt::Key_PageDown: which = DiceRollListKey::PageDown; break;
    default: return;
    }
    const DiceRollLayout& L = Layout();
    // The whole move is worked out before any shared state is written, so a key that moves nothing
    // leaves the box, the selection and the scroll position alone.
    const DiceRollKeyMove move = MoveNextRollByKey(which, DiceFiles.DiceRollFileNextRoll, DiceRollFileRollCount(), L.Columns,
                                                   L.PageStep, DiceRollWindow.DiceRollFirstShown);
    if (!move.Moved) return;
    // 1-2. The box, and the fixed end unless a modifier is held.
    DiceFiles.DiceRollFileNextRoll = move.Next;
    txtNextRollNum->setText(QString::number(move.Next));
    // From roll 10, a move to 15 selects 10 to 15 with Shift held, and only 15 without a modifier.
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) DiceRollWindow.DiceRollFileSelEnd = move.Next;
    // 3. Scroll by a row or a page, or only redraw.
    std::int32_t& first = DiceRollWindow.DiceRollFirstShown;
    switch (move.Scroll) {
    case DiceRollListScroll::RowUp: first -= L.LineStep; break;
    case DiceRollListScroll::RowDown: first += L.LineStep; break;
    case DiceRollListScroll::PageUp: first -= L.PageStep; break;
    case DiceRollListScroll::PageDown: first += L.PageStep; break;
    case DiceRollListScroll::None: break;
    }
    if (move.Scroll != DiceRollListScroll::None) {
        BarRemembered = vsbDiceRolls->value();   // the step is applied already: only align and map
        vsbDiceRolls_change();
    } else {
        picDiceRolls_Paint();
    }
    // 4.
    lblNumRollsSelected->setText(QString::number(CountSelectedDiceRolls()));
}

void frmDiceRollFiles::picDiceRolls_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (AskToStopAutomaticPlay()) return;
    if (DiceFiles.DiceRollFilePath.empty()) return;
    const DiceRollLayout& L = Layout();
    const std::int32_t flags = DiceRollWindow.DiceRollDisplayFlags;
    // This must describe the same layout that picDiceRolls_Paint draws, or a click would pick a
    // roll other than the one under the pointer.
    DiceRollListGeometry g;
    g.Basic = (flags & DiceRollBasicDisplay) != 0;
    g.RollNumbers = (flags & DiceRollShowRollNumbers) != 0;
    g.RollNumberWidth = L.Titles[0].Width;
    g.RowHeight = L.RowHeight;
    g.ColumnWidth = L.ColumnWidth;
    g.Columns = L.Columns;
    const std::int32_t roll = DiceRollAtPoint(g, x, y, DiceRollWindow.DiceRollFirstShown, DiceRollFileRollCount());
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A right click extends whatever is held; other buttons need Shift or Ctrl alone.
    const bool extend = button == Qt::RightButton || held == Qt::ShiftModifier || held == Qt::ControlModifier;
    // The old next roll is saved as the fixed end before it is overwritten. With the next roll at
    // 5, a Shift-click on 9 selects 5 to 9; a plain click then moves this end to the clicked roll
    // as well.
    DiceRollWindow.DiceRollFileSelEnd = DiceFiles.DiceRollFileNextRoll;
    DiceFiles.DiceRollFileNextRoll = roll;
    if (!extend) DiceRollWindow.DiceRollFileSelEnd = roll;
    txtNextRollNum->setText(QString::number(roll));
    lblNumRollsSelected->setText(QString::number(CountSelectedDiceRolls()));
    picDiceRolls_Paint();
}

void frmDiceRollFiles::txtNextRollNum_Enter()
{
    if (AskToStopAutomaticPlay() || DiceFiles.DiceRollFilePath.empty()) return;
    const QString text = txtNextRollNum->text().trimmed();
    bool ok = false;
    // The value -1 stands for "no number". Text such as "12a" leaves ok false and is turned into
    // -1 below, while a typed 0 is passed on as 0.
    const qlonglong typed = text.isEmpty() ? -1 : text.toLongLong(&ok);
    const NextRollEntry e = EnterNextRoll(text.isEmpty() || !ok ? -1 : typed, DiceRollFileRollCount(),
                                          DiceRollWindow.DiceRollFirstShown, Layout().PageStep);
    txtNextRollNum->setText(QString::number(e.Next));
    DiceFiles.DiceRollFileNextRoll = e.Next;
    DiceRollWindow.DiceRollFileSelEnd = e.Next;
    picDiceRolls_Paint();
    lblNumRollsSelected->setText(QString::number(e.Selected));
    DiceRollWindow.DiceRollFirstShown = e.FirstShown;
    // Remembering the bar's present value keeps the change handler from adding a bar movement to
    // the first roll just set.
    BarRemembered = vsbDiceRolls->value();
    vsbDiceRolls_change();
    // Leaves the number selected, so that the next typing replaces it.
    txtNextRollNum->selectAll();
}
