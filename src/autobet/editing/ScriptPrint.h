// The printout of the script the Auto-Bet window shows: the title, the date and time, the
// script's file, then every line as stored (with its number when line numbers are shown) and
// a rule of underscores wherever the highlight band changes. Long scripts run on over as many
// pages as they need.
#pragma once

#include <string>

// Asks "Confirm ready to print?" first. stamp: the date and time line (ReportDateLine()).
// True when the document was sent; a printer that cannot start or fails is reported.
bool PrintEditorScript(const std::string& stamp);

// The rule printed above a line whose band differs from the line before.
inline constexpr const char* ScriptPrintBandRule = "___________________________________________";
