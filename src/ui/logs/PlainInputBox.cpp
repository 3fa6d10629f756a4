/*
 * Asks the user for one line of text, through the installed replacement when there is one and
 * otherwise through a modal QInputDialog. Cancel and an accepted empty answer both return an empty
 * string.
 */
#include "ui/logs/PlainInputBox.h"

#include <QInputDialog>

#include "ui/ModalWait.h"
#include "ui/QtPlatform.h"

namespace {
PlainInputBox Installed;
}

void InstallPlainInputBox(PlainInputBox box) { Installed = std::move(box); }

std::string AskPlainInputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                             const std::string& defaultAnswer)
{
    if (Installed) return Installed(prompt, title, defaultAnswer);
    QInputDialog box(parent);
    box.setWindowTitle(ToQt(title));
    box.setLabelText(ToQt(prompt));
    box.setTextValue(ToQt(defaultAnswer));
    return ExecAfterWriteBeforeWaiting(box) == QDialog::Accepted ? FromQt(box.textValue()) : std::string();
}
