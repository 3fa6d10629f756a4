#include "stats/BankrollHistory.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"

namespace {

constexpr int RingEntries = 2 * GraphPagePoints;   // entries 1..1050

// Physical place of history entry 1..1050: 1 + ((entry - 1 + head) mod 1050). A scroll moves
// the head by one, which is the same as every entry j taking entry j + 1 and entry 1050 taking
// entry 1; entry 0 is never in the ring.
int HistoryPlace(int entry)
{
    if (entry == 0) return 0;
    int place = entry - 1 + Stats.BankrollHistoryHead;
    if (place >= RingEntries) place -= RingEntries;
    return 1 + place;
}

int SeriesPlace(int point)
{
    if (point == 0) return 0;
    int place = point - 1 + Stats.MovingAverageHead;
    if (place >= GraphPagePoints) place -= GraphPagePoints;
    return 1 + place;
}

Money& History(SeatIndex seat, int entry) { return Stats.BankrollHistoryStore[seat + SeatCount * HistoryPlace(entry)]; }
Money& Series(SeatIndex seat, int point) { return Stats.MovingAverageStore[seat + SeatCount * SeriesPlace(point)]; }

bool ValidSeat(SeatIndex seat) { return seat >= 0 && seat < SeatCount; }

// A queue of the page's points in roll order that keeps only the candidates for its maximum
// (or minimum): the front is the extreme of the points still in the window.
struct ExtremeQueue {
    static constexpr int Capacity = GraphPagePoints + 1;
    std::array<Money, Capacity> Value{};
    std::array<std::int64_t, Capacity> Serial{};
    int Front = 0;
    int Size = 0;

    void Clear() { Front = Size = 0; }
    int Back() const { return (Front + Size - 1) % Capacity; }
    template <class Better>
    void Push(Money value, std::int64_t serial, Better better)
    {
        while (Size > 0 && !better(Value[Back()], value)) --Size;
        const int at = (Front + Size) % Capacity;
        Value[at] = value;
        Serial[at] = serial;
        ++Size;
    }
    void DropBefore(std::int64_t serial)
    {
        while (Size > 0 && Serial[Front] < serial) {
            Front = (Front + 1) % Capacity;
            --Size;
        }
    }
};

// The running page maxima and minima of seats 1..8, so that a scroll widens the marks by the
// page's points without reading them. Serial numbers count the points of the page: point k
// has serial PageBase + k - 1.
struct PageExtremes {
    std::array<ExtremeQueue, SeatCount> High;
    std::array<ExtremeQueue, SeatCount> Low;
    std::int64_t PageBase = 0;
    std::int32_t Count = 0;      // the page points the queues hold

    void Push(SeatIndex seat, Money value, std::int64_t serial)
    {
        High[seat].Push(value, serial, [](Money kept, Money v) { return kept > v; });
        Low[seat].Push(value, serial, [](Money kept, Money v) { return kept < v; });
    }
};
PageExtremes Extremes;

bool ExtremesMatch() { return Stats.GraphExtremesValid != 0 && Extremes.Count == Stats.BankrollGraphCount; }

void RebuildExtremes()
{
    Extremes.PageBase = 0;
    Extremes.Count = std::clamp(Stats.BankrollGraphCount, 0, GraphPagePoints);
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        Extremes.High[seat].Clear();
        Extremes.Low[seat].Clear();
        for (int k = 1; k <= Extremes.Count; ++k) Extremes.Push(seat, History(seat, k), k - 1);
    }
    Stats.GraphExtremesValid = FlagOn;
}

void ClearExtremes()
{
    for (SeatIndex seat = 0; seat < SeatCount; ++seat) {
        Extremes.High[seat].Clear();
        Extremes.Low[seat].Clear();
    }
    Extremes.PageBase = 0;
    Extremes.Count = 0;
    Stats.GraphExtremesValid = FlagOn;
}

std::function<void(std::int32_t)> ResetGraphHook;
std::function<void(SeatIndex)> PrintGraphHook;

// A full page turns into the previous page; the new page starts empty.
void TurnPage(std::int32_t sessionRolls)
{
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        History(seat, 0) = Dollars(sessionRolls);
        Stats.GraphHigh[seat] = Game.Bankroll[seat];
        Stats.GraphLow[seat] = Game.Bankroll[seat];
    }
    // The points of seats 1..8 lie side by side in each place of the ring: point k of the page
    // goes to entry 525 + k for the eight seats at once.
    for (int k = 1; k <= GraphPagePoints; ++k) std::copy_n(&History(1, k), PlayerSeatCount, &History(1, GraphPagePoints + k));
    ClearExtremes();
    Stats.BankrollGraphCount = 0;
    ResetBankrollGraph(0);
}

// A full page scrolls by one roll: point 1 leaves for the older points, 2..525 move down one.
void ScrollPage(std::int32_t sessionRolls)
{
    if (!ExtremesMatch()) RebuildExtremes();

    // Every entry j takes entry j + 1 and entry 1050 takes entry 1: one step of the ring.
    // Entry 525 goes on showing the previous newest point until this roll's point replaces it.
    if (++Stats.BankrollHistoryHead == RingEntries) Stats.BankrollHistoryHead = 0;
    if (++Stats.MovingAverageHead == GraphPagePoints) Stats.MovingAverageHead = 0;
    ++Extremes.PageBase;
    Extremes.Count = GraphPagePoints - 1;

    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        History(seat, GraphPagePoints) = History(seat, GraphPagePoints - 1);
        Series(seat, GraphPagePoints) = Series(seat, GraphPagePoints - 1);
        History(seat, 0) = Dollars(sessionRolls - (GraphPagePoints - 1));

        // The marks: the bankroll, widened by points 1..524.
        Extremes.High[seat].DropBefore(Extremes.PageBase);
        Extremes.Low[seat].DropBefore(Extremes.PageBase);
        const Money bankroll = Game.Bankroll[seat];
        Stats.GraphHigh[seat] = bankroll;
        Stats.GraphLow[seat] = bankroll;
        const ExtremeQueue& high = Extremes.High[seat];
        const ExtremeQueue& low = Extremes.Low[seat];
        if (high.Size > 0) Stats.GraphHigh[seat] = std::max(bankroll, high.Value[high.Front]);
        if (low.Size > 0) Stats.GraphLow[seat] = std::min(bankroll, low.Value[low.Front]);
    }
    // The window redraws while the count still reads 525.
    ResetBankrollGraph(0);
    Stats.BankrollGraphCount = GraphPagePoints - 1;
}

}  // namespace

Money BankrollHistoryEntry(SeatIndex seat, int entry)
{
    if (!ValidSeat(seat) || entry < 0 || entry >= GraphHistoryPoints) return 0;
    return History(seat, entry);
}

void SetBankrollHistoryEntry(SeatIndex seat, int entry, Money value)
{
    if (!ValidSeat(seat) || entry < 0 || entry >= GraphHistoryPoints) return;
    History(seat, entry) = value;
    Stats.GraphExtremesValid = 0;
}

std::int64_t GraphFirstRoll(SeatIndex seat) { return BankrollHistoryEntry(seat, 0) / MoneyScale; }

Money MovingAverageSeriesPoint(SeatIndex seat, int point)
{
    if (!ValidSeat(seat) || point < 0 || point >= GraphSeriesPoints) return 0;
    return Series(seat, point);
}

void SetMovingAverageSeriesPoint(SeatIndex seat, int point, Money value)
{
    if (!ValidSeat(seat) || point < 0 || point >= GraphSeriesPoints) return;
    Series(seat, point) = value;
}

void RecordBankrollGraphPoint()
{
    const std::int32_t sessionRolls = TableSessionRolls();

    // Step 1. The marks follow the bankroll.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        Stats.GraphHigh[seat] = std::max(Stats.GraphHigh[seat], Game.Bankroll[seat]);
        Stats.GraphLow[seat] = std::min(Stats.GraphLow[seat], Game.Bankroll[seat]);
    }

    // Step 2. A full page turns over or scrolls.
    if (Stats.BankrollGraphCount >= GraphPagePoints) {
        Stats.BankrollGraphCount = GraphPagePoints;
        if (Stats.BankrollGraphPlotType == 1) ScrollPage(sessionRolls);
        else TurnPage(sessionRolls);
    } else if (Stats.BankrollGraphCount < 0) {
        Stats.BankrollGraphCount = 0;
    }

    // Step 3. This roll's point for every seat, and the shown average's point. Only a
    // scrolling graph keeps its running maxima and minima up: a page that starts scrolling
    // builds them from its points at its first scroll.
    const bool extremesKept = Stats.BankrollGraphPlotType == 1 && ExtremesMatch();
    const std::int32_t point = ++Stats.BankrollGraphCount;
    const bool averageShown = Stats.BankrollWindowOpen != 0 && Stats.ShowMovingAverage != 0;
    // The point's entries of the eight seats lie side by side.
    Money* entries = &History(0, point);
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) entries[seat] = Game.Bankroll[seat];
    if (extremesKept)
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
            Extremes.Push(seat, Game.Bankroll[seat], Extremes.PageBase + point - 1);
    // Only the shown player's series is ever drawn or printed; choosing another player
    // rebuilds that one's whole series (FillMovingAverageSeries).
    const SeatIndex shown = Stats.BankrollGraphPlayer;
    if (averageShown && shown >= 1 && shown <= PlayerSeatCount)
        Series(shown, point) = BankrollMovingAverage(shown, point, Stats.MovingAverageRolls);
    if (extremesKept) Extremes.Count = point;
    else Stats.GraphExtremesValid = 0;

    // Step 4. A full page prints itself when asked to: a new page once it is full, a scrolling
    // graph once per page of new rolls (not after every roll once the page is full).
    if (point == GraphPagePoints && Stats.AutoPrintGraph[0] != 0) {
        const std::int32_t lastPrinted = Stats.AutoPrintGraph[1] <= sessionRolls ? Stats.AutoPrintGraph[1] : 0;
        if (Stats.BankrollGraphPlotType != 1 || sessionRolls - lastPrinted >= GraphPagePoints) {
            PrintBankrollGraph(Stats.BankrollGraphPlayer);
            Stats.AutoPrintGraph[1] = sessionRolls;
        }
    }
}

Money SessionAverageBankroll(SeatIndex seat)
{
    if (!ValidSeat(seat)) return 0;
    const std::int64_t values = static_cast<std::int64_t>(Game.RollsPlayed[StatColumn(seat, 2)]) + 1;
    if (values <= 1) return Stats.BankrollSum[seat];
    return DivideHalfEven(Stats.BankrollSum[seat], values);
}

Money BankrollMovingAverage(SeatIndex seat, int position, std::int32_t rolls)
{
    if (!ValidSeat(seat) || position < 0 || position > GraphPagePoints) return 0;
    // Step 1 and 2.
    if (rolls > GraphPagePoints) rolls = GraphPagePoints;
    if (rolls <= 0) return SessionAverageBankroll(seat);

    // Only the points made since the seat sat down (its rolls in the session) are its own;
    // the page's points after `position` are newer than the walk.
    const std::int32_t sessionRolls = TableSessionRolls();
    const std::int64_t newer = std::max<std::int64_t>(0, Stats.BankrollGraphCount - position);
    const std::int64_t own = static_cast<std::int64_t>(Game.RollsPlayed[StatColumn(seat, 2)]) - newer;
    const std::int64_t limit = std::min<std::int64_t>(rolls, own);

    // Step 3. Position 0 has no point of the page: the older points, once there are any, and
    // until then no average at all.
    int p = position;
    if (p == 0) {
        if (sessionRolls < GraphPagePoints + 1) return 0;
        p = 2 * GraphPagePoints;
    }
    if (limit <= 0) return SessionAverageBankroll(seat);

    // Step 4. Walk back, from the page into the older points when the session has them. The
    // walk goes by runs of entries that lie one after the other in the store (down to entry 1,
    // or to the ring's first place); the sum is kept in 64 bits while it fits (every bankroll a
    // roll allows does), else in 128.
    std::int64_t sum = 0;
    __int128 wide = 0;
    bool overflowed = false;
    std::int64_t taken = 0;
    while (taken < limit) {
        const int place = HistoryPlace(p);
        const int run = static_cast<int>(std::min<std::int64_t>({limit - taken, p, place}));
        const Money* value = &Stats.BankrollHistoryStore[static_cast<std::size_t>(seat + SeatCount * place)];
        for (int i = 0; i < run; ++i, value -= SeatCount) {
            std::int64_t next = 0;
            if (!overflowed && !__builtin_add_overflow(sum, *value, &next)) {
                sum = next;
            } else {
                if (!overflowed) wide = sum;
                overflowed = true;
                wide += *value;
            }
        }
        taken += run;
        p -= run;
        if (p == 0) {
            if (sessionRolls < GraphPagePoints + 1) break;
            p = 2 * GraphPagePoints;
        }
    }
    // Step 5.
    return overflowed ? DivideHalfEven(wide, taken) : DivideHalfEven(sum, taken);
}

void RecomputeGraphHighLow(SeatIndex seat)
{
    if (!ValidSeat(seat)) return;
    Stats.GraphHigh[seat] = Game.Bankroll[seat];
    Stats.GraphLow[seat] = Game.Bankroll[seat];
    const int count = std::clamp(Stats.BankrollGraphCount, 0, GraphPagePoints);
    for (int k = 1; k <= count; ++k) {
        Stats.GraphHigh[seat] = std::max(Stats.GraphHigh[seat], History(seat, k));
        Stats.GraphLow[seat] = std::min(Stats.GraphLow[seat], History(seat, k));
    }
}

void FillMovingAverageSeries()
{
    const SeatIndex seat = Stats.BankrollGraphPlayer;
    const std::int32_t rolls = Stats.MovingAverageRolls;
    const int count = std::clamp(Stats.BankrollGraphCount, 0, GraphPagePoints);
    if (!ValidSeat(seat)) return;

    if (rolls != 0) {
        // Step 1.
        Stats.MovingAverageCaption = std::to_string(rolls < 0 ? -static_cast<std::int64_t>(rolls) : rolls) + " roll avg";
        for (int i = 1; i <= count; ++i) Series(seat, i) = BankrollMovingAverage(seat, i, rolls);
    } else {
        // Step 2. The running session average, walked back from the newest point: S holds
        // the starting bankroll and every point up to i, D how many values that is.
        Stats.MovingAverageCaption = "All rolls avg";
        __int128 sum = Stats.BankrollSum[seat];
        std::int64_t values = static_cast<std::int64_t>(Game.RollsPlayed[StatColumn(seat, 2)]) + 1;
        Money last = Stats.BankrollSum[seat];
        for (int i = count; i >= 1; --i) {
            if (values >= 1) {
                last = DivideHalfEven(sum, values);
                sum -= History(seat, i);
                --values;
            }
            Series(seat, i) = last;     // before the player sat down: the last defined value
        }
    }
    // Step 3.
    RecomputeGraphHighLow(seat);
}

void RestartBankrollGraph()
{
    Stats.BankrollHistoryStore.fill(0);
    Stats.BankrollHistoryHead = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) History(seat, 0) = Dollars(1);
    Stats.BankrollGraphScale = Dollars(1);
    Stats.BankrollGraphTop = Dollars(150);
    Stats.BankrollGraphCount = 0;
    ClearExtremes();
}

void ResetSeatGraphData(SeatIndex seat)
{
    if (!ValidSeat(seat)) return;
    for (int place = 0; place < GraphHistoryPoints; ++place) Stats.BankrollHistoryStore[seat + SeatCount * place] = 0;
    for (int place = 0; place < GraphSeriesPoints; ++place) Stats.MovingAverageStore[seat + SeatCount * place] = 0;
    Stats.GraphHigh[seat] = 0;
    Stats.GraphLow[seat] = 0;
    Stats.GraphExtremesValid = 0;
}

void SwapSeatGraphData(SeatIndex seatA, SeatIndex seatB)
{
    if (!ValidSeat(seatA) || !ValidSeat(seatB)) return;
    for (int place = 0; place < GraphHistoryPoints; ++place)
        std::swap(Stats.BankrollHistoryStore[seatA + SeatCount * place], Stats.BankrollHistoryStore[seatB + SeatCount * place]);
    for (int place = 0; place < GraphSeriesPoints; ++place)
        std::swap(Stats.MovingAverageStore[seatA + SeatCount * place], Stats.MovingAverageStore[seatB + SeatCount * place]);
    std::swap(Stats.GraphHigh[seatA], Stats.GraphHigh[seatB]);
    std::swap(Stats.GraphLow[seatA], Stats.GraphLow[seatB]);
    Stats.GraphExtremesValid = 0;
}

void WidenGraphMarks(SeatIndex seat, Money bankroll)
{
    if (!ValidSeat(seat)) return;
    if (Stats.BankrollGraphCount == 0) {
        Stats.GraphHigh[seat] = bankroll;
        Stats.GraphLow[seat] = bankroll;
    } else {
        Stats.GraphHigh[seat] = std::max(Stats.GraphHigh[seat], bankroll);
        Stats.GraphLow[seat] = std::min(Stats.GraphLow[seat], bankroll);
    }
}

void ResetBankrollGraph(std::int32_t rescale)
{
    if (ResetGraphHook) ResetGraphHook(rescale);
}

void PrintBankrollGraph(SeatIndex seat)
{
    if (PrintGraphHook) PrintGraphHook(seat);
    else PrintBankrollGraphBlock(seat);
}

void InstallBankrollGraphHooks(std::function<void(std::int32_t)> resetGraph, std::function<void(SeatIndex)> printGraph)
{
    ResetGraphHook = std::move(resetGraph);
    PrintGraphHook = std::move(printGraph);
}
