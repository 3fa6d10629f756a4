/*
 * Carries out the page's generator and colour printing choices on the shared Core, Dice and
 * Configure state.
 */
#include "config/pages/MiscPageRules.h"

#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/Seeding.h"

std::int32_t GeneratorAfterFallback(std::int32_t index)
{
    // Each bit of the mask stands for one missing library. Index 3 is in neither list, so a
    // replacement made here is not changed again by the next test.
    if ((Core.MissingRngDlls & 1) && (index == 0 || index == 5 || index == 7)) index = 3;
    if ((Core.MissingRngDlls & 2) && (index == 1 || index == 6)) index = 3;
    return index;
}

bool SeedGeneratorNow()
{
    std::int32_t mode = 1;   // the prompt or the clock; comes back 0 when nothing was seeded
    SeedRandomGenerator(mode);
    return mode != 0;
}

void TellGeneratorSeeded()
{
    AskUser("The random number generator has now been seeded.", "RNG Seeded", 130, 1);
}

std::string LastSeedText() { return std::to_string(Dice.RngSeed[1]); }

void SetColorPrinting(bool on)
{
    Configure.PrintColors = on ? std::array<std::int32_t, 2>{9, 13} : std::array<std::int32_t, 2>{0, 0};
    Configure.PrintLossColor = on ? 12 : 0;
}

// The first print colour doubles as the switch: SetColorPrinting stores 9 there for on and 0 for
// off.
bool ColorPrinting() { return Configure.PrintColors[0] > 0; }
