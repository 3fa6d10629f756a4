// The Dice Roll Files window's commands that go through the file dialog: File > New / Open,
// and Edit > Copy to / Paste From a roll file or a text file. Each registers its caption's
// action, shows the dialog and leaves the window's refresh to the caller.
#pragma once

#include <string>

void NewOpenDiceRollFileCommand();
void CopyToRollFileCommand();
void PasteFromRollFileCommand();
// Refused with a message, before any dialog, when the format names no die and no total.
void CopyToTextFileCommand();
void PasteFromTextFileCommand();

// The actions themselves, as the dialog's OK runs them (false keeps the dialog open).
bool OpenDiceRollFileAction(const std::string& path);
bool CopyToRollFileAction(const std::string& path);
bool PasteFromRollFileAction(const std::string& path);
bool CopyToTextFileAction(const std::string& path);
bool PasteFromTextFileAction(const std::string& path);
// Registers the five captions' actions (again after the registrations were cleared).
void RegisterDiceRollFileActions();
