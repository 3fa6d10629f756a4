/*
 * Each test puts dice and points straight into the global game state, runs SettleRoll and compares
 * the bets it names with an expected string. Two recording functions stand in for the real settle
 * and move calls, so the tests see which slots are won, lost or moved, and in what order, while no
 * money changes hands. The fixture's Settle method turns the recorded calls into that string and
 * checks on the way that all eight positions were treated alike. Counts kept between rolls, such
 * as the Fire points, carry over from one Settle call to the next within a test, and several tests
 * rely on this.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "rules/RulesState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"

namespace {

struct Call {
    std::int32_t Position;
    SettleResult Result;
    BetSlot Slot;
};
// These stand outside the fixture because the recorders are free functions and have no fixture to
// write to. SetUp and each Settle empty them.
std::vector<Call> Calls;
std::vector<std::string> Moves;

void RecordSettle(std::int32_t position, SettleResult result, BetSlot slot) { Calls.push_back({position, result, slot}); }
void RecordMove(SeatIndex seat, BetSlot from, BetSlot to)
{
    // Every seat holds every bet in most tests, so a move would be written once per seat. Keeping
    // seat 1 alone leaves one entry per move.
    if (seat == 1) Moves.push_back("M" + std::to_string(from) + ">" + std::to_string(to));
}

class Settlement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Calls.clear();
        Moves.clear();
        // The recorders leave the bet amounts alone, so a test can settle many rolls without
        // placing the bets again.
        SettleBetCall = RecordSettle;
        MoveBetCall = RecordMove;
        // Every seat has every bet, so that no entry is skipped.
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))] = Dollars(1);
    }
    void TearDown() override
    {
        // The two call targets are global, so the real functions must go back or later tests in
        // the same program would only record.
        SettleBetCall = SettleOneBet;
        MoveBetCall = MoveBet;
    }

    // Settles a roll and writes its entries: "slot:result" for a bet over positions 1..8,
    // "flat:r/odds:r" for a pair settled position by position, "Mfrom>to" for a move.
    std::string Settle(int d1, int d2, std::int32_t pointBefore, std::int32_t point, std::int32_t pointBeforePrevious = 4)
    {
        // Only the dice, the points and the records are set here. Bets, rules and running counts
        // stay as the test or the previous roll left them. The caller must pass a point that fits
        // the roll: a made six is Settle(3, 3, 6, 0, 6), with 0 as the point afterwards.
        Game.Die1 = d1;
        Game.Die2 = d2;
        Game.DiceTotal = d1 + d2;
        Game.PointBeforeRoll = pointBefore;
        Game.Point = point;
        Dice.PointBeforePreviousRoll = pointBeforePrevious;
        Calls.clear();
        Moves.clear();
        SettleRoll();
        std::ostringstream out;
        std::size_t i = 0;
        while (i < Calls.size()) {
            // A lone bet is named for positions 1 to 8 in turn, so its second call has position 2.
            // A pair names both slots for position 1 before going on to position 2, so a different
            // slot at position 1 in the second call would mark a pair. Two lone bets in a row are
            // not mistaken for one, since i stands on the first of eight calls.
            const bool pair = i + 1 < Calls.size() && Calls[i + 1].Slot != Calls[i].Slot && Calls[i + 1].Position == 1;
            const std::size_t width = pair ? 2 : 1;
            for (std::int32_t p = 1; p <= 8; ++p)
                for (std::size_t k = 0; k < width; ++k) {
                    // In a pair the calls alternate, so position 3 of the second slot lies at i +
                    // 2 * 2 + 1 = i + 5. The checked at() throws if the group is cut short,
                    // instead of reading past the end.
                    const Call& c = Calls.at(i + (static_cast<std::size_t>(p) - 1) * width + k);
                    EXPECT_EQ(c.Position, p);
                    EXPECT_EQ(c.Slot, Calls[i + k].Slot);
                    EXPECT_EQ(c.Result, Calls[i + k].Result);
                }
            if (i) out << ' ';
            out << Calls[i].Slot << ':' << Calls[i].Result;
            if (pair) out << '/' << Calls[i + 1].Slot << ':' << Calls[i + 1].Result;
            i += 8 * width;
        }
        // Moves come after all the settlements in the string, so these tests show the order among
        // moves but not whether a move came before or after a given settlement.
        for (const auto& m : Moves) out << ' ' << m;
        return out.str();
    }
};

// The hop slots are listed by the total of their faces, not by number: 67 and 71 make 4, 68 and 72
// make 5, and so on up to 82 and 83 for 10. No hop bet totals 2, 3, 11 or 12, so the whole list
// loses on those rolls.
const char* const AllHopsLose = "67:-1 71:-1 68:-1 72:-1 69:-1 73:-1 76:-1 70:-1 74:-1 77:-1 75:-1 78:-1 80:-1 79:-1 81:-1 82:-1 83:-1";

TEST_F(Settlement, ComeOutTwo)
{
    const std::string losers = std::string("43:-1 45:-1 49:1 90:-1 57:-1 58:-1 59:-1 60:-1 65:-1 66:1 ") + AllHopsLose + " 88:-1 89:-1";
    EXPECT_EQ(Settle(1, 1, 0, 0), losers + " 46:1 56:1 61:1 62:1 63:1 64:1 48:1");
    // Slots 46 and 48 drop out of the string altogether: a push is neither a win nor a loss and
    // gets no entry.
    Rules.BarredNumber = 2;         // the Don't bets push on 2
    EXPECT_EQ(Settle(1, 1, 0, 0), losers + " 56:1 61:1 62:1 63:1 64:1");
}

TEST_F(Settlement, ComeOutThree)
{
    // A 3 is neither barred number, so slots 46 and 48 win under both rules.
    for (std::int32_t barred : {12, 2}) {
        Rules.BarredNumber = barred;
        EXPECT_EQ(Settle(1, 2, 0, 0), std::string("43:-1 45:-1 49:1 90:-1 56:-1 58:-1 59:-1 60:-1 65:-1 66:1 ") + AllHopsLose +
                                          " 88:-1 89:-1 46:1 57:1 61:1 62:1 63:1 64:1 48:1");
    }
}

TEST_F(Settlement, ComeOutSeven)
{
    // Flat and odds slots lie six apart: 19 to 24 lose together with 25 to 30, and 7 to 12 win
    // together with 13 to 18. The odds half carries 2 or -2 where the flat half carries 1 or -1.
    const std::string expected =
        "46:-1 19:-1/25:-2 20:-1/26:-2 21:-1/27:-2 22:-1/28:-2 23:-1/29:-2 24:-1/30:-2 48:-1 50:-1 51:-1 "
        "52:-1 53:-1 54:-1 55:-1 31:-1 32:-1 33:-1 34:-1 35:-1 36:-1 37:-1 38:-1 39:-1 40:-1 41:-1 42:-1 "
        "84:-1 85:-1 86:-1 87:-1 49:1 56:-1 57:-1 59:-1 60:-1 61:-1 62:-1 63:-1 65:-1 66:-1 "
        "67:-1 71:-1 68:-1 72:-1 69:-1 73:-1 76:-1 70:-1 74:-1 75:-1 78:-1 80:-1 79:-1 81:-1 82:-1 83:-1 "
        "88:-1 43:1 7:1/13:2 8:1/14:2 9:1/15:2 10:1/16:2 11:1/17:2 12:1/18:2 1:1 2:1 3:1 4:1 5:1 6:1 "
        "90:1 58:1 64:1 77:1 89:1";
    for (std::int32_t barred : {12, 2}) {
        Rules.BarredNumber = barred;
        EXPECT_EQ(Settle(3, 4, 0, 0), expected);
    }
}

TEST_F(Settlement, ComeOutEleven)
{
    for (std::int32_t barred : {12, 2}) {
        Rules.BarredNumber = barred;
        EXPECT_EQ(Settle(5, 6, 0, 0), std::string("46:-1 48:-1 49:1 90:-1 56:-1 57:-1 58:-1 60:-1 61:-1 65:1 66:-1 ") +
                                          AllHopsLose + " 88:-1 89:-1 43:1 59:1 62:1 45:1 63:1 64:1");
    }
}

TEST_F(Settlement, ComeOutTwelve)
{
    const std::string losers = std::string("43:-1 45:-1 49:1 90:-1 56:-1 57:-1 58:-1 59:-1 65:1 66:-1 ") + AllHopsLose + " 88:-1 89:-1";
    EXPECT_EQ(Settle(6, 6, 0, 0), losers + " 60:1 61:1 62:1 63:1 64:1");
    Rules.BarredNumber = 2;         // the Don't bets win on 12
    EXPECT_EQ(Settle(6, 6, 0, 0), losers + " 46:1 60:1 61:1 62:1 63:1 64:1 48:1");
}

TEST_F(Settlement, PointSixMadeTheHardWay)
{
    // The bets already on the six are settled and the new ones move there: 21 wins and 45 moves
    // onto it, 9 loses and 48 moves onto it.
    EXPECT_EQ(Settle(3, 3, 6, 0, 6),
              "46:-1/47:-2 9:-1/15:-2 3:-1 49:1 56:-1 57:-1 58:-1 59:-1 60:-1 61:-1 62:-1 63:-1 64:-1 65:-1 66:1 "
              "67:-1 71:-1 68:-1 72:-1 69:-1 73:-1 70:-1 74:-1 77:-1 75:-1 78:-1 80:-1 79:-1 81:-1 82:-1 83:-1 "
              "43:1/44:2 21:1/27:2 33:1 39:1 50:1 90:1 53:1 76:1 M45>21 M48>9");
    // Each point made has its own bit: the six sets 4, and the eight below adds 8 to give 12. The
    // count follows the distinct bits, not the number of points made.
    EXPECT_EQ(Dice.FirePointsMade, 4);
    EXPECT_EQ(Dice.FirePointsCount, 1);
    // Making the same point again in the hand adds nothing to the Fire count.
    Settle(3, 3, 6, 0, 6);
    EXPECT_EQ(Dice.FirePointsCount, 1);
    Settle(4, 4, 8, 0, 8);
    EXPECT_EQ(Dice.FirePointsMade, 12);
    EXPECT_EQ(Dice.FirePointsCount, 2);
}

TEST_F(Settlement, SevenOutWithTheFireBet)
{
    struct Row {
        Money Pays;
        const char* FireLoss;
        const char* FireWin;
    };
    // The sign of the pay decides the Fire bet: below zero it is named as lost near the start, at
    // zero it is not named, and above zero it is named as won at the very end.
    const Row rows[] = {{-Dollars(1), "43:-1/44:-2 91:-1 ", ""}, {0, "43:-1/44:-2 ", ""}, {Dollars(24), "43:-1/44:-2 ", " 91:1"}};
    for (const Row& row : rows) {
        Game.FirePayoffTable[3].Pays = row.Pays;
        // The value 7 has three bits set, which agrees with the count of 3, and that count picks
        // entry 3 of the payoff table.
        Dice.FirePointsMade = 7;
        Dice.FirePointsCount = 3;
        Game.RollEventCounts[0] = 12;
        const std::string got = Settle(2, 5, 8, 0, 8);
        EXPECT_EQ(got, std::string(row.FireLoss) +
                           "19:-1/25:-2 20:-1/26:-2 21:-1/27:-2 22:-1/28:-2 23:-1/29:-2 24:-1/30:-2 48:-1 50:-1 51:-1 "
                           "52:-1 53:-1 54:-1 55:-1 31:-1 32:-1 33:-1 34:-1 35:-1 36:-1 37:-1 38:-1 39:-1 40:-1 41:-1 42:-1 "
                           "84:-1 85:-1 86:-1 87:-1 49:1 56:-1 57:-1 59:-1 60:-1 61:-1 62:-1 63:-1 65:-1 66:-1 "
                           "67:-1 71:-1 68:-1 72:-1 69:-1 73:-1 76:-1 70:-1 77:-1 75:-1 78:-1 80:-1 79:-1 81:-1 82:-1 83:-1 "
                           "45:1 46:1/47:2 7:1/13:2 8:1/14:2 9:1/15:2 10:1/16:2 11:1/17:2 12:1/18:2 1:1 2:1 3:1 4:1 5:1 6:1 "
                           "90:1 58:1 64:1 74:1" +
                           row.FireWin)
            << row.Pays;
        // The Fire points restart either way; a winning Fire bet leaves the hand's roll count
        // alone, so the last hand keeps its true length.
        EXPECT_EQ(Dice.FirePointsMade, 0);
        EXPECT_EQ(Dice.FirePointsCount, 0);
        EXPECT_EQ(Game.RollEventCounts[0], 12);
    }
}

TEST_F(Settlement, PointSevenBetsAfterThePointIsSet)
{
    // The roll after the point was set: a 7 wins Point 7 and 7 Point 7 (second record) ...
    std::string got = Settle(3, 4, 9, 0, 0);
    // The last argument of 0 says there was no point before the previous roll, so that roll was
    // the come-out that set the 9.
    EXPECT_NE(got.find("77:1 88:1 89:2"), std::string::npos) << got;
    EXPECT_EQ(got.find("88:-1"), std::string::npos);
    // ... anything else loses both.
    got = Settle(2, 3, 9, 9, 0);
    EXPECT_NE(got.find("88:-1 89:-1"), std::string::npos);
    // A come-out 9 settles neither.
    got = Settle(4, 5, 0, 9, 0);
    EXPECT_EQ(got.find("88:"), std::string::npos);
    EXPECT_EQ(got.find("89:"), std::string::npos);
    // Later rolls of the hand leave them alone.
    got = Settle(2, 3, 9, 9, 9);
    EXPECT_EQ(got.find("88:"), std::string::npos);
    // With the special propositions off they are never named.
    Rules.UseSpecialPropBets = 0;
    got = Settle(3, 4, 9, 0, 0) + " " + Settle(1, 2, 0, 0);
    for (const char* slot : {" 84:", " 85:", " 86:", " 87:", " 88:", " 89:"}) EXPECT_EQ(got.find(slot), std::string::npos) << slot;
}

TEST_F(Settlement, SpecialPropositionsComplete)
{
    // All Small complete while a seat holds Make All: All Small wins, the small bits stay.
    Dice.AllSmallTallHits = 0x7C;
    // The small totals 2 to 6 are bits 2 to 6, which is 0x7C, and the tall totals 8 to 12 are bits
    // 8 to 12, which is 0x1F00.
    std::string got = Settle(2, 4, 6, 6, 6);
    EXPECT_NE(got.find("84:1"), std::string::npos);
    EXPECT_EQ(Dice.AllSmallTallHits, 0x7C);
    // Nobody holds Make All: the small bits restart.
    for (SeatIndex seat = 1; seat <= 8; ++seat) Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, 86))] = 0;
    Settle(2, 4, 6, 6, 6);
    EXPECT_EQ(Dice.AllSmallTallHits, 0);
    // Everything rolled: all three win and the bits restart.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(3, 86))] = Dollars(1);
    Dice.AllSmallTallHits = 0x1F7C;
    got = Settle(2, 4, 6, 6, 6);
    EXPECT_NE(got.find("84:1 85:1 86:1"), std::string::npos);
    EXPECT_EQ(Dice.AllSmallTallHits, 0);
    // Four rolls without a 7.
    Dice.RollsWithoutSeven = 4;
    got = Settle(2, 4, 6, 6, 6);
    EXPECT_NE(got.find("87:1"), std::string::npos);
    EXPECT_EQ(Dice.RollsWithoutSeven, 0);
}

TEST_F(Settlement, EveryOneRollBetIsDecidedExactlyOnceOnEachOfThe36Results)
{
    // The one-roll bets: Field, Midway, the propositions 56..66 and the hop bets 67..83.
    std::vector<BetSlot> oneRoll = {49, 90};
    for (BetSlot slot = 56; slot <= 83; ++slot) oneRoll.push_back(slot);
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            for (std::int32_t point : {0, 4, 6, 10}) {
                const std::int32_t t = d1 + d2;
                // On a come-out a 4 to 10 other than 7 becomes the point, so 5 gives 5 and 11
                // gives 0. With a point of 6, a 6 or a 7 clears it and anything else leaves 6.
                const std::int32_t after = point == 0 ? ((t >= 4 && t <= 10 && t != 7) ? t : 0) : (t == point || t == 7 ? 0 : point);
                Settle(d1, d2, point, after);
                for (BetSlot slot : oneRoll) {
                    int decided = 0;
                    for (const Call& c : Calls)
                        if (c.Slot == slot && c.Position == 1) ++decided;
                    EXPECT_EQ(decided, 1) << "slot " << slot << " on " << d1 << "-" << d2 << " point " << point;
                }
                // A hop bet wins exactly when its faces show.
                for (const Call& c : Calls)
                    if (c.Slot >= 67 && c.Slot <= 83 && c.Result == 1 && c.Position == 1) {
                        // Row n belongs to slot 67 + n, so slot 74 is row 7, the faces 2 and 5.
                        // The lower face comes first, which is why the check below tries both
                        // orders of the dice.
                        static const int hop[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                                                       {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
                        const auto& h = hop[c.Slot - 67];
                        EXPECT_TRUE((d1 == h[0] && d2 == h[1]) || (d1 == h[1] && d2 == h[0])) << c.Slot << " " << d1 << d2;
                    }
                // Nothing is decided twice in one roll, except Over 7 / Under 7, which are
                // named once each way but never both ways on one roll.
                std::multiset<BetSlot> slots;
                for (const Call& c : Calls)
                    if (c.Position == 1) slots.insert(c.Slot);
                for (BetSlot slot = 1; slot <= LastTableBet; ++slot) EXPECT_LE(slots.count(slot), 1u) << slot << " on " << d1 << d2;
            }
}

TEST_F(Settlement, EmptySlotsAreNotNamed)
{
    for (auto& amount : Game.BetAmounts) amount = 0;
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(5, 43))] = Dollars(10);
    // One seat's bet is enough to have the slot named for all eight positions, as Settle still
    // requires. Skipping goes by slot, not by seat.
    EXPECT_EQ(Settle(3, 4, 0, 0), "43:1");
    EXPECT_EQ(Settle(6, 6, 0, 0), "43:-1");
    // A seat with only Pass Line Odds still gets the pair named.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(5, 43))] = 0;
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(2, 44))] = Dollars(10);
    EXPECT_EQ(Settle(3, 3, 6, 0, 6), "43:1/44:2");
}

} // namespace
