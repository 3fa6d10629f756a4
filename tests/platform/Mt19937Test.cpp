/*
 * Checks both seedings of the Mersenne Twister state against the standard library's engine, draw
 * by draw, then the library-style entry points that keep their state between calls. A last test
 * replaces the check for a library's presence and puts it back.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/Mt19937.h"

namespace {

// The standard library's engine started from the same 624 words, as an independent check.
std::mt19937 StandardEngineFrom(const Mt19937State& seeded)
{
    // libstdc++ reads an engine as its 624 state words followed by a position; 624 means that all
    // the words are used up, so the first draw runs the recurrence.
    std::stringstream words;
    for (std::uint32_t w : seeded.Words) words << w << ' ';
    words << 624;
    std::mt19937 engine;
    words >> engine;
    return engine;
}

TEST(Mt19937, ReferenceSeedingMatchesTheStandardEngine)
{
    for (std::uint32_t seed : {5489u, 1u, 19650218u, 4294967295u, 123456789u}) {
        Mt19937State mt;
        InitGenrand(mt, seed);
        std::mt19937 standard(seed);
        // 2,000 draws pass the end of the 624 words three times, at 624, 1,248 and 1,872, so their
        // renewal is checked as well.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(GenrandInt32(mt), standard()) << "seed " << seed << " draw " << i;
    }
}

TEST(Mt19937, KnownFirstWords)
{
    Mt19937State mt;
    InitGenrand(mt, 5489u);
    EXPECT_EQ(GenrandInt32(mt), 3499211612u);
    Mt19937State fresh;                        // unseeded: seeded with 5489 first
    EXPECT_EQ(GenrandInt32(fresh), 3499211612u);
}

TEST(Mt19937, VariantSeedingRunsTheSameRecurrence)
{
    for (std::uint32_t seed : {4357u, 4356u, 2u, 2147483647u}) {
        Mt19937State mt;
        SeedMtVariant(mt, seed);
        // Setting the lowest bit makes the first word odd: 4356 becomes 4357, and 2 becomes 3.
        EXPECT_EQ(mt.Words[0], seed | 1u);
        EXPECT_EQ(mt.Words[1], (seed | 1u) * 69069u);
        std::mt19937 standard = StandardEngineFrom(mt);
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(GenrandInt32(mt), standard()) << "seed " << seed;
    }
}

TEST(Mt19937, LibraryEntryPoints)
{
    init_genrand(5489u);
    EXPECT_DOUBLE_EQ(genrand_real2(), 3499211612.0 / 4294967296.0);
    for (int i = 0; i < 1000; ++i) {
        const double r = genrand_real2();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    srandMT(4357u);
    const std::uint32_t a = randomMT();
    srandMT(4356u);                            // the same after "| 1"
    EXPECT_EQ(randomMT(), a);
    // The two libraries keep separate states.
    init_genrand(1u);
    srandMT(4357u);
    // Seeding the other generator between srandMT and its first draw would change the result if
    // they shared a state.
    init_genrand(1u);
    EXPECT_EQ(randomMT(), a);
}

TEST(Mt19937, PresenceIsInjectable)
{
    EXPECT_TRUE(RngLibraryPresent("mt19937ar.dll"));
    InstallRngLibraryPresence([](const std::string& name) { return name != "cokus.dll"; });
    EXPECT_TRUE(RngLibraryPresent("mt19937ar.dll"));
    EXPECT_FALSE(RngLibraryPresent("cokus.dll"));
    InstallRngLibraryPresence(nullptr);
}

} // namespace
