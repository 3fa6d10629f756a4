// The Print button of the Dice Roll Files window: the engine lays the rolls out, this page
// draws them through the print-job service, positions in 1/1440 inch.
#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "dicefiles/DiceRollPrint.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "ui/QtPlatform.h"
#include "ui/dicefiles/frmDiceRollFiles.h"

namespace {

// The 16-colour basic palette.
QColor PaletteColor(std::int32_t n)
{
    // Here red is the high byte, as QRgb has it, the reverse of the list's own colours: entry 1 is
    // dark blue. A number outside 0..15 gives black.
    static const QRgb colors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(colors[n >= 0 && n < 16 ? n : 0]);
}

// Turns the engine's 1/1440 inch units into device pixels for drawing, and pixels back into units
// for measuring.
class QtDiceRollPrinter : public DiceRollPrinter {
public:
    PrintJob Job{"Dice Roll File"};
    bool Started = false;

    bool Start() override
    {
        Started = Job.Begin();
        return Started;
    }
    // Before Start the page is measured on a printer of the same kind.
    QPrinter& Device()
    {
        // Made on the first measurement and kept, so repeated measuring doesn't create a printer
        // each time. Once Start succeeds, the job's own printer is measured instead.
        if (!probe_) probe_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return Started ? Job.Printer() : *probe_;
    }
    // Pixels per unit: at 600 dots per inch this is about 0.417, so 1440 units make 600 pixels.
    double Scale() { return Device().resolution() / 1440.0; }
    // The printable width, without the margins. At 600 dots per inch, 4800 pixels give 11520
    // units, or 8 inches.
    double PageWidth() override { return Device().pageLayout().paintRectPixels(Device().resolution()).width() / Scale(); }
    double PageHeight() override { return Device().pageLayout().paintRectPixels(Device().resolution()).height() / Scale(); }
    QFont Font(double points)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(points);
        return f;
    }
    double TextWidth(const std::string& text, double points) override
    {
        // The metrics are tied to the printer; screen metrics would give widths that don't match
        // the printed text.
        return QFontMetricsF(Font(points), &Device()).horizontalAdvance(ToQt(text)) / Scale();
    }
    double TextHeight(const std::string&, double points) override
    {
        return QFontMetricsF(Font(points), &Device()).height() / Scale();
    }
    void PrintText(double x, double y, const std::string& text, double points, std::int32_t color) override
    {
        QPainter& p = Job.Painter();
        p.setFont(Font(points));
        p.setPen(PaletteColor(color));
        const QFontMetricsF m(Font(points), &Device());
        // The engine gives the top of the text but drawText wants the baseline, so the ascent is
        // added.
        p.drawText(QPointF(x * Scale(), y * Scale() + m.ascent()), ToQt(text));
    }
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) override
    {
        QPainter& p = Job.Painter();
        p.setPen(PaletteColor(color));
        p.drawLine(QPointF(x1 * Scale(), y1 * Scale()), QPointF(x2 * Scale(), y2 * Scale()));
    }
    void DrawBox(double x1, double y1, double x2, double y2, std::int32_t color) override
    {
        QPainter& p = Job.Painter();
        p.setPen(PaletteColor(color));
        // Without a brush only the outline is drawn, and whatever lies inside the box stays
        // visible.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(x1 * Scale(), y1 * Scale()), QPointF(x2 * Scale(), y2 * Scale())));
    }
    void NewPage() override { Job.NewPage(); }
    bool Finish() override { return Job.End(); }
    void Discard() override
    {
        // Before a successful Start there is no job to throw away.
        if (Started) Job.Discard();
    }

private:
    std::unique_ptr<QPrinter> probe_;
};

}  // namespace

void frmDiceRollFiles::cmdPrint_Click()
{
    QtDiceRollPrinter printer;
    // The font size is handed over as typed; nothing here checks that it is a number.
    PrintDiceRolls(printer, FromQt(txtFontSize->text()), ReportDateLine());
}
