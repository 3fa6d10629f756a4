// The printout of the hot-key table: an empty line, the title with the date and time, an empty
// line, then each hot key as "Ctrl " and its letter with its auto-bet file beside it and its
// description under the file. A file or description too wide for the room right of the key
// column goes on in further lines there, so nothing runs off the page; long tables run on
// over as many pages as they need.
#pragma once

#include <string>

// Asks "Confirm ready to print?" first. stamp: the date and time line (ReportDateLine()).
// True when the document was sent; a printer that cannot start or fails is reported.
bool PrintHotKeys(const std::string& stamp);
