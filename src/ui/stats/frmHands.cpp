/*
 * Shows hand and come-out statistics as a grid of labels and prints them from those same labels.
 * The constructor builds the labels, ties the player selector to the remembered mask and period in
 * Stats, and registers a hook through which the dice code can ask for a refresh. A change of
 * player, period or unit ends in ShowFigures, which has FigureHands compute the texts and copies
 * them into the labels. A change of period first runs ShowPeriodRows, since the two hand periods
 * show one figure and a note where the others show ten figures.
 */
#include "ui/stats/frmHands.h"

#include <QPainter>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "stats/HandsFigures.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"
#include "ui/QtPlatform.h"

namespace {

const QColor Blue(0, 0, 255), Cyan(128, 255, 255), DarkBlue(0, 0, 192), BrightCyan(0, 255, 255), LightRed(255, 128, 128),
    Grey(192, 192, 192);
QRect Design(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }
constexpr int TableTop = 3600;
// There is no element 1, so row 2 follows directly on the headings: element 2 gives 3600 + 255 =
// 3855 and element 15 gives 3600 + 255 * 14 = 7170. Cells are 270 high on a step of 255, so
// neighbours overlap by 15 units.
int TableRowTop(int element) { return element == 0 ? TableTop : TableTop + 255 * (element - 1); }
bool IsPoint(int t) { return t >= 4 && t <= 10 && t != 7; }

}  // namespace

// The hook's lambda captures this window, so it is emptied here; a later call through it would
// otherwise reach a destroyed object.
frmHands::~frmHands() { RollHooks.ShowHands = nullptr; }

frmHands::frmHands(QWidget* owner)
    : StatsWindow(QStringLiteral("Hands"), 307, RefreshWindow::Hands,
                  {&Stats.HandsWindowOpen, &Stats.HandsWindowLeft, &Stats.HandsWindowTop, nullptr, nullptr},
                  QSize(Px(6744) - 8, Px(TableRowTop(15) + 270) + 16), false, owner)
{
    setObjectName(QStringLiteral("frmHands"));
    QWidget* c = client;
    selector.Mask = &Stats.HandsPlayerMask;
    selector.Period = &Stats.HandsPeriod;
    selector.Create(c, Design(240, 240, 2175, 285), Design(240, 720, 2175, 0), Design(4350, 210, 2175, 345));
    selector.PlayersChanged = [this] {
        SetSelectedPlayersLabel();
        ShowFigures();
    };
    selector.PeriodChosen = [this] {
        ShowPeriodRows();
        client->update();
        ShowFigures();
    };
    // Passing the dice during a hand changes whom the hand is credited to.
    RollHooks.ShowHands = [this] { ShowFigures(); };
    QFont valueFont(QStringLiteral("Arial"));
    valueFont.setPointSizeF(9.6);
    valueFont.setBold(true);
    auto value = [c, &valueFont](QRect place, QColor text = DarkBlue, QColor back = Cyan, const char* first = "0") {
        QLabel* l = MakeLabel(c, QString::fromLatin1(first), place, text, back, Qt::AlignCenter, true);
        l->setFont(valueFont);
        return l;
    };

    // The figure rows: caption element, caption, label.
    struct Row {
        int Element;
        const char* Caption;
        QLabel** Value;
    };
    // The order here is the order on screen, from 720 down to 720 + 255 * 9 = 3015, while Element
    // is the caption's index in lblHands. The two differ: element 4 stands in the fourth row and
    // element 9 in the fifth. mnuPrint_Click lists the value labels in this same order.
    const Row rows[10] = {{0, "Total hands", &lblHandTotal},
                          {1, "Total rolls", &lblTotalRolls},
                          {2, "Most rolls in a hand", &lblHandMostRolls},
                          {4, "Avg rolls / hand", &lblHandAverageRolls},
                          {9, "Most c/o rolls in a hand", &lblMostComeoutRolls},
                          {10, "Avg c/o rolls / hand", &lblAvgComeoutRolls},
                          {5, "Most passes in a hand", &lblHandMostPasses},
                          {6, "Avg passes / hand", &lblHandAveragePasses},
                          {7, "Most misses in a hand", &lblHandMostMisses},
                          {8, "Avg misses / hand", &lblHandAverageMisses}};
    for (int i = 0; i < 10; ++i) {
        const int top = 720 + 255 * i;
        lblHands[static_cast<std::size_t>(rows[i].Element)] =
            MakeLabel(c, QString::fromLatin1(rows[i].Caption), Design(2640, top, 2175, 270), QColor(0, 0, 0), QColor(),
                      Qt::AlignRight | Qt::AlignVCenter);
        *rows[i].Value = value(Design(4920, top, 1575, 270));
    }
    // Element 3 is never seen.
    lblHands[3] = MakeLabel(c, QStringLiteral("Average # of rolls:"), QRect(0, 0, 0, 0));
    lblHands[3]->hide();
    // The note lies over the figure rows and ends where the last of them ends, 1320 + 1965 = 3015
    // + 270 = 3285. ShowPeriodRows shows either the note or those rows.
    lblExplain = MakeLabel(c, QString(), Design(3360, 1320, 3135, 1965), QColor(0, 0, 0), QColor(), Qt::AlignLeft | Qt::AlignTop);
    lblExplain->setWordWrap(true);
    lblExplain->hide();

    // The come-out table.
    auto heading = [c](const QString& text, QRect place) {
        return MakeLabel(c, text, place, Qt::white, Blue, Qt::AlignCenter, true);
    };
    const int lefts[4] = {240, 1800, 3360, 4920};
    lblComeoutRoll[0] = heading(QStringLiteral("#"), Design(lefts[0], TableTop, 1575, 270));
    lblNumComeoutRolls[0] = heading(QStringLiteral("Come-out rolls"), Design(lefts[1], TableTop, 1575, 270));
    lblNumPasses[0] = heading(QStringLiteral("Passes"), Design(lefts[2], TableTop, 1575, 270));
    lblNumMisses[0] = heading(QStringLiteral("Misses"), Design(lefts[3], TableTop, 1575, 270));
    // Elements 2 to 12 are the dice totals, 13 to 15 the summary rows. Element 1 stays null in the
    // four arrays, so a loop over them must start at 2 or skip it.
    for (int e = 2; e <= 15; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const int top = TableRowTop(e);
        const QString caption = e <= 12 ? QString::number(e) : e == 13 ? QStringLiteral("Total") : e == 14 ? QStringLiteral("Naturals")
                                                                                                          : QStringLiteral("Points");
        lblComeoutRoll[i] = heading(caption, Design(lefts[0], top, 1575, 270));
        if (e == 13) {
            lblNumComeoutRolls[i] = value(Design(lefts[1], top, 1575, 270), Qt::white, Blue);
            lblNumPasses[i] = value(Design(lefts[2], top, 1575, 270), Qt::white, Blue);
            lblNumMisses[i] = value(Design(lefts[3], top, 1575, 270), Qt::white, Blue);
            continue;
        }
        const bool marked = IsPoint(e) || e == 15;
        lblNumComeoutRolls[i] = value(Design(lefts[1], top, 1575, 270));
        // On the come-out roll 2, 3 and 12 cannot pass, and 7 and 11 cannot miss. Those cells
        // start as dashes and keep them as long as ShowFigures gets an empty text for them.
        const bool noPass = e == 2 || e == 3 || e == 12, noMiss = e == 7 || e == 11;
        lblNumPasses[i] = value(Design(lefts[2], top, 1575, 270), DarkBlue, marked ? BrightCyan : Cyan, noPass ? "--" : "0");
        lblNumMisses[i] = value(Design(lefts[3], top, 1575, 270), DarkBlue, marked ? LightRed : Cyan, noMiss ? "--" : "0");
    }
    // The button covers the first heading with an inset of 15 units: 240 + 15 = 255 and 1575 - 30
    // = 1545. It is created after that label, so Qt stacks it on top.
    cmdUnits = new QPushButton(QStringLiteral("#"), c);
    cmdUnits->setObjectName(QStringLiteral("cmdUnits"));
    cmdUnits->setGeometry(Design(255, 3615, 1545, 240));
    cmdUnits->setFlat(true);
    cmdUnits->setAutoFillBackground(true);
    cmdUnits->setFocusPolicy(Qt::NoFocus);
    cmdUnits->setStyleSheet(QStringLiteral("QPushButton { color: white; background: rgb(0, 0, 255); border: none; }"));
    connect(cmdUnits, &QPushButton::clicked, this, [this] { cmdUnits_Click(); });

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();
    client->Paint = [this](QPainter& p) { Paint(p); };
    // Load comes last, when the labels, the button and the paint callback that the overrides rely
    // on exist.
    Load();
}

// Indexes 0 and 1 are the hand periods; Qt's -1 for no selection passes this test too.
bool frmHands::HandPeriod() const { return selector.cmbHand->currentIndex() < 2; }

void frmHands::SetSelectedPlayersLabel() { selector.SetSelectedPlayersLabel(); }

void frmHands::SetUpWindow()
{
    selector.FillPlayerList();
    SetSelectedPlayersLabel();
    selector.SelectPeriod();
    SetCmdUnitsCaption();
    client->update();
}

void frmHands::SetCmdUnitsCaption() { cmdUnits->setText(Stats.HandsUnits != 0 ? QStringLiteral("%") : QStringLiteral("#")); }

// Any non-zero unit counts as percent and is turned to 0; a 0 becomes FlagOn. FigureHands takes
// the unit as an argument, so the figures have to be computed again.
void frmHands::cmdUnits_Click()
{
    Stats.HandsUnits = Stats.HandsUnits == 0 ? FlagOn : FlagOff;
    SetCmdUnitsCaption();
    ShowFigures();
}

// Sets the note from the current period and touches no list selection.
void frmHands::SelectShooterInList()
{
    // The same note as the Roll Totals window's, its carriage returns shown as line breaks.
    lblExplain->setText(ToQt(RollTotalsNote(selector.cmbHand->currentIndex())));
}

void frmHands::ShowFigures()
{
    const StatPeriod period = selector.cmbHand->currentIndex();
    if (period == 0 || period == 1) SelectShooterInList();
    const HandsFigures f = FigureHands(period, Stats.HandsPlayerMask, Stats.HandsUnits != 0);
    // An empty text leaves the label as it is, which preserves the dashes of the impossible
    // come-out cells. A figure that has to disappear therefore needs a text of its own; an empty
    // one would leave the old figure standing.
    auto set = [](QLabel* l, const std::string& text) {
        if (!text.empty()) l->setText(QString::fromStdString(text));
    };
    set(lblHandTotal, f.HandTotal);
    set(lblTotalRolls, f.TotalRolls);
    set(lblHandMostRolls, f.MostRolls);
    set(lblHandAverageRolls, f.AverageRolls);
    set(lblMostComeoutRolls, f.MostComeOutRolls);
    set(lblAvgComeoutRolls, f.AverageComeOutRolls);
    set(lblHandMostPasses, f.MostPasses);
    set(lblHandAveragePasses, f.AveragePasses);
    set(lblHandMostMisses, f.MostMisses);
    set(lblHandAverageMisses, f.AverageMisses);
    for (std::size_t e = 2; e <= 15; ++e) {
        set(lblNumComeoutRolls[e], f.ComeOutRolls[e]);
        set(lblNumPasses[e], f.Passes[e]);
        set(lblNumMisses[e], f.Misses[e]);
    }
}

void frmHands::ShowPeriodRows()
{
    const bool hand = HandPeriod();
    lblHands[0]->setText(hand ? QStringLiteral("Total rolls") : QStringLiteral("Total hands"));
    // lblHandTotal is left out of this list because it stays visible in both kinds of period; only
    // its caption changes.
    QLabel* values[9] = {lblTotalRolls, lblHandMostRolls, lblHandAverageRolls, lblMostComeoutRolls, lblAvgComeoutRolls,
                         lblHandMostPasses, lblHandAveragePasses, lblHandMostMisses, lblHandAverageMisses};
    for (QLabel* l : values) l->setVisible(!hand);
    // Element 3 is passed over, or leaving a hand period would make that hidden caption visible.
    for (std::size_t i = 1; i <= 10; ++i)
        if (i != 3) lblHands[i]->setVisible(!hand);
    lblExplain->setVisible(hand);
}

void frmHands::Paint(QPainter& p)
{
    // Steps 1 to 3.
    DrawFormFrame(p, client->width(), client->height());
    selector.PaintBevels(p);
    // Step 4. The come-out table.
    const QLabel* first = lblComeoutRoll[0];
    // DrawFormBevel takes left, width, top and height in that order, so the box is measured from
    // the first heading to the bottom right cell.
    const QLabel* last = lblNumMisses[15];
    DrawFormBevel(p, false, 2, first->x(), lblNumMisses[0]->x() + lblNumMisses[0]->width() - first->x(), first->y(),
                  last->y() + last->height() - first->y());
    // Steps 5 and 6. The figure column of the period.
    if (HandPeriod()) {
        DrawFormBevel(p, false, 2, lblHandTotal->x(), lblHandTotal->width(), lblHandTotal->y(), lblHandTotal->height());
    } else {
        DrawFormBevel(p, false, 2, lblHandTotal->x(), lblHandTotal->width(), lblHandTotal->y(),
                      lblHandAverageMisses->y() + lblHandAverageMisses->height() - lblHandTotal->y());
    }
    // Step 7. The groove from the player caption to the period.
    const QLabel* caption = selector.lblPlayer;
    // The groove is a white line at the caption's mid-height with a grey one two pixels above it.
    const int y = caption->y() + caption->height() / 2;
    const int x1 = caption->x() + caption->width() + 2, x2 = selector.cmbHand->x() - 1;
    p.setPen(Qt::white);
    p.drawLine(x1, y, x2, y);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x1, y - 2, x2, y - 2);
}

// Prints what the labels show and computes nothing anew, so the report agrees with the window,
// unit included. In a hand period the nine hidden labels are copied as well; Period tells the
// report which kind it has.
void frmHands::mnuPrint_Click()
{
    HandsReportTexts t;
    auto text = [](const QLabel* l) { return l->text().toStdString(); };
    t.Period = selector.cmbHand->currentIndex();
    t.PeriodName = selector.cmbHand->currentText().toStdString();
    const QLabel* figures[10] = {lblHandTotal,        lblTotalRolls,      lblHandMostRolls,  lblHandAverageRolls,
                                 lblMostComeoutRolls, lblAvgComeoutRolls, lblHandMostPasses, lblHandAveragePasses,
                                 lblHandMostMisses,   lblHandAverageMisses};
    for (std::size_t i = 0; i < 10; ++i) t.Figures[i] = text(figures[i]);
    for (std::size_t e = 0; e < 16; ++e) {
        if (e == 1) continue;
        t.RowCaptions[e] = text(lblComeoutRoll[e]);
        t.ComeOutRolls[e] = text(lblNumComeoutRolls[e]);
        t.Passes[e] = text(lblNumPasses[e]);
        t.Misses[e] = text(lblNumMisses[e]);
    }
    PrintHandsReport(t);
}
