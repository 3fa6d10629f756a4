/*
 * Runs pdftotext through the shell and collects what it prints. Failing to start or a nonzero exit
 * fails the calling test and gives an empty string.
 */
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string PdfText(const std::string& pdfPath)
{
    // Errors join the output so that the failure message can show them.
    const std::string command = "pdftotext -enc UTF-8 -layout " + Quoted(pdfPath) + " - 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "pdftotext could not be started";
        return {};
    }
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath << " (it comes with Debian's poppler-utils, "
                      << "tools/debian-packages): " << text;
        return {};
    }
    return text;
}
