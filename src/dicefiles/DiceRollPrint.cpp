/*
 * Lays the selected rolls out in columns, page by page. PrintDiceRolls runs its checks and
 * questions first, then has the format measured as a sample line whose width becomes the column
 * width, and starts the print job once the user has seen the page estimate. The drawing loop cuts
 * the same format into pieces and steps across the page by the estimated column width. A failure
 * on the way discards the whole job.
 */
#include "dicefiles/DiceRollPrint.h"

#include <cmath>
#include <stdexcept>

#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/DecimalText.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "dicefiles/DiceRollWindowState.h"

namespace {

constexpr std::int32_t Black = 0, Grey = 8;

// Rounds by the current floating-point mode, by default halves to the even number: 2.5 gives 2,
// 3.5 gives 4.
std::int64_t Round(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// The search goes on behind the inserted text, so a replacement is not itself searched again. The
// text to find must not be empty, as an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A number as the printed form writes it: a blank before a number that is not negative.
std::string Printed(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

} // namespace

// The default format gives "9999999 (6.6) 99" and four blanks. The blanks match those
// DiceRollTemplate adds, so the measured column width includes the gap to the next column.
std::string DiceRollMeasuringLine(const std::string& format)
{
    std::string line = LowerCase(TrimBlanks(format));
    ReplaceAll(line, "roll#", "9999999");
    ReplaceAll(line, "die1", "6");
    ReplaceAll(line, "die2", "6");
    ReplaceAll(line, "total", "99");
    return line + "    ";
}

// Rounds up, so a partly filled last page counts: 100 rolls at 45 a page give (100 + 44) / 45 = 3.
// A page that holds nothing gives 0 instead of a division by zero.
std::int64_t DiceRollPrintPages(std::int64_t count, std::int64_t rollsPerPage)
{
    if (rollsPerPage <= 0) return 0;
    return (count + rollsPerPage - 1) / rollsPerPage;
}

// Measures before the job is started, so the printer must be able to answer sizes by then. The
// integer divisions drop columns and lines that fit only in part: with a page width of 12240 and
// columns of 3000, 12140 / 3000 gives 4.
DiceRollPrintEstimate EstimateDiceRollPrint(DiceRollPrinter& printer, const std::string& format, double points,
                                            std::int64_t count)
{
    DiceRollPrintEstimate e;
    e.ColumnWidth = Round(printer.TextWidth(DiceRollMeasuringLine(format), points));
    e.HeaderHeight = Round(3.0 * printer.TextHeight("W", 10.0));
    e.LineHeight = Round(printer.TextHeight("2", points));
    const double W = printer.PageWidth(), H = printer.PageHeight();
    e.ColumnsPerPage = e.ColumnWidth > 0 ? Round(W - 100.0) / e.ColumnWidth : 0;
    e.LinesPerColumn = e.LineHeight > 0 ? Round(H - static_cast<double>(e.HeaderHeight)) / e.LineHeight : 0;
    // Both counts must be above zero; a page smaller than its margin or header can give zero or
    // less. The caller gives up when this is false and does not use Pages then.
    e.Fits = e.ColumnsPerPage > 0 && e.LinesPerColumn > 0;
    e.Pages = DiceRollPrintPages(count, e.ColumnsPerPage * e.LinesPerColumn);
    return e;
}

// Printed brings its own blank, which is why "result in" ends without one: 3 pages read "result in
// 3 pages."
std::string DiceRollPrintQuestion(std::int64_t count, std::int64_t pages)
{
    return "Number of rolls to be printed: " + Printed(count) + "\r\rBased on the options you've selected,\r"
           "this should result in" + Printed(pages) + (pages <= 1 ? " page." : " pages.") +
           "\r\rAre you ready to begin printing?";
}

bool PrintDiceRolls(DiceRollPrinter& printer, const std::string& fontSizeText, const std::string& stamp)
{
    // 1. The stop question.
    if (AskToStopAutomaticPlay()) return false;
    // 2. Checks (the rolls are those of the file as it is on the disk).
    if (DiceRollFileIsOpen() && !CheckDiceRollFileOnDisk("\r\rNothing was printed.")) return false;
    const std::int32_t total = DiceRollFileRollCount();
    if (total == 0 || DiceFiles.DiceRollFilePath.empty()) {
        AskUser("There are no dice rolls to print.", "Print Dice Rolls", 210, 513);
        return false;
    }
    if (CountSelectedDiceRolls() == 0) {
        AskUser("You haven't selected any dice rolls to print.", "Print Dice Rolls", 210, 513);
        return false;
    }
    const std::string format = DiceRollWindow.DiceRollOutputFormat;
    // A format with nothing but "roll#" is refused here too, since it shows no dice.
    if (!FormatShowsDiceRollInfo(format)) {
        AskUser("You must include one or more pieces of dice roll information in your output format, "
                    "such as Die1, Die2, or Total.",
                "Print Dice Rolls", 45, 513);
        return false;
    }
    // 3. The rolls.
    const DiceRollRange range = SelectedDiceRolls();
    const std::int64_t count = range.Count();
    // 4. Renumbering.
    bool renumber = false;
    // Asked only where the answer shows: the format must print roll numbers and the selection must
    // start after roll 1. Rolls 11 to 15 then print as 1 to 5.
    if (FormatShowsRollNumber(format) && range.Low > 1)
        renumber = AskUser("The rolls you've selected do not begin with roll #1.  Would you like to renumber them in the "
                               "output starting with #1?",
                           "Print Dice Rolls", 640, 5126) == AnswerYes;

    // Returns false so that a caller can leave with "return fail(...)". It also serves failures
    // before Start, so Discard must cope with a job that has not begun. The reason goes to
    // LastErrorText, while the user sees a general message.
    auto fail = [&](const std::string& why) {
        printer.Discard();
        Game.LastErrorText = why + ", Error #482\r occurred, at: Dice Roll File Print";
        AskUser("An error has occurred which prevents printing.", "Error", 210, 513);
        return false;
    };
    // 5. The estimate (the print size must be a number).
    const std::string sizeText = TrimBlanks(fontSizeText);
    // One to three digits pass, so "12" is accepted, while "10.5", "-8" and an empty box are
    // refused.
    if (sizeText.empty() || sizeText.find_first_not_of("0123456789") != std::string::npos || sizeText.size() > 3)
        return fail("The print font size is not a number");
    double points = 0;
    ReadDecimal(sizeText, points);
    const DiceRollPrintEstimate e = EstimateDiceRollPrint(printer, format, points, count);
    if (!e.Fits) return fail("The output format is too wide for the page");
    // 6. The question: only No refuses.
    if (AskUser(DiceRollPrintQuestion(count, e.Pages), "Print Dice Roll File", 210, 5126) == AnswerNo) return false;

    // 7. Printing.
    if (!printer.Start()) return fail("No printer is available");
    const double W = printer.PageWidth(), H = printer.PageHeight();
    const std::string tmpl = DiceRollTemplate(format);
    const double header = printer.TextHeight("W", 10.0);
    // Not rounded, unlike the estimate's line height, so the pages printed can differ slightly
    // from the number announced.
    const double rollHeight = printer.TextHeight("2", points);
    const std::string name = FileNameOfPath(DiceFiles.DiceRollFilePath);
    double x = 100.0, y = 0.0, top = 0.0;
    std::int64_t page = 0, j = 0;
    bool newPageDue = false;
    for (std::int32_t i = range.Low; i <= range.High; ++i) {
        // The column is full when the next line would end below the page. The first roll skips
        // this test because y has no meaning until the first page header sets it.
        if (i > range.Low && y + rollHeight > H) {
            x += static_cast<double>(e.ColumnWidth);
            // With a page width of 12240 and columns of 3000, columns start at 100, 3100, 6100 and
            // 9100; a fifth at 12100 would end at 15100, so a new page is due.
            if (x + static_cast<double>(e.ColumnWidth) > W) {
                x = 100.0;
                newPageDue = true;
            }
            // The separator stands 100 units left of the new column. After a wrap to a new page x
            // is back at 100, and no line is drawn on the finished page.
            if (x > 100.0) printer.DrawLine(x - 100.0, H, x - 100.0, top, Black);
            y = top;
        }
        if (i == range.Low || newPageDue) {
            ++page;
            // The first page is drawn on straight after Start; asking for a new page there as well
            // would put an extra one in front.
            if (page >= 2) printer.NewPage();
            printer.PrintText(0, 0, "Kolvarin Dice Roll File:  " + name + "    " + stamp, 10.0, Black);
            printer.PrintText(0, header, "Page " + Printed(page) + " ", 10.0, Black);
            top = 3.0 * header;
            printer.DrawBox(0, top, W - 10.0, H - 10.0, Black);
            y = top;
            newPageDue = false;
        }
        // Rolls are numbered from 1, the bytes from 0.
        const std::uint8_t code = DiceFiles.DiceRollBytes[static_cast<std::size_t>(i - 1)];
        ++j;
        const std::int32_t die1 = DiceRollDie1(code), die2 = DiceRollDie2(code);
        // This also guards the highlight lookup below: with both dice at most 6 the highest index
        // is 6 * 7 + 6 = 48, the last of the 49 elements. Pages already drawn are discarded with
        // the job.
        if (die1 > 6 || die2 > 6) return fail("Roll " + std::to_string(i) + " holds a die value of 7");
        const bool marked = DiceRollWindow.DiceRollHighlights[static_cast<std::size_t>(die2 * 7 + die1)] != 0;
        const std::int32_t color = marked ? Configure.PrintLossColor : Black;
        double at = x;
        // Pieces are set side by side, each moved on by the width of the one before. The roll
        // number stays grey even when the pair is highlighted.
        for (const DiceRollLinePiece& piece : DiceRollLinePieces(tmpl, renumber ? j : i, die1, die2)) {
            printer.PrintText(at, y, piece.Text, points, piece.RollNumber ? Grey : color);
            at += printer.TextWidth(piece.Text, points);
        }
        y += rollHeight;
    }
    if (!printer.Finish()) return fail("The printer reported a failure");
    return true;
}
