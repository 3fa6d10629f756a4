/*
 * Lays out the payoff tables or the advantage figures on the shared global Printer. The public
 * entry points hand Run a document name, a noun for the failure message and a body function; Run
 * confirms, opens the document, prints the header, calls the body and sends the result. The bodies
 * take no arguments and read the global state directly. Position and colour persist in Printer
 * between calls, so the order of text, line ends and boxes matters: a box takes its bottom edge
 * from wherever CurrentY has got to.
 */
#include "config/pages/PayoffPrint.h"

#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/AdvantageTable.h"
#include "config/pages/ConfigValidation.h"
#include "config/pages/PayoffEditing.h"
#include "config/pages/PayoffRows.h"
#include "config/pages/PrintHeader.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/NumberFormat.h"
#include "core/WindowPlacement.h"
#include "dice/DiceState.h"
#include "platform/Printer.h"
#include "rules/RulesState.h"

namespace {

// A zero leaves the switch and takes palette entry 0, the same one the labels use.
PrintColor SignColor(FigureSign sign)
{
    switch (sign) {
    case FigureSign::Positive: return PaletteColor(Configure.PrintColors[0]);
    case FigureSign::Negative: return PaletteColor(Configure.PrintLossColor);
    case FigureSign::Zero: break;
    }
    return PaletteColor(0);
}

FigureSign SignOf(Money amount)
{
    return amount > 0 ? FigureSign::Positive : amount < 0 ? FigureSign::Negative : FigureSign::Zero;
}

// CurrentY is not set here, so calls with endLine false build up one row and the row's last call
// must pass true. The colour stays set in Printer afterwards.
void TextAt(double x, const std::string& text, PrintColor color, bool endLine = false)
{
    Printer.CurrentX = x;
    Printer.ForeColor = color;
    PrinterPrint(text, endLine);
}

// The plain number form: no grouping, up to four decimals, a blank in front unless negative.
std::string PlainNumber(Money amount) { return (amount < 0 ? "" : " ") + PlainMoneyText(amount); }

// Numerator, "to" or "for", denominator of a record at three places.
void PrintRecord(const PayoffRecord& r, double x, bool plain)
{
    // With Pays 6 and PaysTo 5 the row reads 6 to 5 when ToFlag is not 0, and 11 for 5 when it is
    // 0.
    const Money a = PayoffShownPays(r);
    const auto text = [plain](Money m) { return plain ? PlainNumber(m) : FormatNumberWithCommas(m); };
    TextAt(x, text(a), SignColor(SignOf(a)));
    if (r.ToFlag != 0) TextAt(x + 500, "to", PaletteColor(0));
    else TextAt(x + 500, "for", PaletteColor(Configure.PrintColors[1]));
    TextAt(x + 1000, text(r.PaysTo), SignColor(SignOf(r.PaysTo)), true);
    Printer.ForeColor = PaletteColor(0);
}

double RoundedY() { return std::nearbyint(Printer.CurrentY); }

// A No to the question returns before the busy pointer is touched. If the document does not open,
// the header and body are skipped but the pointer is still restored. SetBusyPointer may be empty.
bool Run(const PayoffPrintContext& context, const char* name, const char* what, void (*body)())
{
    if (!ConfirmReadyToPrint()) return false;
    if (context.SetBusyPointer) context.SetBusyPointer(true);
    bool sent = false;
    if (OpenConfigPrintout(name)) {
        PrintConfigHeader(context.GameFilePath.empty() ? std::string() : "Game File:  " + context.GameFilePath);
        body();
        sent = SendConfigPrintout(what);
    }
    if (context.SetBusyPointer) context.SetBusyPointer(false);
    return sent;
}

void PayoffsBody()
{
    PrinterEmptyLine();
    Printer.FontSize = 6;
    double top = RoundedY();
    TextAt(50, "Bet", PaletteColor(0));
    TextAt(1900, "Payoff", PaletteColor(0));
    TextAt(4050, "Field", PaletteColor(0));
    TextAt(5900, "Payoff", PaletteColor(0), true);
    const double heads = Printer.CurrentY;
    PrinterBox(0, top, 3000, heads, PaletteColor(0));
    PrinterBox(4000, top, 7000, heads, PaletteColor(0));
    top = RoundedY();

    for (int row = 1; row <= PayoffRowCount; ++row) {
        const bool heading = IsPayoffHeadingRow(row);
        TextAt(50, PayoffRowLabel(row), PaletteColor(0), heading);
        // PayoffRowRecord gives nullptr for a heading, so the row must be skipped before the
        // dereference below; its label has already ended the line.
        if (heading) continue;
        PrintRecord(*PayoffRowRecord(row), 1500, true);
    }
    PrinterBox(0, top, 3000, Printer.CurrentY, PaletteColor(0));

    // Goes back up so that Field row 1 stands level with the first payoff row. The left box has to
    // be drawn before this, while CurrentY still marks its bottom.
    Printer.CurrentY = top;
    for (int n = 1; n <= 21; ++n) {
        TextAt(4050, FieldRowLabel(n), PaletteColor(0));
        PrintRecord(Game.FieldPayoffTable[static_cast<std::size_t>(n)], 5500, false);
    }
    PrinterBox(4000, top, 7000, Printer.CurrentY, PaletteColor(0));
}

void AdvantageBody()
{
    const std::string dice =
        Dice.UseSkewedProbabilities != 0
            ? "Probability File:  " + (Dice.ProbabilityFilePath.empty() ? std::string("untitled") : Dice.ProbabilityFilePath)
            : std::string("Figured using true probabilities");
    // The line stays open so that the roll rate lands at the right edge of the same line.
    TextAt(0, dice, PaletteColor(0));
    PrintRightAligned("Sim roll rate/hour:  " + FormatMoney(Rules.RollsPerHour, "0.0###"));
    PrinterEmptyLine();
    Printer.FontSize = 6;
    double top = RoundedY();
    static constexpr const char* Heads[11] = {"Bet",       "EV/Roll",   "StDev/Roll", "EV/Dec",   "StDev/Dec", "EV/Hour",
                                              "Rolls/Dec", "Dec/Roll",  "Dec/Hour",   "Dec/Min",  "Time/Dec"};
    for (int k = 0; k < 11; ++k) TextAt(k == 0 ? 50 : 500.0 + 1000.0 * k, Heads[k], PaletteColor(0), k == 10);
    const double right = PrinterPageWidth() - 50;
    PrinterBox(0, top, right, Printer.CurrentY, PaletteColor(0));
    top = RoundedY();

    // The standard cells stand at 1500, 2500, ... in the order EV/Roll, StDev/Roll, EV/Dec,
    // StDev/Dec, EV/Hour; the decision cells follow from 6500.
    for (BetSlot slot = 1; slot <= LastTableBet; ++slot) {
        TextAt(50, AdvantageRowLabel(slot), PaletteColor(0));
        const AdvantageFigures f = FigureAdvantageOf(slot);
        const auto standard = StandardFigureTexts(f, Rules.RollsPerHour, true);
        const auto misc = MiscFigureTexts(f, Rules.RollsPerHour, 2);
        for (int k = 0; k < 5; ++k) TextAt(1500.0 + 1000.0 * k, standard[k].Text, SignColor(standard[k].Sign));
        // The fifth standard cell starts at 5500, so this group continues at 6500; its last cell,
        // at 10500, ends the row.
        for (int k = 0; k < 5; ++k) TextAt(6500.0 + 1000.0 * k, misc[k].Text, SignColor(misc[k].Sign), k == 4);
        Printer.ForeColor = PaletteColor(0);
    }
    PrinterBox(0, top, right, Printer.CurrentY, PaletteColor(0));
    const double noteTop = RoundedY();
    const std::string note = "These columns given in percent";
    // 4000 is the middle of the box from 1500 to 6500. A width of 2101 halves to 1050.5, is cut to
    // 1050, and the note starts at 2950.
    TextAt(4000 - std::trunc(std::nearbyint(PrinterTextWidth(note)) / 2), note, PaletteColor(0), true);
    PrinterBox(1500, noteTop, 6500, Printer.CurrentY, PaletteColor(0));
}

}  // namespace

bool PrintPayoffTables(const PayoffPrintContext& context) { return Run(context, "Payoffs", "payoff table", PayoffsBody); }

bool PrintAdvantageTable(const PayoffPrintContext& context)
{
    return Run(context, "House Advantage", "advantage table", AdvantageBody);
}

bool PrintAdvantageOrPayoffs(const PayoffPrintContext& context)
{
    return Configure.ConfigTab == PagePayoffs ? PrintPayoffTables(context) : PrintAdvantageTable(context);
}
