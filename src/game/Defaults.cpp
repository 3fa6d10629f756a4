#include "game/Defaults.h"

#include "autobet/EditorState.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"
#include "table/CheckDenominations.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/TableState.h"

void SetCoreScalarDefaults()
{
    Core.SnapMouse = FlagOn;
    Core.NoticeMask = 15;                  // classes 1, 2, 4, 8 shown; 16 (auto-bet, Hyper-Drive) hidden
    Core.DisableAllSounds = FlagOff;
    Core.DisableAutoBetSounds = FlagOff;
}

void SetEditorDefaults()
{
    AutoBetEditor.EditorLines = OneEmptyLine();
    Core.AutoIndent = FlagOn;
    Core.HighlightBlocks = FlagOn;
    Core.ShowSyntaxLists = FlagOn;
}

void SetKeyInReturnDefaults()
{
    Core.KeyInReturnSpot = SlotPlace4;
    Core.KeyInReturnColumn = 1;
    Core.KeyInReturnRow = 1;
}

void SetWindowFirstPlaces()
{
    Core.StatusBoxAlignment = 95;          // player status panels at the bottom of the window
    Core.MoveWindowLeft = 90;
    Core.MoveWindowTop = 810;
    Core.DicePadWindowLeft = 90;
    Core.DicePadWindowTop = 810;
}

void SetBuiltInDefaults()
{
    // Seat 0 is the table column.
    Game.PlayerNames[0] = "House";

    // Step 1. Dice: fair probabilities, RollsOutOf, the Probability page's selected cell
    //         (with the dice subsystem's other defaults: ReseedNewSessions, the dice 3 and 4,
    //         AutoRollDelay, DicePadOptions).
    SetDiceDefaults();

    // Step 2. The blue-jeans colour scheme.
    SetBlueJeansColors();

    // Step 3. Scalar settings, in this order: SnapMouse, ReseedNewSessions (dice); the table
    //         limits, AtmAmount, BarredNumber, BetNeededToShoot and the bet options (rules);
    //         NoticeMask; CheckStyle, DiceStyle (table), Die1/Die2/DiceTotal (dice),
    //         UseCentsSymbol (table); RollsPerHour and the comps (rules); the sound switches;
    //         vig and odds (rules); AutoArrangeChecks, PropAreaStyle (table); statistics
    //         periods and print colours (stats); dice roll file settings (dice).
    SetCoreScalarDefaults();
    SetTableRuleDefaults();
    SetTableStyleDefaults();
    SetStatisticsWindowDefaults();

    // Step 4. RailSlotMap for seats 1 to 8 (table subsystem).

    // Step 5. Bankroll graph, BankrollHistory, BankrollGraphsPerPage (stats); AutoRollDelay
    //         (dice); RollTotalsBackColor, SessionsViewMask (stats); DicePadOptions (dice).
    SetBankrollGraphDefaults();

    // Step 6. The editor arrays and options.
    SetEditorDefaults();

    // Step 7. Whether each bet works on the come-out roll, the table default.
    for (BetSlot bet = 1; bet <= LastTableBet; ++bet) SetDefaultWorkingState(bet);

    // Step 8. The key-in box's return spot.
    SetKeyInReturnDefaults();

    // Step 9. Check denominations first: the payoff increments depend on the table unit.
    SetDefaultDenominations();
    SetDefaultPayoffs();
    ComputePayoffIncrements();

    // The bet vocabulary, the check positions on the layout, the checks' draw order.
    SetBetNames();
    SetMidwayCheckPositions();
    InitCheckPositions();
    FillBetDrawOrder();

    // Status panels' alignment and the first places of the small palettes.
    SetWindowFirstPlaces();
}
