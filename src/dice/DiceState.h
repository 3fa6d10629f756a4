// State of the dice subsystem: the generator choice and seeds, the weighted-dice table and
// its page settings, the dice pad hand-over, the roll-loop flags and timing settings, and
// the copies the roll cycle takes at each throw and at the end of each roll.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// The state of the two shuffled generators. Ran1 keeps three congruential generators (whole
// numbers below 259200) and a shuffle table of 32-bit floats; Ran2 keeps one congruential
// generator and a shuffle table of integers. Table entries 1..97.
struct Ran1State {
    std::int32_t Initialised = 0;
    std::int32_t Ix1 = 0, Ix2 = 0, Ix3 = 0;
    std::array<float, 98> Table{};
};

struct Ran2State {
    std::int32_t Initialised = 0;
    std::int32_t State = 0;
    std::int32_t Iy = 0;
    std::array<std::int32_t, 98> Table{};
};

struct DiceState {
    // Generators. RngSeed[0] is the seed and the running state of "RNG #3"; RngSeed[1] the
    // last seed given by SeedRandomGenerator.
    RngKind RngChoice = 0;
    std::array<std::int32_t, 2> RngSeed{};
    Ran1State Ran1{};
    Ran2State Ran2{};

    // Seeding options (Misc. page).
    std::int32_t UseUserSeed = 0;          // -1: ask the user for the seed
    std::int32_t ReseedNewSessions = 0;    // -1: a new session seeds the generator again

    // Weighted dice (Probability page).
    ::ProbabilityTable ProbabilityTable{};
    std::int32_t UseSkewedProbabilities = 0;
    std::string ProbabilityFilePath;
    std::int32_t ProbabilityModified = 0;  // -1: the table changed since it was last read or written
    double RollsOutOf = 0;                 // rolls the "rolls out of" display modes count against

    // Roll loop.
    std::int32_t RollInProgress = 0;       // -1 while RollDice runs, the Auto-Roll delay included
    std::int32_t Throttle = 0;             // 0..11 Hyper-Drive (lower is faster), 12 Auto-Roll
    Money AutoRollDelay = 0;               // seconds, fractions allowed, 0..300
    Money AutoStopInterval = 0;            // whole rolls, 0 = never
    std::int32_t DiceShown = 0;            // -1 while the last roll's dice are drawn

    // Shooters and the hand.
    SeatIndex OriginalShooter = 0;         // the seat credited with the current hand
    SeatIndex LastShooter = 0;             // OriginalShooter of the hand that ended last
    std::int32_t PointBeforePreviousRoll = 0;
    std::int32_t LastDecidedPoint = 0;

    // Trackers of the multi-roll propositions and the Fire bet.
    std::int32_t AllSmallTallHits = 0;     // bit 2^t per total t rolled since the last restart
    std::int32_t RollsWithoutSeven = 0;
    std::int32_t FirePointsMade = 0;       // 1 = 4, 2 = 5, 4 = 6, 8 = 8, 16 = 9, 32 = 10
    std::int32_t FirePointsCount = 0;      // bits set in FirePointsMade, 0..6

    // Copies taken at each throw (seats 1..8).
    std::array<Money, SeatCount> RailAtThrow{};
    std::array<Money, SeatCount> BankrollAtThrow{};

    // Copies taken at the end of each roll for the next betting turn (seats 1..8).
    std::array<std::int32_t, SeatCount * 101> RoundStartWorkingState{};   // slots 0..100
    std::array<Money, SeatCount> RoundStartBankroll{};

    // Whether the weighted-dice fallback has been reported during the current RollDice call.
    std::int32_t SkewFallbackReported = 0;
};

extern DiceState Dice;

// Zero, false and empty everywhere (the generators uninitialised).
void ResetDiceState();

// The built-in defaults of the dice settings: the fair probability table with the
// Probability page on the total 7, RollsOutOf 36, the dice 3 and 4, re-seeding of new
// sessions and the Auto-Roll delay of one second.
void SetDiceDefaults();
