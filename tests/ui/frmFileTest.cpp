#include <QApplication>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/main/frmFile.h"

TEST(frmFileWindow, ListsTheTypeAndCompletesTheName)
{
    ResetAllState();
    const TempFolder folder("frmfile");
    for (const char* name : {"b.rol", "A.rol", "notes.txt"}) folder.Touch(name);
    Core.FileDialogFolder = folder.Slashed();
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
        EXPECT_EQ(Core.FileDialogResult, folder.Slashed() + "Session1.rol");
        EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
    }
    EXPECT_EQ(Core.FileDialogPresetName, "Session1");
    EXPECT_EQ(Core.FileDialogFolder, folder.Slashed());
    EXPECT_NE(Core.FileDialogWidth, 0);
}
