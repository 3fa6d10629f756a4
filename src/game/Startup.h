// The program's start-up, in its fixed order: folders and support files, the speed unit, the
// generators, every built-in default, the sound scan, the hot keys, the main window, the
// start-up game, the opening screen, the support-file test and the come-out call. Any
// failure asks whether to go on (No ends the program at once; Yes goes on with the next
// step). The windows and the other subsystems' parts come in through hooks.
#pragma once

#include <functional>
#include <string>

#include "core/Types.h"

struct StartupHooks {
    // The program file's folder (with or without a trailing '/'); empty: the running program's.
    std::string ProgramFolder;
    // The command line's argument text, exactly as given.
    std::string CommandLine;
    // Adds the private font file; true when the window system took at least one font from it.
    std::function<bool(const std::string& fontFile)> AddPrivateFont;
    // The screen's window units (1/1440 inch) per pixel, before rounding.
    std::function<void(double& unitsX, double& unitsY)> ReadUnitsPerPixel;
    // Creates the main window (not shown yet), with its status-view and auto-size checks.
    std::function<void()> CreateMainWindow;
    // The fresh table: the main window fills the work area, the table is fitted and drawn.
    std::function<void()> StartFreshTable;
    // Shows the main window; shows the About window modally until it is closed.
    std::function<void()> ShowMainWindow;
    std::function<void()> ShowAboutWindow;
    // Ends the program at once (No to the start-up error question).
    std::function<void()> EndProgram;
};

// Runs start-up. Returns false when the program is to end (No to the error question).
bool RunStartupSequence(const StartupHooks& hooks);

// The file the build writes beside the program it builds: a program folder holding it is a build
// tree, never the data folder.
inline constexpr const char* BuildTreeMark = "kolvarin-build-tree";

// The folders of start-up, from the program file's folder: ProgramFolder (case kept, one '/'
// at its end), DataFolder (the program folder when writable and not a build tree, else the
// user's data folder, created; a data folder that cannot be created is reported here, once),
// FileDialogFolder, HelpFilePath and EventsLogPath.
void SetStartupFolders(const std::string& programFolder);

// Counts loop passes while the millisecond clock advances 100 ms; a tenth of the count,
// rounded down.
std::int32_t MeasureLoopsPer10Ms();

// Start-up's seeding of the generators: "RNG #3", "RNG #5", "RNG #4", then "RNG #1" and
// "RNG #2" when their libraries are present; the last one seeded stays current. The dice
// subsystem installs the seeder (make the kind current, seed it from the clock).
using GeneratorSeeder = std::function<void(RngKind kind)>;
void InstallGeneratorSeeder(GeneratorSeeder seeder);
void SeedGeneratorsAtStartup();
// The kind start-up seeded last.
RngKind LastSeededGenerator();

// The game file's part: opens a game file, true on success (it reports its own failures).
void InstallGameOpener(std::function<bool(const std::string& path)> open);
// The hot keys' part: reads the hot-key table from the given file.
void InstallHotKeyLoader(std::function<void(const std::string& path)> load);

// The start-up game: a ".crp" file named on the command line, else "default.crp" in the data
// folder, else a fresh table. Returns true when a game file was opened.
bool OpenStartupGame(const std::string& commandLine, const std::function<void()>& startFreshTable);

// The support-file test: sets Core.MissingRngDlls and shows "Missing Support File" when a
// generator library is missing.
void TestSupportFiles();
