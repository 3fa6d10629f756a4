#include "game/Sessions.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/RuntimeNeighbours.h"
#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "dice/RollStages.h"
#include "dice/Seeding.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "stats/StatsState.h"
#include "table/ChecksState.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

bool Seated(SeatIndex seat) { return !Game.PlayerNames[At(seat)].empty(); }

// a - b, held at the Money limits.
Money Difference(Money a, Money b)
{
    Money d;
    if (__builtin_sub_overflow(a, b, &d)) d = b < 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
    return d;
}

// The date and time of the new-session line, in the system's short date and long time forms.
std::string DateTimeText()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return ShortDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + " @ " +
           LongTimeText(local.tm_hour, local.tm_min, local.tm_sec);
}

// The new session's lines in the Events Log. A line that cannot be written is told by the log
// itself, once, and recording stops there.
void WriteSessionHeader()
{
    if (Logs.EventsLogOn != 0) {
        if (FileExists(Core.EventsLogPath)) AppendEventsLogLine(std::string(44, '='));
        AppendEventsLogLine(" New session started " + DateTimeText());
        bool heading = false;
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
            if (!Seated(seat)) continue;
            if (!heading) AppendEventsLogLine("    Players:");
            heading = true;
            const std::string side = seat <= 4 ? std::to_string(5 - seat) + "-left" : std::to_string(seat - 4) + "-right";
            AppendEventsLogLine("      " + Game.PlayerNames[At(seat)] + " at stick " + side + " with $" +
                                MoneyText(Game.BeginningBankroll[At(seat)]));
        }
    }
    if (Dice.ReseedNewSessions != 0) {
        std::int32_t mode = 0;
        SeedRandomGenerator(mode);
    }
    if (Logs.EventsLogOn == 0) return;
    if (DiceFiles.DiceRollFileMode == RecorderPlay)
        AppendEventsLogLine("    Dice roll file playback active (" + DiceFiles.DiceRollFilePath + ")");
    Logs.EventsLogGroupHeader.clear();
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (AutoBet.AutoBetActive[At(seat)] == 0) continue;
        if (Logs.EventsLogGroupHeader.empty()) {
            Logs.EventsLogGroupHeader = "    AutoBets:";
            AppendEventsLogLine(Logs.EventsLogGroupHeader);
        }
        const std::string& file = AutoBet.AutoBetFileNames[At(seat)];
        AppendEventsLogLine("      " + Game.PlayerNames[At(seat)] +
                            (file.empty() ? " activated untitled auto-bets" : " activated (" + file + ")"));
        AutoBetEditor.PrevAutoBetActive[At(seat)] = AutoBet.AutoBetActive[At(seat)];
    }
    if (Game.Shooter == 0)
        AppendEventsLogLine("----New hand, come-out roll----------");
    else if (Logs.RecordShooterChanges != 0)
        AppendEventsLogLine("----New shooter (" + Game.PlayerNames[At(Game.Shooter)] + ") coming out----------");
}

}  // namespace

SessionRecord BuildSessionRecord(SeatIndex seat)
{
    SessionRecord r{};
    const std::int32_t column = SeatPeriodIndex(seat, 2);
    Money decided = 0, won = 0, lost = 0, handle = 0, wonAmount = 0, lostAmount = 0;
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        AddSaturated(decided, ScriptBetStat(0, column, slot, 1));
        AddSaturated(won, ScriptBetStat(1, column, slot, 1));
        AddSaturated(lost, ScriptBetStat(2, column, slot, 1));
        AddSaturated(handle, ScriptBetStat(0, column, slot, 2));
        AddSaturated(wonAmount, ScriptBetStat(1, column, slot, 2));
        AddSaturated(lostAmount, ScriptBetStat(2, column, slot, 2));
    }
    // Counts are whole Money amounts, as the decision tables keep them.
    r[0] = Dollars(Game.RollsPlayed[At(column)]);
    r[1] = decided;
    r[2] = won;
    r[3] = lost;
    r[4] = Difference(r[2], r[3]);
    r[5] = handle;
    r[6] = wonAmount;
    r[7] = lostAmount;
    r[8] = Difference(r[6], r[7]);
    r[9] = handle == 0 ? 0
                       : static_cast<Money>(std::nearbyint(100.0 * static_cast<double>(r[8]) / static_cast<double>(r[5]) *
                                                           MoneyScale));
    r[10] = Game.BankrollInvested[At(seat)];
    r[11] = Game.Bankroll[At(seat)];
    for (int k = 0; k < 20; ++k) r[At(12 + k)] = Game.BetAmounts[At(SeatSlotIndex(seat, 100 + k))];
    return r;
}

namespace {

// WriteSessionRecord, telling apart a file that is no Sessions Log (the user has been told)
// from a log in use by another copy of the program or a write that failed (the caller tells).
SessionsLogWrite WriteSessionOf(SeatIndex seat)
{
    if (Game.RollEventCounts[At(SeatPeriodIndex(0, 2))] == 0) return SessionsLogWrite::Written;
    std::string& path = Sessions.SessionsLogPaths[At(seat)];
    if (path.empty()) path = DefaultSessionsLogPath(Game.PlayerNames[At(seat)]);
    const SessionsLogWrite written = AppendSessionRecord(path, BuildSessionRecord(seat));
    if (written == SessionsLogWrite::NotASessionsLog) {
        // A file that is not a Sessions Log is never written over.
        AskUser(DoubleAmpersands(path) + "\ris not a Kolvarin Sessions Log, so " +
                    DoubleAmpersands(Game.PlayerNames[At(seat)]) +
                    "'s session was not written to it.\r\rThe file is unchanged.",
                "Unable to Write Kolvarin Sessions Log", 105, MbOk | MbPictureStop);
    }
    return written;
}

}  // namespace

bool WriteSessionRecord(SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return false;
    return WriteSessionOf(seat) == SessionsLogWrite::Written;
}

namespace {

void ReportUnwrittenSession(SeatIndex seat, const std::string& path, SessionsLogWrite why)
{
    const std::string inUse = why == SessionsLogWrite::InUse ? "The log is in use by another copy of Kolvarin. " : "";
    AskUser(Game.PlayerNames[At(seat)] + "'s session could not be written to the Sessions Log\r" + path + "\r\r" + inUse +
                "The log is unchanged; this session's figures are not in it.",
            "Sessions Log", 0, MbOk | MbPicture2);
}

bool Unwritten(SessionsLogWrite written) { return written == SessionsLogWrite::Failed || written == SessionsLogWrite::InUse; }

}  // namespace

bool CloseSessionIntoLog(SeatIndex seat)
{
    if (seat < 1 || seat > PlayerSeatCount) return false;
    const SessionsLogWrite written = WriteSessionOf(seat);
    if (Unwritten(written)) ReportUnwrittenSession(seat, Sessions.SessionsLogPaths[At(seat)], written);
    return written == SessionsLogWrite::Written;
}

std::vector<std::string> StartNewSession(std::int32_t preserveStats, std::int32_t preserveCheckStacks,
                                         std::int32_t preserveSessionsLogs, std::int32_t diceRollMode)
{
    // A failure does not stop the new session: every seat is still reset, and each failure
    // is handed back once for the caller to report.
    std::vector<std::string> failures;
    const auto removeFile = [&failures](const std::string& path) {
        std::string failure;
        if (RemoveSessionsLog(path, failure) != SessionsLogChange::Made) failures.push_back(failure);
    };
    // 1. Contract bets left on the layout are lost, unless the table returns them.
    if (Configure.ReturnAbandonedBets == 0) {
        if (Game.Point != 0) {
            for (std::int32_t position = 1; position <= 8; ++position) {
                SettleOneBet(position, -1, 43);
                SettleOneBet(position, -1, 89);
            }
        }
        for (BetSlot slot = 19; slot <= 24; ++slot)
            for (std::int32_t position = 1; position <= 8; ++position) SettleOneBet(position, -1, slot);
    }
    // 2. Every seated player's session into his log.
    std::array<Money, SeatCount> endingBankroll{};
    std::array<std::string, SeatCount> unwritten{};   // the log of each session not written, and why
    std::array<SessionsLogWrite, SeatCount> why{};
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (Seated(seat)) {
            why[At(seat)] = WriteSessionOf(seat);
            if (Unwritten(why[At(seat)])) unwritten[At(seat)] = Sessions.SessionsLogPaths[At(seat)];
        }
        endingBankroll[At(seat)] = Game.Bankroll[At(seat)];
    }
    // 3. Fresh default logs.
    if (preserveSessionsLogs != -1) {
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
            if (!Seated(seat)) continue;
            std::string& path = Sessions.SessionsLogPaths[At(seat)];
            path = DefaultSessionsLogPath(Game.PlayerNames[At(seat)]);
            removeFile(path);
        }
    }
    // 4, 5. Statistics, and what every session starts without.
    ScriptRollOverSessionStatistics(preserveStats != 0);
    AutoBetEditor.PrevAutoBetActive.fill(0);
    Checks.CheckDropCount = 0;
    Dice.AllSmallTallHits = 0;
    Dice.RollsWithoutSeven = 0;
    Dice.FirePointsMade = 0;
    Dice.FirePointsCount = 0;
    // 6, 7. Bets and working states.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        for (BetSlot slot = 0; slot <= LastTableBet; ++slot) {
            const auto i = At(SeatSlotIndex(seat, slot));
            Game.BetAmounts[i] = Game.BetAmountsAtRoll[i] = Game.RoundStartBets[i] = 0;
            Game.EstablishedBetAmounts[i] = 0;
        }
        for (BetSlot slot = 100; slot <= 199; ++slot) {
            const auto i = At(SeatSlotIndex(seat, slot));
            if (preserveCheckStacks == 0) {
                Game.BetAmounts[i] = Game.BetAmountsAtRoll[i] = Game.RoundStartBets[i] = 0;
                Game.CheckStackNames[At(seat + SeatCount * (slot - 100))].clear();
            } else if (Game.HyperDriveActive == 0 && Game.BetAmounts[i] != 0) {
                CallHook(RollHooks.UpdateBetChecks, seat, slot);
            }
        }
        Game.CurrentBetsTotal[At(seat)] = 0;
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            const auto i = At(SeatSlotIndex(seat, slot));
            Game.WorkingState[i] = Game.WorksOnComeOut[i];
            Dice.RoundStartWorkingState[i] = Game.WorkingState[i];
        }
    }
    MarkAllBetTablesChanged();
    // 8. Beginning bankrolls.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        const auto k = At(seat - 1);
        switch (Configure.BankrollInitMode[k]) {
        case 0: ScriptSetSeatBankroll(seat, Configure.BankrollInitAmount[k]); break;
        case 1:
            // Hyper-Drive shows no box: the offered amount is taken, as it is when the box is
            // closed without OK.
            if (Game.HyperDriveActive == 0) {
                Messages.PresetText1 = PlainMoneyText(Configure.BankrollInitAmount[k]);
                if (AskUser("Enter " + Game.PlayerNames[At(seat)] + "'s beginning bankroll:",
                            "Beginning Bankroll", 310, 97) == AnswerOk) Configure.BankrollInitAmount[k] = Game.AmountArg;
            }
            ScriptSetSeatBankroll(seat, Configure.BankrollInitAmount[k]);
            break;
        case 2: ScriptSetSeatBankroll(seat, endingBankroll[At(seat)]); break;
        default: break;
        }
    }
    // 9. The bankroll graph starts again.
    ScriptRestartBankrollGraph();
    Game.AutoRollStopReason.clear();
    // A session that could not be written is told now, when the new one has begun (in
    // Hyper-Drive it becomes the run's stop reason).
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if (!unwritten[At(seat)].empty()) ReportUnwrittenSession(seat, unwritten[At(seat)], why[At(seat)]);
    // 10. The Events Log starts afresh when asked.
    if (Logs.ClearEventsLogOnNewSession != 0) {
        std::string failure;
        if (!RemoveEventsLogFiles(failure) && !failure.empty()) failures.push_back(failure);
        Logs.EventsLogTopLine = 1;
    }
    // 11. The shooter keeps the dice; the session starts on a come-out roll.
    Dice.OriginalShooter = Game.Shooter;
    Game.Point = 0;
    Game.PointBeforeRoll = 0;
    Dice.PointBeforePreviousRoll = 0;
    Dice.LastDecidedPoint = 0;
    // 12. The dice roll file.
    if (diceRollMode == 1) {
        DiceFiles.DiceRollFileMode = RecorderPlay;
        DiceFiles.DiceRollFileNextRoll = 1;
        DiceRollWindow.DiceRollFileSelEnd = 1;
    } else if (diceRollMode != 2) {
        CloseDiceRollFile();
        DiceFiles.DiceRollFileMode = RecorderOff;
    }
    // 13, 14. The new session's header; every window brought up to date.
    WriteSessionHeader();
    RefreshAllWindows();
    if (Game.HyperDriveActive == 0) CallHook(RollHooks.DrawTable);
    return failures;
}
