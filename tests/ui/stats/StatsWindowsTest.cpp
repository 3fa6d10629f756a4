/*
 * Runs the statistics windows on a seeded table with two players and checks their texts, drawn
 * pixels, menus, stored settings and PDF pages. The table is written straight into the global game
 * state, the rolls go through the real roll cycle, and the windows take their figures from that
 * same state. Checks run both ways: a test changes the globals and asks the window to show them,
 * or works a control and reads what it stored. The order matters: stored selections are set before
 * the window opens, and after a run the refresh needs some time in the event loop before labels
 * are read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "stats/RollTotals.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedMessageBox.h"
#include "ui/stats/frmBankroll.h"
#include "ui/stats/frmRollFreqs.h"
#include "ui/stats/frmRollTotals.h"
#include "ui/stats/frmSummary.h"
#include "ui/stats/StatsWindows.h"
#include "ui/stats/StatsWindowFixture.h"

namespace {

// The cast lets signed seat and slot numbers index the state arrays without sign warnings. A
// negative number would turn into a huge index, so callers pass zero or more.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Puts a bet on the table by writing the state directly, so the bankroll is left as it is. The
// amount is added to the seat's total but assigned to the slot: a second call for the same slot
// would count the first amount in the total although the slot no longer holds it. Use each slot
// once per seat.
void PlaceBet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = 1;
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

// Two seated players with bets that are made again when decided.
void SetUpTable()
{
    // The state is global and outlives a test, so the reset comes first and everything below
    // builds on it.
    ResetAllState();
    Dice.RngChoice = 3;
    // A fixed start value, so that the dice do not differ from one run of the tests to the next.
    Ran2(-4242);
    for (SeatIndex seat : {1, 2}) {
        Game.PlayerNames[Ix(seat)] = seat == 1 ? "Ann" : "Bob";
        AddPlayerStatistics(seat, Dollars(1000));
        Game.Bankroll[Ix(seat)] = Dollars(1000);
        // Seat 0 holds the pattern for the come-out settings. Its slots 1 to 100 are copied to the
        // seat, since the seats are filled here by hand.
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
        AutoPlay.WinningBetRule[Ix(seat)] = 2;
        AutoPlay.LosingBetRule[Ix(seat)] = 2;
    }
    Game.Shooter = 1;
    Dice.OriginalShooter = 1;
    // Ann has 10 on slot 43 and 12 on slot 33, 22 in total; Bob has 10 on slot 46. The Bet Results
    // test relies on slot 43 holding exactly Ann's 10 dollars.
    PlaceBet(1, 43, 10);
    PlaceBet(1, 33, 12);
    PlaceBet(2, 46, 10);
    Stats.BankrollGraphPlayer = 1;
}

// Adds the seeded table and the print clean-up to the common fixture. The windows are created with
// new and not deleted by the tests; the common TearDown finds them among the top-level widgets and
// closes them, including those that were not shown.
class StatsWindows : public StatsWindowFixture {
protected:
    void SetUp() override
    {
        SetUpTable();
        StatsWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // The windows close first, while whatever they use is still installed. The print device
        // and the PDF path outlive a test as well, so both are reset for the next one.
        StatsWindowFixture::TearDown();
        InstallPrintDevice(nullptr);
        PrintToPdfFile("");
    }
    // A few rolls through the real roll cycle, the windows following.
    static void RollSome(int rolls)
    {
        Dice.Throttle = 0;
        // The number of rolls is passed as a money amount: RollSome(60) sets Dollars(60), and the
        // run ends after 60 rolls.
        Dice.AutoStopInterval = Dollars(rolls);
        Game.AutoRollActive = FlagOn;
        Game.HyperDriveActive = FlagOn;
        // Returns when the run is over. Both flags must be set before the call, and they are
        // cleared after it so that the rest of the test sees no run under way.
        RollDice();
        Game.AutoRollActive = 0;
        Game.HyperDriveActive = 0;
        // The windows show what they gathered during the run at their next refresh tick.
        QTest::qWait(150);
    }
};

// Starts a run with the button and stops it with the same button from a timer. This works because
// the roll loop's yields process events, so the timer can fire while the first click has not
// returned yet.
TEST_F(StatsWindows, BankrollButtonStartsAndStopsHyperDriveAtOnce)
{
    // Bankrolls that last: only the button may stop the run, however slowly the machine
    // rolls until the timer fires.
    for (SeatIndex seat : {1, 2}) Game.Bankroll[Ix(seat)] = Dollars(5000000);
    auto* window = new frmBankroll();
    window->show();
    Dice.Throttle = 0;
    // Throttle was written directly and not through the scroll bar, so the window has to be told
    // to bring its controls into line.
    window->SetUpWindow();
    EXPECT_EQ(window->cmdHyperDriveActive->text(), QStringLiteral("Start &Hyper-Drive"));
    // Stays at -1 if the timer does not fire during the run, and the check for more than 0 rolls
    // then fails.
    std::int32_t rollsAtStop = -1;
    QString captionWhileRunning;
    // Must be set before the click below, which does not return until the run has ended.
    QTimer::singleShot(150, window, [&] {
        captionWhileRunning = window->cmdHyperDriveActive->text();
        // Read before the stopping click: if the loop made one more roll after it, the count
        // compared below would differ.
        rollsAtStop = TableSessionRolls();
        window->cmdHyperDriveActive->click();
    });
    window->cmdHyperDriveActive->click();      // returns when the run has stopped
    EXPECT_EQ(captionWhileRunning, QStringLiteral("Stop &Hyper-Drive"));
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_GT(rollsAtStop, 0);
    EXPECT_EQ(TableSessionRolls(), rollsAtStop);   // not one roll after the stop
    EXPECT_EQ(window->cmdHyperDriveActive->text(), QStringLiteral("Start &Hyper-Drive"));
    // The window caught up with the run once it ended.
    QCoreApplication::processEvents();
    QTest::qWait(150);
    // The label groups thousands, so 1,234 has its comma removed before it is compared with 1234.
    EXPECT_EQ(window->lblNumRolls->text().remove(','), QString::number(rollsAtStop));
}

// Pins the border between the two kinds of run: 12 is Auto-Roll, 11 is still Hyper-Drive.
// SetThrottle has to change both the stored throttle and the caption of the button.
TEST_F(StatsWindows, ThrottleAtTwelveIsAutoRoll)
{
    auto* window = new frmBankroll();
    window->show();
    window->hsbThrottle->SetThrottle(12);
    EXPECT_EQ(Dice.Throttle, 12);
    EXPECT_EQ(window->cmdHyperDriveActive->text(), QStringLiteral("Start &Auto-Roll"));
    window->hsbThrottle->SetThrottle(11);
    EXPECT_EQ(window->cmdHyperDriveActive->text(), QStringLiteral("Start &Hyper-Drive"));
}

// The window is shown before the rolls, so the graph has to grow from the refreshes of the run and
// not from the drawing at opening.
TEST_F(StatsWindows, BankrollGraphFollowsTheRolls)
{
    auto* window = new frmBankroll();
    window->resize(700, 480);
    window->show();
    QCoreApplication::processEvents();
    RollSome(60);
    EXPECT_EQ(Stats.BankrollGraphCount, 60);
    EXPECT_EQ(window->lblNumRolls->text(), QStringLiteral("60"));
    // Seated after the page began: point 1 reads roll 0 until the next page.
    EXPECT_EQ(window->lblRollsLeft->text(), QStringLiteral("0"));
    // The line colour of the black scheme is on the picture.
    const QImage picture = window->picBankrollGraph->Visible;
    bool line = false;
    // Looks for one pixel of exactly this green. Both loop conditions test the flag, so the first
    // hit ends the inner and the outer loop.
    for (int x = 0; x < picture.width() && !line; ++x)
        for (int y = 0; y < picture.height() && !line; ++y) line = picture.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(line);
    window->close();
    // No events are processed in between: the open flag has to drop within close() itself.
    EXPECT_EQ(Stats.BankrollWindowOpen, 0);
}

// Follows the window from mode to mode and from one player selection to the next. RowMap[0] serves
// as the sign of the mode, 11 at the start and 36 in mode 2.
TEST_F(StatsWindows, RollTotalsShowsTheRowsOfItsMode)
{
    auto* window = new frmRollTotals();
    window->show();
    RollSome(40);
    EXPECT_EQ(RollTotals.RowMap[0], 11);
    EXPECT_EQ(window->lblTotalRolls->text(), QStringLiteral("40"));
    window->mnuDisplayTotals[2]->trigger();
    EXPECT_EQ(Stats.RollTotalsMode, 2);
    EXPECT_EQ(RollTotals.RowMap[0], 36);
    int checked = 0;
    // The modes exclude each other, so choosing one must take the check mark off the one before.
    // The sum would be 2 if the old mark stayed.
    for (QAction* a : window->mnuDisplayTotals) checked += a->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    // The players and the period: Bob alone, his hands only.
    window->selector.lstPlayer->item(1)->setSelected(true);
    // Selecting an entry from code brings no mouse release or key press, so the test asks for the
    // rebuild that would follow one.
    window->selector.RebuildMask();
    // The mask has one bit for each seat, numbered by the seat. Bob is list entry 1 but sits at
    // seat 2, so the mask is 1 << 2 = 4.
    EXPECT_EQ(Stats.RollTotalsPlayerMask, 1 << 2);
    EXPECT_EQ(window->selector.lblPlayer->text(), QStringLiteral("1 player selected"));
    window->selector.lstPlayer->selectAll();
    window->selector.RebuildMask();
    EXPECT_EQ(window->selector.lblPlayer->text(), QStringLiteral("Both players selected"));
}

TEST_F(StatsWindows, SummaryShowsThePlayersFigures)
{
    // Bit 1 is Ann's seat. The mask is set before the window is created, and the caption checked
    // below shows that the window took it over.
    Stats.SummaryPlayerMask = 1 << 1;
    // At 120 rolls an hour the 120 rolls below make exactly 1 simulated hour.
    Rules.RollsPerHour = Dollars(120);
    auto* window = new frmSummary();
    window->show();
    RollSome(120);
    EXPECT_EQ(window->lblTotalRollsTable->text(), QStringLiteral("120"));
    EXPECT_EQ(window->lblSimHoursTable->text(), QStringLiteral("1"));
    EXPECT_EQ(window->selector.lblPlayer->text(), QStringLiteral("1 player selected"));
    EXPECT_EQ(window->lblPlayerTitle->text(), QStringLiteral("Player"));
    EXPECT_FALSE(window->lblNumBetsDecided->text().isEmpty());
    EXPECT_EQ(window->lblSummary[6]->text(), QStringLiteral("Current bankroll"));
}

TEST_F(StatsWindows, RollFrequenciesOfTheChosenEvent)
{
    auto* window = new frmRollFreqs();
    window->show();
    RollSome(30);
    window->cmbFreqNum->setCurrentIndex(33);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so the test
    // emits it to reach the window's handler.
    emit window->cmbFreqNum->activated(33);
    EXPECT_EQ(Stats.RollFreqsItem, 33);
    // One chance in six, rounded to two decimals: 100 / 6 = 16.666..., shown as 16.67.
    EXPECT_EQ(window->lblIdealPercent->text(), QStringLiteral("16.67"));
    EXPECT_EQ(window->lblTotalRollsAll->text(), QStringLiteral("30"));
    EXPECT_TRUE(window->cmdProbable->isHidden());
}

// The reports go through the platform's print service; here into a PDF file.
TEST_F(StatsWindows, ReportsPrintOnePageEach)
{
    QTemporaryDir folder;
    ScriptedMessageBox box;
    InstallPrintDevice(MakeQtPrintDevice());
    RollSome(50);
    // These windows are not shown before they print, so a report may not depend on its window
    // having been on the screen.
    auto* totals = new frmRollTotals();
    auto* summary = new frmSummary();
    auto* freqs = new frmRollFreqs();
    const std::pair<QString, std::function<void()>> reports[] = {
        {QStringLiteral("totals.pdf"), [totals] { totals->mnuPrint_Click(); }},
        {QStringLiteral("summary.pdf"), [summary] { summary->mnuPrint_Click(); }},
        {QStringLiteral("freqs.pdf"), [freqs] { freqs->mnuPrint_Click(); }},
        {QStringLiteral("graph.pdf"), [] {
             // The graph needs no window object here. It takes two calls, the block first and then
             // the page that carries it.
             PrintBankrollGraphBlock(1);
             SendBankrollGraphPage();
         }},
    };
    // With KOLVARIN_SNAPSHOTS the pages stay there, to be looked at.
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    for (const auto& [name, print] : reports) {
        const QString path = kept.isEmpty() ? folder.filePath(name) : kept + QLatin1Char('/') + name;
        // Set anew for each report, before it prints, so that each one ends up in a file of its
        // own.
        PrintToPdfFile(path.toStdString());
        print();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF")) << name.toStdString();
        // Counts the page objects of the PDF. The character after "/Page" has to be a line end or
        // a blank, because "/Type /Pages", the node of the page tree, would otherwise be counted
        // too.
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1) << name.toStdString();
    }
    // The flag must be down again after the last report.
    EXPECT_FALSE(Reports.Printing);
}

}  // namespace

namespace {

// With KOLVARIN_SNAPSHOTS naming a folder, each window after a short game is saved there as
// a picture, to be looked at.
TEST_F(StatsWindows, Snapshots)
{
    const QByteArray folder = qgetenv("KOLVARIN_SNAPSHOTS");
    // An unset variable and an empty one both read as empty here, and both skip the test.
    if (folder.isEmpty()) GTEST_SKIP() << "KOLVARIN_SNAPSHOTS not set";
    Stats.SummaryPlayerMask = (1 << 1) | (1 << 2);
    Stats.RollTotalsPlayerMask = 0;
    Rules.RollsPerHour = Dollars(120);
    Stats.ShowReferenceLines = FlagOn;
    // The order counts: the casts further down take entry 0 as the bankroll window and entry 1 as
    // the roll totals window, and static_cast does not check that.
    std::vector<QWidget*> windows = {new frmBankroll(), new frmRollTotals(), new frmSummary(), new frmRollFreqs()};
    for (QWidget* w : windows) w->show();
    RollSome(300);
    QTest::qWait(300);
    for (QWidget* w : windows) {
        // The object name of each window becomes its file name, so the names have to differ or one
        // picture would replace another.
        w->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + w->objectName() + QStringLiteral(".png"));
    }
    // The tallest mode and another graph style and scheme.
    auto* totals = static_cast<frmRollTotals*>(windows[1]);
    totals->mnuDisplayTotals[2]->trigger();
    totals->mnuGraphColor[6]->trigger();
    totals->mnuBackgroundColor[2]->trigger();
    auto* bankroll = static_cast<frmBankroll*>(windows[0]);
    bankroll->mnuGraphStyle[2]->trigger();
    bankroll->mnuSetColor[7]->trigger();
    QTest::qWait(100);
    totals->grab().save(QString::fromUtf8(folder) + QStringLiteral("/frmRollTotals-36.png"));
    bankroll->grab().save(QString::fromUtf8(folder) + QStringLiteral("/frmBankroll-solid.png"));
}

}  // namespace

namespace {

// The Statistics menu opens the window, and a second choice only brings it forward.
TEST_F(StatsWindows, TheMenuOpensEachWindowOnce)
{
    QWidget* first = ShowStatisticsWindow(StatsWindowKind::RollTotals);
    EXPECT_EQ(Stats.RollTotalsWindowOpen, FlagOn);
    // The same pointer comes back: the second choice must not create another window.
    EXPECT_EQ(ShowStatisticsWindow(StatsWindowKind::RollTotals), first);
    first->close();
    // After close() the event loop gets a turn before the test checks that the window is no longer
    // known.
    QCoreApplication::processEvents();
    EXPECT_EQ(Stats.RollTotalsWindowOpen, 0);
    EXPECT_EQ(StatisticsWindow(StatsWindowKind::RollTotals), nullptr);
    Stats.SummaryWindowOpen = FlagOn;       // as a game file opened with the window open
    // Only the flag was set, as loading a game would do. The call has to create the window that
    // the flag asks for.
    SyncStatisticsWindows();
    EXPECT_NE(StatisticsWindow(StatsWindowKind::Summary), nullptr);
}

}  // namespace

namespace {

// The horizontal scroll bar depends on two things, the width of the window and its own position.
// The second half checks the choice of probabilities and the note shown for hand periods.
TEST_F(StatsWindows, RollTotalsScrollBarsAndOptions)
{
    auto* window = new frmRollTotals();
    window->show();
    window->resize(700, 460);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->hscr->isVisible());             // narrower than 760
    window->resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->hscr->isVisible());
    // The bar is hidden at this point. The resize that follows makes the window lay itself out
    // again, now with a position other than 0.
    window->hscr->setValue(30);
    window->resize(950, 500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->hscr->isVisible());             // not at 0: stays to scroll back
    // The chart starts at 234 when it is not scrolled; scrolled by 30 it starts at 204.
    EXPECT_EQ(window->ChartLeft(), 234 - 30);
    EXPECT_FALSE(window->optShowProb[1]->isVisible());  // fair dice: no choice offered
    Dice.UseSkewedProbabilities = FlagOn;
    Stats.RollTotalsVsSkewed = FlagOn;
    // Both flags were written behind the window's back, so it has to set up its controls again
    // before the option can appear.
    window->SetUpWindow();
    EXPECT_TRUE(window->optShowProb[1]->isVisible());
    EXPECT_TRUE(window->optShowProb[1]->isChecked());
    // A hand period shows the note on whom the hand is credited to.
    window->selector.cmbHand->setCurrentIndex(0);
    emit window->selector.cmbHand->activated(0);
    EXPECT_EQ(Stats.RollTotalsPeriod, 0);
    // repaint() draws at once, where update() would only queue it, so the note can be checked on
    // the next line.
    window->client->repaint();
    EXPECT_TRUE(window->lblExplain->isVisible());
}

// The scale button is one control with two halves, and the argument is the position of the mouse
// on it. The middle itself belongs to the half that steps down; one pixel further steps up.
TEST_F(StatsWindows, BankrollScaleButtonHalves)
{
    auto* window = new frmBankroll();
    window->show();
    Stats.BankrollGraphScale = Dollars(1);
    window->cmdScale_MouseUp(window->cmdScale->width() / 2);      // the middle steps down
    EXPECT_EQ(Stats.BankrollGraphScale, 4000);
    // The base scale has to follow the scale when the user changes it.
    EXPECT_EQ(Stats.BankrollGraphBaseScale, 4000);
    window->cmdScale_MouseUp(window->cmdScale->width() / 2 + 1);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(1));
    const Money top = Stats.BankrollGraphTop;
    Stats.BankrollGraphAdjustType = 0;
    window->picUpScaleUp->click();
    // With a scale of one dollar, one click moves the top of the graph up by 50 dollars.
    EXPECT_EQ(Stats.BankrollGraphTop, top + Dollars(50));
    // The reference lines and their controls.
    window->mnuDisplayRefLines->trigger();
    EXPECT_EQ(Stats.ShowReferenceLines, FlagOn);
    EXPECT_TRUE(window->HScroll1->isVisible());
    EXPECT_EQ(window->lblRollsDif->text(), QStringLiteral("Rolls:  175"));
    // The label gives the distance in rolls between the two reference lines. It starts at 175, and
    // moving this line alone to 175 brings it to 0.
    window->HScroll2->setValue(175);
    EXPECT_EQ(window->lblRollsDif->text(), QStringLiteral("Rolls:  0"));
}

}  // namespace

namespace {

// The program ends with its main window: the statistics windows close with it, their open
// flags kept in the game saved before.
TEST_F(StatsWindows, TheyCloseWhenTheProgramEnds)
{
    QWidget* bankroll = ShowStatisticsWindow(StatsWindowKind::Bankroll);
    ASSERT_NE(bankroll, nullptr);
    // Unlike the other tests, this one closes no window itself: after one call and a turn of the
    // event loop the window must be gone.
    CloseStatisticsWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(StatisticsWindow(StatsWindowKind::Bankroll), nullptr);
}

}  // namespace

#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "ui/stats/frmBetResults.h"

namespace {

// The player caption for n seated players and k of them selected.
TEST_F(StatsWindows, PlayerCaptionRule)
{
    struct Case {
        int Seated, Selected;
        const char* Caption;
    };
    // The order of the rules shows in the borders: with 1 of 1 selected the caption stays "1
    // player selected" and not "All", "Both" needs 2 of 2, and "All" starts at 3 of 3. "No players
    // present" is kept for an empty table.
    const Case cases[] = {
        {0, 0, "No players present"},    {1, 0, "No players selected"}, {1, 1, "1 player selected"},
        {2, 0, "No players selected"},   {2, 1, "1 player selected"},   {2, 2, "Both players selected"},
        {3, 0, "No players selected"},   {3, 1, "1 player selected"},   {3, 2, "2 players selected"},
        {3, 3, "All players selected"},
    };
    for (const Case& c : cases) {
        // A seat counts as taken when it has a name. Seats 1 to Seated get one and all others are
        // emptied, which also removes Ann and Bob where a case has fewer players.
        for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) Game.PlayerNames[Ix(s)] = s <= c.Seated ? "P" + std::to_string(s) : "";
        EXPECT_EQ(SelectedPlayersCaption(c.Selected).toStdString(), c.Caption) << c.Seated << " seated, " << c.Selected;
    }
}

// Covers the caption and the way the selection is stored: one character for each of the 91 bets,
// 'S' for selected and '0' for not.
TEST_F(StatsWindows, BetResultsBetCaptionAndSelection)
{
    EXPECT_EQ(SelectedBetsCaption(0, 91), QStringLiteral("No bets selected"));
    EXPECT_EQ(SelectedBetsCaption(1, 91), QStringLiteral("1 bet selected"));
    EXPECT_EQ(SelectedBetsCaption(2, 91), QStringLiteral("2 bets selected"));
    EXPECT_EQ(SelectedBetsCaption(91, 91), QStringLiteral("All bets selected"));

    // A new game: nothing selected. A double click on the caption selects every bet.
    auto* window = new frmBetResults();
    window->show();
    ASSERT_EQ(window->lstBets->count(), 91);
    // The list counts from 0 and the bets from 1, so entry 42 is bet 43.
    EXPECT_EQ(window->lstBets->item(42)->text().toStdString(), Core.BetNames[43]);
    EXPECT_EQ(window->lblBets->text(), QStringLiteral("No bets selected"));
    QTest::mouseDClick(window->lblBets, Qt::LeftButton);
    EXPECT_EQ(window->lblBets->text(), QStringLiteral("All bets selected"));
    EXPECT_EQ(Stats.BetResultsSelection, std::string(91, 'S'));
    EXPECT_EQ(Stats.BetResultsWindowOpen, FlagOn);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Stats.BetResultsWindowOpen, 0);

    // Bets 1 and 91 as the game file gives them back: 256 characters, blanks after the 91st.
    std::string stored(91, '0');
    stored[0] = 'S';
    stored[90] = 'S';
    stored.resize(256, ' ');
    Stats.BetResultsSelection = stored;
    // A new window, because the stored selection is taken over when a window opens.
    window = new frmBetResults();
    window->show();
    EXPECT_EQ(window->lblBets->text(), QStringLiteral("2 bets selected"));
    EXPECT_TRUE(window->lstBets->item(0)->isSelected());
    EXPECT_TRUE(window->lstBets->item(90)->isSelected());
    // The blanks that fill the text up to 256 characters must not count as entries.
    EXPECT_EQ(window->lstBets->selectedItems().size(), 2);
    // A change of the selection writes it back with 91 characters.
    window->lstBets->item(1)->setSelected(true);
    window->lstBets_MouseUp();
    // Bets 1, 2 and 91 are selected: 2 + 88 + 1 = 91 characters, so the padding is gone.
    EXPECT_EQ(Stats.BetResultsSelection, std::string("SS") + std::string(88, '0') + "S");
}

// Goes through three states of the same window: before any decision, after 200 rolls, and with no
// player selected.
TEST_F(StatsWindows, BetResultsFiguresFollowTheSelection)
{
    Stats.BetResultsPlayerMask = 1 << 1;
    Stats.BetResultsPeriod = 2;
    std::string selection(91, '0');
    selection[42] = 'S';    // bet 43, on the table for Ann
    Stats.BetResultsSelection = selection;
    auto* window = new frmBetResults();
    window->show();
    EXPECT_EQ(window->selector.lblPlayer->text(), QStringLiteral("1 player selected"));
    EXPECT_EQ(window->selector.cmbHand->currentText(), QStringLiteral("Current session"));
    // One bet of 10 dollars: Ann's 12 on slot 33 is not among the selected bets, and Bob is not
    // among the selected players.
    EXPECT_EQ(window->lblCurrentNum->text(), QStringLiteral("1"));
    EXPECT_EQ(window->lblCurrentDollar->text(), QStringLiteral("10"));
    // No decisions yet: every figure, averages included, reads 0.
    EXPECT_EQ(window->lblWagers[5]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblNetPct[1]->text(), QStringLiteral("0"));
    // Row 11 is the expected value. Without any action it shows dashes and not 0.
    EXPECT_EQ(window->lblWagers[11]->text(), QStringLiteral("---"));
    RollSome(200);
    EXPECT_NE(window->lblWagers[1]->text(), QStringLiteral("0"));
    // toInt gives 0 for a text with a comma in it, so 1,234 needs its separator removed first.
    const int count = window->lblWagers[1]->text().remove(QLatin1Char(',')).toInt();
    const int wins = window->lblWins[1]->text().remove(QLatin1Char(',')).toInt();
    const int losses = window->lblLosses[1]->text().remove(QLatin1Char(',')).toInt();
    // Each counted wager was either won or lost, so the two have to add up to the count.
    EXPECT_EQ(count, wins + losses);
    const QColor net = window->lblNet[1]->palette().color(QPalette::WindowText);
    // The bet is made again at the same amount and pays even money, so the sign of wins minus
    // losses is the sign of the net. Blue also stands for a net of exactly 0.
    EXPECT_EQ(net, wins >= losses ? QColor(0, 0, 192) : QColor(192, 0, 0));
    // The expected value of the Pass Line's action is a loss.
    EXPECT_TRUE(window->lblNet[11]->text().startsWith(QLatin1Char('-')));
    // No player selected: the figures all read 0.
    window->selector.lstPlayer->clearSelection();
    // clearSelection is a change made from code, so the rebuild is called by hand here as well.
    window->selector.RebuildMask();
    EXPECT_EQ(Stats.BetResultsPlayerMask, 0);
    EXPECT_EQ(window->lblWagers[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblCurrentNum->text(), QStringLiteral("0"));
}

TEST_F(StatsWindows, BetResultsPrintout)
{
    QTemporaryDir folder;
    // Catches the messages while it exists and keeps them in Shown, so the refusal to print can be
    // read there and no dialog waits for a user.
    ScriptedMessageBox box;
    InstallPrintDevice(MakeQtPrintDevice());
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    const QString path = kept.isEmpty() ? folder.filePath(QStringLiteral("betresults.pdf")) : kept + QStringLiteral("/betresults.pdf");
    PrintToPdfFile(path.toStdString());
    Stats.BetResultsPlayerMask = (1 << 1) | (1 << 2);
    auto* window = new frmBetResults();
    window->show();
    // Without a bet: the message and nothing printed.
    EXPECT_EQ(window->lblBets->text(), QStringLiteral("No bets selected"));
    EXPECT_EQ(window->lstBets->selectedItems().size(), 0);
    window->mnuPrint_Click();
    // An assertion that ends the test, since the next lines read the first entry.
    ASSERT_EQ(box.Shown.size(), 1U);
    EXPECT_EQ(box.Shown[0].Text, "You need to select one or more bets to print.");
    EXPECT_EQ(box.Shown[0].Title, "Print Bet Results");
    EXPECT_FALSE(QFile::exists(path));
    // Every bet, after some play: one page.
    QTest::mouseDClick(window->lblBets, Qt::LeftButton);
    RollSome(50);
    window->mnuPrint_Click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    EXPECT_FALSE(Reports.Printing);
    if (!kept.isEmpty()) window->grab().save(kept + QStringLiteral("/frmBetResults.png"));
}

TEST_F(StatsWindows, TheMenuEntryOpensBetResults)
{
    QWidget* window = ShowStatisticsWindow(StatsWindowKind::BetResults);
    // qobject_cast gives null for a window of another class, so this checks that the menu kind
    // leads to the right one.
    EXPECT_NE(qobject_cast<frmBetResults*>(window), nullptr);
    EXPECT_EQ(ShowStatisticsWindow(StatsWindowKind::BetResults), window);
}

}  // namespace

#include "dice/DiceState.h"
#include "ui/stats/frmBetTrends.h"
#include "ui/stats/frmHands.h"
#include "dice/RollStages.h"

namespace {

// Whether the rectangle of the image holds a pixel of the colour.
bool Holds(const QImage& image, QRect area, QColor color)
{
    // bottom() and right() of a QRect are the last row and column inside it, hence <=. With a top
    // of 0 and a height of 5, bottom() is 4. The area has to lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color) return true;
    return false;
}

TEST_F(StatsWindows, BetTrendsShowsRunsAndScrolls)
{
    // A run is stored as one signed number: 3 means three wins in a row, -2 two losses in a row.
    // Both belong to seat 2, Bob, who is also the player chosen below.
    Stats.BetTrends[Ix(BetTrendIndex(2, 1, 1))] = 3;
    Stats.BetTrends[Ix(BetTrendIndex(2, 2, 1))] = -2;
    Stats.BetTrendsPlayer = 2;
    auto* window = new frmBetTrends();
    window->show();
    ASSERT_EQ(window->cmbPlayer->count(), 2);
    EXPECT_EQ(window->cmbPlayer->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bet Trends "));
    const int r = window->RowHeight();
    const QImage list = window->picBetTrends->grab().toImage();
    // The names take the width of the player box. The runs are drawn between that column and the
    // scroll bar, and this is the area searched, without the pixel line at its edges.
    const int W = window->cmbPlayer->width(), right = window->vsbBetTrends->x();
    // Bet 1 won three in a row: blue; bet 2 lost two: red; bet 3 has no run.
    EXPECT_TRUE(Holds(list, QRect(W + 1, 0, right - W - 1, r - 1), QColor(0, 0, 255)));
    EXPECT_TRUE(Holds(list, QRect(W + 1, r, right - W - 1, r - 1), QColor(255, 0, 0)));
    EXPECT_FALSE(Holds(list, QRect(W + 1, 2 * r, right - W - 1, r - 1), QColor(0, 0, 255)));
    // The last screenful ends with bet 91.
    const int n = window->picBetTrends->height() / r;
    // The position is the number of the first bet shown. With 20 rows the maximum is 72, and bets
    // 72 to 91 fill the list. A page moves 19 rows, which leaves one row in sight.
    EXPECT_EQ(window->vsbBetTrends->maximum(), 92 - n);
    EXPECT_EQ(window->vsbBetTrends->pageStep(), n - 1);
    // A very short window keeps one row and pages by one.
    window->resize(window->width(), 60);
    QCoreApplication::processEvents();
    EXPECT_GE(window->picBetTrends->height(), r + 2);
    // With one row, n - 1 would be 0 and paging would stand still, so the step is held at 1.
    EXPECT_EQ(window->vsbBetTrends->pageStep(), 1);
    // A choice of player is remembered.
    window->cmbPlayer->setCurrentIndex(0);
    // Entry 0 is Ann at seat 1. No activated signal is emitted here: the change of the index alone
    // has to store the player.
    EXPECT_EQ(Stats.BetTrendsPlayer, 1);
}

TEST_F(StatsWindows, BetTrendsWithNobodySeated)
{
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s) Game.PlayerNames[Ix(s)].clear();
    Stats.BetTrendsPlayer = 2;
    auto* window = new frmBetTrends();
    window->show();
    EXPECT_EQ(window->cmbPlayer->count(), 0);
    // Seat 2 was stored but nobody sits there any more, so the window must reset the choice to 0.
    EXPECT_EQ(Stats.BetTrendsPlayer, 0);
    // The list still shows the names: white text in the name column.
    const QImage list = window->picBetTrends->grab().toImage();
    EXPECT_TRUE(Holds(list, QRect(0, 0, window->cmbPlayer->width(), window->RowHeight()), QColor(255, 255, 255)));
}

// Takes one window through its units and periods. The cells that read "--" must stay so in both
// units, and the rows shown depend on whether the period is a hand or a session.
TEST_F(StatsWindows, HandsPeriodsUnitsAndExplanation)
{
    Stats.HandsPeriod = 2;
    auto* window = new frmHands();
    window->show();
    EXPECT_EQ(window->selector.lblPlayer->text(), QStringLiteral("No players selected"));
    EXPECT_EQ(window->cmdUnits->text(), QStringLiteral("#"));
    EXPECT_EQ(window->lblNumPasses[2]->text(), QStringLiteral("--"));
    EXPECT_EQ(window->lblNumMisses[7]->text(), QStringLiteral("--"));
    RollSome(100);
    // With nobody selected the figures are the table's.
    EXPECT_EQ(window->lblTotalRolls->text(), QStringLiteral("100"));
    EXPECT_EQ(window->lblHands[0]->text(), QStringLiteral("Total hands"));
    EXPECT_FALSE(window->lblHandMostRolls->isHidden());
    // Percentages: the "Total" come-out cell is 100.00; a second click counts again.
    window->cmdUnits->click();
    EXPECT_EQ(Stats.HandsUnits, FlagOn);
    EXPECT_EQ(window->cmdUnits->text(), QStringLiteral("%"));
    EXPECT_EQ(window->lblNumComeoutRolls[13]->text(), QStringLiteral("100.00"));
    EXPECT_EQ(window->lblNumPasses[2]->text(), QStringLiteral("--"));
    window->cmdUnits->click();
    EXPECT_EQ(Stats.HandsUnits, 0);
    EXPECT_NE(window->lblNumComeoutRolls[13]->text(), QStringLiteral("100.00"));

    // A hand period: the roll count alone, and the explanation of a passed hand.
    Game.Shooter = 2;
    // The shooter and the one who started the hand now differ, and this is what brings up the
    // explanation.
    Dice.OriginalShooter = 1;
    window->selector.cmbHand->setCurrentIndex(0);
    emit window->selector.cmbHand->activated(0);
    EXPECT_EQ(Stats.HandsPeriod, 0);
    EXPECT_EQ(window->lblHands[0]->text(), QStringLiteral("Total rolls"));
    EXPECT_TRUE(window->lblHandMostRolls->isHidden());
    EXPECT_FALSE(window->lblExplain->isHidden());
    EXPECT_EQ(window->lblExplain->text(),
              QStringLiteral("The dice were passed during the current hand.\n\nAlthough Bob is presently shooting the dice, the "
                             "current hand is being credited to Ann who started the hand."));
    // With 0 there is no seat to name, so the text must fall back to a player who has left.
    // ShowFigures is called because the state was changed directly.
    Dice.OriginalShooter = 0;
    window->ShowFigures();
    EXPECT_TRUE(window->lblExplain->text().endsWith(
        QStringLiteral("another player who started the hand but is no longer at the table.")));
    // Back to a session period: every row again.
    window->selector.cmbHand->setCurrentIndex(4);
    emit window->selector.cmbHand->activated(4);
    EXPECT_FALSE(window->lblHandMostRolls->isHidden());
    EXPECT_TRUE(window->lblExplain->isHidden());
}

// Passing the dice during a hand shows at once whom the hand is credited to.
TEST_F(StatsWindows, PassingTheDiceRefreshesTheHandsWindow)
{
    ScriptedMessageBox box;
    Stats.HandsPeriod = 0;
    auto* window = new frmHands();
    window->show();
    Game.RollEventCounts[SeatPeriodIndex(0, 0)] = 3;   // a hand under way
    // The shooter is also the one who started the hand, so there is nothing to explain yet.
    Game.Shooter = Dice.OriginalShooter = 1;
    window->ShowFigures();
    EXPECT_TRUE(window->lblExplain->text().isEmpty());
    PassTheDice(1);
    // If the dice had not moved on to Bob, the text checked next would prove nothing. The starter
    // stays Ann, and this makes the note appear without a call to ShowFigures.
    ASSERT_EQ(Game.Shooter, 2);
    EXPECT_TRUE(window->lblExplain->text().contains(QStringLiteral("credited to Ann")));
    window->close();
    // Gives the closed window its turn to go away, so that the second pass meets a table without
    // it.
    QCoreApplication::processEvents();
    PassTheDice(1);   // with the window gone nothing is called
}

TEST_F(StatsWindows, BetTrendsAndHandsPrintOnePageEach)
{
    QTemporaryDir folder;
    ScriptedMessageBox box;
    InstallPrintDevice(MakeQtPrintDevice());
    RollSome(50);
    Stats.BetTrendsPlayer = 1;
    Stats.HandsPlayerMask = 1 << 2;
    // Both windows are created after the rolls and print without having been shown, so their
    // reports must take the finished game from the state.
    auto* trends = new frmBetTrends();
    auto* hands = new frmHands();
    const std::pair<QString, std::function<void()>> reports[] = {
        {QStringLiteral("bettrends.pdf"), [trends] { trends->mnuPrint_Click(); }},
        {QStringLiteral("hands.pdf"), [hands] { hands->mnuPrint_Click(); }},
    };
    const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
    for (const auto& [name, print] : reports) {
        const QString path = kept.isEmpty() ? folder.filePath(name) : kept + QLatin1Char('/') + name;
        PrintToPdfFile(path.toStdString());
        print();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF")) << name.toStdString();
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1) << name.toStdString();
    }
    if (!kept.isEmpty()) {
        trends->show();
        hands->show();
        QTest::qWait(100);
        trends->grab().save(kept + QStringLiteral("/frmBetTrends.png"));
        hands->grab().save(kept + QStringLiteral("/frmHands.png"));
    }
}

TEST_F(StatsWindows, TheMenuEntriesOpenBetTrendsAndHands)
{
    // Each kind has to lead to its own class and set its own open flag; opening the second window
    // leaves the first flag on.
    EXPECT_NE(qobject_cast<frmBetTrends*>(ShowStatisticsWindow(StatsWindowKind::BetTrends)), nullptr);
    EXPECT_NE(qobject_cast<frmHands*>(ShowStatisticsWindow(StatsWindowKind::Hands)), nullptr);
    EXPECT_EQ(Stats.BetTrendsWindowOpen, FlagOn);
    EXPECT_EQ(Stats.HandsWindowOpen, FlagOn);
}

// The true probable percent of a 2 is written with '.', beside the amounts, whatever locale the
// user's environment gives the C library.
TEST_F(StatsWindows, RollFrequenciesPercentUnderTheUsersLocale)
{
    // Under the plain C locale the point would be there anyway, so the test stops here unless the
    // user's locale is in force.
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    auto* window = new frmRollFreqs();
    window->show();
    // Looks the entry up by its stored value 2, as its row in the list may be another number.
    const int two = window->cmbFreqNum->findData(2);
    ASSERT_GE(two, 0);
    window->cmbFreqNum->setCurrentIndex(two);
    emit window->cmbFreqNum->activated(two);
    // One throw in 36 makes a 2: 100 / 36 = 2.777..., rounded to 2.78. A locale with a decimal
    // comma would give "2,78" if the text followed it.
    EXPECT_EQ(window->lblIdealPercent->text().toStdString(), "2.78");
}

}  // namespace
