// The payoff tables: their built-in ratios, the copy of the current point's odds ratios into
// the line-odds rows, and the smallest bet of each slot that wins whole table units.
// The tables live in Game: Payoffs (by slot), FieldPayoffTable (by dice combination),
// SevenPoint7PayoffTable, MidwayPayoffTable and FirePayoffTable.
#pragma once

#include "core/Types.h"

// Every built-in ratio (increments untouched); the line odds follow the point when one is on.
void SetDefaultPayoffs();
// Rows 44 (Pass Line Odds) and 47 (Don't Pass Odds) take the Come odds and Don't Come odds
// ratios of the current point; nothing on the come-out.
void SetLineOddsPayoffs();
// PayoffIncrement of rows 1..91: the smallest multiple of the table unit whose win at the
// row's ratio is a whole number of table units.
void ComputePayoffIncrements();

// Record 49 (Field) carries the Field's increment: its PaysTo becomes the PaysTo shared by
// every Field combination that pays or loses something, or 1 when they do not share one.
// The Configure window calls it when it closes, before ComputePayoffIncrements.
void SetFieldRecordPaysTo();

// The net ratio Pays / PaysTo of a record as a double (0 when PaysTo is 0).
double PayoffRatio(const PayoffRecord& record);

// The Field's combination row 1..21 of two dice (either order).
int FieldCombinationRow(int die1, int die2);
