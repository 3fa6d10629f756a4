// The copies of the bet tables a roll takes (the bets at the throw, the established amounts,
// the bets and working states at the start of the betting turn, the streaks before the roll)
// rewrite only the slots written since they were last taken. A run of Hyper-Drive must leave every copy exactly as a
// roll started afresh, which copies the tables whole, would.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <utility>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "dice/RollStages.h"
#include "game/RollCycle.h"
#include "rules/BetOperations.h"
#include "rules/ChangeBet.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "support/HyperDriveRolls.h"
#include "support/ScriptedMessageBox.h"
#include "support/SeededTable.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

struct Copies {
    std::array<Money, SeatCount * SlotCount> Bets{}, AtRoll{}, RoundStart{};
    std::array<Money, SeatCount * 100> Established{};
    std::array<std::int32_t, SeatCount * 101> Working{}, RoundStartWorking{};
    std::array<std::int32_t, SeatCount * BetTrendSlotCount * 2> Streaks{};
    bool operator==(const Copies&) const = default;
};

Copies Take()
{
    return {Game.BetAmounts, Game.BetAmountsAtRoll, Game.RoundStartBets, Game.EstablishedBetAmounts, Game.WorkingState,
            Dice.RoundStartWorkingState, Stats.BetTrends};
}

void Bet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    if (slot <= LastTableBet) {
        Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] ? 1 : 0;
        Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
    }
}

// Eight seats with line, odds, Come, Place, Buy, Lay, Field and proposition bets and CheckStack
// registers; every seat with its own rules for won and lost bets and its own Auto-Play choices,
// so that bets come down, are pressed, doubled, parlayed, moved and taken to full odds.
void SetUpBusyTable()
{
    StartSeededTable(-4242);
    Game.Shooter = 1;
    Rules.AllowPutBets = FlagOn;
    Rules.BetNeededToShoot = 0;      // any seat shoots, with or without a bet
    constexpr BetSlot Slots[] = {43, 44, 45, 46, 48, 31, 32, 33, 34, 35, 36, 37, 2, 49, 50, 52, 56, 58, 62, 64, 71, 91, 101, 150};
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        TakeSeat(seat, Dollars(5000 + 700 * seat));
        AutoPlay.WinningBetRule[Ix(seat)] = 1 + seat % 5;           // take down, same, press, double, parlay
        AutoPlay.LosingBetRule[Ix(seat)] = 1 + (seat + 2) % 5;      // take down, same, remainder, press, double
        AutoPlay.AutoTakeFullOdds[Ix(seat)] = seat % 2 ? FlagOn : 0;
        AutoPlay.AutoLayFullOdds[Ix(seat)] = seat % 3 ? FlagOn : 0;
        AutoPlay.AutoDownPlaceBets[Ix(seat)] = seat % 4 == 1 ? FlagOn : 0;
        AutoPlay.AutoAdjustBetAmounts[Ix(seat)] = seat % 3;
        int k = 0;
        for (BetSlot slot : Slots)
            if ((slot + seat + k++) % 3 != 0) Bet(seat, slot, slot == 44 ? 10 : 5 + seat);
    }
    // A few bets called off and on.
    Game.WorkingState[Ix(SeatSlotIndex(2, 33))] = -1;
    Game.WorkingState[Ix(SeatSlotIndex(5, 52))] = 2;
}

// Seats put bets back as the table empties (through the bet rules, as a window would), and
// call bets on and off now and then.
void BetAgainAfterRoll()
{
    const std::int32_t rolls = Game.RollEventCounts[Ix(SeatPeriodIndex(0, 2))];
    const SeatIndex seat = 1 + rolls % 8;
    if (rolls % 3 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 45))] == 0 && Game.Point != 0) ChangeBet(seat, 45, Dollars(5));
    if (rolls % 5 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 34))] == 0) ChangeBet(seat, 34, Dollars(6));
    if (rolls % 7 == 0) CallBetOnOff(seat, 35, rolls % 2 ? CommandCallOff : CommandCallOn);
    if (rolls % 11 == 0) ChangeBet(seat, 120 + seat, Dollars(rolls % 13));
}

// The copies after each of `rolls` rolls: in one Hyper-Drive run, or one roll per call.
std::vector<Copies> CopiesAfterEachRoll(int rolls, bool oneRun)
{
    SetUpBusyTable();
    std::vector<Copies> after;
    RollInHyperDrive(rolls, oneRun, RefreshWindow::Bankroll, [&] {
        BetAgainAfterRoll();
        after.push_back(Take());
    });
    return after;
}

TEST(RollCopies, AHyperDriveRunLeavesTheCopiesAsFreshRollsWould)
{
    ScriptedMessageBox box;
    constexpr int Rolls = 600;
    const std::vector<Copies> fresh = CopiesAfterEachRoll(Rolls, false);
    const std::vector<Copies> run = CopiesAfterEachRoll(Rolls, true);
    ASSERT_EQ(fresh.size(), static_cast<std::size_t>(Rolls));
    ASSERT_EQ(run.size(), fresh.size());
    int betsChanged = 0, streaksChanged = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        ASSERT_TRUE(run[i] == fresh[i]) << "after roll " << i + 1;
        if (i > 0 && run[i].AtRoll != run[i - 1].AtRoll) ++betsChanged;
        if (i > 0 && run[i].Streaks != run[i - 1].Streaks) ++streaksChanged;
    }
    EXPECT_GT(betsChanged, Rolls / 4);      // the table really moved
    EXPECT_GT(streaksChanged, Rolls / 2);
    ResetAllState();
}

TEST(RollCopies, BetsAndStreaksWrittenStraightIntoTheTablesAreCopiedAtTheNextThrow)
{
    ScriptedMessageBox box;
    SetUpBusyTable();
    Game.HyperDriveActive = FlagOn;
    RollDice();
    // Written directly, past every procedure that marks a change.
    Game.BetAmounts[Ix(SeatSlotIndex(3, 160))] = Dollars(77);
    Game.BetAmountsAtRoll[Ix(SeatSlotIndex(4, 61))] = Dollars(9);
    Game.RoundStartBets[Ix(SeatSlotIndex(6, 170))] = Dollars(3);
    Stats.BetTrends[Ix(BetTrendIndex(3, 80, 1))] = 5;
    Stats.BetTrends[Ix(BetTrendIndex(4, 81, 0))] = -2;
    RollDice();
    EXPECT_EQ(Game.BetAmountsAtRoll[Ix(SeatSlotIndex(3, 160))], Dollars(77));
    EXPECT_EQ(Game.BetAmountsAtRoll[Ix(SeatSlotIndex(4, 61))], 0);
    EXPECT_EQ(Game.RoundStartBets[Ix(SeatSlotIndex(3, 160))], Dollars(77));
    EXPECT_EQ(Game.RoundStartBets[Ix(SeatSlotIndex(6, 170))], 0);
    EXPECT_EQ(Stats.BetTrends[Ix(BetTrendIndex(3, 80, 0))], 5);
    EXPECT_EQ(Stats.BetTrends[Ix(BetTrendIndex(4, 81, 0))], 0);
    ResetAllState();
}

// Eight seats whose scripts make, press, take down and call bets on and off after every roll.
void SetUpScriptedTable()
{
    StartSeededTable(-777);
    const std::vector<std::string> script = {
        "If passline = 0 And point is not established Then :",
        "  passline = 10 :",
        "EndIf :",
        "If point is established And passline > 0 Then :",
        "  If place6 = 0 Then :",
        "    place6 = 12 :",
        "  EndIf :",
        "  If place8 = 0 Then :",
        "    place8 = 12 :",
        "  EndIf :",
        "  If field = 0 Then :",
        "    field = 5 :",
        "  EndIf :",
        "EndIf :",
        "If place6 won > 0 And place6 < 60 Then :",
        "  add 6 to place6 :",
        "EndIf :",
        "If place8 lost > 0 Then :",
        "  place8 = 18 :",
        "EndIf :",
        "If point is not established And place6 + place8 > 0 Then :",
        "  take down place6, place8 :",
        "EndIf :",
        "If field won > 0 Then :",
        "  take down field :",
        "EndIf :",
    };
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        Game.PlayerNames[Ix(seat)] = "Seat " + std::to_string(seat);
        SetSeatBankrollStatistics(seat, Dollars(100000));
        for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(seat, period))] = Dollars(100000);
        for (BetSlot slot = 1; slot <= 100; ++slot) {
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
            Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
        }
        AutoPlay.WinningBetRule[Ix(seat)] = 1 + seat % 5;
        AutoPlay.LosingBetRule[Ix(seat)] = 1 + (seat + 2) % 5;
        auto& lines = AutoBet.ScriptLines[Ix(seat)];
        lines.assign(1, std::string());
        lines.insert(lines.end(), script.begin(), script.end());
        AutoBet.AutoBetActive[Ix(seat)] = FlagOn;
    }
    AutoBet.AutoBetActive[0] = FlagOn;
    Game.Shooter = 1;
    Dice.OriginalShooter = 1;
    Rules.BetNeededToShoot = 0;      // the first roll comes before any script has bet
    CompileALLAutobets();
}

struct ScriptedRoll {
    Copies Tables;
    std::array<Money, SeatPeriodCount> Bankrolls{};
    bool operator==(const ScriptedRoll&) const = default;
};

// The tables and bankrolls after each of `rolls` scripted rolls: in one Hyper-Drive run, or
// one roll per call (each of which copies every table whole at its throw).
std::vector<ScriptedRoll> ScriptedRollsAfterEachRoll(int rolls, bool oneRun)
{
    SetUpScriptedTable();
    std::vector<ScriptedRoll> after;
    if (AutoBet.AutoBetsCompiled != FlagOn) {
        ADD_FAILURE() << "the scripts do not compile: " << Messages.MessageText;
        return after;
    }
    RollInHyperDrive(rolls, oneRun, RefreshWindow::Bankroll, [&] { after.push_back({Take(), Game.Bankroll}); });
    return after;
}

TEST(RollCopies, TheScriptsBetsAreCopiedAndSettledInARunAsInFreshRolls)
{
    ScriptedMessageBox box;
    constexpr int Rolls = 400;
    const std::vector<ScriptedRoll> fresh = ScriptedRollsAfterEachRoll(Rolls, false);
    const std::vector<ScriptedRoll> run = ScriptedRollsAfterEachRoll(Rolls, true);
    ASSERT_EQ(fresh.size(), static_cast<std::size_t>(Rolls));
    ASSERT_EQ(run.size(), fresh.size());
    int betsChanged = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        ASSERT_TRUE(run[i] == fresh[i]) << "after roll " << i + 1;
        if (i > 0 && run[i].Tables.RoundStart != run[i - 1].Tables.RoundStart) ++betsChanged;
    }
    EXPECT_GT(betsChanged, Rolls / 4);      // the scripts really moved the bets
    EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
    ResetAllState();
}

// The settlement passes over the slots outside its set of held slots (and those written since
// it was brought up to date): a bet held anywhere must be in one of the two.
bool SettlementSetCoversTheTable()
{
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        bool held = false;
        for (SeatIndex seat = 1; seat <= 8; ++seat) held = held || Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] != 0;
        if (held && !HasBetSlot(Game.SlotsWithBets, slot) && !HasBetSlot(Game.SlotsToCopy[CopySlotsWithBets], slot))
            return false;
    }
    return true;
}

TEST(RollCopies, EveryBetOnTheTableIsInTheSettlementsSetAfterEveryRoll)
{
    ScriptedMessageBox box;
    SetUpBusyTable();
    int rolls = 0, uncovered = 0;
    RollInHyperDrive(600, true, RefreshWindow::Bankroll, [&] {
        if (!SettlementSetCoversTheTable()) ++uncovered;
        BetAgainAfterRoll();
        if (!SettlementSetCoversTheTable()) ++uncovered;
        ++rolls;
    });
    EXPECT_EQ(rolls, 600);
    EXPECT_EQ(uncovered, 0);
    ResetAllState();
}

TEST(RollCopies, ABetWrittenStraightIntoTheTableIsSettledAtTheNextRoll)
{
    ScriptedMessageBox box;
    SetUpBusyTable();
    Game.HyperDriveActive = FlagOn;
    RollDice();
    // Nobody holds the hop bets 1-5 and 2-4; then seat 3 gets both, past every procedure that
    // marks a change. Every roll decides the 1-5 (it wins on 1-5, loses on anything else).
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        Game.BetAmounts[Ix(SeatSlotIndex(seat, 69))] = 0;
        Game.BetAmounts[Ix(SeatSlotIndex(seat, 73))] = 0;
    }
    RollDice();
    const auto decisions = [](BetSlot slot) {
        return Stats.BetDecisionStats[Ix(BetStatIndex(StatColumn(3, 2), slot, BetStatCount))];
    };
    const Money before69 = decisions(69), before73 = decisions(73);
    Game.BetAmounts[Ix(SeatSlotIndex(3, 69))] = Dollars(5);
    Game.BetAmounts[Ix(SeatSlotIndex(3, 73))] = Dollars(5);
    Game.WorkingState[Ix(SeatSlotIndex(3, 69))] = 1;
    Game.WorkingState[Ix(SeatSlotIndex(3, 73))] = 1;
    Game.CurrentBetsTotal[Ix(3)] += Dollars(10);
    RollDice();
    EXPECT_GT(decisions(69) + decisions(73), before69 + before73);
    ResetAllState();
}

// A settlement called outside a roll of RollDice (a rule, a test) tests every slot by its
// amounts: the set of held slots a roll left behind is no proof that a slot is empty once
// bets are written past the procedures that mark them.
TEST(RollCopies, ABetWrittenStraightIntoTheTableIsSettledOutsideARoll)
{
    ScriptedMessageBox box;
    SetUpBusyTable();
    const auto decisions = [] { return Stats.BetDecisionStats[Ix(BetStatIndex(StatColumn(3, 2), 69, BetStatCount))]; };
    const Money before = decisions();
    // The hop 1-5 loses on a 2-4 and wins on a 1-5.
    for (const auto& [die1, die2] : {std::pair{2, 4}, std::pair{1, 5}}) {
        // As a roll's settlement leaves the set when nobody held the hop 1-5.
        RemoveBetSlot(Game.SlotsWithBets, 69);
        RemoveBetSlot(Game.SlotsToCopy[CopySlotsWithBets], 69);
        Game.BetAmounts[Ix(SeatSlotIndex(3, 69))] = Dollars(5);
        Game.WorkingState[Ix(SeatSlotIndex(3, 69))] = 1;
        Game.Die1 = die1;
        Game.Die2 = die2;
        Game.DiceTotal = 6;
        Game.PointBeforeRoll = Game.Point;
        const Money bankroll = Game.Bankroll[3];
        SettleRoll();
        EXPECT_NE(Game.Bankroll[3], bankroll) << die1 << "-" << die2;
    }
    EXPECT_GT(decisions(), before);
    ResetAllState();
}

// Rolls made one at a time by hand each mark every slot at their start; a Hyper-Drive run
// after them still brings the settlement's set up to date, so that from its second roll on
// only the slots written since are left to test by their amounts.
TEST(RollCopies, ARunAfterRollsByHandMakesTheSettlementsSet)
{
    ScriptedMessageBox box;
    SetUpBusyTable();
    RollDice();
    RollDice();
    RollDice();
    int rolls = 0, everySlotMarked = 0;
    RollInHyperDrive(50, true, RefreshWindow::Bankroll, [&] {
        ++rolls;
        const auto& marked = Game.SlotsToCopy[CopySlotsWithBets].Words;
        if (marked[0] == ~std::uint64_t{0} && marked[1] == ~std::uint64_t{0}) ++everySlotMarked;
    });
    EXPECT_GT(rolls, 40);
    EXPECT_LE(everySlotMarked, 1);
    EXPECT_TRUE(SettlementSetCoversTheTable());
    ResetAllState();
}

} // namespace
