// The drawing benchmarks measure and print text, which needs a GUI application object: one
// is made (offscreen unless a platform is set) on first use and kept for the run. It is a
// widget application, so that the window benchmarks can open windows in the same run.
#pragma once

#include <QApplication>

inline void EnsureGuiApplication()
{
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kolvarin_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: a widget application destroyed among the static
    // destructors at exit takes the process down with it.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}
