/*
 * Shows a two-column scrolling list, bet name on the left and current trend on the right, for the
 * seat picked in the combo box. The combo stores the seat in Stats.BetTrendsPlayer and asks for a
 * repaint; PaintList then reads seat, scroll position and trend afresh, so the window keeps no row
 * text of its own. LayOut derives the list's height and the scroll range from the window's size.
 * It shares RowHeight with PaintList, and the two have to go on measuring the same row.
 */
#include "ui/stats/frmBetTrends.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "stats/BetTrendsViews.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"

namespace {
const QColor Blue(0, 0, 255), Cyan(128, 255, 255);
}  // namespace

frmBetTrends::frmBetTrends(QWidget* owner)
    : StatsWindow(QStringLiteral("Bet Trends "), 325, RefreshWindow::BetTrends,
                  {&Stats.BetTrendsWindowOpen, &Stats.BetTrendsWindowLeft, &Stats.BetTrendsWindowTop, &Stats.BetTrendsWindowWidth,
                   &Stats.BetTrendsWindowHeight},
                  QSize(Px(5268) - 8, Px(840 + 5535 + 240)), true, owner)
{
    setObjectName(QStringLiteral("frmBetTrends"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.4);
    font.setBold(true);
    setFont(font);
    cmbPlayer = new QComboBox(client);
    cmbPlayer->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    cmbPlayer->setGeometry(Px(240), Px(240), Px(2415), Px(312));
    connect(cmbPlayer, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Qt reports index -1 when a combo box is emptied, and that has no seat to store.
        if (index < 0) return;
        Stats.BetTrendsPlayer = cmbPlayer->itemData(index).toInt();
        ShowFigures();
    });
    picBetTrends = new StatsClient(client);
    QPalette pal = picBetTrends->palette();
    pal.setColor(QPalette::Window, Blue);
    picBetTrends->setPalette(pal);
    QFont listFont(QStringLiteral("Arial"), 9);
    listFont.setBold(false);
    picBetTrends->setFont(listFont);
    picBetTrends->setGeometry(Px(240), Px(840), Px(4815), Px(5535));
    picBetTrends->Paint = [this](QPainter& p) { PaintList(p); };
    vsbBetTrends = new QScrollBar(Qt::Vertical, picBetTrends);
    // These bounds serve until LayOut fits the page step and the maximum to the real height.
    vsbBetTrends->setRange(1, 85);
    vsbBetTrends->setPageStep(20);
    vsbBetTrends->setSingleStep(1);
    vsbBetTrends->setValue(1);
    vsbBetTrends->setGeometry(picBetTrends->width() - Px(255), 0, Px(255), picBetTrends->height());
    connect(vsbBetTrends, &QScrollBar::valueChanged, picBetTrends, qOverload<>(&QWidget::update));

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();
    client->Paint = [this](QPainter& p) { Paint(p); };
    Load();
    LayOut();
}

int frmBetTrends::RowHeight() const { return QFontMetrics(picBetTrends->font()).height() + 2; }

void frmBetTrends::SetUpWindow()
{
    // Choosing the entry does what a choice does: the seat is stored and the list painted.
    Stats.BetTrendsPlayer = FillSinglePlayerCombo(cmbPlayer, Stats.BetTrendsPlayer);
    ShowFigures();
}

void frmBetTrends::ShowFigures() { picBetTrends->update(); }

void frmBetTrends::resizeEvent(QResizeEvent* event)
{
    StatsWindow::resizeEvent(event);
    LayOut();
}

void frmBetTrends::LayOut()
{
    // A resize event can arrive before the constructor has made the list, and a minimized window
    // has no useful height.
    if (isMinimized() || picBetTrends == nullptr) return;
    const int r = RowHeight();
    // Step 1. The list grows or shrinks downwards.
    const int height = std::max(client->height() - cmbPlayer->height() - 3 * cmbPlayer->y(), r + 2);
    picBetTrends->resize(picBetTrends->width(), height);
    // Step 2.
    vsbBetTrends->setGeometry(picBetTrends->width() - vsbBetTrends->width(), 0, vsbBetTrends->width(), height);
    // Steps 3 to 5. The last screenful begins at 92 - n, so that bet 91 stands in the last whole row;
    // a list tall enough for every bet does not scroll.
    const int n = height / r;
    // With a height of 400 and rows of 17 pixels, n is 23: the page step of 22 keeps one row in
    // view from page to page, and the maximum of 69 puts bets 69 to 91 on the last screen.
    vsbBetTrends->setPageStep(n < 2 ? 1 : n - 1);
    vsbBetTrends->setMaximum(std::max(1, 92 - n));
    // Step 6.
    client->update();
    picBetTrends->update();
}

void frmBetTrends::Paint(QPainter& p)
{
    DrawFormFrame(p, client->width(), client->height());
    // The bevel lies on the client around the list, so moving the list's edge needs the client
    // repainted as well, which LayOut does.
    DrawFormBevel(p, false, 2, picBetTrends->x(), picBetTrends->width(), picBetTrends->y(), picBetTrends->height());
}

void frmBetTrends::PaintList(QPainter& p)
{
    const int r = RowHeight();
    const int W = cmbPlayer->width();
    const int right = vsbBetTrends->x();
    const int height = picBetTrends->height();
    const SeatIndex seat = Stats.BetTrendsPlayer;
    QFont normal = picBetTrends->font();
    QFont bold = normal;
    bold.setBold(true);
    auto fills = [&](int top) {
        // Column W stays out of both fills; the dividing line drawn at the end goes there.
        p.fillRect(0, top, W, r, Blue);
        p.fillRect(W + 1, top, right - W - 1, r, Cyan);
    };
    int top = 0;
    // A row cut off by the lower edge is still painted, since the test looks at its top.
    for (BetSlot bet = vsbBetTrends->value(); bet <= LastTableBet && top < height; ++bet, top += r) {
        fills(top);
        p.setFont(normal);
        p.setPen(Qt::white);
        p.drawText(QRect(0, top, W, r), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral(" ") + QString::fromStdString(Core.BetNames[static_cast<std::size_t>(bet)]));
        p.setFont(bold);
        p.setPen(ColorOf(BetTrendColor(seat, bet)));
        p.drawText(QRect(W + 1, top, right - W - 1, r), Qt::AlignCenter, QString::fromStdString(BetTrendText(seat, bet)));
        p.setPen(Qt::black);
        p.drawLine(0, top + r - 1, right, top + r - 1);
    }
    // The next row's fills once more, empty.
    if (top < height) fills(top);
    p.setPen(Qt::black);
    p.drawLine(W, 0, W, height);
}

void frmBetTrends::mnuPrint_Click()
{
    const int index = cmbPlayer->currentIndex();
    // Without a chosen entry the report is asked for seat 0.
    PrintBetTrendsReport(index < 0 ? 0 : cmbPlayer->itemData(index).toInt());
}
