#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>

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

TEST(frmFileWindow, TheFolderTreeOpensAtTheFolderItShows)
{
    ResetAllState();
    const TempFolder folder("frmfiletree");
    // Forty folders ahead of the one shown, so that it lies well below the tree's first rows.
    for (int i = 0; i < 40; ++i) std::filesystem::create_directories(folder.Path() / ("a" + std::to_string(100 + i)));
    const std::filesystem::path shown = folder.Path() / "m" / "target";
    std::filesystem::create_directories(shown / "inner");
    Core.FileDialogFolder = shown.string() + "/";
    ScriptedMessageBox box;
    frmFile dialog({"Open Session File", {"Session files (*.crp)", "All files (*.*)"}, 105});
    dialog.show();
    QTreeView* tree = dialog.dirDirectory;
    auto* model = static_cast<QFileSystemModel*>(tree->model());
    const auto onScreen = [&] {
        const QModelIndex current = tree->currentIndex();
        return current.isValid() && model->filePath(current) == QString::fromStdString(shown.string()) &&
               tree->viewport()->rect().contains(tree->visualRect(current));
    };
    // Once the folders have loaded and settled (their rows come in the background, and each
    // load moves the rows below it), the folder shown is on screen.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(onScreen()) << model->filePath(tree->currentIndex()).toStdString() << " at row top "
                            << tree->visualRect(tree->currentIndex()).top();
    // The folders on its way are open, and so is the folder itself.
    for (QModelIndex i = tree->currentIndex(); i.isValid(); i = i.parent())
        EXPECT_TRUE(tree->isExpanded(i)) << model->filePath(i).toStdString();
    dialog.cmdCancel->click();
}
