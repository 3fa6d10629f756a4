/*
 * Decides what the Bankroll and Comps pages may change and writes accepted choices into Rules. The
 * bankroll functions compare a seat's money in Game with its investment or its bets and explain a
 * refusal in a message box. The comps functions keep one bit per bet, spread over three words.
 */
#include "config/pages/BankrollCompsRules.h"

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/RulesState.h"

namespace {
constexpr const char* CR = "\r";

void ShowBankrollMessage(const std::string& text)
{
    AskUser(text, "Bankroll", 130, 1);
}
} // namespace

void NeedAddPlayer()
{
    AskUser(std::string("You need to add one or more players before you can set bankroll parameters.") + CR +
                CR + "To add a player return to the main table and click on the \"Players\" menu.",
            "No Players", 180, 1);
}

std::string WonLostCaption(SeatIndex seat)
{
    // A bankroll of 500 with 600 invested gives -100, so "Lost:".
    const Money net = Game.Bankroll[SeatPeriodIndex(seat, 0)] - Game.BankrollInvested[seat];
    return net > 0 ? "Won:" : net < 0 ? "Lost:" : "Won/Lost:";
}

bool SetAllowNegativeBankroll(SeatIndex seat, bool allow)
{
    // Game's seat arrays are indexed by the seat itself, but Rules.AllowNegativeBankroll by seat -
    // 1, so seat 0 must not get through.
    if (seat < 1 || seat > PlayerSeatCount) return false;
    if (!allow) {
        const std::string name = DoubleAmpersands(Game.PlayerNames[seat]);
        const Money bankroll = Game.Bankroll[SeatPeriodIndex(seat, 0)];
        const Money bets = Game.CurrentBetsTotal[seat];
        if (bankroll < 0) {
            ShowBankrollMessage("Before you can un-check this box, " + name +
                                " must have a non-negative bankroll. Some options:" + CR + CR +
                                " -- Win some more money first, or" + CR + " -- Make a withdrawal from the ATM.");
            return false;
        }
        // Tested after the negative bankroll, which has its own advice. Bets equal to the bankroll
        // pass; a bankroll of 100 with 150 in bets is refused and the message asks for 50.
        if (bankroll - bets < 0) {
            ShowBankrollMessage("The amount of " + name + "'s current bets exceeds his/her current bankroll." + CR + CR +
                                "Therefore, before you can un-check this box, " + name + " must either:" + CR + CR +
                                " -- Reduce the amount of his/her current bets, or " + CR +
                                " -- Make at least a $" + PlainMoneyText(bets - bankroll) + " withdrawal from the ATM.");
            return false;
        }
    }
    Rules.AllowNegativeBankroll[seat - 1] = Flag(allow);
    return true;
}

namespace {
// The set (1..3) and bit of a bet.
void CompBitOf(BetSlot slot, int& set, int& bit)
{
    // Slot 40 becomes set 2, bit 8. No set uses more than 31 bits, so the sign bit of the stored
    // word stays clear.
    if (slot <= 31) {
        set = 1;
        bit = slot - 1;
    } else if (slot <= 62) {
        set = 2;
        bit = slot - 32;
    } else {
        set = 3;
        bit = slot - 63;
    }
}
} // namespace

void SetCountsForComps(BetSlot slot, bool counts)
{
    // Keeps the shift count valid: slot 0 would give bit -1.
    if (slot < 1 || slot > LastTableBet) return;
    int set = 0, bit = 0;
    CompBitOf(slot, set, bit);
    // The bit work is done unsigned, and the mask leaves the set's other bets as they were.
    auto word = static_cast<std::uint32_t>(Rules.CompBetSet[set]);
    const std::uint32_t mask = std::uint32_t{1} << bit;
    word = counts ? (word | mask) : (word & ~mask);
    Rules.CompBetSet[set] = static_cast<std::int32_t>(word);
}

bool CountsForCompsByDefault(BetSlot slot)
{
    // Slots 13..18 and 25..30 are the odds on the point numbers; the two named slots are the
    // remaining odds bets.
    return !((slot >= 13 && slot <= 18) || (slot >= 25 && slot <= 30) || slot == SlotPassLineOdds ||
             slot == SlotDontPassOdds);
}
