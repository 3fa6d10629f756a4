/*
 * Holds the shared editor state; resetting brings back one empty line and the default caption.
 */
#include "autobet/EditorState.h"

EditorState AutoBetEditor;

void ResetEditorState() { AutoBetEditor = EditorState{}; }
