// The start of the window tests that need the main window: a fresh game whose folders are the
// test's own, and the main window on the screen with its table laid out.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/StateReset.h"
#include "support/TempFolder.h"
#include "table/TableState.h"
#include "ui/main/frmCrapTable.h"

class MainWindowOnScreen : public ::testing::Test {
protected:
    explicit MainWindowOnScreen(std::string folderTag) : folderTag_(std::move(folderTag)) {}

    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>(folderTag_);
        Core.ProgramFolder = Core.DataFolder = Temp->Slashed();
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        Main = std::make_unique<frmCrapTable>();
        Main->resize(900, 600);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
        QElapsedTimer clock;
        clock.start();
        while (Table.TableSize == 0 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void TearDown() override { Main.reset(); }

    std::unique_ptr<TempFolder> Temp;
    std::unique_ptr<frmCrapTable> Main;

private:
    std::string folderTag_;
};
