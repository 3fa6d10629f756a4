#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/AutoPlayState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "rules/RulesState.h"
#include "core/Refresh.h"
#include "game/StateReset.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "game/RollCycle.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollFile.h"
#include "game/FileDialog.h"
#include "platform/Platform.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"
#include "table/ChecksState.h"
#include "support/KilledChild.h"
#include "support/OutsideChanges.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "core/CoreState.h"
#include "logs/EventsLog.h"
#include "rules/RulesState.h"
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::int32_t& SessionRolls() { return Game.RollEventCounts[SeatPeriodIndex(0, 2)]; }

// Everything the file at path holds.
std::string TextOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs after every roll, as an open window's per-roll update would.
void OnAfterRoll(std::function<void()> afterRoll)
{
    RegisterWindowRefresh(RefreshWindow::Bankroll, {[] { return true; }, {}, std::move(afterRoll)});
}

class RollCycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetTable();
        InstallClockHook([this] { return Now; });
        InstallWaitHook([this](std::int64_t ms) {
            Now += ms > 0 ? ms : 1;
            ++Waits;
            YieldToEvents();
        });
        InstallYieldHook([this] {
            ++Yields;
            if (OnYield) OnYield();
        });
        RollHookSet hooks;
        hooks.SetTableTimersEnabled = [this](bool on) { TimerStates.push_back(on); };
        hooks.SetAutoRollCaptions = [this](const std::string& c) { Captions.push_back(c); };
        hooks.ShowHyperDriveBanner = [this] { ++Banners; };
        hooks.RedrawLayout = [this] { ++Redraws; };
        InstallRollHooks(hooks);
    }
    // A fresh program state, its clock at 1000 and its dice from the seeded generator.
    void ResetTable()
    {
        ResetAllState();
        Now = 1000;
        Dice.Ran2.Initialised = 0;
        Dice.RngChoice = 3;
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

    static void SeatShooter(SeatIndex seat, bool lineBet = true)
    {
        Game.PlayerNames[static_cast<std::size_t>(seat)] = "Lucky";
        Game.Shooter = seat;
        Dice.OriginalShooter = seat;
        if (lineBet) {
            Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, 46))] = Dollars(5);
            Game.CurrentBetsTotal[static_cast<std::size_t>(seat)] = Dollars(5);
        }
        // The shooter keeps the same bet after every decision, so the rolls go on.
        Game.Bankroll[static_cast<std::size_t>(seat)] = Dollars(1000000);
        AutoPlay.WinningBetRule[static_cast<std::size_t>(seat)] = 2;
        AutoPlay.LosingBetRule[static_cast<std::size_t>(seat)] = 2;
    }

    std::int64_t Now = 1000;
    int Waits = 0, Yields = 0, Banners = 0, Redraws = 0;
    std::function<void()> OnYield;
    std::vector<bool> TimerStates;
    std::vector<std::string> Captions;
    ScriptedMessageBox Box;
};

TEST_F(RollCycle, OneRollWhenAutoRollIsOff)
{
    SeatShooter(3);
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
    EXPECT_EQ(Dice.RollInProgress, 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(Redraws, 1);
    EXPECT_TRUE(Box.Shown.empty());
    EXPECT_EQ(TimerStates, std::vector<bool>{true});    // a player is seated
}

TEST_F(RollCycle, NobodySeated)
{
    RollDice();
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "No players are available to bet.\r\rPlease enter a player or change the requirement to "
                                 "make a bet on the 'Bets tab' of the configuration screen.");
    EXPECT_EQ(Box.Shown[0].Title, "Bet Required");
    EXPECT_EQ(Box.Shown[0].HelpId, 130);
    EXPECT_EQ(Box.Shown[0].Flags, 513);
    EXPECT_EQ(SessionRolls(), 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    EXPECT_EQ(Redraws, 1);                  // the refused roll still ends through the bottom
    EXPECT_TRUE(TimerStates.empty());       // nobody seated: the timers stay as they are

    // No bet required: the roll is made, and settles nothing.
    Rules.BetNeededToShoot = 0;
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
}

TEST_F(RollCycle, TheLineBetRule)
{
    struct Row {
        int Players;
        std::int32_t Point;
        const char* Suffix;
    };
    const Row rows[] = {{1, 0, " must make a Pass Line bet or a Don't Pass bet."},
                        {2, 6, " must make a Pass Line bet or pass the dice."},
                        {2, 0, " must make a Pass Line bet, a Don't Pass bet, or pass the dice."}};
    for (const Row& row : rows) {
        ResetAllState();
        SeatShooter(4, false);
        if (row.Players == 2) Game.PlayerNames[6] = "Other";
        Game.Point = row.Point;
        Box.Shown.clear();
        RollDice();
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Text, std::string("A line bet is required to shoot.\r\rLucky") + row.Suffix +
                                         "\r\rNote: This requirement can be changed on the 'Bets tab' of the configuration screen.");
        EXPECT_EQ(Box.Shown[0].Title, "Line Bet Required");
        EXPECT_EQ(SessionRolls(), 0);
    }
    // A Don't Pass bet alone is a line bet.
    ResetAllState();
    SeatShooter(4);
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
    // A line bet left on the shooter's seat once its player has gone (and on the House's seat)
    // does not stand for a player: nobody is seated.
    for (SeatIndex shooter : {4, 0}) {
        ResetAllState();
        SeatShooter(shooter);
        Game.PlayerNames[static_cast<std::size_t>(shooter)] = shooter == 0 ? "House" : "";
        Box.Shown.clear();
        RollDice();
        ASSERT_EQ(Box.Shown.size(), 1u) << "shooter " << shooter;
        EXPECT_EQ(Box.Shown[0].Title, "Bet Required");
        EXPECT_EQ(SessionRolls(), 0);
    }
}

TEST_F(RollCycle, TheAnyBetRule)
{
    Rules.BetNeededToShoot = 2;
    SeatShooter(2, false);
    RollDice();
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "A bet is required to shoot.\r\rLucky must make any bet or pass the dice.\r\rNote: This "
                                 "requirement can be changed on the 'Bets tab' of the configuration screen.");
    EXPECT_EQ(Box.Shown[0].Title, "Any Bet Required");
    // A CheckStack is not a bet; a Field bet is.
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(2, 101))] = Dollars(5);
    RollDice();
    EXPECT_EQ(SessionRolls(), 0);
    Rules.BetNeededToShoot = 2;
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(2, 49))] = Dollars(5);
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
}

TEST_F(RollCycle, BankrollLimitIsTestedBeforeAnything)
{
    SeatShooter(1);
    Game.Bankroll[1] = Dollars(BankrollLimitWhole);
    Game.Bankroll[5] = -Dollars(BankrollLimitWhole);
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
    Game.GameModified = 0;
    Game.Bankroll[5] = -Dollars(BankrollLimitWhole) - 1;
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
    EXPECT_EQ(Game.GameModified, 0);
    EXPECT_EQ(Dice.RollInProgress, 0);
}

TEST_F(RollCycle, TheRollLimit)
{
    SeatShooter(1);
    SessionRolls() = SessionRollLimit - 1;
    RollDice();
    EXPECT_EQ(SessionRolls(), SessionRollLimit);
    RollDice();
    EXPECT_EQ(SessionRolls(), SessionRollLimit);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Sorry ... the maximum limit of 100,000,000 rolls has been reached.\r\rSelect \"New\" from the "
                                 "\"Game\" menu to reset the table.");
    EXPECT_EQ(Box.Shown[0].Title, "Reached Maximum Roll Limit");
}

TEST_F(RollCycle, HyperDriveStopsByAutoStop)
{
    SeatShooter(1);
    Dice.AutoStopInterval = Dollars(100);
    SessionRolls() = 250;
    Dice.Throttle = 0;
    ToggleAutoRoll();
    EXPECT_EQ(SessionRolls(), 300);         // a run started at roll 250 stops after roll 300
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_EQ(Dice.RollInProgress, 0);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Stopped by Auto-Stop.");
    EXPECT_EQ(Box.Shown[0].Title, "Hyper-Drive Stopped");
    EXPECT_EQ(Box.Shown[0].HelpId, 540);
    EXPECT_EQ(Box.Shown[0].Flags, 513);
    EXPECT_TRUE(Game.AutoRollStopReason.empty());
    EXPECT_EQ(Banners, 1);
    EXPECT_EQ(Captions.front(), "Stop &Hyper-Drive");
    EXPECT_EQ(Captions.back(), "Start &Hyper-Drive");
    // The timers go off for Hyper-Drive and back on at the end.
    ASSERT_GE(TimerStates.size(), 2u);
    EXPECT_FALSE(TimerStates.front());
    EXPECT_TRUE(TimerStates.back());
    EXPECT_EQ(Waits, 0);                    // throttle 0: back to back, one yield per roll
    EXPECT_EQ(Yields, 50);
}

TEST_F(RollCycle, AutoRollStopsByAutoStopWithItsMessage)
{
    SeatShooter(1);
    Dice.Throttle = 12;
    Dice.AutoStopInterval = Dollars(5);
    Dice.AutoRollDelay = 0;
    ToggleAutoRoll();
    EXPECT_EQ(SessionRolls(), 5);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Stopped by Auto-Stop");
    EXPECT_EQ(Box.Shown[0].Title, "Auto-Roll Stopped");
    EXPECT_EQ(Captions.front(), "Stop &Auto-Roll");
    EXPECT_EQ(Captions.back(), "Start &Auto-Roll");
    EXPECT_EQ(Banners, 0);
    EXPECT_EQ(Redraws, 5);
}

TEST_F(RollCycle, TheAutoRollDelayIsClockTimedFromTheLastActivity)
{
    SeatShooter(1);
    Dice.Throttle = 12;
    Dice.AutoRollDelay = Dollars(2) + MoneyScale / 2;      // 2.5 s
    std::vector<std::int64_t> rollTimes;
    OnAfterRoll([&] { rollTimes.push_back(Now); });
    int mouseMoves = 0;
    OnYield = [&] {
        // A mouse move 1 s into the second wait restarts the delay.
        if (rollTimes.size() == 2 && mouseMoves == 0 && Now - rollTimes[1] >= 1000) {
            AutoPlay.LastActivityTime = Now;
            ++mouseMoves;
        }
        if (rollTimes.size() == 3) ToggleAutoRoll();
    };
    ToggleAutoRoll();
    ASSERT_EQ(rollTimes.size(), 3u);
    EXPECT_GE(rollTimes[1] - rollTimes[0], 2500);
    EXPECT_LT(rollTimes[1] - rollTimes[0], 2600);
    EXPECT_GE(rollTimes[2] - rollTimes[1], 3500);           // 1 s, then the full 2.5 s again
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(RollCycle, StoppingHyperDriveDrawsNoFurtherRoll)
{
    SeatShooter(1);
    Dice.Throttle = 3;
    int rolls = 0;
    OnAfterRoll([&] { ++rolls; });
    OnYield = [&] {
        if (rolls == 7 && Game.AutoRollActive) ToggleAutoRoll();
    };
    ToggleAutoRoll();
    EXPECT_EQ(SessionRolls(), 7);
    EXPECT_EQ(rolls, 7);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_TRUE(Box.Shown.empty());         // no reason, no message
    // The throttle's wait between rolls: 3^2 x 10 ms, on the clock.
    EXPECT_GE(Now - 1000, 6 * 90);
}

TEST_F(RollCycle, HyperDriveKeepsStopReasonsForItsEnd)
{
    SeatShooter(1, false);
    Dice.Throttle = 0;
    ToggleAutoRoll();
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Shooter has no line bet.");
    EXPECT_EQ(Box.Shown[0].Title, "Hyper-Drive Stopped");
    EXPECT_EQ(SessionRolls(), 0);
}

TEST_F(RollCycle, NoRollStartsInsideAnother)
{
    SeatShooter(1);
    int inner = 0;
    OnAfterRoll([&] {
        ++inner;
        RollDice();                         // e.g. a click handled while the windows refresh
        ToggleAutoRoll();                   // a start asked for during a roll is ignored
    });
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(Game.AutoRollActive, 0);
    // Nor inside an auto-bet run.
    Game.AutoBettingRunning = FlagOn;
    RollDice();
    EXPECT_EQ(SessionRolls(), 1);
}

TEST_F(RollCycle, AFailureInAStageStillEndsTheRoll)
{
    SeatShooter(1);
    Dice.Throttle = 0;
    OnAfterRoll([] { throw std::runtime_error("window gone"); });
    ToggleAutoRoll();
    EXPECT_EQ(Dice.RollInProgress, 0);
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_TRUE(TimerStates.back());
    EXPECT_NE(Game.LastErrorText.find("window gone"), std::string::npos);
    EXPECT_NE(Game.LastErrorText.find("RollDice"), std::string::npos);
}

TEST_F(RollCycle, ScriptRunningRefusesTheStart)
{
    SeatShooter(1);
    Game.AutoBettingRunning = FlagOn;
    Game.AutoBettor = 1;
    Box.Answer(AnswerNo);
    ToggleAutoRoll();
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Lucky's script processing.\r\rDo you want to interrupt auto-betting?");
    EXPECT_EQ(Box.Shown[0].Title, "Auto-Bet Active");
    EXPECT_EQ(Box.Shown[0].HelpId, 640);
    EXPECT_EQ(Box.Shown[0].Flags, 9222);
    EXPECT_EQ(Game.AutoBettingRunning, FlagOn);
    Box.Answer(AnswerYes);
    ToggleAutoRoll();
    EXPECT_EQ(Game.AutoBettingRunning, 0);
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_EQ(SessionRolls(), 0);
}

TEST_F(RollCycle, TheEndOfADiceRollFileOffersToRewind)
{
    TempFolder temp("rollcycle");
    const fs::path folder = temp.Path();
    const std::string path = (folder / "three.rol").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << char(36) << char(72) << char(216);
    }
    SeatShooter(1);
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderPlay;
    for (int i = 0; i < 3; ++i) RollDice();
    EXPECT_EQ(SessionRolls(), 3);
    EXPECT_EQ(Game.Die1, 6);
    Box.Answer(AnswerYes);
    RollDice();
    EXPECT_EQ(SessionRolls(), 3);           // no roll is made
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Playback stopped.\rRewind for playback?");
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
    EXPECT_TRUE(Game.AutoRollStopReason.empty());

    // In Hyper-Drive the run stops with the reason, then the same question.
    Dice.Throttle = 0;
    Box.Answer(AnswerOk);
    Box.Answer(AnswerNo);
    ToggleAutoRoll();
    EXPECT_EQ(SessionRolls(), 6);
    ASSERT_EQ(Box.Shown.size(), 3u);
    EXPECT_EQ(Box.Shown[1].Text, "Stopped due to end of Dice Roll File reached.");
    EXPECT_EQ(Box.Shown[1].Title, "Hyper-Drive Stopped");
    EXPECT_EQ(Box.Shown[2].Text, "Playback stopped.\rRewind for playback?");
    EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
}

// Another program replaces the dice roll file being played or recorded (29,948 rolls, 19 of
// them played or recorded over; now 10) while the dice roll, alone or in Hyper-Drive. The roll
// that meets the change tells it ("Altered Dice Roll File") and stops automatic rolling, with the
// file read again and the recorder off at roll 1: playback plays nothing more from the rolls
// it held, recording writes nothing over the new file (that roll is made, but not recorded).
TEST_F(RollCycle, AFileChangedOnTheDiskStopsPlaybackRecordingAndAutomaticRolling)
{
    const struct {
        const char* What;
        std::int32_t Mode;
        bool HyperDrive;
        std::int32_t RollsMade;
    } rows[] = {
        {"playback, one roll", RecorderPlay, false, 0},
        {"playback, Hyper-Drive", RecorderPlay, true, 0},
        {"recording, one roll", RecorderRecord, false, 1},
        {"recording, Hyper-Drive", RecorderRecord, true, 1},
    };
    TempFolder temp("rollcycle");
    const std::string path = (temp.Path() / "long run.rol").string();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        {
            std::ofstream out(path, std::ios::binary);
            for (int i = 0; i < 29948; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1)));
        }
        SeatShooter(1);
        ASSERT_TRUE(OpenDiceRollFile(path));
        DiceFiles.DiceRollFileMode = row.Mode;
        for (int i = 0; i < 19; ++i) RollDice();
        ASSERT_EQ(DiceFiles.DiceRollFileNextRoll, 20);
        const std::int32_t rolls = SessionRolls();
        // Replaced from outside by a file of 10 rolls.
        const std::vector<std::uint8_t> theirs = OutsideRollFileChanges()[0].Make(path);

        Box.Shown.clear();
        if (row.HyperDrive) {
            Dice.Throttle = 0;
            ToggleAutoRoll();
        } else {
            RollDice();
        }
        EXPECT_EQ(SessionRolls(), rolls + row.RollsMade);
        const std::vector<std::string> titles = Box.Titles();
        EXPECT_EQ(titles, std::vector<std::string>{"Altered Dice Roll File"});
        EXPECT_EQ(Game.AutoRollActive, 0);
        EXPECT_EQ(Game.HyperDriveActive, 0);
        EXPECT_EQ(DiceFiles.DiceRollFileMode, RecorderOff);
        EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 1);
        EXPECT_EQ(DiceRollFileRollCount(), 10);
        const std::string onDisk = TextOf(path);
        EXPECT_EQ(std::vector<std::uint8_t>(onDisk.begin(), onDisk.end()), theirs);
        CloseDiceRollFile();
        ResetTable();
    }
}

TEST_F(RollCycle, RecordingIsWrittenToTheFileAtTheEndOfTheCall)
{
    TempFolder temp("rollcycle");
    const fs::path folder = temp.Path();
    const std::string path = (folder / "new.rol").string();
    SeatShooter(1);
    ASSERT_TRUE(OpenDiceRollFile(path));
    DiceFiles.DiceRollFileMode = RecorderRecord;
    Dice.Throttle = 0;
    Dice.AutoStopInterval = Dollars(20);
    ToggleAutoRoll();
    EXPECT_EQ(fs::file_size(path), 20u);
    EXPECT_EQ(DiceFiles.DiceRollFileNextRoll, 21);
}

TEST_F(RollCycle, RecordedRollsAreInTheFileBeforeABoxWaitsForTheUser)
{
    struct Row {
        const char* Form;
        std::int32_t Throttle;
        bool AskToStop;             // the user's stop question during the 20th roll's yield
        std::vector<std::string> Boxes;
        std::vector<std::uintmax_t> RollsInTheFile;   // as each box comes up
    };
    const Row rows[] = {
        {"Hyper-Drive stopped by Auto-Stop", 0, false, {"Stopped by Auto-Stop."}, {37}},
        {"Auto-Roll stopped by Auto-Stop", 12, false, {"Stopped by Auto-Stop"}, {37}},
        {"a stop question in Hyper-Drive", 0, true, {"Do you want to stop the Hyper-Drive?", "Stopped by Auto-Stop."}, {20, 37}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Form);
        TempFolder temp("rollcycle-record");
        const std::string path = (temp.Path() / "new.rol").string();
        ResetAllState();
        SeatShooter(1);
        ASSERT_TRUE(OpenDiceRollFile(path));
        DiceFiles.DiceRollFileMode = RecorderRecord;
        Dice.Throttle = row.Throttle;
        Dice.AutoRollDelay = 0;
        Dice.AutoStopInterval = Dollars(37);
        std::vector<std::string> boxes;
        std::vector<std::uintmax_t> rollsInTheFile;
        InstallMessagePresenter([&](MessageBoxState& box) {
            boxes.push_back(box.MessageText);
            rollsInTheFile.push_back(fs::file_size(path));
            PressMessageButton(box.MessageFlags & MbOk ? ButtonOk : ButtonNo, false);
            CloseMessageBoxWith({}, {}, 0);
        });
        bool asked = false;
        OnYield = [&] {
            if (row.AskToStop && !asked && SessionRolls() == 20) {
                asked = true;
                AskToStopAutomaticPlay();
            }
        };
        ToggleAutoRoll();
        InstallMessagePresenter(nullptr);
        EXPECT_EQ(boxes, row.Boxes);
        EXPECT_EQ(rollsInTheFile, row.RollsInTheFile);
        EXPECT_EQ(fs::file_size(path), 37u);
        CloseDiceRollFile();
    }
}

// Auto-Roll with a delay between rolls, the Events Log and the recorder on: as the 26th roll's
// delay waits, a box opens (or nothing does), and the program is killed there. Every line of the
// 26th roll is in the log, as in a run that went on to its end, and its dice in the roll file.
TEST_F(RollCycle, TheLastRollIsOnDiskWhenTheProgramIsKilledDuringTheAutoRollDelay)
{
    struct Row {
        const char* Road;
        std::function<void()> Open;   // the box, opened from the delay
    };
    const Row rows[] = {
        {"a message box (Find, About, any question)", [] { AskUser("Find what?", "Find", 0, MbOk | MbOneInput); }},
        {"the window system's Yes/No question", [] { AskSystemQuestion("Do you want to stop Auto-Rolling?", "Auto-Roll Active"); }},
        {"the file dialog", [] { ShowFileDialog({"Open Game", {"Game files (*.crp)"}, 105}); }},
        {"no box: the delay itself", nullptr},
    };
    constexpr std::int32_t LastRoll = 26;
    // Runs Auto-Roll in the folder until the 26th roll's delay; there `atTheDelay` happens.
    const auto run = [this](const fs::path& folder, const std::function<void()>& atTheDelay) {
        ResetTable();
        Core.ProgramFolder = folder.string() + "/";
        Core.EventsLogPath = Core.ProgramFolder + "Events Log.txt";
        for (std::int32_t* option : {&Logs.EventsLogOn, &Logs.RecordRolls, &Logs.RecordPassesMisses, &Logs.RecordBetsWon,
                                     &Logs.RecordBetsLost, &Logs.RecordBankrollChanges})
            *option = FlagOn;
        SeatShooter(1);
        ASSERT_TRUE(OpenDiceRollFile(Core.ProgramFolder + "rolls.rol"));
        DiceFiles.DiceRollFileMode = RecorderRecord;
        Dice.Throttle = 12;
        Dice.AutoRollDelay = Dollars(2);
        bool done = false;
        OnYield = [&] {
            if (done || SessionRolls() != LastRoll) return;
            done = true;
            atTheDelay();
        };
        ToggleAutoRoll();
        OnYield = nullptr;
        CloseDiceRollFile();
    };
    TempFolder whole("rollcycle-whole");
    run(whole.Path(), [] { ToggleAutoRoll(); });
    const std::string wholeLog = TextOf(whole.Path() / "Events Log.txt");
    ASSERT_NE(wholeLog.find(" Roll #26: "), std::string::npos);
    ASSERT_EQ(wholeLog.find(" Roll #27: "), std::string::npos);
    const std::string lastRoll = wholeLog.substr(wholeLog.find(" Roll #26: "));
    ASSERT_GE(std::count(lastRoll.begin(), lastRoll.end(), '\n'), 2) << "the 26th roll writes more than one line";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Road);
        TempFolder killed("rollcycle-killed");
        ASSERT_TRUE(RunUntilKilled([&] {
            InstallMessagePresenter([](MessageBoxState&) { KillThisProcess(); });   // as the box waits
            InstallSystemQuestion([](const std::string&, const std::string&) -> std::int32_t { KillThisProcess(); });
            InstallFileDialogPresenter([](const FileDialogRequest&) { KillThisProcess(); });
            run(killed.Path(), [&] {
                if (row.Open) row.Open();
                else KillThisProcess();
            });
        }));
        const std::string killedLog = TextOf(killed.Path() / "Events Log.txt");
        const auto fromRoll25 = [](const std::string& log) { return log.substr(std::min(log.size(), log.find(" Roll #25: "))); };
        EXPECT_EQ(fromRoll25(killedLog), fromRoll25(wholeLog));
        EXPECT_TRUE(killedLog == wholeLog);
        EXPECT_EQ(fs::file_size(killed.Path() / "rolls.rol"), static_cast<std::uintmax_t>(LastRoll));
    }
}

TEST_F(RollCycle, PromptsForTheAutoStopAndTheDelay)
{
    struct Row {
        Money Typed;
        Money Stored;
    };
    for (Row row : {Row{-Dollars(5), 0}, Row{Dollars(12) + MoneyScale / 2, Dollars(12)}, Row{Dollars(7) + 9000, Dollars(7)}}) {
        Box.Answer(AnswerOk, "", row.Typed);
        PromptAutoStop();
        EXPECT_EQ(Dice.AutoStopInterval, row.Stored);
    }
    EXPECT_EQ(Box.Shown.back().Title, "Set Auto-Roll / Hyper-Drive Auto-Stop");
    EXPECT_EQ(Box.Shown.back().Flags, 105);
    Box.Answer(AnswerCancel, "", Dollars(99));
    PromptAutoStop();
    EXPECT_EQ(Dice.AutoStopInterval, Dollars(7));
    EXPECT_EQ(Box.Shown.back().Preset1, "7");          // the box offers the current value

    for (Row row : {Row{MoneyScale / 4, MoneyScale / 4}, Row{Dollars(301), Dollars(300)}, Row{-Dollars(1), 0}}) {
        Box.Answer(AnswerOk, "", row.Typed);
        PromptAutoRollDelay();
        EXPECT_EQ(Dice.AutoRollDelay, row.Stored);
    }
    EXPECT_EQ(Box.Shown.back().Text, "Enter seconds of delay desired between rolls \r\r(min 0, max 300, fractional amounts allowed.)\r");
    EXPECT_EQ(Box.Shown.back().Title, "Set Auto-Roll Time Delay");
    EXPECT_EQ(Box.Shown.back().Preset1, "300");
}

TEST_F(RollCycle, TheThrottleSwitchesARunningForm)
{
    EXPECT_STREQ(AutoRollButtonCaption(), "Start &Hyper-Drive");
    ChangeThrottle(12);
    EXPECT_STREQ(AutoRollButtonCaption(), "Start &Auto-Roll");
    ChangeThrottle(40);
    EXPECT_EQ(Dice.Throttle, 12);
    // While Auto-Roll runs, moving away from 12 makes it Hyper-Drive, and back.
    Game.AutoRollActive = FlagOn;
    ChangeThrottle(5);
    EXPECT_EQ(Game.HyperDriveActive, FlagOn);
    EXPECT_EQ(Banners, 1);
    EXPECT_EQ(Captions.back(), "Stop &Hyper-Drive");
    ChangeThrottle(12);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_EQ(Captions.back(), "Stop &Auto-Roll");
    EXPECT_TRUE(TimerStates.back());
}

TEST_F(RollCycle, SwitchingHyperDriveToAutoRollRebuildsTheChecksItDidNotKeep)
{
    // The program's own rebuild behind the hook, so that what the layout shows can be read.
    RollHookSet hooks;
    hooks.UpdateBetChecks = [](SeatIndex seat, BetSlot slot) { UpdateBetChecks(seat, slot); };
    hooks.RedrawLayout = [this] { ++Redraws; };
    InstallRollHooks(hooks);
    auto passLineChecks = [] {
        int rows = 0;
        for (int r = 1; r <= Checks.CheckDropCount; ++r)
            rows += Checks.CheckDrops[r].Seat == 1 && Checks.CheckDrops[r].Slot == 43;
        return rows;
    };
    // Bob's $1 on the Pass Line, taken down once it is decided; no bet needed to shoot.
    Rules.BetNeededToShoot = 0;
    Game.PlayerNames[1] = "Bob";
    Game.Shooter = Dice.OriginalShooter = 1;
    Game.Bankroll[1] = Dollars(1000);
    const auto passLine = static_cast<std::size_t>(SeatSlotIndex(1, 43));
    Game.BetAmounts[passLine] = Dollars(1);
    Game.CurrentBetsTotal[1] = Dollars(1);
    Game.WorkingState[passLine] = 1;
    UpdateBetChecks(1, 43);
    ASSERT_EQ(passLineChecks(), 1);

    // Hyper-Drive at throttle 6 until the bet is settled, then the throttle to 12: Auto-Roll
    // goes on, and is stopped.
    Dice.Throttle = 6;
    OnAfterRoll([&] {
        if (Game.HyperDriveActive && Game.BetAmounts[passLine] == 0) ChangeThrottle(12);
    });
    OnYield = [&] {
        if (Game.AutoRollActive && !Game.HyperDriveActive) ToggleAutoRoll();
    };
    ToggleAutoRoll();
    ASSERT_EQ(Game.AutoRollActive, 0);
    ASSERT_EQ(Game.BetAmounts[passLine], 0);
    EXPECT_EQ(passLineChecks(), 0);
}

TEST_F(RollCycle, StoppingHyperDriveRebuildsEveryChecks)
{
    // Minimised or not, the reason is shown as the run stops: with the stop picture in front
    // of the user, as an OK box alone (the main window's box on being restored) when the
    // main window was minimised and its caption told the stop.
    struct Case {
        bool minimised;
        const char* caption;
        std::int32_t flags;
    };
    for (const Case c : {Case{true, "Kolvarin Hyper-Drive Stopped", 1}, Case{false, "", 513}}) {
        SCOPED_TRACE(c.minimised ? "minimised" : "not minimised");
        Box.Shown.clear();
        int updates = 0;
        RollHookSet hooks;
        hooks.UpdateBetChecks = [&](SeatIndex, BetSlot) { ++updates; };
        std::string caption;
        hooks.MainWindowMinimized = [&] { return c.minimised; };
        hooks.SetMainCaption = [&](const std::string& text) { caption = text; };
        InstallRollHooks(hooks);
        Game.AutoRollActive = FlagOn;
        Game.HyperDriveActive = FlagOn;
        Game.AutoRollStopReason = "Stopped by Auto-Stop.";
        ToggleAutoRoll();
        EXPECT_EQ(updates, 8 * (91 + 100));
        EXPECT_EQ(caption, c.caption);
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Text, "Stopped by Auto-Stop.");
        EXPECT_EQ(Box.Shown[0].Title, "Hyper-Drive Stopped");
        EXPECT_EQ(Box.Shown[0].Flags, c.flags);
    }
}

TEST_F(RollCycle, AHyperDriveRunEndedWhileTheMainWindowIsMinimisedShowsItsReasonThen)
{
    RollHookSet hooks;
    std::string caption;
    std::size_t boxesBeforeCaption = 99;
    hooks.MainWindowMinimized = [] { return true; };
    hooks.SetMainCaption = [&](const std::string& c) {
        caption = c;
        boxesBeforeCaption = Box.Shown.size();
    };
    InstallRollHooks(hooks);
    SeatShooter(1);
    Dice.AutoStopInterval = Dollars(100);
    SessionRolls() = 250;
    Dice.Throttle = 0;
    ToggleAutoRoll();
    EXPECT_EQ(SessionRolls(), 300);
    // The caption first, then the reason.
    EXPECT_EQ(caption, "Kolvarin Hyper-Drive Stopped");
    EXPECT_EQ(boxesBeforeCaption, 0u);
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Text, "Stopped by Auto-Stop.");
    EXPECT_EQ(Box.Shown[0].Title, "Hyper-Drive Stopped");
    EXPECT_EQ(Box.Shown[0].Flags, 1);
    // Shown once: nothing is left to show again when the window is restored.
    EXPECT_TRUE(Game.AutoRollStopReason.empty());
}

} // namespace

namespace {

TEST_F(RollCycle, APassLineHandFromTheDicePadNarratedInTheEventsLog)
{
    TempFolder temp("rollcycle-log");
    Core.ProgramFolder = temp.Slashed();
    Core.EventsLogPath = temp.Slashed() + "Events Log.txt";
    for (std::int32_t* option : {&Logs.EventsLogOn, &Logs.RecordRolls, &Logs.RecordPassesMisses, &Logs.RecordBetsWon,
                                 &Logs.RecordBetsLost, &Logs.RecordBetChanges, &Logs.RecordBankrollChanges,
                                 &Logs.RecordShooterChanges})
        *option = FlagOn;
    Game.PlayerNames[2] = "Lucky";
    Game.Shooter = 2;
    Dice.OriginalShooter = 2;
    for (int period : {0, 2, 4}) Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(2, period))] = Dollars(100);
    for (BetSlot slot = 1; slot <= 100; ++slot)
        Game.WorksOnComeOut[static_cast<std::size_t>(SeatSlotIndex(2, slot))] = Game.WorksOnComeOut[static_cast<std::size_t>(slot * 9)];
    AutoPlay.WinningBetRule[2] = 2;
    AutoPlay.LosingBetRule[2] = 2;
    Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(2, 43))] = Dollars(10);
    Game.CurrentBetsTotal[2] = Dollars(10);
    Game.WorkingState[static_cast<std::size_t>(SeatSlotIndex(2, 43))] = 1;
    Dice.RoundStartBankroll[2] = Dollars(100);
    auto pad = [](int d1, int d2) {
        AutoPlay.PadRollPending = FlagOn;
        AutoPlay.PadDie1 = d1;
        AutoPlay.PadDie2 = d2;
        RollDice();
    };
    pad(1, 1);          // come-out craps: the Pass Line loses and is made again
    pad(2, 4);          // point 6
    pad(3, 3);          // the point made
    pad(3, 4);          // a natural
    EXPECT_EQ(Game.Point, 0);
    EXPECT_EQ(Game.Bankroll[2], Dollars(110));
    const std::string log = TextOf(Core.EventsLogPath);
    // The bet made before the first throw, then after the lost bet was made again the same:
    // a new bet, not silence.
    EXPECT_EQ(log, "    Bets:\r\n"
                     "      Lucky bet $10 on Pass Line\r\n"
                     " Roll #1:  2 (1.1) from manual roll pad\r\n"
                     "    Miss (craps natural)\r\n"
                     "    Wins/losses:\r\n"
                     "      Lucky lost $10 on Pass Line\r\n"
                     "    Bankroll:\r\n"
                     "      Lucky decreased to $90 ($10 loss)\r\n"
                     "    Bets:\r\n"
                     "      Lucky bet $10 on Pass Line\r\n"
                     " Roll #2:  6 (2.4) from manual roll pad\r\n"
                     "    Point established\r\n"
                     " Roll #3:  6 (3.3) from manual roll pad\r\n"
                     "    Pass (point rolled)\r\n"
                     "    Wins/losses:\r\n"
                     "      Lucky won $10 on Pass Line\r\n"
                     "    Bankroll:\r\n"
                     "      Lucky increased to $100 ($10 gain)\r\n"
                     " Roll #4:  7 (3.4) from manual roll pad\r\n"
                     "    Pass (natural)\r\n"
                     "    Wins/losses:\r\n"
                     "      Lucky won $10 on Pass Line\r\n"
                     "    Bankroll:\r\n"
                     "      Lucky increased to $110 ($10 gain)\r\n");
}

TEST_F(RollCycle, ASevenOutEndsTheHandAndPassesTheDice)
{
    TempFolder temp("rollcycle-sevenout");
    Core.ProgramFolder = temp.Slashed();
    Core.EventsLogPath = temp.Slashed() + "Events Log.txt";
    Logs.EventsLogOn = Logs.RecordShooterChanges = FlagOn;
    Rules.BetNeededToShoot = 0;
    Game.PlayerNames[5] = "Ann";
    Game.PlayerNames[3] = "Bob";
    Game.Shooter = 5;
    Dice.OriginalShooter = 5;
    auto pad = [](int d1, int d2) {
        AutoPlay.PadRollPending = FlagOn;
        AutoPlay.PadDie1 = d1;
        AutoPlay.PadDie2 = d2;
        RollDice();
    };
    pad(2, 2);
    pad(3, 4);
    EXPECT_EQ(Game.Shooter, 3);
    EXPECT_EQ(Dice.OriginalShooter, 3);
    EXPECT_EQ(Dice.LastShooter, 5);
    EXPECT_EQ(Game.RollEventCounts[0], 0);          // the hand rolled over
    // Passed during the hand: the player who finishes it starts the next one.
    pad(2, 2);
    Game.Shooter = 5;
    pad(3, 4);
    EXPECT_EQ(Dice.OriginalShooter, 5);
    const std::string log = TextOf(Core.EventsLogPath);
    EXPECT_EQ(log, "----New shooter (Bob) coming out----------\r\n----New shooter (Ann) coming out----------\r\n");
}

} // namespace

namespace {

TEST_F(RollCycle, ARefusedHyperDriveStartGivesTheTimersBack)
{
    SeatShooter(1);
    Game.Bankroll[1] = Dollars(BankrollLimitWhole) + 1;
    Dice.Throttle = 0;
    ToggleAutoRoll();
    EXPECT_EQ(Game.AutoRollActive, 0);
    EXPECT_EQ(Game.HyperDriveActive, 0);
    EXPECT_EQ(Dice.RollInProgress, 0);
    EXPECT_EQ(SessionRolls(), 0);
    ASSERT_FALSE(TimerStates.empty());
    EXPECT_FALSE(TimerStates.front());
    EXPECT_TRUE(TimerStates.back());
}

} // namespace

namespace {

// Seats 1..seats, each with the number bets 1..42 at $99, working, made again after every
// decision, and their checks laid as each bet's placing would (a failure there recorded).
void SeatTheNumberBets(int seats)
{
    ResetAllState();
    Game.Shooter = 1;
    Dice.OriginalShooter = 1;
    for (SeatIndex seat = 1; seat <= seats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        Game.PlayerNames[s] = "Seat " + std::to_string(seat);
        for (int period : {0, 2, 4}) Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(seat, period))] = Dollars(100000);
        AutoPlay.WinningBetRule[s] = 2;
        AutoPlay.LosingBetRule[s] = 2;
        for (BetSlot slot = 1; slot <= 42; ++slot) {
            const auto i = static_cast<std::size_t>(SeatSlotIndex(seat, slot));
            Game.BetAmounts[i] = Dollars(99);
            Game.WorkingState[i] = 1;
            Game.CurrentBetsTotal[s] += Dollars(99);
            TrapErrors("PlaceBet", [&] { UpdateBetChecks(seat, slot); });
        }
    }
    Rules.BetNeededToShoot = 0;
    Game.LastErrorText.clear();
}

} // namespace

TEST_F(RollCycle, AFullCheckDropListStillSettlesEveryBet)
{
    // One seat alone: its checks fit the list. The come-out 7 settles every number bet.
    auto comeOutSeven = [] {
        AutoPlay.PadRollPending = FlagOn;
        AutoPlay.PadDie1 = 3;
        AutoPlay.PadDie2 = 4;
        RollDice();
    };
    SeatTheNumberBets(1);
    comeOutSeven();
    ASSERT_EQ(Game.LastErrorText, "");
    const Money alone = Game.Bankroll[1];
    std::vector<Money> betsAlone;
    for (BetSlot slot = 1; slot <= 42; ++slot) betsAlone.push_back(Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(1, slot))]);

    // Eight such seats: 3,696 checks for a list of 2,000 rows. Every seat is settled as the
    // seat alone was, and every bet still shows on the layout.
    SeatTheNumberBets(8);
    comeOutSeven();
    EXPECT_EQ(Game.LastErrorText, "");
    for (SeatIndex seat = 1; seat <= 8; ++seat) EXPECT_EQ(Game.Bankroll[static_cast<std::size_t>(seat)], alone) << "seat " << seat;
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (BetSlot slot = 1; slot <= 42; ++slot) {
            EXPECT_EQ(Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))], betsAlone[static_cast<std::size_t>(slot - 1)])
                << "seat " << seat << " slot " << slot;
            if (Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))] == 0) continue;
            bool shown = false;
            for (int r = 1; r <= Checks.CheckDropCount; ++r)
                shown |= Checks.CheckDrops[r].Seat == seat && Checks.CheckDrops[r].Slot == slot;
            EXPECT_TRUE(shown) << "seat " << seat << " slot " << slot;
        }
}
