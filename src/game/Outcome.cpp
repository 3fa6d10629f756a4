// The outcome of a roll for the line: a pass, a miss, a point established, or nothing;
// the point moves, the hand's tallies follow and the stick-person calls the result.
#include "core/GameState.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"

namespace {

// A stick-person call: never during Hyper-Drive (the set and the sound switch are tested by
// the player of the calls).
void CallOut(int entry)
{
    if (!Game.HyperDriveActive) PlayStickCall(entry);
}

void Line(const char* text)
{
    if (Logs.EventsLogOn && Logs.RecordPassesMisses) AppendEventsLogLine(text);
}

// The three tallies; each counts the come-out result when Point is 0 at that moment.
void PassTally()
{
    CountHandPass(Game.DiceTotal, Game.Point == 0);
    CallOut(13);
}

void MissTally()
{
    CountHandMiss(Game.DiceTotal, Game.Point == 0);
    CallOut(14);
}

void BarredCrapsTally()
{
    CountHandMiss(Game.DiceTotal, Game.Point == 0);
    CallOut(15);
}

} // namespace

void DecideOutcome()
{
    const std::int32_t t = Game.DiceTotal;
    if (Game.Point != 0 && t == Game.Point) {
        // The point is made.
        PassTally();
        Dice.LastDecidedPoint = Game.Point;
        Game.Point = 0;
        Line("    Pass (point rolled)");
    } else if (Game.Point == 0) {
        // A come-out roll.
        const std::int32_t barred = TableBarredNumber();
        switch (t) {
        case 7:
        case 11:
            PassTally();
            Line("    Pass (natural)");
            break;
        case 4: case 5: case 6: case 8: case 9: case 10:
            Game.Point = t;
            Line("    Point established");
            break;
        case 3:
            MissTally();
            Line("    Miss (craps natural)");
            break;
        case 2:
            if (barred == 12) MissTally();
            else BarredCrapsTally();
            Line("    Miss (craps natural)");
            break;
        case 12:
            if (barred == 2) MissTally();
            else BarredCrapsTally();
            Line("    Miss (craps natural)");
            break;
        default:
            break;
        }
        CountComeOutRoll(t);
    } else if (t == 7) {
        // A seven-out.
        MissTally();
        Dice.LastDecidedPoint = Game.Point;
        Game.Point = 0;
        Line("    Miss (seven-out)");
    }
}
