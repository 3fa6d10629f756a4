// The printer's text layout: a text broken into lines that end inside the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Printer.h"
#include "support/RecordingPrinter.h"

namespace {

using Lines = std::vector<std::string>;

// The recording page is 11,520 units wide and every byte 100 units: `room` characters of one
// byte fit from x = 11,520 - 100 x room.
TEST(Printer, ATextIsBrokenIntoLinesThatEndInsideThePage)
{
    struct Case {
        const char* name;
        double room;            // in characters of one byte
        std::string text;
        Lines lines;
    };
    const std::string e = "\xC3\xA9";   // two bytes, one character
    const Case cases[] = {
        {"a text that fits stays whole", 10, "aaa bbb cc", {"aaa bbb cc"}},
        {"broken after the last blank in reach", 10, "aaa bbb ccc ddd", {"aaa bbb", "ccc ddd"}},
        {"a word longer than the room is broken inside", 10, "abcdefghijklmnop", {"abcdefghij", "klmnop"}},
        {"the blanks at a break are dropped", 10, "aaaaaaaaaa   bbb", {"aaaaaaaaaa", "bbb"}},
        {"never inside a character", 10, e + e + e + e + e + e + e, {e + e + e + e + e, e + e}},
        {"one character a line at the least", 0.5, "ab", {"a", "b"}},
        {"an empty text is one empty line", 10, "", {""}},
    };
    InstallRecordingPrinter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrinterLinesWithin(PrinterPageWidth() - 100 * c.room, c.text), c.lines);
    }
    InstallPrintDevice(nullptr);
}

}  // namespace
