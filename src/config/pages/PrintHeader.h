// What the Configure dialog's printouts share: opening their own document, the header
// ("Kolvarin" centred, then a left-hand line with the date and time right-aligned beside it)
// and sending the page, each failure told to the user.
#pragma once

#include <string>

// Ends a document still open, then opens one named so; false (the user has been told) when
// no printer started. The font is Arial, the colour black.
bool OpenConfigPrintout(const std::string& name);
// "Kolvarin" at 15 points, an empty line, then at 10 points the left-hand text (an empty
// line first when it is empty, so the date stands one line lower) and the date and time.
void PrintConfigHeader(const std::string& leftText);
// Sends the page; false (the user has been told) when the printer reported a failure.
bool SendConfigPrintout(const std::string& what);
// Ends the open line and prints the text right-aligned on the page.
void PrintRightAligned(const std::string& text);
