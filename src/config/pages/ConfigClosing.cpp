/*
 * Brings the game into line with the settings when the dialog closes. CloseConfiguration validates
 * first, and a failed check ends it before any later step; after that each step works on settings
 * known to satisfy the rules. Check stacks are rebuilt before the table is drawn, so the picture
 * shows the new denominations.
 */
#include "config/pages/ConfigClosing.h"

#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "rules/PayoffTables.h"
#include "stats/StatsState.h"
#include "table/BetChecks.h"

void FoldBankrollMarks()
{
    const bool noRollThisSession = TableSessionRolls() == 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const Money live = Game.Bankroll[SeatPeriodIndex(seat, 0)];
        for (StatPeriod period : {0, 2, 4}) {
            const int col = SeatPeriodIndex(seat, period);
            // With a live bankroll of 500 and marks of 800 and 200, an unplayed session sets
            // periods 0 and 2 to 500 / 500, while period 4 keeps 800 / 200.
            if (noRollThisSession && period != 4) {
                Game.HighBankroll[col] = live;
                Game.LowBankroll[col] = live;
                continue;
            }
            if (live > Game.HighBankroll[col]) Game.HighBankroll[col] = live;
            if (live < Game.LowBankroll[col]) Game.LowBankroll[col] = live;
        }
    }
}

bool CloseConfiguration(const ConfigClosingInputs& inputs)
{
    // Step 1.
    if (ValidateConfiguration() != -1) return false;

    // Step 2.
    if (inputs.HasPayoffEditor) {
        Configure.PayoffEditorPosition[0] = static_cast<std::int32_t>(RoundHalfEven(inputs.PayoffEditorLeft));
        Configure.PayoffEditorPosition[1] = static_cast<std::int32_t>(RoundHalfEven(inputs.PayoffEditorTop));
    }

    // Step 3.
    FoldBankrollMarks();

    // Steps 4 and 5.
    SetFieldRecordPaysTo();
    ComputePayoffIncrements();

    // Step 6. Every stack from its amount in the current denominations.
    TrapErrors("Form Configure Unload", [] {
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
            for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
                if (Game.BetAmounts[SeatSlotIndex(seat, slot)] > 0) UpdateBetChecks(seat, slot);
            // These slots are tested against zero instead of for a positive amount, so a stack
            // with a negative amount is rebuilt too.
            for (BetSlot slot = SlotCheckStack0; slot <= SlotCheckStackLast; ++slot)
                if (Game.BetAmounts[SeatSlotIndex(seat, slot)] != 0) UpdateBetChecks(seat, slot);
        }
    });

    // Step 7.
    if (inputs.HasNoticeBoxes) {
        // Box i becomes bit i: boxes 0 and 3 ticked give 1 + 8 = 9.
        std::int32_t mask = 0;
        for (int i = 0; i < 5; ++i)
            if (inputs.NoticeBoxes[i]) mask |= 1 << i;
        Core.NoticeMask = mask;
    }

    // Steps 8 to 10.
    BuildStickCallPaths();
    // Calling an empty std::function throws, so the redraw is skipped when the dialog supplied
    // none.
    if (inputs.DrawTable) inputs.DrawTable();
    Game.GameModified = FlagOn;
    return true;
}
