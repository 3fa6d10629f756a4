/*
 * Checks the rules behind the sound and miscellaneous settings: sound lists, test buttons, volume,
 * generator fallback, seeding and print colours. The sound tests install a backend that logs
 * played paths and stops into Calls instead of making a noise. The seeding test answers its
 * prompts from a script and fixes the clock through a hook. Both fixtures reset the global state
 * before and after a test, and the sound fixture also removes its backend and puts the volume back
 * to full.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigureState.h"
#include "config/pages/MiscPageRules.h"
#include "config/pages/SoundPageRules.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Seeding.h"
#include "game/DiceOfRoll.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "support/ScriptedMessageBox.h"
#include "table/DiceMotion.h"

namespace {

class SoundPageRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // The folder ends in a slash because file names are joined straight onto it.
        Core.ProgramFolder = "/opt/kolvarin/";
        InstallSoundBackend({[this](const std::string& path, bool) { Calls.push_back(path); }, [this] { Calls.push_back("stop"); }});
    }
    void TearDown() override
    {
        // The backend's functions hold this, so they must be removed before the fixture is
        // destroyed.
        InstallSoundBackend({});
        SetMasterVolume(0xFFFFFFFFu);
        ResetAllState();
    }
    std::vector<std::string> Calls;
};

TEST_F(SoundPageRules, ListItemsNoneTheNamesAndRandomForSeveralFiles)
{
    using Items = std::vector<std::string>;
    // Entry 0 of a file list is the count as text and the names follow it. With true, names are
    // cut at their first dot, so "b.old.chp" shows as "b", and "< random >" is added once there is
    // more than one.
    EXPECT_EQ(SoundListItems({"1", "soft.dce"}, true), (Items{"< none >", "soft"}));
    EXPECT_EQ(SoundListItems({"3", "a.chp", "b.old.chp", "c"}, true), (Items{"< none >", "a", "b", "c", "< random >"}));
    EXPECT_EQ(SoundListItems({"2", "Al", "Bo"}, false), (Items{"< none >", "Al", "Bo"}));   // call sets: no random
    EXPECT_EQ(SoundListItems({"0"}, true), (Items{"< none >"}));
    EXPECT_EQ(SoundListItems({"5", "a.win"}, true), (Items{"< none >", "a"}));   // never beyond the names held
    EXPECT_EQ(SoundListItems({}, true), (Items{"< none >"}));

    // A stored choice beyond today's list (fewer files now) selects "< none >".
    for (const auto& [choice, fitted] : std::vector<std::pair<int, int>>{{0, 0}, {4, 4}, {5, 0}, {-1, 0}, {12, 0}})
        EXPECT_EQ(FittedSoundChoice(choice, 5), fitted) << choice;
}

TEST_F(SoundPageRules, TestButtonsStopWhatPlaysThenPlayTheChoice)
{
    const std::vector<std::string> files{"3", "a.chp", "b.chp", "c.chp"};
    // Since the count fills entry 0, as "< none >" does in the shown list, a choice indexes the
    // file list directly: 2 is "b.chp".
    PlayTestSound(files, 2);
    EXPECT_EQ(Calls, (std::vector<std::string>{"stop", "/opt/kolvarin/b.chp"}));
    Calls.clear();
    // With nothing to play, the sound already playing is left alone too: not even a stop is
    // logged.
    PlayTestSound(files, 0);
    PlayTestSound({"0"}, 1);
    PlayTestSound({"0"}, 4);
    EXPECT_TRUE(Calls.empty());

    // "< random >" plays each of the three in time, never anything else.
    std::vector<std::string> heard;
    // Choice 4 is one past the three files and means random. If the three are equally likely, the
    // chance that 200 draws miss one is about 3 x (2/3)^200, far too small to make the test
    // flicker.
    for (int i = 0; i < 200; ++i) {
        Calls.clear();
        PlayTestSound(files, 4);
        ASSERT_EQ(Calls.size(), 2u);
        if (std::find(heard.begin(), heard.end(), Calls[1]) == heard.end()) heard.push_back(Calls[1]);
    }
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"/opt/kolvarin/a.chp", "/opt/kolvarin/b.chp", "/opt/kolvarin/c.chp"}));

    Calls.clear();
    Core.StickCallSets = {"2", "Al", "Bo"};
    Core.StickCallSet = 2;
    PlayStickPersonTest();
    // The chosen set's name is the start of the file name.
    EXPECT_EQ(Calls, (std::vector<std::string>{"stop", "/opt/kolvarin/Bo13.stk"}));
    Calls.clear();
    Core.StickCallSet = 0;
    PlayStickPersonTest();
    // One past the count would mean random in a file list, but call sets have no such entry, so
    // nothing plays.
    Core.StickCallSet = 3;   // beyond the sets found
    PlayStickPersonTest();
    EXPECT_TRUE(Calls.empty());
}

// A random sound never draws from the dice generators: a seeded run of rolls comes out the
// same whether or not sounds were picked at random in between.
TEST_F(SoundPageRules, RandomSoundsLeaveSeededRollsAsTheyWere)
{
    const auto roll = [](int n) {
        std::vector<std::pair<int, int>> dice;
        for (int i = 0; i < n; ++i) {
            DrawGeneratorDice();
            dice.emplace_back(Game.Die1, Game.Die2);
        }
        return dice;
    };
    const auto seed = [] {
        // The seed is handed over in Game.AmountArg. The same fixed amount each time makes two
        // seeded runs comparable.
        Game.AmountArg = Dollars(4242);
        std::int32_t mode = -1;
        SeedRandomGenerator(mode);
        ASSERT_NE(mode, 0);
    };
    Core.DiceSoundFiles = {"3", "a.dce", "b.dce", "c.dce"};
    // One past the three files again, so ChooseDiceSoundPath also has to pick at random.
    Core.DiceSound = 4;
    for (RngKind kind : {2, 3, 4}) {   // "RNG #3" .. "RNG #5"
        Dice.RngChoice = kind;
        seed();
        const auto quiet = roll(40);
        // Seeding again returns the generator to the start of the sequence. The sounds are then
        // picked between rolls 20 and 21, so a single number taken from the generator would shift
        // the second half away from the quiet run.
        seed();
        auto noisy = roll(20);
        for (int i = 0; i < 50; ++i) {
            PlayTestSound(Core.DiceSoundFiles, 4);
            ChooseDiceSoundPath();
        }
        const auto rest = roll(20);
        noisy.insert(noisy.end(), rest.begin(), rest.end());
        EXPECT_EQ(noisy, quiet) << "RNG #" << kind + 1;
    }
}

TEST_F(SoundPageRules, VolumeBarAndTheMasterVolume)
{
    struct Row {
        int bar;
        std::uint32_t volume;
    };
    // A bar step is worth 257 in each 16-bit channel: 16 x 257 is 4112 and 255 x 257 is 65535, the
    // full value. A bar of 300 is held to 255.
    for (const Row row : {Row{16, 4112u | (4112u << 16)}, Row{255, 0xFFFFFFFFu}, Row{0, 0u}, Row{300, 0xFFFFFFFFu}}) {
        EXPECT_EQ(VolumeOfBar(row.bar), row.volume) << row.bar;
        SetMasterVolume(VolumeOfBar(row.bar));
        EXPECT_EQ(MasterVolume(), row.volume);
    }
    EXPECT_EQ(BarOfVolume(4112u | (4112u << 16)), 16);
    EXPECT_EQ(BarOfVolume(0xFFFFFFFFu), 255);
    EXPECT_EQ(BarOfVolume(0x0000FFFFu), 255);   // the bar follows the left channel
    // The left channel is the low half, here 255, which is less than one bar step and gives 0
    // although the right channel is full.
    EXPECT_EQ(BarOfVolume(0xFFFF00FFu), 0);
    SetMasterVolume(0x8000u | (0x4000u << 16));
    EXPECT_DOUBLE_EQ(MasterVolumeLevel(), 0x8000 / 65535.0);   // the louder channel
}

class MiscPageRules : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { ResetAllState(); }
    ScriptedMessageBox Box;
};

TEST_F(MiscPageRules, GeneratorsWhoseLibraryIsMissingGiveWayToTheFourth)
{
    struct Row {
        std::int32_t missing;
        std::int32_t index;
        std::int32_t chosen;
    };
    // The missing value is a set of bits: 1 affects indexes 0, 5 and 7, 2 affects 1 and 6, and 3
    // affects both groups. An affected index becomes 3, the fourth generator, and the others stay.
    const std::vector<Row> rows = {
        {0, 0, 0}, {0, 5, 5}, {0, 7, 7}, {0, 1, 1},
        {1, 0, 3}, {1, 5, 3}, {1, 7, 3}, {1, 1, 1}, {1, 6, 6}, {1, 2, 2}, {1, 4, 4},
        {2, 1, 3}, {2, 6, 3}, {2, 0, 0}, {2, 7, 7},
        {3, 0, 3}, {3, 6, 3}, {3, 2, 2},
    };
    for (const Row& row : rows) {
        Core.MissingRngDlls = row.missing;
        EXPECT_EQ(GeneratorAfterFallback(row.index), row.chosen) << row.missing << " " << row.index;
    }
}

TEST_F(MiscPageRules, SeedingNowByTheUserOrTheClock)
{
    Dice.RngChoice = 3;
    Dice.UseUserSeed = FlagOn;
    // The scripted answer carries both the typed text and its amount, so the two have to agree.
    Box.Answer(AnswerOk, "777", Dollars(777));
    ASSERT_TRUE(SeedGeneratorNow());
    EXPECT_EQ(LastSeedText(), "777");
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "RNG Seed");
    TellGeneratorSeeded();
    ASSERT_EQ(Box.Shown.size(), 2u);
    EXPECT_EQ(Box.Shown[1].Text, "The random number generator has now been seeded.");
    EXPECT_EQ(Box.Shown[1].Title, "RNG Seeded");
    EXPECT_EQ(Box.Shown[1].Flags, 1);
    EXPECT_EQ(Box.Shown[1].HelpId, 130);

    Box.Answer(AnswerCancel);
    EXPECT_FALSE(SeedGeneratorNow());
    // A cancelled prompt leaves the previous seed text in place.
    EXPECT_EQ(LastSeedText(), "777");

    Dice.UseUserSeed = FlagOff;
    // The hook fixes the clock so that the seed text can be predicted. It is removed right after
    // the call, so later code reads the real clock again.
    InstallClockHook([] { return std::int64_t{123456}; });
    EXPECT_TRUE(SeedGeneratorNow());
    InstallClockHook(nullptr);
    EXPECT_EQ(LastSeedText(), "123456");
    // The three boxes are the first prompt, the seeded notice and the cancelled prompt.
    EXPECT_EQ(Box.Shown.size(), 3u);   // no prompt for a clock seed
}

TEST_F(MiscPageRules, ColourPrintingSetsAllThreeColours)
{
    SetColorPrinting(false);
    EXPECT_EQ(Configure.PrintColors, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(Configure.PrintLossColor, 0);
    EXPECT_FALSE(ColorPrinting());
    SetColorPrinting(true);
    // These are the colours the payoff printout uses for amounts, for the word "for" and, with 12
    // below, for losses.
    EXPECT_EQ(Configure.PrintColors, (std::array<std::int32_t, 2>{9, 13}));
    EXPECT_EQ(Configure.PrintLossColor, 12);
    EXPECT_TRUE(ColorPrinting());
}

}  // namespace
