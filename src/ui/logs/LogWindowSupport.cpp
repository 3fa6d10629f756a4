#include "ui/logs/LogWindowSupport.h"

#include <QWidget>

#include "core/MessageBox.h"
#include "stats/StatisticsReports.h"
#include "ui/FormPlacement.h"

bool StoreWindowPlace(const QWidget* window, std::int32_t& left, std::int32_t& top, std::int32_t& width,
                      std::int32_t& height)
{
    if (window->isMinimized()) return false;
    double l, t, w, h;
    FormRectInUnits(window, l, t, w, h);
    const bool moved = static_cast<std::int32_t>(l) != left || static_cast<std::int32_t>(t) != top;
    left = static_cast<std::int32_t>(l);
    top = static_cast<std::int32_t>(t);
    width = static_cast<std::int32_t>(w);
    height = static_cast<std::int32_t>(h);
    return moved;
}

bool BeginLogPrintout(const std::string& documentName)
{
    if (PrinterDocumentOpen()) SendBankrollGraphPage();
    if (!EnsurePrinterDocument(documentName)) return false;
    Printer.FontName = "Arial";
    Printer.FontSize = 9;
    Printer.ForeColor = 0;
    Printer.DrawWidth = 1;
    Printer.Dotted = false;
    return true;
}

void PrintLogReportHeader(const std::string& title, const std::string& fileLine)
{
    Printer.ForeColor = 0;
    SetPrintFontSize(15);
    PrinterEmptyLine();
    PrinterPrintCentredOnPage(title);
    SetPrintFontSize(10);
    PrinterPrintCentredOnPage(ReportDateLine());
    SetPrintFontSize(9);
    PrinterPrintCentredOnPage(fileLine);
    PrinterEmptyLine();
}
