// The bet rules' short ways through the usual cases (a bet made again as it stands, the payoff
// of a plain loss, a win paid at its own record), each of which writes what the step-by-step
// way writes; and the press unit of a settled bet figured only for the rules that read it.
#pragma once

// On in the program; tests turn it off to run the same table step by step and compare.
extern bool RulesShortcutsOn;
