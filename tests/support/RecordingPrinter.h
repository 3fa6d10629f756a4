// A print device for tests: a letter-size page (12,240 x 15,840 units), text measured at 100
// units a character and lines of 20 units a point, and a record of every document, text,
// line and box.
#pragma once

#include <string>
#include <vector>

#include "platform/Printer.h"

struct PrintedText {
    double X, Y;
    std::string Text;
    double Points;
    PrintColor Color;
};
struct PrintedShape {
    double X1, Y1, X2, Y2;
    PrintColor Color;
    int Width;
    bool Dotted, Filled, Box;
};

struct PrintRecord {
    int DocumentsStarted = 0;
    int DocumentsSent = 0;
    int NewPages = 0;
    bool RefuseToStart = false;
    double CharacterWidth = 100;       // the width of every character (byte), a wider font's larger
    std::vector<PrintedText> Texts;
    std::vector<PrintedShape> Shapes;
    // The texts of the record, in the order drawn.
    bool HasText(const std::string& text) const;
    const PrintedText* Find(const std::string& text) const;
};

// Installs a recording device and returns its record (valid until the next install).
PrintRecord& InstallRecordingPrinter();
