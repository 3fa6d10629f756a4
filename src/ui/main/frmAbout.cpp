#include "ui/main/frmAbout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "ui/FormPlacement.h"

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kolvarin"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Kolvarin"), this);
    QFont titleFont(QStringLiteral("Arial"), 26, QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(QStringLiteral("Craps table simulator"), this);
    subtitle->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    subtitle->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("Seat up to eight players, bet under the house rules you set, roll from eight\n"
                                           "random number generators, and test betting systems over millions of rolls."),
                            this);
    text->setFont(QFont(QStringLiteral("Arial"), 9));
    text->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("Version 0.1"), this);
    version->setFont(QFont(QStringLiteral("Arial"), 8));
    version->setAlignment(Qt::AlignCenter);
    cmdPlay = new QPushButton(QStringLiteral("&Play"), this);
    cmdPlay->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    cmdPlay->setDefault(true);
    cmdPlay->setMinimumWidth(110);
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        played_ = true;
        accept();
    });
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addWidget(text);
    layout->addWidget(version);
    layout->addSpacing(6);
    layout->addWidget(cmdPlay, 0, Qt::AlignCenter);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        Messages.MessageText = Game.LastErrorText;
        Messages.MessageTitle = "Last Error";
        Messages.MessageFlags = MbOk;
        ShowMessageBox();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    if (!played_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmAbout::reject() {}

void ShowAboutWindow(QWidget* parent)
{
    frmAbout about(parent);
    about.adjustSize();
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(&about, left, top, width, height);
    PlaceForm(&about, parent ? PlaceCentreParent : PlaceCentreScreen, parent, 0, 0, width, height);
    about.exec();
}
