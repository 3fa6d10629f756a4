/*
 * Drives the real configuration dialog with simulated clicks and keystrokes, then checks both what
 * the widgets show and what the global Rules, Game and Configure records hold. Each test first
 * writes the state it needs into those globals, then opens the dialog on one tab, because the
 * pages read the stored values as they open. Message boxes are answered by a script and recorded,
 * so a test can check which questions and refusals came up. Edits are expected in the globals at
 * once, without any OK or Apply step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/config/BankrollPage.h"
#include "ui/config/BetsPage.h"
#include "ui/config/CompsPage.h"
#include "ui/config/DropPanel.h"
#include "ui/config/frmConfigure.h"

namespace {

// Holds one dialog and one message box script per test. The page accessors need Open to have run,
// and the references they return die when the dialog is reset or replaced.
class ConfigPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings live in globals that outlast a test, so without this an earlier test's
        // edits would show up in the next one.
        ResetAllState();
        Core.NoticeMask = 31;
    }
    void TearDown() override { dialog.reset(); }

    // Shows the dialog on the given tab. A second call in one test builds the new dialog before
    // the old one is destroyed, since the assignment evaluates its right side first.
    void Open(int tab)
    {
        // Must be set before the dialog is built, so that the dialog comes up on this page.
        Configure.ConfigTab = tab;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        // Focus belongs to the active window only, so the checks on focusWidget() would fail if
        // the test ran ahead of the window system.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    BetsPage& Bets() { return *static_cast<BetsPage*>(dialog->Page(PageBets)); }
    BankrollPage& Bankroll() { return *static_cast<BankrollPage*>(dialog->Page(PageBankroll)); }
    CompsPage& Comps() { return *static_cast<CompsPage*>(dialog->Page(PageComps)); }
    // Types into a box as the user does: focus, whole text selected, then the keys.
    static void Type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        box->selectAll();
        // The keys arrive one at a time and the page reacts to each, so typing "10" passes through
        // "1" first. An empty text sends no key at all and leaves the old text selected.
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Current and invested bankroll start equal, so the seat has neither won nor lost. A test that
    // wants a net result overwrites one of them afterwards.
    static void SetSeat(SeatIndex seat, const std::string& name, Money bankroll)
    {
        Game.PlayerNames[seat] = name;
        Game.Bankroll[SeatPeriodIndex(seat, 0)] = bankroll;
        Game.BankrollInvested[seat] = bankroll;
    }
    // Clicks the middle of tab k. Row 0 starts at x 19, y 10; the other row starts at x 11, one
    // tab height lower. For row 0, k 2 the click lands at x = 19 + 2.5 tab widths.
    void PressTab(int row, int k)
    {
        const int d = row == 0 ? 19 : 11, t = row == 0 ? 10 : 10 + dialog->TabHeight();
        QTest::mouseClick(dialog->Surface(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(d + k * dialog->TabWidth() + dialog->TabWidth() / 2, t + dialog->TabHeight() / 2));
    }

    ScriptedMessageBox Boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(ConfigPages, LeavingThePageWithABrokenLimitLandsOnTheBox)
{
    Open(PageBets);
    Type(Bets().txtMaxPlacardBet, "0");
    // The zero is stored even though it breaks the limit; the check comes only when the user tries
    // to leave the page.
    EXPECT_EQ(Rules.MaxBet, 0);
    PressTab(0, 2);   // Comps, in the back row
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The maximum bet must be greater than or equal to the minimum bet.");
    EXPECT_EQ(Configure.ConfigTab, PageBets);
    EXPECT_EQ(QApplication::focusWidget(), Bets().txtMaxPlacardBet);

    // From another page the check brings the Bets page back with the box focused.
    Rules.MaxBet = Dollars(1000);
    // The limit was mended in Rules directly, so the same tab press now gets through.
    PressTab(0, 2);
    ASSERT_EQ(Configure.ConfigTab, PageComps);
    // Half a dollar, below the smallest check of 1. It is written behind the dialog's back while
    // Comps is showing, so the failing box is on a page that is not in view.
    Rules.MinPropBet = Dollars(1) / 2;
    PressTab(1, 3);
    EXPECT_EQ(Configure.ConfigTab, PageBets);
    EXPECT_EQ(QApplication::focusWidget(), Bets().txtMinPlacardPropBet);
    EXPECT_EQ(Boxes.Shown.back().Text, "The minimum prop bet cannot be less than the smallest check denomination of 1");
}

TEST_F(ConfigPages, LimitBoxesFilterKeysAndStoreAtOnce)
{
    Open(PageBets);
    EXPECT_EQ(Bets().txtOddsAllowed68->text(), QStringLiteral("2.5"));
    EXPECT_EQ(Bets().txtMaxPlacardBet->text(), QStringLiteral("1000"));
    Type(Bets().txtOddsAllowed68, "-3.255");
    // The minus is refused and so is the third decimal, while the other keys go in: "-3.255"
    // becomes "3.25".
    EXPECT_EQ(Bets().txtOddsAllowed68->text(), QStringLiteral("3.25"));
    // Amounts are stored in ten-thousandths, so 3.25 is 32500.
    EXPECT_EQ(Rules.OddsAllowed68, 32500);
    Type(Bets().txtMaxOddsBet, "123456789");
    // The box stops at seven digits; the 8 and 9 are dropped.
    EXPECT_EQ(Bets().txtMaxOddsBet->text(), QStringLiteral("1234567"));
    Type(Bets().txtMinPlacardBet, "");
    // Type only selected the old text here, so this key deletes it. An emptied box stores 0 rather
    // than keeping the last value.
    QTest::keyClick(Bets().txtMinPlacardBet, Qt::Key_Backspace);
    EXPECT_EQ(Rules.MinBet, 0);
}

// Pasting is all or nothing, unlike typing, where the filter drops single characters and keeps the
// rest.
TEST_F(ConfigPages, ClipboardKeysGoThroughTheBoxesFilter)
{
    Open(PageBets);
    QLineEdit* box = Bets().txtMaxOddsBet;
    QApplication::clipboard()->setText(QStringLiteral("-12a3.456"));
    box->setFocus();
    box->selectAll();
    const Money before = Rules.MaxOddsBet;
    const QString shown = box->text();
    // A text the filter refuses changes nothing: none of its characters go in.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(Rules.MaxOddsBet, before);
    QApplication::clipboard()->setText(QStringLiteral("123.45"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("123.45"));
    EXPECT_EQ(Rules.MaxOddsBet, 1234500);
    box->deselect();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Copying with nothing selected empties the clipboard, which held "123.45" until now.
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    box->setSelection(0, 3);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    EXPECT_EQ(box->text(), QStringLiteral("123.45"));
}

TEST_F(ConfigPages, OptionalBetsAskBeforeTakingBetsDown)
{
    SetSeat(3, "Cy", Dollars(500));
    // The bet and the seat's total are set together, so that the total agrees with what is on the
    // table.
    Game.BetAmounts[SeatSlotIndex(3, SlotBig8)] = Dollars(10);
    Game.CurrentBetsTotal[3] = Dollars(10);
    Open(PageBets);
    // The answer has to be queued before the click, because the question comes up and is answered
    // while click() is still running.
    Boxes.Answer(AnswerNo);
    Bets().chkUseBig68->click();
    // The click had already cleared the check box, so a No has to set it again as well as leave
    // the flag alone.
    EXPECT_TRUE(Bets().chkUseBig68->isChecked());
    EXPECT_EQ(Game.UseBig6And8, FlagOn);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Remove Big 6 / Big 8 Bets");

    Boxes.Answer(AnswerYes);
    Bets().chkUseBig68->click();
    EXPECT_FALSE(Bets().chkUseBig68->isChecked());
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(3, SlotBig8)], 0);

    // The Fire bet's largest amount shows only while the bet is used.
    EXPECT_TRUE(Bets().txtMaxFireBet->isVisible());
    Bets().chkUseFireBet->click();
    EXPECT_FALSE(Bets().txtMaxFireBet->isVisible());
    EXPECT_FALSE(Bets().lblMaxFireBet->isVisible());
    Bets().chkUseFireBet->click();
    EXPECT_TRUE(Bets().txtMaxFireBet->isVisible());
    // Hiding the box does not lose its amount: 5 is back after the bet is switched off and on.
    EXPECT_EQ(Bets().txtMaxFireBet->text(), QStringLiteral("5"));
}

// A table option holding any value but 0 (1, as another program may have left it) shows as
// set, with what goes with it: the Fire bet's largest amount, the vig taken on every bet.
TEST_F(ConfigPages, OptionsHoldingOneShowAsSet)
{
    Game.UseFireBet = 1;
    Rules.BuyVigOnAllBets = 1;
    Rules.LayVigOnAllBets = 1;
    Open(PageBets);
    EXPECT_TRUE(Bets().chkUseFireBet->isChecked());
    EXPECT_TRUE(Bets().txtMaxFireBet->isVisible());
    EXPECT_TRUE(Bets().lblMaxFireBet->isVisible());
    // Button 0 is the choice that takes the vig on every bet, so a stored 1 has to check it just
    // as any other nonzero value would.
    EXPECT_TRUE(Bets().optBuyVig[0]->isChecked());
    EXPECT_TRUE(Bets().optLayVig[0]->isChecked());
}

TEST_F(ConfigPages, VigorishPanelRefusesWhatTheRailCannotPay)
{
    // The 100 bet and its 5 vig leave 1 of the 106 on the rail. At 10 percent the vig would be 10,
    // and 110 is more than the seat has.
    SetSeat(1, "Ann", Dollars(106));
    Game.BetAmounts[SeatSlotIndex(1, SlotBuy4)] = Dollars(100);
    Rules.BuyVigPaid[1] = Dollars(5);
    Game.CurrentBetsTotal[1] = Dollars(105);
    Open(PageBets);
    BetsPage& page = Bets();
    EXPECT_FALSE(page.picVigorish->Expanded());
    QTest::mouseClick(page.picVigorish, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(page.picVigorish->Expanded());
    EXPECT_TRUE(page.txtBuyVigPct->isVisible());
    EXPECT_EQ(page.txtBuyVigPct->text(), QStringLiteral("5"));

    Type(page.txtBuyVigPct, "10");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Buy Bet Vig");
    EXPECT_EQ(page.txtBuyVigPct->text(), QStringLiteral("1"));   // "1" stood when "10" was refused
    // The text is left selected, so the next key replaces it.
    EXPECT_EQ(page.txtBuyVigPct->selectedText(), QStringLiteral("1"));
    // The rate is kept in hundredths of a percent: 1 percent is 100.
    EXPECT_EQ(Rules.BuyVigRate, 100);
    // The panel stays open while the focus moves among its controls, and closes outside them.
    page.cmbRoundBuyVig->setFocus();
    EXPECT_TRUE(page.picVigorish->Expanded());
    page.txtMaxOddsBet->setFocus();
    EXPECT_FALSE(page.picVigorish->Expanded());
}

TEST_F(ConfigPages, ComeOutPanelListsItsBetsAndSetsThem)
{
    Open(PageBets);
    BetsPage& page = Bets();
    QTest::mouseClick(page.picWorkOnComeout, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(page.picWorkOnComeout->Expanded());
    // Fatal on purpose: item() returns null past the end, and the next lines dereference items 64
    // and 65.
    ASSERT_EQ(page.lstWorkOnComeOut->count(), 66);
    EXPECT_EQ(page.lstWorkOnComeOut->item(64)->text(), QStringLiteral("Hop 55 - Yes"));
    EXPECT_EQ(page.lstWorkOnComeOut->item(65)->text(), QStringLiteral("Midway - Yes"));
    page.cmdWorkingSelectAll->click();
    page.cmdWorkingNo->click();
    for (int i = 0; i < page.lstWorkOnComeOut->count(); ++i)
        EXPECT_TRUE(page.lstWorkOnComeOut->item(i)->text().endsWith(QStringLiteral(" - No")));
    // The list writes through to the game's flags; the Field bet stands as a sample for the rest.
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(0, SlotField)], 0);
    // A press on the dialog's own surface closes the list first.
    QTest::mouseClick(dialog->Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));
    EXPECT_FALSE(page.picWorkOnComeout->Expanded());
}

// With no seat set up, each of the four attempts that concern a player brings one box and the
// control goes back to its old state.
TEST_F(ConfigPages, BankrollPageWithoutPlayersRefusesEveryChange)
{
    Open(PageBankroll);
    BankrollPage& page = Bankroll();
    EXPECT_EQ(page.cmbPlayer->count(), 0);
    EXPECT_EQ(Configure.BankrollTabSeat, 0);
    page.chkAllowNegBankroll->click();
    EXPECT_FALSE(page.chkAllowNegBankroll->isChecked());
    // A single digit, so a single refusal; a longer text could bring a box for each key.
    Type(page.txtBankrollInitAmount, "5");
    EXPECT_EQ(page.txtBankrollInitAmount->text(), QStringLiteral("0"));
    page.optBankrollInitType[1]->click();
    EXPECT_FALSE(page.optBankrollInitType[1]->isChecked());
    page.cmdAddSub[0]->click();
    ASSERT_EQ(Boxes.Shown.size(), 4u);
    for (const ShownMessage& shown : Boxes.Shown) EXPECT_EQ(shown.Title, "No Players");
    Type(page.txtAddSub, "250");
    // The ATM amount is a table rule and belongs to no player, so it is taken and the count of
    // boxes stays at four.
    EXPECT_EQ(Rules.AtmAmount, Dollars(250));
    EXPECT_EQ(Boxes.Shown.size(), 4u);
}

TEST_F(ConfigPages, BankrollPageShowsAPlayerAndMovesMoneyThroughTheAtm)
{
    SetSeat(2, "Bo", Dollars(100));
    SetSeat(5, "Eve", Dollars(300));
    // Eve put in 300 and holds 287.50, which gives the net of -12.50 in red.
    Game.Bankroll[SeatPeriodIndex(5, 0)] = Dollars(287) + 5000;   // 287.50
    Configure.BankrollTabSeat = 5;
    Open(PageBankroll);
    BankrollPage& page = Bankroll();
    ASSERT_EQ(page.cmbPlayer->count(), 2);
    EXPECT_EQ(page.cmbPlayer->currentText(), QStringLiteral("Eve"));
    EXPECT_EQ(page.lblWonLost->text(), QStringLiteral("Lost:"));
    EXPECT_EQ(page.lblNet->text(), QStringLiteral("-12.50"));
    EXPECT_EQ(page.lblNet->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Entries follow the occupied seats, not the seat numbers: index 0 is seat 2 and index 1 is
    // seat 5.
    page.cmbPlayer->setCurrentIndex(0);
    EXPECT_EQ(Configure.BankrollTabSeat, 2);
    EXPECT_EQ(page.lblWonLost->text(), QStringLiteral("Won/Lost:"));
    EXPECT_EQ(page.txtAddSub->text(), QStringLiteral("500"));
    page.cmdAddSub[0]->click();
    // The ATM raises invested and current bankroll alike, 100 + 500 = 600 for both, so the net
    // stays 0.
    EXPECT_EQ(page.lblInvestedBankroll->text(), QStringLiteral("600"));
    EXPECT_EQ(page.lblCurrentBankroll->text(), QStringLiteral("600"));
    EXPECT_EQ(page.lblNet->text(), QStringLiteral("0"));
    Type(page.txtBankrollInitAmount, "-100");
    // The initial bankroll settings are indexed from 0, so seat 2 is entry 1, while the Game
    // arrays are indexed by the seat number itself. This box also accepts a minus, which the bet
    // limits refuse.
    EXPECT_EQ(Configure.BankrollInitAmount[1], -Dollars(100));
    page.optBankrollInitType[2]->click();
    EXPECT_EQ(Configure.BankrollInitMode[1], 2);
}

// An amount below zero must not turn one button into the other, nor touch the high and low marks.
TEST_F(ConfigPages, TheAtmButtonsMoveNothingForAnAmountThatIsNotPositive)
{
    SetSeat(2, "Bo", Dollars(1000));
    Game.CurrentBetsTotal[2] = Dollars(800);
    for (StatPeriod period : {0, 2, 4}) {
        Game.HighBankroll[SeatPeriodIndex(2, period)] = Dollars(1200);
        Game.LowBankroll[SeatPeriodIndex(2, period)] = Dollars(700);
    }
    Configure.BankrollTabSeat = 2;
    Open(PageBankroll);
    BankrollPage& page = Bankroll();
    struct Row {
        const char* What;
        const char* Pasted;     // into the emptied box; the box refuses what it cannot hold
    };
    const Row rows[] = {{"0", "0"}, {"-5000", "-5000"}, {"-900000000000000", "-900000000000000"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        page.txtAddSub->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(row.Pasted));
        page.txtAddSub->setFocus();
        page.txtAddSub->paste();
        // Holds whether the box took the pasted text or refused it, since an emptied box counts as
        // 0.
        EXPECT_LE(Rules.AtmAmount, 0);
        for (int button : {0, 1}) {
            page.cmdAddSub[button]->click();
            EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(2, 0)], Dollars(1000));
            EXPECT_EQ(Game.BankrollInvested[2], Dollars(1000));
            EXPECT_EQ(Game.HighBankroll[SeatPeriodIndex(2, 0)], Dollars(1200));
            EXPECT_EQ(Game.LowBankroll[SeatPeriodIndex(2, 0)], Dollars(700));
            EXPECT_EQ(page.lblCurrentBankroll->text(), QStringLiteral("1,000"));
        }
    }
    // The buttons do nothing quietly; no message explains the refusal.
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(ConfigPages, CompsListKeepsItsBitsAcrossOpenings)
{
    Open(PageComps);
    CompsPage& page = Comps();
    ASSERT_EQ(page.lstCompBets->count(), 91);
    int no = 0;
    // Each comparison adds 0 or 1, so this counts the entries marked No.
    for (int i = 0; i < 91; ++i) no += page.lstCompBets->item(i)->text().endsWith(QStringLiteral(" - No"));
    EXPECT_EQ(no, 14);
    page.lstCompBets->clearSelection();
    // The list is indexed from 0 and slots from 1, hence the - 1.
    page.lstCompBets->item(SlotCAndE - 1)->setSelected(true);
    page.lstCompBets->item(SlotHorn - 1)->setSelected(true);
    page.cmdNo->click();
    // The two bets lie on either side of a word boundary: bit 30 of word 2 and bit 0 of word 3. A
    // slip in the split between words would clear the wrong bet.
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[2]) & (1u << 30), 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[3]) & 1u, 0u);
    Type(page.txtCompRate, "2.5");
    EXPECT_EQ(Rules.CompRate, 25000);
    // The dialog may refuse to close, in which case close() returns false and reopening would
    // prove nothing.
    ASSERT_TRUE(dialog->close());

    Open(PageComps);
    // Comps() is called afresh because page still refers to the dialog that Open has just
    // destroyed.
    EXPECT_EQ(Comps().lstCompBets->item(SlotCAndE - 1)->text(), QStringLiteral("C and E - No"));
    EXPECT_EQ(Comps().lstCompBets->item(SlotHorn - 1)->text(), QStringLiteral("Horn - No"));
    Comps().cmdSelectAll->click();
    Comps().cmdDefault->click();
    // Word 2 uses 31 bits, with bits 12 and 15 off by default. Word 3 uses 29, all on; with 31
    // bits in word 1 that makes the list's 91 entries.
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[2]), 0x7FFF6FFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(Rules.CompBetSet[3]), 0x1FFFFFFFu);
}

TEST_F(ConfigPages, StoredValuesOutOfRangeShowTheFirstItem)
{
    // Neither number matches an entry of its combo box. The box falls back to its first entry
    // instead of showing a blank.
    Rules.OddsCalcMethod = 7;
    Rules.BuyVigRounding = 9;
    Open(PageBets);
    EXPECT_EQ(Bets().cmbOddsCalcMethod->currentText(), QStringLiteral("Auto select"));
    EXPECT_EQ(Bets().cmbRoundBuyVig->currentText(), QStringLiteral("Rounded normally"));
    EXPECT_TRUE(Bets().optBarDont[1]->isChecked());
}

} // namespace
