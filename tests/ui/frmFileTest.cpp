#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/SeatScripts.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/ScriptServices.h"
#include "game/StateReset.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/frmConfigure.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/logs/frmSessions.h"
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

TEST(frmFileWindow, TheTypeBoxKeepsWhatIsTyped)
{
    // A pattern typed into the type box is the pattern, even where it begins an entry of the
    // list ("Roll" begins "Roll files (*.rol)") or matches one but for case.
    ResetAllState();
    const TempFolder folder("frmfiletype");
    for (const char* name : {"Roll", "b.rol", "ALL FILES (*.*)"}) folder.Touch(name);
    Core.FileDialogFolder = folder.Slashed();
    ScriptedMessageBox box;
    frmFile dialog({"Some Caption", {"Roll files (*.rol)", "All files (*.*)"}, 210});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const QString& typed : {QStringLiteral("Roll"), QStringLiteral("ALL FILES (*.*)")}) {
        SCOPED_TRACE(typed.toStdString());
        QLineEdit* edit = dialog.cmbFileTypes->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QApplication::processEvents();
        EXPECT_EQ(dialog.cmbFileTypes->currentText().toStdString(), typed.toStdString());
        QTest::mouseClick(dialog.txtFileName, Qt::LeftButton);
        EXPECT_EQ(dialog.cmbFileTypes->currentText().toStdString(), typed.toStdString());
        ASSERT_EQ(dialog.filFiles->count(), 1);
        EXPECT_EQ(dialog.filFiles->item(0)->text().toStdString(), typed.toStdString());
    }
    dialog.cmdCancel->click();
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

namespace {

// The program with every file a Delete in the dialog can take away from it: the open dice roll
// file, Ann's script in the Auto-Bet window, the probability table's file on the Probability
// page and Ann's Sessions Log in the Sessions window, each window open.
class DeleteInTheDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptServices();
        Core.ProgramFolder = Core.DataFolder = Core.FileDialogFolder = Folder.Slashed();
        Game.PlayerNames[3] = "Ann";
        for (const char* name : {"ann.bet", "other.bet"}) Folder.Touch(name, "cs1 = 1\r\n");

        ASSERT_TRUE(OpenDiceRollFile(Folder.Slashed() + "open.rol"));
        ShowDiceRollFilesWindow(nullptr, false);

        ShowAutoBetWindow(nullptr, false);
        SwitchEditorSeat(3);
        NameSeatScriptFile(3, Folder.Slashed() + "ann.bet");

        Sessions.SessionsLogPlayer = 3;
        Sessions.SessionsLogPaths[3] = Folder.Slashed() + "kept.slg";
        ASSERT_TRUE(WriteEmptySessionsLog(Sessions.SessionsLogPaths[3]));
        ASSERT_EQ(AppendSessionRecord(Sessions.SessionsLogPaths[3], SessionRecord{}), SessionsLogWrite::Written);
        ShowSessionsWindow(nullptr);

        std::string error;
        ASSERT_TRUE(SaveProbabilityFile(Folder.Slashed() + "tuned.prb", error)) << error;
        Configure.ConfigTab = PageProbability;
        Configure.FillingControls = 0;
        Dialog = std::make_unique<frmConfigure>();
        Dialog->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        InstallFileDialogPresenter(nullptr);
        Dialog.reset();
        CloseSessionsWindow();
        delete AutoBetWindow();
        delete DiceRollFilesWindow();
        QApplication::processEvents();
        ClearFileDialogRegistrations();
        ResetAllState();
    }
    // The dialog as its user works it: the file chosen in the list, Delete, Yes, then Close.
    static void PresentDeleting(const std::string& fileName)
    {
        InstallFileDialogPresenter([fileName](const FileDialogRequest& request) {
            frmFile dialog(request);
            dialog.show();
            const QList<QListWidgetItem*> items = dialog.filFiles->findItems(QString::fromStdString(fileName), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << fileName;
            dialog.filFiles->setCurrentItem(items[0]);
            QTest::keyClick(dialog.filFiles, Qt::Key_Delete);
            dialog.cmdCancel->click();
        });
    }
    ProbabilityPage& Page() { return *static_cast<ProbabilityPage*>(Dialog->Page(PageProbability)); }

    TempFolder Folder{"filedelete"};
    ScriptedMessageBox Box;
    std::unique_ptr<frmConfigure> Dialog;
};

TEST_F(DeleteInTheDialog, TheProgramForgetsTheFileItHeld)
{
    enum Held { RollFile = 1, Script = 2, ProbabilityFile = 4, SessionsLog = 8 };
    const std::vector<std::string> allFiles = {"All files (*.*)"};
    const struct {
        const char* Name;
        std::string Caption;   // empty: the Probability page's File > Open
        const char* File;
        int Forgotten;         // which of the files held the program lets go
    } rows[] = {
        {"the open dice roll file", "Open Dice Roll File  or  Enter Name For A New File", "open.rol", RollFile},
        {"the shown seat's script", "Open Auto-Bet File", "ann.bet", Script},
        {"the loaded probability file", "", "tuned.prb", ProbabilityFile},
        {"the shown Sessions Log", "Open Sessions Log", "kept.slg", SessionsLog},
        {"a file none of them holds", "Open Auto-Bet File", "other.bet", 0},
        {"the probability file from a script dialog", "Open Auto-Bet File", "tuned.prb", 0},
        {"the script from a Sessions Log dialog", "Open Sessions Log", "ann.bet", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        Dice.ProbabilityModified = 0;
        AutoBet.ScriptModified[3] = 0;
        PresentDeleting(row.File);
        if (row.Caption.empty()) Dialog->mnuOpen->trigger();
        else ShowFileDialog({row.Caption, allFiles, 105});
        QApplication::processEvents();
        EXPECT_FALSE(std::filesystem::exists(Folder.Path() / row.File));

        const bool roll = row.Forgotten & RollFile;
        EXPECT_EQ(DiceFiles.DiceRollFilePath, roll ? "" : Folder.Slashed() + "open.rol");
        EXPECT_EQ(DiceRollFilesWindow()->windowTitle().toStdString(), roll ? "Dice Roll Files" : "Dice Roll Files (open.rol)");

        const bool script = row.Forgotten & Script;
        EXPECT_EQ(AutoBet.AutoBetFileNames[3], script ? "" : Folder.Slashed() + "ann.bet");
        EXPECT_EQ(AutoBet.ScriptModified[3], script ? FlagOn : 0);
        EXPECT_EQ(AutoBetWindow()->windowTitle().toStdString(), script ? "Auto-Bet" : "Auto-Bet (ann.bet)");

        const bool probabilities = row.Forgotten & ProbabilityFile;
        EXPECT_EQ(Dice.ProbabilityFilePath, probabilities ? "" : Folder.Slashed() + "tuned.prb");
        EXPECT_EQ(Dice.ProbabilityModified, probabilities ? FlagOn : 0);
        EXPECT_EQ(Page().lblPrbFileName->text().toStdString(), probabilities ? "untitled" : "tuned.prb");

        const bool log = row.Forgotten & SessionsLog;
        EXPECT_EQ(Sessions.SessionsLogPaths[3], log ? DefaultSessionsLogPath("Ann") : Folder.Slashed() + "kept.slg");
        EXPECT_EQ(SessionsWindow()->windowTitle().toStdString(), log ? "Sessions Log (ann.slg)" : "Sessions Log (kept.slg)");
        EXPECT_EQ(SessionsWindow()->lblSessions[3]->text().toStdString(), log ? "0" : "1");
    }
}

} // namespace
