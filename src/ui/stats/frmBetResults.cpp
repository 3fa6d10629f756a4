/*
 * Shows how the chosen bets did for the chosen players and period, and prints the same table. The
 * player and period selector and the bet list are the inputs: a change in either leads to
 * ShowFigures, which turns the list's selection into a string of marks, has FigureBetResults work
 * out the texts and writes them into labels built once by the constructor. The choices live in the
 * global Stats, so SetUpWindow can put them back into the list. Printing calculates nothing; it
 * reads texts and colours back from the labels, so the labels are also the report's data.
 */
#include "ui/stats/frmBetResults.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "stats/BetResultsFigures.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "ui/FormPlacement.h"

namespace {

const QColor Blue(0, 0, 255), Cyan(128, 255, 255), DarkBlue(0, 0, 192), DarkRed(192, 0, 0);
QRect Design(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

// Rows are 15 units higher than their pitch, so each overlaps the next and they share a border.
// Row r starts at 3300 + 255 * r; row 11 starts at 6105 and ends at 6375, from which the window
// height is derived.
constexpr int GridTop = 3300, RowPitch = 255, RowHeight = 270;

// A negative colour means the figure has none of its own: the label then keeps the colour it
// already has, which may come from the figure shown before.
void Show(QLabel* label, const FigureText& figure)
{
    label->setText(QString::fromStdString(figure.Text));
    if (figure.Color >= 0) SetLabelColor(label, ColorOf(figure.Color));
}

}  // namespace

// The order of the tests matters: 0 of 0 reads "No bets selected" and 1 of 1 reads "1 bet
// selected", not "All bets selected".
QString SelectedBetsCaption(int selected, int total)
{
    if (selected == 0) return QStringLiteral("No bets selected");
    if (selected == 1) return QStringLiteral("1 bet selected");
    if (selected == total) return QStringLiteral("All bets selected");
    return QString::number(selected) + QStringLiteral(" bets selected");
}

frmBetResults::frmBetResults(QWidget* owner)
    : StatsWindow(QStringLiteral("Bet Results"), 322, RefreshWindow::BetResults,
                  {&Stats.BetResultsWindowOpen, &Stats.BetResultsWindowLeft, &Stats.BetResultsWindowTop, nullptr, nullptr},
                  QSize(Px(9588) - 8, Px(GridTop + RowPitch * 11 + RowHeight) + 16), false, owner)
{
    setObjectName(QStringLiteral("frmBetResults"));
    QWidget* c = client;
    // The selector gets the addresses of the Stats fields, not copies, so it works on the same
    // mask and period that this window tests.
    selector.Mask = &Stats.BetResultsPlayerMask;
    selector.Period = &Stats.BetResultsPeriod;
    selector.Create(c, Design(240, 240, 2175, 285), Design(240, 720, 2175, 0), Design(3795, 210, 1875, 312));
    selector.PlayersChanged = [this] {
        SetSelectedPlayersLabel();
        ShowFigures();
    };
    // With a mask of 0 no player is selected, and choosing a period leaves the figures as they
    // are. PlayersChanged has no such test, so it recalculates for an empty choice too.
    selector.PeriodChosen = [this] {
        if (Stats.BetResultsPlayerMask > 0) ShowFigures();
    };

    QFont valueFont(QStringLiteral("Arial"));
    valueFont.setPointSizeF(9.6);
    valueFont.setBold(true);
    auto caption = [c](const char* text, QRect place) {
        return MakeLabel(c, QString::fromLatin1(text), place, Qt::white, Blue, Qt::AlignCenter, true);
    };
    auto value = [c, &valueFont](QRect place, QColor text = DarkBlue) {
        QLabel* l = MakeLabel(c, QString(), place, text, Cyan, Qt::AlignCenter, true);
        l->setFont(valueFont);
        return l;
    };

    lblBets = caption("No bets selected", Design(7035, 240, 2295, 285));
    lstBets = new QListWidget(c);
    lstBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstBets->setFrameStyle(QFrame::NoFrame);
    // Load step 3: the list ends one grid row above the grid.
    lstBets->setGeometry(Px(7035), Px(720), Px(2295), Px(GridTop) - Px(720) - Px(RowHeight));
    // Load step 2: entry i - 1 is bet slot i.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
        lstBets->addItem(QString::fromStdString(Core.BetNames[static_cast<std::size_t>(slot)]));
    // QLabel has no double-click signal, so the window watches the caption's events and handles
    // the double click in eventFilter.
    lblBets->installEventFilter(this);
    FollowSelection(lstBets, [this] { lstBets_MouseUp(); });

    // The decisions grid.
    const char* headings[12] = {"Decisions",   "Total #",    "Total $",     "High $",       "Low $",        "Average $",
                                "Last $",      "Last roll #", "Last roll $", "Avg # / hour", "Avg $ / hour", "Expctd value $"};
    const int lefts[6] = {240, 1665, 3195, 4725, 6255, 7785};
    // Row 0 holds the column headings, so index 0 of the column arrays is a caption and figures
    // start at index 1. ShowFigures and the report rely on the same numbering.
    for (int r = 0; r < 12; ++r) {
        const int top = GridTop + RowPitch * r;
        const auto i = static_cast<std::size_t>(r);
        lblLeftSide[i] = caption(headings[r], Design(lefts[0], top, 1440, RowHeight));
        if (r == 0) {
            SetLabelColor(lblLeftSide[0], QColor(0, 255, 255));
            lblWagers[0] = caption("Wagers", Design(lefts[1], top, 1545, RowHeight));
            lblWins[0] = caption("Wins", Design(lefts[2], top, 1545, RowHeight));
            lblLosses[0] = caption("Losses", Design(lefts[3], top, 1545, RowHeight));
            lblNet[0] = caption("Net", Design(lefts[4], top, 1545, RowHeight));
            lblNetPct[0] = caption("Net %", Design(lefts[5], top, 1545, RowHeight));
            continue;
        }
        lblWagers[i] = value(Design(lefts[1], top, 1545, RowHeight));
        lblWins[i] = value(Design(lefts[2], top, 1545, RowHeight));
        lblLosses[i] = value(Design(lefts[3], top, 1545, RowHeight), DarkRed);
        lblNet[i] = value(Design(lefts[4], top, 1545, RowHeight));
        lblNetPct[i] = value(Design(lefts[5], top, 1545, RowHeight));
    }
    // The expected value row has figures under Net and Net % only. ShowFigures fills these three
    // columns just up to row 10, so the dashes stay.
    for (QLabel* l : {lblWagers[11], lblWins[11], lblLosses[11]}) {
        l->setText(QStringLiteral("---"));
        SetLabelColor(l, QColor(0, 0, 0));
    }

    // Load step 4: "On the table", stacked upwards from the bottom of the bet list.
    const char* blockTexts[5] = {"On the table", "Current #", "Current $", "Last roll #", "Last roll $"};
    // Addresses of the label members, in row order, so that the loop below can both create each
    // label and store it in its member.
    QLabel** values[5] = {&Label7, &lblCurrentNum, &lblCurrentDollar, &lblLastRollNum, &lblLastRollDollar};
    const int rowHeight = Px(RowHeight);
    // The lowest row ends level with the bottom of the bet list, hence the loop running from row 4
    // up to row 0. The captions take lblLeftSide 12 to 16, after the twelve of the grid.
    int top = lstBets->y() + lstBets->height() - rowHeight;
    for (int r = 4; r >= 0; --r) {
        const auto i = static_cast<std::size_t>(12 + r);
        const QRect left(Px(3195), top, Px(1545), rowHeight), right(Px(4725), top, Px(1545), rowHeight);
        lblLeftSide[i] = MakeLabel(c, QString::fromLatin1(blockTexts[r]), left, Qt::white, Blue, Qt::AlignCenter, true);
        *values[r] = r == 0 ? MakeLabel(c, QStringLiteral("Wagers"), right, Qt::white, Blue, Qt::AlignCenter, true) : value(right);
        // One pixel less than a full row, so neighbours share a border: with rows 18 pixels high,
        // each starts 17 above the one below it.
        top = top - rowHeight + 1;
    }
    SetLabelColor(lblLeftSide[12], QColor(0, 255, 255));

    mnuPrint = menuBar->addAction(QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    AddHelpMenu();
    client->Paint = [this](QPainter& p) { Paint(p); };
    // Comes last, when every control that SetUpWindow, ShowFigures and Paint use exists.
    Load();
}

bool frmBetResults::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblBets && event->type() == QEvent::MouseButtonDblClick) {
        SelectEveryEntry(lstBets);
        lstBets_MouseUp();
        return true;
    }
    return StatsWindow::eventFilter(watched, event);
}

void frmBetResults::SetSelectedPlayersLabel() { selector.SetSelectedPlayersLabel(); }

void frmBetResults::SetSelectedBetsLabel()
{
    lblBets->setText(SelectedBetsCaption(static_cast<int>(lstBets->selectedItems().size()), lstBets->count()));
}

// Stores the whole list as one character per entry, 'S' for selected and '0' for not: entries 1
// and 3 of 4 give "S0S0". The string is rebuilt from scratch, so it doesn't matter which entry
// changed.
void frmBetResults::lstBets_MouseUp()
{
    SetSelectedBetsLabel();
    std::string selection;
    selection.reserve(static_cast<std::size_t>(lstBets->count()));
    for (int i = 0; i < lstBets->count(); ++i) selection += lstBets->item(i)->isSelected() ? 'S' : '0';
    Stats.BetResultsSelection = selection;
    ShowFigures();
}

void frmBetResults::SetUpWindow()
{
    selector.FillPlayerList();
    SetSelectedPlayersLabel();
    // Bets stay selected across refreshes; only the stored choices are added (selecting from
    // code is not the user's change: the stored selection stays as it is).
    const QSignalBlocker quiet(lstBets);
    // This is a reference to the stored string, not a copy. If lstBets_MouseUp ran during the loop
    // it would overwrite the string being read: "S0S" would become "S00" after the first entry and
    // the third bet would be lost. An empty or shorter string simply ends the loop early.
    const std::string& selection = Stats.BetResultsSelection;
    for (int i = 0; i < lstBets->count() && i < static_cast<int>(selection.size()); ++i)
        if (selection[static_cast<std::size_t>(i)] == 'S') lstBets->item(i)->setSelected(true);
    // The list's signals are blocked here, so the caption is brought up to date by hand.
    SetSelectedBetsLabel();
    selector.SelectPeriod();
    client->update();
}

void frmBetResults::ShowFigures()
{
    std::string bets;
    bets.reserve(static_cast<std::size_t>(lstBets->count()));
    // The marks come from the list itself rather than from Stats, so the figures match what is
    // highlighted.
    for (int i = 0; i < lstBets->count(); ++i) bets += lstBets->item(i)->isSelected() ? 'S' : '0';
    const BetResultsFigures f = FigureBetResults(selector.cmbHand->currentIndex(), selector.SelectedSeats(), bets);
    lblCurrentNum->setText(QString::fromStdString(f.CurrentNum));
    lblCurrentDollar->setText(QString::fromStdString(f.CurrentDollar));
    lblLastRollNum->setText(QString::fromStdString(f.LastRollNum));
    lblLastRollDollar->setText(QString::fromStdString(f.LastRollDollar));
    for (std::size_t r = 1; r <= 10; ++r) {
        lblWagers[r]->setText(QString::fromStdString(f.Wagers[r]));
        lblWins[r]->setText(QString::fromStdString(f.Wins[r]));
        lblLosses[r]->setText(QString::fromStdString(f.Losses[r]));
    }
    // Net and Net % run one row further than the other columns, to the expected value, and go
    // through Show because they carry a colour.
    for (std::size_t r = 1; r <= 11; ++r) {
        Show(lblNet[r], f.Net[r]);
        Show(lblNetPct[r], f.NetPercent[r]);
    }
}

void frmBetResults::Paint(QPainter& p)
{
    auto bevel = [&p](const QWidget* w) { DrawFormBevel(p, false, 2, w->x(), w->width(), w->y(), w->height()); };
    // Draws one bevel round a group of labels, from the left top of the first to the right bottom
    // of the last. A first label at x 16 and a last one at x 519, 103 wide, give a width of 622 -
    // 16 = 606.
    auto block = [&p](const QWidget* topLeft, const QWidget* bottomRight) {
        const int right = bottomRight->x() + bottomRight->width(), bottom = bottomRight->y() + bottomRight->height();
        DrawFormBevel(p, false, 2, topLeft->x(), right - topLeft->x(), topLeft->y(), bottom - topLeft->y());
    };
    // Step 1.
    selector.PaintBevels(p);
    bevel(lblBets);
    bevel(lstBets);
    block(lblLeftSide[12], lblLastRollDollar);
    block(lblLeftSide[0], lblNetPct[11]);
    // Step 2.
    DrawFormFrame(p, client->width(), client->height());
    // Step 3. The engraved rules from the player caption to the period and on to the bets.
    const QLabel* caption = selector.lblPlayer;
    const int y = caption->y() + caption->height() / 2;
    const QComboBox* period = selector.cmbHand;
    // The grey line lies two pixels above the white one, and the row between them is left
    // untouched, which gives the engraved look.
    auto rule = [&p, y](int x1, int x2) {
        p.setPen(Qt::white);
        p.drawLine(x1, y, x2, y);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x1, y - 2, x2, y - 2);
    };
    rule(caption->x() + caption->width() + 2, period->x() - 1);
    rule(period->x() + period->width(), lblBets->x() - 3);
}

void frmBetResults::mnuPrint_Click()
{
    // Step 1. Nothing to print without a bet.
    if (lstBets->selectedItems().isEmpty()) {
        AskUser("You need to select one or more bets to print.", "Print Bet Results", 554, 1);
        lstBets->setFocus();
        return;
    }
    BetResultsReportTexts t;
    auto text = [](const QLabel* l) { return l->text().toStdString(); };
    // Packs the label's text colour with red in the lowest byte, then green, then blue: dark red
    // (192, 0, 0) becomes 192 and dark blue (0, 0, 192) becomes 12582912. The colour is read from
    // the WindowText role of the palette.
    auto cell = [&text](const QLabel* l) {
        const QColor c = l->palette().color(QPalette::WindowText);
        return BetResultsReportTexts::Cell{text(l), c.red() | (c.green() << 8) | (c.blue() << 16)};
    };
    t.PeriodName = selector.cmbHand->currentText().toStdString();
    for (int i = 0; i < lstBets->count(); ++i)
        if (lstBets->item(i)->isSelected()) t.Bets.push_back(i + 1);
    // Must keep the row order used in the constructor, since value r is paired with caption 12 +
    // r.
    const QLabel* values[5] = {Label7, lblCurrentNum, lblCurrentDollar, lblLastRollNum, lblLastRollDollar};
    for (std::size_t r = 0; r < 5; ++r) {
        t.BlockCaptions[r] = text(lblLeftSide[12 + r]);
        t.BlockValues[r] = text(values[r]);
    }
    for (std::size_t r = 0; r < 12; ++r) {
        t.RowHeadings[r] = text(lblLeftSide[r]);
        t.Grid[r] = {cell(lblWagers[r]), cell(lblWins[r]), cell(lblLosses[r]), cell(lblNet[r]),
                     cell(lblNetPct[r])};
    }
    PrintBetResultsReport(t);
}
