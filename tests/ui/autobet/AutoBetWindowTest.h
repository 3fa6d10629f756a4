// The common start of the Auto-Bet window tests: a fresh game with Ann in seat 3, the script
// services in place, no file dialog answers left over, and the window opened on demand.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/EditorState.h"
#include "autobet/ScriptText.h"
#include "core/GameState.h"
#include "game/FileDialog.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "ui/autobet/frmAutoBet.h"

class AutoBetWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptServices();
        ClearFileDialogRegistrations();
        Game.PlayerNames[3] = "Ann";
    }
    void TearDown() override
    {
        delete window;
        window = nullptr;
        InstallFileDialogPresenter(nullptr);
        ClearFileDialogRegistrations();
        ResetAllState();
    }
    void Open(int width = 700, int height = 460)
    {
        window = ShowAutoBetWindow(nullptr, false);
        window->resize(width, height);
        QApplication::processEvents();
        window->picLoggedBets->setFocus();
        QApplication::processEvents();
    }
    static std::vector<std::string> Texts() { return LineTextsOf(AutoBetEditor.EditorLines); }

    frmAutoBet* window = nullptr;
};
