#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/main/Startup.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmCrapTable.h"

namespace {

void CloseEveryWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::processEvents();
}

TEST(Startup, TheAboutWindowOpensOverTheShownMainWindowAndPlayClosesIt)
{
    bool mainShownFirst = false;
    bool aboutWasModal = false;
    std::vector<ShownMessage> lastError;
    const bool go = RunStartup(0, nullptr, [&](QWidget* main) {
        mainShownFirst = main && main->isVisible() && main->objectName() == QLatin1String("frmCrapTable");
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            aboutWasModal = about->isModal();
            // Ctrl+Alt+E shows the last error text under "Last Error".
            Game.LastErrorText = "Overflow, Error #6\r occurred, at: Somewhere";
            ScriptedMessageBox box;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
            QApplication::sendEvent(about, &press);
            lastError = box.Shown;
            // Only "&Play" closes it.
            about->close();
            EXPECT_TRUE(about->isVisible());
            EXPECT_EQ(about->cmdPlay->text(), QStringLiteral("&Play"));
            about->cmdPlay->click();
        });
        ShowAboutWindow(main);
    });
    EXPECT_TRUE(go);
    EXPECT_TRUE(mainShownFirst);
    EXPECT_TRUE(aboutWasModal);
    ASSERT_EQ(lastError.size(), 1u);
    EXPECT_EQ(lastError[0].Title, "Last Error");
    EXPECT_EQ(lastError[0].Text, "Overflow, Error #6\r occurred, at: Somewhere");
    ASSERT_TRUE(MainTableWindowExists());
    frmCrapTable* main = MainTableWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->mnuStatusView[1]->isChecked());
    EXPECT_EQ(main->mnuStatusView[1]->text(), QStringLiteral("Align at &bottom of window"));
    EXPECT_TRUE(main->mnuAutoSize->isChecked());
    EXPECT_EQ(Core.StatusBoxAlignment, 95);
    EXPECT_FALSE(Core.ProgramFolder.empty());
    EXPECT_EQ(Core.ProgramFolder.back(), '/');
    CloseEveryWindow();
}

} // namespace
