// The betting-turn narration: before each throw, what the players changed since the last
// roll, rebuilt by comparing the live state with the copies of the last roll and throw.
#include <string>

#include "core/BetNames.h"
#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/GameState.h"
#include "game/DiceOfRoll.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"

namespace {

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Writes the heading once per group, before the group's first line.
void Heading(const char* heading)
{
    // The header lives in the shared Logs state, and each narrator clears it before its seat loop.
    // A heading therefore appears only when a group has something to report, and then only once,
    // however many seats follow.
    if (Logs.EventsLogGroupHeader == heading) return;
    Logs.EventsLogGroupHeader = heading;
    AppendEventsLogLine(Logs.EventsLogGroupHeader);
}

void Item(SeatIndex seat, const std::string& rest)
{
    AppendEventsLogLine("      " + Game.PlayerNames[Ix(seat)] + rest);
}

// Compares each seat's activity value with its previous copy, which is only read here. A seat
// whose value is unchanged is passed over; otherwise zero reads as deactivated and any other value
// as activated, with the file name if there is one.
void NarrateScripts()
{
    Logs.EventsLogGroupHeader.clear();
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        const std::int32_t active = AutoBet.AutoBetActive[Ix(seat)];
        if (active == AutoBetEditor.PrevAutoBetActive[Ix(seat)]) continue;
        Heading("    AutoBets:");
        if (!active) Item(seat, " deactivated auto-bets");
        else if (AutoBet.AutoBetFileNames[Ix(seat)].empty()) Item(seat, " activated untitled auto-bets");
        else Item(seat, " activated (" + AutoBet.AutoBetFileNames[Ix(seat)] + ")");
    }
}

// Takes the whole difference from the bankroll copied at the start of the round as one ATM
// movement: from $500 to $700 it logs an increase to $700 with a $200 withdrawal. An equal
// bankroll logs nothing.
void NarrateBankrolls()
{
    Logs.EventsLogGroupHeader.clear();
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        const Money now = Game.Bankroll[Ix(seat)];
        const Money start = Dice.RoundStartBankroll[Ix(seat)];
        if (now > start) {
            Heading("    Bankroll:");
            Item(seat, " increased to $" + MoneyText(now) + " ($" + MoneyText(now - start) + " ATM withdrawal)");
        } else if (now < start) {
            Heading("    Bankroll:");
            Item(seat, " decreased to $" + MoneyText(now) + " ($" + MoneyText(start - now) + " ATM deposit)");
        }
    }
}

// Compares each table bet with its amount at the last roll, allowing for what that roll itself
// did, so that a lost bet or one moved to its number is not logged as a player's change.
void NarrateBets()
{
    Logs.EventsLogGroupHeader.clear();
    // P: the last roll's total when it was a point number, with its Come and Don't Come slots.
    const std::int32_t t = Game.DiceTotal;
    const bool pointNumber = t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10;
    // Dividing by 7 closes the gap where 7 would be: totals 4, 5, 6 give slots 19, 20, 21 and 8,
    // 9, 10 give 22, 23, 24. The Don't Come slots run 7 to 12 the same way. Slots start at 1, so
    // -1 matches none.
    const BetSlot comeOfP = pointNumber ? t + 15 - t / 7 : -1;
    const BetSlot dontComeOfP = pointNumber ? t + 3 - t / 7 : -1;
    const Money lastRoll = SessionRollCount();
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        // The Come and Don't Come money that lay at the last roll; it is the baseline for the
        // number slot it may have moved to.
        const Money c = Game.BetAmountsAtRoll[Ix(SeatSlotIndex(seat, 45))];
        const Money d = Game.BetAmountsAtRoll[Ix(SeatSlotIndex(seat, 48))];
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            const Money a = Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))];
            const Money at = Game.BetAmountsAtRoll[Ix(SeatSlotIndex(seat, slot))];
            const bool lostLastRoll = LastLossRoll(seat, slot) == lastRoll;
            const std::string& name = BetName(slot);
            // What lay here at the last roll no longer counts as this slot's bet: money here now
            // is logged as a new bet, and an empty slot is not logged as a removal.
            const bool travelled = (slot == 45 && c > 0) || (slot == 48 && d > 0);
            // a. The amount.
            if (a != 0) {
                if (travelled) {
                    Heading("    Bets:");
                    Item(seat, " bet $" + MoneyText(a) + " on " + name);
                } else if (slot == dontComeOfP && d > 0) {
                    // The comparison is with the moved amount d, since this slot may have been
                    // empty at the roll. With d at $10, $6 now is a decrease and $10 logs nothing.
                    if (a < d) {
                        Heading("    Bets:");
                        Item(seat, " decreased " + name + " to $" + MoneyText(a));
                    }
                } else if (slot == comeOfP && c > 0) {
                    // Only an amount above the moved Come bet is logged: with c at $10, $15 now is
                    // an increase.
                    if (a > c) {
                        Heading("    Bets:");
                        Item(seat, " increased " + name + " to $" + MoneyText(a));
                    }
                } else if (at == 0 || lostLastRoll) {
                    // After a loss, even the same amount as before is a fresh bet.
                    Heading("    Bets:");
                    Item(seat, " bet $" + MoneyText(a) + " on " + name);
                } else if (a != at) {
                    Heading("    Bets:");
                    Item(seat, (a > at ? " increased " : " decreased ") + name + " to $" + MoneyText(a));
                }
            } else if (!lostLastRoll) {
                if (travelled) {
                    // the bet went to its number
                } else if (at > 0) {
                    // This test comes after the travelled one, because slot 45 or 48 also has
                    // money at the roll when its bet moved.
                    Heading("    Bets:");
                    Item(seat, " removed $" + MoneyText(at) + " bet on " + name);
                } else if (slot == dontComeOfP && d > 0) {
                    Heading("    Bets:");
                    Item(seat, " removed $" + MoneyText(d) + " bet on " + name);
                }
            }
            // b. The working state.
            if (a > 0) {
                const std::int32_t w = Game.WorkingState[Ix(SeatSlotIndex(seat, slot))];
                const bool changed = w != Dice.RoundStartWorkingState[Ix(SeatSlotIndex(seat, slot))];
                // A bet that was empty at the roll goes on even with its state unchanged, so a new
                // bet that is called off or on is still logged.
                if (at != 0 && !changed) continue;
                if (w == -1) {
                    Heading("    Bets:");
                    Item(seat, " called OFF " + name + " bet");
                } else if (w == 2) {
                    Heading("    Bets:");
                    Item(seat, " called ON " + name + " bet");
                } else if (at != 0) {
                    // A new bet working normally needs no line; only one that already lay there
                    // can return to normal.
                    Heading("    Bets:");
                    Item(seat, " called " + name + " bet working normally again");
                }
            }
        }
    }
}

void NarrateCheckStacks()
{
    Logs.EventsLogGroupHeader.clear();
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        for (int k = 0; k <= 99; ++k) {
            const BetSlot slot = FirstCheckStack + k;
            const Money now = Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))];
            const Money then = Game.BetAmountsAtRoll[Ix(SeatSlotIndex(seat, slot))];
            // Amounts may be negative and are compared with their sign, so going from -5 to -3 is
            // logged as an increase.
            if (now == then) continue;
            Heading("    CheckStacks:");
            Item(seat, (now > then ? " increased CheckStack #" : " decreased CheckStack #") + std::to_string(k) + " to $" + MoneyText(now));
        }
}

} // namespace

// Script changes are narrated on every call, while the other three groups depend on their Record
// options.
void NarrateBettingTurn()
{
    NarrateScripts();
    if (Logs.RecordBankrollChanges) NarrateBankrolls();
    if (Logs.RecordBetChanges) NarrateBets();
    if (Logs.RecordCheckStackChanges) NarrateCheckStacks();
    Logs.EventsLogGroupHeader.clear();
}
