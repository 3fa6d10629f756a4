// The two Mersenne Twister generator libraries the program was built around, here built in:
//   the reference one   init_genrand(seed) / genrand_real2() -> [0, 1)
//   the fast variant    srandMT(seed) / randomMT() -> 32-bit words; seeded by the linear
//                       recurrence x <- 69069 x from (seed | 1)
// Both share the MT19937 recurrence (N 624, M 397) and tempering. Each library keeps its own
// state, as two separate libraries would.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

struct Mt19937State {
    std::array<std::uint32_t, 624> Words{};
    int Index = 625;                    // 625: never seeded
};

// The reference seeding: word 0 = seed, word i = 1812433253 (w ^ (w >> 30)) + i.
void InitGenrand(Mt19937State& mt, std::uint32_t seed);
// The variant's seeding: word 0 = seed | 1, word i = 69069 x word i-1.
void SeedMtVariant(Mt19937State& mt, std::uint32_t seed);
// The next tempered 32-bit word (an unseeded state is seeded with 5489 first).
std::uint32_t GenrandInt32(Mt19937State& mt);
// The next word as a real in [0, 1): word / 2^32.
double GenrandReal2(Mt19937State& mt);

// The libraries' own entry points, each on its library's state.
void init_genrand(std::uint32_t seed);
double genrand_real2();
void srandMT(std::uint32_t seed);
std::uint32_t randomMT();

// Whether a generator library file ("mt19937ar.dll", "cokus.dll") is present. Both are built
// in, so this reports true unless a test installs its own answer.
bool RngLibraryPresent(const std::string& fileName);
void InstallRngLibraryPresence(std::function<bool(const std::string& fileName)> present);
