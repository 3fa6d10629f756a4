#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/ScriptText.h"
#include "autobet/scripts/SeatScripts.h"
#include "config/ConfigureState.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/AutoBetFileCommands.h"
#include "game/DiceRollFileCommands.h"
#include "game/GameFile.h"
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
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmFile.h"
#include "ui/TypeKeys.h"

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
    // list ("Roll" begins "Roll files (*.rol)") or matches one but for case; Enter there (which
    // presses OK) adds nothing to the list the caller gave.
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
        QTest::keyClick(edit, Qt::Key_Return);
        QStringList items;
        for (int i = 0; i < dialog.cmbFileTypes->count(); ++i) items << dialog.cmbFileTypes->itemText(i);
        EXPECT_EQ(items.join(QStringLiteral(" | ")).toStdString(), "Roll files (*.rol) | All files (*.*)");
        EXPECT_EQ(dialog.cmbFileTypes->currentText().toStdString(), typed.toStdString());
        QTest::mouseClick(dialog.txtFileName, Qt::LeftButton);
        EXPECT_EQ(dialog.cmbFileTypes->currentText().toStdString(), typed.toStdString());
        ASSERT_EQ(dialog.filFiles->count(), 1);
        EXPECT_EQ(dialog.filFiles->item(0)->text().toStdString(), typed.toStdString());
    }
    dialog.cmdCancel->click();
}

// In the Dice Roll Files dialog, a folder typed as the name and Enter opens that folder; an
// extension alone is no name. Neither creates, opens or records into anything.
TEST(frmFileWindow, AFolderTypedAsTheNameIsOpened)
{
    ResetAllState();
    const TempFolder folder("frmfilefolder");
    std::filesystem::create_directories(folder.Path() / "sub");
    folder.Touch("sub/inner.rol", std::string(1, '$'));
    folder.Touch("top.rol", std::string(1, '$'));
    Core.FileDialogFolder = folder.Slashed();
    ScriptedMessageBox box;
    std::vector<std::string> shownFolders, listed;
    bool stayedOpen = false;
    InstallFileDialogPresenter([&](const FileDialogRequest& request) {
        frmFile dialog(request);
        dialog.show();
        QApplication::processEvents();
        for (const std::string& typed : {folder.Slashed() + "sub/", std::string(".."), std::string("sub//"), std::string("sub/.rol")}) {
            dialog.txtFileName->clear();
            QTest::keyClicks(dialog.txtFileName, QString::fromStdString(typed));
            QTest::keyClick(dialog.txtFileName, Qt::Key_Return);
            QApplication::processEvents();
            shownFolders.push_back(dialog.CurrentFolder());
            std::string names;
            for (int i = 0; i < dialog.filFiles->count(); ++i) names += dialog.filFiles->item(i)->text().toStdString() + " ";
            listed.push_back(names);
        }
        stayedOpen = dialog.isVisible();
        dialog.cmdCancel->click();
    });
    NewOpenDiceRollFileCommand();
    InstallFileDialogPresenter(nullptr);
    ClearFileDialogRegistrations();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shownFolders, (std::vector<std::string>{folder.Slashed() + "sub/", folder.Slashed(), folder.Slashed() + "sub/",
                                                      folder.Slashed() + "sub/"}));
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], "inner.rol ");
    EXPECT_EQ(listed[1], "top.rol ");
    // The extension alone: the empty name's message, once, and nothing else was said.
    EXPECT_EQ(box.Shown.size(), 1u);
    if (!box.Shown.empty()) {
        EXPECT_EQ(box.Shown[0].Text, "Please enter a file name.");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sub" / ".rol"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".rol"));
    EXPECT_EQ(DiceFiles.DiceRollFilePath, "");
    EXPECT_FALSE(DiceRollFileIsOpen());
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

// Long names in the dialog: a file clicked, double clicked or preset in the name box is the
// file the program opens or writes, whole, on the game's, a script's and a dice roll file's
// roads, for names up to the longest a folder entry takes.
namespace {

// A file name of exactly `bytes` bytes that ends in the extension: capitals and small letters,
// or mostly letters of two and three bytes in UTF-8 with plain ones making up the count.
std::string NameOfBytes(std::size_t bytes, const std::string& extension, bool utf8)
{
    const std::size_t room = bytes - extension.size();
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name = "Long";
    if (utf8)
        while (name.size() + 5 <= room) name += "\xC3\xBC\xE2\x82\xAC";   // "ü€"
    while (name.size() < room) name += letters[name.size() % letters.size()];
    return name + extension;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const std::vector<std::uint8_t> ThreeRolls = {36, 40, 44};
const std::vector<std::uint8_t> FiveRolls = {36, 40, 44, 48, 52};

// How the name comes into the dialog's name box.
enum class Way { Click, DoubleClick, Preset, Typed };

// One road of the program through the dialog to a file the user names: the file already there
// under the long name, the command that shows the dialog, and what the program then holds.
struct FileRoad {
    const char* Name;
    std::string Extension;
    // Puts the named file (and what the command needs) in place; preset: the program has the
    // name ready for the dialog, as the caller or the dialog's last use left it.
    std::function<void(const std::string& path, bool preset)> Prepare;
    std::function<void()> Run;
    // What the program opened or wrote, for the named file.
    std::function<void(const std::string& path)> Check;
    bool Writes = false;        // a save road: asks before writing over the file
    std::vector<std::string> OtherFiles = {};   // files of the folder besides the named one
};

class NamesTheDialogPutsIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallScriptServices();
        Core.NoticeMask = 31;
        Window = std::make_unique<frmCrapTable>();
        Window->resize(1100, 640);
    }
    void TearDown() override
    {
        InstallFileDialogPresenter(nullptr);
        if (DiceRollFileIsOpen()) CloseDiceRollFile();
        Window.reset();
        ClearFileDialogRegistrations();
        ResetAllState();
    }
    // The dialog as its user works it: the file clicked in the list, then OK; double clicked;
    // OK on the name the box opened with; or its name typed as it reads, without its extension,
    // then OK. The file list shows the file as `listed`. A dialog still open after that is
    // closed.
    static void Present(Way way, const std::string& listed)
    {
        InstallFileDialogPresenter([way, listed](const FileDialogRequest& request) {
            frmFile dialog(request);
            dialog.show();
            QApplication::processEvents();
            if (way == Way::Typed) {
                QTest::keyClick(dialog.txtFileName, Qt::Key_A, Qt::ControlModifier);
                TypeKeys(dialog.txtFileName, QString::fromStdString(listed.substr(0, listed.find_last_of('.'))));
                QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
            } else if (way != Way::Preset) {
                const QList<QListWidgetItem*> items = dialog.filFiles->findItems(QString::fromStdString(listed), Qt::MatchExactly);
                EXPECT_EQ(items.size(), 1) << "the file list shows the file";
                if (!items.empty()) {
                    dialog.filFiles->scrollToItem(items[0]);
                    const QPoint at = dialog.filFiles->visualItemRect(items[0]).topLeft() + QPoint(6, 4);
                    if (way == Way::Click) {
                        QTest::mouseClick(dialog.filFiles->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
                    } else {
                        // The first click, then the second, which the window system reports as
                        // the double click.
                        QTest::mouseClick(dialog.filFiles->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                        QTest::mouseDClick(dialog.filFiles->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                        QTest::mouseRelease(dialog.filFiles->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    }
                }
            } else
                QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
            if (dialog.isVisible()) dialog.cmdCancel->click();
        });
    }
    std::vector<FileRoad> Roads();
    // One road walked with one name, the file already there under it, listed as `shown`: what
    // the program holds after, and that nothing was written under another name. A save asks
    // about the file that is there, by its whole name as it reads; an open asks nothing.
    void Walk(const FileRoad& road, Way how, const TempFolder& folder, const std::string& name, const std::string& shown);

    ScriptedMessageBox Box;
    std::unique_ptr<frmCrapTable> Window;
};

std::vector<FileRoad> NamesTheDialogPutsIn::Roads()
{
    const auto presetIs = [](const std::string& path, bool preset) {
        Core.FileDialogPresetName = preset ? std::filesystem::path(path).filename().string() : std::string();
    };
    return {
        {"Game: Open", ".crp",
         [presetIs](const std::string& path, bool preset) {
             Game.PlayerNames[1] = "Ann";
             std::string saved = path;
             ASSERT_TRUE(SaveGame(saved));
             Game.PlayerNames[1].clear();
             GameFiles.GameFilePath.clear();
             Game.GameModified = 0;
             presetIs(path, preset);
         },
         [this] { Window->mnuOpen_Click(); },
         [](const std::string& path) {
             EXPECT_EQ(GameFiles.GameFilePath, path);
             EXPECT_EQ(Game.PlayerNames[1], "Ann") << "the game of that file";
         }},
        {"Game: Save As", ".crp",
         [presetIs](const std::string& path, bool preset) {
             WriteBytes(path, {'o', 'l', 'd'});
             Game.PlayerNames[1] = "Bo";
             Game.GameModified = 0;
             presetIs(path, preset);
         },
         [this] { Window->mnuSaveAs_Click(); },
         [](const std::string& path) {
             EXPECT_EQ(GameFiles.GameFilePath, path);
             Game.PlayerNames[1].clear();
             EXPECT_NE(OpenGame(path), 0);
             EXPECT_EQ(Game.PlayerNames[1], "Bo") << "the game written to that file";
         },
         true},
        {"Script: Open", ".bet",
         [presetIs](const std::string& path, bool preset) {
             Game.PlayerNames[1] = "Ann";
             SwitchEditorSeat(1);
             WriteBytes(path, {'c', 's', '1', ' ', '=', ' ', '7', '\r', '\n'});
             presetIs(path, preset);
         },
         [] { OpenShownScript(); },
         [](const std::string& path) {
             EXPECT_EQ(AutoBet.AutoBetFileNames[1], path);
             EXPECT_EQ(LineTextsOf(AutoBetEditor.EditorLines).front(), "cs1 = 7") << "the script of that file";
         }},
        {"Script: Save As", ".bet",
         [](const std::string& path, bool preset) {
             Game.PlayerNames[1] = "Ann";
             AutoBet.ScriptLines[1] = ScriptTextOf({"cs1 = 2"});
             SwitchEditorSeat(1);
             WriteBytes(path, {'o', 'l', 'd'});
             // The preset is the name of the file the seat's script came from.
             Core.FileDialogPresetName.clear();
             if (preset) NameSeatScriptFile(1, path);
         },
         [] { SaveShownScriptAs(); },
         [](const std::string& path) {
             EXPECT_EQ(AutoBet.AutoBetFileNames[1], path);
             const std::vector<std::uint8_t> bytes = ReadBytes(path);
             EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("cs1 = 2"), std::string::npos) << "the script written there";
         },
         true},
        {"Dice roll file: Open", ".rol",
         [presetIs](const std::string& path, bool preset) {
             WriteBytes(path, ThreeRolls);
             presetIs(path, preset);
         },
         [] { NewOpenDiceRollFileCommand(); },
         [](const std::string& path) {
             EXPECT_EQ(DiceFiles.DiceRollFilePath, path);
             EXPECT_EQ(DiceRollFileRollCount(), 3) << "the rolls of that file";
         }},
        {"Dice roll file: Copy To (its Save As)", ".rol",
         [presetIs](const std::string& path, bool preset) {
             const std::string open = std::filesystem::path(path).parent_path().string() + "/open.rol";
             WriteBytes(open, FiveRolls);
             ASSERT_TRUE(OpenDiceRollFile(open));
             DiceFiles.DiceRollFileNextRoll = 2;
             DiceRollWindow.DiceRollFileSelEnd = 3;
             WriteBytes(path, ThreeRolls);
             presetIs(path, preset);
         },
         [] { CopyToRollFileCommand(); },
         [](const std::string& path) {
             EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{40, 44})) << "the selected rolls written there";
         },
         true, {"open.rol"}},
    };
}

void NamesTheDialogPutsIn::Walk(const FileRoad& road, Way how, const TempFolder& folder, const std::string& name,
                               const std::string& shown)
{
    Core.FileDialogFolder = folder.Slashed();
    const std::string path = folder.Slashed() + name;
    road.Prepare(path, how == Way::Preset);
    Box.Shown.clear();
    Present(how, shown);
    road.Run();
    QApplication::processEvents();

    road.Check(path);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.insert(entry.path().filename().string());
    std::set<std::string> expected(road.OtherFiles.begin(), road.OtherFiles.end());
    expected.insert(name);
    EXPECT_EQ(files, expected);
    if (road.Writes) {
        EXPECT_EQ(Box.Shown.size(), 1u);
        if (!Box.Shown.empty()) {
            EXPECT_EQ(Box.Shown[0].Text.rfind(folder.Slashed() + shown + "\ris already on file.", 0), 0u) << Box.Shown[0].Text;
        }
    } else {
        EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Text;
    }
    if (DiceRollFileIsOpen()) CloseDiceRollFile();
}

// A file whose name on disk is not UTF-8, as an older program wrote it in Windows-1252: the
// dialog lists it as it reads, "Jürgen alt", and clicked, double clicked, typed as it reads or
// preset, it is the file the program opens or writes, on each road, with no second file made
// under the UTF-8 name; a save asks about it by the name as it reads.
TEST_F(NamesTheDialogPutsIn, ANameNotInUtf8IsListedAsItReadsAndIsTheFileOpened)
{
    const struct {
        Way How;
        const char* What;
    } ways[] = {{Way::Click, "click, then OK"}, {Way::DoubleClick, "double click"}, {Way::Typed, "typed, then OK"},
                {Way::Preset, "preset, then OK"}};
    for (const FileRoad& road : Roads())
        for (const auto& way : ways) {
            const std::string name = "J\xFCrgen alt" + road.Extension;
            SCOPED_TRACE(testing::Message() << road.Name << ", " << way.What);
            ResetAllState();
            const TempFolder folder("namebox1252");
            Walk(road, way.How, folder, name, "J\xC3\xBCrgen alt" + road.Extension);
            // The main window names the game as its name reads.
            if (road.Extension == ".crp") {
                EXPECT_EQ(Window->windowTitle().toStdString(), "Kolvarin (j\xC3\xBCrgen alt.crp)");
            }
        }
}

// Delete in the list takes away the file it lists, whatever bytes its name holds.
TEST_F(NamesTheDialogPutsIn, DeleteTakesTheFileListedUnderANameNotInUtf8)
{
    const TempFolder folder("namebox1252delete");
    Core.FileDialogFolder = folder.Slashed();
    folder.Touch("J\xFCrgen alt.crp");
    folder.Touch("J\xC3\xBCrgen alt.crp");
    std::vector<std::string> listed;
    InstallFileDialogPresenter([&](const FileDialogRequest& request) {
        frmFile dialog(request);
        dialog.show();
        for (int i = 0; i < dialog.filFiles->count(); ++i) listed.push_back(dialog.filFiles->item(i)->text().toStdString());
        ASSERT_EQ(dialog.filFiles->count(), 2);
        // The second of the two that read alike: bytes sort the Windows-1252 name after the other.
        dialog.filFiles->setCurrentRow(1);
        Box.Answer(AnswerYes);
        QTest::keyClick(dialog.filFiles, Qt::Key_Delete);
        dialog.cmdCancel->click();
    });
    ShowFileDialog({"Open Session File", {"Session files (*.crp)"}, 105});
    EXPECT_EQ(listed, (std::vector<std::string>{"J\xC3\xBCrgen alt.crp", "J\xC3\xBCrgen alt.crp"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "J\xFCrgen alt.crp"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "J\xC3\xBCrgen alt.crp"));
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown[0].Text, "Are you sure you want to delete:\rJ\xC3\xBCrgen alt.crp");
}

TEST_F(NamesTheDialogPutsIn, StandWholeOnEveryRoad)
{
    const struct {
        std::size_t Bytes;
        bool Utf8;
    } names[] = {{60, false}, {61, false}, {83, false}, {255, false}, {60, true}, {61, true}, {83, true}, {255, true}};
    const struct {
        Way How;
        const char* What;
    } ways[] = {{Way::Click, "click, then OK"}, {Way::DoubleClick, "double click"}, {Way::Preset, "preset, then OK"}};

    for (const FileRoad& road : Roads())
        for (const auto& way : ways)
            for (const auto& size : names) {
                const std::string name = NameOfBytes(size.Bytes, road.Extension, size.Utf8);
                SCOPED_TRACE(testing::Message() << road.Name << ", " << way.What << ", " << size.Bytes << " bytes"
                                                << (size.Utf8 ? " of UTF-8" : " plain"));
                ResetAllState();
                const TempFolder folder("namebox");
                Walk(road, way.How, folder, name, name);
            }
}

} // namespace
