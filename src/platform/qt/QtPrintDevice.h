// The printer page model over the window system's printer: QPrinter at high resolution, or a
// PDF file when PrintToPdfFile (or KOLVARIN_PRINT_TO_PDF) names one.
#pragma once

#include <memory>

#include "platform/Printer.h"

std::unique_ptr<PrintDevice> MakeQtPrintDevice();
