/*
 * Shows the open dice roll file as a scrolling list, with panels to record, key in and print
 * rolls. What counts is kept in DiceRollWindow and DiceFiles; the controls only mirror it, so a
 * command changes that state and then has the window redrawn. RefreshDiceRollFilesWindow brings
 * everything into line, UpdateDiceRollFilesWindow only the counts and the scroll position, and
 * both end in vsbDiceRolls_change, which paints the list. The flags refreshing_, resizing_ and
 * scrolling_ turn away calls that come back while a step is still running. One window is recorded
 * at a time, in OpenWindow, and the hooks look there at each call.
 */
#include "ui/dicefiles/frmDiceRollFiles.h"

#include <QApplication>
#include <QGroupBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "autobet/runtime/AutoBetRun.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollRecorder.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/DiceRollFileCommands.h"
#include "platform/Platform.h"
#include "table/draw/SpriteSheets.h"
#include "ui/QtPlatform.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBoxes.h"
#include "ui/main/frmCrapTable.h"

namespace {

// Set by the constructor and cleared on closing. The window deletes itself later than that, so
// nobody may keep this pointer across a close.
frmDiceRollFiles* OpenWindow = nullptr;

// Units of 1/1440 inch to pixels at 15 units a pixel; adding 7 rounds to the nearest. 240 gives
// 16, and 252 (16.8) gives 17. Meant for values of zero or more.
constexpr int Px(int units) { return (units + 7) / 15; }
// In the usual rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// Button faces by the dice total, alike on the two sides of 7.
QColor TotalColor(int total)
{
    switch (total) {
    case 2: case 12: return Rgb(0, 255, 0);
    case 3: case 11: return Rgb(255, 0, 255);
    case 4: case 10: return Rgb(255, 255, 0);
    case 5: case 9: return Rgb(128, 128, 255);
    case 6: case 8: return Rgb(0, 255, 255);
    // Of the totals two dice can make, only 7 is left to reach this.
    default: return Rgb(255, 0, 0);
    }
}

// Sets the window and the button roles alike, so it serves plain widgets and buttons. Without the
// auto-fill a plain widget would not show its back colour.
void Paint(QWidget* w, const QColor& back, const QColor& fore = Qt::black)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont WindowFont(double points = 9.0, bool bold = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Takes pixels, unlike Panel below, which takes units of 1/1440 inch. The parent owns the label.
QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w, int h, bool blue = false)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    if (blue) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Rgb(0, 0, 255));
        label->setPalette(pal);
    }
    return label;
}

QGroupBox* Panel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* box = new QGroupBox(caption, parent);
    // What is placed in a panel counts from the box's outer corner, caption included, so its first
    // row has to start below the title.
    box->setGeometry(Px(left), Px(top), Px(width), Px(height));
    box->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0,0,255); font: bold 9pt \"Arial\"; border: 1px solid gray;"
                                      " margin-top: 7px; } QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
    return box;
}

// The arrow tabs beside the list: 16 x 80 pictures stretched to 192 x 972 (1/1440 inch).
QPixmap TabPicture(bool pointsRight)
{
    QPixmap pix(Px(192), Px(972));
    pix.fill(Rgb(160, 160, 160));
    QPainter p(&pix);
    p.setPen(Qt::white);
    p.drawLine(0, 0, pix.width() - 1, 0);
    p.drawLine(0, 0, 0, pix.height() - 1);
    p.setPen(Rgb(96, 96, 96));
    p.drawLine(pix.width() - 1, 0, pix.width() - 1, pix.height() - 1);
    p.drawLine(0, pix.height() - 1, pix.width() - 1, pix.height() - 1);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // The picture is 13 x 65 pixels, which puts the centre at 6, 32; the right-hand arrow then has
    // its corners at 3, 26, at 9, 32 and at 3, 38.
    const int cx = pix.width() / 2, cy = pix.height() / 2;
    QPolygon arrow;
    if (pointsRight) arrow << QPoint(cx - 3, cy - 6) << QPoint(cx + 3, cy) << QPoint(cx - 3, cy + 6);
    else arrow << QPoint(cx + 3, cy - 6) << QPoint(cx - 3, cy) << QPoint(cx + 3, cy + 6);
    p.drawPolygon(arrow);
    return pix;
}

}  // namespace

// --- The recorder buttons -------------------------------------------------------------

RecorderButton::RecorderButton(frmDiceRollFiles* owner, int index) : QWidget(owner), Index(index), owner_(owner)
{
    // Takes the focus by Tab and by click. The window is passed as the parent, but CreateControls
    // moves the button into its panel, so owner_ keeps the way back.
    setFocusPolicy(Qt::StrongFocus);
}

void RecorderButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Face is drawn beforehand by DrawRecorderButtons. A change of mode or focus therefore shows
    // only after that has run again.
    p.drawImage(0, 0, Face);
}

void RecorderButton::mousePressEvent(QMouseEvent*) { owner_->picRecorder_Press(Index); }

void RecorderButton::keyPressEvent(QKeyEvent* event)
{
    // While automatic play runs, any key that gets here only brings up the question whether to
    // stop; the button is not pressed by it.
    if (Game.AutoRollActive || Game.AutoBettingRunning) {
        AskToStopAutomaticPlay();
        return;
    }
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        owner_->picRecorder_Press(Index);
    else
        QWidget::keyPressEvent(event);
}

// The dotted focus box is part of the drawn face, so gaining or losing the focus means drawing the
// faces again.
void RecorderButton::focusInEvent(QFocusEvent*) { owner_->DrawRecorderButtons(); }
void RecorderButton::focusOutEvent(QFocusEvent*) { owner_->DrawRecorderButtons(); }

// --- The window ------------------------------------------------------------------------

frmDiceRollFiles::frmDiceRollFiles(QWidget* parent)
    : QMainWindow(parent),
      frame_(new SecondaryWindowFrame(this, {&DiceRollWindow.DiceRollFilesWindowOpen, &DiceRollWindow.DiceRollFilesWindowLeft,
                                             &DiceRollWindow.DiceRollFilesWindowTop, &DiceRollWindow.DiceRollFilesWindowWidth,
                                             &DiceRollWindow.DiceRollFilesWindowHeight}))
{
    setObjectName(QStringLiteral("frmDiceRollFiles"));
    // Closing also deletes the window, so the next opening builds a new one from the stored place
    // and settings.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dice Roll Files"));
    setFont(WindowFont());
    auto* client = new QWidget(this);
    Paint(client, Rgb(192, 192, 192));
    setCentralWidget(client);
    CreateControls();
    CreateMenus();
    // The client area is 640 x 440 pixels; the menu bar's height comes on top because resize
    // counts it in.
    resize(Px(9600), Px(6600) + menuBar()->sizeHint().height());
    // Installed on the application, so the filter sees events of other windows too; eventFilter
    // sorts those out first.
    qApp->installEventFilter(this);

    // Load. 1. The stored place (with no size stored the placing takes the design size at the
    // work area's top left).
    const auto& stored = DiceRollWindow;
    // Both measures must be stored; with just one of them the size counts as missing.
    const bool sized = stored.DiceRollFilesWindowWidth > 0 && stored.DiceRollFilesWindowHeight > 0;
    frame_->Place(sized ? stored.DiceRollFilesWindowWidth : 0, sized ? stored.DiceRollFilesWindowHeight : 0);
    // 3-4. The full refresh; the window is open.
    OpenWindow = this;
    frame_->MarkOpen();
    RefreshDiceRollFilesWindow();
}

frmDiceRollFiles::~frmDiceRollFiles()
{
    qApp->removeEventFilter(this);
    // The deletion comes some time after closing, and a new window may already be recorded by
    // then; that entry must stay.
    if (OpenWindow == this) OpenWindow = nullptr;
}

void frmDiceRollFiles::CreateControls()
{
    QWidget* c = centralWidget();
    const char* titles[4] = {"  Roll #", "Die 1", "Die 2", "Total"};
    for (int k = 0; k < 4; ++k) {
        lblTitle[k] = Label(c, QString::fromLatin1(titles[k]), Px(240), Px(204), Px(900), Px(252));
        lblTitle[k]->setFont(WindowFont(8.4));
        if (k > 0) lblTitle[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The list is created with the window as its argument and then moved into the client area, so
    // its geometry counts from there.
    picDiceRolls = new DiceRollListView(this);
    picDiceRolls->setParent(c);
    picDiceRolls->setGeometry(Px(240), Px(480), Px(3735), Px(5895));
    vsbDiceRolls = new QScrollBar(Qt::Vertical, picDiceRolls);
    // The range is fixed, however long the file is. DiceRollScrollValue turns the first roll shown
    // into a bar position, and DiceRollFirstShownForThumb goes the other way.
    vsbDiceRolls->setRange(1, DiceRollScrollMax);
    vsbDiceRolls->setValue(1);
    vsbDiceRolls->setFocusPolicy(Qt::NoFocus);
    connect(vsbDiceRolls, &QScrollBar::valueChanged, this, [this](int) { vsbDiceRolls_change(); });
    // During a drag Qt sends sliderMoved before valueChanged. vsbDiceRolls_scroll has by then
    // stored the same value in BarRemembered, so the change that follows starts from there.
    connect(vsbDiceRolls, &QScrollBar::sliderMoved, this, [this](int v) { vsbDiceRolls_scroll(v); });

    // Rolls.
    Frame2 = Panel(c, QStringLiteral("Rolls"), 4320, 360, 5052, 1092);
    Label(Frame2, QStringLiteral("Total #"), 10, 18, 60, 18);
    lblTotalNumRolls = Label(Frame2, QStringLiteral("0"), 70, 18, 80, 18, true);
    Label(Frame2, QStringLiteral("Selected"), 10, 44, 60, 18);
    lblNumRollsSelected = Label(Frame2, QStringLiteral("0"), 70, 44, 80, 18, true);
    Label(Frame2, QStringLiteral("Last roll was roll #"), 160, 18, 120, 18);
    lblLastRollNum = Label(Frame2, QStringLiteral("0"), 280, 18, 56, 18, true);
    Label(Frame2, QStringLiteral("Next roll is roll #"), 160, 44, 118, 18);
    txtNextRollNum = new QLineEdit(Frame2);
    txtNextRollNum->setGeometry(278, 42, 56, 22);
    txtNextRollNum->setMaxLength(10);
    QPalette blue = txtNextRollNum->palette();
    blue.setColor(QPalette::Text, Rgb(0, 0, 255));
    txtNextRollNum->setPalette(blue);
    txtNextRollNum->installEventFilter(this);
    SetNumericKeyFilter(txtNextRollNum, 0, false);
    // As its keys: nothing goes in by any road while no dice roll file is open or automatic
    // play runs (a key asks to stop it; a paste or a drop only fails).
    SetTextRule(
        txtNextRollNum,
        [this](const QString& text) {
            return DiceRollFileIsOpen() && Game.AutoRollActive == 0 && Game.AutoBettingRunning == 0 &&
                   NumericTextPasses(text.toStdString(), 0, false, TextLimit(txtNextRollNum));
        },
        BoxHolds::Number);

    // Recorder.
    FrameRecorder = Panel(c, QStringLiteral("Recorder status during game play"), 4320, 1680, 5052, 852);
    const int lefts[3] = {240, 1755, 3270};
    for (int i = 0; i < 3; ++i) {
        // The index is also the recorder mode the button stands for. At 102 pixels wide and about
        // 101 apart, neighbours overlap by a pixel and share an edge.
        picRecorder[i] = new RecorderButton(this, i);
        picRecorder[i]->setParent(FrameRecorder);
        picRecorder[i]->setGeometry(Px(lefts[i]), Px(270), Px(1530), Px(465));
    }

    // Record Rolls.
    Frame3 = Panel(c, QStringLiteral("Record Rolls"), 4320, 2760, 5052, 2052);
    for (int k = 0; k < 36; ++k) {
        // The rows go by the first die and the columns by the second: k = 13 gives 3 and 2, the
        // button " 3.2". cmdRollNumbers_Click does the same sum, so the two must change together.
        const int d1 = k / 6 + 1, d2 = k % 6 + 1;
        auto* b = new QPushButton(QStringLiteral(" %1.%2").arg(d1).arg(d2), Frame3);
        b->setGeometry(Px(240 + 480 * (k % 6)), Px(360 + 240 * (k / 6)), Px(495), Px(255));
        b->setFont(WindowFont(8));
        // A mouse click leaves the focus where it was, while Tab can still reach the buttons.
        b->setFocusPolicy(Qt::TabFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid rgb(64,64,64); padding: 0px; }"
                                        "QPushButton:pressed { border: 2px inset gray; }")
                             .arg(TotalColor(d1 + d2).name()));
        connect(b, &QPushButton::clicked, this, [this, k] { cmdRollNumbers_Click(k); });
        cmdRollNumbers[k] = b;
    }
    cmdRandomNum = new QPushButton(QStringLiteral("Ran&dom"), Frame3);
    cmdRandomNum->setGeometry(Px(3600), Px(360), Px(1215), Px(495));
    cmdRandomNum->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: 1px solid gray; }"));
    connect(cmdRandomNum, &QPushButton::clicked, this, [this] { cmdRandomNum_Click(); });
    optInsertRolls[0] = new QRadioButton(QStringLiteral(" Insert"), Frame3);
    optInsertRolls[0]->setGeometry(Px(3600), Px(1290), Px(1300), Px(255));
    optInsertRolls[1] = new QRadioButton(QStringLiteral(" Type over"), Frame3);
    optInsertRolls[1]->setGeometry(Px(3600), Px(1560), Px(1300), Px(255));
    for (int i = 0; i < 2; ++i) {
        optInsertRolls[i]->installEventFilter(this);
        // toggled comes from both buttons when the choice changes; only the one going on stores
        // its index, 0 for Insert and 1 for Type over.
        connect(optInsertRolls[i], &QRadioButton::toggled, this, [i](bool on) {
            if (on) DiceRollWindow.DiceRollInsertOption = i;
        });
    }

    // Output Options.
    FrameOutput = Panel(c, QStringLiteral("Output Options"), 4320, 5040, 5052, 1332);
    Label(FrameOutput, QStringLiteral("Format"), 10, 22, 50, 18);
    txtDiceRollOutputFormat = new QLineEdit(FrameOutput);
    txtDiceRollOutputFormat->setGeometry(60, 20, 268, 22);
    txtDiceRollOutputFormat->setMaxLength(60);
    connect(txtDiceRollOutputFormat, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The setter returns the text it has kept. The box is rewritten only when that differs,
        // because setText moves the cursor to the end; textEdited does not fire for setText, so
        // this cannot loop.
        const std::string shown = SetDiceRollOutputFormat(FromQt(text));
        if (shown != FromQt(text)) txtDiceRollOutputFormat->setText(ToQt(shown));
    });
    cmdPrint = new QPushButton(QStringLiteral("Pri&nt"), FrameOutput);
    cmdPrint->setGeometry(60, 52, 80, 26);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    Label(FrameOutput, QStringLiteral(" Font size"), 170, 56, 70, 18);
    txtFontSize = new QLineEdit(QStringLiteral("6"), FrameOutput);
    txtFontSize->setGeometry(244, 54, 30, 22);
    txtFontSize->setMaxLength(2);
    txtFontSize->setAlignment(Qt::AlignCenter);
    SetNumericKeyFilter(txtFontSize, 0, false);
    txtFontSize->installEventFilter(this);
    connect(txtFontSize, &QLineEdit::textChanged, this, [](const QString& text) {
        bool ok = false;
        const int n = text.toInt(&ok);
        // Only a whole number from 6 to 20 is stored. While 12 is being typed, the "1" is passed
        // over and the old size stands until the "2" comes.
        if (ok && n >= 6 && n <= 20) DiceRollWindow.DiceRollPrintFontSize = n;
    });

    // The tabs.
    for (int i = 0; i < 2; ++i) {
        Image1[i] = new QLabel(c);
        // Picture 0 points right and picture 1 left. LayOutWindow moves both to one spot and
        // decides which of them shows.
        Image1[i]->setPixmap(TabPicture(i == 0));
        Image1[i]->resize(Px(192), Px(972));
        // A QLabel has no click signal, so eventFilter picks up the press.
        Image1[i]->installEventFilter(this);
        Image1[i]->hide();
    }
}

void frmDiceRollFiles::CreateMenus()
{
    auto entry = [](QMenu* menu, const char* caption, const char* key = nullptr) {
        QString text = QString::fromUtf8(caption);
        // Text after a tab stands in the menu's shortcut column but binds no key. Key presses
        // reach the window by way of eventFilter.
        if (key) text += QLatin1Char('\t') + QString::fromUtf8(key);
        return menu->addAction(text);
    };
    // File.
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        // aboutToShow cannot hold a menu back, so when the opening is refused the menu has to be
        // closed again.
        if (!mnuFile_Open()) CloseMenuAfterStopQuestion(mnuFile);
    });
    mnuNewOpen = entry(mnuFile, "&New / Open ...");
    connect(mnuNewOpen, &QAction::triggered, this, [this] { mnuNewOpen_Click(); });
    mnuClose = entry(mnuFile, "&Close");
    connect(mnuClose, &QAction::triggered, this, [this] { mnuClose_Click(); });

    // Edit.
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] {
        if (!mnuEdit_Open()) CloseMenuAfterStopQuestion(mnuEdit);
    });
    mnuCut = entry(mnuEdit, "C&ut", "Ctrl+X");
    mnuCopy = entry(mnuEdit, "&Copy", "Ctrl+C");
    mnuPaste = entry(mnuEdit, "&Paste", "Ctrl+V");
    mnuDelete = entry(mnuEdit, "&Delete", "Del");
    mnuSelectAll = entry(mnuEdit, "&Select All");
    connect(mnuCut, &QAction::triggered, this, [this] { mnuCut_Click(); });
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });
    connect(mnuPaste, &QAction::triggered, this, [this] { mnuPaste_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(mnuSelectAll, &QAction::triggered, this, [this] { mnuSelectAll_Click(); });
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addMenu(QStringLiteral("C&opy to"));
    mnuCopyToRollFile = entry(mnuCopyTo, "&Roll File ...");
    mnuCopyToTextFile = entry(mnuCopyTo, "&Text File ...");
    mnuPasteFrom = mnuEdit->addMenu(QStringLiteral("P&aste From"));
    mnuPasteFromRollFile = entry(mnuPasteFrom, "&Roll File ...");
    mnuPasteFromTextFile = entry(mnuPasteFrom, "&Text File ...");
    connect(mnuCopyToRollFile, &QAction::triggered, this, [] { CopyToRollFileCommand(); });
    connect(mnuCopyToTextFile, &QAction::triggered, this, [] { CopyToTextFileCommand(); });
    // Pasting changes the file's rolls, so the counts and the list are brought up to date
    // afterwards; the two copy commands above need nothing of the kind.
    connect(mnuPasteFromRollFile, &QAction::triggered, this, [this] {
        PasteFromRollFileCommand();
        AfterListEdit();
    });
    connect(mnuPasteFromTextFile, &QAction::triggered, this, [this] {
        PasteFromTextFileCommand();
        AfterListEdit();
    });

    // Display.
    mnuDisplay = menuBar()->addMenu(QStringLiteral("&Display"));
    connect(mnuDisplay, &QMenu::aboutToShow, this, [this] { mnuDisplay_Open(); });
    mnuBasic = entry(mnuDisplay, "&Basic");
    mnuMultiColumn = entry(mnuDisplay, "&Multi-column");
    mnuDisplayRollNums = entry(mnuDisplay, "&Roll numbers");
    mnuDisplayIndividualDice = entry(mnuDisplay, "&Individual  dice");
    mnuDisplayDiceTotal = entry(mnuDisplay, "Dice &Total");
    for (QAction* a : {mnuBasic, mnuMultiColumn, mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal})
        a->setCheckable(true);
    connect(mnuBasic, &QAction::triggered, this, [this] { mnuBasic_Click(); });
    connect(mnuMultiColumn, &QAction::triggered, this, [this] { mnuMultiColumn_Click(); });
    connect(mnuDisplayRollNums, &QAction::triggered, this,
            [this] { mnuDisplayFlag_Click(DiceRollShowRollNumbers, mnuDisplayRollNums); });
    connect(mnuDisplayIndividualDice, &QAction::triggered, this,
            [this] { mnuDisplayFlag_Click(DiceRollShowDice, mnuDisplayIndividualDice); });
    connect(mnuDisplayDiceTotal, &QAction::triggered, this,
            [this] { mnuDisplayFlag_Click(DiceRollShowTotal, mnuDisplayDiceTotal); });
    mnuDisplay->addSeparator();
    QMenu* font = mnuDisplay->addMenu(QStringLiteral("&Font"));
    const char* fonts[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[i] = font->addAction(QString::fromUtf8(fonts[i]));
        mnuFontSize[i]->setCheckable(true);
        connect(mnuFontSize[i], &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
    }
    QMenu* scroll = mnuDisplay->addMenu(QStringLiteral("Auto-&scroll"));
    const char* scrolls[4] = {"&Off", "&Top", "&Mid", "&Bottom"};
    for (int i = 0; i < 4; ++i) {
        mnuAutoScroll[i] = scroll->addAction(QString::fromUtf8(scrolls[i]));
        mnuAutoScroll[i]->setCheckable(true);
        connect(mnuAutoScroll[i], &QAction::triggered, this, [this, i] { mnuAutoScroll_Click(i); });
    }
    mnuFormatOutput = entry(mnuDisplay, "&Format output");
    mnuFormatOutput->setVisible(false);
    connect(mnuFormatOutput, &QAction::triggered, this, [this] { mnuFormatOutput_Click(); });

    // Highlight.
    mnuHighlight = menuBar()->addMenu(QStringLiteral("H&ighlight"));
    connect(mnuHighlight, &QMenu::aboutToShow, this, [this] { mnuHighlight_Open(); });
    QMenu* colors = mnuHighlight->addMenu(QStringLiteral("&Colors"));
    const char* colorNames[8] = {"&Multi-color", "&Red", "&Cyan", "&Blue", "&Yellow", "&Purple", "&Green", "G&ray"};
    for (int i = 0; i < 8; ++i) {
        mnuColors[i] = colors->addAction(QString::fromUtf8(colorNames[i]));
        mnuColors[i]->setCheckable(true);
        connect(mnuColors[i], &QAction::triggered, this, [this, i] { mnuColors_Click(i); });
    }
    mnuClearAll = entry(mnuHighlight, "Clear &All");
    connect(mnuClearAll, &QAction::triggered, this, [this] { mnuClearAll_Click(); });
    mnuHighliteAll = entry(mnuHighlight, "&All");
    connect(mnuHighliteAll, &QAction::triggered, this, [this] { mnuHighliteAll_Click(); });
    QMenu* totals = mnuHighlight->addMenu(QStringLiteral("&Dice total"));
    // Entry i stands for the total i + 2.
    const char* totalNames[11] = {"&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0", "1&1", "1&2"};
    for (int i = 0; i < 11; ++i) {
        mnuAll[i] = totals->addAction(QString::fromUtf8(totalNames[i]));
        mnuAll[i]->setCheckable(true);
        connect(mnuAll[i], &QAction::triggered, this, [this, i] { mnuAll_Click(i); });
    }
    // The outer menu is the first die and the inner one the second, kept at [a - 1][b - 1]. The
    // matching highlight flag lies at 7 * b + a, so 3 and 2 use slot 17.
    for (int a = 1; a <= 6; ++a) {
        QMenu* die1 = mnuHighlight->addMenu(QStringLiteral("&%1").arg(a));
        for (int b = 1; b <= 6; ++b) {
            QAction* pip = die1->addAction(QStringLiteral("&%1").arg(b));
            pip->setCheckable(true);
            connect(pip, &QAction::triggered, this, [this, a, b] { mnuPip_Click(a, b); });
            mnuPip[a - 1][b - 1] = pip;
        }
    }

    // Help: a command.
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelpTopic(210); });
}

// --- Refresh ---------------------------------------------------------------------------

void frmDiceRollFiles::ShowCounts()
{
    lblLastRollNum->setText(QString::number(DiceFiles.DiceRollFileLastRoll));
    // While the box has the focus its text is left alone, since a refresh during play would
    // otherwise wipe a number being typed.
    if (!txtNextRollNum->hasFocus()) txtNextRollNum->setText(QString::number(DiceFiles.DiceRollFileNextRoll));
    lblNumRollsSelected->setText(QString::number(CountSelectedDiceRolls()));
    lblTotalNumRolls->setText(QString::number(DiceRollFileRollCount()));
}

void frmDiceRollFiles::RefreshDiceRollFilesWindow()
{
    // Several steps below set controls or lay the window out, and their handlers could lead back
    // here; such a call is dropped.
    if (refreshing_) return;
    refreshing_ = true;
    // 1. The highlight menu's checks.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (DiceRollWindow.DiceRollHighlights[static_cast<std::size_t>(7 * b + a)]) mnuPip[a - 1][b - 1]->setChecked(true);
    // 2. The file.
    if (DiceRollFileIsOpen()) UpdateDiceRollFile();
    // Asked again after UpdateDiceRollFile, so that what follows goes by the state that call
    // leaves behind.
    if (DiceRollFileIsOpen()) {
        setWindowTitle(ToQt("Dice Roll Files (" + FileNameOfPath(DiceFiles.DiceRollFilePath) + ")"));
        const std::int32_t total = DiceRollFileRollCount();
        std::int32_t& next = DiceFiles.DiceRollFileNextRoll;
        // The next roll may stand one past the end, which is where a new roll is added: with 120
        // rolls it runs from 1 to 121, and with an empty file it is 1.
        next = std::clamp(next, 1, total + 1);
        // Zero means that no selection end is set, as after a time without a file. It then starts
        // at the next roll, which has just been brought into range.
        if (DiceRollWindow.DiceRollFileSelEnd == 0) DiceRollWindow.DiceRollFileSelEnd = next;
        DiceRollWindow.DiceRollFileSelEnd = std::clamp(DiceRollWindow.DiceRollFileSelEnd, 1, total + 1);
        // Unlike the next roll this may be 0, when nothing has been rolled yet, and it never
        // passes the last roll held.
        DiceFiles.DiceRollFileLastRoll = std::clamp(DiceFiles.DiceRollFileLastRoll, 0, total);
    } else {
        setWindowTitle(QStringLiteral("Dice Roll Files"));
        // Without a file the positions go back to 0 and the recorder is off, so that opening a
        // file later starts without leftovers.
        DiceFiles.DiceRollFileNextRoll = 0;
        DiceFiles.DiceRollFileLastRoll = 0;
        DiceRollWindow.DiceRollFileSelEnd = 0;
        DiceFiles.DiceRollFileMode = RecorderOff;
    }
    // 3-5. Recorder, counts, insert option and format.
    DrawRecorderButtons();
    ShowCounts();
    // Any stored value other than 0 counts as Type over; checking that button writes 1 back
    // through its toggled handler.
    optInsertRolls[DiceRollWindow.DiceRollInsertOption == 0 ? 0 : 1]->setChecked(true);
    if (FromQt(txtDiceRollOutputFormat->text()) != DiceRollWindow.DiceRollOutputFormat)
        txtDiceRollOutputFormat->setText(ToQt(DiceRollWindow.DiceRollOutputFormat));
    // 6. The list font (which lays the window out).
    std::int32_t& size = DiceRollWindow.DiceRollListFontSize;
    // A stored 0 becomes 9, anything from 1 to 5 becomes 7, and a larger size is kept.
    if (size < 1) size = 9;
    else if (size <= 5) size = 7;
    // The menu's own entries are 0 to 2, so 3 picks none of them; the size settled above is
    // already in place for it.
    mnuFontSize_Click(3);
    // 7. The Display menu.
    const std::int32_t flags = DiceRollWindow.DiceRollDisplayFlags;
    const bool basic = (flags & DiceRollBasicDisplay) != 0;
    mnuDisplayRollNums->setChecked((flags & DiceRollShowRollNumbers) != 0);
    mnuDisplayIndividualDice->setChecked((flags & DiceRollShowDice) != 0);
    mnuDisplayDiceTotal->setChecked((flags & DiceRollShowTotal) != 0);
    mnuBasic->setChecked(basic);
    mnuMultiColumn->setChecked(!basic);
    // In the basic display the three choices are greyed, but their marks still show what the
    // multi-column display would use.
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal}) a->setEnabled(!basic);
    // 8. The summary of the highlights.
    auto& hl = DiceRollWindow.DiceRollHighlights;
    bool any = false;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) any = any || hl[static_cast<std::size_t>(7 * b + a)] != 0;
    // Slot 0 is free for this summary because the pairs fill slots from 7 * 1 + 1 = 8 to 7 * 6 + 6
    // = 48.
    hl[0] = any ? FlagOn : 0;
    // 9. The print font.
    if (DiceRollWindow.DiceRollPrintFontSize < 6 || DiceRollWindow.DiceRollPrintFontSize > 20) {
        // A stored size outside 6 to 20 takes the number in the box, brought into that range, or 6
        // if the box holds none.
        bool ok = false;
        const int n = txtFontSize->text().toInt(&ok);
        DiceRollWindow.DiceRollPrintFontSize = ok ? std::clamp(n, 6, 20) : 6;
    }
    txtFontSize->setText(QString::number(DiceRollWindow.DiceRollPrintFontSize));
    // Cleared before the last step, because the look at the disk in there may ask for a full
    // refresh, which the guard would turn away.
    refreshing_ = false;
    // 10. The whole window.
    UpdateDiceRollFilesWindow();
    update();
}

void frmDiceRollFiles::UpdateDiceRollFilesWindow()
{
    // The file as it is on the disk: one someone else changed is read again first (and the
    // window refreshed from it), so the numbers and the list never show rolls the file no
    // longer holds.
    if (DiceRollFileIsOpen()) CheckDiceRollFileOnDisk();
    // 1-2. The numbers (the total is the file's own length).
    ShowCounts();
    // 3-4. Auto-scroll, then the scroll step.
    DiceRollWindow.DiceRollFirstShown =
        AfterRollFirstShown(DiceRollWindow.DiceRollAutoScroll, DiceFiles.DiceRollFileNextRoll, layout_.Columns, layout_.PageStep,
                            layout_.VisibleRows, DiceRollWindow.DiceRollFirstShown);
    // Ends here even though the user has not touched the bar: this carries the new first roll over
    // to the bar and paints the list.
    vsbDiceRolls_change();
}

// --- Layout ----------------------------------------------------------------------------

void frmDiceRollFiles::LayOutWindow()
{
    // Moving and resizing the controls below may ask for another layout; it is turned away until
    // this one is done.
    if (resizing_) return;
    resizing_ = true;
    // Set before anything is measured, since the widths and the height below are read with the
    // build picture's font.
    picDiceRollsBuild.Font = CanvasFont{"Arial", ListFontSize, false, false};
    const QFontMetrics window(WindowFont());
    const QFontMetrics title(WindowFont(8.4));
    DiceRollLayoutInput in;
    in.Flags = DiceRollWindow.DiceRollDisplayFlags;
    in.Margin = Px(240);
    in.ScrollBarWidth = Px(252);
    in.PanelWidth = Px(5052);
    in.InnerWidth = centralWidget()->width();
    in.InnerHeight = centralWidget()->height();
    in.ListTop = Px(480);
    auto listWidth = [&](const char* text) { return Round(TextWidth(picDiceRollsBuild, QString::fromLatin1(text))); };
    in.TextHeight = Round(TextHeight(picDiceRollsBuild, QStringLiteral("|")));
    // The widths come from sample texts as wide as the contents may get, ten digits for a roll
    // number, so columns do not shift with the rolls on view.
    in.RollNumberListWidth = listWidth("9999999999");
    in.RollNumberTitleWidth = title.horizontalAdvance(QStringLiteral("  Roll # "));
    in.DieListWidth = listWidth("888");
    in.DieTitleWidth = title.horizontalAdvance(QStringLiteral(" Die 9"));
    in.BothItemWidth = listWidth("88(8.8) 8888");
    in.DiceItemWidth = listWidth("88.88");
    in.TotalItemWidth = listWidth("888");
    in.TabHeight = Px(972);
    // Lets LayOutDiceRollList measure captions without knowing Qt. It refers to the local font
    // metrics, so it must not be called after this method returns.
    in.CaptionWidth = [&](const std::string& s) { return title.horizontalAdvance(ToQt(s)); };
    layout_ = LayOutDiceRollList(in);
    // Copied to the shared state so that code without access to layout_ can read the shape of the
    // list.
    DiceRollWindow.DiceRollColumns = layout_.Columns;
    DiceRollWindow.DiceRollVisibleRows = layout_.VisibleRows;

    // Panels, tabs and titles.
    for (QGroupBox* panel : {Frame2, FrameRecorder, Frame3, FrameOutput}) {
        panel->setVisible(layout_.PanelsVisible);
        // Only the horizontal place follows the layout; the panels keep their heights and rows
        // from CreateControls.
        if (layout_.PanelsVisible) panel->move(layout_.PanelLeft, panel->y());
    }
    Image1[0]->setVisible(layout_.OpenTabVisible);
    Image1[1]->setVisible(layout_.CloseTabVisible);
    for (QLabel* tab : Image1) tab->move(layout_.TabLeft, layout_.TabTop);
    for (int k = 0; k < 4; ++k) {
        const DiceRollTitle& t = layout_.Titles[static_cast<std::size_t>(k)];
        lblTitle[k]->setVisible(t.Visible);
        lblTitle[k]->setText(ToQt(t.Caption));
        lblTitle[k]->setAlignment((t.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        // A title without width still gets one pixel, so the geometry stays valid.
        lblTitle[k]->setGeometry(t.Left, Px(204), std::max(t.Width, 1), Px(252));
    }
    // The list, its build picture and its bar.
    picDiceRolls->setGeometry(layout_.ListLeft, layout_.ListTop, layout_.ListWidth, layout_.ListHeight);
    // A new picture is made only when the size has changed. Its font is carried over so that the
    // list is painted in the size just measured.
    if (CanvasWidth(picDiceRollsBuild) != layout_.ListWidth || CanvasHeight(picDiceRollsBuild) != layout_.ListHeight) {
        const CanvasFont keep = picDiceRollsBuild.Font;
        CreateCanvas(picDiceRollsBuild, layout_.ListWidth, layout_.ListHeight, 0xFFE600);   // (0, 230, 255)
        picDiceRollsBuild.Font = keep;
    }
    vsbDiceRolls->setGeometry(layout_.ListWidth - in.ScrollBarWidth - 1, 1, in.ScrollBarWidth, layout_.ListHeight - 2);
    // Signals are off so that setting the steps cannot count as a scroll by the user.
    vsbDiceRolls->blockSignals(true);
    vsbDiceRolls->setSingleStep(layout_.LineStep);
    // The bar's step is held within its range, while layout_.PageStep keeps the full number for
    // the scrolling itself.
    vsbDiceRolls->setPageStep(std::min(layout_.PageStep, DiceRollScrollMax));
    vsbDiceRolls->blockSignals(false);
    update();
    // Released before the update, which may read a changed file again and then need a layout of
    // its own.
    resizing_ = false;
    UpdateDiceRollFilesWindow();
}

void frmDiceRollFiles::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOutWindow();
}

void frmDiceRollFiles::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
}

void frmDiceRollFiles::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    UpdateDiceRollFilesWindow();
}

// --- Scrolling -------------------------------------------------------------------------

void frmDiceRollFiles::SetBarValue(std::int32_t value)
{
    // Moves the bar without a valueChanged, then remembers the place. The next change is judged
    // against that, so the bar must be set here and not directly.
    vsbDiceRolls->blockSignals(true);
    vsbDiceRolls->setValue(value);
    vsbDiceRolls->blockSignals(false);
    BarRemembered = value;
}

void frmDiceRollFiles::vsbDiceRolls_change()
{
    // Placing the bar or painting may lead back here; the outer call finishes the work.
    if (scrolling_) return;
    scrolling_ = true;
    const std::int32_t total = DiceRollFileRollCount();
    // A reference, so the new first roll goes straight into the shared state.
    std::int32_t& first = DiceRollWindow.DiceRollFirstShown;
    // Gets the bar's present value and the one remembered from last time, so it can work from how
    // far the bar has moved as well as from where it stands.
    first = ScrollDiceRollList(first, vsbDiceRolls->value(), BarRemembered, layout_.LineStep, layout_.PageStep, total,
                               layout_.Columns);
    // The bar is put where the new first roll belongs, which may differ from where the user left
    // it.
    SetBarValue(DiceRollScrollValue(first, total));
    picDiceRolls_Paint();
    scrolling_ = false;
}

void frmDiceRollFiles::vsbDiceRolls_scroll(int value)
{
    // A drag gives a place and not a step, so the roll follows from the thumb alone. The bar
    // itself is not moved, as the user still holds it.
    DiceRollWindow.DiceRollFirstShown = DiceRollFirstShownForThumb(value, DiceRollFileRollCount(), layout_.Columns);
    BarRemembered = value;
    picDiceRolls_Paint();
}

// --- Recorder --------------------------------------------------------------------------

void frmDiceRollFiles::DrawRecorderButtons()
{
    // The faces are cut from the tool sheet, so the sheets have to exist before the first one is
    // drawn.
    CreateSpriteSheets();
    const char* captions[3] = {"OFF", "RECORD", "PLAY"};
    for (int i = 0; i < 3; ++i) {
        RecorderButton* button = picRecorder[i];
        // Built from scratch at the button's present size, so nothing of the last mode or focus is
        // left over.
        QImage face(button->size(), QImage::Format_RGB32);
        QPainter p(&face);
        const int w = face.width(), h = face.height();
        // The face from the main window's sprite sheet, stretched over the inner area, inside
        // a raised edge.
        p.drawImage(QRect(1, 1, w - 2, h - 2), Sheets.picTools.Image, QRect(302, 424, 100, 30));
        p.setPen(Rgb(200, 200, 200));
        p.drawLine(0, 0, w - 1, 0);
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(Rgb(16, 16, 16));
        p.drawLine(w - 1, 0, w - 1, h - 1);
        p.drawLine(0, h - 1, w - 1, h - 1);
        // The loop index doubles as the recorder mode, so exactly the button of the current mode
        // gets the green caption.
        const QColor text = i == DiceFiles.DiceRollFileMode ? Rgb(0, 255, 0) : Qt::white;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.6);
        font.setBold(true);
        p.setFont(font);
        const QFontMetrics fm(font);
        const QString caption = QString::fromLatin1(captions[i]);
        const int iw = w - 2, ih = h - 2;
        const int x = (iw - fm.horizontalAdvance(caption)) / 2;
        const int y = (ih - fm.height()) / 2 - 1;
        p.setPen(text);
        // drawText wants the baseline, so the font's ascent is added to the top of the text.
        p.drawText(x, y + fm.ascent(), caption);
        // The access key's underline under the first letter.
        const int under = y + fm.height() - 1;
        p.drawLine(x, under, x + fm.horizontalAdvance(caption.left(1)) - 1, under);
        if (button->hasFocus()) {
            p.setPen(QPen(text, 1, Qt::DotLine));
            p.drawRect(2, 2, iw - 5, ih - 5);
        }
        // The painter has to let go of the image before it is copied into the button.
        p.end();
        button->Face = face;
        button->update();
    }
}

void frmDiceRollFiles::picRecorder_Press(int index)
{
    // The press may be refused, so everything after it goes by the mode that results and not by
    // the button pressed.
    PressRecorderButton(index);
    DrawRecorderButtons();
    // The focus follows only a press that took effect, and only if the button lacks it.
    if (!picRecorder[index]->hasFocus() && DiceFiles.DiceRollFileMode == index) picRecorder[index]->setFocus();
}

// --- Keyed rolls -----------------------------------------------------------------------

void frmDiceRollFiles::AfterListEdit()
{
    // Unlike UpdateDiceRollFilesWindow this skips the auto-scroll and the look at the disk, so the
    // list stays where the edit has left it.
    ShowCounts();
    vsbDiceRolls_change();
}

void frmDiceRollFiles::cmdRollNumbers_Click(int k)
{
    // Turns the button number back into dice: 13 gives 3 and 2. When the roll is not taken,
    // nothing needs repainting.
    if (KeyDiceRoll(k / 6 + 1, k % 6 + 1, layout_.PageStep)) AfterListEdit();
}

void frmDiceRollFiles::cmdRandomNum_Click()
{
    if (RandomDiceRoll(layout_.PageStep)) AfterListEdit();
}

// --- Leaving and closing ---------------------------------------------------------------

void frmDiceRollFiles::changeEvent(QEvent* event)
{
    // Coming back (the window uncovered) applies the auto-scroll again; leaving stores the
    // place through the frame.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateDiceRollFilesWindow();
    QMainWindow::changeEvent(event);
}

void frmDiceRollFiles::closeEvent(QCloseEvent* event)
{
    // The file is brought up to date first, while the window still counts as open.
    UpdateDiceRollFile();
    frame_->MarkClosed();
    // Cleared now and not at the deletion, which comes later; the hooks would otherwise still
    // refresh a closed window.
    if (OpenWindow == this) OpenWindow = nullptr;
    event->accept();
}

// Returning true swallows the event. The order matters for keys: Form_KeyDown has the first say,
// then the Next roll box, then the font size box.
bool frmDiceRollFiles::eventFilter(QObject* watched, QEvent* event)
{
    // Only events of this window's own widgets.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets are passed on, and so are open menus, since a popup is a window
    // of its own.
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == this || widget->window() == this) {
            // Each press once: the filter sees it at the focused widget.
            if (widget == QApplication::focusWidget() || (QApplication::focusWidget() == nullptr && widget == this))
                if (Form_KeyDown(key->key(), key->modifiers())) return true;
        }
        // Enter is what takes the typed number; leaving the box puts the stored one back.
        if (watched == txtNextRollNum && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            txtNextRollNum_Enter();
            return true;
        }
        if (watched == txtNextRollNum) {
            // Reached by keys other than Enter. They are dropped when the question about stopping
            // has come up or no file is open, so the box keeps its text.
            if (AskToStopAutomaticPlay() || !DiceRollFileIsOpen()) return true;
        }
        if (watched == txtFontSize && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            bool ok = false;
            const int n = txtFontSize->text().toInt(&ok);
            // Out-of-range entries are pulled in: 3 becomes 6, 45 becomes 20 and an empty box 6.
            // Setting the text also stores the size, through textChanged.
            txtFontSize->setText(QString::number(std::clamp(ok ? n : 6, 6, 20)));
            txtFontSize->selectAll();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Queued, because the mouse press that brought the focus goes on to place the cursor and
        // would undo a selection made now.
        if (watched == txtNextRollNum || watched == txtFontSize)
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // (The box's own context menu does not take it from the box: its Paste goes into the
        // text as it stands.)
        if (watched == txtNextRollNum) txtNextRollNum->setText(QString::number(DiceFiles.DiceRollFileNextRoll));
        // Leaving settles the number as Enter does, so a half-typed "1" becomes 6 and never stays
        // in the box.
        if (watched == txtFontSize) {
            bool ok = false;
            const int n = txtFontSize->text().toInt(&ok);
            txtFontSize->setText(QString::number(std::clamp(ok ? n : 6, 6, 20)));
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Both tabs share one handler; since they lie on the same spot, the press belongs to
        // whichever is visible.
        if (watched == Image1[0] || watched == Image1[1]) {
            Image1_Click();
            return true;
        }
        // When the question has come up the press is swallowed, so the insert option does not
        // change under running play.
        if ((watched == optInsertRolls[0] || watched == optInsertRolls[1]) && AskToStopAutomaticPlay()) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Opening ---------------------------------------------------------------------------

frmDiceRollFiles* DiceRollFilesWindow() { return OpenWindow; }

void InstallDiceRollFilesWindowHooks()
{
    // These functions capture nothing and look at OpenWindow at each call. They can therefore stay
    // installed after the window has closed, and then do nothing.
    RollHooks.RefreshDiceRollFilesWindow = [] {
        if (OpenWindow) OpenWindow->RefreshDiceRollFilesWindow();
    };
    AutoBetRunHooks.RefreshDiceRollFilesWindow = RollHooks.RefreshDiceRollFilesWindow;
    // Three functions are handed over: whether the window is open, the full refresh and the
    // lighter update.
    RegisterWindowRefresh(RefreshWindow::DiceRollFiles,
                          {[] { return OpenWindow != nullptr; },
                           [] {
                               if (OpenWindow) OpenWindow->RefreshDiceRollFilesWindow();
                           },
                           [] {
                               if (OpenWindow) OpenWindow->UpdateDiceRollFilesWindow();
                           }});
}

void OpenDiceRollFilesWindow(frmCrapTable* main)
{
    // An amount being keyed in is applied first; a refusal keeps the window shut.
    if (main->KeyInBoxShown() && !main->CommitEnteredBet()) return;
    ShowDiceRollFilesWindow(main, OpenOwnedByMainWindow());
}

void ShowDiceRollFilesWindow(QWidget* mainWindow, bool owned)
{
    InstallDiceRollFilesWindowHooks();
    if (!OpenWindow) {
        // The constructor records itself in OpenWindow, so the result of new is not needed and the
        // pointer is set from here on.
        new frmDiceRollFiles(SecondaryWindowOwner(mainWindow, owned));
    }
    // Raising a minimized window would not bring it back, so it is restored first.
    if (OpenWindow->isMinimized()) OpenWindow->showNormal();
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
}
