// The bet rules' short ways through the usual cases (a bet made again as it stands, the payoff
// of a plain loss), each of which writes what the step-by-step way writes.
#pragma once

// On in the program; tests turn it off to run the same table step by step and compare.
extern bool RulesShortcutsOn;
