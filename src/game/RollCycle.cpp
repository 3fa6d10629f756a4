#include "game/RollCycle.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include "autoplay/AutoPlayState.h"
#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/runtime/AutoBetRun.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/AutoRoll.h"
#include "game/DiceOfRoll.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollHooks.h"
#include "dice/RollStages.h"
#include "dicefiles/DiceRollFile.h"
#include "logs/EventsLog.h"
#include "platform/Platform.h"

namespace {

constexpr Money BankrollLimit = Dollars(BankrollLimitWhole);

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Brings seats 1..8 of the slots First..Last of a per-seat, per-slot table up to date with
// another, the copy being the block from seat 1 of `First` to seat 8 of `Last` (seat varies
// fastest, so the block also holds seat 0's entries of the later slots). Only the slots marked
// since the copy was last taken can differ: each run of marked slots is copied as one block,
// and the marks go. A Hyper-Drive roll changes a few slots, so the copies of a throw, once
// the largest fixed cost of a roll (38 KB), now write a few rows. The slot range is known when
// compiling: the words of the marks outside it are never looked at, and a copy with no mark in
// its range (most of a one-seat roll's copies) ends at one test.
template <BetSlot First, BetSlot Last, class T, std::size_t N, std::size_t M>
[[gnu::always_inline]] inline void CopyPlayerRows(std::array<T, N>& to, const std::array<T, M>& from, BetTableCopy copy)
{
    constexpr std::size_t begin = Ix(SeatSlotIndex(1, First));
    constexpr std::size_t end = Ix(SeatSlotIndex(8, Last)) + 1;
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(First >= 1 && First <= Last && end <= N && end <= M);
    constexpr std::size_t FirstWord = Ix(First) / 64, LastWord = Ix(Last) / 64;
    // The bits of slots First..Last in word `word`.
    constexpr auto inRange = [](std::size_t word) {
        const int base = static_cast<int>(64 * word);
        std::uint64_t bits = ~std::uint64_t{0};
        if (First > base) bits &= ~std::uint64_t{0} << (First - base);
        if (Last < base + 63) bits &= ~(~std::uint64_t{0} << (Last - base + 1));
        return bits;
    };
    BetSlotSet& marked = Game.SlotsToCopy[copy];
    std::array<std::uint64_t, LastWord + 1> runs{};
    std::uint64_t any = 0;
    for (std::size_t word = FirstWord; word <= LastWord; ++word) any |= runs[word] = marked.Words[word] & inRange(word);
    marked = BetSlotSet{{0, 0, 0, 0}};
    if (any == 0) return;
    for (std::size_t word = FirstWord; word <= LastWord; ++word) {
        std::uint64_t bits = runs[word];
        const int base = static_cast<int>(64 * word);
        while (bits != 0) {
            const int low = __builtin_ctzll(bits);
            const std::uint64_t above = ~(bits >> low);
            const int run = above == 0 ? 64 - low : __builtin_ctzll(above);
            bits &= run == 64 ? 0 : ~(((std::uint64_t{1} << run) - 1) << low);
            const std::size_t a = std::max(Ix(SeatSlotIndex(0, base + low)), begin);
            const std::size_t b = std::min(Ix(SeatSlotIndex(SeatCount - 1, base + low + run - 1)) + 1, end);
            std::copy(from.begin() + a, from.begin() + b, to.begin() + a);
        }
    }
#ifndef NDEBUG
    // A write that missed its mark would leave the copy behind for good: checked builds (the
    // sanitizer test run among them) compare the seats' rows whole after every copy.
    for (BetSlot slot = First; slot <= Last; ++slot)
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            assert(to[Ix(SeatSlotIndex(seat, slot))] == from[Ix(SeatSlotIndex(seat, slot))] &&
                   "a bet table was written without marking the slot for its copies");
#endif
}

const std::string& NameOf(SeatIndex seat)
{
    static const std::string none;
    return seat >= 0 && seat < SeatCount ? Game.PlayerNames[Ix(seat)] : none;
}

// The first seat 1..8 whose bankroll is beyond the limit, handed to its rule; true then.
bool BankrollBeyondLimit()
{
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        const Money b = Game.Bankroll[Ix(seat)];
        if (b > BankrollLimit || b < -BankrollLimit) {
            HoldRollsSinceCounts(false);
            BankrollLimitReached(seat);
            return true;
        }
    }
    return false;
}

// A stop before the throw: in Hyper-Drive the reason is kept for the end of the run,
// otherwise it is shown now.
void StopWith(const std::string& hyperDriveReason, const std::string& text, const char* title)
{
    if (Game.HyperDriveActive) {
        Game.AutoRollStopReason = hyperDriveReason;
        return;
    }
    AskUser(text, title, 130, 513);
}

const char* const RequirementNote = "Note: This requirement can be changed on the 'Bets tab' of the configuration screen.";
const char* const ResetSentence = "Select \"New\" from the \"Game\" menu to reset the table.";

// A Pass Line or Don't Pass bet.
bool HasLineBet(SeatIndex seat)
{
    return Game.BetAmounts[Ix(SeatSlotIndex(seat, 43))] > 0 || Game.BetAmounts[Ix(SeatSlotIndex(seat, 46))] > 0;
}

// Step 6 for a rule of 1 or 2, past the common case (kept out of line).
[[gnu::noinline]] bool ShooterMayRollByRule(std::int32_t rule)
{
    const std::int32_t players = SeatedPlayerCount();
    if (players == 0) {
        StopWith("No players are available to bet.",
                 "No players are available to bet.\r\rPlease enter a player or change the requirement to make a bet on the "
                 "'Bets tab' of the configuration screen.",
                 "Bet Required");
        return false;
    }
    const SeatIndex shooter = Game.Shooter >= 0 && Game.Shooter < SeatCount ? Game.Shooter : 0;
    if (rule == 1) {
        if (HasLineBet(shooter)) return true;
        const char* suffix = players == 1  ? " must make a Pass Line bet or a Don't Pass bet."
                             : Game.Point ? " must make a Pass Line bet or pass the dice."
                                          : " must make a Pass Line bet, a Don't Pass bet, or pass the dice.";
        StopWith("Shooter has no line bet.",
                 "A line bet is required to shoot.\r\r" + NameOf(shooter) + suffix + "\r\r" + RequirementNote,
                 "Line Bet Required");
        return false;
    }
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot)
        if (Game.BetAmounts[Ix(SeatSlotIndex(shooter, slot))] > 0) return true;
    StopWith("Shooter has no bet.",
             "A bet is required to shoot.\r\r" + NameOf(shooter) + " must make any bet or pass the dice.\r\r" + RequirementNote,
             "Any Bet Required");
    return false;
}

// Step 6. The shooter rule; false when the roll must stop.
inline bool ShooterMayRoll()
{
    const std::int32_t rule = TableBetNeededToShoot();
    if (rule != 1 && rule != 2) return true;
    // A seated player shooting with a line bet: there are players, and the steps of the rule
    // let the roll go on without counting them.
    if (rule == 1 && Game.Shooter >= 1 && Game.Shooter <= PlayerSeatCount && !Game.PlayerNames[Ix(Game.Shooter)].empty() &&
        HasLineBet(Game.Shooter))
        return true;
    return ShooterMayRollByRule(rule);
}

// Step 7. The roll limit of a session; false when the roll must stop.
bool WithinRollLimit()
{
    if (SessionRollCount() < SessionRollLimit) return true;
    StopWith(std::string("Stopped due to reaching the maximum limit of 100,000,000 rolls.\r\r") + ResetSentence,
             std::string("Sorry ... the maximum limit of 100,000,000 rolls has been reached.\r\r") + ResetSentence,
             "Reached Maximum Roll Limit");
    return false;
}

// Steps 8 to 11. The copies of the throw.
void TakeThrowCopies()
{
    Dice.DiceShown = 0;
    for (SeatIndex seat = 1; seat <= 8; ++seat)
        Dice.RailAtThrow[Ix(seat)] = Game.Bankroll[Ix(seat)] - Game.CurrentBetsTotal[Ix(seat)];
    if (Logs.EventsLogOn) NarrateBettingTurn();
    for (SeatIndex seat = 1; seat <= 8; ++seat) Dice.BankrollAtThrow[Ix(seat)] = Game.Bankroll[Ix(seat)];
    CopyPlayerRows<1, 200>(Game.BetAmountsAtRoll, Game.BetAmounts, CopyAtRoll);
    CopyPlayerRows<1, LastTableBet>(Game.EstablishedBetAmounts, Game.BetAmounts, CopyEstablished);
    ShiftBetStreaks();
    Dice.PointBeforePreviousRoll = Game.PointBeforeRoll;
    Game.PointBeforeRoll = Game.Point;
}

constexpr std::uint32_t EverySeat = 0x1FE;     // bits 1..8

// Whether the bankroll marks of the seat can change during a run that nothing watches: not
// when nobody sits there, the seat holds no bet and no money (nothing a roll does then gives
// it any: the settlement, the bet rules and the ATM act for the seats with bets, the end of
// a hand for the taken seats) and its marks already hold 0 (the bankroll it is marked with).
bool MarksMayMove(SeatIndex seat)
{
    if (!Game.PlayerNames[Ix(seat)].empty() || Game.Bankroll[Ix(seat)] != 0) return true;
    for (BetSlot slot = 0; slot < SlotCount; ++slot)
        if (Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] != 0) return true;
    for (int period : {0, 2, 4}) {
        const auto i = Ix(SeatPeriodIndex(seat, period));
        if (Game.HighBankroll[i] < 0 || Game.LowBankroll[i] > 0) return true;
    }
    return false;
}

// The seats MarkBankrolls visits (bits 1..8): every seat, but during a run that nothing
// watches only those whose marks may move, found at the run's first such roll. Nothing but
// the roll cycle runs in such a run, so a seat left out stays as it was found, and its marks
// would take 0 again and again: leaving it out gives the same marks and the same sum.
std::uint32_t SeatsToMark = EverySeat;
bool SeatsToMarkFound = false;

void FindSeatsToMark(bool nothingWatches)
{
    if (!nothingWatches) {
        SeatsToMark = EverySeat;
        SeatsToMarkFound = false;
    } else if (!SeatsToMarkFound) {
        SeatsToMark = 0;
        for (SeatIndex seat = 1; seat <= 8; ++seat)
            if (MarksMayMove(seat)) SeatsToMark |= 1u << seat;
        SeatsToMarkFound = true;
    }
}

// Step 18. The bankroll marks of periods 0, 2 and 4.
[[gnu::always_inline]] inline void MarkSeatBankroll(SeatIndex seat)
{
    const Money b = Game.Bankroll[Ix(seat)];
    AddToBankrollSum(seat, b);
    for (int period : {0, 2, 4}) {
        const auto i = Ix(SeatPeriodIndex(seat, period));
        if (b > Game.HighBankroll[i]) Game.HighBankroll[i] = b;
        if (b < Game.LowBankroll[i]) Game.LowBankroll[i] = b;
    }
}

void MarkBankrolls()
{
    if (SeatsToMark == EverySeat) {
        for (SeatIndex seat = 1; seat <= 8; ++seat) MarkSeatBankroll(seat);
        return;
    }
    for (std::uint32_t seats = SeatsToMark; seats != 0; seats &= seats - 1) MarkSeatBankroll(__builtin_ctz(seats));
}

// Step 19. The end of a hand at a seven-out.
void EndHand()
{
    RollOverHandStatistics();
    Dice.LastShooter = Dice.OriginalShooter;
    if (Game.Shooter == Dice.OriginalShooter) PassTheDice(0);
    else Dice.OriginalShooter = Game.Shooter;
}

// Step 20. A new point or a new come-out: working states, line odds, Auto-Play actions.
void FollowNewPoint()
{
    UpdateDueWorkingStates();
    if (Game.Point == 0) return;
    SetLineOddsPayoffs();
    const std::int32_t p = Game.Point;
    const BetSlot place = p + 27 - p / 7;
    const BetSlot buy = p + 33 - p / 7;
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        if (Game.BetAmounts[Ix(SeatSlotIndex(seat, 43))] > 0) {
            if (AutoPlay.AutoTakeFullOdds[Ix(seat)]) SetBetToMaximum(seat, 44);
            if (AutoPlay.AutoDownPlaceBets[Ix(seat)]) {
                TakeDownBet(seat, place);
                TakeDownBet(seat, buy);
            }
        }
        if (Game.BetAmounts[Ix(SeatSlotIndex(seat, 46))] > 0 && AutoPlay.AutoLayFullOdds[Ix(seat)]) {
            if (!Game.HyperDriveActive) CallHook(RollHooks.UpdateBetChecks, seat, BetSlot{46});
            SetBetToMaximum(seat, 47);
        }
    }
}

// Step 21. The bankroll changes of the roll and, at a seven-out, the next shooter.
void LogRollResults(bool sevenOut)
{
    if (Logs.RecordBankrollChanges) {
        Logs.EventsLogGroupHeader.clear();
        for (SeatIndex seat = 1; seat <= 8; ++seat) {
            const Money now = Game.Bankroll[Ix(seat)];
            const Money then = Dice.BankrollAtThrow[Ix(seat)];
            if (now == then) continue;
            if (Logs.EventsLogGroupHeader != "    Bankroll:") {
                Logs.EventsLogGroupHeader = "    Bankroll:";
                AppendEventsLogLine(Logs.EventsLogGroupHeader);
            }
            if (now > then)
                AppendEventsLogLine("      " + NameOf(seat) + " increased to $" + MoneyText(now) + " ($" + MoneyText(now - then) + " gain)");
            else
                AppendEventsLogLine("      " + NameOf(seat) + " decreased to $" + MoneyText(now) + " ($" + MoneyText(then - now) + " loss)");
        }
    }
    if (Logs.RecordShooterChanges && sevenOut) {
        if (Game.Shooter != Dice.LastShooter)
            AppendEventsLogLine("----New shooter (" + NameOf(Game.Shooter) + ") coming out----------");
        else if (Game.Shooter == 0)
            AppendEventsLogLine("----New hand, come-out roll----------");
        else
            AppendEventsLogLine("----Same shooter (" + NameOf(Game.Shooter) + ") coming out----------");
    }
}

// Steps 26 to 28. The copies of the next betting turn, around the scripts' run.
void RunScriptsAndCopyTurn()
{
    CopyPlayerRows<1, LastTableBet>(Dice.RoundStartWorkingState, Game.WorkingState, CopyRoundStartWorking);
    // The scripts change bets, working states and streaks through the procedures that mark
    // their slots (a bulk change, such as a new session, marks every slot itself).
    if (AutoBet.AutoBetActive[0]) AutoBetRun();
    CopyPlayerRows<1, 200>(Game.RoundStartBets, Game.BetAmounts, CopyRoundStartBets);
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        Dice.RoundStartBankroll[Ix(seat)] = Game.Bankroll[Ix(seat)];
        AutoBetEditor.PrevAutoBetActive[Ix(seat)] = AutoBet.AutoBetActive[Ix(seat)];
    }
}

bool HyperDriveStillOn() { return Game.AutoRollActive && Game.HyperDriveActive; }

// Hyper-Drive with no script and no throttle.
bool RollCycleRunsAlone() { return HyperDriveStillOn() && !AutoBet.AutoBetActive[0] && Dice.Throttle == 0; }

// Hyper-Drive with no window to refresh, no script, no event to yield to and no throttle:
// nothing but the roll cycle itself runs from one roll to the next.
bool NothingWatchesTheRolls() { return RollCycleRunsAlone() && !WindowsFollowTheRolls() && !YieldHookInstalled(); }

// NothingWatchesTheRolls() at the dice of the roll. A window to refresh or an event hook comes
// only from the user, whose events do not run before the bottom of a roll nothing watches, so
// the bottom asks again only what the roll itself may change (RollCycleRunsAlone).
bool NothingWatchedTheDice = false;

enum class RollEnd {
    Bottom,         // go on to the bottom of the loop
    StopPath,       // a stop before or during the dice: stop automatic rolling, then the bottom
    Final,          // the bankroll limit after the roll: straight to the final step
};

// Steps 6 to 30: one roll.
RollEnd OneRoll()
{
    NothingWatchedTheDice = false;
    if (!ShooterMayRoll() || !WithinRollLimit()) return RollEnd::StopPath;
    TakeThrowCopies();
    if (!TakeDiceOfRoll()) return RollEnd::StopPath;
    NothingWatchedTheDice = NothingWatchesTheRolls();
    HoldRollsSinceCounts(NothingWatchedTheDice);
    if (NothingWatchedTheDice != SeatsToMarkFound) FindSeatsToMark(NothingWatchedTheDice);
    if (!Game.HyperDriveActive) {
        CallHook(RollHooks.AnimateDiceRoll);
        PlayRollCalls();
    }
    EnterDiceOfRoll();
    CountRoll();
    DecideOutcome();
    SettleRoll();
    MarkBankrolls();
    const bool sevenOut = Game.DiceTotal == 7 && Game.PointBeforeRoll > 0;
    if (sevenOut) EndHand();
    if (Game.Point != Game.PointBeforeRoll) FollowNewPoint();
    if (Logs.EventsLogOn) LogRollResults(sevenOut);
    AddBankrollGraphPoint();
    RunScriptsAndCopyTurn();
    UpdateWindowsAfterRoll();
    if (BankrollBeyondLimit()) return RollEnd::Final;
    return RollEnd::Bottom;
}

// Auto-Stop: the session's roll count is a whole multiple of the interval.
bool AutoStopDue()
{
    const Money interval = Dice.AutoStopInterval / MoneyScale;
    const std::int32_t count = SessionRollCount();
    return interval > 0 && count > 0 && count % interval == 0;
}

// Waits until the clock has passed the mark or automatic rolling has stopped, letting
// window events run meanwhile. False when it stopped.
bool WaitUntil(std::int64_t mark, bool (*stillRunning)())
{
    for (;;) {
        const std::int64_t now = MillisecondClock();
        if (now >= mark) return stillRunning();
        WaitForEvents(mark - now);
        if (!stillRunning()) return false;
    }
}


enum class BottomEnd { NextRoll, End };

// The bottom of the loop (B).
BottomEnd LoopBottom()
{
    // What the steps below come to when nothing watches the rolls: on to the next roll at once.
    if (NothingWatchedTheDice && RollCycleRunsAlone() && !AutoStopDue()) return BottomEnd::NextRoll;
    HoldRollsSinceCounts(false);
    if (Game.HyperDriveActive) {
        YieldToEvents();
        if (HyperDriveStillOn()) {
            if (AutoStopDue()) {
                if (Game.AutoRollStopReason.empty()) Game.AutoRollStopReason = "Stopped by Auto-Stop.";
                ToggleAutoRoll();
            } else {
                // The throttle: about Throttle^2 x 10 ms between rolls, on the clock.
                const std::int64_t wait = std::int64_t{Dice.Throttle} * Dice.Throttle * 10;
                if (wait <= 0 || WaitUntil(MillisecondClock() + wait, HyperDriveStillOn)) return BottomEnd::NextRoll;
            }
        }
        // A stop (or a switch to Auto-Roll) during the yield or the wait takes effect now,
        // before another roll is drawn.
    }
    CallHook(RollHooks.RedrawLayout);
    if (!Game.AutoRollActive) return BottomEnd::End;
    if (AutoStopDue()) {
        ToggleAutoRoll();
        AskUser("Stopped by Auto-Stop", "Auto-Roll Stopped", 540, 513);
        return BottomEnd::End;
    }
    // The delay, from the last mouse move or key press. What the Events Log's batch and the
    // recorder hold goes to disk first: the delay may last minutes.
    AutoPlay.LastActivityTime = MillisecondClock();
    if (Dice.AutoRollDelay > 0) WriteBeforeWaitingForUser();
    for (;;) {
        const std::int64_t delay = Dice.AutoRollDelay * 1000 / MoneyScale;
        const std::int64_t remaining = AutoPlay.LastActivityTime + delay - MillisecondClock();
        WaitForEvents(remaining > 0 ? remaining : 0);
        if (!Game.AutoRollActive) return BottomEnd::End;
        if (MillisecondClock() - AutoPlay.LastActivityTime >= delay) break;
    }
    if (Game.HyperDriveActive) return BottomEnd::NextRoll;     // switched to Hyper-Drive meanwhile
    if (Game.Point == 0) PlayComeOutCall();
    return BottomEnd::NextRoll;
}

void RollLoop()
{
    for (;;) {
        const RollEnd end = OneRoll();
        if (end == RollEnd::Final) return;
        if (end == RollEnd::StopPath && Game.AutoRollActive) ToggleAutoRoll();
        if (LoopBottom() == BottomEnd::End) break;
    }
    // The end (E). The stop reason has been shown.
    if (Game.AutoRollStopReason == "Stopped due to end of Dice Roll File reached.") StopDiceRollRecorder();
    Game.AutoRollStopReason.clear();
    if (Game.Point == 0) PlayComeOutCall();
}

} // namespace

void RollDice()
{
    // The guard: no roll starts inside another, nor inside a compile or an auto-bet run.
    if (Dice.RollInProgress || Game.AutoBettingRunning || AutoBet.CompileInProgress) return;

    // Entry step 1. Generators whose library is missing.
    RemapMissingGenerators();
    // Step 2. An amount still being keyed in.
    if (RollHooks.EnteredBetPending && RollHooks.EnteredBetPending()) {
        Messages.MessageText.clear();
        CallHook(RollHooks.ApplyEnteredBet);
    }
    // A refusal here ends the call before the roll starts; a Hyper-Drive start had already
    // stopped the table's timers, which come back as at the end of any roll.
    auto refuse = [] {
        if (SeatedPlayerCount() > 0) CallHook(RollHooks.SetTableTimersEnabled, true);
    };
    // Step 3. A bankroll beyond the limit stops the roll before anything changes.
    if (BankrollBeyondLimit()) return refuse();
    // Step 4. Scripts that need compiling.
    if (AutoBet.AutoBetActive[0] && AutoBet.AutoBetsCompiled == 0) {
        CompileALLAutobets();
        if (AutoBet.AutoBetsCompiled == 0) {
            if (Game.AutoRollActive) ToggleAutoRoll();
            return refuse();
        }
    }
    // Step 5.
    Game.GameModified = FlagOn;
    Game.AutoRollStopReason.clear();
    Dice.RollInProgress = FlagOn;
    Dice.SkewFallbackReported = 0;
    // The tables may have been written in any way since the last roll: the first throw copies
    // them whole.
    MarkAllBetTablesChanged();
    ForgetSlotsMarkedAtLastSettlement();
    FindSeatsToMark(false);
    if (Game.HyperDriveActive) CallHook(RollHooks.SetTableTimersEnabled, false);
    BeginEventsLogBatch();

    try {
        RollLoop();
    } catch (...) {
        // A failure inside a stage abandons the roll; the final step still runs.
        RecordCurrentException("RollDice");
        if (Game.AutoRollActive) TrapErrors("RollDice", [] { ToggleAutoRoll(); });
    }

    // The final step (F).
    HoldRollsSinceCounts(false);
    Dice.RollInProgress = 0;
    EndBetDecisionGathering();
    EndEventsLogBatch();
    SaveDiceRollFile();
    if (SeatedPlayerCount() > 0) CallHook(RollHooks.SetTableTimersEnabled, true);
}
