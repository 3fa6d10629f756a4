/*
 * Shows how often one chosen roll event came and how long the gaps between its appearances were.
 * The combo box holds the events; a choice is remembered in Stats and leads to ShowFigures, which
 * fills figures_, sets the labels and asks for a repaint. The histogram is drawn in two layers:
 * DrawHistogramGrid renders the fixed gap labels and rules once into grid_, and Paint copies that
 * image and adds the counts from figures_. Both walk the 200 cells in the same way and share top_,
 * column_ and line_, so the grid has to be drawn before the first paint.
 */
#include "ui/stats/frmRollFreqs.h"

#include <QPainter>

#include "core/NumberFormat.h"
#include "dice/DiceState.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"

namespace {
const QColor Blue(0, 0, 255);
QRect Design(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }
}  // namespace

frmRollFreqs::frmRollFreqs(QWidget* owner)
    : StatsWindow(QStringLiteral("Roll Frequencies"), 320, RefreshWindow::RollFreqs,
                  {&Stats.RollFreqsWindowOpen, &Stats.RollFreqsWindowLeft, &Stats.RollFreqsWindowTop, nullptr, nullptr},
                  QSize(Px(9600) - 2, Px(6600) - 50), false, owner)
{
    setObjectName(QStringLiteral("frmRollFreqs"));
    QWidget* c = client;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    MakeLabel(c, QStringLiteral("Display frequencies for:"), Design(120, 120, 2535, 255), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    cmbFreqNum = new QComboBox(c);
    cmbFreqNum->setGeometry(Design(120, 360, 2535, 345));
    // Step 2 of opening: the 88 events.
    for (int i = 0; i < RollFrequencyEntryCount; ++i) cmbFreqNum->addItem(QString::fromLatin1(RollFrequencyCaption(i)), RollFrequencyEvent(i));
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so SetUpWindow can
    // select the remembered item without coming through here. The index goes to Stats; the event
    // itself is the item's data.
    connect(cmbFreqNum, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Stats.RollFreqsItem = index;
        ShowFigures();
    });
    Label2 = MakeLabel(c, QStringLiteral("Total session rolls:"), Design(2520, 120, 2295, 255), QColor(0, 0, 0), QColor(), right);
    lblTotalRollsAll = MakeLabel(c, QString(), Design(4920, 120, 975, 255), Blue);
    Label3 = MakeLabel(c, QStringLiteral("Total rolls this selection:"), Design(2520, 360, 2295, 255), QColor(0, 0, 0), QColor(), right);
    lblTotalRolls = MakeLabel(c, QString(), Design(4920, 360, 975, 255), Blue);
    Label4 = MakeLabel(c, QStringLiteral("# rolls since last rolled:"), Design(2640, 600, 2175, 255), QColor(0, 0, 0), QColor(), right);
    lblLastRolled = MakeLabel(c, QString(), Design(4920, 600, 975, 255), Blue);
    Label5 = MakeLabel(c, QStringLiteral("Actual % rolled:"), Design(6120, 120, 2295, 255), QColor(0, 0, 0), QColor(), right);
    lblActualPercent = MakeLabel(c, QString(), Design(8520, 120, 975, 255), Blue);
    lblProbable = MakeLabel(c, QStringLiteral("True probable %:"), Design(6120, 360, 2295, 255), QColor(0, 0, 0), QColor(), right);
    // The button lies over lblProbable and shares its right edge, 6480 + 1935 = 6120 + 2295 =
    // 8415. SetUpWindow shows it when the dice are skewed.
    cmdProbable = new QPushButton(QStringLiteral("Skewed probable %:"), c);
    cmdProbable->setGeometry(Design(6480, 345, 1935, 255));
    QFont small(QStringLiteral("Arial"), 8);
    small.setBold(true);
    cmdProbable->setFont(small);
    cmdProbable->hide();
    connect(cmdProbable, &QPushButton::clicked, this, [this] { cmdProbable_Click(); });
    lblIdealPercent = MakeLabel(c, QString(), Design(8520, 360, 975, 255), Blue);
    Label7 = MakeLabel(c, QStringLiteral("Average # of rolls to achieve:"), Design(5760, 600, 2655, 255), QColor(0, 0, 0), QColor(), right);
    lblAverage = MakeLabel(c, QString(), Design(8520, 600, 975, 255), Blue);

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();
    client->Paint = [this](QPainter& p) { Paint(p); };
    // The histogram's 25 lines of the window's font under the figures.
    const int line = QFontMetrics(client->font()).height();
    // DrawHistogramGrid reads the client's size, so the size is set first. With a text line of 16
    // pixels the 25 lines take 400 pixels below the figures.
    SetClientSize(QSize(Px(9600) - 8, Px(855) + 12 + 25 * line + 4));
    client->resize(Px(9600) - 8, Px(855) + 12 + 25 * line + 4);
    DrawHistogramGrid();
    Load();
}

// The button's caption is the only record of which probability is shown: it names the figure on
// display, not what a click will bring. isHidden is asked instead of isVisible because isVisible
// is also false while the window itself is not yet on screen.
bool frmRollFreqs::SkewedShown() const
{
    return cmdProbable->text() == QStringLiteral("Skewed probable %:") && !cmdProbable->isHidden();
}

void frmRollFreqs::DrawHistogramGrid()
{
    const int W = client->width(), Ht = client->height();
    const QFontMetrics m(client->font());
    line_ = m.height();
    top_ = Ht - 25 * line_ - 2;
    // Eight columns of 25 gaps make 200, and a remainder of the division stays unused at the
    // right. With W at 807, column_ is 100, so the second column's text starts at x 103 and its
    // rule stands at 100 and 101.
    column_ = (W - 7) / 8;
    grid_ = QImage(W, Ht, QImage::Format_RGB32);
    grid_.fill(QColor(192, 192, 192));
    QPainter p(&grid_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(client->font());
    DrawFormFrame(p, W, Ht);
    const int T = top_, h = line_;
    // Step 1. The etched rule.
    p.setPen(Qt::black);
    p.drawLine(0, T - 2, W - 1, T - 2);
    p.setPen(Qt::white);
    p.drawLine(0, T - 1, W - 2, T - 1);
    // Steps 2 and 3. The gap labels and the column rules.
    int x = 3;
    int y = T;
    for (int g = 1; g <= 200; ++g) {
        if (g > 1 && (g - 1) % 25 == 0) {
            x += column_;
            p.setPen(Qt::black);
            p.drawLine(x - 3, T, x - 3, T + 25 * h - 1);
            p.setPen(Qt::white);
            p.drawLine(x - 2, T, x - 2, T + 25 * h - 2);
            y = T;
        }
        p.setPen(Qt::black);
        QString label = QString::fromStdString(PrintedNumber(std::int64_t{g}));
        // The last bucket collects 200 and above. Trimming removes any blank after the number, so
        // the plus sign follows the last digit.
        if (g == 200) label = label.trimmed().prepend(QLatin1Char(' ')) + QStringLiteral("+");
        p.drawText(x, y + m.ascent(), label);
        y += h;
    }
}

void frmRollFreqs::SetUpWindow()
{
    // Step 1.
    if (Stats.RollFreqsItem < 0 || Stats.RollFreqsItem >= RollFrequencyEntryCount) Stats.RollFreqsItem = 0;
    cmbFreqNum->setCurrentIndex(Stats.RollFreqsItem);
    // Step 2.
    cmdProbable->setVisible(Dice.UseSkewedProbabilities != 0);
    // Step 3.
    ShowFigures();
}

void frmRollFreqs::ShowFigures()
{
    const RollEvent e = cmbFreqNum->currentData().toInt();
    figures_ = FigureRollFrequencies(e);
    lblIdealPercent->setText(QString::fromStdString(ProbablePercentText(e, SkewedShown())));
    lblTotalRollsAll->setText(QString::fromStdString(figures_.SessionRolls));
    lblTotalRolls->setText(QString::fromStdString(figures_.EventCount));
    lblActualPercent->setText(QString::fromStdString(figures_.ActualPercent));
    lblLastRolled->setText(QString::fromStdString(figures_.SinceLast));
    lblAverage->setText(QString::fromStdString(figures_.AverageGap));
    client->update();
}

void frmRollFreqs::Paint(QPainter& p)
{
    p.drawImage(0, 0, grid_);
    // Step 8. The counts, just right of their labels.
    const QFontMetrics m(client->font());
    int x = 3;
    int y = top_;
    // This walk must match the one in DrawHistogramGrid step for step, or the counts land beside
    // the wrong gaps.
    for (int g = 1; g <= 200; ++g) {
        if (g > 1 && (g - 1) % 25 == 0) {
            y = top_;
            x += column_;
        }
        const std::int32_t count = figures_.Buckets[static_cast<std::size_t>(g)];
        if (count >= 1) {
            // The count starts after the width of its label, counted in zeros: three characters
            // for a blank and up to two digits, four from 100 to 199, and five for 200 with its
            // plus sign.
            const int left = x + m.horizontalAdvance(g < 100 ? QStringLiteral("000") : g < 200 ? QStringLiteral("0000") : QStringLiteral("00000"));
            // The box ends at x + column_ - 4, one pixel short of the next column's black rule at
            // x + column_ - 3.
            p.fillRect(QRect(QPoint(left, y), QPoint(x + column_ - 4, y + 15)), QColor(192, 192, 192));
            p.setPen(QColor(0, 0, 255));
            p.drawText(left, y + m.ascent(), QString::fromStdString(PrintedNumber(std::int64_t{count})));
        }
        y += line_;
    }
}

void frmRollFreqs::cmdProbable_Click()
{
    const RollEvent e = cmbFreqNum->currentData().toInt();
    // The skewed figure comes back only while the dice are still skewed; if that setting was
    // turned off with the window open, a click stays with the true probability. No other label
    // depends on this choice, so lblIdealPercent alone is rewritten.
    if (cmdProbable->text() == QStringLiteral("True probable %:") && Dice.UseSkewedProbabilities != 0) {
        cmdProbable->setText(QStringLiteral("Skewed probable %:"));
        lblIdealPercent->setText(QString::fromStdString(ProbablePercentText(e, true)));
    } else {
        cmdProbable->setText(QStringLiteral("True probable %:"));
        lblIdealPercent->setText(QString::fromStdString(ProbablePercentText(e, false)));
    }
}

void frmRollFreqs::mnuPrint_Click()
{
    const QString probable = cmdProbable->isHidden() ? lblProbable->text() : cmdProbable->text();
    // Captions and values are paired by index, so both arrays must keep the same order.
    const std::array<std::string, 6> captions = {Label2->text().toStdString(),   Label3->text().toStdString(),
                                                 Label4->text().toStdString(),   Label5->text().toStdString(),
                                                 probable.toStdString(),         Label7->text().toStdString()};
    const std::array<std::string, 6> values = {lblTotalRollsAll->text().toStdString(), lblTotalRolls->text().toStdString(),
                                               lblLastRolled->text().toStdString(),    lblActualPercent->text().toStdString(),
                                               lblIdealPercent->text().toStdString(),  lblAverage->text().toStdString()};
    PrintRollFrequenciesReport(cmbFreqNum->currentIndex(), captions, values);
}
