#include "ui/logs/PlainInputBox.h"

#include <QInputDialog>

#include "ui/QtPlatform.h"

namespace {
PlainInputBox Installed;
}

void InstallPlainInputBox(PlainInputBox box) { Installed = std::move(box); }

std::string AskPlainInputBox(QWidget* parent, const std::string& prompt, const std::string& title,
                             const std::string& defaultAnswer)
{
    if (Installed) return Installed(prompt, title, defaultAnswer);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, ToQt(title), ToQt(prompt), QLineEdit::Normal, ToQt(defaultAnswer), &ok);
    return ok ? FromQt(text) : std::string();
}
