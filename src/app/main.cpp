#include <QApplication>

#include "ui/main/Startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kolvarin");
    if (!RunStartup(argc, argv)) return 0;
    return app.exec();
}
