// The Auto-Bet window: its controls and menus, frame and layout, refresh and opening; the
// script view, the Edit menu and the script checks are in the files beside it.
#include "ui/autobet/frmAutoBet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/scripts/SeatScripts.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/SecondaryWindow.h"
#include "ui/autobet/frmPermissions.h"
#include "ui/autobet/frmSteps.h"

namespace {

// The one Auto-Bet window, or null when none is open. The constructor sets it and the destructor
// clears it; the hooks handed to other modules capture nothing and look here instead, so a late
// call finds null rather than a dead window.
frmAutoBet* OpenWindow = nullptr;

constexpr int Margin = 16;        // the layout's unit: the top of the player list
// EditorLeft serves as the right margin too: LayOut takes it twice from the client's width.
constexpr int EditorLeft = 32, EditorTop = 56;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The range test comes first because the seat indexes PlayerNames. Seat 0 is never seated, which
// lets AutoBetEditorPlayer use 0 for nobody, and a seat with an empty name counts as free.
bool Seated(int seat)
{
    return seat >= 1 && seat < SeatCount && !Game.PlayerNames[static_cast<std::size_t>(seat)].empty();
}

}  // namespace

// --- The window --------------------------------------------------------------------------------

frmAutoBet::frmAutoBet(QWidget* owner)
    : QMainWindow(owner),
      frame_(new SecondaryWindowFrame(this, {&AutoBet.AutoBetWindowOpen, &AutoBetEditor.AutoBetWindowLeft,
                                             &AutoBetEditor.AutoBetWindowTop, &AutoBetEditor.AutoBetWindowWidth,
                                             &AutoBetEditor.AutoBetWindowHeight}))
{
    setObjectName(QStringLiteral("frmAutoBet"));
    // Closing destroys the window, so the destructor is where OpenWindow is reset; the next
    // ShowAutoBetWindow then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Auto-Bet"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.4);
    setFont(font);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    client->setPalette(palette);
    // The client is a plain QWidget, so its bevels, frame and line numbers are painted from
    // eventFilter.
    client->installEventFilter(this);
    setCentralWidget(client);
    CreateControls();
    CreateSyntaxLists();
    CreateMenus();
    // The window sees every key before its controls do (the font keys).
    for (QWidget* w : {static_cast<QWidget*>(cmbPlayer), static_cast<QWidget*>(chkAutoBetsActive),
                       static_cast<QWidget*>(cmdCheckScript), static_cast<QWidget*>(picLoggedBets)})
        w->installEventFilter(this);

    // Load: the line height, the saved place (design size at first), the view from its start,
    // the refresh, then the window is open.
    MeasureFont();
    // 641 by 440 is the size of the client area; the menu bar's height is added because a main
    // window's size includes it.
    resize(641, 440 + menuBar()->sizeHint().height());
    const EditorState& stored = AutoBetEditor;
    if (stored.AutoBetWindowWidth > 0 && stored.AutoBetWindowHeight > 0)
        frame_->Place(stored.AutoBetWindowWidth, stored.AutoBetWindowHeight);
    AutoBetEditor.EditorView = ScriptViewState{};
    // Set before the hooks and the refresh are registered, since both reach the window through
    // this pointer.
    OpenWindow = this;
    frame_->MarkOpen();
    InstallScriptEditorHooks({[] {
        if (OpenWindow != nullptr) OpenWindow->RefreshAutoBetWindow();
    }});
    // The full refresh of every open window (a seat changed, a game opened) reaches it too.
    RegisterWindowRefresh(RefreshWindow::AutoBet, {[] { return OpenWindow != nullptr; }, [] {
                                                      if (OpenWindow != nullptr) OpenWindow->RefreshAutoBetWindow();
                                                  },
                                                  nullptr});
    RefreshAutoBetWindow();

    tmrCursor.setInterval(500);
    connect(&tmrCursor, &QTimer::timeout, this, [this] { TickCaret(); });
    tmrCursor.start();
}

frmAutoBet::~frmAutoBet()
{
    // Deleting the children still sends events to this window. With the flag set, eventFilter
    // passes them straight on and LayOut does nothing, so neither touches a control that is gone.
    destroying_ = true;
    tmrCursor.stop();
    // The script view goes first, while this window is still whole: the focus leaving it
    // must not reach a window that is already half taken down.
    delete picLoggedBets;
    // The delete has already taken the view out of the client's children, so Qt does not delete it
    // again; the two scroll bars are the view's own children and went with it.
    picLoggedBets = nullptr;
    // The hooks and the refresh entry belong to the registered window, so they are withdrawn only
    // by that one.
    if (OpenWindow == this) {
        OpenWindow = nullptr;
        InstallScriptEditorHooks({});
        UnregisterWindowRefresh(RefreshWindow::AutoBet);
        AutoBet.AutoBetWindowOpen = 0;
    }
}

// The controls are children of the client and start at their design places. LayOut moves them
// later but keeps the widths given here for the player list, the Active box and the button, and
// calculates with them.
void frmAutoBet::CreateControls()
{
    QWidget* c = centralWidget();
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSize(9);
    bold.setBold(true);
    cmbPlayer = new QComboBox(c);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setFont(bold);
    cmbPlayer->setGeometry(30, 16, 161, 23);
    // activated comes from a choice by the user, not from setCurrentIndex, so filling the list in
    // RefreshAutoBetWindow does not lead back here.
    connect(cmbPlayer, &QComboBox::activated, this, [this] { cmbPlayer_Click(); });

    chkAutoBetsActive = new QCheckBox(QStringLiteral("&Active"), c);
    chkAutoBetsActive->setObjectName(QStringLiteral("chkAutoBetsActive"));
    chkAutoBetsActive->setFont(bold);
    chkAutoBetsActive->setAutoFillBackground(true);
    // A check box fills with its button colour unless told otherwise: the box and the strip
    // beside it both take the window colour that SetchkActiveColor sets.
    chkAutoBetsActive->setBackgroundRole(QPalette::Window);
    chkAutoBetsActive->setGeometry(208, 18, 73, 21);
    connect(chkAutoBetsActive, &QCheckBox::clicked, this, [this] { chkAutoBetsActive_Click(); });

    cmdCheckScript = new QPushButton(QStringLiteral("Check &Script"), c);
    cmdCheckScript->setObjectName(QStringLiteral("cmdCheckScript"));
    cmdCheckScript->setFont(bold);
    cmdCheckScript->setGeometry(520, 16, 105, 25);
    connect(cmdCheckScript, &QPushButton::clicked, this, [this] { cmdCheckScript_Click(); });

    // The view is constructed with the window itself and then moved onto the client, so that its
    // geometry is in client coordinates like that of the other controls.
    picLoggedBets = new ScriptView(this);
    picLoggedBets->setParent(c);
    picLoggedBets->setGeometry(EditorLeft, EditorTop, 577, 289);
    vsbScript = new QScrollBar(Qt::Vertical, picLoggedBets);
    vsbScript->setObjectName(QStringLiteral("vsbScript"));
    // Without focus the bar can be dragged while the keyboard stays with the script.
    vsbScript->setFocusPolicy(Qt::NoFocus);
    // Script lines count from 1, as TopLine does. The minimum is set before the handler is
    // connected, so the bar's step from 0 to 1 does not write to EditorView.
    vsbScript->setMinimum(1);
    hsbScript = new QScrollBar(Qt::Horizontal, picLoggedBets);
    hsbScript->setObjectName(QStringLiteral("hsbScript"));
    hsbScript->setFocusPolicy(Qt::NoFocus);
    hsbScript->setPageStep(10);
    // The new value goes into EditorView even while adjustingScrollBars_ is set; the flag holds
    // back the drawing alone. The client is updated as well because it paints the line numbers,
    // which a vertical scroll changes and a horizontal one does not.
    connect(vsbScript, &QScrollBar::valueChanged, this, [this](int value) {
        AutoBetEditor.EditorView.TopLine = value;
        if (!adjustingScrollBars_) { DisplayAllLoggedLines(); centralWidget()->update(); }
    });
    connect(hsbScript, &QScrollBar::valueChanged, this, [this](int value) {
        AutoBetEditor.EditorView.LeftColumn = value;
        if (!adjustingScrollBars_) DisplayAllLoggedLines();
    });
}

void frmAutoBet::CreateMenus()
{
    CreateFileMenu();
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit = edit;
    // Makes one Edit entry whose menu click and shortcut take the same path. An empty key sequence
    // gives an entry without a shortcut.
    auto entry = [this, edit](const char* caption, QKeySequence key, void (frmAutoBet::*handler)()) {
        QAction* a = edit->addAction(QString::fromUtf8(caption));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, a, handler] {
            mnuEdit_Open();                     // a shortcut acts only on an entry the menu enables
            const bool enabled = a->isEnabled();
            // A disabled QAction ignores its shortcut, so all entries are enabled again once this
            // one's state has been read. Left as mnuEdit_Open set them, a Paste disabled now would
            // not answer Ctrl+V later, when there is something to paste.
            for (QAction* e : EditEntries()) e->setEnabled(true);
            if (enabled) (this->*handler)();
        });
        return a;
    };
    mnuCut = entry("C&ut", QKeySequence(Qt::CTRL | Qt::Key_X), &frmAutoBet::mnuCut_Click);
    mnuCopy = entry("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &frmAutoBet::mnuCopy_Click);
    mnuPaste = entry("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &frmAutoBet::mnuPaste_Click);
    mnuDelete = entry("&Delete", QKeySequence(Qt::Key_Delete), &frmAutoBet::mnuDelete_Click);
    mnuSelectAll = entry("&Select all", QKeySequence(Qt::CTRL | Qt::Key_A), &frmAutoBet::mnuSelectAll_Click);
    edit->addSeparator();
    mnuCopyTo = entry("C&opy to file ...", QKeySequence(), &frmAutoBet::mnuCopyTo_Click);
    mnuPasteFrom = entry("P&aste from file ...", QKeySequence(), &frmAutoBet::mnuPasteFrom_Click);
    edit->addSeparator();
    mnuFind = entry("&Find/Replace ...", QKeySequence(Qt::CTRL | Qt::Key_F), &frmAutoBet::mnuFind_Click);
    mnuFindNext = entry("Find &next", QKeySequence(Qt::Key_F3), &frmAutoBet::mnuFindNext_Click);
    mnuFindPrevious = entry("Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3), &frmAutoBet::mnuFindPrevious_Click);
    connect(edit, &QMenu::aboutToShow, this, [this] { mnuEdit_Open(); });
    // The entries keep their shortcuts working while the menu is closed.
    connect(edit, &QMenu::aboutToHide, this, [this] {
        for (QAction* a : EditEntries()) a->setEnabled(true);
    });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(options, &QMenu::aboutToShow, this, [this] { WindowMouseDown(); });
    // The setting is kept as a pointer and written at each click, so it must outlive the menu; the
    // callers pass members of the global state. Pass redraw as true when the setting changes how
    // the script itself is drawn; the client is repainted either way, which is enough for the line
    // numbers.
    auto toggle = [this, options](const char* caption, std::int32_t* setting, bool redraw) {
        QAction* a = options->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        // triggered fires for the user's click, after the mark has flipped, and not for
        // setChecked. The refresh can therefore set the marks without flagging the game as
        // modified.
        connect(a, &QAction::triggered, this, [this, a, setting, redraw] {
            *setting = Flag(a->isChecked());
            Game.GameModified = FlagOn;
            if (redraw) DisplayAllLoggedLines();
            centralWidget()->update();
        });
        return a;
    };
    mnuShowSteps = toggle("Show &steps during play", &AutoBet.ShowStepsDuringPlay, false);
    // Each notice entry sets or clears its own bit of the notice classes, no other.
    auto notice = [this, options](const char* caption, std::int32_t bit) {
        QAction* a = options->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [a, bit] {
            // With a mask of 24, clearing bit 8 leaves 16, and setting it again gives 24.
            if (a->isChecked()) Core.NoticeMask |= bit;
            else Core.NoticeMask &= ~bit;
            Game.GameModified = FlagOn;
        });
        return a;
    };
    // SyncOptionMarks tests the same bits, 8 here and 16 for the next entry, so a change must be
    // made in both places.
    mnuShowLoggedMessagesNormal = notice("Show logged &messages during normal play", 8);
    mnuShowLoggedMessagesHyper = notice("Show logged messages during h&yper-drive", 16);
    mnuShowLineNumbers = toggle("Show &line numbers", &AutoBetEditor.ShowLineNumbers, false);
    mnuShowSyntaxLists = options->addAction(QStringLiteral("Show synta&x lists"));
    mnuShowSyntaxLists->setCheckable(true);
    connect(mnuShowSyntaxLists, &QAction::triggered, this, [this] {
        Core.ShowSyntaxLists = Flag(mnuShowSyntaxLists->isChecked());
        Game.GameModified = FlagOn;
        // The lists are shown or hidden first; LayOut then asks for the row's height again and
        // gives the editor what is left.
        ShowSyntaxListsVisibility();
        LayOut();
    });
    options->addSeparator();
    CreateFontMenu(options);
    mnuAutoIndent = toggle("Auto-&Indent", &Core.AutoIndent, true);
    mnuHighlight = toggle("&Highlight", &Core.HighlightBlocks, true);
    QAction* permissions = options->addAction(QStringLiteral("&Permissions ..."));
    permissions->setObjectName(QStringLiteral("mnuPermissions"));
    connect(permissions, &QAction::triggered, this, [this] { ShowPermissionsWindow(this); });
    mnuActivateAllScripts = options->addAction(QStringLiteral("&Activate all players' scripts"));
    connect(mnuActivateAllScripts, &QAction::triggered, this, [this] { mnuActivateAllScripts_Click(); });
    mnuDeactivateAllScripts = options->addAction(QStringLiteral("&Deactivate all players' scripts"));
    connect(mnuDeactivateAllScripts, &QAction::triggered, this, [this] { mnuDeactivateAllScripts_Click(); });

    auto* closeKey = new QAction(this);          // F4 with any modifiers closes the window
    closeKey->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::SHIFT | Qt::Key_F4),
                            QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_F4)});
    connect(closeKey, &QAction::triggered, this, [this] { close(); });
    // The action is in no menu, so its keys work only once it is added to the window itself.
    addAction(closeKey);

    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    connect(help, &QAction::triggered, this, [this] {
        WindowMouseDown();
        ShowHelpTopic(220);
    });
}

// --- Frame ---------------------------------------------------------------------------------------

void frmAutoBet::MeasureFont()
{
    // The font must be in place before the canvas measures with it.
    ApplyEditorFont();
    if (build_.Image.isNull()) CreateCanvas(build_, 8, 8);
    // Rounded to the nearest whole pixel, so 14.6 becomes 15, and never below 1, because LayOut
    // divides the editor's height by it.
    lineHeight_ = std::max(1, static_cast<int>(TextHeight(build_, QStringLiteral(" ")) + 0.5));
    // The width of a space stands for every column, which holds because Courier New is a
    // fixed-width font.
    cellWidth_ = std::max(1, static_cast<int>(TextWidth(build_, QStringLiteral(" ")) + 0.5));
}

// The script font: its size, bold and italic from the settings (9 points when none is set).
void frmAutoBet::ApplyEditorFont()
{
    const int size = AutoBetEditor.EditorFontSize > 0 ? AutoBetEditor.EditorFontSize : 9;
    build_.Font = CanvasFont{"Courier New", static_cast<double>(size), AutoBetEditor.EditorFontBold != 0,
                             AutoBetEditor.EditorFontItalic != 0};
}

void frmAutoBet::CreateFontMenu(QMenu* options)
{
    QMenu* font = options->addMenu(QStringLiteral("&Font"));
    mnuFontItalic = font->addAction(QStringLiteral("&Italic"));
    mnuFontItalic->setCheckable(true);
    connect(mnuFontItalic, &QAction::triggered, this, [this] { mnuFontItalic_Click(); });
    mnuFontBold = font->addAction(QStringLiteral("&Bold"));
    mnuFontBold->setCheckable(true);
    connect(mnuFontBold, &QAction::triggered, this, [this] { mnuFontBold_Click(); });
    font->addSeparator();
    // The keys are the window's own (Ctrl with -, 0 and +): the captions only show them.
    const char* captions[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[i] = font->addAction(QString::fromUtf8(captions[i]));
        mnuFontSize[i]->setCheckable(true);
        connect(mnuFontSize[i], &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
    }
}

// Handles the three size entries and the Ctrl keys: 0 is smaller, 1 is normal, 2 is larger. A size
// not set counts as 9, and 2 is the smallest that can be reached.
void frmAutoBet::mnuFontSize_Click(int index)
{
    // A click toggles the mark of the entry clicked, so all are cleared and the right one is set
    // below.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    int size = AutoBetEditor.EditorFontSize > 0 ? AutoBetEditor.EditorFontSize : 9;
    if (index == 0 && size > 2) --size;
    else if (index == 1) size = 9;
    else if (index == 2) ++size;
    // The mark tells where the size stands against 9, not which entry was clicked: Smaller at 10
    // gives 9 and marks Normal, Smaller again gives 8 and marks Smaller.
    mnuFontSize[size == 9 ? 1 : size > 9 ? 2 : 0]->setChecked(true);
    AutoBetEditor.EditorFontSize = size;
    // The new line height has to be known before LayOut works out how many lines fit.
    MeasureFont();
    if (AutoBet.AutoBetWindowOpen == 0) return;
    Game.GameModified = FlagOn;
    LayOut();
}

void frmAutoBet::mnuFontBold_Click()
{
    AutoBetEditor.EditorFontBold = Flag(mnuFontBold->isChecked());
    ApplyEditorFont();
    Game.GameModified = FlagOn;
    LayOut();
}

void frmAutoBet::mnuFontItalic_Click()
{
    AutoBetEditor.EditorFontItalic = Flag(mnuFontItalic->isChecked());
    ApplyEditorFont();
    Game.GameModified = FlagOn;
    LayOut();
}

// Ctrl alone with the main keyboard's -, 0 or =/+ steps the script font; the key still goes
// on to the control that has the focus.
bool frmAutoBet::FormKeyDown(QKeyEvent* event)
{
    // The keypad flag is left out of this mask and tested separately, so a keypad minus with Ctrl
    // is refused rather than taken for the main one.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier || (event->modifiers() & Qt::KeypadModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Minus: mnuFontSize_Click(0); return true;
    case Qt::Key_0: mnuFontSize_Click(1); return true;
    // With Shift held the test above fails, so on layouts where + is Shift with = the plain = key
    // does the work; Key_Plus serves layouts that have + unshifted.
    case Qt::Key_Equal: case Qt::Key_Plus: mnuFontSize_Click(2); return true;
    default: return false;
    }
}

int frmAutoBet::Page() const { return std::max(1, vsbScript->pageStep()); }

// Places everything from the client's size: first the editor, then its bars, the header row
// against its right edge, the syntax row below it, and last the canvas and the redraw. It must run
// after any change of the size, the font or the syntax row.
void frmAutoBet::LayOut()
{
    if (destroying_) return;
    if (isMinimized()) return;
    QWidget* c = centralWidget();
    const int w = c->width(), h = c->height();
    // The editor with equal margins, the header row over its right edge, the bars inside it.
    const int editorWidth = 2 * EditorLeft > w ? BarSize : w - 2 * EditorLeft;
    // The row's height is asked for with the editor's width, so the width has to be settled first.
    const int row = SyntaxRowHeight(editorWidth);
    const int need = 4 * Margin + cmdCheckScript->height() + row + lineHeight_ + BarSize + 2;
    // With a client 440 high, a button 25 high and a row of 0, the editor gets 440 - 64 - 25 =
    // 351. When not even one line would fit, it keeps the height of one line and its bar, and the
    // window cuts off the rest.
    const int editorHeight = need > h ? BarSize + lineHeight_ + 2 : h - 4 * Margin - cmdCheckScript->height() - row;
    picLoggedBets->setGeometry(EditorLeft, EditorTop, editorWidth, editorHeight);
    // Each bar stops BarSize short of the corner, so the two do not overlap.
    vsbScript->setGeometry(editorWidth - BarSize, 0, BarSize, editorHeight - BarSize);
    hsbScript->setGeometry(0, editorHeight - BarSize, editorWidth - BarSize, BarSize);
    const int right = EditorLeft + editorWidth - cmdCheckScript->width() + 2;
    // The smallest x for the button that leaves room for the Active box. At the design width this
    // is 30 + 161 + 73 + 36 = 300 against a right-hand place of 32 + 577 - 105 + 2 = 506, so 506
    // is used.
    const int least = cmbPlayer->x() + cmbPlayer->width() + chkAutoBetsActive->width() + 36;
    cmdCheckScript->move(least < right ? right : least, cmdCheckScript->y());
    const int gap = cmdCheckScript->x() - (cmbPlayer->x() + cmbPlayer->width());
    // Centres the Active box together with the 15-pixel strip on its left. With a gap of 506 - 191
    // = 315, (315 - 88) / 2 = 113 is free before the strip, and the box begins at 113 + 191 + 15 =
    // 319.
    chkAutoBetsActive->setGeometry((gap - (chkAutoBetsActive->width() + 15)) / 2 + cmbPlayer->x() + cmbPlayer->width() + 15,
                                   cmdCheckScript->y() + 2, chkAutoBetsActive->width(), cmdCheckScript->height() - 4);
    LayOutSyntaxRow(EditorTop + editorHeight);
    const int fit = (editorHeight - BarSize) / lineHeight_;
    // A page is one line less than fits, so the last line seen stays in view after paging: 20
    // lines give a page of 19. It is kept at 1 or more.
    vsbScript->setPageStep(fit > 1 ? fit - 1 : 1);
    // The canvas takes the editor's new size before the script is drawn on it.
    CreateCanvas(build_, editorWidth, editorHeight);
    DisplayAllLoggedLines();
    c->update();
}

void frmAutoBet::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOut();
}

bool frmAutoBet::eventFilter(QObject* watched, QEvent* event)
{
    if (destroying_) return QMainWindow::eventFilter(watched, event);
    // A key that a control does not accept travels on to the client, which this filter watches
    // too. Leaving the client out keeps one press of Ctrl and + from changing the size twice.
    if (event->type() == QEvent::KeyPress && watched != centralWidget()) FormKeyDown(static_cast<QKeyEvent*>(event));
    if (SyntaxEvent(watched, event)) return true;
    if (watched == centralWidget()) {
        if (event->type() == QEvent::Paint) {
            QPainter painter(centralWidget());
            const QRect e = picLoggedBets->geometry();
            DrawFormBevel(painter, false, 2, e.x(), e.width(), e.y(), e.height());
            PaintSyntaxBevels(painter);
            const QRect box = chkAutoBetsActive->geometry();
            // The strip is filled with the box's own window colour and the bevel below runs around
            // both, so that they look like one panel.
            painter.fillRect(box.x() - 15, box.y(), 15, box.height(), chkAutoBetsActive->palette().color(QPalette::Window));
            DrawFormBevel(painter, true, 2, box.x() - 15, box.width() + 15, box.y(), box.height());
            DrawFormFrame(painter, centralWidget()->width(), centralWidget()->height());
            if (AutoBetEditor.ShowLineNumbers != 0) DrawLineNumbers(painter);
            // The event ends here; Qt has filled the client's background before it arrives, and a
            // plain QWidget paints nothing more.
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) WindowMouseDown();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoBet::closeEvent(QCloseEvent* event)
{
    if (Game.AutoBettingRunning != 0 && AutoBet.ShowStepsDuringPlay != 0) {
        // Any answer but 6 leaves the window open and the betting running. The question comes up
        // only when auto-betting runs with its steps shown; otherwise the window closes at once.
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6) {
            event->ignore();
            return;
        }
        Game.AutoBettingRunning = 0;
        if (Game.AutoRollActive != 0) ToggleAutoRoll();
    }
    // The place and the script are stored while the window still exists, since accepting the event
    // leads to its deletion.
    frame_->StorePlace();
    StoreEditorScript();
    frame_->MarkClosed();
    event->accept();
}

void frmAutoBet::keyPressEvent(QKeyEvent* event)
{
    // Catches F4 with modifiers the close action does not list, such as Ctrl+Shift+F4, when the
    // focused control has not used the key.
    if (event->key() == Qt::Key_F4) { close(); return; }
    QMainWindow::keyPressEvent(event);
}

// The press on the window's background, which many commands begin with: pending events run,
// open pick-lists close and an armed pick is cancelled.
void frmAutoBet::WindowMouseDown()
{
    // Handlers that run here may change the state of the window, so a command should call this
    // before it reads anything it relies on.
    QApplication::processEvents();
    HideSyntaxLists();
    if (pickArmed_) DisarmSyntaxPick();
}

// The marks of the options kept outside the window: notices, syntax row and font.
void frmAutoBet::SyncOptionMarks()
{
    mnuShowLoggedMessagesNormal->setChecked((Core.NoticeMask & 8) != 0);
    mnuShowLoggedMessagesHyper->setChecked((Core.NoticeMask & 16) != 0);
    mnuShowSyntaxLists->setChecked(Core.ShowSyntaxLists != 0);
    ShowSyntaxListsVisibility();
    mnuFontBold->setChecked(AutoBetEditor.EditorFontBold != 0);
    mnuFontItalic->setChecked(AutoBetEditor.EditorFontItalic != 0);
    const int size = AutoBetEditor.EditorFontSize > 0 ? AutoBetEditor.EditorFontSize : 9;
    // The same rule as in mnuFontSize_Click: 9 marks Normal, anything above marks Larger, anything
    // below marks Smaller.
    for (int i = 0; i < 3; ++i) mnuFontSize[i]->setChecked(i == (size == 9 ? 1 : size > 9 ? 2 : 0));
}

// Refreshes the player list, the Active box, the option marks, the caption and the view.
void frmAutoBet::RefreshAutoBetWindow()
{
    // While this is set, cmbPlayer_Click returns at once, so filling the list does not count as a
    // choice of player.
    Configure.FillingControls = FlagOn;
    cmbPlayer->clear();
    int shownIndex = -1;
    for (int seat = 1; seat < SeatCount; ++seat) {
        if (!Seated(seat)) continue;
        // The seat number travels as the item's data because free seats are skipped: with seats 1
        // and 3 taken, the indexes are 0 and 1 but the data 1 and 3.
        cmbPlayer->addItem(Q(Game.PlayerNames[static_cast<std::size_t>(seat)]), seat);
        if (seat == AutoBet.AutoBetEditorPlayer) shownIndex = cmbPlayer->count() - 1;
    }
    // When the seat shown so far is no longer taken, the first one in the list takes its place.
    if (shownIndex < 0 && cmbPlayer->count() > 0) shownIndex = 0;
    const bool anyone = shownIndex >= 0;
    if (anyone) {
        cmbPlayer->setCurrentIndex(shownIndex);
        const int seat = cmbPlayer->itemData(shownIndex).toInt();
        if (seat != AutoBet.AutoBetEditorPlayer) SwitchEditorSeat(seat);
    } else if (AutoBet.AutoBetEditorPlayer != 0) {
        // Must come before the next lines, which clear the seat and replace the lines that are to
        // be stored.
        StoreEditorScript();
        AutoBet.AutoBetEditorPlayer = 0;
        AutoBetEditor.EditorLines = OneEmptyLine();
        AutoBetEditor.EditorView = ScriptViewState{};
        AutoBetEditor.EditorCaption = "Auto-Bet";
    }
    const int seat = AutoBet.AutoBetEditorPlayer;
    // With nobody seated the test ends at anyone and the box is cleared.
    chkAutoBetsActive->setChecked(anyone && AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0);
    chkAutoBetsActive->setEnabled(anyone && StepsWindow() == nullptr);   // held while steps are shown
    mnuActivateAllScripts->setEnabled(anyone);
    mnuDeactivateAllScripts->setEnabled(anyone);
    mnuShowSteps->setChecked(AutoBet.ShowStepsDuringPlay != 0);
    mnuShowLineNumbers->setChecked(AutoBetEditor.ShowLineNumbers != 0);
    mnuAutoIndent->setChecked(Core.AutoIndent != 0);
    mnuHighlight->setChecked(Core.HighlightBlocks != 0);
    SyncOptionMarks();
    Configure.FillingControls = 0;
    setWindowTitle(ToQt(AutoBetEditor.EditorCaption));
    SetchkActiveColor();
    // Both bars take the shown seat's view (its saved place, or the start after Open).
    const ScriptViewState view = AutoBetEditor.EditorView;
    adjustingScrollBars_ = true;
    // Lowering the maximum can push the bar's value down, and its handler writes that into
    // EditorView; this is why the view was copied first. If the bar stands at 80 and the new
    // script has 20 lines with its top at 5, TopLine becomes 20 here and 5 on the next line.
    vsbScript->setMaximum(EditorLineCount());
    vsbScript->setValue(view.TopLine);
    hsbScript->setMaximum(EditorHScrollMax());
    hsbScript->setValue(view.LeftColumn);
    adjustingScrollBars_ = false;
    SetHScroll1Max();
    // One redraw for both bars, whose handlers did not draw while the flag was set.
    DisplayAllLoggedLines();
    centralWidget()->update();
}

void frmAutoBet::cmbPlayer_Click()
{
    if (Configure.FillingControls != 0) return;
    const int seat = cmbPlayer->currentData().toInt();
    SwitchEditorSeat(seat);
    RefreshAutoBetWindow();
}

// --- Opening ---------------------------------------------------------------------------------

frmAutoBet* AutoBetWindow() { return OpenWindow; }

// Opens the window or brings the open one to the front. The owned argument counts only when the
// window is created; a window already open keeps its owner.
frmAutoBet* ShowAutoBetWindow(QWidget* mainWindow, bool owned)
{
    if (OpenWindow == nullptr) {
        // The pointer is not kept here: the constructor stores it in OpenWindow, so it is set from
        // here on, and Qt deletes the window when it closes.
        new frmAutoBet(SecondaryWindowOwner(mainWindow, owned));
    }
    // show alone would leave a minimized window minimized.
    if (OpenWindow->isMinimized()) OpenWindow->showNormal();
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    return OpenWindow;
}
