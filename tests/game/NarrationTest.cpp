/*
 * Checks the Events Log text that NarrateBettingTurn writes for a betting turn: bets, working
 * calls, auto-bet scripts, bankrolls and CheckStacks. No dice are rolled; a test sets the state at
 * the last throw or at the turn's start beside the present state, and the narration reports the
 * difference. Narrate returns the text added by that one call, so a test can play several turns on
 * one log. What is set for one turn stays in place for the next unless the test overwrites it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
#include "support/TempFolder.h"

namespace {

class Narration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because it would wipe the paths, switches and names set below it.
        ResetAllState();
        Core.ProgramFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
        Logs.EventsLogOn = FlagOn;
        Logs.RecordBetChanges = FlagOn;
        Logs.RecordBankrollChanges = FlagOn;
        Logs.RecordCheckStackChanges = FlagOn;
        Game.PlayerNames[1] = "Lucky";
        Game.PlayerNames[2] = "Ann";
        Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 10;   // the last roll was roll 10
    }
    void TearDown() override { ResetAllState(); }

    // Returns what this call added to the log, by cutting off the Written bytes that earlier calls
    // have seen. A log that does not exist yet reads as an empty string, so a silent first turn
    // gives "" and does not throw. The binary mode keeps the \r\n line ends as they were written.
    std::string Narrate()
    {
        NarrateBettingTurn();
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string all = s.str();
        std::string fresh = all.substr(Written);
        Written = all.size();
        // A group heading still held here would outlast the turn it belongs to, even a turn that
        // wrote nothing.
        EXPECT_TRUE(Logs.EventsLogGroupHeader.empty());
        return fresh;
    }
    static Money& Now(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }
    static Money& AtThrow(SeatIndex seat, BetSlot slot) { return Game.BetAmountsAtRoll[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }
    // Equal values mean that no call was made this turn on a bet that was already up.
    static void Working(SeatIndex seat, BetSlot slot, std::int32_t now, std::int32_t atTurnStart)
    {
        Game.WorkingState[static_cast<std::size_t>(SeatSlotIndex(seat, slot))] = now;
        Dice.RoundStartWorkingState[static_cast<std::size_t>(SeatSlotIndex(seat, slot))] = atTurnStart;
    }

    TempFolder Temp{"narration"};
    // Log length at the end of the last Narrate. It is part of the fixture, not of the program's
    // state, so it stays right when a test resets everything and goes on with the same file.
    std::size_t Written = 0;
};

TEST_F(Narration, NothingChangedWritesNothing)
{
    Now(1, 43) = AtThrow(1, 43) = Dollars(10);
    Working(1, 43, 1, 1);
    EXPECT_EQ(Narrate(), "");
}

TEST_F(Narration, BetsOfTwoSeatsUnderOneHeading)
{
    // The bets are set in another order than the log lists them, so the order expected below comes
    // from the narration. A bet that is gone is reported with its old amount, $12, the others with
    // their new one.
    Now(2, 33) = Dollars(12);
    AtThrow(2, 33) = Dollars(6);
    Now(1, 49) = Dollars(5);
    Now(1, 43) = Dollars(10);
    AtThrow(1, 43) = Dollars(15);
    Now(1, 34) = 0;
    AtThrow(1, 34) = Dollars(12);
    // Seat 1 before seat 2, each seat in slot order.
    EXPECT_EQ(Narrate(), "    Bets:\r\n"
                         "      Lucky removed $12 bet on Place 8\r\n"
                         "      Lucky decreased Pass Line to $10\r\n"
                         "      Lucky bet $5 on Field\r\n"
                         "      Ann increased Place 6 to $12\r\n");
}

TEST_F(Narration, ComeAndDontComeBetsThatTravelled)
{
    // The Come bet went to the 6 on the last roll; a new Come bet of the same amount.
    Game.DiceTotal = 6;
    // With a total of 6, the $10 at the throw in slot 45 is matched with the $10 now in slot 21,
    // so that one is no news. The $10 now in slot 45 therefore counts as a new bet, although the
    // slot's amount is the same as before.
    AtThrow(1, 45) = Dollars(10);
    Now(1, 45) = Dollars(10);
    Now(1, 21) = Dollars(10);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky bet $10 on Come\r\n");
    // Raised on its number, it is reported; taken down from the Come line, nothing.
    AtThrow(1, 45) = Dollars(10);
    Now(1, 45) = 0;
    // Slot 21 held nothing at the throw, yet $25 reads as an increase because it is compared with
    // the $10 that travelled there.
    Now(1, 21) = Dollars(25);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky increased Come 6 to $25\r\n");

    // A Don't Come bet that went to the 9 and was then taken down.
    ResetAllState();
    // The reset also cleared the log's path and switches, so this part sets again the ones it
    // needs.
    Core.ProgramFolder = Temp.Slashed();
    Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
    Logs.EventsLogOn = Logs.RecordBetChanges = FlagOn;
    Game.PlayerNames[1] = "Lucky";
    Game.DiceTotal = 9;
    // Both the line and the number are empty now. The removal is reported at the 9, where the dice
    // had taken the bet.
    AtThrow(1, 48) = Dollars(10);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky removed $10 bet on Don't Come 9\r\n");
    // Lowered on its number.
    Now(1, 11) = Dollars(4);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky decreased Don't Come 9 to $4\r\n");
}

TEST_F(Narration, WorkingStates)
{
    // Equal amounts keep the bet itself silent, leaving just the calls: -1 is OFF, 2 is ON, and 1
    // after a call is back to normal.
    Now(1, 33) = AtThrow(1, 33) = Dollars(12);
    Working(1, 33, -1, 1);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky called OFF Place 6 bet\r\n");
    Working(1, 33, 1, -1);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky called Place 6 bet working normally again\r\n");
    Working(1, 33, 2, 1);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky called ON Place 6 bet\r\n");
    // A new bet placed and called OFF in the same turn.
    Now(1, 34) = Dollars(12);
    Working(1, 33, 1, 1);
    // The state did not change during the turn, but the bet was not there at the throw, so its OFF
    // is still reported.
    Working(1, 34, -1, -1);
    EXPECT_EQ(Narrate(), "    Bets:\r\n      Lucky bet $12 on Place 8\r\n      Lucky called OFF Place 8 bet\r\n");
}

TEST_F(Narration, BankrollsScriptsAndCheckStacks)
{
    Game.Bankroll[1] = Dollars(1500);
    Dice.RoundStartBankroll[1] = Dollars(1000);
    Game.Bankroll[2] = Dollars(100);
    // Half a dollar is 5000 money units, so Ann started with $112.50 and the drop to $100 is a
    // deposit of $12.5.
    Dice.RoundStartBankroll[2] = Dollars(112) + 5000;
    AutoBet.AutoBetActive[1] = FlagOn;
    AutoBet.AutoBetFileNames[1] = "/home/u/press.bet";
    AutoBet.AutoBetActive[2] = FlagOn;
    // Slots 100 and up are CheckStacks, numbered from 0 at slot 100. They get their own heading
    // and do not appear under Bets.
    Now(2, 101) = Dollars(5);
    AtThrow(1, 100) = Dollars(3);
    EXPECT_EQ(Narrate(), "    AutoBets:\r\n"
                         "      Lucky activated (/home/u/press.bet)\r\n"
                         "      Ann activated untitled auto-bets\r\n"
                         "    Bankroll:\r\n"
                         "      Lucky increased to $1500 ($500 ATM withdrawal)\r\n"
                         "      Ann decreased to $100 ($12.5 ATM deposit)\r\n"
                         "    CheckStacks:\r\n"
                         "      Lucky decreased CheckStack #0 to $0\r\n"
                         "      Ann increased CheckStack #1 to $5\r\n");
    AutoBetEditor.PrevAutoBetActive[1] = FlagOn;
    AutoBet.AutoBetActive[1] = 0;
    // Ann's script was on before and still is, so the next turn has nothing to say about it.
    AutoBetEditor.PrevAutoBetActive[2] = FlagOn;
    // Bringing the turn-start bankrolls, and below them the bets at the throw, up to the present
    // silences those groups.
    for (SeatIndex seat = 1; seat <= 8; ++seat) Dice.RoundStartBankroll[static_cast<std::size_t>(seat)] = Game.Bankroll[static_cast<std::size_t>(seat)];
    Game.BetAmountsAtRoll = Game.BetAmounts;
    EXPECT_EQ(Narrate(), "    AutoBets:\r\n      Lucky deactivated auto-bets\r\n");
}

TEST_F(Narration, OnlyTheScriptsWithEveryGroupOff)
{
    Logs.RecordBetChanges = Logs.RecordBankrollChanges = Logs.RecordCheckStackChanges = 0;
    // One change for each group that is switched off; none of them may leave a line or a heading.
    Now(1, 43) = Dollars(10);
    Game.Bankroll[1] = Dollars(10);
    Now(1, 105) = Dollars(1);
    AutoBet.AutoBetActive[1] = FlagOn;
    EXPECT_EQ(Narrate(), "    AutoBets:\r\n      Lucky activated untitled auto-bets\r\n");
}

} // namespace
