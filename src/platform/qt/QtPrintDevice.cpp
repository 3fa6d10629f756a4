/*
 * Implements the page device on a QPrinter, with callers working in units of 1440 to the inch and
 * each call converting to the printer's pixels. A printer exists from construction on, so pages
 * and text can be measured before a document starts. StartDocument replaces it with a fresh one
 * and opens a painter; text, lines and boxes are dropped while there is no painter. EndDocument
 * removes the painter but keeps the printer for further measuring.
 */
#include "platform/qt/QtPrintDevice.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "platform/qt/PrintJob.h"

namespace {

// Red is in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor ToColor(PrintColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice() { Prepare(); }

    bool StartDocument(const std::string& name) override
    {
        if (PdfOutputRefused()) return false;
        // Built again for the document, because the PDF path may have changed since the last
        // printer was made.
        Prepare();
        printer_->setDocName(QString::fromStdString(name));
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            // A non-null painter_ marks an open document, so a failed begin must clear it or later
            // drawing would go to a dead painter.
            painter_.reset();
            return false;
        }
        painter_->setRenderHint(QPainter::Antialiasing, false);
        return true;
    }

    bool EndDocument() override
    {
        if (!painter_) return false;
        const bool ended = painter_->end();
        painter_.reset();
        return ended && printer_->printerState() != QPrinter::Error;
    }

    void NewPage() override { printer_->newPage(); }

    double PageWidth() const override { return Units(printer_->pageLayout().paintRectPixels(printer_->resolution()).width()); }
    double PageHeight() const override { return Units(printer_->pageLayout().paintRectPixels(printer_->resolution()).height()); }

    double TextWidth(const std::string& font, double points, const std::string& text) const override
    {
        return Units(QFontMetricsF(Font(font, points), printer_.get()).horizontalAdvance(QString::fromStdString(text)));
    }

    double TextHeight(const std::string& font, double points) const override
    {
        return Units(QFontMetricsF(Font(font, points), printer_.get()).height());
    }

    void DrawText(double x, double y, const std::string& text, const std::string& font, double points, PrintColor color) override
    {
        if (!painter_) return;
        const QFont f = Font(font, points);
        painter_->setFont(f);
        painter_->setPen(ToColor(color));
        const QFontMetricsF metrics(f, printer_.get());
        // The caller's y is the top of the text while Qt wants the baseline, hence the added
        // ascent.
        painter_->drawText(QPointF(Pixels(x), Pixels(y) + metrics.ascent()), QString::fromStdString(text));
    }

    void DrawLine(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted) override
    {
        if (!painter_) return;
        painter_->setPen(Pen(color, width, dotted));
        painter_->drawLine(QPointF(Pixels(x1), Pixels(y1)), QPointF(Pixels(x2), Pixels(y2)));
    }

    void DrawBox(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted, bool filled) override
    {
        if (!painter_) return;
        // The corners may come in any order; without normalizing, a negative width would pass the
        // thickness tests below.
        QRectF r = QRectF(QPointF(Pixels(x1), Pixels(y1)), QPointF(Pixels(x2), Pixels(y2))).normalized();
        if (filled) {
            // A box whose corners share an x or a y is a bar as thick as the line width.
            const double w = width < 1 ? 1 : width;
            // Grows the box equally on both sides: a width of 0 with a line width of 4 moves the
            // left edge by -2 and the right edge by +2.
            if (r.width() < w) r.adjust(-(w - r.width()) / 2, 0, (w - r.width()) / 2, 0);
            if (r.height() < w) r.adjust(0, -(w - r.height()) / 2, 0, (w - r.height()) / 2);
            painter_->fillRect(r, ToColor(color));
        } else {
            painter_->setPen(Pen(color, width, dotted));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(r);
        }
    }

private:
    void Prepare()
    {
        // An open document keeps its printer, since replacing it would destroy the device under
        // the painter.
        if (painter_) return;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const std::string pdf = PdfOutputPath();
        if (!pdf.empty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(QString::fromStdString(pdf));
        }
    }
    QFont Font(const std::string& name, double points) const
    {
        QFont f(QString::fromStdString(name));
        f.setPointSizeF(points);
        return f;
    }
    QPen Pen(PrintColor color, int width, bool dotted) const
    {
        QPen pen(ToColor(color));
        // The line width is in device pixels and does not go through Pixels(); anything below 1
        // becomes 1.
        pen.setWidth(width < 1 ? 1 : width);
        pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
        return pen;
    }
    // At 1200 dots to the inch, 600 pixels are 600 * 1440 / 1200 = 720 units; Pixels() is the
    // inverse.
    double Units(double pixels) const { return pixels * 1440.0 / printer_->resolution(); }
    double Pixels(double units) const { return units * printer_->resolution() / 1440.0; }

    // Declared before the painter so that it is destroyed after it.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace

std::unique_ptr<PrintDevice> MakeQtPrintDevice() { return std::make_unique<QtPrintDevice>(); }
