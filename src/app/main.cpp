/*
 * Creates the Qt application first, then runs startup; a false result exits with code 0 before the
 * event loop.
 */
#include <QApplication>

#include "ui/main/Startup.h"
#include "ui/main/SystemEnd.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kolvarin");
    InstallSystemEnd();
    if (!RunStartup(argc, argv)) return 0;
    BeginProgramLoop();
    return app.exec();
}
