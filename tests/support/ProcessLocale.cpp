/*
 * Switches the process between locales and checks through snprintf which decimal sign is really in
 * force. The locale belongs to the whole process, so ProcessLocale objects should not overlap: the
 * end of one puts everything back to "C", not to what was set before.
 */
#include "support/ProcessLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>

ProcessLocale::ProcessLocale(const char* name)
{
    // Has to precede setlocale, which looks the locale up there; a LOCPATH already set is kept.
    if (std::getenv("LOCPATH") == nullptr) setenv("LOCPATH", KOLVARIN_TEST_LOCALES, 1);
    if (std::setlocale(LC_ALL, name) == nullptr) return;
    try {
        // Throws when the C++ library cannot make the locale. Ok then stays false although
        // setlocale has already switched, and the destructor undoes that.
        std::locale::global(std::locale(name));
        Ok = true;
    } catch (const std::runtime_error&) {
    }
}

ProcessLocale::~ProcessLocale()
{
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

std::string LocaleMissingText(const char* name)
{
    const char* path = std::getenv("LOCPATH");
    return std::string("The locale ") + name + " is not available (LOCPATH=" + (path ? path : "") +
           "). ctest's fixture locale.BuildDecimalCommaLocale builds it with localedef from Debian's locales "
           "package (tools/debian-packages).";
}

std::string CLibraryWritesTwoAndAHalf()
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%g", 2.5);
    return buffer;
}

bool UsersLocaleHasDecimalComma()
{
    const char* named = std::getenv("LC_ALL");
    if (named == nullptr) return false;
    for (const char* name : DecimalCommaLocaleNames)
        if (std::string(named) == name) return true;
    return false;
}

::testing::AssertionResult RunsUnderTheUsersLocale()
{
    const char* named = std::getenv("LC_ALL");
    // Without a decimal-comma locale in LC_ALL there is nothing to prove.
    if (!UsersLocaleHasDecimalComma()) return ::testing::AssertionSuccess();
    const std::string written = CLibraryWritesTwoAndAHalf();
    if (written == "2,5") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "LC_ALL names " << named << ", but the C library writes 2.5 as " << written
                                         << ". " << LocaleMissingText(named);
}
