#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "rules/RulesState.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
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
        std::ifstream before(Core.EventsLogPath, std::ios::binary);
        std::stringstream was;
        was << before.rdbuf();
        Game.Die1 = d1;
        Game.Die2 = d2;
        Game.DiceTotal = d1 + d2;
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
    EXPECT_EQ(Decide(3, 4, 9), "    Miss (seven-out)\r\n");
    EXPECT_EQ(Game.Point, 0);
    EXPECT_EQ(Dice.LastDecidedPoint, 9);            // the point that was lost
    // Any other roll with a point on: nothing.
    EXPECT_EQ(Decide(5, 6, 9), "");
    EXPECT_EQ(Decide(2, 4, 9), "");
    EXPECT_EQ(Game.Point, 9);
    EXPECT_EQ(Dice.LastDecidedPoint, 9);
}

TEST_F(Outcome, LinesNeedTheirOption)
{
    Logs.RecordPassesMisses = 0;
    EXPECT_EQ(Decide(3, 4, 0), "");
    Logs.RecordPassesMisses = FlagOn;
    Logs.EventsLogOn = 0;
    EXPECT_EQ(Decide(3, 4, 0), "");
}

} // namespace
