// Inputs that were once accepted and then overflowed (tests/fixtures/bad-input): every game
// file is refused at opening, with the usual message and the game in memory untouched; a game
// whose counts stand at their legal limit plays 1,000 rolls of Hyper-Drive (the sanitizer
// build reports any overflow); the script gets a compiler message.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autoplay/AutoPlayState.h"
#include "autobet/compiler/Compiler.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/RollCycle.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path FixtureFolder = fs::path(KOLVARIN_TESTS_DIR) / "fixtures" / "bad-input";

std::vector<std::uint8_t> LiveBytes()
{
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    return EncodeGameFile(*image);
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.DataFolder = Temp.Slashed();
        Core.ProgramFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
        InstallClockHook([this] { return Now; });
        InstallWaitHook([this](std::int64_t ms) { Now += ms > 0 ? ms : 1; });
        InstallYieldHook([this] {
            // The Hyper-Drive loop yields between rolls: 1,000 rolls, then the stop.
            if (Game.AutoRollActive && ++Rolls >= 1000) StopAutoRoll();
        });
    }
    void TearDown() override
    {
        InstallClockHook(nullptr);
        InstallWaitHook(nullptr);
        InstallYieldHook(nullptr);
        InstallRollHooks({});
        ClearWindowRefreshes();
        ResetAllState();
    }

    // The fixture, unpacked into the test's folder.
    std::string Unpacked(const std::string& name) const
    {
        const std::string target = Temp.Slashed() + name;
        const std::string command = "gzip -dc '" + (FixtureFolder / (name + ".gz")).string() + "' > '" + target + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return target;
    }

    TempFolder Temp{"bad-input"};
    ScriptedMessageBox Box;
    std::int64_t Now = 1000;
    int Rolls = 0;
};

// Each file holds a value beyond what the program produces: refused, nothing changed.
TEST_F(BadInput, EachGameFileIsRefusedWithTheGameUntouched)
{
    const char* const names[] = {
        "payoffs-min-nobody.crp",     "payoff-paysto-huge-nobody.crp", "hand-counts-max-nobody.crp",
        "rolls-since-max-nobody.crp", "gap-histogram-max-nobody.crp",  "bets-int64-max-min.crp",
        "bets-int64-min-min.crp",     "rules-max-busy.crp",            "bet-trends-extreme-busy.crp",
        "fuzzer-found-settle-overflow.crp",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string path = Unpacked(name);
        const std::vector<std::uint8_t> before = LiveBytes();
        Box.Shown.clear();
        EXPECT_EQ(OpenGame(path), 0);
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
        EXPECT_NE(Game.LastErrorText.find("out of range"), std::string::npos) << Game.LastErrorText;
        EXPECT_TRUE(LiveBytes() == before) << "the game in memory changed";
    }
}

// The all-sessions counts may stand at the 32-bit limit (the program stops them there): such a
// game opens and plays on, its counts staying at the limit.
TEST_F(BadInput, AllSessionsCountsAtTheirLimitPlayOn)
{
    // A shooter who keeps a Don't Pass bet up after every decision.
    Game.PlayerNames[3] = "Lucky";
    Game.Shooter = 3;
    Dice.OriginalShooter = 3;
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(3, 46))] = Dollars(5);
    Game.CurrentBetsTotal[3] = Dollars(5);
    Game.Bankroll[3] = Dollars(1000000);
    AutoPlay.WinningBetRule[3] = AutoPlay.LosingBetRule[3] = 2;
    auto image = std::make_unique<GameFileImage>();
    CaptureGameImage(*image);
    constexpr auto top = std::numeric_limits<std::int32_t>::max();
    for (int e = 0; e < RollEventCount; ++e) image->RollEventCounts[static_cast<std::size_t>(36 + SeatPeriodCount * e)] = top;
    image->RollsPlayed[36] = image->HandCount[36] = top;
    for (int t = 2; t <= 12; ++t)
        for (int kind = 0; kind < 3; ++kind) image->ComeOutStats[static_cast<std::size_t>(ComeOutIndex(36, t, kind))] = top;
    CommitGameImage(*image);
    std::string path = Temp.Slashed() + "limits.crp";
    ASSERT_TRUE(SaveGame(path));
    ResetAllState();
    Core.DataFolder = Core.ProgramFolder = Temp.Slashed();
    ASSERT_EQ(OpenGame(path), -1) << Game.LastErrorText;
    Dice.Throttle = 0;
    ToggleAutoRoll();
    EXPECT_GE(Rolls, 1000);
    EXPECT_EQ(Game.RollEventCounts[18], 1000);
    EXPECT_EQ(Game.RollEventCounts[36], top);
    EXPECT_EQ(Game.RollsPlayed[36], top);
    EXPECT_EQ(Stats.HandCount[36], top);
}

TEST_F(BadInput, AHugeNumberInAScriptGetsACompilerMessage)
{
    std::ifstream in(FixtureFolder / "huge-number-statement.bet");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    AutoBet.ScriptLines[3] = {std::string(), line};
    Game.PlayerNames[3] = "Cy";
    CompileErrorSpan span;
    Messages.MessageText.clear();
    EXPECT_FALSE(CompileAutobets(3, span));
    EXPECT_FALSE(Messages.MessageText.empty());
    EXPECT_EQ(span.FirstLine, 1);
}

}  // namespace
