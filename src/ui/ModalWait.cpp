#include "ui/ModalWait.h"

#include <QDialog>
#include <QMenu>

#include "core/MessageBox.h"

int ExecAfterWriteBeforeWaiting(QDialog& dialog)
{
    WriteBeforeWaitingForUser();
    return dialog.exec();
}

QAction* ExecAfterWriteBeforeWaiting(QMenu& menu, const QPoint& at)
{
    WriteBeforeWaitingForUser();
    return menu.exec(at);
}
