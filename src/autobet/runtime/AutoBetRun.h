// The auto-bet run-time: one run of the linked program of the active seats' scripts, the
// reduction of each statement in AutoBet.StatementBuffer, the values of variables and
// functions, assignments, bet-list actions and the other actions.
//
// Failures. The evaluators throw RunTimeError; the run catches it, keeps the text in
// Game.LastErrorText (label "Auto-bet run") and ends the failing seat's script for this
// run: the other seats' scripts still run. Running out of the run's limits (GOSUB depth,
// string space) ends the whole run. Functions and actions trap their own failures and the
// script goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autobet/ScriptText.h"
#include "core/Types.h"

// Runs LinkedProgram once. Does nothing while a run, a compilation or a roll's own run is
// under way (runs never nest).
void AutoBetRun();
// One run outside the roll cycle (New, a hot key, initializing a script): AutoBetRun with
// AutoBetOneShotRun set for its length.
void AutoBetRunOnce();

// --- Statement reduction -------------------------------------------------------------------
void ReduceStatement();
void ReduceRange();
void EvaluateList(std::int32_t position);
// -1 or 0, or 1 when no item of the list qualified.
std::int32_t CompareWithList(std::int32_t operandPosition, std::int32_t listPosition);

// --- Values ---------------------------------------------------------------------------
// The variable record at position (and its qualifier records) to its value; returns the
// number of qualifier records used. kind and value come back as the result.
std::int32_t GetVariableValue(std::int32_t& kind, double& value, std::int32_t position);
// The same for variable code v over records: the variable record, then its qualifier records.
void ReadVariable(std::int32_t v, const TokenRecord* records, std::int32_t& kind, double& value);
// The function record at position to its result; returns the records after it used.
std::int32_t EvalFunction(std::int32_t& kind, double& value, std::int32_t position);
// The value of a game-state variable (codes 3000..3999, no qualifiers).
double GameStateValue(std::int32_t v);
// A list function's figure (highest, lowest, average, standard deviation, sum, count) over
// the values its filter let through.
double ListStatistic(std::int32_t code, const std::vector<double>& values);
// The seat a player qualifier names (1..8, the roles 10..14, 15 the table).
SeatIndex SeatOfPlayerCode(std::int32_t code);

// --- Assignments and actions -------------------------------------------------------------
void ApplyToList();
// mode -1 set, 0 change by.
void AssignValue(double target, std::int32_t valueKind, double value, std::int32_t mode, std::int32_t position);
// AssignValue set for the target of a plan that assigns one variable, whose target and player
// code the plan holds.
struct StatementPlan;
void AssignPlannedValue(const StatementPlan& plan, std::int32_t valueKind, double value);
// The seat a settable reference at position names (its player qualifier), checked: false,
// with the step message, for an empty seat or another seat the running one may not act for.
bool ResolveTargetSeat(std::int32_t target, std::int32_t position, SeatIndex& seat);
void AutoBetTakeAction();

// --- Steps --------------------------------------------------------------------------------
// Shows the step text in Messages.MessageText when the editor shows the running seat, and
// waits for Next. Returns false when the run was interrupted during the wait.
bool ShowStep();

// The selection of the step being shown (editor lines from 1, columns from 0).
struct StepSelection {
    std::int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    friend bool operator==(const StepSelection&, const StepSelection&) = default;
};
// The text of the statement that ends at program index pc (ProgramCounter after the fetch),
// as a selection in lines: from its first non-blank character to its last one before trailing
// blanks and colons; a control keyword's stays on its first line. A start line beyond the
// lines (the script changed since it was compiled) is a run-time error; an end beyond them is
// clamped.
StepSelection StepSelectionAt(std::int32_t pc, const ScriptText& lines);

// What the windows do for the run: the steps window, the editor's seat, the banner and the
// live layer. Empty hooks do nothing (engine tests, benchmarks).
struct AutoBetRunHookSet {
    // Shows a step: the selection to put in the editor, the text, the window caption. The
    // window sets Runtime.StepWaiting to 0 on Next, on closing and on Stop.
    std::function<void(const StepSelection&, const std::string& text, const std::string& caption)> PresentStep;
    // The end of a run in step mode: the editor's selection to the end of its last line, the
    // steps window closed.
    std::function<void()> EndSteps;
    // The editor switched to a seat's script (cmbPlayer).
    std::function<void(SeatIndex)> ShowSeatInEditor;
    // The editor ticks "Show steps during play".
    std::function<void()> ShowStepsTicked;
    std::function<void(const std::string&)> DrawBannerText;
    std::function<void()> RedrawLayout;
    std::function<void()> DrawTable;
    std::function<void()> RefreshDiceRollFilesWindow;
};
extern AutoBetRunHookSet AutoBetRunHooks;
void InstallAutoBetRunHooks(AutoBetRunHookSet hooks);

// The number of scripts statements dispatched so far (benchmarks).
std::int64_t AutoBetStatementsExecuted();
