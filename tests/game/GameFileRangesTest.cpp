// A game saved after play opens again: whatever the table's settings (as the Configure dialog
// takes them), the bets the rules allow and the rolls make of the bankroll, the rail, the bets,
// the bankroll graph's marks, the ATM's sums and the CheckStacks, the game file the program
// writes is one its reader takes, and it reads back what was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "autobet/runtime/RuntimeTestSupport.h"
#include "autoplay/AutoPlayState.h"
#include "config/pages/BankrollCompsRules.h"
#include "config/pages/BetsPageRules.h"
#include "config/pages/ConfigClosing.h"
#include "config/pages/PayoffEditing.h"
#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/AutoPlaySettings.h"
#include "game/GameFile.h"
#include "game/RollCycle.h"
#include "game/Seats.h"
#include "platform/SafeFile.h"
#include "rules/ChangeBet.h"
#include "rules/PlaceBet.h"
#include "rules/RulesState.h"
#include "stats/BankrollHistory.h"
#include "stats/StatsState.h"
#include "support/ScriptedMessageBox.h"

namespace fs = std::filesystem;

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// More than any bet's maximum: a request the rules trim to the maximum, as a script's or the
// Auto-Play window's largest amount is.
constexpr Money AnyAmount = Dollars(99'999'999'999'999);

class GameFileRanges : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[Ix(seat)].clear();
        Game.Shooter = Game.CurrentPlayer = 0;
        Folder = fs::temp_directory_path() / ("kolvarin-ranges-" + std::to_string(::getpid()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Core.DataFolder = Core.ProgramFolder = Folder.string() + "/";
    }
    void TearDown() override
    {
        fs::remove_all(Folder);
        RuntimeTest::TearDown();
    }

    // "Players > Add": a click on the vacant seat, the name and the buy-in typed.
    void Join(SeatIndex seat, const char* name, const char* buyIn)
    {
        Game.CurrentPlayer = seat;
        Boxes.Answer(AnswerYes);
        Boxes.Answer(AnswerOk, name);
        Boxes.Answer(AnswerOk, buyIn);
        ASSERT_TRUE(AddPlayerAtSeat(seat));
    }

    // The Configure dialog: its Bets page's limits at their largest and no bet needed to shoot, the
    // payoffs typed into the Payoffs page's editor (a "to" ratio: the to/for cell set to "to",
    // then the two numbers, each committed with Enter), and the dialog closed with its check.
    struct Payoff {
        int Row;                 // the payoff grid's display row
        const char* Pays;
        const char* PaysTo;
    };
    static void Configure(const std::vector<Payoff>& payoffs)
    {
        Rules.MaxBet = Rules.MaxPropBetPayoff = Rules.MaxOddsBet = Dollars(9'999'999);
        Rules.OddsAllowed410 = Rules.OddsAllowed59 = Rules.OddsAllowed68 = Dollars(9'999);
        Rules.BetNeededToShoot = 0;
        PayoffEditor ed;
        StartPayoffEditor(ed, 1);
        const auto stand = [&ed](int row, PayoffColumn column) {
            const int windowRow = std::min(std::max(0, row - PayoffScrollMax), row - 1);
            ScrollPayoffGrid(ed, row - windowRow);
            PressPayoffCell(ed, PayoffEditorLeft(ed.Geometry, column), ed.Geometry.T + windowRow * ed.Geometry.RH + 1);
            ASSERT_EQ(ed.CurrentRow(), row);
        };
        const auto type = [&ed](const char* text) {
            ed.Text.clear();
            for (const char* c = text; *c != 0; ++c)
                if (const int code = PayoffEditorKeyPress(ed, *c, static_cast<int>(ed.Text.size()), 0)) ed.Text += static_cast<char>(code);
            ASSERT_EQ(ed.Text, text);
            PayoffEditorKeyPress(ed, 13);
        };
        for (const Payoff& p : payoffs) {
            stand(p.Row, PayoffColumn::LeftToFor);
            PayoffEditorKeyPress(ed, 't');
            stand(p.Row, PayoffColumn::LeftPays);
            type(p.Pays);
            stand(p.Row, PayoffColumn::LeftPaysTo);
            type(p.PaysTo);
        }
        ASSERT_TRUE(CloseConfiguration({}));
    }
    static void AllowNegativeBankroll(SeatIndex seat) { ASSERT_TRUE(SetAllowNegativeBankroll(seat, true)); }

    static void Bet(SeatIndex seat, BetSlot slot, Money amount) { PlaceBet(seat, slot, amount, 0, 0); }
    static Money BetOf(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[Ix(SeatSlotIndex(seat, slot))]; }

    // The dice pad's roll.
    static void Roll(int die1, int die2)
    {
        AutoPlay.PadRollPending = FlagOn;
        AutoPlay.PadDie1 = die1;
        AutoPlay.PadDie2 = die2;
        Game.LastErrorText.clear();
        RollDice();
        ASSERT_EQ(Game.LastErrorText, "");
    }

    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }
    static std::vector<std::uint8_t> Bytes(const std::string& path)
    {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(ReadWholeFile(path, 1 << 22, bytes, error)) << error;
        return bytes;
    }

    fs::path Folder;
    ScriptedMessageBox Boxes;
};

// Each play takes a value to the end of what it can reach (Reached tells it has): the game saved
// then opens, and saved again it is the same file.
TEST_F(GameFileRanges, AGameSavedAfterPlayOpensAgainAsItWasSaved)
{
    struct Case {
        const char* Name;
        std::function<void()> Play;
        std::function<bool()> Reached;
    };
    const Case cases[] = {
        {"two wins at 99,999 to 1 on the largest bets: the bankroll and its graph mark",
         [this] {
             Configure({{21, "99999", "1"}, {33, "99999", "1"}});      // Pass/Come 6, Place 6
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             SetWinningBetRule({1}, 2);                                 // same bet, take the winnings
             Bet(1, SlotPassLine, AnyAmount);
             Roll(3, 3);
             Bet(1, NumberSlot(SlotPlace4, 6), AnyAmount);
             Roll(2, 4);
         },
         [] { return BankrollHistoryEntry(1, Stats.BankrollGraphCount) == BankrollBound; }},
        {"a Lay bet at 1 to 99,999 won after its payoff was raised to 99,999 to 1",
         [this] {
             Configure({{1, "1", "99999"}});                           // Lay 4
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             Bet(1, SlotLay4, AnyAmount);
             Configure({{1, "99999", "1"}});
             Roll(3, 4);
         },
         [] { return Game.Bankroll[1] == BankrollBound; }},
        {"the vig of a Lay bet at 1 to 99,999 figured again after its payoff was raised to 99,999 to 1",
         [this] {
             Configure({{1, "1", "99999"}});
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             Bet(1, SlotLay4, AnyAmount);
             Configure({{1, "99999", "1"}});
             ASSERT_TRUE(ChangeVigRate(VigKind::Lay, VigRateOfText("10")));
         },
         [] { return Rules.LayVigPaid[Ix(SeatNumberIndex(1, 0))] == LargestBet; }},
        {"a Lay vig of 999 %",
         [this] {
             ASSERT_TRUE(ChangeVigRate(VigKind::Lay, VigRateOfText("999")));
             Configure({});
             Join(1, "Ann", "9999999");
             Bet(1, SlotLay4, Dollars(1000));
         },
         [] { return Rules.LayVigRate == Dollars(999) / 100; }},
        {"six Lay bets at their largest at 1 to 99,999: the money on the rail",
         [this] {
             Configure({{1, "1", "99999"}, {2, "1", "99999"}, {3, "1", "99999"}, {4, "1", "99999"}, {5, "1", "99999"}, {6, "1", "99999"}});
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             for (int k = 0; k < 6; ++k) Bet(1, SlotLay4 + k, AnyAmount);
             Roll(1, 1);
         },
         // Each the $9,999,999 maximum times 99,999, with a vig of 5 % of its $9,999,999 win.
         [] { return Game.CurrentBetsTotal[1] == 6 * (Dollars(999'989'900'001) + Dollars(500'000)); }},
        {"a Lay bet at its largest at 0.01 to 99,999",
         [this] {
             Configure({{1, "0.01", "99999"}});
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             Bet(1, SlotLay4, AnyAmount);
             Roll(1, 1);
         },
         [] { return BetOf(1, SlotLay4) > LargestBet - Dollars(1'000) && BetOf(1, SlotLay4) <= LargestBet; }},
        {"the odds of a Don't Come bet at their largest at 0.01 to 99,999",
         [this] {
             Configure({{NumberSlot(SlotDontComeOdds4, 6), "0.01", "99999"}});
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             Roll(2, 2);
             Bet(1, SlotDontCome, AnyAmount);
             Roll(3, 3);
             Bet(1, NumberSlot(SlotDontComeOdds4, 6), AnyAmount);
             Roll(1, 1);
         },
         [] {
             const Money odds = BetOf(1, NumberSlot(SlotDontComeOdds4, 6));
             return odds > LargestBet - Dollars(1'000) && odds <= LargestBet;
         }},
        {"the ATM's withdrawal after a loss of a Lay bet at its largest",
         [this] {
             Configure({{1, "1", "99999"}});
             Join(1, "Ann", "9999999");
             AllowNegativeBankroll(1);
             Bet(1, SlotLay4, AnyAmount);
             Roll(3, 3);
             Roll(2, 2);
             RunSeats({{1, {"atm withdraw 999999999999"}}});
         },
         [] { return Game.BankrollInvested[1] == BankrollBound; }},
        {"a script's bankroll before the session's first roll",
         [this] {
             Join(1, "Ann", "500");
             RunSeats({{1, {"bankroll = 5000000000000"}}});
         },
         [] { return Game.Bankroll[1] == BankrollBound; }},
        {"a script's most added to a CheckStack that holds its largest",
         [this] {
             Join(1, "Ann", "500");
             RunSeats({{1, {"cs1 = 99999999999999", "add 900000000000000 to cs1"}}});
         },
         [] { return BetOf(1, SlotCheckStack0 + 1) == MaxCheckStackValue; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Boxes.Shown.clear();
        c.Play();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(c.Reached());
        std::string path = PathOf("played.crp");
        ASSERT_TRUE(SaveGame(path)) << Game.LastErrorText;
        const std::vector<std::uint8_t> saved = Bytes(path);
        Boxes.Shown.clear();
        const bool opened = OpenGame(path) == -1;
        EXPECT_TRUE(opened) << ShownCr(Game.LastErrorText);
        if (opened) {
            std::string again = PathOf("again.crp");
            ASSERT_TRUE(SaveGame(again)) << Game.LastErrorText;
            EXPECT_TRUE(Bytes(again) == saved);
        }
        TearDown();
    }
}

}  // namespace
