/*
 * Builds a grid of labels once, then keeps it current by changing the labels' text and colour. The
 * selector writes its choices through pointers into the shared Stats state, and a change of
 * players or period leads to ShowFigures, which has the statistics engine work out a fresh set of
 * figures and copies them label by label. SetUpWindow refills the selector and rewords the
 * captions that depend on the comp basis. Painting takes the frames from the labels' own
 * positions, and printing reads the labels back, so the report carries the texts on screen.
 */
#include "ui/stats/frmSummary.h"

#include <QPainter>

#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "stats/SummaryFigures.h"
#include "ui/FormPlacement.h"

namespace {

const QColor Blue(0, 0, 255), Cyan(128, 255, 255), DarkBlue(0, 0, 192), DarkRed(192, 0, 0);
QRect Design(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }
// Adding a half and cutting off the fraction rounds to the nearest whole for values from zero up,
// so 2.5 gives 3 and a whole number stays as it is.
int R(double v) { return static_cast<int>(v + 0.5); }

void Show(QLabel* label, const FigureText& figure)
{
    label->setText(QString::fromStdString(figure.Text));
    // A negative Color means the figure has no colour of its own: the label keeps the one it has,
    // which may come from an earlier figure.
    if (figure.Color >= 0) SetLabelColor(label, ColorOf(figure.Color));
}

}  // namespace

// The height follows from the grid: the last row starts at 6450 and is 270 high, so it ends at
// 6720, and ten pixels are added below it. The selector gets its Stats pointers before Create
// builds its controls.
frmSummary::frmSummary(QWidget* owner)
    : StatsWindow(QStringLiteral("Summary"), 305, RefreshWindow::Summary,
                  {&Stats.SummaryWindowOpen, &Stats.SummaryWindowLeft, &Stats.SummaryWindowTop, nullptr, nullptr},
                  QSize(Px(9684) - 8, Px(6720) + 10), false, owner)
{
    setObjectName(QStringLiteral("frmSummary"));
    QWidget* c = client;
    selector.Mask = &Stats.SummaryPlayerMask;
    selector.Period = &Stats.SummaryPeriod;
    selector.Create(c, Design(240, 240, 2175, 285), Design(240, 720, 2175, 0), Design(4848, 210, 2316, 312));
    selector.PlayersChanged = [this] {
        SetSelectedPlayersLabel();
        ShowFigures();
    };
    selector.PeriodChosen = [this] {
        client->update();
        ShowFigures();
    };
    QFont valueFont(QStringLiteral("Arial"));
    valueFont.setPointSizeF(9.6);
    valueFont.setBold(true);
    auto caption = [c](const char* text, QRect place) {
        return MakeLabel(c, QString::fromLatin1(text), place, Qt::white, Blue, Qt::AlignCenter, true);
    };
    // Captures valueFont by reference, which holds because the helper is called only inside this
    // constructor.
    auto value = [c, &valueFont](QRect place, QColor text = DarkBlue) {
        QLabel* l = MakeLabel(c, QString(), place, text, Cyan, Qt::AlignCenter, true);
        l->setFont(valueFont);
        return l;
    };
    lblTableTitle = MakeLabel(c, QStringLiteral("Table"), Design(3312, 630, 1548, 270), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblPlayerTitle = MakeLabel(c, QStringLiteral("Player(s)"), Design(7152, 630, 1548, 270), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblPercent = MakeLabel(c, QStringLiteral("100%"), Design(8775, 975, 825, 270), QColor(0, 0, 0), QColor(), Qt::AlignCenter);
    lblPercent->setFont(valueFont);

    // The upper block.
    const char* upper[4] = {"Total rolls", "Rolls / hour", "Sim hours", "Total hands"};
    // Pointers to the member pointers let the loop fill named members. Rows are 255 apart but 270
    // high, so neighbours overlap by 15 units and leave no gap; the four tops are 960, 1215, 1470
    // and 1725.
    QLabel** tableValues[4] = {&lblTotalRollsTable, &lblRollsPerHourTable, &lblSimHoursTable, &lblTotalHandsTable};
    QLabel** playerValues[4] = {&lblTotalRollsPlayer, &lblRollsPerHourPlayer, &lblSimHoursPlayer, &lblTotalHandsPlayer};
    for (int i = 0; i < 4; ++i) {
        const int top = 960 + 255 * i;
        *tableValues[i] = value(Design(3312, top, 1548, 270));
        lblSummary[static_cast<std::size_t>(i)] = caption(upper[i], Design(4848, top, 2316, 270));
        *playerValues[i] = value(Design(7152, top, 1548, 270));
    }
    // Bankroll.
    struct Row {
        // Slot in lblSummary, which differs from the row on screen: the fifth row, the current
        // bankroll, sits in slot 6, and ShowFigures rewrites that caption by this number.
        int Index;
        const char* Text;
        QLabel** Value;
    };
    const Row bankroll[5] = {{4, "Beginning bankroll", &lblBankrollBeginning}, {5, "High bankroll", &lblBankrollHigh},
                             {7, "Low bankroll", &lblBankrollLow},             {8, "Average bankroll", &lblBankrollAverage},
                             {6, "Current bankroll", &lblBankrollCurrent}};
    for (int i = 0; i < 5; ++i) {
        const int top = 2280 + 255 * i;
        lblSummary[static_cast<std::size_t>(bankroll[i].Index)] = caption(bankroll[i].Text, Design(4848, top, 2316, 270));
        *bankroll[i].Value = value(Design(7152, top, 1548, 270));
    }
    // Comps.
    const int compCaption[7] = {0, 1, 2, 4, 3, 5, 9};
    const char* compTexts[7] = {"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
                                "Theoretical vig $", "Comp rate %", "Total comp value $"};
    for (int i = 0; i < 7; ++i) {
        const int top = 3855 + 255 * i;
        // Captions go to Label39 by slot and values to lblCompdata by row. Row 3 has its caption
        // in slot 4 and row 4 in slot 3, and the last row uses slot 9, so slots 6 to 8 stay null.
        Label39[static_cast<std::size_t>(compCaption[i])] = caption(compTexts[i], Design(4848, top, 2316, 270));
        lblCompdata[static_cast<std::size_t>(i)] = value(Design(7152, top, 1548, 270));
    }
    // Decisions.
    const int lefts[6] = {240, 1776, 3312, 4848, 6384, 7920};
    lblSummary[9] = caption("Decisions", Design(lefts[0], 5940, 1548, 270));
    SetLabelColor(lblSummary[9], QColor(0, 255, 255));
    // Slots 12, 17 and 18 of lblSummary are never filled, so a loop over the whole array must test
    // for null.
    const int headingIndex[5] = {13, 14, 15, 16, 19};
    const char* headings[5] = {"Wagers", "Wins", "Losses", "Net", "Net %"};
    for (int j = 0; j < 5; ++j)
        lblSummary[static_cast<std::size_t>(headingIndex[j])] = caption(headings[j], Design(lefts[j + 1], 5940, 1548, 270));
    lblSummary[10] = caption("Total #", Design(lefts[0], 6195, 1548, 270));
    lblSummary[11] = caption("Total $", Design(lefts[0], 6450, 1548, 270));
    // Both arrays follow the order of the headings; column 2, the losses, is the one that starts
    // in red.
    QLabel** counts[5] = {&lblNumBetsDecided, &lblNumBetsWon, &lblNumBetsLost, &lblNumBetsNet, &lblNumBetsNetPercentage};
    QLabel** amounts[5] = {&lblAmountBetsMade, &lblAmountBetsWon, &lblAmountBetsLost, &lblAmountBetsNet, &lblAmountBetsNetPercentage};
    for (int j = 0; j < 5; ++j) {
        *counts[j] = value(Design(lefts[j + 1], 6195, 1548, 270), j == 2 ? DarkRed : DarkBlue);
        *amounts[j] = value(Design(lefts[j + 1], 6450, 1548, 270), j == 2 ? DarkRed : DarkBlue);
    }

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();
    client->Paint = [this](QPainter& p) { Paint(p); };
    // Has to stay last: SetUpWindow, ShowFigures and Paint use the labels, the selector and the
    // callbacks made above without testing for null.
    Load();
}

// Adds the column title to the selector's own label. The title goes by the number of selected list
// items, so none or one gives "Player" and two or more give "Players".
void frmSummary::SetSelectedPlayersLabel()
{
    selector.SetSelectedPlayersLabel();
    lblPlayerTitle->setText(selector.lstPlayer->selectedItems().size() < 2 ? QStringLiteral("Player") : QStringLiteral("Players"));
}

void frmSummary::SetUpWindow()
{
    // Step 1.
    selector.FillPlayerList();
    // Needs the filled list, because the title depends on how many of its items are selected.
    SetSelectedPlayersLabel();
    selector.SelectPeriod();
    // Step 2. The comp basis in force.
    const std::array<std::string, 3> captions = SummaryCompCaptions();
    // The three captions come in row order, not slot order: the second belongs to slot 4 and the
    // third to slot 3, as laid out in the constructor.
    Label39[0]->setText(QString::fromStdString(captions[0]));
    Label39[4]->setText(QString::fromStdString(captions[1]));
    Label39[3]->setText(QString::fromStdString(captions[2]));
    // Step 3.
    client->update();
}

// Takes the period from the combo box's index, which Qt gives as -1 when nothing is chosen, and
// the players from the mask in Stats that the selector shares.
void frmSummary::ShowFigures()
{
    const SummaryFigures f = FigureSummary(selector.cmbHand->currentIndex(), Stats.SummaryPlayerMask);
    Show(lblTotalRollsTable, f.TotalRollsTable);
    Show(lblTotalRollsPlayer, f.TotalRollsPlayer);
    Show(lblPercent, f.Percent);
    Show(lblRollsPerHourTable, f.RollsPerHourTable);
    Show(lblRollsPerHourPlayer, f.RollsPerHourPlayer);
    Show(lblSimHoursTable, f.SimHoursTable);
    Show(lblSimHoursPlayer, f.SimHoursPlayer);
    Show(lblTotalHandsTable, f.TotalHandsTable);
    Show(lblTotalHandsPlayer, f.TotalHandsPlayer);
    // This caption varies with the figures, so it is set along with them; only its text changes,
    // not its colour.
    lblSummary[6]->setText(QString::fromStdString(f.LastBankrollCaption));
    Show(lblBankrollBeginning, f.BankrollBeginning);
    Show(lblBankrollHigh, f.BankrollHigh);
    Show(lblBankrollLow, f.BankrollLow);
    Show(lblBankrollAverage, f.BankrollAverage);
    Show(lblBankrollCurrent, f.BankrollCurrent);
    for (std::size_t i = 0; i < 7; ++i) Show(lblCompdata[i], f.CompData[i]);
    Show(lblNumBetsDecided, f.NumBetsDecided);
    Show(lblNumBetsWon, f.NumBetsWon);
    Show(lblNumBetsLost, f.NumBetsLost);
    Show(lblNumBetsNet, f.NumBetsNet);
    Show(lblNumBetsNetPercentage, f.NumBetsNetPercentage);
    Show(lblAmountBetsMade, f.AmountBetsMade);
    Show(lblAmountBetsWon, f.AmountBetsWon);
    Show(lblAmountBetsLost, f.AmountBetsLost);
    Show(lblAmountBetsNet, f.AmountBetsNet);
    Show(lblAmountBetsNetPercentage, f.AmountBetsNetPercentage);
}

void frmSummary::Paint(QPainter& p)
{
    DrawFormFrame(p, client->width(), client->height());
    selector.PaintBevels(p);
    // Frames a group from the left edge of one label and the top of another to the lower right
    // corner of the last. For the decisions, in design units, that is 240 to 7920 + 1548 = 9468
    // across and 5940 to 6450 + 270 = 6720 down. Since the labels are read at each paint, moving
    // one moves its frame.
    auto block = [&p](QLabel* first, QLabel* last, QLabel* leftOf, QLabel* topOf) {
        const int left = leftOf->x(), top = topOf->y();
        DrawFormBevel(p, false, 2, left, R(last->x()) + R(last->width()) - R(left), top, R(last->y()) + R(last->height()) - R(top));
        (void)first;
    };
    // Steps 4 to 7.
    block(lblTotalRollsTable, lblTotalHandsPlayer, lblTotalRollsTable, lblTotalRollsTable);
    block(lblSummary[4], lblBankrollCurrent, lblSummary[4], lblSummary[4]);
    block(Label39[0], lblCompdata[6], Label39[0], lblCompdata[0]);
    block(lblSummary[9], lblAmountBetsNetPercentage, lblSummary[9], lblSummary[19]);
    // Step 8. The engraved connector.
    const QLabel* caption = selector.lblPlayer;
    // The connector runs at the caption's mid-height, from two pixels past its right edge to one
    // pixel short of the combo box. The grey line two pixels above the white one makes it look cut
    // in.
    const int y = caption->y() + caption->height() / 2;
    const int x1 = caption->x() + caption->width() + 2, x2 = selector.cmbHand->x() - 1;
    p.setPen(Qt::white);
    p.drawLine(x1, y, x2, y);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x1, y - 2, x2, y - 2);
}

// Copies what the labels show and works out nothing anew, so the figures must have been shown
// before. The order inside each list is the order of rows or columns on screen.
void frmSummary::mnuPrint_Click()
{
    SummaryReportTexts t;
    auto text = [](QLabel* l) { return l->text().toStdString(); };
    t.PlayerCaption = text(selector.lblPlayer);
    t.PeriodName = selector.cmbHand->currentText().toStdString();
    t.TableTitle = text(lblTableTitle);
    t.PlayerTitle = text(lblPlayerTitle);
    t.Percent = text(lblPercent);
    t.TableRolls = {text(lblTotalRollsTable), text(lblRollsPerHourTable), text(lblSimHoursTable), text(lblTotalHandsTable)};
    t.PlayerRolls = {text(lblTotalRollsPlayer), text(lblRollsPerHourPlayer), text(lblSimHoursPlayer), text(lblTotalHandsPlayer)};
    t.LastBankrollCaption = text(lblSummary[6]);
    t.Bankroll = {text(lblBankrollBeginning), text(lblBankrollHigh), text(lblBankrollLow), text(lblBankrollAverage),
                  text(lblBankrollCurrent)};
    // SetUpWindow can reword this caption, so the report takes it from the label.
    t.TheoreticalVigCaption = text(Label39[3]);
    for (std::size_t i = 0; i < 7; ++i) t.Comps[i] = text(lblCompdata[i]);
    t.DecisionCaptions = {text(lblSummary[9]), text(lblSummary[10]), text(lblSummary[11])};
    t.DecisionHeadings = {text(lblSummary[13]), text(lblSummary[14]), text(lblSummary[15]), text(lblSummary[16]), text(lblSummary[19])};
    t.CountRow = {text(lblNumBetsDecided), text(lblNumBetsWon), text(lblNumBetsLost), text(lblNumBetsNet), text(lblNumBetsNetPercentage)};
    t.AmountRow = {text(lblAmountBetsMade), text(lblAmountBetsWon), text(lblAmountBetsLost), text(lblAmountBetsNet),
                   text(lblAmountBetsNetPercentage)};
    PrintSummaryReport(t);
}
