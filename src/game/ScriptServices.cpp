#include "game/ScriptServices.h"

#include "autobet/EditorState.h"
#include "autobet/compiler/EditorLink.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CoreState.h"
#include "game/GameFile.h"

void InstallScriptServices()
{
    GameFileHooks& hooks = InstalledGameFileHooks();
    hooks.OpenAutoBets = [](std::int32_t seat, const std::string& path) { return OpenAutoBets(seat, path) != 0; };
    hooks.ClearSeatScript = [](std::int32_t seat) { ClearSeatScript(seat); };
    InstallScriptEditorLink({[] { StoreEditorScript(); }, &AutoBetEditor.EditorLines, &Core.AutoIndent});
}
