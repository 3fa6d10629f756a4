/*
 * Saves the probability table to files in a temporary folder and opens them again, whole, damaged
 * or unreadable. The fixture fills the shared table with distinct values, so a cell that lands in
 * the wrong place is noticed, and Saved returns the raw bytes for the tests to inspect or patch.
 * An open either replaces the whole table, with its path and changed mark, or leaves all of them
 * as they were. Box records the messages, which appear only when the caller asks for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/CoreState.h"
#include "game/StateReset.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "dice/ProbabilityFile.h"
#include "platform/SafeFile.h"
#include "support/ScriptedMessageBox.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {
// Compares all 14 x 8 cells, flags and values, so the mode and the current cell in column 0 count
// too.
bool SameTable(const ProbabilityTable& a, const ProbabilityTable& b)
{
    for (int row = 0; row < 14; ++row)
        for (int column = 0; column < 8; ++column)
            if (a[row][column].Flags != b[row][column].Flags || a[row][column].Value != b[row][column].Value) return false;
    return true;
}
}  // namespace

class ProbabilityFileTest : public ::testing::Test {
protected:
    // Locks about every third cell in a pattern that differs between rows and columns, so that
    // flags written in the wrong order do not match.
    static std::int32_t LockOf(int row, int column) { return (row * 8 + column) % 3 == 0 ? ProbLocked : 0; }
    void SetUp() override
    {
        ResetAllState();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        Folder = fs::temp_directory_path() / ("kolvarin-prb-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        Core.DataFolder = Folder.string() + "/";
        // A table with every entry distinct, the bookkeeping words in range.
        for (int row = 0; row < 14; ++row)
            for (int column = 0; column < 8; ++column)
                Dice.ProbabilityTable[row][column] = {LockOf(row, column), 1000 * row + column};
        Dice.ProbabilityTable[0][0].Flags = -1;   // free-form dice
        Dice.ProbabilityTable[1][0].Flags = 3;    // current cell column 3, row 9
        Dice.ProbabilityTable[2][0].Flags = 9;
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }
    Bytes Saved(const std::string& path)
    {
        std::string error;
        EXPECT_TRUE(SaveProbabilityFile(path, error)) << error;
        Bytes bytes;
        EXPECT_TRUE(ReadWholeFile(path, 1 << 16, bytes, error));
        return bytes;
    }
    // Reads the 32-bit word n after the header. The header fills the first 256-byte record and
    // each later one holds 64 words: word 223, the last value, lies in record 1 + 223 / 64 = 4 at
    // place 223 % 64 = 31, which is byte 1148.
    static std::int32_t Entry(const Bytes& b, int n)
    {
        std::int32_t v = 0;
        std::memcpy(&v, b.data() + 256 * (1 + n / 64) + 4 * (n % 64), 4);
        return v;
    }
    fs::path Folder;
    ScriptedMessageBox Box;
};

TEST_F(ProbabilityFileTest, EntriesGoFlagsFirstColumnByColumn)
{
    Bytes b = Saved(PathOf("t.prb"));
    // There are 112 flags and 112 values; these 224 words take three and a half records, so with
    // the header the file has five, 5 x 256 = 1280 bytes.
    ASSERT_EQ(b.size(), 1280u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 42), ProbabilityFileHeader);
    EXPECT_EQ(Entry(b, 0), -1);                   // column 0 row 0 flags: the mode
    EXPECT_EQ(Entry(b, 14 * 3 + 5), LockOf(5, 3));  // flags of column 3, row 5
    EXPECT_EQ(Entry(b, 14 * 5 + 1), LockOf(1, 5));
    // Values follow the 112 flags, 14 rows to a column. The fixture put 1000 x 13 + 7 in this
    // cell.
    EXPECT_EQ(Entry(b, 112 + 14 * 7 + 13), 13007); // value of column 7, row 13
}

TEST_F(ProbabilityFileTest, TableComesBackWhole)
{
    const ProbabilityTable written = Dice.ProbabilityTable;
    std::string path = PathOf("t.prb");
    Saved(path);
    // Emptied and marked as changed, so that the checks below can pass only through what the open
    // itself does.
    Dice.ProbabilityTable = {};
    Dice.ProbabilityModified = FlagOn;
    ASSERT_TRUE(OpenProbabilityFile("t.prb"));   // a bare name is looked for in the data folder
    EXPECT_TRUE(SameTable(Dice.ProbabilityTable, written));
    EXPECT_EQ(Dice.ProbabilityFilePath, path);
    EXPECT_EQ(Dice.ProbabilityModified, 0);
}

TEST_F(ProbabilityFileTest, BadFilesAreRefusedAndChangeNothing)
{
    const Bytes good = Saved(PathOf("good.prb"));
    // One damaged file: value overwrites the four bytes at offset at, and the file is then cut to
    // length. A value of 0 means no patch, so no row can write a 0.
    struct Row {
        const char* name;
        std::size_t at;
        std::int32_t value;
        std::size_t length;
        bool accepted;
    };
    // Offsets are 256 for each record plus 4 for each word. Words 0, 1 and 2 are the mode, the
    // current column and the current row. Record 4, word 10 is overall word 202, the value of
    // column 6, row 6, where 100001 is just above certainty.
    const std::vector<Row> rows = {
        {"header with blanks around", 0, 0, 1280, true},
        {"short", 0, 0, 1000, false},
        {"negative probability", 256 * 3 + 4 * 40, -5, 1280, false},
        {"probability above certainty", 256 * 4 + 4 * 10, 100001, 1280, false},
        {"mode 2", 256, 2, 1280, false},
        {"current column 8", 256 + 4, 8, 1280, false},
        {"current row 14", 256 + 8, 14, 1280, false},
        {"current cell not in the table", 256 + 8, 11, 1280, false},   // column 3 ends at row 10
        {"current column 0", 256 + 4, -1, 1280, false},
        {"flags other than a lock", 256 + 4 * (14 * 2 + 3), 5, 1280, false},
        {"spare flags word", 256 + 4 * (14 * 1 + 12), 1, 1280, false},
    };
    for (const Row& row : rows) {
        Bytes bytes = good;
        if (row.value != 0) std::memcpy(bytes.data() + row.at, &row.value, 4);
        if (std::string(row.name) == "header with blanks around") {
            // The header may have blanks around it within its record, so the text must be found at
            // byte 3 as well.
            std::memset(bytes.data(), ' ', 200);
            std::memcpy(bytes.data() + 3, ProbabilityFileHeader, 42);
        }
        bytes.resize(row.length);
        std::string path = PathOf("bad.prb"), error;
        ASSERT_TRUE(WriteFileAtomically(path, bytes, error));
        const ProbabilityTable before = Dice.ProbabilityTable;
        // Marker values: a refused open must leave this path and the changed mark as they are,
        // besides the table.
        Dice.ProbabilityFilePath = "kept.prb";
        Dice.ProbabilityModified = FlagOn;
        EXPECT_EQ(OpenProbabilityFile(path), row.accepted) << row.name;
        if (!row.accepted) {
            EXPECT_TRUE(SameTable(Dice.ProbabilityTable, before)) << row.name;
            EXPECT_EQ(Dice.ProbabilityFilePath, "kept.prb") << row.name;
            EXPECT_EQ(Dice.ProbabilityModified, FlagOn) << row.name;
        }
    }
    EXPECT_TRUE(Box.Shown.empty());   // silent unless the file dialog asks

    // The header has to match in letter case and in format number, so neither of these is taken.
    // Passing true asks for the message, which gives one box for each file.
    for (const char* header : {"kolvarin probability file, data format 4.6", "Kolvarin Probability File, Data Format 4.5"}) {
        Bytes bytes = good;
        std::memcpy(bytes.data(), header, 42);
        std::string path = PathOf("R&D.prb"), error;
        ASSERT_TRUE(WriteFileAtomically(path, bytes, error));
        EXPECT_FALSE(OpenProbabilityFile(path, true)) << header;
    }
    ASSERT_EQ(Box.Shown.size(), 2u);
    EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Probability File");
    // The & in the file name comes out doubled in the message text.
    EXPECT_EQ(Box.Shown[0].Text, PathOf("R&&D.prb") +
                                     "\ris either from an older version, has been corrupted, or is not a true Kolvarin Probability File.");
    EXPECT_FALSE(OpenProbabilityFile(PathOf("missing.prb")));
}

// A file the dialog cannot read, or one too large to be a probability file, is refused with
// the reason, not with silence.
TEST_F(ProbabilityFileTest, AFileThatCannotBeReadIsRefusedWithItsReason)
{
    const Bytes good = Saved(PathOf("good.prb"));
    Bytes large = good;
    // One byte more than 64 records of 256 bytes, which makes the 16385 in the expected reason.
    large.resize(64 * 256 + 1, 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(PathOf("large.prb"), large, error));
    // Makes reading good.prb fail part way, after half of its 1280 bytes. It goes in after the
    // files are written and matches this one path, so the other rows meet their own errors.
    InstallReadFaultHook([this](const std::string& p) { return p == PathOf("good.prb"); });
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"too large", PathOf("large.prb"), "the file is too large (16385 bytes)"},
        {"a read error", PathOf("good.prb"), "cannot read the file after 640 bytes"},
        {"a folder", Folder.string(), "not a regular file"},
    };
    for (const Row& row : rows) {
        Box.Shown.clear();
        Dice.ProbabilityFilePath = "kept.prb";
        EXPECT_FALSE(OpenProbabilityFile(row.path, true)) << row.name;
        EXPECT_EQ(Dice.ProbabilityFilePath, "kept.prb") << row.name;
        ASSERT_EQ(Box.Shown.size(), 1u) << row.name;
        EXPECT_EQ(Box.Shown[0].Title, "Unable to Open Probability File") << row.name;
        EXPECT_EQ(Box.Shown[0].Flags, 513) << row.name;
        EXPECT_NE(Box.Shown[0].Text.find(row.path + "\r\rThe file could not be read: " + row.reason), std::string::npos)
            << row.name << ": " << Box.Shown[0].Text;
    }
    // The hook outlives the test unless it is taken out, and its lambda holds a pointer to this
    // fixture.
    InstallReadFaultHook(nullptr);
}

TEST_F(ProbabilityFileTest, RoundTripIsByteIdentical)
{
    const std::string first = PathOf("first.prb"), second = PathOf("second.prb");
    const Bytes written = Saved(first);
    ASSERT_EQ(written.size(), 1280u);
    // The last record's second half repeats the one of the record before it.
    EXPECT_TRUE(std::equal(written.begin() + 4 * 256 + 128, written.end(), written.begin() + 3 * 256 + 128));
    // With the table emptied, the second file can equal the first only if the open restored every
    // word, bookkeeping included.
    Dice.ProbabilityTable = {};
    ASSERT_TRUE(OpenProbabilityFile(first));
    EXPECT_EQ(Saved(second), written);
}

TEST_F(ProbabilityFileTest, TableWithNoChanceIsRefused)
{
    // Only the 36 outcomes become zero. The totals and faces keep their values, so the refusal has
    // to come from the outcomes themselves.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) Dice.ProbabilityTable[r][c].Value = 0;
    const std::string path = PathOf("zero.prb");
    Saved(path);
    // Puts a fair table back, so that a wrongly accepted file would show as a difference.
    ResetAllState();
    const ProbabilityTable before = Dice.ProbabilityTable;
    EXPECT_FALSE(OpenProbabilityFile(path));
    EXPECT_TRUE(SameTable(Dice.ProbabilityTable, before));
}

TEST_F(ProbabilityFileTest, FailedSaveKeepsTheTableChanged)
{
    Dice.ProbabilityModified = FlagOn;
    Dice.ProbabilityFilePath = "kept.prb";
    std::string error;
    // The folder does not exist and the save must not create it. The table has to stay marked as
    // changed, or the user's edits would pass for saved.
    EXPECT_FALSE(SaveProbabilityFile(PathOf("no-such-folder/t.prb"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
    EXPECT_EQ(Dice.ProbabilityFilePath, "kept.prb");
    EXPECT_FALSE(fs::exists(PathOf("no-such-folder/t.prb")));
}
