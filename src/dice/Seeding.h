// Seeding the current generator (RngChoice) from a handed-over value, the user's answer to
// the seed prompt, or the millisecond clock.
#pragma once

#include <cstdint>

// mode -1: the seed is Game.AmountArg (below 1: the clock). Any other mode: the prompt when
// UseUserSeed is set, else the clock. On return mode is 0 when the seed was out of range
// and nothing was seeded; Game.AmountArg holds the last value tried.
void SeedRandomGenerator(std::int32_t& mode);

// The largest seed of the current generator: 999,999 for "RNG #3", else 2,147,483,647.
std::int64_t MaximumSeed();
