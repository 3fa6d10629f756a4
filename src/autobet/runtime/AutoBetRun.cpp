// One run of the linked program: statements fetched into the statement buffer one at a time,
// control keywords executed here, expression statements reduced and handed on.

#include "autobet/runtime/AutoBetRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "autobet/EditorState.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/StatementPlans.h"
#include "autobet/runtime/StatementRecords.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "platform/Platform.h"
#include "table/LiveLayerRules.h"

AutoBetRunHookSet AutoBetRunHooks;

void InstallAutoBetRunHooks(AutoBetRunHookSet hooks) { AutoBetRunHooks = std::move(hooks); }

std::int64_t AutoBetStatementsExecuted() { return Runtime.StatementsExecuted; }

namespace {

constexpr char CR = '\r';

bool StepMode() { return AutoBet.ShowStepsDuringPlay != 0 && Game.HyperDriveActive == 0; }

// A step: the text shown and waited on in step mode. False when the run was interrupted.
// Texts are put together only in step mode, so that a run without steps allocates nothing.
bool Step(const char* text, const char* second = nullptr)
{
    if (!StepMode()) return true;
    Messages.MessageText = text;
    if (second != nullptr) {
        Messages.MessageText += CR;
        Messages.MessageText += second;
    }
    return ShowStep();
}

[[gnu::noinline]] bool ShowStepWithMessages(const char* text)
{
    Messages.MessageText = text;
    Messages.MessageText += AutoBet.StepMessages;
    AutoBet.StepMessages.clear();
    return ShowStep();
}

// A step with the fault notes gathered for it; outside step mode the notes go.
inline bool StepWithMessages(const char* text)
{
    if (!StepMode()) {
        AutoBet.StepMessages.clear();
        return true;
    }
    return ShowStepWithMessages(text);
}

std::int32_t LastRecord() { return static_cast<std::int32_t>(AutoBet.LinkedProgram.size()) - 1; }

[[noreturn, gnu::noinline]] void ThrowSubscript() { throw RunTimeError(ErrSubscript); }

// A jump target of the program, checked.
inline std::int32_t JumpTarget(double value)
{
    const std::int32_t target = ToInt32(value);
    if (target < 1 || target > LastRecord()) ThrowSubscript();
    return target;
}

// The next statement: its place and length, and what is known of it; ProgramCounter ends on
// the marker after it. The buffer grows when a statement does not fit (bufferFits: none can).
inline const StatementFacts& Fetch(std::int32_t last, bool bufferFits)
{
    std::int32_t& pc = Runtime.ProgramCounter;
    // A program always ends with a marker.
    if (static_cast<std::uint32_t>(pc) - 1u >= static_cast<std::uint32_t>(last)) ThrowSubscript();
    const StatementFacts& facts = Runtime.Facts[static_cast<std::size_t>(pc)];
    const std::int32_t end = facts.End;
    if (end == 0) ThrowSubscript();
    const std::int32_t length = end - pc;
    if (!bufferFits) {
        auto& buffer = AutoBet.StatementBuffer;
        while (static_cast<std::size_t>(length) >= buffer.size()) buffer.resize(buffer.size() + 100);
    }
    Runtime.StatementStart = pc;
    pc = end;
    AutoBet.StatementLength = length;
    return facts;
}

// The fetched statement's records into the buffer, as they stand in the program (the
// length is the one Fetch set).
inline void LoadStatement()
{
    const std::int32_t length = AutoBet.StatementLength;
    const TokenRecord* from = AutoBet.LinkedProgram.Records().data() + Runtime.StatementStart;
    TokenRecord* to = AutoBet.StatementBuffer.data() + 1;
    // Most are a keyword alone.
    if (length == 1) {
        to[0] = from[0];
        return;
    }
    for (std::int32_t i = 0; i < length; ++i) to[i] = from[i];
}

// The statement's reduction: by its plan when it has one, else (or when the plan meets a
// failure) by reducing its records. Steps show each fold's messages as it is made: in step
// mode no plan is used. Returns the plan that ran, or nullptr.
const StatementPlan* Reduce(const StatementFacts& facts)
{
    if (!StepMode()) {
        if (const StatementPlan* plan = PlanOfStatement(facts, Runtime.StatementStart, Runtime.InConditionBlock)) {
            try {
                RunPlan(*plan);
                return plan;
            } catch (...) {
            }
        }
    }
    LoadStatement();
    ReduceStatement();
    return nullptr;
}

void PushGosub()
{
    auto& stack = AutoBet.GosubStack;
    if (stack.empty()) stack.assign(21, 0);
    const std::int32_t depth = stack[0] + 1;
    if (depth > MaxGosubDepth) throw RunTimeError(ErrOutOfStackSpace, "Out of stack space");
    if (static_cast<std::size_t>(depth) >= stack.size()) stack.resize(stack.size() + 20, 0);
    stack[0] = depth;
    stack[static_cast<std::size_t>(depth)] = Runtime.ProgramCounter;
}

// What a statement whose action ran leaves for its step: "Action taken.", or the fault notes.
inline bool ActionStep()
{
    if (AutoBet.StepMessages.empty()) return Step("Action taken.");
    return StepWithMessages("No action taken.");
}

bool ExpressionStatement(const StatementFacts& facts)
{
    // An assignment outside a condition block whose plan knows its target, outside step mode:
    // the plan runs and its value goes to the target as below, read from the slot that the
    // plan's last record was written from. A plan that meets a failure changed nothing, and
    // the statement goes the general way, which meets it again.
    if (!Runtime.InConditionBlock && facts.Plan[0] >= 0 && !StepMode()) {
        const StatementPlan& plan = Runtime.Plans[static_cast<std::size_t>(facts.Plan[0])];
        if (plan.TargetKnown) {
            bool ran = true;
            try {
                RunPlan(plan);
            } catch (...) {
                ran = false;
            }
            if (ran) {
                const PlanRecord& operand = Runtime.PlanRecords[static_cast<std::size_t>(plan.FirstRecord + plan.RecordCount - 1)];
                AssignPlannedValue(plan, operand.Kind, Runtime.PlanSlots[static_cast<std::size_t>(plan.FirstSlot + operand.Slot)]);
                return ActionStep();
            }
        }
    }
    Runtime.FunctionFailed = false;
    const StatementPlan* plan = Reduce(facts);
    if (Runtime.InConditionBlock) {
        // A condition whose function failed is not met: the If goes on as after any false
        // condition, to its ElseIf or Else.
        Runtime.ConditionResult = !Runtime.FunctionFailed && StatementRec(1).Value != 0;
        return StepWithMessages(Runtime.ConditionResult ? "Condition is true." : "Condition is false.");
    }
    // A function that failed ended the reduction: nothing the statement would store or do
    // stands on a value, so it does nothing.
    if (Runtime.FunctionFailed) return ActionStep();
    const TokenRecord& first = StatementRec(1);
    if (plan != nullptr && plan->SingleAssignment) {
        // What the list walk does with a single assignment, known from the plan.
        const TokenRecord& operand = StatementRec(plan->RecordCount);
        if (plan->TargetKnown)
            AssignPlannedValue(*plan, operand.Kind, operand.Value);
        else
            AssignValue(first.Value, operand.Kind, operand.Value, -1, 1);
    } else if (first.Kind == TkAction && (first.Value < 450 || first.Value > 499)) {
        AutoBetTakeAction();
    } else {
        ApplyToList();
    }
    return ActionStep();
}

// A step of a control statement, shown only in step mode.
template <bool Steps>
inline bool ControlStep(const char* text, const char* second = nullptr)
{
    if constexpr (Steps)
        return Step(text, second);
    else
        return true;
}

// The control statement fetched, of the kind given, its records loaded. False when the run
// is to end.
template <bool Steps>
bool ControlStatement(std::int32_t kind)
{
    std::int32_t& pc = Runtime.ProgramCounter;
    const auto& program = AutoBet.LinkedProgram;
    const double value = program[static_cast<std::size_t>(Runtime.StatementStart)].Value;
    switch (kind) {
    case TkIf:
        Runtime.InConditionBlock = true;
        return ControlStep<Steps>("Beginning of condition block.");
    case TkThen: {
        Runtime.InConditionBlock = false;
        if (Runtime.ConditionResult)
            return ControlStep<Steps>("End of condition block and beginning of action block.",
                                      "Conditions were true, so next action block will be performed.");
        if (!ControlStep<Steps>("End of condition block and beginning of action block.",
                                "Conditions were false, so next action block will be skipped."))
            return false;
        pc = JumpTarget(value);
        switch (program[static_cast<std::size_t>(pc)].Kind) {
        case TkElse: return ControlStep<Steps>("Beginning of last action block.");
        case TkElseIf: Runtime.InConditionBlock = true; return ControlStep<Steps>("Beginning of condition block.");
        case TkEndIf: return ControlStep<Steps>("End of If/Then structure.");
        default: return true;
        }
    }
    case TkElse:
    case TkElseIf:
        if (!ControlStep<Steps>("End of action block.")) return false;
        pc = JumpTarget(value);
        return ControlStep<Steps>("End of If/Then structure.");
    case TkEndIf: return ControlStep<Steps>("End of If/Then structure.");
    case TkGoto:
        if (!ControlStep<Steps>("A jump will be made to the designated label.")) return false;
        pc = JumpTarget(StatementRec(2).Value);
        return ControlStep<Steps>("Label.");
    case TkGosub:
        PushGosub();
        if (!ControlStep<Steps>("A jump will be made to the designated subroutine.")) return false;
        pc = JumpTarget(StatementRec(2).Value);
        return ControlStep<Steps>("Label.");
    case TkReturn: {
        auto& stack = AutoBet.GosubStack;
        if (stack.empty() || stack[0] <= 0) return true;
        if (!ControlStep<Steps>("Return to place where subroutine was initiated.")) return false;
        pc = stack[static_cast<std::size_t>(stack[0])];
        --stack[0];
        return true;
    }
    case TkDo: return ControlStep<Steps>("Beginning of DO/LOOP structure.");
    case TkLoop:
        if (!ControlStep<Steps>("End of DO/LOOP structure.", "A jump will be made back to the associated DO statement."))
            return false;
        pc = JumpTarget(value);
        return true;
    case TkExitDo:
        if (!ControlStep<Steps>("Exit from DO/LOOP structure.")) return false;
        pc = JumpTarget(value);
        return true;
    case TkLabel: return ControlStep<Steps>("Label.");
    case TkSeat: {
        SeatIndex seat = ToInt32(value);
        if (seat < 0 || seat >= SeatCount) throw RunTimeError(ErrSubscript);
        if (seat == 0) seat = Game.CurrentPlayer;
        Game.AutoBettor = seat;
        // Each seat's script starts afresh: no RETURN leads into another seat's script.
        if (!AutoBet.GosubStack.empty()) AutoBet.GosubStack[0] = 0;
        Runtime.InConditionBlock = false;
        if (AutoBet.ShowStepsDuringPlay != 0 && AutoBet.AutoBetWindowOpen != 0 && seat != AutoBet.AutoBetEditorPlayer &&
            AutoBetRunHooks.ShowSeatInEditor)
            AutoBetRunHooks.ShowSeatInEditor(seat);
        return true;
    }
    default: return true;
    }
}

const StatementFacts* RunOneIfAsOne(const StatementFacts& ifFacts, bool& wentOn);

// The If fetched (its facts given), its condition and its Then as one statement: outside step
// mode, with a plan for the condition, when no yield falls due between the three. The three
// are counted, the records each loads or leaves are written into the buffer in turn, the
// condition's notes go and its result decides the Then, so the run stands where the Then
// alone would leave it, with what the three statements one by one would leave. Returns the
// Then's facts, or nullptr (nothing changed) when the If is to run alone: the plan evaluated
// here reads the table and changes nothing, so evaluating it again there gives the same.
// When the Then jumps and no yield falls due after it, the run goes on where the Then's facts
// say the loop would take it, and wentOn is set.
//
// When the run goes on at another If that can be taken so, that If is fetched here as the loop
// would fetch it (its place was checked with the facts) and taken the same way, fetched then
// naming its facts: a plan reads the table and changes nothing, so neither the steps, nor
// Hyper-Drive, nor the run's state have changed since the first If's tests. An If that is then
// to run alone is left fetched, nothing else changed, for the loop to run.
const StatementFacts* RunIfAsOne(const StatementFacts*& fetched, bool& wentOn)
{
    if (StepMode() || Game.AutoBettingRunning != -1 || Runtime.IfsAsOneOff) return nullptr;
    for (;;) {
        const StatementFacts* thenFacts = RunOneIfAsOne(*fetched, wentOn);
        if (!wentOn) return thenFacts;
        const std::int32_t next = Runtime.ProgramCounter;
        const StatementFacts& nextFacts = Runtime.Facts[static_cast<std::size_t>(next)];
        if (nextFacts.Condition == 0) return thenFacts;
        // The fetch of the If there.
        Runtime.StatementStart = next;
        Runtime.ProgramCounter = nextFacts.End;
        AutoBet.StatementLength = nextFacts.End - next;
        fetched = &nextFacts;
        wentOn = false;
    }
}

// RunIfAsOne for the If fetched.
inline const StatementFacts* RunOneIfAsOne(const StatementFacts& ifFacts, bool& wentOn)
{
    const auto passes = static_cast<std::uint32_t>(ifFacts.AsOnePasses);
    if ((Runtime.YieldCount & 63u) + passes >= 64u) return nullptr;
    const std::int32_t start = ifFacts.Condition;
    const StatementPlan* plan = PlanOfStatement(Runtime.Facts[static_cast<std::size_t>(start)], start, true);
    if (plan == nullptr || plan->RecordCount < 1) return nullptr;
    try {
        EvaluatePlan(*plan);
    } catch (...) {
        return nullptr;
    }
    Runtime.StatementsExecuted += 3;
    Runtime.YieldCount += passes;
    const std::int32_t then = ifFacts.Then;
    const StatementFacts& thenFacts = Runtime.Facts[static_cast<std::size_t>(then)];
    const std::int32_t thenLength = ifFacts.ThenLength;
    // The three write the buffer from its first record on, each over the one before: what
    // the next write covers is left out.
    if (AutoBet.StatementLength > std::max(plan->RecordCount, thenLength)) LoadStatement();
    if (plan->RecordCount > thenLength)
        WritePlanRecords(*plan, thenLength);
    else
        LeavePlanBounds(*plan);
    const bool result = FirstPlanValue(*plan) != 0;
    Runtime.ConditionResult = result;
    AutoBet.StepMessages.clear();
    Runtime.StatementStart = then;
    AutoBet.StatementLength = thenLength;
    LoadStatement();
    if (!result && thenFacts.JumpNext != 0 &&
        (Runtime.YieldCount & 63u) + static_cast<std::uint32_t>(thenFacts.JumpPasses) < 64u) {
        // The Then's jump without the Then: the facts hold its target as checked (JumpNext is
        // set only for a whole target inside the program) and what the record there makes of
        // the condition block, outside step mode all the Then does there.
        Runtime.InConditionBlock = thenFacts.JumpIntoCondition;
        Runtime.YieldCount += static_cast<std::uint32_t>(thenFacts.JumpPasses);
        Runtime.ProgramCounter = thenFacts.JumpNext;
        wentOn = true;
        return &thenFacts;
    }
    Runtime.ProgramCounter = thenFacts.End;
    ControlStatement<false>(TkThen);
    return &thenFacts;
}

// Executes the statement fetched. False when the run is to end.
bool DispatchStatement(const StatementFacts& facts)
{
    if (Game.AutoBettingRunning != -1) return false;
    ++Runtime.StatementsExecuted;
    if (facts.Control == 0) return ExpressionStatement(facts);
    LoadStatement();
    // Outside step mode no step is shown and nothing a control statement does turns steps on.
    return StepMode() ? ControlStatement<true>(facts.Control) : ControlStatement<false>(facts.Control);
}

// The clock is read every 64th statement; a yield follows when 10 ms have passed.
void YieldIfDue()
{
    const std::int64_t now = MillisecondClock();
    if (now - Runtime.LastYieldMs < RunYieldIntervalMs) return;
    Runtime.LastYieldMs = now;
    YieldToEvents();
}

inline void YieldNow()
{
    if ((++Runtime.YieldCount & 63u) == 0) YieldIfDue();
}

// Empty statements (a marker right after a marker, as after "Then :") are fetched as
// nothing and count towards the yield; all but the program's last are passed over here.
inline void SkipEmptyStatements(std::int32_t last)
{
    std::int32_t pc = Runtime.ProgramCounter;
    // A row that reaches no yield is passed over at once, as the loop below would leave it.
    if (static_cast<std::uint32_t>(pc) <= static_cast<std::uint32_t>(last)) {
        const auto n = static_cast<std::uint32_t>(Runtime.Facts[static_cast<std::size_t>(pc)].Empties);
        if (n == 0) return;
        if ((Runtime.YieldCount & 63u) + n < 64u) {
            Runtime.YieldCount += n;
            pc += static_cast<std::int32_t>(n);
            Runtime.StatementStart = pc - 1;
            AutoBet.StatementLength = 0;
            Runtime.ProgramCounter = pc;
            return;
        }
    }
    while (pc < last && Runtime.Facts[static_cast<std::size_t>(pc)].End == pc) {
        Runtime.StatementStart = pc;
        AutoBet.StatementLength = 0;
        YieldNow();
        Runtime.ProgramCounter = ++pc;
    }
}

// After a failure in a seat's script: the next seat's script, or the end of the run.
bool SkipToNextSeat()
{
    const auto& program = AutoBet.LinkedProgram;
    for (std::int32_t k = Runtime.ProgramCounter + 1; k <= LastRecord(); ++k) {
        if (program[static_cast<std::size_t>(k)].Kind == TkSeat) {
            Runtime.ProgramCounter = k;
            return true;
        }
    }
    return false;
}

void EndRun(double startTime)
{
    auto& strings = AutoBet.LinkedStrings;
    if (strings.size() > Runtime.SavedStringCount) strings.resize(Runtime.SavedStringCount);
    Game.AutoBettingRunning = 0;
    if (Game.HyperDriveActive != 0) return;
    if (AutoBet.ShowStepsDuringPlay != 0 && AutoBetRunHooks.EndSteps) AutoBetRunHooks.EndSteps();
    // The banner stays up for 0.3 s, unless a box or the steps window closed meanwhile.
    if (Game.AutoBetRunStartTime == startTime) {
        const std::int64_t left = 300 - (MillisecondClock() - Runtime.RunStartMs);
        if (left > 0) WaitMilliseconds(left);
    }
    if (AutoBetRunHooks.RedrawLayout) AutoBetRunHooks.RedrawLayout();
}

}  // namespace

StepSelection StepSelectionAt(std::int32_t pc, const ScriptText& lines)
{
    const auto& program = AutoBet.LinkedProgram;
    const std::int32_t last = LastRecord();
    const std::int32_t lineCount = LineCount(lines);
    const auto lengthOf = [&](std::int32_t y) {
        if (y < 1 || y > lineCount) throw RunTimeError(ErrSubscript);
        return ColumnCount(lines[static_cast<std::size_t>(y)].Text);
    };
    // The character before a column (a blank when the column stands past the end).
    const auto charBefore = [&](std::int32_t y, std::int32_t column) {
        const std::string& text = lines[static_cast<std::size_t>(y)].Text;
        const std::size_t at = ByteOffsetOfColumn(text, column - 1);
        return at < text.size() ? text[at] : ' ';
    };
    StepSelection sel;
    for (std::int32_t k = std::max(pc, 1); k <= last; ++k) {
        if (IsMarker(program[static_cast<std::size_t>(k)].Kind)) {
            sel.EndY = MarkerLine(program[static_cast<std::size_t>(k)].Kind);
            sel.EndX = ToInt32(program[static_cast<std::size_t>(k)].Value);
            break;
        }
    }
    std::int32_t startMarker = 0;
    for (std::int32_t k = std::min(pc - 1, last); k >= 1; --k) {
        if (IsMarker(program[static_cast<std::size_t>(k)].Kind)) {
            sel.StartY = MarkerLine(program[static_cast<std::size_t>(k)].Kind);
            sel.StartX = ToInt32(program[static_cast<std::size_t>(k)].Value);
            startMarker = k;
            break;
        }
    }
    // A start beyond the editor's lines: the script changed since it was compiled.
    const std::int32_t startLength = lengthOf(sel.StartY);
    sel.StartX = std::clamp(sel.StartX, 0, startLength);
    while (sel.StartX < startLength && charBefore(sel.StartY, sel.StartX + 1) == ' ') ++sel.StartX;
    if (sel.EndY == 0) {
        sel.EndY = sel.StartY;
    } else if (sel.EndY > lineCount) {
        sel.EndY = lineCount;
        sel.EndX = lengthOf(sel.EndY);
    } else if (sel.EndY < sel.StartY) {
        sel.EndY = sel.StartY;
        sel.EndX = 0;
    }
    sel.EndX = std::clamp(sel.EndX, 0, lengthOf(sel.EndY));
    // A control keyword's selection stays on its first line.
    const bool keyword = startMarker + 1 <= last && IsStatementKeyword(program[static_cast<std::size_t>(startMarker + 1)].Kind);
    // Trailing blanks and colons go, and a statement ending at a line's start ends on an
    // earlier line. On the start line nothing goes before the start, so a line of blanks and
    // colons (a script edited while a step waited) still ends the search.
    bool startLineTaken = false;
    for (;;) {
        if (sel.EndX == 0 && !(sel.EndY == sel.StartY && startLineTaken)) {
            if (sel.EndY > sel.StartY) sel.EndY = keyword ? sel.StartY : sel.EndY - 1;
            sel.EndX = lengthOf(sel.EndY);
            if (sel.EndY == sel.StartY) startLineTaken = true;
            continue;
        }
        if (sel.EndY == sel.StartY && sel.EndX <= sel.StartX) break;
        const char c = charBefore(sel.EndY, sel.EndX);
        if (c != ' ' && c != ':') break;
        --sel.EndX;
    }
    return sel;
}

bool ShowStep()
{
    if (AutoBet.AutoBetWindowOpen == 0) return true;
    const SeatIndex seat = Game.AutoBettor;
    if (AutoBet.AutoBetEditorPlayer != seat || !AutoBetRunHooks.PresentStep) return true;
    // The selection is made in the editor's lines: the shown seat's script as it stands now.
    // A new session sets the counter to 0 to start the program again: its step is still the
    // statement that started it, whose marker the fetch had reached.
    std::int32_t at = Runtime.ProgramCounter;
    if (at < 1 && Runtime.StatementStart >= 1 && static_cast<std::size_t>(Runtime.StatementStart) < Runtime.Facts.size())
        at = Runtime.Facts[static_cast<std::size_t>(Runtime.StatementStart)].End;
    const StepSelection sel = StepSelectionAt(at, AutoBetEditor.EditorLines);
    const std::string caption =
        seat < 1 ? "Auto-Bet Steps" : "Auto-Bet Steps (" + Game.PlayerNames[static_cast<std::size_t>(seat)] + ")";
    Runtime.StepWaiting = -1;
    AutoBetRunHooks.PresentStep(sel, Messages.MessageText, caption);
    if (AutoBetRunHooks.RedrawLayout) AutoBetRunHooks.RedrawLayout();
    while (Runtime.StepWaiting != 0) {
        WaitForEvents(10);
        if (Game.AutoBettingRunning != -1) return false;
    }
    return Game.AutoBettingRunning == -1;
}

void AutoBetRunOnce()
{
    AutoBet.AutoBetOneShotRun = FlagOn;
    AutoBetRun();
    AutoBet.AutoBetOneShotRun = 0;
}

void AutoBetRun()
{
    if (Game.AutoBettingRunning != 0 || AutoBet.CompileInProgress != 0) return;
    if (AutoBet.LinkedProgram.size() < 2) return;
    if (AutoBet.StatementBuffer.size() < 201) AutoBet.StatementBuffer.resize(201);
    if (AutoBet.GosubStack.empty()) AutoBet.GosubStack.assign(21, 0);
    AutoBet.GosubStack[0] = 0;
    RefreshStatementFacts();
    Game.AutoBettingRunning = -1;
    if (Game.HyperDriveActive == 0 && AutoBetRunHooks.DrawBannerText)
        AutoBetRunHooks.DrawBannerText(LiveLayer.HotKeyRunning != 0 ? "Hot-Key" : "Auto-Betting");
    // The run's mark, which a box or the steps window closing overwrites with the time of day:
    // the time the run started, read only where a banner goes up (in Hyper-Drive, a value no
    // clock gives).
    const double startTime = Game.HyperDriveActive == 0 ? SecondsSinceMidnight() : -1.0;
    Game.AutoBetRunStartTime = startTime;
    Runtime.RunStartMs = MillisecondClock();
    Runtime.LastYieldMs = Runtime.RunStartMs;
    Messages.MessageAnswer = 1;
    Runtime.SavedStringCount = AutoBet.LinkedStrings.size();
    AutoBet.StepMessages.clear();
    Runtime.ProgramCounter = 1;
    Runtime.InConditionBlock = false;
    Runtime.ConditionResult = false;
    Runtime.NewSessionsThisRun = 0;

    const std::int32_t last = LastRecord();
    // Nothing else resizes the buffer during a run.
    const bool bufferFits = AutoBet.StatementBuffer.size() > static_cast<std::size_t>(Runtime.LongestStatement);
    bool running = true;
    while (running) {
        try {
            for (;;) {
                const StatementFacts* fetched = &Fetch(last, bufferFits);
                bool wentOn = false;
                const StatementFacts* asOne = fetched->Condition != 0 && bufferFits ? RunIfAsOne(fetched, wentOn) : nullptr;
                if (wentOn) continue;
                if (asOne != nullptr) {
                    fetched = asOne;
                } else if (AutoBet.StatementLength > 0 && !DispatchStatement(*fetched)) {
                    running = false;
                    break;
                }
                const StatementFacts& facts = *fetched;
                // Standing on the statement's end with no yield due on the way, the run goes
                // on where the facts say the loop below would take it.
                if (Runtime.ProgramCounter == facts.End && facts.Next != 0 &&
                    (Runtime.YieldCount & 63u) + static_cast<std::uint32_t>(facts.Passes) < 64u) {
                    Runtime.YieldCount += static_cast<std::uint32_t>(facts.Passes);
                    Runtime.ProgramCounter = facts.Next;
                    continue;
                }
                YieldNow();
                if (Runtime.ProgramCounter >= last) {
                    running = false;
                    break;
                }
                ++Runtime.ProgramCounter;
                SkipEmptyStatements(last);
            }
        } catch (...) {
            const ErrorInfo info = CurrentExceptionInfo();
            RecordError(info.Description, info.Number, "Auto-bet run");
            AutoBet.StepMessages.clear();
            // In step mode the failure is the step's text: the seat's script ends here.
            if (StepMode() && Game.AutoBettingRunning == -1) {
                try {
                    Messages.MessageText = "No action taken.";
                    Messages.MessageText += CR;
                    Messages.MessageText += info.Description;
                    if (!ShowStep()) Game.AutoBettingRunning = 0;
                } catch (...) {
                }
            }
            // One seat's failing script ends that script only; a limit ends the whole run.
            running = !IsRunLimitError(info.Number) && Game.AutoBettingRunning == -1 && SkipToNextSeat();
        }
    }
    EndRun(startTime);
}
