#include "ui/stats/frmBankroll.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "game/RollCycle.h"
#include "stats/BankrollHistory.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/main/frmCrapTable.h"
#include "core/NumberFormat.h"

namespace {

QPointer<frmBankroll> TheWindow;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

QColor Qc(std::int32_t c) { return ColorOf(c); }

SeatIndex Player() { return Stats.BankrollGraphPlayer; }

void DrawBar(QPainter& p, int column, int fromRow, int toRow, std::int32_t color)
{
    p.fillRect(QRect(QPoint(column, std::min(fromRow, toRow)), QPoint(column, std::max(fromRow, toRow))), Qc(color));
}

// The graph's segments drawn with a painter: bars and pixels in their fill colours, the
// bankroll line in the scheme's line colour.
GraphSegmentSink PainterSink(QPainter& p, const BankrollGraphColors& colors)
{
    GraphSegmentSink sink;
    sink.Bar = [&p](int column, int from, int to, std::int32_t color) { DrawBar(p, column, from, to, color); };
    sink.Pixel = [&p](int column, int row, std::int32_t color) {
        p.setPen(Qc(color));
        p.drawPoint(column, row);
    };
    sink.Line = [&p, line = colors.Line](int x1, int y1, int x2, int y2) {
        p.setPen(Qc(line));
        p.drawLine(x1, y1, x2, y2);
    };
    return sink;
}

// A sunken frame of three figures: captions right-aligned, values beside them.
QFrame* MakeFigureFrame(QWidget* parent, int left, std::initializer_list<const char*> captions,
                        std::initializer_list<QLabel**> values, int valueLeft, int valueWidth, Qt::Alignment valueAlign)
{
    auto* frame = new QFrame(parent);
    frame->setGeometry(left, Px(132), Px(2412), Px(1176));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    int i = 0;
    auto value = values.begin();
    for (const char* caption : captions) {
        const int top = Px(252 + 288 * i++);
        MakeLabel(frame, QString::fromLatin1(caption), QRect(4, top, valueLeft - 12, Px(255)), QColor(0, 0, 0), QColor(),
                  Qt::AlignRight | Qt::AlignVCenter);
        **value++ = MakeLabel(frame, QStringLiteral("0"), QRect(valueLeft, top, valueWidth, Px(255)), QColor(0, 0, 255), QColor(),
                              valueAlign);
    }
    return frame;
}

// The captions of automatic rolling on the button, and on whatever took them before.
struct CaptionHook {
    std::function<void(const std::string&)> Previous;
    void operator()(const std::string& caption) const
    {
        if (TheWindow) {
            TheWindow->cmdHyperDriveActive->setText(ToQt(caption));
            // The bar follows the throttle wherever it was moved (the dice pad's bar too).
            TheWindow->hsbThrottle->ShowThrottle();
        }
        if (Previous) Previous(caption);
    }
};

}  // namespace

frmBankroll* BankrollWindow() { return TheWindow; }

// ---------------------------------------------------------------------------------------

BankrollGraphPicture::BankrollGraphPicture(frmBankroll* owner) : QWidget(owner->client), owner_(owner)
{
    setMouseTracking(false);
}

void BankrollGraphPicture::paintEvent(QPaintEvent*)
{
    if (Visible.size() != size()) owner_->ResetBankrollGraph(0);
    QPainter painter(this);
    painter.drawImage(0, 0, Visible);
}

void BankrollGraphPicture::mousePressEvent(QMouseEvent* event) { owner_->GraphPointer(event->buttons(), event->position().x()); }
void BankrollGraphPicture::mouseMoveEvent(QMouseEvent* event) { owner_->GraphPointer(event->buttons(), event->position().x()); }
void BankrollGraphPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (Stats.ShowReferenceLines == 0) return;
    if (event->button() == Qt::LeftButton) owner_->HScroll1->setFocus();
    if (event->button() == Qt::RightButton) owner_->HScroll2->setFocus();
}

RollBox::RollBox(frmBankroll* owner, int line) : QLabel(owner->client), owner_(owner), line_(line)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void RollBox::mousePressEvent(QMouseEvent* event)
{
    const double x = event->position().x();
    const double w = width() > 0 ? width() : 1;
    // Line 1 takes the whole part, line 2 the nearest roll (halves to even).
    const double roll = (x + 1) * GraphPagePoints / w;
    const int value = line_ == 1 ? static_cast<int>(std::floor(roll)) : static_cast<int>(std::nearbyint(roll));
    (line_ == 1 ? owner_->HScroll1 : owner_->HScroll2)->setValue(value);
}

void RollBox::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = line_ == 1 ? owner_->HScroll1 : owner_->HScroll2;
    if (event->key() == Qt::Key_Left && bar->value() > 1) bar->setValue(bar->value() - 1);
    else if (event->key() == Qt::Key_Right && bar->value() <= GraphPagePoints - 1) bar->setValue(bar->value() + 1);
    else QLabel::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------

frmBankroll::frmBankroll(QWidget* owner)
    : StatsWindow(QStringLiteral("Bankroll"), 310, RefreshWindow::Bankroll,
                  {&Stats.BankrollWindowOpen, &Stats.BankrollWindowLeft, &Stats.BankrollWindowTop, &Stats.BankrollWindowWidth,
                   &Stats.BankrollWindowHeight},
                  QSize(Px(9600) - 2, Px(6732) - 50), true, owner)
{
    setObjectName(QStringLiteral("frmBankroll"));
    QPalette pal = client->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    client->setPalette(pal);
    CreateControls();
    CreateMenus();
    TheWindow = this;

    // The graph redraws through this window while it is open; the caption of the button
    // follows automatic rolling (the dice pad's hook, if any, is called too).
    InstallBankrollGraphHooks([](std::int32_t rescale) {
        if (TheWindow) TheWindow->ResetBankrollGraph(rescale);
    }, nullptr);
    previousCaptionHook_ = RollHooks.SetAutoRollCaptions;
    RollHooks.SetAutoRollCaptions = CaptionHook{previousCaptionHook_};
    client->Paint = [this](QPainter& p) {
        // The frames of the persistent background.
        DrawFormBevel(p, false, 2, picBankrollGraph->x(), picBankrollGraph->width(), picBankrollGraph->y(), picBankrollGraph->height());
        DrawFormFrame(p, client->width(), client->height());
        if (Stats.ShowReferenceLines != 0) {
            for (QScrollBar* bar : {HScroll1, HScroll2}) DrawFormBevel(p, false, 2, bar->x(), bar->width(), bar->y(), bar->height());
        }
    };
    Load();
    LayOut();
}

frmBankroll::~frmBankroll()
{
    if (TheWindow == this) TheWindow = nullptr;
    InstallBankrollGraphHooks(nullptr, nullptr);
    // Given back only while it is still this window's (another window may have taken it since).
    if (RollHooks.SetAutoRollCaptions.target<CaptionHook>() != nullptr) RollHooks.SetAutoRollCaptions = previousCaptionHook_;
}

void frmBankroll::CreateControls()
{
    QWidget* c = client;
    const QColor blue(0, 0, 255);
    cmdScale = new QPushButton(QStringLiteral("-  Scale  +"), c);
    cmdScale->setGeometry(Px(240), Px(240), Px(1092), Px(336));
    cmdScale->installEventFilter(this);
    connect(cmdScale, &QPushButton::released, this, [this] { cmdScale_MouseUp(cmdScale->mapFromGlobal(QCursor::pos()).x()); });

    FrameRolls = MakeFigureFrame(c, Px(1440), {"Total rolls:", "Rolls / hr:", "Sim hrs:"}, {&lblNumRolls, &lblRollsPerHr, &lblSimHrs},
                                 Px(1200), Px(1150), Qt::AlignLeft | Qt::AlignVCenter);

    cmbPlayer = new QComboBox(c);
    cmbPlayer->setGeometry(Px(4320), Px(240), Px(2172), Px(312));
    connect(cmbPlayer, qOverload<int>(&QComboBox::activated), this, [this](int index) { cmbPlayer_Click(index); });
    cmdHyperDriveActive = new QPushButton(QStringLiteral(" Start Hyper-&Drive"), c);
    cmdHyperDriveActive->setObjectName(QStringLiteral("cmdHyperDriveActive"));
    cmdHyperDriveActive->setGeometry(Px(4320), Px(708), Px(2172), Px(336));
    connect(cmdHyperDriveActive, &QPushButton::clicked, this, [this] { cmdHyperDriveActive_Click(); });
    hsbThrottle = new ThrottleBar(2, c);
    hsbThrottle->setGeometry(Px(4320), Px(1032), Px(2172), Px(255));
    hsbThrottle->Changed = [this](int throttle) { hsbThrottle_Change(throttle); };
    QFont small(QStringLiteral("Arial"), 8);
    small.setBold(true);
    Label10 = MakeLabel(c, QStringLiteral("slow"), QRect(Px(4320), Px(1260), Px(600), Px(200)));
    Label12 = MakeLabel(c, QStringLiteral("fast"), QRect(Px(5892), Px(1260), Px(600), Px(200)), QColor(0, 0, 0), QColor(),
                        Qt::AlignRight | Qt::AlignVCenter);
    Label10->setFont(small);
    Label12->setFont(small);

    FrameBankroll = MakeFigureFrame(c, Px(6936), {"High:", "Current:", "Low:"},
                                    {&lblHighBankroll, &lblCurrentBankroll, &lblLowBankroll}, Px(960), Px(1400),
                                    Qt::AlignRight | Qt::AlignVCenter);

    lblAutoPrint = MakeLabel(c, QStringLiteral("Auto-Print"), QRect(Px(240), Px(744), Px(1092), Px(216)), QColor(0, 0, 0),
                             QColor(0, 255, 0), Qt::AlignCenter);
    lblAutoPrint->hide();
    lblMovingAverage = MakeLabel(c, QStringLiteral("525 roll avg"), QRect(Px(120), Px(1140), Px(1212), Px(252)), blue, QColor(),
                                 Qt::AlignCenter);
    lblMovingAverage->hide();
    for (int i = 0; i < 7; ++i)
        lblScale[Ix(i)] = MakeLabel(c, QString(), QRect(Px(240), Px(1455) + i * 50, Px(1092), Px(255)), blue, QColor(),
                                    Qt::AlignRight | Qt::AlignVCenter);
    lblVertAxis = MakeLabel(c, QStringLiteral("B\na\nn\nk\nr\no\nl\nl"), QRect(2, Px(2880), 14, Px(1932)), blue, QColor(),
                            Qt::AlignCenter);
    QFont axis(QStringLiteral("Arial"));
    axis.setPointSizeF(9.6);
    axis.setBold(true);
    lblVertAxis->setFont(axis);
    lblVertAxis->resize(14, 8 * QFontMetrics(axis).lineSpacing() + 4);
    picUpScaleUp = new QPushButton(QStringLiteral("\u25B2"), c);
    picUpScaleUp->setGeometry(Px(240), Px(1800), Px(240) + 2, Px(240) + 2);
    picDownScaleUp = new QPushButton(QStringLiteral("\u25BC"), c);
    picDownScaleUp->setGeometry(Px(240), Px(5520), Px(240) + 2, Px(240) + 2);
    connect(picUpScaleUp, &QPushButton::clicked, this, [this] { MoveBand(1); });
    connect(picDownScaleUp, &QPushButton::clicked, this, [this] { MoveBand(-1); });
    // The value labels of the reference lines stand right of the vertical caption.
    lblRefline1H = MakeLabel(c, QString(), QRect(20, Px(2520), Px(1332) - 20, Px(288)), blue, QColor(), Qt::AlignCenter, true);
    lblRefline2H = MakeLabel(c, QString(), QRect(20, Px(4800), Px(1332) - 20, Px(288)), blue, QColor(), Qt::AlignCenter, true);

    picBankrollGraph = new BankrollGraphPicture(this);
    picBankrollGraph->setObjectName(QStringLiteral("picBankrollGraph"));
    picBankrollGraph->setGeometry(Px(1440), Px(1560), Px(7908), Px(4548));
    lblRollsLeft = MakeLabel(c, QStringLiteral("1"), QRect(Px(1440), Px(6240), Px(800), Px(255)), blue);
    lblRollsRight = MakeLabel(c, QStringLiteral("525"), QRect(Px(8040), Px(6240), Px(800), Px(255)), blue, QColor(),
                              Qt::AlignRight | Qt::AlignVCenter);
    lblHAxis = MakeLabel(c, QStringLiteral("Rolls"), QRect(Px(4920), Px(6240), Px(975), Px(255)), blue, QColor(), Qt::AlignCenter);
    lblHAxis->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    HScroll1 = new QScrollBar(Qt::Horizontal, c);
    HScroll2 = new QScrollBar(Qt::Horizontal, c);
    for (QScrollBar* bar : {HScroll1, HScroll2}) {
        bar->setRange(1, GraphPagePoints);
        bar->setPageStep(25);
    }
    HScroll1->setGeometry(Px(2760), Px(6210), Px(1692), Px(288));
    HScroll2->setGeometry(Px(6300), Px(6210), Px(1692), Px(288));
    HScroll1->setValue(175);
    HScroll2->setValue(350);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { RefLineScroll_Change(1); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { RefLineScroll_Change(2); });
    picRolls1 = new RollBox(this, 1);
    picRolls2 = new RollBox(this, 2);
    picRolls1->setGeometry(Px(3000), Px(6210), Px(1212), Px(288));
    picRolls2->setGeometry(Px(6540), Px(6210), Px(1212), Px(288));
    QFont difference(QStringLiteral("Arial"), 7.8);
    difference.setBold(true);
    lblRollsDif = MakeLabel(c, QStringLiteral("Rolls:"), QRect(Px(120), Px(6240), Px(1300), Px(240)), blue);
    lblBankrollDif = MakeLabel(c, QStringLiteral("Bankroll:"), QRect(Px(120), Px(6480), Px(1300), Px(240)), blue);
    lblRollsDif->setFont(difference);
    lblBankrollDif->setFont(difference);
    SetRefLineControlsVisible(false);
}

void frmBankroll::CreateMenus()
{
    QMenu* print = menuBar->addMenu(QStringLiteral("&Print"));
    connect(print, &QMenu::aboutToShow, this, [this, print] {
        if (!mnuPrint_Open()) CloseMenuAfterStopQuestion(print);
    });
    mnuAutoPrint = print->addAction(QStringLiteral("&Auto-print"));
    mnuAutoPrint->setCheckable(true);
    connect(mnuAutoPrint, &QAction::triggered, this, [this](bool on) {
        Stats.AutoPrintGraph[0] = Flag(on);
        lblAutoPrint->setVisible(on);
    });
    mnuPrintNow = print->addAction(QStringLiteral("Print &now"));
    connect(mnuPrintNow, &QAction::triggered, this, [this] { mnuPrintNow_Click(); });

    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    auto group = [this](QMenu* menu, auto& items, std::initializer_list<const char*> captions, auto handler) {
        int i = 0;
        for (const char* caption : captions) {
            QAction* a = menu->addAction(QString::fromLatin1(caption));
            a->setCheckable(true);
            items[Ix(i)] = a;
            connect(a, &QAction::triggered, this, [handler, i] { handler(i); });
            ++i;
        }
    };
    auto check = [](auto& items, int index) {
        for (std::size_t k = 0; k < items.size(); ++k) items[k]->setChecked(static_cast<int>(k) == index);
    };
    group(options->addMenu(QStringLiteral("Graph &plot")), mnuGraphPlotType, {"Page", "Scroll"}, [this, check](int i) {
        Stats.BankrollGraphPlotType = i;
        check(mnuGraphPlotType, i);
    });
    group(options->addMenu(QStringLiteral("Graph &adjustments")), mnuGraphAdjustType,
          {"&Manual", "Auto-&shift ", "Auto-shift with &expanding scale", "Auto-shift with s&nap-back scale"}, [this, check](int i) {
              Stats.BankrollGraphAdjustType = i;
              check(mnuGraphAdjustType, i);
              if (i >= 1) ResetBankrollGraph(0);
          });
    group(options->addMenu(QStringLiteral("Graph &style")), mnuGraphStyle, {"&Plain", "&Striped", "S&olid"}, [this, check](int i) {
        Stats.BankrollGraphStyle = i;
        check(mnuGraphStyle, i);
        DrawBankrollGraphGrid();
    });
    group(options->addMenu(QStringLiteral("Graph &color")), mnuSetColor,
          {"&Black", "&Cyan", "&White", "&Red", "&Green", "&Yellow", "Bl&ue", "Gr&ay", "&Tan", "Br&own"}, [this](int i) {
              SetBankrollGraphColors(i);
              ResetBankrollGraph(0);
          });
    mnuDisplayGridLines = options->addAction(QStringLiteral("Display &grid lines"));
    mnuDisplayGridLines->setCheckable(true);
    connect(mnuDisplayGridLines, &QAction::triggered, this, [this](bool on) {
        Stats.BankrollGridLines = Flag(on);
        DrawBankrollGraphGrid();
    });
    mnuDisplayRefLines = options->addAction(QStringLiteral("Display &reference lines"));
    mnuDisplayRefLines->setCheckable(true);
    connect(mnuDisplayRefLines, &QAction::triggered, this, [this](bool on) {
        Stats.ShowReferenceLines = Flag(on);
        SetRefLineControlsVisible(on);
        LayOut();
        DrawBankrollGraphGrid();
    });
    mnuDisplayAverage = options->addAction(QStringLiteral("Display &moving average"));
    mnuDisplayAverage->setCheckable(true);
    connect(mnuDisplayAverage, &QAction::triggered, this, [this](bool on) {
        Stats.ShowMovingAverage = Flag(on);
        lblMovingAverage->setVisible(on);
        if (on) FillMovingAverageSeries();
        else RecomputeGraphHighLow(Player());
        lblMovingAverage->setText(QString::fromStdString(Stats.MovingAverageCaption));
        ResetBankrollGraph(0);
    });
    mnuSetAverage = options->addAction(QStringLiteral("Set m&oving average ..."));
    connect(mnuSetAverage, &QAction::triggered, this, [this] {
        Messages.PresetText1 = std::to_string(Stats.MovingAverageRolls);
        if (AskUser("Enter the number of rolls (max 525) that you'd like to include in the bankroll moving average "
                        "(a value of 0 will display an average of all rolls since the beginning of the session):",
                    "Set Bankroll Moving Average", 310, 73) == AnswerCancel) return;
        const double rolls = std::clamp(static_cast<double>(Game.AmountArg) / MoneyScale, 0.0, 525.0);
        Stats.MovingAverageRolls = static_cast<std::int32_t>(std::nearbyint(rolls));
        if (Stats.ShowMovingAverage != 0) {
            FillMovingAverageSeries();
            lblMovingAverage->setText(QString::fromStdString(Stats.MovingAverageCaption));
            ResetBankrollGraph(0);
        }
    });
    mnuSetTimeDelay = options->addAction(QStringLiteral("Set auto-roll time delay ..."));
    connect(mnuSetTimeDelay, &QAction::triggered, this, [] { PromptAutoRollDelay(); });
    mnuSetAutoStop = options->addAction(QStringLiteral("Set auto-stop ..."));
    connect(mnuSetAutoStop, &QAction::triggered, this, [] { PromptAutoStop(); });
    mnuShowLoggedMessages = options->addAction(QStringLiteral("Show a&uto-bet messages"));
    mnuShowLoggedMessages->setCheckable(true);
    connect(mnuShowLoggedMessages, &QAction::triggered, this, [](bool on) {
        if (on) Core.NoticeMask |= 16;
        else Core.NoticeMask &= 1 | 2 | 4 | 8;
    });
    AddHelpMenu();
}

// ---------------------------------------------------------------------------------------
// Set-up, layout.

void frmBankroll::SetUpWindow()
{
    const bool filling = filling_;
    filling_ = true;
    // Step 1. The players.
    cmbPlayer->clear();
    int remembered = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (Game.PlayerNames[Ix(seat)].empty()) continue;
        if (seat == Stats.BankrollGraphPlayer) remembered = cmbPlayer->count();
        cmbPlayer->addItem(QString::fromStdString(Game.PlayerNames[Ix(seat)]), seat);
    }
    Stats.BankrollGraphPlayer = 0;
    if (cmbPlayer->count() > 0) {
        cmbPlayer->setCurrentIndex(remembered);
        Stats.BankrollGraphPlayer = cmbPlayer->itemData(remembered).toInt();
    }
    // Step 2.
    mnuShowLoggedMessages->setChecked((Core.NoticeMask & 16) != 0);
    mnuAutoPrint->setChecked(Stats.AutoPrintGraph[0] != 0);
    lblAutoPrint->setVisible(Stats.AutoPrintGraph[0] != 0);
    for (int i = 0; i < 2; ++i) mnuGraphPlotType[Ix(i)]->setChecked(Stats.BankrollGraphPlotType == i);
    for (int i = 0; i < 4; ++i) mnuGraphAdjustType[Ix(i)]->setChecked(Stats.BankrollGraphAdjustType == i);
    for (int i = 0; i < 3; ++i) mnuGraphStyle[Ix(i)]->setChecked(Stats.BankrollGraphStyle == i);
    mnuDisplayGridLines->setChecked(Stats.BankrollGridLines != 0);
    mnuDisplayAverage->setChecked(Stats.ShowMovingAverage != 0);
    // Step 3.
    if (Stats.ShowMovingAverage != 0) FillMovingAverageSeries();
    else RecomputeGraphHighLow(Player());
    lblMovingAverage->setText(QString::fromStdString(Stats.MovingAverageCaption));
    lblMovingAverage->setVisible(Stats.ShowMovingAverage != 0);
    // Step 4.
    mnuDisplayRefLines->setChecked(Stats.ShowReferenceLines != 0);
    SetRefLineControlsVisible(Stats.ShowReferenceLines != 0);
    // Steps 5 and 6.
    if (Dice.Throttle < 0 || Dice.Throttle > 12) Dice.Throttle = 0;
    else hsbThrottle->SetThrottle(Dice.Throttle);
    SetHyperDriveCaption();
    filling_ = filling;
    // Step 7.
    SetBankrollGraphColors(Stats.BankrollGraphColorScheme);
    ResetBankrollGraph(-1);
}

void frmBankroll::SetHyperDriveCaption()
{
    const char* caption = Dice.Throttle == 12 ? (Game.AutoRollActive ? "Stop &Auto-Roll" : "Start &Auto-Roll")
                                              : (Game.AutoRollActive ? "Stop &Hyper-Drive" : "Start &Hyper-Drive");
    cmdHyperDriveActive->setText(QString::fromLatin1(caption));
}

void frmBankroll::SetRefLineControlsVisible(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblRefline1H, lblRefline2H, HScroll1, HScroll2, picRolls1, picRolls2,
                                                      lblRollsDif, lblBankrollDif})
        w->setVisible(on);
}

void frmBankroll::changeEvent(QEvent* event)
{
    StatsWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    if (Core.SnapMouse != 0 && QApplication::mouseButtons() == Qt::NoButton && cmdHyperDriveActive->isVisible())
        QCursor::setPos(cmdHyperDriveActive->mapToGlobal(cmdHyperDriveActive->rect().center()));
}

void frmBankroll::resizeEvent(QResizeEvent* event)
{
    StatsWindow::resizeEvent(event);
    if (cmdScale && !isMinimized()) LayOut();
}

void frmBankroll::LayOut()
{
    const int m = cmdScale->x();
    const int graphTop = picBankrollGraph->y();
    // Step 1. The bottom line.
    const int B = std::max(client->height(), graphTop + 15 * lblScale[0]->height());
    const int barTop = B - m - HScroll1->height();
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll1, picRolls1, HScroll2, picRolls2, lblHAxis, lblRollsLeft, lblRollsRight})
        w->move(w->x(), barTop);
    // Step 7. The right line.
    const int R = std::max(client->width(), FrameRolls->x() + FrameRolls->width() + cmbPlayer->width() + FrameBankroll->width() + 2 * m);
    FrameBankroll->move(R - m - FrameBankroll->width(), FrameBankroll->y());
    const int gapLeft = FrameRolls->x() + FrameRolls->width(), gapRight = FrameBankroll->x();
    const int playerLeft = gapLeft + (gapRight - gapLeft - cmbPlayer->width()) / 2;
    cmbPlayer->move(playerLeft, cmbPlayer->y());
    cmdHyperDriveActive->move(playerLeft, cmdHyperDriveActive->y());
    hsbThrottle->move(playerLeft, hsbThrottle->y());
    Label10->move(playerLeft, Label10->y());
    Label12->move(playerLeft + cmbPlayer->width() - Label12->width(), Label12->y());
    // Steps 2 and 8. The graph.
    picBankrollGraph->setGeometry(picBankrollGraph->x(), graphTop, R - m - picBankrollGraph->x(),
                                  std::max(30, lblRollsLeft->y() - 10 - graphTop));
    lblRollsRight->move(R - m - lblRollsRight->width(), barTop);
    lblHAxis->move(picBankrollGraph->x() + (picBankrollGraph->width() - lblHAxis->width()) / 2, barTop);
    HScroll1->move(lblRollsLeft->x() + lblRollsLeft->width() + 10, barTop);
    HScroll2->move(lblRollsRight->x() - 10 - HScroll2->width(), barTop);
    picRolls1->setGeometry(HScroll1->x() + (HScroll1->width() - picRolls1->width()) / 2, barTop, picRolls1->width(), HScroll1->height());
    picRolls2->setGeometry(HScroll2->x() + (HScroll2->width() - picRolls2->width()) / 2, barTop, picRolls2->width(), HScroll2->height());
    // Step 3. The value axis.
    const int H = picBankrollGraph->height();
    const int scaleTop = graphTop - lblScale[0]->height() / 2;
    for (int i = 0; i < 7; ++i) lblScale[Ix(i)]->move(lblScale[Ix(i)]->x(), scaleTop + 1 + i * H / 6);
    // Steps 4 to 6.
    picUpScaleUp->move(picUpScaleUp->x(), graphTop + H / 12 - picUpScaleUp->height() / 2);
    picDownScaleUp->move(picDownScaleUp->x(), graphTop + H - H / 12 - picDownScaleUp->height() / 2);
    lblVertAxis->move(lblVertAxis->x(), graphTop + (H - lblVertAxis->height()) / 2);
    lblRefline1H->move(lblRefline1H->x(), graphTop + H / 4 - 9 - lblRefline1H->height() / 2);
    lblRefline2H->move(lblRefline2H->x(), graphTop + 3 * H / 4 - 9 - lblRefline2H->height() / 2);
    lblBankrollDif->move(lblBankrollDif->x(), B - lblBankrollDif->height());
    lblRollsDif->move(lblRollsDif->x(), lblBankrollDif->y() - lblRollsDif->height());
    // Step 9.
    geometry_.PixelsPerRoll = picBankrollGraph->width() / 525.0;
    geometry_.PixelsPerUnit = picBankrollGraph->height() / 300.0;
    // Step 10.
    client->update();
    picBankrollGraph->update();
}

// ---------------------------------------------------------------------------------------
// The graph.

void frmBankroll::SetBankrollGraphColors(std::int32_t scheme)
{
    if (scheme < 0 || scheme > 9) scheme = 0;
    colors_ = BankrollGraphColorsOf(scheme);
    for (QLabel* box : {picRolls1, picRolls2}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, Qc(colors_.Background));
        pal.setColor(QPalette::WindowText, Qc(box == picRolls1 ? colors_.RefLine1 : colors_.RefLine2));
        box->setPalette(pal);
    }
    Stats.BankrollGraphColorScheme = scheme;
    for (int i = 0; i < 10; ++i) mnuSetColor[Ix(i)]->setChecked(i == scheme);
}

void frmBankroll::ResetBankrollGraph(std::int32_t rescale)
{
    if (Stats.BankrollWindowOpen == 0 || drawing_) return;
    // A new page or a scroll during Hyper-Drive is shown with the gathered rolls.
    if (Game.HyperDriveActive != 0 && !RefreshWasGathered()) {
        AfterRoll();
        return;
    }
    drawing_ = true;
    // Steps 2 to 4.
    AdjustBankrollGraph(rescale);
    // Step 5.
    const std::array<std::string, 7> labels = BankrollScaleLabels();
    for (int i = 0; i < 7; ++i) lblScale[Ix(i)]->setText(QString::fromStdString(labels[Ix(i)]));
    lblRollsLeft->setText(QString::fromStdString(BankrollRollsLeftText()));
    lblRollsRight->setText(QString::fromStdString(BankrollRollsRightText()));
    // Step 6.
    ShowBankrollFigures();
    DrawBankrollGraphGrid();
    drawing_ = false;
}

void frmBankroll::DrawBankrollGraphGrid()
{
    const QSize size = picBankrollGraph->size();
    QImage& build = picBankrollGraph->Build;
    if (build.size() != size) build = QImage(size, QImage::Format_RGB32);
    const int W = size.width(), H = size.height();
    // Step 1.
    build.fill(Qc(colors_.Background));
    QPainter p(&build);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Step 2.
    if (Stats.BankrollGridLines != 0) {
        p.setPen(colors_.Background == StatColor(128, 128, 128) ? QColor(192, 192, 192) : QColor(128, 128, 128));
        for (int i = 1; i <= 5; ++i) p.drawLine(0, i * H / 6 - 1, W - 1, i * H / 6 - 1);
    }
    const SeatIndex seat = Player();
    const GraphSegmentSink sink = PainterSink(p, colors_);
    const int count = std::clamp(Stats.BankrollGraphCount, 0, GraphPagePoints);
    if (count >= 1) {
        // Step 3.
        int xP = -1, bP = GraphRow(BankrollHistoryEntry(seat, 1), geometry_), rP = GraphRow(GraphReferenceValue(seat, 1), geometry_);
        for (int i = 1; i <= count; ++i) {
            const int x = GraphColumn(i, geometry_);
            const int b = GraphRow(BankrollHistoryEntry(seat, i), geometry_);
            const int r = GraphRow(GraphReferenceValue(seat, i), geometry_);
            DrawGraphSegment(xP, bP, rP, x, b, r, i, Stats.BankrollGraphStyle, colors_, true, sink);
            xP = x;
            bP = b;
            rP = r;
        }
        p.setPen(Qc(colors_.Line));
        p.drawPoint(xP, bP);
    } else {
        // Step 4.
        p.setPen(Qc(colors_.Line));
        p.drawPoint(0, GraphRow(Game.Bankroll[Ix(seat)], geometry_));
    }
    // Step 5.
    if (Stats.ShowReferenceLines != 0) {
        DrawRefLine(1, p);
        DrawRefLine(2, p);
    }
    p.end();
    // Step 6.
    picBankrollGraph->Visible = build.copy();
    picBankrollGraph->update();
}

void frmBankroll::DrawRefLine(int line, QPainter& p)
{
    QScrollBar* bar = line == 1 ? HScroll1 : HScroll2;
    QLabel* label = line == 1 ? lblRefline1H : lblRefline2H;
    QLabel* box = line == 1 ? picRolls1 : picRolls2;
    const std::int32_t color = line == 1 ? colors_.RefLine1 : colors_.RefLine2;
    // Step 1.
    const int m = bar->value();
    (line == 1 ? Stats.RefLine1Roll : Stats.RefLine2Roll) = m;
    // Steps 2 and 3.
    const int x = GraphColumn(m, geometry_);
    const Money value = RefLineValueAt(m, RefLines.ReadsAverage[Ix(line - 1)] != 0);
    RefLines.Value[Ix(line - 1)] = value;
    const int y = GraphRow(value, geometry_);
    // Step 4.
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qc(colors_.Background));
    pal.setColor(QPalette::WindowText, Qc(color));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    QPen pen(Qc(color));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    // Step 5.
    if (m > Stats.BankrollGraphCount) {
        label->clear();
    } else {
        p.drawLine(0, y, picBankrollGraph->width(), y);
        label->setText(QString::fromStdString(RefLineValueText(value)));
    }
    // Steps 6 and 7.
    p.drawLine(x, 0, x, picBankrollGraph->height());
    box->setText(QString::fromStdString(GraphPointRollText(m)));
    // Step 8.
    ShowRefLineDifferences();
}

void frmBankroll::ShowRefLineDifferences()
{
    lblRollsDif->setText(QString::fromStdString(RefLineRollsDifference()));
    lblBankrollDif->setText(QString::fromStdString(RefLineBankrollDifference()));
}

void frmBankroll::ShowBankrollFigures()
{
    const BankrollPanelFigures f = FigureBankrollPanel(Player());
    lblNumRolls->setText(QString::fromStdString(f.NumRolls));
    lblRollsPerHr->setText(QString::fromStdString(f.RollsPerHour));
    lblSimHrs->setText(QString::fromStdString(f.SimHours));
    lblHighBankroll->setText(QString::fromStdString(f.High));
    lblCurrentBankroll->setText(QString::fromStdString(f.Current));
    lblLowBankroll->setText(QString::fromStdString(f.Low));
    SetLabelColor(lblHighBankroll, Qc(f.HighColor));
    SetLabelColor(lblCurrentBankroll, Qc(f.CurrentColor));
    SetLabelColor(lblLowBankroll, Qc(f.LowColor));
}

void frmBankroll::ShowFigures()
{
    // Gathered during Hyper-Drive: the whole page, once.
    if (RefreshWasGathered()) ResetBankrollGraph(0);
    else PlotNewestBankrollPoint();
}

void frmBankroll::PlotNewestBankrollPoint()
{
    const int n = Stats.BankrollGraphCount;
    // Step 1.
    if (TableSessionRolls() == 0) return;
    // Step 2.
    ShowBankrollFigures();
    const SeatIndex seat = Player();
    // Step 3.
    const int H = picBankrollGraph->height();
    const int b = GraphRow(Game.Bankroll[Ix(seat)], geometry_);
    if (Stats.BankrollGraphAdjustType != 0 && (b >= H || b < 0)) {
        ResetBankrollGraph(0);
        return;
    }
    // Step 4.
    if (Stats.ShowReferenceLines != 0 && (n == Stats.RefLine1Roll || n == Stats.RefLine2Roll)) {
        DrawBankrollGraphGrid();
        return;
    }
    QImage& visible = picBankrollGraph->Visible;
    if (visible.size() != picBankrollGraph->size()) {
        ResetBankrollGraph(0);
        return;
    }
    // Step 5.
    const int x = GraphColumn(n, geometry_);
    const int xP = static_cast<int>(std::nearbyint((n - 2) * geometry_.PixelsPerRoll + 0.5));
    const int bP = n >= 2 ? GraphRow(BankrollHistoryEntry(seat, n - 1), geometry_) : b;
    int r, rP;
    if (Stats.ShowMovingAverage != 0) {
        r = GraphRow(MovingAverageSeriesPoint(seat, n), geometry_);
        rP = n >= 2 ? GraphRow(MovingAverageSeriesPoint(seat, n - 1), geometry_) : r;
    } else {
        r = rP = GraphRow(Game.BankrollInvested[Ix(seat)], geometry_);
    }
    // Step 6.
    QPainter p(&visible);
    const GraphSegmentSink sink = PainterSink(p, colors_);
    DrawGraphSegment(xP, bP, rP, x, b, r, n, Stats.BankrollGraphStyle, colors_, n > 1, sink);
    p.setPen(Qc(colors_.Line));
    p.drawPoint(x, b);
    p.end();
    picBankrollGraph->update();
}

// ---------------------------------------------------------------------------------------
// Events.

void frmBankroll::cmdHyperDriveActive_Click() { ToggleAutoRoll(); }

void frmBankroll::hsbThrottle_Change(int throttle)
{
    if (filling_) return;
    // ChangeThrottle switches a running Auto-Roll and Hyper-Drive over, with the table's
    // redraw, timers and banner.
    ChangeThrottle(throttle);
    SetHyperDriveCaption();
    Game.GameModified = FlagOn;
}

void frmBankroll::cmbPlayer_Click(int index)
{
    if (filling_ || cmbPlayer->count() == 0 || index < 0) return;
    const SeatIndex seat = cmbPlayer->itemData(index).toInt();
    if (seat != Stats.BankrollGraphPlayer) Game.GameModified = FlagOn;
    Stats.BankrollGraphPlayer = seat;
    FillMovingAverageSeries();
    lblMovingAverage->setText(QString::fromStdString(Stats.MovingAverageCaption));
    if (Stats.BankrollGraphAdjustType == 3) Stats.BankrollGraphScale = Stats.BankrollGraphBaseScale;
    ResetBankrollGraph(-1);
}

void frmBankroll::cmdScale_MouseUp(int x)
{
    if (x <= cmdScale->width() / 2) DecreaseGraphScale();
    else IncreaseGraphScale();
}

void frmBankroll::MoveBand(int direction)
{
    Stats.BankrollGraphTop += direction * 50 * Stats.BankrollGraphScale;
    ResetBankrollGraph(0);
}

void frmBankroll::RefLineScroll_Change(int line)
{
    if (filling_ || movingOtherLine_) return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    const int self = line - 1, other = 2 - line;
    RefLines.ReadsAverage[Ix(self)] = Flag((mods & Qt::ControlModifier) != 0);
    if (mods & Qt::ShiftModifier) {
        RefLines.ReadsAverage[Ix(other)] = RefLines.ReadsAverage[Ix(self)] != 0 ? 0 : FlagOn;
        movingOtherLine_ = true;
        (line == 1 ? HScroll2 : HScroll1)->setValue((line == 1 ? HScroll1 : HScroll2)->value());
        movingOtherLine_ = false;
    }
    DrawBankrollGraphGrid();
}

void frmBankroll::GraphPointer(Qt::MouseButtons buttons, double x)
{
    if (Stats.ShowReferenceLines == 0) return;
    const int p = std::clamp(static_cast<int>(std::floor(x / geometry_.PixelsPerRoll + 0.5)), 0, GraphPagePoints - 1);
    QScrollBar* bar = nullptr;
    if (buttons == Qt::LeftButton) bar = HScroll1;
    else if (buttons == Qt::RightButton) bar = HScroll2;
    if (!bar) return;
    if (bar->value() == p + 1) RefLineScroll_Change(bar == HScroll1 ? 1 : 2);
    else bar->setValue(p + 1);
}

void frmBankroll::mnuPrintNow_Click()
{
    PrintBankrollGraph(Player());
    if (Reports.BankrollGraphsOnPage <= 0) return;
    if (AskToFinishGraphPage()) SendBankrollGraphPage();
}

bool frmBankroll::mnuPrint_Open() { return !AskToStopAutomaticPlay(); }
