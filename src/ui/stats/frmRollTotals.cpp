/*
 * Compares the probable and the actual share of each roll as a scrollable bar chart with a table
 * of figures. The work is split in two layers: DrawRollTotalsChart builds the rows, renders
 * captions and grid into chart_ and places the controls below, while Paint copies that image and
 * draws the bars and figures over it. The numbers pass through the shared RollTotals. New figures
 * need ShowFigures alone, a scroll or a colour needs the chart redrawn, and a new display mode
 * needs the chart first, then the figures, then the scroll bars.
 */
#include "ui/stats/frmRollTotals.h"

#include <QMenu>
#include <QPainter>

#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The order is that of the Background color menu, whose index picks the entry. SetUpWindow ticks
// an entry by comparing the stored colour with these values, so a colour not listed here leaves
// the menu without a tick.
constexpr std::int32_t BackColors[4] = {StatColor(0, 0, 0), StatColor(96, 255, 255), StatColor(255, 255, 255),
                                        StatColor(128, 128, 128)};

// Both flags are needed: a remembered choice of the skewed comparison has no effect while the dice
// are not skewed.
bool Skewed() { return Dice.UseSkewedProbabilities != 0 && Stats.RollTotalsVsSkewed != 0; }

// A filled box including both corners.
void Fill(QPainter& p, int x1, int y1, int x2, int y2, QColor color)
{
    // An inverted box is an ordinary case, not an error: behind a bar of the full 223 pixels the
    // remainder would run from x0 + 224 to x0 + 223, and nothing may be drawn.
    if (x2 < x1 || y2 < y1) return;
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
}

// Text centred on x with its top at y.
void CentredText(QPainter& p, int x, int y, const QString& text)
{
    const QFontMetrics m(p.font());
    p.drawText(x - m.horizontalAdvance(text) / 2, y + m.ascent(), text);
}

}  // namespace

frmRollTotals::frmRollTotals(QWidget* owner)
    : StatsWindow(QStringLiteral("Roll Totals"), 315, RefreshWindow::RollTotals,
                  {&Stats.RollTotalsWindowOpen, &Stats.RollTotalsWindowLeft, &Stats.RollTotalsWindowTop,
                   &Stats.RollTotalsWindowWidth, &Stats.RollTotalsWindowHeight},
                  QSize(Px(11808) - 2, Px(6936) - 50), true, owner)
{
    setObjectName(QStringLiteral("frmRollTotals"));
    QWidget* c = client;
    selector.Mask = &Stats.RollTotalsPlayerMask;
    selector.Period = &Stats.RollTotalsPeriod;
    selector.Create(c, QRect(Px(240), Px(840), Px(2175), Px(285)), QRect(Px(240), Px(1320), Px(2175), 0),
                    QRect(Px(240), Px(240), Px(2235), Px(345)));
    selector.PlayersChanged = [this] { ShowFigures(); };
    selector.PeriodChosen = [this] { ShowFigures(); };
    lblExplain = MakeLabel(c, QString(), QRect(Px(240), Px(1440), Px(2175), Px(1965)), QColor(0, 0, 0), QColor(),
                           Qt::AlignLeft | Qt::AlignTop);
    lblExplain->setWordWrap(true);
    lblExplain->hide();
    hscr = new QScrollBar(Qt::Horizontal, c);
    hscr->setRange(0, 660);
    hscr->setPageStep(20);
    hscr->hide();
    vscr = new QScrollBar(Qt::Vertical, c);
    vscr->setRange(0, 400);
    vscr->setPageStep(20);
    vscr->hide();
    // The image is drawn at the scrolled position, so copying it at another offset is not enough:
    // a scroll redraws the chart and moves the controls with it.
    for (QScrollBar* bar : {hscr, vscr}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            DrawRollTotalsChart();
            client->update();
        });
    }
    lblProbPct = MakeLabel(c, QStringLiteral("Prob%"), QRect(0, 0, Px(672), Px(252)), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblActualPct = MakeLabel(c, QStringLiteral("Actual%"), QRect(0, 0, Px(672), Px(252)), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblNumRolls = MakeLabel(c, QStringLiteral("# of rolls"), QRect(0, 0, Px(960), Px(252)), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblNumRollsSince = MakeLabel(c, QStringLiteral("# of rolls since last"), QRect(0, 0, Px(960), Px(612)), QColor(0, 0, 0), QColor(),
                                 Qt::AlignHCenter | Qt::AlignTop);
    lblNumRollsSince->setWordWrap(true);
    Label5 = MakeLabel(c, QStringLiteral("PERCENT"), QRect(0, 0, Px(1335), Px(255)));
    Label5->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Label6 = MakeLabel(c, QStringLiteral("Probable"), QRect(0, 0, Px(855), Px(255)), QColor(0, 0, 0), QColor(128, 128, 128), Qt::AlignCenter);
    Label7 = MakeLabel(c, QStringLiteral("Actual"), QRect(0, 0, Px(855), Px(255)), Qt::white, QColor(0, 0, 255), Qt::AlignCenter);
    QFont legend(QStringLiteral("Arial"), 8);
    legend.setBold(true);
    Label6->setFont(legend);
    Label7->setFont(legend);
    lblTotalRolls = MakeLabel(c, QStringLiteral("0"), QRect(0, 0, Px(1215), Px(255)), QColor(0, 0, 255), QColor(), Qt::AlignCenter, true);
    Label8 = MakeLabel(c, QStringLiteral("Total rolls"), QRect(0, 0, Px(1215), Px(255)), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    const char* options[2] = {"  Show % vs. true probability", "  Show % vs. current skewed probability"};
    for (int i = 0; i < 2; ++i) {
        optShowProb[Ix(i)] = new QRadioButton(QString::fromLatin1(options[i]), c);
        optShowProb[Ix(i)]->resize(Px(i == 0 ? 3015 : 3855), Px(255));
        optShowProb[Ix(i)]->hide();
        connect(optShowProb[Ix(i)], &QRadioButton::clicked, this, [this, i] {
            Stats.RollTotalsVsSkewed = i == 0 ? 0 : FlagOn;
            ShowFigures();
        });
    }
    optShowProb[0]->setChecked(true);

    // Menus.
    QMenu* display = menuBar->addMenu(QStringLiteral("&Display"));
    const char* modes[4] = {"11 basic numbers", "21 distinguishable combos", "36 unique combos", "Dice faces"};
    for (int i = 0; i < 4; ++i) {
        mnuDisplayTotals[Ix(i)] = display->addAction(QString::fromLatin1(modes[i]));
        mnuDisplayTotals[Ix(i)]->setCheckable(true);
        connect(mnuDisplayTotals[Ix(i)], &QAction::triggered, this, [this, i] { ChooseMode(i); });
    }
    display->addSeparator();
    QMenu* back = display->addMenu(QStringLiteral("&Background color"));
    const char* backs[4] = {"&Black", "&Cyan", "&White", "&Gray"};
    for (int i = 0; i < 4; ++i) {
        mnuBackgroundColor[Ix(i)] = back->addAction(QString::fromLatin1(backs[i]));
        mnuBackgroundColor[Ix(i)]->setCheckable(true);
        connect(mnuBackgroundColor[Ix(i)], &QAction::triggered, this, [this, i] {
            // Qt toggles a checkable action before triggered arrives, so choosing the ticked entry
            // again would clear it. Setting every tick anew keeps exactly one. The chart is
            // redrawn because the row colours depend on the background too.
            for (int k = 0; k < 4; ++k) mnuBackgroundColor[Ix(k)]->setChecked(k == i);
            Stats.RollTotalsBackColor = BackColors[i];
            DrawRollTotalsChart();
            client->update();
        });
    }
    QMenu* graph = display->addMenu(QStringLiteral("&Graph Color"));
    const char* schemes[10] = {"&Multi-color", "&Black", "&White", "&Red", "Bl&ue", "&Yellow", "B&lack and blue",
                               "Bl&ack and red", "R&ed and blue", "Yell&ow and blue"};
    for (int i = 0; i < 10; ++i) {
        mnuGraphColor[Ix(i)] = graph->addAction(QString::fromLatin1(schemes[i]));
        mnuGraphColor[Ix(i)]->setCheckable(true);
        connect(mnuGraphColor[Ix(i)], &QAction::triggered, this, [this, i] {
            for (int k = 0; k < 10; ++k) mnuGraphColor[Ix(k)]->setChecked(k == i);
            Stats.RollTotalsGraphColor = i;
            DrawRollTotalsChart();
            client->update();
        });
    }
    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();

    client->Paint = [this](QPainter& p) { Paint(p); };
    RollHooks.ShowRollTotals = [this] { ShowFigures(); };

    // Opening: the remembered scroll positions, then the frame's Load steps.
    if (Stats.RollTotalsScrollX >= 0 && Stats.RollTotalsScrollX <= 660) hscr->setValue(Stats.RollTotalsScrollX);
    // A value other than 0 fires valueChanged and so draws the chart at once, which moves the
    // labels and option buttons; they must all exist by now. A remembered position out of range is
    // ignored and the bar stays at 0.
    if (Stats.RollTotalsScrollY >= 0 && Stats.RollTotalsScrollY <= 400) vscr->setValue(Stats.RollTotalsScrollY);
    Load();
    DecideScrollBars();
}

// The hook's lambda captures this window and must not outlive it.
frmRollTotals::~frmRollTotals() { RollHooks.ShowRollTotals = nullptr; }

void frmRollTotals::SetUpWindow()
{
    // Steps 1 to 3.
    selector.FillPlayerList();
    selector.SelectPeriod();
    // The note goes below the player list, with the combo box's top inset reused as the gap: a
    // list at y 88 with a height of 60 and a combo at y 16 put it at 164.
    lblExplain->move(lblExplain->x(), selector.lstPlayer->y() + selector.lstPlayer->height() + selector.cmbHand->y());
    // Steps 4 to 6.
    const int mode = Stats.RollTotalsMode >= 0 && Stats.RollTotalsMode <= 3 ? Stats.RollTotalsMode : 0;
    // An unknown mode or scheme ticks the first entry; the value in Stats is not corrected.
    // DrawRollTotalsChart falls back to mode 0 in the same way.
    for (int i = 0; i < 4; ++i) mnuDisplayTotals[Ix(i)]->setChecked(i == mode);
    for (int i = 0; i < 4; ++i) mnuBackgroundColor[Ix(i)]->setChecked(Stats.RollTotalsBackColor == BackColors[i]);
    const int scheme = Stats.RollTotalsGraphColor >= 0 && Stats.RollTotalsGraphColor <= 9 ? Stats.RollTotalsGraphColor : 0;
    for (int i = 0; i < 10; ++i) mnuGraphColor[Ix(i)]->setChecked(i == scheme);
    // Step 7.
    const bool skewedDice = Dice.UseSkewedProbabilities != 0;
    optShowProb[0]->setVisible(skewedDice);
    optShowProb[1]->setVisible(skewedDice);
    // setChecked does not emit clicked, so the stored choice is not written back and no figures
    // are computed here.
    if (skewedDice) optShowProb[Stats.RollTotalsVsSkewed != 0 ? 1 : 0]->setChecked(true);
    // Step 8.
    DrawRollTotalsChart();
    ShowFigures();
}

void frmRollTotals::ShowFigures()
{
    const StatPeriod period = selector.cmbHand->currentIndex();
    FigureRollTotals(period, Stats.RollTotalsPlayerMask, Skewed());
    lblExplain->setText(ToQt(RollTotalsNote(period)));
    lblTotalRolls->setText(QString::fromStdString(FormatNumber(RollTotals.TotalRolls, "#,#;-#,#;0")));
    client->update();
}

// The order matters. DrawRollTotalsChart builds the rows of the new mode before ShowFigures fills
// and shows them, and DecideScrollBars comes last because the number of rows moves the option
// buttons whose position it tests.
void frmRollTotals::ChooseMode(int mode)
{
    Stats.RollTotalsMode = mode;
    for (int k = 0; k < 4; ++k) mnuDisplayTotals[Ix(k)]->setChecked(k == mode);
    DrawRollTotalsChart();
    ShowFigures();
    DecideScrollBars();
}

void frmRollTotals::DrawRollTotalsChart()
{
    const int h = hscr->value(), v = vscr->value();
    // Step 2. The left panel follows the horizontal scroll.
    const int left = selector.cmbHand->y() - h;
    // The combo box's y serves as the left inset too, since the constructor gives it equal x and
    // y. Its x cannot serve, because each scroll overwrites it here, while y is never changed. The
    // panel does not follow the vertical scroll.
    for (QWidget* w : std::initializer_list<QWidget*>{selector.cmbHand, selector.lstPlayer, selector.lblPlayer, lblExplain})
        w->move(left, w->y());
    // Step 3.
    x0_ = 2 * selector.cmbHand->y() + selector.cmbHand->width() + 53 - h;
    // x0_ and y0_ are the chart's origin after scrolling, kept so that Paint draws on the same
    // spot. For a combo at y 16 and 149 wide, x0_ is 32 + 149 + 53 = 234 unscrolled and 134 after
    // a scroll of 100.
    y0_ = 18 - v;
    const int x0 = x0_, y0 = y0_;
    const QColor back = ColorOf(Stats.RollTotalsBackColor);
    const QColor grid = Stats.RollTotalsBackColor == 0 ? QColor(128, 128, 128) : QColor(0, 0, 0);

    // Step 5 (the tables first: the rows and their colours).
    const int mode = Stats.RollTotalsMode >= 0 && Stats.RollTotalsMode <= 3 ? Stats.RollTotalsMode : 0;
    const int n = BuildRollTotalsRows(mode, Stats.RollTotalsGraphColor, Stats.RollTotalsBackColor);
    // One row is a grid line, a blank pixel, two bars of BarThickness + 1 pixels each and another
    // blank pixel. A thickness of 8 gives 21, a thickness of 5 gives 15. Paint repeats this
    // formula as g, and the two must agree.
    const int pitch = 2 * RollTotals.BarThickness + 5;
    const int H = n * pitch;

    // Step 1.
    const QSize size(std::max(client->width(), x0 + 640), std::max(client->height(), y0 + H + 200));
    // The image covers at least the client area, so no part of the window is left unpainted, and
    // grows further to hold the whole chart and the controls beneath it.
    chart_ = QImage(size, QImage::Format_RGB32);
    chart_.fill(QColor(192, 192, 192));
    QPainter p(&chart_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);

    // Step 4. The vertical caption.
    QFont captionFont(QStringLiteral("Arial"), 12, QFont::Bold);
    p.setFont(captionFont);
    // Writes a word downwards, one letter every 18 pixels, with c as the mode's offset: the
    // letters of NUMBER start at y0 + 62 and the last one at y0 + 152. After a scroll of more than
    // 21 pixels the word is repeated right of the table, as the left copy moves towards the
    // window's edge.
    auto vertical = [&](const char* word, int c) {
        for (int k = 1; word[k - 1] != 0; ++k) {
            const QString letter = QString(QChar(word[k - 1]));
            CentredText(p, x0 - 53, y0 + 18 * k + c, letter);
            if (h > 21) CentredText(p, x0 + 577, y0 + 18 * k + c, letter);
        }
    };
    if (mode == 0) vertical("NUMBER", 44);
    else if (mode == 1) vertical("COMBINATIONS", 32);
    else if (mode == 2) vertical("COMBINATIONS", 142);
    else {
        vertical("DIE1", 11);
        vertical("DIE2", 136);
    }

    // Step 5. The row captions.
    QFont rowFont(QStringLiteral("Arial"));
    rowFont.setPointSizeF(RollTotals.CaptionPointSize);
    rowFont.setBold(true);
    p.setFont(rowFont);
    const QFontMetrics m(rowFont);
    for (int i = 1; i <= n; ++i) {
        const QString caption = QString::fromStdString(RollTotals.RowCaptions[Ix(i)]);
        // These steps are fixed numbers and match the grid only where pitch is 15 in modes 1 and 2
        // and 21 in modes 0 and 3, that is with a BarThickness of 5 and 8. A change of thickness
        // has to be made here too.
        const int top = (mode == 1 || mode == 2) ? y0 + 3 + 15 * (i - 1) : y0 + 4 + 21 * (i - 1);
        const QString leftText = mode == 3 ? QStringLiteral(" ") + caption : caption;
        int right = x0 - 8;
        if (mode == 0) right -= m.horizontalAdvance(QStringLiteral(" "));
        p.drawText(right - m.horizontalAdvance(leftText), top + m.ascent(), leftText);
        if (h > 21) {
            const QString rightText = (mode == 0 || mode == 3) ? QStringLiteral(" ") + caption : caption;
            p.drawText(x0 + 529, top + m.ascent(), rightText);
        }
    }

    // Step 7. The bar area's grid.
    Fill(p, x0, y0, x0 + 224, y0 + H, back);
    p.setPen(grid);
    // Five rules 56 pixels apart divide the 224 pixels of the bar area into quarters; Paint sets
    // its five axis labels under them.
    for (int k = 0; k <= 4; ++k) p.drawLine(x0 + 56 * k, y0, x0 + 56 * k, y0 + H);
    for (int r = 0; r <= n; ++r) p.drawLine(x0, y0 + r * pitch, x0 + 224, y0 + r * pitch);
    DrawFormBevel(p, false, 2, x0, 225, y0, H + 1);
    // Step 8. The figures table's grid.
    p.setPen(grid);
    // These column edges return in Paint's cells table and in the positions of the headings below,
    // so a column has to be moved in all three places.
    for (int x : {248, 304, 360, 440, 520}) p.drawLine(x0 + x, y0, x0 + x, y0 + H);
    for (int r = 0; r <= n; ++r) p.drawLine(x0 + 248, y0 + r * pitch, x0 + 520, y0 + r * pitch);
    DrawFormBevel(p, false, 2, x0 + 248, 273, y0, H + 1);
    p.end();

    // Steps 9 and 12. The controls under the grid.
    const int yH = y0 + H + 7;
    lblProbPct->move(x0 + 248, yH);
    lblActualPct->move(x0 + 304, yH);
    lblNumRolls->move(x0 + 360, yH);
    lblNumRollsSince->move(x0 + 440, yH);
    // From here on each control is placed from one moved just before it, so the order of these
    // calls has to stay.
    Label5->move(x0 + 72, yH + Label5->height() + 5);
    Label7->move(x0 + 113, Label5->y() + Label5->height() + 2);
    Label6->move(Label7->x() - Label6->width(), Label7->y());
    // Centres the total under its heading: widths of 81 and 64 shift it 8 pixels to the left.
    lblTotalRolls->move(lblNumRolls->x() - (lblTotalRolls->width() - lblNumRolls->width()) / 2, Label7->y());
    Label8->move(lblTotalRolls->x(), lblTotalRolls->y() + lblTotalRolls->height() + 2);
    optShowProb[0]->move(x0 - 6, Label7->y() + Label7->height() + 2);
    optShowProb[1]->move(x0 - 6, optShowProb[0]->y() + optShowProb[0]->height() + 2);
}

void frmRollTotals::Paint(QPainter& p)
{
    p.drawImage(0, 0, chart_);
    DrawFormFrame(p, client->width(), client->height());
    selector.PaintBevels(p);
    lblExplain->setVisible(selector.cmbHand->currentIndex() < 2);

    // The figures of ShowRollTotals over the frame.
    const int n = std::clamp(RollTotals.RowMap[0], 0, RollTotalsMaxRows);
    // Element 0 of RowMap is the number of rows, clamped so that the row arrays are not read past
    // their end. Without rows just the image, the frame and the bevels are drawn.
    if (n == 0) return;
    const int x0 = x0_, y0 = y0_;
    const int t = RollTotals.BarThickness, g = 2 * t + 5;
    const QColor back = ColorOf(Stats.RollTotalsBackColor);
    // The probable bars are normally the middle grey, which would vanish on the grey background;
    // there a lighter grey is used.
    const QColor probable = Stats.RollTotalsBackColor == StatColor(128, 128, 128) ? QColor(192, 192, 192) : QColor(128, 128, 128);
    const Money scale = RollTotals.ScaleMax;
    QFont rowFont(QStringLiteral("Arial"));
    rowFont.setPointSizeF(RollTotals.CaptionPointSize);
    rowFont.setBold(true);
    p.setFont(rowFont);
    const QFontMetrics m(rowFont);

    // Step 7. The axis.
    Fill(p, x0 - 9, y0 + g * n + 5, x0 + 247, y0 + g * (n + 1) + 5, QColor(192, 192, 192));
    p.setPen(Qt::black);
    const std::array<std::string, 5> labels = RollTotalsAxisLabels(scale);
    for (int k = 0; k < 5; ++k) CentredText(p, x0 + 1 + 56 * k, y0 + g * n + 7, QString::fromStdString(labels[Ix(k)]));

    // Step 8. Bars and cells; a scale of 0 draws no bars.
    const StatPeriod period = selector.cmbHand->currentIndex();
    for (int r = 1; r <= n; ++r) {
        const auto i = Ix(r);
        const int yr = y0 + g * (r - 1);
        const QColor rowColor = ColorOf(RollTotals.RowColors[i]);
        // The upper band is the probable share, the lower one the actual share. With lp at 100 the
        // bar fills x0 + 1 to x0 + 100 and the background x0 + 101 to x0 + 223. That second fill
        // also covers the vertical rules within the band, so they show only between the bands.
        const int lp = RollTotalsBarLength(RollTotals.TruePercent[i], scale, 223);
        if (lp > 0) Fill(p, x0 + 1, yr + 2, x0 + lp, yr + 2 + t, probable);
        Fill(p, x0 + lp + 1, yr + 2, x0 + 223, yr + 2 + t, back);
        const int la = RollTotalsBarLength(RollTotals.ActualPercent[i], scale, 223);
        if (la > 0) Fill(p, x0 + 1, yr + 3 + t, x0 + la, yr + 3 + 2 * t, rowColor);
        Fill(p, x0 + la + 1, yr + 3 + t, x0 + 223, yr + 3 + 2 * t, back);
        const RollTotalsRowTexts texts = RollTotalsRowFigures(r, period);
        // Left edge, right edge and centre of each column, inside the rules: between 248 and 304
        // the cell runs from 249 to 303 with its text centred on 276.
        const int cells[4][3] = {{249, 303, 276}, {305, 359, 332}, {361, 439, 400}, {441, 519, 480}};
        const std::string* values[4] = {&texts.Probable, &texts.Actual, &texts.Count, &texts.Since};
        for (int k = 0; k < 4; ++k) {
            Fill(p, x0 + cells[k][0], yr + 1, x0 + cells[k][1], yr + g - 1, back);
            p.setPen(k == 0 ? probable : rowColor);
            CentredText(p, x0 + cells[k][2], yr + g / 2 - m.height() / 2, QString::fromStdString(*values[k]));
        }
    }
    p.setPen(Qt::black);
}

void frmRollTotals::resizeEvent(QResizeEvent* event)
{
    StatsWindow::resizeEvent(event);
    // hscr is null until the constructor has made it, and a resize before then gets the base
    // class's handling alone.
    if (hscr && !isMinimized()) DecideScrollBars();
}

void frmRollTotals::DecideScrollBars()
{
    const int w = client->width(), h = client->height();
    // Steps 1 to 4.
    hscr->setVisible(w < 760 || hscr->value() > 0);
    // A bar that is scrolled away from 0 stays visible even if the window is large enough, or
    // there would be no way to scroll back. The second test keeps the lower option button in
    // reach: at y 480 it needs 510 pixels, so a height of 500 brings up the bar.
    vscr->setVisible(h < 370 || optShowProb[1]->y() + 30 > h || vscr->value() > 0);
    // Each bar is shortened by the other's thickness when both are shown, so that they do not
    // overlap in the corner.
    const int vh = hscr->isVisible() ? h - hscr->sizeHint().height() : h;
    vscr->setGeometry(w - vscr->sizeHint().width(), 0, vscr->sizeHint().width(), vh);
    const int hw = vscr->isVisible() ? w - vscr->sizeHint().width() : w;
    hscr->setGeometry(0, h - hscr->sizeHint().height(), hw, hscr->sizeHint().height());
    // An image smaller than the client would leave a strip unpainted. The redraw does not upset
    // the decisions above, because the controls' positions do not depend on the client's size.
    if (chart_.width() < w || chart_.height() < h) DrawRollTotalsChart();
    // Step 5.
    client->update();
}

// Stores the scroll positions, which the constructor checks and restores the next time the window
// is created.
void frmRollTotals::Deactivating()
{
    Stats.RollTotalsScrollX = hscr->value();
    Stats.RollTotalsScrollY = vscr->value();
}

void frmRollTotals::mnuPrint_Click()
{
    PrintRollTotalsReport(selector.cmbHand->currentText().toStdString(), lblTotalRolls->text().toStdString());
}
