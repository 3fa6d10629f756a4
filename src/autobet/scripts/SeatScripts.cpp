#include "autobet/scripts/SeatScripts.h"

#include <algorithm>
#include <utility>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/Amounts.h"

namespace {

ScriptEditorHooks Hooks;

bool IsScriptSeat(SeatIndex seat) { return seat >= 0 && seat < SeatCount; }
bool IsPlayerSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }
std::size_t At(SeatIndex seat) { return static_cast<std::size_t>(seat); }

// A saved view put inside a script of lineCount lines (a seat's script can change while it
// is not shown, and a scroll value outside its range has no place to go).
ScriptViewState ViewInside(ScriptViewState view, std::int32_t lineCount)
{
    const std::int32_t last = std::max(lineCount, 1);
    view.TopLine = std::clamp(view.TopLine, 1, last);
    view.SelStartY = std::clamp(view.SelStartY, 1, last);
    view.SelEndY = std::clamp(view.SelEndY, 1, last);
    view.LeftColumn = std::max(view.LeftColumn, 0);
    view.SelStartX = std::max(view.SelStartX, 0);
    view.SelEndX = std::max(view.SelEndX, 0);
    return view;
}

}  // namespace

void InstallScriptEditorHooks(ScriptEditorHooks hooks) { Hooks = std::move(hooks); }

void ShowEditorBufferInWindow()
{
    if (AutoBet.AutoBetWindowOpen != 0 && Hooks.ShowEditorBuffer) Hooks.ShowEditorBuffer();
}

std::int32_t EditorLineCount() { return std::max(LineCount(AutoBetEditor.EditorLines), 1); }

std::string ScriptFileNameOf(SeatIndex seat)
{
    if (!IsScriptSeat(seat) || AutoBet.AutoBetFileNames[At(seat)].empty()) return std::string();
    return FileNameOfPath(AutoBet.AutoBetFileNames[At(seat)]);
}

std::string EditorCaptionFor(SeatIndex seat)
{
    const std::string name = ScriptFileNameOf(seat);
    return name.empty() ? std::string("Auto-Bet") : "Auto-Bet (" + name + ")";
}

void NameSeatScriptFile(SeatIndex seat, const std::string& path)
{
    if (!IsScriptSeat(seat)) return;
    AutoBet.AutoBetFileNames[At(seat)] = path;
    if (seat != AutoBet.AutoBetEditorPlayer) return;
    AutoBetEditor.EditorCaption = EditorCaptionFor(seat);
    ShowEditorBufferInWindow();
}

void StoreEditorScript()
{
    const SeatIndex seat = AutoBet.AutoBetEditorPlayer;
    if (!IsScriptSeat(seat)) return;
    if (IsPlayerSeat(seat)) AutoBet.ScriptLines[At(seat)] = AutoBetEditor.EditorLines;
    AutoBet.ScriptViews[At(seat)] = AutoBetEditor.EditorView;
}

void SwitchEditorSeat(SeatIndex seat)
{
    // Step 1. The shown seat keeps its edits and view.
    if (AutoBet.AutoBetEditorPlayer > 0) StoreEditorScript();

    // Step 2. A seat that is not one keeps the one shown.
    if (IsScriptSeat(seat)) AutoBet.AutoBetEditorPlayer = seat;
    const SeatIndex shown = AutoBet.AutoBetEditorPlayer;
    if (!IsScriptSeat(shown)) return;

    // Steps 5 and 6. The seat's lines; an empty script is shown as one empty line.
    if (IsPlayerSeat(shown)) AutoBetEditor.EditorLines = AutoBet.ScriptLines[At(shown)];
    if (LineCount(AutoBetEditor.EditorLines) < 1) AutoBetEditor.EditorLines = OneEmptyLine();

    // Steps 7 and 8. Caption, scroll values and selection where the seat was left.
    AutoBetEditor.EditorCaption = EditorCaptionFor(shown);
    AutoBetEditor.EditorView = ViewInside(AutoBet.ScriptViews[At(shown)], EditorLineCount());

    // Step 9.
    ShowEditorBufferInWindow();
}

void ClearSeatScript(SeatIndex seat)
{
    if (!IsScriptSeat(seat)) return;

    // Step 1. Seat 0's lines stay: a hot-key script is replaced whole by its next load.
    if (IsPlayerSeat(seat)) AutoBet.ScriptLines[At(seat)] = EmptyScriptText();

    // Step 2.
    AutoBet.AutoBetFileNames[At(seat)].clear();
    AutoBet.ScriptModified[At(seat)] = 0;
    AutoBetEditor.AutoBetOutputFile[At(seat)].clear();
    AutoBet.ScriptViews[At(seat)] = ScriptViewState{};

    // Step 3. The shown seat's buffer, and the window while it is open.
    if (seat != AutoBet.AutoBetEditorPlayer) return;
    AutoBetEditor.EditorLines = OneEmptyLine();
    if (AutoBet.AutoBetWindowOpen == 0) return;
    AutoBetEditor.EditorView = AutoBet.ScriptViews[At(seat)];
    AutoBetEditor.EditorCaption = "Auto-Bet";
    ShowEditorBufferInWindow();
}
