// The five check values of the table; CheckDenominations[1] is the table's money unit.
#pragma once

// Sets Game.CheckDenominations[1..5] to 1, 5, 25, 100 and 500.
void SetDefaultDenominations();
