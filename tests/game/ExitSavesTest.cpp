// What the exit writes when the system ends the program and nobody can answer its questions:
// nothing waits, the user's own files stay as they were saved, and what the questions would
// have asked about (changed scripts, a changed probability table, a changed named game) is in
// files the default game names, so the next start opens it as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/ScriptFiles.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "game/ExitSaves.h"
#include "game/FileDialog.h"
#include "game/GameFile.h"
#include "game/Seats.h"
#include "game/StateReset.h"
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
    void TearDown() override { ResetAllState(); }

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

} // namespace
