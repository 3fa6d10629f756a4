/*
 * Checks how DecideOutcome settles a roll from the dice and the point before it: the new point,
 * the Events Log line, the tallies and the stick-person's call. Decide sets the dice and the point
 * directly, runs that one stage and returns the log text it added; the tests then read the rest
 * from the global state. A point of 0 means a come-out roll. Since each call sets its own point,
 * the rows of a table do not depend on the point left by the row before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "rules/RulesState.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
#include "platform/Platform.h"
#include "stats/StatsState.h"
#include "support/TempFolder.h"

namespace {

class Outcome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.ProgramFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
        Logs.EventsLogOn = FlagOn;
        Logs.RecordPassesMisses = FlagOn;
    }
    void TearDown() override { ResetAllState(); }

    // Decides a roll with the point given; returns the Events Log lines it wrote.
    std::string Decide(int d1, int d2, std::int32_t point)
    {
        // The whole log is read before and after the decision, and the part beyond the old length
        // is the result. A log that does not exist yet reads as empty, so the first call and a
        // call that writes nothing both work.
        std::ifstream before(Core.EventsLogPath, std::ios::binary);
        std::stringstream was;
        was << before.rdbuf();
        Game.Die1 = d1;
        Game.Die2 = d2;
        // No roll is made to work out the total, so it has to be kept in step with the two dice
        // here.
        Game.DiceTotal = d1 + d2;
        // This is the point before the roll. DecideOutcome replaces it, and callers read the point
        // after the roll from the same field.
        Game.Point = point;
        DecideOutcome();
        std::ifstream after(Core.EventsLogPath, std::ios::binary);
        std::stringstream now;
        now << after.rdbuf();
        return now.str().substr(was.str().size());
    }

    TempFolder Temp{"outcome"};
};

TEST_F(Outcome, ComeOutRolls)
{
    struct Row {
        int D1, D2;
        std::int32_t Barred;
        std::int32_t PointAfter;
        const char* Line;
    };
    // A 12 is logged as the same miss whether 12 or 2 is barred. The point becomes the total when
    // one is established, as 4 for 1 and 3, and stays 0 after a natural or craps.
    const Row rows[] = {
        {3, 4, 12, 0, "    Pass (natural)\r\n"},      {5, 6, 12, 0, "    Pass (natural)\r\n"},
        {1, 2, 12, 0, "    Miss (craps natural)\r\n"}, {1, 1, 12, 0, "    Miss (craps natural)\r\n"},
        {6, 6, 12, 0, "    Miss (craps natural)\r\n"}, {6, 6, 2, 0, "    Miss (craps natural)\r\n"},
        {1, 3, 12, 4, "    Point established\r\n"},    {4, 6, 12, 10, "    Point established\r\n"},
        {3, 3, 2, 6, "    Point established\r\n"},
    };
    for (const Row& row : rows) {
        Rules.BarredNumber = row.Barred;
        EXPECT_EQ(Decide(row.D1, row.D2, 0), row.Line) << row.D1 << row.D2;
        EXPECT_EQ(Game.Point, row.PointAfter);
    }
}

TEST_F(Outcome, PointRolls)
{
    EXPECT_EQ(Decide(2, 4, 6), "    Pass (point rolled)\r\n");
    EXPECT_EQ(Game.Point, 0);
    EXPECT_EQ(Dice.LastDecidedPoint, 6);
    // The total is 7 but the point recorded as decided is 9, so it is taken before the point is
    // cleared.
    EXPECT_EQ(Decide(3, 4, 9), "    Miss (seven-out)\r\n");
    EXPECT_EQ(Game.Point, 0);
    EXPECT_EQ(Dice.LastDecidedPoint, 9);            // the point that was lost
    // Any other roll with a point on: nothing.
    EXPECT_EQ(Decide(5, 6, 9), "");
    // A 6 makes a point of 6 but means nothing against 9; the point stays on.
    EXPECT_EQ(Decide(2, 4, 9), "");
    EXPECT_EQ(Game.Point, 9);
    EXPECT_EQ(Dice.LastDecidedPoint, 9);
}

TEST_F(Outcome, LinesNeedTheirOption)
{
    // Each switch is turned off alone while the other is on, since a line needs both.
    Logs.RecordPassesMisses = 0;
    EXPECT_EQ(Decide(3, 4, 0), "");
    Logs.RecordPassesMisses = FlagOn;
    Logs.EventsLogOn = 0;
    EXPECT_EQ(Decide(3, 4, 0), "");
}

// The tallies of each outcome, and the stick-person's call. A made point and a seven-out
// count at the point in the passes and misses by total, as the Hands window and the
// scripts' point counts read them; only come-out rolls count as come-out rolls.
TEST_F(Outcome, TalliesAndTheCallOfEachOutcome)
{
    struct Row {
        int D1, D2;
        std::int32_t Point, Barred;
        std::int32_t ComeOutAt, PassAt, MissAt;   // the total counted for each kind, 0 none
        int Call;                                  // 13 pass, 14 miss, 15 barred craps, 0 none
    };
    // The barred number decides the call: 6 and 6 gives 15 when 12 is barred and 14 when 2 is. A
    // seven-out against 9 is counted as a miss at 9, not at 7, and a roll that decides nothing
    // counts nowhere.
    const Row rows[] = {
        {3, 4, 0, 12, 7, 7, 0, 13},   {5, 6, 0, 12, 11, 11, 0, 13}, {1, 2, 0, 12, 3, 0, 3, 14},
        {1, 1, 0, 12, 2, 0, 2, 14},   {6, 6, 0, 12, 12, 0, 12, 15}, {1, 1, 0, 2, 2, 0, 2, 15},
        {6, 6, 0, 2, 12, 0, 12, 14},  {1, 3, 0, 12, 4, 0, 0, 0},    {3, 3, 6, 12, 0, 6, 0, 13},
        {3, 4, 9, 12, 0, 0, 9, 14},   {2, 4, 9, 12, 0, 0, 0, 0},
    };
    std::vector<int> calls;
    // The sound paths set below are plain numbers, so the path asked for tells which call was
    // made.
    InstallSoundBackend({[&](const std::string& path, bool) { calls.push_back(std::stoi(path)); }, [] {}});
    Core.StickCallSet = 1;
    for (int k = 1; k <= 18; ++k) Core.StickCallPaths[k] = std::to_string(k);
    Dice.OriginalShooter = 3;
    // Periods lie 9 columns apart: period 2 starts at 18 and period 4 at 36, and seat 3 adds 3 to
    // each. The seat is the one set as OriginalShooter.
    const int columns[] = {0, 18, 36, 3, 21, 39};   // the table and seat 3, periods 0, 2 and 4
    for (const Row& row : rows) {
        // Cleared for every row, so that the exact counts below belong to one roll.
        Stats.ComeOutStats.fill(0);
        Stats.HandPasses = Stats.HandMisses = Stats.HandComeOutRolls = 0;
        calls.clear();
        Rules.BarredNumber = row.Barred;
        Decide(row.D1, row.D2, row.Point);
        const std::int32_t at[] = {row.ComeOutAt, row.PassAt, row.MissAt};
        // The sum over the whole table shows a count that landed in a wrong place, which the
        // checks of single cells would miss.
        long long total = 0;
        for (std::int32_t v : Stats.ComeOutStats) total += v;
        long long expected = 0;
        for (int kind = 0; kind < 3; ++kind) {
            if (at[kind] == 0) continue;
            // One count in each of the six columns. A come-out 7 counts as a come-out roll and as
            // a pass, so its sum is 12.
            expected += 6;
            for (int column : columns)
                EXPECT_EQ(Stats.ComeOutStats[ComeOutIndex(column, at[kind], kind)], 1)
                    << row.D1 << row.D2 << " point " << row.Point << " kind " << kind << " column " << column;
        }
        EXPECT_EQ(total, expected) << row.D1 << row.D2 << " point " << row.Point;
        EXPECT_EQ(Stats.HandComeOutRolls, row.ComeOutAt != 0 ? 1 : 0);
        EXPECT_EQ(Stats.HandPasses, row.PassAt != 0 ? 1 : 0);
        EXPECT_EQ(Stats.HandMisses, row.MissAt != 0 ? 1 : 0);
        EXPECT_EQ(calls, row.Call != 0 ? std::vector<int>{row.Call} : std::vector<int>{})
            << row.D1 << row.D2 << " point " << row.Point << " barred " << row.Barred;
    }
    // The installed backend refers to the local list of calls, so it must be gone before the test
    // returns.
    InstallSoundBackend({});
}

} // namespace
