#include <QApplication>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "ui/main/frmFile.h"

namespace fs = std::filesystem;

TEST(frmFileWindow, ListsTheTypeAndCompletesTheName)
{
    ResetAllState();
    const fs::path folder = fs::temp_directory_path() / ("kolvarin-frmfile-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* name : {"b.rol", "A.rol", "notes.txt"}) std::ofstream(folder / name) << "x";
    Core.FileDialogFolder = folder.string() + "/";
    Core.FileDialogPresetName = "preset";
    ScriptedMessageBox box;
    {
        frmFile dialog({"Some Caption", {"Roll files (*.rol)", "All files (*.*)"}, 210});
        EXPECT_EQ(dialog.txtFileName->text(), QStringLiteral("preset"));
        ASSERT_EQ(dialog.filFiles->count(), 2);
        EXPECT_EQ(dialog.filFiles->item(0)->text(), QStringLiteral("A.rol"));
        dialog.ChooseFileType(1);
        EXPECT_EQ(dialog.filFiles->count(), 3);
        dialog.txtFileName->setText(QStringLiteral("Session1"));
        dialog.PressOk();
        EXPECT_EQ(Core.FileDialogResult, folder.string() + "/Session1.rol");
        EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
    }
    EXPECT_EQ(Core.FileDialogPresetName, "Session1");
    EXPECT_EQ(Core.FileDialogFolder, folder.string() + "/");
    EXPECT_NE(Core.FileDialogWidth, 0);
    fs::remove_all(folder);
}
