#include "rules/SettledBets.h"

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "rules/BetLimits.h"
#include "rules/BetOperations.h"
#include "rules/MoneyMath.h"
#include "rules/PayoffTables.h"
#include "rules/Rebet.h"
#include "rules/RuleSounds.h"
#include "rules/RulesHooks.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "rules/Vig.h"

namespace {

bool HyperDrive() { return Game.HyperDriveActive != 0; }
BetSlot Slot() { return Rules.SettlingSlot; }
Money BetOf(SeatIndex seat) { return Game.BetAmounts[SeatSlotIndex(seat, Slot())]; }

std::string Dollar(Money amount) { return "$" + FormatNumberWithCommas(amount); }

// A rule of 0 (the dialog) counts as 1 (take it down) while Hyper-Drive runs.
std::int32_t EffectiveRule(std::int32_t rule) { return rule == 0 && HyperDrive() ? 1 : rule; }

// The win sound: asynchronous for a seat that answers in the dialog, so the dialog opens
// while it plays; otherwise settlement goes on when it has ended.
void PlayWinSound(SeatIndex seat)
{
    if (HyperDrive() || Core.DisableAllSounds != 0 || Core.WinSound <= 0) return;
    PlayChosenSound(Core.WinSoundFiles, Core.WinSound, AutoPlay.WinningBetRule[seat] != 0);
}

// The vig a Buy or Lay bet held comes off the layout; returns the amount released.
Money ReleaseVig(SeatIndex seat)
{
    Money* held = VigHeldOn(seat, Slot());
    if (held == nullptr) return 0;
    const Money vig = *held;
    if (VigChargedOnAllBets(Slot())) Game.CurrentBetsTotal[seat] -= vig;
    *held = 0;
    return vig;
}

// The choice part of the dialog from two settle rows (0 and 1 for a won bet, 2 and 3 lost).
void FillChoicePart(SeatIndex seat, int firstRow)
{
    SettleDialogState& d = Rules.SettleDialog;
    d.ModifyAmount5Text = PlainMoneyText(Rules.SettleAmounts[SettleRowIndex(seat, firstRow)]);
    d.ModifyAmount6Text = PlainMoneyText(Rules.SettleAmounts[SettleRowIndex(seat, firstRow + 1)]);
    // Each button is set to one before the stored value and pressed once.
    d.Operator = NextOperatorTag(Rules.SettleOperators[SettleRowIndex(seat, firstRow)] - 1);
    d.Units5 = NextUnitsTag(SettleUnitsCode(Rules.SettleUnits[SettleRowIndex(seat, firstRow)]) - 1, 5);
    d.Units6 = NextUnitsTag(SettleUnitsCode(Rules.SettleUnits[SettleRowIndex(seat, firstRow + 1)]) - 1, 6);
}

void SetRow(int i, const std::string& caption, const std::string& amount, bool red = false)
{
    SettleDialogRow& row = Rules.SettleDialog.Rows[i];
    row.Caption = caption;
    row.Amount = amount;
    row.Visible = true;
    row.AmountRed = red;
}

std::string RatioText(const PayoffRecord& r)
{
    if (r.ToFlag != 0) return PlainMoneyText(r.Pays) + " to " + PlainMoneyText(r.PaysTo) + ":";
    return PlainMoneyText(r.Pays + r.PaysTo) + " for " + PlainMoneyText(r.PaysTo) + ":";
}

std::string PressCaption() { return "Press &1 Unit - Add $" + FormatNumberWithCommas(Rules.PressUnitAmount) + " to Bet"; }

// The loss rows of a Manual seat's dialog.
[[gnu::noinline]] void FillLossRows(SeatIndex seat)
{
    SettleDialogState& d = Rules.SettleDialog;
    const BetSlot slot = Slot();
    const PayoffRecord& used = Game.Payoffs[0];
    d.Caption = Game.PlayerNames[seat] + " lost";
    d.HelpContext = 501;
    SetRow(0, BetName(slot) + " bet:", Dollar(BetOf(seat)));
    const bool payoff = used.PaysTo != 0 && PayoffRatio(used) > 0;
    SetRow(1, std::string(payoff ? "Payoff at " : "Loss at ") + RatioText(used), Dollar(Rules.PayoffAmount), !payoff);
    d.Rows[1].LowestRow = true;
    const bool rounded = Rules.NetPayoff != Rules.PayoffAmount;

    Money* held = VigHeldOn(seat, slot);
    if (held == nullptr) {
        int next = 2;
        if (rounded) SetRow(next++, "Net loss (rounded): ", Dollar(Rules.NetPayoff));
        SetRow(next, "Remainder: ", Dollar(BetOf(seat) + Rules.NetPayoff));
        d.Rows[next].LowestRow = true;
        return;
    }
    const Money vig = *held;
    const Money rate = slot >= SlotBuy4 ? Rules.BuyVigRate : Rules.LayVigRate;
    d.Rows[1].Amount = Dollar(Rules.PayoffAmount + vig);
    SetRow(2, PlainMoneyText(MoneyMul(Dollars(100), -rate)) + "% vig:", Dollar(-vig), true);
    SetRow(3, rounded ? "Net loss (rounded): " : "Net loss: ", Dollar(Rules.NetPayoff), true);
    SetRow(4, "Remainder: ", Dollar(BetOf(seat) + Rules.NetPayoff + vig));
    d.Rows[4].LowestRow = true;
}

// The choice part and the buttons of the dialog for a won or a lost bet (kept out of the
// rebets' way).
[[gnu::noinline]] void FillWonChoices(SeatIndex seat)
{
    SettleDialogState& d = Rules.SettleDialog;
    FillChoicePart(seat, 0);
    d.ButtonCaptions = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", PressCaption(),
                        "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet", "Sa&me Bet:", "&Bet:"};
}

[[gnu::noinline]] void FillLostChoices(SeatIndex seat)
{
    FillChoicePart(seat, 2);
    Rules.SettleDialog.ButtonCaptions = {"&No Bet", "&Same Bet", "Bet &Remainder", PressCaption(), "&Double Bet", "Sa&me Bet:", "&Bet:"};
}

// The rule RunRule carries out: a bet that may not be made again comes down.
std::int32_t RuleToRun(std::int32_t rule) { return Rules.RebetNotAllowed != 0 && rule >= 2 && rule <= 7 ? 1 : rule; }

// Whether a rule to run (RuleToRun) reads the press unit: the dialog (its caption, and its
// button that presses by one unit) and Press 1 Unit (4 for a lost bet, 3 for a won one). No
// other code reads it.
bool RunReadsPressUnit(std::int32_t run, bool lost) { return run == 0 || run == (lost ? 4 : 3); }

// One dispatch of the rule tables, for a rule to run (RuleToRun); `lost` selects the losing-bet table.
[[gnu::always_inline]] inline void RunRule(SeatIndex seat, std::int32_t rule, bool lost)
{
    switch (rule) {
    case 0: LayoutSettleBetForm(seat); break;
    case 1: TakeDownSettledBet(seat); break;
    case 2: RebetSameBet(seat); break;
    case 3: lost ? RebetRemainder(seat) : RebetPressOneUnit(seat); break;
    case 4: lost ? RebetPressOneUnit(seat) : RebetPressDouble(seat); break;
    case 5: lost ? RebetPressDouble(seat) : RebetParlay(seat); break;
    case 6: RebetModified(seat, lost ? 10 : 9); break;
    case 7: RebetAmountOrUnits(seat, lost ? 12 : 11); break;
    default: break;
    }
}

}  // namespace

std::int32_t NextOperatorTag(std::int32_t tag)
{
    const std::int32_t next = tag + 1;
    return next > 3 || next < 0 ? 0 : next;
}

std::string OperatorCaption(std::int32_t tag)
{
    static const char* const captions[4] = {"+", "-", "x", "/"};
    return tag >= 0 && tag <= 3 ? captions[tag] : "+";
}

std::int32_t NextUnitsTag(std::int32_t tag, int button)
{
    std::int32_t next = tag + 1;
    if (next > 6 || next < 0) next = 0;
    if (button == 6 && next == 1) next = 2;
    return next;
}

std::string UnitsCaption(std::int32_t tag)
{
    if (tag == 1) return "%";
    if (tag >= 2 && tag <= 6) {
        const Money unit = TableUnit();
        const Money increment = Game.Payoffs[Slot()].PayoffIncrement;
        // Limited, as the rebet it names is: a large check times a large increment lies beyond a Money.
        const Money amount = unit != 0 ? MoneyMulDivLimited(Game.CheckDenominations[tag - 1], increment, unit) : 0;
        return "$" + PlainMoneyText(amount) + " Units";
    }
    return "$";
}

bool WonBetRuleReadsPressUnit(SeatIndex seat) { return RunReadsPressUnit(RuleToRun(EffectiveRule(AutoPlay.WinningBetRule[seat])), false); }

namespace {

// Whether a decided bet is made again the same with nothing else of its handler to do: in
// Hyper-Drive (no dialog rows, no sound) a bet that holds no vig (none to release) whose rule to
// run is 2 (which reads no press unit). The handler's steps then come to RebetSameBet alone.
[[gnu::always_inline]] inline bool OnlyMadeAgainTheSame(SeatIndex seat, std::int32_t run)
{
    return run == 2 && HyperDrive() && RulesShortcutsOn && VigHeldOn(seat, Slot()) == nullptr;
}

[[gnu::noinline]] void HandleWonBetStepByStep(SeatIndex seat)
{
    // Step 1.
    PlayWinSound(seat);
    // Step 2. With vig charged up front, NetPayoff becomes what the win put on the rail.
    Rules.NetPayoff += ReleaseVig(seat);
    // Step 3.
    const std::int32_t rule = EffectiveRule(AutoPlay.WinningBetRule[seat]);
    if (rule == 0) FillWonChoices(seat);
    RunRule(seat, RuleToRun(rule), false);
}

[[gnu::noinline]] void HandleLostBetStepByStep(SeatIndex seat, std::int32_t rule)
{
    // Step 1.
    if (!HyperDrive() && AutoPlay.LosingBetRule[seat] == 0 && Game.BetAmountsAtRoll[SeatSlotIndex(seat, Slot())] > 0)
        FillLossRows(seat);
    // Step 2. NetPayoff stays as it is.
    ReleaseVig(seat);
    // Step 3, for the rules that read the press unit (most lost bets are made again the same or
    // taken down, and the unit is figured afresh for every decision that reads it).
    if (!RulesShortcutsOn || RunReadsPressUnit(rule, true)) FigurePressUnit(seat, Slot());
    // Step 4 (only a rule of 0 runs as 0).
    if (rule == 0) FillLostChoices(seat);
    RunRule(seat, rule, true);
}

}  // namespace

void HandleWonBet(SeatIndex seat)
{
    // Nothing before step 3 can change the rule: in Hyper-Drive no sound plays.
    if (OnlyMadeAgainTheSame(seat, RuleToRun(EffectiveRule(AutoPlay.WinningBetRule[seat])))) return RebetSameBet(seat);
    HandleWonBetStepByStep(seat);
}

void HandleLostBet(SeatIndex seat)
{
    // The rule to run: nothing below changes whether the bet may be made again.
    const std::int32_t rule = RuleToRun(EffectiveRule(AutoPlay.LosingBetRule[seat]));
    if (OnlyMadeAgainTheSame(seat, rule)) return RebetSameBet(seat);
    HandleLostBetStepByStep(seat, rule);
}

void HandleReturnedBet(SeatIndex seat)
{
    const BetSlot slot = Slot();
    const BetSlot flat = (slot == SlotPassLineOdds || slot == SlotDontPassOdds) ? slot - 1 : slot - 6;
    // Steps 1 to 3.
    Rules.NetPayoff = 0;
    if (Game.BetAmounts[SeatSlotIndex(seat, flat)] == 0 || Rules.AllowPutBets == 0) Rules.RebetNotAllowed = FlagOn;
    FigurePressUnit(seat, slot);
    // Step 4. Two or more wins in a row of the flat bet follow the winning-bet rule.
    const std::int32_t streak = CurrentStreak(seat, flat);
    std::int32_t rule = EffectiveRule(streak > 1 ? AutoPlay.WinningBetRule[seat] : AutoPlay.LosingBetRule[seat]);
    rule = RuleToRun(rule);
    // Steps 5 and 6.
    switch (rule) {
    case 0: {
        SettleDialogState& d = Rules.SettleDialog;
        d.Caption = Game.PlayerNames[seat];
        d.HelpContext = 501;
        SetRow(0, BetName(slot) + " bet:", Dollar(BetOf(seat)));
        SetRow(1, "wasn't working!", "");
        d.Rows[1].LowestRow = true;
        FillChoicePart(seat, 2);
        d.ButtonCaptions = {Rules.RebetNotAllowed != 0 ? "&Take Returned Bet" : "&No Bet/Take Back", "&Same Bet", PressCaption(),
                            "Press - &Double Bet", "Take M&ax Odds", "Sa&me Bet:", "&Bet:"};
        d.Returned = true;
        LayoutSettleBetForm(seat);
        break;
    }
    case 1: TakeDownSettledBet(seat); break;
    case 2: RebetSameBet(seat); break;
    case 3: RebetPressOneUnit(seat); break;
    case 4: case 5: RebetPressDouble(seat); break;
    case 6: RebetModified(seat, 10); break;
    case 7: RebetAmountOrUnits(seat, 12); break;
    default: break;
    }
}

void LayoutSettleBetForm(SeatIndex seat)
{
    SettleDialogState& d = Rules.SettleDialog;
    d.RebetEnabled = Rules.RebetNotAllowed == 0;
    d.Seat = seat;
    const bool lostRows = Rules.NetPayoff < 0 || d.Returned;
    const std::int32_t last = lostRows ? Rules.LostSettleChoice[seat] : Rules.WonSettleChoice[seat];
    d.DefaultButton = d.RebetEnabled && last >= 0 && last <= 6 ? last : 0;
    // Without a window to ask, the bet comes down (the one answer that is always allowed).
    WriteBeforeWaitingForUser();
    const int button = RulesHooks.ShowSettleDialog ? RulesHooks.ShowSettleDialog(d) : 0;
    AnswerSettleDialog(button);
}

void AnswerSettleDialog(int button)
{
    SettleDialogState& d = Rules.SettleDialog;
    const SeatIndex seat = d.Seat;
    if (!d.RebetEnabled || button < 0 || button > 6) button = 0;
    const bool lost = Rules.NetPayoff < 0;
    // A returned bet keeps its choices in the rows it was filled from (the lost-bet rows).
    const bool returned = d.Returned;
    const bool lostRows = lost || returned;

    // The choice part goes into the seat's settle rows.
    const int firstRow = lostRows ? 2 : 0;
    Rules.SettleAmounts[SettleRowIndex(seat, firstRow)] = SettleAmountInRange(RoundToMoney(LeadingNumber(d.ModifyAmount5Text)));
    Rules.SettleAmounts[SettleRowIndex(seat, firstRow + 1)] = SettleAmountInRange(RoundToMoney(LeadingNumber(d.ModifyAmount6Text)));
    Rules.SettleOperators[SettleRowIndex(seat, firstRow)] = d.Operator;
    Rules.SettleUnits[SettleRowIndex(seat, firstRow)] = SettleUnitsOfCode(d.Units5);
    Rules.SettleUnits[SettleRowIndex(seat, firstRow + 1)] = SettleUnitsOfCode(d.Units6);

    switch (button) {
    case 0: TakeDownSettledBet(seat); break;
    case 1: RebetSameBet(seat); break;
    case 2: lost ? RebetRemainder(seat) : RebetPressOneUnit(seat); break;
    case 3: lost ? RebetPressOneUnit(seat) : RebetPressDouble(seat); break;
    case 4:
        if (returned) SetBetToMaximum(seat, Rules.SettlingSlot);
        else if (lost) RebetPressDouble(seat);
        else RebetParlay(seat);
        break;
    case 5: RebetModified(seat, lostRows ? 7 : 5); break;
    case 6: RebetAmountOrUnits(seat, lostRows ? 8 : 6); break;
    default: break;
    }
    (lostRows ? Rules.LostSettleChoice : Rules.WonSettleChoice)[seat] = button;
    d.Returned = false;

    // The dialog back to its resting state: rows 2..4 hidden, the amounts dark blue, all enabled.
    for (int i = 2; i <= 4; ++i) d.Rows[i] = SettleDialogRow{};
    for (int i = 1; i <= 4; ++i) {
        d.Rows[i].AmountRed = false;
        d.Rows[i].LowestRow = false;
    }
    d.RebetEnabled = true;
}
