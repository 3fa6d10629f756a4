/*
 * Places text, lines and boxes in layout units and paints them on a print job. Measuring and
 * painting use the same font and resolution, so a width from TextWidth matches what Print draws.
 * Before Begin succeeds the measures come from a separate high-resolution printer, afterwards from
 * the job's own. Drawing goes straight to the job's painter, so Begin has to come first.
 */
#include "ui/logs/ReportPage.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <cmath>

ReportPage::ReportPage(const std::string& documentName)
    : job_(documentName), measure_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    resolution_ = measure_->resolution();
    SetFont(9);
}

QPrinter& ReportPage::Device() const { return begun_ ? job_.Printer() : *measure_; }

ReportPage::~ReportPage() = default;

bool ReportPage::Begin()
{
    if (!job_.Begin()) return false;
    begun_ = true;
    // The job's printer can differ in resolution from the one measured before, so the scale is
    // read again. A font set before Begin is replaced here by plain 9 points.
    resolution_ = job_.Printer().resolution();
    SetFont(9);
    X = Y = 0;
    return true;
}

bool ReportPage::End() { return job_.End(); }

void ReportPage::NewPage()
{
    job_.NewPage();
    X = Y = 0;
}

// Converts to device pixels: at 1200 dots per inch, 720 units give 720 * 1200 / 1440 = 600.
double ReportPage::Px(double units) const { return units * resolution_ / 1440.0; }

double ReportPage::PageWidth() const
{
    return Device().pageLayout().paintRectPixels(static_cast<int>(resolution_)).width() * 1440.0 / resolution_;
}

double ReportPage::PageHeight() const
{
    return Device().pageLayout().paintRectPixels(static_cast<int>(resolution_)).height() * 1440.0 / resolution_;
}

void ReportPage::SetFont(double points, bool bold)
{
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPointSizeF(points);
    font_.setBold(bold);
}

double ReportPage::TextWidth(const std::string& text) const
{
    const QFontMetricsF m(font_, &Device());
    return m.horizontalAdvance(QString::fromStdString(text)) * 1440.0 / resolution_;
}

double ReportPage::TextHeight() const
{
    const QFontMetricsF m(font_, &Device());
    return m.height() * 1440.0 / resolution_;
}

void ReportPage::Print(const std::string& text, bool endLine)
{
    QPainter& p = job_.Painter();
    // An empty text draws nothing but still moves down a line below, which EmptyLine relies on.
    if (!text.empty()) {
        p.setFont(font_);
        p.setPen(color_);
        const QFontMetricsF m(font_, &Device());
        // drawText wants the baseline, while Y is the top of the line, so the ascent is added.
        p.drawText(QPointF(Px(X), Px(Y) + m.ascent()), QString::fromStdString(text));
    }
    if (endLine) {
        X = 0;
        Y += TextHeight();
    } else {
        X += TextWidth(text);
    }
}

void ReportPage::PrintCentredOnPage(const std::string& text, bool endLine)
{
    // A text wider than the page gives a negative X and starts left of the printable area.
    X = std::floor(std::nearbyint(PageWidth() - TextWidth(text)) / 2.0);
    Print(text, endLine);
}

void ReportPage::PrintCentredOn(double centre, const std::string& text, bool endLine)
{
    X = centre - TextWidth(text) / 2.0;
    Print(text, endLine);
}

void ReportPage::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    QPainter& p = job_.Painter();
    // Width 0 is Qt's cosmetic pen, one pixel wide at any resolution.
    p.setPen(QPen(color, 0));
    p.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    X = x2;
    Y = y2;
}

void ReportPage::Box(double x1, double y1, double x2, double y2, const QColor& color)
{
    QPainter& p = job_.Painter();
    p.setPen(QPen(color, 0));
    p.setBrush(Qt::NoBrush);
    // normalized() lets the corners come in any order.
    p.drawRect(QRectF(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2))).normalized());
    X = x2;
    Y = y2;
}

void ReportPage::FilledBox(double x1, double y1, double x2, double y2, const QColor& color)
{
    QPainter& p = job_.Painter();
    p.setPen(QPen(color, 0));
    p.setBrush(color);
    p.drawRect(QRectF(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2))).normalized());
    p.setBrush(Qt::NoBrush);
    X = x2;
    Y = y2;
}

void ReportPage::PrintHeader(const std::string& title, const std::string& fileLine)
{
    SetColor(Qt::black);
    SetFont(15);
    EmptyLine();
    PrintCentredOnPage(title);
    SetFont(10);
    PrintCentredOnPage(ReportDateTimeText());
    SetFont(9);
    PrintCentredOnPage(fileLine);
    EmptyLine();
}

std::string ReportDateTimeText()
{
    // The clock is read once, so date and time belong together even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("dd-MMM-yy")).toStdString() + ", " + now.toString(QStringLiteral("HH:mm:ss")).toStdString();
}
