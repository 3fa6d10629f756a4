// Printing the selected rolls of the open dice roll file: one line per roll through the
// output format, down as many columns as fit across the page, page after page under a
// three-line header inside a frame, after a page estimate the user confirms. The drawing
// goes through a printer the window supplies; every position is in 1/1440 inch.
#pragma once

#include <cstdint>
#include <string>

// The printer's operations. Colours are numbers of the 16-colour basic palette.
class DiceRollPrinter {
public:
    virtual ~DiceRollPrinter() = default;
    virtual bool Start() = 0;                  // false: no printer could start
    virtual double PageWidth() = 0;            // printable area
    virtual double PageHeight() = 0;
    virtual double TextWidth(const std::string& text, double points) = 0;
    virtual double TextHeight(const std::string& text, double points) = 0;
    virtual void PrintText(double x, double y, const std::string& text, double points, std::int32_t color) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
    virtual void NewPage() = 0;
    virtual bool Finish() = 0;                 // the pages go to the printer; false on failure
    virtual void Discard() = 0;                // a failed job: nothing of it is printed
};

// The measuring line of a format: "roll#" as "9999999", the dice as "6", the total as "99".
std::string DiceRollMeasuringLine(const std::string& format);

// The page estimate from the page geometry.
struct DiceRollPrintEstimate {
    std::int64_t ColumnWidth = 0;      // CW
    std::int64_t HeaderHeight = 0;     // HH
    std::int64_t LineHeight = 0;       // LH
    std::int64_t ColumnsPerPage = 0;
    std::int64_t LinesPerColumn = 0;
    std::int64_t Pages = 0;
    bool Fits = false;                 // at least one line in one column
};
DiceRollPrintEstimate EstimateDiceRollPrint(DiceRollPrinter& printer, const std::string& format, double points,
                                            std::int64_t count);
std::int64_t DiceRollPrintPages(std::int64_t count, std::int64_t rollsPerPage);
// "Number of rolls to be printed: " ... "Are you ready to begin printing?"
std::string DiceRollPrintQuestion(std::int64_t count, std::int64_t pages);

// The Print button: the stop question, the checks (the open file as it is on the disk first:
// CheckDiceRollFileOnDisk), the renumbering question, the estimate and the question, then the
// pages. fontSizeText is the print font box's text; stamp the
// date and time of the header. Returns true when the job was sent to the printer.
bool PrintDiceRolls(DiceRollPrinter& printer, const std::string& fontSizeText, const std::string& stamp);
