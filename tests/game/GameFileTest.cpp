#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "GameFileFixture.h"
#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollRecorder.h"
#include "game/Startup.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollHistory.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/SafeFile.h"
#include "rules/ChangeBet.h"
#include "rules/RulesState.h"
#include "support/AnotherCopy.h"
#include "support/LongNames.h"
#include "support/ScriptedMessageBox.h"
#include "table/ChecksState.h"
#include "table/TableState.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class GameFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Folder = fs::temp_directory_path() / ("kolvarin-gamefile-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Core.DataFolder = Folder.string() + "/";
        Core.ProgramFolder = Core.DataFolder;
    }
    void TearDown() override
    {
        InstallWriteFaultHook(nullptr);
        InstallGameFileHooks({});
        fs::remove_all(Folder);
        ResetAllState();
    }
    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }
    static Bytes Read(const std::string& path)
    {
        Bytes bytes;
        std::string error;
        EXPECT_TRUE(ReadWholeFile(path, 1 << 22, bytes, error)) << error;
        return bytes;
    }
    static void Write(const std::string& path, const Bytes& bytes)
    {
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    }
    static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // The game file at path decoded into image, which starts as the caller set it (see
    // DecodeGameFile); a fatal failure when it does not decode, for ASSERT_NO_FATAL_FAILURE.
    static void Decode(const std::string& path, GameFileImage& image)
    {
        std::string error;
        ASSERT_TRUE(DecodeGameFile(Read(path), image, error)) << error;
    }
    static Bytes LiveBytes()
    {
        GameFileImage image;
        CaptureGameImage(image);
        return EncodeGameFile(image);
    }
    // The live game as the file sees it, and a change made through that view.
    static std::unique_ptr<GameFileImage> Live()
    {
        auto image = std::make_unique<GameFileImage>();
        CaptureGameImage(*image);
        return image;
    }
    template <class Change>
    static void Edit(Change change)
    {
        auto image = Live();
        change(*image);
        CommitGameImage(*image);
    }
    // A busy game in the live tables.
    static void SeatBusyGame()
    {
        GameFileImage busy = BusyImage();
        busy.PlayerNames[0] = "House";
        for (int s = 1; s <= PlayerSeatCount; ++s)   // their logs at the default place, not yet written
            busy.SessionsLogPaths[s] = Core.DataFolder + "player & " + std::to_string(s) + ".slg";
        CommitGameImage(busy);
    }
    // The files a game names besides the Sessions Logs.
    struct NamedFiles {
        std::string Rolls, Probability, Script, Events;
    };
    // The busy game with Ann alone at seat 1, and the files it names written in the test's
    // folder under one stem and open in the game: a dice roll file, a probability file, Ann's
    // auto-bet file and the Events Log.
    void SeatAnnWithFilesNamed(const std::string& stem, NamedFiles& files) const
    {
        SeatBusyGame();
        for (int s = 2; s <= 8; ++s) Game.PlayerNames[s].clear();
        Game.PlayerNames[1] = "Ann";
        files = {PathOf(stem + ".rol"), PathOf(stem + ".prb"), PathOf(stem + ".bet"), PathOf(stem + ".txt")};
        Write(files.Rolls, Bytes{140, 36, 200});   // 3-4, 1-1, 2-6
        std::string error;
        ASSERT_TRUE(SaveProbabilityFile(files.Probability, error)) << error;
        WriteText(files.Script, "Bet $5 on the Pass Line\n");
        WriteText(files.Events, "log\n");
        ASSERT_TRUE(OpenDiceRollFile(files.Rolls));
        Dice.ProbabilityFilePath = files.Probability;
        Edit([&](GameFileImage& g) { g.AutoBetFileNames[1] = files.Script; });
        Core.EventsLogPath = files.Events;
    }

    // Where two files first differ, as "record r byte b", for a readable failure.
    static std::string FirstDifference(const Bytes& a, const Bytes& b)
    {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) return "record " + std::to_string(i / 256 + 1) + " byte " + std::to_string(i % 256);
        return a.size() == b.size() ? "none" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    }

    fs::path Folder;
    ScriptedMessageBox Box;
};

TEST_F(GameFileTest, DefaultGameSavesOpensAndSavesAgainByteForByte)
{
    std::string path = PathOf("default.crp");
    Game.GameModified = FlagOn;
    ASSERT_TRUE(SaveGame(path));
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(GameFiles.MainCaption, "Kolvarin");
    EXPECT_EQ(GameFiles.GameFilePath, "");
    const Bytes first = Read(path);
    EXPECT_EQ(first.size(), 417u * 256);

    ResetAllState();
    Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
    ASSERT_EQ(OpenGame(path), -1) << (Box.Shown.empty() ? "" : Box.Shown.back().Text);
    EXPECT_TRUE(Box.Shown.empty());
    ASSERT_TRUE(SaveGame(path));
    EXPECT_EQ(FirstDifference(Read(path), first), "none");
}

TEST_F(GameFileTest, BusyGameRoundTripsThroughTheLiveTables)
{
    SeatBusyGame();
    std::string path = PathOf("default.crp");   // the default game brings its window layout too
    ASSERT_TRUE(SaveGame(path));
    const Bytes first = Read(path);
    EXPECT_EQ(first.size(), (417u + 8 * 466 + 80) * 256);
    const GameState saved = Game;

    ResetAllState();
    Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(Game.PlayerNames, saved.PlayerNames);
    EXPECT_EQ(Game.BetAmounts, saved.BetAmounts);
    EXPECT_EQ(Game.Bankroll, saved.Bankroll);
    EXPECT_EQ(Game.Point, 6);
    EXPECT_EQ(Game.DiceTotal, 7);
    EXPECT_EQ(Checks.CheckDropCount, 2000);
    EXPECT_EQ(Checks.CheckDrops[2000].X, 2000 % 1248);
    EXPECT_EQ(Live()->BetDecisionStats, BusyImage().BetDecisionStats);
    ASSERT_TRUE(SaveGame(path));
    EXPECT_EQ(FirstDifference(Read(path), first), "none");
}

TEST_F(GameFileTest, CaptionAndGameFilePathFollowTheFileName)
{
    fs::create_directories(Folder / "Sub");
    std::string named = PathOf("Sub/Mine & Yours.CRP");
    ASSERT_TRUE(SaveGame(named));
    EXPECT_EQ(GameFiles.MainCaption, "Kolvarin (mine & yours.crp)");
    EXPECT_EQ(GameFiles.GameFilePath, named);   // the path keeps its case
    std::string otherDefault = "  " + PathOf("Sub/Default.CRP") + " ";
    ASSERT_TRUE(SaveGame(otherDefault));
    EXPECT_EQ(otherDefault, PathOf("Sub/Default.CRP"));
    EXPECT_EQ(GameFiles.MainCaption, "Kolvarin");
    EXPECT_EQ(GameFiles.GameFilePath, "");
    EXPECT_TRUE(fs::exists(Folder / "Sub" / "Default.CRP"));
}

TEST_F(GameFileTest, FailedSaveKeepsTheOldFileAndTheModifiedMark)
{
    std::string path = PathOf("keep.crp");
    ASSERT_TRUE(SaveGame(path));
    const Bytes old = Read(path);
    Game.PlayerNames[3] = "Newcomer";
    Game.GameModified = FlagOn;
    InstallWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(SaveGame(path));
    EXPECT_TRUE(Read(path) == old);
    EXPECT_EQ(Game.GameModified, FlagOn);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Unable to Save Kolvarin Game File");
    EXPECT_NE(Box.Shown[0].Text.find("is unchanged"), std::string::npos);
    EXPECT_NE(Game.LastErrorText.find("occurred, at: Save Game"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

// When only the folder's flush after the rename fails, the new file is in place: the message
// says it was written but may not survive a power cut, and the game counts as saved.
TEST_F(GameFileTest, AFolderThatCannotBeFlushedAfterTheSaveIsToldAsSuchAndTheGameIsSaved)
{
    std::string path = PathOf("flush.crp");
    ASSERT_TRUE(SaveGame(path));
    Game.PlayerNames[3] = "Newcomer";
    Game.GameModified = FlagOn;
    InstallWriteStepHook([](const std::string&, const char* step) { return std::string(step) == "folder flushed"; });
    EXPECT_TRUE(SaveGame(path));
    InstallWriteStepHook(nullptr);
    EXPECT_EQ(Game.GameModified, 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Kolvarin Game File Saved");
    EXPECT_NE(Box.Shown[0].Text.find("The game was written, but it may not survive a power cut"), std::string::npos) << Box.Shown[0].Text;
    EXPECT_EQ(Box.Shown[0].Text.find("unchanged"), std::string::npos) << Box.Shown[0].Text;
    Game.PlayerNames[3].clear();
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(Game.PlayerNames[3], "Newcomer");
}

// A read error part of the way through the file refuses it; it is not taken as the file's end.
TEST_F(GameFileTest, AReadErrorPartOfTheWayRefusesTheFile)
{
    std::string path = PathOf("read.crp");
    Game.PlayerNames[3] = "Newcomer";
    ASSERT_TRUE(SaveGame(path));
    Game.PlayerNames[3] = "Before";
    InstallReadFaultHook([path](const std::string& p) { return p == path; });
    EXPECT_EQ(OpenGame(path), 0);
    InstallReadFaultHook(nullptr);
    EXPECT_EQ(Game.PlayerNames[3], "Before");
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
    EXPECT_NE(Game.LastErrorText.find("cannot read the file after"), std::string::npos) << Game.LastErrorText;
}

// A game file written one byte a character in the system's code page: its names open as they
// were written, and saving keeps them.
TEST_F(GameFileTest, NamesWrittenOneByteACharacterOpenAsTheyWereWritten)
{
    std::string path = PathOf("older.crp");
    Game.PlayerNames[2] = "Zoe";
    Game.CheckStackNames[SeatSlotIndex(2, 1)] = "Caf\xC3\xA9";
    ASSERT_TRUE(SaveGame(path));
    Bytes bytes = Read(path);
    bytes[418 * 256 + 2] = 0xEB;   // the name record of the first player block
    Write(path, bytes);
    Game.PlayerNames[2] = "Before";
    ASSERT_EQ(OpenGame(path), -1) << Game.LastErrorText;
    EXPECT_EQ(Game.PlayerNames[2], "Zo\xC3\xAB");
    EXPECT_EQ(Game.CheckStackNames[SeatSlotIndex(2, 1)], "Caf\xC3\xA9");
    ASSERT_TRUE(SaveGame(path));
    Game.PlayerNames[2].clear();
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(Game.PlayerNames[2], "Zo\xC3\xAB");
}

TEST_F(GameFileTest, RefusedFilesLeaveTheGameUntouched)
{
    SeatBusyGame();
    std::string good = PathOf("good.crp");
    ASSERT_TRUE(SaveGame(good));
    Game.GameModified = FlagOn;
    const Bytes before = LiveBytes();
    const Bytes file = Read(good);

    struct Row {
        const char* name;
        Bytes bytes;
        const char* title;
        const char* text;       // in the message, or in LastErrorText for the reason of a damaged file
    };
    Bytes notOurs = file;
    std::memcpy(notOurs.data(), "Some Other Program Data File            ", 40);
    Bytes otherVersion = file;
    std::memcpy(otherVersion.data() + 36, "0.9z", 4);
    Bytes badPoint = file;
    std::int32_t seven = 7;
    std::memcpy(badPoint.data() + 4 * 256 + 5 * 4, &seven, 4);
    Bytes truncated(file.begin(), file.begin() + 2000 * 256);
    const std::vector<Row> rows = {
        {"not a game file", notOurs, "Unable to Open Kolvarin Game File", "This is not a Kolvarin game file."},
        {"other version", otherVersion, "Unable to Open Kolvarin Game File", "from an incompatible version"},
        {"point 7", badPoint, "Unable to Open Kolvarin Game File", "record 5: the point is not a point number (7)"},
        {"truncated", truncated, "Unable to Open Kolvarin Game File", "truncated"},
        {"empty", Bytes{}, "Unable to Open Kolvarin Game File", "This is not a Kolvarin game file."},
    };
    for (const Row& row : rows) {
        std::string path = PathOf(std::string(row.name) + ".crp");
        Write(path, row.bytes);
        Box.Shown.clear();
        EXPECT_EQ(OpenGame(path), 0) << row.name;
        ASSERT_EQ(Box.Shown.size(), 1u) << row.name;
        EXPECT_EQ(Box.Shown[0].Title, row.title) << row.name;
        const bool damaged = Box.Shown[0].Text.find("It may be corrupted") != std::string::npos;
        const std::string& told = damaged ? Game.LastErrorText : Box.Shown[0].Text;
        EXPECT_NE(told.find(row.text), std::string::npos) << row.name << ": " << told;
        EXPECT_NE(Box.Shown[0].Text.find(path), std::string::npos) << row.name;
        EXPECT_EQ(Box.Shown[0].Flags, 513);
        EXPECT_EQ(Box.Shown[0].HelpId, 105);
        EXPECT_TRUE(LiveBytes() == before) << row.name;
        EXPECT_EQ(Game.GameModified, FlagOn) << row.name;
        EXPECT_EQ(GameFiles.GameFilePath, good);
    }
    Box.Shown.clear();
    EXPECT_EQ(OpenGame(PathOf("nowhere.crp")), 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Game File Not Found");
    EXPECT_EQ(Box.Shown[0].Text, PathOf("nowhere.crp") + "\r\rFile not found.\r\rCheck path, filename, or device.");
    EXPECT_TRUE(LiveBytes() == before);
}

// Values the program itself never produces are refused, whatever their field can hold; the
// largest values it does produce open.
TEST_F(GameFileTest, ValuesBeyondWhatTheProgramProducesAreRefused)
{
    SeatBusyGame();
    const std::unique_ptr<GameFileImage> original = Live();
    using Change = std::function<void(GameFileImage&)>;
    struct Row {
        const char* name;
        Change change;
        bool refused;
    };
    const Money largestBet = Dollars(999'999'999'999);
    const std::vector<Row> rows = {
        {"maximum bet", [](GameFileImage& g) { g.MaxBet = Dollars(10'000'000); }, true},
        {"largest maximum bet", [](GameFileImage& g) { g.MaxBet = Dollars(9'999'999); }, false},
        {"odds multiple", [](GameFileImage& g) { g.OddsAllowed68 = Dollars(10'000); }, true},
        {"largest odds multiple", [](GameFileImage& g) { g.OddsAllowed68 = Dollars(9'999); }, false},
        {"ATM amount", [](GameFileImage& g) { g.AtmAmount = Dollars(10'000'000); }, true},
        {"payoff", [](GameFileImage& g) { g.Payoffs[33].Pays = Dollars(100'000); }, true},
        {"a loss of a Fire payoff", [](GameFileImage& g) { g.FirePayoffTable[1] = {0, Dollars(-9'999), 0, Dollars(9'999)}; }, false},
        {"pays-to of a part", [](GameFileImage& g) { g.Payoffs[33].PaysTo = Dollars(6) + 1; }, true},
        {"negative bet", [](GameFileImage& g) { g.BetAmounts[SeatSlotIndex(2, 33)] = -Dollars(1); }, true},
        {"bet beyond every limit", [=](GameFileImage& g) { g.BetAmounts[SeatSlotIndex(2, 33)] = largestBet + 1; }, true},
        {"largest bet", [=](GameFileImage& g) { g.BetAmounts[SeatSlotIndex(2, 33)] = largestBet; }, false},
        {"CheckStack", [](GameFileImage& g) { g.BetAmounts[SeatSlotIndex(2, 105)] = -MaxCheckStackValue - 1; }, true},
        // Every table bet and the vig held on the six Lay and six Buy bets at the largest.
        {"money on a rail beyond every bet", [=](GameFileImage& g) { g.CurrentBetsTotal[2] = (LastTableBet + 12) * largestBet + 1; }, true},
        {"largest money on a rail", [=](GameFileImage& g) { g.CurrentBetsTotal[2] = (LastTableBet + 12) * largestBet; }, false},
        {"bankroll beyond its bound", [](GameFileImage& g) { g.Bankroll[2] = BankrollBound + 1; }, true},
        {"lowest bankroll", [](GameFileImage& g) { g.Bankroll[2] = g.LowBankroll[2] = -BankrollBound; }, false},
        {"taken from the ATM beyond the bound", [](GameFileImage& g) { g.BankrollInvested[2] = BankrollBound + 1; }, true},
        {"check value beyond the Checks page's", [](GameFileImage& g) { g.CheckDenominations[5] = Dollars(10'000'000); }, true},
        {"largest check value", [](GameFileImage& g) { g.CheckDenominations[5] = Dollars(9'999'999); }, false},
        {"Lay vig beyond 999 %", [](GameFileImage& g) { g.LayVigRate = Dollars(999) / 100 + 1; }, true},
        {"Buy vig of 999 %", [](GameFileImage& g) { g.BuyVigRate = Dollars(999) / 100; }, false},
        {"graph scale beyond its ladder", [](GameFileImage& g) { g.BankrollGraphScale = Dollars(100'000) + 1; }, true},
        {"largest graph scales", [](GameFileImage& g) { g.BankrollGraphScale = g.BankrollGraphBaseScale = Dollars(100'000); }, false},
        {"graph top beyond what a mark leaves room for", [](GameFileImage& g) { g.BankrollGraphTop = INT64_MIN; }, true},
        {"session roll count", [](GameFileImage& g) { g.RollEventCounts[18] = 100'000'001; }, true},
        {"all-sessions roll count", [](GameFileImage& g) { g.RollEventCounts[36] = INT32_MAX; }, false},
        {"streak", [](GameFileImage& g) { g.BetTrends[SeatSlotIndex(2, 33)] = -100'000'001; }, true},
        {"Sessions Log statistic", [](GameFileImage& g) { g.SessionsLogStatistic = 32; }, true},
        {"Roll Frequencies item", [](GameFileImage& g) { g.RollFreqsItem = 88; }, true},
        {"last Roll Frequencies item", [](GameFileImage& g) { g.RollFreqsItem = 87; }, false},
        {"dice pad options", [](GameFileImage& g) { g.DicePadOptions = 128; }, true},
        {"Roll Totals scroll", [](GameFileImage& g) { g.RollTotalsScrollX = 661; }, true},
        {"no dice design", [](GameFileImage& g) { g.DiceStyle = 0; }, true},
        {"dice design beyond the five", [](GameFileImage& g) { g.DiceStyle = 6; }, true},
        {"last dice design", [](GameFileImage& g) { g.DiceStyle = 5; }, false},
        {"print colour beyond the palette", [](GameFileImage& g) { g.PrintColors[0] = 16; }, true},
        {"second print colour beyond the palette", [](GameFileImage& g) { g.PrintColors[1] = 16; }, true},
        {"negative print colour of losses", [](GameFileImage& g) { g.PrintLossColor = -1; }, true},
        {"colour printing", [](GameFileImage& g) { g.PrintColors = {9, 13}; g.PrintLossColor = 12; }, false},
        {"black printing", [](GameFileImage& g) { g.PrintColors = {0, 0}; g.PrintLossColor = 0; }, false},
        {"felt texture 9", [](GameFileImage& g) { g.TableTextures[0] = 9; }, true},
        {"negative floor texture", [](GameFileImage& g) { g.TableTextures[4] = -1; }, true},
        {"texture of the lines", [](GameFileImage& g) { g.TableTextures[1] = 3; }, true},
        {"last texture tile, rails apart", [](GameFileImage& g) { g.TableTextures = {8, 0, 6, 0, 8}; }, false},
        {"spotlight 4", [](GameFileImage& g) { g.SpotlightLevel = 4; }, true},
        {"negative spotlight", [](GameFileImage& g) { g.SpotlightLevel = -1; }, true},
        {"colour beyond 24 bits", [](GameFileImage& g) { g.TableColors[ColorPropPayoffs] = 0x1000000; }, true},
        {"white floor", [](GameFileImage& g) { g.TableColors[ColorFloor] = 0xFFFFFF; }, false},
    };
    std::string path = PathOf("values.crp");
    for (const Row& row : rows) {
        CommitGameImage(*original);
        Edit(row.change);
        ASSERT_TRUE(SaveGame(path)) << row.name;
        CommitGameImage(*original);
        const Bytes before = LiveBytes();
        Box.Shown.clear();
        if (!row.refused) {
            EXPECT_EQ(OpenGame(path), -1) << row.name << ": " << Game.LastErrorText;
            continue;
        }
        EXPECT_EQ(OpenGame(path), 0) << row.name;
        ASSERT_EQ(Box.Shown.size(), 1u) << row.name;
        EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File") << row.name;
        EXPECT_NE(Game.LastErrorText.find(" occurred, at: Open Game"), std::string::npos) << row.name;
        EXPECT_TRUE(LiveBytes() == before) << row.name;
    }
}

// Any value but 0 in a flag counts as set: such a file opens, and the flag is kept as -1.
TEST_F(GameFileTest, AFlagHoldingAnyValueButZeroOpensAsSet)
{
    SeatBusyGame();
    const std::unique_ptr<GameFileImage> original = Live();
    using Flag = std::function<std::int32_t&(GameFileImage&)>;
    struct Row {
        const char* name;
        Flag flag;
        std::int32_t stored;
    };
    const std::vector<Row> rows = {
        {"Hands units as an older window stored them", [](GameFileImage& g) -> std::int32_t& { return g.HandsUnits; }, 1},
        {"Hands units", [](GameFileImage& g) -> std::int32_t& { return g.HandsUnits; }, 5},
        {"Events Log option", [](GameFileImage& g) -> std::int32_t& { return g.RecordRolls; }, 1},
        {"Events Log font bold", [](GameFileImage& g) -> std::int32_t& { return g.EventsLogFontBold; }, -7},
        {"dice roll highlight", [](GameFileImage& g) -> std::int32_t& { return g.DiceRollHighlights[7 * 2 + 1]; }, 2},
    };
    std::string path = PathOf("flags.crp");
    for (const Row& row : rows) {
        CommitGameImage(*original);
        Edit([&](GameFileImage& g) { row.flag(g) = row.stored; });
        ASSERT_TRUE(SaveGame(path)) << row.name;
        CommitGameImage(*original);
        Box.Shown.clear();
        ASSERT_EQ(OpenGame(path), -1) << row.name << ": " << Game.LastErrorText;
        EXPECT_TRUE(Box.Shown.empty()) << row.name;
        EXPECT_EQ(row.flag(*Live()), FlagOn) << row.name;
    }
}

// Every flag of the file holding 1, as another writer may leave it, opens as set and is saved
// back as -1. The flags are those that the file's one description lists, so a flag added to
// the file is covered here as it is added.
TEST_F(GameFileTest, EveryFlagOfTheFileHoldingOneOpensAsSetAndIsSavedBackAsMinusOne)
{
    SeatBusyGame();
    std::string path = PathOf("default.crp"), saved = PathOf("saved.crp");
    ASSERT_TRUE(SaveGame(path));
    const Bytes original = Read(path);
    const std::unique_ptr<GameFileImage> live = Live();
    const std::vector<GameFileFlag> flags = ListGameFileFlags(*live);
    ASSERT_FALSE(flags.empty());
    // A flag's slot: where it lies in the file, and the number it holds there.
    auto at = [](const GameFileFlag& flag) {
        const int width = flag.Form == FlagSlotForm::WholeMoney || flag.Form == FlagSlotForm::RawMoney ? 8 : 4;
        return static_cast<std::size_t>(flag.Record - 1) * 256 + static_cast<std::size_t>(flag.Slot * width);
    };
    auto put = [&](Bytes& bytes, const GameFileFlag& flag, std::int64_t n) {
        std::uint8_t* p = bytes.data() + at(flag);
        if (flag.Form == FlagSlotForm::Single) {
            const float f = static_cast<float>(n);
            std::memcpy(p, &f, 4);
        } else if (flag.Form == FlagSlotForm::Long) {
            const auto v = static_cast<std::int32_t>(n);
            std::memcpy(p, &v, 4);
        } else {
            const std::int64_t v = flag.Form == FlagSlotForm::WholeMoney ? n * MoneyScale : n;
            std::memcpy(p, &v, 8);
        }
    };
    auto get = [&](const Bytes& bytes, const GameFileFlag& flag) -> std::int64_t {
        const std::uint8_t* p = bytes.data() + at(flag);
        if (flag.Form == FlagSlotForm::Single) {
            float f = 0;
            std::memcpy(&f, p, 4);
            return static_cast<std::int64_t>(f);
        }
        if (flag.Form == FlagSlotForm::Long) {
            std::int32_t v = 0;
            std::memcpy(&v, p, 4);
            return v;
        }
        std::int64_t v = 0;
        std::memcpy(&v, p, 8);
        return flag.Form == FlagSlotForm::WholeMoney ? v / MoneyScale : v;
    };
    for (const GameFileFlag& flag : flags) {
        const std::string where = std::string(flag.Name) + " (record " + std::to_string(flag.Record) + ", slot " + std::to_string(flag.Slot) + ")";
        Bytes bytes = original;
        put(bytes, flag, 1);
        Write(path, bytes);
        CommitGameImage(*live);
        ASSERT_EQ(OpenGame(path), -1) << where << ": " << Game.LastErrorText;
        ASSERT_TRUE(SaveGame(saved)) << where;
        EXPECT_EQ(get(Read(saved), flag), FlagOn) << where;
    }
}

// The bankroll graph's first roll number, entry 0 of each player's history, is a whole Money
// amount in the file (roll 526 is 5,260,000). The program's files of before kept the plain count
// (526): they are known by a number that is not a whole amount, or that is the plain roll number
// of the page's first point (the table's session rolls less the points on the page, plus one),
// and they open with their roll numbers as they were. A number no session reaches is refused.
TEST_F(GameFileTest, TheGraphsFirstRollNumberIsAWholeAmountAndOlderFilesOpenAsTheyWere)
{
    struct Row {
        const char* name;
        std::int32_t sessionRolls, pagePoints;
        Money stored;
        Money opened;       // -1: refused
        const char* firstText;
    };
    const Row rows[] = {
        {"as the format keeps it", 600, 75, Dollars(526), Dollars(526), "526"},
        {"a plain count of before", 600, 75, 526, Dollars(526), "526"},
        {"the first page of before", 75, 75, 1, Dollars(1), "1"},
        {"a plain count of before that is a whole amount", 10'074, 75, 10'000, Dollars(10'000), "10,000"},
        {"the same roll as the format keeps it", 10'074, 75, Dollars(10'000), Dollars(10'000), "10,000"},
        {"a graph restarted by a script", 900, 75, Dollars(1), Dollars(1), "1"},
        {"a player seated during the page", 600, 75, 0, 0, "0"},
        {"beyond any session", 600, 75, Dollars(200'000'000), -1, ""},
        {"below the first roll", 600, 75, -Dollars(3), -1, ""},
    };
    std::string path = PathOf("graph.crp"), saved = PathOf("saved.crp");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetAllState();
        Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
        auto image = Live();
        image->PlayerNames[2] = "Ann";
        image->RollEventCounts[18] = row.sessionRolls;   // the table's rolls of the session
        image->BankrollGraphCount = row.pagePoints;
        image->BankrollGraphPlayer = 2;
        image->BankrollHistory[SeatSlotIndex(2, 0)] = row.stored;
        Write(path, EncodeGameFile(*image));
        Box.Shown.clear();
        if (row.opened < 0) {
            EXPECT_EQ(OpenGame(path), 0);
            EXPECT_NE(Game.LastErrorText.find("roll number"), std::string::npos) << Game.LastErrorText;
            continue;
        }
        ASSERT_EQ(OpenGame(path), -1) << Game.LastErrorText;
        EXPECT_EQ(BankrollHistoryEntry(2, 0), row.opened);
        EXPECT_EQ(GraphPointRollText(1), row.firstText);
        ASSERT_TRUE(SaveGame(saved));
        const Bytes bytes = Read(saved);
        Money written = 0;
        std::memcpy(&written, bytes.data() + (418 + 140 - 1) * 256, 8);   // the block's history, slot 0
        EXPECT_EQ(written, row.opened);
    }
}

TEST_F(GameFileTest, HeaderMessageTextsAreExact)
{
    std::string path = PathOf("R&D.crp");
    Write(path, Bytes(256, ' '));
    EXPECT_EQ(OpenGame(path), 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, PathOf("R&&D.crp") + "\r\rThis is not a Kolvarin game file.");
}

TEST_F(GameFileTest, UnreadableGameMessageTextsAreExact)
{
    std::string path = PathOf("R&D.crp");
    ASSERT_TRUE(SaveGame(path));
    Bytes b = Read(path);
    b.resize(300 * 256);
    Write(path, b);
    EXPECT_EQ(OpenGame(path), 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "An error occurred while attempting to open:\r\r" + PathOf("R&&D.crp") +
                                     "\r\rIt may be corrupted or not a true Kolvarin game file. \r\r"
                                     "Check path, filename, or device.");
    // The reason is kept for the About window's last error, not added to the message.
    EXPECT_NE(Game.LastErrorText.find("the file ends before record 301 (a long record); it is truncated"), std::string::npos)
        << Game.LastErrorText;
    EXPECT_NE(Game.LastErrorText.find(" occurred, at: Open Game"), std::string::npos) << Game.LastErrorText;

    // A failing service: the same message.
    ASSERT_TRUE(SaveGame(path));
    GameFileHooks hooks;
    hooks.AfterOpen = [] { throw RunTimeError(ErrDeviceIo); };
    InstallGameFileHooks(hooks);
    Box.Shown.clear();
    EXPECT_EQ(OpenGame(path), 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "An error occurred while attempting to open:\r\r" + PathOf("R&&D.crp") +
                                     "\r\rIt may be corrupted or not a true Kolvarin game file. \r\r"
                                     "Check path, filename, or device.");
}

TEST_F(GameFileTest, FilesTheGameNamesAreCheckedAndReported)
{
    NamedFiles files;
    ASSERT_NO_FATAL_FAILURE(SeatAnnWithFilesNamed("named", files));
    const std::string &rolls = files.Rolls, &probability = files.Probability, &script = files.Script, &events = files.Events;
    Sessions.SessionsLogPaths[1] = PathOf("Custom/ann.slg");
    int opened = 0, cleared = 0;
    GameFileHooks hooks;
    hooks.OpenAutoBets = [&](std::int32_t seat, const std::string& path) { ++opened; return seat == 1 && path == script; };
    hooks.ClearSeatScript = [&](std::int32_t) { ++cleared; };
    InstallGameFileHooks(hooks);
    std::string path = PathOf("files.crp");
    ASSERT_TRUE(SaveGame(path));

    // Unchanged files open without a word; the custom Sessions Log is missing.
    ASSERT_EQ(OpenGame(path), -1);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Sessions Log Not Found");
    EXPECT_EQ(Box.Shown[0].Text, "The following Sessions Log for Ann was not found: \r\r" + PathOf("Custom/ann.slg") +
                                     "\r\rThe following new Sessions Log will be created and opened instead:\r\r" + Core.DataFolder +
                                     "Ann.slg");
    // The replacement keeps the name as typed.
    EXPECT_EQ(Sessions.SessionsLogPaths[1], Core.DataFolder + "Ann.slg");
    EXPECT_EQ(opened, 1);

    // Files removed or changed since.
    fs::remove(rolls);
    fs::remove(probability);
    fs::remove(script);
    fs::remove(events);
    Box.Shown.clear();
    Edit([&](GameFileImage& g) { g.DiceRollFileNextRoll = 40; });
    ASSERT_EQ(OpenGame(path), -1);
    const std::vector<std::string> titles = Box.Titles();
    const std::vector<std::string> expected = {"Missing Dice Roll File", "Missing Probability File", "Missing Events Log",
                                               "Auto-Bet File Not Found", "Sessions Log Not Found"};
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(Box.Shown[0].Text, "The following Dice Roll file (that was in use when this game was saved) was not found:\r\r" + rolls);
    EXPECT_EQ(Box.Shown[3].Text, "Ann's auto-bet file was not found:\r\r" + script);
    EXPECT_EQ(Live()->DiceRollFilePath, "");
    EXPECT_EQ(Live()->DiceRollFileNextRoll, 1);
    EXPECT_EQ(Live()->ProbabilityFilePath, probability);   // the table in memory is kept
    EXPECT_EQ(Core.EventsLogPath, Core.DataFolder + "Events Log.txt");
    EXPECT_GE(cleared, 1);
}

// Files whose names on disk an older program wrote in Windows-1252 ("J\xFCrgen"), opened and
// named by the game: the game opens them again, the very files, without a word.
TEST_F(GameFileTest, FilesNamedInWindows1252OnDiskOpenAgainWithTheGame)
{
    const std::string name = "J\xFC" "rgen alt";
    NamedFiles files;
    ASSERT_NO_FATAL_FAILURE(SeatAnnWithFilesNamed(name, files));
    const std::string &rolls = files.Rolls, &probability = files.Probability, &script = files.Script, &events = files.Events;
    const std::string log = PathOf(name + ".slg");
    ASSERT_TRUE(WriteEmptySessionsLog(log));
    Sessions.SessionsLogPaths[1] = log;
    std::string scriptOpened;
    GameFileHooks hooks;
    hooks.OpenAutoBets = [&](std::int32_t, const std::string& path) {
        scriptOpened = path;
        return true;
    };
    InstallGameFileHooks(hooks);
    std::string path = PathOf("files.crp");
    ASSERT_TRUE(SaveGame(path));
    CloseDiceRollFile();

    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Title << ": " << Box.Shown.front().Text;
    EXPECT_EQ(DiceFiles.DiceRollFilePath, rolls);
    EXPECT_EQ(DiceRollFileRollCount(), 3);
    EXPECT_EQ(Dice.ProbabilityFilePath, probability);
    EXPECT_EQ(scriptOpened, script);
    EXPECT_EQ(AutoBet.AutoBetFileNames[1], script);
    EXPECT_EQ(Core.EventsLogPath, events);
    EXPECT_EQ(Sessions.SessionsLogPaths[1], log);
    EXPECT_FALSE(fs::exists(Folder / "J\xC3\xBCrgen alt.slg")) << "no log made under the name as it reads";
}

TEST_F(GameFileTest, EverySeatWithoutAnOpenedScriptHasItsScriptCleared)
{
    SeatBusyGame();
    for (int s = 5; s <= 8; ++s) Game.PlayerNames[s].clear();
    for (int s = 1; s <= 4; ++s) Game.PlayerNames[s] = "P" + std::to_string(s);
    const std::string refused = PathOf("refused.bet"), good = PathOf("good.bet");
    WriteText(refused, "Bet $5 on the Pass Line\n");
    WriteText(good, "Bet $5 on the Pass Line\n");
    WriteText(PathOf("missing.bet"), "Bet $5 on the Pass Line\n");   // removed once the game is saved
    Edit([&](GameFileImage& g) {
        g.AutoBetFileNames = {};
        g.AutoBetFileNames[2] = PathOf("missing.bet");   // seat 1 has none
        g.AutoBetFileNames[3] = refused;
        g.AutoBetFileNames[4] = good;
    });
    std::vector<std::int32_t> cleared;
    GameFileHooks hooks;
    hooks.OpenAutoBets = [&](std::int32_t seat, const std::string&) { return seat == 4; };
    hooks.ClearSeatScript = [&](std::int32_t seat) { cleared.push_back(seat); };
    InstallGameFileHooks(hooks);
    std::string path = PathOf("scripts.crp");
    ASSERT_TRUE(SaveGame(path));
    fs::remove(PathOf("missing.bet"));

    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(cleared, (std::vector<std::int32_t>{1, 2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(Live()->AutoBetFileNames[2], "");
    EXPECT_EQ(Live()->AutoBetFileNames[3], "");
    EXPECT_EQ(Live()->AutoBetFileNames[4], good);
    std::vector<std::string> titles;
    for (const auto& shown : Box.Shown)
        if (shown.Title.find("Auto-Bet") != std::string::npos) titles.push_back(shown.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Auto-Bet File Not Found", "Unable To Open Auto-Bet File"}));
}

TEST_F(GameFileTest, ChangedDiceRollFileIsReportedAndSwitchedOff)
{
    std::string rolls = PathOf("run.rol");
    Write(rolls, Bytes{140, 36});
    ASSERT_TRUE(OpenDiceRollFile(rolls));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 2;
    std::string path = PathOf("recording.crp");
    ASSERT_TRUE(SaveGame(path));
    auto later = fs::last_write_time(rolls) + std::chrono::seconds(5);
    fs::last_write_time(rolls, later);
    ASSERT_EQ(OpenGame(path), -1);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Altered Dice Roll File");
    EXPECT_EQ(Live()->DiceRollFilePath, rolls);
    EXPECT_EQ(Live()->DiceRollFileMode, 0);
    EXPECT_EQ(Live()->DiceRollFileNextRoll, 1);
}

// Two copies on one data folder: the first records into the Events Log and the dice roll file,
// the second is kept out of both. It says so, records nothing for the rest of its run and
// shows its recording off, but the games it saves (the default game and Save As) keep what
// the user set, so that the next run records again. Turned on again while the first still
// holds the files, it is kept out again; once the first lets go, it records. A game saved while
// it was kept out names the roll file as this copy knew it then: when the first copy has
// recorded into it since, the game opens with the recorder off at roll 1, as for any changed
// file; when the first only held it, the game opens recording where this copy stood.
TEST_F(GameFileTest, ACopyKeptOutOfItsFilesByAnotherIsOffForItsRunAndItsGamesKeepTheSettings)
{
    const struct {
        const char* What;
        bool Records;               // the first copy writes into both files while it holds them
        std::int32_t ModeReopened;  // the recorder of the saved game when it is opened again
        std::int32_t NextReopened;
        const char* ToldReopened;   // the box at that opening
    } rows[] = {
        {"the first copy records into both files", true, RecorderOff, 1, "Altered Dice Roll File"},
        {"the first copy only holds their locks", false, RecorderRecord, 3, nullptr},
    };
    // This copy records into neither file: both show off.
    const auto expectRecordingOff = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Logs.EventsLogOn, 0);
        EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        ResetAllState();
        Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
        const std::string rolls = PathOf("run.rol"), events = PathOf("Events Log.txt");
        Write(rolls, Bytes{140, 36});
        fs::last_write_time(rolls, fs::last_write_time(rolls) - std::chrono::seconds(10));
        fs::remove(events);
        fs::remove(EventsLogIndexFile());
        Core.EventsLogPath = events;
        Logs.EventsLogOn = FlagOn;
        ASSERT_TRUE(OpenDiceRollFile(rolls));
        DiceFiles.DiceRollFileMode = RecorderRecord;
        DiceFiles.DiceRollFileNextRoll = 3;
        Box.Shown.clear();

        AnotherCopy first = row.Records ? AnotherCopy([] {
            RecordDiceRollStep(6, 6);
            return AppendEventsLogLine("the first copy's line") && SaveDiceRollFile() &&
                   DiceFiles.DiceRollFileMode == RecorderRecord;
        })
                                        : AnotherCopy([&] { return TakeFileLock(events, true) && TakeFileLock(rolls); });
        ASSERT_TRUE(first.Holds());
        const Bytes rollsHeld = Read(rolls);
        const Bytes logHeld = Read(events);

        // This copy's next roll: both files refuse it, each once.
        EXPECT_FALSE(AppendEventsLogLine("    Roll 1"));
        RecordDiceRollStep(3, 4);
        EXPECT_TRUE(SaveDiceRollFile());
        EXPECT_FALSE(AppendEventsLogLine("    Roll 2"));
        ASSERT_EQ(Box.Shown.size(), 2u);
        for (const auto& shown : Box.Shown) EXPECT_NE(shown.Text.find("in use by another copy of Kolvarin"), std::string::npos);
        expectRecordingOff("once refused");
        EXPECT_EQ(Read(rolls), rollsHeld);
        EXPECT_EQ(Read(events), logHeld);
        // What the first copy records is shown here as it comes, without another word.
        EXPECT_TRUE(UpdateDiceRollFile());
        EXPECT_EQ(DiceFiles.DiceRollBytes, rollsHeld);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 3);
        EXPECT_EQ(Box.Shown.size(), 2u);

        // Both saves keep the user's settings; the run goes on without recording.
        ASSERT_TRUE(SaveDefaultGame());
        std::string saveAs = PathOf("named.crp");
        ASSERT_TRUE(SaveGame(saveAs));
        for (const std::string& saved : {PathOf("default.crp"), saveAs}) {
            SCOPED_TRACE(saved);
            GameFileImage image;
            ASSERT_NO_FATAL_FAILURE(Decode(saved, image));
            EXPECT_NE(image.EventsLogOn, 0);
            EXPECT_EQ(image.DiceRollFileMode, RecorderRecord);
            EXPECT_EQ(image.DiceRollFileNextRoll, 3);
        }
        expectRecordingOff("after both saves");

        // Turned on again while the first copy holds them: kept out again, and told.
        Box.Shown.clear();
        EXPECT_FALSE(PressRecorderButton(RecorderRecord));
        Logs.EventsLogOn = FlagOn;
        EXPECT_FALSE(AppendEventsLogLine("    Roll 3"));
        EXPECT_EQ(Box.Shown.size(), 2u);
        expectRecordingOff("turned on again");
        ASSERT_TRUE(SaveGame(saveAs));
        {
            GameFileImage image;
            ASSERT_NO_FATAL_FAILURE(Decode(saveAs, image));
            EXPECT_NE(image.EventsLogOn, 0);
            EXPECT_EQ(image.DiceRollFileMode, RecorderRecord);
        }

        // The first copy ends: the saved game opens recording again.
        first.LetGo();
        Box.Shown.clear();
        ASSERT_EQ(OpenGame(saveAs), -1);
        EXPECT_NE(Logs.EventsLogOn, 0);
        EXPECT_EQ(DiceFiles.DiceRollFileMode, row.ModeReopened);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, row.NextReopened);
        const std::vector<std::string> titles = Box.Titles();
        EXPECT_EQ(titles, row.ToldReopened ? std::vector<std::string>{row.ToldReopened} : std::vector<std::string>{});
        EXPECT_TRUE(AppendEventsLogLine("    Roll 4"));
        EXPECT_NE(Logs.EventsLogOn, 0);
        if (row.ModeReopened == RecorderRecord) {
            RecordDiceRollStep(3, 4);
            EXPECT_TRUE(SaveDiceRollFile());
            EXPECT_EQ(Read(rolls), (Bytes{140, 36, DiceRollCode(3, 4)}));
        }
        CloseDiceRollFile();
        CloseEventsLog();
        ResetAllState();
    }
}

// A game saved names the dice roll file with its date as this copy knows it: when another
// program changed the file since this copy read it (and nothing here has looked since), the
// game opens with the file reported as changed and the recorder off at roll 1, not recording
// where this copy stood in rolls the file no longer holds.
TEST_F(GameFileTest, ADiceRollFileChangedSinceThisCopyReadItOpensAsChanged)
{
    std::string rolls = PathOf("run.rol");
    Write(rolls, Bytes{140, 36, 200});
    fs::last_write_time(rolls, fs::last_write_time(rolls) - std::chrono::seconds(10));
    ASSERT_TRUE(OpenDiceRollFile(rolls));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 4;
    std::ofstream(rolls, std::ios::binary | std::ios::app).put(static_cast<char>(216));   // another program adds a roll
    std::string path = PathOf("recording.crp");
    ASSERT_TRUE(SaveGame(path));
    ASSERT_EQ(OpenGame(path), -1);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Altered Dice Roll File");
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
    EXPECT_EQ(DiceRollFileRollCount(), 4);

    // Saved again now that this copy has read it, it opens as it was saved.
    DiceFiles.DiceRollFileMode = RecorderRecord;
    DiceFiles.DiceRollFileNextRoll = 5;
    ASSERT_TRUE(SaveGame(path));
    Box.Shown.clear();
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_TRUE(Box.Shown.empty());
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderRecord);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);
}

TEST_F(GameFileTest, OnlyTheDefaultGameBringsItsWindowLayout)
{
    Edit([&](GameFileImage& g) { g.BankrollWindow = {-1, 100, 200, 3000, 4000}; });
    Edit([&](GameFileImage& g) { g.SavedTableViews[0] = {800, 30, 10, 20}; });
    Edit([&](GameFileImage& g) { g.MainWindow.KeyInBetAmountsChecked = FlagOn; });
    std::string named = PathOf("named.crp"), fallback = PathOf("default.crp");
    ASSERT_TRUE(SaveGame(named));
    ASSERT_TRUE(SaveGame(fallback));
    Edit([&](GameFileImage& g) { g.BankrollWindow = {}; });
    Edit([&](GameFileImage& g) { g.SavedTableViews[0] = {}; });
    Edit([&](GameFileImage& g) { g.MainWindow.KeyInBetAmountsChecked = FlagOff; });
    int restored = 0, applied = 0;
    GameFileHooks hooks;
    hooks.RestoreWindowLayout = [&](const GameFileImage&) { ++restored; };
    hooks.ApplyMainWindowOptions = [&](const GameFileImage&) { ++applied; };
    InstallGameFileHooks(hooks);

    ASSERT_EQ(OpenGame(named), -1);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Live()->BankrollWindow.Open, 0);
    EXPECT_EQ(Live()->SavedTableViews[0].TableSize, 0);
    EXPECT_EQ(Live()->MainWindow.KeyInBetAmountsChecked, FlagOn);   // record 413 always comes

    ASSERT_EQ(OpenGame(fallback), -1);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Live()->BankrollWindow.Width, 4000);
    EXPECT_EQ(Live()->SavedTableViews[0].TableSize, 800);
}

TEST_F(GameFileTest, StartupOpensTheCommandLineGameOrTheDefault)
{
    std::string named = PathOf("Friday Game.crp");
    Game.PlayerNames[2] = "Bo";
    ASSERT_TRUE(SaveGame(named));
    Game.PlayerNames[2] = "Cy";
    ASSERT_TRUE(SaveDefaultGame());
    EXPECT_TRUE(fs::exists(Folder / "default.crp"));

    int fresh = 0;
    Game.PlayerNames[2].clear();
    EXPECT_TRUE(OpenStartupGame("  \"" + named + "\" ", [&] { ++fresh; }));
    EXPECT_EQ(Game.PlayerNames[2], "Bo");
    EXPECT_TRUE(Box.Shown.empty());

    // A damaged game named on the command line: its own message, then start-up's, then the default game.
    std::string damaged = PathOf("damaged.crp");
    Write(damaged, Bytes(300, 'K'));
    EXPECT_TRUE(OpenStartupGame(damaged, [&] { ++fresh; }));
    ASSERT_EQ(Box.Shown.size(), 2u);
    EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
    EXPECT_NE(Box.Shown[1].Text.find("This is not recognized as a Kolvarin game filename."), std::string::npos);
    EXPECT_EQ(Game.PlayerNames[2], "Cy");
    EXPECT_EQ(fresh, 0);
}

// A default game refused at start-up is moved aside, under a name that never replaces an
// earlier one, and the exit's save then writes a new default game beside it.
TEST_F(GameFileTest, ADefaultGameRefusedAtStartupIsMovedAsideAndNeverWrittenOver)
{
    const std::string defaultGame = PathOf("default.crp");
    Game.PlayerNames[2] = "Cy";
    ASSERT_TRUE(SaveDefaultGame());
    Bytes damaged = Read(defaultGame);
    std::int32_t seven = 7;
    std::memcpy(damaged.data() + 4 * 256 + 5 * 4, &seven, 4);   // the point 7
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Write(defaultGame, damaged);
        Box.Shown.clear();
        int fresh = 0;
        EXPECT_FALSE(OpenStartupGame("", [&] { ++fresh; }));
        EXPECT_EQ(fresh, 1);
        const std::string kept = PathOf(start == 1 ? "default (could not be opened).crp" : "default (could not be opened 2).crp");
        EXPECT_FALSE(fs::exists(defaultGame));
        EXPECT_TRUE(Read(kept) == damaged);
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
        EXPECT_NE(Box.Shown[0].Text.find("It may be corrupted"), std::string::npos) << Box.Shown[0].Text;
        EXPECT_NE(Box.Shown[0].Text.find("\r\rThe file was kept, so that nothing in it is lost, as:\r\r" + kept), std::string::npos)
            << Box.Shown[0].Text;
        ASSERT_TRUE(SaveDefaultGame());
        EXPECT_TRUE(Read(kept) == damaged);
    }
    // A game named on the command line and refused stays where it is.
    const std::string named = PathOf("named.crp");
    Write(named, damaged);
    OpenStartupGame(named, [] {});
    EXPECT_TRUE(fs::exists(named));
    EXPECT_FALSE(fs::exists(PathOf("named (could not be opened).crp")));
}

TEST_F(GameFileTest, ChangedProbabilityTableTravelsOnlyWithTheDefaultGame)
{
    Dice.ProbabilityModified = FlagOn;
    Dice.ProbabilityTable[3][1].Value = 4321;
    std::string named = PathOf("named.crp");
    ASSERT_TRUE(SaveGame(named));
    EXPECT_FALSE(fs::exists(Folder / "default.prb"));
    Bytes b = Read(named);
    EXPECT_EQ(std::string(b.begin() + 6 * 256, b.begin() + 7 * 256), std::string(256, ' '));   // record 7 empty

    std::string fallback = PathOf("default.crp");
    ASSERT_TRUE(SaveGame(fallback));
    const std::string written = Core.DataFolder + "default.prb";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_EQ(Dice.ProbabilityModified, 0);
    EXPECT_EQ(Dice.ProbabilityFilePath, written);
    b = Read(fallback);
    EXPECT_EQ(std::string(b.begin() + 6 * 256, b.begin() + 6 * 256 + written.size()), written);
    EXPECT_NE(b[6 * 256 + 200], ' ');   // with its file date

    // Opening the default game brings the table back from its file.
    Dice.ProbabilityTable[3][1].Value = 1;
    Dice.ProbabilityFilePath.clear();
    ASSERT_EQ(OpenGame(fallback), -1);
    EXPECT_TRUE(Box.Shown.empty());
    EXPECT_EQ(Dice.ProbabilityTable[3][1].Value, 4321);
    EXPECT_EQ(Dice.ProbabilityFilePath, written);
}

TEST_F(GameFileTest, SaveIntoAMissingFolderIsReportedAndChangesNothing)
{
    std::string path = PathOf("gone/game.crp");
    GameFiles.GameFilePath = "/somewhere/else.crp";
    Game.GameModified = FlagOn;
    EXPECT_FALSE(SaveGame(path));
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(GameFiles.GameFilePath, "/somewhere/else.crp");
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Flags, 513);
    EXPECT_NE(Box.Shown[0].Text.find(path), std::string::npos);
}

// A game saved under the longest name a folder allows opens again, and its save leaves
// nothing else in the folder.
TEST_F(GameFileTest, AGameUnderTheLongestNameSavesAndOpens)
{
    Edit([](GameFileImage& g) { g.PlayerNames[3] = "Long Name"; });
    for (const LongName& row : LongFileNames(".crp")) {
        SCOPED_TRACE(row.what);
        std::string path = PathOf(row.name);
        Game.GameModified = FlagOn;
        ASSERT_TRUE(SaveGame(path)) << (Box.Shown.empty() ? "" : Box.Shown.back().Text);
        EXPECT_TRUE(Box.Shown.empty());
        EXPECT_EQ(Game.GameModified, 0);
        EXPECT_EQ(GameFiles.GameFilePath, path);
        ASSERT_TRUE(SaveGame(path)) << "written over";
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{row.name});
        ResetAllState();
        Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
        ASSERT_EQ(OpenGame(path), -1) << Game.LastErrorText;
        EXPECT_TRUE(Box.Shown.empty());
        EXPECT_EQ(Game.PlayerNames[3], "Long Name");
        fs::remove(path);
    }
}

TEST_F(GameFileTest, RefusedOpenRecordsTheReasonAsARunTimeError)
{
    std::string path = PathOf("short.crp");
    ASSERT_TRUE(SaveGame(path));
    Bytes b = Read(path);
    b.resize(300 * 256);
    Write(path, b);
    EXPECT_EQ(OpenGame(path), 0);
    EXPECT_EQ(Game.LastErrorText,
              "the file ends before record 301 (a long record); it is truncated, Error #321\r occurred, at: Open Game");
}

TEST_F(GameFileTest, AFailingServiceDuringTheOpeningIsRecordedAndReported)
{
    std::string path = PathOf("game.crp");
    ASSERT_TRUE(SaveGame(path));
    GameFileHooks hooks;
    hooks.AfterOpen = [] { throw RunTimeError(ErrDeviceIo); };
    InstallGameFileHooks(hooks);
    EXPECT_EQ(OpenGame(path), 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Kolvarin Game File");
    EXPECT_EQ(Game.LastErrorText, "Device I/O error, Error #57\r occurred, at: Open Game");
}

TEST_F(GameFileTest, PayoffEditorPlaceTravelsWithTheGame)
{
    Configure.PayoffEditorPosition = {136, 40};
    std::string path = PathOf("editor.crp");
    ASSERT_TRUE(SaveGame(path));
    ResetAllState();
    Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(Configure.PayoffEditorPosition, (std::array<std::int32_t, 2>{136, 40}));
}

// A field of the file holds a fixed number of bytes, and texts count characters: a text of
// the Windows-1252 code page's characters goes in one byte a character, any other in UTF-8.
// A text the field cannot keep whole is cut after the last character it can, never inside
// one, and the save says which texts were cut and what each now reads; a text that fits
// goes whole and without a word. Latin, code-page-only and Japanese texts, each the longest
// that fits and one character more.
TEST_F(GameFileTest, ATextPastItsFieldIsCutAfterAWholeCharacterAndTheSaveSaysSo)
{
    Game.PlayerNames[2] = "Ann";
    struct Field {
        const char* what;   // as the save names it
        std::size_t bytes;  // the field's width
        bool file;          // a file the game names only while it exists
        std::function<void(const std::string&)> set;
        std::function<std::string(const GameFileImage&)> stored;
    };
    const Field fields[] = {
        {"The dice roll file", 200, true, [](const std::string& t) { DiceFiles.DiceRollFilePath = t; },
         [](const GameFileImage& g) { return g.DiceRollFilePath; }},
        {"Ann's auto-bet file", 200, true, [](const std::string& t) { AutoBet.AutoBetFileNames[2] = t; },
         [](const GameFileImage& g) { return g.AutoBetFileNames[2]; }},
        {"Ann's auto-bet output file", 200, false, [](const std::string& t) { AutoBetEditor.AutoBetOutputFile[2] = t; },
         [](const GameFileImage& g) { return g.AutoBetOutputFile[2]; }},
        {"Ann's Sessions Log", 200, false, [](const std::string& t) { Sessions.SessionsLogPaths[2] = t; },
         [](const GameFileImage& g) { return g.SessionsLogPaths[2]; }},
        {"Ann's CheckStack #7 name", 256, false, [](const std::string& t) { Game.CheckStackNames[SeatSlotIndex(2, 7)] = t; },
         [](const GameFileImage& g) { return g.CheckStackNames[SeatSlotIndex(2, 7)]; }},
    };
    struct Letter {
        const char* name;
        std::string utf8;
        bool inCodePage;
    };
    const Letter letters[] = {{"Latin", "\xC3\xBC", true}, {"code page only", "\xE2\x82\xAC", true}, {"Japanese", "\xE6\x97\xA5", false}};
    // A path in the test's folder, a character a vector element: n letters, 60 to a folder.
    const auto charactersOf = [&](const std::string& letter, int n) {
        std::vector<std::string> chars;
        for (char c : Folder.string() + "/") chars.emplace_back(1, c);
        for (int k = 0; k < n; ++k) {
            if (k > 0 && k % 60 == 0) chars.emplace_back("/");
            chars.push_back(letter);
        }
        return chars;
    };
    const auto join = [](const std::vector<std::string>& chars, std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count && k < chars.size(); ++k) text += chars[k];
        return text;
    };
    // How many characters a field keeps: n of the code page's, or those whose UTF-8 fits n bytes.
    const auto keptCountOf = [&](const std::vector<std::string>& chars, bool inCodePage, std::size_t bytes) {
        if (inCodePage) return std::min(bytes, chars.size());
        std::size_t count = 0;
        while (count < chars.size() && join(chars, count + 1).size() <= bytes) ++count;
        return count;
    };
    const auto keptOf = [&](const std::vector<std::string>& chars, bool inCodePage, std::size_t bytes) {
        return join(chars, keptCountOf(chars, inCodePage, bytes));
    };
    for (const Field& field : fields) {
        for (const Letter& letter : letters) {
            // The most letters a path the field keeps whole can have: those among the characters
            // it keeps of a path with more letters than the field has bytes.
            const std::vector<std::string> tooLong = charactersOf(letter.utf8, static_cast<int>(field.bytes) + 1);
            const auto keptEnd = tooLong.begin() + static_cast<std::ptrdiff_t>(keptCountOf(tooLong, letter.inCodePage, field.bytes));
            const int longest = static_cast<int>(std::count(tooLong.begin(), keptEnd, letter.utf8));
            for (int n : {longest, longest + 1}) {
                SCOPED_TRACE(std::string(field.what) + ", " + letter.name + ", " + std::to_string(n) + " letters");
                const std::vector<std::string> chars = charactersOf(letter.utf8, n);
                const std::string text = join(chars, chars.size());
                const std::string kept = keptOf(chars, letter.inCodePage, field.bytes);
                if (field.file) {
                    fs::create_directories(fs::path(text).parent_path());
                    WriteText(text, "bet 5 on field\n");
                }
                field.set(text);
                Box.Shown.clear();
                std::string path = PathOf("texts.crp");
                ASSERT_TRUE(SaveGame(path));
                auto image = Live();
                ASSERT_NO_FATAL_FAILURE(Decode(path, *image));
                EXPECT_EQ(field.stored(*image), kept);
                if (n == longest) {
                    EXPECT_EQ(kept, text);
                    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown[0].Text;
                } else {
                    ASSERT_EQ(Box.Shown.size(), 1u);
                    EXPECT_EQ(Box.Shown[0].Title, "Texts Cut Short");
                    EXPECT_EQ(Box.Shown[0].Text, std::string("These texts are longer than the game file can hold, and were saved cut short:\r\r") +
                                                     field.what + ":\r" + text + "\r" + "kept as:\r" + kept + "\r\r" +
                                                     "A path cut short names no file when the game is opened again: a shorter "
                                                     "folder or file name keeps it whole.");
                }
                field.set("");
            }
        }
    }
}

// The Events Log and a seat's Sessions Log at their usual places in a data folder deep enough
// that their paths pass the field: the file keeps them as empty texts, which open as those
// places, so they come back whole, and neither the save nor the opening has anything to say.
TEST_F(GameFileTest, LogsAtTheirUsualPlacesInADeepDataFolderComeBackWhole)
{
    std::string deep = Folder.string();
    for (int i = 0; i < 3; ++i) deep += "/" + RepeatText("\xE6\x97\xA5", 25);
    fs::create_directories(deep);
    Core.DataFolder = deep + "/";
    const std::string name = "\xE6\x97\xA5\xE6\x9C\xAC Zo\xC3\xAB";
    Edit([&](GameFileImage& g) { g.PlayerNames[2] = name; });
    const std::string log = DefaultSessionsLogPath(name), events = DefaultEventsLogFile();
    ASSERT_GT(log.size(), 200u);
    Sessions.SessionsLogPaths[2] = log;
    Core.EventsLogPath = events;
    WriteText(events, "log\n");
    std::string path = PathOf("deep.crp");
    ASSERT_TRUE(SaveGame(path));
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown[0].Text;

    Sessions.SessionsLogPaths[2] = Core.EventsLogPath = PathOf("elsewhere");
    ASSERT_EQ(OpenGame(path), -1) << Game.LastErrorText;
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown[0].Title << ": " << Box.Shown[0].Text;
    EXPECT_EQ(Sessions.SessionsLogPaths[2], log);
    EXPECT_EQ(Core.EventsLogPath, events);
}
