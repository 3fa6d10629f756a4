/*
 * Shows one player's sessions log as a histogram or as a scrolling list of rows, with class counts
 * and statistics beside it. The selectors store their choice in the shared Sessions state and call
 * UpdateSessionsLog, which has the log analysed, fills the labels and lets ShowView draw the
 * chosen view. The Data view holds only the rows that fit and reads them from the log again at
 * each scroll, starting at Sessions.SessionsFirstRow. Filling silences the handlers while the
 * controls are set by code, and guard_ does the same for the scroll bar. One window exists at a
 * time, reached through the file's Window pointer.
 */
#include "ui/logs/frmSessions.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/FileDialog.h"
#include "logs/SessionsFigures.h"
#include "logs/SessionsState.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/SecondaryWindow.h"
#include "ui/TextBoxes.h"
#include "ui/logs/LogWindowSupport.h"
#include "ui/logs/PlainInputBox.h"

namespace {

// Set by the constructor and cleared by the destructor; null means that no window exists.
frmSessions* Window = nullptr;
bool Filling = false;   // raised while the window's controls are filled

// Design places in window units (1/1440 inch), 15 to a pixel.
constexpr int Px(int units) { return units / 15; }
const QColor Blue(0, 0, 255);
const QColor LightCyan(128, 255, 255);
const QColor Grey(192, 192, 192);

// Converts without a range check: a negative index would become a huge one, so callers must keep
// it within the array.
std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }


// A label's look: the text colour, and for the boxed ones a one-pixel black border and a
// back colour (kept as properties so that a colour change keeps the rest).
void StyleLabel(QLabel* l)
{
    const QColor fore = l->property("fore").value<QColor>();
    const QColor back = l->property("back").value<QColor>();
    QString style = QStringLiteral("QLabel { color: %1;").arg(fore.name());
    // An invalid colour, as MakeLabel gets from a plain QColor(), means no back colour, and the
    // window's grey shows through.
    if (back.isValid()) style += QStringLiteral(" background-color: %1;").arg(back.name());
    if (l->property("border").toBool()) style += QStringLiteral(" border: 1px solid black;");
    // A new style sheet on a shown label gives it the application's font again: keep its own.
    const QFont font = l->font();
    l->setStyleSheet(style + QStringLiteral(" }"));
    l->setFont(font);
}

// Takes its place in design units and converts it to pixels. The three properties must be set
// before StyleLabel, which builds the style sheet from them alone.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, const QColor& fore,
                  const QColor& back, bool border)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(Px(left), Px(top), Px(width), Px(height));
    l->setAlignment(Qt::AlignCenter);
    l->setProperty("fore", fore);
    l->setProperty("back", back);
    l->setProperty("border", border);
    StyleLabel(l);
    return l;
}

// Changes the stored colour and then rebuilds the whole style, so the back colour and border
// survive.
void SetTextColor(QLabel* l, std::int32_t rgb)
{
    l->setProperty("fore", ColorOfRgb(rgb));
    StyleLabel(l);
}


// The client area: its paint draws the frames and the window's non-persistent layer.
class SessionsClient : public QWidget {
public:
    SessionsClient(frmSessions* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setAutoFillBackground(true);
        // Without tracking, Qt reports moves only while a button is held; the owner's event filter
        // also handles bare moves.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        owner_->PaintClient(p);
    }

private:
    frmSessions* owner_;
};

// The histogram picture: shows the built image.
class HistogramPicture : public QWidget {
public:
    HistogramPicture(frmSessions* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The black ground covers whatever part of the widget the image does not reach.
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, owner_->picHistobuild);
    }

private:
    frmSessions* owner_;
};

}  // namespace

// Builds the controls at their design places; LayOut later moves those that follow the window's
// size. The order at the end matters: the statistic names and the Window pointer must be in place
// before SetUpSessionsLogWindow selects a statistic and starts the first analysis.
frmSessions::frmSessions(QWidget* parent)
    : QMainWindow(parent),
      frame_(new SecondaryWindowFrame(this,
                                      {&Sessions.SessionsWindowOpen, &Sessions.SessionsWindowLeft, &Sessions.SessionsWindowTop,
                                       &Sessions.SessionsWindowWidth, &Sessions.SessionsWindowHeight},
                                      PlaceChangeMarks::MoveOnly))
{
    // Closing deletes the object, and the destructor then clears Window, so the next
    // ShowSessionsWindow builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Sessions Log"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Grey);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    client_ = new SessionsClient(this, this);
    setCentralWidget(client_);
    QWidget* c = client_;

    // The class table.
    lblRaw[3] = MakeLabel(c, QStringLiteral("Outcome"), 240, 120, 1212, 240, Qt::black, QColor(), false);
    lblRaw[2] = MakeLabel(c, QStringLiteral("# Sessions"), 1440, 120, 1332, 240, Qt::black, QColor(), false);
    lblRaw[5] = MakeLabel(c, QStringLiteral("%"), 2760, 120, 1272, 240, Qt::black, QColor(), false);
    lblRaw[4] = MakeLabel(c, QStringLiteral("Include"), 4104, 120, 700, 240, Qt::black, QColor(), false);
    const char* classes[4] = {"Won", "Broke-even", "Lost", "Total"};
    for (int k = 0; k < 4; ++k) {
        Label1[At(k)] = MakeLabel(c, QString::fromUtf8(classes[k]), 240, 360 + 240 * k, 1212, 252, Qt::white, Blue, true);
        lblSessions[At(k)] = MakeLabel(c, QString(), 1440, 360 + 240 * k, 1332, 255, Blue, LightCyan, true);
        lblSessionsPct[At(k)] = MakeLabel(c, QString(), 2760, 360 + 240 * k, 1272, 255, Blue, LightCyan, true);
    }
    // Won, Broke-even and Lost have a box, Total has none. The clicked signal comes from the user
    // only, so ticking a box in code does not reach the handler.
    for (int k = 0; k < 3; ++k) {
        chkInclude[At(k)] = new QCheckBox(QStringLiteral("  "), c);
        chkInclude[At(k)]->setGeometry(Px(4320), Px(360 + 240 * k), Px(495), Px(225));
        connect(chkInclude[At(k)], &QCheckBox::clicked, this, [this, k] { chkInclude_Click(k); });
    }
    Frame1 = new QGroupBox(c);
    Frame1->setGeometry(Px(4800), Px(240), Px(1575), Px(1095));
    optDisplay[1] = new QRadioButton(QStringLiteral(" Data"), Frame1);
    optDisplay[1]->setGeometry(Px(120), Px(300), Px(1400), Px(255));
    optDisplay[0] = new QRadioButton(QStringLiteral(" Histogram"), Frame1);
    optDisplay[0]->setGeometry(Px(120), Px(660), Px(1400), Px(255));
    // The toggled signal comes from both buttons at each switch, and also when code sets them. The
    // test on the new state runs the handler once, for the button that was turned on.
    for (int i = 0; i < 2; ++i)
        connect(optDisplay[At(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optDisplay_Click(i);
        });
    cmbPlayer = new QComboBox(c);
    cmbPlayer->setGeometry(Px(6840), Px(360), Px(2535), 22);
    // The activated signal comes only from a choice by the user, so SetUpSessionsLogWindow has to
    // call the two combo box handlers itself.
    connect(cmbPlayer, qOverload<int>(&QComboBox::activated), this, [this] { cmbPlayer_Click(); });
    cmbStat = new QComboBox(c);
    cmbStat->setGeometry(Px(6840), Px(960), Px(2535), 22);
    connect(cmbStat, qOverload<int>(&QComboBox::activated), this, [this] { cmbStat_Click(); });

    // The histogram.
    picHistogram = new HistogramPicture(this, c);
    picHistogram->setGeometry(Px(1440), Px(2040), Px(7908), Px(3384));
    picHistogram->installEventFilter(this);
    lblVertAxis = MakeLabel(c, QString(), 240, 2460, 300, 2775, Qt::black, QColor(), false);
    lblVertAxis->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // One character to a line makes an upright caption without rotating any text.
    lblVertAxis->setText(QStringLiteral("#\nS\ne\ns\ns\ni\no\nn\ns"));
    lblHighGames = MakeLabel(c, QStringLiteral("1"), 120, 1920, 1215, 240, Qt::black, QColor(), false);
    lblHighGames->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = MakeLabel(c, QStringLiteral("0"), 1080, 5280, 255, 240, Qt::black, QColor(), false);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The Data view.
    lblRaw[0] = MakeLabel(c, QStringLiteral("Session #"), 360, 1530, 1212, 240, Qt::black, QColor(), false);
    lblRaw[1] = MakeLabel(c, QString(), 1560, 1530, 2052, 240, Qt::black, QColor(), false);
    vsbRaw = new QScrollBar(Qt::Vertical, c);
    vsbRaw->setGeometry(Px(3420), Px(1812), Px(252), Px(3588));
    // The range is fixed whatever the number of sessions; ScrollValueOfRow and vsbRaw_Scroll
    // convert between bar values and rows.
    vsbRaw->setRange(0, 30000);
    vsbRaw->setSingleStep(1);
    vsbRaw->setPageStep(15);
    // A dragged thumb names a place in the log, while an arrow or page click means a step of rows,
    // so the two go to different handlers.
    connect(vsbRaw, &QScrollBar::valueChanged, this, [this](int v) {
        if (vsbRaw->isSliderDown()) vsbRaw_Scroll(v);
        else vsbRaw_Change(v);
    });
    // Dragging leaves the thumb where the mouse holds it. On release, vsbRaw_Change sets it to the
    // value that belongs to the first row.
    connect(vsbRaw, &QScrollBar::sliderReleased, this, [this] { vsbRaw_Change(vsbRaw->value()); });
    // The figures fill lblCurrent from 0; elements 15 and 16 are the two answers of the range rows
    // below.
    for (int k = 0; k < FigureCount; ++k) {
        Label8[At(k)] = MakeLabel(c, QString::fromUtf8(FigureCaptions[k]), 5880, 1800 + 240 * k, 1212, 252, Qt::white, Blue, true);
        lblCurrent[At(k)] = MakeLabel(c, QString(), 7080, 1800 + 240 * k, 2292, 252, Blue, LightCyan, true);
    }

    // The range rows.
    lblCurrent[15] = MakeLabel(c, QString(), 240, 5820, 1695, 255, Blue, QColor(), false);
    lblCurrent[16] = MakeLabel(c, QString(), 240, 6180, 1215, 255, Blue, QColor(), false);
    for (QLabel* l : {lblCurrent[15], lblCurrent[16]}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblRaw[10] = MakeLabel(c, QString(), 3480, 5820, 3855, 255, Qt::black, QColor(), false);
    lblRaw[10]->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblRaw[9] = MakeLabel(c, QStringLiteral("Standard Deviations"), 3480, 6180, 3855, 255, Qt::black, QColor(), false);
    // Index 0 is the left end of the range and index 1 the right. Each end can be given as a value
    // or as a number of standard deviations.
    for (int i = 0; i < 2; ++i) {
        txtValueCount[At(i)] = new QLineEdit(c);
        txtValueCount[At(i)]->setGeometry(Px(i == 0 ? 2040 : 7200), Px(5760), Px(1575), Px(330));
        txtSDCount[At(i)] = new QLineEdit(i == 0 ? QStringLiteral("-1") : QStringLiteral("1"), c);
        txtSDCount[At(i)]->setGeometry(Px(i == 0 ? 2040 : 7200), Px(6120), Px(1575), Px(330));
        for (QLineEdit* box : {txtValueCount[At(i)], txtSDCount[At(i)]}) {
            SetNumericKeyFilter(box, 4, true);
            box->installEventFilter(this);
            // The answers at 15 and 16 belong to the old limits, so any change of a box wipes
            // them, even a setText from code. UpdateSessionsLog must therefore write the boxes
            // before it shows the figures.
            connect(box, &QLineEdit::textChanged, this, [this, box] {
                lblCurrent[15]->clear();
                lblCurrent[16]->clear();
                ColorTextBoxBySign(box);
            });
        }
    }

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNew = file->addAction(QStringLiteral("&New"));
    mnuNewAll = file->addAction(QStringLiteral("N&ew (all players)"));
    mnuOpen = file->addAction(QStringLiteral("&Open ..."));
    mnuSaveAs = file->addAction(QStringLiteral("Save &as ..."));
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuNewAll, &QAction::triggered, this, [this] { mnuNewAll_Click(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(Sessions.SessionsLogPlayer); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuSetBreakPoint = options->addAction(QStringLiteral("Set &break-point ..."));
    connect(mnuSetBreakPoint, &QAction::triggered, this, [this] { mnuSetBreakPoint_Click(); });
    QMenu* barWidth = options->addMenu(QStringLiteral("Set graph bar &width"));
    // The empty first entry lets the menu number k, from 1 to 4, index the captions directly.
    const char* widths[5] = {nullptr, "&Fine", "&Medium", "&Wide", "&Extra wide"};
    for (int k = 1; k <= 4; ++k) {
        mnuGraphBarWidth[At(k)] = barWidth->addAction(QString::fromUtf8(widths[k]));
        mnuGraphBarWidth[At(k)]->setCheckable(true);
        connect(mnuGraphBarWidth[At(k)], &QAction::triggered, this, [this, k] { mnuGraphBarWidth_Click(k); });
    }
    mnuDeleteAll = options->addAction(QStringLiteral("&Delete all sessions"));
    mnuDelete = options->addAction(QStringLiteral("&Delete selected sessions ..."));
    connect(mnuDeleteAll, &QAction::triggered, this, [this] { mnuDeleteAll_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    options->addSeparator();
    mnuFind = options->addAction(QStringLiteral("&Find ..."));
    mnuFind->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    mnuFindNext = options->addAction(QStringLiteral("Find &next"));
    mnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuFindPrevious = options->addAction(QStringLiteral("Find pre&vious"));
    mnuFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    connect(mnuFind, &QAction::triggered, this, [this] { mnuFind_Click(); });
    connect(mnuFindNext, &QAction::triggered, this, [this] { Find(1); });
    connect(mnuFindPrevious, &QAction::triggered, this, [this] { Find(-1); });
    QMenu* print = menuBar()->addMenu(QStringLiteral("&Print"));
    mnuPrintHistogram = print->addAction(QStringLiteral("&Histogram and stats"));
    mnuPrintRawData = print->addAction(QStringLiteral("&Raw data"));
    connect(mnuPrintHistogram, &QAction::triggered, this, [this] { mnuPrintHistogram_Click(); });
    connect(mnuPrintRawData, &QAction::triggered, this, [this] { mnuPrintRawData_Click(); });
    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    connect(help, &QAction::triggered, this, [] { ShowHelpTopic(302); });

    // Load.
    frame_->Place(frame_->StoredWidthOr(9600), frame_->StoredHeightOr(6600));
    // Opened for the first time, the window shows the whole of its smallest layout.
    if (Sessions.SessionsWindowWidth <= 0) resize(std::max(width(), 640), std::max(height(), 450 + menuBar()->sizeHint().height()));
    // The statistics are added once here, while the players are listed afresh at each
    // SetUpSessionsLogWindow.
    for (const std::string& name : SessionStatNames()) cmbStat->addItem(QString::fromStdString(name));
    client_->installEventFilter(this);
    Window = this;
    // The callbacks go through Window instead of capturing this, so they hold no pointer to a
    // window that has been deleted.
    RegisterWindowRefresh(RefreshWindow::Sessions, {[] { return Window != nullptr; }, [] {
                                                       if (Window) Window->SetUpSessionsLogWindow();
                                                   },
                                                   nullptr});
    SetUpSessionsLogWindow();
    frame_->MarkOpen();
}

frmSessions::~frmSessions()
{
    // The test keeps a window that is not the current one from clearing the pointer or the
    // registration of another.
    if (Window == this) {
        Window = nullptr;
        UnregisterWindowRefresh(RefreshWindow::Sessions);
    }
}

std::string frmSessions::ShownLogPath() const
{
    const std::int32_t seat = Sessions.SessionsLogPlayer;
    // Seat 0 stands for no player; the path is then empty.
    if (seat < 1 || seat > PlayerSeatCount) return {};
    return Sessions.SessionsLogPaths[At(seat)];
}

void frmSessions::SetCaption()
{
    const std::int32_t seat = Sessions.SessionsLogPlayer;
    if (seat < 1 || seat > PlayerSeatCount) {
        setWindowTitle(QStringLiteral("Sessions Log"));
        return;
    }
    setWindowTitle(ToQt("Sessions Log (" + FileNameOfPath(Sessions.SessionsLogPaths[At(seat)]) + ")"));
}

// --- Filling and the selectors ---------------------------------------------------------

void frmSessions::SetUpSessionsLogWindow()
{
    // With Filling raised, the handlers called below store their choice and set captions but start
    // no analysis. One UpdateSessionsLog at the end serves them all.
    Filling = true;
    cmbPlayer->clear();
    // Stays 0 when the remembered seat has no name any more, so the first listed player is chosen
    // instead.
    int noted = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const std::string& name = Game.PlayerNames[At(seat)];
        if (name.empty()) continue;
        if (seat == Sessions.SessionsLogPlayer) noted = cmbPlayer->count();
        // Empty seats are skipped, so a list index is not a seat number; the seat travels as the
        // item's data. With seats 1 and 3 taken, item 1 carries seat 3.
        cmbPlayer->addItem(QString::fromStdString(name), seat);
    }
    // With nobody listed the player becomes 0, which UpdateSessionsLog takes as nothing to show.
    if (cmbPlayer->count() == 0) {
        Sessions.SessionsLogPlayer = 0;
        setWindowTitle(QStringLiteral("Sessions Log"));
    } else {
        cmbPlayer->setCurrentIndex(noted);
        cmbPlayer_Click();
    }
    // A stored statistic outside the list falls back to the first one.
    if (Sessions.SessionsLogStatistic < 0 || Sessions.SessionsLogStatistic >= SessionStatCount) Sessions.SessionsLogStatistic = 0;
    cmbStat->setCurrentIndex(Sessions.SessionsLogStatistic);
    cmbStat_Click();
    // Bits 0 to 2 of the mask are the three Include boxes and bit 3 is the Data view. A mask of 13
    // (8 + 4 + 1) ticks Won and Lost and shows Data.
    for (int i = 0; i < 3; ++i)
        if ((Sessions.SessionsViewMask & (1 << i)) != 0) chkInclude[At(i)]->setChecked(true);
    const int view = (Sessions.SessionsViewMask & 8) != 0 ? 1 : 0;
    // A button that is already checked sends no toggled signal, so its handler is called directly;
    // otherwise setChecked calls it.
    if (optDisplay[At(view)]->isChecked()) optDisplay_Click(view);
    else optDisplay[At(view)]->setChecked(true);
    // The widths must match the table in mnuGraphBarWidth_Click: 25 ticks the third entry, and a
    // width outside the four, such as 0, becomes 5.
    switch (Sessions.SessionsBarWidth) {
    case 1: mnuGraphBarWidth[1]->setChecked(true); break;
    case 25: mnuGraphBarWidth[3]->setChecked(true); break;
    case 105: mnuGraphBarWidth[4]->setChecked(true); break;
    default:
        Sessions.SessionsBarWidth = 5;
        mnuGraphBarWidth[2]->setChecked(true);
        break;
    }
    // Brings the first row within the log and sets the thumb before the rows are read.
    GetNumSessionsSetScrollBar();
    Filling = false;
    UpdateSessionsLog(true);
}

void frmSessions::cmbPlayer_Click()
{
    Sessions.SessionsLogPlayer = cmbPlayer->currentData().toInt();
    SetCaption();
    if (!Filling) UpdateSessionsLog(true);
}

void frmSessions::cmbStat_Click()
{
    // The combo box gives -1 when nothing is selected; the stored statistic stays at 0 or above.
    Sessions.SessionsLogStatistic = std::max(0, cmbStat->currentIndex());
    lblRaw[1]->setText(cmbStat->currentText());
    lblRaw[10]->setText(cmbStat->currentText());
    if (!Filling) UpdateSessionsLog(true);
}

void frmSessions::chkInclude_Click(int i)
{
    if (Filling) return;
    // Changes one bit and leaves the others: with a mask of 15, unticking box 1 gives 13.
    if (chkInclude[At(i)]->isChecked()) Sessions.SessionsViewMask |= 1 << i;
    else Sessions.SessionsViewMask &= ~(1 << i);
    UpdateSessionsLog(true);
}

// Shows the controls of the chosen view and hides those of the other. It tests the radio button
// itself, so the button must be checked before this runs.
void frmSessions::optDisplay_Click(int i)
{
    const bool data = i == 1;
    for (QWidget* w : {static_cast<QWidget*>(picHistogram), static_cast<QWidget*>(lblVertAxis),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(lblHighGames)})
        w->setVisible(!data);
    vsbRaw->setVisible(data);
    lblRaw[0]->setVisible(data);
    lblRaw[1]->setVisible(data);
    for (int k = 0; k < FigureCount; ++k) {
        Label8[At(k)]->setVisible(data);
        lblCurrent[At(k)]->setVisible(data);
    }
    LayOut();
    // The 7 keeps the three Include bits and drops the view bit, which is then set again from the
    // button.
    Sessions.SessionsViewMask &= 7;
    if (optDisplay[1]->isChecked()) Sessions.SessionsViewMask |= 8;
    if (!Filling) ShowView();
}

void frmSessions::mnuGraphBarWidth_Click(int k)
{
    // A click flips a checkable entry by itself, so choosing the ticked width would untick it. The
    // loop leaves exactly entry k ticked.
    for (int j = 1; j <= 4; ++j) mnuGraphBarWidth[At(j)]->setChecked(j == k);
    // Element 0 is not reached, since the menu numbers start at 1.
    const std::int32_t widths[5] = {5, 1, 5, 25, 105};
    Sessions.SessionsBarWidth = widths[k];
    // Without a reset, the limits in the range boxes outlive a change of bar width.
    UpdateSessionsLog(false);
}

// --- Layout ----------------------------------------------------------------------------

int frmSessions::RowPitch() const { return Label8[0]->height() - 1; }

// Gives the number of rows in the scroll bar's height. A row label is 252 / 15 = 16 pixels high,
// so the pitch is 15, and a bar of 225 pixels gives 225 / 15 - 1 = 14, plus 1, 15 rows.
int frmSessions::RawRowCount() const
{
    return static_cast<int>(std::nearbyint(static_cast<double>(vsbRaw->height()) / RowPitch() - 1)) + 1;
}

void frmSessions::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOut();
}

void frmSessions::LayOut()
{
    // There is nothing to arrange while the window is minimised or the client area is not yet
    // built.
    if (isMinimized() || !client_) return;
    const int m = Label1[0]->x();
    // The layout never gets narrower than its parts: 320 + 105 for the frame, 169 for the list and
    // two margins of 16 make 626 pixels. In a smaller window the right side is cut off instead of
    // overlapping.
    const int W = std::max(client_->width(), Frame1->x() + Frame1->width() + cmbPlayer->width() + 2 * m);
    // The least height is 444 pixels: the last figure ends at 360, then come two boxes of 22, two
    // margins of 16 and 8 more.
    const int H = std::max(client_->height(),
                           lblCurrent[14]->y() + lblCurrent[14]->height() + 2 * txtValueCount[0]->height() + 2 * m + 8);
    // Places on the right are worked out from the width each time, never from the previous place,
    // so repeated resizing does not make them drift.
    cmbPlayer->move(W - cmbPlayer->width() - m, cmbPlayer->y());
    cmbStat->move(W - cmbStat->width() - m, cmbStat->y());
    for (int k = 0; k < FigureCount; ++k) {
        lblCurrent[At(k)]->move(W - lblCurrent[At(k)]->width() - m, lblCurrent[At(k)]->y());
        // The one-pixel overlap lets the borders of caption and value fall on each other.
        Label8[At(k)]->move(lblCurrent[At(k)]->x() - Label8[At(k)]->width() + 1, Label8[At(k)]->y());
    }
    const int histLeft = picHistogram->x();
    picHistogram->resize(W - histLeft - m, picHistogram->height());
    // Insets the right box from the picture's right edge as far as the left box is from its left
    // edge. At a width of 640 that is 640 - 105 - 40 - 16 = 479, so the box ends at 584, 40 short
    // of the picture's edge at 624.
    const int boxLeft = W - txtValueCount[1]->width() - (txtValueCount[0]->x() - histLeft) - m;
    txtValueCount[1]->move(boxLeft, txtValueCount[1]->y());
    txtSDCount[1]->move(boxLeft, txtSDCount[1]->y());
    // Centres both captions in the gap between the left and the right box.
    for (QLabel* l : {lblRaw[10], lblRaw[9]})
        l->move((txtValueCount[0]->x() + txtValueCount[0]->width() + boxLeft - l->width()) / 2, l->y());
    // The bottom rows are placed upwards from the lower edge. The picture and the row list then
    // share the space above valueTop, so this has to come first.
    const int sdTop = H - txtSDCount[0]->height() - m;
    const int valueTop = sdTop - txtValueCount[0]->height() - 8;
    for (int i = 0; i < 2; ++i) {
        txtSDCount[At(i)]->move(txtSDCount[At(i)]->x(), sdTop);
        txtValueCount[At(i)]->move(txtValueCount[At(i)]->x(), valueTop);
    }
    lblRaw[10]->move(lblRaw[10]->x(), valueTop + 5);
    lblCurrent[15]->move(lblCurrent[15]->x(), valueTop + 5);
    lblRaw[9]->move(lblRaw[9]->x(), sdTop + 5);
    lblCurrent[16]->move(lblCurrent[16]->x(), sdTop + 5);
    picHistogram->resize(picHistogram->width(), std::max(10, valueTop - picHistogram->y() - m - 4));
    // Half the label's height puts the middle of the 0 on the picture's bottom edge.
    Label4->move(Label4->x(), picHistogram->y() + picHistogram->height() - Label4->height() / 2);
    lblVertAxis->move(lblVertAxis->x(), picHistogram->y() + (picHistogram->height() - lblVertAxis->height()) / 2);
    const int p = RowPitch();
    // The list has at least 15 rows and grows by whole rows, so RawRowCount comes out exact. At a
    // height of 450, valueTop is 382 and the limit 366: from 120, a list of 240 ends at 360 and
    // another row would pass the limit, which gives 16 rows.
    int listHeight = 15 * p;
    while (vsbRaw->y() + listHeight + p <= valueTop - m) listHeight += p;
    vsbRaw->resize(vsbRaw->width(), listHeight);
    // An image of zero width or height would be null and could not be painted on, hence the least
    // size of 1. The new image is blank, so the view has to be drawn again below.
    picHistobuild = QImage(std::max(1, picHistogram->width()), std::max(1, picHistogram->height()), QImage::Format_RGB32);
    picHistobuild.fill(Qt::black);
    if (!Filling) ShowView();
    client_->update();
}

// --- Painting --------------------------------------------------------------------------

void frmSessions::PaintClient(QPainter& p)
{
    const int m = Label1[0]->x();
    if (optDisplay[1]->isChecked()) {
        const QColor gridGrey(100, 100, 100);
        const int top = vsbRaw->y() - 1;
        const int pitch = RowPitch();
        const int right = vsbRaw->x() + vsbRaw->width();
        p.setPen(gridGrey);
        p.drawRect(m, top, right - m, vsbRaw->height());
        // One less than the number of rows; the loop runs from 0 and so draws a line at the top of
        // each row.
        const int lines = static_cast<int>(std::nearbyint(static_cast<double>(vsbRaw->height()) / pitch - 1));
        for (int i = 0; i <= lines; ++i) p.drawLine(m, top + i * pitch, vsbRaw->x(), top + i * pitch);
        p.drawLine(lblSessions[0]->x(), top, lblSessions[0]->x(), top + vsbRaw->height());
        // The bevel takes left, width, top, height, not the left, top, width, height of Qt's
        // rectangles.
        DrawFormBevel(p, false, 2, m, right - m, top, vsbRaw->height() + 1);
        DrawFormBevel(p, false, 2, Label8[0]->x(), lblCurrent[14]->x() + lblCurrent[14]->width() - Label8[0]->x(), Label8[0]->y(),
                      Label8[14]->y() + Label8[14]->height() - Label8[0]->y());
        // The rows: blue number cells and light cyan value cells, then the included sessions.
        const int numberLeft = Label1[0]->x(), numberWidth = Label1[0]->width();
        const int valueLeft = lblSessions[0]->x();
        const QFontMetrics fm(font());
        for (int j = 0; j < RawRowCount(); ++j) {
            const int y = vsbRaw->y() + j * pitch;
            // Stops before a cell that would reach below the scroll bar.
            if (y + pitch - 2 > vsbRaw->y() + vsbRaw->height()) break;
            p.fillRect(QRect(QPoint(numberLeft + 1, y), QPoint(numberLeft + numberWidth - 2, y + pitch - 2)), Blue);
            p.fillRect(QRect(QPoint(valueLeft + 1, y), QPoint(vsbRaw->x() - 1, y + pitch - 2)), LightCyan);
            // Rows past the end of the log still get their coloured cells, but no text.
            if (j >= static_cast<int>(rawRows_.size())) continue;
            const SessionRow& row = rawRows_[At(j)];
            const QString number = QString::number(row.Session);
            p.setPen(Qt::white);
            // drawText expects the baseline, so the font's ascent is added to the row's top.
            p.drawText((numberWidth - fm.horizontalAdvance(number)) / 2 + numberLeft - 4 + 4, y + fm.ascent(), number);
            const QString value = QString::fromStdString(PlainMoneyText(row.Value));
            p.setPen(row.Value > 0 ? Blue : row.Value < 0 ? QColor(192, 0, 0) : QColor(Qt::black));
            p.drawText((vsbRaw->x() - valueLeft - fm.horizontalAdvance(value)) / 2 + valueLeft, y + fm.ascent(), value);
        }
    } else {
        DrawFormBevel(p, false, 2, picHistogram->x(), picHistogram->width(), picHistogram->y(), picHistogram->height());
    }
    DrawFormBevel(p, false, 2, m, lblSessionsPct[0]->x() + lblSessionsPct[0]->width() - m, Label1[0]->y(),
                  Label1[3]->y() + Label1[3]->height() - Label1[0]->y());
    DrawFormFrame(p, client_->width(), client_->height());
    if (!optDisplay[1]->isChecked()) PaintHistogramLayer(p);
    // Raised only while an analysis runs, so the text goes with the first repaint after it.
    if (notice_) {
        const QString text = QStringLiteral("Loading data ...");
        p.setPen(Blue);
        p.drawText(client_->width() / 2 - QFontMetrics(font()).horizontalAdvance(text) / 2 - 5, client_->height() / 2, text);
    }
}

// --- The analysis and its figures --------------------------------------------------------

void frmSessions::BlankFigures()
{
    for (int k = 0; k < 4; ++k) {
        lblSessions[At(k)]->clear();
        lblSessionsPct[At(k)]->clear();
    }
    // Runs over the whole array, so the two range answers are cleared with the figures.
    for (QLabel* l : lblCurrent) l->clear();
    lblHighGames->clear();
}

// Copies the formatted texts and their colours from Sessions.Analysis into the labels.
// UpdateSessionsLog calls it only after an analysis that succeeded.
void frmSessions::ShowFigures()
{
    const SessionsAnalysis& a = Sessions.Analysis;
    const SessionsFigureTexts t = FormatSessionsFigures(a);
    for (int k = 0; k < 4; ++k) {
        lblSessions[At(k)]->setText(QString::fromStdString(t.Sessions[At(k)].Text));
        SetTextColor(lblSessions[At(k)], t.Sessions[At(k)].Color);
        lblSessionsPct[At(k)]->setText(QString::fromStdString(t.SessionsPct[At(k)].Text));
        SetTextColor(lblSessionsPct[At(k)], t.SessionsPct[At(k)].Color);
    }
    for (int k = 0; k < FigureCount; ++k) {
        lblCurrent[At(k)]->setText(QString::fromStdString(t.Figures[At(k)].Text));
        SetTextColor(lblCurrent[At(k)], t.Figures[At(k)].Color);
    }
    lblCurrent[15]->setText(QString::fromStdString(t.Between));
    lblCurrent[16]->setText(QString::fromStdString(t.BetweenShare));
    lblHighGames->setText(QString::fromStdString(t.HighGames));
    // With no included session the caption stays as it was.
    if (a.IncludedSessionCount > 0)
        Label8[FigMedian]->setText(QString::fromUtf8(a.MedianIsMidpoint ? MidpointMedianCaption : MedianCaption));
    // Comes last because it measures the texts just set.
    FitFigureFonts();
}

// Tries 9 points and goes down until the text is narrower than its cell. The cell is 152 pixels
// wide, so a text of 160 pixels at 9 points is tried again at 8. At 5 points the search ends
// without measuring, and a longer text is cut.
void frmSessions::FitFigureFonts()
{
    for (int k = 0; k < FigureCount; ++k) {
        QLabel* l = lblCurrent[At(k)];
        int size = 9;
        for (; size > 5; --size) {
            QFont f = font();
            f.setPointSize(size);
            if (QFontMetrics(f).horizontalAdvance(l->text()) < l->width()) break;
        }
        QFont f = font();
        f.setPointSize(size);
        l->setFont(f);
    }
}

// Analyses the log with the current selectors and shows the result. A reset empties the range
// boxes first, as a change of player, statistic or included classes needs; Enter in a range box
// passes false so that the typed limits are used.
void frmSessions::UpdateSessionsLog(bool reset)
{
    if (reset) {
        for (QLineEdit* box : {txtValueCount[0], txtValueCount[1], txtSDCount[0], txtSDCount[1]}) box->clear();
    }
    // Emptied at the start because the early returns below also draw the view, and must not find
    // the bins of the previous analysis.
    Sessions.Analysis.Bins = SessionsBins{};
    // Without a player the counts go to zero as well, since the row reading and the scroll bar
    // handlers rely on them.
    if (Sessions.SessionsLogPlayer == 0) {
        BlankFigures();
        Sessions.Analysis.IncludedSessionCount = 0;
        Sessions.Analysis.SessionCount = 0;
        ShowView();
        return;
    }
    SessionsAnalysisInput input;
    input.Path = ShownLogPath();
    input.Statistic = cmbStat->currentIndex();
    input.IncludeMask = 0;
    for (int i = 0; i < 3; ++i)
        if (chkInclude[At(i)]->isChecked()) input.IncludeMask |= 1 << i;
    input.BreakPointLow = Sessions.BreakPointLow;
    input.BreakPointHigh = Sessions.BreakPointHigh;
    input.BarWidth = Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5;
    // Meant to be called while the analysis is running. No events are handled during that time, so
    // it uses repaint(), which paints at once; update() would show the notice only after the work
    // is done.
    input.ShowLoadingNotice = [this] {
        notice_ = true;
        picHistobuild.fill(Qt::black);
        QPainter p(&picHistobuild);
        p.setPen(QColor(0, 255, 0));
        const QString text = QStringLiteral("Loading data ...");
        p.drawText(262 - QFontMetrics(p.font()).horizontalAdvance(text) / 2, 112, text);
        // Painting on the image has to end before the picture's repaint reads it.
        p.end();
        picHistogram->repaint();
        client_->repaint();
    };
    // The box texts go in as typed and come back as the analysis leaves them.
    SessionsRangeBoxes boxes;
    for (int k = 0; k < 2; ++k) {
        boxes.Value[At(k)] = FromQt(txtValueCount[At(k)]->text());
        boxes.Deviations[At(k)] = FromQt(txtSDCount[At(k)]->text());
    }
    const bool ok = AnalyseSessionsLog(input, boxes, Sessions.Analysis);
    notice_ = false;
    // Written before ShowFigures, because each changed box clears the range answers that
    // ShowFigures sets.
    for (int k = 0; k < 2; ++k) {
        txtValueCount[At(k)]->setText(QString::fromStdString(boxes.Value[At(k)]));
        txtSDCount[At(k)]->setText(QString::fromStdString(boxes.Deviations[At(k)]));
    }
    if (!ok) {
        const SessionsAnalysis& a = Sessions.Analysis;
        // A failure with no sessions and no refusal, as an empty log may give, blanks the figures
        // without a message.
        if (a.SessionCount > 0 || a.Refused) {
            Game.LastErrorText = a.FailureText;
            if (a.Refused) {
                AskUser(a.FailureDescription, "Unable to Open Kolvarin Sessions Log", 105, 513);
            } else {
                AskUser("An error has occurred in calculating the statistics for " + FromQt(cmbStat->currentText()) +
                            ". \rThis may have been due to excessive variance or corruption in your data.\rYou should be "
                            "able to view the actual data by selecting \"Display Data\"",
                        "Sessions Log Error", 0, 513);
            }
        }
        BlankFigures();
        ShowView();
        return;
    }
    ShowFigures();
    // In the Data view, a long log gets an immediate repaint now that notice_ is down, so the
    // loading text goes before the rows are read.
    if (!optDisplay[0]->isChecked() && Sessions.Analysis.SessionCount > SessionsLoadingNoticeAbove) client_->repaint();
    ShowView();
}

// Draws whichever view is selected, going by the radio button and not by the stored mask.
void frmSessions::ShowView()
{
    if (optDisplay[1]->isChecked()) ErrorShowSessionsRawData();
    else DrawSessionsHistogram();
}

// --- The Data view ---------------------------------------------------------------------

namespace {
// Spreads rows 1 to count over the bar's values: row 51 of 101 gives 50 / 100 * 30000 = 15000, and
// the last row 30000. A count of 1 or less is caught first, as it would divide by zero. The first
// row gives 1, not 0, so that the up arrow still has a value to move to.
int ScrollValueOfRow(std::int32_t first, Money count)
{
    if (count <= 1) return 1;
    const int v = static_cast<int>(std::nearbyint(static_cast<double>(first - 1) / static_cast<double>(count - 1) * 30000.0));
    return v == 0 ? 1 : v;
}
}  // namespace

// Reads just the rows that fit, from SessionsFirstRow on, using the same classes and break-points
// as the analysis. The painting itself happens later, in PaintClient.
void frmSessions::ErrorShowSessionsRawData()
{
    rawRows_.clear();
    if (Sessions.Analysis.IncludedSessionCount > 0 && Sessions.SessionsLogPlayer >= 1) {
        std::int32_t mask = 0;
        for (int i = 0; i < 3; ++i)
            if (chkInclude[At(i)]->isChecked()) mask |= 1 << i;
        rawRows_ = ReadIncludedSessions(ShownLogPath(), Sessions.SessionsFirstRow, RawRowCount(), cmbStat->currentIndex(), mask,
                                        Sessions.BreakPointLow, Sessions.BreakPointHigh);
    }
    client_->update();
}

// Counts the sessions without analysing them, and fits the first row and the thumb to that count.
void frmSessions::GetNumSessionsSetScrollBar()
{
    SessionsLogReader log;
    log.Open(ShownLogPath());
    const Money n = log.Count();
    log.Close();
    Sessions.Analysis.SessionCount = n;
    std::int32_t& f = Sessions.SessionsFirstRow;
    // The order of the two tests matters: an empty log first gives 0, which the second test raises
    // to 1.
    if (f > n) f = static_cast<std::int32_t>(n);
    if (f < 1) f = 1;
    if (n <= 0) return;
    rememberedScroll_ = ScrollValueOfRow(f, n);
    // Without the guard, setValue would come back through valueChanged and be taken for a click by
    // the user.
    guard_ = true;
    vsbRaw->setValue(rememberedScroll_);
    guard_ = false;
}

// Tells a click by how far the value has moved from the remembered one, then moves by that many
// rows and sets the thumb anew. With 1001 sessions and first row 11 the thumb is at 300; the down
// arrow makes it 301, the row becomes 12 and the thumb goes to 330.
void frmSessions::vsbRaw_Change(int value)
{
    if (Filling || guard_) return;
    guard_ = true;
    const Money n = Sessions.Analysis.SessionCount;
    // Worked in 64 bits so that adding a step near the 32-bit limit cannot overflow before the row
    // is limited to the count.
    std::int64_t f = Sessions.SessionsFirstRow;
    const int r = rememberedScroll_;
    const int small = vsbRaw->singleStep(), large = vsbRaw->pageStep();
    if (r == value - small) f += small;
    if (r == value + small) f -= small;
    if (r == value - large) f += large;
    if (r == value + large) f -= large;
    if (f > n) f = n;
    if (f < 1) f = 1;
    Sessions.SessionsFirstRow = static_cast<std::int32_t>(f);
    rememberedScroll_ = ScrollValueOfRow(Sessions.SessionsFirstRow, n);
    vsbRaw->setValue(rememberedScroll_);
    ErrorShowSessionsRawData();
    guard_ = false;
}

// Turns the dragged thumb into a row: 15000 of 30000 in a log of 1000 sessions gives row 500. It
// moves neither the thumb nor rememberedScroll_, so the thumb stays under the mouse.
void frmSessions::vsbRaw_Scroll(int value)
{
    const Money n = Sessions.Analysis.SessionCount;
    std::int64_t f = value == 1 ? 1 : static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value) * static_cast<double>(n) / 30000.0));
    if (f < 1) f = 1;
    Sessions.SessionsFirstRow = static_cast<std::int32_t>(f);
    ErrorShowSessionsRawData();
}

// --- Find ------------------------------------------------------------------------------

void frmSessions::mnuFind_Click()
{
    const std::string answer = LowerCase(AskPlainInputBox(
        this,
        "Enter the value you'd like to find for:\r\r" + FromQt(cmbStat->currentText()) +
            "\r\rIf found, the line will appear at the top of the data box.",
        "Find", FindText));
    // An empty answer ends the search and leaves the previous text in place for Find next and Find
    // previous.
    if (answer.empty()) return;
    FindText = answer;
    Find(1);
}

void frmSessions::Find(std::int32_t direction)
{
    std::int32_t mask = 0;
    for (int i = 0; i < 3; ++i)
        if (chkInclude[At(i)]->isChecked()) mask |= 1 << i;
    // The value as the user wrote it in the plain input box, with his decimal comma.
    const double value = LeadingNumber(DecimalCommasAsPoints(FindText));
    // Searches from the first shown row in the given direction, with the same classes and
    // break-points as the Data view, and gives 0 when nothing matches.
    const std::int32_t s = FindSession(ShownLogPath(), Sessions.SessionsFirstRow, direction, cmbStat->currentIndex(), value,
                                       mask, Sessions.BreakPointLow, Sessions.BreakPointHigh);
    if (s == 0) {
        AskUser("Value not found.", "Search Results", 302, 1);
        return;
    }
    Sessions.SessionsFirstRow = s;
    // Checking the Data button draws the rows through its toggled signal. With Data already shown
    // no signal comes, so the thumb and the rows are set here.
    if (!optDisplay[1]->isChecked()) {
        optDisplay[1]->setChecked(true);
    } else {
        rememberedScroll_ = ScrollValueOfRow(s, Sessions.Analysis.SessionCount);
        guard_ = true;
        vsbRaw->setValue(rememberedScroll_);
        guard_ = false;
        ErrorShowSessionsRawData();
    }
}

// --- Range boxes -----------------------------------------------------------------------

bool frmSessions::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        // The two boxes of one end, as value and as standard deviations; 1 - row is the other one.
        QLineEdit* pair[2] = {txtValueCount[At(i)], txtSDCount[At(i)]};
        for (int row = 0; row < 2; ++row) {
            if (watched != pair[row]) continue;
            if (event->type() == QEvent::FocusIn) {
                // Waits until the current event is over, because the mouse press that brought the
                // focus would otherwise drop the selection. With the box as context, the call
                // lapses if the box is deleted first.
                QTimer::singleShot(0, pair[row], [box = pair[row]] { box->selectAll(); });
            } else if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                // Ctrl+C and Ctrl+V copy the selection and paste over it (pasted text is not
                // filtered).
                if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
                    QClipboard* clipboard = QGuiApplication::clipboard();
                    if (key->key() == Qt::Key_C) {
                        clipboard->clear();
                        clipboard->setText(pair[row]->selectedText());
                    } else {
                        pair[row]->insert(clipboard->text());
                    }
                    // Ends the key here; if the box handled it as well, the text would be pasted
                    // twice.
                    return true;
                }
                // Other shortcuts and the Tab keys go on to the box without emptying its twin.
                if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
                if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
                pair[1 - row]->clear();   // a value end and its twin are never both typed
                // Enter starts the analysis with this box filled and its twin just emptied, so
                // only one way of giving this end goes in.
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    UpdateSessionsLog(false);
                    return true;
                }
            }
            return false;
        }
    }
    if (watched == picHistogram) return HistogramEvent(event);
    // Presses and moves on the client area beside the histogram, from its top to 22 pixels below
    // its bottom, count as if made on the picture. This lets the mouse run past its edges.
    if (watched == client_ && !optDisplay[1]->isChecked() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int y = static_cast<int>(mouse->position().y());
        if (y > picHistogram->y() && y < picHistogram->y() + picHistogram->height() + 22) {
            picHistogram_MouseMove(ButtonsOf(mouse->buttons()), ShiftOf(mouse->modifiers()),
                                   mouse->position().x() - picHistogram->x() + 1, y);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Bookkeeping -----------------------------------------------------------------------

void frmSessions::closeEvent(QCloseEvent* event)
{
    frame_->MarkClosed();
    QMainWindow::closeEvent(event);
}

// The constructor stores the new window in Window, so the result of new is not needed here. An
// open window is only brought to the front.
void ShowSessionsWindow(QWidget* mainWindow)
{
    if (!Window) new frmSessions(SecondaryWindowOwner(mainWindow));
    Window->show();
    Window->raise();
    Window->activateWindow();
}

frmSessions* SessionsWindow() { return Window; }

void CloseSessionsWindow()
{
    // Goes through closeEvent, which marks the window closed before Qt deletes it.
    if (Window) Window->close();
}
