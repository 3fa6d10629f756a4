// The printouts of the Configure dialog's Payoffs and Advantage pages, one page each: the
// shared header, then either every row of the payoff grid beside the Field payoffs, or the
// standard and the decision figures of all 91 bets side by side. Figures are coloured by
// their sign in the print colours (all black while colour printing is off).
#pragma once

#include <functional>
#include <string>

struct PayoffPrintContext {
    std::string GameFilePath;                    // empty for the default game
    std::function<void(bool busy)> SetBusyPointer;
};

// The Payoffs page's printout (ConfigTab 7) or the Advantage page's (any other page). Asks
// whether the printer is ready first; false when the user said No or the printer failed
// (the user has been told).
bool PrintAdvantageOrPayoffs(const PayoffPrintContext& context);
bool PrintPayoffTables(const PayoffPrintContext& context);
bool PrintAdvantageTable(const PayoffPrintContext& context);
