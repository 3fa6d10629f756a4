/*
 * Edits a table of registers numbered 0 to 99, each with a value and a name, for one chosen seat.
 * PaintGrid draws the visible rows, while a single line edit floats over one cell, told by
 * boxRegister_ and the box's x position. Typing goes through EditBoxChanged straight into the
 * register; RefreshEditBox brings the register back into the box with refreshing_ set, so that it
 * is not stored again. Clicks and arrow keys end in PlaceEditBox. Font changes have to be followed
 * by LayOut, because rows and columns are measured from the font. A small panel chooses the four
 * registers on the table's rail.
 */
#include "ui/stats/frmCheckStacks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "platform/Platform.h"
#include "rules/RulesHooks.h"
#include "stats/BetTrendsViews.h"
#include "stats/CheckStackRegisters.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "table/draw/DrawTable.h"
#include "ui/FormPlacement.h"
#include "ui/TextBoxes.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {

const QColor White(255, 255, 255), Grey(128, 128, 128), LightGrey(192, 192, 192), Teal(0, 128, 128),
    Cyan(128, 255, 255), Magenta(255, 0, 255), PanelCyan(0, 255, 255);

QRect Design(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

// The widest value a register can hold, which sizes the value column.
const QString WidestValue = QStringLiteral("99-99999999999999.9999");

constexpr int HeadingsFontSize = 9;

}  // namespace

// The order matters: the headings come before the box, whose place is measured from them, and the
// panel before the loop that installs the event filter on its two buttons. Load comes when the
// widgets and menus exist, and the final LayOut and RefreshEditBox fit the box to the state it
// leaves.
frmCheckStacks::frmCheckStacks(QWidget* owner)
    : StatsWindow(QStringLiteral("CheckStacks"), 330, RefreshWindow::CheckStacks,
                  {&Stats.CheckStacksWindowOpen, &Stats.CheckStacksWindowLeft, &Stats.CheckStacksWindowTop,
                   &Stats.CheckStacksWindowWidth, &Stats.CheckStacksWindowHeight},
                  QSize(Px(240) * 2 + Px(9135), Px(960) + Px(5400) + Px(240)), true, owner)
{
    setObjectName(QStringLiteral("frmCheckStacks"));
    QWidget* c = client;
    gridFont_ = QFont(QStringLiteral("Arial"), HeadingsFontSize);
    // Plain pixels, as every drawing of the program.
    gridFont_.setStyleStrategy(QFont::NoAntialias);

    cmbPlayer = new QComboBox(c);
    cmbPlayer->setGeometry(Design(240, 240, 2295, 312));
    connect(cmbPlayer, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0) return;
        Stats.CheckStacksPlayer = cmbPlayer->itemData(index).toInt();
        // The box keeps its register and shows the new player's.
        picCheckStacks->update();
        RefreshEditBox();
    });

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignBottom;
    lblNum = MakeLabel(c, QStringLiteral("#"), QRect(Px(240), Px(690), Px(630) - Px(240) - 2, Px(960) - Px(690)),
                       Qt::black, QColor(), centred);
    lblValue = MakeLabel(c, QStringLiteral("Value"), QRect(Px(630), Px(690), Px(2520) - Px(630), Px(960) - Px(690)),
                         Qt::black, QColor(), centred);
    lblName = MakeLabel(c, QStringLiteral("Name"), QRect(Px(2520), Px(690), Px(9135) - Px(2520), Px(960) - Px(690)),
                        Qt::black, QColor(), centred);

    picCheckStacks = new StatsClient(c);
    QPalette pal = picCheckStacks->palette();
    pal.setColor(QPalette::Window, White);
    picCheckStacks->setPalette(pal);
    picCheckStacks->setGeometry(Design(240, 960, 9135, 5400));
    picCheckStacks->Paint = [this](QPainter& p) { PaintGrid(p); };
    picCheckStacks->installEventFilter(this);

    txtCheckStack = new QLineEdit(picCheckStacks);
    txtCheckStack->setFrame(false);
    txtCheckStack->setMaxLength(256);
    txtCheckStack->setTextMargins(0, 0, 0, 0);
    txtCheckStack->installEventFilter(this);
    connect(txtCheckStack, &QLineEdit::textChanged, this, [this] { EditBoxChanged(); });

    VScroll1 = new QScrollBar(Qt::Vertical, picCheckStacks);
    VScroll1->setRange(0, 75);
    VScroll1->setPageStep(25);
    VScroll1->setSingleStep(1);
    VScroll1->setGeometry(picCheckStacks->width() - Px(255), 0, Px(255), picCheckStacks->height());
    // With the box on register 12, rows of 16 pixels and a top row of 10 it stands at y 32;
    // scrolling to top row 20 puts it at -128, above the visible part, with its text and register
    // unchanged.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        Stats.CheckStacksTopRow = value;
        // The box keeps its register and moves with it, possibly out of sight.
        txtCheckStack->move(txtCheckStack->x(), (boxRegister_ - value) * RowHeight());
        picCheckStacks->update();
    });

    CreateSetStacksPanel();
    CreateMenus();
    AddHelpMenu();
    // The filter gives these widgets the Ctrl font keys too, which FontKey handles before the
    // widget sees the press.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbPlayer, VScroll1, cmdOK, cmdCancel}) w->installEventFilter(this);
    client->Paint = [this](QPainter& p) { Paint(p); };

    // The box starts on the value cell of register #0.
    txtCheckStack->setGeometry(ValueLeft() + 4, 0, ValueWidth() - 7, RowHeight() - 1);
    Load();
    // Load: the size entries get their key captions after the set-up.
    const char* keys[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    // The text after the tab is a display in the menu and binds nothing; FontKey answers these
    // keys.
    for (int i = 0; i < 3; ++i) mnuFontSize[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(keys[i]));
    LayOut();
    RefreshEditBox();
    txtCheckStack->setFocus();
}

void frmCheckStacks::CreateMenus()
{
    // The shortcuts belong to the window: the edit box leaves them to the menu (Ctrl+Z is the
    // zero values option, not an undo).
    auto entry = [this](QMenu* menu, const char* caption, QKeySequence key = QKeySequence()) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
            // Adding the action to the window as well puts it in actions(), the list eventFilter
            // searches when the edit box would claim a key for itself.
            addAction(a);
        }
        return a;
    };
    mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
    mnuCut = entry(mnuEdit, "C&ut\tCtrl+X", QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = entry(mnuEdit, "&Copy\tCtrl+C", QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = entry(mnuEdit, "&Paste\tCtrl+V", QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuDelete = entry(mnuEdit, "&Delete\tDel", QKeySequence(Qt::Key_Delete));
    mnuDeleteAll = entry(mnuEdit, "Delete &all\tShift+Del", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnuDeleteAllValues = entry(mnuEdit, "Delete all val&ues\tCtrl+U", QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuDeleteAllNames = entry(mnuEdit, "Delete all &names\tCtrl+N", QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EnableEditEntries(true); });
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] { EnableEditEntries(false); });

    connect(mnuCut, &QAction::triggered, this, [this] {
        // A shortcut can arrive while the combo or a panel box has the focus, so the clipboard
        // commands look where the focus is before they touch the edit box.
        if (QApplication::focusWidget() != txtCheckStack || !txtCheckStack->hasSelectedText()) return;
        SetClipboardText(txtCheckStack->selectedText().toStdString());
        // What the box still shows is what the register keeps.
        txtCheckStack->del();
    });
    connect(mnuCopy, &QAction::triggered, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (focus == txtCheckStack && txtCheckStack->hasSelectedText()) SetClipboardText(txtCheckStack->selectedText().toStdString());
        else if (focus == cmbPlayer) SetClipboardText(cmbPlayer->currentText().toStdString());
    });
    connect(mnuPaste, &QAction::triggered, this, [this] {
        if (QApplication::focusWidget() == txtCheckStack) txtCheckStack->insert(QString::fromStdString(GetClipboardText()));
    });
    connect(mnuDelete, &QAction::triggered, this, [this] {
        if (QApplication::focusWidget() == txtCheckStack) txtCheckStack->del();
    });
    connect(mnuDeleteAll, &QAction::triggered, this, [this] { AskAndClear(true, true); });
    connect(mnuDeleteAllValues, &QAction::triggered, this, [this] { AskAndClear(true, false); });
    connect(mnuDeleteAllNames, &QAction::triggered, this, [this] { AskAndClear(false, true); });

    mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuDisplayZero = entry(mnuOptions, "Display &zero values\tCtrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuDisplayZero->setCheckable(true);
    // Qt emits triggered for the user's choice and not for setChecked, so SetUpWindow can set the
    // tick without running this.
    connect(mnuDisplayZero, &QAction::triggered, this, [this](bool on) {
        Stats.CheckStacksShowZero = Flag(on);
        picCheckStacks->update();
        RefreshEditBox();
        if (QApplication::focusWidget() == txtCheckStack && !BoxInNameColumn()) txtCheckStack->selectAll();
    });
    mnuSetStacks = entry(mnuOptions, "&Set visible checkstacks\tCtrl+S", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSetStacks, &QAction::triggered, this, [this] { mnuSetStacks_Click(); });
    mnuFont = mnuOptions->addMenu(QStringLiteral("&Font"));
    mnuFontItalic = mnuFont->addAction(QStringLiteral("&Italic"));
    mnuFontBold = mnuFont->addAction(QStringLiteral("&Bold"));
    for (QAction* a : {mnuFontItalic, mnuFontBold}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a](bool on) {
            (a == mnuFontItalic ? Stats.CheckStacksFontItalic : Stats.CheckStacksFontBold) = Flag(on);
            Game.GameModified = FlagOn;
            ApplyGridFont();
            LayOut();
        });
    }
    mnuFont->addSeparator();
    const char* sizes[3] = {"&Smaller", "&Normal", "&Larger"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = mnuFont->addAction(QString::fromLatin1(sizes[i]));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
        mnuFontSize[static_cast<std::size_t>(i)] = a;
    }

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
}

void frmCheckStacks::CreateSetStacksPanel()
{
    picSetStacks = new QFrame(client);
    picSetStacks->setAutoFillBackground(true);
    QPalette pal = picSetStacks->palette();
    pal.setColor(QPalette::Window, PanelCyan);
    picSetStacks->setPalette(pal);
    picSetStacks->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picSetStacks->resize(Px(3375), Px(2895));
    Label1[4] = MakeLabel(picSetStacks,
                          QStringLiteral("The checkstack #'s entered here will appear on the main game table in clockwise order."),
                          Design(120, 90, 3135, 660), Qt::black, QColor(), Qt::AlignHCenter | Qt::AlignTop);
    Label1[4]->setWordWrap(true);
    const char* captions[4] = {"Set 1st checkstack to #", "Set 2nd checkstack to #", "Set 3rd checkstack to #",
                               "Set 4th checkstack to #"};
    for (int row = 0; row < 4; ++row) {
        const int top = 840 + 420 * row;
        const auto r = static_cast<std::size_t>(row);
        Label1[r] = MakeLabel(picSetStacks, QString::fromLatin1(captions[row]), Design(120, top, 2415, 300), Qt::black,
                              QColor(), Qt::AlignRight | Qt::AlignVCenter);
        // From the top down the boxes take the rail spots 4, 3, 2, 1: their clockwise order.
        QLineEdit* box = new QLineEdit(picSetStacks);
        box->setGeometry(Design(2595, top, 495, 300));
        box->setMaxLength(2);
        SetNumericKeyFilter(box, 0, false);
        connect(box, &QLineEdit::textChanged, box, [box] { ColorTextBoxBySign(box); });
        box->installEventFilter(this);
        // The index equals the rail spot, so row 0 fills entry 4 and row 3 entry 1; entry 0 gets
        // no box, which is why eventFilter tests for null.
        txtStackNum[static_cast<std::size_t>(4 - row)] = box;
    }
    cmdOK = new QPushButton(QStringLiteral("&Accept"), picSetStacks);
    cmdOK->setGeometry(Design(360, 2475, 1155, 330));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), picSetStacks);
    cmdCancel->setGeometry(Design(1860, 2475, 1155, 330));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        picSetStacks->hide();
        txtCheckStack->setFocus();
    });
    picSetStacks->hide();
}

// --- Geometry ---------------------------------------------------------------------------

int frmCheckStacks::RowHeight() const { return QFontMetrics(gridFont_).height() + 1; }
// The headings and the grid share a parent, so the difference turns a heading's x into a position
// inside the grid. The headings thereby define the columns for painting, clicks and the edit box.
int frmCheckStacks::ValueLeft() const { return lblValue->x() - picCheckStacks->x(); }
int frmCheckStacks::NameLeft() const { return lblName->x() - picCheckStacks->x(); }
int frmCheckStacks::ValueWidth() const { return QFontMetrics(gridFont_).horizontalAdvance(WidestValue); }
// No flag records the column: it is read from the box's x, so moving lblName can change the
// answer. Code that moves either has to set the key filter again, as LayOut and PlaceEditBox do.
bool frmCheckStacks::BoxInNameColumn() const { return txtCheckStack->x() >= NameLeft(); }

void frmCheckStacks::resizeEvent(QResizeEvent* event)
{
    StatsWindow::resizeEvent(event);
    LayOut();
}

void frmCheckStacks::LayOut()
{
    if (isMinimized() || picCheckStacks == nullptr) return;
    const int H = RowHeight();
    const int left = picCheckStacks->x(), top = picCheckStacks->y();
    const int bar = VScroll1->width();
    const int valueWidth = ValueWidth();
    // The grid fills the window below its top, with the left margin at the bottom and right.
    const int height = std::max(client->height() - top - left, H + 1);
    const int width = std::max(client->width() - 2 * left, lblValue->x() + lblValue->width() + bar - left);
    picCheckStacks->resize(width, height);
    VScroll1->setGeometry(width - bar, 0, bar, height);
    const CheckStacksRows rows = FigureCheckStacksRows(height, H);
    VScroll1->setPageStep(rows.LargeStep);
    // Lowering the maximum below the current row makes Qt pull the value down and emit
    // valueChanged, which moves the box and stores the new top row. The range is therefore set
    // before the box is placed from VScroll1->value() below.
    VScroll1->setMaximum(rows.Maximum);
    // The columns follow the font: the value column holds the widest value.
    lblValue->resize(valueWidth, lblValue->height());
    lblName->move(lblValue->x() + valueWidth - 1, lblName->y());
    const int nameWidth = left + width - lblName->x() - bar;
    lblName->resize(std::max(nameWidth, 1), lblName->height());
    lblName->setVisible(nameWidth >= 40);
    // The edit box takes the grid's font; a box left of the name column stands in the value column.
    // A box in the name column keeps its left edge, so a larger font can bring it into the
    // value column of its row.
    txtCheckStack->setFont(gridFont_);
    // Must follow the move of lblName, since NameLeft reads it. A box at 204 with the name column
    // at 200 counts as a name; if a larger font shifts the column to 220, it counts as a value and
    // snaps to the value column's edge.
    const bool valueColumn = NameLeft() > txtCheckStack->x();
    txtCheckStack->setGeometry(valueColumn ? ValueLeft() + 4 : txtCheckStack->x(), (boxRegister_ - VScroll1->value()) * H,
                               valueColumn ? valueWidth - 7 : 2000, H - 1);
    SetBoxKeyFilter();
    picSetStacks->move((client->width() - picSetStacks->width()) / 2, (client->height() - picSetStacks->height()) / 2);
    client->update();
    picCheckStacks->update();
}

void frmCheckStacks::ApplyGridFont()
{
    gridFont_.setItalic(Stats.CheckStacksFontItalic != 0);
    gridFont_.setBold(Stats.CheckStacksFontBold != 0);
    mnuFontItalic->setChecked(Stats.CheckStacksFontItalic != 0);
    mnuFontBold->setChecked(Stats.CheckStacksFontBold != 0);
    picCheckStacks->setFont(gridFont_);
}

void frmCheckStacks::mnuFontSize_Click(int index)
{
    // A click has already toggled its own entry and no action group ties the three together, so
    // they are cleared here and the one matching the final size is ticked below.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    int size = gridFont_.pointSize();
    switch (index) {
    case 0: size = std::max(size - 1, 6); break;
    case 1: size = HeadingsFontSize; break;
    case 2: size = std::min(size + 1, 12); break;
    // Index 3, used by SetUpWindow, applies the stored size instead of stepping it.
    default: size = UsableCheckStacksFontSize(Stats.CheckStacksFontSize); break;
    }
    gridFont_.setPointSize(size);
    picCheckStacks->setFont(gridFont_);
    // Only a new size changes the game.
    if (Stats.CheckStacksFontSize != size) Game.GameModified = FlagOn;
    Stats.CheckStacksFontSize = size;
    // A size of 8 ticks Smaller, 9 Normal and 10 Larger, whichever entry was clicked: going up
    // from 8 ends with Normal ticked.
    mnuFontSize[size == HeadingsFontSize ? 1 : size > HeadingsFontSize ? 2 : 0]->setChecked(true);
    LayOut();
}

// --- Filling and painting ---------------------------------------------------------------

void frmCheckStacks::SetUpWindow()
{
    Stats.CheckStacksPlayer = FillSinglePlayerCombo(cmbPlayer, Stats.CheckStacksPlayer);
    // Seat 0 has no rail to choose for.
    mnuSetStacks->setEnabled(Stats.CheckStacksPlayer != 0);
    if (Stats.CheckStacksPlayer == 0) picSetStacks->hide();

    for (std::int32_t* flag : {&Stats.CheckStacksFontItalic, &Stats.CheckStacksFontBold})
        *flag = Flag(*flag != 0);
    ApplyGridFont();
    // Storing the usable size first lets mnuFontSize_Click find no difference, so setting up the
    // window does not mark the game modified, provided a usable size maps to itself.
    Stats.CheckStacksFontSize = UsableCheckStacksFontSize(Stats.CheckStacksFontSize);
    mnuFontSize_Click(3);
    mnuDisplayZero->setChecked(Stats.CheckStacksShowZero != 0);
    // The saved row is tested against the maximum that LayOut works out inside mnuFontSize_Click,
    // so this line has to stay after that call. A row out of range is dropped, and the next line
    // stores the row really shown.
    if (Stats.CheckStacksTopRow >= 0 && Stats.CheckStacksTopRow <= VScroll1->maximum()) VScroll1->setValue(Stats.CheckStacksTopRow);
    Stats.CheckStacksTopRow = VScroll1->value();
    ShowFigures();
}

void frmCheckStacks::ShowFigures()
{
    picCheckStacks->update();
    // A roll or a bet change leaves a value being typed ("12.") alone while it still means what
    // the register holds.
    RefreshEditBox(true);
}

void frmCheckStacks::Paint(QPainter& p)
{
    DrawFormFrame(p, client->width(), client->height());
    DrawFormBevel(p, false, 2, picCheckStacks->x(), picCheckStacks->width(), picCheckStacks->y(), picCheckStacks->height());
}

void frmCheckStacks::PaintGrid(QPainter& p)
{
    const int H = RowHeight();
    const int V = ValueLeft(), N = NameLeft();
    const int width = VScroll1->x(), height = picCheckStacks->height();
    const SeatIndex seat = Stats.CheckStacksPlayer;
    const bool showZero = mnuDisplayZero->isChecked();
    p.setFont(gridFont_);
    p.setPen(Grey);
    p.drawLine(N - 1, 0, N - 1, height);
    int y = 0;
    // Each row is H pixels high, with a separating line in its last pixel. The loop also paints a
    // row cut off by the lower edge and ends at register 99; what is left below is filled white.
    for (int reg = VScroll1->value(); y < height && reg <= 99; ++reg, y += H) {
        p.setPen(LightGrey);
        p.drawLine(V, y + H - 1, width, y + H - 1);
        // The number cell, a raised button.
        p.setPen(Grey);
        p.drawLine(V - 1, y, V - 1, y + H - 1);
        p.setPen(Teal);
        p.drawLine(V - 2, y + 1, V - 2, y + H - 2);
        p.drawLine(0, y + H - 1, V - 2, y + H - 1);
        p.setPen(White);
        p.drawLine(0, y, V - 2, y);
        p.drawLine(0, y + 1, 0, y + H - 2);
        // A QRect made of two points includes both corners: with H at 16 the face covers y + 1 to
        // y + 14, leaving the highlight at y and the shadow at y + 15.
        p.fillRect(QRect(QPoint(1, y + 1), QPoint(V - 3, y + H - 2)), Cyan);
        const QString number = QString::number(reg);
        const int x = (lblNum->width() - p.fontMetrics().horizontalAdvance(number)) / 2 - 1;
        p.setPen(IsRailRegister(seat, reg) ? Magenta : Qt::black);
        p.drawText(QRect(x, y, V, H - 1), Qt::AlignLeft | Qt::AlignTop, number);

        // The value and the name.
        p.fillRect(QRect(QPoint(V, y), QPoint(N - 2, y + H - 2)), White);
        // The two white fills leave out x N - 1 and the row's last pixel, which keeps the column
        // line and the row line drawn before them.
        p.fillRect(QRect(QPoint(N, y), QPoint(width, y + H - 2)), White);
        const CheckStackRow row = FigureCheckStackRow(seat, reg, showZero);
        if (row.ShowValue) {
            p.setPen(ColorOf(row.Color));
            p.drawText(QRect(V + 4, y, N - V - 6, H - 1), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(row.Value));
        }
        p.setPen(Qt::black);
        p.drawText(QRect(N + 4, y, std::max(width - N - 4, 0), H - 1), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(row.Name));
    }
    if (y < height) p.fillRect(0, y, width, height - y, White);
}

// --- The edit box -----------------------------------------------------------------------

void frmCheckStacks::RefreshEditBox(bool keepSameValue)
{
    const SeatIndex seat = Stats.CheckStacksPlayer;
    const bool name = BoxInNameColumn();
    const QString text = QString::fromStdString(CheckStackBoxText(seat, boxRegister_, name, mnuDisplayZero->isChecked()));
    // The register's own text, zeros shown, is compared with what the typed text amounts to. For
    // "12." over a register of 12 both sides are the same, so the box keeps its point; an empty
    // box or a name is not held back this way.
    const bool same = keepSameValue && !name && !txtCheckStack->text().isEmpty() &&
                      CheckStackBoxText(seat, boxRegister_, false, true) ==
                          CheckStackValueText(txtCheckStack->text().toStdString());
    // setText emits textChanged at once, which runs EditBoxChanged; without the flag the text just
    // read would be stored again as if typed.
    refreshing_ = true;
    if (txtCheckStack->text() != text && !same) txtCheckStack->setText(text);
    // Called directly because an unchanged text emits no signal, yet its colour may be out of date
    // after a move to the other column.
    EditBoxChanged();
    refreshing_ = false;
}

void frmCheckStacks::EditBoxChanged()
{
    const SeatIndex seat = Stats.CheckStacksPlayer;
    if (BoxInNameColumn()) {
        QPalette pal = txtCheckStack->palette();
        pal.setColor(QPalette::Text, Qt::black);
        txtCheckStack->setPalette(pal);
        if (!refreshing_) StoreCheckStackName(seat, boxRegister_, txtCheckStack->text().toStdString());
        return;
    }
    ColorTextBoxBySign(txtCheckStack);
    if (refreshing_) return;
    StoreCheckStackValue(seat, boxRegister_, txtCheckStack->text().toStdString());
    if (IsRailRegister(seat, boxRegister_)) RedrawTableLayer();
}

// Takes a point inside the grid. The register comes from y and the scroll position, the column
// from x alone, so a click on the number cell goes to the value. Register and geometry must be set
// before RefreshEditBox, which asks for both. Until then the box still holds the old cell's text,
// and nothing stores it under the new register because moving a line edit emits no textChanged.
void frmCheckStacks::PlaceEditBox(int x, int y)
{
    txtCheckStack->hide();
    const int H = RowHeight();
    const bool name = x >= NameLeft();
    boxRegister_ = CheckStackRegisterAt(y, H, VScroll1->value());
    // The offset of 4 matches the text position in PaintGrid, and H - 1 leaves the row line
    // visible. Register 13 under top row 10 with rows of 16 pixels lands at y 48.
    txtCheckStack->setGeometry(name ? NameLeft() + 4 : ValueLeft() + 4, (boxRegister_ - VScroll1->value()) * H,
                               name ? 2000 : ValueWidth() - 7, H - 1);
    SetBoxKeyFilter();
    RefreshEditBox();
    txtCheckStack->show();
    txtCheckStack->setFocus();
    txtCheckStack->selectAll();
}

void frmCheckStacks::SetBoxKeyFilter()
{
    // Values take digits, one point with four decimals and a leading minus; names any key.
    SetNumericKeyFilter(txtCheckStack, BoxInNameColumn() ? -1 : 4, true);
    // The window's keys come before the filter.
    txtCheckStack->removeEventFilter(this);
    txtCheckStack->installEventFilter(this);
}

// The delay of 0 runs the selection after the current event is finished; a mouse press that gives
// the focus would otherwise set the cursor and drop the selection.
void frmCheckStacks::SelectEditBoxText()
{
    QTimer::singleShot(0, txtCheckStack, [box = txtCheckStack] { box->selectAll(); });
}

// Returns true for a key it has used up, which keeps it from the line edit. Left and Right change
// the column and do not move the text cursor; pressed towards a column the box is already in, they
// just select the text.
bool frmCheckStacks::EditBoxKey(int key)
{
    const int H = RowHeight();
    const int boxTop = txtCheckStack->y();
    auto move = [this, H](CheckStackMove m) {
        const CheckStacksRows rows{0, VScroll1->pageStep(), VScroll1->maximum()};
        const CheckStackCursor to =
            MoveCheckStackCursor({boxRegister_, VScroll1->value()}, m, rows, H, picCheckStacks->height());
        // The scroll bar moves first, since PlaceEditBox works out the register from its value and
        // y. For register 30 with top row 6 and rows of 16 pixels, y is 384, which is 24 rows
        // below the top one and so register 30 again.
        VScroll1->setValue(to.TopRow);
        PlaceEditBox(txtCheckStack->x(), (to.Register - to.TopRow) * H);
    };
    switch (key) {
    case Qt::Key_PageUp: move(CheckStackMove::PageUp); break;
    case Qt::Key_PageDown: move(CheckStackMove::PageDown); break;
    case Qt::Key_Up: move(CheckStackMove::Up); break;
    case Qt::Key_Down: move(CheckStackMove::Down); break;
    case Qt::Key_Left:
        if (BoxInNameColumn()) PlaceEditBox(ValueLeft() + 10, boxTop);
        break;
    case Qt::Key_Right:
        if (!BoxInNameColumn()) PlaceEditBox(NameLeft() + 10, boxTop);
        break;
    default: return false;
    }
    txtCheckStack->selectAll();
    return true;
}

// Ctrl with the main keyboard's minus, 0 and = keys; the keypad's are not bound.
bool frmCheckStacks::FontKey(const QKeyEvent* key)
{
    // The keypad adds its own modifier bit, so this exact comparison turns its keys down, as it
    // does Ctrl with Shift.
    if (key->modifiers() != Qt::ControlModifier) return false;
    switch (key->key()) {
    case Qt::Key_Minus: mnuFontSize_Click(0); return true;
    case Qt::Key_0: mnuFontSize_Click(1); return true;
    case Qt::Key_Equal: mnuFontSize_Click(2); return true;
    default: return false;
    }
}

// Sees events before the filtered widgets do, and returning true ends their handling. A key press
// goes to FontKey first, whichever filtered widget has the focus, then to EditBoxKey for the edit
// box; a false answer lets the widget treat the key as usual. Mouse presses on the grid are used
// up here to move the box.
bool frmCheckStacks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == txtCheckStack) {
        // The window's menu keys win over the box's own editing keys.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* a : actions())
            if (a->shortcut() == pressed) {
                // QLineEdit would accept the override for its own editing keys such as Ctrl+Z, and
                // the shortcut would not fire. Ignoring the event and returning true withholds it
                // from the box and lets the menu action run.
                event->ignore();
                return true;
            }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FontKey(key)) return true;
        if (watched == txtCheckStack) return EditBoxKey(key->key());
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtCheckStack) SelectEditBoxText();
        for (QLineEdit* box : txtStackNum)
            if (box != nullptr && watched == box) QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (watched == picCheckStacks) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            PlaceEditBox(at.x(), at.y());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            mnuSetStacks_Click();
            return true;
        }
    }
    return StatsWindow::eventFilter(watched, event);
}

void frmCheckStacks::keyPressEvent(QKeyEvent* event)
{
    if (!FontKey(event)) StatsWindow::keyPressEvent(event);
}

void frmCheckStacks::EnableEditEntries(bool opening)
{
    // Shown as the focus allows while the menu is open; the keys always reach the commands,
    // which look at the focus themselves.
    QWidget* focus = QApplication::focusWidget();
    // Qt does not fire the shortcut of a disabled action, so closing the menu enables the four
    // entries again.
    const bool box = !opening || focus == txtCheckStack;
    for (QAction* a : {mnuCut, mnuPaste, mnuDelete}) a->setEnabled(box);
    mnuCopy->setEnabled(box || focus == cmbPlayer);
}

void frmCheckStacks::RedrawTableLayer()
{
    if (RulesHooks.RedrawLayout) RulesHooks.RedrawLayout();
}

// Clears the current seat's registers after a question whose default answer is No. The callers
// pass at least one flag as true, since the wording takes a false values flag to mean names.
void frmCheckStacks::AskAndClear(bool values, bool names)
{
    const std::string what = values && names ? "values and names" : values ? "values" : "names";
    const std::string title = values && names ? "Delete All" : values ? "Delete All Values" : "Delete All Names";
    if (AskUser("Are you sure you want to delete all the CheckStack " + what + " for " +
                    cmbPlayer->currentText().toStdString() + "?",
                title, 105, MbYes | MbNo | MbPictureQuestion | MbDefaultNo) == AnswerNo)
        return;
    ClearCheckStacks(Stats.CheckStacksPlayer, values, names);
    ShowFigures();
    if (values) RedrawTableLayer();
}

// --- Set visible checkstacks ------------------------------------------------------------

void frmCheckStacks::mnuSetStacks_Click()
{
    const SeatIndex seat = Stats.CheckStacksPlayer;
    // A double click in the grid reaches this method even while the menu entry is disabled, so the
    // seat is tested here too.
    if (seat < 1 || seat > PlayerSeatCount) return;
    // The map holds slot numbers counted from FirstCheckStack, and the subtraction gives the
    // register number: a slot of FirstCheckStack + 7 shows as 7.
    for (int spot = 1; spot <= 4; ++spot)
        txtStackNum[static_cast<std::size_t>(spot)]->setText(
            QString::number(Game.RailSlotMap[static_cast<std::size_t>(SeatSlotIndex(seat, spot))] - FirstCheckStack));
    picSetStacks->show();
    picSetStacks->raise();
    txtStackNum[4]->setFocus();
}

void frmCheckStacks::cmdOK_Click()
{
    std::array<std::string, 5> boxes;
    for (int spot = 1; spot <= 4; ++spot)
        boxes[static_cast<std::size_t>(spot)] = txtStackNum[static_cast<std::size_t>(spot)]->text().toStdString();
    // A result above 0 is the spot whose box was refused: the panel stays open with the focus on
    // that box.
    const int refused = AcceptRailStacks(Stats.CheckStacksPlayer, boxes);
    if (refused > 0) {
        txtStackNum[static_cast<std::size_t>(refused)]->setFocus();
        return;
    }
    // The whole table is drawn again with the rail's new stacks.
    if (MainTableWindowExists()) {
        DrawTable();
        if (MainTableWindow()->picLayout) MainTableWindow()->picLayout->update();
    }
    picSetStacks->hide();
    // The rail's registers have their numbers in magenta, so a new choice changes the grid as
    // well.
    picCheckStacks->update();
    txtCheckStack->setFocus();
}

void frmCheckStacks::mnuPrint_Click() { PrintCheckStacksReport(Stats.CheckStacksPlayer, mnuDisplayZero->isChecked()); }
