// STAND-IN (see SeatStandIn.h).
#include "table/input/SeatStandIn.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "dice/RollHooks.h"
#include "stats/RollOver.h"

// Asks for the name until it is free, then for the buy-in, and writes to the seat only after both
// answers, so a cancel leaves it vacant.
bool AddPlayerAtSeat(SeatIndex seat)
{
    if (seat < 1 || seat > 8 || !Game.PlayerNames[seat].empty()) return false;
    std::string name;
    Messages.MessageText.clear();
    for (;;) {
        // Appends, so that the notice set by a refused name stands above the repeated question.
        Messages.MessageText += "What's the new player's name?\r";
        Messages.MessageTitle = "Add Player";
        Messages.MessageHelpId = 130;
        Messages.MessageFlags = 1097;
        ShowMessageBox();
        name = TrimBlanks(Messages.MessageInputText1);
        if (Messages.MessageAnswer == AnswerCancel || name.empty()) return false;
        bool taken = false;
        // The comparison ignores case. Vacant seats cannot match, because the name is not empty
        // here.
        for (SeatIndex other = 1; other <= 8; ++other)
            if (LowerCase(Game.PlayerNames[other]) == LowerCase(name)) taken = true;
        if (!taken) break;
        Messages.MessageText = "\"" + name + "\" is already at the table.\r\r";
    }
    Messages.MessageText = "How much is " + name + " buying in for?\r";
    Messages.MessageTitle = "Buy In";
    Messages.MessageFlags = 1049705;
    ShowMessageBox();
    if (Messages.MessageAnswer == AnswerCancel) return false;
    const Money buyIn = std::clamp<Money>(Game.AmountArg, Dollars(-9'999'999), Dollars(9'999'999));

    Game.PlayerNames[seat] = name;
    for (int slot = 0; slot <= 100; ++slot) {
        // Seat 0 holds the settings a new player starts with. While a point is on, each slot works
        // whatever its come-out setting; otherwise the come-out setting decides.
        const std::int32_t comeOut = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
        Game.WorksOnComeOut[SeatSlotIndex(seat, slot)] = comeOut;
        Game.WorkingState[SeatSlotIndex(seat, slot)] = Game.Point != 0 ? 1 : comeOut;
    }
    AddPlayerStatistics(seat, buyIn);
    if (Game.Shooter == 0) Game.Shooter = seat;
    CallHook(RollHooks.DrawTable);
    Game.GameModified = FlagOn;
    return true;
}

// Exchanges both seats' data, so a vacant target turns the swap into a plain move: its empty name
// goes to the seat left behind.
void SwapSeats(SeatIndex from, SeatIndex to)
{
    if (from < 1 || from > 8 || to < 1 || to > 8 || from == to) return;
    std::swap(Game.PlayerNames[from], Game.PlayerNames[to]);
    for (int slot = 0; slot < SlotCount; ++slot)
        std::swap(Game.BetAmounts[SeatSlotIndex(from, slot)], Game.BetAmounts[SeatSlotIndex(to, slot)]);
    for (int period = 0; period < 5; ++period)
        std::swap(Game.Bankroll[SeatPeriodIndex(from, period)], Game.Bankroll[SeatPeriodIndex(to, period)]);
    SwapSeatStatistics(from, to);
    // The dice stay with the person, so the shooter's seat number follows in either direction.
    if (Game.Shooter == from) Game.Shooter = to;
    else if (Game.Shooter == to) Game.Shooter = from;
    if (Game.CurrentPlayer == from) Game.CurrentPlayer = to;
    CallHook(RollHooks.DrawTable);
    Game.GameModified = FlagOn;
}
