// The printout of the dice probability table: a header with the probability file, the date
// and the display mode, then the diamond of totals, outcomes and faces as the Probability
// page shows it, every cell in the current display mode.
#pragma once

#include <string>

// Asks whether the printer is ready, then prints the table and sends the page. rollsOutOfText
// is the "rolls out of" box as it reads (the mode line quotes it). False when the user said
// No or the printer failed (the user has been told).
bool PrintProbabilityTable(const std::string& rollsOutOfText);
