#include "game/HotKeyRun.h"

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "autoplay/HotKeys.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/FileNames.h"
#include "core/MessageBox.h"
#include "platform/Files.h"
#include "table/LiveLayerRules.h"

namespace {

// Steps 4 to 9 of a run; throws when the row's file is missing.
void RunHotKeyFile(const std::string& storedPath)
{
    // Step 4. The blanks that pad a path are not part of the file's name; a name kept as it
    // reads finds its file (one not in UTF-8 on disk).
    const std::string path = PathOnDisk(TrimBlanks(storedPath));
    if (path.empty() || !FileExists(path)) throw RunTimeError(ErrFileNotFound);
    // Step 5.
    const bool editorOpen = AutoBet.AutoBetWindowOpen != 0;
    const SeatIndex shown = AutoBet.AutoBetEditorPlayer;
    if (editorOpen) StoreEditorScript();
    // Step 6.
    if (OpenAutoBets(0, path) != 0) {
        // Step 7.
        CompileErrorSpan span;
        if (!CompileAutobets(0, span) || span.Failed()) {
            AskUser("The Auto-Bet script for this hot-key contains a syntax error which must be corrected before you can use it.",
                    "Auto-Bet Script Error", 0, 513);
        } else {
            // Step 8. Seat 0's script alone is the program, run once.
            AutoBet.AutoBetsCompiled = FlagOn;
            AutoBet.AutoBetEditorPlayer = 0;
            AutoBet.LinkedProgram = AutoBet.ScriptTokens;
            AutoBet.LinkedStrings = AutoBet.ScriptStrings;
            AutoBetRunOnce();
        }
        // Step 9. The editor shows its seat again.
        if (editorOpen) SwitchEditorSeat(shown);
    }
    AutoBet.AutoBetsCompiled = 0;
}

} // namespace

bool RunHotKey(char letter)
{
    // Steps 1 and 2.
    if (LiveLayer.HotKeyRunning != 0 || letter < 'A' || letter > 'Z') return false;
    const std::int32_t row = FindHotKeyRow(letter);
    if (row == 0) return false;
    // Step 3.
    LiveLayer.HotKeyRunning = FlagOn;
    try {
        RunHotKeyFile(HotKeyAt(row).Path);
    } catch (...) {
        RecordCurrentException("picLayout_KeyDown");
        AutoBet.AutoBetOneShotRun = 0;
        AutoBet.AutoBetsCompiled = 0;
        AskUser("The Auto-Bet file defined for that Hot-Key was not found in the specified location.\r\r"
                    "Please check the path and file name on the Hot-Key screen.",
                "Hot-Key", 110, 1);
    }
    // Step 10.
    LiveLayer.HotKeyRunning = 0;
    return true;
}
