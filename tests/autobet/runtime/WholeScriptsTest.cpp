#include "RuntimeTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "dice/DiceState.h"
#include "game/RollCycle.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/Sessions.h"
#include "logs/SessionsState.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "platform/SafeFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class WholeScripts : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Temp = std::make_unique<TempFolder>("scripts");
        Core.DataFolder = Temp->Slashed();
        Core.EventsLogPath = Temp->Slashed() + "Events Log.txt";
        Game.PlayerNames = {};
        Game.PlayerNames[3] = "Cy";
        AutoBetEditor.AutoBetAllowNewSessions[3] = -1;
        SetSeatBankrollStatistics(3, Dollars(100));
        Game.Shooter = 3;
        Dice.OriginalShooter = 3;
        Game.CurrentPlayer = 3;
        AutoPlay.WinningBetRule[3] = 2;   // same bet, winnings to the rail
        AutoPlay.LosingBetRule[3] = 1;    // no bet
        // Seated as the table seats a player: the table's working states on the come-out.
        for (int slot = 0; slot <= 100; ++slot) {
            Game.WorksOnComeOut[SeatSlotIndex(3, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
            Game.WorkingState[SeatSlotIndex(3, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
        }
    }
    void PlayRolls(const std::vector<std::pair<int, int>>& rolls)
    {
        const std::string path = Temp->Slashed() + "fixed.rol";
        {
            std::ofstream out(path, std::ios::binary);
            for (const auto& [a, b] : rolls) out.put(static_cast<char>(DiceRollCode(a, b)));
        }
        ASSERT_TRUE(OpenDiceRollFile(path));
        DiceFiles.DiceRollFileMode = RecorderPlay;
        DiceFiles.DiceRollFileNextRoll = 1;
    }
    Money Bankroll() const { return Game.Bankroll[3]; }
    std::unique_ptr<TempFolder> Temp;
    ScriptedMessageBox Box;
};

// A Pass Line bettor who bets again after a loss and counts the rolls and the seven-outs,
// checked roll by roll against the bankroll worked out by hand.
TEST_F(WholeScripts, APassLineScriptOverAFixedSequence)
{
    Link({{3, {"If passline = 0 And point is not established Then", "  passline = 10", "EndIf", "cs1 = cs1 + 1",
               "If seven out Then", "  cs2 = cs2 + 1", "EndIf"}}});
    AutoBet.AutoBetOneShotRun = -1;
    AutoBetRun();
    AutoBet.AutoBetOneShotRun = 0;
    ASSERT_EQ(Bet(3, 43), Dollars(10));
    PlayRolls({{3, 4}, {2, 2}, {1, 5}, {2, 2}, {6, 6}, {3, 3}, {3, 4}});
    // 7 wins, 4 point, 6, 4 passes, 12 craps (bet again), 6 point, 7 seven-out.
    const std::vector<Money> expected = {110, 110, 110, 120, 110, 110, 100};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        RollDice();
        EXPECT_EQ(Bankroll(), Dollars(expected[k])) << "roll " << k + 1;
        EXPECT_EQ(CheckStack(3, 1), static_cast<double>(k + 2)) << "roll " << k + 1;
    }
    EXPECT_EQ(CheckStack(3, 2), 1);
    EXPECT_EQ(Bet(3, 43), Dollars(10));   // placed again after the seven-out
    EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
}

TEST_F(WholeScripts, ANewSessionFromAScriptWritesTheSessionsLog)
{
    Link({{3, {"If passline = 0 And point is not established Then", "  passline = 10", "EndIf",
               "cs1 = cs1 + 1", "If cs1 >= 3 Then", "  start new session", "EndIf"}}});
    Configure.BankrollInitMode[2] = 2;   // the bankroll carries forward
    AutoBet.AutoBetOneShotRun = -1;
    AutoBetRun();
    AutoBet.AutoBetOneShotRun = 0;
    PlayRolls({{3, 4}, {5, 6}, {1, 1}});
    RollDice();
    RollDice();   // the second roll of the session: the script starts a new one
    // A player whose log path is empty gets the usual one: the lower-cased name, so every
    // road to a player's log (new session, game file, file dialog) names the same file.
    const std::string log = Temp->Slashed() + "cy.slg";
    ASSERT_EQ(Sessions.SessionsLogPaths[3], log);
    std::int32_t count = 0;
    std::vector<SessionRecord> sessions;
    ASSERT_TRUE(ReadSessionsLog(log, count, sessions));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(fs::file_size(log), 512u);
    EXPECT_EQ(sessions[0][0], Dollars(2));          // rolls
    EXPECT_EQ(sessions[0][1], Dollars(2));          // two decisions
    EXPECT_EQ(sessions[0][2], Dollars(2));          // both won
    EXPECT_EQ(sessions[0][6], Dollars(20));         // $ won
    EXPECT_EQ(sessions[0][11], Dollars(120));       // ending bankroll
    EXPECT_EQ(Game.RollEventCounts[SeatPeriodIndex(0, 2)], 0);
    EXPECT_EQ(Game.Bankroll[3], Dollars(120));
    EXPECT_EQ(Bet(3, 43), Dollars(10));             // the script ran again in the new session
}

class SessionsLogFile : public WholeScripts {};

TEST_F(SessionsLogFile, NothingIsWrittenBeforeTheFirstRoll)
{
    StartNewSession(-1, 0, -1, 0);
    EXPECT_FALSE(fs::exists(Temp->Path() / "cy.slg"));
    EXPECT_FALSE(fs::exists(Temp->Path() / "Cy.slg"));
}

TEST_F(SessionsLogFile, HouseAdvantageFigureAndStaleRecords)
{
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 3;
    const int g = SeatPeriodIndex(3, 2);
    Stats.BetDecisionStats[BetStatIndex(g, 43, 2)] = Dollars(300);
    Stats.BetLossStats[BetStatIndex(g, 43, 2)] = Dollars(45) / 10;
    const SessionRecord r = BuildSessionRecord(3);
    EXPECT_EQ(r[8], -Dollars(45) / 10);
    EXPECT_EQ(r[9], -Dollars(15) / 10);
    // A log of five sessions after two were removed: count 3, six records.
    const std::string log = Temp->Slashed() + "old.slg";
    {
        std::vector<char> bytes(6 * 256, 0);
        std::string header = "Kolvarin Sessions Log, Data Format 5.0";
        std::copy(header.begin(), header.end(), bytes.begin());
        bytes[92] = 3;
        bytes[5 * 256] = 77;   // a stale record 6
        std::ofstream(log, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Sessions.SessionsLogPaths[3] = log;
    ASSERT_TRUE(WriteSessionRecord(3));
    std::int32_t count = 0;
    std::vector<SessionRecord> sessions;
    ASSERT_TRUE(ReadSessionsLog(log, count, sessions));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(sessions[3][5], Dollars(300));
    EXPECT_EQ(fs::file_size(log), 6u * 256u);
}

TEST_F(SessionsLogFile, ALogWhoseCountItCannotHoldIsLeftAlone)
{
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 3;
    const std::string log = Temp->Slashed() + "broken.slg";
    {
        std::vector<char> bytes(256, 0);
        bytes[92] = 9;   // nine sessions in a file of one record
        std::ofstream(log, std::ios::binary).write(bytes.data(), 256);
    }
    Sessions.SessionsLogPaths[3] = log;
    EXPECT_FALSE(WriteSessionRecord(3));
    EXPECT_EQ(fs::file_size(log), 256u);
    EXPECT_NE(Game.LastErrorText.find("WriteSessionRecord"), std::string::npos);
}

TEST_F(SessionsLogFile, AFileThatIsNoSessionsLogIsNeverWrittenOver)
{
    ScriptedMessageBox box;
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 3;
    const std::string notes = Temp->Slashed() + "notes.txt";
    std::ofstream(notes, std::ios::binary) << "Buy milk.\nCall the bank.";   // a short text file
    Sessions.SessionsLogPaths[3] = notes;
    EXPECT_FALSE(WriteSessionRecord(3));
    std::ifstream in(notes, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Buy milk.\nCall the bank.");
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Unable to Write Kolvarin Sessions Log");
    EXPECT_EQ(box.Shown[0].Text, notes + "\ris not a Kolvarin Sessions Log, so Cy's session was not written to it.\r\r"
                                         "The file is unchanged.");
    // A file of a whole record without the header is no log either; a missing file becomes one.
    std::ofstream(notes, std::ios::binary) << std::string(512, 'x');
    EXPECT_FALSE(WriteSessionRecord(3));
    EXPECT_EQ(fs::file_size(notes), 512u);
    Sessions.SessionsLogPaths[3] = Temp->Slashed() + "new.slg";
    EXPECT_TRUE(WriteSessionRecord(3));
    EXPECT_EQ(fs::file_size(Temp->Path() / "new.slg"), 512u);
}

TEST_F(SessionsLogFile, ASessionThatCannotBeWrittenIsToldToTheUser)
{
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 2;
    const std::string log = Temp->Slashed() + "cy.slg";
    Sessions.SessionsLogPaths[3] = log;
    InstallWriteFaultHook([](const std::string&) { return true; });   // a full disk
    StartNewSession(-1, 0, -1, 2);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Title, "Sessions Log");
    EXPECT_NE(Box.Shown[0].Text.find("Cy's session could not be written"), std::string::npos);
    EXPECT_NE(Box.Shown[0].Text.find(log), std::string::npos);
    EXPECT_FALSE(fs::exists(log));

    // In Hyper-Drive nobody sees a box: the run stops with it as its reason.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 2;
    Game.HyperDriveActive = FlagOn;
    StartNewSession(-1, 0, -1, 2);
    Game.HyperDriveActive = 0;
    EXPECT_EQ(Box.Shown.size(), 1u);
    EXPECT_NE(Game.AutoRollStopReason.find("Cy's session could not be written"), std::string::npos);
    InstallWriteFaultHook(nullptr);
}

TEST_F(SessionsLogFile, AFailedLogDoesNotStopTheNewSessionAndIsReportedOnce)
{
    // Seat 3's log lies in a folder that does not exist; seat 5's log is fine.
    Game.PlayerNames[5] = "Dee";
    Sessions.SessionsLogPaths[3] = Temp->Slashed() + "missing/cy.slg";
    Sessions.SessionsLogPaths[5] = Temp->Slashed() + "dee.slg";
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 2;
    Game.BetAmounts[SeatSlotIndex(3, 33)] = Dollars(12);
    Game.BetAmounts[SeatSlotIndex(5, 33)] = Dollars(8);
    const std::vector<std::string> failures = StartNewSession(-1, 0, -1, 0);
    EXPECT_TRUE(failures.empty());          // told by the new session itself, once
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_NE(Box.Shown[0].Text.find("Cy's session could not be written"), std::string::npos);
    EXPECT_TRUE(fs::exists(Temp->Path() / "dee.slg"));
    EXPECT_EQ(Bet(3, 33), 0);
    EXPECT_EQ(Bet(5, 33), 0);
    EXPECT_EQ(Game.RollEventCounts[SeatPeriodIndex(0, 2)], 0);
}

TEST_F(SessionsLogFile, ANameWithAFolderPartStaysInTheDataFolder)
{
    Game.PlayerNames[3] = "../Up";
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 1;
    ASSERT_TRUE(WriteSessionRecord(3));
    EXPECT_EQ(Sessions.SessionsLogPaths[3], Temp->Slashed() + "_._up.slg");
    EXPECT_FALSE(fs::exists(Temp->Path().parent_path() / "Up.slg"));
    EXPECT_EQ(DefaultSessionsLogPath("A/B"), Temp->Slashed() + "a_b.slg");
}

TEST_F(SessionsLogFile, ANewSessionResetsBetsBankrollsAndKeepsCheckStacksWhenAsked)
{
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 4;
    Game.BetAmounts[SeatSlotIndex(3, 33)] = Dollars(12);
    Game.BetAmounts[SeatSlotIndex(3, 101)] = Dollars(7);
    Game.CheckStackNames[3 + 9 * 1] = "Keep";
    Game.Point = 6;
    Configure.BankrollInitMode[2] = 0;
    Configure.BankrollInitAmount[2] = Dollars(300);
    StartNewSession(-1, -1, -1, 2);
    EXPECT_EQ(Bet(3, 33), 0);
    EXPECT_EQ(Bet(3, 101), Dollars(7));
    EXPECT_EQ(Game.CheckStackNames[3 + 9 * 1], "Keep");
    EXPECT_EQ(Game.Bankroll[3], Dollars(300));
    // The throw and round-start copies follow, so the next roll logs no phantom bankroll change.
    EXPECT_EQ(Dice.BankrollAtThrow[3], Dollars(300));
    EXPECT_EQ(Dice.RoundStartBankroll[3], Dollars(300));
    EXPECT_EQ(Game.Point, 0);
    StartNewSession(-1, 0, -1, 2);
    EXPECT_EQ(Bet(3, 101), 0);
    EXPECT_EQ(Game.CheckStackNames[3 + 9 * 1], "");
}

}  // namespace

namespace {

TEST_F(SessionsLogFile, TheBankrollPromptTakesTheTypedAmountOrKeepsTheOffer)
{
    Configure.BankrollInitMode[2] = 1;
    Configure.BankrollInitAmount[2] = Dollars(2500) + 5000;
    Box.Answer(AnswerOk, "", Dollars(350));
    StartNewSession(-1, 0, -1, 2);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Enter Cy's beginning bankroll:");
    EXPECT_EQ(Box.Shown[0].Title, "Beginning Bankroll");
    // The number box offers the amount as it can hold it and as every number box shows it: no
    // grouping ',' (which the box's own keys could not keep, and a decimal-comma reader would
    // read as the point).
    EXPECT_EQ(Box.Shown[0].Preset1, "2500.5");
    EXPECT_EQ(Game.Bankroll[3], Dollars(350));
    // In Hyper-Drive nothing is asked and the amount offered is taken.
    Game.HyperDriveActive = -1;
    StartNewSession(-1, 0, -1, 2);
    EXPECT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Game.Bankroll[3], Dollars(350));
    EXPECT_TRUE(Game.AutoRollStopReason.empty());
}

}  // namespace
