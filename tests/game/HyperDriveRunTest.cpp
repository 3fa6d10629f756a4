// What a Hyper-Drive run keeps back while nothing watches it (the rolls-since counts wait as
// one pending count; the working states of a new point or come-out are visited only for the
// slots that can change) must be invisible: after every run, and wherever a window looks
// during one, the statistics, the working states and the saved game are those of the same
// rolls made one call at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "platform/Platform.h"
#include "dice/RollHooks.h"
#include "dice/AutoRoll.h"
#include "dice/Generators.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/RollCycle.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"
#include "support/HyperDriveRolls.h"
#include "support/ScriptedMessageBox.h"
#include "support/SeededTable.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

constexpr SeatIndex Seated[] = {1, 2, 4, 6, 7};

std::int32_t SessionRolls() { return Game.RollEventCounts[Ix(SeatPeriodIndex(0, 2))]; }

void Bet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))];
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

// Five of the eight seats taken, with line, odds, Come, Place, Buy, Lay, Field and proposition
// bets (among them the All Small, All Tall, Make 'em All and the bet on rolls without a seven,
// whose trackers a roll keeps only while someone holds them), their own bet rules and
// Auto-Play choices; one seat's Place bets work on the come-out, and a few bets are called on
// or off.
void SetUpTable()
{
    StartSeededTable(-5150);
    Game.Shooter = 1;
    Rules.BetNeededToShoot = 0;
    Rules.UseSpecialPropBets = FlagOn;
    constexpr BetSlot Slots[] = {43, 44, 45, 46, 48, 31, 33, 34, 35, 37, 1, 2, 49, 52, 58, 62, 71, 84, 85, 86, 87, 91};
    for (SeatIndex seat : Seated) {
        Game.PlayerNames[Ix(seat)] = "Seat " + std::to_string(seat);
        for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(seat, period))] = Dollars(4000 + 500 * seat);
        for (BetSlot slot = 1; slot <= 100; ++slot) {
            const std::int32_t table = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))];
            Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = seat == 4 && slot >= 31 && slot <= 36 ? 1 : table;
            Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))];
        }
        AutoPlay.WinningBetRule[Ix(seat)] = 1 + seat % 5;
        AutoPlay.LosingBetRule[Ix(seat)] = 1 + (seat + 2) % 5;
        AutoPlay.AutoTakeFullOdds[Ix(seat)] = seat % 2 ? FlagOn : 0;
        AutoPlay.AutoLayFullOdds[Ix(seat)] = seat % 3 ? FlagOn : 0;
        AutoPlay.AutoDownPlaceBets[Ix(seat)] = seat == 6 ? FlagOn : 0;
        int k = 0;
        for (BetSlot slot : Slots)
            if ((slot + seat + k++) % 4 != 0) Bet(seat, slot, slot == 44 ? 10 : 5 + seat);
    }
    Game.WorkingState[Ix(SeatSlotIndex(2, 33))] = -1;
    Game.WorkingState[Ix(SeatSlotIndex(7, 34))] = 2;
    Game.WorkingState[Ix(SeatSlotIndex(4, 31))] = -1;
}

struct Snapshot {
    std::int32_t Rolls = 0;
    std::vector<std::uint8_t> GameFile;
    std::array<std::int32_t, RollEventCount> RollsSince{};
    std::array<std::int32_t, RollEventCount * RollGapBucketCount> Gaps{};
    std::vector<std::int32_t> Working, RoundStartWorking;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take()
{
    Snapshot s;
    s.Rolls = SessionRolls();
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    s.GameFile = EncodeGameFile(*image);
    s.RollsSince = Stats.RollsSinceEvent;
    s.Gaps = Stats.RollGapHistogram;
    for (SeatIndex seat : Seated)
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            s.Working.push_back(Game.WorkingState[Ix(SeatSlotIndex(seat, slot))]);
            s.RoundStartWorking.push_back(Dice.RoundStartWorkingState[Ix(SeatSlotIndex(seat, slot))]);
        }
    return s;
}

// Runs of Hyper-Drive that nothing watches, each ended by Auto-Stop: the tables after each.
std::vector<Snapshot> AfterEachRun(const std::vector<int>& intervals)
{
    SetUpTable();
    std::vector<Snapshot> after;
    for (int interval : intervals) {
        Dice.AutoStopInterval = Dollars(interval);
        Game.AutoRollActive = FlagOn;
        Game.HyperDriveActive = FlagOn;
        RollDice();
        after.push_back(Take());
    }
    return after;
}

// The same rolls one call at a time, the tables taken where each run ended.
std::vector<Snapshot> AtTheSameRolls(const std::vector<int>& intervals, const std::vector<Snapshot>& runs)
{
    SetUpTable();
    std::vector<Snapshot> after;
    for (std::size_t i = 0; i < runs.size() && i < intervals.size(); ++i) {
        Dice.AutoStopInterval = Dollars(intervals[i]);     // saved with the game
        Game.HyperDriveActive = FlagOn;
        while (SessionRolls() < runs[i].Rolls) RollDice();
        after.push_back(Take());
    }
    return after;
}

TEST(HyperDriveRun, EveryRunEndsWithTheStatisticsAndGameFileOfRollsMadeOneAtATime)
{
    ScriptedMessageBox box;
    const std::vector<int> intervals = {1, 2, 3, 5, 8, 13, 4, 7, 9, 30, 60, 11, 90, 250, 6, 400};
    const std::vector<Snapshot> runs = AfterEachRun(intervals);
    const std::vector<Snapshot> fresh = AtTheSameRolls(intervals, runs);
    ASSERT_EQ(runs.size(), intervals.size());
    ASSERT_EQ(fresh.size(), runs.size());
    int longRuns = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(fresh[i].Rolls, runs[i].Rolls) << "run " << i + 1;
        EXPECT_EQ(fresh[i].RollsSince, runs[i].RollsSince) << "run " << i + 1;
        EXPECT_EQ(fresh[i].Gaps, runs[i].Gaps) << "run " << i + 1;
        EXPECT_EQ(fresh[i].Working, runs[i].Working) << "run " << i + 1;
        EXPECT_EQ(fresh[i].RoundStartWorking, runs[i].RoundStartWorking) << "run " << i + 1;
        EXPECT_TRUE(fresh[i].GameFile == runs[i].GameFile) << "the saved game differs after run " << i + 1;
        if (i > 0 && runs[i].Rolls - runs[i - 1].Rolls > 20) ++longRuns;
    }
    EXPECT_GE(longRuns, 4);
    EXPECT_EQ(Stats.RollsSincePending, 0);
    ResetAllState();
}

// A window refreshed after each roll sees every count as it stands, run or single rolls.
std::vector<Snapshot> SeenByAWindow(int rolls, bool oneRun)
{
    SetUpTable();
    std::vector<Snapshot> seen;
    Dice.AutoStopInterval = Dollars(rolls);
    RollInHyperDrive(rolls, oneRun, RefreshWindow::RollFreqs, [&] { seen.push_back(Take()); });
    return seen;
}

TEST(HyperDriveRun, AWindowRefreshedDuringARunSeesTheCountsOfEveryRoll)
{
    ScriptedMessageBox box;
    constexpr int Rolls = 150;
    const std::vector<Snapshot> run = SeenByAWindow(Rolls, true);
    const std::vector<Snapshot> fresh = SeenByAWindow(Rolls, false);
    ASSERT_EQ(run.size(), static_cast<std::size_t>(Rolls));
    ASSERT_EQ(fresh.size(), run.size());
    for (std::size_t i = 0; i < run.size(); ++i) ASSERT_TRUE(run[i] == fresh[i]) << "after roll " << i + 1;
    ResetAllState();
}

// The roll counts the multi-roll propositions' trackers only while someone holds the bet, and
// a roll of a run passes over the slots it knows nobody holds: a bet made during the run
// counts from the next roll on, as in rolls made one call at a time.
std::vector<std::int32_t> RollsWithoutSevenSeen(int rolls, bool oneRun)
{
    SetUpTable();
    for (SeatIndex seat : Seated) Game.BetAmounts[Ix(SeatSlotIndex(seat, 87))] = 0;
    std::vector<std::int32_t> seen;
    Dice.AutoStopInterval = Dollars(rolls);
    RollInHyperDrive(rolls, oneRun, RefreshWindow::Hands, [&] {
        seen.push_back(Dice.RollsWithoutSeven);
        // The bet made again now and then, marked as every writer of a bet marks it.
        Money& bet = Game.BetAmounts[Ix(SeatSlotIndex(2, 87))];
        if (seen.size() % 3 == 0 && bet == 0) {
            bet = Dollars(5);
            Game.CurrentBetsTotal[2] += bet;
            MarkBetChanged(87);
        }
    });
    return seen;
}

TEST(HyperDriveRun, ATrackerCountsFromTheRollAfterItsBetIsMadeDuringARun)
{
    ScriptedMessageBox box;
    constexpr int Rolls = 300;
    const std::vector<std::int32_t> run = RollsWithoutSevenSeen(Rolls, true);
    const std::vector<std::int32_t> fresh = RollsWithoutSevenSeen(Rolls, false);
    ASSERT_EQ(run.size(), static_cast<std::size_t>(Rolls));
    EXPECT_EQ(run, fresh);
    int counting = 0;
    for (std::int32_t count : run) counting += count > 0 ? 1 : 0;
    EXPECT_GT(counting, 20);     // the bet was up for many rolls
    ResetAllState();
}

// The copies a roll keeps of the bet tables hold what they copy: the bets at the throw are the
// bets left by the roll before, the turn's start holds the bets and working states as the
// roll leaves them, and the streaks before the roll (the first and the last table bet among
// them) are the streaks the roll before left.
TEST(HyperDriveRun, EveryCopyOfTheBetTablesHoldsWhatItCopies)
{
    ScriptedMessageBox box;
    SetUpTable();
    std::array<Money, SeatCount * SlotCount> before = Game.BetAmounts;
    auto streaks = [] {
        std::vector<std::int32_t> plane;
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) plane.push_back(Stats.BetTrends[Ix(BetTrendIndex(seat, slot, 1))]);
        return plane;
    };
    std::vector<std::int32_t> streaksBefore = streaks();
    std::array<int, 2> streakDecided{};     // rolls that changed a streak of slot 1, of slot 91
    int rolls = 0, wrong = 0;
    RegisterWindowRefresh(RefreshWindow::Hands, {[] { return true; }, {}, [&] {
        ++rolls;
        std::size_t k = 0;
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot, ++k) {
                const std::int32_t now = Stats.BetTrends[Ix(BetTrendIndex(seat, slot, 1))];
                if (Stats.BetTrends[Ix(BetTrendIndex(seat, slot, 0))] != streaksBefore[k]) ++wrong;
                if (now != streaksBefore[k] && (slot == 1 || slot == LastTableBet)) ++streakDecided[slot == 1 ? 0 : 1];
            }
        streaksBefore = streaks();
        for (SeatIndex seat = 1; seat <= 8; ++seat) {
            for (BetSlot slot = 1; slot < SlotCount; ++slot) {
                const std::size_t at = Ix(SeatSlotIndex(seat, slot));
                if (Game.BetAmountsAtRoll[at] != before[at] || Game.RoundStartBets[at] != Game.BetAmounts[at]) ++wrong;
            }
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
                const std::size_t at = Ix(SeatSlotIndex(seat, slot));
                if (Dice.RoundStartWorkingState[at] != Game.WorkingState[at]) ++wrong;
            }
        }
        before = Game.BetAmounts;
    }});
    Dice.AutoStopInterval = Dollars(300);
    Game.AutoRollActive = FlagOn;
    Game.HyperDriveActive = FlagOn;
    RollDice();
    ClearWindowRefreshes();
    EXPECT_EQ(rolls, 300);
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(streakDecided[0], 5);
    EXPECT_GE(streakDecided[1], 2);     // the Fire bet decides at a seven-out
    ResetAllState();
}

// A run that nothing watches marks only the bankrolls of the seats whose marks can move: a
// vacant seat with no money, no bet and marks at 0 is passed over. Vacant seats with marks
// below or above 0, with money, or with a bet are still marked, and a player who sits down
// between two runs is marked from the next run on: the marks and sums are those of the same
// rolls made one call at a time.
std::vector<std::vector<Money>> MarksAfterRuns(bool inRuns)
{
    // Seats 3, 5 and 8 are vacant: 3 is passed over in the first run, 5 and 8 have marks below
    // and above 0 (which the first run brings to 0).
    SetUpTable();
    Game.HighBankroll[Ix(SeatPeriodIndex(5, 0))] = -Dollars(5);
    Game.LowBankroll[Ix(SeatPeriodIndex(8, 2))] = Dollars(7);
    std::vector<std::vector<Money>> marks;
    auto take = [&] {
        std::vector<Money> m;
        for (SeatIndex seat = 1; seat <= 8; ++seat) {
            m.push_back(Stats.BankrollSum[Ix(seat)]);
            for (int period = 0; period < PeriodCount; ++period)
                for (const auto* table : {&Game.Bankroll, &Game.HighBankroll, &Game.LowBankroll})
                    m.push_back((*table)[Ix(SeatPeriodIndex(seat, period))]);
        }
        marks.push_back(m);
    };
    for (int run = 0; run < 3; ++run) {
        if (run == 1) {
            TakeSeat(3, Dollars(4000));                        // a player sits down
            Game.Bankroll[Ix(SeatPeriodIndex(5, 0))] = Dollars(50);   // money on a vacant seat
        }
        if (run == 2) {
            Bet(8, 49, 5);                            // a working Field bet on a vacant seat
            Game.WorkingState[Ix(SeatSlotIndex(8, 49))] = 1;
        }
        const std::int32_t until = SessionRolls() + 120;
        Game.HyperDriveActive = FlagOn;
        if (inRuns) {
            Dice.AutoStopInterval = Dollars(120);
            Game.AutoRollActive = FlagOn;
            RollDice();
        } else {
            while (SessionRolls() < until) RollDice();
        }
        take();
    }
    return marks;
}

TEST(HyperDriveRun, ARunMarksTheBankrollsOfEverySeatWhoseMarksCanMove)
{
    ScriptedMessageBox box;
    const std::vector<std::vector<Money>> runs = MarksAfterRuns(true);
    const std::vector<std::vector<Money>> fresh = MarksAfterRuns(false);
    ASSERT_EQ(runs.size(), 3u);
    ASSERT_EQ(fresh.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(runs[i] == fresh[i]) << "after run " << i + 1;
    ResetAllState();
}

// What nothing watches at a roll's dice the bottom of that roll does not ask again, but a stop
// of automatic rolling during the roll (here from the dice pad's repaint, as a user's stop
// through a window would come) and a throttle set during it still count: the run ends with
// that roll, or goes on with the throttle's waits.
TEST(HyperDriveRun, AStopOrAThrottleDuringAnUnwatchedRollTakesEffectAtItsBottom)
{
    ScriptedMessageBox box;
    for (bool stop : {true, false}) {
        SetUpTable();
        int rolls = 0, waits = 0;
        std::int64_t now = 1000;
        InstallClockHook([&] { return now; });
        InstallWaitHook([&](std::int64_t ms) {
            now += ms > 0 ? ms : 1;
            ++waits;
        });
        AutoPlay.DicePadWindowOpen = FlagOn;
        RollHookSet hooks;
        hooks.RepaintDicePad = [&] {
            if (++rolls != 37) return;
            if (stop) StopAutoRoll();
            else Dice.Throttle = 1;
        };
        InstallRollHooks(hooks);
        Dice.AutoStopInterval = Dollars(60);
        Game.AutoRollActive = FlagOn;
        Game.HyperDriveActive = FlagOn;
        RollDice();
        InstallRollHooks({});
        InstallWaitHook(nullptr);
        InstallClockHook(nullptr);
        EXPECT_EQ(SessionRolls(), stop ? 37 : 60);
        EXPECT_EQ(waits, stop ? 0 : 60 - 37);     // one wait at the bottom of rolls 37..59
    }
    ResetAllState();
}

// A new point turns every state 0 of the seated seats into 1, a come-out gives every state but
// a call (2 ON, -1 OFF) the seat's come-out state, and the states of an empty seat stay as they
// are, whichever seats are taken: seats 1..4 only, 5..8 only, some of both, all eight. Checked
// after every roll on the slots nobody bets on (a bet's own state also follows its rules).
TEST(HyperDriveRun, TheWorkingStatesOfTheSeatedSeatsFollowEachNewPointAndComeOut)
{
    ScriptedMessageBox box;
    const std::vector<std::vector<SeatIndex>> seatings = {{1, 3}, {6, 8, 5}, {4, 5}, {2}, {7}, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const std::vector<SeatIndex>& seated : seatings) {
        StartSeededTable(-77 - static_cast<std::int32_t>(seated.size()));
        Rules.BetNeededToShoot = 0;
        Game.Shooter = seated[0];
        for (SeatIndex seat : seated) {
            TakeSeat(seat, Dollars(100000));
            AutoPlay.WinningBetRule[Ix(seat)] = 2;
            AutoPlay.LosingBetRule[Ix(seat)] = 2;
            Bet(seat, 43, 5);
            Bet(seat, 33, 6);
        }
        // Every seat, taken or not, with calls and come-out states of its own on a few slots.
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
                const int k = (seat * 7 + slot) % 11;
                Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))] = k == 3 ? 1 - Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))]
                                                                            : Game.WorksOnComeOut[Ix(SeatSlotIndex(seat, slot))];
                Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = k == 5 ? 2 : k == 7 ? -1 : k == 9 ? 1 : 0;
            }
        auto isSeated = [&](SeatIndex seat) { return std::find(seated.begin(), seated.end(), seat) != seated.end(); };
        std::array<std::int32_t, SeatCount * 101> before = Game.WorkingState;
        std::array<Money, SeatCount * SlotCount> betsBefore = Game.BetAmounts;
        int newPoints = 0, comeOuts = 0, wrong = 0;
        RollInHyperDrive(400, true, RefreshWindow::Hands, [&] {
            const bool newPoint = Game.PointBeforeRoll == 0 && Game.Point != 0;
            const bool comeOut = Game.PointBeforeRoll != 0 && Game.Point == 0;
            newPoints += newPoint;
            comeOuts += comeOut;
            for (SeatIndex seat = 1; seat <= 8; ++seat)
                for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
                    const std::size_t at = Ix(SeatSlotIndex(seat, slot));
                    if (Game.BetAmounts[at] != 0 || betsBefore[at] != 0) continue;
                    const std::int32_t was = before[at];
                    std::int32_t expected = was;
                    if (isSeated(seat) && newPoint && was == 0) expected = 1;
                    if (isSeated(seat) && comeOut && was != 2 && was != -1) expected = Game.WorksOnComeOut[at];
                    if (Game.WorkingState[at] != expected) ++wrong;
                }
            before = Game.WorkingState;
            betsBefore = Game.BetAmounts;
        });
        EXPECT_EQ(SessionRolls(), 400);
        EXPECT_GT(newPoints, 20) << "seats " << seated.size();
        EXPECT_GT(comeOuts, 20) << "seats " << seated.size();
        EXPECT_EQ(wrong, 0) << "seats " << seated.size() << " from seat " << seated[0];
    }
    ResetAllState();
}

} // namespace
