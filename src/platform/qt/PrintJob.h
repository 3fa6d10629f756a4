// The print-job service: one job over the printer at a time, pages drawn with a QPainter.
// Every report starts with the shared header ("Kolvarin " + the window's name, the date and
// time, "Game file:  " + the game file's name). Setting KOLVARIN_PRINT_TO_PDF (or calling
// PrintToPdfFile) sends jobs to a PDF file instead of the printer, as the tests do.
#pragma once

#include <memory>
#include <string>

class QPainter;
class QPrinter;

// Sends every following job to this PDF file (empty: back to the printer).
void PrintToPdfFile(const std::string& path);
// The PDF file jobs go to (the call above, else KOLVARIN_PRINT_TO_PDF); empty for the printer.
std::string PdfOutputPath();
// True when the PDF file's name holds no regular file (a named pipe, which would hold the
// window until another program read it; a device; a socket; a folder): no job starts, and the
// name is left as it is.
bool PdfOutputRefused();

class PrintJob {
public:
    // Starts a job named after the window; false from Begin() when no printer could start.
    explicit PrintJob(const std::string& windowName);
    ~PrintJob();
    bool Begin();
    QPainter& Painter();
    QPrinter& Printer();
    // Draws the shared header at the top of the page; returns the y below it (device pixels).
    int DrawReportHeader(const std::string& gameFileName);
    void NewPage();
    // Ends the job; false when the printer reported a failure.
    bool End();
    // Drops the job: nothing of it goes to the printer (a PDF output file is removed).
    void Discard();

private:
    std::string windowName_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};
