#include "rules/ChangeBet.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "rules/BetLimits.h"
#include "rules/BetOperations.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "rules/PayoffAdjust.h"
#include "rules/RulesHooks.h"
#include "rules/RulesNeighbours.h"
#include "autoplay/AutoPlayState.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "rules/Vig.h"

namespace {

const std::string PutTail = std::string(CR) + CR + "(Unless you check \"Allow Put Bets\" on the" + CR + "Configuration screen.)";

// The outcome of the timing and contract rules.
enum class Rule { Limits, Restore, Refuse, ApplyNow };

// One bet change under way.
struct Change {
    SeatIndex s;
    BetSlot n;
    Money b;            // the bet before the change
    Money e;            // its amount at the last throw
    Money r;            // the change requested
    Money c;            // the change being made
    // The bet's display name (Core.BetNames), looked up only for a notice.
    const std::string& Name() const { return BetName(n); }
};

void Refusal(const Change& x, const std::string& lines, std::int32_t helpId)
{
    ShowNotice(SeatNoticeText(x.s, lines), BetTitle(x.n), helpId, NoticeRefusal);
}

std::string RestoreSentence(const Change& x)
{
    return std::string(CR) + CR + "However, you're allowed to restore up to $" + PlainMoneyText(x.e) +
           " here because it was previously established and the dice have not rolled since you " +
           (x.b > 0 ? "partially " : "") + "removed it.";
}

bool PointOn() { return Game.Point != 0; }
bool MoveUnderWay() { return Rules.BetMoveInProgress != 0; }

// Only the Buy and Lay bets hold vig.
bool HoldsVig(BetSlot slot) { return InGroup(slot, SlotBuy4) || InGroup(slot, SlotLay4); }

// The minimum of step 6.
Money MinimumBetOf(BetSlot slot) { return slot >= SlotHard4 ? Rules.MinPropBet : Rules.MinBet; }

// Whether step 8 lets the seat's bets go past its bankroll.
bool MayGoNegative(SeatIndex seat)
{
    return static_cast<unsigned>(seat - 1) < PlayerSeatCount && Rules.AllowNegativeBankroll[seat - 1] != 0;
}

// Step 5a. An increase.
Rule IncreaseRules(Change& x)
{
    const Money after = x.b + x.c;
    const std::string& name = x.Name();
    switch (x.n) {
    case SlotPassLine:
        if (PointOn() && after < x.e) {
            Refusal(x, std::string("You may not decrease or remove a Pass Line bet ") + CR + "while a point is established.", 250);
            return Rule::Restore;
        }
        if (PointOn() && Rules.AllowPutBets == 0) {
            Refusal(x, std::string("You may not make or increase a Pass Line bet ") + CR + "while a point is established." + PutTail, 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    case SlotCome:
        if (!PointOn()) {
            Refusal(x, std::string("You may not make a Come bet ") + CR + "until a point is established.", 45);
            return Rule::Refuse;
        }
        return Rule::Limits;
    case SlotDontPass:
        if (PointOn() && after > x.e) {
            Refusal(x, std::string("You may not make or increase a Don't Pass bet ") + CR + "while a point is established." +
                           (x.e > 0 ? RestoreSentence(x) : ""), 46);
            return Rule::Restore;
        }
        return Rule::Limits;
    case SlotDontCome:
        if (!PointOn()) {
            Refusal(x, std::string("You may not make a Don't Come bet ") + CR + "until a point is established.", 48);
            return Rule::Refuse;
        }
        return Rule::Limits;
    case SlotPassLineOdds:
        if (Game.BetAmounts[SeatSlotIndex(x.s, SlotPassLine)] == 0 || !PointOn()) {
            Refusal(x, std::string("You may not make a Pass Line Odds bet unless ") + CR +
                           "you also have a Pass Line bet and a point is established.", 43);
            return Rule::Refuse;
        }
        return Rule::Limits;
    case SlotDontPassOdds:
        if (Game.BetAmounts[SeatSlotIndex(x.s, SlotDontPass)] == 0 || !PointOn()) {
            Refusal(x, std::string("You may not make a Don't Pass Odds bet unless ") + CR +
                           "you also have a Don't Pass bet and a point is established.", 46);
            return Rule::Refuse;
        }
        return Rule::Limits;
    case SlotAllSmall: case SlotAllTall: case SlotMakeAll: {
        const std::int32_t hits = SmallTallHitsMarked();
        const bool marked = x.n == SlotAllSmall ? (hits & 0x7C) != 0 : x.n == SlotAllTall ? (hits & 0x1F00) != 0 : hits > 0;
        if (marked && after > x.e) {
            const char* which = x.n == SlotAllSmall ? "small " : x.n == SlotAllTall ? "tall " : "";
            Refusal(x, std::string(x.n == SlotMakeAll ? "You may not make or increase a " : "You may not make or increase an ") +
                           name + " bet " + CR + "while any " + which + "numbers are marked." + (x.b < x.e ? RestoreSentence(x) : ""), 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    }
    case SlotFourRollsNo7:
        if (FourRollsNo7Count() > 0 && after > x.e) {
            Refusal(x, "You may not make or increase a " + name + " bet " + CR + "if the count is in progress." +
                           (x.b < x.e ? RestoreSentence(x) : ""), 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    case SlotPoint7: case SlotSevenPoint7:
        if (PointOn() && after > x.e) {
            Refusal(x, "You may not make or increase a " + name + " bet " + CR + "unless the shooter is on a come-out roll." +
                           (x.b < x.e ? RestoreSentence(x) : ""), 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    case SlotFire:
        if (TableRollsThisHand() > 0 && after > x.e) {
            Refusal(x, std::string("You may not make or increase a Fire bet ") + CR + "after the shooter has started a hand." +
                           (x.b < x.e ? RestoreSentence(x) : ""), 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    default:
        break;
    }
    if (InGroup(x.n, SlotCome4) && !MoveUnderWay()) {
        if (after <= x.e) {
            if (after < x.e)
                Refusal(x, std::string("You may not decrease or remove a Come bet ") + CR + "which is established on a point.", 250);
            return Rule::Restore;
        }
        if (Rules.AllowPutBets == 0) {
            Refusal(x, std::string("You may not make or increase a Come bet ") + CR + "directly on a point number." + PutTail, 510);
            return Rule::Restore;
        }
        return Rule::Limits;
    }
    if (InGroup(x.n, SlotComeOdds4) || InGroup(x.n, SlotDontComeOdds4)) {
        if (Game.BetAmounts[SeatSlotIndex(x.s, x.n - 6)] == 0) {
            Refusal(x, "You may not make a " + name + " bet " + CR + "until you've established a " + BetName(x.n - 6) + " bet.",
                    InGroup(x.n, SlotComeOdds4) ? 45 : 48);
            return Rule::Refuse;
        }
        return Rule::Limits;
    }
    if (InGroup(x.n, SlotDontCome4) && !MoveUnderWay() && after > x.e) {
        Refusal(x, std::string("You may not make or increase a Don't Come bet ") + CR + "directly on a point number." +
                       (x.e > 0 ? RestoreSentence(x) : ""), 48);
        return Rule::Restore;
    }
    return Rule::Limits;
}

// Step 5b. A decrease.
Rule DecreaseRules(Change& x)
{
    const Money after = x.b + x.c;
    if (x.n == SlotPassLine && PointOn()) {
        if (x.b == x.e) {
            Refusal(x, std::string("You may not decrease or remove a Pass Line bet ") + CR + "while a point is established.", 250);
            return Rule::Refuse;
        }
        if (after < x.e) {
            x.c = x.e - x.b;
            return Rule::ApplyNow;
        }
        return Rule::Limits;
    }
    if (InGroup(x.n, SlotCome4) || x.n == SlotSevenPoint7) {
        if (x.b == x.e) {
            Refusal(x, x.n == SlotSevenPoint7 ? "You may not decrease or remove a " + x.Name() + " bet " + CR + "which is established on a point."
                                              : std::string("You may not decrease or remove a Come bet ") + CR + "which is established on a point.",
                    250);
            return Rule::Refuse;
        }
        if (after < x.e) return Rule::Restore;
    }
    return Rule::Limits;
}

// Step 5c. No change: the contract bets come back to their established amount.
void RecheckRules(Change& x)
{
    const bool contract = x.n == SlotPassLine || InGroup(x.n, SlotCome4) || x.n == SlotSevenPoint7;
    if (!contract || !PointOn() || x.b >= x.e) return;
    x.c = x.e - x.b;
    Refusal(x, x.n == SlotPassLine ? std::string("You may not decrease or remove your Pass Line bet ") + CR + "while a point is established."
                                   : std::string("You may not decrease or remove an established Come bet."),
            250);
}

// Step 10. The change is made.
[[gnu::always_inline]] inline void Apply(const Change& x)
{
    Game.BetAmounts[SeatSlotIndex(x.s, x.n)] += x.c;
    if (x.c != 0) MarkBetChanged(x.n);
    if (x.n <= LastTableBet) {
        Game.CurrentBetsTotal[x.s] += x.c;
        if (Game.BetAmounts[SeatSlotIndex(x.s, x.n)] == 0) RestoreWorkingState(x.s, x.n);
        if (HoldsVig(x.n)) KeepVigInStep(x.s, x.n);
    }
}

// Step 11.
void RefreshAfterChange(const Change& x)
{
    if (Game.HyperDriveActive != 0) return;
    if (x.n > 99) UpdateOpenWindow(RefreshWindow::CheckStacks);
    UpdateOpenWindow(RefreshWindow::BetResults);
}

[[gnu::always_inline]] inline void Finish(Change& x)
{
    Apply(x);
    Rules.AllowedBetChange = x.c;
    RefreshAfterChange(x);
}

// The notice of a CheckStack change trimmed to the register's bound. Out of line: the texts are
// built only when the bound bites.
[[gnu::noinline]] void ShowCheckStackBound(SeatIndex seat, BetSlot slot, Money change, bool minimum)
{
    const std::string text = minimum ? "The minimum CheckStack value is: $" + FormatNumberWithCommas(-MaxCheckStackValue)
                                     : "The maximum CheckStack value is: $" + FormatNumberWithCommas(MaxCheckStackValue);
    const std::string body = text + CR + (change == 0 ? "which is already stacked." : "which is being stacked.");
    ShowNotice(SeatNoticeText(seat, body), "CheckStack #" + std::to_string(slot - SlotCheckStack0), 130, NoticeLimit);
}

// A CheckStack change trimmed to the register's bound, with its notice. Out of line, so that
// the usual change needs no frame.
[[gnu::noinline]] void ChangeCheckStackToBound(SeatIndex seat, BetSlot slot, Money before, Money requested)
{
    Change x{seat, slot, before, 0, requested, requested};
    const bool minimum = x.c < 0;
    x.c = minimum ? -MaxCheckStackValue - x.b : MaxCheckStackValue - x.b;
    ShowCheckStackBound(x.s, x.n, x.c, minimum);
    Finish(x);
}

}  // namespace

// Steps 1 and 2 for a CheckStack register: never rounded, may go negative, only its size is
// bounded. `seat` and `slot` are in range.
void ChangeCheckStack(SeatIndex seat, BetSlot slot, Money requested)
{
    // What the callers have made sure of, told to the compiler so that Finish keeps only a
    // register's part.
    if (slot <= LastTableBet) __builtin_unreachable();
    const Money before = Game.BetAmounts[SeatSlotIndex(seat, slot)];
    Rules.AllowedBetChange = requested;
    if (Game.HyperDriveActive == 0) Messages.MessageText.clear();
    Rules.MaxBetInEffect = MaxCheckStackValue;
    // Taken unsigned: a register holds at most the bound, so a sum past what a Money holds wraps
    // to beyond the bound on the request's side, and is trimmed as one.
    const auto after = static_cast<Money>(static_cast<std::uint64_t>(before) + static_cast<std::uint64_t>(requested));
    if (after > MaxCheckStackValue || after < -MaxCheckStackValue) return ChangeCheckStackToBound(seat, slot, before, requested);
    Change x{seat, slot, before, 0, requested, requested};
    Finish(x);
}

namespace {

// Need(x) of the bankroll test: what the layout would hold with the change x, vig included.
[[gnu::always_inline]] inline Money Need(const Change& x, Money change, Money oldBuy, Money oldLay)
{
    Money buy = 0, lay = 0;
    // The vig of any other bet is 0.
    if (Rules.BuyVigOnAllBets != 0) {
        if (InGroup(x.n, SlotBuy4)) FigureBuyVig(x.n, x.b + change);
        else Rules.BuyVigAmount = 0;
        buy = Rules.BuyVigAmount;
    }
    if (Rules.LayVigOnAllBets != 0) {
        if (InGroup(x.n, SlotLay4)) FigureLayVig(x.n, x.b + change);
        else Rules.LayVigAmount = 0;
        lay = Rules.LayVigAmount;
    }
    return Game.CurrentBetsTotal[x.s] + change + buy - oldBuy + lay - oldLay;
}

void RunPayoffAdjustment(Change& x)
{
    if (AutoPlay.AutoAdjustBetAmounts[x.s] <= 0 || x.n > LastTableBet) return;
    Rules.AllowedBetChange = x.c;
    AdjustForOddsPayoff(x.s, x.n);
    x.c = Rules.AllowedBetChange;
}

// A request of 0 (the rules applied again) to a table bet that every rule leaves as it stands:
// the same bet made again after its decision, on every settled bet of every roll. Steps 1 to 11
// with a change of 0 write, for such a bet, only what this writes:
// - steps 3 and 4: nothing to round, and a bet above 0 is not raised to 0;
// - step 5 (RecheckRules) only raises a bet standing below its established amount;
// - step 6 neither raises, takes down nor trims a bet from the minimum up to the maximum and
//   leaves the message text empty (FigureMaxBet is still called: it writes the maximum in
//   effect and the odds multiple);
// - step 7: AdjustForOddsPayoff returns at once for a bet that pays whole increments;
// - step 8: without vig (no Buy or Lay bet) the need is the bets already on the layout, so the
//   seat passes when its bankroll covers them or it may go negative (Need writes the vig
//   amounts as there);
// - step 9 has no text to show, step 10 adds 0 (no mark, no total, and a bet above 0 gets no
//   working state back), step 11 refreshes as always.
// Otherwise it returns false having written nothing, and the change goes through ApplyBetRules.
[[gnu::always_inline]] inline bool KeepBetAsItStands(SeatIndex seat, BetSlot slot)
{
    const Change x{seat, slot, Game.BetAmounts[SeatSlotIndex(seat, slot)], Game.EstablishedBetAmounts[SeatSlotIndex(seat, slot)], 0, 0};
    const Money minBet = MinimumBetOf(x.n);
    if (x.b <= 0 || x.b < minBet || x.b < x.e || HoldsVig(x.n)) return false;
    const bool mayGoNegative = MayGoNegative(x.s);
    if (!mayGoNegative && Game.CurrentBetsTotal[x.s] > Game.Bankroll[x.s]) return false;
    if (AutoPlay.AutoAdjustBetAmounts[x.s] > 0 && !PaysWholeIncrements(x.n, x.b)) return false;
    if (x.b > FigureMaxBet(x.s, x.n)) return false;
    Rules.MinBetInEffect = minBet;
    if (!mayGoNegative) Need(x, 0, 0, 0);
    const bool hd = Game.HyperDriveActive != 0;
    if (!hd) Messages.MessageText.clear();
    Rules.AllowedBetChange = 0;
    RefreshAfterChange(x);
    return true;
}

[[noreturn, gnu::noinline, gnu::cold]] void RefuseSubscript() { throw RunTimeError(ErrSubscript); }

// Steps 1 to 11, every rule in turn, for a table bet.
[[gnu::noinline]] void ApplyBetRules(SeatIndex seat, BetSlot slot, Money requested)
{
    Change x{seat, slot, Game.BetAmounts[SeatSlotIndex(seat, slot)], 0, requested, requested};
    if (slot < 100) x.e = Game.EstablishedBetAmounts[SeatSlotIndex(seat, slot)];
    const bool hd = Game.HyperDriveActive != 0;
    const Money unit = TableUnit();

    // Step 1.
    Rules.AllowedBetChange = x.c;

    // Step 2, a CheckStack register, is ChangeCheckStack's: a register never comes here.

    // Step 3. Whole table units, away from zero.
    if (unit > 0 && x.c != 0 && x.c % unit != 0) x.c = x.c > 0 ? (FloorDiv(x.c, unit) + 1) * unit : FloorDiv(x.c, unit) * unit;

    // Step 4. No bet below zero.
    if (x.c < -x.b) x.c = -x.b;

    // Step 5. Timing and contract rules.
    Rule rule = Rule::Limits;
    if (x.c > 0) rule = IncreaseRules(x);
    else if (x.c < 0) rule = DecreaseRules(x);
    else RecheckRules(x);
    switch (rule) {
    case Rule::Refuse:
        Rules.AllowedBetChange = 0;
        return;
    case Rule::Restore:
        x.c = x.e - x.b;
        if (x.c == 0) {
            Rules.AllowedBetChange = 0;
            return;
        }
        Finish(x);
        return;
    case Rule::ApplyNow:
        Finish(x);
        return;
    case Rule::Limits:
        break;
    }

    // Step 6. The minimum and the maximum (tested with the request, trimming the change).
    if (!hd) Messages.MessageText.clear();
    std::string limitText;
    Rules.MinBetInEffect = MinimumBetOf(slot);
    const Money minBet = Rules.MinBetInEffect;
    // The notice texts are built only when a limit bites (Hyper-Drive rolls through here).
    const auto minText = [&] { return "The minimum " + x.Name() + " bet is $" + FormatNumberWithCommas(minBet); };
    if (x.b + x.r > 0 && x.b + x.r < minBet) {
        if (x.c > 0) {
            x.c = minBet - x.b;
            limitText = minText();
            if (!hd) Messages.MessageText = limitText;
        } else {
            x.c = -x.b;
        }
    }
    const Money maxBet = FigureMaxBet(seat, slot);
    if (x.b + x.r > maxBet) {
        const std::string maxText = "The maximum " + x.Name() + " bet is $" + FormatNumberWithCommas(maxBet);
        if (!hd) Messages.MessageText = maxText;
        if ((slot == SlotPassLine || InGroup(slot, SlotCome4)) && x.e > maxBet) {
            x.c = x.e - x.b;
            ShowNotice(SeatNoticeText(seat, maxText + CR + CR + "However, because the " + x.Name() + " is a contract bet and you " +
                                                "established it at $" + PlainMoneyText(x.e) + " before you recently lowered the maximum " +
                                                "allowed on the Configuration screen, it must remain unchanged until it resolves."),
                       BetTitle(slot), 250, NoticeRefusal);
            Finish(x);
            return;
        }
        if (x.c > maxBet - x.b) {
            x.c = maxBet - x.b;
            limitText = maxText;
        }
    }

    // Step 7. The whole-payoff adjustment.
    RunPayoffAdjustment(x);

    // Step 8. The bankroll.
    if (!MayGoNegative(seat)) {
        const Money oldBuy = (InGroup(slot, SlotBuy4) && Rules.BuyVigOnAllBets != 0) ? *VigHeldOn(seat, slot) : 0;
        const Money oldLay = (InGroup(slot, SlotLay4) && Rules.LayVigOnAllBets != 0) ? *VigHeldOn(seat, slot) : 0;
        const Money bankroll = Game.Bankroll[seat];
        if (Need(x, x.c, oldBuy, oldLay) > bankroll) {
            x.c = std::max(bankroll - Game.CurrentBetsTotal[seat], -x.b);
            const Money step = unit > 0 ? unit : x.c + x.b;     // without a unit, straight to nothing
            while (Need(x, x.c, oldBuy, oldLay) > bankroll && x.c > -x.b) x.c = std::max(x.c - step, -x.b);
            Rules.MaxBetInEffect = x.b + x.c;
            if (!hd) Messages.MessageText = limitText;
            RunPayoffAdjustment(x);
            if (x.b + x.c > 0 && x.b + x.c < minBet) {
                if (!hd) Messages.MessageText = minText();
                x.c = -x.b;
            }
            if (!hd) {
                std::string body;
                if (!Messages.MessageText.empty()) body = Messages.MessageText + CR;
                body += std::string("You don't have enough bankroll remaining to bet the full amount requested.") + CR + CR +
                        "Your options are: " + CR;
                if (Game.CurrentBetsTotal[seat] - x.b > 0) body += std::string("      - Bet less on other bets.") + CR;
                body += std::string("      - Make a withdrawal from the ATM.") + CR + "      - Allow negative bankroll amounts.";
                ShowNotice(SeatNoticeText(seat, body), BetTitle(slot), 130, NoticeLimit);
            }
            Finish(x);
            return;
        }
    }

    // Step 9. The limit notice.
    if (!hd && !Messages.MessageText.empty()) {
        std::string text = Messages.MessageText;
        if (text.find("Unable") == std::string::npos)
            text = SeatNoticeText(seat, text + CR + (x.c == 0 ? "which is already bet." : "which is being bet."));
        ShowNotice(text, BetTitle(slot), 130, NoticeLimit);
    }

    // Steps 10 and 11.
    Finish(x);
}

// A request of 0 to a table bet of a seat in range: the short way when it leaves the bet as it stands.
[[gnu::always_inline]] inline void ApplyRulesAgainToTableBet(SeatIndex seat, BetSlot slot)
{
    if (!RulesShortcutsOn || !KeepBetAsItStands(seat, slot)) ApplyBetRules(seat, slot, 0);
}

}  // namespace

bool RulesShortcutsOn = true;

bool IsHeldContractBet(SeatIndex seat, BetSlot slot)
{
    if (seat < 0 || seat >= SeatCount || slot < 1 || slot > LastTableBet) return false;
    if (Game.EstablishedBetAmounts[SeatSlotIndex(seat, slot)] <= 0) return false;
    if (slot == SlotPassLine) return PointOn();
    return (InGroup(slot, SlotCome4) && !MoveUnderWay()) || slot == SlotSevenPoint7;
}

namespace {

// The change of any seat and slot, both checked: a CheckStack register (the scripts' counters,
// changed on most statements that name one) goes to its own step without the table bets' frame.
[[gnu::always_inline]] inline void ApplyRulesOfSlot(SeatIndex seat, BetSlot slot, Money requested)
{
    if (seat < 0 || seat >= SeatCount || slot < 1 || slot >= SlotCount) RefuseSubscript();
    if (slot > LastTableBet) return ChangeCheckStack(seat, slot, requested);
    ApplyBetRules(seat, slot, requested);
}

}  // namespace

void ChangeBet(SeatIndex seat, BetSlot slot, Money requested)
{
    if (requested == 0 && slot <= LastTableBet) return ApplyBetRulesAgain(seat, slot);
    ApplyRulesOfSlot(seat, slot, requested);
}

void ApplyBetRulesAgain(SeatIndex seat, BetSlot slot)
{
    // Seat 0..SeatCount-1 and slot 1..LastTableBet, each in one unsigned compare.
    if (static_cast<unsigned>(seat) < SeatCount && static_cast<unsigned>(slot - 1) < LastTableBet) return ApplyRulesAgainToTableBet(seat, slot);
    ApplyRulesOfSlot(seat, slot, 0);
}
