/*
 * Connects the program's parts and then runs the start-up sequence. The services and window hooks
 * are installed first, so they are in place when the sequence begins. The sequence itself is
 * driven through a set of hooks, which create, size, show and remove the main window and return
 * control to it at each step. Its result is passed back unchanged to the caller.
 */
#include "ui/main/Startup.h"

#include <QApplication>
#include <QScreen>

#include "core/CoreState.h"
#include "game/Startup.h"
#include "ui/QtPlatform.h"
#include "table/TableView.h"
#include "table/TableState.h"
#include "core/WindowPlacement.h"
#include "core/Sounds.h"
#include "game/DiceServices.h"
#include "game/ScriptServices.h"
#include "game/RollNeighbours.h"
#include "ui/FormPlacement.h"
#include "ui/autobet/frmSteps.h"
#include "ui/autoplay/AutoPlayWindows.h"
#include "ui/main/frmAbout.h"
#include "ui/main/TableView.h"
#include "ui/main/WindowLayout.h"
#include "ui/main/frmCrapTable.h"
#include "ui/stats/StatsWindows.h"
#include "ui/main/frmFile.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmSettleBet.h"

namespace {
// The command line's argument text: the arguments as one text, as the user typed them.
std::string ArgumentText(int argc, char** argv)
{
    std::string text;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        const std::string argument = argv[i];
        // Arguments with a space get quotes again, so a path such as my game stays one argument in
        // the joined text.
        text += argument.find(' ') != std::string::npos ? '"' + argument + '"' : argument;
    }
    return text;
}
} // namespace

bool RunStartup(int argc, char** argv) { return RunStartup(argc, argv, [](QWidget* main) { ShowAboutWindow(main); }); }

bool RunStartup(int argc, char** argv, const std::function<void(QWidget*)>& showAbout)
{
    InstallQtPlatform();
    InstallDiceServices();
    InstallScriptServices();
    InstallAutoBetStepHooks();
    InstallBetNeededToShootQuery([] { return TableBetNeededToShoot() != 0; });
    InstallMessageBoxPresenter();
    InstallFileDialogWindow();
    InstallStatisticsWindows();
    InstallAutoPlayWindows();   // after the others: it chains onto their hooks
    InstallWindowLayoutRestore();

    // Filled here and handed over once at the end; the sequence decides which hooks run and when.
    StartupHooks hooks;
    hooks.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    hooks.CommandLine = ArgumentText(argc, argv);
    hooks.AddPrivateFont = AddPrivateFontFile;
    hooks.ReadUnitsPerPixel = ReadScreenUnitsPerPixel;
    // The settle dialog is given the main window, so the window has to be obtained first.
    hooks.CreateMainWindow = [] {
        frmCrapTable* main = MainTableWindow();
        InstallSettleDialogWindow(main);
        main->CheckStatusView(Core.StatusBoxAlignment);
        main->mnuAutoSize->setChecked(true);
    };
    // The form is placed before its picture is measured, and the measured size is stored in Table
    // before the automatic sizing runs.
    hooks.StartFreshTable = [] {
        frmCrapTable* main = MainTableWindow();
        PlaceForm(main, PlaceFillWorkArea, nullptr, 0, 0, 0, 0);
        Table.WindowWidth = static_cast<float>(main->picLayout->width());
        Table.WindowHeight = static_cast<float>(main->picLayout->height());
        AutoSizeTable();
    };
    hooks.ShowMainWindow = [] {
        frmCrapTable* main = MainTableWindow();
        main->show();
        main->raise();
    };
    // showAbout is held by reference, so this hook may be called only while RunStartup is still
    // running.
    hooks.ShowAboutWindow = [&showAbout] {
        if (showAbout) showAbout(MainTableWindow());
        // The windows the start-up game reopens come up after the main window and its opening
        // screen (which a window manager raises together), so in front of the main window.
        ShowWaitingWindows();
    };
    // Does nothing if no main window exists. Otherwise the window is hidden at once and deleted
    // later from the event loop, so code still running in it can finish.
    hooks.EndProgram = [] {
        if (MainTableWindowExists()) {
            frmCrapTable* main = MainTableWindow();
            main->setAttribute(Qt::WA_DeleteOnClose);
            main->hide();
            main->deleteLater();
        }
    };
    return RunStartupSequence(hooks);
}
