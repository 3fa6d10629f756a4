#include "RuntimeTestSupport.h"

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
