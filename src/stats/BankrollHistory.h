// The data behind the bankroll graph: every seat's bankroll after each roll of the current
// page (points 1..525) and of the 525 rolls before it (entries 526..1050, newest at 1050),
// what a full page does (a new page, or a graph that scrolls by one roll), the moving-average
// series of the player shown, the marks that drive the graph's scaling, and the averages.
//
// Entries are reached through BankrollHistoryEntry/SetBankrollHistoryEntry: entries 1..1050
// live in a ring, so that scrolling moves no entries while every entry reads as if shifted.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Types.h"

// History entry 0..1050 of a seat (0..8). Entry 0: the session roll number of point 1, kept
// as a whole Money amount (roll 526 is 5,260,000), as the game file keeps it.
Money BankrollHistoryEntry(SeatIndex seat, int entry);
void SetBankrollHistoryEntry(SeatIndex seat, int entry, Money value);
// The session roll number of point 1 of the seat's page, as a number: what entry 0 holds.
std::int64_t GraphFirstRoll(SeatIndex seat);
// Moving-average series point 0..525 of a seat.
Money MovingAverageSeriesPoint(SeatIndex seat, int point);
void SetMovingAverageSeriesPoint(SeatIndex seat, int point, Money value);

// The graph step of every roll, after settlement and UpdateBankrollMarks(), before the scripts
// and the window updates: a full page turns over or scrolls, every seat 1..8 gets its point,
// the open window's average gets its point, and a full page may print itself.
void RecordBankrollGraphPoint();

// The moving average of the seat's bankroll over `rolls` points (at most 525) ending at the
// page point `position` (0..525). rolls of 0 or less give the session average. Position 0 (no
// point on the page) gives 0 while the session has no older points (fewer than 526 table
// rolls), else walks back from the newest older point. A walk that finds no point of the
// seat's (only points from before the player sat down) gives the session average. A seat
// seated during the page averages only the points made since it sat down.
Money BankrollMovingAverage(SeatIndex seat, int position, std::int32_t rolls);

// BankrollSum / (the seat's session rolls + 1), halves to even: the starting bankroll and the
// bankroll after each of the seat's rolls in the session.
Money SessionAverageBankroll(SeatIndex seat);

// GraphHigh and GraphLow of the seat become its bankroll, widened by the points of the page.
void RecomputeGraphHighLow(SeatIndex seat);

// Rebuilds the whole series of BankrollGraphPlayer and Stats.MovingAverageCaption ("120 roll
// avg", "All rolls avg"), then the player's graph marks. The all-rolls series walks back
// from the newest point; points from before the player sat down repeat the last defined value.
void FillMovingAverageSeries();

// A new session restarts the graph: every entry 0, entry 0 of seats 1..8 is 1, scale 1, top
// 150, no point on the page. The series and the base scale stay as they are.
void RestartBankrollGraph();

// Seat reset and seat move: the seat's history, series and graph marks.
void ResetSeatGraphData(SeatIndex seat);
void SwapSeatGraphData(SeatIndex seatA, SeatIndex seatB);
// The bankroll changed between rolls (ATM): the seat's marks widen to it, or become it while
// the page has no point.
void WidenGraphMarks(SeatIndex seat, Money bankroll);

// The graph window's redraw (rescale non-zero re-centres first) and the automatic printout.
// They do nothing until the windows install them.
void ResetBankrollGraph(std::int32_t rescale);
void PrintBankrollGraph(SeatIndex seat);
void InstallBankrollGraphHooks(std::function<void(std::int32_t)> resetGraph, std::function<void(SeatIndex)> printGraph);
