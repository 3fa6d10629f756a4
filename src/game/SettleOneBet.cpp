// Settling one bet of one seat: the payoff, the bet statistics, the Events Log line, the
// bankroll, whether the bet may be made again, its streak, the Winner dialog's texts and
// the seat's rule for won or lost bets.
#include <array>
#include <cmath>
#include <string>

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "stats/StatsState.h"

WinnerDialogTexts WinnerTexts;

namespace {

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// A money product worked out in floating point, rounded to money precision.
Money Times(Money amount, double factor) { return static_cast<Money>(std::nearbyint(static_cast<double>(amount) * factor)); }

void LogDecision(SeatIndex seat, BetSlot slot, Money net)
{
    if (!Logs.EventsLogOn || (!Logs.RecordBetsWon && !Logs.RecordBetsLost)) return;
    if (Logs.EventsLogGroupHeader.empty()) {
        Logs.EventsLogGroupHeader = Logs.RecordBetsWon && Logs.RecordBetsLost ? "    Wins/losses:"
                                    : Logs.RecordBetsWon                     ? "    Wins:"
                                                                             : "    Losses:";
        AppendEventsLogLine(Logs.EventsLogGroupHeader);
    }
    if (Logs.RecordBetsWon && net > 0)
        AppendEventsLogLine("      " + Game.PlayerNames[Ix(seat)] + " won $" + MoneyText(net) + " on " + BetName(slot));
    else if (Logs.RecordBetsLost && net < 0)
        AppendEventsLogLine("      " + Game.PlayerNames[Ix(seat)] + " lost $" + MoneyText(-net) + " on " + BetName(slot));
}

// Step 12. What decides, for each table bet, whether it must come down after its decision and
// may not be made again (looked up once: most settled bets may always be made again).
enum class RebetBar : unsigned char { Never, Always, OnSeven, WithoutPutBets, WithoutFlatBet, SmallMarked, TallMarked, PointOn };

constexpr std::array<RebetBar, LastTableBet + 1> RebetBarOfSlot = [] {
    std::array<RebetBar, LastTableBet + 1> bars{};
    for (BetSlot slot = 7; slot <= 18; ++slot) bars[Ix(slot)] = RebetBar::Always;
    for (BetSlot slot = 19; slot <= 24; ++slot) bars[Ix(slot)] = RebetBar::WithoutPutBets;
    for (BetSlot slot = 25; slot <= 30; ++slot) bars[Ix(slot)] = RebetBar::WithoutFlatBet;
    bars[44] = bars[47] = RebetBar::Always;
    bars[45] = bars[48] = RebetBar::OnSeven;
    bars[84] = RebetBar::SmallMarked;
    bars[85] = RebetBar::TallMarked;
    bars[88] = bars[89] = RebetBar::PointOn;
    return bars;
}();

// Whether the settled bet (slot 1..LastTableBet) must come down and may not be made again.
bool RebetForbidden(SeatIndex seat, BetSlot slot)
{
    // Most slots: one test, not the dispatch of the switch.
    const RebetBar bar = RebetBarOfSlot[Ix(slot)];
    if (bar == RebetBar::Never) [[likely]] return false;
    switch (bar) {
    case RebetBar::Never: return false;
    case RebetBar::Always: return true;
    case RebetBar::OnSeven: return Game.DiceTotal == 7;
    case RebetBar::WithoutPutBets: return TableAllowPutBets() == 0;
    case RebetBar::WithoutFlatBet: return Game.BetAmounts[Ix(SeatSlotIndex(seat, slot - 6))] == 0;
    case RebetBar::SmallMarked: return (Dice.AllSmallTallHits & 0x7C) != 0;
    case RebetBar::TallMarked: return (Dice.AllSmallTallHits & 0x1F00) != 0;
    case RebetBar::PointOn: return Game.Point > 0;
    }
    return false;
}

void SetRow(int row, std::string text, Money value, bool visible = true, bool marked = false, bool darkRed = false)
{
    WinnerRow& r = WinnerTexts.Rows[row];
    r.Text = std::move(text);
    r.Value = value;
    r.Visible = visible;
    r.Marked = marked;
    r.DarkRed = darkRed;
}

std::string PayoffText(const PayoffRecord& p)
{
    if (p.ToFlag != 0) return "Payoff at " + MoneyText(p.Pays) + " to " + MoneyText(p.PaysTo) + ":";
    return "Payoff at " + MoneyText(p.Pays + p.PaysTo) + " for " + MoneyText(p.PaysTo) + ":";
}

// Step 14. The Winner dialog's caption and rows.
void FillWinnerTexts(SeatIndex seat, BetSlot slot, Money amount)
{
    const Money net = Rules.NetPayoff;
    const Money payoff = Rules.PayoffAmount;
    WinnerTexts = WinnerDialogTexts{};
    WinnerTexts.Caption = Game.PlayerNames[Ix(seat)] + (net > 0 ? " wins!" : " pushes");
    WinnerTexts.HelpId = 500;
    if (slot == 91)
        SetRow(0, BetName(slot) + " bet (" + std::to_string(Dice.FirePointsCount) +
                      (Dice.FirePointsCount == 1 ? " point made):" : " points made):"),
               amount);
    else
        SetRow(0, BetName(slot) + " bet:", amount);
    SetRow(1, PayoffText(Game.Payoffs[0]), payoff, true, true);
    if (net != payoff) SetRow(2, "Net payoff (rounded): ", net, true, true);
    const std::string netText = net == payoff ? "Net payoff: " : "Net payoff (rounded): ";

    if ((slot >= 1 && slot <= 6) || (slot >= 37 && slot <= 42)) {
        const Money vig = VigHeld(seat, slot);
        WinnerTexts.Rows[1].Value = payoff + vig;
        SetRow(2, MoneyText(-VigRate(slot) * 100) + "% vig:", -vig, true, false, true);
        SetRow(3, netText, net, true, true);
        return;
    }
    double part = 0;           // the fraction of the bet paid at the record
    const char* partText = nullptr;
    const char* restText = nullptr;
    if (slot == 62) { part = 0.5; partText = "1/2 of bet:"; restText = "Less 1/2 of bet:"; }
    if (slot == 63) { part = 0.25; partText = "1/4 of bet:"; restText = "Less 3/4 of bet:"; }
    if (slot == 64) { part = 0.2; partText = "1/5 of bet:"; restText = "Less 4/5 of bet:"; }
    if (!partText) return;
    const Money rest = Times(amount, 1.0 - part);
    SetRow(1, partText, Times(amount, part), true, true);
    SetRow(2, PayoffText(Game.Payoffs[0]), payoff + rest, true, false);
    SetRow(3, restText, -rest, true, false, true);
    SetRow(4, netText, net, true, true);
}

// The rows go to the Winner dialog the bet handlers show.
void CopyWinnerTextsToDialog()
{
    SettleDialogState& d = Rules.SettleDialog;
    d.Caption = WinnerTexts.Caption;
    d.HelpContext = WinnerTexts.HelpId;
    for (int i = 0; i < 5; ++i) {
        const WinnerRow& r = WinnerTexts.Rows[i];
        SettleDialogRow& row = d.Rows[Ix(i)];
        row.Caption = r.Text;
        row.Amount = r.Visible ? "$" + FormatNumberWithCommas(r.Value) : std::string();
        row.Visible = r.Visible;
        row.AmountRed = r.DarkRed;
        row.LowestRow = r.Marked;
    }
}

} // namespace

// Steps 3 to 15, for a seat with money on the bet. Kept out of line: most calls of a roll
// are for seats without the bet, and their early return then sets up nothing.
[[gnu::noinline]] void SettleHeldBet(SeatIndex seat, SettleResult result, BetSlot slot, Money amount)
{
    const auto at = Ix(SeatSlotIndex(seat, slot));
    // Step 3.
    Rules.SettlingSlot = slot;
    // Step 4. A bet that is not working stays, or, as an odds bet decided with its flat
    // bet, is returned.
    if (Game.WorkingState[at] <= 0) {
        if (result > 1 || result < -1) HandleReturnedBet(seat);
        return;
    }
    // Steps 5 to 7. The payoff and the statistics.
    FigurePayoff(seat, slot, result, amount);
    const Money net = Rules.NetPayoff;
    RecordBetResult(seat, slot, amount, net);
    if (slot >= 19 && slot <= 24) ComePointAmount(seat, slot) = 0;
    // Step 8.
    if (Logs.EventsLogOn) LogDecision(seat, slot, net);
    // Step 9. A push by the payoff table leaves everything as it is.
    if (Game.Payoffs[0].Pays == 0 && net == 0) return;
    // Steps 10 and 11. The seat's bankroll, the periods' columns at fixed steps from it.
    Money* const bankroll = &Game.Bankroll[Ix(seat)];
    bankroll[0] = AddWithinBound<BankrollBound>(bankroll[0], net);
    bankroll[SeatPeriodIndex(0, 2)] = bankroll[0];
    bankroll[SeatPeriodIndex(0, 4)] = bankroll[0];
    Game.EstablishedBetAmounts[at] = 0;
    MarkEstablishedChanged(slot);
    // Step 12.
    if (RebetForbidden(seat, slot)) Rules.RebetNotAllowed = FlagOn;
    // Step 13. The streak; a loss goes to the losing-bet rule.
    std::int32_t& streak = BetStreak(seat, slot);
    if (net > 0) {
        if (streak < 0) streak = 1;
        else CountUp(streak);
    } else if (net < 0) {
        if (streak > 0) streak = -1;
        else CountDown(streak);
        HandleLostBet(seat);
        return;
    }
    // Step 14.
    if (!Game.HyperDriveActive && WinningBetRuleOf(seat) == 0 && amount > 0) {
        FillWinnerTexts(seat, slot, amount);
        CopyWinnerTextsToDialog();
    }
    // Step 15. In Hyper-Drive no win sound plays before the rule runs, so nothing can change the
    // rule in between: the press unit is figured only for a rule that reads it.
    if (!RulesShortcutsOn || !Game.HyperDriveActive || WonBetRuleReadsPressUnit(seat)) FigurePressUnit(seat, slot);
    HandleWonBet(seat);
}

void SettleOneBet(std::int32_t position, SettleResult result, BetSlot slot)
{
    // Steps 1 and 2. The seat, and its bet.
    const SeatIndex seat = SeatOfPosition(position);
    if (seat == 0 || slot < 1 || slot > LastTableBet) return;
    const Money amount = Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))];
    if (amount != 0) SettleHeldBet(seat, result, slot, amount);
}
