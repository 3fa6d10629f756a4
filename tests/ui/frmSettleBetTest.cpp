// The Winner dialog answered by scripted presses, through the bet rules that show it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedMessageBox.h"
#include "ui/main/frmSettleBet.h"

namespace {

class frmSettleBetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallRulesHooks({});
        InstallSettleDialogWindow(nullptr);
        Game.PlayerNames[1] = "Ann";
        Game.Bankroll[1] = Dollars(1000);
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[SeatSlotIndex(1, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
        Game.Die1 = Game.Die2 = 2;   // a Field winner at even money
        Game.DiceTotal = 4;
    }
    void TearDown() override { InstallRulesHooks({}); }

    // The dialog, once it is on screen, is handed to the script.
    void WhenShown(std::function<void(frmSettleBet&)> script)
    {
        QTimer::singleShot(0, [script] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmSettleBet*>(w); d && d->isVisible()) {
                    script(*d);
                    return;
                }
            ADD_FAILURE() << "the Winner dialog is not shown";
        });
    }
    // A Field bet of 10 just won and credited.
    void WinField()
    {
        Game.BetAmounts[SeatSlotIndex(1, SlotField)] = Dollars(10);
        Game.CurrentBetsTotal[1] = Dollars(10);
        Game.BetAmountsAtRoll[SeatSlotIndex(1, SlotField)] = Dollars(10);
        Rules.SettlingSlot = SlotField;
        Rules.SettleDialog.Caption = "Ann wins!";   // the settlement's part
        Game.Bankroll[1] += FigurePayoff(1, SlotField, 1, Dollars(10));
        HandleWonBet(1);
    }
    ScriptedMessageBox Boxes;
};

TEST_F(frmSettleBetTest, ParlayByAPressAndTheNextWonBetDefaultsToIt)
{
    int defaultSeen = -1;
    QString caption;
    WhenShown([&](frmSettleBet& d) {
        caption = d.windowTitle();
        defaultSeen = d.cmdHandle[0]->isDefault() ? 0 : -1;
        d.cmdHandle[4]->click();
    });
    WinField();
    EXPECT_EQ(caption, QStringLiteral("Ann wins!"));
    EXPECT_EQ(defaultSeen, 0);                                      // first time: button 0
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(1, SlotField)], Dollars(20));   // the winnings added
    EXPECT_EQ(Rules.WonSettleChoice[1], 4);

    bool parlayDefault = false;
    WhenShown([&](frmSettleBet& d) {
        parlayDefault = d.cmdHandle[4]->isDefault();
        d.cmdHandle[0]->click();
    });
    WinField();
    EXPECT_TRUE(parlayDefault);
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(1, SlotField)], 0);      // taken down
    EXPECT_EQ(Rules.LostSettleChoice[1], 0);
}

TEST_F(frmSettleBetTest, TheSameBetLineIsStoredInTheWonRows)
{
    WhenShown([&](frmSettleBet& d) {
        d.txtModifyAmount[5]->setText(QStringLiteral("5"));
        d.cmdMathOperator->click();   // "-"
        d.cmdUnits[6]->click();       // "$" to the first check's units, never "%"
        EXPECT_EQ(d.cmdMathOperator->text(), QStringLiteral("-"));
        EXPECT_EQ(d.txtModifyAmount[5]->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(d.UnitsTag(6), 2);
        d.cmdHandle[5]->click();
    });
    WinField();
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 0)], Dollars(5));
    EXPECT_EQ(Rules.SettleOperators[SettleRowIndex(1, 0)], 1);
    EXPECT_EQ(Rules.SettleUnits[SettleRowIndex(1, 1)], Dollars(2));
    EXPECT_EQ(Rules.WonSettleChoice[1], 5);
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(1, SlotField)], Dollars(5));   // same bet minus $5
}

TEST_F(frmSettleBetTest, OperatorAndUnitToggles)
{
    frmSettleBet d;
    const char* ops[] = {"+", "-", "x", "/", "+"};
    // The design state is "+" with tag 0; each press moves one on.
    for (int k = 1; k < 5; ++k) {
        d.cmdMathOperator_Click();
        EXPECT_EQ(d.cmdMathOperator->text(), QString::fromLatin1(ops[k]));
    }
    d.txtModifyAmount[5]->setText(QStringLiteral("0"));
    EXPECT_EQ(d.txtModifyAmount[5]->palette().color(QPalette::Text), QColor(Qt::black));
    d.cmdUnits_Click(5);
    EXPECT_EQ(d.cmdUnits[5]->text(), QStringLiteral("%"));
}

TEST_F(frmSettleBetTest, ABetThatMustComeDownOffersOnlyButtonZero)
{
    bool othersDisabled = false;
    int height = 0, bottomOfFirst = 0;
    WhenShown([&](frmSettleBet& d) {
        othersDisabled = !d.cmdHandle[1]->isEnabled() && !d.cmdHandle[6]->isEnabled() && !d.txtModifyAmount[5]->isEnabled();
        height = d.height();
        bottomOfFirst = d.cmdHandle[0]->geometry().bottom() + 1;
        d.cmdHandle[3]->click();   // disabled: nothing
        d.cmdHandle[0]->click();
    });
    Rules.RebetNotAllowed = FlagOn;
    WinField();
    EXPECT_TRUE(othersDisabled);
    EXPECT_EQ(height, bottomOfFirst + 7);
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(1, SlotField)], 0);
}

// The two amounts of the dialog keep the cents typed, and the one below a dollar is coloured as
// an amount, whatever locale the user's environment gives the C library.
TEST_F(frmSettleBetTest, AmountsKeepTheirCentsUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    QColor cents;
    WhenShown([&](frmSettleBet& d) {
        d.txtModifyAmount[5]->setText(QStringLiteral("12.5"));
        d.txtModifyAmount[6]->setText(QStringLiteral("0.75"));
        cents = d.txtModifyAmount[6]->palette().color(QPalette::Text);
        d.cmdHandle[0]->click();
    });
    WinField();
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 0)], Dollars(12) + 5000);
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 1)], 7500);
    EXPECT_EQ(cents.name().toStdString(), "#0000ff");
}

// The two amounts read as the user types them, keys through the boxes: under a decimal-comma
// locale "2,5" is two and a half (never 25), under C the ',' is left out of a number box.
TEST_F(frmSettleBetTest, TypedAmountsUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    const bool comma = UsersLocaleHasDecimalComma();
    WhenShown([](frmSettleBet& d) {
        for (int box : {5, 6}) {
            d.txtModifyAmount[box]->setFocus();
            d.txtModifyAmount[box]->selectAll();
            QTest::keyClicks(d.txtModifyAmount[box], box == 5 ? QStringLiteral("2,5") : QStringLiteral("0,75"));
        }
        d.cmdHandle[0]->click();
    });
    WinField();
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 0)], comma ? 25000 : Dollars(25));
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(1, 1)], comma ? 7500 : Dollars(75));
}

}  // namespace
