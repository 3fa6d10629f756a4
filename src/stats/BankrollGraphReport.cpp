// The bankroll graph printout: graph blocks collected several to a page, the page sent when
// it is full, when the Bankroll window asks, or when a game is replaced.
#include "stats/StatisticsReports.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "rules/MoneyMath.h"
#include "rules/RulesState.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollHistory.h"
#include "stats/ReportPrinting.h"
#include "stats/StatsState.h"

using namespace reports;

namespace {

// A progress notice without buttons; none during Hyper-Drive, whose stop reason it would take.
void Notice(const std::string& text)
{
    if (Game.HyperDriveActive != 0) return;
    AskUser(text, "Bankroll Graph", 310, 0, false);
    YieldToEvents();
}

// The graph's vertical unit of a value: 0..299, 10 units of paper each.
int GraphUnit(Money value)
{
    // Values beyond the band are pinned to its edge, unlike in GraphRow, so that nothing prints
    // outside the 3000 high box. With top 1,150 and scale 1, 1,000 is unit 150, printed 1500 below
    // the box top.
    const Money scale = Stats.BankrollGraphScale > 0 ? Stats.BankrollGraphScale : Dollars(1);
    const double u = std::nearbyint(static_cast<double>(Stats.BankrollGraphTop - value) / static_cast<double>(scale));
    return static_cast<int>(std::clamp(u, 0.0, 299.0));
}

}  // namespace

// Adds one graph block at the printer's current position and leaves the document open for the
// next, until the page holds its number of blocks. The horizontal layout is measured from L: 18
// paper units a point, 525 points making the 9450 width.
void PrintBankrollGraphBlock(SeatIndex seat)
{
    if (Reports.Printing || seat < 0 || seat >= SeatCount) return;
    // Set before the first notice, which yields to events and could let a second print request in.
    // Each way out below has to clear it again.
    Reports.Printing = true;
    // Step 1.
    const int active = InstalledHooks().ActiveWindow ? InstalledHooks().ActiveWindow() : 0;
    // Step 2.
    Notice("Preparing output for printer.");
    // On failure the block count and AutoPrintGraph[1] stay as they were, so
    // FinishBankrollAutoPrint can still offer this graph.
    if (!EnsurePrinterDocument("Kolvarin Bankroll Graph")) {
        CloseModelessMessageBox();
        Reports.Printing = false;
        if (Game.HyperDriveActive == 0) ShowPrintProblem("The printer could not be started, so the bankroll graph was not printed.");
        return;
    }
    if (Stats.BankrollGraphScale <= 0) Stats.BankrollGraphScale = Dollars(1);
    // With the Bankroll window closed nobody has kept the band on the bankroll: it is fitted
    // as the window would fit it when it opens.
    if (Stats.BankrollWindowOpen == 0) {
        // AdjustBankrollGraph works on the shown player, so this seat is put in its place for the
        // call and the shown one restored. The scale and top it figured remain in Stats.
        const SeatIndex shown = Stats.BankrollGraphPlayer;
        Stats.BankrollGraphPlayer = seat;
        AdjustBankrollGraph(-1);
        Stats.BankrollGraphPlayer = shown;
    }

    // Step 3.
    Printer.FontName = "Arial";
    // The font has to be set before L is measured, as L is the width of the left margin that holds
    // the scale labels.
    Color(0);
    Font(9);
    const double L = PrinterTextWidth("B -10,000,000  ");
    // Step 4.
    if (Reports.BankrollGraphsOnPage == 0) {
        // Only the first block of a page gets the heading; a later one continues where the
        // previous block left the cursor.
        Printer.CurrentX = 0;
        Printer.CurrentY = 0;
        Font(15);
        PrinterEmptyLine();
        PrinterPrintCentredOnPage("Kolvarin");
        Font(10);
        PrinterPrintCentredOnPage(ReportDateLine());
        PrinterEmptyLine();
    }
    // Step 5.
    Font(9);
    PrinterEmptyLine();
    Printer.CurrentX = L;
    PrinterPrint("Player:  " + Game.PlayerNames[Ix(seat)] + "      ", false);
    const std::string file = GameFileName();
    const std::string fileText = file.empty() ? std::string() : "Game file:  " + file;
    // Right-aligned to the graph box by starting one text width before its right edge.
    Printer.CurrentX = L + 9450 - PrinterTextWidth(fileText);
    PrinterPrint(fileText);

    // Step 6.
    const char* marks = "#,#.##;-#,#.##;0";
    Printer.CurrentX = L;
    auto mark = [&](const char* caption, Money value) {
        Color(0);
        PrinterPrint(caption, false);
        Color(value < 0 ? Configure.PrintLossColor : Configure.PrintColors[0]);
        PrinterPrint(FormatMoney(value, marks), false);
    };
    mark("High:  ", Game.HighBankroll[Ix(StatColumn(seat, 2))]);
    mark("  Current:  ", Game.Bankroll[Ix(seat)]);
    mark("  Low:  ", Game.LowBankroll[Ix(StatColumn(seat, 2))]);
    // The last mark may have left the loss colour set.
    Color(0);
    const std::int32_t rolls = TableSessionRolls();
    // A rate of 0 prints 0 hours instead of dividing by it; 250 rolls at 100 an hour are 2.5.
    const double rate = Rules.RollsPerHour > 0 ? MoneyToDouble(Rules.RollsPerHour) : 0;
    const std::string rollText = FormatNumber(rolls, Whole) + " rolls @ " + GeneralMoney(Rules.RollsPerHour) + " rolls/hr = " +
                                 FormatNumber(rate > 0 ? rolls / rate : 0, "#,#.0###;-#;0") + " sim hrs";
    Printer.CurrentX = L + 9450 - PrinterTextWidth(rollText);
    PrinterPrint(rollText);

    // Step 7. The graph box.
    const double G = std::nearbyint(Printer.CurrentY + std::trunc(std::nearbyint(PrinterTextHeight()) / 2));
    PrinterBox(L, G, L + 9450, G + 3000);
    // Step 8. The scale.
    Font(7);
    const double half7 = PrinterTextHeight() / 2;
    // Each 50 units of value take 500 of paper, so seven lines span the box. The first and last
    // lie on its edges and are drawn even with grid lines off. Half the text height centres each
    // label on its line.
    for (int i = 0; i <= 6; ++i) {
        const double y = G + 500.0 * i;
        if (Stats.BankrollGridLines != 0 || i == 0 || i == 6) PrinterLine(L, y, L + 9450, y);
        const std::string label = FormatMoney(Stats.BankrollGraphTop - 50 * i * Stats.BankrollGraphScale, Whole);
        Printer.CurrentX = L - 100 - PrinterTextWidth(label);
        Printer.CurrentY = y - half7;
        PrinterPrint(label);
    }
    // Step 9.
    Font(9);
    // Eight letters, one to a line, start four text heights above the middle of the box and so end
    // up centred on it.
    Printer.CurrentY = G + 1500 - 4 * PrinterTextHeight();
    for (const char* p = "BANKROLL"; *p != 0; ++p) {
        Printer.CurrentX = 0;
        PrinterPrint(std::string(1, *p));
    }
    // Step 10.
    Printer.CurrentY = G + 3100;
    Printer.CurrentX = L + 4725 - std::trunc(PrinterTextWidth("ROLLS") / 2);
    PrinterPrint("ROLLS", false);
    Font(7);
    Printer.CurrentX = L;
    PrinterPrint(FormatNumber(static_cast<double>(GraphFirstRoll(seat)), Whole), false);
    // The number of the page's last column, whether or not the plotted points reach that far.
    const std::string last = FormatNumber(static_cast<double>(GraphFirstRoll(seat) + GraphPagePoints - 1), Whole);
    Printer.CurrentX = L + 9450 - PrinterTextWidth(last);
    PrinterPrint(last);
    // Step 11.
    Font(9);
    // Where the next block will start. It is taken now because the drawing below moves the cursor,
    // and taken again if reference lines add text.
    double N = std::nearbyint(Printer.CurrentY + 400);

    // Step 12. The area against the reference level.
    const int count = std::clamp(Stats.BankrollGraphCount, 0, GraphPagePoints);
    Printer.DrawWidth = 3;
    for (int j = 1; j <= count; ++j) {
        const int p = GraphUnit(BankrollHistoryEntry(seat, j));
        const int r = GraphUnit(Stats.ShowMovingAverage != 0 ? MovingAverageSeriesPoint(seat, j) : Game.BankrollInvested[Ix(seat)]);
        // Style 0 shrinks the box to a mark on the reference level; other styles run it from there
        // to the bankroll.
        const int e = Stats.BankrollGraphStyle == 0 ? r : p;
        // The stripes stand at even points, as in DrawGraphSegment.
        if (Stats.BankrollGraphStyle == 1 && j % 2 == 1) continue;
        // Units count downward, so r > p means the bankroll is above the reference. Equal units
        // take the loss colour.
        PrinterFilledBox(L + 18.0 * j, G + 10.0 * r, L + 18.0 * j, G + 10.0 * e,
                         PaletteColor(r > p ? Configure.PrintColors[0] : Configure.PrintLossColor));
    }
    // Step 13. The bankroll line.
    Printer.DrawWidth = 5;
    Color(Configure.PrintColors[0]);
    if (count >= 1) {
        // The line starts on the left edge of the box, while later points stand at 18 units each.
        // With a single point, the zero-length line is the whole drawing.
        double px = L, py = G + 10.0 * GraphUnit(BankrollHistoryEntry(seat, 1));
        PrinterLine(px, py, px, py);
        for (int j = 2; j <= count; ++j) {
            const double x = L + 18.0 * j, y = G + 10.0 * GraphUnit(BankrollHistoryEntry(seat, j));
            PrinterLine(px, py, x, y);
            px = x;
            py = y;
        }
    }
    // Step 14.
    Printer.DrawWidth = 1;

    // Step 15. The reference lines; a line on the newest point is drawn as on the screen.
    if (Stats.ShowReferenceLines != 0) {
        Printer.Dotted = true;
        Font(7);
        // A roll past the plotted points has no value, so it gets just its vertical line and roll
        // number.
        auto refLine = [&](int roll, Money value, double labelTop, double numberCentre) {
            if (roll <= count) {
                const double y = G + 10.0 * GraphUnit(value);
                PrinterLine(L, y, L + 9432, y);
                Printer.CurrentX = 0;
                Printer.CurrentY = G + labelTop - PrinterTextHeight() / 2;
                PrinterPrint(FormatMoney(BankrollHistoryEntry(seat, roll), Whole));
            }
            PrinterLine(L + 18.0 * roll, G, L + 18.0 * roll, G + 3000);
            Printer.CurrentY = G + 3100;
            PrinterPrintCentredOn(numberCentre, FormatNumber(static_cast<double>(GraphFirstRoll(seat) + roll - 1), Whole));
        };
        // Kept within the page, so the vertical line cannot leave the box.
        const int roll1 = std::clamp(Stats.RefLine1Roll, 1, GraphPagePoints);
        const int roll2 = std::clamp(Stats.RefLine2Roll, 1, GraphPagePoints);
        // The labels sit at 250 and 2750 of the 3000 height and the roll numbers at a quarter and
        // three quarters of the width (2362 and 7087 of 9450), so the two lines' texts stay apart
        // however close their rolls are.
        refLine(roll1, RefLines.Value[0], 250, L + 2362);
        PrinterEmptyLine();
        Printer.CurrentX = 0;
        PrinterPrint("Reference line differences:  ", false);
        PrinterPrint("Rolls:  " + std::to_string(std::abs(roll1 - roll2)) + "    ", false);
        if (roll1 <= count && roll2 <= count) {
            const Money a = BankrollHistoryEntry(seat, roll1), b = BankrollHistoryEntry(seat, roll2);
            PrinterPrint("Bankroll:  " + FormatMoney(a > b ? a - b : b - a, Whole));
        } else {
            PrinterEmptyLine();
        }
        // Must come before the second refLine call, which moves the cursor back up beside the
        // graph.
        N = std::nearbyint(Printer.CurrentY + 400);
        Color(Configure.PrintLossColor);
        refLine(roll2, RefLines.Value[1], 2750, L + 7087);
        Font(9);
        // Left on, the dotted style would carry over into the next block's box and grid.
        Printer.Dotted = false;
    }
    // Step 16.
    Color(0);
    Printer.CurrentX = 0;
    Printer.CurrentY = N;

    // Step 17.
    ++Reports.BankrollGraphsOnPage;
    // A setting of 0 or less counts as one graph a page.
    if (Reports.BankrollGraphsOnPage >= std::max(1, Stats.BankrollGraphsPerPage)) {
        Notice("Sending output to printer.\r\rStandby . . .");
        const bool sent = EndPrinterDocument();
        // Cleared even when sending failed, so the next block begins a new page with its heading.
        Reports.BankrollGraphsOnPage = 0;
        if (!sent && Game.HyperDriveActive == 0) ShowPrintProblem("The printer reported a failure; the bankroll graphs may not have been printed.");
    }
    // Step 18.
    CloseModelessMessageBox();
    // Brings back the window that was active before the notices, if the hooks are installed.
    if (active != 0 && InstalledHooks().ShowWindowAgain) InstalledHooks().ShowWindowAgain(active);
    // Step 19.
    Stats.AutoPrintGraph[1] = TableSessionRolls();
    Reports.Printing = false;
}

// Ends the document with however many blocks it holds. It does not test for an empty page;
// FinishBankrollAutoPrint does so before calling it.
void SendBankrollGraphPage()
{
    Notice("Sending output to printer.");
    EndPrinterDocument();
    Reports.BankrollGraphsOnPage = 0;
    CloseModelessMessageBox();
}

void FinishBankrollAutoPrint()
{
    if (Stats.AutoPrintGraph[0] == 0) return;
    // Printing the last graph may itself fill and send the page. The count is then 0 and the
    // question about finishing is skipped.
    if (Stats.AutoPrintGraph[1] != TableSessionRolls()) {
        if (AskUser("Would you like to print the last graph now?",
                    "Bankroll Graph Auto-Print Active", 310, 0x1406) == AnswerYes) {
            SetPointer(true);
            PrintBankrollGraphBlock(Stats.BankrollGraphPlayer);
            SetPointer(false);
        }
    }
    if (Reports.BankrollGraphsOnPage == 0) return;
    if (!AskToFinishGraphPage()) return;
    SetPointer(true);
    SendBankrollGraphPage();
    SetPointer(false);
}

// Asks only, and sends nothing; No is the default button, which leaves the page open for more
// graphs.
bool AskToFinishGraphPage()
{
    return AskUser(std::to_string(Stats.BankrollGraphsPerPage) + " graphs will fit on a page.\rSo far you've sent " +
                       std::to_string(Reports.BankrollGraphsOnPage) +
                       " to the current page.\r\rWould you like to finish printing now?",
                   "Bankroll Graph", 310, MbYes | MbNo | MbPictureQuestion | MbDefaultNo) == AnswerYes;
}
