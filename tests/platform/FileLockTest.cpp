// The program's own holders of file locks: which files this program holds, and the holders that
// live as long as the program (the Events Log's, the recorder's) letting go at its end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "platform/FileLock.h"
#include "support/AnotherCopy.h"
#include "support/TempFolder.h"

namespace {

// The holder's file is this program's while it holds the lock, under any name of the file; a
// file another copy holds, or nobody holds, is not.
TEST(FileLocks, TheProgramKnowsTheFilesItHolds)
{
    const TempFolder folder("filelocks");
    folder.Touch("mine.txt");
    folder.Touch("theirs.txt");
    std::filesystem::create_symlink(folder.Path() / "mine.txt", folder.Path() / "link.txt");
    const std::string mine = folder.Slashed() + "mine.txt", theirs = folder.Slashed() + "theirs.txt";
    EXPECT_FALSE(LockedByThisProgram(mine));
    // (The other copy is a fork: it starts before this one takes its lock, so as not to share
    // the descriptor that holds it.)
    AnotherCopy other = AnotherCopy::HoldingTheLockOf(theirs);
    ASSERT_TRUE(other.Holds());
    {
        FileLock lock;
        std::string error;
        ASSERT_EQ(LockFile(lock, mine, false, error), FileLockResult::Locked) << error;
        EXPECT_TRUE(LockedByThisProgram(mine));
        EXPECT_TRUE(LockedByThisProgram(folder.Slashed() + "link.txt"));
        EXPECT_FALSE(LockedByThisProgram(theirs));
        EXPECT_TRUE(FileLockedElsewhere(FileLock(), theirs));
        UnlockFile(lock);
        EXPECT_FALSE(LockedByThisProgram(mine));
        ASSERT_EQ(LockFile(lock, mine, false, error), FileLockResult::Locked) << error;
    }
    EXPECT_FALSE(LockedByThisProgram(mine)) << "a holder that goes lets go";
}

// The holders that live as long as the program (the Events Log's, the recorder's) hold their
// locks when the program ends: they let go as the program's objects are destroyed, whatever the
// order, and the program ends cleanly (under the sanitizers a holder that reached for something
// already destroyed ends it with their report).
TEST(FileLocks, TheHoldersThatLiveAsLongAsTheProgramLetGoAtItsEnd)
{
    const TempFolder folder("filelocksexit");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ResetAllState();
        Core.DataFolder = folder.Slashed();
        Core.EventsLogPath = folder.Slashed() + "Events Log.txt";
        Logs.EventsLogOn = FlagOn;
        const bool recording = AppendEventsLogLine(" a line") && OpenDiceRollFile(folder.Slashed() + "rolls.rol") &&
                               (DiceFiles.DiceRollFileMode = RecorderRecord, LockForRecording());
        const bool held = LockedByThisProgram(Core.EventsLogPath) && LockedByThisProgram(folder.Slashed() + "rolls.rol");
        std::exit(recording && held ? 0 : 2);   // the program's end: every object of the program goes
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
