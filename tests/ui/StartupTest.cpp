#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "ui/main/Startup.h"

TEST(Startup, ShowsAMainWindow)
{
    ASSERT_TRUE(RunStartup(0, nullptr));
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) found = true;
    EXPECT_TRUE(found);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
}
