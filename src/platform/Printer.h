// The printer as the reports see it: one document at a time, pages in units of 1/1440 inch
// from the top-left corner of the printable area, a print position (CurrentX, CurrentY) where
// the next text starts, a font ("Arial" at a point size), a text colour, a line width in
// printer pixels and a solid or dotted line style. A document opens with the first drawing
// and stays open until EndPrinterDocument sends it, so several calls can fill one page.
//
// The engine draws nothing itself: the program installs a device over the window system's
// printer (or a PDF file), tests install one that records what was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A colour as the canvas stores it: red in bits 0-7, green 8-15, blue 16-23.
using PrintColor = std::int32_t;

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Opens a document; false when no printer could start.
    virtual bool StartDocument(const std::string& name) = 0;
    // Ends the document, which sends its pages; false when the printer reported a failure.
    virtual bool EndDocument() = 0;
    virtual void NewPage() = 0;
    // The printable area, 1/1440 inch.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // Text measures in the font, 1/1440 inch.
    virtual double TextWidth(const std::string& font, double points, const std::string& text) const = 0;
    virtual double TextHeight(const std::string& font, double points) const = 0;
    // The text's top-left corner at (x, y).
    virtual void DrawText(double x, double y, const std::string& text, const std::string& font, double points,
                          PrintColor color) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted) = 0;
    // A box between two corners, outlined or filled; a filled box whose corners share an x or
    // a y is a bar as thick as the line width.
    virtual void DrawBox(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted,
                         bool filled) = 0;
};

// Installs the device (the previous one, with an open document, is dropped).
void InstallPrintDevice(std::unique_ptr<PrintDevice> device);
PrintDevice* InstalledPrintDevice();

struct PrinterState {
    double CurrentX = 0;
    double CurrentY = 0;
    std::string FontName = "Arial";
    double FontSize = 9;
    PrintColor ForeColor = 0;
    int DrawWidth = 1;
    bool Dotted = false;
    bool DocumentOpen = false;
    bool Failed = false;            // the last document could not start or be sent
};
extern PrinterState Printer;

// The 16-colour palette of the printed reports (0 black .. 15 white).
PrintColor PaletteColor(std::int32_t index);

// Opens the document when none is open; false (and Printer.Failed) when no printer started.
bool EnsurePrinterDocument(const std::string& name);
// Ends the open document (nothing when none is open); false when sending failed.
bool EndPrinterDocument();
bool PrinterDocumentOpen();
// Starts a new page of the open document; the print position goes to its top-left corner.
void PrinterNewPage();

double PrinterPageWidth();
double PrinterPageHeight();
double PrinterTextWidth(const std::string& text);
// The height of a line of the current font.
double PrinterTextHeight();

// Prints the text at the print position: ending the line moves to x = 0, one line lower;
// otherwise x moves to the end of the text.
void PrinterPrint(const std::string& text, bool endLine = true);
// Ends the current line without printing.
void PrinterEmptyLine();
// A line that would run past the bottom of the page starts the next page (unless the print
// position is still at the top of one).
void PrinterMakeRoomForALine();
// The lines a text printed from x takes so that none runs past the right edge of the page:
// broken after a blank where one lies in reach, else inside the word, never inside a
// character; the blanks at a break are dropped. One line (the text itself) when it fits,
// and at least one character a line whatever the room.
std::vector<std::string> PrinterLinesWithin(double x, const std::string& text);
// Centred on the page: x = (page width - text width, rounded) / 2, truncated.
void PrinterPrintCentredOnPage(const std::string& text, bool endLine = true);
// Centred on x = c: x = c - text width / 2.
void PrinterPrintCentredOn(double centre, const std::string& text, bool endLine = true);

// Lines and boxes in a colour (the current text colour when the colour is -1), with the
// current line width and style. A line leaves the print position at its end point.
void PrinterLine(double x1, double y1, double x2, double y2, PrintColor color = -1);
void PrinterBox(double x1, double y1, double x2, double y2, PrintColor color = -1);
void PrinterFilledBox(double x1, double y1, double x2, double y2, PrintColor color = -1);

// The date line of a report's header: the medium date in the user's locale's form
// (MediumDateText: "19-Dec-26" in English, "19. Dez. 2026" in German), ", " and the time
// hh:mm:ss on the 24-hour clock.
std::string ReportDateLine();

// Forgets the state and drops an open document without sending it (tests, a failed report).
void ResetPrinter();
