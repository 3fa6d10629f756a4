#include "rules/PlaceBet.h"

#include <cmath>

#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "rules/BetLimits.h"
#include "rules/BetOperations.h"
#include "rules/ChangeBet.h"
#include "rules/MoneyMath.h"
#include "rules/Notices.h"
#include "rules/RuleSounds.h"
#include "rules/RulesHooks.h"
#include "autoplay/AutoPlayState.h"
#include "rules/RulesState.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"

namespace {

// Step 1. The refusal of an optional bet the table does not offer: its notice, kept apart
// from the usual path so that a bet the table takes builds no text.
[[gnu::noinline]] void ShowTableRefusal(SeatIndex seat, BetSlot slot)
{
    if (!NoticeShown(NoticeRefusal)) return;
    std::string sentence;
    const char* caption = nullptr;
    if (slot == SlotBig6 || slot == SlotBig8) {
        sentence = "You may not make a Big 6 or Big 8 bet at his table.";
        // The box's label doubles its ampersand for the access key; the message is plain text.
        caption = "Use Big 6 & 8 Bets";
    } else if (slot >= SlotAllSmall && slot <= SlotSevenPoint7) {
        const std::string& name = BetName(slot);
        const bool vowel = !name.empty() && (name[0] == 'A' || name[0] == 'a');
        sentence = std::string("You may not make a") + (vowel ? "n" : "") + " " + name + " bet at his table.";
        caption = "Use Special Prop Bets";
    } else if (slot == SlotMidway) {
        sentence = "You may not make a Midway bet at his table.";
        caption = "Use Midway Bet";
    } else {
        sentence = "You may not make a Fire bet at his table.";
        caption = "Use Fire Bet";
    }
    const std::string body = sentence + CR + CR + "(Unless you check \"" + caption + "\" on the" + CR + "Configuration screen.)";
    ShowNotice(SeatNoticeText(seat, body), BetTitle(slot), 510, NoticeRefusal);
}

// Step 1. The optional bets the table may not offer; true when the bet is refused.
bool RefusedByTable(SeatIndex seat, BetSlot slot)
{
    bool offered = true;
    if (slot == SlotBig6 || slot == SlotBig8)
        offered = Game.UseBig6And8 != 0;
    else if (slot >= SlotAllSmall && slot <= SlotSevenPoint7)
        offered = Rules.UseSpecialPropBets != 0;
    else if (slot == SlotMidway)
        offered = Game.UseMidwayBet != 0;
    else if (slot == SlotFire)
        offered = Game.UseFireBet != 0;
    if (offered) return false;
    ShowTableRefusal(seat, slot);
    return true;
}

// The seat that shares a Lay bet's check places with this one.
SeatIndex LayPartner(SeatIndex seat)
{
    switch (seat) {
    case 1: return 4;
    case 4: return 1;
    case 2: return 3;
    case 3: return 2;
    case 5: return 8;
    case 8: return 5;
    case 6: return 7;
    case 7: return 6;
    default: return 0;
    }
}

void RebuildBetStacks(SeatIndex seat, BetSlot slot)
{
    if (seat < 1 || seat > PlayerSeatCount) return;
    if (slot >= SlotLay4 && slot <= SlotLay4 + 5) {
        const SeatIndex partner = LayPartner(seat);
        UpdateBetChecks(std::min(seat, partner), slot);
        UpdateBetChecks(std::max(seat, partner), slot);
    } else if (slot == SlotDontPass || slot == SlotDontPassOdds) {
        UpdateBetChecks(seat, SlotDontPass);
        UpdateBetChecks(seat, SlotDontPassOdds);
    } else {
        UpdateBetChecks(seat, slot);
    }
}

// Step 3. The check sound and the checks.
void GiveFeedback(SeatIndex seat, BetSlot slot, Money requested, std::int32_t x, std::int32_t y)
{
    const Money allowed = Rules.AllowedBetChange;
    if (allowed != 0 && Core.DisableAllSounds == 0 && Game.AutoBettingRunning == 0)
        PlayChosenSound(Core.CheckSoundFiles, Core.CheckSound, false);

    const bool keyInVisible = RulesHooks.KeyInBoxVisible && RulesHooks.KeyInBoxVisible();
    if (keyInVisible || Game.AutoBettingRunning != 0) {
        Game.RestackChecksNeeded = FlagOn;
    } else {
        const bool singleDrop = requested >= 0 && allowed == requested && slot <= 94 && Game.SelectedCheck <= 5 &&
                                Rules.DraggedBetAmount <= 0 && !(slot >= 1 && slot <= 42);
        if (!singleDrop) Game.RestackChecksNeeded = FlagOn;
    }

    if (Game.AutoArrangeChecks != 0 || Game.RestackChecksNeeded != 0) {
        RebuildBetStacks(seat, slot);
    } else if (allowed > 0) {
        AddCheckDrop(seat, slot, x, y);
        if (RulesHooks.DrawDroppedCheck) RulesHooks.DrawDroppedCheck(seat, slot, x, y);
    }
    Game.GameModified = FlagOn;
}

// Step 4. The odds behind a changed flat bet stay within their limit.
void KeepOddsWithinLimit(SeatIndex seat, BetSlot slot)
{
    BetSlot odds = 0;
    std::int32_t fullOdds = 0;
    if (slot == SlotPassLine && Game.Point != 0) {
        odds = SlotPassLineOdds;
        fullOdds = AutoPlay.AutoTakeFullOdds[seat];
    } else if (slot == SlotDontPass && Game.Point != 0) {
        odds = SlotDontPassOdds;
        fullOdds = AutoPlay.AutoLayFullOdds[seat];
    } else if (slot >= SlotCome4 && slot <= SlotCome4 + 5) {
        odds = slot + 6;
        fullOdds = AutoPlay.AutoTakeFullOdds[seat];
    } else if (slot >= SlotDontCome4 && slot <= SlotDontCome4 + 5) {
        odds = slot + 6;
        fullOdds = AutoPlay.AutoLayFullOdds[seat];
    }
    if (odds == 0) return;
    const Money limit = FigureMaxBet(seat, odds);
    if (Game.BetAmounts[SeatSlotIndex(seat, odds)] > limit || fullOdds != 0) SetBetToMaximum(seat, odds);
}

}  // namespace

namespace {

// A bet or, with `TableBet` false, a CheckStack register: a register is none of the optional
// bets and has no odds behind it, so the table never refuses it and no odds are kept within
// their limit after it.
template <bool TableBet>
inline void FinishPlacing(SeatIndex seat, BetSlot slot, Money amount, std::int32_t x, std::int32_t y)
{
    if (Game.HyperDriveActive == 0) GiveFeedback(seat, slot, amount, x, y);
    if (TableBet) KeepOddsWithinLimit(seat, slot);
    Rules.PendingTableAction = 0;
}

template <bool TableBet>
void PlaceBetOfKind(SeatIndex seat, BetSlot slot, Money amount, std::int32_t x, std::int32_t y)
{
    if (TableBet && RefusedByTable(seat, slot)) return;
    ChangeBet(seat, slot, amount);
    FinishPlacing<TableBet>(seat, slot, amount, x, y);
}

}  // namespace

void PlaceBet(SeatIndex seat, BetSlot slot, Money amount, std::int32_t x, std::int32_t y)
{
    // Apart, so that a register (the scripts' counters, changed on most statements that name
    // one) does not pay for the table bets' frame.
    if (slot <= LastTableBet) return PlaceBetOfKind<true>(seat, slot, amount, x, y);
    PlaceBetOfKind<false>(seat, slot, amount, x, y);
}

void PlaceCheckStack(SeatIndex seat, BetSlot slot, Money amount)
{
    // What ChangeBet does with a register of a seat in range; anything else goes the general
    // way, which meets it there.
    if (seat < 0 || seat >= SeatCount || !IsCheckStackSlot(slot)) return PlaceBetOfKind<false>(seat, slot, amount, 0, 0);
    ChangeCheckStack(seat, slot, amount);
    FinishPlacing<false>(seat, slot, amount, 0, 0);
}

std::string ApplyEnteredBet(const std::string& tagText, const std::string& amountText, double left, double top)
{
    // Step 1.
    const double tag = LeadingNumber(tagText);
    if (!(tag >= 0 && tag <= SlotCount - 1)) throw RunTimeError(ErrSubscript);
    const auto slot = static_cast<BetSlot>(std::nearbyint(tag));
    const SeatIndex seat = Game.CurrentPlayer;
    if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
    Money& bet = Game.BetAmounts[SeatSlotIndex(seat, slot)];

    // Step 2.
    const Money amount = ConvertToCurrency(amountText);
    if (amount == bet) return PlainMoneyText(bet);

    // Step 3. The bet is emptied directly; the vig held is settled by the rules below.
    if (slot >= 1 && slot <= LastTableBet) Game.CurrentBetsTotal[seat] -= bet;
    bet = 0;
    MarkBetChanged(slot);

    // Step 4. The whole typed amount goes through every rule as a new bet.
    const auto x = static_cast<std::int32_t>(std::nearbyint(left));
    const auto y = static_cast<std::int32_t>(std::nearbyint(top));
    PlaceBet(seat, slot, ConvertToCurrency(amountText), x, y);

    // Step 5.
    if (RulesHooks.RedrawLayout && Game.HyperDriveActive == 0) RulesHooks.RedrawLayout();
    return PlainMoneyText(Game.BetAmounts[SeatSlotIndex(seat, slot)]);
}
