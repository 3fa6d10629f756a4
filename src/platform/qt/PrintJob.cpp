/*
 * Chooses between the printer and a PDF file, and runs one job from Begin through the drawing
 * calls to End or Discard. The output path is held in a variable shared by the whole process and
 * is looked up again at each Begin, so a change takes effect with the next job. Begin builds the
 * printer and the painter, so the accessors, the header and NewPage may be used only after it has
 * succeeded.
 */
#include "platform/qt/PrintJob.h"

#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "platform/Files.h"

namespace {
std::string PdfPath;
}

void PrintToPdfFile(const std::string& path) { PdfPath = path; }

std::string PdfOutputPath()
{
    if (!PdfPath.empty()) return PdfPath;
    if (qEnvironmentVariableIsSet("KOLVARIN_PRINT_TO_PDF")) return qEnvironmentVariable("KOLVARIN_PRINT_TO_PDF").toStdString();
    return {};
}

bool PdfOutputRefused()
{
    const std::string pdf = PdfOutputPath();
    return !pdf.empty() && NotARegularFile(pdf);
}

PrintJob::PrintJob(const std::string& windowName) : windowName_(windowName) {}

PrintJob::~PrintJob()
{
    // The painter draws on printer_, so it has to end while the printer still exists.
    if (painter_ && painter_->isActive()) painter_->end();
}

bool PrintJob::Begin()
{
    if (PdfOutputRefused()) return false;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString("Kolvarin " + windowName_));
    const std::string pdf = PdfOutputPath();
    if (!pdf.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf));
    }
    painter_ = std::make_unique<QPainter>();
    return painter_->begin(printer_.get());
}

QPainter& PrintJob::Painter() { return *painter_; }
QPrinter& PrintJob::Printer() { return *printer_; }

int PrintJob::DrawReportHeader(const std::string& gameFileName)
{
    QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    painter_->setFont(font);
    const QFontMetrics metrics(font, printer_.get());
    const int line = metrics.height();
    // drawText takes a baseline, so the first line sits one line height down; with a height of 100
    // the baselines are 100, 200 and 300, and 400 is returned.
    int y = line;
    painter_->drawText(0, y, QString::fromStdString("Kolvarin " + windowName_));
    y += line;
    painter_->drawText(0, y, QDateTime::currentDateTime().toString(QStringLiteral("dddd, MMMM d, yyyy  h:mm:ss AP")));
    y += line;
    painter_->drawText(0, y, QString::fromStdString("Game file:  " + gameFileName));
    return y + line;
}

void PrintJob::NewPage() { printer_->newPage(); }

void PrintJob::Discard()
{
    if (!printer_) return;
    // The abort comes before the painter ends, because ending a live job would finish it and send
    // it out.
    printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
    painter_.reset();
    printer_.reset();
}

bool PrintJob::End()
{
    if (!painter_ || !painter_->isActive()) return false;
    // A second End returns false, since the painter is no longer active.
    return painter_->end() && printer_->printerState() != QPrinter::Error;
}
