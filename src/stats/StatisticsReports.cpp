/*
 * Prints the statistics reports through one shared page cursor, the global Printer, with text
 * placed by setting CurrentX and CurrentY. A report first calls BeginStatisticsReport, which asks
 * the user, claims the printer and prints the header, and gives up if that returns false. It then
 * lays out its body and calls EndStatisticsReport, which closes the document and releases the
 * claim. Texts come from the caller or from the Game, Stats, Core and RollTotals globals, and
 * colours from Configure. Blocks side by side are made by remembering a top Y and going back to
 * it, and frames are drawn last, once the text has shown how tall they must be.
 */
#include "stats/StatisticsReports.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "core/WindowPlacement.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "dice/DiceState.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollHistory.h"
#include "stats/BetTrendsViews.h"
#include "stats/RollFrequencies.h"
#include "stats/RollTotals.h"
#include "stats/StatsState.h"
#include "stats/ReportPrinting.h"

// Shared with the bankroll graph printing: Printing is the lock that keeps two printings apart,
// and BankrollGraphsOnPage counts the graph blocks on the open page.
ReportState Reports;

namespace {

// Empty until InstallReportHooks runs, so a hook has to be tested before it is called, as
// SetPointer and GameFileName do.
ReportHooks Hooks;

}  // namespace

namespace reports {

const ReportHooks& InstalledHooks() { return Hooks; }

void SetPointer(bool busy)
{
    if (Hooks.SetBusyPointer) Hooks.SetBusyPointer(busy);
}

// Gives the file name without its folder, or an empty string when no path hook is installed; the
// report header then drops its caption too.
std::string GameFileName()
{
    return Hooks.GameFilePath ? FileNameOfPath(Hooks.GameFilePath()) : std::string();
}

void Font(double points) { Printer.FontSize = points; }
// Takes a palette index, not a colour value. Code that already holds a colour value, such as a
// grid cell's, assigns Printer.ForeColor directly.
void Color(std::int32_t paletteIndex) { Printer.ForeColor = PaletteColor(paletteIndex); }

}  // namespace reports

using namespace reports;

namespace {

constexpr std::int32_t DarkGrey = 8;

// Sign-rule colour of a caption that begins with a number.
std::int32_t SignColorOf(const std::string& text)
{
    // The result is a palette index for Color(). A text starting with -12.50 gets the loss colour,
    // one starting with 3 gets PrintColors[0], and one whose leading number is zero gets 0, the
    // plain ink.
    const double value = LeadingNumber(text);
    if (value < 0) return Configure.PrintLossColor;
    if (value > 0) return Configure.PrintColors[0];
    return 0;
}

}  // namespace

// Replaces the whole set of hooks at once, so a caller that wants to change one must pass the
// others again.
void InstallReportHooks(ReportHooks hooks) { Hooks = std::move(hooks); }


// ---------------------------------------------------------------------------------------
// The report frame.

bool BeginStatisticsReport(const std::string& title, const std::string& gameFileCaption)
{
    // Step 1. No printing starts inside another.
    if (Reports.Printing) return false;
    // Asked before any state changes, so a refusal has nothing to undo.
    if (!ConfirmReadyToPrint()) return false;
    // From here on, a way out must clear this flag and restore the pointer, or later reports would
    // be refused. The failure branch below does it, and EndStatisticsReport does it for a report
    // that started.
    Reports.Printing = true;
    SetPointer(true);

    // Step 3. A page of bankroll graphs that waits for more goes out first; the graphs start
    // their next page afresh.
    if (PrinterDocumentOpen()) {
        EndPrinterDocument();
        Reports.BankrollGraphsOnPage = 0;
    }
    if (!EnsurePrinterDocument(title)) {
        // Pointer and flag are put back before the message, so the program is already in its
        // normal state while the user reads it.
        SetPointer(false);
        Reports.Printing = false;
        ShowPrintProblem("The printer could not be started, so nothing was printed.");
        return false;
    }

    // Steps 4 to 8.
    Printer.FontName = "Arial";
    // Printer is shared by all printing, so pen, colour and font are set outright here and not
    // taken as the last printing left them.
    Printer.DrawWidth = 1;
    Printer.Dotted = false;
    Color(0);
    Font(15);
    PrinterEmptyLine();
    PrinterPrintCentredOnPage(title);
    Font(10);
    PrinterPrintCentredOnPage(ReportDateLine());
    Font(9);
    const std::string file = GameFileName();
    // With no file name an empty text is printed in place of a caption with nothing after it.
    PrinterPrintCentredOnPage(file.empty() ? std::string() : gameFileCaption + file);
    PrinterEmptyLine();
    return true;
}

// Prints the lines first and frames them afterwards, because the height depends on how many
// players are named. The heading, when given, stands inside the box above the list.
void PrintPlayerListBlock(std::int32_t playerMask, double centre, double boxLeft, double boxRight, const std::string& heading)
{
    const double top = Printer.CurrentY;
    if (!heading.empty()) PrinterPrintCentredOn(centre, heading);
    if (playerMask == 0) {
        PrinterPrintCentredOn(centre, "Data for all players");
    } else {
        PrinterPrintCentredOn(centre, "Data for the following players:");
        PrinterEmptyLine();
        // Bit number equals seat number, so bit 0 is unused: a mask of 6 (binary 110) names seats
        // 1 and 2.
        for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
            if ((playerMask & (1 << seat)) != 0) PrinterPrintCentredOn(centre, Game.PlayerNames[Ix(seat)]);
    }
    // Kept so that the cursor can be put just below the text again after the box is drawn; callers
    // go on printing from there.
    const double bottom = Printer.CurrentY;
    PrinterBox(boxLeft, top, boxRight, bottom);
    Printer.CurrentX = 0;
    Printer.CurrentY = bottom;
}

// Must follow each successful BeginStatisticsReport. The document is closed first, then pointer
// and lock are released, and only then is a failure shown, so the message does not appear while
// the printer still counts as busy.
void EndStatisticsReport()
{
    const bool sent = EndPrinterDocument();
    SetPointer(false);
    Reports.Printing = false;
    if (!sent) ShowPrintProblem("The printer reported a failure; the report may not have been printed.");
}

// ---------------------------------------------------------------------------------------
// Bet Results.

void PrintBetResultsReport(const BetResultsReportTexts& t)
{
    if (!BeginStatisticsReport("Kolvarin Bet Results")) return;
    const double W = PrinterPageWidth();
    // The page is laid out in six columns of width G, leaving about 100 units free at the right. A
    // page width of 11000 gives 10900 / 6 = 1816.67, rounded to 1817.
    const double G = std::nearbyint((W - 100) / 6);
    // A zero PrintColors[0] is the plain ink, and is taken to mean that the report prints without
    // colour.
    const bool colour = Configure.PrintColors[0] != 0;
    // Draws at the current Y in the current ink, which is why Color(0) comes before the rules that
    // must be plain.
    auto hline = [](double x1, double x2) { PrinterLine(x1, Printer.CurrentY, x2, Printer.CurrentY, Printer.ForeColor); };

    // Step 5. The period, boxed at the top right.
    const double y0 = Printer.CurrentY;
    PrinterPrintCentredOn(5 * G, t.PeriodName);
    PrinterBox(4 * G, y0, 6 * G, Printer.CurrentY);
    // Step 6. The players, boxed at the top left.
    Printer.CurrentY = y0;
    PrinterPrintCentredOn(G, "Data for the following players:");
    PrinterEmptyLine();
    // This list is written out here and not through PrintPlayerListBlock, so an empty mask leaves
    // only the heading line and not "Data for all players".
    const std::int32_t mask = SeatedPlayersOf(Stats.BetResultsPlayerMask);
    for (SeatIndex s = 1; s <= PlayerSeatCount; ++s)
        if ((mask & (1 << s)) != 0) PrinterPrintCentredOn(G, Game.PlayerNames[Ix(s)]);
    PrinterBox(0, y0, 2 * G, Printer.CurrentY);

    // Steps 7 to 9. The bets, names separated by ", ", wrapped before the right margin.
    PrinterEmptyLine();
    PrinterEmptyLine();
    const double y1 = Printer.CurrentY;
    const std::size_t k = t.Bets.size();
    PrinterPrint(k < 2 ? std::string(" Data for the following bet:")
                       : " Data for the following " + std::to_string(k) + " bets:");
    PrinterEmptyLine();
    for (BetSlot slot : t.Bets) {
        // Slots outside the table bets are passed over, which keeps the index into BetNames in
        // range.
        if (slot < 1 || slot > LastTableBet) continue;
        const std::string item = " " + Core.BetNames[Ix(slot)];
        // The width is tested before printing: if the name would pass W - 200 the line is ended
        // first, so a name is never split.
        if (Printer.CurrentX + PrinterTextWidth(item) > W - 200) PrinterPrint("");
        // The comma belongs in front of the next name, and is left out when the cursor is at the
        // left edge, so a line never starts with one.
        if (Printer.CurrentX > 0) PrinterPrint(",", false);
        PrinterPrint(item, false);
    }
    // Ends the line still open after the last name, so that the box drawn next encloses it.
    PrinterPrint("");
    PrinterBox(0, y1, W - 100, Printer.CurrentY);
    PrinterEmptyLine();

    // Steps 10 and 11. "On the table".
    const double y2 = Printer.CurrentY;
    for (std::size_t r = 0; r < 5; ++r) {
        Color(0);
        hline(2 * G, 0);
        // Caption and value share a row: the caption keeps the line open with false, and the value
        // ends it.
        PrinterPrintCentredOn(0.5 * G, t.BlockCaptions[r], false);
        // Row 0 holds the headings and stays in plain ink; only the values below it are coloured.
        if (r > 0) Color(Configure.PrintColors[0]);
        PrinterPrintCentredOn(1.5 * G, t.BlockValues[r]);
    }
    Color(0);
    // The column rules wait until the rows are printed, since only then is the bottom edge known.
    for (double x : {0.0, G, 2 * G}) PrinterLine(x, y2, x, Printer.CurrentY, Printer.ForeColor);
    hline(2 * G, 0);
    PrinterEmptyLine();

    // Steps 12 and 13. The decisions grid.
    const double y3 = Printer.CurrentY;
    // Column midpoints: column 0 of the page holds the row headings, so the five data columns are
    // centred from 1.5 G to 5.5 G.
    const double centres[5] = {1.5 * G, 2.5 * G, 3.5 * G, 4.5 * G, 5.5 * G};
    for (std::size_t r = 0; r < 12; ++r) {
        Color(0);
        hline(6 * G, 0);
        PrinterPrintCentredOn(0.5 * G, t.RowHeadings[r], false);
        for (std::size_t c = 0; c < 5; ++c) {
            const auto& cell = t.Grid[r][c];
            // Cell colours are complete colour values and bypass the palette. The heading row, and
            // every row when printing without colour, uses plain ink.
            if (r > 0 && colour) Printer.ForeColor = cell.Color;
            else Color(0);
            if (c == 4) {
                if (r > 0) {
                    // The net % takes the colour of the net cell beside it (index 3), so the two
                    // figures of a row match.
                    Printer.ForeColor = r > 0 && colour ? t.Grid[r][3].Color : PaletteColor(0);
                    PrinterPrintCentredOn(centres[c], cell.Text, false);
                }
            } else if (r == 0 && c == 3) {
                // One "Net" heading centred on 5 G spans both the net and the net % columns, which
                // is why column 4 prints nothing in row 0.
                PrinterPrintCentredOn(5 * G, "Net", false);
            } else {
                PrinterPrintCentredOn(centres[c], cell.Text, false);
            }
        }
        // Cells are printed with the line held open; this ends the row and moves down for the
        // next.
        PrinterPrint("");
        Color(0);
    }
    hline(6 * G, 0);
    for (double x : {0.0, G, 2 * G, 3 * G, 4 * G, 6 * G}) PrinterLine(x, y3, x, Printer.CurrentY, Printer.ForeColor);
    // The rule between net and net % starts one text line lower than the others, so it does not
    // cut through the shared "Net" heading.
    PrinterLine(5 * G, y3 + PrinterTextHeight(), 5 * G, Printer.CurrentY, Printer.ForeColor);

    // Step 14.
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// Bet Trends.

void PrintBetTrendsReport(SeatIndex seat)
{
    // Nobody seated: there is no player to print for.
    if (seat < 1 || seat > PlayerSeatCount) return;
    if (!BeginStatisticsReport("Kolvarin Bet Trends")) return;
    // Step 2.
    PrinterEmptyLine();
    PrinterPrint("Player:  " + Game.PlayerNames[Ix(seat)]);
    PrinterPrint("Recent Won / Lost trend for bets actually made (losses shown as negative numbers).");
    PrinterEmptyLine();
    const double y0 = Printer.CurrentY;
    // Step 3.
    const double W = PrinterPageWidth();
    // Three equal columns, cut to whole units: a page width of 11000 gives 10900 / 3 = 3633.33, so
    // 3633.
    const double C = std::trunc(std::nearbyint(W - 100) / 3);
    double x0 = 50;
    // Width set aside for the names, measured on a sample text; names end at x0 + R and the runs
    // stand to the right of it.
    const double R = PrinterTextWidth("Don't Come 10 Odds   ");
    double y1 = y0;
    // Step 4. Bets 1..30, 31..55 and 56..91.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        // The columns hold 30, 25 and then the remaining bets, so their heights differ. y1 keeps
        // the lowest point reached so far, and the frame and dividers use it.
        if (slot == 31 || slot == 56) {
            y1 = std::max(y1, Printer.CurrentY);
            x0 += C;
            Printer.CurrentY = y0;
        }
        const std::string& name = Core.BetNames[Ix(slot)];
        // Right-aligns the name by stepping back its own width from the column's name edge.
        Printer.CurrentX = x0 + R - PrinterTextWidth(name);
        PrinterPrint(name, false);
        const std::int32_t run = BetTrendRun(seat, slot);
        if (run != 0) {
            Color(run < 0 ? Configure.PrintLossColor : Configure.PrintColors[0]);
            Printer.CurrentX += 200;
            // A positive run gets a blank where a negative one has its minus sign, so 3 prints as
            // " 3 " and -3 as "-3 ".
            PrinterPrint((run < 0 ? std::string() : std::string(" ")) + std::to_string(run) + " ");
        } else {
            // A bet without a run still ends its line, so each name keeps a row of its own.
            PrinterPrint("");
        }
        Color(0);
    }
    // Step 5.
    y1 = std::max(y1, Printer.CurrentY);
    // Dividers stand 30 units left of where the second and third columns begin, clear of the text.
    PrinterLine(50 + C - 30, y0, 50 + C - 30, y1, PaletteColor(0));
    PrinterLine(50 + 2 * C - 30, y0, 50 + 2 * C - 30, y1, PaletteColor(0));
    PrinterBox(0, y0, W - 50, y1, PaletteColor(0));
    // Step 6.
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// CheckStacks.

namespace {

// The range prompt; false when cancelled or refused (with its message).
bool AskCheckStacksRange(int& first, int& last)
{
    // The prompt opens with the full register range filled in.
    Messages.PresetText1 = "0";
    Messages.PresetText2 = "99";
    if (AskUser("Enter the beginning and ending checkstacks that you'd like to print\r",
                "Print Range", 302, MbOk | MbCancel | MbNumericInput | MbTwoInputs) == AnswerCancel) return false;
    // The answers come back as amounts scaled by MoneyScale, the first in Game.AmountArg and the
    // second in MessageInputAmount2. Dividing by the scale gives register numbers; a half goes to
    // the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    const std::int64_t a = RoundHalfEven(static_cast<double>(Game.AmountArg) / static_cast<double>(MoneyScale));
    const std::int64_t b = RoundHalfEven(static_cast<double>(Messages.MessageInputAmount2) / static_cast<double>(MoneyScale));
    // Only registers #0..#99 exist.
    if (a < 0 || a > 99 || b < 0 || b > 99) {
        AskUser("The beginning and ending checkstacks must lie between 0 and 99.", "Print Range", 302, MbOk);
        return false;
    }
    // The outputs are written only once both numbers have passed the range test; on a false return
    // they keep the caller's values.
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

}  // namespace

void PrintCheckStacksReport(SeatIndex seat, bool showZero)
{
    if (seat < 1 || seat > PlayerSeatCount) return;
    int first = 0, last = 99;
    // The range is asked before the frame begins, so cancelling here leaves no document open and
    // no lock held.
    if (!AskCheckStacksRange(first, last)) return;
    if (!BeginStatisticsReport("Kolvarin CheckStack values and names for " + Game.PlayerNames[Ix(seat)], "Game File:  "))
        return;
    // Set before the measurements below, because the value column and the page-break test depend
    // on the text size of this font.
    Font(6);
    const double W = PrinterPageWidth();
    const double H = PrinterPageHeight();
    const double valueX = 50 + PrinterTextWidth("99999");
    double y0 = std::nearbyint(Printer.CurrentY);
    Printer.CurrentY = y0;
    // A page break needs a known page height and at least one row below y0; without the second
    // test an empty frame could be printed ahead of the first row.
    for (int reg = first; reg <= last; ++reg) {
        // Rows that would run past the page's foot continue, framed again, on a new page.
        if (H > 0 && Printer.CurrentY + PrinterTextHeight() > H && Printer.CurrentY > y0) {
            // Frames the rows already printed while their page is still current. The next page has
            // no header, so its rows and its frame start at 0.
            PrinterBox(0, y0, W - 50, Printer.CurrentY, PaletteColor(0));
            if (PrintDevice* device = InstalledPrintDevice()) device->NewPage();
            y0 = 0;
            Printer.CurrentX = 0;
            Printer.CurrentY = 0;
        }
        PrinterLine(0, Printer.CurrentY, W - 50, Printer.CurrentY, PaletteColor(0));
        Printer.CurrentX = 50;
        // Registers 1 to 4 have their numbers set off in the win colour; the others are plain.
        Color(reg >= 1 && reg <= 4 ? Configure.PrintColors[0] : 0);
        PrinterPrint(" " + std::to_string(reg) + " ", false);
        const Money value = Game.BetAmounts[Ix(SeatSlotIndex(seat, FirstCheckStack + reg))];
        // A hidden zero leaves just the value column blank; number and name are still printed, so
        // the register keeps its row.
        if (value != 0 || showZero) {
            Printer.CurrentX = valueX;
            Color(value < 0 ? Configure.PrintLossColor : Configure.PrintColors[0]);
            PrinterPrint((value < 0 ? "" : " ") + PlainMoneyText(value) + " ", false);
        }
        Color(0);
        // A fixed position, so names line up whether or not a value was printed before them.
        Printer.CurrentX = 1700;
        // Names are stored register by register with SeatCount entries for each, so the seat is
        // the offset within a register's group. This print also ends the row.
        PrinterPrint(Game.CheckStackNames[Ix(seat + SeatCount * reg)]);
    }
    PrinterBox(0, y0, W - 50, Printer.CurrentY, PaletteColor(0));
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// Hands.

void PrintHandsReport(const HandsReportTexts& t)
{
    if (!BeginStatisticsReport("Kolvarin Hands")) return;
    // Step 2.
    constexpr double M = 500;
    const double W = PrinterPageWidth();
    // C is a quarter of the width between the two margins and H half the page. For a width of
    // 11000 that is C = 10000 / 4 = 2500 and H = 5500.
    const double C = std::trunc(std::nearbyint(W - 1000) / 4);
    const double H = std::trunc(std::nearbyint(W) / 2);
    const std::int32_t figure = Configure.PrintColors[0];
    // Step 3 ends the header; y0 the blocks' top.
    const double y0 = std::nearbyint(Printer.CurrentY);
    Printer.CurrentY = y0;
    // Step 4. The players.
    Color(0);
    PrintPlayerListBlock(SeatedPlayersOf(Stats.HandsPlayerMask), H / 2, M, H - M, std::string());
    PrinterEmptyLine();
    // Bottom of the left-hand block. It is later raised to the bottom of the right-hand block if
    // that is lower, so the table clears both.
    double yT = Printer.CurrentY;
    // Step 5. The period.
    Printer.CurrentY = y0;
    PrinterPrintCentredOn(std::nearbyint(1.5 * H), t.PeriodName);
    PrinterBox(H + M, y0, W - M, Printer.CurrentY, PaletteColor(0));
    PrinterEmptyLine();
    const double y1 = Printer.CurrentY;
    // Step 6. The figures.
    const double xL = std::nearbyint(H + M + (H - 1000) * 0.25), xV = std::nearbyint(H + M + (H - 1000) * 0.75);
    if (t.Period >= 2) {
        // These captions pair with t.Figures purely by position, so a change in the order or
        // number of one must be made in the other.
        for (const char* caption : {"Total hands", "Total rolls", "Most rolls in a hand", "Avg rolls/hand", "Most c/o rolls in a hand",
                                    "Avg c/o rolls/hand", "Most passes in a hand", "Avg passes/hand", "Most misses in a hand",
                                    "Avg misses/hand"})
            PrinterPrintCentredOn(xL, caption);
        Printer.CurrentY = y1;
        Color(figure);
        for (const std::string& v : t.Figures) PrinterPrintCentredOn(xV, v);
    } else {
        // Shorter periods show a single figure, the total rolls, which is element 1 of Figures.
        PrinterPrintCentredOn(xL, "Total rolls");
        Printer.CurrentY = y1;
        Color(figure);
        PrinterPrintCentredOn(xV, t.Figures[1]);
    }
    PrinterBox(H + M, y1, W - M, Printer.CurrentY, Printer.ForeColor);
    PrinterEmptyLine();
    // Step 7.
    yT = std::max(yT, Printer.CurrentY);
    Color(0);
    // Step 8. The come-out table, a column at a time.
    const std::array<const std::array<std::string, 16>*, 4> columns = {&t.RowCaptions, &t.ComeOutRolls, &t.Passes, &t.Misses};
    // Each column restarts at yT and prints the same 15 lines (element 0 and 2 to 15), which is
    // what keeps the rows level across the table.
    for (int k = 1; k <= 4; ++k) {
        const double x = std::nearbyint(C * (k - 0.5) + M);
        Printer.CurrentY = yT;
        const auto& column = *columns[Ix(k - 1)];
        for (int e = 0; e <= 15; ++e) {
            if (e == 1) continue;
            if (k == 1) {
                Color(0);
                // The corner heading is not taken from RowCaptions[0] but follows the units
                // setting: % or #.
                PrinterPrintCentredOn(x, e == 0 ? std::string(Stats.HandsUnits != 0 ? "%" : "#") : column[Ix(e)]);
                continue;
            }
            Color(e == 0 ? 0 : figure);
            PrinterPrintCentredOn(x, column[Ix(e)]);
            // The horizontal rules run the full table width, so they are drawn during one column
            // only: below the heading and below rows 12 and 13.
            if (k == 2 && (e == 0 || e == 12 || e == 13)) PrinterLine(M, Printer.CurrentY, W - M, Printer.CurrentY, PaletteColor(0));
        }
    }
    // Step 9.
    Color(0);
    PrinterBox(M, yT, W - M, Printer.CurrentY, PaletteColor(0));
    for (int k = 1; k <= 3; ++k) PrinterLine(M + k * C, yT, M + k * C, Printer.CurrentY, PaletteColor(0));
    // Step 10.
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// Roll Totals.

void PrintRollTotalsReport(const std::string& periodName, const std::string& totalRollsCaption)
{
    if (!BeginStatisticsReport("Kolvarin Roll Totals")) return;
    // Step 1.
    Font(10);
    // L is the left edge of the chart. It is measured at size 10 while the rows print at size 9,
    // which leaves the captions some room.
    const double L = PrinterTextWidth("B 2000000  ");
    Font(9);
    // RowMap[0] holds the number of rows, not an event; the rows themselves are 1 to n. The clamp
    // keeps the loop inside the tables.
    const int n = std::clamp(RollTotals.RowMap[0], 0, RollTotalsMaxRows);
    const bool colour = Configure.PrintColors[0] != 0;

    // Step 3.
    PrintPlayerListBlock(SeatedPlayersOf(Stats.RollTotalsPlayerMask), L + 1680, L, L + 3360, periodName);
    // Step 4.
    PrinterEmptyLine();
    PrinterEmptyLine();
    const double T = std::nearbyint(Printer.CurrentY);
    // Rows are a fixed 200 units high, so the bottom is known before anything is drawn: 11 rows
    // make a chart 2200 units tall.
    const double B = T + 200.0 * n;

    // Step 5. The vertical caption.
    struct Caption {
        const char* Letters;
        double Offset;
    };
    // A mode outside 0 to 3 falls back to 0, so the caption table is never indexed out of range.
    const int mode = Stats.RollTotalsMode >= 0 && Stats.RollTotalsMode <= 3 ? Stats.RollTotalsMode : 0;
    const Caption captions[4] = {{"NUMBER", 400}, {"COMBINATIONS", 800}, {"COMBINATIONS", 2200}, {"DIE1  DIE2", 100}};
    Printer.CurrentY = T + captions[mode].Offset;
    // Writes the caption downwards, one letter to a line at the left edge; a blank becomes an
    // empty line.
    for (const char* p = captions[mode].Letters; *p != 0; ++p) {
        Printer.CurrentX = 0;
        if (*p == ' ') PrinterEmptyLine();
        else PrinterPrint(std::string(1, *p));
    }

    // Step 6. The rows.
    const Money scale = RollTotals.ScaleMax;
    auto barEnd = [&](float percent) {
        // ScaleMax is the percentage at the right end of the axis, scaled by MoneyScale. With an
        // axis of 20 %, a value of 10 gives 10 * 3345 / 20 = 1672.5, rounded to 1672. A zero scale
        // yields 0 and avoids the division.
        return scale > 0 ? std::nearbyint(static_cast<double>(percent) * 3345.0 * MoneyScale / static_cast<double>(scale)) : 0.0;
    };
    for (int r = 1; r <= n; ++r) {
        const auto i = Ix(r);
        // Taken from the row number and not from the cursor, so the text height cannot make rows
        // drift away from the grid.
        const double y = T + 200.0 * (r - 1);
        Printer.ForeColor = PaletteColor(0);
        PrinterLine(L, y, L + 3360, y);
        PrinterLine(L + 3860, y, L + 8660, y);
        Printer.CurrentY = y;
        // Right-aligned to end 100 units left of the chart edge.
        Printer.CurrentX = L - PrinterTextWidth(RollTotals.RowCaptions[i]) - 100;
        PrinterPrint(RollTotals.RowCaptions[i], false);
        Color(DarkGrey);
        PrinterPrintCentredOn(L + 4460, FormatNumber(RollTotals.TruePercent[i], "#,#.00;-#,#;0"), false);
        Printer.ForeColor = colour ? RollTotals.RowColors[i] : PaletteColor(0);
        PrinterPrintCentredOn(L + 5660, FormatNumber(RollTotals.ActualPercent[i], "#,#.00;-#,#;0"), false);
        PrinterPrintCentredOn(L + 6860, FormatNumber(RollTotals.RowCounts[i], Whole), false);
        // A row may map to something outside the event range; it then shows 0 and the event array
        // is not read.
        const RollEvent e = RollTotals.RowMap[i];
        const std::int32_t since = e >= 0 && e < RollEventCount ? Stats.RollsSinceEvent[Ix(e)] : 0;
        PrinterPrintCentredOn(L + 8060, FormatNumber(since, Whole));
        // The row's ink is kept for the lower bar. The grey probable bar fills y + 30 to y + 100
        // and the actual bar y + 100 to y + 170, so they touch inside the 200-unit row.
        const PrintColor rowColour = Printer.ForeColor;
        PrinterFilledBox(L + 10, y + 30, L + barEnd(RollTotals.TruePercent[i]), y + 100, PaletteColor(DarkGrey));
        PrinterFilledBox(L + 10, y + 100, L + barEnd(RollTotals.ActualPercent[i]), y + 170, rowColour);
    }

    // Steps 7 to 9.
    Color(0);
    PrinterLine(L, B, L + 3360, B);
    PrinterLine(L + 3860, B, L + 8660, B);
    const std::array<std::string, 5> axis = RollTotalsAxisLabels(scale);
    // Four steps of 840 make up the chart's width of 3360, giving five axis lines with a label
    // under each.
    for (int k = 0; k <= 4; ++k) {
        PrinterLine(L + 840 * k, T, L + 840 * k, B);
        Printer.CurrentY = B;
        PrinterPrintCentredOn(L + 840 * k, axis[Ix(k)]);
    }
    // Four columns of 1200 between L + 3860 and L + 8660; the figures above are centred at 600
    // into each, for example L + 4460.
    for (int k = 0; k <= 4; ++k) PrinterLine(L + 3860 + 1200 * k, T, L + 3860 + 1200 * k, B);

    // Step 10. Column captions and the legend.
    Printer.CurrentY = B;
    // The captions are built line by line: prints with false stay on the line and the last one on
    // it moves down, so the order of these calls decides which words share a line.
    PrinterPrintCentredOn(L + 4460, "Probable %", false);
    PrinterPrintCentredOn(L + 5660, "Actual %", false);
    PrinterPrintCentredOn(L + 6860, "# of times", false);
    PrinterPrintCentredOn(L + 8060, "# of rolls");
    // Added under "Probable %" only when skewed dice are in use and the comparison is made against
    // them.
    if (Dice.UseSkewedProbabilities != 0 && Stats.RollTotalsVsSkewed != 0) PrinterPrintCentredOn(L + 4460, "(skewed)", false);
    PrinterPrintCentredOn(L + 6860, "rolled", false);
    PrinterPrintCentredOn(L + 8060, "since last");
    PrinterPrintCentredOn(L + 1680, "PERCENT", false);
    PrinterPrintCentredOn(L + 8060, "appeared");
    PrinterPrintCentredOn(L + 840, "probable", false);
    PrinterPrintCentredOn(L + 2520, "actual", false);
    PrinterPrintCentredOn(L + 6860, totalRollsCaption);
    const double y5 = Printer.CurrentY;
    // Boxes the total just printed by reaching 210 units back up from the line below it.
    PrinterBox(L + 6260, y5 - 210, L + 7460, y5);
    Printer.CurrentY = y5;
    PrinterPrintCentredOn(L + 6860, "Total rolls", false);
    // Legend swatches, centred under "probable" (L + 840) and "actual" (L + 2520) and in the
    // matching bar colours.
    PrinterFilledBox(L + 420, y5 + 100, L + 1260, y5, PaletteColor(DarkGrey));
    PrinterFilledBox(L + 2100, y5 + 100, L + 2940, y5, PaletteColor(Configure.PrintColors[0]));

    // Step 11.
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// Roll Frequencies.

void PrintRollFrequenciesReport(int entry, const std::array<std::string, 6>& captions, const std::array<std::string, 6>& values)
{
    const RollEvent e = RollFrequencyEvent(entry);
    if (!BeginStatisticsReport("Kolvarin Roll Frequencies")) return;
    // Steps 1 and 2.
    PrinterEmptyLine();
    Printer.CurrentX = 0;
    PrinterPrint(std::string("Roll Frequencies for ") + RollFrequencyCaption(entry));
    PrinterEmptyLine();

    // Step 3. Captions right-aligned on D, values two blanks after.
    const double D = PrinterTextWidth("Average # of Rolls to achieve:    ");
    // Stepping back by the caption's width makes the captions end at D, so the values that follow
    // start in line.
    for (int k = 0; k < 6; ++k) {
        Printer.CurrentX = D - PrinterTextWidth(captions[Ix(k)]);
        PrinterPrint(captions[Ix(k)] + "  " + values[Ix(k)]);
    }

    // Steps 4 and 5. The gap table in eight columns of 25.
    PrinterEmptyLine();
    const double Y0 = std::nearbyint(Printer.CurrentY);
    Printer.CurrentY = Y0;
    const double W = std::trunc(std::nearbyint(PrinterPageWidth() - 100) / 8);
    double x0 = 50;
    for (int g = 1; g <= 200; ++g) {
        Printer.CurrentX = x0;
        Color(DarkGrey);
        PrinterPrint(PrintedNumber(std::int64_t{g}), false);
        if (g == 200) {
            // Moves back a little so the plus sign stands close to the 200; the last entry is
            // marked as open-ended.
            Printer.CurrentX -= 50;
            PrinterPrint("+", false);
        }
        // Events below 2 have no gap counts read for them, so the table then shows its numbers
        // alone.
        const std::int32_t count = e >= 2 ? Stats.RollGapHistogram[Ix(RollGapIndex(e, g))] : 0;
        if (count < 1) {
            PrinterEmptyLine();
        } else {
            Color(Configure.PrintColors[0]);
            // The count is set further right as the gap number gets wider: 300 units for one or
            // two digits, 350 for 100 to 199, and 450 for "200+".
            Printer.CurrentX = x0 + (g < 100 ? 300 : g < 200 ? 350 : 450);
            PrinterPrint(PrintedNumber(std::int64_t{count}));
        }
        Color(0);
        // After 25 entries the column is closed and the cursor returns to the top. This happens at
        // 25, 50 and so on to 175, giving seven dividers for eight columns; 200 is left out
        // because no column follows it.
        if (g % 25 == 0 && g < 200) {
            x0 += W;
            const double y = Printer.CurrentY;
            PrinterLine(x0 - 30, Y0, x0 - 30, y);
            PrinterBox(0, Y0, PrinterPageWidth() - 50, y);
            Printer.CurrentY = Y0;
        }
    }
    EndStatisticsReport();
}

// ---------------------------------------------------------------------------------------
// Summary.

void PrintSummaryReport(const SummaryReportTexts& t)
{
    if (!BeginStatisticsReport("Kolvarin Summary")) return;
    constexpr double L = 500;
    // The page between the margins is divided into six units of width u: a width of 11000 gives
    // 10000 / 6 = 1666.67, cut to 1666.
    const double u = std::trunc(std::nearbyint(PrinterPageWidth() - 1000) / 6);
    // Turns a position counted in units into an X. With u = 1666, at(0.75) is 500 + 1249.5 =
    // 1749.5, rounded to 1750.
    auto at = [&](double f) { return std::nearbyint(L + f * u); };
    const double c0_5 = at(0.5), c0_75 = at(0.75), c1_5 = at(1.5), c2_5 = at(2.5), c3_5 = at(3.5), c3_75 = at(3.75),
                 c4_5 = at(4.5), c5 = at(5), c5_5 = at(5.5), c5_75 = L + 5.75 * u;
    auto line = [] { return std::nearbyint(Printer.CurrentY); };
    auto box = [](double x1, double y1, double x2, double y2) { PrinterBox(x1, y1, x2, y2, PaletteColor(0)); };
    const std::int32_t win = Configure.PrintColors[0];

    // Step 0.
    PrinterEmptyLine();
    // Step 1. The player block.
    const double T0 = line();
    Color(0);
    PrinterPrintCentredOn(c0_75, t.PlayerCaption);
    box(L, T0, L + 1.5 * u, Printer.CurrentY);
    const std::int32_t mask = SeatedPlayersOf(Stats.SummaryPlayerMask);
    // With no player in the mask the block is just the caption box.
    if (mask != 0) {
        Printer.CurrentY = Printer.CurrentY;
        PrinterEmptyLine();
        const double T1 = line();
        for (SeatIndex s = 1; s <= PlayerSeatCount; ++s)
            if ((mask & (1 << s)) != 0) PrinterPrintCentredOn(c0_75, Game.PlayerNames[Ix(s)]);
        box(L, T1, L + 1.5 * u, Printer.CurrentY);
    }
    // Step 2. The period.
    Printer.CurrentY = T0;
    PrinterPrintCentredOn(c3_75, t.PeriodName);
    box(L + 3 * u, T0, L + 4.5 * u, Printer.CurrentY);
    // Goes on one line below the top whatever the number of players, since the player list stays
    // in the left columns and the rest is printed to its right.
    Printer.CurrentY = T0 + PrinterTextHeight();
    // Step 3.
    const double T2 = line();
    PrinterPrintCentredOn(c2_5, t.TableTitle);
    Printer.CurrentY = T2;
    PrinterPrintCentredOn(c5, t.PlayerTitle);

    // Step 4. Rolls: values in the win colour whatever their sign.
    const double T3 = line();
    Color(win);
    // Table values, captions and player values are three columns of four lines. Each goes back to
    // T3, so the lines match by position.
    for (const std::string& v : t.TableRolls) PrinterPrintCentredOn(c2_5, v);
    Printer.CurrentY = T3;
    Color(0);
    for (const char* caption : {"Total rolls", "Rolls/hour", "Sim hours", "Total hands"}) PrinterPrintCentredOn(c3_75, caption);
    Printer.CurrentY = T3;
    Color(win);
    // The first player figure holds its line open so that the percentage can stand beside it.
    PrinterPrintCentredOn(c5, t.PlayerRolls[0], false);
    PrinterPrintCentredOn(c5_75, t.Percent);
    for (int k = 1; k < 4; ++k) PrinterPrintCentredOn(c5, t.PlayerRolls[Ix(k)]);
    Color(0);
    box(L + 2 * u, T3, L + 5.5 * u, Printer.CurrentY);
    // Second box around the caption column alone; inside the outer one it separates the table's
    // values from the player's.
    box(L + 3 * u, T3, L + 4.5 * u, Printer.CurrentY);
    PrinterEmptyLine();

    // Steps 5 and 6. Captions, then the values by the sign rule.
    auto section = [&](const std::vector<std::string>& captionTexts, const std::vector<std::string>& valueTexts) {
        // Captions and values are matched by position, so both lists need the same length. The
        // frame's bottom is taken after the values, which are printed last.
        const double top = line();
        Color(0);
        for (const std::string& c : captionTexts) PrinterPrintCentredOn(c3_75, c);
        Printer.CurrentY = top;
        for (const std::string& v : valueTexts) {
            Color(SignColorOf(v));
            PrinterPrintCentredOn(c5, v);
        }
        Color(0);
        box(L + 3 * u, top, L + 5.5 * u, Printer.CurrentY);
        box(L + 3 * u, top, L + 4.5 * u, Printer.CurrentY);
        PrinterEmptyLine();
    };
    section({"Beginning bankroll", "High bankroll", "Low bankroll", "Average bankroll", t.LastBankrollCaption},
            {t.Bankroll.begin(), t.Bankroll.end()});
    section({"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $", t.TheoreticalVigCaption,
             "Comp rate %", "Total comp value $"},
            {t.Comps.begin(), t.Comps.end()});

    // Step 7. The decisions grid.
    const double T6 = line();
    Color(0);
    PrinterPrintCentredOn(c0_5, t.DecisionCaptions[0]);
    // Frames only the heading line across all six units; the two row captions follow below it.
    box(L, T6, L + 6 * u, Printer.CurrentY);
    PrinterPrintCentredOn(c0_5, t.DecisionCaptions[1]);
    PrinterPrintCentredOn(c0_5, t.DecisionCaptions[2]);
    const double centres[5] = {c1_5, c2_5, c3_5, c4_5, c5_5};
    // Works down one column at a time, from heading to count to amount, and goes back to T6 for
    // the next, so the three lines stay level with the captions.
    for (int j = 0; j < 5; ++j) {
        Printer.CurrentY = T6;
        Color(0);
        PrinterPrintCentredOn(centres[j], t.DecisionHeadings[Ix(j)]);
        Color(SignColorOf(t.CountRow[Ix(j)]));
        PrinterPrintCentredOn(centres[j], t.CountRow[Ix(j)]);
        Color(SignColorOf(t.AmountRow[Ix(j)]));
        PrinterPrintCentredOn(centres[j], t.AmountRow[Ix(j)]);
    }
    Color(0);
    const double bottom = Printer.CurrentY;
    // Six boxes side by side, one for the captions and five for the data columns, which also serve
    // as the column rules.
    for (int j = 0; j <= 5; ++j) box(L + j * u, T6, L + (j + 1) * u, bottom);

    // Step 8.
    EndStatisticsReport();
}
