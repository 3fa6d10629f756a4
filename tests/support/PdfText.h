// The text of a PDF file as a reader of it sees it: pdftotext (Debian's poppler-utils, listed in
// tools/debian-packages), in UTF-8 and in the order of the page. Without the tool the calling
// test fails; it never skips.
#pragma once

#include <string>

std::string PdfText(const std::string& pdfPath);
