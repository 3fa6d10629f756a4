/*
 * Changes the shared run, game and editor state by plain assignments: a cleared wait flag, a step
 * mode switch, a moved start time, and the selection that EndOfScriptSelection builds and
 * SelectInEditor stores.
 */
#include "autobet/runtime/StepDisplay.h"

#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/RuntimeState.h"
#include "core/GameState.h"
#include "platform/Platform.h"

void StepsNext() { Runtime.StepWaiting = 0; }

void StepsClosedByUser() { AutoBet.ShowStepsDuringPlay = 0; }

void StepsWindowUnloaded()
{
    Runtime.StepWaiting = 0;
    // The run waits out its 0.3 s only while this still holds the start it set.
    Game.AutoBetRunStartTime = SecondsSinceMidnight() - 0.6;
}

StepSelection EndOfScriptSelection()
{
    const ScriptText& lines = AutoBetEditor.EditorLines;
    StepSelection end;
    end.StartY = end.EndY = std::max<std::int32_t>(1, LineCount(lines));
    end.StartX = end.EndX =
        LineCount(lines) >= 1 ? ColumnCount(lines[static_cast<std::size_t>(end.EndY)].Text) : 0;
    return end;
}

void SelectInEditor(const StepSelection& selection)
{
    ScriptViewState& v = AutoBetEditor.EditorView;
    v.SelStartX = selection.StartX;
    v.SelStartY = selection.StartY;
    v.SelEndX = selection.EndX;
    v.SelEndY = selection.EndY;
}
