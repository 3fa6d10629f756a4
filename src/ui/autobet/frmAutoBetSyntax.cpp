// The Auto-Bet window's five syntax pick-lists under the editor. Each family is a button, a
// box whose label shows the list's current row, and the yellow list that opens above the box.
// Choosing a row sets the label; pressing the button arms the row: its text goes onto the
// clipboard and the next press in the editor (or the button's press released over the
// editor) pastes it there. The rows themselves are autobet/scripts/SyntaxLists.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "autobet/scripts/SyntaxLists.h"
#include "core/CoreState.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

// Design places, pixels. The Functions and Actions buttons and boxes are placed by the layout.
struct SyntaxFamily {
    // Must match the entry's place in Families, because the fill loop turns this value straight
    // into an array index.
    SyntaxList List;
    // Completes the object names, such as cmdAction, picAction, lblAction and listAction.
    const char* Name;
    const char* Caption;
    int ButtonLeft, ButtonWidth, BoxLeft, BoxWidth, LabelWidth;
};
// The order is that of the index constants below and of the syntax arrays in the window; moving a
// row would attach captions and widths to the wrong list.
constexpr SyntaxFamily Families[SyntaxListCount] = {
    {SyntaxList::Logic, "Logic", "&Logic", 32, 113, 32, 113, 105},
    {SyntaxList::Variables, "Variables", "&Variables", 145, 240, 144, 241, 232},
    {SyntaxList::Modifiers, "Modifiers", "&Modifiers", 385, 136, 384, 137, 126},
    {SyntaxList::Functions, "Functions", "F&unctions", 521, 113, 520, 114, 105},
    {SyntaxList::Actions, "Action", "A&ctions", 633, 240, 632, 241, 232},
};
constexpr int Logic = 0, Variables = 1, Modifiers = 2, Functions = 3, Actions = 4;
constexpr int RowHeight = 21;           // buttons and boxes
constexpr int Margin = 16;
// Armed marks the row waiting to be pasted; Focused marks a box or open list that has the
// keyboard.
enum LabelState { Idle, Focused, Armed };

QFont ArialBold(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The text a label shows for a row: a template by its name, any other row as it goes in.
std::string LabelTextOf(SyntaxList list, const std::string& row)
{
    return SyntaxRowKindOf(list, row) == SyntaxRowKind::Template ? row : SyntaxRowText(list, row);
}

// Gives 113 + 240 + 136 + 113 + 240 = 842, the least editor width at which all five families fit
// side by side.
int ButtonWidthsTogether()
{
    int sum = 0;
    for (const SyntaxFamily& f : Families) sum += f.ButtonWidth;
    return sum;
}

// Letters, digits and Space count; Tab, Enter and the arrow keys do not, so they keep their usual
// work.
bool IsCharacterKey(const QKeyEvent* key)
{
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}

}  // namespace

// Builds the controls family by family into the arrays, points the named members at the same
// controls, then fills the lists. The filling has to come last, since it reaches lists and labels
// through the arrays.
void frmAutoBet::CreateSyntaxLists()
{
    QWidget* c = centralWidget();
    // Only a starting height; LayOutSyntaxRow moves the rows under the editor.
    const int rowsTop = 376;
    for (int f = 0; f < SyntaxListCount; ++f) {
        const SyntaxFamily& family = Families[f];
        auto* button = new QPushButton(QString::fromUtf8(family.Caption), c);
        button->setObjectName(QStringLiteral("cmd") + QString::fromUtf8(family.Name));
        button->setFont(ArialBold(9));
        button->setGeometry(family.ButtonLeft, rowsTop, family.ButtonWidth, RowHeight);
        button->installEventFilter(this);
        // Serves the keyboard and the Alt shortcut too; a mouse press has already armed the row in
        // SyntaxEvent. The focus moves first, so that the armed colours are set last and stay.
        connect(button, &QPushButton::clicked, this, [this, f] {
            syntaxBoxes_[static_cast<std::size_t>(f)]->setFocus();
            ArmSyntaxPick(f);
        });

        auto* box = new QFrame(c);
        box->setObjectName(QStringLiteral("pic") + QString::fromUtf8(family.Name));
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setFont(ArialBold(8.4));
        box->setFocusPolicy(Qt::TabFocus);          // a press opens the list instead
        box->setGeometry(family.BoxLeft, rowsTop + RowHeight, family.BoxWidth, RowHeight);
        box->installEventFilter(this);

        auto* label = new QLabel(box);
        label->setObjectName(QStringLiteral("lbl") + QString::fromUtf8(family.Name));
        label->setFont(ArialBold(8.4));
        // Without this the label would not paint the background colour that shows its state.
        label->setAutoFillBackground(true);
        // Presses on the text fall through to the box, whose press opens the list.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setGeometry(3, 2, family.LabelWidth, 15);

        auto* list = new QListWidget(c);
        list->setObjectName(QStringLiteral("list") + QString::fromUtf8(family.Name));
        list->setFont(ArialBold(8.4));
        QPalette yellow = list->palette();
        yellow.setColor(QPalette::Base, QColor(255, 255, 0));
        yellow.setColor(QPalette::Text, Qt::black);
        list->setPalette(yellow);
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        // Variables lines up with its box at 144, the others with their buttons. The vertical
        // place and the height here are provisional until SetSyntaxListHeight runs.
        list->move(f == Variables ? family.BoxLeft : family.ButtonLeft, 0);
        list->resize(family.ButtonWidth, 100);
        list->hide();
        list->installEventFilter(this);
        // Both are watched because the mouse events of a list widget arrive at its viewport, while
        // keys and focus go to the list itself.
        list->viewport()->installEventFilter(this);

        const auto index = static_cast<std::size_t>(f);
        syntaxButtons_[index] = button;
        syntaxBoxes_[index] = box;
        syntaxLabels_[index] = label;
        syntaxLists_[index] = list;
    }
    cmdLogic = syntaxButtons_[Logic], cmdVariables = syntaxButtons_[Variables], cmdModifiers = syntaxButtons_[Modifiers],
    cmdFunctions = syntaxButtons_[Functions], cmdAction = syntaxButtons_[Actions];
    picLogic = syntaxBoxes_[Logic], picVariables = syntaxBoxes_[Variables], picModifiers = syntaxBoxes_[Modifiers],
    picFunctions = syntaxBoxes_[Functions], picAction = syntaxBoxes_[Actions];
    lblLogic = syntaxLabels_[Logic], lblVariables = syntaxLabels_[Variables], lblModifiers = syntaxLabels_[Modifiers],
    lblFunctions = syntaxLabels_[Functions], lblAction = syntaxLabels_[Actions];
    listLogic = syntaxLists_[Logic], listVariables = syntaxLists_[Variables], listModifiers = syntaxLists_[Modifiers],
    listFunctions = syntaxLists_[Functions], listAction = syntaxLists_[Actions];

    // Filled once, in the order the vocabulary gives; each label shows its list's first row.
    for (SyntaxList which : SyntaxListFillOrder) {
        const int f = static_cast<int>(which);
        QListWidget* list = syntaxLists_[static_cast<std::size_t>(f)];
        for (const std::string& row : SyntaxListRows(which)) list->addItem(QString::fromStdString(row));
        // Every list needs at least one row, since item 0 is read for the label just below.
        list->setCurrentRow(0);
        syntaxRows_[static_cast<std::size_t>(f)] = 0;
        syntaxLabels_[static_cast<std::size_t>(f)]->setText(
            QString::fromStdString(LabelTextOf(which, list->item(0)->text().toStdString())));
        SetSyntaxLabelColours(f, Idle);
    }
}

// --- Showing, hiding, laying out ---------------------------------------------------------

void frmAutoBet::ShowSyntaxListsVisibility()
{
    // Only buttons and boxes follow the option; the lists stay hidden until one is opened.
    const bool shown = Core.ShowSyntaxLists != 0;
    for (int f = 0; f < SyntaxListCount; ++f) {
        syntaxButtons_[static_cast<std::size_t>(f)]->setVisible(shown);
        syntaxBoxes_[static_cast<std::size_t>(f)]->setVisible(shown);
    }
}

void frmAutoBet::HideSyntaxLists()
{
    for (QListWidget* list : syntaxLists_) {
        // The null test covers a call before CreateSyntaxLists has filled the array.
        if (list == nullptr || !list->isVisible()) continue;
        list->hide();
        // Paints the area the list covered at once, before the caller goes on.
        centralWidget()->repaint();
        QApplication::processEvents();
    }
}

// With buttons and boxes of 21 pixels a pair takes 42. An editor 842 or more wide needs one row,
// 42 in all; a narrower one needs two with a margin between, 2 * 42 + 16 = 100.
int frmAutoBet::SyntaxRowHeight(int editorWidth) const
{
    if (Core.ShowSyntaxLists == 0) return 0;
    const int pair = picLogic->height() + cmdLogic->height();
    return ButtonWidthsTogether() <= editorWidth ? pair : 2 * pair + Margin;
}

void frmAutoBet::LayOutSyntaxRow(int editorBottom)
{
    // The first row stands under the editor, also while the row is hidden.
    cmdLogic->move(cmdLogic->x(), editorBottom + Margin);
    picLogic->move(picLogic->x(), cmdLogic->y() + cmdLogic->height());
    for (QWidget* w : {static_cast<QWidget*>(cmdVariables), static_cast<QWidget*>(cmdModifiers)}) w->move(w->x(), cmdLogic->y());
    for (QWidget* w : {picVariables, picModifiers}) w->move(w->x(), picLogic->y());
    if (Core.ShowSyntaxLists != 0) {
        // The same test as in SyntaxRowHeight; the two must agree, or the space reserved would not
        // fit the rows laid out.
        if (ButtonWidthsTogether() <= picLoggedBets->width()) {
            // One row: Functions starts where Modifiers ends, 385 + 136 = 521, and its box one
            // pixel further left at 520.
            cmdFunctions->move(cmdModifiers->x() + cmdModifiers->width(), cmdModifiers->y());
            picFunctions->move(cmdFunctions->x() - 1, picFunctions->y());
        } else {
            // Two rows: Functions starts again at the left under Logic. With the Logic box at 337
            // its button goes to 337 + 21 + 16 = 374.
            cmdFunctions->move(cmdLogic->x(), picLogic->y() + picLogic->height() + Margin);
            picFunctions->move(cmdFunctions->x(), picFunctions->y());
        }
        picFunctions->move(picFunctions->x(), cmdFunctions->y() + cmdFunctions->height());
        listFunctions->move(cmdFunctions->x(), listFunctions->y());
        // Actions follows Functions in either arrangement, so it needs no case of its own.
        cmdAction->move(cmdFunctions->x() + cmdFunctions->width(), cmdFunctions->y());
        picAction->move(cmdAction->x() - 1, cmdAction->y() + cmdAction->height());
        listAction->move(cmdAction->x(), listAction->y());
    }
    // The lists hang on the boxes' final heights, so they are sized only after every box has been
    // moved.
    SetListLogicHeight();
    SetlistFunctionsHeight();
    SetlistVariablesHeight();
    SetListActionHeight();
    SetlistModifiersHeight();
}

// A list opens upwards over its box: as many rows as it has, never above the window's top;
// its bottom edge overlaps the box's top edge by one pixel. The rows are counted at the
// height the list itself gives them (its font's line and the row's margins), so that a list
// with room shows every row without a scroll bar, at any font.
void frmAutoBet::SetSyntaxListHeight(int family)
{
    QListWidget* list = syntaxLists_[static_cast<std::size_t>(family)];
    QWidget* box = syntaxBoxes_[static_cast<std::size_t>(family)];
    // The first row's height stands for all of them; an empty list comes out as its frame alone.
    const int rowHeight = list->count() > 0 ? list->sizeHintForRow(0) : 0;
    int height = list->count() * rowHeight + 2 * list->frameWidth();
    // Ten rows of 15 with a frame of 1 make 152; over a box at 337 the list starts at 337 - 152 +
    // 1 = 186. Over a box at 100 the height is cut to 100, the top lands at 1 and the list
    // scrolls.
    if (height > box->y()) height = box->y();
    list->resize(list->width(), height);
    list->move(list->x(), box->y() - list->height() + 1);
}

void frmAutoBet::SetListLogicHeight() { SetSyntaxListHeight(Logic); }
void frmAutoBet::SetlistVariablesHeight() { SetSyntaxListHeight(Variables); }
void frmAutoBet::SetlistModifiersHeight() { SetSyntaxListHeight(Modifiers); }
void frmAutoBet::SetlistFunctionsHeight() { SetSyntaxListHeight(Functions); }
void frmAutoBet::SetListActionHeight() { SetSyntaxListHeight(Actions); }

// A sunken frame round each row of buttons and boxes.
void frmAutoBet::PaintSyntaxBevels(QPainter& painter)
{
    if (Core.ShowSyntaxLists == 0) return;
    const int height = cmdLogic->height() + picLogic->height();
    // Equal heights of the Logic and Functions buttons mean that LayOutSyntaxRow chose one row, so
    // a single frame runs from Logic to the end of Actions. Otherwise each row gets its own.
    if (cmdFunctions->y() == cmdLogic->y()) {
        DrawFormBevel(painter, false, 2, cmdLogic->x(), cmdAction->x() + cmdAction->width() - cmdLogic->x(), cmdLogic->y(), height);
        return;
    }
    DrawFormBevel(painter, false, 2, cmdLogic->x(), cmdModifiers->x() + cmdModifiers->width() - cmdLogic->x(), cmdLogic->y(), height);
    DrawFormBevel(painter, false, 2, cmdFunctions->x(), cmdAction->x() + cmdAction->width() - cmdFunctions->x(),
                  cmdFunctions->y(), cmdFunctions->height() + picFunctions->height());
}

// --- Labels, lists and the armed pick ----------------------------------------------------

void frmAutoBet::SetSyntaxLabelColours(int family, int state)
{
    QLabel* label = syntaxLabels_[static_cast<std::size_t>(family)];
    QPalette p = label->palette();
    p.setColor(QPalette::Window, state == Armed ? QColor(128, 0, 0) : state == Focused ? QColor(0, 0, 128) : Qt::white);
    p.setColor(QPalette::WindowText, state == Idle ? Qt::black : Qt::white);
    label->setPalette(p);
}

// Changes colours only; an armed pick stays armed until DisarmSyntaxPick clears its state as well.
void frmAutoBet::ResetSyntaxLabels()
{
    for (int f = 0; f < SyntaxListCount; ++f) SetSyntaxLabelColours(f, Idle);
}

void frmAutoBet::OpenOrCloseSyntaxList(int family)
{
    QListWidget* list = syntaxLists_[static_cast<std::size_t>(family)];
    if (list->isVisible()) {
        // Moving the focus is what closes the list: its FocusOut in SyntaxEvent hides it.
        syntaxBoxes_[static_cast<std::size_t>(family)]->setFocus();
        return;
    }
    WindowMouseDown();
    list->show();
    list->raise();
    // The list needs the focus both for its keys and for closing itself when the focus goes
    // elsewhere.
    list->setFocus();
}

void frmAutoBet::ChooseSyntaxRow(int family)
{
    const auto index = static_cast<std::size_t>(family);
    QListWidget* list = syntaxLists_[index];
    const int row = list->currentRow();
    // No current row: the label and the remembered row stay as they were.
    if (row < 0) return;
    const SyntaxList which = Families[index].List;
    const std::string text = list->item(row)->text().toStdString();
    const SyntaxRowKind kind = SyntaxRowKindOf(which, text);
    // Separators and headings hold no script text, so they are passed over and the list stays open
    // for another choice.
    if (kind == SyntaxRowKind::Separator || kind == SyntaxRowKind::Heading) return;
    syntaxRows_[index] = row;
    syntaxLabels_[index]->setText(QString::fromStdString(LabelTextOf(which, text)));
    // Taking the focus back to the box also closes the list. A hidden box is not given the focus.
    if (syntaxBoxes_[index]->isVisible()) syntaxBoxes_[index]->setFocus();
}

void frmAutoBet::ArmSyntaxPick(int family)
{
    WindowMouseDown();
    const auto index = static_cast<std::size_t>(family);
    const QListWidget* list = syntaxLists_[index];
    // Uses the last row accepted by ChooseSyntaxRow, not the list's current row, which may stand
    // on a heading or separator.
    const int row = syntaxRows_[index];
    if (row < 0 || row >= list->count()) return;
    // Whatever the clipboard held before is replaced.
    SetClipboardText(SyntaxRowText(Families[index].List, list->item(row)->text().toStdString()));
    SetSyntaxLabelColours(family, Armed);
    pickArmed_ = true;
    armedFamily_ = family;
    setCursor(Qt::UpArrowCursor);
    // The editor has a cursor of its own and would not take over the window's, so both are set.
    picLoggedBets->setCursor(Qt::UpArrowCursor);
}

// Undoes the colours, the state and both cursors of ArmSyntaxPick; the row's text stays on the
// clipboard.
void frmAutoBet::DisarmSyntaxPick()
{
    ResetSyntaxLabels();
    pickArmed_ = false;
    armedFamily_ = -1;
    unsetCursor();
    picLoggedBets->setCursor(Qt::IBeamCursor);
}

// The pick-lists' own events; true when the event was used up here.
bool frmAutoBet::SyntaxEvent(QObject* watched, QEvent* event)
{
    for (int f = 0; f < SyntaxListCount; ++f) {
        const auto index = static_cast<std::size_t>(f);
        QPushButton* button = syntaxButtons_[index];
        QWidget* box = syntaxBoxes_[index];
        QListWidget* list = syntaxLists_[index];
        // The filters may be asked before the controls have been created; there is nothing to
        // match then.
        if (button == nullptr) return false;
        const QEvent::Type type = event->type();

        if (watched == button) {
            // Armed at the press, not at the click, so that the row can be dragged to the editor
            // in one movement. The event still goes on to the button.
            if (type == QEvent::MouseButtonPress) ArmSyntaxPick(f);
            if (type == QEvent::MouseButtonRelease) {
                // Released away from the button: over the editor, the pick goes in there.
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                // The pressed button keeps receiving the mouse, so a release elsewhere arrives
                // here with coordinates outside its own area.
                if (p.x() < 0 || p.x() > button->width() || p.y() < 0 || p.y() > button->height()) {
                    // Turns button coordinates into editor coordinates, which needs both to share
                    // a parent. With the button at 32, the editor at 16 and a release at 50, x is
                    // 50 + 32 - 16 = 66.
                    const int x = p.x() + button->x() - picLoggedBets->x();
                    const int y = p.y() + button->y() - picLoggedBets->y();
                    if (x >= 0 && x <= picLoggedBets->width() && y >= 0 && y <= picLoggedBets->height())
                        picLoggedBets_MouseDown(0, 0, x, y);
                }
            }
            // On this button alone a character key opens the list. The key is used up, so Space
            // does not press the button as well.
            if (f == Modifiers && type == QEvent::KeyPress && IsCharacterKey(static_cast<QKeyEvent*>(event))) {
                OpenOrCloseSyntaxList(f);
                return true;
            }
            if (f == Modifiers && type == QEvent::FocusOut) SetSyntaxLabelColours(f, Idle);
            return false;
        }
        if (watched == box) {
            if (type == QEvent::MouseButtonPress) {
                // Using up the press keeps the box from handling it a second time.
                OpenOrCloseSyntaxList(f);
                return true;
            }
            if (type == QEvent::KeyPress && IsCharacterKey(static_cast<QKeyEvent*>(event))) {
                OpenOrCloseSyntaxList(f);
                return true;
            }
            // The armed label keeps its colours while the focus moves on to the editor.
            const bool armed = pickArmed_ && armedFamily_ == f;
            if (type == QEvent::FocusIn && !armed) SetSyntaxLabelColours(f, Focused);
            if (type == QEvent::FocusOut && !armed) SetSyntaxLabelColours(f, Idle);
            return false;
        }
        if (watched == list || watched == list->viewport()) {
            if (type == QEvent::MouseButtonRelease && watched == list->viewport()) {
                // Makes the row under the pointer current before it is chosen; below the last row
                // there is no item and the current row is used.
                if (QListWidgetItem* item = list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    list->setCurrentItem(item);
                ChooseSyntaxRow(f);
                // Not used up, so the list can finish its own handling of the release.
                return false;
            }
            if (type == QEvent::KeyPress && watched == list) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    ChooseSyntaxRow(f);
                    return true;
                }
            }
            if (type == QEvent::FocusIn && watched == list) SetSyntaxLabelColours(f, Focused);
            if (type == QEvent::FocusOut && watched == list) {
                // An open list closes whenever the focus leaves it, by a choice, a press elsewhere
                // or a change of window.
                list->hide();
                SetSyntaxLabelColours(f, Idle);
            }
            return false;
        }
    }
    return false;
}
