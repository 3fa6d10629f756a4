/*
 * Figures the expected values, the rolls per decision and the standard deviations of one bet from
 * the current payoffs, the rules options and fair or weighted dice. Compute picks the method by
 * slot: bets settled by the result of a single roll fill an outcome table for the common
 * evaluation, while line bets, set bets and other bets that run over several rolls have formulas
 * of their own. Helpers throw on a zero divisor, and Compute throws on a bad slot or a figure that
 * is not finite. FigureAdvantageWith catches these, so its callers get zeros instead of an
 * exception.
 */
#include "rules/Advantage.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/BetNames.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "rules/MoneyMath.h"
#include "rules/PayoffTables.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"
#include "rules/SpecialOdds.h"

namespace {

constexpr int PointNumbers[6] = {4, 5, 6, 8, 9, 10};

// The number of ordered dice combinations: 4 has 6 - 3 = 3 (1-3, 2-2, 3-1) and 7 has 6. Valid for
// totals 2 to 12.
int Ways(int total) { return 6 - std::abs(7 - total); }
// The lowest die 1 that can make the total: 9 starts at 3 (3-6), while 7 and below start at 1.
int FirstDie(int total) { return std::max(1, total - 6); }

double Quotient(double a, double b)
{
    // A floating-point division would quietly give an infinity or a NaN; the throw turns it into a
    // recorded failure.
    if (b == 0.0) throw RunTimeError(ErrDivisionByZero);
    return a / b;
}

// The ratio Pays / PaysTo of a record; a PaysTo of 0 is a division by zero.
double Ratio(const PayoffRecord& r) { return Quotient(MoneyToDouble(r.Pays), MoneyToDouble(r.PaysTo)); }
double R(BetSlot slot) { return Ratio(Game.Payoffs[slot]); }

// When set, a roll that neither wins nor loses counts as a decision with a result of 0.
bool ZeroOutcomesCount() { return Rules.AdvantageOptions[0] != 0; }

// The outcome table: per total 2..12, column 1 the total itself, columns 2..W+1 its ordered
// dice combinations, die 1 ascending.
struct OutcomeTable {
    // Rows are indexed by the total itself, so rows 0 and 1 stay unused, and 7 needs columns up to
    // 7. A result left at 0 means the roll does not settle the bet.
    double prob[13][8] = {};
    double result[13][8] = {};

    double P(int total) const { return prob[total][1]; }
    // Every combination of the total takes the result.
    void SetTotal(int total, double value)
    {
        for (int col = 2; col <= 1 + Ways(total); ++col) result[total][col] = value;
    }
    // The combination die1-die2 (one order).
    void SetCombination(int die1, int die2, double value)
    {
        const int total = die1 + die2;
        // Places 4-5 in row 9 at column 2 + 4 - 3 = 3, just after 3-6 in column 2.
        result[total][2 + die1 - FirstDie(total)] = value;
    }
    void SetEverything(double value)
    {
        for (int t = 2; t <= 12; ++t)
            for (int col = 1; col <= 1 + Ways(t); ++col) result[t][col] = value;
    }
};

OutcomeTable BuildOutcomeTable(const ProbabilityTable* table)
{
    // The weighted table keeps total 2 in row 1, hence t - 1, and holds parts of 100,000, so a
    // Value of 16667 becomes 0.16667. With fair dice, total 4 gets 3/36 in column 1 and 1/36 in
    // each of columns 2 to 4.
    OutcomeTable o;
    for (int t = 2; t <= 12; ++t)
        for (int col = 1; col <= 1 + Ways(t); ++col)
            o.prob[t][col] = table == nullptr ? (col == 1 ? Ways(t) / 36.0 : 1.0 / 36.0) : (*table)[t - 1][col].Value / 100000.0;
    return o;
}

// Step 4. The win value of a Lay or Buy bet with its vig.
double LayWinValue(BetSlot slot)
{
    const double r = R(slot);
    // A record that pays nothing, or a negative amount, has no win to charge a vig on.
    if (Game.Payoffs[slot].Pays <= 0) return r;
    const double v = MoneyToDouble(Rules.LayVigRate) * r;
    if (Rules.LayVigOnAllBets != 0) {
        // Here the vig is at risk along with the bet, so f is the bet's share of one unit and 1 -
        // f the vig's. With r = 0.5 and a rate of 0.05, v is 0.025 and f is 0.9756, so a win is
        // worth 0.4634; with the vig taken from wins alone it is 0.475.
        const double f = 1.0 / (1.0 + v);
        return f * r - (1.0 - f);
    }
    return r - v;
}

double BuyWinValue(BetSlot slot)
{
    const double r = R(slot);
    if (Game.Payoffs[slot].Pays <= 0) return r;
    if (Rules.BuyVigOnAllBets != 0) {
        // The buy vig is figured on the bet, not on the win as for a lay. With r = 2 and a rate of
        // 0.05, f is 0.9524 and a win is worth 1.8571, against 1.95 when only wins pay the vig.
        const double f = 1.0 / MoneyToDouble(Dollars(1) + Rules.BuyVigRate);
        return f * r - (1.0 - f);
    }
    return MoneyToDouble(RoundToMoney(r)) - MoneyToDouble(Rules.BuyVigRate);
}

// Step 3 and Part of slots 56..91: the results of the bets that use the outcome table.
void FillResults(BetSlot slot, OutcomeTable& o)
{
    // Slots 1 to 18 win on 7 and lose on their number, and 19 to 42 do the reverse. Only the first
    // six and the last six take a vig. The other totals keep 0 and leave the bet standing.
    if (slot >= 1 && slot <= 42) {
        const int number = NumberOfSlot(slot);
        double onNumber = 0.0, onSeven = 0.0;
        if (slot <= 6) { onNumber = -1; onSeven = LayWinValue(slot); }
        else if (slot <= 18) { onNumber = -1; onSeven = R(slot); }
        else if (slot <= 36) { onNumber = R(slot); onSeven = -1; }
        else { onNumber = BuyWinValue(slot); onSeven = -1; }
        o.SetTotal(number, onNumber);
        o.SetTotal(7, onSeven);
        return;
    }
    if (slot == SlotBig6 || slot == SlotBig8) {
        o.SetTotal(slot == SlotBig6 ? 6 : 8, R(slot));
        o.SetTotal(7, -1);
        return;
    }
    if (slot == SlotCome) {
        for (int t : {7, 11}) o.SetTotal(t, R(SlotCome));
        for (int t : {2, 3, 12}) o.SetTotal(t, -1);
        return;
    }
    if (slot == SlotDontCome) {
        for (int t : {7, 11}) o.SetTotal(t, -1);
        o.SetTotal(3, R(SlotDontCome));
        // The barred total keeps its 0, so it is a push and not a win.
        for (int t : {2, 12})
            if (t != Rules.BarredNumber) o.SetTotal(t, R(SlotDontCome));
        return;
    }
    if (slot == SlotField) {
        // No -1 is set here: a field roll counts as a loss only when its payoff row has a negative
        // ratio, and a ratio of 0 is a push.
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) o.SetCombination(a, b, Ratio(Game.FieldPayoffTable[FieldCombinationRow(a, b)]));
        return;
    }
    if (slot >= SlotHard4 && slot <= SlotHard10) {
        const int half = 2 + (slot - SlotHard4);             // 2-2, 3-3, 4-4, 5-5
        // The whole total loses first and the pair then overwrites its own cell. For hard 4, 1-3
        // and 3-1 stay at -1 while 2-2 takes the payoff.
        o.SetTotal(2 * half, -1);
        o.SetCombination(half, half, R(slot));
        o.SetTotal(7, -1);
        return;
    }
    // A slot that reaches this return leaves the table at 0, so its expected values and deviations
    // come out as 0.
    if (slot < SlotTwo) return;

    // Slots 56..91: everything loses but what the bet names.
    o.SetEverything(-1);
    // The bet is spread over several single bets: the winning share is paid and the rest is lost.
    // A quarter share paid at 30 to 1 is worth 0.25 * 30 - 0.75 = 6.75.
    auto split = [](BetSlot single, double share) { return share * Ratio(Game.Payoffs[single]) - (1.0 - share); };
    switch (slot) {
    case SlotTwo: o.SetTotal(2, R(slot)); break;
    case SlotThree: o.SetTotal(3, R(slot)); break;
    case SlotSeven: o.SetTotal(7, R(slot)); break;
    case SlotEleven: o.SetTotal(11, R(slot)); break;
    case SlotTwelve: o.SetTotal(12, R(slot)); break;
    case SlotCraps: for (int t : {2, 3, 12}) o.SetTotal(t, R(slot)); break;
    case SlotCAndE:
        for (int t : {2, 3, 12}) o.SetTotal(t, split(SlotCraps, 0.5));
        o.SetTotal(11, split(SlotEleven, 0.5));
        break;
    case SlotHorn:
        o.SetTotal(2, split(SlotTwo, 0.25));
        o.SetTotal(3, split(SlotThree, 0.25));
        o.SetTotal(11, split(SlotEleven, 0.25));
        o.SetTotal(12, split(SlotTwelve, 0.25));
        break;
    case SlotWorld:
        o.SetTotal(2, split(SlotTwo, 0.2));
        o.SetTotal(3, split(SlotThree, 0.2));
        o.SetTotal(7, split(SlotSeven, 0.2));
        o.SetTotal(11, split(SlotEleven, 0.2));
        o.SetTotal(12, split(SlotTwelve, 0.2));
        break;
    case SlotOver7: for (int t = 8; t <= 12; ++t) o.SetTotal(t, R(slot)); break;
    case SlotUnder7: for (int t = 2; t <= 6; ++t) o.SetTotal(t, R(slot)); break;
    case SlotMidway:
        // Each SetTotal has to precede the SetCombination that overwrites the hard pair of the
        // same total; 2 to 5 and 9 to 12 keep their -1.
        o.SetTotal(6, Ratio(Game.MidwayPayoffTable[2]));
        o.SetCombination(3, 3, Ratio(Game.MidwayPayoffTable[1]));
        o.SetTotal(7, Ratio(Game.MidwayPayoffTable[3]));
        o.SetTotal(8, Ratio(Game.MidwayPayoffTable[4]));
        o.SetCombination(4, 4, Ratio(Game.MidwayPayoffTable[5]));
        break;
    default:
        if (slot >= SlotHop13 && slot <= SlotHop55) {
            // Indexed by the distance from SlotHop13, so the pairs must stay in slot order.
            static constexpr int hops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                                                {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
            const int* pair = hops[slot - SlotHop13];
            // Both orders of the dice win, giving 1-3 two cells; for a pair such as 2-2 both calls
            // write the same cell.
            o.SetCombination(pair[0], pair[1], R(slot));
            o.SetCombination(pair[1], pair[0], R(slot));
        }
        break;
    }
}

// Step 6. The common evaluation over the combination cells.
AdvantageFigures CommonEvaluation(const OutcomeTable& o)
{
    AdvantageFigures f;
    // p becomes the mean result per roll and d the chance that a roll settles the bet. A bet
    // paying 7 to 6 on total 6 and losing on 7 has p = -0.0046 and d = 11/36 with fair dice.
    double p = 0.0, d = 0.0;
    for (int t = 2; t <= 12; ++t)
        for (int col = 2; col <= 1 + Ways(t); ++col)
            if (o.result[t][col] != 0.0) {
                p += o.result[t][col] * o.prob[t][col];
                d += o.prob[t][col];
            }
    // With pushes counted, each roll is a decision, so q equals p and RollsPerDecision is 1.
    if (ZeroOutcomesCount()) d = 1.0;
    double q = 0.0;
    if (d != 0.0) {
        // For the 7 to 6 example, q is -0.0152 and 36/11 gives 3.27 rolls per decision. A bet that
        // can never be settled skips this and keeps 0 for both.
        q = p / d;
        f.RollsPerDecision = RoundForDisplay(1.0 / d, 2);
    }
    double varRoll = 0.0, varDecision = 0.0;
    for (int t = 2; t <= 12; ++t)
        for (int col = 2; col <= 1 + Ways(t); ++col) {
            const double r = o.result[t][col], pr = o.prob[t][col];
            // Unsettled cells count here too, as results of 0, since they are part of the spread
            // of a single roll.
            varRoll += (r - p) * (r - p) * pr;
            // Dividing by d makes the weights of the settling cells add up to 1.
            if (d != 0.0 && (r != 0.0 || ZeroOutcomesCount())) varDecision += (r - q) * (r - q) * pr / d;
        }
    f.EvPerRoll = p;
    f.EvPerDecision = q;
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

// Step 5. The line bets, figured as whole bets from the totals' probabilities.
struct LineOutcome {
    // Rolls already includes its probability, so the Rolls are simply added, while Value still has
    // to be multiplied by Weight.
    double Weight, Value, Rolls;
};

AdvantageFigures LineBet(BetSlot slot, const OutcomeTable& o)
{
    std::vector<LineOutcome> list;
    const double p7 = o.P(7);
    double q = 0.0;
    // The chance of setting a point, 24/36 with fair dice.
    for (int n : PointNumbers) q += o.P(n);
    const bool odds = slot == SlotPassLineOdds || slot == SlotDontPassOdds;
    const bool dont = slot == SlotDontPass || slot == SlotDontPassOdds;
    double extraRolls = 0.0;                       // rolls counted without an outcome (the bar)

    if (slot == SlotPassLine) {
        for (int t : {2, 3, 12}) list.push_back({o.P(t), -1.0, o.P(t)});
        for (int t : {7, 11}) list.push_back({o.P(t), R(SlotCome), o.P(t)});
    } else if (slot == SlotDontPass) {
        for (int t : {2, 3, 12}) {
            // The barred total uses up a roll but brings no outcome, so the weights then add up to
            // less than 1.
            if (t == Rules.BarredNumber) extraRolls += o.P(t);
            else list.push_back({o.P(t), R(SlotDontCome), o.P(t)});
        }
        for (int t : {7, 11}) list.push_back({o.P(t), -1.0, o.P(t)});
    }
    for (int k = 0; k < 6; ++k) {
        const int n = PointNumbers[k];
        const double pn = o.P(n), s = pn + p7;
        // Neither the point nor 7 can come up, so there is nothing to weigh and the divisions by s
        // below would fail.
        if (s == 0.0) continue;
        // Odds are figured from the moment a point is set, so each point counts by its share of q:
        // 3/24 = 0.125 for 4 with fair dice.
        const double share = odds ? Quotient(pn, q) : 1.0;
        // The weights: P(n)^2 / S(n) for the flat bets, (P(n) / Q) x P(n) / S(n) for the odds.
        const double madeWeight = odds ? share * pn / s : pn * pn / s;
        const double sevenWeight = odds ? share * p7 / s : pn * p7 / s;
        // After the point, a deciding roll takes 1 / s rolls on average, 4 for the number 4. The
        // flat bet adds the come-out roll, giving 5 * 3/36 = 0.4167; the odds give 0.125 * 4 =
        // 0.5.
        const double rolls = odds ? share / s : (1.0 + 1.0 / s) * pn;
        double madeValue = 0.0, sevenValue = 0.0;
        switch (slot) {
        // Adding k relies on the six slots of each family being consecutive and in the order of
        // PointNumbers.
        case SlotPassLine: madeValue = R(SlotCome4 + k); sevenValue = -1; break;
        case SlotPassLineOdds: madeValue = R(SlotComeOdds4 + k); sevenValue = -1; break;
        case SlotDontPass: madeValue = -1; sevenValue = R(SlotDontCome4 + k); break;
        default: madeValue = -1; sevenValue = R(SlotDontComeOdds4 + k); break;
        }
        list.push_back({madeWeight, madeValue, rolls});
        // Rolls is 0 because the entry for the made point already counts the rolls of both
        // endings.
        list.push_back({sevenWeight, sevenValue, 0.0});
    }

    double a = 0.0, e = 0.0, n = extraRolls;
    for (const LineOutcome& x : list) {
        a += x.Weight;
        e += x.Weight * x.Value;
        n += x.Rolls;
    }
    AdvantageFigures f;
    if (ZeroOutcomesCount()) {
        f.EvPerDecision = e;
        f.RollsPerDecision = n;
    } else {
        // Leaves the barred roll out of the decisions: with fair dice and 12 barred, a is 35/36.
        f.EvPerDecision = Quotient(e, a);
        f.RollsPerDecision = Quotient(n, a);
    }
    // Throws when n is 0, which also guards the divisions by n in the loop below.
    f.EvPerRoll = Quotient(e, n);
    double varDecision = 0.0, varRoll = 0.0;
    // The bar leaves the flat don't pass weights short of 1, so they are scaled up unless pushes
    // count as decisions.
    const bool scaleWeights = dont && !odds && !ZeroOutcomesCount();
    for (const LineOutcome& x : list) {
        const double w = scaleWeights ? Quotient(x.Weight, a) : x.Weight;
        varDecision += w * (x.Value - f.EvPerDecision) * (x.Value - f.EvPerDecision);
        varRoll += (w / n) * (x.Value - f.EvPerRoll) * (x.Value - f.EvPerRoll);
    }
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

// All Small, All Tall, Make All.
AdvantageFigures SetBet(BetSlot slot, const ProbabilityTable* table)
{
    double a = 0.0, b = 0.0, n = 0.0;
    // The chosen function fills a, b and n, used below as the chance of winning, the chance of
    // losing and the rolls per decision.
    if (slot == SlotAllSmall) FigureAllSmallOdds(table, a, b, n);
    else if (slot == SlotAllTall) FigureAllTallOdds(table, a, b, n);
    else FigureMakeAllOdds(table, a, b, n);
    const double v = R(slot);
    AdvantageFigures f;
    f.EvPerDecision = v * a - b;
    double varRoll = 0.0;
    // Without any rolls the per-roll figures stay 0 instead of being divided by 0.
    if (n != 0.0) {
        f.EvPerRoll = f.EvPerDecision / n;
        varRoll = (v - f.EvPerRoll) * (v - f.EvPerRoll) * a / n + (-1 - f.EvPerRoll) * (-1 - f.EvPerRoll) * b / n;
    }
    const double varDecision = (v - f.EvPerDecision) * (v - f.EvPerDecision) * a + (-1 - f.EvPerDecision) * (-1 - f.EvPerDecision) * b;
    f.RollsPerDecision = n;
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

// Wins v times nothing lost when four rolls in a row miss 7: with fair dice (5/6)^4 = 0.4823. The
// first 7 loses the unit and ends the bet early.
AdvantageFigures FourRollsNo7(const OutcomeTable& o)
{
    const double p7 = o.P(7), q7 = 1.0 - p7, r = R(SlotFourRollsNo7);
    const double a = q7 * q7 * q7 * q7, b = 1.0 - a;
    AdvantageFigures f;
    f.EvPerDecision = r * a - b;
    // A 7 on roll 1, 2 or 3 ends the bet there, and three misses lead to a fourth roll whatever it
    // shows. With fair dice this gives 3.106 rolls.
    const double n = p7 + 2 * q7 * p7 + 3 * q7 * q7 * p7 + 4 * q7 * q7 * q7;
    f.RollsPerDecision = n;
    f.EvPerRoll = Quotient(f.EvPerDecision, n);
    double varDecision = (r - f.EvPerDecision) * (r - f.EvPerDecision) * a;
    double varRoll = (r - f.EvPerRoll) * (r - f.EvPerRoll) * a / n;
    for (int k = 0; k < 4; ++k) {
        // The chance that the first 7 comes on roll k + 1; the four weights add up to b.
        const double w = std::pow(q7, k) * p7;
        varDecision += (-1 - f.EvPerDecision) * (-1 - f.EvPerDecision) * w;
        varRoll += (-1 - f.EvPerRoll) * (-1 - f.EvPerRoll) * w / n;
    }
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

// Point 7 and 7 Point 7, over the come-out and the roll after a point.
AdvantageFigures PointSeven(BetSlot slot, const OutcomeTable& o)
{
    const bool sevenPoint7 = slot == SlotSevenPoint7;
    const double p7 = o.P(7);
    const double v = sevenPoint7 ? Ratio(Game.SevenPoint7PayoffTable[2]) : R(SlotPoint7);
    const double v1 = sevenPoint7 ? Ratio(Game.SevenPoint7PayoffTable[1]) : 0.0;
    // A 7 on the come-out roll loses for Point 7, but for 7 Point 7 it wins at the first row's
    // payoff, handled apart below.
    std::vector<int> losers = {2, 3, 11, 12};
    if (!sevenPoint7) losers.push_back(7);
    double a = 0.0, l = 0.0, m = 0.0, n = 0.0;
    // l gathers the chance of losing, m the expected result and n the expected rolls; a gathers
    // the chance of winning.
    for (int t : losers) { l += o.P(t); m -= o.P(t); n += o.P(t); }
    if (sevenPoint7) { a += p7; m += v1 * p7; n += p7; }
    for (int t : PointNumbers) {
        const double pt = o.P(t);
        // Only a 7 on the very next roll wins, so a point followed by a 7 has a chance of 24/36 *
        // 1/6 = 0.1111 with fair dice.
        a += pt * p7;
        l += (1 - p7) * pt;
        m += v * pt * p7;
        m -= (1 - p7) * pt;
        // A point takes exactly two rolls, so n is 12/36 + 2 * 24/36 = 1.667 with fair dice.
        n += 2 * pt;
    }
    AdvantageFigures f;
    if (ZeroOutcomesCount()) {
        f.EvPerDecision = m;
        f.RollsPerDecision = n;
    } else {
        // With fair dice l + a is 1; the division keeps the scale when the totals of a weighted
        // table do not add up to exactly 1.
        f.EvPerDecision = Quotient(m, l + a);
        f.RollsPerDecision = Quotient(n, l + a);
    }
    f.EvPerRoll = Quotient(m, n);
    const double ed = f.EvPerDecision, er = f.EvPerRoll;
    double varDecision = 0.0, varRoll = 0.0;
    auto add = [&](double value, double weight) {
        varDecision += (value - ed) * (value - ed) * weight;
        varRoll += (value - er) * (value - er) * weight / n;
    };
    for (int t : losers) add(-1, o.P(t));
    if (sevenPoint7) add(v1, p7);
    for (int t : PointNumbers) {
        add(v, o.P(t) * p7);
        add(-1, (1 - p7) * o.P(t));
    }
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

AdvantageFigures Fire(const ProbabilityTable* table)
{
    // Has to run first, because the rolls per decision and the point probabilities read from Rules
    // below are its results for this table.
    FigureFireOdds(table);
    AdvantageFigures f;
    const double n = Rules.FireRollsPerDecision;
    // Written as a negation so that a NaN also returns the zero figures.
    if (!(n > 0.0)) return f;
    double ev = 0.0;
    // One value for each count of points made, 0 to 6; a losing count needs a negative ratio in
    // the payoff table.
    double value[7];
    for (int k = 0; k <= 6; ++k) {
        value[k] = Ratio(Game.FirePayoffTable[k]);
        ev += value[k] * Rules.FirePointsProbability[k];
    }
    double varDecision = 0.0;
    for (int k = 0; k <= 6; ++k) varDecision += (value[k] - ev) * (value[k] - ev) * Rules.FirePointsProbability[k];
    f.EvPerDecision = ev;
    f.EvPerRoll = ev / n;
    f.RollsPerDecision = n;
    // The per-roll variance is the decision's variance spread over its rolls, not refigured around
    // EvPerRoll as in SetBet.
    double varRoll = varDecision / n;
    // With pushes counted, the decision figures take the per-roll values while RollsPerDecision
    // stays at n.
    if (ZeroOutcomesCount()) {
        f.EvPerDecision = f.EvPerRoll;
        varDecision = varRoll;
    }
    f.SdPerRoll = std::sqrt(varRoll);
    f.SdPerDecision = std::sqrt(varDecision);
    return f;
}

AdvantageFigures Compute(BetSlot slot, const ProbabilityTable* table)
{
    // Checked before a payoff is read, since the slot is used as an index into Game.Payoffs.
    if (slot < 1 || slot > LastTableBet) throw RunTimeError(ErrSubscript);
    OutcomeTable o = BuildOutcomeTable(table);
    AdvantageFigures f;
    switch (slot) {
    case SlotPassLine: case SlotPassLineOdds: case SlotDontPass: case SlotDontPassOdds: f = LineBet(slot, o); break;
    case SlotAllSmall: case SlotAllTall: case SlotMakeAll: f = SetBet(slot, table); break;
    case SlotFourRollsNo7: f = FourRollsNo7(o); break;
    case SlotPoint7: case SlotSevenPoint7: f = PointSeven(slot, o); break;
    case SlotFire: f = Fire(table); break;
    default:
        FillResults(slot, o);
        f = CommonEvaluation(o);
        break;
    }
    // Step 7. Six decimals (rolls per decision keeps its own rounding).
    f.EvPerRoll = RoundForDisplay(f.EvPerRoll, 6);
    f.EvPerDecision = RoundForDisplay(f.EvPerDecision, 6);
    f.SdPerRoll = RoundForDisplay(f.SdPerRoll, 6);
    f.SdPerDecision = RoundForDisplay(f.SdPerDecision, 6);
    // An infinity or a NaN in one figure fails the whole bet, so a caller never gets a mix of
    // usable and unusable figures.
    for (double x : {f.EvPerRoll, f.EvPerDecision, f.RollsPerDecision, f.SdPerRoll, f.SdPerDecision})
        if (!std::isfinite(x)) throw RunTimeError(ErrOverflow);
    return f;
}

}  // namespace

AdvantageFigures FigureAdvantageWith(BetSlot slot, const ProbabilityTable* table)
{
    try {
        return Compute(slot, table);
    } catch (...) {
        RecordCurrentException("Figure Advantage");
        return AdvantageFigures{};
    }
}

void FigureAdvantage(BetSlot slot, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                     double& sdPerRoll, double& sdPerDecision)
{
    // A failure inside Compute comes back as zeros, so the five outputs are still written.
    const AdvantageFigures f = FigureAdvantageWith(slot, WeightedDiceTable());
    evPerRoll = f.EvPerRoll;
    evPerDecision = f.EvPerDecision;
    rollsPerDecision = f.RollsPerDecision;
    sdPerRoll = f.SdPerRoll;
    sdPerDecision = f.SdPerDecision;
}
