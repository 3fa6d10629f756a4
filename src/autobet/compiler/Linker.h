// Appends one compiled seat's program to the linked program, relocating it.
#pragma once

#include "autobet/TokenProgram.h"

// Appends `program` (records 1..n) and `strings` (entries 1..m) to `linked` and
// `linkedStrings`: jump targets and label positions move by the records already linked,
// string indexes by the strings already linked. Throws RunTimeError, leaving the linked
// program as it was, when a target or index lies outside the seat's own block.
void LinkSeatProgram(const TokenProgram& program, const StringTable& strings, TokenProgram& linked,
                     StringTable& linkedStrings);
