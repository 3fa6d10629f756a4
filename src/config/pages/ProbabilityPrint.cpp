/*
 * Draws the dice table on one page in three blocks over a shared 1600-unit column grid: totals,
 * the outcome diamond and the two die rows. PrintProbabilityTable opens the document, prints the
 * header, takes the cursor height after it as the base h, and places every box and text below it
 * through RowTop. Font size, colour and cursor belong to the shared Printer, so the text helpers
 * set size and position before they print, and a cell puts the colour back afterwards.
 */
#include "config/pages/ProbabilityPrint.h"

#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/PrintHeader.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "core/WindowPlacement.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "platform/Printer.h"

namespace {

constexpr double RowStep = 420, BoxHeight = 380;

// Entry 0 doubles as the colour switch: at 0 the label boxes stay unfilled, and cells with fore 9
// print in palette colour 0.
bool ColourPrinting() { return Configure.PrintColors[0] != 0; }

// Top of a grid row, h the header's bottom: the die rows stand 660 lower than the rule puts them.
double RowTop(int row, double h) { return h + RowStep * (row - 1) + (row >= 12 ? 660 : 0); }

void LabelBox(double left, double right, double top)
{
    // The fill goes down first so that it cannot cover the outline.
    if (ColourPrinting()) PrinterFilledBox(left, top, right, top + BoxHeight, PaletteColor(11));
    PrinterBox(left, top, right, top + BoxHeight, PaletteColor(0));
}

void TextAt(double x, double y, const std::string& text, double points)
{
    Printer.FontSize = points;
    Printer.CurrentX = x;
    Printer.CurrentY = y;
    PrinterPrint(text, false);
}

void PrintProbabilityCell(int column, int row, double h)
{
    int fore = 0, back = 0;
    std::string text = FormatProbabilityCell(column, row, Configure.ProbabilityDisplayMode, Dice.RollsOutOf, fore, back);
    Printer.ForeColor = fore == 9 ? PaletteColor(Configure.PrintColors[0])
                        : fore == 12 ? PaletteColor(Configure.PrintLossColor)
                                     : PaletteColor(0);
    // The measured width depends on the font size, so the size is set before the loop that cuts
    // characters off the end. The limit of 880 is the 960-wide value box less the 80 units of
    // indent.
    Printer.FontSize = 10;
    while (!text.empty() && PrinterTextWidth(text) >= 880) text.pop_back();
    // Column 2 gives 2280: left edge 1600, 600 of label box, 80 of indent.
    Printer.CurrentX = 1600.0 * column - 920;
    Printer.CurrentY = RowTop(row, h) + 70;
    PrinterPrint(text, false);
    Printer.ForeColor = PaletteColor(0);
}

std::string ModeLine(const std::string& rollsOutOfText)
{
    // The cells take their count from Dice.RollsOutOf but this line quotes the caller's text, so
    // the two must agree when printing starts.
    switch (Configure.ProbabilityDisplayMode) {
    case 1: return "Shown as +/- from true percentages";
    case 2: return "Shown as number of rolls out of " + rollsOutOfText;
    case 3: return "Shown as +/- from true number of rolls out of " + rollsOutOfText;
    default: return "Shown as percentages";
    }
}

}  // namespace

bool PrintProbabilityTable(const std::string& rollsOutOfText)
{
    if (!ConfirmReadyToPrint()) return false;
    if (!OpenConfigPrintout("Probability Table")) return false;

    // Header.
    PrintConfigHeader("Probability File:  " +
                      (Dice.ProbabilityFilePath.empty() ? std::string("untitled") : Dice.ProbabilityFilePath));
    PrinterPrint(ModeLine(rollsOutOfText));
    PrinterEmptyLine();
    const double h = std::nearbyint(Printer.CurrentY);

    // Totals column.
    for (int t = 2; t <= 12; ++t) {
        const double y = RowTop(t - 1, h);
        LabelBox(0, 600, y);
        TextAt(t <= 9 ? 140 : 40, y + 40, PrintedNumber(static_cast<std::int64_t>(t)), 12);
        Printer.FontSize = 10;
        PrinterBox(600, y, 1560, y + BoxHeight, PaletteColor(0));
        PrintProbabilityCell(1, t - 1, h);
    }
    // Outcome columns, down the diagonal from the row of total c.
    for (int c = 2; c <= 7; ++c)
        for (int row = c - 1; row <= 13 - c; ++row) {
            // Column 2 has 11 rows, column 3 has 9, and so on to 1 for column 7: 36 outcomes in
            // all.
            const double y = RowTop(row, h), left = 1600.0 * (c - 1);
            LabelBox(left, left + 600, y);
            TextAt(left + 160, y + 60,
                   std::to_string(OutcomeDie1(c, row)) + "." + std::to_string(OutcomeDie2(c, row)), 10);
            PrinterBox(left + 600, y, left + 1560, y + BoxHeight, PaletteColor(0));
            PrintProbabilityCell(c, row, h);
        }
    // Die rows.
    for (int row = 12; row <= 13; ++row) {
        const double y = RowTop(row, h);
        LabelBox(0, 1560, y);
        TextAt(280, y + 40, row == 12 ? "1st Die" : "2nd Die", 12);
        Printer.FontSize = 10;
        for (int face = 1; face <= 6; ++face) {
            const double left = 1600.0 * face;
            LabelBox(left, left + 600, y);
            TextAt(left + 200, y + 70, PrintedNumber(static_cast<std::int64_t>(face)), 10);
            PrinterBox(left + 600, y, left + 1560, y + BoxHeight, PaletteColor(0));
            // Cell column 1 holds the totals, so face 1 belongs to column 2.
            PrintProbabilityCell(face + 1, row, h);
        }
    }
    return SendConfigPrintout("probability table");
}
