// The Sessions window's two printed reports: the raw data (the included sessions' values in
// framed columns, many to a page) and the histogram with its sliders, class table and
// statistics on one page. Both run to their end within the menu command.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "logs/SessionsFigures.h"
#include "logs/SessionsState.h"
#include "platform/Printer.h"
#include "ui/QtPlatform.h"
#include "ui/logs/LogWindowSupport.h"
#include "ui/logs/frmSessions.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// These measures are in the printer's page units. PlotHeight is 223 steps of 20 units (223 x 20 =
// 4460), the step in which the bar tops are set below, so the two have to change together. At 18
// units a bin, the 9450-unit frame is 525 bins wide.
constexpr double ColumnWidth = 3000;
constexpr double ColumnGap = 200;
constexpr double BinUnits = 18;
constexpr double PlotHeight = 4460;


// Zero gets colour 0, the value both reports also use for frames and plain text.
PrintColor SignColor(double value)
{
    if (value > 0) return PaletteColor(Configure.PrintColors[0]);
    if (value < 0) return PaletteColor(Configure.PrintLossColor);
    return 0;
}

std::string Text(const QLabel* l) { return FromQt(l->text()); }
std::string Text(const QLineEdit* e) { return FromQt(e->text()); }

// The seat goes straight into the path array, so callers first check that it lies in 1 to
// PlayerSeatCount. A log without a path is printed as untitled.
std::string LogFileName(SeatIndex seat)
{
    const std::string& path = Sessions.SessionsLogPaths[At(seat)];
    return path.empty() ? "untitled" : FileNameOfPath(path);
}

}  // namespace

// The values are read again from the log file, record by record; the analysis supplies just the
// number of included sessions. Each record that passes the class filter becomes one row. Rows fill
// a column downwards, then the next column to the right, then a new page.
void frmSessions::mnuPrintRawData_Click()
{
    const SessionsAnalysis& a = Sessions.Analysis;
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (a.IncludedSessionCount < 1 || seat < 1 || seat > PlayerSeatCount) {
        AskUser("There are no sessions selected for printing.", "Sessions Log", 302, 1);
        return;
    }
    // One empty box is enough to recalculate, and the break keeps it to a single recalculation.
    for (QLineEdit* box : {txtValueCount[0], txtValueCount[1], txtSDCount[0], txtSDCount[1]})
        if (box->text().isEmpty()) {
            UpdateSessionsLog(false);
            break;
        }
    // The columns and rows are measured on the printer before anything is sent to it.
    Printer.FontName = "Arial";
    SetPrintFontSize(9);
    // The estimate sets aside the height of five text lines for the report header.
    const double g = std::nearbyint(5 * PrinterTextHeight());
    const double lineHeight = std::nearbyint(PrinterTextHeight());
    // Whole columns that fit: a page 11,000 units wide gives 10,900 / 3000 = 3. In the row count,
    // the max keeps a measured text height of zero from becoming a division by zero.
    const auto columns = static_cast<std::int64_t>(std::nearbyint(PrinterPageWidth() - 100)) / static_cast<std::int64_t>(ColumnWidth);
    const auto rows = static_cast<std::int64_t>(std::nearbyint(PrinterPageHeight() - g)) / static_cast<std::int64_t>(std::max(1.0, lineHeight));
    if (columns < 1 || rows < 1) {
        AskUser("The paper is too small for one column of sessions.\r\rChoose a larger paper size or another printer.",
                "Print Sessions Log Raw Data", 302, 513);
        return;
    }
    const Money perPage = rows * columns;
    // Rounded up to whole pages: 101 sessions at 50 a page give (101 + 49) / 50 = 3. The figure
    // serves the question alone; the printing loop finds its own column and page breaks.
    const Money pages = (a.IncludedSessionCount + perPage - 1) / perPage;
    AskUser("Number of sessions to be printed:  " + std::to_string(a.IncludedSessionCount) + "\r\rThis should result in " +
                std::to_string(pages) + (pages <= 1 ? " page." : " pages.") + "\r\rAre you ready to begin printing?",
            "Print Sessions Log Raw Data", 302, 5126);
    if (Messages.MessageAnswer == AnswerNo) return;

    // No return lies between here and the restore below. The two calls must stay paired, or the
    // wait cursor would remain after printing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = BeginLogPrintout("Sessions Log");
    if (ok) {
        SetPrintFontSize(9);
        // The left margin is as wide as this sample text, measured in the font size just set.
        const double x0 = std::nearbyint(PrinterTextWidth("B -99,999,999  "));
        const double width = PrinterPageWidth(), height = PrinterPageHeight();
        std::int32_t mask = 0;
        // Bit i stands for check box i, so the first and third boxes checked give 1 + 4 = 5.
        for (int i = 0; i < 3; ++i)
            if (chkInclude[At(i)]->isChecked()) mask |= 1 << i;
        // A combo box with nothing selected reports -1, which would be a huge index; it falls back
        // to the first statistic.
        const auto statistic = static_cast<std::size_t>(std::max(0, cmbStat->currentIndex()));
        const std::string title = "Kolvarin Sessions Log for " + Game.PlayerNames[At(seat)];
        const std::string fileLine = "Filename:  " + LogFileName(seat);
        double top = Printer.CurrentY, x = x0;
        int pageNumber = 0;
        // Frames the finished column and draws the divider between its two halves. It captures by
        // reference, so it uses x and top as they are when called, and the caller must first set
        // Printer.CurrentY to the end of the last row.
        const auto closeColumn = [&] {
            PrinterBox(x, top, x + ColumnWidth, Printer.CurrentY, 0);
            PrinterLine(x + 1000, top, x + 1000, Printer.CurrentY, 0);
        };
        SessionsLogReader log;
        // A log that doesn't open skips the loop, but the document is still ended and the error
        // recorded below.
        ok = log.Open(ShownLogPath()) == SessionsLogOpen::Ok;
        SessionRecord r{};
        double rowY = Printer.CurrentY;
        // The counter runs over all records, not just the printed ones, so the printed game number
        // is the session's position in the log and skips numbers where sessions are filtered out.
        for (std::int32_t s = 1; ok && s <= log.Count(); ++s) {
            if (!log.Read(s, r)) {
                ok = false;
                break;
            }
            if (!SessionIncluded(SessionClassOf(r, Sessions.BreakPointLow, Sessions.BreakPointHigh), mask)) continue;
            // The sign of pageNumber tells whether a page is open. Zero or less means one must be
            // started before the next row, and the magnitude is the number of pages done. When
            // page 1 is full it becomes -1, and the start below turns that into 1 - (-1) = 2 and
            // asks for a new sheet; the first page goes from 0 to 1 without one.
            if (pageNumber > 0 && rowY + lineHeight > height) {
                Printer.CurrentY = rowY;
                closeColumn();
                x += ColumnWidth + ColumnGap;
                if (x + ColumnWidth > width) {
                    x = x0;
                    pageNumber = -pageNumber;
                }
                rowY = top;
            }
            if (pageNumber <= 0) {
                pageNumber = 1 - pageNumber;
                if (pageNumber > 1) PrinterNewPage();
                PrintLogReportHeader(title, fileLine);
                top = rowY = Printer.CurrentY;
            }
            Printer.ForeColor = 0;
            // The heading row goes above the first column of a page. Comparing doubles for
            // equality works here because x and rowY were assigned from x0 and top, not calculated
            // anew.
            if (x == x0 && rowY == top) {
                Printer.CurrentY = rowY;
                PrinterPrintCentredOn(x0 + 500, "Game #", false);
                PrinterPrintCentredOn(x0 + 2000, Text(lblRaw[10]), true);
                rowY = Printer.CurrentY;
            }
            PrinterLine(x, rowY, x + ColumnWidth, rowY, 0);
            Printer.CurrentY = rowY;
            Printer.ForeColor = 0;
            PrinterPrintCentredOn(x + 500, std::to_string(s), false);
            const Money value = r[statistic];
            Printer.ForeColor = SignColor(static_cast<double>(value));
            PrinterPrintCentredOn(x + 2000, PlainMoneyText(value), true);
            rowY = Printer.CurrentY;
        }
        // The last column has not been closed by the loop. With no row printed, pageNumber is
        // still 0 and there is nothing to frame.
        Printer.CurrentY = rowY;
        if (pageNumber > 0) closeColumn();
        // The call stands before the && so that the document is ended even when reading the log
        // has failed.
        ok = EndPrinterDocument() && ok;
    }
    QApplication::restoreOverrideCursor();
    if (!ok) RecordError("The raw data could not be printed", ErrDeviceIo, "Print RawData");
}

// The page is built from the top down, each part placed relative to L, the plot's left edge, and
// T, its top. What is drawn later covers what is under it, so shading comes first, then the marks,
// the bars and the frame.
void frmSessions::mnuPrintHistogram_Click()
{
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (Sessions.Analysis.IncludedSessionCount < 1 || seat < 1 || seat > PlayerSeatCount) {
        AskUser("There are no sessions selected for printing.", "Sessions Log", 302, 1);
        return;
    }
    for (QLineEdit* box : {txtValueCount[0], txtValueCount[1], txtSDCount[0], txtSDCount[1]})
        if (box->text().isEmpty()) {
            UpdateSessionsLog(false);
            break;
        }
    if (!ConfirmReadyToPrint()) return;

    const SessionsAnalysis& a = Sessions.Analysis;
    if (!BeginLogPrintout("Sessions Log")) {
        RecordError("No printer could start", ErrDeviceIo, "Print Histogram");
        return;
    }
    // A first print colour of 0 selects black and grey printing: markers and the mean pointer then
    // turn grey instead of taking their own colours.
    const bool colour = Configure.PrintColors[0] != 0;
    const PrintColor grey = PaletteColor(8);
    // Header.
    Printer.ForeColor = 0;
    SetPrintFontSize(15);
    PrinterEmptyLine();
    PrinterPrintCentredOnPage("Kolvarin Sessions Log for " + Game.PlayerNames[At(seat)]);
    SetPrintFontSize(10);
    PrinterPrintCentredOnPage(ReportDateLine());
    SetPrintFontSize(9);
    const double L = std::nearbyint(PrinterTextWidth("B -99,999,999  "));
    PrinterPrintCentredOnPage("Sessions Log File:  " + LogFileName(seat));
    PrinterEmptyLine();

    // The mean's label and pointer.
    const PrintColor meanColour = colour ? PrintColorOfRgb(a.Bins[At(a.MeanBin)].Marker) : 0;
    // A bin's left edge is 18 units per bin from L, so a mean in bin 100 puts the label and
    // pointer at L + 1800.
    const double m = BinUnits * a.MeanBin + L;
    Printer.ForeColor = meanColour;
    PrinterPrintCentredOn(m, "Mean");
    PrinterPrintCentredOn(m, Text(lblCurrent[1]));
    PrinterEmptyLine();
    const double T = std::nearbyint(Printer.CurrentY);
    // Stacked horizontal lines make a filled triangle standing on its point: no width at T, 160
    // units wide at 160 units above it.
    for (int i = 0; i <= 160; ++i) PrinterLine(m + i / 2.0, T - i, m - i / 2.0, T - i, colour ? meanColour : grey);

    // Shading outside the selected range.
    const PrintColor shade = PrintColorOfRgb(0xFF8888);
    const double s0 = a.Sliders[0], s1 = a.Sliders[1];
    // With the sliders in order, both outer parts are shaded: bins 100 and 300 shade up to L +
    // 1799 and from L + 18 x 301 = L + 5418 on. With the sliders crossed, the selection is the two
    // outer parts, and the stretch between them is shaded.
    if (s0 <= s1) {
        PrinterFilledBox(L - 1, T, BinUnits * s0 + L - 1, T + PlotHeight, shade);
        PrinterFilledBox(BinUnits * (s1 + 1) + L, T, L + 9450, T + PlotHeight, shade);
    } else {
        PrinterFilledBox(BinUnits * s0 + L, T, BinUnits * s1 + L, T + PlotHeight, shade);
    }
    // The slider pointers under the plot.
    const double c0 = BinUnits * s0 + L, c1 = BinUnits * s1 + L + 17;
    for (const double c : {c0, c1})
        for (int j = 0; j <= 160; ++j) PrinterLine(c + j / 2.0, T + PlotHeight + j, c - j / 2.0, T + PlotHeight + j, 0);
    // The mean and standard-deviation marks.
    if (a.StdDev > 0) {
        for (int k = 0; k < SessionsBinCount; ++k) {
            const std::int32_t marker = a.Bins[At(k)].Marker;
            if (marker <= 0) continue;
            // Both corners share one x, so the box is a vertical line through the plot.
            PrinterBox(BinUnits * k + L, T, BinUnits * k + L, T + PlotHeight, colour ? PrintColorOfRgb(marker) : grey);
        }
    }
    // The bars, scaled to the modal bar.
    const int w = Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5;
    // At least 1, so an empty mode can't cause a division by zero.
    const double H = static_cast<double>(std::max<Money>(1, a.ModeCount));
    for (int M = 0; M <= SessionsLastBin; M += w) {
        Money n = 0;
        for (int b = M; b < M + w; ++b) n += a.Bins[At(b)].Count;
        if (n <= 0) continue;
        // The bar's top, counted in 20-unit steps down from T. A bar equal to the mode gives 0 and
        // reaches the top; half the mode gives floor(111.5) = 111, so its top is at T + 2220.
        const double h = std::floor(223.0 - 223.0 * static_cast<double>(n) / H);
        // A bar covers w whole bins: M = 10 and w = 5 run from L + 180 to L + 18 x 14 + 17 = L +
        // 269.
        const double x1 = BinUnits * M + L, x2 = BinUnits * (M + w - 1) + L + 17;
        PrinterFilledBox(x1, T + 20 * h, x2, T + PlotHeight, grey);
        PrinterBox(x1, T + 20 * h, x2, T + PlotHeight, 0);
    }
    PrinterBox(L - 1, T - 1, L + 9450, T + PlotHeight, 0);

    // Scale and axis title.
    Printer.ForeColor = 0;
    // The count is multiplied by MoneyScale because FormatMoney takes scaled amounts.
    const std::string top = FormatMoney(a.ModeCount * MoneyScale, "#,#;-#,#;0");
    Printer.CurrentX = L - PrinterTextWidth(top) - 100;
    // Half a text height up, so the label is centred on the plot's top edge; the 0 is set against
    // the bottom edge the same way.
    Printer.CurrentY = T - PrinterTextHeight() / 2;
    PrinterPrint(top);
    Printer.CurrentX = L - PrinterTextWidth("0") - 100;
    Printer.CurrentY = T + PlotHeight - PrinterTextHeight() / 2;
    PrinterPrint("0");
    Printer.CurrentX = 0;
    Printer.CurrentY = T + 2230 - 3 * PrinterTextHeight();
    for (const char* letter : {"#", "S", "E", "S", "S", "I", "O", "N", "S"}) PrinterPrint(letter);

    // The two slider rows.
    Printer.CurrentY = T + 4760;
    // Prints one slider line: label, left box, name, right box. All parts use the y saved at the
    // start, and the final print ends the line, so the next call continues below it.
    const auto row = [&](const std::string& label, const QLineEdit* left, const std::string& name, const QLineEdit* right) {
        const double y = Printer.CurrentY;
        Printer.CurrentX = 0;
        Printer.ForeColor = PaletteColor(Configure.PrintColors[0]);
        PrinterPrint(label, false);
        PrinterBox(L + 1500, y, L + 3000, y + 200, 0);
        Printer.CurrentX = L + 1500;
        Printer.CurrentY = y;
        Printer.ForeColor = SignColor(LeadingNumber(Text(left)));
        PrinterPrint(Text(left) + " ", false);
        Printer.ForeColor = 0;
        // L + 4716 is midway between the outer edges of the two boxes, (1500 + 7932) / 2.
        Printer.CurrentX = L + 4716 - std::floor(std::nearbyint(PrinterTextWidth(name)) / 2);
        PrinterPrint(name, false);
        PrinterBox(L + 6432, y, L + 7932, y + 200, 0);
        Printer.CurrentX = L + 6432;
        Printer.CurrentY = y;
        Printer.ForeColor = SignColor(LeadingNumber(Text(right)));
        PrinterPrint(Text(right) + " ", true);
    };
    row(Text(lblCurrent[15]), txtValueCount[0], Text(lblRaw[10]), txtValueCount[1]);
    row(Text(lblCurrent[16]), txtSDCount[0], Text(lblRaw[9]), txtSDCount[1]);

    // The class table and the statistics block, side by side.
    const double U = Printer.CurrentY + 500;
    const double lineH = PrinterTextHeight();
    Printer.ForeColor = 0;
    // Each entry pairs a heading label with four row labels of the window, so the printed table
    // repeats the texts on screen. Centre is the middle of the 1000-unit cell that begins at Left.
    const struct {
        QLabel* Header;
        std::array<QLabel*, 4>* Rows;
        double Centre, Left;
    } columns[3] = {{lblRaw[3], &Label1, L + 500, L}, {lblRaw[2], &lblSessions, L + 1500, L + 1000},
                    {lblRaw[5], &lblSessionsPct, L + 2500, L + 2000}};
    for (const auto& col : columns) {
        // Every column starts again at U, which keeps the rows level across the table.
        Printer.CurrentY = U;
        PrinterPrintCentredOn(col.Centre, Text(col.Header));
        for (int k = 0; k < 4; ++k) {
            const double y = Printer.CurrentY;
            PrinterBox(col.Left, y, col.Left + 1000, y + 200, 0);
            Printer.CurrentY = y;
            PrinterPrintCentredOn(col.Centre, Text((*col.Rows)[At(k)]));
        }
    }
    Printer.CurrentY = U;
    PrinterPrintCentredOn(L + 3500, Text(lblRaw[4]));
    for (int k = 0; k < 3; ++k) {
        Printer.CurrentX = L + 3500;
        // An unchecked box still prints an empty text, so the line advances and the later marks
        // stay beside their rows.
        PrinterPrint(chkInclude[At(k)]->isChecked() ? "X" : "");
    }
    Printer.CurrentY = U;
    for (int i = 0; i < FigureCount; ++i) {
        const double y = Printer.CurrentY;
        PrinterBox(L + 6432, y, L + 7932, y + 200, 0);
        PrinterBox(L + 7932, y, L + 9432, y + 200, 0);
        Printer.CurrentY = y;
        Printer.ForeColor = 0;
        PrinterPrintCentredOn(L + 7182, Text(Label8[At(i)]), false);
        std::string value = Text(lblCurrent[At(i)]);
        // The advantage's last character is left out of the sign test, and commas are removed
        // below. The text printed is the unchanged value.
        const std::string signText = i == FigAdvantage && !value.empty() ? value.substr(0, value.size() - 1) : value;
        std::string digits;
        for (char ch : signText)
            if (ch != ',') digits.push_back(ch);
        Printer.ForeColor = SignColor(LeadingNumber(digits));
        PrinterPrintCentredOn(L + 8682, value, true);
        // Rows advance by the measured line height, whatever position the print left behind.
        Printer.CurrentY = y + lineH;
    }
    if (!EndPrinterDocument()) RecordError("The histogram could not be printed", ErrDeviceIo, "Print Histogram");
}
