/*
 * Saves the program's state as it ends. SaveAtSystemEndWhereItStands leads into SaveAtSystemEnd,
 * which leads into SaveAtExit, so a more abrupt ending adds steps ahead of the same saves. Changed
 * scripts get their new file names before the default game is saved, because that game records the
 * names.
 */
#include "game/ExitSaves.h"

#include <filesystem>
#include <system_error>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/ScriptFiles.h"
#include "autobet/scripts/SeatScripts.h"
#include "autoplay/HotKeys.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "game/DiceOfRoll.h"
#include "game/GameFile.h"
#include "logs/EventsLog.h"
#include "platform/Printer.h"
#include "stats/BankrollHistory.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"

namespace {
bool Saved = false;
}

void SaveAtExit()
{
    // Set before the first write, so ExitSaved already answers true while these steps run.
    Saved = true;
    SaveDefaultGame();
    if (!Core.DataFolder.empty()) {
        SaveHotKeys(Core.DataFolder + "HotKeys.dta");
        std::error_code ec;
        // With an error code, a file that can't be removed doesn't throw and cut the exit short.
        std::filesystem::remove(Core.DataFolder + "copyfile.rll", ec);
    }
    if (Reports.BankrollGraphsOnPage > 0 && Stats.AutoPrintGraph[0] != 0) PrintBankrollGraph(Stats.BankrollGraphPlayer);
    EndPrinterDocument();
}

bool ExitSaved() { return Saved; }

std::string UnsavedScriptPath(SeatIndex seat)
{
    return Core.DataFolder + "Unsaved Auto-Bets (seat " + std::to_string(seat) + ").bet";
}

void KeepUnsavedScripts()
{
    if (Core.DataFolder.empty()) return;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        if (AutoBet.ScriptModified[seat] == 0) continue;
        const std::string before = AutoBet.AutoBetFileNames[seat];
        // SaveAutoBets is given a seat and no path, so the new name must be in place first.
        NameSeatScriptFile(seat, UnsavedScriptPath(seat));
        std::string reason;
        if (SaveAutoBets(seat, &reason)) {
            AutoBet.ScriptModified[seat] = 0;
        } else {
            NameSeatScriptFile(seat, before);
            AskUser(ScriptSaveFailureText(seat, reason), "Save Auto-Bets", 600, MbOk | MbPictureStop);
        }
    }
}

void SaveAtSystemEnd()
{
    StopAskingTheUser();
    WriteBeforeWaitingForUser();
    CloseEventsLog();
    KeepUnsavedScripts();
    SaveAtExit();
}

void SaveAtSystemEndWhereItStands()
{
    LeaveOutTheRollInHand();
    SaveAtSystemEnd();
}
