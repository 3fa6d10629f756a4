// Saving and opening the whole game as one game file (".crp").
//
// SaveGame captures the live state into a GameFileImage, encodes it and writes the file
// atomically: a failed save keeps the old file, is reported, and leaves GameModified set.
// OpenGame reads the whole file, decodes it into an image that starts as a capture of the
// live game, and commits the image only when every record checked out; a refused file
// leaves the game in memory untouched. The checks of the files a game names (dice roll,
// probability, Events Log, scripts, Sessions Logs) and the window side follow the commit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/GameFileImage.h"

struct GameFileState {
    std::string GameFilePath;          // the named game file; empty for the default game
    std::string MainCaption = "Kolvarin";
    // The opened or saved image: it holds the values no subsystem keeps live (the main
    // window's state, place, menu checks and key-in box until the window installs its hooks),
    // so that a game opened and saved again loses nothing.
    GameFileImage Kept;
};

extern GameFileState GameFiles;
void ResetGameFileState();

// What the game file needs from windows and from subsystems that install their services.
// Every hook may be left empty: the engine then keeps the data and skips the step.
struct GameFileHooks {
    // The main window's state, place, status panels, menu checks and key-in box, read
    // before saving.
    std::function<void(MainWindowLayout&)> CaptureMainWindow;
    // After every opening: menu checks, key-in box and status panels of the opened game.
    std::function<void(const GameFileImage&)> ApplyMainWindowOptions;
    // After opening the default game: main window state and place, the secondary windows
    // closed and those open at saving reopened at their places.
    std::function<void(const GameFileImage&)> RestoreWindowLayout;
    std::function<void(const std::string& caption)> SetMainCaption;

    // Files the game names.
    std::function<void()> CloseEventsLog;
    std::function<bool(std::int32_t seat, const std::string& path)> OpenAutoBets;
    std::function<void(std::int32_t seat)> ClearSeatScript;

    // After the game is in memory and its check and rail-stack positions are set: the table
    // drawn at the opened game's view, colours and seats (its picture with the racks, the
    // click map, the live layer with its checks) and the status panels placed, as the main
    // window's first showing draws it. Called by every opening.
    std::function<void()> DrawTable;
    // After the game is in memory and drawn, before every window is refreshed: the windows
    // that follow the opened game (the statistics windows, the open flags).
    std::function<void()> AfterOpen;
};
void InstallGameFileHooks(GameFileHooks hooks);
GameFileHooks& InstalledGameFileHooks();

// The image of the live game as SaveGame would write it (file dates not yet filled).
void CaptureGameImage(GameFileImage& image);
// Puts an image into the live tables.
void CommitGameImage(const GameFileImage& image);

// Writes the game to path (trimmed; its case is kept). True when the file holds the game;
// false after a failure, which was reported and stored in LastErrorText. A file written whose
// folder could not be flushed afterwards holds the game: that is reported too (it may not
// survive a power cut), and the result is true.
bool SaveGame(std::string& path);

// Reads a game file: -1 when the whole file was read and is now the game, 0 when it was
// refused (the game in memory is then unchanged).
std::int32_t OpenGame(const std::string& path);

// Start-up's opening of the default game: as OpenGame, but a refused file is first moved aside
// as "default (could not be opened).crp" (never over an earlier one), so that the game saved at
// exit cannot write over it, and the refusal message says where it is now. A file that cannot
// be moved is left alone by SaveDefaultGame for the rest of the run.
std::int32_t OpenDefaultGameAtStartup(const std::string& path);

// Shut-down: writes the whole game to the data folder's "default.crp".
bool SaveDefaultGame();
