// What the exit writes when the system ends the program and nobody can answer its questions:
// nothing waits, the user's own files stay as they were saved, and what the questions would
// have asked about (changed scripts, a changed probability table, a changed named game) is in
// files the default game names, so the next start opens it as it was left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollFile.h"
#include "game/ExitSaves.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/RollCycle.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExitSaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.DataFolder = Temp.Slashed();
    }
    // The hooks a test installs over its own locals go with it, whatever way it ended.
    void TearDown() override
    {
        InstallFileDialogPresenter(nullptr);
        InstallRollHooks({});
        ResetAllState();
    }

    // A seat with a script saved under the name (none for an empty name), then changed.
    void SeatWithScript(SeatIndex seat, const std::string& name, const std::string& file, bool changed)
    {
        Game.PlayerNames[seat] = name;
        ResetSeat(seat);
        AutoBet.ScriptLines[seat] = ScriptTextOf({name + "'s bets = 1"});
        if (!file.empty()) {
            AutoBet.AutoBetFileNames[seat] = Core.DataFolder + file;
            ASSERT_TRUE(SaveAutoBets(seat));
        }
        if (changed) {
            AutoBet.ScriptLines[seat] = ScriptTextOf({name + "'s bets = 2"});
            AutoBet.ScriptModified[seat] = FlagOn;
        }
    }

    TempFolder Temp{"exit-saves"};
};

TEST_F(ExitSaves, TheSystemsEndKeepsWhatTheQuestionsWouldHaveAskedAboutWhereTheNextStartFindsIt)
{
    ScriptedMessageBox box;
    int fileDialogs = 0;
    InstallFileDialogPresenter([&](const FileDialogRequest&) { ++fileDialogs; });
    SeatWithScript(1, "Ann", "ann.bet", true);       // saved, then changed
    SeatWithScript(2, "Bob", "", true);              // never saved
    SeatWithScript(3, "Cy", "cy.bet", false);        // saved as it is
    const std::string annsFile = ReadText(Temp.Path() / "ann.bet");
    // A named game, changed since it was saved; a probability table changed since its file.
    std::string named = Core.DataFolder + "mine.crp";
    ASSERT_TRUE(SaveGame(named));
    const std::string namedGame = ReadText(named);
    Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(777);
    Game.GameModified = FlagOn;
    Dice.ProbabilityModified = FlagOn;

    SaveAtSystemEnd();

    // Nobody was asked, and the user's own files are as they were saved.
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_EQ(ReadText(Temp.Path() / "ann.bet"), annsFile);
    EXPECT_EQ(ReadText(named), namedGame);
    // The changed scripts are kept under the seats' names; the one unchanged has no such file.
    EXPECT_FALSE(fs::exists(UnsavedScriptPath(3)));
    EXPECT_TRUE(fs::is_regular_file(Temp.Path() / "HotKeys.dta"));
    EXPECT_TRUE(fs::is_regular_file(Temp.Path() / "default.prb"));

    // The next start: the default game names the kept scripts and the kept table.
    ResetAllState();
    Core.DataFolder = Temp.Slashed();
    ASSERT_EQ(OpenGame(Core.DataFolder + "default.crp"), -1);
    EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(1, 0)], Dollars(777));
    EXPECT_EQ(Dice.ProbabilityFilePath, Core.DataFolder + "default.prb");
    EXPECT_EQ(AutoBet.AutoBetFileNames[1], Core.DataFolder + "Unsaved Auto-Bets (seat 1).bet");
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], Core.DataFolder + "Unsaved Auto-Bets (seat 2).bet");
    EXPECT_EQ(AutoBet.AutoBetFileNames[3], Core.DataFolder + "cy.bet");
    for (SeatIndex seat : {1, 2}) {
        ASSERT_EQ(OpenAutoBets(seat, AutoBet.AutoBetFileNames[seat]), -1);
        ASSERT_EQ(LineCount(AutoBet.ScriptLines[seat]), 1);
        EXPECT_EQ(AutoBet.ScriptLines[seat][1].Text, Game.PlayerNames[seat] + "'s bets = 2");
    }
    InstallFileDialogPresenter(nullptr);
}

TEST_F(ExitSaves, ABoxShownWhileNobodyCanAnswerWaitsForNobody)
{
    ScriptedMessageBox box;
    StopAskingTheUser();
    struct Row {
        std::int32_t Flags;
        std::int32_t Answer;   // the button that changes least
    };
    for (Row row : {Row{MbOk, AnswerOk}, Row{MbYes | MbNo | MbDefaultYes, AnswerNo},
                    Row{MbYes | MbNo | MbCancel | MbDefaultYes, AnswerCancel}, Row{MbOk | MbCancel, AnswerCancel}}) {
        EXPECT_EQ(AskUser("Replace the file?", "Save", 0, row.Flags), row.Answer) << row.Flags;
        EXPECT_EQ(AskUserEvenInHyperDrive("Replace the file?", "Save", 0, row.Flags), row.Answer) << row.Flags;
    }
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_EQ(ShowFileDialog({"Save Session File As", {"Session files (*.crp)"}, 105}), AnswerCancel);
    EXPECT_EQ(AskSystemQuestion("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active"), AnswerNo);
}

// The program ends while the dice of a roll are in the air (the window system's library ends it
// from inside the animation's events): the game saved then, the roll file and the Events Log
// agree, none of them holding that roll, whether the dice are recorded or played from the file.
TEST_F(ExitSaves, AnEndWhileTheDiceAreInTheAirSavesWhatTheFilesHold)
{
    struct Row {
        const char* Mode;
        std::int32_t Recorder;
    };
    constexpr std::int32_t RollsBefore = 4;
    for (const Row row : {Row{"recording", RecorderRecord}, Row{"playing back", RecorderPlay}}) {
        SCOPED_TRACE(row.Mode);
        ResetAllState();
        TempFolder temp("exit-in-the-air");
        Core.DataFolder = temp.Slashed();
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        Logs.EventsLogOn = Logs.RecordRolls = Logs.RecordBankrollChanges = FlagOn;
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
        Game.CurrentPlayer = Game.Shooter = Dice.OriginalShooter = 1;
        Game.BetAmounts[SeatSlotIndex(1, 46)] = Dollars(5);
        Game.CurrentBetsTotal[1] = Dollars(5);
        AutoPlay.WinningBetRule[1] = AutoPlay.LosingBetRule[1] = 2;
        const std::string rolls = Core.DataFolder + "rolls.rol";
        if (row.Recorder == RecorderPlay) {
            std::ofstream file(rolls, std::ios::binary);
            for (std::int32_t roll = 1; roll <= 10; ++roll) file.put(static_cast<char>(DiceRollCode(roll % 6 + 1, 3)));
        }
        ASSERT_TRUE(OpenDiceRollFile(rolls));
        DiceFiles.DiceRollFileMode = row.Recorder;
        DiceFiles.DiceRollFileNextRoll = 1;

        std::string saved;                 // default.crp as the end left it
        std::uintmax_t recorded = 0;       // the roll file's rolls then
        std::string log;                   // the Events Log then
        std::int32_t die1 = 0, die2 = 0;   // the faces shown before the roll in the air
        RollHookSet hooks;
        hooks.AnimateDiceRoll = [&] {
            if (Game.RollEventCounts[SeatPeriodIndex(0, 2)] < RollsBefore) return;
            SaveAtSystemEndWhereItStands();
            saved = ReadText(Core.DataFolder + "default.crp");
            recorded = fs::file_size(rolls);
            log = ReadText(Core.EventsLogPath);
        };
        InstallRollHooks(hooks);
        for (std::int32_t roll = 1; roll <= RollsBefore; ++roll) RollDice();
        die1 = Game.Die1;
        die2 = Game.Die2;
        RollDice();
        InstallRollHooks({});
        CloseDiceRollFile();
        CloseEventsLog();
        ASSERT_FALSE(saved.empty()) << "the end did not save the game";

        GameFileImage image;
        CaptureGameImage(image);
        std::string error;
        ASSERT_TRUE(DecodeGameFile({reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size()}, image, error)) << error;
        EXPECT_EQ(image.RollEventCounts[SeatPeriodIndex(0, 2)], RollsBefore) << "the game's rolls";
        EXPECT_EQ(image.DiceRollFileNextRoll, RollsBefore + 1) << "the recorder's place";
        EXPECT_EQ(std::make_pair(image.Die1, image.Die2), std::make_pair(die1, die2)) << "the faces the game shows";
        EXPECT_EQ(recorded, row.Recorder == RecorderRecord ? RollsBefore : 10u) << "the roll file";
        std::istringstream lines(log);
        std::int32_t rollLines = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(" Roll #", 0) == 0) ++rollLines;
        EXPECT_EQ(rollLines, RollsBefore) << "the Events Log's rolls:\n" << log;
    }
}

} // namespace
