// Settings and tables of the core services: notices, pointer snapping, sound switches, the
// editor's start-up state, the key-in box's return spot, the bet vocabulary, window first
// places, and the folders and units start-up works out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"

inline constexpr int BetNameCount = 105;            // BetNames[0..104]

struct CoreState {
    // Notices and message boxes.
    std::int32_t NoticeMask = 0;                     // bits 1, 2, 4, 8, 16: notice classes shown
    std::int32_t SnapMouse = 0;                      // -1: boxes move the pointer onto their default button

    // Sound switches.
    std::int32_t DisableAllSounds = 0;
    std::int32_t DisableAutoBetSounds = 0;

    // Sound files found in the program folder at start-up (element 0: the count as text) and
    // the choices: 0 none, 1..n a file (or set), n + 1 a random one of the files.
    std::vector<std::string> StickCallSets{"0"};
    std::int32_t StickCallSet = 0;
    std::array<std::string, 19> StickCallPaths{};    // [1..18] the chosen set's calls
    std::vector<std::string> DiceSoundFiles{"0"};
    std::int32_t DiceSound = 0;
    std::vector<std::string> WinSoundFiles{"0"};
    std::int32_t WinSound = 0;
    std::vector<std::string> CheckSoundFiles{"0"};
    std::int32_t CheckSound = 0;

    // The auto-bet editor's options (its buffer is AutoBetEditor.EditorLines).
    std::int32_t AutoIndent = 0;
    std::int32_t HighlightBlocks = 0;
    std::int32_t ShowSyntaxLists = 0;

    // The number-row spot the key-in box returns to, and its remembered column and row.
    BetSlot KeyInReturnSpot = 0;
    std::int32_t KeyInReturnColumn = 0;
    std::int32_t KeyInReturnRow = 0;

    // The bet vocabulary: display names [0..104].
    std::array<std::string, BetNameCount> BetNames{};

    // Window first places (window units) and the status panels' alignment (95 = bottom).
    std::int32_t StatusBoxAlignment = 0;
    std::int32_t MoveWindowLeft = 0;
    std::int32_t MoveWindowTop = 0;
    std::int32_t MoveWindowOpen = 0;                 // flag: the Table palette is open
    std::int32_t DicePadWindowLeft = 0;
    std::int32_t DicePadWindowTop = 0;

    // Folders and files found at start-up (paths use '/', keep their case, end in '/').
    std::string ProgramFolder;
    std::string DataFolder;
    std::string FileDialogFolder;
    std::string HelpFilePath;
    std::string EventsLogPath;
    std::string LayoutFontName;

    // The file dialog: the last chosen file, the name box's last text, its last place and
    // size (window units; a width of 0: no place yet). Its folder is FileDialogFolder.
    std::string FileDialogResult;
    std::string FileDialogPresetName;
    std::int32_t FileDialogLeft = 0;
    std::int32_t FileDialogTop = 0;
    std::int32_t FileDialogWidth = 0;
    std::int32_t FileDialogHeight = 0;

    // Screen and machine units measured at start-up.
    std::int32_t UnitsPerPixelX = 15;                // window units (1/1440 inch) per pixel
    std::int32_t UnitsPerPixelY = 15;
    double RotationCos = 1.0;
    double RotationSin = 0.0;
    std::int32_t LoopsPer10Ms = 0;                   // clock-timed wait unit (loop passes per 10 ms)

    // Generator libraries missing from the program: 1 the first, 2 the second (bit set).
    std::int32_t MissingRngDlls = 0;
};

extern CoreState Core;

// Puts every core setting back to zero / empty (the built-in defaults come separately).
void ResetCoreState();
