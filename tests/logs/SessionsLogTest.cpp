#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "platform/FileLock.h"
#include "platform/SafeFile.h"
#include "support/LongNames.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class SessionsLogAppend : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("sessions-log");
        Path = Temp->Slashed() + "player.slg";
    }
    void TearDown() override
    {
        InstallWriteFaultHook(nullptr);
        SetSessionsLogLockWait(SessionsLogLockWaitMs);
        ResetAllState();
    }
    std::vector<std::uint8_t> Bytes() const
    {
        std::ifstream in(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A log of `count` sessions in a file of `records` records (stale ones behind the count),
    // sparse except for the header and the sessions whose nets are given (session, net).
    void MakeLog(std::int32_t count, std::int64_t records, const std::vector<std::pair<std::int64_t, Money>>& nets) const
    {
        {
            std::ofstream(Path, std::ios::binary | std::ios::trunc).flush();
        }
        fs::resize_file(Path, static_cast<std::uintmax_t>(256 * records));
        std::fstream out(Path, std::ios::binary | std::ios::in | std::ios::out);
        std::uint8_t header[256] = {};
        FillSessionsLogHeader(header, count);
        out.write(reinterpret_cast<const char*>(header), 256);
        for (const auto& [session, net] : nets) {
            std::uint8_t value[8];
            WriteInt64(value, net);
            out.seekp(256 * session + 8 * 8);
            out.write(reinterpret_cast<const char*>(value), 8);
        }
    }
    Money NetOf(std::int32_t session) const
    {
        SessionsLogReader log;
        SessionRecord record{};
        if (log.Open(Path) != SessionsLogOpen::Ok || !log.Read(session, record)) return -1;
        return record[8];
    }
    std::int32_t CountOf() const
    {
        SessionsLogReader log;
        return log.Open(Path) == SessionsLogOpen::Ok ? log.Count() : -1;
    }
    static SessionRecord Net(Money net)
    {
        SessionRecord r{};
        r[8] = net;
        return r;
    }

    std::unique_ptr<TempFolder> Temp;
    std::string Path;
};

// A log of more than a million sessions (past 256 MiB) takes the next one after its last
// session, over a stale record there, and the rest of the file stays as it was.
TEST_F(SessionsLogAppend, ALogOfAMillionSessionsTakesTheNextInPlace)
{
    constexpr std::int32_t n = 1 << 20;
    MakeLog(n, n + 3, {{1, 11}, {n, 22}, {n + 1, 33}, {n + 2, 44}});
    const auto sizeBefore = fs::file_size(Path);

    ASSERT_EQ(AppendSessionRecord(Path, Net(55)), SessionsLogWrite::Written) << Game.LastErrorText;
    EXPECT_EQ(CountOf(), n + 1);
    EXPECT_EQ(NetOf(n + 1), 55);     // over the stale record
    EXPECT_EQ(NetOf(n), 22);
    EXPECT_EQ(NetOf(1), 11);
    EXPECT_EQ(fs::file_size(Path), sizeBefore);

    ASSERT_EQ(AppendSessionRecord(Path, Net(66)), SessionsLogWrite::Written);
    ASSERT_EQ(AppendSessionRecord(Path, Net(77)), SessionsLogWrite::Written);   // past the old end
    EXPECT_EQ(CountOf(), n + 3);
    EXPECT_EQ(NetOf(n + 3), 77);
    EXPECT_EQ(fs::file_size(Path), sizeBefore + 256);

    // Removing sessions from it works on it too, without reading it whole.
    ASSERT_TRUE(DeleteSessions(Path, 1, 1)) << Game.LastErrorText;
    EXPECT_EQ(CountOf(), n + 2);
    EXPECT_EQ(NetOf(n + 2), 77);
    EXPECT_EQ(NetOf(n - 1), 22);
    EXPECT_EQ(fs::file_size(Path), sizeBefore + 256);
}

// A write of the session that fails (a full disk) leaves the count, and the file, as they were;
// a session written but not yet counted when the program was killed is taken over by the next.
// A log under the longest name a folder allows is made, added to and cut, with nothing
// left beside it.
TEST_F(SessionsLogAppend, ALogUnderTheLongestNameIsMadeAddedToAndCut)
{
    for (const LongName& row : LongFileNames(".slg")) {
        SCOPED_TRACE(row.what);
        Path = Temp->Slashed() + row.name;
        ASSERT_EQ(AppendSessionRecord(Path, Net(5)), SessionsLogWrite::Written) << Game.LastErrorText;
        ASSERT_EQ(AppendSessionRecord(Path, Net(6)), SessionsLogWrite::Written) << Game.LastErrorText;
        ASSERT_EQ(AppendSessionRecord(Path, Net(7)), SessionsLogWrite::Written) << Game.LastErrorText;
        ASSERT_TRUE(DeleteSessions(Path, 1, 1)) << Game.LastErrorText;
        EXPECT_EQ(CountOf(), 2);
        EXPECT_EQ(NetOf(1), 6);
        EXPECT_EQ(NetOf(2), 7);
        fs::remove(Path);
        ASSERT_TRUE(WriteEmptySessionsLog(Path)) << Game.LastErrorText;
        EXPECT_EQ(CountOf(), 0);
        fs::remove(Path);
        EXPECT_TRUE(fs::is_empty(Temp->Path()));
    }
}

TEST_F(SessionsLogAppend, AnUncountedRecordIsWrittenOverAndAFailedOneLeavesTheLog)
{
    MakeLog(2, 3, {{1, 1}, {2, 2}});
    InstallWriteFaultHook([](const std::string&) { return true; });
    EXPECT_EQ(AppendSessionRecord(Path, Net(9)), SessionsLogWrite::Failed);
    InstallWriteFaultHook(nullptr);
    EXPECT_NE(Game.LastErrorText.find("WriteSessionRecord"), std::string::npos);
    EXPECT_EQ(CountOf(), 2);
    EXPECT_EQ(fs::file_size(Path), 256u * 3);

    MakeLog(2, 4, {{1, 1}, {2, 2}, {3, 99}});    // session 3 on disk, its count never written
    ASSERT_EQ(AppendSessionRecord(Path, Net(3)), SessionsLogWrite::Written);
    EXPECT_EQ(CountOf(), 3);
    EXPECT_EQ(NetOf(3), 3);
    EXPECT_EQ(NetOf(2), 2);
}

// Two copies of the program end sessions into one log at the same time, each in a process of
// its own: every session of both is in the log once, where the count says, and each copy's in
// the order it ended them; the first session of a log that does not exist yet is no exception.
TEST_F(SessionsLogAppend, TwoCopiesEndingSessionsIntoOneLogLoseNone)
{
    constexpr int PerCopy = 100;
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "a log that the first session makes" : "a log of one session");
        fs::remove(Path);
        if (!fresh) MakeLog(1, 2, {{1, 7}});
        SetSessionsLogLockWait(60000);   // the copies take turns here; neither is to give up
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::array<pid_t, 2> copies{};
        for (int copy = 0; copy < 2; ++copy) {
            copies[static_cast<std::size_t>(copy)] = ::fork();
            ASSERT_GE(copies[static_cast<std::size_t>(copy)], 0);
            if (copies[static_cast<std::size_t>(copy)] != 0) continue;
            ::close(start[1]);
            char go;
            (void)!::read(start[0], &go, 1);   // both begin when the pipe closes
            int unwritten = 0;
            for (int k = 1; k <= PerCopy; ++k) {
                SessionRecord r{};
                r[0] = copy + 1;
                r[1] = k;
                if (AppendSessionRecord(Path, r) != SessionsLogWrite::Written) ++unwritten;
            }
            ::_exit(unwritten > 100 ? 100 : unwritten);
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(::waitpid(copy, &status, 0), copy);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "sessions not written by one copy";
        }
        SessionsLogReader log;
        ASSERT_EQ(log.Open(Path), SessionsLogOpen::Ok);
        ASSERT_EQ(log.Count(), 2 * PerCopy + (fresh ? 0 : 1));
        std::array<Money, 2> next{1, 1};
        SessionRecord r{};
        for (std::int32_t s = 1; s <= log.Count(); ++s) {
            ASSERT_TRUE(log.Read(s, r));
            if (r[0] == 0) {
                EXPECT_EQ(r[8], 7);   // the session the log held
                continue;
            }
            ASSERT_TRUE(r[0] == 1 || r[0] == 2) << "session " << s;
            EXPECT_EQ(r[1], next[static_cast<std::size_t>(r[0] - 1)]++) << "session " << s;
        }
        EXPECT_EQ(next, (std::array<Money, 2>{PerCopy + 1, PerCopy + 1}));
    }
}

// While another copy of the program holds the log, a change waits a short while and then leaves
// the log as it is, saying it is in use; once the other copy lets go, it is made. (A lock of
// another holder in this process keeps us out as one in another process does.)
TEST_F(SessionsLogAppend, ALogInUseByAnotherCopyIsLeftAsItIs)
{
    struct Change {
        const char* Name;
        std::function<bool()> Make;
    };
    const Change changes[] = {
        {"a session ended", [&] { return AppendSessionRecord(Path, Net(5)) == SessionsLogWrite::Written; }},
        {"a session removed", [&] { return DeleteSessions(Path, 1, 1); }},
        {"every session removed", [&] { return WriteEmptySessionsLog(Path); }},
        {"the log deleted", [&] {
             std::string failure;
             const bool removed = RemoveSessionsLog(Path, failure) == SessionsLogChange::Made;
             Game.LastErrorText = failure;
             return removed;
         }},
    };
    SetSessionsLogLockWait(50);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        MakeLog(2, 3, {{1, 1}, {2, 2}});
        const auto before = Bytes();
        FileLock otherCopy;
        std::string error;
        ASSERT_EQ(LockFile(otherCopy, Path, false, error), FileLockResult::Locked);
        Game.LastErrorText.clear();
        EXPECT_FALSE(change.Make());
        EXPECT_NE(Game.LastErrorText.find("in use by another copy of Kolvarin"), std::string::npos) << Game.LastErrorText;
        EXPECT_EQ(Bytes(), before);
        UnlockFile(otherCopy);
        EXPECT_TRUE(change.Make()) << Game.LastErrorText;
    }
    EXPECT_FALSE(fs::exists(Path));
}

}  // namespace
