#include "RuntimeTestSupport.h"

#include "autobet/runtime/StepDisplay.h"
#include "table/LiveLayerRules.h"

namespace {

// Records every step shown and answers Next at once.
class StepTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        AutoBet.AutoBetWindowOpen = -1;
        AutoBet.AutoBetEditorPlayer = 3;
        AutoBetRunHookSet hooks;
        hooks.PresentStep = [this](const StepSelection& sel, const std::string& text, const std::string& caption) {
            Steps.push_back(ShownCr(text));
            Selections.push_back(sel);
            Caption = caption;
            Runtime.StepWaiting = 0;
            if (StopAfter > 0 && static_cast<int>(Steps.size()) == StopAfter) Game.AutoBettingRunning = 0;
        };
        hooks.EndSteps = [this] { ++EndStepsCalls; };
        hooks.DrawBannerText = [this](const std::string& text) { Banners.push_back(text); };
        hooks.RedrawLayout = [this] { ++Redraws; };
        InstallAutoBetRunHooks(hooks);
    }
    std::vector<std::string> Steps;
    std::vector<StepSelection> Selections;
    std::string Caption;
    std::vector<std::string> Banners;
    int EndStepsCalls = 0;
    int Redraws = 0;
    int StopAfter = 0;
};

TEST_F(StepTest, IfElseIfElseShowsEachStepInOrder)
{
    Run({"If cs1 > 1 Then", "cs2 = 2", "ElseIf cs1 = 0 Then", "cs3 = 3", "Else", "cs4 = 1", "EndIf"});
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(CheckStack(3, 3), 3);
    EXPECT_EQ(CheckStack(3, 4), 0);
    const std::vector<std::string> expected = {
        "Beginning of condition block.",
        "Condition is false.",
        "End of condition block and beginning of action block.|Conditions were false, so next action block will be skipped.",
        "Beginning of condition block.",
        "Condition is true.",
        "End of condition block and beginning of action block.|Conditions were true, so next action block will be performed.",
        "Action taken.",
        "End of action block.",
        "End of If/Then structure.",
    };
    EXPECT_EQ(Steps, expected);
    EXPECT_EQ(Caption, "Auto-Bet Steps (Cy)");
    EXPECT_EQ(Banners, std::vector<std::string>{"Auto-Betting"});
    EXPECT_EQ(EndStepsCalls, 1);
}

TEST_F(StepTest, TheSelectionCoversTheStatementWithoutBlanksAndColons)
{
    Run({"  cs1 = 1   :  cs2 = 2"});
    ASSERT_EQ(Selections.size(), 2u);
    EXPECT_EQ(Selections[0].StartY, 1);
    EXPECT_EQ(Selections[0].StartX, 2);
    EXPECT_EQ(Selections[0].EndX, 9);
    EXPECT_EQ(Selections[1].StartX, 15);
}

TEST_F(StepTest, AProblemTextFollowsNoActionTaken)
{
    Run({"cs1 = 5 / 0"});
    EXPECT_EQ(Steps, std::vector<std::string>{"No action taken.|Division by zero."});
}

TEST_F(StepTest, AFailureIsShownAsTheStepThatEndsTheScript)
{
    Run({"cs1 = 5 \\ 0.4", "cs2 = 1"});
    EXPECT_EQ(Steps, std::vector<std::string>{"No action taken.|Division by zero"});
    EXPECT_EQ(CheckStack(3, 2), 0);
}

TEST_F(StepTest, AnInterruptDuringAStepEndsTheRunAtOnce)
{
    StopAfter = 1;
    Run({"cs1 = 1", "cs2 = 2"});
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

TEST_F(StepTest, StepsOfAnotherSeatAreNotShownAndHyperDriveShowsNone)
{
    RunSeats({{4, {"cs1 = 1"}}});
    EXPECT_TRUE(Steps.empty());
    Game.HyperDriveActive = -1;
    Run({"cs1 = 1"});
    EXPECT_TRUE(Steps.empty());
    EXPECT_EQ(Banners.size(), 1u);   // the first run's banner only
}

// The text a step's selection covers in the editor's line (one-line selections).
std::string SelectedText(const StepSelection& sel)
{
    const std::string& line = AutoBetEditor.EditorLines[static_cast<std::size_t>(sel.StartY)].Text;
    if (sel.EndY != sel.StartY || sel.EndX < sel.StartX) return "<" + std::to_string(sel.EndY) + ">";
    return line.substr(static_cast<std::size_t>(sel.StartX), static_cast<std::size_t>(sel.EndX - sel.StartX));
}

TEST_F(StepTest, EachStepSelectsItsOwnPartOfTheLine)
{
    // If, condition, Then and the action on one line; after a false condition the Else.
    Run({"If cs1 = 0 Then cs2 = 1", "EndIf", "If cs1 = 5 Then", "cs3 = 1", "Else", "cs4 = 1", "EndIf"});
    std::vector<std::string> selected;
    for (const StepSelection& sel : Selections) selected.push_back(SelectedText(sel));
    const std::vector<std::string> expected = {"If", "cs1 = 0", "Then", "cs2 = 1", "EndIf", "If",
                                               "cs1 = 5", "Then", "Else", "cs4 = 1", "EndIf"};
    EXPECT_EQ(selected, expected);
    ASSERT_EQ(Steps.size(), expected.size());
    EXPECT_EQ(Steps[7], "End of condition block and beginning of action block.|"
                        "Conditions were false, so next action block will be skipped.");
    EXPECT_EQ(Selections[7].StartY, 3);
    EXPECT_EQ(Steps[8], "Beginning of last action block.");
    EXPECT_EQ(Selections[8].StartY, 5);
}

TEST_F(StepTest, BlankLinesAfterAStatementAreNotSelected)
{
    Run({"cs1 = 1   ", "", "", "If cs1 = 1", "", "Then", "", "cs2 = 2 : :", "", "EndIf"});
    std::vector<std::string> selected;
    for (const StepSelection& sel : Selections) selected.push_back(std::to_string(sel.StartY) + ":" + SelectedText(sel));
    const std::vector<std::string> expected = {"1:cs1 = 1", "4:If", "4:cs1 = 1", "6:Then", "8:cs2 = 2", "10:EndIf"};
    EXPECT_EQ(selected, expected);
}

// The user may type while a step waits: the next step is selected in the lines as they are
// then. A line of blanks and colons still gives a selection, and a statement whose line is
// gone ends the script as a run-time error.
TEST_F(StepTest, AScriptEditedWhileAStepWaitsIsSelectedAsItStandsNow)
{
    int shown = 0;
    AutoBetRunHooks.PresentStep = [&](const StepSelection& sel, const std::string& text, const std::string&) {
        Selections.push_back(sel);
        Steps.push_back(ShownCr(text));
        if (++shown == 1) AutoBetEditor.EditorLines = ScriptTextOf({"cs1 = 1", " : : "});
        Runtime.StepWaiting = 0;
    };
    Run({"cs1 = 1", "cs2 = 2", "cs3 = 3"});
    ASSERT_GE(Selections.size(), 2u);
    EXPECT_EQ(Selections[1], (StepSelection{1, 2, 1, 2}));   // the end clamped to line 2
    EXPECT_EQ(CheckStack(3, 2), 2);
    // The third step's line is gone: that step is a run-time error, which ends the script.
    EXPECT_EQ(CheckStack(3, 3), 3);
    EXPECT_NE(Game.LastErrorText.find("Auto-bet run"), std::string::npos) << Game.LastErrorText;
}

// Closing the steps window with its box: step mode is off, the run goes on without waiting
// and skips its pause at the end.
TEST_F(StepTest, ClosingTheStepsWindowLetsTheRunGoOnWithoutSteps)
{
    int yieldsAfterClose = 0;
    bool closed = false;
    InstallYieldHook([&] { yieldsAfterClose += closed ? 1 : 0; });
    AutoBetRunHooks.PresentStep = [&](const StepSelection&, const std::string& text, const std::string&) {
        Steps.push_back(ShownCr(text));
        StepsClosedByUser();
        StepsWindowUnloaded();
        closed = true;
    };
    Run({"cs1 = 1", "cs2 = 2", "cs3 = 3"});
    InstallYieldHook(nullptr);
    EXPECT_EQ(Steps.size(), 1u);
    EXPECT_EQ(CheckStack(3, 3), 3);
    EXPECT_EQ(AutoBet.ShowStepsDuringPlay, 0);
    EXPECT_EQ(Runtime.StepWaiting, 0);
    EXPECT_EQ(EndStepsCalls, 0);
    EXPECT_EQ(yieldsAfterClose, 0) << "the end-of-run pause was waited out";

    // The same run answered by Next waits its pause.
    AutoBet.ShowStepsDuringPlay = -1;
    closed = false;
    InstallYieldHook([&] { yieldsAfterClose += closed ? 1 : 0; });
    AutoBetRunHooks.PresentStep = [&](const StepSelection&, const std::string&, const std::string&) {
        StepsNext();
        closed = true;
    };
    Run({"cs1 = 1"});
    InstallYieldHook(nullptr);
    EXPECT_GT(yieldsAfterClose, 0);
}

TEST_F(StepTest, HyperDriveShowsNoStepsButTheEditorFollowsTheRunningSeat)
{
    std::vector<SeatIndex> shownSeats;
    AutoBetRunHooks.ShowSeatInEditor = [&](SeatIndex seat) { shownSeats.push_back(seat); };
    Game.HyperDriveActive = -1;
    RunSeats({{3, {"cs1 = 1"}}, {4, {"cs1 = 2"}}});
    EXPECT_TRUE(Steps.empty());
    EXPECT_EQ(shownSeats, std::vector<SeatIndex>{4});
    // Without step mode the editor stays where it is.
    AutoBet.ShowStepsDuringPlay = 0;
    RunSeats({{3, {"cs1 = 1"}}, {4, {"cs1 = 2"}}});
    EXPECT_EQ(shownSeats.size(), 1u);
}

TEST_F(StepTest, TheEndOfARunSelectsTheEndOfTheLastLine)
{
    AutoBetEditor.EditorLines = ScriptTextOf({"cs1 = 1", "Else if"});
    EXPECT_EQ(EndOfScriptSelection(), (StepSelection{7, 2, 7, 2}));
}

TEST_F(RuntimeTest, TheLastOfSeveralConditionsDecides)
{
    Run({"If 1 = 1 Then", "cs1 = 1", "EndIf", "If", "1 = 1", "1 = 2", "Then", "cs2 = 1", "EndIf"});
    EXPECT_EQ(CheckStack(3, 1), 1);
}

TEST_F(RuntimeTest, DoLoopRunsUntilExitDo)
{
    Run({"Do", "cs1 = cs1 + 1", "If cs1 > 3 Then ExitDo", "EndIf", "Loop", "cs2 = cs1"});
    EXPECT_EQ(CheckStack(3, 1), 4);
    EXPECT_EQ(CheckStack(3, 2), 4);
}

TEST_F(RuntimeTest, AnEndlessLoopRunsUntilInterrupted)
{
    int yields = 0;
    Link({{3, {"Do", "cs1 = cs1 + 1", "Loop"}}});
    InstallYieldHook([&] {
        if (++yields == 5) Game.AutoBettingRunning = 0;
    });
    Game.HyperDriveActive = -1;
    AutoBetRun();
    InstallYieldHook(nullptr);
    EXPECT_GE(yields, 5);   // the run notices the interrupt before its next statement
    EXPECT_LE(yields, 8);
    EXPECT_GT(CheckStack(3, 1), 0);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

TEST_F(RuntimeTest, YieldsAreRateLimitedByTheClock)
{
    int yields = 0;
    Link({{3, {"cs1 = 1", "cs2 = 1", "cs3 = 1", "cs4 = 1"}}});
    InstallYieldHook([&] { ++yields; });
    Game.HyperDriveActive = -1;
    std::int64_t now = 0;
    InstallClockHook([&] { return now; });   // the clock stands still: no yield is due
    AutoBetRun();
    EXPECT_EQ(yields, 0);
    Link({{3, {"Do", "cs1 = cs1 + 1", "If cs1 >= 100 Then ExitDo", "EndIf", "Loop"}}});
    InstallClockHook([&] { return now += 10; });   // 10 ms between readings: a yield each time
    AutoBetRun();
    InstallYieldHook(nullptr);
    EXPECT_GE(yields, 4);
}

TEST_F(RuntimeTest, GosubTwentyFiveDeepReturnsInReverseOrder)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= 25; ++k) {
        lines.push_back("\"s" + std::to_string(k) + "\"");
        if (k < 25) lines.push_back("GoSub \"s" + std::to_string(k + 1) + "\"");
        lines.push_back("cs" + std::to_string(k) + " = cs99 + 1");
        lines.push_back("cs99 = cs99 + 1");
        lines.push_back("Return");
    }
    std::vector<std::string> script = {"GoSub \"s1\"", "cs98 = 1", "GoTo \"end\""};
    script.insert(script.end(), lines.begin(), lines.end());
    script.push_back("\"end\"");
    Run(script);
    EXPECT_EQ(CheckStack(3, 25), 1);   // the deepest finishes first
    EXPECT_EQ(CheckStack(3, 1), 25);
    EXPECT_EQ(CheckStack(3, 98), 1);
    EXPECT_EQ(AutoBet.GosubStack.size(), 41u);   // grown once, by 20
    EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
}

TEST_F(RuntimeTest, ReturnOnAnEmptyStackDoesNothing)
{
    Run({"Return", "cs1 = 1"});
    EXPECT_EQ(CheckStack(3, 1), 1);
}

TEST_F(RuntimeTest, AReturnNeverLeadsIntoAnotherSeatsScript)
{
    // Seat 3 calls a subroutine that never returns; seat 4's RETURN must not jump back.
    RunSeats({{3, {"GoSub \"sub\"", "cs1 = 1", "GoTo \"end\"", "\"sub\"", "cs2 = 1", "\"end\""}},
         {4, {"Return", "cs3 = 1"}}});
    EXPECT_EQ(CheckStack(3, 1), 0);
    EXPECT_EQ(CheckStack(3, 2), 1);
    EXPECT_EQ(CheckStack(4, 3), 1);
}

TEST_F(RuntimeTest, RunawayRecursionEndsTheRunWithAnError)
{
    RunSeats({{3, {"\"again\"", "GoSub \"again\""}}, {4, {"cs1 = 1"}}});
    EXPECT_NE(Game.LastErrorText.find("Out of stack space"), std::string::npos);
    EXPECT_EQ(CheckStack(4, 1), 0);
}

TEST_F(RuntimeTest, SeatRecordsSetTheAutobettorAndAHotKeyScriptActsForTheBettor)
{
    RunSeats({{2, {"cs1 = autobettor"}}, {4, {"cs1 = autobettor"}}});
    EXPECT_EQ(CheckStack(2, 1), 2);
    EXPECT_EQ(CheckStack(4, 1), 4);
    EXPECT_EQ(Game.AutoBettor, 4);
    // The hot-key script is compiled as seat 0 and runs for CurrentPlayer.
    Game.CurrentPlayer = 2;
    SetSeatScript(0, {"cs1 = 9"});
    CompileErrorSpan span;
    ASSERT_TRUE(CompileAutobets(0, span)) << ShownCr(Messages.MessageText);
    AutoBet.LinkedProgram = AutoBet.ScriptTokens;
    AutoBet.LinkedStrings = AutoBet.ScriptStrings;
    LiveLayer.HotKeyRunning = -1;
    AutoBetRun();
    EXPECT_EQ(CheckStack(2, 1), 9);
}

TEST_F(RuntimeTest, RunsDoNotNest)
{
    Link({{3, {"cs1 = cs1 + 1"}}});
    Game.AutoBettingRunning = -1;
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 0);
    Game.AutoBettingRunning = 0;
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 1);
}

}  // namespace
