// The canonical spacing of an auto-bet script line, applied by the tokeniser to every line
// and by the editor to every line the caret leaves.
#pragma once

#include <string>

// Rewrites the line in place. Quoted text, the comment and the indentation are kept; the
// result has no trailing blank, and normalising it again changes nothing.
void NormalizeScriptLine(std::string& line);
