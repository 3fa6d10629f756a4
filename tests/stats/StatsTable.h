// A small table for the statistics tests: seats players and throws dice through the
// statistics calls in the order the roll cycle makes them, with the least of the roll's own
// rules (the point, passing the dice to the next seated player).
#pragma once

#include <string>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/StateReset.h"
#include "stats/BankrollHistory.h"
#include "stats/RollOver.h"
#include "stats/RollStatistics.h"
#include "stats/StatsState.h"

namespace statstest {

inline void Seat(SeatIndex seat, const std::string& name, Money buyIn)
{
    Game.PlayerNames[seat] = name;
    AddPlayerStatistics(seat, buyIn);
    if (Game.Shooter == 0) {
        Game.Shooter = seat;
        if (TableHandRolls() == 0) Dice.OriginalShooter = seat;
    }
}

inline void PassTheDice()
{
    for (int step = 1; step <= PlayerSeatCount; ++step) {
        const SeatIndex next = (Game.Shooter + step - 1) % PlayerSeatCount + 1;
        if (!Game.PlayerNames[next].empty()) {
            Game.Shooter = next;
            if (TableHandRolls() == 0) Dice.OriginalShooter = next;
            return;
        }
    }
    Game.Shooter = Dice.OriginalShooter = 0;
}

inline void Leave(SeatIndex seat)
{
    RemovePlayerStatistics(seat);
    Game.PlayerNames[seat].clear();
    if (Game.Shooter == seat) PassTheDice();
}

// One roll; `settle` runs where the bets are settled.
template <class Settle>
void Roll(int d1, int d2, Settle settle)
{
    CopyBetTrendsBeforeRoll();
    Game.PointBeforeRoll = Game.Point;
    Game.Die1 = d1;
    Game.Die2 = d2;
    Game.DiceTotal = d1 + d2;
    CountRollStatistics(d1, d2);
    const int total = d1 + d2;
    CountRollOutcome(total, Game.Point);
    if (Game.Point == 0) {
        if (total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10) Game.Point = total;
    } else if (total == Game.Point || total == 7) {
        Game.Point = 0;
    }
    settle();
    UpdateBankrollMarks();
    if (total == 7 && Game.PointBeforeRoll > 0 && FinishHandAtSevenOut()) PassTheDice();
    RecordBankrollGraphPoint();
}

inline void Roll(int d1, int d2) { Roll(d1, d2, [] {}); }

inline int Events(int column, int event) { return Game.RollEventCounts[RollEventIndex(column, event)]; }
inline int ComeOut(int column, int total, int kind) { return Stats.ComeOutStats[ComeOutIndex(column, total, kind)]; }

}  // namespace statstest
