// The three operations over all of one seat's data: SwapSeats, ResetSeat, SetSeatBankroll.
// The statistics engine exchanges and clears its own columns (stats/RollOver.h); everything
// else a seat owns is walked here, group by group.
#include <algorithm>
#include <utility>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "game/Seats.h"
#include "dice/DiceState.h"
#include "logs/EventsLog.h"
#include "logs/SessionsState.h"
#include "rules/BetOperations.h"
#include "rules/RulesState.h"
#include "stats/RollOver.h"
#include "stats/StatsState.h"
#include "table/BetChecks.h"
#include "table/CheckDrops.h"
#include "table/CheckPositions.h"
#include "table/TableView.h"

SeatHookSet SeatHooks;

void InstallSeatHooks(SeatHookSet hooks) { SeatHooks = std::move(hooks); }

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
bool IsSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }

template <class T, std::size_t N>
void SwapElements(std::array<T, N>& table, int a, int b)
{
    std::swap(table[At(a)], table[At(b)]);
}

// Element seat + 9 * row of a table, rows first..last.
template <class T, std::size_t N>
void SwapRows(std::array<T, N>& table, SeatIndex a, SeatIndex b, int first, int last)
{
    for (int row = first; row <= last; ++row) SwapElements(table, a + SeatCount * row, b + SeatCount * row);
}

// The slots whose checks UpdateBetChecks builds: the table bets and the rail registers.
template <class Step>
void ForCheckSlots(Step step)
{
    for (int slot = 1; slot <= LastTableBet; ++slot) step(slot);
    for (int slot = FirstCheckStack; slot < SlotCount; ++slot) step(slot);
}

void Follow(SeatIndex& reference, SeatIndex from, SeatIndex to)
{
    if (reference == from) reference = to;
    else if (reference == to) reference = from;
}

void SwapMaskBits(std::int32_t& mask, SeatIndex from, SeatIndex to)
{
    const std::int32_t bitFrom = 1 << from, bitTo = 1 << to;
    const bool hadFrom = (mask & bitFrom) != 0, hadTo = (mask & bitTo) != 0;
    mask &= ~(bitFrom | bitTo);
    if (hadTo) mask |= bitFrom;
    if (hadFrom) mask |= bitTo;
}

// One bet's stacks rebuilt; a check list that overflows is recorded and the seat operation
// goes on, so a seat is never left half exchanged or half cleared.
void RebuildChecks(SeatIndex seat, int slot, const char* label)
{
    TrapErrors(label, [&] { UpdateBetChecks(seat, slot); });
}

void CallSeatHook(const std::function<void()>& hook)
{
    if (hook) hook();
}

}  // namespace

void SwapSeats(SeatIndex from, SeatIndex to)
{
    if (!IsSeat(from) || !IsSeat(to)) return;
    TrapErrors("SwapSeats", [&] {
        if (from != to) {
            // Step 1. The shooter follows (the statistics move OriginalShooter and LastShooter).
            Follow(Game.Shooter, from, to);

            // Step 2. Name, bankroll trackers, script files and flags, permissions, Sessions Log.
            SwapElements(Game.PlayerNames, from, to);
            SwapElements(Game.CurrentBetsTotal, from, to);
            SwapElements(Dice.BankrollAtThrow, from, to);
            SwapElements(Dice.RoundStartBankroll, from, to);
            SwapElements(Dice.RailAtThrow, from, to);
            SwapElements(AutoBet.AutoBetFileNames, from, to);
            SwapElements(AutoBet.AutoBetActive, from, to);
            SwapElements(AutoBetEditor.PrevAutoBetActive, from, to);
            SwapElements(AutoBetEditor.AutoBetAllowNewSessions, from, to);
            SwapElements(AutoBetEditor.AutoBetAllowProbRollFiles, from, to);
            SwapElements(AutoBetEditor.AutoBetAllowActForOthers, from, to);
            SwapElements(AutoBetEditor.AutoBetOutputFile, from, to);
            SwapElements(Sessions.SessionsLogPaths, from, to);

            // Step 3. The rail spots, then each seat's spots at its own place on the rail.
            SwapRows(Game.RailSlotMap, from, to, 1, 4);
            SetRailStackPositions(to);
            SetRailStackPositions(from);

            // Step 4. The bets, each seat's checks drawn at its own positions.
            SwapRows(Game.BetAmounts, from, to, 0, SlotCount - 1);
            ForCheckSlots([&](int slot) {
                RebuildChecks(to, slot, "SwapSeats");
                RebuildChecks(from, slot, "SwapSeats");
            });
            SwapRows(Game.BetAmountsAtRoll, from, to, 0, SlotCount - 1);
            SwapRows(Game.RoundStartBets, from, to, 0, SlotCount - 1);

            // Step 5. Bet records, working states, CheckStack names, bankroll options, Auto-Play
            //         options, Winner dialog memory; the statistics exchange their own columns
            //         (bankroll marks, roll and bet statistics, trends, graph, Come points).
            SwapRows(Game.EstablishedBetAmounts, from, to, 0, 99);
            SwapRows(Rules.LayVigPaid, from, to, 0, 5);
            SwapRows(Rules.BuyVigPaid, from, to, 0, 5);
            SwapRows(Game.WorkingState, from, to, 0, 100);
            SwapRows(Game.WorksOnComeOut, from, to, 0, 100);
            SwapRows(Dice.RoundStartWorkingState, from, to, 0, 100);
            MarkAllBetTablesChanged();
            SwapRows(Game.CheckStackNames, from, to, 0, 99);
            SwapElements(Configure.BankrollInitMode, from - 1, to - 1);
            SwapElements(Configure.BankrollInitAmount, from - 1, to - 1);
            SwapElements(Rules.AllowNegativeBankroll, from - 1, to - 1);
            for (auto* option : {&AutoPlay.AutoAdjustBetAmounts, &AutoPlay.AutoTakeFullOdds, &AutoPlay.AutoLayFullOdds,
                                 &AutoPlay.AutoDownPlaceBets, &AutoPlay.AutoPassDice, &AutoPlay.WinningBetRule,
                                 &AutoPlay.LosingBetRule, &AutoPlay.LayBetsBias, &AutoPlay.PlaceBetsBias,
                                 &AutoPlay.DoOddsBias, &AutoPlay.DontOddsBias})
                SwapElements(*option, from, to);
            SwapRows(Rules.SettleOperators, from, to, 0, 7);
            SwapRows(Rules.SettleAmounts, from, to, 0, 7);
            SwapRows(Rules.SettleUnits, from, to, 0, 7);
            SwapElements(Rules.WonSettleChoice, from, to);
            SwapElements(Rules.LostSettleChoice, from, to);
            SwapSeatStatistics(from, to);

            // Step 6. The windows' seats follow.
            Follow(AutoBet.AutoBetEditorPlayer, from, to);
            Follow(Stats.CheckStacksPlayer, from, to);
            Follow(Sessions.SessionsLogPlayer, from, to);

            // Step 7. The windows' player sets.
            SwapMaskBits(AutoPlay.AutoPlayPlayerMask, from, to);
            SwapMaskBits(Stats.SummaryPlayerMask, from, to);
            SwapMaskBits(Stats.BetResultsPlayerMask, from, to);
            SwapMaskBits(Stats.HandsPlayerMask, from, to);
            SwapMaskBits(Stats.RollTotalsPlayerMask, from, to);

            // Step 8. The scripts and their modified flags (the view state stays with the seat).
            SwapElements(AutoBet.ScriptLines, from, to);
            SwapElements(AutoBet.ScriptModified, from, to);
        }

        // Step 9. The mover is the current player; a seat left vacant carries no script.
        Game.CurrentPlayer = to;
        if (Game.PlayerNames[At(from)].empty()) ClearSeatScript(from);

        // Step 10.
        ArrangeStatusPanels();
        CallSeatHook(SeatHooks.SyncStatusPanels);
        AutoBet.AutoBetsCompiled = 0;

        // Step 11.
        if (Logs.EventsLogOn != 0)
            AppendEventsLogLine("    " + Game.PlayerNames[At(to)] + " moved to stick " + StickName(to));
    });

    // Step 12.
    CallSeatHook(SeatHooks.DrawTable);
    RefreshAllWindows();
    Game.GameModified = FlagOn;
}

void ResetSeat(SeatIndex seat)
{
    if (!IsSeat(seat)) return;
    TrapErrors("ResetSeat", [&] {
        // Step 1. Bankroll trackers and options (the statistics clear BankrollSum and the
        //         invested amount with their own columns in step 12).
        Dice.RailAtThrow[At(seat)] = 0;
        Dice.BankrollAtThrow[At(seat)] = 0;
        Dice.RoundStartBankroll[At(seat)] = 0;
        Game.CurrentBetsTotal[At(seat)] = 0;
        Configure.BankrollInitAmount[At(seat - 1)] = 0;
        Configure.BankrollInitMode[At(seat - 1)] = 0;
        Rules.AllowNegativeBankroll[At(seat - 1)] = 0;

        // Step 2. The script, no longer active.
        ClearSeatScript(seat);
        AutoBet.AutoBetActive[At(seat)] = 0;

        // Step 3. CheckStack names; step 4 the rail spots at their defaults.
        for (int reg = 0; reg < 100; ++reg) Game.CheckStackNames[At(SeatSlotIndex(seat, reg))].clear();
        for (int spot = 1; spot <= 4; ++spot) Game.RailSlotMap[At(SeatSlotIndex(seat, spot))] = 100 + spot;
        SetRailStackPositions(seat);

        // Step 5. The bets and their checks; step 6 every check of the seat removed.
        for (int slot = 1; slot < SlotCount; ++slot) {
            Game.BetAmounts[At(SeatSlotIndex(seat, slot))] = 0;
            Game.BetAmountsAtRoll[At(SeatSlotIndex(seat, slot))] = 0;
            Game.RoundStartBets[At(SeatSlotIndex(seat, slot))] = 0;
        }
        ForCheckSlots([&](int slot) { RebuildChecks(seat, slot, "ResetSeat"); });
        DeleteSeatCheckDrops(seat);

        // Step 7. Bet records.
        for (int slot = 1; slot <= LastTableBet; ++slot) Game.EstablishedBetAmounts[At(SeatSlotIndex(seat, slot))] = 0;
        for (int k = 0; k < 6; ++k) {
            Rules.LayVigPaid[At(SeatNumberIndex(seat, k))] = 0;
            Rules.BuyVigPaid[At(SeatNumberIndex(seat, k))] = 0;
        }

        // Steps 9 and 10. Working states afresh from the table's defaults, then the point.
        for (int slot = 1; slot <= LastTableBet; ++slot) {
            Game.WorksOnComeOut[At(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[At(SeatSlotIndex(0, slot))];
            Game.WorkingState[At(SeatSlotIndex(seat, slot))] = 1;
        }
        UpdateWorkingStates();
        for (int slot = 1; slot <= LastTableBet; ++slot)
            Dice.RoundStartWorkingState[At(SeatSlotIndex(seat, slot))] = Game.WorkingState[At(SeatSlotIndex(seat, slot))];
        MarkAllBetTablesChanged();

        // Step 11. A new player's Auto-Play options and script permissions.
        AutoPlay.AutoAdjustBetAmounts[At(seat)] = AdjustColor;
        AutoPlay.AutoTakeFullOdds[At(seat)] = 0;
        AutoPlay.AutoLayFullOdds[At(seat)] = 0;
        AutoPlay.AutoDownPlaceBets[At(seat)] = 0;
        AutoPlay.AutoPassDice[At(seat)] = 0;
        AutoPlay.WinningBetRule[At(seat)] = 0;
        AutoPlay.LosingBetRule[At(seat)] = 1;
        AutoPlay.LayBetsBias[At(seat)] = BiasNearest;
        AutoPlay.PlaceBetsBias[At(seat)] = BiasIncrease;
        AutoPlay.DoOddsBias[At(seat)] = BiasNearest;
        AutoPlay.DontOddsBias[At(seat)] = BiasNearest;
        AutoBetEditor.AutoBetAllowNewSessions[At(seat)] = FlagOn;
        AutoBetEditor.AutoBetAllowProbRollFiles[At(seat)] = FlagOn;
        AutoBetEditor.AutoBetAllowActForOthers[At(seat)] = 0;

        // Steps 8, 12, 13 and 15. Every statistic of the seat, its bet runs, Come points,
        //         BankrollSum, invested amount, bankroll marks and graph.
        ResetSeatStatistics(seat);

        // Step 14. The Winner dialog's memory.
        Rules.WonSettleChoice[At(seat)] = 0;
        Rules.LostSettleChoice[At(seat)] = 0;
        for (int row = 0; row < 8; ++row) {
            Rules.SettleOperators[At(SettleRowIndex(seat, row))] = 0;
            Rules.SettleAmounts[At(SettleRowIndex(seat, row))] = 0;
            Rules.SettleUnits[At(SettleRowIndex(seat, row))] = 0;
        }

        // Step 16.
        Sessions.SessionsLogPaths[At(seat)].clear();
    });
}

void SetSeatBankroll(SeatIndex seat, Money amount)
{
    if (!IsSeat(seat)) return;
    // A script's amount may be any: a bankroll stops at its bound.
    amount = std::clamp(amount, -BankrollBound, BankrollBound);
    // Step 1. Never switched off here.
    if (amount < 0) Rules.AllowNegativeBankroll[At(seat - 1)] = FlagOn;
    // Steps 2 to 7: the invested amount, the bankroll marks, BankrollSum and graph marks are
    // the statistics' own; the throw and round copies are the roll cycle's.
    SetSeatBankrollStatistics(seat, amount);
    Dice.BankrollAtThrow[At(seat)] = amount;
    Dice.RoundStartBankroll[At(seat)] = amount;
    Dice.RailAtThrow[At(seat)] = amount;
}
