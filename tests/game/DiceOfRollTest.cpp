/*
 * Checks where the dice of a roll come from and when the roll reaches the files. TakeDiceOfRoll
 * puts the faces into Game from the roll pad, a dice roll file, the weighted table or a generator;
 * EnterDiceOfRoll then writes the Events Log line and moves or extends the roll file. RollTheDice
 * runs the two in that order. The tests steer them through the globals Dice, DiceFiles, AutoPlay
 * and Logs, which the fixture resets before and after each test. Expected faces come from fixed
 * seeds or from a standard twister that is seeded alike and drawn in step.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "game/DiceOfRoll.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "dice/Probability.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "logs/EventsLog.h"
#include "platform/Mt19937.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The table's rolls in the current session.
std::int32_t& SessionRolls() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }

// A roll's dice taken and, once they have landed, entered into the files.
bool RollTheDice()
{
    // When no dice can be had, as at the end of a roll file, nothing is entered and the caller
    // sees false.
    if (!TakeDiceOfRoll()) return false;
    EnterDiceOfRoll();
    return true;
}

class DiceOfRoll : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("dice");
        Folder = Temp->Path();
        // Set after the reset, which also restores settings in Core.
        Core.EventsLogPath = (Folder / "Events Log.txt").string();
    }
    void TearDown() override
    {
        ResetAllState();
        Temp.reset();
    }

    std::string Log() const
    {
        // Read in binary so that the "\r\n" line ends survive for comparison. A log that was never
        // written cannot be opened and gives an empty string, which some tests expect.
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string WriteRolls(const std::vector<std::uint8_t>& bytes)
    {
        // Each call overwrites the same file. The stream closes on return, so the bytes are on
        // disk before the caller opens the path.
        const std::string path = (Folder / "rolls.rol").string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Created in SetUp and released in TearDown once the state has been reset. Folder is only a
    // copy of its path.
    std::unique_ptr<TempFolder> Temp;
    fs::path Folder;
};

TEST_F(DiceOfRoll, GeneratorKindsDrawTheirSources)
{
    // "RNG #4" seeded with 1: dice 2.4 then 2.3.
    Dice.RngChoice = 3;
    // A negative argument seeds the generator. The second roll below does not seed again, so it
    // checks that the sequence carries on from the first.
    Ran2(-1);
    ASSERT_TRUE(RollTheDice());
    EXPECT_EQ(Game.Die1, 2);
    EXPECT_EQ(Game.Die2, 4);
    EXPECT_EQ(Game.DiceTotal, 6);
    RollTheDice();
    EXPECT_EQ(Game.Die1, 2);
    EXPECT_EQ(Game.Die2, 3);

    // "RNG #3": RandomLcg with 6 faces for each die, die 1 first.
    Dice.RngChoice = 2;
    // This is the state RandomLcg reaches after one step from a seed of 1, the same step the
    // weighted test below works through.
    Dice.RngSeed[0] = 152255;
    RollTheDice();
    EXPECT_EQ(Game.Die1, 3);
    EXPECT_EQ(Game.Die2, 5);
}

TEST_F(DiceOfRoll, AlternatingKindsFollowTheSessionsRollCount)
{
    // "RNG #6": even counts (the first roll of a session) Ran1, odd ones the first twister.
    Dice.RngChoice = 5;
    std::int32_t arg = -1;
    Ran1(arg);
    // The engine's twister and the standard one get the same seed and so give the same numbers.
    // The reference stays in step only if the Ran1 roll takes nothing from the twister.
    init_genrand(77);
    std::mt19937 twister(77);
    SessionRolls() = 0;
    RollTheDice();
    EXPECT_EQ(Game.Die1, 2);            // Ran1's 0.17114842
    EXPECT_EQ(Game.Die2, 4);            // and 0.64238393
    SessionRolls() = 1;
    RollTheDice();
    // The two initialisers run from left to right, so a belongs to die 1 and b to die 2. Dividing
    // by 2^32 keeps each below 1, hence 6 * a + 1 stays within 1 to 6.
    const double a = twister() / 4294967296.0, b = twister() / 4294967296.0;
    EXPECT_EQ(Game.Die1, static_cast<int>(6 * a) + 1);
    EXPECT_EQ(Game.Die2, static_cast<int>(6 * b) + 1);
}

TEST_F(DiceOfRoll, OneDrawDecidesBothDiceOfRng8)
{
    Dice.RngChoice = 7;
    init_genrand(2024);
    std::mt19937 twister(2024);
    for (int i = 0; i < 200; ++i) {
        RollTheDice();
        // A single number from 0 to 35 holds both dice: 20 gives 20 % 6 + 1 = 3 for die 1 and 20 /
        // 6 + 1 = 4 for die 2. A second draw per roll would put the reference out of step within
        // these 200 rolls.
        const int z = static_cast<int>(36.0 * (twister() / 4294967296.0));
        ASSERT_EQ(Game.Die1, z % 6 + 1);
        ASSERT_EQ(Game.Die2, z / 6 + 1);
    }
}

TEST_F(DiceOfRoll, Ran1AtExactlyOneIsDrawnAgain)
{
    // A shuffle table full of 1.0 (a value Ran1 can hand out) would make dice of 7.
    Dice.RngChoice = 4;
    std::int32_t arg = -3;
    Ran1(arg);
    // Must follow the seeding, which fills the table itself. The entries in use run from 1 to 97.
    for (int j = 1; j <= 97; ++j) Dice.Ran1.Table[static_cast<std::size_t>(j)] = 1.0f;
    for (int i = 0; i < 20; ++i) {
        RollTheDice();
        ASSERT_GE(Game.Die1, 1);
        ASSERT_LE(Game.Die1, 6);
        ASSERT_GE(Game.Die2, 1);
        ASSERT_LE(Game.Die2, 6);
    }
}

TEST_F(DiceOfRoll, WeightedWalkPerft)
{
    // Every weighted number 1..100000 through the fair table: each combination has 2778
    // numbers, except (6.1), the walk's last cell, which gets what is left: 2770.
    std::map<std::pair<int, int>, int> counts;
    for (std::int32_t n = 1; n <= 100000; ++n) {
        // RollSkewedDice takes its number by reference and replaces it when it has to draw again.
        // The copy protects the loop counter, and k == n shows that the fair table never needs a
        // redraw.
        std::int32_t k = n;
        RollSkewedDice(k);
        ASSERT_EQ(k, n);
        counts[{Game.Die1, Game.Die2}]++;
    }
    ASSERT_EQ(counts.size(), 36u);
    // The 35 full cells take 35 x 2778 = 97230 numbers, which leaves 2770 for the last.
    for (const auto& [faces, count] : counts) EXPECT_EQ(count, faces == std::make_pair(6, 1) ? 2770 : 2778);

    // The walk order: column by column, the rows rising.
    const std::pair<int, int> order[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6},
                                         {5, 6}, {6, 6}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5},
                                         {5, 5}, {6, 5}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4},
                                         {4, 1}, {4, 2}, {4, 3}, {5, 3}, {6, 3}, {5, 1}, {5, 2}, {6, 2}, {6, 1}};
    for (int i = 0; i < 36; ++i) {
        // The first number of cell i, where an error of one in the bounds would show: i = 6 gives
        // 16669, which must be (2.6) and not still (1.6).
        std::int32_t n = 2778 * i + 1;
        RollSkewedDice(n);
        EXPECT_EQ(std::make_pair(Game.Die1, Game.Die2), order[i]) << i;
    }
}

TEST_F(DiceOfRoll, WeightedNumbersBeyondTheCellsAreDrawnAgain)
{
    // One cell at 100000: always that combination, also for 100001.
    for (auto& row : Dice.ProbabilityTable)
        for (auto& cell : row) cell.Value = 0;
    const auto c = CombinationCell(4, 3);
    Dice.ProbabilityTable[c.Row][c.Column].Value = 100000;
    for (std::int32_t n : {1, 50000, 100000, 100001}) {
        // Afterwards k holds the number actually used, so for 100001 it shows the redrawn one.
        std::int32_t k = n;
        RollSkewedDice(k);
        EXPECT_EQ(Game.Die1, 4);
        EXPECT_EQ(Game.Die2, 3);
        EXPECT_LE(k, 100000);
    }
    // Half the range: a number beyond it is redrawn within it.
    Dice.ProbabilityTable[c.Row][c.Column].Value = 50000;
    // The cells now add up to 50000, so 99999 lies past the last of them. The redraw must use that
    // sum as its range and not the full 100000.
    std::int32_t k = 99999;
    RollSkewedDice(k);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 50000);
}

TEST_F(DiceOfRoll, AnUnusableWeightedTableFallsBackToFairDice)
{
    ScriptedMessageBox box;
    for (auto& row : Dice.ProbabilityTable)
        for (auto& cell : row) cell.Value = 0;
    // With the other cells at zero the table adds up to less than nothing, so no number can be
    // placed in it.
    Dice.ProbabilityTable[1][2].Value = -5;
    Dice.UseSkewedProbabilities = FlagOn;
    Dice.RngChoice = 3;
    Ran2(-1);
    ASSERT_TRUE(RollTheDice());
    EXPECT_EQ(Game.Die1, 2);            // the fair dice of "RNG #4"
    EXPECT_EQ(Game.Die2, 4);
    // A second roll is needed to show that the message is not repeated: one box stands after two
    // rolls.
    RollTheDice();
    ASSERT_EQ(box.Shown.size(), 1u);    // told once per roll call
    EXPECT_EQ(box.Shown[0].Title, "Weighted Dice");
}

TEST_F(DiceOfRoll, WeightedNumberOfEachKind)
{
    Dice.UseSkewedProbabilities = FlagOn;
    Dice.RngChoice = 3;
    Ran2(-1);
    RollTheDice();
    // 0.16709219 x 100000 rounds to 16709, + 1: the 7th cell of the walk is (2.6) at 16669..19446.
    EXPECT_EQ(Game.Die1, 2);
    EXPECT_EQ(Game.Die2, 6);
    Dice.RngChoice = 2;
    // The draw worked out below gives 21324. The 8th cell runs from 7 x 2778 + 1 = 19447 to 8 x
    // 2778 = 22224, so it holds that number.
    Dice.RngSeed[0] = 1;
    RollTheDice();
    // RandomLcg(100000) from 1: 152255 / 714025 -> 21324, the 8th cell (3.6).
    EXPECT_EQ(Game.Die1, 3);
    EXPECT_EQ(Game.Die2, 6);
}

TEST_F(DiceOfRoll, RollLineNamesTheSource)
{
    Logs.EventsLogOn = FlagOn;
    Logs.RecordRolls = FlagOn;
    AutoPlay.PadRollPending = FlagOn;
    AutoPlay.PadDie1 = 4;
    AutoPlay.PadDie2 = 2;
    RollTheDice();
    // The pad's dice serve one roll only; the flag is cleared once they are taken, and the next
    // roll goes to the generator.
    EXPECT_EQ(AutoPlay.PadRollPending, 0);
    // The log numbers a roll as the session count plus one, so 6 gives "Roll #7". Rolling here
    // does not raise the count, which is why the following lines carry the same number.
    SessionRolls() = 6;
    Dice.RngChoice = 4;
    Dice.UseSkewedProbabilities = FlagOn;
    RollTheDice();
    // Built straight after the roll because the next one overwrites the faces. They are read from
    // Game since this test seeds no generator.
    const std::string second = " Roll #7:  " + std::to_string(Game.DiceTotal) + " (" + std::to_string(Game.Die1) + "." +
                               std::to_string(Game.Die2) + ") from RNG #5 using untitled probability matrix\r\n";
    Dice.ProbabilityFilePath = "/home/u/my dice.prb";
    // With weighting off, the line must leave out the matrix even though a path is set.
    Dice.UseSkewedProbabilities = 0;
    Dice.RngChoice = 1;
    RollTheDice();
    const std::string third = " Roll #7:  " + std::to_string(Game.DiceTotal) + " (" + std::to_string(Game.Die1) + "." +
                              std::to_string(Game.Die2) + ") from RNG #2\r\n";
    Dice.UseSkewedProbabilities = FlagOn;
    RollTheDice();
    const std::string fourth = " Roll #7:  " + std::to_string(Game.DiceTotal) + " (" + std::to_string(Game.Die1) + "." +
                               std::to_string(Game.Die2) + ") from RNG #2 using probability matrix: /home/u/my dice.prb\r\n";
    EXPECT_EQ(Log(), " Roll #1:  6 (4.2) from manual roll pad\r\n" + second + third + fourth);

    // Without the "Rolls" option the dice are the same and nothing is written.
    Logs.RecordRolls = 0;
    const auto before = Log();
    RollTheDice();
    EXPECT_EQ(Log(), before);
}

TEST_F(DiceOfRoll, MissingLibrariesAreReplacedByRng4ForGood)
{
    struct Row {
        std::int32_t Missing;
        RngKind Before, After;
    };
    // Missing works as a set of bits: bit 1 takes away kinds 0, 5 and 7, bit 2 takes away kinds 1
    // and 6, and each of those becomes kind 3. Kinds 2 and 4 stay even when both bits are set.
    // Kinds count from 0, so 3 is "RNG #4".
    const Row rows[] = {{1, 0, 3}, {1, 5, 3}, {1, 7, 3}, {1, 1, 1}, {1, 6, 6}, {2, 1, 3},
                        {2, 6, 3}, {2, 0, 0}, {3, 7, 3}, {0, 7, 7}, {3, 2, 2}, {3, 4, 4}};
    for (const Row& row : rows) {
        Core.MissingRngDlls = row.Missing;
        Dice.RngChoice = row.Before;
        RemapMissingGenerators();
        EXPECT_EQ(Dice.RngChoice, row.After) << row.Missing << " " << row.Before;
    }
}

TEST_F(DiceOfRoll, AnUnknownKindKeepsTheLastFaces)
{
    Game.Die1 = 5;
    Game.Die2 = 1;
    // No generator answers to this kind. The roll still succeeds, with the faces already in Game.
    Dice.RngChoice = 9;
    EXPECT_TRUE(RollTheDice());
    EXPECT_EQ(Game.Die1, 5);
    EXPECT_EQ(Game.Die2, 1);
}

TEST_F(DiceOfRoll, PlaybackDecodesBytesAndStopsAtTheEnd)
{
    ScriptedMessageBox box;
    // 36 is 1.1, 216 is 6.6; bits 0 and 1 are not looked at when playing (37 is 1.1).
    ASSERT_TRUE(OpenDiceRollFile(WriteRolls({36, 216, 76})));
    DiceFiles.DiceRollFileMode = RecorderPlay;
    // A byte is die 2 x 32 + die 1 x 4, so 76 = 2 x 32 + 3 x 4 is die 1 = 3 and die 2 = 2. The
    // last pair is uneven so that swapped dice would be noticed.
    const std::pair<int, int> expected[] = {{1, 1}, {6, 6}, {3, 2}};
    for (int i = 0; i < 3; ++i) {
        // The pointers move once the dice taken are entered, after they have landed.
        ASSERT_TRUE(TakeDiceOfRoll());
        EXPECT_EQ(std::make_pair(Game.Die1, Game.Die2), expected[i]);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, i + 1);
        EnterDiceOfRoll();
        EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, i + 1);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, i + 2);
        EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, i + 2);
    }
    // Running out of rolls is an ordinary stop: the pointer stays one past the last roll, playback
    // stays on, and only the stop reason is set, without a message box.
    EXPECT_FALSE(RollTheDice());
    EXPECT_EQ(Game.AutoRollStopReason, "Stopped due to end of Dice Roll File reached.");
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 4);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderPlay);
    EXPECT_TRUE(box.Shown.empty());

    // Replaces the bytes in memory and moves the pointer back to 1, so playback can go on without
    // opening another file.
    DiceFiles.DiceRollBytes = {37};
    DiceFiles.DiceRollFileNextRoll = 1;
    ASSERT_TRUE(RollTheDice());
    EXPECT_EQ(std::make_pair(Game.Die1, Game.Die2), std::make_pair(1, 1));
}

TEST_F(DiceOfRoll, AFaceOfZeroOrSevenStopsPlayback)
{
    ScriptedMessageBox box;
    // Either die may be the bad one: 0 is 0.0, 252 = 7 x 32 + 7 x 4 is 7.7, 4 has die 2 at zero
    // and 32 has die 1 at zero. A good 36 comes first, so the stop falls on the second roll.
    for (std::uint8_t bad : {std::uint8_t{0}, std::uint8_t{252}, std::uint8_t{4}, std::uint8_t{32}}) {
        ASSERT_TRUE(OpenDiceRollFile(WriteRolls({36, bad})));
        DiceFiles.DiceRollFileMode = RecorderPlay;
        ASSERT_TRUE(RollTheDice());
        // The boxes pile up over the loop, so the count is taken just before the bad roll and must
        // grow by exactly one.
        const auto shown = box.Shown.size();
        EXPECT_FALSE(RollTheDice()) << int(bad);
        EXPECT_EQ(Game.AutoRollStopReason, "Stopped due to Dice Roll File value out of limits.");
        EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 2);       // left on the bad byte
        EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 1);
        ASSERT_EQ(box.Shown.size(), shown + 1);
        EXPECT_EQ(box.Shown.back().Title, "Dice Roll File Error");
        EXPECT_EQ(box.Shown.back().Text, "A dice roll value has been found to be out of limits. \r\rPlayback of this Dice "
                                         "Roll File has ceased so that you can check the file or continue without it.");
        EXPECT_EQ(box.Shown.back().HelpId, 210);
        EXPECT_EQ(box.Shown.back().Flags, 513);
    }
}

// The dice of a roll reach the roll file and the Events Log once entered, after they have
// landed; an end before that puts back the faces shown before them, and the roll never
// reaches the files.
TEST_F(DiceOfRoll, TheDiceTakenReachTheFilesWhenEnteredAndAnEndBeforeLeavesThemOut)
{
    Logs.EventsLogOn = Logs.RecordRolls = FlagOn;
    const std::string path = WriteRolls({36});
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    // One past the single roll in the file, so recording will append and not replace the 36.
    DiceFiles.DiceRollFileNextRoll = 2;
    // Stand for the dice on show before the roll; LeaveOutTheRollInHand must bring back exactly
    // these, total included.
    Game.Die1 = 5;
    Game.Die2 = 6;
    Game.DiceTotal = 11;
    AutoPlay.PadRollPending = FlagOn;
    AutoPlay.PadDie1 = 2;
    AutoPlay.PadDie2 = 2;
    ASSERT_TRUE(TakeDiceOfRoll());
    EXPECT_EQ(Game.DiceTotal, 4);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(DiceFiles.DiceRollBytes, std::vector<std::uint8_t>{36});
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 2);
    LeaveOutTheRollInHand();
    EXPECT_EQ(std::make_tuple(Game.Die1, Game.Die2, Game.DiceTotal), std::make_tuple(5, 6, 11));
    EnterDiceOfRoll();   // nothing is left to enter
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(DiceFiles.DiceRollBytes, std::vector<std::uint8_t>{36});

    // Taking the dice cleared the flag even though the roll was left out, so it has to be raised
    // again. The pad's faces are still 2 and 2.
    AutoPlay.PadRollPending = FlagOn;
    ASSERT_TRUE(TakeDiceOfRoll());
    EnterDiceOfRoll();
    EXPECT_EQ(Log(), " Roll #1:  4 (2.2) from manual roll pad\r\n");
    EXPECT_EQ(DiceFiles.DiceRollBytes, (std::vector<std::uint8_t>{36, DiceRollCode(2, 2)}));
    LeaveOutTheRollInHand();   // the roll entered stays
    EXPECT_EQ(Game.DiceTotal, 4);
    // The file is closed before its size is read, so that the recorded roll is counted: the
    // original byte and the new one.
    CloseDiceRollFile();
    EXPECT_EQ(fs::file_size(path), 2u);
}

TEST_F(DiceOfRoll, PadRollsTakePrecedenceOverPlaybackAndAreRecorded)
{
    ASSERT_TRUE(OpenDiceRollFile(WriteRolls({36, 216})));
    DiceFiles.DiceRollFileMode = RecorderPlay;
    AutoPlay.PadRollPending = FlagOn;
    AutoPlay.PadDie1 = 5;
    AutoPlay.PadDie2 = 5;
    // The pad is asked first. The file's next roll, 1.1, is not used up and remains next in line.
    RollTheDice();
    EXPECT_EQ(Game.DiceTotal, 10);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);       // playback did not advance

    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 3;                 // count + 1: appends
    AutoPlay.PadRollPending = FlagOn;
    AutoPlay.PadDie1 = 2;
    AutoPlay.PadDie2 = 3;
    RollTheDice();
    // Recording packs die 2 into the high bits and die 1 below it: 3 x 32 + 2 x 4 = 104. Swapped
    // dice would give 2 x 32 + 3 x 4 = 76.
    EXPECT_EQ(DiceFiles.DiceRollBytes, (std::vector<std::uint8_t>{36, 216, 3 * 32 + 2 * 4}));
    EXPECT_EQ(DiceFiles.DiceRollFileLastRoll, 3);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 4);
    EXPECT_EQ(DiceRollWindow.DiceRollFileSelEnd, 4);
}

} // namespace
