/*
 * Shows the two payoff grids and runs the one floating box that edits their cells. The shared
 * state is editor_: mouse presses, keys, scrolling and menu commands change it through the payoff
 * editing functions, and ShowEditor then carries it to the text box and scroll bar and asks for a
 * repaint. Painting redraws both grids into picture_ from the payoff records and copies that to
 * the screen, with the box and scroll bar lying over it as child widgets. LoadControls must run
 * before the page is used, since it measures the row height and fills the geometry that both
 * drawing and cell presses depend on.
 */
#include "ui/config/PayoffsPage.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/PayoffPrint.h"
#include "config/pages/PayoffRows.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/GameFile.h"
#include "platform/Printer.h"
#include "ui/FormPlacement.h"
#include "ui/TextBoxes.h"
#include "ui/config/frmConfigure.h"

namespace {

constexpr CanvasColor PageGrey = 0xC0C0C0;
constexpr CanvasColor Black = 0x000000;
constexpr CanvasColor White = 0xFFFFFF;
constexpr CanvasColor LightCyan = 0xFFFF00;   // red 0, green 255, blue 255 (red in the low byte)

const CanvasFont PageFont{"Arial", 8.4, true, false, true};

// A box filled in a colour, both corners included.
void Fill(Canvas& c, int left, int top, int right, int bottom, CanvasColor color)
{
    // FillRectangle leaves out its right and bottom edges, hence the + 1: left = right = 10 fills
    // one pixel column. A reversed range draws nothing.
    if (right >= left && bottom >= top) FillRectangle(c, left, top, right + 1, bottom + 1, color);
}

// A box outlined one pixel wide, both corners included.
void Outline(Canvas& c, int left, int top, int right, int bottom, CanvasColor color)
{
    Fill(c, left, top, right, top, color);
    Fill(c, left, bottom, right, bottom, color);
    Fill(c, left, top, left, bottom, color);
    Fill(c, right, top, right, bottom, color);
}

// Draws at (x, y) by setting the canvas's own colour and position, and leaves the colour black for
// whatever is drawn next.
void Text(Canvas& c, int x, int y, const std::string& text, CanvasColor color)
{
    c.ForeColor = color;
    c.CurrentX = x;
    c.CurrentY = y;
    PrintText(c, QString::fromStdString(text));
    c.ForeColor = Black;
}

// A short word of the grid ("to", "for") with a blank pixel column between its letters, which
// the small bold type would otherwise run together.
void Word(Canvas& c, int x, int y, const char* word, CanvasColor color)
{
    for (const char* letter = word; *letter; ++letter) {
        const QString one = QString(QLatin1Char(*letter));
        c.ForeColor = color;
        c.CurrentX = x;
        c.CurrentY = y;
        PrintText(c, one);
        // The fractional letter width is rounded up before the blank column is added: a letter 4.3
        // wide moves x on by 6.
        x += static_cast<int>(std::ceil(TextWidth(c, one))) + 1;
    }
    c.ForeColor = Black;
}

// Negative, positive and zero amounts get separate colours, zero being black.
CanvasColor SignColor(Money amount) { return amount < 0 ? PaletteColor(12) : amount > 0 ? PaletteColor(9) : Black; }

// One grid's columns: the label from Label, the numerator from Pays, the to/for column from
// ToFor (ToForWidth wide), the denominator up to Right (exclusive); the black outline's right
// edge OutlineRight.
struct GridPlan {
    // ToFor and ToFor + ToForWidth - 1 are themselves rule lines, so the cell lies between them.
    // On the left grid, 186 and a width of 23 put lines at 186 and 208 and the cell at 187 to 207.
    int Label, Pays, ToFor, ToForWidth, Right, OutlineRight;
};

void DrawGridFrame(Canvas& c, const GridPlan& p, int T, int RH)
{
    const CanvasColor lines = PaletteColor(3);
    // Row i (from 0) covers T + i * RH to T + (i + 1) * RH - 2, and its rule takes the pixel
    // below. With RH 16 the first row is T to T + 14, the rule T + 15, and the next row starts at
    // T + 16. DrawGridRow relies on the same split.
    for (int i = 1; i < PayoffWindowRows; ++i) Fill(c, p.Label, T + i * RH - 1, p.Right - 1, T + i * RH - 1, lines);
    for (int x : {p.Pays, p.ToFor, p.ToFor + p.ToForWidth - 1}) Fill(c, x, T - 1, x, T + PayoffWindowRows * RH - 2, lines);
    // Drawn last so that black covers the ends of the coloured rules at the top and left edges.
    Outline(c, p.Label, T - 1, p.OutlineRight, T - 1 + PayoffWindowRows * RH, Black);
}

// A row: its label on light cyan, then its record on white (or light cyan across a heading).
void DrawGridRow(Canvas& c, const GridPlan& p, int y, int RH, const std::string& label, const PayoffRecord* record)
{
    // Stops one pixel short of the next row, sparing the rule that DrawGridFrame has already
    // drawn.
    const int bottom = y + RH - 2;
    Fill(c, p.Label + 1, y, p.Pays - 1, bottom, LightCyan);
    Text(c, p.Label + 3, y, label, Black);
    const CanvasColor cells = record ? White : LightCyan;
    Fill(c, p.Pays + 1, y, p.ToFor - 1, bottom, cells);
    Fill(c, p.ToFor + 1, y, p.ToFor + p.ToForWidth - 2, bottom, cells);
    Fill(c, p.ToFor + p.ToForWidth, y, p.Right - 1, bottom, cells);
    // A heading has no record, so its cells stay blank.
    if (!record) return;
    // The numerator goes through PayoffShownPays rather than straight from the record, whereas the
    // denominator is PaysTo as stored.
    const Money a = PayoffShownPays(*record);
    Text(c, p.Pays + 6, y, FormatNumberWithCommas(a), SignColor(a));
    if (record->ToFlag != 0) Word(c, p.ToFor + 4, y, "to", Black);
    else Word(c, p.ToFor + 4, y, "for", PaletteColor(13));
    Text(c, p.ToFor + p.ToForWidth + 5, y, FormatNumberWithCommas(record->PaysTo), SignColor(record->PaysTo));
}

// Takes red from the high byte, the reverse of CanvasColor: 0xFF0000 is red here but would be blue
// as a canvas colour. The two kinds of value must not be mixed.
QColor QtColor(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

PayoffsPage::PayoffsPage(frmConfigure* dialog) : ConfigPage(dialog, PagePayoffs)
{
    // Lets the page itself hold the focus and take the arrow keys while the edit box is hidden.
    setFocusPolicy(Qt::ClickFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(PageFont.Size);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);   // the editor's text as the grid's
    setFont(font);

    // The title labels; 4 and 5 are hidden and only mark the to/for columns.
    struct Title { const char* caption; int left, width; };
    // Positions and widths are divided by 15 to give pixels: 2040 becomes 136 and 1845 becomes
    // 123. TakeGeometry later reads them back from the labels, so these numbers also place the
    // grid columns.
    static constexpr Title titles[6] = {{"Bet", 60, 1995},   {"Payoff", 2040, 1845}, {"Field", 4590, 1995},
                                        {"Payoff", 6570, 1845}, {"", 2790, 345},       {"", 7320, 345}};
    for (int k = 0; k < 6; ++k) {
        lblPayoffsTitle[k] = new QLabel(QString::fromLatin1(titles[k].caption), this);
        lblPayoffsTitle[k]->setGeometry(titles[k].left / 15, 0, titles[k].width / 15, 17);
        lblPayoffsTitle[k]->setAlignment(Qt::AlignCenter);
        if (k >= 4) {
            lblPayoffsTitle[k]->setFrameShape(QFrame::Box);
            lblPayoffsTitle[k]->hide();
        }
    }
    vsbPayoffs = new QScrollBar(Qt::Vertical, this);
    // The height of 100 is provisional; LoadControls sets the final top and height from the
    // measured row height.
    vsbPayoffs->setGeometry(3870 / 15, 0, 255 / 15, 100);
    // The value is the number of the row shown at the top of the left grid, counted from 1.
    vsbPayoffs->setRange(1, PayoffScrollMax);
    vsbPayoffs->setPageStep(PayoffScrollLargeChange);
    vsbPayoffs->setSingleStep(1);
    vsbPayoffs->setFocusPolicy(Qt::NoFocus);
    // The grid follows the thumb while it is dragged, not only when it is let go.
    vsbPayoffs->setTracking(true);
    connect(vsbPayoffs, &QScrollBar::valueChanged, this, [this](int value) {
        // Ignores changes that come from ShowEditor itself, which would otherwise scroll the
        // editor a second time.
        if (showing_) return;
        ScrollPayoffGrid(editor_, value);
        ShowEditor();
    });

    txtPayoffs = new QLineEdit(this);
    txtPayoffs->setFrame(false);
    txtPayoffs->setFont(font);
    txtPayoffs->setMaxLength(5);
    txtPayoffs->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette palette = txtPayoffs->palette();
    palette.setColor(QPalette::Base, Qt::white);
    txtPayoffs->setPalette(palette);
    txtPayoffs->hide();
    // Qt runs the most recently installed filter first, so a filter added to the box later sees
    // each event ahead of this one.
    txtPayoffs->installEventFilter(this);
    // After the page's own key handling is installed, so that it sees the keys after the rule.
    SetTextRule(
        txtPayoffs, [this](const QString& text) { return PayoffEditorTextPasses(editor_, text.toStdString()); },
        BoxHolds::Number);
    // Runs for typed and programmatic changes alike, keeping editor_.Text equal to the box and
    // recolouring the text to suit its new content.
    connect(txtPayoffs, &QLineEdit::textChanged, this, [this](const QString& text) {
        editor_.Text = text.toStdString();
        QPalette p = txtPayoffs->palette();
        p.setColor(QPalette::Text, QtColor(PayoffEditorTextColor(editor_.Text)));
        txtPayoffs->setPalette(p);
    });

    CreateCanvas(picture_, PageWidth, PageHeight, PageGrey);
    picture_.Font = PageFont;

    // The dialog's menus of this page.
    frmConfigure* d = Dialog();
    // Menu entries are connected only if the dialog already has its menus when the page is built.
    // The one test stands for all three menu objects used below, so they have to be created
    // together.
    if (d && d->mnuRestoreDefaultPayoffs) {
        connect(d->mnuRestoreDefaultPayoffs, &QAction::triggered, this, &PayoffsPage::RestoreDefaultPayoffs);
        for (int preset = 0; preset < FieldPresetCount; ++preset) {
            QAction* entry = d->mnuSetFieldPayoffs->addAction(QString::fromLatin1(FieldPresetCaptions[preset]));
            // The preset is captured by value, because the loop variable is gone by the time the
            // entry is chosen.
            connect(entry, &QAction::triggered, this, [this, preset] { SetFieldPreset(preset); });
        }
        // One entry prints this page's table or the Advantage page's, by the page shown.
        connect(d->mnuPrintAdvPay, &QAction::triggered, this, [this] {
            // Moves a half-typed entry through the editor first, so that printing starts from the
            // committed state.
            CommitPendingEntry();
            PayoffPrintContext context;
            context.GameFilePath = GameFiles.GameFilePath;
            // Qt stacks override cursors, so every call with true needs one matching call with
            // false.
            context.SetBusyPointer = [](bool busy) {
                if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
                else QApplication::restoreOverrideCursor();
            };
            TrapErrors("Form Configure mnuPrintAdvPay", [&] { PrintAdvantageOrPayoffs(context); });
        });
    }
}

// The box is a child widget, deleted by the base destructor after editor_ is gone. Removing the
// filter first keeps its last events, such as a focus loss, away from a partly destroyed page.
PayoffsPage::~PayoffsPage() { txtPayoffs->removeEventFilter(this); }

int MeasurePayoffRowHeight()
{
    // A row holds the text's whole height, its letters' tops to its descenders' bottoms in
    // whole pixels, and the one-pixel line under it: nothing is cut whatever the font.
    Canvas probe;
    // The canvas serves only to measure the font, so its size does not matter.
    CreateCanvas(probe, 8, 8, PageGrey);
    probe.Font = PageFont;
    // Ascent and descent are rounded up separately: 10.2 and 2.6 give 11 + 3 + 1 = 15, where
    // rounding their sum would give 14.
    return static_cast<int>(std::ceil(TextAscent(probe)) + std::ceil(TextDescent(probe))) + 1;
}

QWidget* PayoffsPage::FocusTarget()
{
    // isVisibleTo tells whether the box is hidden within the page, and so gives the right answer
    // even before the page itself is on screen.
    if (txtPayoffs->isVisibleTo(this)) return txtPayoffs;
    return this;
}

// Copies the widgets' positions into the editor's geometry, so drawing and cell presses use the
// same columns. It must be called again after any of them moves; RH is not taken here but set by
// LoadControls.
void PayoffsPage::TakeGeometry()
{
    PayoffGridGeometry& g = editor_.Geometry;
    g.L0 = lblPayoffsTitle[0]->x();
    g.L1 = lblPayoffsTitle[1]->x();
    g.L2 = lblPayoffsTitle[2]->x();
    g.L3 = lblPayoffsTitle[3]->x();
    g.W3 = lblPayoffsTitle[3]->width();
    g.L4 = lblPayoffsTitle[4]->x();
    g.W4 = lblPayoffsTitle[4]->width();
    g.L5 = lblPayoffsTitle[5]->x();
    g.W5 = lblPayoffsTitle[5]->width();
    g.S = vsbPayoffs->x();
    g.ScrollWidth = vsbPayoffs->width();
    g.T = vsbPayoffs->y();
}

void PayoffsPage::LoadControls()
{
    // The row height: a blank's height in the page's font, plus 1.
    const int rh = MeasurePayoffRowHeight();
    editor_.Geometry.RH = rh;
    // The 21 rows in the vertical middle of the page, the titles 3 pixels above them.
    const int top = static_cast<int>(RoundHalfEven((PageHeight - PayoffWindowRows * rh) / 2.0));
    // One pixel less than the rows' full height keeps the bar inside the black outline, whose
    // bottom edge is at top + PayoffWindowRows * rh - 1.
    vsbPayoffs->setGeometry(vsbPayoffs->x(), top, vsbPayoffs->width(), PayoffWindowRows * rh - 1);
    for (QLabel* title : lblPayoffsTitle) title->move(title->x(), top - title->height() - 3);
    TakeGeometry();

    StartPayoffEditor(editor_, Configure.PayoffsScroll);
    {
        // Blocked because the valueChanged handler would show the editor before its starting cell
        // has been chosen below.
        const QSignalBlocker quiet(vsbPayoffs);
        vsbPayoffs->setValue(editor_.Scroll);
    }
    int x = 0, y = 0;
    // Turns the remembered position into a point, which is then pressed like a mouse click;
    // opening the page thus takes the same path as choosing a cell by hand.
    PayoffEditorStartPoint(editor_, Configure.PayoffEditorPosition[0], Configure.PayoffEditorPosition[1], x, y);
    PressPayoffCell(editor_, x, y, Configure.FillingControls != 0);
    ShowEditor();
}

void PayoffsPage::ShowEditor()
{
    // Moving the focus or hiding the box below can send events back into this page. showing_ stops
    // them from starting a second pass; the FocusOut case still commits the entry but leaves the
    // display to this one.
    if (showing_) return;
    showing_ = true;
    const PayoffGridGeometry& g = editor_.Geometry;
    if (vsbPayoffs->value() != editor_.Scroll) {
        const QSignalBlocker quiet(vsbPayoffs);
        vsbPayoffs->setValue(editor_.Scroll);
    }
    // A height of RH - 1 covers the cell and leaves the rule beneath it in view.
    txtPayoffs->setGeometry(editor_.Left, editor_.Top, editor_.Width, g.RH - 1);
    // An editor scrolled out of view leaves the keys to the page, which moves it back.
    if (!editor_.Visible && txtPayoffs->hasFocus()) setFocus();
    txtPayoffs->setVisible(editor_.Visible);
    // Read only after the focus and visibility changes, since losing the focus commits the entry
    // and may alter editor_.Text.
    const QString text = QString::fromStdString(editor_.Text);
    // An unneeded setText would move the cursor to the end and drop the selection while the user
    // is typing.
    if (txtPayoffs->text() != text) txtPayoffs->setText(text);
    if (editor_.FocusWanted) {
        // The request holds for one pass: it is cleared even when the box or page is not visible,
        // so it cannot take the focus at some later time.
        editor_.FocusWanted = false;
        if (editor_.Visible && isVisible()) {
            txtPayoffs->setFocus();
            txtPayoffs->selectAll();
        }
    }
    showing_ = false;
    update();
}

void PayoffsPage::PressAt(int x, int y)
{
    TrapErrors("Form Configure picPayoffs_MouseDown", [&] { PressPayoffCell(editor_, x, y, Configure.FillingControls != 0); });
    ShowEditor();
}

void PayoffsPage::mousePressEvent(QMouseEvent* event)
{
    // The picture is drawn at the page's origin, so widget coordinates serve directly as grid
    // coordinates.
    const QPoint p = event->position().toPoint();
    PressAt(p.x(), p.y());
}

// Handles a cell movement key and returns true, or returns false and leaves the key to the caller.
// It serves both the page with the focus and the edit box's filter, so plain arrows move between
// cells and not within the text.
bool PayoffsPage::NavigationKey(int key)
{
    PayoffKey k;
    switch (key) {
    case Qt::Key_Left: k = PayoffKey::Left; break;
    case Qt::Key_Up: k = PayoffKey::Up; break;
    case Qt::Key_Right: k = PayoffKey::Right; break;
    case Qt::Key_Down: k = PayoffKey::Down; break;
    case Qt::Key_PageUp: k = PayoffKey::PageUp; break;
    case Qt::Key_PageDown: k = PayoffKey::PageDown; break;
    default: return false;
    }
    TrapErrors("Form Configure txtPayoffs_KeyDown", [&] { PayoffEditorKeyDown(editor_, k); });
    ShowEditor();
    return true;
}

void PayoffsPage::keyPressEvent(QKeyEvent* event)
{
    if (!NavigationKey(event->key())) ConfigPage::keyPressEvent(event);
}

bool PayoffsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtPayoffs) return ConfigPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+C and Ctrl+V are the dialog's; no other Ctrl key edits "to" or "for".
        if (key->modifiers() & Qt::ControlModifier) return IsToForColumn(editor_.Column());
        if (key->modifiers() & Qt::AltModifier) return false;
        if (NavigationKey(key->key())) return true;
        int code = 0;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: code = 13; break;
        case Qt::Key_Backspace: code = KeyBackspace; break;
        case Qt::Key_Delete: return IsToForColumn(editor_.Column());   // "to" and "for" are never edited
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;                                // the dialog's keys
        default:
            if (key->text().isEmpty()) return false;
            code = NumericKeyCharacter(key);   // the keypad's decimal key is the point
            if (code == 0) code = key->text().at(0).unicode();
            break;
        }
        // Without a selection the insertion point is the cursor, because selectionStart gives -1
        // then.
        const int selStart = txtPayoffs->hasSelectedText() ? txtPayoffs->selectionStart() : txtPayoffs->cursorPosition();
        const int selLength = static_cast<int>(txtPayoffs->selectedText().size());
        // Stays 0 unless the editor accepts a character, and 0 makes the key disappear at the
        // return below.
        int accepted = 0;
        TrapErrors("Form Configure txtPayoffs_KeyPress",
                   [&] { accepted = PayoffEditorKeyPress(editor_, code, selStart, selLength); });
        // Enter and keys on a to/for cell change editor_ directly rather than through the box's
        // text, so the result has to be shown here. Other keys reach editor_.Text through
        // textChanged.
        if (code == 13 || IsToForColumn(editor_.Column())) {
            ShowEditor();
            if (code == 13) txtPayoffs->selectAll();
        }
        return accepted == 0 || TypeFilteredCharacter(txtPayoffs, key, accepted);
    }
    case QEvent::FocusIn:
        // Waits until the current event is finished, since a click that gives the focus goes on to
        // place the cursor and would clear the selection. With the box as context, the call is
        // dropped if the box is deleted first.
        QTimer::singleShot(0, txtPayoffs, [box = txtPayoffs] { box->selectAll(); });
        return false;
    case QEvent::FocusOut:
        // Leaving the box counts as pressing Enter: code 13 commits the entry.
        TrapErrors("Form Configure txtPayoffs_LostFocus", [&] { PayoffEditorKeyPress(editor_, 13); });
        if (!showing_) ShowEditor();
        return false;
    case QEvent::MouseButtonPress:
        // A click on the editor switches "to" and "for" on its to/for cell.
        if (IsToForColumn(editor_.Column())) {
            PayoffEditorKeyPress(editor_, ' ');
            ShowEditor();
        }
        return false;
    default: return false;
    }
}

bool PayoffsPage::CommitPendingEntry()
{
    // Sends the same code as Enter; the result is always true, so an entry never holds the caller
    // back.
    PayoffEditorKeyPress(editor_, 13);
    ShowEditor();
    return true;
}

void PayoffsPage::FocusField(const ConfigProblem& problem)
{
    const PayoffGridGeometry& g = editor_.Geometry;
    int x = 0, y = g.T;
    if (problem.Field == ConfigField::PayoffRow) {
        const int r = problem.Index;
        // The grid cannot scroll beyond PayoffScrollMax, so a later row is pressed further down
        // the window: with Scroll at that limit, a row 3 past it is at T + 3 * RH. Any other row
        // is scrolled to the top and pressed at T.
        if (r > PayoffScrollMax) {
            ScrollPayoffGrid(editor_, PayoffScrollMax);
            y = g.T + g.RH * (r - editor_.Scroll);
        } else {
            ScrollPayoffGrid(editor_, r);
        }
        x = g.L1 + 6;
    } else if (problem.Field == ConfigField::FieldRow) {
        x = g.L3 + 6;
        // Rows count from 1 here, and the point is the last pixel of the row: with RH 16, index 3
        // gives T + 46, the end of row 3's span T + 32 to T + 46.
        y = problem.AtGridTop ? g.T : g.T + g.RH * problem.Index - 2;
    } else {
        return;
    }
    PressPayoffCell(editor_, x, y);
    // Set after the press, so that ShowEditor moves the focus into the box and selects its text.
    editor_.FocusWanted = true;
    ShowEditor();
}

void PayoffsPage::GatherClosingInputs(ConfigClosingInputs& inputs)
{
    inputs.HasPayoffEditor = true;
    inputs.PayoffEditorLeft = editor_.Left;
    inputs.PayoffEditorTop = editor_.Top;
}

void PayoffsPage::RefreshPayoffEditor()
{
    ReloadPayoffEditor(editor_);
    ShowEditor();
    // Draws at once so that Picture() is current without waiting for the repaint that update only
    // schedules.
    DrawPage();
    update();
    frmConfigure::RedrawTable();
}

void PayoffsPage::RestoreDefaultPayoffs()
{
    bool restored = false;
    TrapErrors("Form Configure mnuRestoreDefaultPayoffs", [&] { restored = AskAndRestoreDefaultPayoffs(); });
    // Nothing is reloaded or redrawn unless the defaults were really restored.
    if (!restored) return;
    RefreshPayoffEditor();
    txtPayoffs->selectAll();
    frmConfigure::RedrawTable();
}

void PayoffsPage::SetFieldPreset(int preset)
{
    SetFieldPayoffPreset(preset);
    RefreshPayoffEditor();
}

void PayoffsPage::DrawPage()
{
    ClearCanvas(picture_);
    picture_.Font = PageFont;
    DrawPayoffRows();
    DrawFieldPayoffColumn();
}

void PayoffsPage::DrawPayoffRows()
{
    const PayoffGridGeometry& g = editor_.Geometry;
    // The cells end where the scroll bar begins, and the outline runs just past the bar: with the
    // bar at 258 and 17 wide, cells stop at 257 and the outline is at 275.
    const GridPlan plan{g.L0, g.L1, g.L4, g.W4, g.S, g.S + g.ScrollWidth};
    DrawGridFrame(picture_, plan, g.T, g.RH);
    for (int k = 0; k < PayoffWindowRows; ++k) {
        const int row = editor_.Scroll + k;
        DrawGridRow(picture_, plan, g.T + k * g.RH, g.RH, PayoffRowLabel(row), PayoffRowRecord(row));
    }
}

void PayoffsPage::DrawFieldPayoffColumn()
{
    const PayoffGridGeometry& g = editor_.Geometry;
    // Here the outline shares the exclusive right edge: 438 + 123 - 1 = 560, so the cells stop at
    // 559.
    const int right = g.L3 + g.W3 - 1;
    const GridPlan plan{g.L2, g.L3, g.L5, g.W5, right, right};
    DrawGridFrame(picture_, plan, g.T, g.RH);
    // The table is read from entry 1, matching the row numbers. The frame is drawn for
    // PayoffWindowRows rows, so that constant and this 21 must agree.
    for (int n = 1; n <= 21; ++n)
        DrawGridRow(picture_, plan, g.T + (n - 1) * g.RH, g.RH, FieldRowLabel(n), &Game.FieldPayoffTable[static_cast<std::size_t>(n)]);
}

void PayoffsPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    // Redrawn in full on each paint, so the picture cannot lag behind the records or the scroll
    // position. DrawPage must not call update, or painting would never end.
    DrawPage();
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.Image);
    const PayoffGridGeometry& g = editor_.Geometry;
    // Counts both outline edges, from T - 1 to T - 1 + PayoffWindowRows * RH.
    const int rows = PayoffWindowRows * g.RH + 1;
    DrawFormBevel(painter, false, 2, g.L0, g.S + g.ScrollWidth - g.L0 + 1, g.T - 1, rows);
    DrawFormBevel(painter, false, 2, g.L2, g.L3 + g.W3 - g.L2, g.T - 1, rows);
}
