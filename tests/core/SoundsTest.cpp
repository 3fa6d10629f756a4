/*
 * Checks how a folder scan turns sound files into lists and first choices, and what the come-out
 * call then plays. Each test creates named files in a temporary folder, scans it into Core and
 * reads the result there, while a recording backend notes paths and stops in place of real
 * playback. Entry 0 of a list holds the number of files as text, so choices count from 1 and 0
 * stands for none.
 */
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace {

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the folder is set, so that it cannot undo that setting.
        ResetAllState();
        Core.ProgramFolder = folder.Slashed();
        // Playback that is not waited for gets a suffix, so a bare path in the list proves a
        // synchronous call.
        InstallSoundBackend({[this](const std::string& path, bool sync) { played.push_back(path + (sync ? "" : " async")); },
                             [this] { ++stops; }});
    }
    void TearDown() override
    {
        // The backend's callbacks capture this fixture and must not outlive it. The query is
        // removed so that one test's answer does not reach the next.
        InstallSoundBackend({});
        InstallBetNeededToShootQuery(nullptr);
    }
    void Touch(const std::string& name) { folder.Touch(name); }
    void TouchSet(const std::string& set)
    {
        for (int k = 1; k <= 18; ++k) Touch(set + (k < 10 ? "0" : "") + std::to_string(k) + ".stk");
    }

    TempFolder folder{"sounds"};
    std::vector<std::string> played;
    int stops = 0;
};

TEST_F(SoundsTest, EmptyFolderLeavesEveryListEmpty)
{
    ScanSoundFiles(Core.ProgramFolder);
    EXPECT_EQ(Core.StickCallSets, std::vector<std::string>{"0"});
    EXPECT_EQ(Core.DiceSoundFiles, std::vector<std::string>{"0"});
    EXPECT_EQ(Core.StickCallSet, 0);
    EXPECT_EQ(Core.DiceSound, 0);
    EXPECT_EQ(Core.WinSound, 0);
    EXPECT_EQ(Core.CheckSound, 0);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(Core.StickCallPaths[k], "");
}

TEST_F(SoundsTest, CallSetsInTheOrderFound)
{
    TouchSet("Boxman");
    // A single numbered file is enough to make a set; the other 17 need not exist.
    Touch("Zed01.stk");
    ScanSoundFiles(Core.ProgramFolder);
    EXPECT_EQ(Core.StickCallSets, (std::vector<std::string>{"2", "Boxman", "Zed"}));
    EXPECT_EQ(Core.StickCallSet, 1);
    EXPECT_EQ(Core.StickCallPaths[1], Core.ProgramFolder + "Boxman01.stk");
    EXPECT_EQ(Core.StickCallPaths[18], Core.ProgramFolder + "Boxman18.stk");
    Core.StickCallSet = 0;
    BuildStickCallPaths();
    EXPECT_EQ(Core.StickCallPaths[7], "");
}

TEST_F(SoundsTest, AChoiceBeyondTheSetsFoundChangesNoPath)
{
    TouchSet("Boxman");
    ScanSoundFiles(Core.ProgramFolder);
    // Only one set was found, so 3 is out of range. The call throws before it changes a path and
    // leaves the bad choice as it was.
    Core.StickCallSet = 3;
    EXPECT_THROW(BuildStickCallPaths(), RunTimeError);
    EXPECT_EQ(Core.StickCallPaths[2], Core.ProgramFolder + "Boxman02.stk");
    EXPECT_EQ(Core.StickCallSet, 3);
}

TEST_F(SoundsTest, TooShortCallFileFailsTheScan)
{
    // The name has five characters, while the two-digit number and the extension alone take six.
    Touch("a.stk");
    EXPECT_THROW(ScanSoundFiles(Core.ProgramFolder), RunTimeError);
}

TEST_F(SoundsTest, FirstChoicesOfTheSoundLists)
{
    Touch("loud.dce");
    Touch("Soft.dce");
    Touch("thud.dce");
    Touch("a.win");
    Touch("b.win");
    for (const char* name : {"1.chp", "2.chp", "3.chp", "4.chp", "5.chp"}) Touch(name);
    ScanSoundFiles(Core.ProgramFolder);
    // Letter case is ignored in the order: a plain byte comparison would put Soft.dce before
    // loud.dce.
    EXPECT_EQ(Core.DiceSoundFiles, (std::vector<std::string>{"3", "loud.dce", "Soft.dce", "thud.dce"}));
    // The first choice depends on how many files there are: the second of three dice sounds, the
    // second of two win sounds and the fourth of five check sounds. Shorter lists fall back to 1,
    // as the next test shows.
    EXPECT_EQ(Core.DiceSound, 2);
    EXPECT_EQ(Core.WinSound, 2);
    EXPECT_EQ(Core.CheckSound, 4);
}

TEST_F(SoundsTest, FewerFilesPickTheFirst)
{
    Touch("loud.dce");
    Touch("x.win");
    for (const char* name : {"1.chp", "2.chp", "3.chp"}) Touch(name);
    ScanSoundFiles(Core.ProgramFolder);
    EXPECT_EQ(Core.DiceSound, 1);
    EXPECT_EQ(Core.WinSound, 1);
    EXPECT_EQ(Core.CheckSound, 1);
}

TEST_F(SoundsTest, ComeOutCall)
{
    TouchSet("Boxman");
    ScanSoundFiles(Core.ProgramFolder);
    // With a bet needed, as it is when no query is installed, the call stays silent unless a
    // player is seated.
    Game.PlayerNames[1] = "Alice";
    // The first come-out of a hand: 18 then 17, each stopping what plays and played to its end.
    PlayComeOutCall();
    EXPECT_EQ(played, (std::vector<std::string>{Core.StickCallPaths[18], Core.StickCallPaths[17]}));
    EXPECT_EQ(stops, 2);
    // Later in the hand: 17 alone.
    played.clear();
    Game.RollEventCounts[0] = 3;
    PlayComeOutCall();
    EXPECT_EQ(played, std::vector<std::string>{Core.StickCallPaths[17]});
    // Sounds off, or no set: nothing.
    played.clear();
    Core.DisableAllSounds = FlagOn;
    PlayComeOutCall();
    Core.DisableAllSounds = FlagOff;
    // The paths are not rebuilt here and still name files, so the silence comes from the choice of
    // 0 itself.
    Core.StickCallSet = 0;
    PlayComeOutCall();
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundsTest, NobodySeatedNeedsNoBetToShoot)
{
    TouchSet("Boxman");
    ScanSoundFiles(Core.ProgramFolder);
    Game.RollEventCounts[0] = 1;
    PlayComeOutCall();                             // a bet is needed, nobody can shoot
    EXPECT_TRUE(played.empty());
    InstallBetNeededToShootQuery([] { return false; });
    PlayComeOutCall();
    EXPECT_EQ(played, std::vector<std::string>{Core.StickCallPaths[17]});
}

} // namespace
