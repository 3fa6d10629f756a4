/*
 * Readies the shared Printer for a log printout and prints the heading on it. BeginLogPrintout has
 * to return true first, since PrintLogReportHeader prints without asking whether a document is
 * open.
 */
#include "ui/logs/LogWindowSupport.h"

#include "core/MessageBox.h"
#include "stats/StatisticsReports.h"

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
