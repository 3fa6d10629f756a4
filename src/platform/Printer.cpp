/*
 * Prints through one installed device and one shared Printer state, whose font, colour and current
 * position the calls read and move on. EnsurePrinterDocument has to open a document before
 * anything is drawn; without one, or without a device, drawing is skipped but the position still
 * moves. Measuring needs only a device and gives 0 when there is none. Starting and ending a
 * document both record in Printer.Failed whether the device accepted it.
 */
#include "platform/Printer.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Platform.h"

PrinterState Printer;

namespace {
std::unique_ptr<PrintDevice> Device;

// Red sits in the lowest byte and blue in the third, so Rgb(0, 0, 128) is 8388608.
constexpr PrintColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr PrintColor Palette[16] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),   Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),   Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
};

// Any negative colour asks for the current ForeColor.
PrintColor ColorOr(PrintColor color) { return color < 0 ? Printer.ForeColor : color; }
}  // namespace

void InstallPrintDevice(std::unique_ptr<PrintDevice> device)
{
    Device = std::move(device);
    // Cleared so that the next EnsurePrinterDocument starts a document on the new device.
    Printer.DocumentOpen = false;
}

PrintDevice* InstalledPrintDevice() { return Device.get(); }

PrintColor PaletteColor(std::int32_t index) { return index >= 0 && index < 16 ? Palette[index] : Palette[0]; }

bool EnsurePrinterDocument(const std::string& name)
{
    if (Printer.DocumentOpen) return true;
    Printer.Failed = Device == nullptr || !Device->StartDocument(name);
    if (Printer.Failed) return false;
    Printer.DocumentOpen = true;
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;
    return true;
}

bool EndPrinterDocument()
{
    if (!Printer.DocumentOpen) return true;
    // Cleared first, so the document counts as closed even when the device reports a failure, and
    // a second call returns true without sending again.
    Printer.DocumentOpen = false;
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;
    const bool sent = Device != nullptr && Device->EndDocument();
    Printer.Failed = !sent;
    return sent;
}

bool PrinterDocumentOpen() { return Printer.DocumentOpen; }

void PrinterNewPage()
{
    if (Device && Printer.DocumentOpen) Device->NewPage();
    Printer.CurrentX = 0;
    Printer.CurrentY = 0;
}

double PrinterPageWidth() { return Device ? Device->PageWidth() : 0; }
double PrinterPageHeight() { return Device ? Device->PageHeight() : 0; }

double PrinterTextWidth(const std::string& text)
{
    return Device ? Device->TextWidth(Printer.FontName, Printer.FontSize, text) : 0;
}

double PrinterTextHeight() { return Device ? Device->TextHeight(Printer.FontName, Printer.FontSize) : 0; }

void PrinterPrint(const std::string& text, bool endLine)
{
    if (Device && Printer.DocumentOpen && !text.empty())
        Device->DrawText(Printer.CurrentX, Printer.CurrentY, text, Printer.FontName, Printer.FontSize, Printer.ForeColor);
    if (endLine) {
        Printer.CurrentX = 0;
        Printer.CurrentY += PrinterTextHeight();
    } else {
        Printer.CurrentX += PrinterTextWidth(text);
    }
}

void PrinterEmptyLine() { PrinterPrint(std::string(), true); }

void PrinterMakeRoomForALine()
{
    // A position at the top of a page stays there, or a line taller than the page would ask for
    // page after page. CurrentX is kept, unlike in PrinterNewPage.
    if (Printer.CurrentY + PrinterTextHeight() <= PrinterPageHeight() || Printer.CurrentY <= 0) return;
    if (Device && Printer.DocumentOpen) Device->NewPage();
    Printer.CurrentY = 0;
}

std::vector<std::string> PrinterLinesWithin(double x, const std::string& text)
{
    const double room = PrinterPageWidth() - x;
    // Bytes of the form 10xxxxxx carry on a UTF-8 character, so stepping over them keeps a cut
    // from falling inside one.
    const auto nextCharacter = [&](std::size_t at) {
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
        return at;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && PrinterTextWidth(text.substr(start)) > room) {
        // The most whole characters that fit, one at least.
        std::size_t end = nextCharacter(start);
        for (std::size_t next = end; next < text.size(); end = next) {
            next = nextCharacter(end);
            if (PrinterTextWidth(text.substr(start, next - start)) > room) break;
        }
        // Back to the last blank in reach, when the line keeps something before it.
        std::size_t cut = end, resume = end;
        // With room for 4 characters of equal width, "aaa bbb" fits up to "aaa ", so end is 4. The
        // blank at 3 becomes the cut, resume steps past it, and the lines are "aaa" and "bbb".
        if (text[end] != ' ') {
            const std::size_t blank = text.rfind(' ', end);
            if (blank != std::string::npos && blank > start) cut = resume = blank;
        }
        while (cut > start && text[cut - 1] == ' ') --cut;
        while (resume < text.size() && text[resume] == ' ') ++resume;
        // When only blanks stand before the cut, the piece up to end is taken as it is, so start
        // moves on in each round and the loop ends.
        lines.push_back(text.substr(start, (cut > start ? cut : end) - start));
        start = cut > start ? resume : end;
    }
    // An empty text still gives one empty line.
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

void PrinterPrintCentredOnPage(const std::string& text, bool endLine)
{
    // Rounded, halved, then cut to a whole number: a page of 101 and a text of 40.4 give 60.6, 61,
    // 30.5 and at last 30.
    Printer.CurrentX = std::trunc(std::nearbyint(PrinterPageWidth() - PrinterTextWidth(text)) / 2);
    PrinterPrint(text, endLine);
}

void PrinterPrintCentredOn(double centre, const std::string& text, bool endLine)
{
    Printer.CurrentX = centre - PrinterTextWidth(text) / 2;
    PrinterPrint(text, endLine);
}

void PrinterLine(double x1, double y1, double x2, double y2, PrintColor color)
{
    if (Device && Printer.DocumentOpen) Device->DrawLine(x1, y1, x2, y2, ColorOr(color), Printer.DrawWidth, Printer.Dotted);
    Printer.CurrentX = x2;
    Printer.CurrentY = y2;
}

void PrinterBox(double x1, double y1, double x2, double y2, PrintColor color)
{
    if (Device && Printer.DocumentOpen)
        Device->DrawBox(x1, y1, x2, y2, ColorOr(color), Printer.DrawWidth, Printer.Dotted, false);
    Printer.CurrentX = x2;
    Printer.CurrentY = y2;
}

void PrinterFilledBox(double x1, double y1, double x2, double y2, PrintColor color)
{
    if (Device && Printer.DocumentOpen)
        Device->DrawBox(x1, y1, x2, y2, ColorOr(color), Printer.DrawWidth, Printer.Dotted, true);
    Printer.CurrentX = x2;
    Printer.CurrentY = y2;
}

void ResetPrinter()
{
    // The installed device is kept; only the shared state is replaced.
    Printer = PrinterState{};
}

std::string ReportDateLine()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    // With the default date form this reads "27-Dec-26, 22:11:38"; the hours run from 00 to 23.
    return MediumDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + ", " + time;
}
