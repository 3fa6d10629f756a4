/*
 * Moves an allowed bet change to a nearby one that leaves the bet at a whole multiple of its
 * payoff increment. AdjustForOddsPayoff reads the change and the limits in effect from Rules, so
 * these must be set first, and writes its choice back to Rules.AllowedBetChange. It weighs the
 * multiples just above and below by the seat's bias, contract limits and the table limits, then
 * amends the notice text that earlier rules left in MessageText.
 */
#include "rules/PayoffAdjust.h"

#include <cstdlib>
#include <string>

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "autoplay/AutoPlayState.h"
#include "rules/RulesState.h"

namespace {

// The bias of the seat for the bet's kind; -1 for a bet without one.
std::int32_t BiasOf(SeatIndex seat, BetSlot slot)
{
    if (InGroup(slot, SlotLay4)) return AutoPlay.LayBetsBias[seat];
    if (InGroup(slot, SlotPlace4)) return AutoPlay.PlaceBetsBias[seat];
    if (slot == SlotPassLineOdds || InGroup(slot, SlotComeOdds4)) return AutoPlay.DoOddsBias[seat];
    if (slot == SlotDontPassOdds || InGroup(slot, SlotDontComeOdds4)) return AutoPlay.DontOddsBias[seat];
    return -1;
}

void AddText(const std::string& text)
{
    if (Game.HyperDriveActive != 0) return;
    std::string& m = Messages.MessageText;
    if (!m.empty()) m += std::string(CR) + CR;
    m += text;
}

bool Contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

}  // namespace

// The record is chosen as for paying a win: with a point on, line bets and their odds follow that
// number's Come or Don't Come records; without one, the odds fall back on their own.
Money EffectivePayoffIncrement(BetSlot slot)
{
    const int k = PointNumberIndex(Game.Point);
    const auto& p = Game.Payoffs;
    switch (slot) {
    case SlotPassLine: return k < 0 ? p[SlotCome].PayoffIncrement : p[SlotCome4 + k].PayoffIncrement;
    case SlotPassLineOdds: return k < 0 ? p[slot].PayoffIncrement : p[SlotComeOdds4 + k].PayoffIncrement;
    case SlotDontPass: return k < 0 ? p[SlotDontCome].PayoffIncrement : p[SlotDontCome4 + k].PayoffIncrement;
    case SlotDontPassOdds: return k < 0 ? p[slot].PayoffIncrement : p[SlotDontComeOdds4 + k].PayoffIncrement;
    default: return p[slot].PayoffIncrement;
    }
}

bool PaysWholeIncrements(BetSlot slot, Money amount)
{
    const Money inc = EffectivePayoffIncrement(slot);
    return inc <= 0 || amount % inc == 0;
}

void AdjustForOddsPayoff(SeatIndex seat, BetSlot slot)
{
    const Money b = Game.BetAmounts[SeatSlotIndex(seat, slot)];
    const Money c = Rules.AllowedBetChange;
    const Money maxBet = Rules.MaxBetInEffect;
    const Money minBet = Rules.MinBetInEffect;
    const Money established = slot < 100 ? Game.EstablishedBetAmounts[SeatSlotIndex(seat, slot)] : 0;
    const auto& denom = Game.CheckDenominations;
    int mode = AutoPlay.AutoAdjustBetAmounts[seat];

    // Step 1. A change that takes the whole bet away stands.
    if (c <= -b) return;

    Money a = c;
    for (;;) {
        // Steps 2 and 3. The increment of the record that pays the bet now; nothing to do
        // without one or for a whole multiple of it.
        if (PaysWholeIncrements(slot, b + c)) return;
        Money inc = EffectivePayoffIncrement(slot);
        // Colour correction could step an odds bet away from its maximum by a much larger
        // multiple, so it is switched off here.
        if (IsOddsSlot(slot) && b + c == maxBet) mode = AdjustMinor;

        // Step 4. The multiples above and below.
        auto candidates = [&](Money i, Money& up, Money& down) {
            // Both results are changes, not bet totals: a $10 bet plus $7 at a $5 increment has k
            // = 3, so up is $10 (bet $20) and down is $5 (bet $15).
            const Money k = FloorDiv(b + c, i);
            up = (k + 1) * i - b;
            down = k * i - b;
        };
        Money up = 0, down = 0;
        candidates(inc, up, down);

        // Step 5. Colour correction: a whole number of checks of one colour.
        if (mode == AdjustColor) {
            for (int n = 5; n >= 2; --n) {
                if (denom[1] <= 0 || denom[n] <= 0) continue;
                // The increment scales with the check: $6 with $5 checks over a $1 first
                // denomination becomes $30. The first check from index 5 down that fits the
                // change, or the standing bet when the change is 0, wins; if none fits, the plain
                // increment stays.
                const Money j = MoneyDiv(MoneyMul(inc, denom[n]), denom[1]);
                const bool take = c != 0 ? (c % denom[n] == 0 && std::llabs(c) >= j) : b >= j;
                if (take) {
                    inc = j;
                    candidates(inc, up, down);
                    break;
                }
            }
        }

        // Step 6. The choice.
        const std::int32_t bias = BiasOf(seat, slot);
        if (bias == BiasIncrease) {
            a = c >= 0 ? up : down;
        } else if (bias == BiasDecrease) {
            // Favours the smaller change without letting it vanish or reverse: adding $3 to $13
            // total at a $6 increment gives down = $2, but adding $3 to a $12 bet gives down = 0,
            // so up ($6) is taken.
            a = ((down <= 0 || c <= 0) && c != 0 && (up != 0 || c >= 0)) ? up : down;
        } else {
            const bool contract = slot == SlotPassLine || InGroup(slot, SlotCome4);
            const bool dontContract = slot == SlotDontPass || InGroup(slot, SlotDontCome4);
            // A contract may not fall below its established amount, nor a Don't bet rise above it.
            // After that, a total divisible by the requested change is preferred, then a change in
            // the requested direction, then the nearer one, a tie going up.
            if (contract && b + down < established) a = up;
            else if (dontContract && established != 0 && b + up > established) a = down;
            else if (c != 0 && up != 0 && (b + up) % c == 0) a = up;
            else if (c != 0 && down != 0 && (b + down) % c == 0) a = down;
            else if (down <= 0 && c > 0) a = up;
            else if (up >= 0 && c < 0) a = down;
            else a = std::llabs(up - c) <= std::llabs(down - c) ? up : down;
        }

        // Step 7. The limits.
        const bool overMax = b + up > maxBet;
        const bool underMin = b + down < minBet;
        // No multiple fits between the limits. A reduction then takes the whole bet down; an
        // addition fills up to the maximum, even though that is not a whole multiple.
        if (overMax && underMin) {
            if (c < 0) {
                a = -b;
                if (Game.HyperDriveActive == 0) Messages.MessageText.clear();
                break;
            }
            if (mode == AdjustColor) {
                // The coarser colour multiples may have jumped over the permitted range. Colour
                // mode is not set again, so this restart happens at most once.
                mode = AdjustMinor;
                continue;                      // the whole adjustment again, without colour
            }
            a = std::max<Money>(maxBet - b, 0);
            AddText("Unable to auto-adjust bet for proper odds payoff.");
            break;
        }
        // Exactly one side may still break a limit here, so the choice can switch to the other
        // multiple; a full takedown (-b) is exempt from the minimum.
        if (underMin && a == down) a = (c > 0 && !overMax) ? up : -b;
        if (b + a > maxBet) a = down;
        if (b + a < minBet && a != -b) a = up;
        if (Game.HyperDriveActive == 0) {
            // This matches words in the earlier notice, so rewording "Maximum" or "Minimum" there
            // would stop the corrected amount from being added.
            if (Contains(Messages.MessageText, "Maximum") || overMax)
                AddText("Maximum bet for proper odds payoff is: $" + FormatNumberWithCommas(b + a));
            if (Contains(Messages.MessageText, "Minimum") || (c < 0 && a == 0)) {
                if (a == -b) Messages.MessageText.clear();
                else AddText("Minimum bet for proper odds payoff is: $" + FormatNumberWithCommas(b + a));
            }
        }
        break;
    }

    // Step 9.
    Rules.AllowedBetChange = a;
}
