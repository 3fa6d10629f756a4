/*
 * Runs short auto-bet scripts, for the most part as seat 3, and checks what their action
 * statements leave behind in files and in the global game, dice and editor state. The fixture
 * points the data and program folders at a temporary folder, so names given in a script resolve
 * there. State outlives a single Run: an output file opened or a permission withdrawn in one run
 * still counts in the next. A refused action must leave the earlier state as it was, and where a
 * refusal is tested with a statement after it, that statement must still run.
 */
#include "RuntimeTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/CoreState.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/Sessions.h"
#include "logs/SessionsState.h"
#include "stats/RollOver.h"
#include "support/NotAFile.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that the CR LF line ends are compared exactly as written. A file that cannot
// be opened gives an empty string, not a failure.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The base SetUp runs first and the folders and bankrolls are set on top of it. Seats 1 to 4 get
// their statistics from 500 dollars, which gives the ATM tests a known start.
class Actions : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Temp = std::make_unique<TempFolder>("runtime");
        Core.DataFolder = Temp->Slashed();
        Core.ProgramFolder = Temp->Slashed();
        Core.EventsLogPath = Temp->Slashed() + "Events Log.txt";
        for (SeatIndex seat = 1; seat <= 4; ++seat) SetSeatBankrollStatistics(seat, Dollars(500));
    }
    // One byte stands for one roll, so count is both the number of rolls and the file size. An
    // existing file of that name is replaced, and passing another code makes a file whose every
    // byte is that value.
    std::string WriteRolls(const std::string& name, std::size_t count, std::uint8_t code = DiceRollCode(3, 4))
    {
        const std::string path = Temp->Slashed() + name;
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < count; ++i) out.put(static_cast<char>(code));
        return path;
    }
    std::unique_ptr<TempFolder> Temp;
};

TEST_F(Actions, OutputFilesAppendLinesInTheDataFolder)
{
    // The second output line is expected as a blank and a tab, although the script gave chr$(9)
    // alone; each line ends in CR LF.
    Run({"open/append file for output \"out.txt\"", "output to file \"one\"", "output to file chr$(9)"});
    const fs::path out = Temp->Path() / "out.txt";
    EXPECT_EQ(FileText(out), "one\r\n \t\r\n");
    // Opening for appending keeps what is there; opening to clear empties the file.
    Run({"open/append file for output \"out.txt\"", "output to file \"two\""});
    EXPECT_EQ(FileText(out), "one\r\n \t\r\ntwo\r\n");
    Run({"open/clear file for output \"out.txt\"", "output to file \"three\""});
    EXPECT_EQ(FileText(out), "three\r\n");
}

TEST_F(Actions, OutputFileNamesWithAFolderAreRefused)
{
    // The names climb out of the folder, are absolute, go into a subfolder, are the parent itself
    // or hold backslashes. They are tried with open/clear, which would create or empty the target
    // if one got through; the two checks after the loop look for such files.
    for (const char* name : {"../escape.txt", "/tmp/abs.txt", "sub/x.txt", "..", "a\\\\b.txt"}) {
        // Cleared for each name, so the message found below belongs to this name and not to the
        // one before.
        Game.LastErrorText.clear();
        Run({std::string("open/clear file for output \"") + name + "\"", "output to file \"x\"", "cs1 = 1"});
        EXPECT_TRUE(AutoBetEditor.AutoBetOutputFile[3].empty()) << name;
        EXPECT_NE(Game.LastErrorText.find("occurred, at: Auto-bet TakeAction"), std::string::npos) << name;
        EXPECT_EQ(CheckStack(3, 1), 1) << name;   // the script goes on
    }
    EXPECT_FALSE(fs::exists(Temp->Path().parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/abs.txt"));
}

// An output file whose name holds no regular file (a named pipe, which would wait for a reader;
// a device; a socket; a folder) is refused as a file that cannot be written, waited on by
// neither the opening nor the writing, and left as it is; the script goes on.
TEST_F(Actions, AnOutputFileThatIsNoRegularFileIsRefusedAndNeverWaitedOn)
{
    const std::string path = Temp->Slashed() + "out.txt";
    for (NotAFile kind : EveryKindOfNotAFile())
        for (const char* open : {"open/append file for output \"out.txt\"", "open/clear file for output \"out.txt\""}) {
            SCOPED_TRACE(std::string(open) + ", the name holding " + NameOf(kind));
            // The pass before left something of another kind under this name, possibly a folder,
            // and it has to go before the next kind can be made there.
            fs::remove_all(path);
            std::string error;
            ASSERT_TRUE(MakeNotAFile(kind, path, error)) << error;
            Game.LastErrorText.clear();
            // cs1 of seat 3 is kept in BetAmounts under slot 101, that is 100 plus its number. It
            // is zeroed because the pass before left 1 there, which would otherwise satisfy the
            // check that the script went on.
            Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(3, 101))] = 0;
            {
                // The inner block keeps the guard to the run alone; the checks after it are not
                // timed.
                const HangGuard guard(std::string(open) + " at " + NameOf(kind));
                Run({open, "output to file \"x\"", "cs1 = 1"});
            }
            EXPECT_TRUE(AutoBetEditor.AutoBetOutputFile[3].empty());
            EXPECT_NE(Game.LastErrorText.find("Path/File access error, Error #75\r occurred, at: Auto-bet TakeAction"),
                      std::string::npos)
                << Game.LastErrorText;
            EXPECT_EQ(CheckStack(3, 1), 1);   // the script goes on
            EXPECT_EQ(WhatStandsAt(path), WhatWasMade(kind));
        }
    // A file that was one as it was opened, and is a pipe as a line goes to it.
    fs::remove_all(path);
    // The seat's entry keeps the path of the open file from one run to the next, which lets the
    // test replace the file between opening and writing.
    Run({"open/append file for output \"out.txt\""});
    ASSERT_EQ(AutoBetEditor.AutoBetOutputFile[3], path);
    fs::remove(path);
    std::string error;
    ASSERT_TRUE(MakeNotAFile(NotAFile::Pipe, path, error)) << error;
    Game.LastErrorText.clear();
    {
        const HangGuard guard("output to file at a named pipe");
        // Only the writing statement is run, so the refusal has to come from the writing itself;
        // the check made at the opening saw a regular file.
        Run({"output to file \"x\""});
    }
    EXPECT_NE(Game.LastErrorText.find("Path/File access error"), std::string::npos) << Game.LastErrorText;
    EXPECT_EQ(WhatStandsAt(path), WhatWasMade(NotAFile::Pipe));
}

TEST_F(Actions, OutputWithoutAnOpenFileIsAStepMessage)
{
    GatherStepsOfSeat(3);
    Run({"output to file \"x\""});
    EXPECT_EQ(Steps, std::vector<std::string>{"No action taken.|Output file not open."});
}

TEST_F(Actions, NewSessionNeedsPermissionAndRestartsTheProgramOnce)
{
    // The 5 is a marker: a new session clears this count to 0, so it tells whether one was
    // started.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 5;
    AutoBetEditor.AutoBetAllowNewSessions[3] = 0;
    RunSeats({{2, {"cs1 = cs1 + 1"}}, {3, {"start new session"}}});
    EXPECT_EQ(Game.RollEventCounts[SeatPeriodIndex(0, 2)], 5);
    EXPECT_EQ(CheckStack(2, 1), 1);
    AutoBetEditor.AutoBetAllowNewSessions[3] = -1;
    // Seat 2's cs1 is 1 from the first run. It becomes 2 here, the new session restarts the
    // program with the css kept, and it becomes 3. Seat 3 then meets its statement again; were
    // that obeyed too, the count would go past 3.
    RunSeats({{2, {"cs1 = cs1 + 1"}}, {3, {"start new session (preserve css)"}}});
    EXPECT_EQ(Game.RollEventCounts[SeatPeriodIndex(0, 2)], 0);
    // Seat 2's script ran again in the new session; the second new session is not started.
    EXPECT_EQ(CheckStack(2, 1), 3);
}

TEST_F(Actions, PassingTheDiceIsTheShootersOrNeedsPermission)
{
    // Seat 3 runs the script, so with seat 1 as shooter the statement acts for another player and
    // is refused. Once seat 3 is the shooter itself it needs no permission; the test leaves open
    // who gets the dice next.
    Game.Shooter = 1;
    Run({"pass the dice"});
    EXPECT_EQ(Game.Shooter, 1);
    Game.Shooter = 3;
    Run({"pass the dice"});
    EXPECT_NE(Game.Shooter, 3);
}

TEST_F(Actions, StopInHyperDriveLeavesItsReason)
{
    Game.HyperDriveActive = -1;
    Run({"stop autoroll/hyperdrive"});
    EXPECT_EQ(Game.AutoRollStopReason, "Stopped by Auto-Bet command.");
}

TEST_F(Actions, MessagesFollowTheNoticeMaskAndQuestionsTheirAnswer)
{
    ScriptedMessageBox box;
    // The same kind of message is hidden with a mask of 0 and shown with a mask of 8, so the
    // second run needs the mask changed first.
    Core.NoticeMask = 0;
    Run({"show message \"hidden\""});
    EXPECT_TRUE(box.Shown.empty());
    Core.NoticeMask = 8;
    box.Answer(AnswerYes);
    // The script sees the answer as a number: Yes is 6, so cs1 becomes 1 only if the answer given
    // to the box reaches the If.
    Run({"show message \"shown\"", "ask yes/no question \"Go?\"", "If answer = 6 Then cs1 = 1", "EndIf"});
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[0].Text, "shown");
    EXPECT_EQ(box.Shown[0].Title, "Auto-Bet (Cy)");
    EXPECT_EQ(box.Shown[0].Flags, 0x80001);
    EXPECT_EQ(box.Shown[0].HelpId, 550);
    EXPECT_EQ(box.Shown[1].Flags, 0x406);
    EXPECT_EQ(CheckStack(3, 1), 1);
}

TEST_F(Actions, DiceRollFilePlaybackChecksTheFileFirst)
{
    const std::string first = WriteRolls("first.rol", 200);
    ASSERT_TRUE(OpenDiceRollFile(first));
    // Roll 1000 lies beyond the 200 in the file, so the position is held at 201, just past the
    // last roll, and playback is still switched on.
    Run({"playback dice roll file from roll 1000"});
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 201);
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderPlay);
    // A file with a bad byte is refused and the open file stays.
    WriteRolls("bad.rol", 10, 3);
    // Ten bytes of value 3 are no valid rolls. The file is checked before the open one is given
    // up, so the path stays on the first file.
    Run({"playback dice roll file \"bad.rol\""});
    EXPECT_EQ(DiceFiles.DiceRollFilePath, first);
    // A missing file is refused without creating it.
    Run({"playback dice roll file \"missing.rol\""});
    EXPECT_FALSE(fs::exists(Temp->Path() / "missing.rol"));
    EXPECT_EQ(DiceFiles.DiceRollFilePath, first);
    WriteRolls("second.rol", 20);
    // The bare name is looked up in the data folder, and roll 5 lies within the 20 rolls, so it is
    // taken as given.
    Run({"playback dice roll file \"second.rol\" from roll 5"});
    EXPECT_EQ(DiceFiles.DiceRollFilePath, Temp->Slashed() + "second.rol");
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 5);
    Run({"deactivate dice roll file"});
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
    // Playback was switched off just before, so if the statement got through without permission
    // the mode would change from RecorderOff.
    AutoBetEditor.AutoBetAllowProbRollFiles[3] = 0;
    Run({"playback dice roll file"});
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
}

TEST_F(Actions, ProbabilityFilesMustBeProbabilityFiles)
{
    Temp->Touch("fake.prb", "not a probability file");
    Run({"activate probability file \"fake.prb\""});
    EXPECT_EQ(Dice.UseSkewedProbabilities, 0);
    // Without a file name the statement does switch the skewed probabilities on, which shows that
    // the 0 above came from refusing the fake file.
    Run({"activate probability file"});
    EXPECT_EQ(Dice.UseSkewedProbabilities, -1);
    Run({"deactivate probability file"});
    EXPECT_EQ(Dice.UseSkewedProbabilities, 0);
}

TEST_F(Actions, SoundsPlayOnlyFromTheFilesFoundAtStartUp)
{
    // The backend only records paths. Just one of the three names is in DiceSoundFiles, and it is
    // played from the temporary folder; the absolute path and the one that climbs out are not in
    // the list and never reach the backend.
    std::vector<std::string> played;
    InstallSoundBackend({[&](const std::string& path, bool) { played.push_back(path); }, [] {}});
    Core.DiceSoundFiles = {"1", "soft.dce"};
    Run({"play sound \"soft.dce\"", "play sound \"/etc/passwd\"", "play sound \"../x.win\""});
    // The backend holds a reference to the local vector, so it must be taken out before the test
    // returns.
    InstallSoundBackend({});
    EXPECT_EQ(played, std::vector<std::string>{Temp->Slashed() + "soft.dce"});
}

TEST_F(Actions, SwapExchangesAmountsAndNames)
{
    // Numbers and names are kept apart, so both forms of swap are tried: 10 and 25 change places,
    // and so do "a" and "b".
    Run({"cs1 = 10", "cs2 = 25", "csn1 = \"a\"", "csn2 = \"b\"", "swap cs1, cs2", "swap csn1, csn2"});
    EXPECT_EQ(CheckStack(3, 1), 25);
    EXPECT_EQ(CheckStack(3, 2), 10);
    EXPECT_EQ(CheckStackName(3, 1), "b");
    EXPECT_EQ(CheckStackName(3, 2), "a");
}

TEST_F(Actions, TheAtmMovesMoneyForTheRunningSeat)
{
    // A deposit takes money out of the seat's bankroll and a withdrawal puts it back, so the
    // bankroll goes down by 50 dollars and then returns to where it began.
    const Money before = Game.Bankroll[3];
    Run({"atm deposit 50"});
    const Money afterDeposit = Game.Bankroll[3];
    Run({"atm withdraw 50"});
    EXPECT_EQ(afterDeposit, before - Dollars(50));
    EXPECT_EQ(Game.Bankroll[3], before);
}

TEST_F(Actions, AnAtmAmountThatIsNotPositiveMovesNothing)
{
    const Money before = Game.Bankroll[3], invested = Game.BankrollInvested[3];
    // With its sign obeyed, a negative deposit would raise the bankroll and a negative withdrawal
    // would lower it. The amounts come as plain numbers, as an expression and as quoted text, and
    // in both word orders, because the sign is known only once the amount has been worked out. The
    // invested amount is compared as well, since it must not move either.
    const std::vector<std::vector<std::string>> scripts = {
        {"atm deposit -20000000"},
        {"atm withdraw -5000"},
        {"atm deposit 0", "atm withdraw 0"},
        {"deposit atm 0 - 900000000000000", "deposit atm 0 - 900000000000000"},
        {"withdraw atm \"-5000\""},
    };
    for (const std::vector<std::string>& script : scripts) {
        SCOPED_TRACE(script.front());
        Run(script);
        EXPECT_EQ(Game.Bankroll[3], before);
        EXPECT_EQ(Game.BankrollInvested[3], invested);
    }
}

}  // namespace
