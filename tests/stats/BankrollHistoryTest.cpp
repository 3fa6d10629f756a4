#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "StatsTable.h"

using namespace statstest;

namespace {

// One roll as far as the graph goes: the table's and every seat's session rolls count it,
// then the seats' bankrolls are what `bankroll(seat)` says and the graph takes its point.
template <class Bankroll>
void GraphRoll(Bankroll bankroll)
{
    ++Game.RollEventCounts[18];
    for (SeatIndex seat = 0; seat < SeatCount; ++seat) ++Game.RollsPlayed[seat + 18];
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        Game.Bankroll[seat] = bankroll(seat);
        Stats.BankrollSum[seat] += Game.Bankroll[seat];
    }
    RecordBankrollGraphPoint();
}

// Seat 1's bankroll after roll n of the session.
Money Track(int n) { return Dollars(1000) + Dollars(n % 37) - Dollars(n % 11) * 2; }

void RollsOfTrack(int from, int to)
{
    for (int n = from; n <= to; ++n) GraphRoll([n](SeatIndex seat) { return seat == 1 ? Track(n) : Money{0}; });
}

struct HookCalls {
    std::vector<std::int32_t> Resets;
    std::vector<std::int32_t> CountAtReset;
    std::vector<Money> Entry525AtReset;
    int Prints = 0;
};

}  // namespace

class BankrollHistory : public testing::Test {
protected:
    HookCalls calls;
    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        SetSeatBankrollStatistics(1, Dollars(1000));
        InstallBankrollGraphHooks(
            [this](std::int32_t rescale) {
                calls.Resets.push_back(rescale);
                calls.CountAtReset.push_back(Stats.BankrollGraphCount);
                calls.Entry525AtReset.push_back(BankrollHistoryEntry(1, 525));
            },
            [this](SeatIndex) { ++calls.Prints; });
    }
    void TearDown() override { InstallBankrollGraphHooks(nullptr, nullptr); }
};

TEST_F(BankrollHistory, StartsWithRollNumberOneAndNoPoint)
{
    // Entry 0 keeps the roll number as a whole Money amount.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) EXPECT_EQ(BankrollHistoryEntry(seat, 0), Dollars(1));
    EXPECT_EQ(BankrollHistoryEntry(0, 0), 0);
    EXPECT_EQ(Stats.BankrollGraphCount, 0);
}

TEST_F(BankrollHistory, PageModeTurnsAFullPage)
{
    RollsOfTrack(1, 525);
    EXPECT_EQ(Stats.BankrollGraphCount, 525);
    EXPECT_TRUE(calls.Resets.empty());
    RollsOfTrack(526, 526);
    EXPECT_EQ(Stats.BankrollGraphCount, 1);
    EXPECT_EQ(BankrollHistoryEntry(1, 1), Track(526));
    EXPECT_EQ(BankrollHistoryEntry(1, 0), Dollars(526));      // 5,260,000 ten-thousandths
    for (int k = 1; k <= 525; ++k) ASSERT_EQ(BankrollHistoryEntry(1, 525 + k), Track(k)) << k;
    EXPECT_EQ(BankrollHistoryEntry(1, 2), Track(2));                 // the old page still reads there
    ASSERT_EQ(calls.Resets.size(), 1u);
    EXPECT_EQ(calls.Resets[0], 0);
    EXPECT_EQ(calls.CountAtReset[0], 0);
}

TEST_F(BankrollHistory, ScrollModeShiftsByOneRoll)
{
    Stats.BankrollGraphPlotType = 1;
    RollsOfTrack(1, 526);
    EXPECT_EQ(Stats.BankrollGraphCount, 525);
    EXPECT_EQ(BankrollHistoryEntry(1, 525), Track(526));
    EXPECT_EQ(BankrollHistoryEntry(1, 1), Track(2));
    EXPECT_EQ(BankrollHistoryEntry(1, 1050), Track(1));              // the point that left the page
    EXPECT_EQ(BankrollHistoryEntry(1, 0), Dollars(526 - 524));
    ASSERT_EQ(calls.Resets.size(), 1u);
    EXPECT_EQ(calls.CountAtReset[0], 525);
    EXPECT_EQ(calls.Entry525AtReset[0], Track(525));                 // still the previous newest
    RollsOfTrack(527, 1200);
    EXPECT_EQ(BankrollHistoryEntry(1, 525), Track(1200));
    EXPECT_EQ(BankrollHistoryEntry(1, 1), Track(676));
    EXPECT_EQ(BankrollHistoryEntry(1, 1050), Track(675));
    EXPECT_EQ(BankrollHistoryEntry(1, 526), Track(151));
    EXPECT_EQ(BankrollHistoryEntry(1, 0), Dollars(1200 - 524));
}

// A page filled in page mode keeps no running marks; once it scrolls, its marks still come
// from every point on it, the highest and lowest made before the switch included.
TEST_F(BankrollHistory, APageFilledBeforeScrollingWidensTheMarksByItsPoints)
{
    auto bankroll = [](int n) {
        if (n == 3) return Dollars(5000);
        if (n == 4) return Dollars(10);
        return Dollars(1000) + Dollars(n % 5);
    };
    auto rolls = [&](int from, int to) {
        for (int n = from; n <= to; ++n) GraphRoll([&](SeatIndex seat) { return seat == 1 ? bankroll(n) : Money{0}; });
    };
    rolls(1, 525);
    Stats.BankrollGraphPlotType = 1;
    rolls(526, 526);
    EXPECT_EQ(Stats.GraphHigh[1], Dollars(5000));
    EXPECT_EQ(Stats.GraphLow[1], Dollars(10));
    rolls(527, 528);                                     // point 3 has left the page
    EXPECT_EQ(Stats.GraphHigh[1], Dollars(1004));
    EXPECT_EQ(Stats.GraphLow[1], Dollars(10));
    rolls(529, 529);
    EXPECT_EQ(Stats.GraphLow[1], Dollars(1000));
    // Back to pages and to scrolling again in the middle of a page.
    Stats.BankrollGraphPlotType = 0;
    rolls(530, 530);
    EXPECT_EQ(Stats.BankrollGraphCount, 1);
    rolls(531, 1000);
    GraphRoll([](SeatIndex seat) { return seat == 1 ? Dollars(7000) : Money{0}; });
    rolls(1002, 1010);
    Stats.BankrollGraphPlotType = 1;
    rolls(1011, 1054);
    EXPECT_EQ(Stats.BankrollGraphCount, 525);
    rolls(1055, 1055);
    EXPECT_EQ(Stats.GraphHigh[1], Dollars(7000));
    EXPECT_EQ(Stats.GraphLow[1], Dollars(1000));
}

TEST_F(BankrollHistory, AutoPrintOncePerPageOfNewRolls)
{
    Stats.AutoPrintGraph[0] = FlagOn;
    RollsOfTrack(1, 1050);
    EXPECT_EQ(calls.Prints, 2);
    RollsOfTrack(1051, 1100);     // a new page
    EXPECT_EQ(calls.Prints, 2);
    Stats.BankrollGraphPlotType = 1;
    RollsOfTrack(1101, 1575);     // the page fills at roll 1575
    EXPECT_EQ(calls.Prints, 3);
    RollsOfTrack(1576, 2099);     // and scrolls from then on, printing once per 525 new rolls
    EXPECT_EQ(calls.Prints, 3);
    RollsOfTrack(2100, 2100);
    EXPECT_EQ(calls.Prints, 4);
}

TEST_F(BankrollHistory, MovingAverageOverTheFirstPageAndAcrossPages)
{
    RollsOfTrack(1, 50);
    Money sum = 0;
    for (int n = 1; n <= 50; ++n) sum += Track(n);
    EXPECT_EQ(BankrollMovingAverage(1, 50, 120), static_cast<Money>(std::nearbyint(static_cast<double>(sum) / 50)));

    RollsOfTrack(51, 575);        // point 50 of the second page
    ASSERT_EQ(Stats.BankrollGraphCount, 50);
    sum = 0;
    for (int n = 526; n <= 575; ++n) sum += Track(n);               // points 1..50
    for (int k = 981; k <= 1050; ++k) sum += BankrollHistoryEntry(1, k);
    for (int n = 456; n <= 525; ++n) EXPECT_EQ(BankrollHistoryEntry(1, n + 525), Track(n));
    EXPECT_EQ(BankrollMovingAverage(1, 50, 120), static_cast<Money>(std::nearbyint(static_cast<double>(sum) / 120)));
    // Above 525 rolls counts as 525.
    EXPECT_EQ(BankrollMovingAverage(1, 50, 9999), BankrollMovingAverage(1, 50, 525));
}

TEST_F(BankrollHistory, AllRollsAverageOfTheFirstRoll)
{
    Stats.MovingAverageRolls = 0;
    Stats.BankrollGraphPlayer = 1;
    GraphRoll([](SeatIndex seat) { return seat == 1 ? Dollars(1010) : Money{0}; });
    EXPECT_EQ(SessionAverageBankroll(1), Dollars(1005));
    EXPECT_EQ(BankrollMovingAverage(1, 1, 0), Dollars(1005));
    FillMovingAverageSeries();
    EXPECT_EQ(Stats.MovingAverageCaption, "All rolls avg");
    EXPECT_EQ(MovingAverageSeriesPoint(1, 1), Dollars(1005));
    Stats.MovingAverageRolls = 120;
    FillMovingAverageSeries();
    EXPECT_EQ(Stats.MovingAverageCaption, "120 roll avg");
    EXPECT_EQ(MovingAverageSeriesPoint(1, 1), Dollars(1010));
}

TEST_F(BankrollHistory, SessionAverageRoundsHalvesToEven)
{
    Stats.BankrollSum[1] = 5;                 // 0.0005 over two values: 0.00025 -> 0.0002
    Game.RollsPlayed[19] = 1;
    EXPECT_EQ(SessionAverageBankroll(1), 2);
    Stats.BankrollSum[1] = 7;                 // 0.00035 -> 0.0004
    EXPECT_EQ(SessionAverageBankroll(1), 4);
    Stats.BankrollSum[1] = -7;
    EXPECT_EQ(SessionAverageBankroll(1), -4);
}

// Position 0 has no point of the page: a moving average there reads 0 until the session has
// older points, and then takes them from the newest back. rolls of 0 or less is the session
// average at any position.
TEST_F(BankrollHistory, PositionZeroHasNoPointUntilTheSessionHasOlderOnes)
{
    EXPECT_EQ(BankrollMovingAverage(1, 0, 120), 0);                  // no roll yet
    EXPECT_EQ(BankrollMovingAverage(1, 0, 0), Dollars(1000));        // the session average: the buy-in
    RollsOfTrack(1, 3);
    EXPECT_EQ(BankrollMovingAverage(1, 0, 120), 0);
    EXPECT_EQ(BankrollMovingAverage(1, 0, -5), SessionAverageBankroll(1));
    RollsOfTrack(4, 525);
    EXPECT_EQ(BankrollMovingAverage(1, 0, 1), 0);                    // 525 rolls: still none older
    RollsOfTrack(526, 526);                                          // a new page: the old one is older
    EXPECT_EQ(BankrollMovingAverage(1, 0, 2), (Track(525) + Track(524)) / 2);
}

// A player who sits down during the page averages his own points only, and his all-rolls
// series never divides by zero.
TEST_F(BankrollHistory, PlayerSeatedMidPageAveragesHisOwnPoints)
{
    RollsOfTrack(1, 100);
    Game.PlayerNames[2] = "Bob";
    AddPlayerStatistics(2, Dollars(500));
    for (int n = 101; n <= 120; ++n)
        GraphRoll([n](SeatIndex seat) { return seat == 1 ? Track(n) : seat == 2 ? Dollars(500) + Dollars(n - 100) : Money{0}; });
    EXPECT_EQ(BankrollHistoryEntry(2, 100), 0);                       // before he sat down
    EXPECT_EQ(BankrollHistoryEntry(2, 0), 0);
    // Points 101..120 hold 501..520: their mean is 510.5.
    EXPECT_EQ(BankrollMovingAverage(2, 120, 120), Dollars(510) + 5000);
    EXPECT_EQ(BankrollMovingAverage(2, 110, 5), Dollars(508));        // 506..510
    EXPECT_EQ(BankrollMovingAverage(2, 90, 120), SessionAverageBankroll(2));  // none of his

    Stats.BankrollGraphPlayer = 2;
    Stats.MovingAverageRolls = 0;
    FillMovingAverageSeries();
    // The running average: (500 + 501 + ... + 520) / 21 at point 120, 500 alone before his first roll.
    EXPECT_EQ(MovingAverageSeriesPoint(2, 120), Dollars(510));
    EXPECT_EQ(MovingAverageSeriesPoint(2, 101), Dollars(500) + 5000);
    EXPECT_EQ(MovingAverageSeriesPoint(2, 100), Dollars(500));
    EXPECT_EQ(MovingAverageSeriesPoint(2, 1), Dollars(500));
    EXPECT_EQ(Stats.GraphHigh[2], Dollars(520));
    EXPECT_EQ(Stats.GraphLow[2], 0);                                  // the page's earlier zeros
}

TEST_F(BankrollHistory, SeriesPointsOnlyWhileTheWindowShowsTheAverage)
{
    RollsOfTrack(1, 10);
    EXPECT_EQ(MovingAverageSeriesPoint(1, 10), 0);
    Stats.BankrollWindowOpen = FlagOn;
    Stats.BankrollGraphPlayer = 1;
    Game.PlayerNames[2] = "Bob";
    RollsOfTrack(11, 11);
    EXPECT_EQ(MovingAverageSeriesPoint(1, 11), BankrollMovingAverage(1, 11, 120));
    EXPECT_EQ(MovingAverageSeriesPoint(1, 10), 0);
    EXPECT_EQ(MovingAverageSeriesPoint(2, 11), 0);     // only the shown player's series
    FillMovingAverageSeries();
    EXPECT_EQ(MovingAverageSeriesPoint(1, 10), BankrollMovingAverage(1, 10, 120));
}

TEST_F(BankrollHistory, NewSessionRestartsTheGraph)
{
    Stats.BankrollGraphPlotType = 1;
    RollsOfTrack(1, 600);
    Stats.BankrollGraphScale = Dollars(4);
    Stats.BankrollGraphBaseScale = Dollars(2);
    RestartBankrollGraph();
    EXPECT_EQ(Stats.BankrollGraphCount, 0);
    EXPECT_EQ(BankrollHistoryEntry(1, 0), Dollars(1));
    EXPECT_EQ(BankrollHistoryEntry(1, 1050), 0);
    EXPECT_EQ(BankrollHistoryEntry(1, 3), 0);
    EXPECT_EQ(Stats.BankrollGraphScale, Dollars(1));
    EXPECT_EQ(Stats.BankrollGraphBaseScale, Dollars(2));
    EXPECT_EQ(Stats.BankrollGraphTop, Dollars(150));
}

// The graph as the plain description has it: arrays that shift on every scroll, marks that
// are rescanned, a moving average that walks the same entries. The store must read the same
// after every roll whatever it does inside.
namespace {
struct PlainGraph {
    std::vector<Money> H = std::vector<Money>(9 * 1051, 0);
    std::vector<Money> S = std::vector<Money>(9 * 526, 0);
    int Count = 0;
    Money High[9] = {}, Low[9] = {};
    PlainGraph() { for (int s = 1; s <= 8; ++s) H[s] = Dollars(1); }   // entry 0: roll 1, a whole amount
    Money& h(int s, int k) { return H[s + 9 * k]; }

    Money Average(int s, int position, int rolls, int session, int own)
    {
        rolls = std::min(rolls, 525);
        const int limit = std::min(rolls, own - std::max(0, Count - position));
        int p = position;
        if (p == 0 || limit <= 0) return -1;                           // not compared
        __int128 sum = 0;
        int taken = 0;
        while (taken < limit) {
            sum += h(s, p);
            ++taken;
            if (--p == 0) {
                if (session < 526) break;
                p = 1050;
            }
        }
        return static_cast<Money>(std::nearbyint(static_cast<double>(sum) / taken));
    }

    void Record(const Money* bankroll, int session, bool scroll, bool series, int rolls, const int* own)
    {
        for (int s = 1; s <= 8; ++s) {
            High[s] = std::max(High[s], bankroll[s]);
            Low[s] = std::min(Low[s], bankroll[s]);
        }
        if (Count == 525) {
            if (!scroll) {
                for (int s = 1; s <= 8; ++s) {
                    h(s, 0) = Dollars(session);
                    High[s] = Low[s] = bankroll[s];
                    for (int k = 1; k <= 525; ++k) h(s, 525 + k) = h(s, k);
                }
                Count = 0;
            } else {
                for (int s = 1; s <= 8; ++s) {
                    High[s] = Low[s] = bankroll[s];
                    const Money saved = h(s, 1);
                    for (int j = 1; j <= 524; ++j) {
                        h(s, j) = h(s, j + 1);
                        S[s + 9 * j] = S[s + 9 * (j + 1)];
                        High[s] = std::max(High[s], h(s, j));
                        Low[s] = std::min(Low[s], h(s, j));
                    }
                    for (int j = 526; j <= 1049; ++j) h(s, j) = h(s, j + 1);
                    h(s, 1050) = saved;
                    h(s, 0) = Dollars(session - 524);
                }
                Count = 524;
            }
        }
        ++Count;
        for (int s = 1; s <= 8; ++s) {
            h(s, Count) = bankroll[s];
            // Only the shown player's series follows the rolls.
            if (series && s == Stats.BankrollGraphPlayer) S[s + 9 * Count] = Average(s, Count, rolls, session, own[s]);
        }
    }
};
}  // namespace

TEST_F(BankrollHistory, ReadsLikeThePlainShiftingGraphThroughPagesScrollsAndSeatChanges)
{
    PlainGraph plain;
    std::mt19937 random(12345);
    Money bankroll[9] = {};
    for (int s = 1; s <= 8; ++s) {
        bankroll[s] = Dollars(100 * s);
        Game.PlayerNames[s] = "P" + std::to_string(s);
        SetSeatBankrollStatistics(s, bankroll[s]);
        plain.High[s] = plain.Low[s] = bankroll[s];
    }
    Stats.BankrollWindowOpen = FlagOn;
    Stats.BankrollGraphPlayer = 3;
    Stats.MovingAverageRolls = 60;
    int session = 0;
    int own[9] = {};
    for (int roll = 1; roll <= 3000; ++roll) {
        // Now and then: switch between page and scroll, take money from the ATM, show or hide
        // the average, move two players.
        if (random() % 400 == 0) Stats.BankrollGraphPlotType = 1 - Stats.BankrollGraphPlotType;
        if (random() % 50 == 0) {
            const int s = 1 + random() % 8;
            bankroll[s] += Dollars(500);
            Game.Bankroll[s] = bankroll[s];
            WidenGraphMarks(s, bankroll[s]);
            if (plain.Count == 0) plain.High[s] = plain.Low[s] = bankroll[s];
            plain.High[s] = std::max(plain.High[s], bankroll[s]);
            plain.Low[s] = std::min(plain.Low[s], bankroll[s]);
        }
        if (random() % 300 == 0) Stats.ShowMovingAverage = Stats.ShowMovingAverage ? 0 : FlagOn;
        if (random() % 700 == 0) {
            const int a = 1 + random() % 8, b = 1 + (a + random() % 7) % 8;
            SwapSeatStatistics(a, b);
            std::swap(bankroll[a], bankroll[b]);
            std::swap(own[a], own[b]);
            std::swap(plain.High[a], plain.High[b]);
            std::swap(plain.Low[a], plain.Low[b]);
            for (int k = 0; k <= 1050; ++k) std::swap(plain.h(a, k), plain.h(b, k));
            for (int k = 0; k <= 525; ++k) std::swap(plain.S[a + 9 * k], plain.S[b + 9 * k]);
        }
        for (int s = 1; s <= 8; ++s) bankroll[s] += Dollars(static_cast<int>(random() % 21) - 10);
        ++session;
        for (int s = 1; s <= 8; ++s) ++own[s];
        GraphRoll([&](SeatIndex s) { return bankroll[s]; });
        const bool series = Stats.ShowMovingAverage == FlagOn;
        plain.Record(bankroll, session, Stats.BankrollGraphPlotType == 1, series, Stats.MovingAverageRolls, own);

        ASSERT_EQ(Stats.BankrollGraphCount, plain.Count) << "roll " << roll;
        for (int s = 1; s <= 8; ++s) {
            ASSERT_EQ(Stats.GraphHigh[s], plain.High[s]) << "roll " << roll << " seat " << s;
            ASSERT_EQ(Stats.GraphLow[s], plain.Low[s]) << "roll " << roll << " seat " << s;
            if (roll % 97 == 0 || roll > 2990) {
                for (int k = 0; k <= 1050; ++k) ASSERT_EQ(BankrollHistoryEntry(s, k), plain.h(s, k)) << "roll " << roll << " entry " << k;
                for (int k = 1; k <= plain.Count; ++k) {
                    if (plain.S[s + 9 * k] >= 0) {
                        ASSERT_EQ(MovingAverageSeriesPoint(s, k), plain.S[s + 9 * k]) << "roll " << roll << " point " << k;
                    }
                }
            }
        }
    }
}

// Values a damaged game file can hold: the sum passes 64 bits and the mean stays exact.
TEST_F(BankrollHistory, MovingAverageOfHugeValuesIsExact)
{
    const Money huge = std::numeric_limits<Money>::max() / 2 + 1;
    Stats.BankrollGraphCount = 3;
    Game.RollEventCounts[18] = 3;
    Game.RollsPlayed[StatColumn(1, 2)] = 3;
    for (int k = 1; k <= 3; ++k) SetBankrollHistoryEntry(1, k, huge);
    EXPECT_EQ(BankrollMovingAverage(1, 3, 3), huge);
    SetBankrollHistoryEntry(1, 2, -huge);
    EXPECT_EQ(BankrollMovingAverage(1, 3, 2), 0);
}
