// Inputs that were once accepted and then overflowed (tests/fixtures/bad-input): every game
// file is refused at opening, with the usual message and the game in memory untouched, or,
// where its values are legal, plays 1,000 rolls of Hyper-Drive (the sanitizer build reports
// any overflow); the script gets a compiler message.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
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

TEST_F(BadInput, EachGameFileIsRefusedOrPlaysCleanly)
{
    struct Row {
        const char* Name;
        bool Refused;
    };
    const Row rows[] = {
        {"payoffs-min-nobody.crp", true},         {"payoff-paysto-huge-nobody.crp", true},
        {"hand-counts-max-nobody.crp", true},     {"rolls-since-max-nobody.crp", true},
        {"gap-histogram-max-nobody.crp", true},   {"bets-int64-max-min.crp", true},
        {"bets-int64-min-min.crp", true},         {"rules-max-busy.crp", true},
        {"bet-trends-extreme-busy.crp", true},    {"fuzzer-found-settle-overflow.crp", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        SetUp();
        const std::string path = Unpacked(row.Name);
        const std::vector<std::uint8_t> before = LiveBytes();
        Box.Shown.clear();
        const std::int32_t opened = OpenGame(path);
        if (row.Refused) {
            EXPECT_EQ(opened, 0);
            ASSERT_EQ(Box.Shown.size(), 1u);
            EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
            EXPECT_NE(Game.LastErrorText.find("out of range"), std::string::npos) << Game.LastErrorText;
            EXPECT_TRUE(LiveBytes() == before) << "the game in memory changed";
            continue;
        }
        ASSERT_EQ(opened, -1) << Game.LastErrorText;
        Rolls = 0;
        Dice.Throttle = 0;
        ToggleAutoRoll();
        EXPECT_EQ(Game.AutoRollActive, 0);
        EXPECT_GT(Rolls, 0);
        TearDown();
    }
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
