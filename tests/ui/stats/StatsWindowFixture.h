// What every test of the statistics windows starts and ends with: the roll loop's yields run
// the windows' pending events; at the end every statistics window closes and the refresh
// dispatchers are emptied, so that no window of one test sees the next.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include "core/Refresh.h"
#include "platform/Platform.h"
#include "ui/stats/StatsWindowFrame.h"

class StatsWindowFixture : public testing::Test {
protected:
    void SetUp() override { InstallYieldHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }); }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<StatsWindow*>(w)) w->close();
        QCoreApplication::processEvents();
        InstallYieldHook(nullptr);
        ClearWindowRefreshes();
    }
};
