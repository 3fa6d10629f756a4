#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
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
        ResetAllState();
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

}  // namespace
