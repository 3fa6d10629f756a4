/*
 * Sends the editor's script to the printer as one document: heading, file name, then the stored
 * lines. The user confirms first, then the document is opened, and the output works on the shared
 * Printer state, whose font and position must be set before the text they apply to. Success is
 * reported only after the document has ended without a failure.
 */
#include "autobet/editing/ScriptPrint.h"

#include <cmath>
#include <cstdint>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "platform/Printer.h"

namespace {

void PrintLine(double x, const std::string& text)
{
    PrinterMakeRoomForALine();
    Printer.CurrentX = x;
    PrinterPrint(text);
}

}  // namespace

bool PrintEditorScript(const std::string& stamp)
{
    if (!ConfirmReadyToPrint()) return false;
    if (PrinterDocumentOpen()) EndPrinterDocument();
    if (!EnsurePrinterDocument("Auto-Bets")) {
        ShowPrintProblem("The printer could not be started, so nothing was printed.");
        return false;
    }
    Printer.FontName = "Arial";
    Printer.ForeColor = PaletteColor(0);
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;

    Printer.FontSize = 15;
    PrinterPrintCentredOnPage("Kolvarin Auto-Bets");
    Printer.FontSize = 10;
    PrinterPrintCentredOnPage(stamp);
    PrinterEmptyLine();
    const SeatIndex seat = AutoBet.AutoBetEditorPlayer;
    const std::string& path =
        seat >= 0 && seat < SeatCount ? AutoBet.AutoBetFileNames[static_cast<std::size_t>(seat)] : std::string();
    PrinterPrint("Auto-Bet File:  " + (path.empty() ? std::string("untitled") : path));
    PrinterEmptyLine();

    const bool numbered = AutoBetEditor.ShowLineNumbers != 0;
    const double column = numbered ? std::nearbyint(PrinterTextWidth("6666")) : 0;
    // Starting from band 0 means a first line in another band gets a rule above it, while a script
    // wholly in band 0 gets none.
    std::int32_t band = 0;
    const std::int32_t count = LineCount(AutoBetEditor.EditorLines);
    for (std::int32_t i = 1; i <= count; ++i) {
        const ScriptLine& line = AutoBetEditor.EditorLines[static_cast<std::size_t>(i)];
        if (line.Band != band) {
            PrintLine(column, ScriptPrintBandRule);
            band = line.Band;
        }
        // Room is made before the number is printed; left to PrintLine alone, a page change could
        // come between a number and its text.
        PrinterMakeRoomForALine();
        if (numbered) {
            Printer.CurrentX = 0;
            PrinterPrint(" " + std::to_string(i), false);
        }
        PrintLine(column, line.Text);
    }
    if (!EndPrinterDocument()) {
        ShowPrintProblem("The printer reported a failure, so the script may not have been printed.");
        return false;
    }
    return true;
}
