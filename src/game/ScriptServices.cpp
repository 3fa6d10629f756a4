/*
 * Connects game loading and the script compiler to the script code, and runs the active scripts on
 * request. InstallScriptServices has to run before the hooks it sets are used.
 */
#include "game/ScriptServices.h"

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/compiler/EditorLink.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "core/Refresh.h"
#include "game/GameFile.h"

void InstallScriptServices()
{
    GameFileHooks& hooks = InstalledGameFileHooks();
    hooks.OpenAutoBets = [](std::int32_t seat, const std::string& path) { return OpenAutoBets(seat, path) != 0; };
    hooks.ClearSeatScript = [](std::int32_t seat) { ClearSeatScript(seat); };
    // The link gets addresses, not copies, so it works on the current editor lines and indentation
    // setting.
    InstallScriptEditorLink({[] { StoreEditorScript(); }, &AutoBetEditor.EditorLines, &Core.AutoIndent});
}

void RunActiveScriptsOnce()
{
    if (AutoBet.AutoBetActive[0] == 0) return;
    if (AutoBet.AutoBetsCompiled == 0) CompileALLAutobets();
    // Tested again because compiling can leave the flag at 0, in which case nothing is run.
    if (AutoBet.AutoBetsCompiled == 0) return;
    AutoBetRunOnce();
    UpdateWindowsAfterRoll();
}
