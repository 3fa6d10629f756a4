// The statistics store: every counter of rolls, hands, come-out results, bet decisions and
// bet runs, per seat and period, the table-wide roll gaps, the bankroll graph's history, and
// the settings of the statistics windows and the bankroll graph.
//
// Column rule. A per-seat statistic has 45 columns: column = seat + 9 x period (seat 0 is the
// table, periods 0 "Current hand" .. 4 "All sessions"); further indexes add multiples of 45.
// Every counted event goes into periods 0, 2 and 4 together; periods 1 and 3 change only at a
// roll-over, a seat reset or move, and when a game is opened.
//
// Shared game state holds the roll counters RollEventCounts and RollsPlayed, the bankroll marks
// (BeginningBankroll, Bankroll, HighBankroll, LowBankroll) and BankrollInvested
// (core/GameState.h); the bet rules hold ComePointAmounts, the flat amount a Come bet carried
// to its number (rules/RulesState.h); the dice state holds OriginalShooter and LastShooter, the seats credited
// with the current and the last hand (dice/DiceState.h).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameState.h"
#include "core/Types.h"

// Sizes of the tables.
inline constexpr int BetStatSlotCount = 101;                     // slots 0..100
inline constexpr int BetStatCategoryCount = 7;                   // categories 0..6
inline constexpr int BetStatTableSize = SeatPeriodCount * BetStatSlotCount * BetStatCategoryCount;
inline constexpr int RollGapBucketCount = 201;                   // gaps 0..200
inline constexpr int ComeOutTotalCount = 11;                     // totals 2..12
inline constexpr int ComeOutKindCount = 3;                       // 0 come-out rolls, 1 passes, 2 misses
inline constexpr int GraphPagePoints = 525;                      // points 1..525 of a page
inline constexpr int GraphHistoryPoints = 2 * GraphPagePoints + 1;   // entries 0..1050
inline constexpr int GraphSeriesPoints = GraphPagePoints + 1;        // series points 0..525
inline constexpr int BetTrendSlotCount = 101;                    // slots 0..100

// Element layouts.
//   RollEventCounts     col + 45 x event                       (event 0..90)
//   ComeOutStats        col + 45 x (total - 2) + 495 x kind    (total 2..12, kind 0..2)
//   RollGapHistogram    event + 91 x gap                       (gap 0..200)
//   Bet decision tables col + 45 x slot + 4545 x category      (slot 0..100, category 0..6)
//   ComeTravelTotals    col + 45 x (slot - 19)                 (slots 19..24)
//   ComePointAmounts    seat + 9 x (slot - 19)                 (slots 19..24; rules/RulesState.h)
//   BetTrends           seat + 9 x slot + 909 x k              (k 1 the current run, 0 before the roll)
constexpr int StatColumn(SeatIndex seat, StatPeriod period) { return seat + SeatCount * period; }
constexpr int RollEventIndex(int column, RollEvent event) { return column + SeatPeriodCount * event; }
constexpr int ComeOutIndex(int column, int total, int kind)
{
    return column + SeatPeriodCount * (total - 2) + SeatPeriodCount * ComeOutTotalCount * kind;
}
constexpr int RollGapIndex(RollEvent event, int gap) { return event + RollEventCount * gap; }
constexpr int BetStatIndex(int column, BetSlot slot, int category)
{
    return column + SeatPeriodCount * slot + SeatPeriodCount * BetStatSlotCount * category;
}
constexpr int ComeTravelIndex(int column, BetSlot slot) { return column + SeatPeriodCount * (slot - 19); }
constexpr int ComePointIndex(SeatIndex seat, BetSlot slot) { return seat + SeatCount * (slot - 19); }
constexpr int BetTrendIndex(SeatIndex seat, BetSlot slot, int k)
{
    return seat + SeatCount * slot + SeatCount * BetTrendSlotCount * k;
}
static_assert(BetStatIndex(0, 1, 0) == 45 && BetStatIndex(0, 0, 1) == 4545);
static_assert(ComeOutIndex(0, 2, 1) == 495);
static_assert(BetTrendIndex(0, 0, 1) == 909);

// Bet decision categories. Counts (1) and roll numbers (5) are whole numbers kept as Money:
// 3 decisions are Dollars(3).
enum : int {
    BetStatCount = 1,        // decisions (wins, losses)
    BetStatTotal = 2,        // amount wagered (won, lost)
    BetStatHighest = 3,
    BetStatLowest = 4,       // lowest above 0; 0 while there is none
    BetStatLastRoll = 5,     // the table's session roll count at the last decision
    BetStatLast = 6,         // amount of the last decision
};

// One bit per bet slot 0..127 of one seat.
struct BetSlotMask {
    std::uint64_t Bits[2] = {0, 0};
};

// One bet's decisions in one of the three decision tables, gathered apart from the table:
// categories 1..6 in their order (count, total, highest, lowest above 0, last roll, last).
using BetStatRecord = std::array<Money, BetStatCategoryCount - 1>;
// One bet's gathered decisions in the three tables (decisions, wins, losses) and the Come-spot
// amounts of the Come bets among them that had travelled (ComeTravelTotals).
struct BetDecisionRecord {
    std::array<BetStatRecord, 3> Tables{};
    Money Travel = 0;
};
// One decision of a seat's bet as a Hyper-Drive run lists it for the periods of the hand
// (stats/BetStatistics.h): the wager, the amount won or lost, the Come-spot amount of a Come bet
// that travelled, the session roll, the bet and the table of the result (1 wins, 2 losses).
struct ListedDecision {
    Money Wager = 0, Result = 0, Travel = 0;
    std::int32_t Roll = 0;
    std::uint8_t Slot = 0, ResultTable = 0;
};
// A list of a hand's decisions: up to HandDecisionListSize of them, from a multiple of
// HandDecisionListStride in StatsState::HandDecisions.
inline constexpr int HandDecisionListStride = 512;
inline constexpr int HandDecisionListSize = HandDecisionListStride - 1;
constexpr int PendingBetIndex(SeatIndex seat, BetSlot slot) { return (seat - 1) * LastTableBet + (slot - 1); }

struct StatsState {
    // Hand counters, per column (the roll counters RollEventCounts and RollsPlayed are shared
    // game state).
    std::array<std::int32_t, SeatPeriodCount> HandCount{};
    std::array<std::int32_t, SeatPeriodCount> MostRollsInHand{};        // periods 2 and 4 only
    std::array<std::int32_t, SeatPeriodCount> MostComeOutRollsInHand{};
    std::array<std::int32_t, SeatPeriodCount> MostPassesInHand{};
    std::array<std::int32_t, SeatPeriodCount> MostMissesInHand{};
    std::array<std::int32_t, SeatPeriodCount * ComeOutTotalCount * ComeOutKindCount> ComeOutStats{};

    // Table-wide roll counters.
    std::array<std::int32_t, RollEventCount> RollsSinceEvent{};
    // Rolls counted that RollsSinceEvent does not show yet (an event's count is its entry plus
    // this): only while the roll cycle holds the counts back (HoldRollsSinceCounts), when
    // nothing outside it can read them. 0 otherwise.
    std::int32_t RollsSincePending = 0;
    std::int32_t RollsSinceHeld = 0;
    std::array<std::int32_t, RollEventCount * RollGapBucketCount> RollGapHistogram{};
    std::int32_t HandComeOutRolls = 0;
    std::int32_t HandPasses = 0;
    std::int32_t HandMisses = 0;

    // Bet decisions: all decided bets with the wager, the wins with the amount won, the losses
    // with the amount lost (positive). Slot 0 is the scratch sum row of SumBetStatistics.
    std::array<Money, BetStatTableSize> BetDecisionStats{};
    std::array<Money, BetStatTableSize> BetWinStats{};
    std::array<Money, BetStatTableSize> BetLossStats{};
    std::array<Money, SeatPeriodCount * 6> ComeTravelTotals{};
    std::array<std::int32_t, SeatCount * BetTrendSlotCount * 2> BetTrends{};

    // Bookkeeping of the hand roll-over: per seat, the bet slots whose current-hand (period 0)
    // and last-hand (period 1) entries may be non-zero, so that a seven-out copies only those.
    // Code outside this subsystem that writes the bet decision tables (opening a game) calls
    // MarkBetStatisticsChanged() afterwards.
    std::array<BetSlotMask, SeatCount> BetSlotsInHand{};
    std::array<BetSlotMask, SeatCount> BetSlotsInLastHand{};

    // The decisions of a Hyper-Drive run not yet in the decision tables: for periods 2 and 4
    // one record per bet of seats 1..8 (PendingBetIndex) and the bets whose records hold some;
    // for periods 0 and 1 a list of each seat's decisions in its current hand and one in its
    // last, in their order: seat s has lists 2(s - 1) and 2(s - 1) + 1, list n the entries from
    // n x HandDecisionListStride in HandDecisions; HandListEnds[s] is where the current hand's
    // list ends (the place of its next entry, so the list's number and how many it holds come
    // from it), LastHandListCounts[s] how many the other holds (the two trade places at the
    // roll-over); whether any of them may hold some. Only stats/BetStatistics.cpp reads or
    // writes them; everyone else sees the tables whole through FlushBetStatistics.
    std::array<BetDecisionRecord, PlayerSeatCount * LastTableBet> SessionDecisions{};
    std::array<BetSlotMask, SeatCount> BetSlotsGatheredInSession{};
    std::array<ListedDecision, 2 * PlayerSeatCount * HandDecisionListStride> HandDecisions{};
    static_assert(SeatCount == 9 && PlayerSeatCount == 8, "every seat's current hand starts in its first list");
    std::array<std::int32_t, SeatCount> HandListEnds = {0, 0, 2 * HandDecisionListStride, 4 * HandDecisionListStride,
                                                        6 * HandDecisionListStride, 8 * HandDecisionListStride,
                                                        10 * HandDecisionListStride, 12 * HandDecisionListStride,
                                                        14 * HandDecisionListStride};
    std::array<std::int32_t, SeatCount> LastHandListCounts{};
    std::int32_t SeatsReadInRun = 0;      // bit 2^seat: nothing gathered, recorded straight until the RollDice call ends
    std::int32_t AnyBetPending = 0;

    // Bankroll over the session's rolls, per seat (the session average), without periods.
    std::array<Money, SeatCount> BankrollSum{};

    // Bankroll graph data. The history is reached only through BankrollHistoryEntry() and
    // SetBankrollHistoryEntry() (stats/BankrollHistory.h): entries 1..1050 are kept in a ring
    // so that a scrolling graph moves no entries. Element seat + 9 x physical entry.
    std::array<Money, SeatCount * GraphHistoryPoints> BankrollHistoryStore{};
    std::int32_t BankrollHistoryHead = 0;             // ring offset of entries 1..1050
    std::array<Money, SeatCount * GraphSeriesPoints> MovingAverageStore{};
    std::int32_t MovingAverageHead = 0;               // ring offset of series points 1..525
    std::int32_t BankrollGraphCount = 0;              // points on the current page, 0..525
    std::array<Money, SeatCount> GraphHigh{};
    std::array<Money, SeatCount> GraphLow{};
    std::string MovingAverageCaption;                 // "120 roll avg", "All rolls avg"
    // -1 while the running page maxima and minima behind a scrolling graph's marks match the
    // history; any change of the history other than a scrolling graph's point clears it.
    std::int32_t GraphExtremesValid = 0;

    // Statistics windows (the print colours are the Configure dialog's, config/ConfigureState.h,
    // the Sessions Log view the logs', logs/SessionsState.h).
    StatPeriod SummaryPeriod = 0;
    StatPeriod HandsPeriod = 0;
    StatPeriod RollTotalsPeriod = 0;
    StatPeriod BetResultsPeriod = 0;
    std::int32_t RollTotalsBackColor = 0;             // RGB

    // Bankroll graph settings.
    Money BankrollGraphScale = 0;                     // money per vertical unit
    Money BankrollGraphBaseScale = 0;
    Money BankrollGraphTop = 0;
    std::int32_t BankrollGraphAdjustType = 0;         // 0 manual .. 3 snap-back
    std::int32_t BankrollGraphsPerPage = 0;
    std::int32_t BankrollGraphStyle = 0;              // 0 plain, 1 striped, 2 solid
    std::int32_t BankrollGridLines = 0;               // flag
    std::int32_t RefLine1Roll = 0;
    std::int32_t RefLine2Roll = 0;
    std::int32_t MovingAverageRolls = 0;              // 0..525; 0 the average of all rolls
    std::int32_t ShowMovingAverage = 0;               // flag
    std::int32_t ShowReferenceLines = 0;              // flag
    std::int32_t BankrollGraphPlotType = 0;           // 0 page, 1 scroll
    std::int32_t BankrollGraphColorScheme = 0;        // 0..9
    std::array<std::int32_t, 2> AutoPrintGraph{};     // [0] flag; [1] session roll of the last print
    SeatIndex BankrollGraphPlayer = 0;
    std::int32_t BankrollWindowOpen = 0;              // flag: the Bankroll window is loaded

    // The statistics windows' places (window units) and their remembered choices, kept in the
    // game file. Player sets are bit masks (bit 2^seat).
    std::int32_t BankrollWindowTop = 0, BankrollWindowLeft = 0, BankrollWindowHeight = 0, BankrollWindowWidth = 0;
    std::int32_t SummaryWindowOpen = 0, SummaryWindowTop = 0, SummaryWindowLeft = 0;
    std::int32_t SummaryPlayerMask = 0;
    std::int32_t RollTotalsWindowOpen = 0, RollTotalsWindowTop = 0, RollTotalsWindowLeft = 0;
    std::int32_t RollTotalsWindowHeight = 0, RollTotalsWindowWidth = 0;
    std::int32_t RollTotalsMode = 0;                  // 0 basic numbers, 1 combos, 2 unique combos, 3 dice faces
    std::int32_t RollTotalsGraphColor = 0;            // RGB
    std::int32_t RollTotalsScrollX = 0, RollTotalsScrollY = 0;
    std::int32_t RollTotalsVsSkewed = 0;              // flag: expected counts from the weighted dice
    std::int32_t RollTotalsPlayerMask = 0;
    std::int32_t RollFreqsWindowOpen = 0, RollFreqsWindowTop = 0, RollFreqsWindowLeft = 0;
    std::int32_t RollFreqsItem = 0;                   // entry of the number list, 0..87
    std::int32_t BetResultsWindowOpen = 0, BetResultsWindowTop = 0, BetResultsWindowLeft = 0;
    std::int32_t BetResultsPlayerMask = 0;
    std::string BetResultsSelection;                  // one character per bet: "S" selected, "0" not
    std::int32_t BetTrendsWindowOpen = 0, BetTrendsWindowTop = 0, BetTrendsWindowLeft = 0;
    std::int32_t BetTrendsWindowHeight = 0, BetTrendsWindowWidth = 0;
    SeatIndex BetTrendsPlayer = 0;
    std::int32_t CheckStacksWindowOpen = 0, CheckStacksWindowTop = 0, CheckStacksWindowLeft = 0;
    std::int32_t CheckStacksWindowHeight = 0, CheckStacksWindowWidth = 0;
    SeatIndex CheckStacksPlayer = 0;
    std::int32_t CheckStacksShowZero = 0;             // flag
    std::int32_t CheckStacksTopRow = 0;               // first register shown
    std::int32_t CheckStacksFontSize = 0, CheckStacksFontItalic = 0, CheckStacksFontBold = 0;
    std::int32_t HandsWindowOpen = 0, HandsWindowTop = 0, HandsWindowLeft = 0;
    std::int32_t HandsPlayerMask = 0;
    std::int32_t HandsUnits = 0;                      // flag: the come-out table shows percentages
};

extern StatsState Stats;

// Zero every table and setting (no defaults).
void ResetStatsState();

// Built-in defaults: the statistics windows' periods.
void SetStatisticsWindowDefaults();
// Built-in defaults: the bankroll graph settings and the first roll number of every seat's
// history, graph blocks per printed page, the Roll Totals background.
void SetBankrollGraphDefaults();

// Graph blocks that fit on a printed page of the given printable height (1/1440 inch).
std::int32_t BankrollGraphsPerPageFor(double printableHeight);

// Every bet slot of every seat may now hold non-zero decision entries in any period: call after
// writing the bet decision tables from outside (opening a game file).
void MarkBetStatisticsChanged();

// Counter arithmetic that never overflows: a count stops at the 32-bit limit (and a losing
// streak at its lowest value), a money sum at the 64-bit limit. The counts of a hand or a
// session need none of it: the roll limit of a session (100,000,000) keeps them far below,
// and a game file that brings more is refused; the all-sessions counts and the money sums
// grow without end and use these.
inline void CountUp(std::int32_t& count)
{
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}
inline void CountDown(std::int32_t& count)
{
    if (count > std::numeric_limits<std::int32_t>::min()) --count;
}
inline void AddSaturated(std::int32_t& total, std::int32_t amount)
{
    std::int32_t sum;
    if (__builtin_add_overflow(total, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    total = sum;
}
inline void AddSaturated(Money& total, Money amount)
{
    Money sum;
    if (__builtin_add_overflow(total, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
    total = sum;
}

// The table's roll counts: the current hand, the current session, all sessions.
inline std::int32_t TableHandRolls() { return Game.RollEventCounts[0]; }
inline std::int32_t TableSessionRolls() { return Game.RollEventCounts[18]; }
inline std::int32_t TableAllRolls() { return Game.RollEventCounts[36]; }

// Seat 0 always, seats 1..8 while a player sits there.
inline bool IsSeatOccupied(SeatIndex seat)
{
    if (seat == 0) return true;
    return seat > 0 && seat < SeatCount && !Game.PlayerNames[static_cast<std::size_t>(seat)].empty();
}
