// The bet rules' short ways (a bet made again as it stands after its decision, the payoff of a
// plain loss, the press unit of a settled bet figured only where it is read) must leave every
// table, total, bankroll, statistic, notice, dialog and log line as the step-by-step way does.
// A busy eight-seat table runs the same rolls both ways, with the limits, the payoffs, the unit
// and the options changed between rolls and bankrolls running short, in Hyper-Drive and rolled
// one at a time with the notices shown.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "game/RollCycle.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "platform/Platform.h"
#include "rules/ChangeBet.h"
#include "rules/Notices.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/Shortcuts.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"
#include "support/SeededTable.h"
#include "support/TempFolder.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// What a roll leaves that the bet rules write, each table as a fingerprint of its bytes.
constexpr const char* PartNames[] = {"bets",      "bets at the throw", "established amounts", "working states",
                                     "totals",    "bankrolls",         "vig held",            "decision statistics",
                                     "streaks",   "rule registers",    "working payoff",      "message text",
                                     "notices",   "Bet Results refreshes", "Winner dialogs"};
constexpr std::size_t PartCount = std::size(PartNames);
using Outcome = std::array<std::uint64_t, PartCount>;

template <typename T>
std::uint64_t Print(const T& table)
{
    static_assert(sizeof(T) % sizeof(std::uint64_t) == 0 || sizeof(T) % sizeof(std::uint32_t) == 0);
    std::uint64_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
    for (std::size_t i = 0; i + sizeof(std::uint32_t) <= sizeof(T); i += sizeof(std::uint32_t)) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        h = (h ^ word) * 1099511628211ull;
    }
    return h;
}

std::uint64_t PrintText(const std::string& text) { return std::hash<std::string>{}(text); }

// The message text and the change made just after a bet was applied again (ChangeTableAfterRoll).
std::string MessageAfterRecheck;

// The Bet Results window, open: a bet change refreshes it.
std::uint64_t BetResultsRefreshes = 0;

// The Winner dialog's captions as shown; its answer presses a lost bet by one unit or makes a
// won bet again the same.
std::uint64_t DialogsShown = 0;
int AnswerDialog(SettleDialogState& d)
{
    for (const std::string& caption : d.ButtonCaptions) DialogsShown = DialogsShown * 31 + std::hash<std::string>{}(caption);
    return d.Seat % 2 != 0 ? 3 : 1;
}

Outcome Take(const ScriptedMessageBox& box)
{
    // The press unit of a settled bet is figured only for the rules that read it (right away): it
    // is left out here, and a rule that read a stale one would show in the bets.
    const std::array<Money, 11> registers = {Rules.AllowedBetChange, Rules.MinBetInEffect, Rules.MaxBetInEffect,
                                             Rules.OddsMultipleInEffect, Rules.BuyVigAmount, Rules.LayVigAmount,
                                             Rules.PayoffAmount, Rules.NetPayoff, Rules.RebetNotAllowed,
                                             Rules.SettlingSlot, Game.Point};
    const std::array<Money, 3> working = {Game.Payoffs[0].Pays, Game.Payoffs[0].ToFlag, Game.Payoffs[0].PaysTo};
    std::uint64_t notices = box.Shown.size();
    for (const ShownMessage& m : box.Shown) notices = notices * 31 + PrintText(m.Text) + PrintText(m.Title);
    return {Print(Game.BetAmounts),
            Print(Game.BetAmountsAtRoll),
            Print(Game.EstablishedBetAmounts),
            Print(Game.WorkingState),
            Print(Game.CurrentBetsTotal),
            Print(Game.Bankroll),
            Print(Rules.BuyVigPaid) ^ Print(Rules.LayVigPaid) * 3,
            Print(Stats.BetDecisionStats) ^ Print(Stats.BetWinStats) * 3 ^ Print(Stats.BetLossStats) * 7,
            Print(Stats.BetTrends),
            Print(registers),
            Print(working),
            PrintText(Messages.MessageText) ^ PrintText(MessageAfterRecheck) * 3,
            notices,
            BetResultsRefreshes,
            DialogsShown};
}

void Bet(SeatIndex seat, BetSlot slot, std::int64_t dollars)
{
    Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] = Dollars(dollars);
    Game.WorkingState[Ix(SeatSlotIndex(seat, slot))] = Game.WorksOnComeOut[Ix(SeatSlotIndex(0, slot))] ? 1 : 0;
    Game.CurrentBetsTotal[Ix(seat)] += Dollars(dollars);
}

// Eight seats, each with its own rules for won and lost bets (every rule), its own payoff
// adjustment and odds choices, on line, odds, Come, Place, Buy, Lay, Field, hard way, one-roll,
// split, hop and Fire bets; seats with bankrolls that run short (one of them making its lost
// bets again as they stand), one allowed to go negative.
void SetUpTable(const std::string& logPath)
{
    StartSeededTable(-9191);
    Game.Shooter = 1;
    Core.DisableAllSounds = FlagOn;
    Core.NoticeMask = NoticeRefusal | NoticeLimit | NoticeCharges;
    Core.EventsLogPath = logPath;
    Rules.AllowPutBets = FlagOn;
    Rules.BetNeededToShoot = 0;
    Rules.BuyVigOnAllBets = FlagOn;
    constexpr BetSlot Slots[] = {43, 44, 45, 46, 48, 31, 32, 33, 34, 36, 38, 3, 49, 50, 53, 56, 58, 62, 63, 64, 71, 84, 88, 91};
    for (SeatIndex seat = 1; seat <= 8; ++seat) {
        TakeSeat(seat, seat == 4 ? Dollars(100) : seat == 7 ? Dollars(60) : seat == 2 ? Dollars(300) : Dollars(4000 + 500 * seat));
        AutoPlay.WinningBetRule[Ix(seat)] = seat - 1;              // 0 (the dialog) .. 7
        AutoPlay.LosingBetRule[Ix(seat)] = (seat + 3) % 8;
        AutoPlay.AutoAdjustBetAmounts[Ix(seat)] = seat % 3;
        AutoPlay.AutoTakeFullOdds[Ix(seat)] = seat % 2 ? FlagOn : 0;
        AutoPlay.AutoLayFullOdds[Ix(seat)] = seat % 3 ? 0 : FlagOn;
        for (int row = 0; row < 8; ++row) {
            Rules.SettleAmounts[Ix(SettleRowIndex(seat, row))] = Dollars(1 + row % 3);
            Rules.SettleOperators[Ix(SettleRowIndex(seat, row))] = row % 4;
            Rules.SettleUnits[Ix(SettleRowIndex(seat, row))] = Dollars(row % 3);
        }
        int k = 0;
        for (BetSlot slot : Slots)
            if ((slot + seat + k++) % 4 != 0) Bet(seat, slot, slot == 44 ? 10 : slot == 33 || slot == 34 ? 6 : 5 + seat % 3);
    }
    Rules.AllowNegativeBankroll[6 - 1] = FlagOn;
}

// Between rolls: bets put back as the table empties, and every few rolls a limit, a payoff,
// the unit, the vig option or the Events Log changed (and later put back).
void ChangeTableAfterRoll(int roll)
{
    const SeatIndex seat = 1 + roll % 8;
    if (roll % 3 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 45))] == 0 && Game.Point != 0) ChangeBet(seat, 45, Dollars(5));
    if (roll % 4 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 33))] == 0) ChangeBet(seat, 33, Dollars(12));
    if (roll % 5 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 58))] == 0) ChangeBet(seat, 58, Dollars(5));
    if (roll % 6 == 0 && Game.BetAmounts[Ix(SeatSlotIndex(seat, 43))] == 0 && Game.Point == 0) ChangeBet(seat, 43, Dollars(10));
    switch (roll % 40) {
    case 5: Rules.MaxBet = Dollars(4); break;                  // most bets now stand above the maximum
    case 7: Rules.MaxBet = Dollars(1000); break;
    case 10: Rules.MinBet = Dollars(7); break;                 // and below the minimum
    case 12: Rules.MinBet = Dollars(1); break;
    case 14: Rules.MinPropBet = Dollars(6); break;
    case 16: Rules.MinPropBet = Dollars(1); break;
    case 18: Rules.MaxPropBetPayoff = Dollars(40); break;      // a proposition's maximum by its payoff
    case 20: Rules.MaxPropBetPayoff = Dollars(3000); break;
    case 22: Game.Payoffs[58].Pays = Dollars(9); break;        // Any 7 pays 9 to 1
    case 24: Game.Payoffs[58].Pays = Dollars(4); break;
    case 26: Game.CheckDenominations[1] = Dollars(5); break;   // a $5 unit
    case 28: Game.CheckDenominations[1] = Dollars(1); break;
    case 30: Rules.BuyVigOnAllBets = 0; Rules.LayVigOnAllBets = FlagOn; break;
    case 32: Rules.LayVigOnAllBets = 0; break;
    case 34: Logs.EventsLogOn = FlagOn; Logs.RecordBetsWon = FlagOn; Logs.RecordBetsLost = FlagOn; break;
    case 38: Logs.EventsLogOn = 0; break;
    case 39: Game.Payoffs[33].PayoffIncrement = Dollars(5); break;   // Place 6 no longer pays in whole sixes
    case 1: case 3:                                            // a Field that loses half on some rolls, and back
        for (PayoffRecord& row : Game.FieldPayoffTable)
            if (row.Pays < 0) row.PaysTo = Dollars(roll % 40 == 1 ? 2 : 1);
        break;
    default: break;
    }
    // A term of the table maximum changed: the rules applied again to every bet the seat has up,
    // whose maxima the roll just settled has taken (they must follow the new term).
    switch (roll % 40) {
    case 5: case 7: case 18: case 20: case 22: case 24: case 26: case 28:
        for (BetSlot slot = 1; slot <= 91; ++slot)
            if (Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] > 0) ChangeBet(seat, slot, 0);
        break;
    default: break;
    }
    if (roll % 50 == 0) Rules.AllowNegativeBankroll[4 - 1] = roll % 100 == 0 ? 0 : FlagOn;
    // The limit notices hidden every other forty rolls: their text stays in the message text.
    Core.NoticeMask = roll / 40 % 2 != 0 ? NoticeRefusal | NoticeCharges : NoticeRefusal | NoticeLimit | NoticeCharges;
    if (roll % 25 == 0)
        for (int period : {0, 2, 4}) Game.Bankroll[Ix(SeatPeriodIndex(7, period))] += Dollars(40);   // money from the ATM
    // The rules applied again to a few bets, one of them a Pass Line bet lowered in the table
    // below the amount it was established at.
    const std::size_t line = Ix(SeatSlotIndex(seat, 43));
    if (roll % 2 == 0 && Game.Point != 0 && Game.BetAmounts[line] > Dollars(1) && Game.BetAmounts[line] == Game.EstablishedBetAmounts[line]) {
        Game.BetAmounts[line] -= Dollars(1);
        Game.CurrentBetsTotal[Ix(seat)] -= Dollars(1);
        MarkBetChanged(43);
    }
    // A held bet applied again after a change and a notice of a hidden class left their marks.
    Messages.MessageText = "The text of a hidden notice";
    Rules.AllowedBetChange = Dollars(3);
    for (BetSlot slot = 91; slot >= 1; --slot)
        if (Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))] > 0) {
            ChangeBet(seat, slot, 0);
            break;
        }
    MessageAfterRecheck = Messages.MessageText + std::to_string(Rules.AllowedBetChange);
    for (BetSlot slot : {3, 38, 43, 33, 49, 62}) ChangeBet(seat, slot, 0);
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TableRun {
    std::vector<Outcome> AfterEachRoll;
    std::vector<ShownMessage> Notices;
    std::string Log;
};

TableRun RollTable(bool shortcuts, bool hyperDrive, int rolls, const std::string& logPath)
{
    ScriptedMessageBox box;
    SetUpTable(logPath);
    RulesShortcutsOn = shortcuts;
    Game.HyperDriveActive = hyperDrive ? FlagOn : 0;
    BetResultsRefreshes = 0;
    DialogsShown = 0;
    RulesHookSet hooks;
    hooks.ShowSettleDialog = AnswerDialog;
    InstallRulesHooks(hooks);
    TableRun run;
    for (int roll = 1; roll <= rolls; ++roll) {
        RollDice();
        ChangeTableAfterRoll(roll);
        run.AfterEachRoll.push_back(Take(box));
    }
    RulesShortcutsOn = true;
    CloseEventsLog();
    run.Notices = box.Shown;
    run.Log = FileText(logPath);
    ResetAllState();
    return run;
}

class RuleShortcuts : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        InstallClockHook([this] { return Now; });
        InstallWaitHook([this](std::int64_t ms) { Now += ms > 0 ? ms : 1; });
        RegisterWindowRefresh(RefreshWindow::BetResults, {[] { return true; }, {}, [] { ++BetResultsRefreshes; }});
    }
    void TearDown() override
    {
        RulesShortcutsOn = true;
        InstallClockHook(nullptr);
        InstallWaitHook(nullptr);
        InstallRulesHooks({});
        ClearWindowRefreshes();
        ResetAllState();
    }
    std::int64_t Now = 0;
    TempFolder Temp{"ruleshortcuts"};
};

TEST_P(RuleShortcuts, LeaveEverythingAsTheStepByStepWay)
{
    const bool hyperDrive = GetParam();
    const int rolls = hyperDrive ? 1500 : 400;
    const TableRun general = RollTable(false, hyperDrive, rolls, Temp.Slashed() + "general.txt");
    const TableRun shortcut = RollTable(true, hyperDrive, rolls, Temp.Slashed() + "shortcut.txt");
    ASSERT_EQ(shortcut.AfterEachRoll.size(), general.AfterEachRoll.size());
    int betsChanged = 0, refusals = 0;
    for (std::size_t i = 0; i < general.AfterEachRoll.size(); ++i) {
        for (std::size_t part = 0; part < PartCount; ++part)
            ASSERT_EQ(shortcut.AfterEachRoll[i][part], general.AfterEachRoll[i][part]) << PartNames[part] << " after roll " << i + 1;
        if (i > 0 && general.AfterEachRoll[i][0] != general.AfterEachRoll[i - 1][0]) ++betsChanged;
    }
    ASSERT_EQ(shortcut.Notices.size(), general.Notices.size());
    for (std::size_t i = 0; i < general.Notices.size(); ++i) {
        EXPECT_EQ(shortcut.Notices[i].Text, general.Notices[i].Text) << "notice " << i;
        EXPECT_EQ(shortcut.Notices[i].Title, general.Notices[i].Title) << "notice " << i;
        if (general.Notices[i].Text.find("bankroll") != std::string::npos) ++refusals;
    }
    EXPECT_EQ(shortcut.Log, general.Log);
    // The table really moved, the log was written, and (shown one roll at a time) bankrolls ran short.
    EXPECT_GT(betsChanged, rolls / 4);
    EXPECT_NE(general.Log.find(" lost $"), std::string::npos);
    if (!hyperDrive) {
        EXPECT_GT(refusals, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, RuleShortcuts, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InHyperDrive" : "RollByRoll"; });

}  // namespace
