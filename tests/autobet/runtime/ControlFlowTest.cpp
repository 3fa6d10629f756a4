/*
 * Runs scripts through the auto-bet interpreter and checks the order in which statements are
 * carried out, along with the steps shown to the user on the way. The hooks stand in for the
 * windows: a step arrives at PresentStep, which has to release the wait before the run can go on.
 * Tests that need a hook in place before the run compile with Link and call AutoBetRun themselves,
 * while the others use Run or RunSeats, which do both. Results are read back from each seat's
 * check stack, and an interrupt is given by clearing Game.AutoBettingRunning.
 */
#include "RuntimeTestSupport.h"

#include "autobet/runtime/StepDisplay.h"
#include "table/LiveLayerRules.h"

namespace {

// Records every step shown and answers Next at once.
class StepTest : public RuntimeTest {
protected:
    // Steps are shown only for the seat open in the editor, so the editor is put on seat 3, the
    // seat that Run uses. The hooks hold this fixture's address, and a test may later replace one
    // of them in AutoBetRunHooks while the others go on recording.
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
            // This is the answer Next: the run waits as long as the flag is set, so a hook that
            // left it would hold up the test.
            Runtime.StepWaiting = 0;
            // The interrupt comes from inside the step, as if the user had stopped play while it
            // was showing.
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
    // The number of the step at which the run is interrupted, counted from 1; 0 lets it run to its
    // end.
    int StopAfter = 0;
};

TEST_F(StepTest, IfElseIfElseShowsEachStepInOrder)
{
    // cs1 starts at 0, so 0 > 1 is false and the first block is skipped, then 0 = 0 is true and
    // cs3 is set. After that block the Else is passed over without a step of its own, and the next
    // step is the end of the structure.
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
    // Columns count from 0 and the end is exclusive; lines count from 1. The first statement
    // covers columns 2 to 8, so its end is 9. The blanks and the colon at 12 belong to neither,
    // and the second statement starts at 15.
    Run({"  cs1 = 1   :  cs2 = 2"});
    ASSERT_EQ(Selections.size(), 2u);
    EXPECT_EQ(Selections[0].StartY, 1);
    EXPECT_EQ(Selections[0].StartX, 2);
    EXPECT_EQ(Selections[0].EndX, 9);
    EXPECT_EQ(Selections[1].StartX, 15);
}

TEST_F(StepTest, AProblemTextFollowsNoActionTaken)
{
    // A plain division by zero is a message in the step, unlike the integer division in the next
    // test, which is a run-time failure.
    Run({"cs1 = 5 / 0"});
    EXPECT_EQ(Steps, std::vector<std::string>{"No action taken.|Division by zero."});
}

TEST_F(StepTest, AFailureIsShownAsTheStepThatEndsTheScript)
{
    // Integer division rounds its divisor first, so 0.4 becomes 0 and the statement fails. The
    // failure ends the script, and cs2 is never set.
    Run({"cs1 = 5 \\ 0.4", "cs2 = 1"});
    EXPECT_EQ(Steps, std::vector<std::string>{"No action taken.|Division by zero"});
    EXPECT_EQ(CheckStack(3, 2), 0);
}

TEST_F(StepTest, AnInterruptDuringAStepEndsTheRunAtOnce)
{
    // The step is shown after its statement has been carried out, so cs1 is already 1 when the
    // interrupt comes, and cs2 stays 0.
    StopAfter = 1;
    Run({"cs1 = 1", "cs2 = 2"});
    EXPECT_EQ(CheckStack(3, 1), 1);
    EXPECT_EQ(CheckStack(3, 2), 0);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

TEST_F(StepTest, StepsOfAnotherSeatAreNotShownAndHyperDriveShowsNone)
{
    // The editor is on seat 3, so seat 4's script runs without a step. The second run is seat 3's
    // own, and there it is Hyper-Drive that keeps the steps away.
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
    // A selection over several lines, or one that ends before it starts, comes back as its end
    // line in angle brackets. It then fails the comparison with a readable value, where substr
    // would be given a wrapped length.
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
        // The edit comes during the first step, when the program is already compiled, so the old
        // statements go on running and only their selections are taken from the new, shorter text.
        if (++shown == 1) AutoBetEditor.EditorLines = ScriptTextOf({"cs1 = 1", " : : "});
        Runtime.StepWaiting = 0;
    };
    Run({"cs1 = 1", "cs2 = 2", "cs3 = 3"});
    ASSERT_GE(Selections.size(), 2u);
    EXPECT_EQ(Selections[1], (StepSelection{1, 2, 1, 2}));   // the end clamped to line 2
    EXPECT_EQ(CheckStack(3, 2), 2);
    // The third step's line is gone: that step is a run-time error, which ends the script.
    EXPECT_EQ(CheckStack(3, 3), 3);
    // The assignment was carried out before its step looked for the line, which is why cs3 holds 3
    // even though that step then fails.
    EXPECT_NE(Game.LastErrorText.find("Auto-bet run"), std::string::npos) << Game.LastErrorText;
}

// Closing the steps window with its box: step mode is off, the run goes on without waiting
// and skips its pause at the end.
TEST_F(StepTest, ClosingTheStepsWindowLetsTheRunGoOnWithoutSteps)
{
    int yieldsAfterClose = 0;
    bool closed = false;
    // Yields are counted only from the moment the window is closed, so any before that do not
    // matter.
    InstallYieldHook([&] { yieldsAfterClose += closed ? 1 : 0; });
    AutoBetRunHooks.PresentStep = [&](const StepSelection&, const std::string& text, const std::string&) {
        Steps.push_back(ShownCr(text));
        // This hook does not clear StepWaiting itself. The two calls made on closing must release
        // the wait, or the run would stay on the first step.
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
    // The window has already gone, so the run must not ask for the steps to be ended a second
    // time.
    EXPECT_EQ(EndStepsCalls, 0);
    EXPECT_EQ(yieldsAfterClose, 0) << "the end-of-run pause was waited out";

    // The same run answered by Next waits its pause.
    AutoBet.ShowStepsDuringPlay = -1;
    // The flag is still set from the first run and would count yields before Next. The counter
    // itself is still 0, so a count above it can only come from this run.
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
    // The hook only records its calls. Seat 3 is already in the editor and causes none, so seat 4
    // is the one seat asked for.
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
    // cs1 goes 1, 2, 3 and the test 4 > 3 is met on the fourth pass. ExitDo leads to the statement
    // after Loop, so cs2 takes the value 4.
    Run({"Do", "cs1 = cs1 + 1", "If cs1 > 3 Then ExitDo", "EndIf", "Loop", "cs2 = cs1"});
    EXPECT_EQ(CheckStack(3, 1), 4);
    EXPECT_EQ(CheckStack(3, 2), 4);
}

TEST_F(RuntimeTest, AnEndlessLoopRunsUntilInterrupted)
{
    int yields = 0;
    // The program is only compiled here, because the loop never ends by itself and the hook that
    // stops it must be in place before the run starts.
    Link({{3, {"Do", "cs1 = cs1 + 1", "Loop"}}});
    InstallYieldHook([&] {
        if (++yields == 5) Game.AutoBettingRunning = 0;
    });
    Game.HyperDriveActive = -1;
    AutoBetRun();
    InstallYieldHook(nullptr);
    EXPECT_GE(yields, 5);   // the run notices the interrupt before its next statement
    // The upper bound allows a few yields on the way out but not a run that carries on looping
    // after the interrupt.
    EXPECT_LE(yields, 8);
    EXPECT_GT(CheckStack(3, 1), 0);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
}

// A condition whose function fails ("Function error.") is not met, whatever the failed record
// would read as and whatever the rest of the condition says: its block is skipped and the If
// goes on as after any false condition, to its ElseIf or Else. The rest of the statement is
// not evaluated, so nothing left of the failed function ends the script. Each case sets cs1,
// cs2 and cs3 as shown, and the script goes on to its last line (cs9 = 1); the table runs
// with steps, without (by the plans, an If taken with its condition and Then at once) and in
// Hyper-Drive.
TEST_F(RuntimeTest, AConditionWhoseFunctionFailedIsNotMet)
{
    // Lines leaves out the closing cs9 = 1, which the loop below adds to every case. The three
    // numbers are the values expected in cs1, cs2 and cs3 after the run.
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        double Cs1, Cs2, Cs3;
    };
    // 99 and 98 are written only in blocks that must not run, so an expected cs2 of 0 rules them
    // out. In the loop cases cs1 counts the passes: it goes 1, 2, 3 and the second test ends the
    // loop, the failed one never having left it. Where 1 = 1 follows the failed condition as a
    // condition of its own, that last one decides and the block does run.
    const Case cases[] = {
        {"plain", {"If asc(\"\") Then cs2 = 99 EndIf"}, 0, 0, 0},
        {"the left-over code compared", {"If asc(\"\") = 104 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"its opposite", {"If asc(\"\") <> 104 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"a text compared", {"If mid$(\"abc\", 0, 1) = \"\" Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"a character out of range", {"If chr$(300) = \"a\" Or 1 = 1 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"not", {"If Not asc(\"\") Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"and", {"If 1 = 1 And asc(\"\") = 104 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"or", {"If asc(\"\") = 104 Or 1 = 1 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"in brackets", {"If (1 = 1 Or (len(\"x\") > asc(\"\"))) Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"a list function", {"If sum(1e308, 1e308) > 0 Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"the rest would overflow", {"If asc(\"\") ^ 999 > 1 Then", "cs2 = 99", "Else", "cs3 = 1", "EndIf"}, 0, 0, 1},
        {"else", {"If asc(\"\") Then", "cs2 = 99", "Else", "cs3 = 1", "EndIf"}, 0, 0, 1},
        {"elseif after it",
         {"If asc(\"\") = 104 Then", "cs2 = 99", "ElseIf 1 = 1 Then", "cs3 = 1", "Else", "cs2 = 98", "EndIf"}, 0, 0, 1},
        {"a failing elseif",
         {"If 1 = 2 Then", "cs2 = 99", "ElseIf asc(\"\") Then", "cs2 = 98", "Else", "cs3 = 1", "EndIf"}, 0, 0, 1},
        {"nested inside a met one",
         {"If 1 = 1 Then", "cs1 = 1", "If asc(\"\") Then", "cs2 = 99", "Else", "cs3 = 1", "EndIf", "EndIf"}, 1, 0, 1},
        {"around a met one",
         {"If asc(\"\") Then", "If 1 = 1 Then", "cs2 = 99", "EndIf", "Else", "cs3 = 1", "EndIf"}, 0, 0, 1},
        {"the last of several conditions", {"If", "1 = 1", "asc(\"\")", "Then", "cs2 = 99", "EndIf"}, 0, 0, 0},
        {"before the last of several", {"If", "asc(\"\")", "1 = 1", "Then", "cs3 = 1", "EndIf"}, 0, 0, 1},
        {"a loop's exit test",
         {"Do", "cs1 = cs1 + 1", "If asc(\"\") Then ExitDo", "EndIf", "If cs1 >= 3 Then ExitDo", "EndIf", "Loop"}, 3, 0, 0},
        {"a test inside a loop",
         {"Do", "cs1 = cs1 + 1", "If mid$(\"abc\", 0, 1) = \"\" Then", "cs2 = cs2 + 1", "Else", "cs3 = cs3 + 1", "EndIf",
          "If cs1 >= 3 Then ExitDo", "EndIf", "Loop"},
         3, 0, 3},
        {"a loop that runs while it is met",
         {"Do", "If asc(\"\") = 104 Then", "cs1 = cs1 + 1", "If cs1 >= 5 Then ExitDo", "EndIf", "Else", "ExitDo", "EndIf",
          "Loop", "cs3 = 1"},
         0, 0, 1},
    };
    enum class Mode { Steps, NoSteps, HyperDrive };
    for (Mode mode : {Mode::Steps, Mode::NoSteps, Mode::HyperDrive}) {
        AutoBet.ShowStepsDuringPlay = mode == Mode::Steps ? -1 : 0;
        Game.HyperDriveActive = mode == Mode::HyperDrive ? -1 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (mode == Mode::Steps ? ", with steps" : mode == Mode::NoSteps ? ", without" : ", in Hyper-Drive"));
            // The cases share one fixture, so the registers they read are put back to 0; without
            // this, a 1 in cs9 or a count in cs1 would pass from one case to the next.
            for (int reg : {1, 2, 3, 9}) Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(3, 100 + reg))] = 0;
            std::vector<std::string> lines = c.Lines;
            lines.push_back("cs9 = 1");
            Run(lines);
            EXPECT_EQ(CheckStack(3, 1), c.Cs1);
            EXPECT_EQ(CheckStack(3, 2), c.Cs2);
            EXPECT_EQ(CheckStack(3, 3), c.Cs3);
            EXPECT_EQ(CheckStack(3, 9), 1);
            EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
            // A message left by a failing case would otherwise be reported again for each case
            // after it.
            Game.LastErrorText.clear();
        }
    }
}

TEST_F(StepTest, AConditionWhoseFunctionFailedShowsItAsFalse)
{
    // The failure is added to the ordinary text for a false condition, and the steps then go on to
    // the Else as usual, with no step that ends the script.
    Run({"If asc(\"\") = 104 Then", "cs2 = 99", "Else", "cs3 = 1", "EndIf"});
    EXPECT_EQ(CheckStack(3, 2), 0);
    const std::vector<std::string> expected = {
        "Beginning of condition block.",
        "Condition is false.|Function error.",
        "End of condition block and beginning of action block.|Conditions were false, so next action block will be skipped.",
        "Beginning of last action block.",
        "Action taken.",
        "End of If/Then structure.",
    };
    EXPECT_EQ(Steps, expected);
}

TEST_F(RuntimeTest, YieldsAreRateLimitedByTheClock)
{
    int yields = 0;
    Link({{3, {"cs1 = 1", "cs2 = 1", "cs3 = 1", "cs4 = 1"}}});
    InstallYieldHook([&] { ++yields; });
    Game.HyperDriveActive = -1;
    std::int64_t now = 0;
    // Yields fall due by elapsed time, not by the number of statements, so four statements under a
    // clock that stands still give none.
    InstallClockHook([&] { return now; });   // the clock stands still: no yield is due
    AutoBetRun();
    EXPECT_EQ(yields, 0);
    Link({{3, {"Do", "cs1 = cs1 + 1", "If cs1 >= 100 Then ExitDo", "EndIf", "Loop"}}});
    // Each reading moves the clock on by itself, so time passes at a known rate however fast the
    // machine is. The loop makes 100 passes, of which the check asks for no more than 4 yields.
    InstallClockHook([&] { return now += 10; });   // 10 ms between readings: a yield each time
    AutoBetRun();
    InstallYieldHook(nullptr);
    EXPECT_GE(yields, 4);
}

TEST_F(RuntimeTest, GosubTwentyFiveDeepReturnsInReverseOrder)
{
    // Each subroutine calls the next before it sets its own register, and cs99 counts those that
    // have finished. So s25 writes 1, s24 writes 2 and s1 writes 25: csk ends as 26 - k.
    std::vector<std::string> lines;
    for (int k = 1; k <= 25; ++k) {
        lines.push_back("\"s" + std::to_string(k) + "\"");
        if (k < 25) lines.push_back("GoSub \"s" + std::to_string(k + 1) + "\"");
        lines.push_back("cs" + std::to_string(k) + " = cs99 + 1");
        lines.push_back("cs99 = cs99 + 1");
        lines.push_back("Return");
    }
    // The GoTo jumps over the subroutines once the calls are done; without it the script would run
    // on into s1 again.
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
    // With no call to go back to, Return passes on to the next statement instead of ending the
    // script.
    Run({"Return", "cs1 = 1"});
    EXPECT_EQ(CheckStack(3, 1), 1);
}

TEST_F(RuntimeTest, AReturnNeverLeadsIntoAnotherSeatsScript)
{
    // Seat 3 calls a subroutine that never returns; seat 4's RETURN must not jump back.
    RunSeats({{3, {"GoSub \"sub\"", "cs1 = 1", "GoTo \"end\"", "\"sub\"", "cs2 = 1", "\"end\""}},
         {4, {"Return", "cs3 = 1"}}});
    // Seat 3 ends with its call still open. If seat 4's Return used that leftover address, seat
    // 3's cs1 = 1 would run, so cs1 must stay 0 while seat 4 goes on to its own next line.
    EXPECT_EQ(CheckStack(3, 1), 0);
    EXPECT_EQ(CheckStack(3, 2), 1);
    EXPECT_EQ(CheckStack(4, 3), 1);
}

TEST_F(RuntimeTest, RunawayRecursionEndsTheRunWithAnError)
{
    // The label leads straight back to its own GoSub, so the stack grows until the limit is
    // reached. This error ends the whole run and not just seat 3's script: seat 4 comes later and
    // never gets its turn.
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
    // The script is compiled as seat 0 and copied into the linked program by hand, because
    // AutoBetRun reads only the linked tokens and strings.
    SetSeatScript(0, {"cs1 = 9"});
    CompileErrorSpan span;
    ASSERT_TRUE(CompileAutobets(0, span)) << ShownCr(Messages.MessageText);
    AutoBet.LinkedProgram = AutoBet.ScriptTokens;
    AutoBet.LinkedStrings = AutoBet.ScriptStrings;
    LiveLayer.HotKeyRunning = -1;
    AutoBetRun();
    // Seat 2's cs1 held 2 from the first run, so the 9 shows that the hot-key script wrote to the
    // current player's register.
    EXPECT_EQ(CheckStack(2, 1), 9);
}

TEST_F(RuntimeTest, RunsDoNotNest)
{
    Link({{3, {"cs1 = cs1 + 1"}}});
    // The flag says a run is in progress, so the call must return without touching the script.
    // After it is cleared the same program runs once, and a total of 1 shows that the refused call
    // added nothing.
    Game.AutoBettingRunning = -1;
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 0);
    Game.AutoBettingRunning = 0;
    AutoBetRun();
    EXPECT_EQ(CheckStack(3, 1), 1);
}

}  // namespace
