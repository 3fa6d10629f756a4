/*
 * Moves money between a seat's bankroll and the ATM, and reports a bankroll that has reached a
 * limit. AtmTransaction cuts an amount that is too large down to what is allowed, tells the
 * player, then books the allowed part and brings the period bankrolls, the marks and the graph
 * into line. BankrollLimitReached is called apart from it and stops the automatic rolling, leaving
 * a reason in hyper drive and showing a message otherwise.
 */
#include "rules/Atm.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "platform/Platform.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "rules/RulesHooks.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"

namespace {

constexpr std::int32_t AtmFlags = 65537;     // OK, class 0x10000
const std::string LimitText = "9,999,999";
const std::string ResetSentence = "Select \"New\" from the \"Game\" menu to reset the table.";

// Without the hook the window counts as inactive.
bool ConfigureActive() { return RulesHooks.ConfigureWindowActive && RulesHooks.ConfigureWindowActive(); }

void ShowAtmMessage(const std::string& text, const std::string& title)
{
    // While the Configure window is active the message appears whatever the notice setting;
    // elsewhere the setting can suppress it. The transaction goes on either way.
    if (!ConfigureActive() && !NoticeShown(NoticeRefusal)) return;
    AskUser(text, title, 130, AtmFlags);
}

std::string AmountsLines(Money requested, Money allowed)
{
    return "Requested amount:  $" + FormatNumberWithCommas(requested) + CR + "Allowed amount:  $" +
           FormatNumberWithCommas(allowed) + CR + CR;
}

void ShowKolvarinMessage(const std::string& text)
{
    AskUser(text, "Kolvarin", 130, MbOk);
}

}  // namespace

// A deposit of 0 withdraws from the ATM and raises the bankroll; another value pays in and lowers
// it. An amount over the limit is reduced, not refused, and the allowed part may be 0.
void AtmTransaction(SeatIndex seat, int deposit, Money amount)
{
    // The amount is a positive sum of money, whatever road it came by (a script, a hot key,
    // the Bankroll page): nothing else is a transaction. With it positive every step below
    // stays inside the limits, so no amount can wrap a bankroll; what the seat has taken from
    // the ATM, a sum without end, stops at BankrollBound.
    if (seat < 0 || seat >= SeatCount || amount <= 0) return;
    // A reference, so the changes below go straight into Game.Bankroll and the later steps read
    // the new balance.
    Money& bankroll = Game.Bankroll[seat];
    const Money bets = Game.CurrentBetsTotal[seat];
    Money allowed = amount;

    if (deposit == 0) {
        // Step 1. A withdrawal.
        if (amount > BankLimit - bankroll) {
            allowed = std::max<Money>(0, BankLimit - bankroll);   // never lowers a bankroll already past it
            ShowAtmMessage(AmountsLines(amount, allowed) +
                               "The full amount of this transaction was not allowed since it would have caused the current bankroll " +
                               "to exceed the bank limit of $" + FormatNumberWithCommas(BankLimit),
                           "ATM Withdrawal");
        }
        // Books the allowed sum and not the request, so that the investment matches what the
        // bankroll gained.
        Game.BankrollInvested[seat] = AddWithinBound<BankrollBound>(Game.BankrollInvested[seat], allowed);
        bankroll += allowed;
    } else {
        // Step 2. A deposit. The table column has no negative-bankroll option: it counts as off.
        const bool mayGoNegative = seat >= 1 && Rules.AllowNegativeBankroll[seat - 1] != 0;
        // Bets on the table must stay covered: with a bankroll of 500 and bets of 200, at most 300
        // can go, unless the seat may go negative.
        if (amount > bankroll - bets && !mayGoNegative) {
            allowed = std::max<Money>(0, bankroll - bets);        // never raises a rail already short
            const bool betsOn = bets > 0;
            ShowAtmMessage(AmountsLines(amount, allowed) + "The full amount of this transaction was not allowed since it would have " +
                               (betsOn ? "caused your current bankroll to drop below the amount of your current bets."
                                       : "resulted in a negative current bankroll.") +
                               CR + CR + "You can deposit more by checking the box marked, \"Allow negative bankroll amounts\"" +
                               (ConfigureActive() ? "" : " on the Configuration screen") +
                               (betsOn ? ", and/or by reducing the amount of your current bets." : "."),
                           "ATM Deposit");
        } else if (amount > bankroll + BankLimit) {
            // The lowest bankroll is -BankLimit, so a seat holding 100 can pay in BankLimit + 100.
            allowed = std::max<Money>(0, bankroll + BankLimit);
            ShowAtmMessage(AmountsLines(amount, allowed) +
                               "The full amount of this transaction was not allowed since it would have caused your current bankroll " +
                               "to exceed the bank limit of $" + FormatNumberWithCommas(-BankLimit),
                           "ATM Deposit");
        }
        // Money paid back lowers the investment, so the result for the seat does not look like a
        // loss at the table.
        Game.BankrollInvested[seat] = AddWithinBound<BankrollBound>(Game.BankrollInvested[seat], -allowed);
        bankroll -= allowed;
    }

    // Steps 3 to 6. The period bankrolls and the marks follow.
    Game.Bankroll[SeatPeriodIndex(seat, 2)] = bankroll;
    Game.Bankroll[SeatPeriodIndex(seat, 4)] = bankroll;
    // Before the first roll of the session the high and low marks move with the bankroll, so they
    // start from the money brought to the table. After that a transaction leaves them alone.
    if (TableRollsThisSession() == 0) {
        for (StatPeriod period : {0, 2, 4}) {
            Game.HighBankroll[SeatPeriodIndex(seat, period)] = bankroll;
            Game.LowBankroll[SeatPeriodIndex(seat, period)] = bankroll;
        }
    }
    FollowBankrollOnGraph(seat, bankroll);
}

// The sign of the bankroll tells which limit was met: above 0 is the maximum, 0 or below the
// minimum.
void BankrollLimitReached(SeatIndex seat)
{
    if (seat < 0 || seat >= SeatCount) return;
    const bool hyperDrive = Game.HyperDriveActive != 0;
    if (Game.Bankroll[seat] > 0) {
        if (hyperDrive) {
            // Hyper drive gets neither sound nor message box; the text is left as the stop reason.
            Game.AutoRollStopReason = "Stopped by breaking the max bankroll limit of $" + LimitText + CR + CR + ResetSentence;
        } else {
            if (Core.DisableAllSounds == 0 && Core.WinSound != 0) {
                StopSound();
                PlaySoundFile(Core.ProgramFolder + "Chips.win", false);
            }
            // A shower of checks across the table.
            std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
            std::uniform_real_distribution<double> uniform(0.0, 1.0);
            // Testing the hook in the condition skips the shower when none is set.
            for (int i = 0; i < 1000 && RulesHooks.DrawShowerCheck; ++i) {
                // The draws give an x of 105 to 1142, a y of 86 to 429 and, by cutting 5 * r3 down
                // to 0 to 4, a last argument of 1 to 5.
                const double r1 = uniform(random), r2 = uniform(random), r3 = uniform(random);
                RulesHooks.DrawShowerCheck(static_cast<std::int32_t>(std::nearbyint(105 + 1037 * r1)),
                                           static_cast<std::int32_t>(std::nearbyint(86 + 343 * r2)),
                                           1 + static_cast<std::int32_t>(5 * r3));
            }
            ShowKolvarinMessage(std::string("Congratulations!") + CR + CR + Game.PlayerNames[seat] +
                                " broke the max bankroll limit of $" + LimitText + CR + CR + ResetSentence);
            // Cuts off a sound still playing once the message call has returned.
            StopSound();
        }
    } else if (hyperDrive) {
        Game.AutoRollStopReason = "Stopped by exceeding the min bankroll limit of $" + LimitText + CR + CR + ResetSentence;
    } else {
        ShowKolvarinMessage(std::string("Sorry ... ") + CR + CR + Game.PlayerNames[seat] + " has exceeded the min bankroll limit of $" +
                            LimitText + CR + CR + ResetSentence);
    }
    // Runs for both limits and both modes, after the stop reason has been stored.
    StopAutoRoll();
}
