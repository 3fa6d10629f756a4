/*
 * Draws the dice probability table into an off-screen canvas and edits it through one line edit
 * that is moved over the chosen cell. Rows 1 to 11 stand for the totals 2 to 12, with the total in
 * column 1 and its outcomes to the right; rows 12 and 13 hold the faces of the two dice. Mouse and
 * arrow keys both lead to SelectProbabilityCell, which commits a changed entry before moving on.
 * The table and its file path live in Dice and the display mode in Configure, so a change there
 * shows once DrawProbabilityCells has run.
 */
#include "ui/config/ProbabilityPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/ProbabilityPrint.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "core/Types.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "dice/ProbabilityFile.h"
#include "game/FileDialog.h"
#include "platform/Printer.h"
#include "ui/TextBoxes.h"
#include "ui/config/frmConfigure.h"

namespace {

constexpr CanvasColor Cyan = 0xFFFF00;         // red 0, green 255, blue 255 (red in the low byte)
constexpr CanvasColor Black = 0x000000;
constexpr CanvasColor PageGrey = 0xC0C0C0;
const char* const ProbabilityFileTypes[2] = {"Probability files (*.prb)", "All files (*.*)"};

// Twips of the page's design to its pixels.
constexpr int Px(int twips) { return twips / 15; }

// A PrintColor holds red in its low byte while QColor takes red first, so 0x0000FF becomes
// QColor(255, 0, 0).
QColor QtPalette(int index)
{
    const PrintColor c = PaletteColor(index);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A box outlined in black, both corners included.
void Outline(Canvas& c, int left, int top, int right, int bottom)
{
    FillRectangle(c, left, top, right + 1, top + 1, Black);
    FillRectangle(c, left, bottom, right + 1, bottom + 1, Black);
    FillRectangle(c, left, top, left + 1, bottom + 1, Black);
    FillRectangle(c, right, top, right + 1, bottom + 1, Black);
}

// The font size is set before TextWidth measures, or the text would sit off centre. A text 20 wide
// about centre 24 starts at 14.
void TextCentredOn(Canvas& c, double centre, double top, const QString& text, double points)
{
    c.Font.Size = points;
    c.ForeColor = Black;
    c.CurrentX = centre - TextWidth(c, text) / 2;
    c.CurrentY = top;
    PrintText(c, text);
}

// The diamond is widest at row 6 (total 7), with columns 1 to 7, and loses a column per row away
// from it: row 4 gives 7 - 2 = 5, rows 1 and 11 give 2.
int LastColumnOfRow(int row) { return row >= 12 ? 7 : 7 - std::abs(6 - row); }
// In the face rows column 1 holds the die's name, not a probability, so their cells start at
// column 2.
int FirstColumnOfRow(int row) { return row >= 12 ? 2 : 1; }

FileDialogRequest ProbabilityRequest(const char* caption)
{
    FileDialogRequest request;
    request.Caption = caption;
    request.FileTypes = {ProbabilityFileTypes[0], ProbabilityFileTypes[1]};
    request.HelpId = 600;
    return request;
}

}  // namespace

// The order of building matters: the grid's geometry is read from the name label, the check box
// and the unlock button, the editor takes its size from the cells, and the caption is placed with
// CellTop. Moving one of those controls therefore moves or resizes the grid.
ProbabilityPage::ProbabilityPage(frmConfigure* dialog) : ConfigPage(dialog, PageProbability)
{
    lblPrbFileName = new QLabel(QStringLiteral("untitled"), this);
    lblPrbFileName->setGeometry(8, 4, PageWidth - 16, 24);
    lblPrbFileName->setAlignment(Qt::AlignCenter);
    QFont nameFont(QStringLiteral("Arial"), 12, QFont::Bold);
    lblPrbFileName->setFont(nameFont);

    chkUseSkewedProbability = new QCheckBox(QStringLiteral(" Use the probabilities depicted here."), this);
    chkUseSkewedProbability->setGeometry(Px(5160), Px(480), Px(3495), Px(255));
    connect(chkUseSkewedProbability, &QCheckBox::toggled, this,
            [](bool on) { Dice.UseSkewedProbabilities = Flag(on); });
    const char* notes[2] = {"Note:  If this box is UNchecked the", "true probabilities will be used."};
    for (int i = 0; i < 2; ++i) {
        lblNote[i] = new QLabel(QString::fromLatin1(notes[i]), this);
        lblNote[i]->setGeometry(Px(5280), Px(i == 0 ? 750 : 990), Px(3300), 16);
        lblNote[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    lblPercentageDice = new QLabel(QStringLiteral("Percentage Dice"), this);
    lblPercentageDice->setGeometry(410, 97, 160, 18);
    lblPercentageDice->setAlignment(Qt::AlignCenter);
    lblPercentageDice->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));

    auto* modes = new QButtonGroup(this);
    const char* captions[4] = {" Show as percentage", " Show as +/- from true %", " Show as # rolls out of:",
                               " Show as +/- from true rolls out of:"};
    for (int i = 0; i < 4; ++i) {
        optProbability[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        // The third button runs from x 344 to 504, where txtRollsOutOf begins on the same row; the
        // fourth has no box beside it and can be wider.
        optProbability[i]->setGeometry(Px(5160), Px(3285 + 300 * i), i == 3 ? 225 : 160, 20);
        modes->addButton(optProbability[i], i);
        // A new choice fires toggled twice, off for the old button and on for the new one; the off
        // call is dropped so that the cells are redrawn once. The button's index is itself the
        // display mode.
        connect(optProbability[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || Configure.FillingControls) return;
            Configure.ProbabilityDisplayMode = i;
            DrawProbabilityCells();
        });
    }
    txtRollsOutOf = MakeSettingBox(this, Px(7560), Px(3840), Px(960), 4, false, 7);
    txtRollsOutOf->setText(QStringLiteral("36"));
    connect(txtRollsOutOf, &QLineEdit::textChanged, this, [this] { ColorTextBoxBySign(txtRollsOutOf); });
    txtRollsOutOf->installEventFilter(this);

    cmdUnLock = new QPushButton(QStringLiteral("Unlock All Cells"), this);
    cmdUnLock->setGeometry(8, 268, 160, 24);
    // The redraw also reloads the editor, whose background decides whether it accepts text.
    connect(cmdUnLock, &QPushButton::clicked, this, [this] {
        UnlockAllProbabilityCells();
        DrawProbabilityCells();
    });

    // Grid geometry.
    gridLeft_ = cmdUnLock->x();
    // Seven columns share the page width less two margins, taken from the name label's x, and six
    // gaps of 2 pixels (12).
    cellWidth_ = static_cast<int>(RoundHalfEven((PageWidth - 2.0 * lblPrbFileName->x() - 12) / 7.0));
    QFont measure(QStringLiteral("Arial"));
    measure.setPointSizeF(12);
    cellHeight_ = QFontMetrics(measure).height();
    // The first total row lines up with the check box at y 32; the face rows start at 268 + 24 +
    // 12 = 304, below the unlock button.
    totalsTop_ = chkUseSkewedProbability->y();
    facesTop_ = cmdUnLock->y() + cmdUnLock->height() + 12;
    CreateCanvas(grid_, PageWidth, PageHeight, PageGrey);

    // The cell editor.
    txtPercent = new QLineEdit(this);
    txtPercent->setFrame(false);
    txtPercent->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // The editor starts 34 pixels into a cell, so a width of cellWidth_ - 36 keeps it inside the
    // right border.
    txtPercent->setGeometry(0, 0, cellWidth_ - 36, cellHeight_ - 3);
    SetNumericKeyFilter(txtPercent, 3, true);
    // A locked cell takes no text by any road.
    SetTextRule(
        txtPercent,
        [this](const QString& text) {
            return !EditorLocked() && NumericTextPasses(text.toStdString(), 3, true, TextLimit(txtPercent));
        },
        BoxHolds::Number);
    txtPercent->installEventFilter(this);   // after the key filter, so it sees the keys first
    connect(txtPercent, &QLineEdit::textChanged, this, [this] { ColorTextBoxBySign(txtPercent); });

    // The axis panels, hidden over the grid.
    picAxisDie1 = MakeCyanBox(this, Px(135), Px(480), Px(3585), Px(4050));
    picAxisDie2 = MakeCyanBox(this, Px(4935), Px(480), Px(3585), Px(4050));
    picAxis = MakeCyanBox(this, Px(3705), Px(480), Px(1245), Px(4050));
    auto buildDie = [this](QWidget* panel, const char* heading, QLineEdit*& box, std::array<QRadioButton*, 3>& axes) {
        auto* title = new QLabel(QString::fromLatin1(heading), panel);
        title->setGeometry(0, 12, panel->width(), 28);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
        auto* caption = new QLabel(QStringLiteral("Shooter's effectiveness:"), panel);
        caption->setGeometry(16, 64, 140, 21);
        box = MakeSettingBox(panel, 158, 64, 52, 2, false, 6);
        box->setText(QStringLiteral("0"));
        // The lambda copies the pointer, so box must have been assigned before this line.
        connect(box, &QLineEdit::textChanged, this, [box] { ColorTextBoxBySign(box); });
        auto* percent = new QLabel(QStringLiteral("%"), panel);
        percent->setGeometry(214, 64, 16, 21);
        auto* group = new QButtonGroup(panel);
        const char* names[3] = {" About the 1-6 axis", " About the 2-5 axis", " About the 3-4 axis"};
        // The index is what AcceptAxis passes to ComputeAxisDice, so the order of the names
        // carries meaning: 0 is the 1-6 axis, 1 the 2-5 axis, 2 the 3-4 axis.
        for (int i = 0; i < 3; ++i) {
            axes[i] = new QRadioButton(QString::fromLatin1(names[i]), panel);
            axes[i]->setGeometry(40, 116 + 32 * i, 170, 22);
            group->addButton(axes[i], i);
        }
        axes[0]->setChecked(true);
    };
    buildDie(picAxisDie1, "1st Die", txtDie1SE, optDie1Axis);
    buildDie(picAxisDie2, "2nd Die", txtDie2SE, optDie2Axis);
    cmdAxisCancel = new QPushButton(QStringLiteral("Cancel"), picAxis);
    cmdAxisCancel->setGeometry(Px(120), Px(1560), picAxis->width() - 16, 25);
    cmdAxisOK = new QPushButton(QStringLiteral("Accept"), picAxis);
    cmdAxisOK->setGeometry(Px(120), Px(2040), picAxis->width() - 16, 25);
    connect(cmdAxisCancel, &QPushButton::clicked, this, &ProbabilityPage::CancelAxis);
    connect(cmdAxisOK, &QPushButton::clicked, this, &ProbabilityPage::AcceptAxis);
    for (QWidget* panel : {picAxisDie1, picAxisDie2, picAxis}) panel->hide();

    // Text placed by the font's metrics. The notes end where the axis panels do, so that none
    // of their text shows beside the open panels.
    const int panelsRight = picAxisDie2->x() + picAxisDie2->width();
    for (QLabel* note : lblNote)
        note->setGeometry(note->x(), note->y(), panelsRight - note->x(), QFontMetrics(note->font()).height());
    // The caption stands in the free corner over cell 5.1 (the first cell of column 6), clear
    // of its border.
    const int captionHeight = QFontMetrics(lblPercentageDice->font()).height();
    lblPercentageDice->setGeometry(lblPercentageDice->x(), CellTop(5) - 2 - captionHeight, lblPercentageDice->width(),
                                   captionHeight);

    // The dialog's menus.
    frmConfigure* d = Dialog();
    // mnuNew stands for the whole set: if it is null, none of the six entries is connected, so the
    // dialog must make its menus before this page.
    if (d && d->mnuNew) {
        connect(d->mnuNew, &QAction::triggered, this, &ProbabilityPage::FileNew);
        connect(d->mnuOpen, &QAction::triggered, this, &ProbabilityPage::FileOpen);
        connect(d->mnuSave, &QAction::triggered, this, &ProbabilityPage::FileSave);
        connect(d->mnuSaveAs, &QAction::triggered, this, &ProbabilityPage::FileSaveAs);
        connect(d->mnuPrint, &QAction::triggered, this, &ProbabilityPage::FilePrint);
        connect(d->mnuAxes, &QAction::triggered, this, &ProbabilityPage::ShowAxisPanels);
    }
    // The file dialog reads the chosen file itself and stays open after a refused one.
    RegisterFileDialogAction("Open Probability File", {true, [](const std::string& path) {
                                 return OpenProbabilityFile(path, true);
                             }});
}

int ProbabilityPage::CellLeft(int column) const { return gridLeft_ + (cellWidth_ + 2) * (column - 1); }

int ProbabilityPage::CellTop(int row) const
{
    // The totals and the faces are two blocks with their own tops. With a cellHeight_ of 18, row 3
    // lies at 32 + 20 * 2 = 72 and row 13 at 304 + 20 = 324.
    return row <= 11 ? totalsTop_ + (cellHeight_ + 2) * (row - 1) : facesTop_ + (cellHeight_ + 2) * (row - 12);
}

// The grid must come first because it clears the canvas, values included. The cells follow, and
// their redraw brings the editor up to date before a cell is selected.
void ProbabilityPage::LoadControls()
{
    DrawProbabilityGrid();
    DrawProbabilityCells();
    const int column = ProbabilityCurrentColumn(), row = ProbabilityCurrentRow();
    // The offsets 31 and 1 give the first point inside a cell that SelectProbabilityCell accepts.
    // Without a valid current cell the choice falls on column 1, row 6, which is the total 7.
    if (IsProbabilityCell(column, row)) SelectProbabilityCell(0, CellLeft(column) + 31, CellTop(row) + 1);
    else SelectProbabilityCell(0, CellLeft(1) + 31, CellTop(6) + 1);
    ShowModeCaption();
    txtRollsOutOf->setText(QString::fromStdString(GeneralNumber(Dice.RollsOutOf)));
    ColorTextBoxBySign(txtRollsOutOf);
    chkUseSkewedProbability->setChecked(Dice.UseSkewedProbabilities != 0);
    const std::int32_t mode = Configure.ProbabilityDisplayMode;
    // A stored mode outside 0 to 3 has no button, so the buttons stay as they are.
    if (mode >= 0 && mode <= 3) optProbability[mode]->setChecked(true);
    ShowTableFileName();
}

void ProbabilityPage::DrawProbabilityGrid()
{
    Canvas& c = grid_;
    ClearCanvas(c);
    const int w = cellWidth_, h = cellHeight_;
    for (int t = 2; t <= 12; ++t) {
        // Total t lies in row t - 1, so 7 goes to row 6.
        const int y = CellTop(t - 1);
        // The fill comes before the outlines, or it would cover their lines. The two boxes share
        // the line at gridLeft_ + 30.
        FillRectangle(c, gridLeft_, y, gridLeft_ + 31, y + h + 1, Cyan);
        Outline(c, gridLeft_, y, gridLeft_ + 30, y + h);
        Outline(c, gridLeft_ + 30, y, gridLeft_ + w, y + h);
        TextCentredOn(c, gridLeft_ + 16, y + 1, QString::number(t), 12);
    }
    auto label = [&](int column, int row, const QString& text) {
        const int x = CellLeft(column), y = CellTop(row);
        FillRectangle(c, x, y, x + 31, y + h + 1, Cyan);
        Outline(c, x, y, x + 30, y + h);
        Outline(c, x, y, x + w, y + h);
        TextCentredOn(c, x + 16, y + 3, text, 8.25);
    };
    // These bounds describe the same diamond as LastColumnOfRow: column 2 spans rows 1 to 11,
    // column 5 rows 4 to 8, and column 7 has row 6 alone.
    for (int column = 2; column <= 7; ++column)
        for (int row = column - 1; row <= 13 - column; ++row)
            label(column, row,
                  QStringLiteral("%1.%2").arg(OutcomeDie1(column, row)).arg(OutcomeDie2(column, row)));
    // The die's name takes the full width of column 1 and a face stands one column further than
    // its number: face 3 of the 2nd die is column 4, row 13.
    for (int row = 12; row <= 13; ++row) {
        const int y = CellTop(row);
        FillRectangle(c, gridLeft_, y, gridLeft_ + w + 1, y + h + 1, Cyan);
        Outline(c, gridLeft_, y, gridLeft_ + w, y + h);
        TextCentredOn(c, gridLeft_ + w / 2.0, y + 1, row == 12 ? QStringLiteral("1st Die") : QStringLiteral("2nd Die"), 12);
        for (int face = 1; face <= 6; ++face) label(face + 1, row, QString::number(face));
    }
    c.Font.Size = 8.25;
    update();
}

void ProbabilityPage::DrawProbabilityCell(int column, int row)
{
    Canvas& c = grid_;
    const int x0 = CellLeft(column), y0 = CellTop(row);
    int fore = 0, back = 15;
    const std::string text =
        FormatProbabilityCell(column, row, Configure.ProbabilityDisplayMode, Dice.RollsOutOf, fore, back);
    // The fill starts after the label's right line and stops before the cell's right border, so
    // what DrawProbabilityGrid painted stays intact.
    FillRectangle(c, x0 + 31, y0 + 1, x0 + cellWidth_, y0 + cellHeight_, PaletteColor(back));
    c.Font.Size = 8.25;
    c.Font.Bold = false;
    // A text too wide for the cell loses characters from its right end until it fits; the empty
    // test ends the loop when nothing fits. The font is set beforehand because the width depends
    // on it.
    QString shown = QString::fromStdString(text);
    while (!shown.isEmpty() && TextWidth(c, shown) >= cellWidth_ - 30) shown.chop(1);
    c.ForeColor = PaletteColor(fore);
    c.CurrentX = x0 + 34;
    c.CurrentY = y0 + 3;
    if (!shown.isEmpty()) PrintText(c, shown);
    c.ForeColor = Black;
    update(x0, y0, cellWidth_ + 1, cellHeight_ + 1);
}

void ProbabilityPage::DrawProbabilityCells()
{
    // AcceptAxis sets this flag while it changes the table, so a redraw requested meanwhile does
    // nothing, and the editor isn't reloaded either.
    if (dontDraw_) return;
    for (int row = 1; row <= 13; ++row)
        for (int column = FirstColumnOfRow(row); column <= LastColumnOfRow(row); ++column) DrawProbabilityCell(column, row);
    // This replaces whatever the editor holds, so an entry that is to be kept must be committed
    // before the redraw.
    LoadProbabilityEditor(ProbabilityCurrentColumn(), ProbabilityCurrentRow());
    ShowModeCaption();
}

// Shows the cell's value in the editor just as the grid shows it. editorTag_ remembers that text,
// and a later difference between the two means an edit is pending.
void ProbabilityPage::LoadProbabilityEditor(int column, int row)
{
    if (!IsProbabilityCell(column, row)) return;
    int fore = 0, back = 15;
    const QString text = QString::fromStdString(
        FormatProbabilityCell(column, row, Configure.ProbabilityDisplayMode, Dice.RollsOutOf, fore, back));
    txtPercent->setText(text);
    // The colours are applied after setText because its textChanged handler, ColorTextBoxBySign,
    // runs first; this way FormatProbabilityCell's choice stands.
    QPalette palette = txtPercent->palette();
    palette.setColor(QPalette::Text, QtPalette(fore));
    palette.setColor(QPalette::Base, QtPalette(back));
    txtPercent->setPalette(palette);
    editorTag_ = text;
}

// The lock is read from the editor's background and not from the table: ToggleCurrentLock gives
// colour 14 to a locked cell and 15 to an unlocked one. Recolouring the background elsewhere would
// change what the editor accepts.
bool ProbabilityPage::EditorLocked() const
{
    return txtPercent->palette().color(QPalette::Base) == QtPalette(14);
}

// Looks for the cell whose value area contains the point. A point on a label, a border or a gap,
// or outside the diamond, changes nothing and leaves a pending edit pending.
void ProbabilityPage::SelectProbabilityCell(int button, double x, double y)
{
    const int a = static_cast<int>(RoundHalfEven(cmdUnLock->x() + 30.0));
    int column = 0, row = 0;
    for (int c = 1; c <= 7; ++c) {
        // The value area begins 30 pixels into a cell. With the button at x 8 and a cellWidth_ of
        // 78, column 2 begins at 38 + 80 = 118 and takes points between 118 and 166, ends
        // excluded.
        const double left = a + (cellWidth_ + 2.0) * (c - 1);
        if (left < x && x < left + cellWidth_ - 30) {
            column = c;
            // From here on x is the cell's own edge instead of the clicked point, so the editor
            // lands in the same place wherever the click fell; y is treated likewise below.
            x = left;
            break;
        }
    }
    for (int r = 1; r <= 13; ++r) {
        const double top = CellTop(r);
        if (top < y && y < top + cellHeight_) {
            row = r;
            y = top;
            break;
        }
    }
    if (column == 0 || row == 0 || !IsProbabilityCell(column, row)) return;
    // CommitEditor writes to the current cell, so it must run before SetProbabilityCurrentCell, or
    // the old cell's entry would go into the new one.
    if (txtPercent->text() != editorTag_) CommitEditor();
    SetProbabilityCurrentCell(column, row);
    LoadProbabilityEditor(column, row);
    // x is already 30 past the cell's left edge, so the editor lands at 34 and 3, where
    // DrawProbabilityCell prints the value.
    txtPercent->move(static_cast<int>(x) + 4, static_cast<int>(y) + 3);
    if (button == 2) ToggleCurrentLock();
    if (!Configure.FillingControls) {
        txtPercent->setFocus();
        txtPercent->selectAll();
    }
}

// Hands the entry to ApplyProbabilityEdit, then redraws from the table, which also resets the
// editor's text and tag.
void ProbabilityPage::CommitEditor()
{
    // Losing the focus commits as well, and the message box below can take the focus while this
    // call is still running; the flag stops a second commit inside the first.
    if (committing_) return;
    committing_ = true;
    const int column = ProbabilityCurrentColumn(), row = ProbabilityCurrentRow();
    ProbabilityRefusal why = ProbabilityRefusal::None;
    // The rolls figure is read from the box, so a number typed there counts even before
    // StoreRollsOutOf has put it in Dice.
    ApplyProbabilityEdit(column, row, ReadProbabilityEntry(txtPercent->text().toStdString()) * 1000, 0,
                         Configure.ProbabilityDisplayMode, LeadingNumber(txtRollsOutOf->text().toStdString()), &why);
    DrawProbabilityCells();
    // A refused value is back to the old one in the grid; the user hears why.
    if (why != ProbabilityRefusal::None)
        AskUser(ProbabilityRefusalText(why), "Value Not Changed", 600, MbOk | MbPictureAlert);
    committing_ = false;
}

void ProbabilityPage::ToggleCurrentLock()
{
    const int column = ProbabilityCurrentColumn(), row = ProbabilityCurrentRow();
    ToggleProbabilityLock(column, row);
    QPalette palette = txtPercent->palette();
    // The table is indexed row first, the reverse of the column, row order of the methods'
    // arguments. The text isn't reloaded, so a half-typed entry survives the toggle.
    palette.setColor(QPalette::Base, QtPalette(Dice.ProbabilityTable[row][column].Flags > 0 ? 14 : 15));
    txtPercent->setPalette(palette);
    DrawProbabilityCell(column, row);
}

// Works out the neighbouring cell, wrapping at the ends, and passes a point inside it to
// SelectProbabilityCell, which commits and moves.
void ProbabilityPage::MoveByArrow(int key)
{
    int c = ProbabilityCurrentColumn(), r = ProbabilityCurrentRow();
    const bool faces = r >= 12;
    switch (key) {
    case Qt::Key_Left:
        // Face rows circle through columns 2 to 7, the other rows from column 1 to their last: in
        // row 4, Left from column 1 leads to column 5.
        if (faces) c = c > 2 ? c - 1 : 7;
        else c = c > 1 ? c - 1 : LastColumnOfRow(r);
        break;
    case Qt::Key_Right:
        if (faces) c = c < 7 ? c + 1 : 2;
        else c = c < LastColumnOfRow(r) ? c + 1 : 1;
        break;
    case Qt::Key_Up:
        // From column 2 on, the diamond's rows and the two face rows form one ring. In column 4,
        // Up from row 3 leads to 13, then 12, then 13 - 4 = 9. Column 1 has no face cells and
        // circles through rows 1 to 11.
        if (faces) r = r == 13 ? 12 : 13 - c;
        else if (c == 1) r = r > 1 ? r - 1 : 11;
        else r = r > c - 1 ? r - 1 : 13;
        break;
    case Qt::Key_Down:
        // The same ring downwards: in column 4, row 9 leads to 12, then 13, then 4 - 1 = 3.
        if (faces) r = r == 12 ? 13 : c - 1;
        else if (c == 1) r = r < 11 ? r + 1 : 1;
        else r = r < 13 - c ? r + 1 : 12;
        break;
    default: return;
    }
    SelectProbabilityCell(0, cmdUnLock->x() + (cellWidth_ + 2.0) * (c - 1) + 31, CellTop(r) + 1);
    txtPercent->selectAll();
}

void ProbabilityPage::StoreRollsOutOf()
{
    Dice.RollsOutOf = LeadingNumber(txtRollsOutOf->text().toStdString());
    DrawProbabilityCells();
}

void ProbabilityPage::ShowFileName(const std::string& path)
{
    const std::string name = FileNameOfPath(path);
    lblPrbFileName->setText(QString::fromStdString(name));
    QFont f = lblPrbFileName->font();
    // The size is fitted afresh for the new name, so a short name doesn't keep the small type of a
    // long one before it.
    f.setPointSize(FitFontSize(name, lblPrbFileName->width()));
    lblPrbFileName->setFont(f);
}

void ProbabilityPage::ShowTableFileName()
{
    ShowFileName(Dice.ProbabilityFilePath.empty() ? std::string("untitled") : Dice.ProbabilityFilePath);
}

void ProbabilityPage::ShowModeCaption() { lblPercentageDice->setText(QString::fromLatin1(ProbabilityModeCaption())); }

bool ProbabilityPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPercent) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int k = key->key();
            // L and the arrows are handled ahead of the lock test below, so a locked cell can
            // still be unlocked and left from the keyboard.
            if (k == Qt::Key_L) {
                ToggleCurrentLock();
                return true;
            }
            if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
                MoveByArrow(k);
                return true;
            }
            // Delete is named separately because its key event may carry no text.
            const bool typing = !key->text().isEmpty() || k == Qt::Key_Delete;
            if (EditorLocked() && (typing || k == Qt::Key_Return || k == Qt::Key_Enter)) return true;
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                CommitEditor();
                txtPercent->selectAll();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            txtPercent->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            // Unchanged text isn't committed, so passing through a cell doesn't write its
            // displayed text back to the table. The event goes on to the line edit, which needs it
            // too.
            if (txtPercent->text() != editorTag_ && !EditorLocked()) CommitEditor();
        } else if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                ToggleCurrentLock();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu) {
            // Swallowed so that the line edit's own menu doesn't open on the right click that
            // toggles the lock.
            return true;
        }
    } else if (watched == txtRollsOutOf) {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                StoreRollsOutOf();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            StoreRollsOutOf();
        }
    }
    return ConfigPage::eventFilter(watched, event);
}

void ProbabilityPage::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Code 2 is the one SelectProbabilityCell acts on; 1 and 4 both just select.
    SelectProbabilityCell(event->button() == Qt::RightButton ? 2 : event->button() == Qt::LeftButton ? 1 : 4, p.x(),
                          p.y());
}

void ProbabilityPage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    if (!grid_.Image.isNull()) painter.drawImage(0, 0, grid_.Image);
    // The page paints the panels' bevels itself, which is why showing or hiding the panels is
    // followed by update().
    if (picAxis->isVisible())
        for (QWidget* panel : {picAxisDie1, picAxis, picAxisDie2}) BevelAround(painter, panel);
}

// --- File menu --------------------------------------------------------------------------

bool ProbabilityPage::AskToSaveFirst()
{
    if (Dice.ProbabilityModified == 0) return true;
    Messages.MessageAnswer = AskUser("These numbers have not been saved.\r\rDo you want to save them now?", "Save Probabilities?",
                                     600, 5134);
    // FileSave may overwrite MessageAnswer, so the line below must read it afresh: a failed save
    // leaves AnswerCancel there, and the New or Open stops.
    if (Messages.MessageAnswer == AnswerYes) FileSave();
    return Messages.MessageAnswer != AnswerCancel;
}

void ProbabilityPage::FileNew()
{
    if (!AskToSaveFirst()) return;
    ResetProbabilityTable();
    ShowModeCaption();
    ShowFileName("untitled");
    DrawProbabilityCells();
}

// When a file is chosen, the action registered in the constructor has read it by the time the
// dialog returns; what is left is to clear the modified mark and show the table.
void ProbabilityPage::FileOpen()
{
    if (!AskToSaveFirst()) return;
    // The name is shown again whatever the answer: a Delete in the dialog may have taken the
    // table's file away.
    const bool chosen = ShowFileDialog(ProbabilityRequest("Open Probability File")) != AnswerCancel;
    ShowTableFileName();
    if (!chosen) return;
    Dice.ProbabilityModified = 0;
    // Redrawing before the selection reloads the editor, so no text from the former table is taken
    // for a pending edit.
    DrawProbabilityCells();
    const int column = ProbabilityCurrentColumn(), row = ProbabilityCurrentRow();
    SelectProbabilityCell(0, CellLeft(column) + 31, CellTop(row) + 1);
    ShowModeCaption();
}

void ProbabilityPage::FileSave()
{
    const std::string path = Dice.ProbabilityFilePath;
    // The last 11 characters are compared, the length of "default.prb", without regard to case. A
    // path ending in DEFAULT.PRB therefore goes to Save As, as does a table without a path, and
    // the default file isn't overwritten from here.
    const std::string tail = LowerCase(path.size() >= 11 ? path.substr(path.size() - 11) : path);
    if (path.empty() || tail == "default.prb") {
        FileSaveAs();
        return;
    }
    std::string error;
    if (SaveProbabilityFile(path, error)) {
        Messages.MessageAnswer = AnswerOk;
        return;
    }
    // The table stays marked as changed, and a New or Open that asked for the save stops.
    RecordError(error, WriteErrorNumber(error), "Form Configure Menu Save");
    AskUser("The probability file could not be saved:\r\r" + path + "\r\r" + error, "Save Probability File", 600, 513);
    Messages.MessageAnswer = AnswerCancel;
}

void ProbabilityPage::FileSaveAs()
{
    ShowFileDialog(ProbabilityRequest("Save Probability File As"));
    ShowTableFileName();
}

void ProbabilityPage::FilePrint()
{
    // Override cursors stack, so this one needs its matching restore once printing is done.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintProbabilityTable(txtRollsOutOf->text().toStdString());
    QApplication::restoreOverrideCursor();
}

// --- Percentage dice about an axis ------------------------------------------------------

void ProbabilityPage::ShowAxisPanels()
{
    for (QWidget* panel : {picAxisDie1, picAxis, picAxisDie2}) {
        // The editor and the other controls are siblings on the same page, so the panels must be
        // raised to cover them.
        panel->show();
        panel->raise();
    }
    txtDie1SE->setFocus();
    update();
}

void ProbabilityPage::CancelAxis()
{
    for (QWidget* panel : {picAxisDie1, picAxis, picAxisDie2}) panel->hide();
    update();
}

void ProbabilityPage::AcceptAxis()
{
    dontDraw_ = true;
    // A value above 100 is cut back in the box itself, so 150 is both shown and used as 100.
    for (QLineEdit* box : {txtDie1SE, txtDie2SE})
        if (LeadingNumber(box->text().toStdString()) > 100) box->setText(QStringLiteral("100"));
    auto axisOf = [](const std::array<QRadioButton*, 3>& axes) {
        for (int i = 0; i < 3; ++i)
            if (axes[i]->isChecked()) return i;
        return 0;
    };
    ComputeAxisDice(LeadingNumber(txtDie1SE->text().toStdString()), axisOf(optDie1Axis),
                    LeadingNumber(txtDie2SE->text().toStdString()), axisOf(optDie2Axis));
    for (QWidget* panel : {picAxisDie1, picAxis, picAxisDie2}) panel->hide();
    // Cleared before the redraw, which would otherwise return at once and leave the old values on
    // the page.
    dontDraw_ = false;
    DrawProbabilityCells();
    update();
}

QWidget* ProbabilityPage::FocusTarget() { return txtPercent; }
