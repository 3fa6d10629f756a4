// The Auto-Bet window: frame, script view, keys, mouse, the Edit menu, checking and activation.
#include "ui/autobet/frmAutoBet.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/editing/EditorBuffer.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/scripts/SeatScripts.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"
#include "ui/autobet/frmFindReplace.h"
#include "ui/autobet/frmPermissions.h"
#include "ui/autobet/frmSteps.h"

namespace {

frmAutoBet* OpenWindow = nullptr;

constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr CanvasColor White = Rgb(255, 255, 255), Black = 0, Blue = Rgb(0, 0, 255);
constexpr CanvasColor KeywordColour = Rgb(0, 0, 255), CommentColour = Rgb(0, 128, 0),
                      LabelColour = Rgb(0, 255, 0), SelectionColour = Rgb(0, 0, 255);
constexpr CanvasColor BandPalette[3][5] = {
    {White, White, White, White, White},
    {Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(225, 225, 225), Rgb(200, 200, 200), Rgb(180, 180, 180)},
    {Rgb(128, 255, 255), Rgb(128, 255, 255), Rgb(171, 255, 255), Rgb(211, 255, 255), Rgb(255, 255, 255)},
};
constexpr int Margin = 16;        // the layout's unit: the top of the player list
constexpr int EditorLeft = 32, EditorTop = 56, BarSize = 17;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Seated(int seat)
{
    return seat >= 1 && seat < SeatCount && !Game.PlayerNames[static_cast<std::size_t>(seat)].empty();
}

int ShiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? ShiftBit : 0) | ((m & Qt::ControlModifier) ? CtrlBit : 0) |
           ((m & Qt::AltModifier) ? AltBit : 0);
}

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
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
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
    if (AutoBet.AutoBetEditorPlayer == 0) {
        owner_->picLoggedBets_KeyDown(0, shift);         // one message per keystroke
        return;
    }
    const int key = KeyCodeOf(event->key());
    if (key != 0) {
        owner_->picLoggedBets_KeyDown(key, shift);
        return;
    }
    if ((shift & (CtrlBit | AltBit)) != 0) { QWidget::keyPressEvent(event); return; }
    for (QChar c : event->text()) owner_->picLoggedBets_KeyPress(c.unicode());
}

void ScriptView::keyReleaseEvent(QKeyEvent*) { owner_->picLoggedBets_KeyUp(); }

void ScriptView::mousePressEvent(QMouseEvent* event)
{
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    const QPoint p = event->position().toPoint();
    owner_->picLoggedBets_MouseDown(button, ShiftOf(event->modifiers()), p.x(), p.y());
}

void ScriptView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    owner_->picLoggedBets_MouseMove(event->buttons() == Qt::LeftButton ? 1 : 0, p.x(), p.y());
}

void ScriptView::mouseDoubleClickEvent(QMouseEvent*) { owner_->picLoggedBets_DblClick(); }
void ScriptView::focusInEvent(QFocusEvent*) { owner_->EditorFocusChanged(true); }
void ScriptView::focusOutEvent(QFocusEvent*) { owner_->EditorFocusChanged(false); }

void ScriptView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 40;
    owner_->vsbScript->setValue(owner_->vsbScript->value() - steps);
}

// --- The window --------------------------------------------------------------------------------

frmAutoBet::frmAutoBet(QWidget* owner)
    : QMainWindow(owner),
      frame_(new SecondaryWindowFrame(this, {&AutoBet.AutoBetWindowOpen, &AutoBetEditor.AutoBetWindowLeft,
                                             &AutoBetEditor.AutoBetWindowTop, &AutoBetEditor.AutoBetWindowWidth,
                                             &AutoBetEditor.AutoBetWindowHeight}))
{
    setObjectName(QStringLiteral("frmAutoBet"));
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
    resize(641, 440 + menuBar()->sizeHint().height());
    const EditorState& stored = AutoBetEditor;
    if (stored.AutoBetWindowWidth > 0 && stored.AutoBetWindowHeight > 0)
        frame_->Place(stored.AutoBetWindowWidth, stored.AutoBetWindowHeight);
    AutoBetEditor.EditorView = ScriptViewState{};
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
    destroying_ = true;
    tmrCursor.stop();
    // The script view goes first, while this window is still whole: the focus leaving it
    // must not reach a window that is already half taken down.
    delete picLoggedBets;
    picLoggedBets = nullptr;
    if (OpenWindow == this) {
        OpenWindow = nullptr;
        InstallScriptEditorHooks({});
        UnregisterWindowRefresh(RefreshWindow::AutoBet);
        AutoBet.AutoBetWindowOpen = 0;
    }
}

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

    picLoggedBets = new ScriptView(this);
    picLoggedBets->setParent(c);
    picLoggedBets->setGeometry(EditorLeft, EditorTop, 577, 289);
    vsbScript = new QScrollBar(Qt::Vertical, picLoggedBets);
    vsbScript->setObjectName(QStringLiteral("vsbScript"));
    vsbScript->setFocusPolicy(Qt::NoFocus);
    vsbScript->setMinimum(1);
    hsbScript = new QScrollBar(Qt::Horizontal, picLoggedBets);
    hsbScript->setObjectName(QStringLiteral("hsbScript"));
    hsbScript->setFocusPolicy(Qt::NoFocus);
    hsbScript->setPageStep(10);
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
    auto entry = [this, edit](const char* caption, QKeySequence key, void (frmAutoBet::*handler)()) {
        QAction* a = edit->addAction(QString::fromUtf8(caption));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, a, handler] {
            mnuEdit_Open();                     // a shortcut acts only on an entry the menu enables
            const bool enabled = a->isEnabled();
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
    auto toggle = [this, options](const char* caption, std::int32_t* setting, bool redraw) {
        QAction* a = options->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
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
            if (a->isChecked()) Core.NoticeMask |= bit;
            else Core.NoticeMask &= ~bit;
            Game.GameModified = FlagOn;
        });
        return a;
    };
    mnuShowLoggedMessagesNormal = notice("Show logged &messages during normal play", 8);
    mnuShowLoggedMessagesHyper = notice("Show logged messages during h&yper-drive", 16);
    mnuShowLineNumbers = toggle("Show &line numbers", &AutoBetEditor.ShowLineNumbers, false);
    mnuShowSyntaxLists = options->addAction(QStringLiteral("Show synta&x lists"));
    mnuShowSyntaxLists->setCheckable(true);
    connect(mnuShowSyntaxLists, &QAction::triggered, this, [this] {
        Core.ShowSyntaxLists = Flag(mnuShowSyntaxLists->isChecked());
        Game.GameModified = FlagOn;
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
    ApplyEditorFont();
    if (build_.Image.isNull()) CreateCanvas(build_, 8, 8);
    lineHeight_ = std::max(1, static_cast<int>(TextHeight(build_, QStringLiteral(" ")) + 0.5));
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

void frmAutoBet::mnuFontSize_Click(int index)
{
    for (QAction* a : mnuFontSize) a->setChecked(false);
    int size = AutoBetEditor.EditorFontSize > 0 ? AutoBetEditor.EditorFontSize : 9;
    if (index == 0 && size > 2) --size;
    else if (index == 1) size = 9;
    else if (index == 2) ++size;
    mnuFontSize[size == 9 ? 1 : size > 9 ? 2 : 0]->setChecked(true);
    AutoBetEditor.EditorFontSize = size;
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
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::ControlModifier || (event->modifiers() & Qt::KeypadModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Minus: mnuFontSize_Click(0); return true;
    case Qt::Key_0: mnuFontSize_Click(1); return true;
    case Qt::Key_Equal: case Qt::Key_Plus: mnuFontSize_Click(2); return true;
    default: return false;
    }
}

int frmAutoBet::Page() const { return std::max(1, vsbScript->pageStep()); }

void frmAutoBet::LayOut()
{
    if (destroying_) return;
    if (isMinimized()) return;
    QWidget* c = centralWidget();
    const int w = c->width(), h = c->height();
    // The editor with equal margins, the header row over its right edge, the bars inside it.
    const int editorWidth = 2 * EditorLeft > w ? BarSize : w - 2 * EditorLeft;
    const int row = SyntaxRowHeight(editorWidth);
    const int need = 4 * Margin + cmdCheckScript->height() + row + lineHeight_ + BarSize + 2;
    const int editorHeight = need > h ? BarSize + lineHeight_ + 2 : h - 4 * Margin - cmdCheckScript->height() - row;
    picLoggedBets->setGeometry(EditorLeft, EditorTop, editorWidth, editorHeight);
    vsbScript->setGeometry(editorWidth - BarSize, 0, BarSize, editorHeight - BarSize);
    hsbScript->setGeometry(0, editorHeight - BarSize, editorWidth - BarSize, BarSize);
    const int right = EditorLeft + editorWidth - cmdCheckScript->width() + 2;
    const int least = cmbPlayer->x() + cmbPlayer->width() + chkAutoBetsActive->width() + 36;
    cmdCheckScript->move(least < right ? right : least, cmdCheckScript->y());
    const int gap = cmdCheckScript->x() - (cmbPlayer->x() + cmbPlayer->width());
    chkAutoBetsActive->setGeometry((gap - (chkAutoBetsActive->width() + 15)) / 2 + cmbPlayer->x() + cmbPlayer->width() + 15,
                                   cmdCheckScript->y() + 2, chkAutoBetsActive->width(), cmdCheckScript->height() - 4);
    LayOutSyntaxRow(EditorTop + editorHeight);
    const int fit = (editorHeight - BarSize) / lineHeight_;
    vsbScript->setPageStep(fit > 1 ? fit - 1 : 1);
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
    if (event->type() == QEvent::KeyPress && watched != centralWidget()) FormKeyDown(static_cast<QKeyEvent*>(event));
    if (SyntaxEvent(watched, event)) return true;
    if (watched == centralWidget()) {
        if (event->type() == QEvent::Paint) {
            QPainter painter(centralWidget());
            const QRect e = picLoggedBets->geometry();
            DrawFormBevel(painter, false, 2, e.x(), e.width(), e.y(), e.height());
            PaintSyntaxBevels(painter);
            const QRect box = chkAutoBetsActive->geometry();
            painter.fillRect(box.x() - 15, box.y(), 15, box.height(), chkAutoBetsActive->palette().color(QPalette::Window));
            DrawFormBevel(painter, true, 2, box.x() - 15, box.width() + 15, box.y(), box.height());
            DrawFormFrame(painter, centralWidget()->width(), centralWidget()->height());
            if (AutoBetEditor.ShowLineNumbers != 0) DrawLineNumbers(painter);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) WindowMouseDown();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoBet::closeEvent(QCloseEvent* event)
{
    if (Game.AutoBettingRunning != 0 && AutoBet.ShowStepsDuringPlay != 0) {
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6) {
            event->ignore();
            return;
        }
        Game.AutoBettingRunning = 0;
        if (Game.AutoRollActive != 0) ToggleAutoRoll();
    }
    frame_->StorePlace();
    StoreEditorScript();
    frame_->MarkClosed();
    event->accept();
}

void frmAutoBet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4) { close(); return; }
    QMainWindow::keyPressEvent(event);
}

// The press on the window's background, which many commands begin with: pending events run,
// open pick-lists close and an armed pick is cancelled.
void frmAutoBet::WindowMouseDown()
{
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
    for (int i = 0; i < 3; ++i) mnuFontSize[i]->setChecked(i == (size == 9 ? 1 : size > 9 ? 2 : 0));
}

// Refreshes the player list, the Active box, the option marks, the caption and the view.
void frmAutoBet::RefreshAutoBetWindow()
{
    Configure.FillingControls = FlagOn;
    cmbPlayer->clear();
    int shownIndex = -1;
    for (int seat = 1; seat < SeatCount; ++seat) {
        if (!Seated(seat)) continue;
        cmbPlayer->addItem(Q(Game.PlayerNames[static_cast<std::size_t>(seat)]), seat);
        if (seat == AutoBet.AutoBetEditorPlayer) shownIndex = cmbPlayer->count() - 1;
    }
    if (shownIndex < 0 && cmbPlayer->count() > 0) shownIndex = 0;
    const bool anyone = shownIndex >= 0;
    if (anyone) {
        cmbPlayer->setCurrentIndex(shownIndex);
        const int seat = cmbPlayer->itemData(shownIndex).toInt();
        if (seat != AutoBet.AutoBetEditorPlayer) SwitchEditorSeat(seat);
    } else if (AutoBet.AutoBetEditorPlayer != 0) {
        StoreEditorScript();
        AutoBet.AutoBetEditorPlayer = 0;
        AutoBetEditor.EditorLines = OneEmptyLine();
        AutoBetEditor.EditorView = ScriptViewState{};
        AutoBetEditor.EditorCaption = "Auto-Bet";
    }
    const int seat = AutoBet.AutoBetEditorPlayer;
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
    setWindowTitle(Q(AutoBetEditor.EditorCaption));
    SetchkActiveColor();
    // Both bars take the shown seat's view (its saved place, or the start after Open).
    const ScriptViewState view = AutoBetEditor.EditorView;
    adjustingScrollBars_ = true;
    vsbScript->setMaximum(EditorLineCount());
    vsbScript->setValue(view.TopLine);
    hsbScript->setMaximum(EditorHScrollMax());
    hsbScript->setValue(view.LeftColumn);
    adjustingScrollBars_ = false;
    SetHScroll1Max();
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

// --- The view --------------------------------------------------------------------------------

void frmAutoBet::SetHScroll1Max()
{
    adjustingScrollBars_ = true;
    hsbScript->setMaximum(EditorHScrollMax());
    AutoBetEditor.EditorView.LeftColumn = hsbScript->value();
    adjustingScrollBars_ = false;
}

void frmAutoBet::ScrollinView()
{
    if (destroying_) return;
    const int columns = std::max(0, (picLoggedBets->width() - BarSize - 10) / cellWidth_);
    vsbScript->setMaximum(EditorLineCount());
    ScrollEditorSelectionIntoView(Page(), columns, hsbScript->maximum());
    adjustingScrollBars_ = true;
    vsbScript->setValue(AutoBetEditor.EditorView.TopLine);
    hsbScript->setValue(AutoBetEditor.EditorView.LeftColumn);
    adjustingScrollBars_ = false;
    DisplayAllLoggedLines();
    if (AutoBetEditor.ShowLineNumbers != 0) centralWidget()->update();
}

void frmAutoBet::DisplayAllLoggedLines()
{
    if (destroying_ || build_.Image.isNull()) return;
    const int rows = CanvasHeight(build_) / lineHeight_;
    const int top = AutoBetEditor.EditorView.TopLine;
    caretY_ = -40;
    for (int r = 0; r <= rows; ++r) {
        if (top + r > EditorLineCount()) {
            FillRectangle(build_, 0, r * lineHeight_, CanvasWidth(build_), CanvasHeight(build_), White);
            break;
        }
        DrawScriptLine(r);
    }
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
    const int fromY = std::min(v.SelStartY, v.SelEndY), toY = std::max(v.SelStartY, v.SelEndY);
    const bool inSelection = n >= fromY && n <= toY;
    const int y = row * lineHeight_, bottom = y + lineHeight_;
    const int width = CanvasWidth(build_);
    const int s = v.LeftColumn * cellWidth_;
    const auto x = [&](int column) { return cellWidth_ * column + 4 - s; };

    // Background: the block bands, or white.
    FillRectangle(build_, 0, y, width, bottom, White);
    if (Core.HighlightBlocks != 0 && line.Band > 0 && line.Band <= 2) {
        const CanvasColor* palette = BandPalette[line.Band];
        const int d = line.Depth, indent = 3 * cellWidth_;
        if (Core.AutoIndent != 0) {
            for (int j = 0; j <= d; ++j) {
                const int k = j == 0 ? 0 : (j - 1) % 4 + 1;
                FillRectangle(build_, std::max(0, (j - 1) * indent - s), y, width - 2, bottom, palette[k]);
            }
        } else {
            FillRectangle(build_, 0, y, width - 2, bottom, palette[1]);
            int lead = 0;
            while (lead < static_cast<int>(line.Text.size()) && line.Text[static_cast<std::size_t>(lead)] == ' ') ++lead;
            FillRectangle(build_, std::max(0, lead * cellWidth_ - s), y, width - 2, bottom, palette[((d % 5) + 5) % 5]);
        }
    }

    // Text: the caret line as stored; every other line is tidied in the buffer first. Each
    // character stands on its own column's cell, so keywords, selection, caret and presses
    // all meet the same letters.
    const bool caretRow = n == v.SelEndY;
    const DisplayLine shown = caretRow ? DisplayLine{line.Text, {}} : TidyEditorLine(n);
    const QList<uint> characters = Q(shown.Text).toUcs4();
    const int length = static_cast<int>(characters.size());
    for (const DisplayRun& run : shown.Runs)
        if (run.Kind == RunKind::Label) FillRectangle(build_, x(run.Begin), y, x(run.End), bottom, LabelColour);
    std::vector<CanvasColor> colours(static_cast<std::size_t>(length), Black);
    for (const DisplayRun& run : shown.Runs) {
        if (run.Kind == RunKind::Label) continue;
        const CanvasColor c = run.Kind == RunKind::Keyword ? KeywordColour : CommentColour;
        for (int i = std::max(run.Begin, 0); i < std::min(run.End, length); ++i) colours[static_cast<std::size_t>(i)] = c;
    }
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
        BitBlt(caretOff_, 0, 0, 1, lineHeight_, build_, caretX_, caretY_, RasterOp::SrcCopy);
    }
    const bool editorActive = focusWidget() == picLoggedBets || QApplication::focusWidget() == picLoggedBets;
    if (editorActive && inSelection) {
        const bool startFirst = v.SelStartY < v.SelEndY || (v.SelStartY == v.SelEndY && v.SelStartX <= v.SelEndX);
        const int topX = startFirst ? v.SelStartX : v.SelEndX, bottomX = startFirst ? v.SelEndX : v.SelStartX;
        const int from = std::min(n == fromY ? topX : 0, length);
        const int to = std::min(n == toY ? bottomX : length, length);
        if (to >= from) {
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
    const bool show = blink_ == 1;
    if (blink_ != 3) blink_ = blink_ == 0 ? 1 : 0;
    BitBlt(build_, caretX_, caretY_, 1, lineHeight_, show ? caretOn_ : caretOff_, 0, 0, RasterOp::SrcCopy);
    picLoggedBets->update(caretX_, caretY_, 1, lineHeight_);
}

void frmAutoBet::EditorFocusChanged(bool focused)
{
    if (destroying_) return;
    if (focused) HideSyntaxLists();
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
    for (int c = 0; c * h + h / 2 <= e.height() - BarSize; ++c) {
        painter.fillRect(1, e.y() + c * h, e.x() - 4, h, QColor(192, 192, 192));
        const QString number = QString::number(AutoBetEditor.EditorView.TopLine + c);
        const int w = painter.fontMetrics().horizontalAdvance(number);
        painter.drawText(e.x() - 8 - w, e.y() + c * h + h - 2, number);
    }
}

void frmAutoBet::SetchkActiveColor()
{
    const int seat = AutoBet.AutoBetEditorPlayer;
    const bool active = seat >= 1 && seat < SeatCount && AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0;
    QPalette p = chkAutoBetsActive->palette();
    p.setColor(QPalette::Window, active ? QColor(0, 255, 0) : QColor(235, 235, 235));
    chkAutoBetsActive->setPalette(p);
    centralWidget()->update();
}

// --- Keys and the mouse ----------------------------------------------------------------------

bool frmAutoBet::NoPlayer()
{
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
        if (!withShift && !EditorSelectionEmpty()) mnuDelete_Click();
        SplitEditorLine();
        SetHScroll1Max();
        ScrollinView();
        return;
    case KeyBackspace:
        if (!withShift && !EditorSelectionEmpty()) { mnuDelete_Click(); ScrollinView(); return; }
        if (StepEditorCaretBack(shift)) mnuDelete_Click();
        ScrollinView();
        return;
    case KeyTab:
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
    if (!EditorSelectionEmpty()) mnuDelete_Click();
    TypeEditorCharacter(code);
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::picLoggedBets_MouseDown(int button, int shift, int x, int y)
{
    if (Game.AutoBettingRunning != 0) {
        if (AskUser("Do you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6) {
            WindowMouseDown();
            return;
        }
        Game.AutoBettingRunning = 0;
        if (Game.AutoRollActive != 0) ToggleAutoRoll();
    }
    if (NoPlayer()) return;
    if (button == 2) {
        mnuEdit_Open();
        mnuEdit->exec(picLoggedBets->mapToGlobal(QPoint(x, y)));
        return;
    }
    PlaceEditorCaretAt(x, y, cellWidth_, lineHeight_, shift);
    vsbScript->setMaximum(EditorLineCount());
    // An armed pick goes in at the press; with Ctrl alone it stays armed for the next one.
    const bool armed = pickArmed_;
    if (armed && shift != CtrlBit) DisarmSyntaxPick();
    if (armed) mnuPaste_Click();
    else DisplayAllLoggedLines();
}

void frmAutoBet::picLoggedBets_KeyUp()
{
    if (pickArmed_) DisarmSyntaxPick();
}

void frmAutoBet::picLoggedBets_MouseMove(int button, int x, int y)
{
    if (button != 1 || AutoBet.AutoBetEditorPlayer == 0 || pickArmed_) return;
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
    if (AutoBet.AutoBetEditorPlayer == 0 || pickArmed_) return;
    SelectEditorWord();
    DisplayAllLoggedLines();
}

// --- The Edit menu ---------------------------------------------------------------------------

bool frmAutoBet::MayChangeScript(const char* firstSentence)
{
    if (Game.AutoBettingRunning == 0) return true;
    if (AskUser(std::string(firstSentence) + "\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active", 640, 9222) != 6)
        return false;
    Game.AutoBettingRunning = 0;
    if (Game.AutoRollActive != 0) ToggleAutoRoll();
    return true;
}

std::array<QAction*, 10> frmAutoBet::EditEntries() const
{
    return {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll, mnuCopyTo, mnuPasteFrom, mnuFind, mnuFindNext, mnuFindPrevious};
}

void frmAutoBet::mnuEdit_Open()
{
    WindowMouseDown();
    for (QAction* a : EditEntries()) a->setEnabled(false);
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    for (QAction* a : {mnuDelete, mnuSelectAll, mnuFind, mnuFindNext, mnuFindPrevious}) a->setEnabled(true);
    const bool selection = !EditorSelectionEmpty();
    mnuCut->setEnabled(selection);
    mnuCopy->setEnabled(selection);
    mnuCopyTo->setEnabled(selection);
    mnuPaste->setEnabled(!GetClipboardText().empty());
    mnuPasteFrom->setEnabled(true);
}

void frmAutoBet::mnuCopy_Click()
{
    const std::string text = SelectedEditorText();
    if (!text.empty()) SetClipboardText(text);
}

void frmAutoBet::mnuCut_Click()
{
    if (EditorSelectionEmpty()) return;
    mnuCopy_Click();
    mnuDelete_Click();
}

void frmAutoBet::mnuDelete_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    if (!MayChangeScript("You can't edit a script while auto-betting is active.")) return;
    DeleteEditorSelection();
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::mnuPaste_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    if (!MayChangeScript("You can't edit a script while auto-betting is active.")) return;
    if (!EditorSelectionEmpty()) mnuDelete_Click();
    std::string rich;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        if (data->hasFormat(QStringLiteral("text/rtf"))) rich = data->data(QStringLiteral("text/rtf")).toStdString();
    if (!InsertEditorText(PasteTextOf(GetClipboardText(), rich))) return;
    SetHScroll1Max();
    ScrollinView();
}

void frmAutoBet::mnuFind_Click()
{
    if (FindReplace == nullptr) FindReplace = new frmFindReplace(this);
    FindReplace->cmbFind->setCurrentText(QString::fromStdString(FindTextOfSelection()));
    FindReplace->show();
    FindReplace->raise();
    FindReplace->activateWindow();
    FindReplace->cmbFind->setFocus();
}

namespace {
void ReportNothingFound()
{
    AskUser("All text has been searched.", "Search Results", 620, 1);
}
}  // namespace

void frmAutoBet::mnuFindNext_Click()
{
    if (FindReplace == nullptr || FindReplace->FindText().empty()) return;
    if (FindNextInEditor(FindReplace->FindText(), FindReplace->MatchCase())) ScrollinView();
    else ReportNothingFound();
}

void frmAutoBet::mnuFindPrevious_Click()
{
    if (FindReplace == nullptr || FindReplace->FindText().empty()) return;
    if (FindPreviousInEditor(FindReplace->FindText(), FindReplace->MatchCase())) ScrollinView();
    else ReportNothingFound();
}

void frmAutoBet::mnuSelectAll_Click()
{
    if (AutoBet.AutoBetEditorPlayer == 0) return;
    SelectAllEditorText();
    DisplayAllLoggedLines();
}

// --- Checking and activation -----------------------------------------------------------------

// A roll, a compilation or a script run under way: checking or activating now would rebuild
// what that one is using, so it is refused with a word to the user.
bool frmAutoBet::ScriptWorkRefused()
{
    if (Dice.RollInProgress == 0 && AutoBet.CompileInProgress == 0 && Game.AutoBettingRunning == 0) return false;
    AskUser("Please wait until the dice roll, the script check or the auto-bet run under way has finished.",
            "Auto-Bet", 640, 1);
    return true;
}

void frmAutoBet::cmdCheckScript_Click()
{
    WindowMouseDown();
    if (AutoBet.AutoBetEditorPlayer == 0) { NoPlayer(); return; }
    if (ScriptWorkRefused()) return;
    if (EditorScriptIsEmpty()) {
        AskUser("This feature checks to see that your Auto-Bet script is properly structured, "
                    "but presently your script is empty.", "Auto-Bet", 556, 1);
        return;
    }
    StoreEditorScript();
    CompileErrorSpan span;
    const bool ok = CompileAutobets(AutoBet.AutoBetEditorPlayer, span);
    if (ok || !span.Failed()) {
        SetHScroll1Max();
        ColorArrangeLines();
        DisplayAllLoggedLines();
        AskUser("Your script is properly structured.", "Auto-Bet", 640, 257);
        AutoBet.AutoBetsCompiled = 0;
        return;
    }
    const std::string text = Messages.MessageText;
    // The columns count in the lines as typed; the check may have re-indented the editor's.
    const ScriptText& typed = AutoBet.ScriptLines[static_cast<std::size_t>(AutoBet.AutoBetEditorPlayer)];
    SelectErrorSpan(span.FirstLine, span.LastLine, EditorColumnOfTyped(span.FirstLine, span.FirstColumn, typed),
                    EditorColumnOfTyped(span.LastLine, span.LastColumn, typed));
    picLoggedBets->setFocus();
    ScrollinView();
    QApplication::processEvents();
    AskUser(text, ErrorSpanTitle(), Messages.MessageHelpId, 513);
}

void frmAutoBet::chkAutoBetsActive_Click()
{
    if (Configure.FillingControls != 0) return;
    WindowMouseDown();
    const int seat = AutoBet.AutoBetEditorPlayer;
    if (seat < 1 || seat >= SeatCount) return;
    if (ScriptWorkRefused()) {
        Configure.FillingControls = FlagOn;
        chkAutoBetsActive->setChecked(AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0);
        Configure.FillingControls = 0;
        return;
    }
    AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = Flag(chkAutoBetsActive->isChecked());
    SetchkActiveColor();
    AutoBet.AutoBetActive[0] = 0;
    for (int s = 1; s < SeatCount; ++s)
        if (AutoBet.AutoBetActive[static_cast<std::size_t>(s)] == FlagOn) AutoBet.AutoBetActive[0] = FlagOn;
    Game.GameModified = FlagOn;
    if (AutoBet.AutoBetWindowOpen != 0 && AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] != 0)
        OfferScriptInitialization(seat);
    AutoBet.AutoBetsCompiled = 0;
}

void frmAutoBet::OfferScriptInitialization(int seat)
{
    const bool one = seat >= 1 && seat < SeatCount;
    const std::string name = one ? Game.PlayerNames[static_cast<std::size_t>(seat)] : std::string();
    std::string text = one ? name + "'s auto-bet script has been activated.\r\rYou have an opportunity now to run " + name +
                                 "'s script for one cycle BEFORE "
                           : std::string("All players' auto-bet scripts have been activated.\r\rYou have an opportunity "
                                         "now to run each script for one cycle BEFORE ");
    text += "the dice roll in order to check and set any initial conditions.  This is called initializing. \r\r"
            "If you're not ready yet, then just recheck the active checkbox later or note that all players' active "
            "auto-bets are automatically initialized whenever NEW is selected from the GAME menu.\r\r";
    text += one ? "Would you like to initialize " + name + "'s auto-bet script now?"
                : std::string("Would you like to initialize all auto-bet scripts now?");
    if (AskUser(text, "Auto-Bet", 640, 5126) == 6) {
        const auto saved = AutoBet.AutoBetActive;
        if (one) {
            for (int s = 1; s < SeatCount; ++s) AutoBet.AutoBetActive[static_cast<std::size_t>(s)] = 0;
            AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        }
        CompileALLAutobets();
        if (AutoBet.AutoBetsCompiled != 0) AutoBetRunOnce();
        if (one)
            for (int s = 1; s < SeatCount; ++s) AutoBet.AutoBetActive[static_cast<std::size_t>(s)] = saved[static_cast<std::size_t>(s)];
    }
    QApplication::processEvents();
}

void frmAutoBet::mnuActivateAllScripts_Click()
{
    if (!MayChangeScript("You can't activate scripts while auto-betting is active.")) return;
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        const int seat = cmbPlayer->itemData(i).toInt();
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = FlagOn;
        AutoBet.AutoBetActive[0] = FlagOn;
        if (seat == AutoBet.AutoBetEditorPlayer && !chkAutoBetsActive->isChecked()) {
            chkAutoBetsActive->setChecked(true);
            chkAutoBetsActive_Click();
        }
        SetchkActiveColor();
    }
    AutoBet.AutoBetsCompiled = 0;
    if (AutoBet.AutoBetActive[0] == FlagOn) OfferScriptInitialization(0);
    Game.GameModified = FlagOn;
}

void frmAutoBet::mnuDeactivateAllScripts_Click()
{
    if (!MayChangeScript("You can't deactivate scripts while auto-betting is active.")) return;
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        const int seat = cmbPlayer->itemData(i).toInt();
        AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = 0;
        if (seat == AutoBet.AutoBetEditorPlayer && chkAutoBetsActive->isChecked()) {
            chkAutoBetsActive->setChecked(false);
            chkAutoBetsActive_Click();
        }
        SetchkActiveColor();
    }
    // Element 0 follows the seats that are still active (a seat outside the list included).
    AutoBet.AutoBetActive[0] = 0;
    for (int s = 1; s < SeatCount; ++s)
        if (AutoBet.AutoBetActive[static_cast<std::size_t>(s)] == FlagOn) AutoBet.AutoBetActive[0] = FlagOn;
    AutoBet.AutoBetsCompiled = 0;
    Game.GameModified = FlagOn;
}

// --- Opening ---------------------------------------------------------------------------------

frmAutoBet* AutoBetWindow() { return OpenWindow; }

frmAutoBet* ShowAutoBetWindow(QWidget* mainWindow, bool owned)
{
    if (OpenWindow == nullptr) {
        new frmAutoBet(SecondaryWindowOwner(mainWindow, owned));
    }
    if (OpenWindow->isMinimized()) OpenWindow->showNormal();
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    return OpenWindow;
}
