/*
 * Builds the page for check values, check and dice designs, the dice action and the roll rate, and
 * writes the choices straight into the shared state in Game, Table, Checks and Rules. A typed roll
 * rate is the exception: it waits under rateChanged_ until ValidateRollRate accepts it. Each
 * design chooser is a preview with an arrow that opens a list, and presses and keys there change
 * the style, redraw the preview and move the list's frame. The check pictures use the table's own
 * sprites, drawn for a moment at another radius, so RebuildSprites has to run before the table is
 * redrawn.
 */
#include "ui/config/ChecksDicePage.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/ChecksDiceRules.h"
#include "config/pages/RollRate.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "table/ChecksState.h"
#include "table/TableState.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "ui/FormPlacement.h"
#include "ui/TextBoxes.h"
#include "ui/config/PictureBox.h"
#include "ui/config/frmConfigure.h"

namespace {

// The previews draw checks at this radius, whatever the table's zoom.
constexpr int PreviewCheckRadius = 14;
// The diameter of a preview check, which is also the height of a list row without its gap.
constexpr int CheckRow = 2 * PreviewCheckRadius;   // 28
// The side of a drawn die face; the 16 taken off in DrawSelectedDice is half of it.
constexpr int DieSide = 32;
const QColor Blue(0, 0, 255);

// The two check boxes ask this before they write a setting, so a tick set while the dialog fills
// its controls is not taken for the user's choice.
bool Filling() { return Configure.FillingControls != 0; }

// The height is fixed at 20 pixels and the text is centred vertically whatever alignment is
// passed; a caption that needs a tight box calls adjustSize afterwards.
QLabel* Label(QWidget* parent, const char* text, int left, int top, int width, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(left, top, width, 20);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// Both roles are set because a QLabel draws its text with WindowText and a QLineEdit with Text.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// The sprites at the table's radius (or the previews' one while the table was never drawn).
void RebuildSprites()
{
    // A radius of 0 is replaced by 14 for this one drawing and then put back, so Table still says
    // that the table was never drawn.
    const std::int32_t radius = Table.CheckRadius;
    if (radius <= 0) Table.CheckRadius = PreviewCheckRadius;
    DrawChecksNDice();
    Table.CheckRadius = radius;
}

// Sprites at the previews' radius while `draw` runs, then back to the table's.
template <class Draw>
void WithPreviewSprites(Draw draw)
{
    // The radius number alone is put back at the end. The sprites are still at preview size when
    // this returns, so the caller must run RebuildSprites before the table is drawn again.
    const std::int32_t radius = Table.CheckRadius;
    Table.CheckRadius = PreviewCheckRadius;
    DrawChecksNDice();
    draw();
    Table.CheckRadius = radius;
}

// Halves go to the even neighbour in the default rounding mode: in a box 129 wide, 129 / 2 - 37 =
// 27.5 is drawn at 28 and 129 / 2 + 5 = 69.5 at 70.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// With no callback set the list opens as usual. A false answer skips the base call, so no popup
// appears and the current unit stays.
void RollUnitList::showPopup()
{
    if (DroppingDown && !DroppingDown()) return;
    QComboBox::showPopup();
}

ChecksDicePage::ChecksDicePage(frmConfigure* dialog) : ConfigPage(dialog, PageChecksDice)
{
    BuildChecks();
    BuildDice();
    BuildRollRate();
    // The lists open over everything below them.
    picChecks->raise();
    // Qt puts a sibling created later on top, and both lists are created before the boxes and
    // options they cover, so without raising they would open underneath them.
    picDice->raise();
    connect(dialog->mnuRestoreDefaultDenoms, &QAction::triggered, this, [this] {
        if (!RestoreDefaultDenominations()) return;
        // The state counts the denominations from 1, the boxes from 0. A box whose text does not
        // change runs no handler, which is why the table is redrawn explicitly afterwards.
        for (int i = 0; i < 5; ++i) txtDenomination[i]->setText(PlainText(Game.CheckDenominations[i + 1]));
        frmConfigure::RedrawTable();
    });
}

// The preview and its arrow share one press handler, and the keyboard focus travels between
// preview and list: opening gives it to the list, choosing gives it back. The handlers use the
// focus to decide when an open list closes.
void ChecksDicePage::BuildChecks()
{
    picChecksSelected = new PictureBox(this, 56, 24, 225, 46);
    imgChipsDnArw = new PictureBox(this, 280, 24, 17, 46);
    DrawDownArrow(*imgChipsDnArw);
    picChecks = new PictureBox(this, 56, 69, 225, 249);
    picChecks->hide();
    picChecksSelected->setFocusPolicy(Qt::StrongFocus);
    picChecks->setFocusPolicy(Qt::StrongFocus);

    // The boxes are 57 wide but step by 40, so neighbours sit in two staggered rows to keep from
    // overlapping. CheckCentreX relies on this even step.
    static constexpr int Lefts[5] = {60, 100, 140, 180, 220};
    static constexpr int Tops[5] = {136, 168, 136, 168, 136};
    for (int i = 0; i < 5; ++i) {
        txtDenomination[i] = MakeSettingBox(this, Lefts[i], Tops[i], 57, 2, false, 7);
        txtDenomination[i]->resize(57, 24);
        SetTextColour(txtDenomination[i], Blue);
        connect(txtDenomination[i], &QLineEdit::textChanged, this, [this, i] { DenominationChanged(i); });
    }
    lblDenominations = Label(this, "Check Denominations", 56, 208, 241, Qt::AlignHCenter);
    chkUseCentsSymbol = new QCheckBox(QString::fromUtf8(" Use \u00a2 symbol for checks < 1"), this);
    chkUseCentsSymbol->setGeometry(56, 248, 241, 20);
    chkAutoArrangeChips = new QCheckBox(QStringLiteral(" Auto-arrange checks"), this);
    chkAutoArrangeChips->setGeometry(56, 280, 241, 20);
    connect(chkUseCentsSymbol, &QCheckBox::toggled, this, [this](bool on) {
        if (Filling()) return;
        Table.UseCentsSymbol = Flag(on);
        frmConfigure::RedrawTable();
        DrawSelectedChecks();
    });
    connect(chkAutoArrangeChips, &QCheckBox::toggled, this, [](bool on) {
        if (Filling()) return;
        SetAutoArrangeChecks(on);
        RedrawLayout();
    });

    // The focus goes to the preview first. An open list then loses it, finds the preview focused
    // and stays visible, so ToggleCheckList sees it open and closes it. Had LostFocus hidden it
    // already, the toggle would open it again.
    auto pressPreview = [this](QPoint) {
        picChecksSelected->setFocus(Qt::MouseFocusReason);
        ToggleCheckList();
    };
    picChecksSelected->MouseDown = pressPreview;
    imgChipsDnArw->MouseDown = pressPreview;
    picChecksSelected->KeyDown = [this](int key) { CheckPreviewKey(key); };
    picChecksSelected->GotFocus = [this] {
        const Canvas& c = picChecksSelected->Picture;
        // The dotted frame is drawn over the checks; LostFocus takes it off by redrawing the whole
        // preview.
        picChecksSelected->DottedRectangle(11, 6, CanvasWidth(c) - 12, CanvasHeight(c) - 8);
    };
    picChecksSelected->LostFocus = [this] { DrawSelectedChecks(); };
    picChecks->MouseDown = [this](QPoint p) {
        // The press already stores the design and shows it in the preview; the release just closes
        // the list.
        Table.CheckStyle = DesignAtListY(p.y(), CheckListGap(), CheckRow, CheckStyleCount);
        DrawSelectedChecks();
        PaintCheckList();
    };
    picChecks->MouseUp = [this](QPoint) {
        picChecks->hide();
        picChecksSelected->setFocus(Qt::OtherFocusReason);
    };
    picChecks->KeyDown = [this](int key) { CheckListKey(key); };
    picChecks->LostFocus = [this] {
        // A press on the preview closes the list through the press itself.
        if (QApplication::focusWidget() != picChecksSelected) picChecks->hide();
    };
}

// Works like the check chooser, but a die style is a row number handed to the draw call, so the
// pictures need no temporary change of Table.DiceStyle.
void ChecksDicePage::BuildDice()
{
    picDiceSelected = new PictureBox(this, 384, 24, 129, 46);
    imgDiceDnArw = new PictureBox(this, 512, 24, 17, 46);
    DrawDownArrow(*imgDiceDnArw);
    picDice = new PictureBox(this, 384, 69, 129, 210);
    picDice->hide();
    picDiceSelected->setFocusPolicy(Qt::StrongFocus);
    picDice->setFocusPolicy(Qt::StrongFocus);

    lblDiceAction = Label(this, " Dice Action: ", 392, 96, 100);
    lblDiceAction->adjustSize();
    lblDiceAction->setAutoFillBackground(true);   // the caption stands on its frame's line
    SetTextColour(lblDiceAction, Blue);
    auto* group = new QButtonGroup(this);
    const char* captions[3] = {" Normal", " Stationary", " Stationary Ctr"};
    for (int i = 0; i < 3; ++i) {
        optDiceAction[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optDiceAction[i]->setGeometry(408, 120 + 24 * i, 115, 20);
        group->addButton(optDiceAction[i], i);
        connect(optDiceAction[i], &QRadioButton::toggled, this, [i](bool on) {
            // The option being left also fires toggled, with on false; the test keeps it from
            // storing its own number over the new one.
            if (on) Checks.DiceAction = i;
        });
    }

    // Focus before toggle, for the same reason as at the check preview.
    auto pressPreview = [this](QPoint) {
        picDiceSelected->setFocus(Qt::MouseFocusReason);
        ToggleDiceList();
    };
    picDiceSelected->MouseDown = pressPreview;
    imgDiceDnArw->MouseDown = pressPreview;
    picDiceSelected->KeyDown = [this](int key) { DicePreviewKey(key); };
    picDiceSelected->GotFocus = [this] {
        const Canvas& c = picDiceSelected->Picture;
        picDiceSelected->DottedRectangle(17, 3, CanvasWidth(c) - 19, CanvasHeight(c) - 4);
    };
    picDiceSelected->LostFocus = [this] { DrawSelectedDice(); };
    picDice->MouseDown = [this](QPoint p) {
        Table.DiceStyle = DesignAtListY(p.y(), DiceListGap(), DieSide, DiceStyleCount);
        DrawChecksNDice();
        DrawSelectedDice();
        PaintDiceList();
    };
    picDice->MouseUp = [this](QPoint) {
        picDice->hide();
        picDiceSelected->setFocus(Qt::OtherFocusReason);
    };
    picDice->KeyDown = [this](int key) { DiceListKey(key); };
    picDice->LostFocus = [this] {
        if (QApplication::focusWidget() != picDiceSelected) picDice->hide();
    };
}

// A typed rate stays in the box, marked by rateChanged_, until the unit list is about to open or
// CommitPendingEntry runs; both send it through ValidateRollRate.
void ChecksDicePage::BuildRollRate()
{
    lblRollRate = Label(this, " Sim roll rate: ", 392, 224, 100);
    lblRollRate->adjustSize();
    lblRollRate->setAutoFillBackground(true);
    SetTextColour(lblRollRate, Blue);
    cmbRollsPerTime = new RollUnitList(this);
    cmbRollsPerTime->setObjectName(QStringLiteral("cmbRollsPerTime"));
    cmbRollsPerTime->setGeometry(408, 248, 105, 22);
    txtRollsPerHour = MakeSettingBox(this, 408, 280, 105, 4, false, 32767);
    SetTextColour(txtRollsPerHour, Blue);
    // Qt runs the filter installed last first, so this has to come after MakeSettingBox for the
    // page to see a key before the box's own filter.
    txtRollsPerHour->installEventFilter(this);
    connect(txtRollsPerHour, &QLineEdit::textChanged, this, [this] { ColorTextBoxBySign(txtRollsPerHour); });
    // A rate put in by any other road than a key (a paste, a drop) is a change of the rate too.
    connect(txtRollsPerHour, &QLineEdit::textEdited, this, [this] { rateChanged_ = true; });
    // The typed number is read in the unit now shown, so it must be stored before the list offers
    // another unit; a refused number keeps the list closed.
    cmbRollsPerTime->DroppingDown = [this] { return !rateChanged_ || ValidateRollRate() == -1; };
    connect(cmbRollsPerTime, &QComboBox::currentIndexChanged, this, [this] { ShowRollRate(); });
    // Picking the unit that is already current emits activated but not currentIndexChanged; this
    // shows the stored rate again in that case too.
    connect(cmbRollsPerTime, &QComboBox::activated, this, [this] { ShowRollRate(); });
}

bool ChecksDicePage::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the box's key filter: a shown "<.0001" gives way to what is typed, and
    // any key marks the rate as changed.
    if (watched == txtRollsPerHour && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys carry no text, so moving the caret does not mark the rate; Backspace is named
        // so that it counts whatever text comes with it.
        if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace) {
            if (txtRollsPerHour->text().startsWith(QLatin1Char('<'))) txtRollsPerHour->clear();
            rateChanged_ = true;
        }
    }
    return ConfigPage::eventFilter(watched, event);
}

// Setting a control can run the page's own handler. A denomination text that differs passes
// through DenominationChanged, which converts it back and stores it, so PlainText and
// ConvertToCurrency must agree on the format.
void ChecksDicePage::LoadControls()
{
    for (int i = 0; i < 5; ++i) txtDenomination[i]->setText(PlainText(Game.CheckDenominations[i + 1]));
    chkUseCentsSymbol->setChecked(Table.UseCentsSymbol != 0);
    chkAutoArrangeChips->setChecked(Game.AutoArrangeChecks != 0);
    DrawSelectedChecks();
    const std::int32_t action = Checks.DiceAction;
    // An action outside 0 to 2 shows as the first option: a stored 7 checks option 0, and if that
    // turns the option on, its handler stores 0.
    optDiceAction[action >= 0 && action <= 2 ? action : 0]->setChecked(true);
    // Emptying a filled list emits currentIndexChanged with -1, which ShowRollRate ignores.
    cmbRollsPerTime->clear();
    for (int unit = 0; unit < RollRateUnitCount; ++unit)
        cmbRollsPerTime->addItem(QString::fromLatin1(RollRateUnitText(unit)), RollRateUnitFactor(unit));
    cmbRollsPerTime->setCurrentIndex(0);
    ShowRollRate();
    // A mark left over from an earlier entry would make CommitPendingEntry validate a rate that
    // was not typed since this load.
    rateChanged_ = false;
}

// LoadControls draws the check preview but not the dice, so the dice preview gets its picture
// here.
void ChecksDicePage::PageShown() { DrawSelectedDice(); }

void ChecksDicePage::FocusField(const ConfigProblem& problem)
{
    // Index counts the boxes from 0 to 4; a problem with another field or index leaves the focus
    // alone.
    if (problem.Field != ConfigField::Denomination || problem.Index < 0 || problem.Index > 4) return;
    txtDenomination[problem.Index]->setFocus(Qt::OtherFocusReason);
    txtDenomination[problem.Index]->selectAll();
}

// True means that no rate was waiting or that the waiting one is now stored; false means it was
// refused and its message has been shown.
bool ChecksDicePage::CommitPendingEntry()
{
    if (!rateChanged_) return true;
    if (ValidateRollRate() == -1) return true;
    // The refused rate keeps the dialog on this page, with the focus in the box.
    if (Configure.ConfigTab != PageChecksDice) {
        Configure.ConfigTab = PageChecksDice;
        Dialog()->ShowTab();
        // ValidateRollRate set the focus while another tab was current, so it is set again after
        // ShowTab has brought this page up.
        txtRollsPerHour->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// The text is judged together with the selected unit. On refusal neither Rules.RollsPerHour nor
// the changed mark is touched, so the next commit checks the same text again.
std::int32_t ChecksDicePage::ValidateRollRate()
{
    const RollRateCheck check = CheckRollRate(cmbRollsPerTime->currentIndex(), txtRollsPerHour->text().toStdString());
    if (!check.Ok) {
        txtRollsPerHour->setFocus(Qt::OtherFocusReason);
        ShowRollRateMessage(check.Message);
        return 0;
    }
    Rules.RollsPerHour = check.RollsPerHour;
    rateChanged_ = false;
    return -1;
}

// Writes the stored rate in the selected unit. setText emits textChanged, which recolours the box,
// but not textEdited, so showing a rate does not mark it as changed.
void ChecksDicePage::ShowRollRate()
{
    const int unit = cmbRollsPerTime->currentIndex();
    if (unit < 0) return;
    txtRollsPerHour->setText(QString::fromStdString(RollRateText(unit, Rules.RollsPerHour)));
}

// Runs at each change of the text, so the amount, the table and the preview follow while the user
// is still typing.
void ChecksDicePage::DenominationChanged(int i)
{
    QLineEdit* box = txtDenomination[i];
    const QString trimmed = box->text().trimmed();
    if (trimmed != box->text()) {
        // For " 25" the nested call stores the amount of "25"; returning here keeps the outer call
        // from doing the work a second time.
        box->setText(trimmed);   // runs this handler again with the trimmed text
        return;
    }
    Game.CheckDenominations[i + 1] = ConvertToCurrency(trimmed.toStdString());
    ColorTextBoxBySign(box);
    frmConfigure::RedrawTable();
    DrawSelectedChecks();
}

// The step between boxes 1 and 2 is 140 - 100 = 40, so check 1 is centred at 32 in the preview.
// The preview starts at 56, which makes 88 on the page, the middle of box 0 (60 + 28). Moving the
// boxes or the preview means changing the 8 as well.
int ChecksDicePage::CheckCentreX(int k) const
{
    const int step = txtDenomination[2]->x() - txtDenomination[1]->x();
    return step * k - 8;
}

// Painting the rows, finding the pressed row and placing the frame all use this gap, so they stay
// in step when the list's height changes.
int ChecksDicePage::CheckListGap() const { return DesignListGap(picChecks->height(), CheckStyleCount, CheckRow); }
int ChecksDicePage::DiceListGap() const { return DesignListGap(picDice->height(), DiceStyleCount, DieSide); }

// Draws the five checks in the chosen design at preview size, then gives the sprites back to the
// table. The dotted focus frame is wiped too, so a caller that keeps the focus has to draw it
// again.
void ChecksDicePage::DrawSelectedChecks()
{
    Canvas& c = picChecksSelected->Picture;
    ClearCanvas(c);
    const std::int32_t stored = Table.CheckStyle;
    Table.CheckStyle = ShownStyle(stored, CheckStyleCount);
    WithPreviewSprites([&] {
        for (int k = 1; k <= 5; ++k) DrawCheckAtPixel(c, CheckCentreX(k), picChecksSelected->height() / 2 - 1, k);
    });
    Table.CheckStyle = stored;
    picChecksSelected->update();
    // The sprites still have preview size here; the rebuild must come before the table is redrawn,
    // or the table would get checks of radius 14.
    RebuildSprites();
    frmConfigure::RedrawTable();
}

void ChecksDicePage::DrawSelectedDice()
{
    Canvas& c = picDiceSelected->Picture;
    ClearCanvas(c);
    RebuildSprites();
    const std::int32_t row = ShownStyle(Table.DiceStyle, DiceStyleCount);
    const int w = picDiceSelected->width(), h = picDiceSelected->height();
    // The faces 3 and 4 stand side by side at x 28 and 70; with a height of 46 their top is 23 -
    // 16 = 7.
    DrawDieFaceAtPixel(c, Nearest(w / 2.0 - 37), Nearest(h / 2.0 - 16), 3, row);
    DrawDieFaceAtPixel(c, Nearest(w / 2.0 + 5), Nearest(h / 2.0 - 16), 4, row);
    picDiceSelected->update();
    frmConfigure::RedrawTable();
}

// Closes an open list; otherwise paints one row of five checks for each design, frames the current
// one and gives the list the focus.
void ChecksDicePage::ToggleCheckList()
{
    if (picChecks->isVisible()) {
        picChecks->hide();
        return;
    }
    Canvas& c = picChecks->Picture;
    ClearCanvas(c);
    // Unlike DrawSelectedChecks, opening the list keeps the shown style in Table, so a number that
    // stood for no design is replaced here.
    Table.CheckStyle = ShownStyle(Table.CheckStyle, CheckStyleCount);
    const std::int32_t style = Table.CheckStyle;
    const int gap = CheckListGap();
    WithPreviewSprites([&] {
        for (int s = 1; s <= CheckStyleCount; ++s) {
            Table.CheckStyle = s;
            // One set of sprites holds one check design, so they are rebuilt for each row.
            DrawChecksNDice();
            // Row s is a gap followed by a check of 28, so it ends at s * (28 + gap) and its
            // centre lies 14 higher; for row 1 that is gap + 14.
            for (int k = 1; k <= 5; ++k) DrawCheckAtPixel(c, CheckCentreX(k), s * (CheckRow + gap) - 14, k);
        }
    });
    Table.CheckStyle = style;
    RebuildSprites();
    // Kept without the frame, so that PaintCheckList can move the frame without drawing all the
    // designs again.
    checkListBackground_ = c;
    PaintCheckList();
    picChecks->show();
    picChecks->raise();
    picChecks->setFocus(Qt::OtherFocusReason);
}

void ChecksDicePage::PaintCheckList()
{
    Canvas& c = picChecks->Picture;
    // Restoring the plain rows wipes the frame's old position. The deep copy matters: the frame is
    // then drawn into the copy and not into the saved picture.
    if (!checkListBackground_.Image.isNull()) c.Image = checkListBackground_.Image.copy();
    const int gap = CheckListGap();
    const int y = DesignListSelectionTop(gap, CheckRow, ShownStyle(Table.CheckStyle, CheckStyleCount));
    picChecks->DottedRectangle(11, y, picChecks->width() - 11, y + gap + CheckRow);
}

// No rebuilding per row is needed here, since the row number passed to the draw call picks the die
// style.
void ChecksDicePage::ToggleDiceList()
{
    if (picDice->isVisible()) {
        picDice->hide();
        return;
    }
    Canvas& c = picDice->Picture;
    ClearCanvas(c);
    const int gap = DiceListGap(), w = picDice->width();
    for (int d = 1; d <= DiceStyleCount; ++d) {
        // The top of row d: row 1 starts at gap, row 2 at 2 * gap + 32.
        const int y = gap * d + DieSide * (d - 1);
        DrawDieFaceAtPixel(c, Nearest(w / 2.0 - 37), y, 3, d);
        DrawDieFaceAtPixel(c, Nearest(w / 2.0 + 5), y, 4, d);
    }
    diceListBackground_ = c;
    PaintDiceList();
    picDice->show();
    picDice->raise();
    picDice->setFocus(Qt::OtherFocusReason);
}

void ChecksDicePage::PaintDiceList()
{
    Canvas& c = picDice->Picture;
    if (!diceListBackground_.Image.isNull()) c.Image = diceListBackground_.Image.copy();
    const int gap = DiceListGap();
    const int y = DesignListSelectionTop(gap, DieSide, ShownStyle(Table.DiceStyle, DiceStyleCount));
    picDice->DottedRectangle(17, y, picDice->width() - 19, y + gap + DieSide);
}

// Space or Enter opens or closes the list; Up and Down change the design with the list still
// closed.
void ChecksDicePage::CheckPreviewKey(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        ToggleCheckList();
        DrawSelectedChecks();
        return;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    Table.CheckStyle = SteppedStyle(Table.CheckStyle, CheckStyleCount, key == Qt::Key_Up);
    DrawSelectedChecks();
    // The redraw has wiped the focus frame although the preview still has the focus, so the frame
    // is drawn again by hand.
    picChecksSelected->GotFocus();
}

void ChecksDicePage::DicePreviewKey(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        ToggleDiceList();
        DrawSelectedDice();
        return;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    Table.DiceStyle = SteppedStyle(Table.DiceStyle, DiceStyleCount, key == Qt::Key_Up);
    DrawSelectedDice();
    picDiceSelected->GotFocus();
}

// The arrows store each design as they pass it, so Space or Enter has nothing left to store and
// just closes the list.
void ChecksDicePage::CheckListKey(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        picChecks->hide();
        picChecksSelected->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        Table.CheckStyle = SteppedStyle(Table.CheckStyle, CheckStyleCount, key == Qt::Key_Up);
    DrawSelectedChecks();
    PaintCheckList();
}

void ChecksDicePage::DiceListKey(int key)
{
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Hiding the focused list would let Qt pass the focus elsewhere, so it is given to the
        // preview explicitly.
        picDice->hide();
        picDiceSelected->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    Table.DiceStyle = SteppedStyle(Table.DiceStyle, DiceStyleCount, key == Qt::Key_Up);
    DrawSelectedDice();
    PaintDiceList();
}

void ChecksDicePage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    QPainter painter(this);
    // The sunken bevels round each preview and its arrow.
    for (const PictureBox* preview : {picChecksSelected, picDiceSelected}) {
        const PictureBox* arrow = preview == picChecksSelected ? imgChipsDnArw : imgDiceDnArw;
        // Preview and arrow overlap by one column, hence the - 1: the check preview covers 56 to
        // 280, the arrow 280 to 296, together 225 + 17 - 1 = 241 pixels.
        DrawFormBevel(painter, false, 2, preview->x(), preview->width() + arrow->width() - 1, preview->y(), preview->height());
    }
    // Each denomination box hangs from the check preview by an etched line pair.
    const int previewBottom = picChecksSelected->y() + picChecksSelected->height();
    for (const QLineEdit* box : txtDenomination) {
        // For box 0 the middle is 60 + 28 = 88, so the grey line runs at 87 and the white one at
        // 89, from the box up to the preview's lower edge.
        const int x = box->x() + box->width() / 2;
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(x - 1, box->y(), x - 1, previewBottom);
        painter.setPen(Qt::white);
        painter.drawLine(x + 1, box->y(), x + 1, previewBottom + 1);
    }
    // Etched frames round the dice action and the roll-rate groups.
    const int left = picDiceSelected->x();
    const int right = imgDiceDnArw->x() + imgDiceDnArw->width();
    // A frame starts halfway down its caption, whose filled background hides the line behind the
    // words. The black outline lies one pixel up and left of the white one, which gives the etched
    // look.
    auto etched = [&](const QLabel* caption, int bottom) {
        const int top = caption->y() + caption->height() / 2;
        // An outline drawn round QRect(p, q) runs through p and q + (1, 1).
        painter.setPen(Qt::white);
        painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom + 14)));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(QPoint(left - 1, top - 1), QPoint(right - 2, bottom + 13)));
    };
    // The last option ends at 168 + 20 = 188, so the white outline's lower edge runs at 188 + 15 =
    // 203.
    etched(lblDiceAction, optDiceAction[2]->y() + optDiceAction[2]->height());
    etched(lblRollRate, txtRollsPerHour->y() + txtRollsPerHour->height());
}
