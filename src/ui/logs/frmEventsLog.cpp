/*
 * Shows the events log in a scrolling window, with menus to choose what is recorded, set the font,
 * find text, and start, open, save or print a log. Logs.EventsLogTopLine holds the position:
 * DrawPage reads just the lines visible from there and draws them into an off-screen image, which
 * the paint event copies to the screen. Scrolling, finding and the refresh hooks all end in
 * Repaint, which does nothing until LayOut has made that image. The scrolling_ flag keeps the
 * code's own changes of the scroll bar from being handled as the user's.
 */
#include "ui/logs/frmEventsLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/Amounts.h"
#include "core/LetterCase.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "core/Refresh.h"
#include "dice/RollHooks.h"
#include "game/FileDialog.h"
#include "logs/EventsLog.h"
#include "logs/EventsLogView.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/SecondaryWindow.h"
#include "ui/QtPlatform.h"
#include "ui/logs/PlainInputBox.h"
#include "ui/logs/LogWindowSupport.h"

namespace {

// The open window, or null. It is set only once the constructor has returned and cleared in the
// destructor, so the refresh hooks test it before each use.
frmEventsLog* Window = nullptr;

// Turns layout units into whole pixels, 15 units to a pixel: Px(240) is 16 and Px(8895) is 593.
constexpr int Px(int units) { return units / 15; }
const QColor LogBlue(0, 0, 255);
const QColor LightCyan(0, 255, 255);   // palette colour 11


// Gives the setting of group k by reference, so that the menu can read and write it. The order has
// to match GroupCaptions, and k must be 0 to 7, as nothing checks it.
std::int32_t& GroupOption(int k)
{
    std::int32_t* options[8] = {&Logs.RecordRolls,          &Logs.RecordBetChanges,        &Logs.RecordBetsWon,
                                &Logs.RecordBetsLost,       &Logs.RecordCheckStackChanges, &Logs.RecordPassesMisses,
                                &Logs.RecordShooterChanges, &Logs.RecordBankrollChanges};
    return *options[k];
}

constexpr const char* GroupCaptions[8] = {"&Rolls",           "&Bets made/changed",    "Bets &won",
                                          "Bets &lost",       "&CheckStacks changed", "&Passes/Misses/Points",
                                          "&Shooter changes", "B&ankroll changes"};

std::vector<std::string> TextFileTypes() { return {"Text files (*.txt)", "All files (*.*)"}; }

}  // namespace

frmEventsLog::frmEventsLog(QWidget* parent)
    : QMainWindow(parent),
      frame_(new SecondaryWindowFrame(this,
                                      {&Logs.EventsLogWindowOpen, &Logs.EventsLogWindowLeft, &Logs.EventsLogWindowTop,
                                       &Logs.EventsLogWindowWidth, &Logs.EventsLogWindowHeight},
                                      PlaceChangeMarks::Never))
{
    // Closing deletes the window; the destructor then clears Window, and the next
    // ShowEventsLogWindow builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    picEventsLog = new QWidget(client);
    picEventsLog->setGeometry(Px(240), Px(240), Px(8895), Px(5895));
    // The view is a plain QWidget without a paint handler of its own, so eventFilter does its
    // painting.
    picEventsLog->installEventFilter(this);
    picEventsLog->setFocusPolicy(Qt::StrongFocus);
    vsbEventsLog = new QScrollBar(Qt::Vertical, picEventsLog);
    vsbEventsLog->setRange(1, 30000);
    vsbEventsLog->setPageStep(17);
    vsbEventsLog->setValue(1);
    hsbEventslog = new QScrollBar(Qt::Horizontal, picEventsLog);
    hsbEventslog->setRange(0, 100);
    hsbEventslog->setPageStep(10);
    // Values that arrive while the thumb is held go to ThumbDragged, which reads them as a place
    // in the whole log; other changes are steps from the current line.
    connect(vsbEventsLog, &QScrollBar::valueChanged, this, [this](int v) {
        if (vsbEventsLog->isSliderDown()) ThumbDragged(v);
        else ScrollChanged(v);
    });
    // The release is handled as one last change, so that ScrollChanged settles the top line, the
    // thumb and scrollTag_ together.
    connect(vsbEventsLog, &QScrollBar::sliderReleased, this, [this] { ScrollChanged(vsbEventsLog->value()); });
    connect(hsbEventslog, &QScrollBar::valueChanged, this, [this] { Repaint(); });

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNew = file->addAction(QStringLiteral("&New"));
    mnuOpen = file->addAction(QStringLiteral("&Open ..."));
    mnuSaveAs = file->addAction(QStringLiteral("Save &as ..."));
    mnuPrint = file->addAction(QStringLiteral("&Print"));
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // Adds a checkable entry for one setting. The handler keeps a reference to value, so the
    // setting has to outlive the entry; a local variable passed here would dangle.
    const auto option = [this](QMenu* menu, const char* caption, std::int32_t& value) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        a->setChecked(value != 0);
        // triggered comes from the user's choice and not from setChecked, so bringing the checks
        // up to date when the menu opens does not mark the game as modified.
        connect(a, &QAction::triggered, this, [&value](bool on) {
            value = on ? FlagOn : 0;
            Game.GameModified = FlagOn;
        });
        return a;
    };
    // Record events: turned on, it asks for the log at once; a log another copy of the program
    // holds keeps it off for this run (the game keeps it on), and so it is shown.
    mnuRecordEventsActive = options->addAction(QStringLiteral("&Record events"));
    mnuRecordEventsActive->setCheckable(true);
    mnuRecordEventsActive->setChecked(Logs.EventsLogOn != 0);
    connect(mnuRecordEventsActive, &QAction::triggered, this, [this](bool on) {
        SetEventsLogRecording(on);
        mnuRecordEventsActive->setChecked(Logs.EventsLogOn != 0);
        Game.GameModified = FlagOn;
    });
    QMenu* record = options->addMenu(QStringLiteral("Record these &events"));
    mnuRecordAll = record->addAction(QStringLiteral("Select &all events"));
    mnuDeselectAllEvents = record->addAction(QStringLiteral("&Deselect all events"));
    record->addSeparator();
    for (int k = 0; k < 8; ++k) mnuRecordGroups[static_cast<std::size_t>(k)] = option(record, GroupCaptions[k], GroupOption(k));
    // Writes the settings as well as the checks, because setChecked does not run the handlers of
    // the single entries.
    const auto setAll = [this](bool on) {
        for (int k = 0; k < 8; ++k) {
            GroupOption(k) = on ? FlagOn : 0;
            mnuRecordGroups[static_cast<std::size_t>(k)]->setChecked(on);
        }
        Game.GameModified = FlagOn;
    };
    connect(mnuRecordAll, &QAction::triggered, this, [setAll] { setAll(true); });
    connect(mnuDeselectAllEvents, &QAction::triggered, this, [setAll] { setAll(false); });
    mnuClearLog = option(options, "&Clear log when new sessions start", Logs.ClearEventsLogOnNewSession);
    mnuKeepLatestRollOnTop = option(options, "&Scroll new rolls to the top", Logs.KeepLatestRollOnTop);
    // The checks show the settings as they are when the menu opens (recording may have been
    // turned off since, a game opened).
    connect(options, &QMenu::aboutToShow, this, [this] {
        mnuRecordEventsActive->setChecked(Logs.EventsLogOn != 0);
        for (int k = 0; k < 8; ++k) mnuRecordGroups[static_cast<std::size_t>(k)]->setChecked(GroupOption(k) != 0);
        mnuClearLog->setChecked(Logs.ClearEventsLogOnNewSession != 0);
        mnuKeepLatestRollOnTop->setChecked(Logs.KeepLatestRollOnTop != 0);
    });
    QMenu* font = options->addMenu(QStringLiteral("F&ont"));
    mnuFontItalic = font->addAction(QStringLiteral("&Italic"));
    mnuFontBold = font->addAction(QStringLiteral("&Bold"));
    for (QAction* a : {mnuFontItalic, mnuFontBold}) a->setCheckable(true);
    connect(mnuFontItalic, &QAction::triggered, this, [this](bool on) {
        Logs.EventsLogFontItalic = on ? FlagOn : 0;
        ApplyFont();
    });
    connect(mnuFontBold, &QAction::triggered, this, [this](bool on) {
        Logs.EventsLogFontBold = on ? FlagOn : 0;
        ApplyFont();
    });
    font->addSeparator();
    const char* sizes[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    for (int k = 0; k < 3; ++k) {
        mnuFontSize[static_cast<std::size_t>(k)] = font->addAction(QString::fromUtf8(sizes[k]));
        mnuFontSize[static_cast<std::size_t>(k)]->setCheckable(true);
        connect(mnuFontSize[static_cast<std::size_t>(k)], &QAction::triggered, this, [this, k] { mnuFontSize_Click(k); });
    }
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

    QAction* help = menuBar()->addAction(QStringLiteral("&Help"));
    connect(help, &QAction::triggered, this, [] { ShowHelpTopic(303); });

    client->installEventFilter(this);

    // Load: place, fonts, caption.
    frame_->Place(frame_->StoredWidthOr(9408), frame_->StoredHeightOr(6396));
    Logs.EventsLogFontItalic = Flag(Logs.EventsLogFontItalic != 0);
    Logs.EventsLogFontBold = Flag(Logs.EventsLogFontBold != 0);
    mnuFontItalic->setChecked(Logs.EventsLogFontItalic != 0);
    mnuFontBold->setChecked(Logs.EventsLogFontBold != 0);
    // A stored size of zero or less becomes 9 before the call below reads it.
    if (Logs.EventsLogFontSize <= 0) Logs.EventsLogFontSize = 9;
    // Index 3 is none of the three entries: the size stays as it is, the matching entry is checked
    // and the window is laid out.
    mnuFontSize_Click(3);
    setWindowTitle(ToQt(DoubleAmpersands(EventsLogCaption(Core.EventsLogPath))));
    frame_->MarkOpen();
    RegisterWindowRefresh(RefreshWindow::EventsLog, {[] { return Window != nullptr; }, nullptr, [] {
                                                         if (Window) Window->Repaint();
                                                     }});
    // Rolls reach the window through this hook, besides the refresh registered above. The
    // destructor takes both back.
    RollHooks.RefreshEventsLogWindow = [] {
        if (Window) Window->Repaint();
    };
}

frmEventsLog::~frmEventsLog()
{
    // Only the window that Window points to removes the hooks, so another instance would leave
    // them in place.
    if (Window == this) {
        Window = nullptr;
        UnregisterWindowRefresh(RefreshWindow::EventsLog);
        RollHooks.RefreshEventsLogWindow = nullptr;
    }
}

// Used for measuring in LayOut and for drawing in DrawPage; both need the same font, or the rows
// would not match EventsLogLineHeight.
QFont frmEventsLog::DisplayFont() const
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(Logs.EventsLogFontSize > 0 ? Logs.EventsLogFontSize : 9);
    f.setBold(Logs.EventsLogFontBold != 0);
    f.setItalic(Logs.EventsLogFontItalic != 0);
    return f;
}

// Called after a change to bold or italic. The line height depends on the font, so a repaint alone
// is not enough and the whole layout is done again.
void frmEventsLog::ApplyFont()
{
    Game.GameModified = FlagOn;
    LayOut();
}

// Index 0 makes the font one point smaller but not below 2, 1 returns it to 9, 2 makes it one
// point larger without an upper limit, and any other index keeps the size. The layout is redone in
// each case.
void frmEventsLog::mnuFontSize_Click(int index)
{
    // The click has already toggled its own entry, so all three are cleared before the right one
    // is checked.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    std::int32_t size = Logs.EventsLogFontSize;
    switch (index) {
    case 0: if (size > 2) --size; break;
    case 1: size = 9; break;
    case 2: ++size; break;
    default: break;
    }
    Logs.EventsLogFontSize = size;
    // The check tells how the size compares with 9, not which entry was clicked: Smaller takes 11
    // to 10 and Larger is checked, once more gives 9 and Normal.
    mnuFontSize[size == 9 ? 1u : size > 9 ? 2u : 0u]->setChecked(true);
    LayOut();
}

void frmEventsLog::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    LayOut();
}

// Recomputes what depends on the window size or the font: the line height, the places of the view
// and its bars, the image and the page step. While the window is minimized it returns at once and
// the last image is kept.
void frmEventsLog::LayOut()
{
    if (isMinimized() || !centralWidget()) return;
    const QFontMetrics m(DisplayFont());
    // At least 1, because the row counts here and in DrawPage divide by it.
    EventsLogLineHeight = std::max(1, m.height());
    const int innerW = centralWidget()->width();
    const int innerH = centralWidget()->height();
    const int left = Px(240), top = Px(240);
    const int barH = hsbEventslog->sizeHint().height();
    const int barW = vsbEventsLog->sizeHint().width();
    // A small window still gets room for one line and the horizontal bar. With a margin of 16, a
    // bar of 17 and lines of 15, the limit is 2 * 16 + 17 + 15 = 64: an inner height of 100 gives
    // 68, and anything below 64 gives 32.
    const int picH = 2 * top + barH + EventsLogLineHeight > innerH ? barH + EventsLogLineHeight : innerH - 2 * top;
    const int picW = 2 * barW + 2 * left > innerW ? 2 * barW : innerW - 2 * left;
    picEventsLog->setGeometry(left, top, picW, picH);
    vsbEventsLog->setGeometry(picW - barW, 0, barW, picH - barH);
    hsbEventslog->setGeometry(0, picH - barH, picW - barW, barH);
    // An image without width or height would be null, and Repaint skips a null image.
    picEventsLogBuild = QImage(std::max(1, picW), std::max(1, picH), QImage::Format_RGB32);
    picEventsLogBuild.fill(Qt::white);
    const double rows = static_cast<double>(vsbEventsLog->height()) / EventsLogLineHeight;
    scrolling_ = true;
    // A page moves one line less than the full rows shown, so one line carries over: 400 pixels at
    // 15 a line are 26.7 rows and give a step of 25. With two rows or fewer the step is 1.
    vsbEventsLog->setPageStep(rows > 2 ? static_cast<int>(rows) - 1 : 1);
    scrolling_ = false;
    Repaint();
}

// Fits the bar to the line count and the top line. The range ends at ScrollRangeLimit, so in a
// longer log a bar value no longer equals a line number and ScrollValueOfTopLine converts.
// setRange and setValue can emit valueChanged, which scrolling_ holds off. The flag is cleared at
// the end whatever it was before, so a caller that set it has to finish its own changes of the bar
// before it repaints.
void frmEventsLog::SetScrollBar()
{
    scrolling_ = true;
    const std::int32_t n = EventsLogLineCount;
    vsbEventsLog->setRange(1, std::max(1, std::min(n, ScrollRangeLimit)));
    vsbEventsLog->setValue(ScrollValueOfTopLine(Logs.EventsLogTopLine, n));
    scrollTag_ = vsbEventsLog->value();
    scrolling_ = false;
}

// Draws the page that starts at the top line into the image and fills ShownLines with the same
// lines. When the log cannot be read or has no lines, the page stays white and the scroll bar
// keeps its last state.
void frmEventsLog::DrawPage()
{
    picEventsLogBuild.fill(Qt::white);
    ShownLines.clear();
    const QFont font = DisplayFont();
    const QFontMetrics m(font);
    // One step of the horizontal bar is the width of a space: at 7 pixels a character, a value of
    // 10 shifts the text 70 pixels to the left.
    const int d = static_cast<int>(std::nearbyint(hsbEventslog->value() * m.horizontalAdvance(QLatin1Char(' '))));
    const int textHeight = picEventsLog->height() - hsbEventslog->height();
    // One row more than fits in full, so that a line cut off by the bottom edge is drawn too: 400
    // / 15 is 26, and 27 rows are read.
    const int rows = std::max(1, textHeight / EventsLogLineHeight + 1);
    std::vector<std::string> lines;
    std::int32_t count = 0;
    if (!ReadEventsLogPage(Logs.EventsLogTopLine, rows, lines, count)) {
        EventsLogLineCount = 0;
        return;
    }
    EventsLogLineCount = count;
    if (count == 0) return;
    // The log can have grown since the last paint, so the bar is fitted only now that this read
    // has given the count.
    SetScrollBar();
    QPainter p(&picEventsLogBuild);
    p.setFont(font);
    int y = 0;
    for (const std::string& line : lines) {
        if (y > picEventsLogBuild.height()) break;
        const QString text = QString::fromStdString(line);
        const EventsLogLineKind kind = KindOfEventsLogLine(line);
        std::size_t b = 0, e = 0;
        // The band behind the roll total is filled before the text is drawn, or it would cover it.
        // Its edges are the widths of the text up to b and up to e: a total at characters 10 to
        // 12, 7 pixels each and unshifted, gives 70 and 84, and the band runs from 68 to 86.
        if (kind == EventsLogLineKind::Roll && RollTotalSpan(line, b, e)) {
            const int x0 = m.horizontalAdvance(QString::fromStdString(line.substr(0, b))) - d;
            const int x1 = m.horizontalAdvance(QString::fromStdString(line.substr(0, e))) - d;
            p.fillRect(QRect(QPoint(x0 - 2, y), QPoint(x1 + 2, y + EventsLogLineHeight - 1)), LightCyan);
        }
        p.setPen(kind == EventsLogLineKind::Plain ? Qt::black : LogBlue);
        p.drawText(-d, y + m.ascent(), text);
        ShownLines.push_back(text);
        y += EventsLogLineHeight;
    }
}

// Reads the visible lines from the log again and asks for a paint event, so it has to follow each
// change of the top line, the font or the log itself.
void frmEventsLog::Repaint()
{
    if (picEventsLogBuild.isNull()) return;
    DrawPage();
    picEventsLog->update();
}

// Paints the client area and the log view in place of the widgets themselves; returning true keeps
// the event from them. The view is copied from the finished image, so uncovering the window does
// not read the log.
bool frmEventsLog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        QPainter p(centralWidget());
        DrawFormBevel(p, false, 2, picEventsLog->x(), picEventsLog->width(), picEventsLog->y(), picEventsLog->height());
        DrawFormFrame(p, centralWidget()->width(), centralWidget()->height());
        return true;
    }
    if (watched == picEventsLog && event->type() == QEvent::Paint) {
        QPainter p(picEventsLog);
        // The strip under the horizontal bar is left out of the copy.
        const int h = picEventsLog->height() - hsbEventslog->height();
        p.drawImage(QPoint(0, 0), picEventsLogBuild, QRect(0, 0, picEventsLog->width(), h));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Handles a new bar value outside a drag in a long log. The value goes to TopLineAfterScrollChange
// together with scrollTag_, the value last settled on, because past ScrollRangeLimit the value
// alone does not name a line.
void frmEventsLog::ScrollChanged(int value)
{
    if (scrolling_) return;
    scrolling_ = true;
    Logs.EventsLogTopLine = TopLineAfterScrollChange(Logs.EventsLogTopLine, EventsLogLineCount, value, scrollTag_);
    // In a long log the thumb is moved to where the new top line belongs. This comes before
    // Repaint and under scrolling_, so the change does not call back in here.
    if (EventsLogLineCount > ScrollRangeLimit) vsbEventsLog->setValue(ScrollValueOfTopLine(Logs.EventsLogTopLine, EventsLogLineCount));
    scrollTag_ = vsbEventsLog->value();
    Repaint();
    scrolling_ = false;
}

// Follows the thumb while it is held. Up to ScrollRangeLimit lines this is an ordinary change; in
// a longer log the place of the thumb is converted directly into a line.
void frmEventsLog::ThumbDragged(int value)
{
    if (scrolling_) return;
    if (EventsLogLineCount <= ScrollRangeLimit) {
        ScrollChanged(value);
        return;
    }
    Logs.EventsLogTopLine = TopLineOfThumb(value, EventsLogLineCount);
    scrollTag_ = value;
    scrolling_ = true;
    Repaint();
    scrolling_ = false;
}

void frmEventsLog::keyPressEvent(QKeyEvent* event)
{
    // Ctrl has to be the only modifier. Key_Equal counts as larger because plus and equals share a
    // key on many keyboards, and plus would need Shift there.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Minus: mnuFontSize_Click(0); return;
        case Qt::Key_0: mnuFontSize_Click(1); return;
        case Qt::Key_Plus:
        case Qt::Key_Equal: mnuFontSize_Click(2); return;
        default: break;
        }
    }
    switch (event->key()) {
    // The keys act through the bar, so its limits and steps apply and valueChanged leads to
    // ScrollChanged as with the mouse.
    case Qt::Key_Up: vsbEventsLog->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: vsbEventsLog->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_PageUp: vsbEventsLog->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: vsbEventsLog->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    default: break;
    }
    QMainWindow::keyPressEvent(event);
}

void frmEventsLog::mnuFind_Click()
{
    // The text is folded before it is stored, so the next prompt offers the folded form, and Find
    // next and Find previous search with it.
    const std::string answer =
        FoldedCase(AskPlainInputBox(this,
                                   "Enter the text you'd like to find:\r\rIf found, the line will scroll to the top of the "
                                   "events log.",
                                   "Find", EventsLogFindText));
    // Cancel or an empty answer keeps the earlier search text and starts no search.
    if (answer.empty()) return;
    EventsLogFindText = answer;
    Find(1);
}

// Searches from the top line, onward with 1 and back with -1, and makes a found line the new top
// line. A result of 0 or less means no match. With no lines counted at the last paint it returns
// without a message; a log file that is gone is reported as text not found.
void frmEventsLog::Find(std::int32_t direction)
{
    if (EventsLogLineCount == 0) return;
    if (FileExists(Core.EventsLogPath)) {
        const std::int32_t line = FindInEventsLog(Logs.EventsLogTopLine, direction, EventsLogFindText);
        if (line > 0) {
            Logs.EventsLogTopLine = line;
            Repaint();
            return;
        }
    }
    AskUser("Text not found.", "Search Results", 302, 1);
}

// Shows the log that Core.EventsLogPath names from its first line, so the path has to be set
// before the call. The count starts at 0 and Repaint reads it anew.
void frmEventsLog::ResetToTop()
{
    setWindowTitle(ToQt(DoubleAmpersands(EventsLogCaption(Core.EventsLogPath))));
    Logs.EventsLogTopLine = 1;
    EventsLogLineCount = 0;
    scrolling_ = true;
    vsbEventsLog->setRange(1, 1);
    vsbEventsLog->setValue(1);
    scrollTag_ = 1;
    scrolling_ = false;
    Game.GameModified = FlagOn;
    picEventsLog->setFocus();
    Repaint();
}

// Makes the default log, emptied, the current one. The open log is closed first, before its files
// are renamed or removed.
void frmEventsLog::mnuNew_Click()
{
    CloseEventsLog();
    const std::string defaultLog = DefaultEventsLogFile();
    if (IsDefaultEventsLog(Core.EventsLogPath)) {
        AskUser("This log needs to be re-named if you want to save it.\r\rDo you want to re-name it now?", "Save Events Log?",
                105, 5134);
        if (Messages.MessageAnswer == AnswerYes) mnuSaveAs_Click();
        // Cancel stops here, while No goes on and empties the log without keeping a copy.
        if (Messages.MessageAnswer == AnswerCancel) return;
    } else if (FileExists(defaultLog)) {
        // Another log is shown: it stays as it is, but the default log it replaces is emptied.
        AskUser("The default Events Log\r" + DoubleAmpersands(defaultLog) +
                    "\rwill be emptied and become the log.\r\rDo you want to continue?",
                "New Events Log", 105, 9222);
        if (Messages.MessageAnswer != AnswerYes) return;
    }
    // The log shown keeps its lines when it is not the default; the default log is emptied.
    const std::string shown = Core.EventsLogPath;
    // RemoveEventsLogFiles is given no path, so the default has to be the current log before the
    // call. On failure the old path returns and the window goes on showing its log; a failure
    // without a text brings no message.
    Core.EventsLogPath = defaultLog;
    std::string failure;
    if (!RemoveEventsLogFiles(failure)) {
        Core.EventsLogPath = shown;
        if (!failure.empty()) AskUser(DoubleAmpersands(failure), "New Events Log", 105, 513);
        return;
    }
    ResetToTop();
}

void frmEventsLog::mnuOpen_Click()
{
    FileDialogRequest request;
    request.Caption = "Open Events Log";
    request.FileTypes = TextFileTypes();
    request.HelpId = 600;
    // The chosen file is not handed back here: ResetToTop takes it from Core.EventsLogPath, which
    // the dialog has to have set by the time it returns.
    if (ShowFileDialog(request) == AnswerCancel) return;
    ResetToTop();
}

void frmEventsLog::mnuSaveAs_Click()
{
    FileDialogRequest request;
    request.Caption = "Save Events Log As";
    request.FileTypes = TextFileTypes();
    request.HelpId = 600;
    if (ShowFileDialog(request) == AnswerCancel) return;
    // Only the caption changes; unlike after Open, the top line and the page shown stay.
    setWindowTitle(ToQt(DoubleAmpersands(EventsLogCaption(Core.EventsLogPath))));
    Game.GameModified = FlagOn;
}

// Prints the whole log, not just the page shown. Nothing goes to the printer until there is
// something to print, the log is within reach of its index and ConfirmReadyToPrint has agreed.
void frmEventsLog::mnuPrint_Click()
{
    if (!FileExists(Core.EventsLogPath) || EventsLogLineCount == 0) {
        AskUser("There are no logged events to print.", "Print Events Log", 210, 513);
        return;
    }
    // A log that grew past the index's reach since the last paint is refused from its size.
    if (EventsLogPastItsReach()) {
        RecordError("The Events Log \"" + Core.EventsLogPath + "\" is too long for its index", ErrBadFileFormat,
                    "frmEventsLog mnuPrint");
        AskUser("The Events Log\r\r" + DoubleAmpersands(Core.EventsLogPath) +
                    "\r\ris too long for its index (2 GB) to be printed.\r\rStart a new log to print the events from then on.",
                "Print Events Log", 210, 513);
        return;
    }
    if (!ConfirmReadyToPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = BeginLogPrintout("Events Log");
    if (ok) {
        const std::string name = Core.EventsLogPath.empty() ? "untitled" : FileNameOfPath(Core.EventsLogPath);
        PrintLogReportHeader("Kolvarin Events Log", "Events Log File:  " + name);
        const double bottom = PrinterPageHeight();
        ok = ForEachEventsLogLine([&](const std::string& line) {
            if (Printer.CurrentY + PrinterTextHeight() > bottom) PrinterNewPage();
            // The printer's colours have red in the low byte, so the blue 0x0000FF is passed as
            // 0xFF0000.
            Printer.ForeColor = KindOfEventsLogLine(line) == EventsLogLineKind::Plain ? 0 : PrintColorOfRgb(0x0000FF);
            PrinterPrint(ConvertNonPrintingCharacters(line));
        });
        // EndPrinterDocument stands first so that it runs even after the lines failed; the other
        // way round, && would skip it and leave the document open.
        ok = EndPrinterDocument() && ok;
    }
    // Restored on success and failure alike, and before the message box, which would otherwise
    // show the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        RecordError("The printer could not print the Events Log", ErrDeviceIo, "frmEventsLog mnuPrint");
        AskUser("An error has occurred which prevents printing.", "Error", 210, 513);
    }
}

// The user's close and CloseEventsLogWindow both pass through here, so either way the window is
// marked as closed.
void frmEventsLog::closeEvent(QCloseEvent* event)
{
    frame_->MarkClosed();
    QMainWindow::closeEvent(event);
}

void ShowEventsLogWindow(QWidget* mainWindow)
{
    // An open window is used again, so a second call brings it to the front instead of building
    // another.
    if (!Window) Window = new frmEventsLog(SecondaryWindowOwner(mainWindow));
    Window->show();
    Window->raise();
    Window->activateWindow();
    Window->Repaint();
}

// Null while no window is open, so callers have to check.
frmEventsLog* EventsLogWindow() { return Window; }

void CloseEventsLogWindow()
{
    if (Window) Window->close();
}
