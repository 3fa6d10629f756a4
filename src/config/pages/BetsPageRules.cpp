/*
 * Applies the Bets page's choices to the running game: the optional bets, the buy and lay vig, and
 * which bets work on the come-out roll. Switching an option off first takes down its bets with the
 * user's consent. A vig change is written, tried against each seated player's bankroll and put
 * back if someone cannot cover it. The settings are spread over Game and Rules, so small helpers
 * return references through which shared routines read and write them.
 */
#include "config/pages/BetsPageRules.h"

#include <array>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "rules/BetOperations.h"
#include "rules/RulesState.h"
#include "rules/Vig.h"
#include "table/BetChecks.h"
#include "table/CheckPositions.h"

namespace {

constexpr const char* CR = "\r";
constexpr std::int32_t FlagsYesNoQuestion = 1030;
constexpr std::int32_t FlagsOkStop = 513;

struct OptionalBetRule {
    const char* Title;
    const char* FirstText;
};

// The entries follow the values of OptionalBet, as those in OptionalBetSlots do; a new option
// needs an entry at the same place in both. The first texts end in a blank because SetOptionalBet
// appends the rest of the question.
const OptionalBetRule& RuleOf(OptionalBet bet)
{
    static const std::array<OptionalBetRule, 4> rules{{
        {"Remove Big 6 / Big 8 Bets", "There are presently bets on the Big 6 and/or Big 8 which will be removed if you continue "},
        {"Remove Multi-roll Prop Bets",
         "There are presently wagers on one or more of the multi-roll prop bets: All Small, All Tall, Make All, Four Rolls "
         "No 7, or Point 7 bets which will be removed if you continue "},
        {"Remove Midway Bets", "There are currently Midway bets present which will be removed if you continue "},
        {"Remove Fire Bets", "There are presently wagers on the Fire bet which will be removed if you continue "},
    }};
    return rules[static_cast<int>(bet)];
}

// Returns the setting itself, so an assignment through the result changes the game. Fire leaves
// the switch for the last return, which gives the function a result on every path.
std::int32_t& SettingOf(OptionalBet bet)
{
    switch (bet) {
    case OptionalBet::Big6And8: return Game.UseBig6And8;
    case OptionalBet::SpecialProps: return Rules.UseSpecialPropBets;
    case OptionalBet::Midway: return Game.UseMidwayBet;
    case OptionalBet::Fire: break;
    }
    return Game.UseFireBet;
}

Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

// Looks at every seat, whether or not a player is named there.
bool AnyBetOn(const std::vector<BetSlot>& slots)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (BetSlot slot : slots)
            if (Bet(seat, slot) > 0) return true;
    return false;
}

void Ask(const std::string& text, const std::string& title, std::int32_t flags)
{
    AskUser(text, title, 130, flags);
}

} // namespace

bool OptionalBetOn(OptionalBet bet) { return SettingOf(bet) != 0; }

const std::vector<BetSlot>& OptionalBetSlots(OptionalBet bet)
{
    // The special props also take down a 7 Point 7 bet: left on the layout while the bet is
    // off the table, it could neither be changed nor settled as the player expects.
    static const std::array<std::vector<BetSlot>, 4> slots{{
        {SlotBig6, SlotBig8},
        {SlotAllSmall, SlotMakeAll, SlotAllTall, SlotFourRollsNo7, SlotPoint7, SlotSevenPoint7},
        {SlotMidway},
        {SlotFire},
    }};
    return slots[static_cast<int>(bet)];
}

// False means the setting was not changed. Bets are checked only when an option that is on goes
// off; switching on asks nothing.
bool SetOptionalBet(OptionalBet bet, bool on)
{
    std::int32_t& setting = SettingOf(bet);
    const std::vector<BetSlot>& slots = OptionalBetSlots(bet);
    const bool wasOn = setting != 0;

    // Steps 2 and 3. Switching off: the bets on it come down once the user agrees.
    if (wasOn && !on && AnyBetOn(slots)) {
        const OptionalBetRule& rule = RuleOf(bet);
        Ask(std::string(rule.FirstText) + "with this operation.  Would you like to continue?", rule.Title,
            FlagsYesNoQuestion);
        // Leaves before any bet is touched.
        if (Messages.MessageAnswer == AnswerNo) return false;
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
            for (BetSlot slot : slots)
                if (Bet(seat, slot) > 0) TakeDownBet(seat, slot);
        // Looks at the layout again, because a bet that stayed up must not be left with its option
        // off. Bets already taken down by the loop are not put back.
        if (AnyBetOn(slots)) {
            Ask(std::string("Some of these bets could not be taken down, so the option stays on.") + CR + CR +
                    "Remove the remaining bets from the table, then try again.",
                rule.Title, FlagsOkStop);
            return false;
        }
    }

    // Step 4.
    if (bet == OptionalBet::SpecialProps && wasOn) Dice.AllSmallTallHits = 0;

    // Step 5.
    setting = Flag(on);

    // Step 6.
    switch (bet) {
    case OptionalBet::Big6And8:
        // The Big 6 and Big 8 option also affects where Midway checks lie, so the positions are
        // set first and then the checks of each seat with a Midway bet are updated.
        SetMidwayCheckPositions();
        if (Game.UseMidwayBet != 0)
            for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
                if (Bet(seat, SlotMidway) > 0) UpdateBetChecks(seat, SlotMidway);
        break;
    case OptionalBet::SpecialProps:
        // Style 3 gives way to style 1 whichever way the option was switched; other styles stay.
        if (Game.PropAreaStyle == 3) Game.PropAreaStyle = 1;
        break;
    case OptionalBet::Midway: SetMidwayCheckPositions(); break;
    case OptionalBet::Fire: break;
    }
    return true;
}

// --- Vigorish -----------------------------------------------------------------------------

namespace {

Money& RateOf(VigKind kind) { return kind == VigKind::Buy ? Rules.BuyVigRate : Rules.LayVigRate; }
std::int32_t& RoundingOf(VigKind kind) { return kind == VigKind::Buy ? Rules.BuyVigRounding : Rules.LayVigRounding; }
std::int32_t& OnAllOf(VigKind kind) { return kind == VigKind::Buy ? Rules.BuyVigOnAllBets : Rules.LayVigOnAllBets; }

// The vig of every bet of the kind from its amount at the current rate and rounding.
void RefigureVig(VigKind kind, SeatIndex seat)
{
    // Relies on the six buy slots, and likewise the six lay slots, being consecutive.
    const BetSlot first = kind == VigKind::Buy ? SlotBuy4 : SlotLay4;
    for (BetSlot slot = first; slot < first + 6; ++slot) {
        const Money amount = Bet(seat, slot);
        Money vig = 0;
        // A slot without a bet gets a vig of 0, which also clears an amount held from before.
        if (amount != 0) {
            if (kind == VigKind::Buy) {
                // The result comes back in Rules.BuyVigAmount, which the next bet overwrites, so
                // it is read at once; the lay branch works the same way.
                FigureBuyVig(slot, amount);
                vig = Rules.BuyVigAmount;
            } else {
                FigureLayVig(slot, amount);
                vig = Rules.LayVigAmount;
            }
        }
        *VigHeldOn(seat, slot) = vig;
    }
}

bool Seated(SeatIndex seat) { return !Game.PlayerNames[seat].empty(); }

// Refigures and totals every seat; the first seated player who cannot cover the layout
// refuses the change (0 when none does).
SeatIndex RecheckVig(VigKind kind, bool refigure)
{
    // The order matters: the vig feeds the total, and the total feeds the check. The scan stops at
    // the first refusing seat, so later seats may still hold their old vig and totals.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (refigure) RefigureVig(kind, seat);
        TotalUpBets(seat);
        if (!Seated(seat)) continue;
        // With 200 in the bankroll, bets of 195 and an up-front vig of 10 total 205, leaving -5:
        // refused unless the seat may go negative.
        if (Game.Bankroll[SeatPeriodIndex(seat, 0)] - Game.CurrentBetsTotal[seat] < 0 &&
            Rules.AllowNegativeBankroll[seat - 1] == 0)
            return seat;
    }
    return 0;
}

// Puts the previous value back with the vig and totals it gave, without checking again.
void UndoVigChange(VigKind kind)
{
    // The old setting must be back in place before this runs, since the vig is figured from the
    // current values. All seats are redone, whichever one refused.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        RefigureVig(kind, seat);
        TotalUpBets(seat);
    }
}

void ShowVigRefusal(VigKind kind)
{
    AskUser(VigRefusalText(), kind == VigKind::Buy ? "Buy Bet Vig" : "Lay Bet Vig", 130, FlagsOkStop);
}

// The new value has to be stored before the check, because the figuring and totalling read it from
// Rules. On a refusal the message comes first, then the old value and the amounts that follow from
// it. True means the new value stands.
template <typename T>
bool ChangeVigSetting(VigKind kind, T& setting, T value, bool refigure)
{
    const T before = setting;
    setting = value;
    if (RecheckVig(kind, refigure) == 0) return true;
    ShowVigRefusal(kind);
    setting = before;
    UndoVigChange(kind);
    return false;
}

} // namespace

void TotalUpBets(SeatIndex seat)
{
    // Vig counts towards the total only while its kind is charged on all bets: a buy bet of 100
    // with a vig of 5 adds 105 then, otherwise 100.
    Money total = 0;
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) total += Bet(seat, slot);
    for (int k = 0; k < 6; ++k) {
        if (Rules.LayVigOnAllBets != 0) total += Rules.LayVigPaid[SeatNumberIndex(seat, k)];
        if (Rules.BuyVigOnAllBets != 0) total += Rules.BuyVigPaid[SeatNumberIndex(seat, k)];
    }
    Game.CurrentBetsTotal[seat] = total;
}

std::string VigRefusalText()
{
    // A lone player is addressed as "you"; with several the text speaks of players in general.
    const bool one = SeatedPlayerCount() == 1;
    return std::string(one ? "You're not allowed to change this setting at this time because you don't have enough bankroll "
                          "remaining to "
                        : "You're not allowed to change this setting at this time because one or more players doesn't "
                          "have enough bankroll remaining to ") +
        "pay the added up-front vig that would be required." + CR + CR +
        (one ? "You can remedy this by doing one or more of the following:"
             : "This can be remedied by doing one or more of the following:") +
        CR + CR + " -- Make a withdrawal from the ATM" + CR + " -- Reduce the amount on current bets" + CR +
        " -- Check \"Allow negative bankroll amounts\"";
}

bool ChangeVigRate(VigKind kind, Money rate) { return ChangeVigSetting(kind, RateOf(kind), rate, true); }

bool ChangeVigRounding(VigKind kind, std::int32_t rounding)
{
    return ChangeVigSetting(kind, RoundingOf(kind), rounding, true);
}

// No refiguring is asked for: this flag decides whether TotalUpBets counts the vig already held,
// not how large it is.
bool ChangeVigOnAllBets(VigKind kind, bool onAll) { return ChangeVigSetting(kind, OnAllOf(kind), Flag(onAll), false); }

// The rate is kept as a fraction: "5" becomes 0.05, and VigRateText multiplies by 100 to show it
// again.
Money VigRateOfText(const std::string& percentText) { return ConvertToCurrency(percentText) / 100; }

std::string VigRateText(Money rate) { return PlainMoneyText(rate * 100); }

// --- Working on the come-out roll ---------------------------------------------------------

const std::vector<BetSlot>& ComeOutListSlots()
{
    // Built once, on the first call, and shared afterwards. Slots 7..12, 19..24 and 43..48 are
    // left out.
    static const std::vector<BetSlot> slots = [] {
        std::vector<BetSlot> s;
        for (BetSlot slot = 1; slot <= 6; ++slot) s.push_back(slot);
        for (BetSlot slot = 13; slot <= 18; ++slot) s.push_back(slot);
        for (BetSlot slot = 25; slot <= 42; ++slot) s.push_back(slot);
        for (BetSlot slot = 49; slot <= 83; ++slot) s.push_back(slot);
        s.push_back(SlotMidway);
        return s;
    }();
    return slots;
}

std::string YesNoItemText(BetSlot slot, bool yes) { return Core.BetNames[slot] + (yes ? " - Yes" : " - No"); }

bool ItemSaysYes(const std::string& itemText)
{
    // Reads back the ending YesNoItemText writes, with exact case. The length test comes first
    // because the unsigned subtraction would wrap on a shorter text.
    return itemText.size() >= 3 && itemText.compare(itemText.size() - 3, 3, "Yes") == 0;
}

namespace {
// Players have seats from 1 up; seat 0 holds the table's own setting for each bet.
std::int32_t& TableWorks(BetSlot slot) { return Game.WorksOnComeOut[SeatSlotIndex(0, slot)]; }
} // namespace

void SetWorksOnComeOut(const std::vector<BetSlot>& slots, bool works)
{
    // All entries are written before the single update, so it runs on the complete selection; the
    // two functions below keep the same order.
    for (BetSlot slot : slots) TableWorks(slot) = works ? 1 : 0;
    UpdateWorkingStates();
}

void RestoreWorksOnComeOut(const std::vector<BetSlot>& slots)
{
    for (BetSlot slot : slots) SetDefaultWorkingState(slot);
    UpdateWorkingStates();
}

void FlipWorksOnComeOut(const std::vector<BetSlot>& slots)
{
    // Only a stored 1 turns into 0; any other value becomes 1. A slot listed twice would flip
    // back.
    for (BetSlot slot : slots) TableWorks(slot) = TableWorks(slot) == 1 ? 0 : 1;
    UpdateWorkingStates();
}
