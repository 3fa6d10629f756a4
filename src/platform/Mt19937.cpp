/*
 * Keeps one generator state for each library; both draw through the same twist and tempering, and
 * only the seeding differs. Index tells where a state stands: above N it has no seed, at N its
 * words are used up or freshly seeded, and below N it points at the next word to hand out. Words
 * are renewed a whole block at a time.
 */
#include "platform/Mt19937.h"

namespace {
constexpr int N = 624;
constexpr int M = 397;
constexpr std::uint32_t MatrixA = 0x9908B0DFu;
constexpr std::uint32_t UpperMask = 0x80000000u;
constexpr std::uint32_t LowerMask = 0x7FFFFFFFu;

// Regenerates all N words.
void Twist(Mt19937State& mt)
{
    auto& w = mt.Words;
    for (int i = 0; i < N; ++i) {
        const std::uint32_t y = (w[i] & UpperMask) | (w[(i + 1) % N] & LowerMask);
        // Done in place: from i = 227 on, the word M ahead wraps round to one already renewed in
        // this pass, as the recurrence needs.
        w[i] = w[(i + M) % N] ^ (y >> 1) ^ ((y & 1u) ? MatrixA : 0u);
    }
    mt.Index = 0;
}

Mt19937State ReferenceLibrary;
Mt19937State VariantLibrary;
std::function<bool(const std::string&)> Presence;
} // namespace

void InitGenrand(Mt19937State& mt, std::uint32_t seed)
{
    mt.Words[0] = seed;
    for (int i = 1; i < N; ++i) {
        const std::uint32_t prev = mt.Words[i - 1];
        mt.Words[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    mt.Index = N;
}

void SeedMtVariant(Mt19937State& mt, std::uint32_t seed)
{
    // Forced odd, so seeds 4 and 5 give the same sequence.
    std::uint32_t x = seed | 1u;
    mt.Words[0] = x;
    for (int i = 1; i < N; ++i) {
        x *= 69069u;
        mt.Words[i] = x;
    }
    mt.Index = N;
}

std::uint32_t GenrandInt32(Mt19937State& mt)
{
    if (mt.Index > N) InitGenrand(mt, 5489u);
    if (mt.Index >= N) Twist(mt);
    std::uint32_t y = mt.Words[mt.Index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double GenrandReal2(Mt19937State& mt) { return GenrandInt32(mt) * (1.0 / 4294967296.0); }

void init_genrand(std::uint32_t seed) { InitGenrand(ReferenceLibrary, seed); }
double genrand_real2() { return GenrandReal2(ReferenceLibrary); }
void srandMT(std::uint32_t seed) { SeedMtVariant(VariantLibrary, seed); }
// Seeds the variant itself because GenrandInt32 would give an unseeded state 5489 by the other
// recurrence.
std::uint32_t randomMT()
{
    // The variant seeds itself with 4357 when used unseeded.
    if (VariantLibrary.Index > N) SeedMtVariant(VariantLibrary, 4357u);
    return GenrandInt32(VariantLibrary);
}

bool RngLibraryPresent(const std::string& fileName) { return Presence ? Presence(fileName) : true; }

void InstallRngLibraryPresence(std::function<bool(const std::string&)> present) { Presence = std::move(present); }
