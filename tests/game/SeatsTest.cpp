// Seats: the three operations over one seat's data and the Players commands with their
// questions and Events Log lines.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "logs/EventsLog.h"
#include "logs/SessionsState.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"
#include "platform/SafeFile.h"
#include "logs/SessionsLog.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "support/UserNames.h"
#include "table/ChecksState.h"

namespace {

// Fixture for the seat tests. Each test gets reset state, empty hooks and its own temporary folder
// for the data files and the Events Log. Dialogues are played by queueing answers in Boxes before
// the call. Boxes.Shown then holds the boxes in the order they appeared, so tests check both their
// count and their wording.
class SeatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, so that the folder, log path and log switch set below are what
        // the test runs with.
        ResetAllState();
        InstallSeatHooks({});
        // Sessions Log paths are built from this folder, which is why tests expect names such as
        // Folder.Slashed() + "ann.slg".
        Core.DataFolder = Folder.Slashed();
        Core.EventsLogPath = (Folder.Path() / "Events Log.txt").string();
        Logs.EventsLogOn = FlagOn;
    }
    // Hooks installed by a test may hold references to its local counters, so they must not
    // outlive it.
    void TearDown() override { InstallSeatHooks({}); }

    // Reads the log as raw bytes, so the \r\n endings can be compared exactly. If nothing has been
    // logged and the file doesn't exist, the result is an empty string.
    std::string Log() const
    {
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Joins through the whole dialogue: Yes, the name, the buy-in.
    bool Join(SeatIndex seat, const std::string& name, const std::string& buyIn)
    {
        // The seat stays the current player afterwards, and tests that rename, move or cash out
        // straight after a Join rely on that.
        Game.CurrentPlayer = seat;
        Boxes.Answer(AnswerYes);
        Boxes.Answer(AnswerOk, name);
        Boxes.Answer(AnswerOk, buyIn);
        return AddPlayerAtSeat(seat);
    }
    // Returns a reference into the flat bet table, so a test can place a bet by assignment as well
    // as read it.
    static Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }

    TempFolder Folder{"seats"};
    ScriptedMessageBox Boxes;
};

// --- Joining -------------------------------------------------------------------------

struct NameCase {
    // One typed name with the outcome expected when Ann already sits at seat 1.
    const char* Typed;
    bool Accepted;
    const char* ReasonStart;   // the start of the refusal shown with the next prompt
};

// Each case plays a whole join at seat 3. An accepted name goes on to the buy-in; a refused one
// brings the name prompt back with the reason in front, and Cancel then ends the join.
TEST_F(SeatsTest, NamesAreVettedAtJoin)
{
    const NameCase cases[] = {
        {"Sam Ray", true, ""},
        {"  Sam  ", true, ""},
        {"sam", true, ""},                        // no one else called that yet
        {"ANN", false, "A player named Ann is already at the table."},
        {"   ", false, "A player's name can't be blank"},
        {"../evil", false, "A player's name can't be blank"},
        {".hidden", false, "A player's name can't be blank"},
        {"a/b", false, "A player's name can't be blank"},
        {"a\\b", false, "A player's name can't be blank"},
        {"tab\there", false, "A player's name can't be blank"},
        {"12345", false, "Unfortunately, a player's name can't be all numeric"},
        {"The Shooter", false, "Unfortunately, \"The Shooter\" contains a word"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // A fresh table per case, or the "Sam" seated by one case would make the next one's "sam"
        // a taken name.
        ResetAllState();
        Logs.EventsLogOn = 0;
        Game.PlayerNames[1] = "Ann";
        // Emptied so that the indexes into Shown below count from this case's first box.
        Boxes.Shown.clear();
        Boxes.Answer(AnswerYes);
        Boxes.Answer(AnswerOk, c.Typed);
        if (c.Accepted) {
            Boxes.Answer(AnswerOk, "100");
            ASSERT_TRUE(AddPlayerAtSeat(3));
            // The name is stored without its outer blanks: "  Sam  " is seated as "Sam".
            EXPECT_EQ(Game.PlayerNames[3], TrimBlanks(c.Typed));
        } else {
            Boxes.Answer(AnswerCancel);
            EXPECT_FALSE(AddPlayerAtSeat(3));
            // Three boxes: the join question, the first name prompt, and the prompt repeated with
            // the reason.
            ASSERT_EQ(Boxes.Shown.size(), 3u);
            // rfind with position 0 can match at the start alone, so a result of 0 means the text
            // begins with the reason.
            EXPECT_EQ(Boxes.Shown[2].Text.rfind(c.ReasonStart, 0), 0u) << Boxes.Shown[2].Text;
            EXPECT_EQ(Boxes.Shown[2].Flags, 585);
            EXPECT_NE(Boxes.Shown[2].Text.find("What's the new player's name?\r"), std::string::npos);
            EXPECT_TRUE(Game.PlayerNames[3].empty());
        }
    }
}

// One typed buy-in. Bankroll is the expected amount when accepted, and Reason the whole text put
// before the repeated prompt when refused.
struct BuyInCase {
    const char* Typed;
    bool Accepted;
    Money Bankroll;
    const char* Reason;
};

// The limits themselves are accepted and one cent more in either direction is refused. An empty
// answer counts as a buy-in of 0.
TEST_F(SeatsTest, BuyInLimitAndOneCentBeyond)
{
    const BuyInCase cases[] = {
        {"9999999", true, Dollars(9'999'999), ""},
        {"-9999999", true, -Dollars(9'999'999), ""},
        {"", true, 0, ""},
        {"0", true, 0, ""},
        {"9999999.01", false, 0, "The maximum player bankroll is $9,999,999\r\r"},
        {"-9999999.01", false, 0, "The minimum player bankroll is -$9,999,999\r\r"},
    };
    for (const BuyInCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        ResetAllState();
        Logs.EventsLogOn = 0;
        Boxes.Shown.clear();
        Boxes.Answer(AnswerYes);
        Boxes.Answer(AnswerOk, "Sam");
        Boxes.Answer(AnswerOk, c.Typed);
        if (c.Accepted) {
            ASSERT_TRUE(AddPlayerAtSeat(2));
            EXPECT_EQ(Game.Bankroll[2], c.Bankroll);
            EXPECT_EQ(Game.BankrollInvested[2], c.Bankroll);
            // This table is indexed by seat minus one, so element 1 belongs to seat 2. A negative
            // buy-in switches the permission on for that seat, while zero or more leaves it off.
            EXPECT_EQ(Rules.AllowNegativeBankroll[1], c.Bankroll < 0 ? FlagOn : 0);
        } else {
            Boxes.Answer(AnswerCancel);
            EXPECT_FALSE(AddPlayerAtSeat(2));
            // Four boxes this time: the join question, the name, the buy-in, and the buy-in again
            // with the reason.
            ASSERT_EQ(Boxes.Shown.size(), 4u);
            EXPECT_EQ(Boxes.Shown[3].Text, std::string(c.Reason) + "How much would Sam like to buy-in for?\r");
            // The name had already been accepted, yet the seat is still vacant: nothing is stored
            // until the buy-in has been accepted too.
            EXPECT_TRUE(Game.PlayerNames[2].empty());
        }
    }
}

// Joins an empty table and checks what a first player sets up: the dice, the log path, the
// starting bankroll and the log line. A second join then shows which of these belong to the first
// player alone.
TEST_F(SeatsTest, TheFirstPlayerGetsTheDiceAndIsLogged)
{
    ASSERT_TRUE(Join(6, "Sam Ray", "500"));
    EXPECT_EQ(Boxes.Shown[0].Title, "Add New Player?");
    EXPECT_EQ(Boxes.Shown[0].Flags, 9222);
    EXPECT_EQ(Boxes.Shown[1].Text, "What's the new player's name?\r");
    EXPECT_EQ(Boxes.Shown[2].Title, "Bankroll");
    EXPECT_EQ(Game.Shooter, 6);
    EXPECT_EQ(Dice.OriginalShooter, 6);
    // The file name is the player's name in lower case with its space kept.
    EXPECT_EQ(Sessions.SessionsLogPaths[6], Folder.Slashed() + "sam ray.slg");
    // Indexed by seat minus one, so element 5 is seat 6. Sessions.SessionsLogPaths above is
    // indexed by the seat itself.
    EXPECT_EQ(Configure.BankrollInitAmount[5], Dollars(500));
    EXPECT_EQ(Game.BeginningBankroll[SeatPeriodIndex(6, 4)], Dollars(500));
    EXPECT_EQ(AutoPlay.LosingBetRule[6], 1);
    // Compares the whole file, so the join must have written this one line and nothing more. Seat
    // 6 is called stick 2-right.
    EXPECT_EQ(Log(), "    Sam Ray joined the game at stick 2-right with $500\r\n");

    ASSERT_TRUE(Join(2, "Ann", "20.5"));
    EXPECT_EQ(Game.Shooter, 6);   // the dice stay with the shooter
    EXPECT_NE(Log().find("    Ann joined the game at stick 3-left with $20.5"), std::string::npos);
}

// Backs out at two points, first at the opening question and then at the buy-in after a name has
// been given. Neither may leave a name, a shooter or a log line behind.
TEST_F(SeatsTest, DecliningOrCancellingChangesNothing)
{
    Game.CurrentPlayer = 4;
    Boxes.Answer(AnswerNo);
    EXPECT_FALSE(AddPlayerAtSeat(4));
    Boxes.Answer(AnswerYes);
    Boxes.Answer(AnswerOk, "Sam");
    Boxes.Answer(AnswerCancel);
    EXPECT_FALSE(AddPlayerAtSeat(4));
    EXPECT_TRUE(Game.PlayerNames[4].empty());
    // A shooter of 0 means that nobody holds the dice.
    EXPECT_EQ(Game.Shooter, 0);
    EXPECT_EQ(Log(), "");
}

// --- Renaming and moving -------------------------------------------------------------

TEST_F(SeatsTest, RenameAndMoveWithoutACurrentPlayerAreRefused)
{
    ASSERT_TRUE(Join(3, "Ann", "100"));
    // Join left seat 3 as the current player, so the selection has to be cleared by hand.
    Game.CurrentPlayer = 0;
    Boxes.Shown.clear();
    // No answers are queued: each command must stop at its message without asking anything.
    RenameCurrentPlayer();
    RequestPlayerMove();
    CashOutCurrentPlayer();
    ASSERT_EQ(Boxes.Shown.size(), 3u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Please select a player to rename\rby clicking on the player's rail position.");
    EXPECT_EQ(Boxes.Shown[1].Text, "Please select a player to move\rby clicking on the player's rail position.");
    EXPECT_EQ(Boxes.Shown[2].Text, "Please select a player to remove\rby clicking on the player's rail position.");
    EXPECT_EQ(Rules.PendingTableAction, 0);
    // Element 0 of the names holds "House", not a player. A rename that went ahead with current
    // player 0 would overwrite it.
    EXPECT_EQ(Game.PlayerNames[0], "House");
    EXPECT_EQ(Game.PlayerNames[3], "Ann");
}

// Two renames in a row share one counter. Ann to ANN must not reach the hook, while ANN to Bea
// must ask and then call it once.
TEST_F(SeatsTest, RenamingToOtherLetterCaseAsksNothingAboutTheSessionsLog)
{
    ASSERT_TRUE(Join(3, "Ann", "100"));
    int renames = 0;
    SeatHookSet hooks;
    hooks.RenameSessionsLog = [&] { ++renames; };
    InstallSeatHooks(hooks);
    Boxes.Shown.clear();
    Boxes.Answer(AnswerOk, "ANN");
    RenameCurrentPlayer();
    EXPECT_EQ(Game.PlayerNames[3], "ANN");
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Enter a new name for Ann\r");
    EXPECT_NE(Log().find("    Ann's name changed to ANN"), std::string::npos);

    Boxes.Shown.clear();
    Boxes.Answer(AnswerOk, "Bea");
    // Yes to the second question, the one about the log's filename.
    Boxes.Answer(AnswerYes);
    RenameCurrentPlayer();
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    // The question already uses the new name, Bea, but shows the path still in force, ann.slg.
    EXPECT_EQ(Boxes.Shown[1].Text, "Would you also like to change Bea's sessions log filename?\r\rCurrently:\r\r" +
                                       Folder.Slashed() + "ann.slg");
    // Covers both renames: the count would be 2 if the change of letter case had called the hook
    // as well.
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
}

// A name is a seated player's when the two differ in the case of their letters alone, whatever
// the letters: "JÜRGEN" is refused while Jürgen sits, and renaming Jürgen to JÜRGEN is no real
// change of name, so it asks nothing about the Sessions Log.
TEST_F(SeatsTest, NamesInOtherLettersCaseAreTheSamePlayer)
{
    // Declared outside the loop because the hooks refer to it. It is set back to 0 before each
    // rename.
    int renames = 0;
    SeatHookSet hooks;
    hooks.RenameSessionsLog = [&] { ++renames; };
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        SCOPED_TRACE(name.Typed);
        ResetAllState();
        // The join half of each round runs without hooks; the counting ones go in just before the
        // rename.
        InstallSeatHooks({});
        Logs.EventsLogOn = 0;
        Game.PlayerNames[1] = name.Text;
        // A rename that succeeds leaves its spare Cancel in the queue, and the next name's first
        // question would otherwise take it.
        Boxes.ForgetAnswers();   // this name's answers alone
        Boxes.Shown.clear();
        Boxes.Answer(AnswerYes);
        Boxes.Answer(AnswerOk, name.Typed);
        Boxes.Answer(AnswerCancel);
        EXPECT_FALSE(AddPlayerAtSeat(3));
        ASSERT_EQ(Boxes.Shown.size(), 3u);
        EXPECT_EQ(Boxes.Shown[2].Text.rfind("A player named " + std::string(name.Text) + " is already at the table.", 0), 0u)
            << Boxes.Shown[2].Text;

        // A renamed player's name is vetted by the script language, whose "&" joins texts.
        if (std::string(name.Text).find('&') != std::string::npos) continue;
        // The same player is now placed at seat 3 by writing the name directly. Seat 1 must be
        // vacated first, or the new spelling would be refused as already taken.
        Game.PlayerNames[1].clear();
        Game.PlayerNames[3] = name.Text;
        Game.CurrentPlayer = 3;
        renames = 0;
        InstallSeatHooks(hooks);
        Boxes.ForgetAnswers();
        Boxes.Shown.clear();
        Boxes.Answer(AnswerOk, name.Typed);
        Boxes.Answer(AnswerCancel);   // a refused name is asked for again
        RenameCurrentPlayer();
        EXPECT_EQ(Game.PlayerNames[3], name.Typed);
        // On failure this prints the last box shown, which tells why the name was refused. The
        // check for an empty list is needed because back() on an empty vector is undefined.
        EXPECT_EQ(Boxes.Shown.size(), 1u) << (Boxes.Shown.empty() ? std::string() : Boxes.Shown.back().Text);
        EXPECT_EQ(renames, 0);
    }
}

// A rename is vetted like a join and keeps asking until a name passes or the user cancels. Two
// refused names followed by Cancel therefore show three boxes and leave Ann as she was.
TEST_F(SeatsTest, RenameRefusesUnsafeAndTakenNames)
{
    ASSERT_TRUE(Join(3, "Ann", "100"));
    ASSERT_TRUE(Join(5, "Bob", "100"));
    Game.CurrentPlayer = 3;
    Boxes.Shown.clear();
    Boxes.Answer(AnswerOk, "bob");
    Boxes.Answer(AnswerOk, "..");
    Boxes.Answer(AnswerCancel);
    RenameCurrentPlayer();
    ASSERT_EQ(Boxes.Shown.size(), 3u);
    // A refusal appears with the next prompt, so box 1 answers "bob" and box 2 answers "..". The
    // message uses the seated player's own spelling, Bob.
    EXPECT_EQ(Boxes.Shown[1].Text.rfind("A player named Bob is already at the table.", 0), 0u);
    EXPECT_EQ(Boxes.Shown[2].Text.rfind("A player's name can't be blank", 0), 0u);
    EXPECT_EQ(Game.PlayerNames[3], "Ann");
}

TEST_F(SeatsTest, MoveRequestArmsTheClickMode)
{
    ASSERT_TRUE(Join(3, "Ann", "100"));
    // Switched on beforehand so that the 0 expected below proves the request cleared it.
    AutoBet.AutoBetsCompiled = FlagOn;
    RequestPlayerMove();
    // The request just records that a move is pending. Ann stays at seat 3 until SwapSeats is
    // called.
    EXPECT_EQ(Rules.PendingTableAction, 13);
    EXPECT_EQ(AutoBet.AutoBetsCompiled, 0);
}

// --- Cashing out ---------------------------------------------------------------------

struct CashOutCase {
    // Amounts at the moment of leaving: what was bought in for, the bankroll, and the part of it
    // lost in bets left behind.
    Money Invested, Bankroll, Abandoned;
    const char* Line;
};

// The player leaves with the bankroll less the abandoned bets, and the net result is that figure
// against the amount invested. In the first case 430 - 25 = 405, and 405 - 500 is a loss of 95.
// Breaking even (525 - 25 = 500) drops the bracket altogether, and a win doesn't mention the
// abandoned amount. The last case has 5000 units added for 50 cents, as a dollar is 10,000 Money
// units.
TEST_F(SeatsTest, CashOutLineArithmetic)
{
    const CashOutCase cases[] = {
        {Dollars(500), Dollars(430), Dollars(25), "    Ann cashed out with $405(net loss: $95 includes $25 abandoned)"},
        {Dollars(500), Dollars(430), 0, "    Ann cashed out with $430(net loss: $70)"},
        {Dollars(500), Dollars(600), 0, "    Ann cashed out with $600(net win: $100)"},
        {Dollars(500), Dollars(525), Dollars(25), "    Ann cashed out with $500"},
        {Dollars(500), Dollars(612) + 5000, Dollars(10), "    Ann cashed out with $602.5(net win: $102.5)"},
    };
    Game.PlayerNames[1] = "Ann";
    for (const CashOutCase& c : cases) {
        Game.BankrollInvested[1] = c.Invested;
        Game.Bankroll[1] = c.Bankroll;
        AbandonedBets a;
        a.Total = c.Abandoned;
        EXPECT_EQ(CashOutLogLine(1, a), c.Line);
    }
}

// Four bets worth $67 lie on the table, but only the Pass Line's $10 and the Come bet's $15 count
// as abandoned, which gives the $25 in the question.
TEST_F(SeatsTest, CashOutQuestionNamesTheAbandonedBets)
{
    ASSERT_TRUE(Join(3, "Ann", "500"));
    Bet(3, 43) = Dollars(10);
    // The contract bets are entered in the established table too, while the odds and the Place bet
    // below are not.
    Game.EstablishedBetAmounts[SeatSlotIndex(3, 43)] = Dollars(10);
    Bet(3, 21) = Dollars(15);   // Come 6 in action
    Game.EstablishedBetAmounts[SeatSlotIndex(3, 21)] = Dollars(15);
    Bet(3, 27) = Dollars(30);   // its odds never count
    Bet(3, 32) = Dollars(12);   // nor a Place bet
    Game.Point = 8;
    AbandonedBets a = AbandonedBetsOf(3);
    EXPECT_EQ(CashOutQuestion(3, a), "Would you like to remove Ann?\r\rAnn still has an active Pass Line bet and an "
                                     "active Come bet that can't be removed and will be abandoned.\r\rTotal to be "
                                     "abandoned: $25");
    Game.Point = 0;   // on the come-out the Pass Line is not abandoned
    // The result is a copy made at the time of the call, so it has to be asked for again once the
    // point has changed.
    a = AbandonedBetsOf(3);
    EXPECT_FALSE(a.PassLine);
    EXPECT_EQ(a.Total, Dollars(15));
    // A second Come bet changes the wording from "an active Come bet" to a count.
    Bet(3, 22) = Dollars(5);
    Game.EstablishedBetAmounts[SeatSlotIndex(3, 22)] = Dollars(5);
    EXPECT_NE(CashOutQuestion(3, AbandonedBetsOf(3)).find("Ann still has 2 active Come bets that"), std::string::npos);
}

// Ann joined first and so holds the dice. Her leaving must hand on the dice and the current
// player, clear her seat and take her out of the hands mask. Bob then leaves an empty table.
TEST_F(SeatsTest, CashingOutTheShooterPassesTheDiceAndClearsTheSeat)
{
    ASSERT_TRUE(Join(3, "Ann", "500"));
    ASSERT_TRUE(Join(6, "Bob", "200"));
    // Bit n of a player mask stands for seat n, so this selects seats 3 and 6.
    Stats.HandsPlayerMask = (1 << 3) | (1 << 6);
    Game.CurrentPlayer = 3;
    // $70 below the $500 buy-in, which is the net loss the log line reports.
    Game.Bankroll[3] = Dollars(430);
    Boxes.Shown.clear();
    Boxes.Answer(AnswerYes);
    CashOutCurrentPlayer();
    EXPECT_TRUE(Game.PlayerNames[3].empty());
    EXPECT_EQ(Game.Bankroll[3], 0);
    EXPECT_EQ(Game.Shooter, 6);
    // Counting down from seat 3 goes 2, 1, then 8 and 7, all vacant, before it reaches Bob at 6.
    EXPECT_EQ(Game.CurrentPlayer, 6);   // the next seat below, round the table
    EXPECT_EQ(Stats.HandsPlayerMask, 1 << 6);
    EXPECT_NE(Log().find("    Ann cashed out with $430(net loss: $70)"), std::string::npos);

    // With the last player gone there is no seat to pass to, so both references fall back to 0.
    Boxes.Answer(AnswerYes);
    CashOutCurrentPlayer();
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.Shooter, 0);
}

// A failed write must be reported without holding the player at the table.
TEST_F(SeatsTest, ACashOutWhoseSessionCannotBeWrittenIsToldToTheUser)
{
    ASSERT_TRUE(Join(3, "Ann", "500"));
    Game.CurrentPlayer = 3;
    // Column 0 holds the table's own roll count, so the session has rolls to record.
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 5;
    // Taken before the cash-out, because leaving clears the seat and its path with it.
    const std::string log = Sessions.SessionsLogPaths[3].empty() ? DefaultSessionsLogPath("Ann") : Sessions.SessionsLogPaths[3];
    // Makes every write that consults the hook fail, whatever its path. It is process-wide and
    // must be removed before later tests write files.
    InstallWriteFaultHook([](const std::string&) { return true; });
    Boxes.Shown.clear();
    Boxes.Answer(AnswerYes);
    CashOutCurrentPlayer();
    InstallWriteFaultHook(nullptr);
    EXPECT_TRUE(Game.PlayerNames[3].empty());   // the player still leaves the table
    // The removal question, then the message about the log.
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Title, "Sessions Log");
    EXPECT_NE(Boxes.Shown[1].Text.find("Ann's session could not be written to the Sessions Log\r" + log), std::string::npos);
}

// Answering Yes to the removal isn't final: Cancel at the script question that follows must stop
// the cash-out before the seat, the bankroll or the log is touched.
TEST_F(SeatsTest, CancelAtTheUnsavedScriptKeepsThePlayer)
{
    ASSERT_TRUE(Join(3, "Ann", "500"));
    // Element 0 is an unused placeholder because script lines count from 1. A size of 2 therefore
    // means one line.
    AutoBet.ScriptLines[3] = {"", "bet 10 on the pass line"};
    SeatHookSet hooks;
    hooks.PromptSaveAutoBetScript = [](SeatIndex) { return std::int32_t{AnswerCancel}; };
    InstallSeatHooks(hooks);
    // Ann's join is already in the log, so the check is that nothing is added, not that the log is
    // empty.
    const std::string before = Log();
    Boxes.Answer(AnswerYes);
    CashOutCurrentPlayer();
    EXPECT_EQ(Game.PlayerNames[3], "Ann");
    EXPECT_EQ(AutoBet.ScriptLines[3].size(), 2u);
    EXPECT_EQ(Game.Bankroll[3], Dollars(500));
    EXPECT_EQ(Log(), before);
}

// --- Seat data -----------------------------------------------------------------------

// Every per-seat table the seat operations walk, as one comparable snapshot of seats 1..8.
struct SeatSnapshot {
    std::vector<std::string> Texts;
    // Numbers of differing types are widened to 64 bits so that they fit in one list.
    std::vector<std::int64_t> Numbers;
    // Compares both lists element by element, so two snapshots are comparable only because
    // Snapshot always takes the tables in the same order.
    bool operator==(const SeatSnapshot&) const = default;
};

// Walks a flat table laid out in rows of one entry per seat. With SeatCount at 9, element 20 is
// row 2, seat 2. Column 0 is left out because it belongs to the table, not to a player. The
// compile-time branch keeps strings away from the numeric cast.
template <class T, std::size_t N>
void TakeColumns(SeatSnapshot& s, const std::array<T, N>& table, int columns)
{
    for (std::size_t i = 0; i < N; ++i) {
        const int seat = static_cast<int>(i % static_cast<std::size_t>(columns)) % SeatCount;
        if (seat == 0) continue;
        if constexpr (std::is_same_v<T, std::string>) s.Texts.push_back(table[i]);
        else s.Numbers.push_back(static_cast<std::int64_t>(table[i]));
    }
}
// For tables where element 0 is seat 1. There is no table column to skip, and TakeColumns would
// wrongly drop the first seat's value.
template <class T, std::size_t N>
void TakeSeatMinusOne(SeatSnapshot& s, const std::array<T, N>& table)
{
    for (const T& v : table) s.Numbers.push_back(static_cast<std::int64_t>(v));
}

// Collects the per-seat tables, the scripts, and then the single seat references and masks. A
// table that isn't listed here can be swapped wrongly without a test noticing, so a new one
// belongs both here and, with random content, in ScrambleEverySeat. Game.CurrentPlayer is left out
// because a swap sets it on purpose.
SeatSnapshot Snapshot()
{
    SeatSnapshot s;
    TakeColumns(s, Game.PlayerNames, SeatCount);
    TakeColumns(s, Game.BetAmounts, SeatCount);
    TakeColumns(s, Game.BetAmountsAtRoll, SeatCount);
    TakeColumns(s, Game.RoundStartBets, SeatCount);
    TakeColumns(s, Game.EstablishedBetAmounts, SeatCount);
    TakeColumns(s, Game.WorkingState, SeatCount);
    TakeColumns(s, Game.WorksOnComeOut, SeatCount);
    TakeColumns(s, Game.CurrentBetsTotal, SeatCount);
    TakeColumns(s, Game.CheckStackNames, SeatCount);
    TakeColumns(s, Game.Bankroll, SeatCount);
    TakeColumns(s, Game.BeginningBankroll, SeatCount);
    TakeColumns(s, Game.HighBankroll, SeatCount);
    TakeColumns(s, Game.LowBankroll, SeatCount);
    TakeColumns(s, Game.BankrollInvested, SeatCount);
    TakeColumns(s, Game.RailSlotMap, SeatCount);
    TakeColumns(s, Game.RollEventCounts, SeatCount);
    TakeColumns(s, Game.RollsPlayed, SeatCount);
    TakeColumns(s, Dice.RailAtThrow, SeatCount);
    TakeColumns(s, Dice.BankrollAtThrow, SeatCount);
    TakeColumns(s, Dice.RoundStartBankroll, SeatCount);
    TakeColumns(s, Dice.RoundStartWorkingState, SeatCount);
    TakeColumns(s, Rules.LayVigPaid, SeatCount);
    TakeColumns(s, Rules.BuyVigPaid, SeatCount);
    TakeColumns(s, Rules.ComePointAmounts, SeatCount);
    TakeColumns(s, Rules.SettleOperators, SeatCount);
    TakeColumns(s, Rules.SettleAmounts, SeatCount);
    TakeColumns(s, Rules.SettleUnits, SeatCount);
    TakeColumns(s, Rules.WonSettleChoice, SeatCount);
    TakeColumns(s, Rules.LostSettleChoice, SeatCount);
    TakeSeatMinusOne(s, Rules.AllowNegativeBankroll);
    TakeSeatMinusOne(s, Configure.BankrollInitMode);
    TakeSeatMinusOne(s, Configure.BankrollInitAmount);
    // These tables share one type, which lets the loop run over a plain list of pointers.
    for (auto* t : {&AutoPlay.AutoAdjustBetAmounts, &AutoPlay.AutoTakeFullOdds, &AutoPlay.AutoLayFullOdds,
                    &AutoPlay.AutoDownPlaceBets, &AutoPlay.AutoPassDice, &AutoPlay.WinningBetRule, &AutoPlay.LosingBetRule,
                    &AutoPlay.LayBetsBias, &AutoPlay.PlaceBetsBias, &AutoPlay.DoOddsBias, &AutoPlay.DontOddsBias})
        TakeColumns(s, *t, SeatCount);
    TakeColumns(s, AutoBet.AutoBetFileNames, SeatCount);
    TakeColumns(s, AutoBet.AutoBetActive, SeatCount);
    TakeColumns(s, AutoBet.ScriptModified, SeatCount);
    TakeColumns(s, AutoBetEditor.AutoBetOutputFile, SeatCount);
    TakeColumns(s, AutoBetEditor.AutoBetAllowNewSessions, SeatCount);
    TakeColumns(s, AutoBetEditor.AutoBetAllowProbRollFiles, SeatCount);
    TakeColumns(s, AutoBetEditor.AutoBetAllowActForOthers, SeatCount);
    TakeColumns(s, Sessions.SessionsLogPaths, SeatCount);
    TakeColumns(s, Stats.BetDecisionStats, SeatCount);
    TakeColumns(s, Stats.BetWinStats, SeatCount);
    TakeColumns(s, Stats.BetLossStats, SeatCount);
    TakeColumns(s, Stats.ComeOutStats, SeatCount);
    TakeColumns(s, Stats.HandCount, SeatCount);
    TakeColumns(s, Stats.ComeTravelTotals, SeatCount);
    TakeColumns(s, Stats.BetTrends, SeatCount);
    TakeColumns(s, Stats.BankrollSum, SeatCount);
    TakeColumns(s, Stats.GraphHigh, SeatCount);
    TakeColumns(s, Stats.GraphLow, SeatCount);
    TakeColumns(s, Stats.BankrollHistoryStore, SeatCount);
    TakeColumns(s, Stats.MovingAverageStore, SeatCount);
    // Scripts differ in length from seat to seat, so each line is prefixed with its seat number.
    // Without that, a line that ended up at a neighbouring seat could leave the flattened list
    // unchanged.
    for (SeatIndex seat = 1; seat < SeatCount; ++seat)
        for (const ScriptLine& line : AutoBet.ScriptLines[seat]) s.Texts.push_back(std::to_string(seat) + line.Text);
    // The values that name a seat or a set of seats. They must be renumbered by a swap rather than
    // exchanged between columns.
    for (std::int64_t v : {std::int64_t{Game.Shooter}, std::int64_t{Dice.OriginalShooter}, std::int64_t{Dice.LastShooter},
                           std::int64_t{AutoBet.AutoBetEditorPlayer}, std::int64_t{Stats.BankrollGraphPlayer},
                           std::int64_t{Stats.CheckStacksPlayer}, std::int64_t{Sessions.SessionsLogPlayer},
                           std::int64_t{AutoPlay.AutoPlayPlayerMask}, std::int64_t{Stats.SummaryPlayerMask},
                           std::int64_t{Stats.BetResultsPlayerMask}, std::int64_t{Stats.HandsPlayerMask},
                           std::int64_t{Stats.RollTotalsPlayerMask}})
        s.Numbers.push_back(v);
    return s;
}

// Fills each player's column with small random values, 0 to 96 or texts such as "t437". It skips
// column 0 just as TakeColumns does, so the table's own defaults survive.
template <class T, std::size_t N>
void Scramble(std::array<T, N>& table, std::mt19937& rng, int columns = SeatCount)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<int>(i % static_cast<std::size_t>(columns)) % SeatCount == 0) continue;
        if constexpr (std::is_same_v<T, std::string>) table[i] = "t" + std::to_string(rng() % 1000);
        else table[i] = static_cast<T>(rng() % 97);
    }
}

// Gives all eight seats distinguishable content and sets the seat references and masks to fixed
// values, which the move test checks one by one. Tables without a random fill keep what the
// caller's reset gave them.
void ScrambleEverySeat(std::mt19937& rng)
{
    // Names are fixed, not random, so they are unique and show where a player came from: "P5"
    // found at seat 2 started at seat 5.
    for (SeatIndex seat = 1; seat < SeatCount; ++seat) Game.PlayerNames[seat] = "P" + std::to_string(seat);
    // Bets: a few slots each, small enough for the check list; the rail shows its defaults.
    for (SeatIndex seat = 1; seat < SeatCount; ++seat)
        for (BetSlot slot : {1, 21, 43, 90, 101, 150})
            Game.BetAmounts[SeatSlotIndex(seat, slot)] = Dollars(static_cast<std::int64_t>(rng() % 40));
    Scramble(Game.BetAmountsAtRoll, rng);
    Scramble(Game.RoundStartBets, rng);
    Scramble(Game.EstablishedBetAmounts, rng);
    Scramble(Game.WorkingState, rng);
    Scramble(Game.WorksOnComeOut, rng);
    Scramble(Game.CurrentBetsTotal, rng);
    Scramble(Game.CheckStackNames, rng);
    Scramble(Game.Bankroll, rng);
    Scramble(Game.BeginningBankroll, rng);
    Scramble(Game.HighBankroll, rng);
    Scramble(Game.LowBankroll, rng);
    Scramble(Game.BankrollInvested, rng);
    Scramble(Game.RollEventCounts, rng);
    Scramble(Game.RollsPlayed, rng);
    Scramble(Dice.RailAtThrow, rng);
    Scramble(Dice.BankrollAtThrow, rng);
    Scramble(Dice.RoundStartBankroll, rng);
    Scramble(Dice.RoundStartWorkingState, rng);
    Scramble(Rules.LayVigPaid, rng);
    Scramble(Rules.BuyVigPaid, rng);
    Scramble(Rules.ComePointAmounts, rng);
    Scramble(Rules.SettleOperators, rng);
    Scramble(Rules.SettleAmounts, rng);
    Scramble(Rules.SettleUnits, rng);
    Scramble(Rules.WonSettleChoice, rng);
    Scramble(Rules.LostSettleChoice, rng);
    // Indexed by seat minus one, so all elements are filled. The remainder is 0 or 1, which makes
    // the value -1 or 0.
    for (auto& v : Rules.AllowNegativeBankroll) v = static_cast<std::int32_t>(rng() % 2) - 1;
    for (auto& v : Configure.BankrollInitMode) v = static_cast<std::int32_t>(rng() % 3);
    for (auto& v : Configure.BankrollInitAmount) v = Dollars(static_cast<std::int64_t>(rng() % 900));
    for (auto* t : {&AutoPlay.AutoAdjustBetAmounts, &AutoPlay.AutoTakeFullOdds, &AutoPlay.AutoLayFullOdds,
                    &AutoPlay.AutoDownPlaceBets, &AutoPlay.AutoPassDice, &AutoPlay.WinningBetRule, &AutoPlay.LosingBetRule,
                    &AutoPlay.LayBetsBias, &AutoPlay.PlaceBetsBias, &AutoPlay.DoOddsBias, &AutoPlay.DontOddsBias})
        Scramble(*t, rng);
    Scramble(AutoBet.AutoBetFileNames, rng);
    Scramble(AutoBet.AutoBetActive, rng);
    Scramble(AutoBet.ScriptModified, rng);
    Scramble(AutoBetEditor.AutoBetOutputFile, rng);
    Scramble(AutoBetEditor.AutoBetAllowNewSessions, rng);
    Scramble(AutoBetEditor.AutoBetAllowProbRollFiles, rng);
    Scramble(AutoBetEditor.AutoBetAllowActForOthers, rng);
    Scramble(Sessions.SessionsLogPaths, rng);
    Scramble(Stats.BetDecisionStats, rng);
    Scramble(Stats.BetWinStats, rng);
    Scramble(Stats.BetLossStats, rng);
    Scramble(Stats.ComeOutStats, rng);
    Scramble(Stats.HandCount, rng);
    Scramble(Stats.ComeTravelTotals, rng);
    Scramble(Stats.BetTrends, rng);
    Scramble(Stats.BankrollSum, rng);
    Scramble(Stats.GraphHigh, rng);
    Scramble(Stats.GraphLow, rng);
    Scramble(Stats.BankrollHistoryStore, rng);
    Scramble(Stats.MovingAverageStore, rng);
    for (SeatIndex seat = 1; seat < SeatCount; ++seat)
        AutoBet.ScriptLines[seat] = {"", "line " + std::to_string(rng() % 100)};
    // The references use seats 2, 5 and 7, so that swapping 5 and 2 has some to change and some to
    // leave alone.
    Game.Shooter = 2;
    Dice.OriginalShooter = 5;
    Dice.LastShooter = 7;
    AutoBet.AutoBetEditorPlayer = 5;
    Stats.BankrollGraphPlayer = 2;
    Stats.CheckStacksPlayer = 7;
    Sessions.SessionsLogPlayer = 5;
    // Bits 2, 5, 7 and 8. The masks below hold bits 2 and 5, then 5 and 7, then 2 alone, then all
    // eight seats, so they cover both, one or neither of a pair being set.
    AutoPlay.AutoPlayPlayerMask = 0x1A4;
    Stats.SummaryPlayerMask = 0x024;
    Stats.BetResultsPlayerMask = 0x0A0;
    Stats.HandsPlayerMask = 0x004;
    Stats.RollTotalsPlayerMask = 0x1FE;
}

// A swap is its own inverse, so doing it twice must restore every table in the snapshot. Six
// random pairs of seats are tried on freshly scrambled tables.
TEST_F(SeatsTest, SwappingTwiceRestoresEveryPerSeatTable)
{
    Logs.EventsLogOn = 0;
    // The seed is fixed and mt19937 yields the same sequence on any platform, so a failing round
    // can be repeated.
    std::mt19937 rng(20261219);
    for (int round = 0; round < 6; ++round) {
        ResetAllState();
        ScrambleEverySeat(rng);
        // Both seats lie in 1 to 8 and may be equal, in which case the first swap is allowed to
        // change nothing.
        const SeatIndex a = static_cast<SeatIndex>(rng() % 8 + 1), b = static_cast<SeatIndex>(rng() % 8 + 1);
        SCOPED_TRACE(std::to_string(a) + " <-> " + std::to_string(b));
        const SeatSnapshot before = Snapshot();
        SwapSeats(a, b);
        if (a != b) {
            // Without this check, a swap that did nothing at all would pass the comparison below.
            EXPECT_NE(Snapshot(), before);
        }
        // The arguments are reversed, which also shows that the exchange doesn't depend on their
        // order.
        SwapSeats(b, a);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(Game.LastErrorText.empty()) << Game.LastErrorText;
    }
}

// Swaps seats 5 and 2 and checks each reference and mask by value, which the round-trip test can't
// do: a reference that was never updated would look right after two swaps.
TEST_F(SeatsTest, SeatReferencesAndMasksFollowAMove)
{
    std::mt19937 rng(7);
    ScrambleEverySeat(rng);
    const Money bankroll5 = Game.Bankroll[5];
    SwapSeats(5, 2);
    EXPECT_EQ(Game.Shooter, 5);               // was 2
    EXPECT_EQ(Dice.OriginalShooter, 2);       // was 5
    // Seat 7 takes no part in the swap, so references to it stay.
    EXPECT_EQ(Dice.LastShooter, 7);
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 2);
    EXPECT_EQ(Stats.BankrollGraphPlayer, 5);
    EXPECT_EQ(Stats.CheckStacksPlayer, 7);
    EXPECT_EQ(Sessions.SessionsLogPlayer, 2);
    EXPECT_EQ(Stats.SummaryPlayerMask, 0x024);          // bits 2 and 5 both set
    // Bits 5 and 7 (0x0A0) become bits 2 and 7 (0x084).
    EXPECT_EQ(Stats.BetResultsPlayerMask, 0x084);       // bit 5 went to 2
    EXPECT_EQ(Stats.HandsPlayerMask, 0x020);            // bit 2 went to 5
    // The second argument is the destination, and the player who moved there becomes the current
    // one.
    EXPECT_EQ(Game.CurrentPlayer, 2);
    EXPECT_EQ(Game.Bankroll[2], bankroll5);
    EXPECT_EQ(Game.PlayerNames[2], "P5");
}

// Moving uses the same swap with a vacant seat: Ann's data goes to seat 7 and the vacant seat's
// blanks come back to seat 3.
TEST_F(SeatsTest, MovingToAVacantSeatCarriesEverythingAndLeavesNoChecks)
{
    ASSERT_TRUE(Join(3, "Ann", "500"));
    Bet(3, 43) = Dollars(10);
    Bet(3, 32) = Dollars(12);
    // Kept in step with the two bets above, 10 + 12.
    Game.CurrentBetsTotal[3] = Dollars(22);
    AutoBet.ScriptLines[3] = {"", "bet 5 on the field"};
    SwapSeats(3, 7);
    EXPECT_EQ(Game.PlayerNames[7], "Ann");
    EXPECT_TRUE(Game.PlayerNames[3].empty());
    EXPECT_EQ(Bet(7, 43), Dollars(10));
    EXPECT_EQ(Bet(3, 43), 0);
    EXPECT_EQ(Game.Bankroll[7], Dollars(500));
    EXPECT_EQ(Game.Shooter, 7);
    EXPECT_EQ(Sessions.SessionsLogPaths[7], Folder.Slashed() + "ann.slg");
    EXPECT_EQ(AutoBet.ScriptLines[7].size(), 2u);
    EXPECT_EQ(LineCount(AutoBet.ScriptLines[3]), 0);
    // The list of checks counts from 1, and entries with slot 0 are passed over. Whatever remains
    // must lie at the new seat, or checks would still be drawn at the old one.
    for (int i = 1; i <= Checks.CheckDropCount; ++i)
        if (Checks.CheckDrops[i].Slot != 0) {
            EXPECT_EQ(Checks.CheckDrops[i].Seat, 7);
        }
    EXPECT_NE(Log().find("    Ann moved to stick 3-right"), std::string::npos);

    // Onto his own rail position: nothing changes but the log and the current player.
    Game.CurrentPlayer = 0;
    SwapSeats(7, 7);
    EXPECT_EQ(Game.CurrentPlayer, 7);
    EXPECT_EQ(Bet(7, 43), Dollars(10));
}

TEST_F(SeatsTest, StickNamesCountOutwardFromTheMiddle)
{
    // Element 0 is a filler, as seats count from 1. The left side counts 5 - seat and the right
    // side seat - 4, so seat 2 is 3-left and seat 6 is 2-right.
    const char* names[] = {"", "4-left", "3-left", "2-left", "1-left", "1-right", "2-right", "3-right", "4-right"};
    for (SeatIndex seat = 1; seat <= 8; ++seat) EXPECT_EQ(StickName(seat), names[seat]);
}

// Fills seat 4 with leftovers of several kinds, resets it, and checks that bets, settle rules,
// names and script flags go back to their defaults. Working states are not simply zeroed but come
// from the table's come-out settings and the point.
TEST_F(SeatsTest, ResetSeatGivesTheTableDefaultsOfWorkingStates)
{
    // Column 0 of this table holds the table-wide setting that ResetSeat reads for each bet slot.
    Game.WorksOnComeOut[SeatSlotIndex(0, 31)] = 0;   // Place 4 off on the come-out
    Game.WorksOnComeOut[SeatSlotIndex(0, 43)] = 1;
    // A value that neither default gives, so the check below shows that it was really overwritten.
    Game.WorkingState[SeatSlotIndex(4, 31)] = 2;
    Bet(4, 31) = Dollars(10);
    Rules.SettleAmounts[SettleRowIndex(4, 3)] = Dollars(3);
    Rules.WonSettleChoice[4] = 4;
    Game.CheckStackNames[SeatSlotIndex(4, 12)] = "rainy day";
    AutoBet.AutoBetActive[4] = FlagOn;
    AutoBet.ScriptModified[4] = FlagOn;
    ResetSeat(4);
    EXPECT_EQ(AutoBet.AutoBetActive[4], 0);
    EXPECT_EQ(AutoBet.ScriptModified[4], 0);
    // With no point set, the seat takes the table's come-out settings: slot 31 is off and slot 43
    // is on.
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(4, 31)], 0);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(4, 43)], 1);
    EXPECT_EQ(Bet(4, 31), 0);
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(4, 3)], 0);
    EXPECT_EQ(Rules.WonSettleChoice[4], 0);
    EXPECT_TRUE(Game.CheckStackNames[SeatSlotIndex(4, 12)].empty());
    // Not all defaults are zero, so clearing the tables alone would not be enough.
    EXPECT_EQ(AutoPlay.AutoAdjustBetAmounts[4], 2);
    EXPECT_EQ(AutoPlay.PlaceBetsBias[4], 1);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[4], FlagOn);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[4], 0);

    Game.Point = 6;
    ResetSeat(4);
    EXPECT_EQ(Game.WorkingState[SeatSlotIndex(4, 31)], 1);   // with a point every bet works
    EXPECT_EQ(Dice.RoundStartWorkingState[SeatSlotIndex(4, 31)], 1);
}

// Setting a bankroll before any roll restarts the period's marks. Once the table has rolled, the
// beginning amount is kept, and the high and low marks can only widen.
TEST_F(SeatsTest, SetSeatBankrollAfterRollsKeepsTheAllSessionsMarks)
{
    SetSeatBankroll(2, -Dollars(50));
    EXPECT_EQ(Rules.AllowNegativeBankroll[1], FlagOn);
    SetSeatBankroll(2, Dollars(100));
    EXPECT_EQ(Rules.AllowNegativeBankroll[1], FlagOn);   // never switched off here
    // No roll yet, so the new amount simply replaces the -$50 set before it.
    EXPECT_EQ(Game.BeginningBankroll[SeatPeriodIndex(2, 4)], Dollars(100));

    Game.RollEventCounts[SeatPeriodIndex(0, 4)] = 12;   // the table has rolled
    // 80 is below the 100 on record, so the low mark drops to 80 while the beginning and the high
    // mark stay at 100.
    SetSeatBankroll(2, Dollars(80));
    EXPECT_EQ(Game.BeginningBankroll[SeatPeriodIndex(2, 4)], Dollars(100));
    EXPECT_EQ(Game.HighBankroll[SeatPeriodIndex(2, 4)], Dollars(100));
    EXPECT_EQ(Game.LowBankroll[SeatPeriodIndex(2, 4)], Dollars(80));
    // Now the other direction: 300 raises the high mark and the low mark stays at 80.
    SetSeatBankroll(2, Dollars(300));
    EXPECT_EQ(Game.HighBankroll[SeatPeriodIndex(2, 4)], Dollars(300));
    EXPECT_EQ(Game.LowBankroll[SeatPeriodIndex(2, 4)], Dollars(80));
    // The current bankroll and the amounts kept for the throw and the round follow the new value
    // directly, whatever the marks do.
    EXPECT_EQ(Game.Bankroll[SeatPeriodIndex(2, 0)], Dollars(300));
    EXPECT_EQ(Dice.RoundStartBankroll[2], Dollars(300));
    EXPECT_EQ(Dice.RailAtThrow[2], Dollars(300));
}

}  // namespace
