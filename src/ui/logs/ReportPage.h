// The page model of the log windows' printed reports: positions in layout units of 1/1440
// inch from the top left of the printable area, a current position where the next text goes
// (text with a line end leaves it at x 0 one line lower, without one just after the text),
// Arial at a point size, a text colour, lines, box outlines and filled boxes. Pages go to the
// printer, or to a PDF file while PrintToPdfFile / KOLVARIN_PRINT_TO_PDF names one.
#pragma once

#include <QColor>
#include <QFont>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/qt/PrintJob.h"

class ReportPage {
public:
    explicit ReportPage(const std::string& documentName);
    ~ReportPage();

    // Opens the job; false when no printer could start. Measures can be taken before.
    bool Begin();
    // Sends the pages; false when the printer reported a failure.
    bool End();
    void NewPage();

    double PageWidth() const;
    double PageHeight() const;

    void SetFont(double points, bool bold = false);
    void SetColor(const QColor& color) { color_ = color; }
    double TextWidth(const std::string& text) const;
    double TextHeight() const;   // one line of the current font

    void Print(const std::string& text, bool endLine = true);
    void EmptyLine() { Print(std::string(), true); }
    // x = (printable width - text width, rounded) integer-divided by 2.
    void PrintCentredOnPage(const std::string& text, bool endLine = true);
    // x = centre - text width / 2.
    void PrintCentredOn(double centre, const std::string& text, bool endLine = true);

    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void Box(double x1, double y1, double x2, double y2, const QColor& color);
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& color);

    // The report header every log printout starts with: an empty line and the title at 15
    // points, the date and time at 10, the file line at 9 (the size kept afterwards), each
    // centred, then an empty line.
    void PrintHeader(const std::string& title, const std::string& fileLine);

    double X = 0;
    double Y = 0;

private:
    double Px(double units) const;
    // The printer measured against: the job's once it has begun, a stand-in before.
    QPrinter& Device() const;

    mutable PrintJob job_;
    std::unique_ptr<QPrinter> measure_;
    bool begun_ = false;
    QFont font_;
    QColor color_ = Qt::black;
    double resolution_ = 1200;
    double offsetX_ = 0, offsetY_ = 0;
};

// The medium date and the 24-hour time of the printed headers: "17-Jul-15, 13:05:09".
std::string ReportDateTimeText();
