#include "dicefiles/DiceRollRecorder.h"

#include "core/MessageBox.h"
#include "dice/RollHooks.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "logs/EventsLog.h"

bool PressRecorderButton(std::int32_t mode)
{
    if (mode < RecorderOff || mode > RecorderPlay) return false;
    // 1. Automatic play: only the question.
    if (AskToStopAutomaticPlay()) return false;
    // 2. RECORD and PLAY need a file.
    if (DiceFiles.DiceRollFilePath.empty() && mode != RecorderOff) {
        AskUser("You need to open a file first.",
                mode == RecorderRecord ? "Record Dice Rolls During Game Play" : "Playback Dice Rolls During Game Play",
                210, 513);
        DiceFiles.DiceRollFileMode = RecorderOff;
        return false;
    }
    // RECORD needs the file to itself; leaving RECORD lets it go for another copy. A RECORD
    // refused again keeps what the game keeps since the first refusal; any other press is the
    // user's setting from now on.
    if (mode == RecorderRecord && !LockForRecording()) return false;
    DiceFiles.DiceRollFileRecordRefused = 0;
    if (mode != RecorderRecord) ReleaseRecordingLock();
    // 3. Switching to PLAY is logged.
    if (Logs.EventsLogOn && mode == RecorderPlay && DiceFiles.DiceRollFileMode != RecorderPlay) {
        AppendEventsLogLine("    Dice roll file playback activated (" + DiceFiles.DiceRollFilePath + ")");
        if (Logs.EventsLogWindowOpen) CallHook(RollHooks.RefreshEventsLogWindow);
    }
    // 4. The mode, and the table's indicator.
    DiceFiles.DiceRollFileMode = mode;
    CallHook(RollHooks.DrawTable);
    return true;
}

bool OpenDiceRollFileFromDialog(const std::string& path)
{
    // Rolls the open file still owes are written first, so that opening the same file again
    // reads them back.
    SaveDiceRollFile();
    const bool opened = OpenDiceRollFile(path);
    if (opened) DiceRollWindow.DiceRollFirstShown = 1;
    return opened;
}
