// The eight dice generators draw from five sources: two Mersenne Twisters (MT19937, the
// first seeded by init_genrand and read by genrand_real2, the second by srandMT and
// randomMT), the congruential RandomLcg whose state is RngSeed[0], and the shuffled
// portable generators Ran1 and Ran2 with these decimal scale constants:
//
//   routine          modulus  multiplier  increment  scale
//   Ran1 gen 1        259200     7141       54773    3.8580247e-6
//   Ran1 gen 2        134456     8121       28411    7.4373773e-6
//   Ran1 gen 3        243000     4561       51349    (table index only)
//   Ran2              714025     1366      150889    1.4005112e-6
//   RandomLcg         714025     1366      150889    division by 714025
#pragma once

#include <cstdint>

// Ran1: a negative arg, or the first call ever, initialises from arg and sets arg to 1.
// Returns 0 .. 1.0 inclusive (a few table values round to exactly 1.0f).
float Ran1(std::int32_t& arg);

// Ran2: a negative arg, or the first call ever, initialises from arg (arg is only read).
// Returns 0 .. 0.99999863.
float Ran2(std::int32_t arg);

// One step of the congruential generator on RngSeed[0]; returns 1..n.
std::int32_t RandomLcg(std::int32_t n);

// The second twister's draw as a real: its 32-bit word / 2^32, 0 <= value < 1 (the first
// twister's genrand_real2 is already one). Both twisters are in platform/Mt19937.h.
double RandomMtReal();

// The program's general-purpose uniform fraction 0 <= r < 1, separate from the dice
// generators: the weighted-dice redraw, the dice pad's faces of a total and random rolls
// keyed into a dice roll file. Seeded from the clock on first use.
double GeneralRandomFraction();
void SeedGeneralRandom(std::uint32_t seed);
