// The dice of one roll: from the dice pad, the dice roll file being played back, or the
// current generator (optionally weighted by the probability table); the roll line of the
// Events Log; and the recording of the roll while the recorder is in RECORD.
#pragma once

#include <cstdint>

// Kinds whose Mersenne Twister library is missing become "RNG #4", for good.
void RemapMissingGenerators();

// Sets Die1, Die2 and DiceTotal, writes the roll line and records the roll. Returns false
// when playback cannot deliver a roll (end of file or a bad byte): AutoRollStopReason is
// then set, automatic rolling stopped and nothing of the roll happens.
bool TakeDiceOfRoll();

// The faces of the weighted number n (normally 1..100000) by a walk over the 36
// combination cells; a number beyond the cells is drawn again (n is overwritten).
void RollSkewedDice(std::int32_t& n);

// The two faces straight from the current generator (no pad, no file), weighted or fair.
void DrawGeneratorDice();
