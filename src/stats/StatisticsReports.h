// The printed statistics reports and the bankroll graph printout, on the printer page model
// (platform/Printer.h, units of 1/1440 inch).
//
// Every statistics report shares one frame: the "Confirm ready to print?" question, the busy
// pointer, a page of its own (a waiting page of bankroll graphs is sent first), a header of
// title, date and time and game file, and the end of the document. The bankroll printout
// collects several graphs on one page, asks nothing and keeps its document open until the
// page is full. No printing starts inside another.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"

// What the reports need of the program: the busy pointer, the current game file's path, and
// the program's windows around the bankroll printout (remember the active one, show it again).
struct ReportHooks {
    std::function<void(bool busy)> SetBusyPointer;
    std::function<std::string()> GameFilePath;
    std::function<int()> ActiveWindow;             // 0 other, 1 the Bankroll window, 2 the main window
    std::function<void(int window)> ShowWindowAgain;
};
void InstallReportHooks(ReportHooks hooks);

struct ReportState {
    std::int32_t BankrollGraphsOnPage = 0;   // graph blocks on the open page
    bool Printing = false;                   // a report or a graph block is being printed
};
extern ReportState Reports;

// The frame. BeginStatisticsReport returns false, having printed nothing, when the user
// declines, when a printing is already under way, or when no printer could start (which it
// reports). gameFileCaption is "Game file:  " but for the CheckStacks report.
bool BeginStatisticsReport(const std::string& title, const std::string& gameFileCaption = "Game file:  ");
// The block naming the players of the mask (none: "Data for all players"), boxed.
void PrintPlayerListBlock(std::int32_t playerMask, double centre, double boxLeft, double boxRight,
                          const std::string& heading);
// Sends the page; a printer failure is reported. Restores the pointer.
void EndStatisticsReport();

// The Roll Totals report over the tables the window last filled (stats/RollTotals.h).
void PrintRollTotalsReport(const std::string& periodName, const std::string& totalRollsCaption);

// The Roll Frequencies report: the chosen entry (0..87) and the window's six lines, captions
// and values as it shows them.
void PrintRollFrequenciesReport(int entry, const std::array<std::string, 6>& captions,
                                const std::array<std::string, 6>& values);

// The Summary report: every text as the window shows it.
struct SummaryReportTexts {
    std::string PlayerCaption, PeriodName, TableTitle, PlayerTitle, Percent;
    std::array<std::string, 4> TableRolls;     // total rolls, rolls / hour, sim hours, total hands
    std::array<std::string, 4> PlayerRolls;
    std::string LastBankrollCaption;
    std::array<std::string, 5> Bankroll;       // beginning, high, low, average, current
    std::string TheoreticalVigCaption;
    std::array<std::string, 7> Comps;          // lblCompdata(0..6)
    std::array<std::string, 3> DecisionCaptions;          // "Decisions", "Total #", "Total $"
    std::array<std::string, 5> DecisionHeadings;          // "Wagers" .. "Net %"
    std::array<std::string, 5> CountRow, AmountRow;
};
void PrintSummaryReport(const SummaryReportTexts& texts);

// The Bet Results report: the window's texts as it shows them; the grid cells with the text
// colour of their label (used only with colour printing).
struct BetResultsReportTexts {
    struct Cell {
        std::string Text;
        std::int32_t Color = 0;    // canvas colour: red in bits 0-7, green 8-15, blue 16-23
    };
    std::string PeriodName;
    std::vector<BetSlot> Bets;                    // the chosen bets in list order
    std::array<std::string, 5> BlockCaptions;     // "On the table" .. "Last roll $"
    std::array<std::string, 5> BlockValues;       // "Wagers", then the four values
    std::array<std::string, 12> RowHeadings;      // "Decisions" .. "Expctd value $"
    // Row r: wagers, wins, losses, net, net % (row 0 the headings; its net % unused).
    std::array<std::array<Cell, 5>, 12> Grid;
};
void PrintBetResultsReport(const BetResultsReportTexts& texts);

// The Bet Trends report of the seat: every bet's current run in three columns.
void PrintBetTrendsReport(SeatIndex seat);

// The CheckStacks report of the seat (nobody seated: nothing): asks for the first and last
// register, 0..99 (a range outside is refused with a message), then prints a row per register
// with its number, its value (not a zero one unless zero values are displayed) and its name.
void PrintCheckStacksReport(SeatIndex seat, bool showZero);

// The Hands report: the window's period and texts as it shows them.
struct HandsReportTexts {
    StatPeriod Period = 2;
    std::string PeriodName;
    // lblHandTotal, lblTotalRolls, most rolls, avg rolls, most c/o, avg c/o, most passes,
    // avg passes, most misses, avg misses.
    std::array<std::string, 10> Figures;
    // Element 0 the headings, 2..15 the rows (element 1 unused).
    std::array<std::string, 16> RowCaptions, ComeOutRolls, Passes, Misses;
};
void PrintHandsReport(const HandsReportTexts& texts);

// One bankroll graph block of the seat on the open page (a new page gets the short header);
// a full page is sent. PrintBankrollGraph (stats/BankrollHistory.h) comes here.
void PrintBankrollGraphBlock(SeatIndex seat);
// When a game is replaced: offers to print the last graph, then to send a waiting page.
void FinishBankrollAutoPrint();
// Tells how many graphs the open page holds and asks whether to finish printing now (Yes
// and No, No the default); true for Yes.
bool AskToFinishGraphPage();
// Sends the waiting page of graphs (the Bankroll window's "Print &now" answer, the exit).
void SendBankrollGraphPage();
