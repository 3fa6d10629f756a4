// What the log windows share: colours from the engine's 0xRRGGBB numbers and the start and
// header of their printouts on the program's printer.
#pragma once

#include <QColor>
#include <cstdint>
#include <string>

#include "platform/Printer.h"

class QWidget;

inline QColor ColorOfRgb(std::int32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A colour of the engine's 0xRRGGBB numbers as the printer takes it.
inline PrintColor PrintColorOfRgb(std::int32_t rgb) { return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16); }

// Opens the printer's document for a log printout (a waiting page of bankroll graphs is sent
// first), with Arial at 9 points in black and thin solid lines; false when no printer started.
bool BeginLogPrintout(const std::string& documentName);
// The header every log printout starts with: an empty line and the title at 15 points, the
// date and time at 10, the file line at 9 (the size kept afterwards), each centred, then an
// empty line.
void PrintLogReportHeader(const std::string& title, const std::string& fileLine);
// Sets the printer's font size.
inline void SetPrintFontSize(double points) { Printer.FontSize = points; }
