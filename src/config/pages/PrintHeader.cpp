/*
 * Opens, heads and closes a configuration printout on the shared Printer, telling the user when
 * starting or ending the document fails.
 */
#include "config/pages/PrintHeader.h"

#include "core/MessageBox.h"
#include "platform/Printer.h"
#include "stats/StatisticsReports.h"

bool OpenConfigPrintout(const std::string& name)
{
    // A document still open is ended first, so this printout does not continue it.
    if (PrinterDocumentOpen()) EndPrinterDocument();
    if (!EnsurePrinterDocument(name)) {
        ShowPrintProblem("The printer could not be started, so nothing was printed.");
        return false;
    }
    Printer.FontName = "Arial";
    Printer.DrawWidth = 1;
    Printer.Dotted = false;
    Printer.ForeColor = PaletteColor(0);
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;
    return true;
}

void PrintConfigHeader(const std::string& leftText)
{
    Printer.FontSize = 15;
    PrinterPrintCentredOnPage("Kolvarin");
    PrinterEmptyLine();
    Printer.FontSize = 10;
    // Given text leaves its line open and the date joins it at the right; without text an empty
    // line goes out before the date.
    if (leftText.empty()) PrinterEmptyLine();
    else PrinterPrint(leftText, false);
    PrintRightAligned(ReportDateLine());
}

void PrintRightAligned(const std::string& text)
{
    Printer.CurrentX = PrinterPageWidth() - PrinterTextWidth(text);
    PrinterPrint(text);
}

bool SendConfigPrintout(const std::string& what)
{
    // Failure shows up only when the document ends, after the page has been laid out, hence the
    // cautious wording.
    if (EndPrinterDocument()) return true;
    ShowPrintProblem("The printer reported a failure, so the " + what + " may not have been printed.");
    return false;
}
