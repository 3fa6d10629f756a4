/*
 * Seats one player at settlement position 5, writes the dice and a bet straight into the global
 * game state, and calls SettleOneBet to settle that one bet. The results are read back from the
 * same globals: bankroll, streak, payoff, dialog texts and the events log on disk. State must be
 * reset before the bet and dice are written, and both must be in place before the settle call. Two
 * cases go wider: one settles a whole roll through SettleRoll, and the last walks the table slots
 * with a dialog hook to see where a rebet is offered.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "autoplay/AutoPlayState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "game/RollNeighbours.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
#include "rules/RulesHooks.h"
#include "rules/RulesState.h"
#include "support/TempFolder.h"

namespace {

// Gives each test seat 3 with $1,000 in the three bankroll periods and an events log in its own
// temporary folder. Logging options are left to the tests, since the log's wording depends on
// them.
class SettleOne : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.ProgramFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
        Game.PlayerNames[3] = "Lucky";
        for (int period : {0, 2, 4}) Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(3, period))] = Dollars(1000);
        AutoPlay.WinningBetRule[3] = 2;     // same bet again
        AutoPlay.LosingBetRule[3] = 1;      // no bet
    }
    // The state is global and would otherwise carry over into the next test.
    void TearDown() override { ResetAllState(); }

    static std::size_t At(SeatIndex seat, BetSlot slot) { return static_cast<std::size_t>(SeatSlotIndex(seat, slot)); }
    // Does not touch the bankroll: settling takes a lost stake off it, and a bet taken back leaves
    // it alone. The three amounts are overwritten but the seat's total is added to. cents is added
    // as raw Money, in ten-thousandths of a dollar.
    static void Bet(BetSlot slot, std::int64_t dollars, std::int32_t working = 1, Money cents = 0)
    {
        Game.BetAmounts[At(3, slot)] = Dollars(dollars) + cents;
        Game.BetAmountsAtRoll[At(3, slot)] = Dollars(dollars) + cents;
        Game.EstablishedBetAmounts[At(3, slot)] = Dollars(dollars) + cents;
        Game.WorkingState[At(3, slot)] = working;
        Game.CurrentBetsTotal[3] += Dollars(dollars) + cents;
    }
    // Sets the dice without rolling; the total is stored separately and has to agree with them.
    static void Roll(int d1, int d2)
    {
        Game.Die1 = d1;
        Game.Die2 = d2;
        Game.DiceTotal = d1 + d2;
    }
    // Binary mode keeps the \r\n endings that the tests compare. If the log was never created, the
    // result is an empty string.
    std::string Log() const
    {
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Seat 3 is settlement position 5.
    static constexpr std::int32_t Position = 5;
    TempFolder Temp{"settleone"};
};

TEST_F(SettleOne, PositionsStandForTheSeatsInTheirOrder)
{
    const SeatIndex seats[] = {1, 8, 2, 7, 3, 6, 4, 5};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(SeatOfPosition(p), seats[p - 1]);
    // Positions run from 1 to 8; just outside either end the answer is seat 0.
    EXPECT_EQ(SeatOfPosition(0), 0);
    EXPECT_EQ(SeatOfPosition(9), 0);
}

TEST_F(SettleOne, ABetThatIsNotWorkingStays)
{
    Bet(33, 12, 0);
    Roll(3, 4);
    // The slot is recorded as the one being settled even though the bet, bankroll and streak stay
    // untouched.
    SettleOneBet(Position, -1, 33);
    EXPECT_EQ(Game.BetAmounts[At(3, 33)], Dollars(12));
    EXPECT_EQ(Game.Bankroll[3], Dollars(1000));
    EXPECT_EQ(Rules.SettlingSlot, 33);
    EXPECT_EQ(BetStreak(3, 33), 0);

    // Odds that are off, decided with their flat bet, are returned.
    Bet(27, 10, -1);
    SettleOneBet(Position, -2, 27);
    EXPECT_EQ(Rules.NetPayoff, 0);
    EXPECT_EQ(Game.Bankroll[3], Dollars(1000));
    EXPECT_EQ(Game.BetAmounts[At(3, 27)], 0);           // taken back by the player
}

TEST_F(SettleOne, AFieldLossIsLoggedAndHandedToTheLosingRule)
{
    // The log's heading follows the options: losses alone give "Losses:", wins alone "Wins:", both
    // "Wins/losses:".
    Logs.EventsLogOn = Logs.RecordBetsLost = FlagOn;
    Bet(49, 10);
    BetStreak(3, 49) = 2;
    Roll(1, 4);
    // The outcome passed is 1 although the bet loses: for the Field, the payoff table's entry for
    // the total, here 5, decides. The next test turns the same roll into a push by changing that
    // entry.
    SettleOneBet(Position, 1, 49);
    EXPECT_EQ(Rules.NetPayoff, -Dollars(10));
    EXPECT_EQ(Game.Bankroll[3], Dollars(990));
    EXPECT_EQ(Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(3, 2))], Dollars(990));
    EXPECT_EQ(Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(3, 4))], Dollars(990));
    // A loss after two wins starts a new losing run at -1 instead of counting 2 down to 1.
    EXPECT_EQ(BetStreak(3, 49), -1);
    EXPECT_EQ(Game.EstablishedBetAmounts[At(3, 49)], 0);
    EXPECT_EQ(Game.BetAmounts[At(3, 49)], 0);           // the losing rule: no bet
    EXPECT_EQ(Log(), "    Losses:\r\n      Lucky lost $10 on Field\r\n");
}

TEST_F(SettleOne, APushByTheTableChangesNothing)
{
    Logs.EventsLogOn = Logs.RecordBetsWon = Logs.RecordBetsLost = FlagOn;
    Game.FieldPayoffTable[5].Pays = 0;                  // 1-4 pushes
    Bet(49, 10);
    BetStreak(3, 49) = 3;
    Roll(1, 4);
    SettleOneBet(Position, 1, 49);
    EXPECT_EQ(Rules.NetPayoff, 0);
    EXPECT_EQ(Game.Bankroll[3], Dollars(1000));
    EXPECT_EQ(BetStreak(3, 49), 3);
    // A push keeps the established amount and the streak, where a loss clears the one and turns
    // the other.
    EXPECT_EQ(Game.EstablishedBetAmounts[At(3, 49)], Dollars(10));
    EXPECT_EQ(Log(), "    Wins/losses:\r\n");              // the first working bet writes the heading
}

TEST_F(SettleOne, TheWorldBetPushesOnASevenPaidFourToOne)
{
    Logs.EventsLogOn = Logs.RecordBetsWon = FlagOn;
    AutoPlay.WinningBetRule[3] = 0;                     // ask: the Winner dialog's texts are filled
    Bet(64, 5);
    BetStreak(3, 64) = -2;
    Roll(3, 4);
    SettleOneBet(Position, 1, 64);
    // One fifth of the $5 bet, $1, wins $4 at 4 to 1, and the other four fifths lose $4, so the
    // net is 0.
    EXPECT_EQ(Rules.NetPayoff, 0);
    // Shows that the push comes from that arithmetic and not from a payoff entry of 0.
    EXPECT_NE(Game.Payoffs[0].Pays, 0);
    EXPECT_EQ(Game.Bankroll[3], Dollars(1000));
    EXPECT_EQ(BetStreak(3, 64), -2);
    EXPECT_EQ(WinnerTexts.Caption, "Lucky pushes");
    EXPECT_EQ(WinnerTexts.HelpId, 500);
    EXPECT_EQ(WinnerTexts.Rows[0].Text, "World bet:");
    EXPECT_EQ(WinnerTexts.Rows[1].Text, "1/5 of bet:");
    EXPECT_EQ(WinnerTexts.Rows[1].Value, Dollars(1));
    EXPECT_EQ(WinnerTexts.Rows[3].Text, "Less 4/5 of bet:");
    EXPECT_EQ(WinnerTexts.Rows[3].Value, -Dollars(4));
    EXPECT_TRUE(WinnerTexts.Rows[3].DarkRed);
    EXPECT_EQ(WinnerTexts.Rows[4].Text, "Net payoff: ");
    EXPECT_TRUE(WinnerTexts.Rows[4].Marked);
    EXPECT_EQ(Log(), "    Wins:\r\n");
}

TEST_F(SettleOne, APlaceFiveBetOfSevenIsRoundedDownToTheUnit)
{
    AutoPlay.WinningBetRule[3] = 0;
    Bet(32, 7);
    Roll(2, 3);
    SettleOneBet(Position, 1, 32);
    // $7 at 7 to 5 is 49 / 5 = $9.80, or 98,000 in Money at 10,000 to the dollar. The exact payoff
    // is kept for the dialog, while the bankroll gets the rounded $9.
    EXPECT_EQ(Rules.PayoffAmount, Dollars(9) + 8000);
    EXPECT_EQ(Rules.NetPayoff, Dollars(9));
    EXPECT_EQ(Game.Bankroll[3], Dollars(1009));
    EXPECT_EQ(WinnerTexts.Caption, "Lucky wins!");
    EXPECT_EQ(WinnerTexts.Rows[0].Text, "Place 5 bet:");
    EXPECT_EQ(WinnerTexts.Rows[1].Text, "Payoff at 7 to 5:");
    EXPECT_EQ(WinnerTexts.Rows[1].Value, Dollars(9) + 8000);
    EXPECT_EQ(WinnerTexts.Rows[2].Text, "Net payoff (rounded): ");
    EXPECT_EQ(WinnerTexts.Rows[2].Value, Dollars(9));
    EXPECT_TRUE(WinnerTexts.Rows[2].Marked);
    EXPECT_EQ(BetStreak(3, 32), 1);
}

TEST_F(SettleOne, StreaksTurnAround)
{
    Bet(43, 10);
    BetStreak(3, 43) = -2;
    Roll(3, 4);
    SettleOneBet(Position, 1, 43);
    EXPECT_EQ(BetStreak(3, 43), 1);
    BetStreak(3, 43) = 3;
    Bet(43, 10);
    // The dice are unchanged; the outcome argument alone makes this a loss, taking the streak from
    // 3 to -1.
    SettleOneBet(Position, -1, 43);
    EXPECT_EQ(BetStreak(3, 43), -1);
}

TEST_F(SettleOne, StreaksAndTheBankrollStopAtTheirLimits)
{
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    constexpr auto least = std::numeric_limits<std::int32_t>::min();
    Bet(43, 10);
    BetStreak(3, 43) = most;
    // One dollar short of the bound, so the win would pass it and must be cut to it. The streak is
    // already at the largest int32, where one more would overflow.
    Game.Bankroll[3] = BankrollBound - Dollars(1);
    Roll(3, 4);
    SettleOneBet(Position, 1, 43);
    EXPECT_EQ(BetStreak(3, 43), most);
    EXPECT_EQ(Game.Bankroll[3], BankrollBound);
    Bet(43, 10);
    BetStreak(3, 43) = least;
    // The mirror case: a $10 loss from one dollar above the lower bound stops at the bound, and
    // the lowest streak stays put.
    Game.Bankroll[3] = -BankrollBound + Dollars(1);
    SettleOneBet(Position, -1, 43);
    EXPECT_EQ(BetStreak(3, 43), least);
    EXPECT_EQ(Game.Bankroll[3], -BankrollBound);
}

TEST_F(SettleOne, RebetIsRefusedWhereTheBetMustComeDown)
{
    // Slot 19 is one of the bets, 19 to 24, that can be made again only while put bets are
    // allowed.
    Rules.AllowPutBets = 0;
    Bet(19, 10);
    Roll(2, 2);
    Rules.RebetNotAllowed = 0;
    SettleOneBet(Position, 1, 19);
    EXPECT_EQ(Rules.RebetNotAllowed, 0 + 0);        // lowered again when the bet came down
    EXPECT_EQ(Game.BetAmounts[At(3, 19)], 0);       // the same-bet rule may not put it back

    Rules.AllowPutBets = FlagOn;
    Bet(19, 10);
    SettleOneBet(Position, 1, 19);
    EXPECT_EQ(Game.BetAmounts[At(3, 19)], Dollars(10));
}

TEST_F(SettleOne, NoLoggingWithoutTheOptions)
{
    // The log is on, but neither wins nor losses are recorded, so the lost bet writes not even a
    // heading.
    Logs.EventsLogOn = FlagOn;
    Bet(49, 10);
    Roll(1, 4);
    SettleOneBet(Position, 1, 49);
    EXPECT_EQ(Log(), "");
}

} // namespace

namespace {

TEST_F(SettleOne, AWinningFireBetCanBeMadeAgainAndTheHandKeepsItsLength)
{
    Bet(91, 5);
    // The state as a seven-out leaves it: the point was 8 before the roll and is already 0.
    Game.PointBeforeRoll = 8;
    Game.Point = 0;
    // Four bits set, to agree with the count of 4 below; settling the roll clears both.
    Dice.FirePointsMade = 0x0F;
    Dice.FirePointsCount = 4;
    // Without a payoff for four points the bet could not win, and the checks below would mean
    // nothing.
    ASSERT_GT(Game.FirePayoffTable[4].Pays, 0);
    Game.RollEventCounts[0] = 12;
    Roll(3, 4);
    SettleRoll();
    EXPECT_GT(Game.Bankroll[3], Dollars(1000));
    EXPECT_EQ(Game.BetAmounts[At(3, 91)], Dollars(5));   // the same-bet rule made it again
    EXPECT_EQ(Game.RollEventCounts[0], 12);
    EXPECT_EQ(Dice.FirePointsCount, 0);
    EXPECT_EQ(Dice.FirePointsMade, 0);
}


// Whether a lost bet may be made again, as the dialog offers it, for every table bet on two
// tables: one where every condition that bars a rebet holds, one where none does.
TEST(SettleOneRebet, EveryBetThatMustComeDownIsBarredFromTheRebet)
{
    // The conditions that decide whether a rebet is barred; flatBetsHeld says whether the flat bet
    // behind an odds bet is still up.
    struct TableState {
        int die1, die2;
        std::int32_t allowPutBets, allSmallTallHits, point;
        bool flatBetsHeld;
    };
    // A total of 7, no put bets, hits in both the 0x7C (bits 2 to 6) and 0x1F00 (bits 8 to 12)
    // groups, a point of 6 and no flat bets.
    const TableState barring{3, 4, 0, 0x7C | 0x1F00, 6, false};
    const TableState open{3, 3, FlagOn, 0, 0, true};
    // States the expected rule separately from the game's code. The slots in its first line are
    // barred on both tables, so even the open table does not offer all rebets.
    const auto barredOn = [](BetSlot slot, const TableState& t) {
        if ((slot >= 7 && slot <= 18) || slot == 44 || slot == 47) return true;         // odds and Don't Come numbers
        if (slot == 45 || slot == 48) return t.die1 + t.die2 == 7;
        if (slot >= 19 && slot <= 24) return t.allowPutBets != FlagOn;
        if (slot >= 25 && slot <= 30) return !t.flatBetsHeld;
        if (slot == 84) return (t.allSmallTallHits & 0x7C) != 0;
        if (slot == 85) return (t.allSmallTallHits & 0x1F00) != 0;
        if (slot == 88 || slot == 89) return t.point > 0;
        return false;
    };
    bool rebetEnabled = false;
    RulesHookSet hooks;
    // Stands in for the dialog, noting whether it would offer the rebet. It holds a reference to
    // the local flag, so the hooks are removed before the test returns.
    hooks.ShowSettleDialog = [&](SettleDialogState& d) {
        rebetEnabled = d.RebetEnabled;
        return 0;
    };
    for (const TableState* t : {&barring, &open}) {
        for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
            ResetAllState();
            InstallRulesHooks(hooks);
            const SeatIndex seat = 3;
            for (int period : {0, 2, 4}) Game.Bankroll[static_cast<std::size_t>(SeatPeriodIndex(seat, period))] = Dollars(1000);
            // Rule 0 asks the player, which is what brings up the dialog hook.
            AutoPlay.LosingBetRule[seat] = 0;
            Game.Die1 = t->die1;
            Game.Die2 = t->die2;
            Game.DiceTotal = t->die1 + t->die2;
            Rules.AllowPutBets = t->allowPutBets;
            Dice.AllSmallTallHits = t->allSmallTallHits;
            Game.Point = t->point;
            // The flat bet of an odds slot lies six slots lower: 25 goes with 19, and 30 with 24.
            if (t->flatBetsHeld && slot >= 25 && slot <= 30) Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot - 6))] = Dollars(10);
            const auto at = static_cast<std::size_t>(SeatSlotIndex(seat, slot));
            Game.BetAmounts[at] = Game.BetAmountsAtRoll[at] = Dollars(10);
            Game.WorkingState[at] = 1;
            Game.CurrentBetsTotal[seat] = Dollars(20);
            // Cleared for each slot, so an answer left from the previous one cannot count; a
            // dialog that never appears reads as barred.
            rebetEnabled = false;
            Rules.RebetNotAllowed = 0;
            SettleOneBet(5, -1, slot);
            EXPECT_EQ(rebetEnabled, !barredOn(slot, *t)) << "slot " << slot << (t == &barring ? " on the barring table" : " on the open table");
        }
    }
    InstallRulesHooks({});
    ResetAllState();
}

} // namespace
