#include "dice/Generators.h"

#include <cmath>
#include <random>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "platform/Mt19937.h"

namespace {

std::mt19937 GeneralSource;
bool GeneralSeeded = false;

constexpr double TwisterScale = 1.0 / 4294967296.0;

// Ran1's three congruential steps.
inline std::int32_t Ran1Step1(std::int32_t x) { return static_cast<std::int32_t>((std::int64_t{x} * 7141 + 54773) % 259200); }
inline std::int32_t Ran1Step2(std::int32_t x) { return static_cast<std::int32_t>((std::int64_t{x} * 8121 + 28411) % 134456); }
inline std::int32_t Ran1Step3(std::int32_t x) { return static_cast<std::int32_t>((std::int64_t{x} * 4561 + 51349) % 243000); }

inline float Ran1TableValue(std::int32_t ix1, std::int32_t ix2)
{
    return static_cast<float>((ix2 * 7.4373773e-6 + ix1) * 3.8580247e-6);
}

// Ran2's step: state * 1366 + 150889 stays below 2^31 for every state below 714025.
inline std::int32_t Ran2Step(std::int32_t x) { return static_cast<std::int32_t>((std::int64_t{x} * 1366 + 150889) % 714025); }

} // namespace

float Ran1(std::int32_t& arg)
{
    Ran1State& g = Dice.Ran1;
    if (arg < 0 || g.Initialised == 0) {
        g.Initialised = 1;
        // The first step in 64 bits: seeds near 2^31 would overflow 54773 - arg in 32 bits.
        g.Ix1 = static_cast<std::int32_t>((std::int64_t{54773} - arg) % 259200);
        g.Ix1 = Ran1Step1(g.Ix1);
        g.Ix2 = g.Ix1 % 134456;
        g.Ix1 = Ran1Step1(g.Ix1);
        g.Ix3 = g.Ix1 % 243000;
        for (int j = 1; j <= 97; ++j) {
            g.Ix1 = Ran1Step1(g.Ix1);
            g.Ix2 = Ran1Step2(g.Ix2);
            g.Table[j] = Ran1TableValue(g.Ix1, g.Ix2);
        }
        arg = 1;
    }
    g.Ix1 = Ran1Step1(g.Ix1);
    g.Ix2 = Ran1Step2(g.Ix2);
    g.Ix3 = Ran1Step3(g.Ix3);
    const int j = static_cast<int>(std::floor(g.Ix3 * 97.0 / 243000.0)) + 1;
    if (j < 1 || j > 97) {
        Game.LastErrorText = "An error occurred in function Ran1\r";
        return 0.0f;
    }
    const float result = g.Table[j];
    g.Table[j] = Ran1TableValue(g.Ix1, g.Ix2);
    return result;
}

float Ran2(std::int32_t arg)
{
    Ran2State& g = Dice.Ran2;
    if (arg < 0 || g.Initialised == 0) {
        g.Initialised = 1;
        // 64 bits for the first step, as in Ran1.
        g.State = static_cast<std::int32_t>((std::int64_t{150889} - arg) % 714025);
        for (int j = 1; j <= 97; ++j) {
            g.State = Ran2Step(g.State);
            g.Table[j] = g.State;
        }
        g.State = Ran2Step(g.State);
        g.Iy = g.State;
    }
    // Iy * 97 / 714025 rounded down: for 0 <= Iy * 97 < 2^31 the whole-number quotient is the
    // same (the true quotient lies at least 1 / 714025 below the next whole number, far more
    // than the rounding of the division in doubles), without the floating-point floor.
    const std::int64_t scaled = std::int64_t{g.Iy} * 97;
    const int j = (scaled >= 0 && scaled <= INT32_MAX ? static_cast<int>(scaled / 714025)
                                                      : static_cast<int>(std::floor((g.Iy * 97) / 714025.0))) + 1;
    if (j < 1 || j > 97) {
        Game.LastErrorText = "An error occurred in function Ran2\r";
        return 0.0f;
    }
    g.Iy = g.Table[j];
    const float result = static_cast<float>(g.Iy * 1.4005112e-6);
    g.State = Ran2Step(g.State);
    g.Table[j] = g.State;
    return result;
}

std::int32_t RandomLcg(std::int32_t n)
{
    std::int32_t& seed = Dice.RngSeed[0];
    for (;;) {
        const std::int64_t next = std::int64_t{seed} * 1366 + 150889;
        if (next <= INT32_MAX && next >= INT32_MIN) {
            seed = static_cast<std::int32_t>(next % 714025);
            break;
        }
        // The step would overflow 32 bits: bring the state down by a factor of 100
        // (rounded, halves to even) and try again.
        seed = static_cast<std::int32_t>(std::nearbyint(seed / 100.0));
    }
    // A negative state (only from a damaged saved game) would give faces below 1.
    if (seed < 0) seed += 714025;
    return static_cast<std::int32_t>(std::floor(n * (seed / 714025.0))) + 1;
}

double RandomMtReal() { return randomMT() * TwisterScale; }

double GeneralRandomFraction()
{
    if (!GeneralSeeded) SeedGeneralRandom(std::random_device{}());
    return GeneralSource() * TwisterScale;
}

void SeedGeneralRandom(std::uint32_t seed)
{
    GeneralSource.seed(seed);
    GeneralSeeded = true;
}
