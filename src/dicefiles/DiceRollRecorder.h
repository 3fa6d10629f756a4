// The recorder's commands from the Dice Roll Files window: the three recorder buttons and
// opening or creating a file through the file dialog.
#pragma once

#include <cstdint>
#include <string>

// A press (click, Space, Enter or access key) on recorder button mode (0 OFF, 1 RECORD,
// 2 PLAY). While automatic play runs only the stop question is asked; RECORD and PLAY need
// an open file. True when the mode was set (the table then shows the new indicator).
bool PressRecorderButton(std::int32_t mode);

// The file dialog's part of File > New / Open for a confirmed path: opens it (or creates an
// empty file of that name) as the dice roll file, the mode kept, the pointers at the first
// roll; false (the dialog stays open) when the file was refused.
bool OpenDiceRollFileFromDialog(const std::string& path);
