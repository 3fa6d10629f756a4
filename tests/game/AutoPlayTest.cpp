// Auto-Play settings at work in the settlement and in the Auto-Play window's commands, the
// same-bet rows by every road that sets them, the dice pad's rolls and the hot-key run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/runtime/RuntimeTestSupport.h"
#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/AutoPlaySettings.h"
#include "game/DicePadRoll.h"
#include "game/GameFile.h"
#include "game/HotKeyRun.h"
#include "game/RollNeighbours.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "rules/FigurePayoff.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "support/SameBetRules.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "table/LiveLayerRules.h"
#include "table/input/TableInput.h"
#include "table/input/TableKeys.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

class AutoPlay_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallRulesHooks({});
        InstallClockHook([this] { return Clock += 50; });
        for (SeatIndex seat : {1, 2}) {
            Game.PlayerNames[Ix(seat)] = seat == 1 ? "Ann" : "Bob";
            ResetSeat(seat);
            Game.Bankroll[Ix(seat)] = Dollars(1000);
        }
        Game.Shooter = Game.CurrentPlayer = 1;
    }
    void TearDown() override
    {
        InstallClockHook(nullptr);
    }
    static Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))]; }
    static void Lay(SeatIndex seat, BetSlot slot, Money amount)
    {
        Bet(seat, slot) = amount;
        Game.CurrentBetsTotal[Ix(seat)] += amount;
    }
    // A decided bet of seat 1, still on the layout with its payoff credited.
    static void Decide(BetSlot slot, Money amount, SettleResult result)
    {
        Lay(1, slot, amount);
        Game.BetAmountsAtRoll[Ix(SeatSlotIndex(1, slot))] = amount;
        Rules.SettlingSlot = slot;
        Game.Bankroll[1] += FigurePayoff(1, slot, result, amount);
    }
    static void Row(int row, std::int32_t op, Money amount, std::int32_t units)
    {
        Rules.SettleOperators[Ix(SettleRowIndex(1, row))] = op;
        Rules.SettleAmounts[Ix(SettleRowIndex(1, row))] = amount;
        Rules.SettleUnits[Ix(SettleRowIndex(1, row))] = Dollars(units);
    }
    std::int64_t Clock = 0;
    ScriptedMessageBox Boxes;
};

TEST_F(AutoPlay_, AJoiningPlayerTakesTheDefaults)
{
    AutoPlay.WinningBetRule[2] = 5;
    AutoPlay.AutoTakeFullOdds[2] = AutoPlay.AutoPassDice[2] = FlagOn;
    AutoPlay.DontOddsBias[2] = 2;
    Row(4, 3, Dollars(9), 1);
    Rules.SettleAmounts[Ix(SettleRowIndex(2, 7))] = Dollars(4);
    Game.WorksOnComeOut[Ix(SeatSlotIndex(2, SlotField))] = 0;
    ResetSeat(2);
    const AutoPlayShowing shown = ShowingFor({2});
    EXPECT_EQ(shown.Winning.Chosen, 0);      // " Manual"
    EXPECT_EQ(shown.Losing.Chosen, 1);       // " No Bet/Take Remainder (if any)"
    EXPECT_EQ(shown.Adjust.Chosen, 2);       // " Auto w/ color correction"
    for (const ShownValue& flag : shown.Flags) EXPECT_EQ(flag.Value, 0);
    EXPECT_EQ(shown.Biases[0].Value, 0);
    EXPECT_EQ(shown.Biases[1].Value, 1);     // Place bets bias: increase
    EXPECT_EQ(shown.Biases[2].Value, 0);
    EXPECT_EQ(shown.Biases[3].Value, 0);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Rules.SettleOperators[Ix(SettleRowIndex(2, row))], 0);
        EXPECT_EQ(Rules.SettleAmounts[Ix(SettleRowIndex(2, row))], 0);
        EXPECT_EQ(Rules.SettleUnits[Ix(SettleRowIndex(2, row))], 0);
    }
    // The table's come-out defaults: Place, Buy, Come odds, line odds, Come and Don't Come off.
    const auto& slots = AutoPlayComeOutSlots();
    ASSERT_EQ(slots.size(), 66u);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const bool off = slots[k] >= 25 && slots[k] <= 42;
        EXPECT_EQ(shown.ComeOutWorks[k], !off) << BetName(slots[k]);
    }
    EXPECT_EQ(Game.WorksOnComeOut[Ix(SeatSlotIndex(2, SlotCome))], 0);
    EXPECT_EQ(Game.WorksOnComeOut[Ix(SeatSlotIndex(2, SlotPassLine))], 1);
    EXPECT_EQ(AutoPlay.AutoPlayPlayerMask, 0);   // joining selects no one
}

TEST_F(AutoPlay_, WonAndLostBetsFollowTheSeatsRules)
{
    struct Case {
        const char* name;
        std::int32_t winning, losing;
        int row;
        std::int32_t op;
        Money amount;
        std::int32_t units;
        SettleResult result;
        bool hyper;
        Money expected;
    };
    const Case cases[] = {
        {"same bet +10% on 50", 6, 1, 4, 0, Dollars(10), 1, 1, false, Dollars(55)},
        {"same bet / 0 stays", 6, 1, 4, 3, 0, 0, 1, false, Dollars(50)},
        {"same bet x 2", 6, 1, 4, 2, Dollars(2), 0, 1, false, Dollars(100)},
        {"bet 0 takes it down", 7, 1, 6, 0, 0, 0, 1, false, 0},
        {"bet $25 after a win", 7, 1, 6, 0, Dollars(25), 0, 1, false, Dollars(25)},
        {"lost, same bet - $10", 0, 6, 5, 1, Dollars(10), 0, -1, false, Dollars(40)},
        {"lost, bet $15", 0, 7, 7, 0, Dollars(15), 0, -1, false, Dollars(15)},
        {"manual in Hyper-Drive takes a won bet down", 0, 0, 4, 0, 0, 0, 1, true, 0},
        {"manual in Hyper-Drive takes a lost bet down", 0, 0, 4, 0, 0, 0, -1, true, 0},
        {"a damaged rule leaves the bet", 9, 1, 4, 0, 0, 0, 1, false, Dollars(50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Game.HyperDriveActive = Flag(c.hyper);
        AutoPlay.WinningBetRule[1] = c.winning;
        AutoPlay.LosingBetRule[1] = c.losing;
        Row(c.row, c.op, c.amount, c.units);
        Decide(SlotField, Dollars(50), c.result);
        if (c.result > 0) HandleWonBet(1);
        else HandleLostBet(1);
        EXPECT_EQ(Bet(1, SlotField), c.expected);
    }
}

TEST_F(AutoPlay_, AReturnedOddsBetUsesTheLosingRowUnderEitherRule)
{
    Game.Point = 6;
    AutoPlay.WinningBetRule[1] = 6;
    Row(4, 0, Dollars(20), 0);      // the winning row: + $20
    Row(5, 0, Dollars(5), 0);       // the losing row: + $5
    Lay(1, SlotCome4 + 2, Dollars(10));
    Lay(1, SlotComeOdds4 + 2, Dollars(10));
    Game.BetAmountsAtRoll[Ix(SeatSlotIndex(1, SlotComeOdds4 + 2))] = Dollars(10);
    Rules.SettlingSlot = SlotComeOdds4 + 2;
    BetStreak(1, SlotCome4 + 2) = 2;   // the flat bet on a winning streak: the winning rule
    HandleReturnedBet(1);
    EXPECT_EQ(Bet(1, SlotComeOdds4 + 2), Dollars(15));
    BetStreak(1, SlotCome4 + 2) = 0;
}

// Every road that sets a seat's same-bet row, on each rule of the table, for a won and a lost
// bet: the script's "autohandle ... bets" and the Auto-Play window's commands (rows 4 and 5,
// dollars or percent), the Winner dialog's "Same Bet:" line (rows 0 and 2, every unit), and
// the game file, saved and opened again, holding what a script or the Winner dialog set.
class SameBetRows : public RuntimeTest {
protected:
    enum class Road { Script, AutoPlayWindow, WinnerDialog, ScriptThenGameFile, WinnerDialogThenGameFile };

    void SetUp() override
    {
        RuntimeTest::SetUp();
        Folders();
        InstallRulesHooks({});
    }
    void TearDown() override
    {
        InstallRulesHooks({});
        RuntimeTest::TearDown();
    }
    void Folders()
    {
        Core.ProgramFolder = Core.DataFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
    }
    // Saves the game as `name` in the test's folder and opens it again on a fresh program state.
    void SaveAndOpenAgain(const std::string& name)
    {
        std::string path = Temp.Slashed() + name;
        EXPECT_TRUE(SaveGame(path));
        ResetAllState();
        Folders();
        EXPECT_EQ(OpenGame(path), -1) << Game.LastErrorText;
    }

    static bool ByDialog(Road road) { return road == Road::WinnerDialog || road == Road::WinnerDialogThenGameFile; }
    // The row the road sets: the Winner dialog's won (0) or lost (2) "Same Bet:" line, or the
    // Auto-Play rules' won (4) or lost (5) same-bet row.
    static int RowOf(Road road, bool won) { return ByDialog(road) ? (won ? 0 : 2) : (won ? 4 : 5); }

    // Sets the rule by the road; false when the road cannot say it.
    bool Set(Road road, const SameBetRule& r, bool won)
    {
        const bool script = road == Road::Script || road == Road::ScriptThenGameFile;
        if (script && r.Words == nullptr) return false;
        if (road == Road::AutoPlayWindow && r.Unit > 1) return false;   // its button offers "$" and "%"
        if (script) {
            RunSeats({{1, {std::string("autohandle ") + (won ? "winning" : "losing") + " bets = \"same bet " + r.Words + "\""}}});
            EXPECT_EQ((won ? AutoPlay.WinningBetRule : AutoPlay.LosingBetRule)[1], 6);
        } else if (road == Road::AutoPlayWindow) {
            const int row = RowOf(road, won);
            (won ? SetWinningBetRule : SetLosingBetRule)({1}, 6);
            SetSettleOperator({1}, row, r.Operator);
            SetSettleAmount({1}, row, r.Amount);
            SetSettleUnits({1}, row, r.Unit);
        } else {
            AutoPlay.WinningBetRule[1] = AutoPlay.LosingBetRule[1] = 0;   // the dialog asks
            RulesHookSet hooks;
            hooks.ShowSettleDialog = [&r](SettleDialogState& d) {
                d.Operator = r.Operator;
                d.ModifyAmount5Text = PlainMoneyText(r.Amount);
                d.Units5 = r.Unit;
                return 5;                                                   // "Sa&me Bet:"
            };
            InstallRulesHooks(hooks);
            SettleTenOnTheField(won);                                       // the dialog's answer stores the row
            Boxes.Shown.clear();
        }
        if (road == Road::ScriptThenGameFile || road == Road::WinnerDialogThenGameFile) {
            SaveAndOpenAgain("rules.crp");
            // The dialog shows the rows as the file gave them back, and its answer keeps them.
            RulesHookSet hooks;
            hooks.ShowSettleDialog = [](SettleDialogState&) { return 5; };
            InstallRulesHooks(hooks);
        }
        return true;
    }

    TempFolder Temp{"same-bet-rows"};
    ScriptedMessageBox Boxes;
};

TEST_F(SameBetRows, EveryRoadGivesTheBetTheRuleSays)
{
    const std::pair<Road, const char*> roads[] = {
        {Road::Script, "a script"},
        {Road::AutoPlayWindow, "the Auto-Play window"},
        {Road::WinnerDialog, "the Winner dialog"},
        {Road::ScriptThenGameFile, "a script, then the game file"},
        {Road::WinnerDialogThenGameFile, "the Winner dialog, then the game file"},
    };
    for (const auto& [road, roadName] : roads)
        for (const SameBetRule& r : SameBetRules)
            for (bool won : {true, false}) {
                SCOPED_TRACE(std::string(roadName) + ", " + r.Title + (won ? ", won" : ", lost"));
                SetUp();
                Boxes.Shown.clear();
                if (!Set(road, r, won)) continue;
                SettleTenOnTheField(won);
                EXPECT_EQ(FieldBetOfSeat1(), Dollars(r.Bet));
                EXPECT_EQ(Boxes.Shown.size(), 1u);
                if (!Boxes.Shown.empty()) {
                    EXPECT_EQ(Boxes.Shown.back().Title, r.Title);
                }
                EXPECT_EQ(Rules.SettleUnits[Ix(SettleRowIndex(1, RowOf(road, won)))], Dollars(r.Unit));
            }
}

// A settle row holds no amount below 0: a script's negative amount is stored as 0, the amount
// the game file gives back for it, so the rule acts the same before and after a save.
TEST_F(SameBetRows, ANegativeAmountFromAScriptActsAsTheGameFileGivesItBack)
{
    struct Case {
        const char* Rule;       // what follows "autohandle winning (losing) bets = "
        int Row;                // the winning row (the losing one is the next)
        std::int64_t Bet;       // what becomes of the $10 Field bet, in dollars
    };
    const Case cases[] = {
        {"same bet + -5", 4, 10}, {"same bet - -5", 4, 10}, {"same bet x -2", 4, 0},
        {"same bet / -2 %", 4, 10}, {"bet -25", 6, 0},
    };
    for (const Case& c : cases)
        for (bool won : {true, false})
            for (bool saved : {false, true}) {
                SCOPED_TRACE(std::string(c.Rule) + (won ? ", won" : ", lost") + (saved ? ", saved and opened again" : ""));
                SetUp();
                RunSeats({{1, {std::string("autohandle ") + (won ? "winning" : "losing") + " bets = \"" + c.Rule + "\""}}});
                const int row = won ? c.Row : c.Row + 1;
                EXPECT_EQ(Rules.SettleAmounts[Ix(SettleRowIndex(1, row))], 0);
                if (saved) SaveAndOpenAgain("negative.crp");
                SettleTenOnTheField(won);
                EXPECT_EQ(FieldBetOfSeat1(), Dollars(c.Bet));
            }
}

TEST_F(AutoPlay_, SwitchingOptionsOnActsAtOnce)
{
    // Auto-Take Full Odds with a Pass Line bet and point 6: the odds go to the maximum.
    Game.Point = 6;
    Lay(1, SlotPassLine, Dollars(10));
    Lay(2, SlotPassLine, Dollars(10));
    SetAutoPlayFlag({1}, AutoPlayFlag::TakeFullOdds, true);
    EXPECT_EQ(AutoPlay.AutoTakeFullOdds[1], FlagOn);
    EXPECT_GT(Bet(1, SlotPassLineOdds), 0);
    EXPECT_EQ(Bet(2, SlotPassLineOdds), 0);
    SetAutoPlayFlag({1}, AutoPlayFlag::TakeFullOdds, false);
    EXPECT_GT(Bet(1, SlotPassLineOdds), 0);   // off takes nothing down

    // Auto-Down Place Bets with a Come bet on 6 and Place 6 and Buy 6: Place 6 comes down.
    Lay(2, SlotCome4 + 2, Dollars(10));
    Lay(2, SlotPlace4 + 2, Dollars(12));
    Lay(2, SlotBuy4 + 2, Dollars(20));
    Lay(2, SlotPlace4 + 4, Dollars(10));      // Place 9: neither a Come point nor the point
    SetAutoPlayFlag({2}, AutoPlayFlag::DownPlaceBets, true);
    EXPECT_EQ(Bet(2, SlotPlace4 + 2), 0);
    EXPECT_EQ(Bet(2, SlotBuy4 + 2), Dollars(20));
    EXPECT_EQ(Bet(2, SlotPlace4 + 4), Dollars(10));
}

TEST_F(AutoPlay_, ComeOutCommandsAndTheirDefault)
{
    const BetSlot place6 = SlotPlace4 + 2;
    SetComeOutWorking({1, 2}, {place6, SlotField}, 1);
    EXPECT_EQ(Game.WorksOnComeOut[Ix(SeatSlotIndex(2, place6))], 1);
    EXPECT_EQ(ComeOutEntryText(place6, true), "Place 6 - Yes");
    SetComeOutWorking({2}, {place6, SlotField}, -1);   // back to the table's default
    EXPECT_EQ(Game.WorksOnComeOut[Ix(SeatSlotIndex(2, place6))], 0);
    EXPECT_EQ(Game.WorksOnComeOut[Ix(SeatSlotIndex(2, SlotField))], 1);
    // On the come-out a bet that is off comes off at once.
    Lay(1, SlotField, Dollars(5));
    SetComeOutWorking({1}, {SlotField}, 0);
    EXPECT_EQ(Game.WorkingState[Ix(SeatSlotIndex(1, SlotField))], 0);
}

TEST_F(AutoPlay_, TheShowingMarksWhatTheSelectedSeatsDisagreeOn)
{
    for (SeatIndex seat = 3; seat <= 5; ++seat) {
        Game.PlayerNames[Ix(seat)] = "P" + std::to_string(seat);
        ResetSeat(seat);
    }
    AutoPlay.WinningBetRule[2] = 3;
    AutoPlay.WinningBetRule[5] = 5;
    Rules.SettleAmounts[Ix(SettleRowIndex(2, 4))] = Dollars(5);
    Rules.SettleAmounts[Ix(SettleRowIndex(5, 4))] = Dollars(10);
    {
        const AutoPlayShowing s = ShowingFor({2, 5});
        EXPECT_EQ(s.Winning.Chosen, -1);
        EXPECT_EQ(s.Winning.Marked, (std::array<bool, 8>{false, false, false, true, false, true, false, false}));
        EXPECT_TRUE(s.Amounts[0].Mixed);
        EXPECT_FALSE(s.Amounts[1].Mixed);
        EXPECT_FALSE(s.ComeOutMixed);
    }
    AutoPlay.WinningBetRule[1] = 3;
    EXPECT_EQ(ShowingFor({1, 2, 5}).Winning.Marked, ShowingFor({2, 5}).Winning.Marked);
    const AutoPlayShowing one = ShowingFor({2});
    EXPECT_EQ(one.Winning.Chosen, 3);
    EXPECT_EQ(one.Amounts[0].Value, Dollars(5));
    EXPECT_FALSE(one.Amounts[0].Mixed);
    Game.WorksOnComeOut[Ix(SeatSlotIndex(5, SlotField))] = 0;
    EXPECT_TRUE(ShowingFor({2, 5}).ComeOutMixed);
    const auto& slots = AutoPlayComeOutSlots();
    const auto field = static_cast<std::size_t>(std::find(slots.begin(), slots.end(), SlotField) - slots.begin());
    EXPECT_TRUE(ShowingFor({2, 5}).ComeOutWorks[field]);   // the lower seat's Field entry

    EXPECT_EQ(HeadingFor(0, {}, "").Upper, "No players present");
    EXPECT_FALSE(HeadingFor(1, {}, "Ann").ListShown);
    EXPECT_EQ(HeadingFor(1, {}, "Ann").Lower, "Ann");
    EXPECT_EQ(HeadingFor(4, {}, "").Upper, "No players selected");
    EXPECT_EQ(HeadingFor(4, {"a", "b", "c"}, "").Upper, "Settings for these 3");
    EXPECT_EQ(HeadingFor(4, {"a", "b", "c"}, "").Lower, "selected players:");
    EXPECT_EQ(SeatMaskOf({2, 5}), 4 + 32);
    EXPECT_EQ(AmountOfText("12.5"), Dollars(12) + 5000);
    EXPECT_EQ(AmountOfText(""), 0);
    EXPECT_EQ(AmountBoxText(Dollars(2) + 5000), "2.5");
}

TEST_F(AutoPlay_, APadRollTakesItsFacesAndARefusedOneDropsThem)
{
    // The shooter rule refuses the roll before it takes the dice: the faces are dropped, so
    // the next roll by any command does not take them.
    RollPadDice(6, 6);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Line Bet Required");
    EXPECT_EQ(AutoPlay.PadRollPending, 0);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 34);

    Lay(1, SlotPassLine, Dollars(10));
    RollPadDice(2, 2);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 22);
    EXPECT_EQ(Game.Point, 4);
    EXPECT_EQ(AutoPlay.PadRollPending, 0);
    RollPadTotal(12);
    EXPECT_EQ(Game.Die1 * 10 + Game.Die2, 66);
    RollPadTotal(6);
    EXPECT_EQ(Game.Die1 + Game.Die2, 6);
}

class HotKeyRun : public AutoPlay_ {
protected:
    std::string Script(const std::string& name, const std::string& text)
    {
        const std::string path = Folder.Slashed() + name;
        std::ofstream(path) << text;
        return path;
    }
    void Bind(const std::string& key, const std::string& path)
    {
        HotKeyRow row;
        row.Key = key;
        row.Path = path + std::string(20, ' ');   // as read from the file: padded
        HotKeyTable.HotKeys.push_back(row);
    }
    TempFolder Folder{"hotkeyrun"};
};

TEST_F(HotKeyRun, TheFirstRowOfTheKeyRunsOnceAsTheCurrentPlayer)
{
    Bind("K", Script("first.bet", "bet 10 on place6 :\r\n"));
    Bind("K", Script("second.bet", "bet 10 on place8 :\r\n"));
    Game.CurrentPlayer = 2;
    EXPECT_TRUE(RunHotKey('K'));
    EXPECT_EQ(Bet(2, SlotPlace4 + 2), Dollars(12));   // rounded to the table unit of Place 6
    EXPECT_EQ(Bet(2, SlotPlace4 + 3), 0);
    EXPECT_EQ(Bet(1, SlotPlace4 + 2), 0);
    EXPECT_EQ(LiveLayer.HotKeyRunning, 0);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);           // the players' scripts are linked again next roll
    EXPECT_EQ(AutoBet.AutoBetFileNames[0], "");
    EXPECT_FALSE(RunHotKey('J'));                     // no row: the key goes on

    // Only Ctrl alone with a letter is a hot key.
    TableKeyContext context;
    context.HotKeyDefined = HotKeyDefined;
    EXPECT_EQ(DecideTableKey('K', ModCtrl, context).Command, TableKeyCommand::HotKey);
    EXPECT_NE(DecideTableKey('K', ModCtrl | ModShift, context).Command, TableKeyCommand::HotKey);
    EXPECT_NE(DecideTableKey('K', ModCtrl | ModAlt, context).Command, TableKeyCommand::HotKey);
    context.HotKeyRunning = true;
    EXPECT_NE(DecideTableKey('K', ModCtrl, context).Command, TableKeyCommand::HotKey);
    LiveLayer.HotKeyRunning = FlagOn;
    EXPECT_FALSE(RunHotKey('K'));
}

TEST_F(HotKeyRun, AnAtmAmountThatIsNotPositiveMovesNothingForTheCurrentPlayer)
{
    Game.CurrentPlayer = 2;
    Lay(2, SlotField, Dollars(800));
    const char* const scripts[] = {"atm deposit -20000000 :\r\n", "atm withdraw -5000 :\r\n",
                                   "atm deposit 0 :\r\natm withdraw 0 :\r\n",
                                   "atm deposit 0 - 900000000000000 :\r\natm deposit 0 - 900000000000000 :\r\n"};
    char key = 'A';
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Bind(std::string(1, key), Script(std::string(1, key) + ".bet", script));
        EXPECT_TRUE(RunHotKey(key++));
        EXPECT_EQ(Game.Bankroll[2], Dollars(1000));
        EXPECT_EQ(Game.BankrollInvested[2], 0);
    }
    // A positive amount moves money, for the current player.
    Bind("Z", Script("z.bet", "atm deposit 150 :\r\n"));
    EXPECT_TRUE(RunHotKey('Z'));
    EXPECT_EQ(Game.Bankroll[2], Dollars(850));
    EXPECT_EQ(Game.Bankroll[1], Dollars(1000));
}

// A hot key's file whose name on disk is not UTF-8 (an older program's Windows-1252), named in
// the row as it reads, runs.
TEST_F(HotKeyRun, AFileNamedInWindows1252OnDiskRunsByTheNameAsItReads)
{
    Script("J\xFCrgen.bet", "bet 10 on place6 :\r\n");
    Bind("J", Folder.Slashed() + "J\xC3\xBCrgen.bet");
    Game.CurrentPlayer = 2;
    EXPECT_TRUE(RunHotKey('J'));
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.Shown[0].Text;
    EXPECT_EQ(Bet(2, SlotPlace4 + 2), Dollars(12));
}

// A hot key's file written in another editor with TAB indents runs as the same script with
// blanks would.
TEST_F(HotKeyRun, AFileIndentedWithTabsRuns)
{
    Bind("T", Script("tabbed.bet", "\tbet\t10 on place6 :\r\n\t' the place bet\r\n"));
    Game.CurrentPlayer = 2;
    EXPECT_TRUE(RunHotKey('T'));
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.Shown[0].Text;
    EXPECT_EQ(Bet(2, SlotPlace4 + 2), Dollars(12));
}

TEST_F(HotKeyRun, AMissingFileOrABadScriptIsReported)
{
    Bind("M", Folder.Slashed() + "missing.bet");
    Bind("S", Script("bad.bet", "this is not a statement :\r\n"));
    EXPECT_TRUE(RunHotKey('M'));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Hot-Key");
    EXPECT_EQ(Boxes.Shown[0].Text,
              "The Auto-Bet file defined for that Hot-Key was not found in the specified location.\r\r"
              "Please check the path and file name on the Hot-Key screen.");
    EXPECT_NE(Game.LastErrorText.find("picLayout_KeyDown"), std::string::npos);
    EXPECT_EQ(LiveLayer.HotKeyRunning, 0);

    EXPECT_TRUE(RunHotKey('S'));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Title, "Auto-Bet Script Error");
    EXPECT_EQ(Boxes.Shown[1].Flags, 513);
    EXPECT_EQ(LiveLayer.HotKeyRunning, 0);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
}

} // namespace
