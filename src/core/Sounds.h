// Stick-person call sets and the dice, win and check sounds. A call set is eighteen files,
// the set name followed by "01.stk" .. "18.stk"; dice sounds end in ".dce", win sounds in
// ".win", check sounds in ".chp". All lie in the program folder and are found once.
//   entry 1       the dealers' check bank is clicked
//   entries 2..12 the dice total, after the dice come to rest
//   entry 13      a pass;  14 a miss;  15 the barred number on the come-out
//   entry 16      right after the total's entry, when the dice show a pair other than 2 or 12
//   entry 17      the come-out call;  18 before it when the hand has no roll yet
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum : int {
    StickCallCheckBank = 1, StickCallPass = 13, StickCallMiss = 14, StickCallBarred = 15,
    StickCallPair = 16, StickCallComeOut = 17, StickCallNewHand = 18,
};

// Lists the folder's call sets and sound files and picks the first choices; then
// BuildStickCallPaths. A ".stk" file whose name is too short to hold a set name fails the
// scan (RunTimeError).
void ScanSoundFiles(const std::string& folder);

// The chosen set's eighteen paths (Core.ProgramFolder + set + "01.stk" ..), or eighteen empty
// texts with no set chosen. A choice beyond the sets found changes nothing and throws
// RunTimeError (subscript out of range).
void BuildStickCallPaths();

// Plays one call of the chosen set: stops the sound playing, then plays it to its end. Needs
// a chosen set and sounds not disabled.
void PlayStickCall(int entry);

// The come-out call: entry 18 first when the current hand has no roll yet, then 17; nothing
// when nobody can shoot (nobody seated while a bet is needed to shoot), no set is chosen or
// sounds are off.
void PlayComeOutCall();

// The number of seated players (seats 1..8 with a name).
int SeatedPlayerCount();

// Whether a bet is needed to shoot (the table rules answer it; without them: yes, the
// built-in rule).
void InstallBetNeededToShootQuery(std::function<bool()> query);
