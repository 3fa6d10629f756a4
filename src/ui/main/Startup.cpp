#include "ui/main/Startup.h"

#include <QMainWindow>

#include "core/StateReset.h"
#include "dice/DiceServices.h"

bool RunStartup(int, char**)
{
    InstallDiceServices();
    ResetAllState();
    auto* w = new QMainWindow;
    w->setWindowTitle("Kolvarin");
    w->resize(1024, 700);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return true;
}
