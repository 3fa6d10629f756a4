/*
 * Holds the shared table state, its reset and its style defaults.
 */
#include "table/TableState.h"

TableState Table;

void ResetTableState()
{
    Table = TableState{};
}

void SetTableStyleDefaults()
{
    Table.CheckStyle = 2;
    Table.DiceStyle = 1;
    Table.UseCentsSymbol = FlagOn;
}
