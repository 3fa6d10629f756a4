// The value of one variable reference: the variable record and its qualifier records.

#include <cmath>
#include <random>

#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "autobet/runtime/StatementRecords.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "platform/Platform.h"
#include "stats/StatsState.h"
#include "table/LiveLayerRules.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }


// The statistics column of a seat and scope 1..5, both range-checked.
std::int32_t ColumnOf(SeatIndex seat, std::int32_t scope)
{
    if (seat < 0 || seat >= SeatCount || scope < 1 || scope > PeriodCount) throw RunTimeError(ErrSubscript);
    // Seats vary fastest, with one block of SeatCount columns per scope: seat 1 in scope 1 is
    // column 1, in scope 2 it is SeatCount + 1. An array indexed by the bare seat therefore reads
    // the scope 1 column.
    return seat + SeatCount * (scope - 1);
}

// Rounds to four decimals by way of the nearest whole number: 1.23456 becomes 12345.6, then 12346,
// then 1.2346.
double Money4(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

// Answers one statistic of a bet slot from three tables: 0 serves wagers and is the base of the
// percentages, 1 holds wins and 2 losses. Wagers, wins and losses read one table, and net is wins
// less losses; another quantity below QuantityEstablished usually gives that net as a percentage.
// In the cells used here category 1 is the count, 2 the amount, 5 the roll of the last decision
// and 6 its amount.
double BetValue(SeatIndex seat, std::int32_t slot, std::int32_t scope, std::int32_t quantity, std::int32_t statistic)
{
    if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
    const std::int32_t g = ColumnOf(seat, scope);
    const std::int32_t h = SeatSlotIndex(seat, slot);
    // The amount on the bet: what scripts read most.
    if (statistic == StatCurrentAmount) return quantity == QuantityWagers ? MoneyToDouble(Game.BetAmounts[At(h)]) : 0;
    const auto cell = [&](int table, int category) { return MoneyToDouble(ScriptBetStat(table, g, slot, category)); };
    const auto D = [&](int c) { return cell(0, c); };
    const auto W = [&](int c) { return cell(1, c); };
    const auto L = [&](int c) { return cell(2, c); };
    const int table = quantity == QuantityWins ? 1 : (quantity == QuantityLosses ? 2 : 0);
    const auto C = [&](int c) { return cell(table, c); };
    const bool simple = quantity >= QuantityWagers && quantity <= QuantityLosses;
    const double sessionRolls = TableSessionRolls();
    // A table was decided on the latest roll when its stored roll number equals the session's roll
    // count: with 12 rolls made, a 12 in category 5 of table 1 means a win on roll 12.
    const auto decidedNow = [&](int t) { return cell(t, 5) == sessionRolls; };
    if (quantity >= QuantityEstablished) return 0;
    switch (statistic) {
    case StatTotalCount: case StatTotalAmount: case StatHighAmount: case StatLowAmount: {
        // The four constants must stay consecutive, since their distance from StatTotalCount picks
        // categories 1 to 4.
        const int c = statistic - StatTotalCount + 1;
        if (simple) return C(c);
        const double net = W(c) - L(c);
        if (quantity == QuantityNet) return net;
        // 60 won and 40 lost out of 100 give a net of 20 and 20 percent; nothing decided gives 0
        // instead of a division by zero.
        return D(c) > 0 ? 100.0 * net / D(c) : 0.0;
    }
    case StatAverageAmount: {
        if (simple) return C(1) > 0 ? C(2) / C(1) : 0.0;
        const double aw = W(1) > 0 ? W(2) / W(1) : 0.0;
        const double al = L(1) > 0 ? L(2) / L(1) : 0.0;
        double diff = aw - al;
        if (quantity == QuantityNet) return diff;
        if (W(1) > 0 && L(1) > 0) diff = Money4(diff);
        // The difference is set against the average amount D(2) / D(1). Three wins totalling 30
        // and two losses totalling 10 give averages 10 and 5, so with 5 bets and 40 in table 0 the
        // result is 5 * 100 * 5 / 40 = 62.5 percent.
        return D(2) > 0 ? D(1) * 100.0 * diff / D(2) : diff;
    }
    case StatLastDecisionAmount:
        if (simple) return C(6);
        if (quantity == QuantityNet) return W(6) - L(6);
        return D(6) > 0 ? 100.0 * (W(6) - L(6)) / D(6) : 0.0;
    case StatLastRollCount:
        // Before the first roll a stored roll number of 0 would equal the roll count and pass for
        // a decision.
        if (sessionRolls < 1) return 0;
        if (simple) return decidedNow(table) ? 1 : 0;
        if (decidedNow(1)) return quantity == QuantityNet ? 1 : 100;
        if (decidedNow(2)) return quantity == QuantityNet ? -1 : -100;
        return 0;
    case StatLastRollAmount:
        if (simple) return decidedNow(table) ? C(6) : 0;
        if (quantity == QuantityNet) return decidedNow(1) ? W(6) : (decidedNow(2) ? -L(6) : 0);
        if (D(6) == 0) return 0;
        return decidedNow(1) ? 100.0 * W(6) / D(6) : (decidedNow(2) ? -100.0 * L(6) / D(6) : 0);
    case StatAverageCountPerHour: case StatAverageAmountPerHour: {
        const int c = statistic == StatAverageCountPerHour ? 1 : 2;
        const double rph = MoneyToDouble(ScriptRollsPerHour());
        const double rp = Game.RollsPlayed[At(g)];
        if (rp < 1) return 0;
        // 30 wins over 120 rolls at 60 rolls an hour come to 30 * 60 / 120 = 15 an hour.
        if (simple) return C(c) * rph / rp;
        const double net = Money4(W(c) * rph / rp) - Money4(L(c) * rph / rp);
        if (quantity == QuantityNet) return net;
        // A small rate can round to zero although D(c) is above it, so the rounded base is tested
        // as well before the division.
        const double base = Money4(D(c) * rph / rp);
        return D(c) > 0 && base != 0 ? 100.0 * net / base : 0.0;
    }
    case StatExpectedValue:
        if (simple) return 0;
        if (quantity == QuantityNet) return D(2) * ScriptExpectedValuePerDecision(slot);
        return ScriptExpectedValuePerDecision(slot);
    case StatCurrentCount:
        return quantity == QuantityWagers && Game.BetAmounts[At(h)] > 0 ? 1 : 0;
    case StatCurrentAmount:
        return quantity == QuantityWagers ? MoneyToDouble(Game.BetAmounts[At(h)]) : 0;
    // The sign and size of the state answer three questions: above 0 is working, above 1 is also
    // called on, below 0 is called off. A state of 2 is thus true for both working and called on.
    case StatWorking: return quantity == QuantityWagers ? Flag(Game.WorkingState[At(h)] > 0) : 0;
    case StatCalledOn: return quantity == QuantityWagers ? Flag(Game.WorkingState[At(h)] > 1) : 0;
    case StatCalledOff: return quantity == QuantityWagers ? Flag(Game.WorkingState[At(h)] < 0) : 0;
    case StatVig:
        if (quantity != QuantityWagers) return 0;
        if (slot >= 1 && slot <= 6) return MoneyToDouble(ScriptLayVigPaid(seat, slot));
        if (slot >= 37 && slot <= 42) return MoneyToDouble(ScriptBuyVigPaid(seat, slot));
        AddStepMessage("Reference not to Lay or Buy bet.");
        return 0;
    default: return 0;
    }
}

// The roll event a roll-count statistic names: a whole event, or a pair die1.die2.
bool RollEventOf(double statistic, RollEvent& event)
{
    // Rows are the first die and columns the second, so the two orders of a mixed pair are
    // separate events: 2.3 reads row 2, column 3, which is 29, and 3.2 reads 30.
    static const int pairs[6][6] = {{2, 22, 24, 27, 33, 39},  {23, 13, 29, 35, 41, 48}, {25, 30, 14, 43, 50, 54},
                                    {28, 36, 44, 15, 56, 60}, {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12}};
    if (statistic == std::floor(statistic)) {
        event = ToInt32(statistic);
        if (event < 0 || event >= RollEventCount) throw RunTimeError(ErrSubscript);
        return true;
    }
    // The match is exact, so a fraction that is no pair of faces, such as 2.7 or 2.35, falls
    // through to false with event untouched.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (statistic == a + b / 10.0) {
                event = pairs[a - 1][b - 1];
                return true;
            }
    return false;
}

// Adds the come-out counts of one kind over a group of totals. Statistic 0 covers 2 to 12, which
// ReadVariable uses as the base of its percentages; naturals and points have their own groups, and
// another value must be a single total from 2 to 12.
double ComeOutSum(std::int32_t g, double statistic, int kind)
{
    const std::int32_t stat = ToInt32(statistic);
    const auto sum = [&](std::initializer_list<int> totals) {
        double s = 0;
        for (int t : totals) s += ScriptComeOutStat(g, t, kind);
        return s;
    };
    if (stat == 0) return sum({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    if (stat == StatNaturals) return sum({2, 3, 7, 11, 12});
    if (stat == StatPoints) return sum({4, 5, 6, 8, 9, 10});
    if (stat < 2 || stat > 12) throw RunTimeError(ErrSubscript);
    return ScriptComeOutStat(g, stat, kind);
}

}  // namespace

double GameStateValue(std::int32_t v)
{
    const bool fileOpen = !DiceFiles.DiceRollFilePath.empty();
    const auto roll_file = [&](double value) {
        if (fileOpen) return value;
        AddStepMessage("Dice roll file not open.");
        return 0.0;
    };
    const std::int32_t before = Game.PointBeforeRoll;
    const std::int32_t total = Game.DiceTotal;
    switch (v) {
    case VarInitializingScript: return Flag(LiveLayer.HotKeyRunning != 0 || AutoBet.AutoBetOneShotRun != 0);
    case VarBeginningNewSession: return Flag(TableSessionRolls() == 0);
    case VarBeginningNewHand: return Flag(TableHandRolls() == 0);
    case VarDiceRollFileEndReached: return roll_file(Flag(DiceFiles.DiceRollFileNextRoll > DiceRollFileRollCount()));
    case VarDiceRollFileNextRoll: return roll_file(DiceFiles.DiceRollFileNextRoll);
    case VarDiceRollFileLength: return roll_file(DiceRollFileRollCount());
    case VarShooterSeat: return Game.Shooter;
    case VarLastShooterSeat: return Dice.LastShooter;
    case VarOriginalShooterSeat: return Dice.OriginalShooter;
    case VarBettorSeat: return Game.CurrentPlayer;
    case VarAutoBettorSeat: return Game.AutoBettor;
    case VarShooterPasses:
        if (TableSessionRolls() == 0) return 0;
        // The point held before the roll decides what the total means: without one 7 and 11 pass
        // and 2, 3 and 12 miss, with one the point passes and 7 misses. A 7 is therefore a pass
        // when before is 0 and a miss when it is 6.
        return Flag((before == 0 && (total == 7 || total == 11)) || (before != 0 && before == total));
    case VarShooterMisses:
        if (TableSessionRolls() == 0) return 0;
        return Flag((before == 0 && (total == 2 || total == 3 || total == 12)) || (total == 7 && before > 0));
    case VarPoint: return Game.Point;
    case VarLastPoint: return Dice.LastDecidedPoint;
    case VarPointDecided: return before;
    case VarDiceTotal: return total;
    case VarDiceCombination: return Game.Die1 + 0.1 * Game.Die2;
    case VarDie1: return Game.Die1;
    case VarDie2: return Game.Die2;
    case VarRollsPerHour: return MoneyToDouble(ScriptRollsPerHour());
    case VarMinimumBet: return MoneyToDouble(ScriptMinBet());
    case VarMaximumBet: return MoneyToDouble(ScriptMaxBet());
    case VarSeed: return Dice.RngSeed[1];
    case VarRng: return Dice.RngChoice + 1;
    case VarCompRate: return MoneyToDouble(ScriptCompRate()) / 100.0;
    case VarDateTime: case VarTimer: return static_cast<double>(MillisecondClock());
    case VarAnswer: return Messages.MessageAnswer;
    case VarRnd: {
        static std::mt19937_64 generator{std::random_device{}()};
        return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    }
    case VarNextRollIsComeOut: return Flag(Game.Point == 0);
    case VarNextRollIsNotComeOut: return Flag(Game.Point > 0);
    case VarLastRollWasComeOut: return Flag(TableSessionRolls() >= 1 && before == 0);
    case VarLastRollWasNotComeOut: return Flag(before > 0);
    case VarSevenOut: return Flag(total == 7 && before > 0);
    case VarPointIsDecided: return Flag(Game.Point == 0 && before > 0);
    case VarPointIsEstablished: return Flag(Game.Point > 0);
    case VarPointIsNotEstablished: return Flag(Game.Point == 0);
    default: return 0;
    }
}

// A code without a case is taken as the seat number itself. The result is not range-checked here;
// ReadVariable does that before it indexes with it.
SeatIndex SeatOfPlayerCode(std::int32_t code)
{
    switch (code) {
    case PlayerShooter: return Game.Shooter;
    case PlayerLastShooter: return Dice.LastShooter;
    case PlayerOriginalShooter: return Dice.OriginalShooter;
    case PlayerBettor: return Game.CurrentPlayer;
    case PlayerAutoBettor: return Game.AutoBettor;
    case PlayerAll: return 0;
    default: return code;
    }
}

std::int32_t GetVariableValue(std::int32_t& kind, double& value, std::int32_t position)
{
    // Taken out first, because value is also the output and ReadVariable overwrites it.
    const std::int32_t v = ToInt32(value);
    const std::int32_t n = QualifierRecordCount(v);
    // position is the variable's own record and its n qualifiers follow: at position 3 with 4
    // qualifiers the statement must reach record 7. The count returned tells the caller how many
    // records belong to the reference besides the variable.
    if (position < 1 || position + n > AutoBet.StatementLength) throw RunTimeError(ErrSubscript);
    ReadVariable(v, AutoBet.StatementBuffer.data() + position, kind, value);
    return n;
}

// Chooses the source by the variable's number range. records[0] is the variable itself and its
// qualifiers follow, the player first; the caller has to make sure that they exist, as
// GetVariableValue does.
void ReadVariable(std::int32_t v, const TokenRecord* records, std::int32_t& kind, double& value)
{
    // Set first so that a number no branch handles still reads as numeric 0.
    kind = TkNumber;
    value = 0;
    const std::int32_t n = QualifierRecordCount(v);
    const auto qualifier = [records](int k) { return records[k].Value; };
    SeatIndex seat = 0;
    if (n >= 1) {
        seat = SeatOfPlayerCode(ToInt32(qualifier(1)));
        if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
    }
    if (v >= 1 && v <= 91) {
        value = BetValue(seat, v, ToInt32(qualifier(2)), ToInt32(qualifier(3)), ToInt32(qualifier(4)));
    } else if (v >= 100 && v <= 199) {
        value = MoneyToDouble(Game.BetAmounts[At(SeatSlotIndex(seat, v))]);
    } else if (v >= 800 && v <= 899) {
        kind = TkString;
        // A CheckStack name is carried as a negative code that combines seat and variable: seat 1
        // and variable 805 give -1805, while seat 0 gives 0.
        value = seat >= 1 ? -(1000.0 * seat + v) : 0.0;   // the table has no CheckStack names
    } else if (v < 1000) {
        switch (v) {
        case VarAvailableBankroll: value = MoneyToDouble(Game.Bankroll[At(seat)] - Game.CurrentBetsTotal[At(seat)]); break;
        case VarLastAvailableBankroll: value = MoneyToDouble(Dice.RailAtThrow[At(seat)]); break;
        case VarAutoHandleWinningBets: value = AutoPlay.WinningBetRule[At(seat)] + 1; break;
        case VarAutoHandleLosingBets: value = AutoPlay.LosingBetRule[At(seat)] + 1; break;
        case VarAutoTakeFullOdds: value = AutoPlay.AutoTakeFullOdds[At(seat)]; break;
        case VarAutoLayFullOdds: value = AutoPlay.AutoLayFullOdds[At(seat)]; break;
        case VarAutoDownPlaceBets: value = AutoPlay.AutoDownPlaceBets[At(seat)]; break;
        case VarAutoPassTheDice: value = AutoPlay.AutoPassDice[At(seat)]; break;
        default: break;
        }
    } else if (v < 2000) {
        const std::int32_t scope = ToInt32(qualifier(2));
        const std::int32_t g = ColumnOf(seat, scope);
        switch (v) {
        case VarComps: value = ScriptComps(g); break;
        case VarSimulatedHours: {
            const double rph = MoneyToDouble(ScriptRollsPerHour());
            // Event 0 serves as the count of all rolls, and the column leaves the seat out, so the
            // hours do not depend on it: 120 rolls at 60 an hour are 2 hours.
            value = rph > 0 ? Game.RollEventCounts[At(SeatCount * (scope - 1))] / rph : 0.0;
            break;
        }
        case VarBeginningBankroll: value = MoneyToDouble(Game.BeginningBankroll[At(g)]); break;
        case VarBankroll: value = MoneyToDouble(Game.Bankroll[At(g)]); break;
        case VarHighBankroll: value = MoneyToDouble(Game.HighBankroll[At(g)]); break;
        case VarLowBankroll: value = MoneyToDouble(Game.LowBankroll[At(g)]); break;
        default: break;
        }
    } else if (v < 3000) {
        const std::int32_t g = ColumnOf(seat, ToInt32(qualifier(2)));
        // Kept as a double because a pair such as 2.3 needs its fraction.
        const double statistic = qualifier(3);
        if (v >= VarRolls && v <= VarPercentOfRolls) {
            RollEvent event = 0;
            if (!RollEventOf(statistic, event)) {
                AddStepMessage("Reference to rolls out of limits.");
            } else if (v == VarRolls) {
                // Each event has its own block of SeatPeriodCount columns, and g finds the seat
                // and scope inside it.
                value = Game.RollEventCounts[At(g + SeatPeriodCount * event)];
            } else if (v == VarRollsSince) {
                value = ScriptRollsSinceEvent(event);
            } else {
                const double all = Game.RollEventCounts[At(g)];
                value = all > 0 ? 100.0 * Game.RollEventCounts[At(g + SeatPeriodCount * event)] / all : 0.0;
            }
        } else if (v >= VarComeOutRolls && v <= VarPercentMisses) {
            // Count and percentage variables alternate, so half the offset is the kind and an odd
            // offset asks for the percentage: offset 3 is kind 1 as a percentage.
            const int kind_ = (v - VarComeOutRolls) / 2;
            const double sum = ComeOutSum(g, statistic, kind_);
            if ((v - VarComeOutRolls) % 2 == 0) {
                value = sum;
            } else {
                // The base is the sum of kind 0 over all come-out totals: 10 out of 40 give 25
                // percent.
                const double c = ComeOutSum(g, 0, 0);
                value = c >= 1 ? 100.0 * sum / c : 0.0;
            }
        }
    } else if (v < 4000) {
        value = GameStateValue(v);
    } else if (v == VarPointCount || v == VarPercentOfPoints) {
        const std::int32_t g = ColumnOf(seat, ToInt32(qualifier(2)));
        const std::int32_t k = ToInt32(qualifier(3)) - QuantityEstablished;
        const std::int32_t stat = ToInt32(qualifier(4));
        if (k < 0 || k > 2) throw RunTimeError(ErrSubscript);
        double count = 0;
        if (stat == 0)
            count = ComeOutSum(g, StatPoints, k);
        else if (stat == 4 || stat == 5 || stat == 6 || stat == 8 || stat == 9 || stat == 10)
            count = ScriptComeOutStat(g, stat, k);
        else
            AddStepMessage("Reference to # of points out of limits.");
        if (v == VarPointCount) {
            value = count;
        } else {
            // The base is kind 0 over all six point totals, even when a single total was asked
            // for: 12 of 48 give 25 percent.
            const double p = ComeOutSum(g, StatPoints, 0);
            value = p >= 1 ? 100.0 * count / p : 0.0;
        }
    }
    value = Checked(value);
}
