// The locales the number tests run under: the C locale and the decimal-comma ones, de_DE.UTF-8
// and fr_FR.UTF-8, which ctest's fixture locale.BuildDecimalCommaLocale builds into the build
// tree with localedef (tests/CMakeLists.txt). Without them those tests fail; they never skip.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline constexpr const char* DecimalCommaLocaleName = "de_DE.UTF-8";
inline constexpr const char* DecimalCommaLocaleNames[] = {"de_DE.UTF-8", "fr_FR.UTF-8"};

// The process runs under the named locale, in the C library (setlocale) and as the C++ global
// locale, until the end of the scope; then under "C" again, in both. A locale other than C is
// taken from LOCPATH, the build tree's folder when LOCPATH is not set. Ok says whether it took.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool Ok = false;
};

// Why a locale did not take, for the test's failure message.
std::string LocaleMissingText(const char* name);

// What the C library itself writes for 2.5 under the locale in force ("2,5" under a
// decimal-comma locale): the proof that the locale a test asked for is the one it runs under.
std::string CLibraryWritesTwoAndAHalf();

// The window tests named ...UnderTheUsersLocale run as every test does, under C, and once more
// with LANG and LC_ALL naming each decimal-comma locale (ctest's locale.WindowNumbers.*), which
// QApplication hands to the C library. They begin by asserting this: the C library writes "2,5"
// when the environment names a decimal-comma locale (a run that fell back to C would prove
// nothing).
::testing::AssertionResult RunsUnderTheUsersLocale();
// Whether the environment names a decimal-comma locale: the user writes 12,5 for twelve and a
// half, and ',' is no digit grouping.
bool UsersLocaleHasDecimalComma();
