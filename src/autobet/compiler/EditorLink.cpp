/*
 * Keeps the single installed editor link and hands it to the compiler passes.
 */
#include "autobet/compiler/EditorLink.h"

namespace {
ScriptEditorLink Link;
}

void InstallScriptEditorLink(ScriptEditorLink link) { Link = std::move(link); }

const ScriptEditorLink& EditorLink() { return Link; }

bool EditorLinesAvailable()
{
    return Link.EditorLines != nullptr;
}
