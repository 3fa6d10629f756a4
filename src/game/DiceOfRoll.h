// The dice of one roll: from the dice pad, the dice roll file being played back, or the
// current generator (optionally weighted by the probability table); the roll line of the
// Events Log; and the recording of the roll while the recorder is in RECORD.
//
// A roll is taken, then its dice land (the animation, the stick-person's calls, events of the
// window system meanwhile), and only then entered into the files, right before the roll is
// counted: a program that ends while the dice are in the air (the window system gone) leaves
// the files as the game it saves, without that roll.
#pragma once

#include <cstdint>

// Kinds whose Mersenne Twister library is missing become "RNG #4", for good.
void RemapMissingGenerators();

// Sets Die1, Die2 and DiceTotal, and makes the roll line. Returns false when playback cannot
// deliver a roll (end of file or a bad byte): AutoRollStopReason is then set, automatic
// rolling stopped and nothing of the roll happens.
bool TakeDiceOfRoll();
// The roll taken, into the files: the dice roll file's pointers past the roll it played, the
// roll line written, the roll recorded (RECORD; any other mode lets go of the recording lock).
// Nothing yields to window events between this and the roll's counting.
void EnterDiceOfRoll();
// For a program that ends before the roll taken is entered: the faces go back to those the
// table showed before it, so the game saved holds nothing of the roll, as the files do not.
void LeaveOutTheRollInHand();

// The faces of the weighted number n (normally 1..100000) by a walk over the 36
// combination cells; a number beyond the cells is drawn again (n is overwritten).
void RollSkewedDice(std::int32_t& n);

// The two faces straight from the current generator (no pad, no file), weighted or fair.
void DrawGeneratorDice();
