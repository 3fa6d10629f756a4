// The drawing benchmarks measure and print text, which needs a GUI application object: one
// is made (offscreen unless a platform is set) on first use and kept for the run.
#pragma once

#include <QGuiApplication>
#include <memory>

inline void EnsureGuiApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kolvarin_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}
