// The program's own file dialog, frmFile. A caller names what is to be done in the caption
// and lists the file types, main type first; the dialog lets the user pick a folder and a
// name, and its OK button completes the name (folder, default extension) and runs the
// caption's checks and action before it closes. The result is Core.FileDialogResult and
// Messages.MessageAnswer: 1 after OK, 2 after Close. Subsystems register the actions of their
// own captions; captions without one close with nothing more done.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FileDialogRequest {
    std::string Caption = "Files";
    std::vector<std::string> FileTypes;      // "Roll files (*.rol)", "All files (*.*)", ...
    std::int32_t HelpId = 0;
};

// The window: shows the request modally, reporting OK through FileDialogOk and its closing
// through FileDialogClosed. Installed by the program.
using FileDialogPresenter = std::function<void(const FileDialogRequest&)>;
void InstallFileDialogPresenter(FileDialogPresenter presenter);

// Shows the dialog; returns Messages.MessageAnswer (2 unless OK finished).
std::int32_t ShowFileDialog(const FileDialogRequest& request);

// A caption's part of OK. MustExist: a missing file is refused before Run. Run gets the full
// path and returns false to keep the dialog open for another name.
struct FileDialogAction {
    bool MustExist = false;
    std::function<bool(const std::string& path)> Run;
};
void RegisterFileDialogAction(const std::string& caption, FileDialogAction action);

// The default extension of a file type: what follows "(*" up to the first ';' or ')';
// "Roll files (*.rol)" gives ".rol".
std::string DefaultExtensionOf(const std::string& fileType);
// The file list's pattern of a file type: between the first '(' and the entry's last
// character ("*.bet;*.txt").
std::string PatternOfFileType(const std::string& fileType);

// OK with the name box's text and the file list's folder: completes the name into
// Core.FileDialogResult, runs the caption's action, and returns true when the dialog closes
// with MessageAnswer 1. Failures are reported and keep the dialog open. A name that names only
// a folder (a path that ends in '/', "." or "..") or only an extension (".rol", the file name
// blank before its last '.') is no name: "Please enter a file name." as for an empty one, so
// that nothing is ever created under such a name (a file already there under one may still be
// opened or written over).

bool FileDialogOk(const FileDialogRequest& request, const std::string& typedName, const std::string& folder);

// The Delete key on a chosen file: asks, deletes it, and lets go of it where the program held
// it. In every dialog the file goes under the lock copies of the program take on the files they
// share (a Sessions Log while a copy changes it, the Events Log a copy records into, a dice roll
// file a copy records): one that another copy holds stays, and the user is told it is in use.
// Once the file has gone, the first of these whose caption word the dialog's caption holds and
// whose file it is:
//   "Roll"         the open dice roll file: closed, with nothing more written to it;
//   "Auto-Bet"     the script file of the seat the Auto-Bet window shows: the seat's script
//                  has no file and counts as changed, the window's caption is "Auto-Bet";
//   "Probability"  the probability table's file: the table has no file and counts as changed;
//   "Sessions"     the Sessions Log the Sessions window shows: the player's default log is
//                  shown in its place and the window is set up again.
// True when the file was deleted; a file that could not be deleted is reported and the
// program keeps its hold on it.
bool FileDialogDelete(const FileDialogRequest& request, const std::string& folder, const std::string& fileName);

// The folder a typed name names (a path that ends in '/', "." or "..", one that is not a whole
// path taken in the file list's folder), with a trailing '/', when that folder exists; empty otherwise. The
// window opens it in place of OK.
std::string FolderNamedByFileDialogName(const std::string& typedName, const std::string& folder);

// Every closing: the dialog's place, the name box's text and its folder are kept.
void FileDialogClosed(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      const std::string& nameBoxText, const std::string& folder);

// For a caption's action before it creates, reads or writes the file: throws the dialog's path
// error (which OK reports as "Path, file, or device error.") when the file's folder does not
// exist or the path names anything but a regular file (a folder, a named pipe, a device, a
// socket).
void RequireFileDialogPath(const std::string& path);

// The two questions the actions ask before writing over a file (anything that stands at the
// name: NameIsTaken); false for No.
bool AskToOverwrite(const std::string& path, const std::string& title, std::int32_t helpId);
bool AskToCopyOver(const std::string& path, const std::string& title, std::int32_t helpId);

// The dice of a text: each "1".."6" is a die, pairs make rolls (die 1, die 2) coded
// die 1 x 4 + die 2 x 32; every other character is skipped and a last unpaired digit dropped.
std::vector<std::uint8_t> DiceRollBytesFromText(const std::string& text);

// Forgets every registered action (tests).
void ClearFileDialogRegistrations();
