// During a Hyper-Drive run the bet decisions are gathered per bet and put into the decision
// tables only where something can look at them (the end of a hand, a reader, a new session, a
// seat reset or move, the end of the run). Whatever the order of decisions, hands, sessions
// and reads, the tables must end exactly as recording one decision at a time leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/GameFile.h"
#include "game/GameFileImage.h"
#include "game/RollCycle.h"
#include "game/RollNeighbours.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "rules/BetOperations.h"
#include "rules/ChangeBet.h"
#include "rules/RulesNeighbours.h"
#include "rules/RulesState.h"
#include "stats/BetResultsFigures.h"
#include "stats/BetStatistics.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "support/SeededTable.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Everything the decisions leave behind, the bookkeeping of the hand roll-over included.
struct DecisionTables {
    std::array<Money, BetStatTableSize> Decisions{}, Wins{}, Losses{};
    std::array<Money, SeatPeriodCount * 6> Travel{};
    std::array<std::uint64_t, SeatCount * 4> SlotMasks{};
    bool operator==(const DecisionTables&) const = default;
};

DecisionTables TakeTables()
{
    DecisionTables t{Stats.BetDecisionStats, Stats.BetWinStats, Stats.BetLossStats, Stats.ComeTravelTotals, {}};
    for (SeatIndex seat = 0; seat < SeatCount; ++seat)
        for (int word = 0; word < 2; ++word) {
            t.SlotMasks[Ix(4 * seat + word)] = Stats.BetSlotsInHand[Ix(seat)].Bits[word];
            t.SlotMasks[Ix(4 * seat + 2 + word)] = Stats.BetSlotsInLastHand[Ix(seat)].Bits[word];
        }
    return t;
}

// Where the two sets of tables first differ, for the failure message.
std::string FirstDifference(const DecisionTables& a, const DecisionTables& b)
{
    const std::array<const std::array<Money, BetStatTableSize>*, 3> ta = {&a.Decisions, &a.Wins, &a.Losses};
    const std::array<const std::array<Money, BetStatTableSize>*, 3> tb = {&b.Decisions, &b.Wins, &b.Losses};
    for (std::size_t t = 0; t < 3; ++t)
        for (std::size_t i = 0; i < BetStatTableSize; ++i)
            if ((*ta[t])[i] != (*tb[t])[i])
                return "table " + std::to_string(t) + " column " + std::to_string(i % 45) + " slot " +
                       std::to_string(i / 45 % 101) + " category " + std::to_string(i / 4545) + ": " +
                       std::to_string((*ta[t])[i]) + " against " + std::to_string((*tb[t])[i]);
    for (std::size_t i = 0; i < a.Travel.size(); ++i)
        if (a.Travel[i] != b.Travel[i]) return "Come travel " + std::to_string(i);
    return a.SlotMasks == b.SlotMasks ? "nothing" : "the bets marked in the hand or the last hand";
}

// ---------------------------------------------------------------------------------------
// Decisions straight through RecordBetResult, with hands, sessions, seat moves and reads in
// between: values from a few cents to past the limit, negative wagers, the most negative
// result, tables that already hold values (negative ones among them), the vig of Lay and Buy
// bets and Come bets that travelled.

struct ReplayCase {
    const char* Name;
    std::uint32_t Seed;
    Money LargestAmount;       // amounts are drawn up to this, a few of them at it
    bool NegativeAmounts;
    // Hands of thousands of decisions: the roll-overs, the ends of runs, the reads, seat moves
    // and sessions come 200 times more rarely, so that a seat's hand outgrows its list of
    // decisions and the rest of the hand comes after what went into period 0.
    bool LongHands = false;
};

struct Replayed {
    DecisionTables Tables;
    std::vector<Money> Reads;     // what the readers saw along the way
};

Replayed Replay(const ReplayCase& c, bool gathering)
{
    Replayed out;
    ResetAllState();
    for (SeatIndex seat = 1; seat <= 8; ++seat) Game.PlayerNames[Ix(seat)] = "Seat " + std::to_string(seat);
    Game.PlayerNames[6].clear();     // an empty seat's decisions are never rolled over
    Rules.LayVigOnAllBets = FlagOn;
    Rules.BuyVigOnAllBets = FlagOn;
    std::mt19937 rng(c.Seed);
    const auto draw = [&](std::uint32_t n) { return static_cast<int>(rng() % n); };
    // Values already in the tables, as an opened game brings them.
    for (int i = 0; i < 3000; ++i) {
        auto& table = draw(3) == 0 ? Stats.BetDecisionStats : draw(2) ? Stats.BetWinStats : Stats.BetLossStats;
        table[Ix(BetStatIndex(1 + draw(8) + 9 * draw(5), 1 + draw(LastTableBet), 1 + draw(6)))] = Dollars(draw(2000) - 300);
    }
    for (int i = 0; i < 200; ++i) Stats.ComeTravelTotals[Ix(draw(SeatPeriodCount * 6))] = Dollars(draw(500));
    MarkBetStatisticsChanged();

    const auto amount = [&]() -> Money {
        const int kind = draw(20);
        if (kind == 0) return c.LargestAmount;
        if (kind == 1 && c.NegativeAmounts) return -Dollars(draw(50));
        return static_cast<Money>(rng() % static_cast<std::uint64_t>(c.LargestAmount / 1000 + 1)) * draw(1001);
    };
    Game.HyperDriveActive = gathering ? FlagOn : 0;
    Dice.RollInProgress = gathering ? FlagOn : 0;
    for (int step = 0; step < 20000; ++step) {
        const int what = draw(1000);
        const SeatIndex seat = 1 + draw(8);
        // A few bets often, so that bets gather many decisions, and now and then any bet.
        static constexpr BetSlot Often[] = {1, 4, 19, 21, 24, 33, 38, 43, 45, 91};
        const BetSlot slot = draw(4) ? Often[draw(10)] : 1 + draw(LastTableBet);
        if (what < 900) {
            Rules.ComePointAmounts[Ix(seat + SeatCount * draw(6))] = draw(3) ? Dollars(draw(40)) : 0;
            if (slot <= 6) Rules.LayVigPaid[Ix(seat + SeatCount * (slot - 1))] = Dollars(draw(3));
            if (slot >= 37 && slot <= 42) Rules.BuyVigPaid[Ix(seat + SeatCount * (slot - 37))] = Dollars(draw(3));
            const Money bet = amount();
            const int result = draw(30);
            const Money net = result == 0 ? std::numeric_limits<Money>::min() : result < 14 ? bet / 2 + 1 : result < 29 ? -bet : 0;
            RecordBetResult(seat, slot, bet, net);
        } else if (what < 960) {
            ++Game.RollEventCounts[Ix(SeatPeriodIndex(0, 2))];   // the session's roll number
        } else if (c.LongHands && draw(200) != 0) {
            continue;
        } else if (what < 985) {
            RollOverHandStatistics();
        } else if (what < 991) {
            out.Reads.push_back(LastLossRoll(seat, slot));
            out.Reads.push_back(BetDecisionStat(StatColumn(seat, draw(5)), slot, 1 + draw(6)));
        } else if (what < 993) {
            EndBetDecisionGathering();      // the end of a run, the next one begins
        } else if (what < 996) {
            SwapSeatStatistics(seat, 1 + draw(8));
        } else if (what < 998) {
            ResetSeatStatistics(seat);
        } else {
            RollOverSessionStatistics(draw(4) != 0);
        }
    }
    FlushBetStatistics();
    Game.HyperDriveActive = 0;
    Dice.RollInProgress = 0;
    out.Tables = TakeTables();
    return out;
}

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.Name; }

class GatheredDecisions : public testing::TestWithParam<ReplayCase> {};

TEST_P(GatheredDecisions, LeaveTheTablesAsOneDecisionAtATime)
{
    const Replayed straight = Replay(GetParam(), false);
    const Replayed gathered = Replay(GetParam(), true);
    EXPECT_EQ(gathered.Reads, straight.Reads);
    EXPECT_TRUE(gathered.Tables == straight.Tables) << "first difference: " << FirstDifference(gathered.Tables, straight.Tables);
    ResetAllState();
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, GatheredDecisions,
    testing::Values(ReplayCase{"TableAmounts", 11, Dollars(500), false},
                    ReplayCase{"NegativeWagers", 12, Dollars(500), true},
                    ReplayCase{"AmountsPastTheGatheredRange", 13, Money{1} << 45, false},
                    ReplayCase{"SumsThatReachTheLimit", 14, std::numeric_limits<Money>::max() / 3, true},
                    ReplayCase{"LongHands", 15, Dollars(500), false, true},
                    ReplayCase{"LongHandsPastTheGatheredRange", 16, Money{1} << 45, true, true}),
    [](const testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------
// A busy table through the real roll cycle: one Hyper-Drive run against one roll a call
// outside Hyper-Drive (where every decision goes straight into the tables).

void Bet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] ? 1 : 0;
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

// What each seat's script does after every roll when the table is scripted: it reads the
// decisions of the roll (a bet won or lost on it) and bets on them.
const std::vector<std::string>& Script()
{
    static const std::vector<std::string> lines = {
        "If point is established And place6 = 0 Then :",
        "  place6 = 12 :",
        "EndIf :",
        "If place6 won > 0 And place6 < 60 Then :",
        "  add 6 to place6 :",
        "EndIf :",
        "If place8 lost > 0 Then :",
        "  place8 = 18 :",
        "EndIf :",
        "If field won > 0 Then :",
        "  take down field :",
        "EndIf :",
        "If field lost > 0 Then :",
        "  field = 10 :",
        "EndIf :",
    };
    return lines;
}

// Eight seats on line, odds, Come, Don't Come, Place, Buy, Lay, Field and proposition bets,
// each with its own rules for won and lost bets, and, on a scripted table, its script.
void SetUpBusyTable(bool scripted)
{
    StartSeededTable(-9191);
    Game.Shooter = 1;
    Rules.BetNeededToShoot = 0;
    Rules.LayVigOnAllBets = FlagOn;
    Rules.BuyVigOnAllBets = FlagOn;
    constexpr BetSlot Slots[] = {43, 44, 45, 46, 48, 31, 32, 33, 34, 35, 36, 37, 40, 2, 5, 49, 50, 52, 56, 58, 62, 64, 71, 91};
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        TakeSeat(seat, Dollars(20000 + 900 * seat));
        AutoPlay.WinningBetRule[Ix(seat)] = 1 + seat % 5;
        AutoPlay.LosingBetRule[Ix(seat)] = 1 + (seat + 2) % 5;
        AutoPlay.AutoTakeFullOdds[Ix(seat)] = seat % 2 ? FlagOn : 0;
        int k = 0;
        for (BetSlot slot : Slots)
            if ((slot + seat + k++) % 4 != 0) Bet(seat, slot, slot == 44 ? 10 : 5 + seat);
        if (scripted) {
            auto& lines = AutoBet.ScriptLines[Ix(seat)];
            lines.assign(1, std::string());
            lines.insert(lines.end(), Script().begin(), Script().end());
            AutoBet.AutoBetActive[Ix(seat)] = FlagOn;
        }
    }
    if (scripted) {
        AutoBet.AutoBetActive[0] = FlagOn;
        CompileALLAutobets();
        EXPECT_EQ(AutoBet.AutoBetsCompiled, FlagOn) << Messages.MessageText;
    }
}

// What the table reads during the run: a bet's last loss (every roll, as the Events Log's
// narration does), the rules' read of a decision, and now and then the Bet Results window.
struct Reads {
    std::vector<Money> Values, Saved;
    std::vector<std::string> Figures;
    bool operator==(const Reads&) const = default;
};

// After each roll: bets made again (Come bets among them, so that Come bets travel), and at
// set rolls a new session, a seat move, a seat reset and the Bet Results window's figures.
void AfterRoll(int roll, Reads& reads)
{
    const SeatIndex seat = 1 + roll % 8;
    if (Game.Point != 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 45))] == 0) ChangeBet(seat, 45, Dollars(5 + seat));
    if (Game.Point != 0 && roll % 3 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 48))] == 0) ChangeBet(seat, 48, Dollars(7));
    if (roll % 5 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 34))] == 0) ChangeBet(seat, 34, Dollars(6));
    if (Game.BetAmounts[Ix(SeatSlotIndex(seat, 58))] == 0) ChangeBet(seat, 58, Dollars(3));
    if (roll % 7 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 43))] == 0 && Game.Point == 0) ChangeBet(seat, 43, Dollars(10));
    reads.Values.push_back(LastLossRoll(1 + roll % 8, roll % 2 ? 58 : 43));
    if (roll % 17 == 0) reads.Values.push_back(BetDecisionStat(StatColumn(seat, 4), 33, BetStatTotal));
    if (roll == 150) RollOverSessionStatistics(true);
    if (roll == 260) SwapSeatStatistics(2, 5);
    if (roll == 330) ResetSeatStatistics(7);
    if (roll == 230) {
        // What a save of the game would write.
        const auto image = std::make_unique<GameFileImage>();
        CaptureGameImage(*image);
        for (const auto* table : {&image->BetDecisionStats, &image->BetWinStats, &image->BetLossStats})
            reads.Saved.insert(reads.Saved.end(), table->begin(), table->end());
        reads.Saved.insert(reads.Saved.end(), image->ComeTravelTotals.begin(), image->ComeTravelTotals.end());
    }
    if (roll == 200 || roll == 400) {
        for (StatPeriod period = 0; period < PeriodCount; ++period) {
            const BetResultsFigures f = FigureBetResults(period, 0x1FE, std::string(LastTableBet, 'S'));
            for (const auto& rows : {f.Wagers, f.Wins, f.Losses})
                for (const std::string& text : rows) reads.Figures.push_back(text);
        }
    }
}

// The tables at the end of each Hyper-Drive run (or after the same rolls, rolled one at a
// time), what was read along the way, and the bankrolls at the end.
struct TableAfterRolls {
    std::vector<int> StopRolls;
    std::vector<DecisionTables> Tables;
    Reads Read;
    std::array<Money, SeatPeriodCount> Bankrolls{};
};

constexpr int BusyTableRolls = 500;

// Hyper-Drive runs one after another, each stopped by Auto-Stop at a multiple of 37 rolls of
// the session (the new session at roll 150 starts the count again), so that runs begin in the
// middle of hands; or the same rolls one at a time outside Hyper-Drive, the tables taken
// where the runs stopped.
TableAfterRolls RollTheBusyTable(bool scripted, bool hyperDrive, const std::vector<int>& stopRolls = {})
{
    SetUpBusyTable(scripted);
    TableAfterRolls after;
    int roll = 0;
    RegisterWindowRefresh(RefreshWindow::Bankroll, {[] { return true; }, {}, [&] {
                              AfterRoll(++roll, after.Read);
                              if (!hyperDrive && std::find(stopRolls.begin(), stopRolls.end(), roll) != stopRolls.end())
                                  after.Tables.push_back(TakeTables());
                          }});
    if (hyperDrive) {
        Dice.AutoStopInterval = Dollars(37);
        while (roll < BusyTableRolls) {
            Game.AutoRollActive = FlagOn;
            Game.HyperDriveActive = FlagOn;     // a stop ends Hyper-Drive too
            RollDice();
            after.StopRolls.push_back(roll);
            after.Tables.push_back(TakeTables());
        }
    } else {
        // A clock a second ahead at every look: the script's banner outside Hyper-Drive is
        // always past its 0.3 s.
        InstallClockHook([now = std::int64_t{0}]() mutable { return now += 1000; });
        while (roll < stopRolls.back()) RollDice();
        InstallClockHook({});
        after.StopRolls = stopRolls;
    }
    ClearWindowRefreshes();
    after.Bankrolls = Game.Bankroll;
    return after;
}

class BusyTable : public testing::TestWithParam<bool> {};

TEST_P(BusyTable, HyperDriveRunsLeaveTheTablesAsRollsOutsideHyperDrive)
{
    ScriptedMessageBox box;
    const bool scripted = GetParam();
    const TableAfterRolls run = RollTheBusyTable(scripted, true);
    ASSERT_GT(run.StopRolls.size(), 10u);
    const TableAfterRolls straight = RollTheBusyTable(scripted, false, run.StopRolls);
    ASSERT_EQ(run.Bankrolls, straight.Bankrolls) << "the two ways of rolling played differently";
    EXPECT_TRUE(run.Read == straight.Read) << "a read during a run saw other figures";
    EXPECT_FALSE(run.Read.Saved.empty());
    ASSERT_EQ(run.Tables.size(), straight.Tables.size());
    for (std::size_t i = 0; i < run.Tables.size(); ++i)
        ASSERT_TRUE(run.Tables[i] == straight.Tables[i])
            << "after roll " << run.StopRolls[i] << ", first difference: " << FirstDifference(run.Tables[i], straight.Tables[i]);
    // The table really played: many decisions, Come bets that travelled into the last hand, a
    // last session.
    const DecisionTables& end = run.Tables.back();
    Money decided = 0;
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) decided += end.Decisions[Ix(BetStatIndex(StatColumn(seat, 4), slot, BetStatCount))];
    EXPECT_GT(decided, Dollars(3000));
    int lastHandsWithTravel = 0;
    for (const DecisionTables& t : run.Tables)
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot = 19; slot <= 24; ++slot)
                if (t.Travel[Ix(ComeTravelIndex(StatColumn(seat, 1), slot))] > 0) ++lastHandsWithTravel;
    EXPECT_GT(lastHandsWithTravel, 10);
    EXPECT_GT(end.Losses[Ix(BetStatIndex(StatColumn(3, 3), 58, BetStatCount))], 0);
    ResetAllState();
}

INSTANTIATE_TEST_SUITE_P(GatheredDecisions, BusyTable, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Scripted" : "WithoutScripts"; });

}  // namespace
