/*
 * Runs the Hot-Keys window, where rows pairing a Ctrl+letter key with an Auto-Bet file and a short
 * description are added, selected, dragged, edited, copied and printed. The rows live in the
 * shared HotKeyTable; the window holds the view state in Grid (top row, pressed row), and the
 * HotKeyGridView child paints from both and passes its mouse and key events back to the window.
 * Adding takes two steps: the Add button arms insert mode, and the next press on the grid places
 * the row. After a command changes the table, AfterTableChange brings the scroll bar, the cursor
 * row and the picture back in line.
 */
#include "ui/autoplay/frmHotKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeyPrint.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "game/FileDialog.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBoxes.h"

namespace {

// The one open window, or null. The constructor sets it, and closeEvent and the destructor clear
// it.
QPointer<frmHotKeys> Window;

// Turns the design's units into pixels, 15 units to the pixel, by whole-number division: Px(9135)
// is 609 and Px(255) is 17.
constexpr int Px(int units) { return units / 15; }
constexpr int DesignWidth = 9600;
constexpr const char* FileCaption = "Select Auto-Bet File for Hot-Key";

const QColor DarkBlue(0, 0, 128), DarkRed(128, 0, 0), LightGrey(192, 192, 192);

void Message(const std::string& text)
{
    AskUser(text, "Hot-Key", 110, 1);
}

// The file keeps 100 characters of a path; a longer one is refused, never cut.
void TellPathTooLong()
{
    Message("The Auto-Bet filename is longer than " + std::to_string(HotKeyTextCharacters) +
            " characters, more than a Hot-Key can keep.\r\rPlease choose a file with a shorter path.");
}

// Sets two pairs of colours because the same call serves different widgets: the line edits draw
// with Base and Text, while the key list may draw with Button and ButtonText, depending on the
// style.
void SetColors(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
}

} // namespace

// --- The grid ------------------------------------------------------------------------------

HotKeyGridView::HotKeyGridView(frmHotKeys* owner) : QWidget(owner->client), owner_(owner)
{
    setObjectName(QStringLiteral("picHotKeys"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    vsbHotKeys = new QScrollBar(Qt::Vertical, this);
    vsbHotKeys->setObjectName(QStringLiteral("vsbHotKeys"));
    // Rows are counted from 1, so the bar starts at 1 as well. This runs before the connect below,
    // so the first jump from 0 to 1 reaches no handler.
    vsbHotKeys->setRange(1, 1);
    vsbHotKeys->setPageStep(HotKeyGridRows);
    vsbHotKeys->setSingleStep(1);
    // The bar must not take the focus from the grid: losing it would hide the cursor frame and,
    // through focusOutEvent, end insert mode.
    vsbHotKeys->setFocusPolicy(Qt::NoFocus);
    // Scrolling by the bar, by the drag timer or by AfterTableChange comes through here, so a
    // change of the bar's value moves Grid.Top and repaints. GridKey blocks this signal and paints
    // for itself.
    connect(vsbHotKeys, &QScrollBar::valueChanged, this, [this](int v) {
        owner_->Grid.Top = v;
        PaintGrid();
    });
}

int HotKeyGridView::GridWidth() const { return width() - vsbHotKeys->width(); }

void HotKeyGridView::resizeEvent(QResizeEvent*)
{
    vsbHotKeys->setGeometry(width() - Px(255), 0, Px(255), height());
    PaintGrid();
}

// Draws screen row r, counted from 0, which shows table row Grid.Top + r, counted from 1: with Top
// at 5, r = 2 is row 7. The caller makes sure that the row exists.
void HotKeyGridView::DrawRow(QPainter& p, int r)
{
    const int w0 = owner_->lblTitle[0]->width(), w1 = owner_->lblTitle[1]->width();
    const int e = owner_->Grid.Top + r;
    const HotKeyRow& row = HotKeyAt(e);
    const int y = r * HotKeyRowHeight;
    const QColor back = row.Selected ? DarkBlue : Qt::white;
    // The three fills leave one-pixel gaps for the column rules that PaintGrid draws. With title
    // widths of 66 and 273 pixels they cover x 0 to 63, 65 to 335 and 337 onward, and the rules
    // stand at 64 and 336. Change the two places together.
    p.fillRect(0, y, w0 - 2, HotKeyRowHeight, back);
    p.fillRect(w0 - 1, y, w1 - 2, HotKeyRowHeight, back);
    p.fillRect(w0 + w1 - 2, y, GridWidth() - (w0 + w1 - 2), HotKeyRowHeight, back);
    p.setPen(row.Selected ? Qt::white : Qt::black);
    const QFontMetrics fm(p.font());
    const int baseline = y + fm.ascent();
    // Centres on the width of "Ctrl W" whatever the row's own letter is, so that "Ctrl" starts at
    // the same x in each row.
    p.drawText((w0 - fm.horizontalAdvance(QStringLiteral("Ctrl W"))) / 2, baseline,
               QString::fromStdString("Ctrl " + row.Key + "  "));
    // The file's name only; the stored path is left as it is.
    p.drawText(w0 + 4, baseline, QString::fromStdString(HotKeyFileNameShown(row.Path)));
    p.drawText(w0 + w1 + 3, baseline, QString::fromStdString(TrimBlanks(row.Description)));
}

// Builds the whole picture off screen in picture_ and asks for an update; paintEvent merely copies
// it. A change to the table, the selection, the cursor or the focus therefore shows only after a
// call to this.
void HotKeyGridView::PaintGrid()
{
    // The picture is at least 1 by 1 pixel, because a QPainter can't begin on an empty image.
    if (picture_.size() != size()) picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const HotKeyGridState& grid = owner_->Grid;
    // Step 1. Twenty rows, white past the last.
    for (int r = 0; r < HotKeyGridRows; ++r) {
        if (grid.Top + r > HotKeyCount()) break;
        DrawRow(p, r);
    }
    // Step 2. The cursor, while the grid has the focus: a dotted frame that inverts.
    const std::int32_t cursor = HotKeyTable.HotKeyCursorRow;
    // The cursor may stand one row past the last, as AfterTableChange allows, so this tests
    // against the visible rows and not against HotKeyCount().
    if (hasFocus() && cursor >= grid.Top && cursor <= grid.Top + HotKeyGridRows - 1) {
        const int y = (cursor - grid.Top) * HotKeyRowHeight;
        // XOR with white flips each pixel under the dots, which keeps the frame visible on both
        // kinds of row: white turns black, and the dark blue of a selected row turns light yellow.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, y, GridWidth() - 1, HotKeyRowHeight - 1);
        // Normal drawing must be back before the column rules: XOR with their black pen would
        // change no pixel, and they would not appear.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Step 3. The column rules.
    const int w0 = owner_->lblTitle[0]->width(), w1 = owner_->lblTitle[1]->width();
    p.setPen(Qt::black);
    p.drawLine(w0 - 2, 0, w0 - 2, height());
    p.drawLine(w0 + w1 - 3, 0, w0 + w1 - 3, height());
    p.end();
    update();
}

void HotKeyGridView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

// Passes the button on as 1 for left, 2 for right and 4 for any other. GridPressRow singles out
// only 2, so the middle button acts like the left. The x position plays no part, as a press
// anywhere along a row counts for that row.
void HotKeyGridView::mousePressEvent(QMouseEvent* event)
{
    const int button = event->button() == Qt::RightButton ? 2 : event->button() == Qt::LeftButton ? 1 : 4;
    const Qt::KeyboardModifiers m = event->modifiers();
    owner_->GridPress(button, m & Qt::ShiftModifier, m & Qt::ControlModifier, event->position().y());
}

// Decides when a press turns into a drag. Mouse tracking is off, so moves arrive only while a
// button is held; once Dragging is set, the timer and the release do the rest.
void HotKeyGridView::mouseMoveEvent(QMouseEvent* event)
{
    HotKeyGridState& grid = owner_->Grid;
    if (owner_->Dragging) return;
    // Step 1: the left or the right button alone, after a press on a row.
    const Qt::MouseButtons b = event->buttons();
    if (!(b == Qt::LeftButton || b == Qt::RightButton) || grid.PressRow == 0) return;
    // Step 2: no longer over the pressed row.
    const QPointF pos = event->position();
    if (pos.x() >= 1 && pos.x() <= GridWidth() && pos.y() >= 0 && HotKeyRowAtY(grid, pos.y()) == grid.PressRow) return;
    // Step 3: the pressed row is a selected row of the table.
    if (grid.PressRow > HotKeyCount() || !HotKeyAt(grid.PressRow).Selected) return;
    owner_->Dragging = true;
    setCursor(Qt::DragMoveCursor);
    owner_->AutoScroll.start();
}

// Ends a drag according to where the pointer is: over the grid the rows are dropped, over one of
// the boxes or the key list the cursor row is loaded for editing, and anywhere else nothing
// happens.
void HotKeyGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!owner_->Dragging) return;
    owner_->Dragging = false;
    owner_->AutoScroll.stop();
    unsetCursor();
    // The drag cursor replaced the insert arrow on this widget, so the arrow is put back if insert
    // mode is still on.
    if (owner_->InInsertMode()) setCursor(Qt::UpArrowCursor);
    const QPoint global = event->globalPosition().toPoint();
    // The grid holds the mouse during the drag and gets the release even when the pointer is over
    // another widget, so the target has to be looked up from the screen position.
    QWidget* target = QApplication::widgetAt(global);
    // The rectangle test also takes in the scroll bar, a child widget that widgetAt would report
    // instead of the grid.
    if (target == this || rect().contains(mapFromGlobal(global))) {
        owner_->Drop(mapFromGlobal(global).y());
    } else if (target == owner_->txtAutoBetFile || target == owner_->txtDescription ||
               (target && (target == owner_->cmbKey || owner_->cmbKey->isAncestorOf(target)))) {
        owner_->LoadCursorRowIntoBoxes();
    }
}

// Qt sends the first click as an ordinary press and this event in place of the second press, so
// the row is pressed once and then loaded.
void HotKeyGridView::mouseDoubleClickEvent(QMouseEvent*) { owner_->LoadCursorRowIntoBoxes(); }

void HotKeyGridView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    owner_->GridKey(event->key(), m & Qt::ShiftModifier, m & Qt::ControlModifier);
}

void HotKeyGridView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    PaintGrid();
}

void HotKeyGridView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A popup such as the Edit menu borrows the focus for a moment only, so insert mode survives
    // it; any other loss of focus cancels the insertion.
    if (event->reason() != Qt::PopupFocusReason) owner_->LeaveInsertMode();
    PaintGrid();
}

// --- The window ------------------------------------------------------------------------------

frmHotKeys::frmHotKeys(QWidget* parent)
    : QMainWindow(parent),
      frame_(new SecondaryWindowFrame(this, {&AutoPlay.HotKeysWindowOpen, &AutoPlay.HotKeysWindowLeft, &AutoPlay.HotKeysWindowTop}))
{
    setObjectName(QStringLiteral("frmHotKeys"));
    setWindowTitle(QStringLiteral("Hot-Keys"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Closing destroys the window, so ShowHotKeysWindow builds a new one next time, and the cursor
    // row carries over only because it is kept in HotKeyTable.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, LightGrey);
    client->setPalette(pal);
    client->installEventFilter(this);
    setCentralWidget(client);

    const char* titles[3] = {"Hot-Key", "Auto-Bet File", "Short Description"};
    // Each title begins one pixel before the last one ends: the first covers x 16 to 81, the
    // second starts at 81 and the third at 353. The row fills and column rules in the grid are
    // worked out from these widths.
    const int titleX[3] = {240, 1215, 5295}, titleW[3] = {990, 4095, 4080};
    for (int i = 0; i < 3; ++i) {
        lblTitle[static_cast<std::size_t>(i)] = new QLabel(QString::fromLatin1(titles[i]), client);
        lblTitle[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        lblTitle[static_cast<std::size_t>(i)]->setGeometry(Px(titleX[i]), Px(60), Px(titleW[i]), Px(255));
        lblTitle[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    // The titles and client come first: the grid takes client as its parent and reads its column
    // widths from the titles whenever it paints.
    picHotKeys = new HotKeyGridView(this);
    picHotKeys->setGeometry(Px(240), Px(360), Px(9135), HotKeyGridRows * HotKeyRowHeight + 1);
    cmbKey = new QComboBox(client);
    cmbKey->setObjectName(QStringLiteral("cmbKey"));
    cmbKey->setGeometry(Px(240), Px(5520), Px(975), Px(330) + 2);
    // The letter must stay the last character of the entry, since GridPressRow and
    // LoadCursorRowIntoBoxes read the key from there: " Ctrl Q" gives Q.
    for (char c = 'A'; c <= 'Z'; ++c) cmbKey->addItem(QStringLiteral(" Ctrl ") + QChar(c));
    cmbKey->setCurrentIndex(0);
    txtAutoBetFile = new QLineEdit(client);
    txtAutoBetFile->setObjectName(QStringLiteral("txtAutoBetFile"));
    txtAutoBetFile->setGeometry(Px(1215), Px(5520), Px(4095), cmbKey->height());
    txtDescription = new QLineEdit(client);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setGeometry(Px(5295), Px(5520), Px(4080), cmbKey->height());
    // Each box holds what the table keeps of its text, so what it shows is what is saved.
    SetCharacterLimit(txtAutoBetFile, HotKeyTextCharacters);
    SetCharacterLimit(txtDescription, HotKeyTextCharacters);
    cmdAddHotKey = new QPushButton(QStringLiteral("&Add"), client);
    cmdAddHotKey->setGeometry(Px(240), Px(6000), Px(975), Px(375));
    cmdSelectAutoBetFile = new QPushButton(QStringLiteral("&Select Auto-Bet File"), client);
    cmdSelectAutoBetFile->setGeometry(Px(2160), Px(6000), Px(2175), Px(375));
    // These widgets are watched so that a mouse press on them ends insert mode. The Add button is
    // left out, as its click is what starts that mode.
    for (QWidget* w : {static_cast<QWidget*>(txtAutoBetFile), static_cast<QWidget*>(txtDescription),
                       static_cast<QWidget*>(cmdSelectAutoBetFile), static_cast<QWidget*>(cmbKey)})
        w->installEventFilter(this);
    connect(cmdAddHotKey, &QPushButton::clicked, this, [this] { cmdAddHotKey_Click(); });
    connect(cmdSelectAutoBetFile, &QPushButton::clicked, this, [this] { cmdSelectAutoBetFile_Click(); });

    // Menus.
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuCut = mnuEdit->addAction(QStringLiteral("C&ut"));
    mnuCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    mnuCopy = mnuEdit->addAction(QStringLiteral("&Copy"));
    mnuCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnuPaste = mnuEdit->addAction(QStringLiteral("&Paste"));
    mnuPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    mnuDelete = mnuEdit->addAction(QStringLiteral("&Delete"));
    mnuDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuSelectAll = mnuEdit->addAction(QStringLiteral("&Select All"));
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Open(); });
    connect(mnuCut, &QAction::triggered, this, [this] { mnuCut_Click(); });
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });
    connect(mnuPaste, &QAction::triggered, this, [this] { mnuPaste_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(mnuSelectAll, &QAction::triggered, this, [this] { mnuSelectAll_Click(); });
    mnuPrint = menuBar()->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [this] {
        LeaveInsertMode();
        ShowHelpTopic(110);
    });

    // While dragging, the grid scrolls when the pointer is held above or below it.
    AutoScroll.setInterval(40);
    // Moves one row for each 40 ms tick, at most 25 rows a second, by way of the scroll bar, whose
    // handler sets Grid.Top and repaints. The bar's own range stops the value at
    // HotKeyScrollMax().
    connect(&AutoScroll, &QTimer::timeout, this, [this] {
        if (!Dragging) return AutoScroll.stop();
        const int y = picHotKeys->mapFromGlobal(QCursor::pos()).y();
        if (y < 0 && Grid.Top > 1) picHotKeys->vsbHotKeys->setValue(Grid.Top - 1);
        else if (y > picHotKeys->height() && Grid.Top < HotKeyCount()) picHotKeys->vsbHotKeys->setValue(Grid.Top + 1);
    });

    // The caption is the same constant that cmdSelectAutoBetFile_Click puts in its request. The
    // action goes through Window and captures no this, so a path that arrives after the window has
    // closed is dropped and no dead box is written to.
    RegisterFileDialogAction(FileCaption, {true, [](const std::string& path) {
                                               // The box takes no more than the table keeps.
                                               if (!HotKeyPathFits(path)) {
                                                   TellPathTooLong();
                                                   return false;
                                               }
                                               if (Window) Window->txtAutoBetFile->setText(QString::fromStdString(path));
                                               return true;
                                           }});

    // Load.
    // The client holds the design's controls below the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    const int clientHeight = Px(6000 + 375) + 10;
    resize(Px(DesignWidth) - 8, clientHeight + menuHeight);
    // Place is given design units, so the pixel sizes are multiplied by 15 again. The size is
    // fixed only after this call, at whatever the window measures by then.
    frame_->Place(DesignWidth - 8 * 15 + 2 * 15, (clientHeight + menuHeight + 30) * 15);
    setFixedSize(size());
    picHotKeys->vsbHotKeys->setRange(1, HotKeyScrollMax());
    // A cursor row outside the table goes to row 1. In an empty table that is the blank row, one
    // past the last, which the grid can still frame.
    if (HotKeyTable.HotKeyCursorRow <= 0 || HotKeyTable.HotKeyCursorRow > HotKeyCount()) HotKeyTable.HotKeyCursorRow = 1;
    frame_->MarkOpen();
    Window = this;
}

frmHotKeys::~frmHotKeys()
{
    // Qt deletes a closed window later, from the event loop, and a new one may have been opened by
    // then. The test keeps the old window from clearing the pointer to the new one.
    if (Window == this) Window = nullptr;
}

void frmHotKeys::SetInsertLook(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(cmbKey), static_cast<QWidget*>(txtAutoBetFile),
                       static_cast<QWidget*>(txtDescription)})
        SetColors(w, on ? DarkRed : QColor(Qt::white), on ? QColor(Qt::white) : QColor(Qt::black));
}

// Can be called at any time, as it does nothing outside insert mode. The boxes keep their text, so
// a cancelled insertion can be armed again with Add. Both cursors are unset because
// cmdAddHotKey_Click sets one on the window and one on the grid.
void frmHotKeys::LeaveInsertMode()
{
    if (!insertMode_) return;
    insertMode_ = false;
    SetInsertLook(false);
    unsetCursor();
    picHotKeys->unsetCursor();
}

// To be called after a change in the number of rows. The range is set before the value, since the
// bar cuts a value to its current range: if the table has grown so that the maximum goes from 1 to
// 5 and Top is 5, setting the value first would throw Top back to 1.
void frmHotKeys::AfterTableChange()
{
    picHotKeys->vsbHotKeys->setRange(1, HotKeyScrollMax());
    if (Grid.Top > HotKeyScrollMax()) Grid.Top = HotKeyScrollMax();
    picHotKeys->vsbHotKeys->setValue(Grid.Top);
    // The cursor may rest on the blank row just after the last one, but no further: with 3 rows
    // left, a cursor at 8 moves to 4.
    if (HotKeyTable.HotKeyCursorRow > HotKeyCount() + 1) HotKeyTable.HotKeyCursorRow = HotKeyCount() + 1;
    // The bar sends no signal when its value stays the same, so the repaint can't be left to its
    // handler.
    picHotKeys->PaintGrid();
}

// --- Adding ----------------------------------------------------------------------------------

void frmHotKeys::cmdAddHotKey_Click()
{
    // Checks the path and arms insert mode; the table is not touched yet. Blanks are trimmed for
    // the test alone, and the path is later stored as typed. The description may be empty.
    const std::string path = txtAutoBetFile->text().toStdString();
    if (TrimBlanks(path).empty()) {
        Message("Please enter an Auto-Bet filename to define this Hot-Key.");
        txtAutoBetFile->setFocus();
        return;
    }
    if (!HotKeyPathFits(path)) {
        TellPathTooLong();
        txtAutoBetFile->setFocus();
        return;
    }
    // From here GridPressRow inserts the row at the next press on the grid, or at the cursor row
    // on Space or Enter. The grid gets the focus so that those keys reach it.
    insertMode_ = true;
    SetInsertLook(true);
    setCursor(Qt::UpArrowCursor);
    picHotKeys->setCursor(Qt::UpArrowCursor);
    picHotKeys->setFocus();
}

void frmHotKeys::cmdSelectAutoBetFile_Click()
{
    // The button also works from the keyboard by its Alt key, where eventFilter sees no mouse
    // press, so insert mode has to be ended here too.
    LeaveInsertMode();
    FileDialogRequest request;
    request.Caption = FileCaption;
    request.FileTypes = {"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)", "Text files (*.txt)",
                         "All files (*.*)"};
    request.HelpId = 110;
    ShowFileDialog(request);
}

// --- The grid's presses and keys -------------------------------------------------------------

void frmHotKeys::GridPress(int button, bool shift, bool ctrl, double y)
{
    GridPressRow(button, shift, ctrl, HotKeyRowAtY(Grid, y));
}

// Carries out a press on row p, whether it came from the mouse or from GridKey. The right button
// opens the Edit menu and returns before the pressed row, insert mode or the selection is touched.
void frmHotKeys::GridPressRow(int button, bool shift, bool ctrl, std::int32_t p)
{
    // Step 1.
    if (button == 2) {
        mnuEdit_Open();
        mnuEdit->popup(QCursor::pos());
        return;
    }
    // Step 2.
    Grid.PressRow = p;
    // Step 3.
    if (insertMode_) {
        std::int32_t at = p;
        HotKeyRow row;
        const QString keyText = cmbKey->currentText();
        // The key is the last character of the entry shown, so " Ctrl B" stores "B".
        row.Key = keyText.isEmpty() ? std::string() : keyText.right(1).toStdString();
        row.Path = txtAutoBetFile->text().toStdString();
        row.Description = txtDescription->text().toStdString();
        InsertHotKey(Grid, at, row);
        // One Add places one row: insert mode ends here, and the next press selects again.
        LeaveInsertMode();
        AfterTableChange();
        return;
    }
    // Steps 4 to 6.
    PressHotKeyRow(Grid, p, shift, ctrl);
    picHotKeys->PaintGrid();
}

void frmHotKeys::GridKey(int key, bool shift, bool ctrl)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Space and Enter act as a left press on the cursor row with the same modifiers, which
        // also makes them place the new row in insert mode.
        GridPressRow(1, shift, ctrl, HotKeyTable.HotKeyCursorRow);
        return;
    }
    case Qt::Key_Up: MoveHotKeyCursorByKey(Grid, HotKeyCursorKey::Up); break;
    case Qt::Key_Down: MoveHotKeyCursorByKey(Grid, HotKeyCursorKey::Down); break;
    case Qt::Key_PageUp: MoveHotKeyCursorByKey(Grid, HotKeyCursorKey::PageUp); break;
    case Qt::Key_PageDown: MoveHotKeyCursorByKey(Grid, HotKeyCursorKey::PageDown); break;
    default: return;
    }
    {
        // The move has already set Grid.Top, so the bar only has to follow. With its signal
        // blocked it neither writes Top back nor paints, and the single PaintGrid below shows the
        // result.
        const QSignalBlocker quiet(picHotKeys->vsbHotKeys);
        picHotKeys->vsbHotKeys->setValue(Grid.Top);
    }
    picHotKeys->PaintGrid();
}

void frmHotKeys::LoadCursorRowIntoBoxes()
{
    const std::int32_t cursor = HotKeyTable.HotKeyCursorRow;
    // On the blank row after the last there is nothing to load, and the boxes keep what they hold.
    if (cursor < 1 || cursor > HotKeyCount()) return;
    const HotKeyRow& row = HotKeyAt(cursor);
    // A key that matches no entry leaves the list's choice as it was, while the path and the
    // description are still loaded.
    for (int i = 0; i < cmbKey->count(); ++i)
        if (!row.Key.empty() && cmbKey->itemText(i).right(1) == QString::fromStdString(row.Key)) {
            cmbKey->setCurrentIndex(i);
            break;
        }
    txtAutoBetFile->setText(QString::fromStdString(row.Path));
    txtDescription->setText(QString::fromStdString(row.Description));
    picHotKeys->setFocus();
}

void frmHotKeys::Drop(double y)
{
    const std::string text = DropHotKeyRows(Grid, HotKeyRowAtY(Grid, y));
    // An empty result leaves the clipboard as it was, here and in the Copy and Cut commands.
    if (!text.empty()) SetClipboardText(text);
    AfterTableChange();
}

// --- The Edit menu and printing --------------------------------------------------------------

int frmHotKeys::EditTarget() const
{
    // Gives 1 for the grid, 2 for either text box and 0 for anything else. The menu commands cast
    // the focused widget to QLineEdit on a 2, so no other kind of widget may be given that number.
    QWidget* focused = QApplication::focusWidget();
    if (focused == picHotKeys) return 1;
    if (focused == txtAutoBetFile || focused == txtDescription) return 2;
    return 0;
}

void frmHotKeys::mnuEdit_Open()
{
    if (EditTarget() != 1) return;
    const HotKeyEditEnabling e = HotKeyEditMenuEnabling(Grid);
    mnuCut->setEnabled(e.Cut);
    mnuCopy->setEnabled(e.Copy);
    mnuDelete->setEnabled(e.Delete);
    mnuSelectAll->setEnabled(e.SelectAll);
    mnuPaste->setEnabled(e.Paste);
}

void frmHotKeys::mnuCopy_Click()
{
    const int target = EditTarget();
    if (target == 1) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::string text = CopyHotKeyRows(Grid);
        if (!text.empty()) SetClipboardText(text);
        QApplication::restoreOverrideCursor();
    } else if (target == 2) {
        auto* box = static_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box->selectedText().isEmpty()) SetClipboardText(box->selectedText().toStdString());
    }
}

void frmHotKeys::mnuCut_Click()
{
    const int target = EditTarget();
    if (target == 1) {
        const std::string text = CutHotKeyRows(Grid);
        if (!text.empty()) SetClipboardText(text);
        AfterTableChange();
    } else if (target == 2) {
        auto* box = static_cast<QLineEdit*>(QApplication::focusWidget());
        // Without a selection, del() would remove the character after the cursor, so Cut stops
        // here.
        if (box->selectedText().isEmpty()) return;
        SetClipboardText(box->selectedText().toStdString());
        box->del();
    }
}

void frmHotKeys::mnuPaste_Click()
{
    const int target = EditTarget();
    if (target == 1) {
        PasteHotKeyRows(Grid);
        AfterTableChange();
    } else if (target == 2) {
        // Inserting replaces the selected text, if there is any, and otherwise adds at the cursor.
        static_cast<QLineEdit*>(QApplication::focusWidget())->insert(QString::fromStdString(GetClipboardText()));
    }
}

void frmHotKeys::mnuDelete_Click()
{
    const int target = EditTarget();
    if (target == 1) {
        DeleteHotKeyRows(Grid);
        AfterTableChange();
    } else if (target == 2) {
        auto* box = static_cast<QLineEdit*>(QApplication::focusWidget());
        // With nothing selected, the character after the cursor is taken: in "AB" with the cursor
        // behind A, B goes. At the end of the text nothing is removed.
        if (!box->hasSelectedText()) box->setSelection(box->cursorPosition(), 1);
        box->del();
    }
}

void frmHotKeys::mnuSelectAll_Click()
{
    const int target = EditTarget();
    if (target == 1) {
        SelectAllHotKeyRows();
        // Only the colours of the rows change, so a repaint is enough and the scroll range can
        // stay.
        picHotKeys->PaintGrid();
    } else if (target == 2) {
        static_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
    }
}

void frmHotKeys::mnuPrint_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // An exception from printing is recorded and stops here. It does not reach Qt's event
        // loop, and the wait cursor is taken off below after a failure too.
        PrintHotKeys(ReportDateLine());
    } catch (...) {
        RecordCurrentException("Form Hot-Key Menu Print");
    }
    QApplication::restoreOverrideCursor();
}

// --- Frame -----------------------------------------------------------------------------------

bool frmHotKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Draws the sunken edges round the grid and the row of boxes on the client's background.
    // Returning false lets the client's own paint handling go on.
    if (watched == client && event->type() == QEvent::Paint) {
        QPainter p(client);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRect g = picHotKeys->geometry();
        DrawFormBevel(p, false, 2, g.x(), g.width(), g.y(), g.height());
        // The three boxes share one edge, measured from the key list's left side to the
        // description's right: 624 - 16 = 608 pixels.
        const int boxesWidth = txtDescription->geometry().right() - cmbKey->x();
        DrawFormBevel(p, false, 2, cmbKey->x(), boxesWidth, txtAutoBetFile->y(), txtAutoBetFile->height());
        DrawFormFrame(p, client->width(), client->height());
        return false;
    }
    // Presses on the window's background, the titles, the text boxes and the file button, and
    // opening the key list, leave insert mode.
    if (event->type() == QEvent::MouseButtonPress && watched != picHotKeys) LeaveInsertMode();
    return QMainWindow::eventFilter(watched, event);
}

void frmHotKeys::paintEvent(QPaintEvent* event) { QMainWindow::paintEvent(event); }

void frmHotKeys::closeEvent(QCloseEvent* event)
{
    Dragging = false;
    // The object lives on for a while after closing, so the timer is stopped here and not left to
    // the destructor.
    AutoScroll.stop();
    frame_->MarkClosed();
    // Cleared before the delayed deletion, so that a ShowHotKeysWindow call straight after closing
    // makes a new window and does not bring back the dying one.
    Window = nullptr;
    QMainWindow::closeEvent(event);
}

frmHotKeys* HotKeysWindow() { return Window.data(); }

void ShowHotKeysWindow(QWidget* mainWindow, bool ownedByMain)
{
    // The result of new is not kept because the constructor stores itself in Window. The two
    // arguments count only when a window is made; one that is already open is just brought to the
    // front.
    if (!Window) new frmHotKeys(SecondaryWindowOwner(mainWindow, ownedByMain));
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void CloseHotKeysWindow()
{
    if (Window) Window->close();
}
