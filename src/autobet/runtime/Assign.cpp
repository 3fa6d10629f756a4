// Assignments: one settable variable of a seat takes a new value, under the seat's
// permissions and, for bets, under every table rule.

#include "autobet/EditorState.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/RuntimeState.h"
#include "autobet/runtime/StatementRecords.h"
#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Seeding.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A rule text or number to r (1..8), storing the settle row of rules 7 and 8; 0 refused.
std::int32_t RuleNumber(SeatIndex seat, std::int32_t valueKind, double value, bool winning)
{
    // A number is returned without a range check; the caller accepts only 1 to 8.
    if (valueKind != TkString) return ToInt32(value);
    const std::string text = LowerCase(TrimBlanks(OperandString(valueKind, value)));
    struct Match {
        const char* Text;
        std::int32_t Won, Lost;
    };
    // Won and Lost are the rule numbers for the winning and the losing side, and 0 means that the
    // text is no rule of that side. "press double" gives 5 for winning bets, but for losing bets
    // the search passes over it and the parsing below takes over.
    static const Match matches[] = {
        {"manual", 1, 1},
        {"take bet and winnings", 2, 0},
        {"same bet/take winnings", 3, 0},
        {"same bet / take winnings", 3, 0},
        {"no bet/take remainder (if any)", 0, 2},
        {"no bet / take remainder (if any)", 0, 2},
        {"no bet", 0, 2},
        {"no bet/take remainder", 0, 2},
        {"no bet / take remainder", 0, 2},
        {"same bet", 3, 3},
        {"bet remainder (if any)", 0, 4},
        {"bet remainder", 0, 4},
        {"press 1 unit", 4, 0},
        {"press double", 5, 0},
        {"parlay", 6, 0},
        {"same bet plus 1 unit", 0, 5},
        {"double bet", 0, 6},
    };
    for (const Match& m : matches) {
        const std::int32_t r = winning ? m.Won : m.Lost;
        if (r != 0 && text == m.Text) return r;
    }
    // Drops surrounding blanks and one leading dollar sign, so " $5" becomes "5".
    const auto amountAfter = [](std::string rest) {
        rest = TrimBlanks(rest);
        if (!rest.empty() && rest[0] == '$') rest.erase(0, 1);
        return rest;
    };
    if (StartsWith(text, "same bet")) {
        static const char* ops[] = {"same bet +", "same bet -", "same bet x", "same bet *", "same bet /"};
        static const std::int32_t codes[] = {0, 1, 2, 2, 3};
        for (int i = 0; i < 5; ++i) {
            if (!StartsWith(text, ops[i])) continue;
            // Rule 7 keeps its operator, units and amount in settle row 4 for winning bets and row
            // 5 for losing ones. For "same bet x 2" the operator code is 2 and the amount 2. The
            // prefixes in ops are ten characters long, which is why the amount is cut from
            // position 10.
            const int row = winning ? 4 : 5;
            ScriptSettleOperator(seat, row) = codes[i];
            const std::string rest = amountAfter(text.substr(10));
            const auto dollar = rest.find('$');
            const auto percent = rest.find('%');
            if (rest.empty() || (dollar != std::string::npos && dollar == rest.size() - 1))
                ScriptSetSettleUnits(seat, row, 0);
            else if (percent != std::string::npos && percent == rest.size() - 1)
                ScriptSetSettleUnits(seat, row, 1);
            // The sign has only chosen the units; the number in front of it is the amount. "same
            // bet + 10%" sets units 1 and amount 10.
            ScriptSetSettleAmount(seat, row, ToMoney(LeadingNumber(rest)));
            return 7;
        }
        return 0;
    }
    if (StartsWith(text, "bet")) {
        // Rule 8 keeps its amount in row 6 for winning bets and row 7 for losing ones, so "bet 25"
        // stores 25 and returns 8.
        ScriptSetSettleAmount(seat, winning ? 6 : 7, ToMoney(LeadingNumber(amountAfter(text.substr(3)))));
        return 8;
    }
    // Text that matched nothing above may still hold a rule number, such as "3".
    return ToInt32(LeadingNumber(text));
}

// Flags are stored as -1 or 0, so a number such as 5 is not kept as it is.
void SetFlag(std::array<std::int32_t, SeatCount>& flags, SeatIndex seat, double number)
{
    flags[At(seat)] = number != 0 ? -1 : 0;
}

// The refusals of a target seat, kept apart from the usual path.
[[gnu::noinline]] bool RefuseEmptySeat(SeatIndex seat)
{
    AddStepMessage("There's not a player at position " + std::to_string(seat) + ".");
    return false;
}
[[gnu::noinline]] bool RefuseOtherSeat(SeatIndex bettor)
{
    AddStepMessage(Game.PlayerNames[At(bettor)] + " is not allowed to perform actions for other players.\r" +
                   "See Options - Permissions.");
    return false;
}

void AssignSetting(std::int32_t t, SeatIndex seat, std::int32_t valueKind, double value, double number);

}  // namespace

namespace {

// ResolveTargetSeat with the target's player code given (qualified: the target has a player
// qualifier, whose value code is), in line where a value is assigned.
inline bool ResolveSeatOfCode(bool qualified, std::int32_t code, SeatIndex& seat)
{
    // An unqualified target leaves the seat at 0, which passes the checks below and returns true.
    seat = 0;
    if (qualified) {
        // Accepts seat numbers and the named player codes. Anything else is a subscript error,
        // which ends the assignment by a throw rather than by a step message and false.
        if (!((code >= 1 && code <= 8) || (code >= PlayerShooter && code <= PlayerAutoBettor)))
            throw RunTimeError(ErrSubscript);
        // Seat numbers are used as they are, and only the named codes need looking up. The result
        // is checked again because it goes on to index per-seat arrays.
        seat = code <= PlayerSeatCount ? code : SeatOfPlayerCode(code);
        if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
    }
    const SeatIndex bettor = Game.AutoBettor;
    if (seat > 0) {
        // Vacancy is tested before permission, so naming an empty seat gives that message even to
        // a player who may not act for others. A player's own seat needs no permission.
        if (Game.PlayerNames[At(seat)].empty()) return RefuseEmptySeat(seat);
        if (seat != bettor && AutoBetEditor.AutoBetAllowActForOthers[At(bettor)] == 0) return RefuseOtherSeat(bettor);
    }
    return true;
}

inline bool ResolveSeatOfTarget(std::int32_t target, std::int32_t position, SeatIndex& seat)
{
    // The player qualifier is the record right after the target. It is read only when the target
    // has one, since that record otherwise belongs to something else.
    const bool qualified = QualifierRecordCount(target) >= 1;
    return ResolveSeatOfCode(qualified, qualified ? ToInt32(StatementRec(position + 1).Value) : 0, seat);
}

void AssignToSeat(std::int32_t t, SeatIndex seat, std::int32_t valueKind, double value, std::int32_t mode);

}  // namespace

bool ResolveTargetSeat(std::int32_t target, std::int32_t position, SeatIndex& seat)
{
    return ResolveSeatOfTarget(target, position, seat);
}

// The position is that of the target's record in the statement and serves to find its player
// qualifier. A refused seat has already been reported, so nothing is assigned and no error is
// raised.
void AssignValue(double target, std::int32_t valueKind, double value, std::int32_t mode, std::int32_t position)
{
    const std::int32_t t = ToInt32(target);
    SeatIndex seat = 0;
    if (ResolveSeatOfTarget(t, position, seat)) AssignToSeat(t, seat, valueKind, value, mode);
}

// Does the work of AssignValue from a prepared plan, which supplies the target and player codes
// without reading the statement's records. The mode is fixed at -1, a set.
void AssignPlannedValue(const StatementPlan& plan, std::int32_t valueKind, double value)
{
    SeatIndex seat = 0;
    if (ResolveSeatOfCode(plan.TargetQualified, plan.TargetPlayer, seat)) AssignToSeat(plan.Target, seat, valueKind, value, -1);
}

namespace {

// Sorts a resolved target into table bets, CheckStacks and settings. A mode other than 0 sets the
// variable, while 0 hands the amount over without first emptying what is there.
inline void AssignToSeat(std::int32_t t, SeatIndex seat, std::int32_t valueKind, double value, std::int32_t mode)
{
    const double number = valueKind == TkString ? LeadingNumber(OperandString(valueKind, value)) : value;

    if (t >= 1 && t <= LastTableBet) {
        const Money wanted = ToMoney(number);
        std::int32_t x = 0, y = 0;
        ScriptBetSpot(seat, t, x, y);
        if (mode != 0) {
            Money& amount = Game.BetAmounts[At(SeatSlotIndex(seat, t))];
            // Lowering such a bet from 25 to 10 passes on a change of 10 - 25 = -15.
            if (wanted < amount && ScriptBetIsHeldContract(seat, t)) {
                // A contract bet the table never lets the player take down: the lowering goes
                // to the rules as one change, and they keep the contract.
                ScriptPlaceBet(seat, t, wanted - amount, x, y);
                return;
            }
            // Set: the bet is taken down silently, then the new amount is placed, so that the
            // table rules see it as a new bet.
            Game.CurrentBetsTotal[At(seat)] -= amount;
            // The amount is a reference into BetAmounts, so the seat's total has to be reduced
            // before this line; afterwards the old bet is gone.
            amount = 0;
            MarkBetChanged(t);
        }
        ScriptPlaceBet(seat, t, wanted, x, y);
        return;
    }
    if (IsCheckStackSlot(t)) {
        // A register has no spot and holds no part of the bets' total: a set empties it
        // silently, then the new amount is placed.
        const Money wanted = ToMoney(number);
        if (mode != 0) {
            Game.BetAmounts[At(SeatSlotIndex(seat, t))] = 0;
            MarkBetChanged(t);
        }
        ScriptPlaceCheckStack(seat, t, wanted);
        return;
    }
    // The number goes along with the original value, because rule texts and names need the text
    // itself.
    AssignSetting(t, seat, valueKind, value, number);
}

// Every settable variable but the bets and CheckStacks.
[[gnu::noinline]] void AssignSetting(std::int32_t t, SeatIndex seat, std::int32_t valueKind, double value, double number)
{
    // Codes 800 to 899 are CheckStack names, stored in blocks of SeatCount. Code 802 for seat 3
    // lands at 3 + 2 * SeatCount.
    if (t >= 800 && t <= 899) {
        Game.CheckStackNames[At(seat + SeatCount * (t - 800))] = OperandString(valueKind, value);
        return;
    }
    switch (t) {
    case VarBeginningBankroll:
    case VarBankroll:
        // A bankroll is accepted only while this roll count is below 1.
        if (Game.RollEventCounts[At(SeatPeriodIndex(0, 2))] < 1) {
            // The old bankroll is read before the change and then written to RoundStartBankroll,
            // so the round's start value holds what the seat had before the assignment. Reading it
            // later would give the new amount.
            const Money remembered = Game.Bankroll[At(seat)];
            ScriptSetSeatBankroll(seat, ToMoney(number));
            Dice.RoundStartBankroll[At(seat)] = remembered;
        } else {
            AddStepMessage("Bankroll can only be set at the beginning of a session.  To make adjustments later, use "
                           "ATM deposits and/or withdrawals.");
        }
        return;
    case VarAutoHandleWinningBets:
    case VarAutoHandleLosingBets: {
        const bool winning = t == VarAutoHandleWinningBets;
        const std::int32_t r = RuleNumber(seat, valueKind, value, winning);
        // Scripts count the rules from 1 to 8, but they are stored from 0 to 7.
        if (r >= 1 && r <= 8)
            (winning ? AutoPlay.WinningBetRule : AutoPlay.LosingBetRule)[At(seat)] = r - 1;
        else
            AddStepMessage(winning ? "Value out of limits for AutoHandle Winning Bets."
                                   : "Value out of limits for AutoHandle Losing Bets.");
        return;
    }
    case VarAutoTakeFullOdds:
        SetFlag(AutoPlay.AutoTakeFullOdds, seat, number);
        // Switching the setting on also acts at once; switching it off only clears the flag.
        if (number != 0) ScriptTakeFullOdds(seat);
        return;
    case VarAutoLayFullOdds:
        SetFlag(AutoPlay.AutoLayFullOdds, seat, number);
        if (number != 0) ScriptLayFullOdds(seat);
        return;
    case VarAutoDownPlaceBets:
        SetFlag(AutoPlay.AutoDownPlaceBets, seat, number);
        if (number != 0) {
            // Slots 19 to 24 pair with the take-down codes 31 to 36, and only slots holding an
            // amount are taken down.
            for (int k = 0; k < 6; ++k)
                if (Game.BetAmounts[At(SeatSlotIndex(seat, 19 + k))] > 0) ScriptTakeDownBet(seat, 31 + k);
            // The bet in slot 43 depends on the point. The division closes the gap at 7, so the
            // points 4, 5, 6, 8, 9 and 10 give 31 to 36: for 6 it is 6 - 0 + 27 = 33 and for 8 it
            // is 8 - 1 + 27 = 34.
            const std::int32_t point = Game.Point;
            if (Game.BetAmounts[At(SeatSlotIndex(seat, 43))] > 0 && point > 0)
                ScriptTakeDownBet(seat, point - point / 7 + 27);
        }
        return;
    case VarAutoPassTheDice: SetFlag(AutoPlay.AutoPassDice, seat, number); return;
    case VarRollsPerHour:
        if (number >= 0.0001 && number <= 36000000.0)
            ScriptRollsPerHour() = ToMoney(number);
        else
            AddStepMessage("Rolls per hour value out of limits.");
        return;
    case VarSeed: {
        // The seed travels in Game.AmountArg, so it must be stored before the generator is called.
        // The mode goes in as -1, and 0 coming back means that the seed was refused.
        Game.AmountArg = ToMoney(number);
        std::int32_t seedMode = -1;
        SeedRandomGenerator(seedMode);
        if (seedMode == 0) AddStepMessage("Seed value out of limits.");
        return;
    }
    case VarRng: {
        // Scripts number the generators from 1 and RngChoice counts from 0, so 1 selects choice 0.
        const std::int32_t choice = ToInt32(number - 1);
        if (choice >= 0 && choice < RngKindCount)
            Dice.RngChoice = choice;
        else
            AddStepMessage("Reference to RNG out of limits.");
        return;
    }
    case VarCompRate:
        // The rate is stored multiplied by 100, so 0.5 becomes 50.
        if (number >= 0)
            ScriptCompRate() = ToMoney(100 * number);
        else
            AddStepMessage("Comp rate out of limits.");
        return;
    // A code that is no settable variable is ignored without a message.
    default: return;
    }
}

}  // namespace
