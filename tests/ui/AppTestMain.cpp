// Entry point of the window tests: one QApplication for the whole run (offscreen in CI), and
// the decimal mark of the locale the environment names, as the program installs it.
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/TextBoxes.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The user's decimal mark, as the program installs it at start.
    InstallUserDecimalMarkOfLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
