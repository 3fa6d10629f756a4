#include "game/FileDialog.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "autobet/AutoBetState.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/Amounts.h"
#include "core/CodePage.h"
#include "core/CoreState.h"
#include "core/FileNames.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollText.h"
#include "game/GameFile.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {
FileDialogPresenter Presenter;
std::map<std::string, FileDialogAction> Actions;

// A path or name in a message: as it reads (a name on disk that is not UTF-8 read as
// Windows-1252), every "&" doubled.
std::string Shown(const std::string& path) { return DoubleAmpersands(TextFromFileBytes(path)); }

bool AskBeforeWriting(const std::string& path, const std::string& question, const std::string& title, std::int32_t helpId)
{
    AskUser(Shown(path) + "\ris already on file.\r\r" + question, title, helpId, 9222);
    return Messages.MessageAnswer != AnswerNo;
}

SeatIndex SessionsSeat()
{
    return Sessions.SessionsLogPlayer >= 0 && Sessions.SessionsLogPlayer < SeatCount ? Sessions.SessionsLogPlayer : 0;
}

// "Save Sessions Log As" and "Rename Sessions Log": the seat's log is copied to the chosen name
// (Rename removes it under its old name) and the seat follows it. A log another copy of the
// program holds is left as it is and the user told; false then, and the dialog stays open.
bool CopySeatLog(SeatIndex seat, const std::string& path, bool rename)
{
    std::string& log = Sessions.SessionsLogPaths[static_cast<std::size_t>(seat)];
    std::string failure;
    switch (CopySessionsLog(log, path, rename, failure)) {
    case SessionsLogChange::Made: log = path; return true;
    case SessionsLogChange::InUse:
        RecordError(failure, ErrPermissionDenied, "Form File Command OK");
        AskUser(Shown(failure), "Save Sessions Log As", 105, 513);
        return false;
    case SessionsLogChange::Failed:
    case SessionsLogChange::Grew: break;
    }
    throw RunTimeError(ErrPathFileAccess, failure);
}

// Two names of one file (links and case aside).
bool IsTheSameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return !a.empty() && FileExists(a) && FileExists(b) && std::filesystem::equivalent(a, b, ec);
}

// "Save Events Log As": the log moves to the chosen name. Its own name is refused; a move that
// cannot rename (another file system) copies, then removes the old file.
bool SaveEventsLogAs(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string from = Core.EventsLogPath;
    if (IsTheSameFile(from, path)) {
        AskUser(Shown(path) + "\ris the Events Log itself.\r\rChoose another name to save it under.",
                "Save Events Log As", 600, 513);
        return false;
    }
    if (NameIsTaken(path) && !AskToOverwrite(path, "Save Events Log As", 600)) return false;
    // A link at the name takes the log where it leads and stays; a file there that the user
    // may not write is refused before anything changes.
    std::string to, why;
    if (!FileToWrite(path, to, why)) throw RunTimeError(ErrPathFileAccess, why);
    CloseEventsLog();
    std::error_code ec;
    if (FileExists(from)) {
        fs::rename(from, to, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::remove(from, ec);
        }
    }
    if (ec) throw RunTimeError(ErrPathFileAccess, ec.message());
    Core.EventsLogPath = path;
    return true;
}

// A file that must exist is looked for before the caption's action: a missing file is "File
// not found"; a missing folder, or a folder where the file should be, a path error.
void RequireExistingFile(const std::string& path)
{
    if (FileExists(path)) return;
    RequireFileDialogPath(path);
    throw RunTimeError(ErrFileNotFound);
}

// The actions of this subsystem's own captions.
void RegisterBuiltInActions()
{
    if (!Actions.empty()) return;
    auto none = [](const std::string&) { return true; };
    auto overwriteThen = [](std::string title, std::int32_t helpId, std::function<void(const std::string&)> then) {
        return [=](const std::string& path) {
            if (NameIsTaken(path) && !AskToOverwrite(path, title, helpId)) return false;
            if (then) then(path);
            return true;
        };
    };
    Actions["Open Session File"] = {true, none};
    Actions["Save Session File As"] = {false, overwriteThen("Save Session File As", 105, [](const std::string& path) {
                                           GameFiles.GameFilePath = path;
                                       })};
    Actions["Open Auto-Bet File"] = {true, none};
    Actions["Paste From Auto-Bet File"] = {true, none};
    Actions["Save Auto-Bet File As"] = {false, overwriteThen("Save Auto-Bet File As", 600, nullptr)};
    Actions["Copy Auto-Bets To File"] = {false, overwriteThen("Copy to Auto-Bet File", 600, nullptr)};
    Actions["Open Events Log"] = {true, [](const std::string& path) {
                                      Core.EventsLogPath = path;
                                      return true;
                                  }};
    Actions["Save Events Log As"] = {false, SaveEventsLogAs};

    // Sessions Logs.
    Actions["Open Sessions Log"] = {true, [](const std::string& path) {
                                        std::vector<std::uint8_t> bytes;
                                        std::string error;
                                        if (!ReadWholeFile(path, 1u << 30, bytes, error))
                                            throw RunTimeError(ErrPathFileAccess, error);
                                        const std::string header(bytes.begin(), bytes.begin() + std::min<std::size_t>(200, bytes.size()));
                                        if (header.find("Data Format 5.0") == std::string::npos) {
                                            AskUser(Shown(path) +
                                                        "\ris either from an older version, has been corrupted, or is not a "
                                                        "true Kolvarin Sessions Log.",
                                                    "Unable to Open Kolvarin Sessions Log", 105, 513);
                                            return false;
                                        }
                                        Sessions.SessionsLogPaths[SessionsSeat()] = path;
                                        return true;
                                    }};
    Actions["Save Sessions Log As"] = {false, [](const std::string& path) {
                                           const SeatIndex seat = SessionsSeat();
                                           if (IsTheSameFile(Sessions.SessionsLogPaths[seat], path)) {
                                               AskUser(Shown(path) + "\ris the Sessions Log itself.\r\rChoose another "
                                                           "name to save it under.",
                                                       "Save Sessions Log As", 105, 513);
                                               return false;
                                           }
                                           if (NameIsTaken(path) && !AskToOverwrite(path, "Save Sessions Log As", 105)) return false;
                                           return CopySeatLog(seat, path, false);
                                       }};
    Actions["Rename Sessions Log"] = {false, [](const std::string& path) {
                                          if (NameIsTaken(path) && !AskToOverwrite(path, "Save Sessions Log As", 105)) return false;
                                          const SeatIndex seat = Game.CurrentPlayer >= 0 && Game.CurrentPlayer < SeatCount ? Game.CurrentPlayer : 0;
                                          return CopySeatLog(seat, path, true);
                                      }};
}

// What follows the last '/' of a name.
std::string LastPartOf(const std::string& name)
{
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A last part that names the folder it stands in, or the one above.
bool NamesAFolder(const std::string& lastPart) { return lastPart.empty() || lastPart == "." || lastPart == ".."; }

// A file name that is an extension alone: blank before its last '.'.
bool IsAnExtensionAlone(const std::string& fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    return dot != std::string::npos && TrimBlanks(fileName.substr(0, dot)).empty();
}

// A name that is not a whole path (one from '/') lies in the file list's folder, not in
// whatever folder the program was started from.
std::string InFolder(const std::string& name, const std::string& folder)
{
    return name.front() == '/' ? name : WithTrailingSlash(folder) + name;
}

// What the program holds of a file the Delete key takes away.
enum class HeldFile { None, DiceRollFile, ShownScript, ProbabilityFile, ShownSessionsLog };

HeldFile HeldAs(const std::string& caption, const std::string& path)
{
    const auto says = [&](const char* word) { return caption.find(word) != std::string::npos; };
    const SeatIndex shown = AutoBet.AutoBetEditorPlayer;
    if (says("Roll") && IsSameFile(path, DiceFiles.DiceRollFilePath)) return HeldFile::DiceRollFile;
    if (says("Auto-Bet") && shown >= 0 && shown < SeatCount && IsSameFile(path, AutoBet.AutoBetFileNames[shown]))
        return HeldFile::ShownScript;
    if (says("Probability") && IsSameFile(path, Dice.ProbabilityFilePath)) return HeldFile::ProbabilityFile;
    if (says("Sessions") && IsSameFile(path, Sessions.SessionsLogPaths[SessionsSeat()])) return HeldFile::ShownSessionsLog;
    return HeldFile::None;
}
} // namespace

void RequireFileDialogPath(const std::string& path)
{
    if (NotARegularFile(path)) throw RunTimeError(ErrPathFileAccess);
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && !FolderExists(path.substr(0, slash + 1))) throw RunTimeError(ErrPathNotFound);
}

std::string FolderNamedByFileDialogName(const std::string& typedName, const std::string& folder)
{
    const std::string name = TrimBlanks(typedName);
    if (name.empty()) return {};
    const std::string path = InFolder(name, folder);
    if (!NamesAFolder(LastPartOf(path))) return {};
    const std::string named = std::filesystem::path(path).lexically_normal().generic_string();
    return FolderExists(named) ? WithTrailingSlash(named) : std::string();
}

void InstallFileDialogPresenter(FileDialogPresenter presenter) { Presenter = std::move(presenter); }

std::int32_t ShowFileDialog(const FileDialogRequest& request)
{
    RegisterBuiltInActions();
    Messages.MessageAnswer = AnswerCancel;
    if (Messages.NobodyToAnswer) return AnswerCancel;   // the program is ending
    WriteBeforeWaitingForUser();
    if (Presenter) Presenter(request);
    if (Messages.NobodyToAnswer) Messages.MessageAnswer = AnswerCancel;
    return Messages.MessageAnswer;
}

void RegisterFileDialogAction(const std::string& caption, FileDialogAction action)
{
    RegisterBuiltInActions();
    Actions[caption] = std::move(action);
}

std::vector<std::uint8_t> DiceRollBytesFromText(const std::string& text) { return DiceRollsFromText(text); }

void ClearFileDialogRegistrations() { Actions.clear(); }

std::string DefaultExtensionOf(const std::string& fileType)
{
    const std::size_t start = fileType.find("(*");
    if (start == std::string::npos) return {};
    const std::size_t end = fileType.find_first_of(";)", start + 2);
    return fileType.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
}

std::string PatternOfFileType(const std::string& fileType)
{
    const std::size_t open = fileType.find('(');
    if (open == std::string::npos || fileType.size() < open + 2) return fileType;
    return fileType.substr(open + 1, fileType.size() - open - 2);
}

bool AskToOverwrite(const std::string& path, const std::string& title, std::int32_t helpId)
{
    return AskBeforeWriting(path, "Do you want to overwrite it?", title, helpId);
}

bool AskToCopyOver(const std::string& path, const std::string& title, std::int32_t helpId)
{
    return AskBeforeWriting(path, "Do you want to copy over it?", title, helpId);
}

bool FileDialogOk(const FileDialogRequest& request, const std::string& typedName, const std::string& folder)
{
    RegisterBuiltInActions();
    try {
        // 1. The typed name, trimmed (paths keep their case).
        std::string result = TrimBlanks(typedName);
        Core.FileDialogResult = result;
        // 2. A name is needed: a folder alone is none, nor (for a file not there yet) an
        // extension alone.
        const auto noName = [] {
            AskUser("Please enter a file name.", "Missing Filename", Messages.MessageHelpId, 513);
            return false;
        };
        if (result.empty()) return noName();
        // 3. A name that is not a whole path goes into the file list's folder.
        result = InFolder(result, folder);
        if (NamesAFolder(LastPartOf(result))) return noName();
        // 4. A name without an extension gets the main file type's.
        if (FileNameOfPath(result).find('.') == std::string::npos && !request.FileTypes.empty())
            result += DefaultExtensionOf(request.FileTypes.front());
        // A name typed as a file's name reads (one not in UTF-8 on disk) is that file.
        result = PathOnDisk(result);
        Core.FileDialogResult = result;
        if (IsAnExtensionAlone(LastPartOf(result)) && !FileExists(result)) return noName();
        // A name or path longer than the file system takes (the extension may make it so) is
        // refused before any action looks for, creates or writes the file.
        if (!PathFitsFileSystem(result)) throw RunTimeError(ErrBadFileName);
        // A name that holds no regular file (a folder, a named pipe, a device, a socket) is the
        // path error on every caption's road, before any action opens, replaces or waits on it.
        if (NotARegularFile(result)) throw RunTimeError(ErrPathFileAccess);
        // 5. The caption's action.
        const auto action = Actions.find(request.Caption);
        if (action != Actions.end()) {
            if (action->second.MustExist) RequireExistingFile(result);
            if (action->second.Run && !action->second.Run(result)) return false;
        }
        Messages.MessageAnswer = AnswerOk;
        return true;
    } catch (...) {
        const ErrorInfo error = CurrentExceptionInfo();
        RecordError(error.Description, error.Number, "Form File Command OK");
        AskUser(std::string(error.Number == ErrFileNotFound ? "File not found" : "Path, file, or device error.") +
                    "\r\rCheck path and file name",
                "Error", Messages.MessageHelpId, 513);
        return false;
    }
}

bool FileDialogDelete(const FileDialogRequest& request, const std::string& folder, const std::string& fileName)
{
    if (fileName.empty()) return false;
    AskUser("Are you sure you want to delete:\r" + Shown(fileName), "Delete File", 105, 9222);
    if (Messages.MessageAnswer != AnswerYes) return false;
    const std::string path = WithTrailingSlash(folder) + fileName;
    const HeldFile held = HeldAs(request.Caption, path);
    // The program lets go of the file only once it has gone: one that stays is still its own.
    // Whatever the dialog is for, the file goes under the lock copies of the program take on
    // the files they share, so that one another copy uses is left to it; one this copy holds
    // the lock of (its Events Log, the dice roll file it records) is its own to delete.
    std::string failure;
    SessionsLogChange removed = SessionsLogChange::Made;
    if (!LockedByThisProgram(path)) {
        removed = RemoveSessionsLog(path, failure);
    } else if (std::error_code ec; !std::filesystem::remove(path, ec)) {
        failure = ec ? ec.message() : ErrorDescription(ErrPathFileAccess);
        removed = SessionsLogChange::Failed;
    }
    if (removed == SessionsLogChange::InUse) {
        RecordError(failure, ErrPermissionDenied, "Form File Delete");
        AskUser(Shown(failure), "Delete File", 105, 513);
        return false;
    }
    if (removed == SessionsLogChange::Failed) {
        RecordError(failure, ErrPathFileAccess, "Form File Delete");
        AskUser("Path, file, or device error.\r\rCheck path and file name", "Error", 105, 513);
        return false;
    }
    switch (held) {
    case HeldFile::ShownScript: {
        const SeatIndex seat = AutoBet.AutoBetEditorPlayer;
        NameSeatScriptFile(seat, std::string());   // the window's caption follows
        AutoBet.ScriptModified[static_cast<std::size_t>(seat)] = FlagOn;
        break;
    }
    case HeldFile::ProbabilityFile:
        Dice.ProbabilityFilePath.clear();
        Dice.ProbabilityModified = FlagOn;
        break;
    case HeldFile::ShownSessionsLog: {
        const SeatIndex seat = SessionsSeat();
        Sessions.SessionsLogPaths[static_cast<std::size_t>(seat)] = DefaultSessionsLogPath(Game.PlayerNames[static_cast<std::size_t>(seat)]);
        SetUpOpenWindow(RefreshWindow::Sessions);
        break;
    }
    case HeldFile::DiceRollFile:
        LetGoOfDiceRollFile();   // what it still owed went with it
        break;
    case HeldFile::None: break;
    }
    return true;
}

void FileDialogClosed(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      const std::string& nameBoxText, const std::string& folder)
{
    Core.FileDialogLeft = left;
    Core.FileDialogTop = top;
    Core.FileDialogWidth = width;
    Core.FileDialogHeight = height;
    Core.FileDialogPresetName = nameBoxText;
    Core.FileDialogFolder = WithTrailingSlash(folder);
}
