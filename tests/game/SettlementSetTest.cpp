// During a roll the settlement passes over the slots, stages and totals' bets that its set of
// held slots says nobody holds. With any one bet held alone by one seat, every dice pair, the
// point on and off and the special propositions' counts at their marks, it must settle, move
// and count exactly what the full walk (every slot tested by its amounts) does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/RollStages.h"
#include "game/RollNeighbours.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

std::vector<std::string> Entries;

void RecordSettle(std::int32_t position, SettleResult result, BetSlot slot)
{
    Entries.push_back("S" + std::to_string(position) + ":" + std::to_string(slot) + ":" + std::to_string(result));
}
void RecordMove(SeatIndex seat, BetSlot from, BetSlot to)
{
    Entries.push_back("M" + std::to_string(seat) + ":" + std::to_string(from) + ">" + std::to_string(to));
}

struct Case {
    int Die1, Die2;
    std::int32_t PointBefore, PointBeforePrevious, Hits, RollsWithoutSeven, FirePoints;
};

// The roll's entries and what it leaves of the counts the settlement keeps, with `seat`
// alone holding `slot`; `inRoll` settles with the set brought up to date (only the slot held),
// else as outside a roll.
std::vector<std::string> SettleWithOneBet(SeatIndex seat, BetSlot slot, const Case& c, bool inRoll, bool totalOfDice = true,
                                          std::int32_t total = 0)
{
    Game.BetAmounts.fill(0);
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(5);
    Game.Die1 = c.Die1;
    Game.Die2 = c.Die2;
    Game.DiceTotal = totalOfDice ? c.Die1 + c.Die2 : total;
    Game.PointBeforeRoll = c.PointBefore;
    Game.Point = c.Die1 + c.Die2 == 7 || c.Die1 + c.Die2 == c.PointBefore ? 0 : c.PointBefore;
    Dice.PointBeforePreviousRoll = c.PointBeforePrevious;
    Dice.AllSmallTallHits = c.Hits;
    Dice.RollsWithoutSeven = c.RollsWithoutSeven;
    Dice.FirePointsMade = 0;
    Dice.FirePointsCount = c.FirePoints;
    Game.SlotsWithBets = BetSlotSet{};
    Game.SlotsWithBets.Words = {};
    AddBetSlot(Game.SlotsWithBets, slot);
    Game.SlotsToCopy[CopySlotsWithBets].Words = {};
    Dice.RollInProgress = inRoll ? FlagOn : 0;
    Entries.clear();
    SettleRoll();
    Dice.RollInProgress = 0;
    Entries.push_back("hits " + std::to_string(Dice.AllSmallTallHits) + " no7 " + std::to_string(Dice.RollsWithoutSeven) +
                      " fire " + std::to_string(Dice.FirePointsMade) + "/" + std::to_string(Dice.FirePointsCount));
    return Entries;
}

TEST(SettlementSet, EveryBetHeldAloneSettlesAsTheFullWalkOnEveryRoll)
{
    ResetAllState();
    SettleBetCall = RecordSettle;
    MoveBetCall = RecordMove;
    std::vector<Case> cases;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            for (std::int32_t pointBefore : {0, 4, 6, 9})
                for (std::int32_t previous : {0, 5}) {
                    cases.push_back({d1, d2, pointBefore, previous, 0, 0, 0});
                    cases.push_back({d1, d2, pointBefore, previous, 0x1F7C, 4, 3});
                    cases.push_back({d1, d2, pointBefore, previous, 0x7C, 4, 6});
                    cases.push_back({d1, d2, pointBefore, previous, 0x1F00, 3, 1});
                }
    int differing = 0;
    for (std::int32_t specials : {FlagOn, 0})
        for (std::int32_t barred : {12, 2}) {
            Rules.UseSpecialPropBets = specials;
            Rules.BarredNumber = barred;
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
                const SeatIndex seat = 1 + slot % 8;
                for (const Case& c : cases) {
                    const auto full = SettleWithOneBet(seat, slot, c, false);
                    const auto skipping = SettleWithOneBet(seat, slot, c, true);
                    if (full != skipping && ++differing <= 5)
                        ADD_FAILURE() << "slot " << slot << " seat " << seat << " dice " << c.Die1 << "-" << c.Die2
                                      << " point before " << c.PointBefore << " specials " << specials << " barred " << barred;
                }
            }
        }
    EXPECT_EQ(differing, 0);
    SettleBetCall = SettleOneBet;
    MoveBetCall = MoveBet;
    ResetAllState();
}

// A total the dice cannot show (a table written directly) settles what the full walk settles
// for it, without reading past the tables by total.
TEST(SettlementSet, ATotalOutsideTheDiceSettlesAsTheFullWalk)
{
    ResetAllState();
    SettleBetCall = RecordSettle;
    MoveBetCall = RecordMove;
    for (std::int32_t total : {-3, 0, 1, 13, 40})
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            const Case c{6, 6, 0, 0, 0, 0, 0};
            EXPECT_EQ(SettleWithOneBet(1, slot, c, false, false, total), SettleWithOneBet(1, slot, c, true, false, total))
                << "total " << total << " slot " << slot;
        }
    SettleBetCall = SettleOneBet;
    MoveBetCall = MoveBet;
    ResetAllState();
}

} // namespace
