/*
 * Prints the hot-key table as one printer document, from the user's confirmation to the report of
 * a failure. Each row has its key at the left margin, with its file and description wrapped in a
 * column beside it. The font must be set before that column is measured.
 */
#include "autoplay/HotKeyPrint.h"

#include "autoplay/HotKeys.h"
#include "core/Amounts.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "platform/Printer.h"

namespace {

// The text from x in as many lines as it needs; the first goes on the current line.
void PrintWithin(double x, const std::string& text)
{
    bool first = true;
    for (const std::string& line : PrinterLinesWithin(x, text)) {
        if (!first) PrinterMakeRoomForALine();
        first = false;
        Printer.CurrentX = x;
        PrinterPrint(line);
    }
}

}  // namespace

bool PrintHotKeys(const std::string& stamp)
{
    if (!ConfirmReadyToPrint()) return false;
    // A document still open is ended first, so the hot keys start in one of their own.
    if (PrinterDocumentOpen()) EndPrinterDocument();
    if (!EnsurePrinterDocument("Hot-Keys")) {
        ShowPrintProblem("The printer could not be started, so nothing was printed.");
        return false;
    }
    Printer.FontName = "Arial";
    Printer.FontSize = 10;
    Printer.ForeColor = PaletteColor(0);
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;

    PrinterEmptyLine();
    PrinterPrint("Kolvarin Hot-Keys    " + stamp);
    PrinterEmptyLine();
    // W is a wide letter in a proportional font, so narrower keys stay clear of the column too.
    const double x = PrinterTextWidth("Ctrl W    ");
    for (std::int32_t row = 1; row <= HotKeyCount(); ++row) {
        const HotKeyRow& r = HotKeyAt(row);
        PrinterMakeRoomForALine();
        Printer.CurrentX = 0;
        // The line is left open here, because PrintWithin puts the first part of the file on it.
        PrinterPrint("Ctrl " + r.Key + "    ", false);
        PrintWithin(x, TrimBlanks(r.Path));
        PrinterMakeRoomForALine();
        PrintWithin(x, TrimBlanks(r.Description));
    }
    if (!EndPrinterDocument()) {
        ShowPrintProblem("The printer reported a failure, so the hot keys may not have been printed.");
        return false;
    }
    return true;
}
