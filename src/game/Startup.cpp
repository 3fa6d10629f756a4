#include "game/Startup.h"

#include "game/GameFile.h"

#include <cmath>
#include <vector>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "game/Defaults.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Sounds.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "platform/Files.h"
#include "platform/Mt19937.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "table/CheckPositions.h"

namespace {
GeneratorSeeder Seeder;
RngKind LastSeeded = 0;
std::function<bool(const std::string&)> GameOpener;
std::function<void(const std::string&)> HotKeyLoader;

constexpr const char* ReferenceLibrary = "mt19937ar.dll";
constexpr const char* VariantLibrary = "cokus.dll";

void Seed(RngKind kind)
{
    LastSeeded = kind;
    if (Seeder) Seeder(kind);
}

// Without an installed opener the game file opens the game itself.
bool OpenGameFile(const std::string& path) { return GameOpener ? GameOpener(path) : OpenGame(path) != 0; }
// The default game: a file it refuses is moved aside, never written over at exit.
bool OpenDefaultGameFile(const std::string& path)
{
    return GameOpener ? GameOpener(path) : OpenDefaultGameAtStartup(path) != 0;
}

// The start-up error question; false when the user answers No.
bool AskToContinueAfter(const ErrorInfo& error)
{
    Game.LastErrorText = error.Description + ", Error #" + std::to_string(error.Number) + " occurred, at: Sub Main";
    AskUser("The following error occurred while initilizing Kolvarin.\r\r" + Game.LastErrorText +
                "\r\rWould you like to continue initialization?\r",
            "Warning", Messages.MessageHelpId, 518);
    return Messages.MessageAnswer != AnswerNo;
}
} // namespace

void InstallGeneratorSeeder(GeneratorSeeder seeder) { Seeder = std::move(seeder); }
RngKind LastSeededGenerator() { return LastSeeded; }
void InstallGameOpener(std::function<bool(const std::string&)> open) { GameOpener = std::move(open); }
void InstallHotKeyLoader(std::function<void(const std::string&)> load) { HotKeyLoader = std::move(load); }

void SetStartupFolders(const std::string& programFolder)
{
    // 1. The program folder keeps its case and ends in one '/'.
    Core.ProgramFolder = WithTrailingSlash(programFolder.empty() ? RunningProgramFolder() : programFolder);
    // 2. The help pages lie beside the program.
    Core.HelpFilePath = Core.ProgramFolder + "help/";
    // 3. The data folder is the program folder when it is writable and not a build tree
    //    (which a clean deletes), else the user's own.
    Core.DataFolder = Core.ProgramFolder;
    if (!FolderIsWritable(Core.ProgramFolder) || FileExists(Core.ProgramFolder + BuildTreeMark)) {
        Core.DataFolder = UserDataFolder();
        // Told once, here: every save into it would fail with a box of its own.
        if (!CreateFolders(Core.DataFolder) || !FolderIsWritable(Core.DataFolder)) {
            AskUser("Kolvarin's data folder could not be created:\r\r" + Core.DataFolder +
                        "\r\rThe game, the hot keys and the logs cannot be saved there while Kolvarin runs.",
                    "Data Folder", 0, 513);
        }
    }
    Core.FileDialogFolder = Core.DataFolder;
    // 4. The Events Log.
    Core.EventsLogPath = DefaultEventsLogFile();
    // 5. Saves list their temporary files in the data folder; what a save killed in an
    //    earlier run left behind is removed now.
    SetAtomicWriteJournal(Core.DataFolder + "Saves in progress.jnl");
    RemoveAbandonedTemporaryFiles();
}

std::int32_t MeasureLoopsPer10Ms()
{
    std::int64_t passes = 0;
    const std::int64_t start = MillisecondClock();
    do {
        ++passes;
    } while (MillisecondClock() - start < 100);
    return static_cast<std::int32_t>(passes / 10);
}

void SeedGeneratorsAtStartup()
{
    Seed(2);                                            // "RNG #3"
    Seed(4);                                            // "RNG #5"
    Seed(3);                                            // "RNG #4"
    if (RngLibraryPresent(ReferenceLibrary)) Seed(0);   // "RNG #1"
    if (RngLibraryPresent(VariantLibrary)) Seed(1);     // "RNG #2"
}

bool OpenStartupGame(const std::string& commandLine, const std::function<void()>& startFreshTable)
{
    const std::string defaultGame = Core.DataFolder + "default.crp";
    // 1. The argument, trimmed.
    std::string argument = TrimBlanks(commandLine);
    if (!argument.empty()) {
        // 2. One pair of surrounding quotes is removed.
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = TrimBlanks(argument.substr(1, argument.size() - 2));
        // 3. A ".crp" name is opened (its path as given; the name compares without case).
        const std::string name = FileNameOfPath(argument);
        if (name.find(".crp") != std::string::npos && HasExtension(argument, ".crp") && OpenGameFile(argument))
            return true;
        // 4. Anything else is reported.
        std::string text = commandLine + "\r\rThis is not recognized as a Kolvarin game filename.";
        if (FileExists(defaultGame)) text += "\rThe last default game file will be opened instead.";
        AskUser(text, "Unable to Open Kolvarin Game File", 105, 513);
    }
    // 5. The last default game.
    if (FileExists(defaultGame) && OpenDefaultGameFile(defaultGame)) return true;
    // 6. A fresh table.
    if (startFreshTable) startFreshTable();
    return false;
}

void TestSupportFiles()
{
    Messages.MessageText.clear();
    Core.MissingRngDlls = 0;
    std::string text;
    if (!RngLibraryPresent(ReferenceLibrary)) {
        Core.MissingRngDlls = 1;
        text = "Unable to locate a support file called MT19937AR.DLL\r"
               "This file is needed to operate random number generators #1, #6, and #8.";
    }
    if (!RngLibraryPresent(VariantLibrary)) {
        Core.MissingRngDlls += 2;
        if (!text.empty()) text += "\r\r";
        text += "Unable to locate a support file called COKUS.DLL\r"
                "This file is needed to operate random number generators #2 and #7.";
    }
    if (Core.MissingRngDlls > 0) {
        text +=
            "\r\rThis problem usually happens when a user drags Kolvarin' main game file out of its "
            "installed location and drops it on the desktop to create a shortcut.\r\r"
            "Don't worry, you can still play the game with one of the remaining random number generators.  "
            "However, if the main game file remains isolated then it'll be unable to access "
            "other support files such as sound files.\r\r"
            "A better solution is to return the "
            "main game file to its originally installed location together with all the other installed files.  "
            "If you're unable to locate the original files then you can just run the installation program "
            "kolvarin-setup again (it comes with every Kolvarin download).";
        AskUser(text, "Missing Support File", 0, 1);
    }
}

bool RunStartupSequence(const StartupHooks& hooks)
{
    // Every state struct starts from zero; the defaults follow in their place below.
    ResetAllState();

    const std::vector<std::function<void()>> steps = {
        // Steps 1-4. Folders and files.
        [&] { SetStartupFolders(hooks.ProgramFolder); },
        // Step 5. The private font, else Arial.
        [&] {
            Core.LayoutFontName = "Arial";
            const std::string font = Core.ProgramFolder + "CPF Serif Pro-Bold.otf";
            if (hooks.AddPrivateFont && FileExists(font) && hooks.AddPrivateFont(font))
                Core.LayoutFontName = "CheapProFonts Serif Pro";
        },
        // Step 6. Window units per pixel, rounded half to even.
        [&] {
            double x = 15, y = 15;
            if (hooks.ReadUnitsPerPixel) hooks.ReadUnitsPerPixel(x, y);
            Core.UnitsPerPixelX = static_cast<std::int32_t>(std::nearbyint(x));
            Core.UnitsPerPixelY = static_cast<std::int32_t>(std::nearbyint(y));
        },
        // Step 7. The table starts unrotated.
        [] {
            Core.RotationCos = std::cos(0.0);
            Core.RotationSin = std::sin(0.0);
        },
        // Step 8. The speed unit.
        [] { Core.LoopsPer10Ms = MeasureLoopsPer10Ms(); },
        // Step 9. The generators.
        [] { SeedGeneratorsAtStartup(); },
        // Steps 10-14, 17, 19. Seat 0, every built-in default, the bet names, the check
        // positions, the draw order, the status panels' alignment and the palettes' places.
        [] { SetBuiltInDefaults(); },
        // Step 15. The sound scan of the program folder.
        [] { ScanSoundFiles(Core.ProgramFolder); },
        // Step 16. The hot keys, when their file exists.
        [] {
            const std::string hotKeys = Core.DataFolder + "HotKeys.dta";
            if (FileExists(hotKeys) && HotKeyLoader) HotKeyLoader(hotKeys);
        },
        // Step 18. The main window, not shown yet.
        [&] {
            if (hooks.CreateMainWindow) hooks.CreateMainWindow();
        },
        // Step 20. The start-up game.
        [&] { OpenStartupGame(hooks.CommandLine, hooks.StartFreshTable); },
        // Step 21. The rail stacks follow the rail spots the game may have changed.
        [] {
            for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) SetRailStackPositions(seat);
        },
        // Step 22. The main window.
        [&] {
            if (hooks.ShowMainWindow) hooks.ShowMainWindow();
            YieldToEvents();
        },
        // Step 23. The opening screen, modal.
        [&] {
            if (hooks.ShowAboutWindow) hooks.ShowAboutWindow();
            YieldToEvents();
        },
        // Step 24. Missing generator libraries.
        [] { TestSupportFiles(); },
        // Step 25. The come-out call when a shooter waits for the come-out.
        [] {
            if (Game.Shooter > 0 && Game.Point == 0) PlayComeOutCall();
        },
    };

    for (const std::function<void()>& step : steps) {
        try {
            step();
        } catch (...) {
            if (!AskToContinueAfter(CurrentExceptionInfo())) {
                if (hooks.EndProgram) hooks.EndProgram();
                return false;
            }
        }
    }
    return true;
}
