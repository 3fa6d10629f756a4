/*
 * Checks atomic file writes on real files: the new bytes go to a temporary file beside the target,
 * which then takes the target's place by a rename, so a failure before that leaves the old file
 * whole. Hooks make a write, a read or a named step fail, or kill a child process at a step, and
 * the tests then look at the target, the folder and the error text. A journal of writes lets the
 * clean-up at start find what a killed one left. Further tests cover long names, links, owners and
 * permissions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <sys/stat.h>

#include "platform/SafeFile.h"
#include "support/KilledChild.h"
#include "support/LongNames.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and clears the fault hooks afterwards. A fixture that
// inherits from it must call its SetUp before using Folder and its TearDown last, as that deletes
// the folder.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test programs that run at once out of each
        // other's folder; the removal below clears one left by an earlier process with the same
        // id.
        Folder = fs::temp_directory_path() /
                 ("kolvarin-safefile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        // Cleared here even where a test does it too, because a failed ASSERT leaves the test body
        // at once and the hook would reach the next test.
        InstallWriteFaultHook(nullptr);
        InstallReadFaultHook(nullptr);
        fs::remove_all(Folder);
    }
    int FilesInFolder() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
    }
    fs::path Folder;
};

TEST_F(SafeFileTest, WritesAndReadsBack)
{
    std::string path = (Folder / "a.crp").string(), error;
    std::vector<std::uint8_t> bytes(1000, 7), back;
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    ASSERT_TRUE(ReadWholeFile(path, 4096, back, error)) << error;
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(FilesInFolder(), 1);
    EXPECT_FALSE(FileDateText(path).empty());
    EXPECT_TRUE(FileDateText((Folder / "none").string()).empty());
}

TEST_F(SafeFileTest, FailedWriteKeepsOldFileAndLeavesNoTemporary)
{
    std::string path = (Folder / "a.crp").string(), error;
    std::vector<std::uint8_t> old(300, 1), fresh(600, 2), back;
    ASSERT_TRUE(WriteFileAtomically(path, old, error));
    // The hook's true makes the write fail; the old 300 bytes must then still be there, with no
    // temporary file beside them.
    InstallWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(WriteFileAtomically(path, fresh, error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(ReadWholeFile(path, 4096, back, error));
    EXPECT_EQ(back, old);
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(SafeFileTest, MissingFolderAndOversizeFilesAreRefused)
{
    std::string error;
    std::vector<std::uint8_t> bytes(10, 0), back;
    EXPECT_FALSE(WriteFileAtomically((Folder / "no" / "a.crp").string(), bytes, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    std::string path = (Folder / "b").string();
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error));
    EXPECT_FALSE(ReadWholeFile(path, 9, back, error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    EXPECT_FALSE(ReadWholeFile((Folder / "c").string(), 9, back, error));
    EXPECT_EQ(error, "file not found");
    EXPECT_FALSE(ReadWholeFile(Folder.string(), 9, back, error));
}

TEST_F(SafeFileTest, AReadThatFailsPartOfTheWayIsReportedAndRefused)
{
    std::string path = (Folder / "a.crp").string(), error;
    // back starts with three bytes so that the empty check below shows that a failed read clears
    // what the caller passed in.
    std::vector<std::uint8_t> bytes(5000, 7), back(3, 1);
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    InstallReadFaultHook([&](const std::string& p) { return p == path; });
    EXPECT_FALSE(ReadWholeFile(path, 8192, back, error));
    // The injected fault strikes halfway, after 2,500 of the 5,000 bytes; the half that was read
    // must not reach the caller.
    EXPECT_NE(error.find("cannot read the file after 2500 bytes"), std::string::npos) << error;
    EXPECT_TRUE(back.empty());
    InstallReadFaultHook(nullptr);
    ASSERT_TRUE(ReadWholeFile(path, 8192, back, error)) << error;
    EXPECT_EQ(back, bytes);
}

TEST_F(SafeFileTest, AFileMovedAsideNeverReplacesAnother)
{
    const std::string path = (Folder / "default.crp").string();
    std::string movedTo, error;
    // Three files of one name are moved aside in turn. The first takes the plain note, the next
    // two find it taken and get 2 and 3, and the loop further down reads each file back to show
    // that none was overwritten.
    for (int n = 1; n <= 3; ++n) {
        std::ofstream(path) << "game " << n;
        ASSERT_TRUE(MoveFileAside(path, "could not be opened", movedTo, error)) << error;
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(movedTo, (Folder / "default (could not be opened 3).crp").string());
    for (const auto& [name, text] : {std::pair{"default (could not be opened).crp", "game 1"},
                                     std::pair{"default (could not be opened 2).crp", "game 2"},
                                     std::pair{"default (could not be opened 3).crp", "game 3"}}) {
        std::string held;
        std::getline(std::ifstream(Folder / name), held);
        EXPECT_EQ(held, text) << name;
    }
    // A name without an extension takes the note at its end; a missing file stays missing.
    std::ofstream(Folder / "HotKeys") << "x";
    ASSERT_TRUE(MoveFileAside((Folder / "HotKeys").string(), "refused", movedTo, error));
    EXPECT_EQ(movedTo, (Folder / "HotKeys (refused)").string());
    EXPECT_FALSE(MoveFileAside((Folder / "none.dta").string(), "refused", movedTo, error));
    EXPECT_FALSE(error.empty());
}

// --- What a killed write leaves ------------------------------------------------------------

class AbandonedWritesTest : public SafeFileTest {
protected:
    void SetUp() override
    {
        SafeFileTest::SetUp();
        Journal = (Folder / "writes.jnl").string();
        Target = (Folder / "game.crp").string();
        SetAtomicWriteJournal(Journal);
    }
    void TearDown() override
    {
        // The step hook and the journal setting would outlive the test, so both are reset, and
        // before the base deletes the folder the journal lies in.
        InstallWriteStepHook(nullptr);
        SetAtomicWriteJournal(std::string());
        SafeFileTest::TearDown();
    }
    // Names in the folder that start with the target's temporary stem.
    int TemporaryFiles() const
    {
        // Only the start of the name is compared, so look-alikes that a test puts there count too.
        int n = 0;
        for (const auto& entry : fs::directory_iterator(Folder))
            if (entry.path().filename().string().rfind("game.crp.kvtmp-", 0) == 0) ++n;
        return n;
    }
    // A child writes the target and is killed once the temporary file holds the bytes.
    bool KillAWrite(const char* atStep = "flushed")
    {
        // The child installs a hook that kills its own process when the writer reaches the step,
        // so nothing after it runs, not even the writer's own clean-up. Returning false lets the
        // earlier steps go on.
        const std::string target = Target;
        const std::string step = atStep;
        return RunUntilKilled([target, step] {
            InstallWriteStepHook([step](const std::string&, const char* s) {
                if (step == s) KillThisProcess();
                return false;
            });
            std::string error;
            WriteFileAtomically(target, std::vector<std::uint8_t>(1 << 20, 9), error);
        });
    }
    std::string Journal, Target;
};

TEST_F(AbandonedWritesTest, TheNextWriteOfTheFileRemovesWhatAKilledWriteLeft)
{
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(Target, std::vector<std::uint8_t>(100, 1), error)) << error;
    // Each killed write clears the one before it, so the litter never piles up.
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_TRUE(KillAWrite());
        EXPECT_EQ(TemporaryFiles(), 1);
    }

    const std::vector<std::uint8_t> fresh(200, 2);
    ASSERT_TRUE(WriteFileAtomically(Target, fresh, error)) << error;
    EXPECT_EQ(TemporaryFiles(), 0);
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(Target, 1 << 21, back, error));
    EXPECT_EQ(back, fresh);
}

TEST_F(AbandonedWritesTest, TheNextStartRemovesWhatKilledWritesLeftAndEmptiesTheJournal)
{
    // The hook is asked about this step before the rename is done: the killed child leaves its
    // temporary file under its own name, and no target exists.
    ASSERT_TRUE(KillAWrite("renamed"));
    EXPECT_EQ(TemporaryFiles(), 1);
    RemoveAbandonedTemporaryFiles();
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(fs::file_size(Journal), 0u);
    EXPECT_FALSE(fs::exists(Target));   // no write ever finished
}

TEST_F(AbandonedWritesTest, FilesThatOnlyLookLikeOursAreNeverRemoved)
{
    // The first two begin as the target's temporary files do, the third lacks that mark, and the
    // fourth belongs to another target. A fitting name alone must not be enough for a file to be
    // deleted.
    const std::vector<std::string> lookalikes = {"game.crp.kvtmp-abcdefghijkl", "game.crp.kvtmp-x", "game.crp.Ab12Cd",
                                                 "other.crp.kvtmp-abcdefghijkl"};
    for (const std::string& name : lookalikes) std::ofstream(Folder / name) << "not ours";
    ASSERT_TRUE(KillAWrite());
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(Target, std::vector<std::uint8_t>(10, 3), error)) << error;
    RemoveAbandonedTemporaryFiles();
    for (const std::string& name : lookalikes) EXPECT_TRUE(fs::exists(Folder / name)) << name;
    EXPECT_EQ(TemporaryFiles(), 2);   // the two look-alikes of game.crp
}

TEST_F(AbandonedWritesTest, ADamagedJournalRemovesNothingItDoesNotClearlyList)
{
    std::ofstream(Folder / "game.crp.kvtmp-abcdefghijkl") << "not ours";
    // A line cut short, then garbage, then a line naming the look-alike under a dead process.
    std::ofstream(Journal) << "B 123 40 " << Target << ".kvtm\nzzz\nB 999999999 " << (Target.size() + 19) << ' ' << Target
                           << ".kvtmp-abcdefghijkl\n";
    // The last line gives a matching length: the target's path plus 19 bytes, 7 for .kvtmp- and 12
    // for the letters after it. Even so, the file it names must stay.
    RemoveAbandonedTemporaryFiles();
    EXPECT_TRUE(fs::exists(Folder / "game.crp.kvtmp-abcdefghijkl"));
}

TEST_F(AbandonedWritesTest, EveryFailedStepIsReportedAndKeepsTheOldFile)
{
    const std::vector<std::uint8_t> old(100, 1), fresh(200, 2);
    for (const char* step : {"written", "flushed", "mode set", "renamed"}) {
        SCOPED_TRACE(step);
        std::string error;
        // From the second round on, the hook of the round before is still in place and would make
        // the write of the old bytes fail.
        InstallWriteStepHook(nullptr);
        ASSERT_TRUE(WriteFileAtomically(Target, old, error)) << error;
        InstallWriteStepHook([step](const std::string&, const char* s) { return std::string(step) == s; });
        // Starts as true so that the check for false shows that the writer set it.
        bool replaced = true;
        EXPECT_FALSE(WriteFileAtomically(Target, fresh, error, &replaced));
        EXPECT_FALSE(replaced);
        EXPECT_FALSE(error.empty());
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(ReadWholeFile(Target, 4096, back, error));
        EXPECT_EQ(back, old);
        EXPECT_EQ(TemporaryFiles(), 0);
    }
}

TEST_F(AbandonedWritesTest, AFolderThatCannotBeFlushedIsReportedAfterTheRename)
{
    // The folder is flushed after the rename, so a failure there comes too late to keep the old
    // file. The write returns false with the new bytes in place, and replaced tells the caller
    // which of the two states it is in.
    InstallWriteStepHook([](const std::string&, const char* s) { return std::string("folder flushed") == s; });
    std::string error;
    const std::vector<std::uint8_t> fresh(200, 2);
    bool replaced = false;
    EXPECT_FALSE(WriteFileAtomically(Target, fresh, error, &replaced));
    EXPECT_TRUE(replaced);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(Target, 4096, back, error));
    EXPECT_EQ(back, fresh);
    EXPECT_EQ(TemporaryFiles(), 0);
}

// --- Names as long as a folder allows ------------------------------------------------------

namespace {

// Reads each character's length from its first byte, then wants the bytes after it to have the top
// bits of a continuation. For E2 82 AC the first byte gives 3, as E2 >> 4 is 14, and 82 and AC
// each give 2 after >> 6; cut to E2 82, the text is too short and refused. This finds a name cut
// inside a character; it is no full check of UTF-8.
bool IsWholeUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

}  // namespace

TEST_F(AbandonedWritesTest, ANameAsLongAsTheFolderAllowsIsWrittenThroughATemporaryFileBesideIt)
{
    for (const LongName& row : LongFileNames(".crp")) {
        SCOPED_TRACE(row.what);
        // With 19 more bytes, as in .kvtmp-abcdefghijkl, a name of 255 would come to 274 and one
        // of 237 to 256, both past the 255 that a folder entry may take, so the temporary name
        // cannot simply be the target's with such an ending.
        ASSERT_TRUE(row.name.size() == 255 || row.name.size() == 237) << row.name.size();
        const std::string target = (Folder / row.name).string();
        // What the folder holds while the bytes go out: the one temporary file, beside the target.
        std::vector<std::string> during;
        InstallWriteStepHook([&](const std::string& path, const char* step) {
            if (path == target && std::string(step) == "flushed")
                for (const auto& entry : fs::directory_iterator(Folder))
                    if (entry.path().filename() != row.name && entry.path() != Journal) during.push_back(entry.path().filename().string());
            return false;
        });
        std::string error;
        const std::vector<std::uint8_t> bytes(3000, 5), fresh(100, 6);
        ASSERT_TRUE(WriteFileAtomically(target, bytes, error)) << error;
        ASSERT_EQ(during.size(), 1u);
        EXPECT_LE(during[0].size(), 255u) << during[0];
        // A cut made by bytes alone could split a character of several bytes, so the shortened
        // name is checked for whole characters.
        EXPECT_TRUE(IsWholeUtf8(during[0])) << during[0];
        EXPECT_NE(during[0].find(".kvtmp-"), std::string::npos) << during[0];
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(ReadWholeFile(target, 4096, back, error)) << error;
        EXPECT_EQ(back, bytes);

        // Written again: the old file survives a failed write, and nothing is left beside it.
        InstallWriteStepHook([](const std::string&, const char* step) { return std::string(step) == "renamed"; });
        EXPECT_FALSE(WriteFileAtomically(target, fresh, error));
        ASSERT_TRUE(ReadWholeFile(target, 4096, back, error)) << error;
        EXPECT_EQ(back, bytes);
        InstallWriteStepHook(nullptr);
        EXPECT_EQ(FilesInFolder(), 2) << "the target and the journal";
        fs::remove(target);
    }
}

TEST_F(AbandonedWritesTest, TwoWritesOfOneLongNameAtOnceGetTheirOwnTemporaryFiles)
{
    const std::string target = (Folder / LongFileNames(".crp")[2].name).string();
    // Both writers are open before either commits, so two temporary files for one target exist at
    // once; a shared name would mix their bytes.
    AtomicFileWriter first(target), second(target);
    std::string error;
    ASSERT_TRUE(first.Open(error)) << error;
    ASSERT_TRUE(second.Open(error)) << error;
    EXPECT_EQ(FilesInFolder(), 3) << "two temporary files and the journal";
    const std::vector<std::uint8_t> a(10, 1), b(20, 2);
    ASSERT_TRUE(first.Write(a.data(), a.size(), error)) << error;
    ASSERT_TRUE(second.Write(b.data(), b.size(), error)) << error;
    // Committed in the reverse order of opening: the last commit decides, so the 10 bytes of a
    // replace the 20 of b.
    ASSERT_TRUE(second.Commit(error)) << error;
    ASSERT_TRUE(first.Commit(error)) << error;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(target, 4096, back, error)) << error;
    EXPECT_EQ(back, a);   // the last one put in place
    EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(AbandonedWritesTest, WhatAKilledWriteOfALongNameLeftIsRemovedLater)
{
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "at the next start" : "by the next write");
        Target = (Folder / LongFileNames(".crp")[1].name).string();
        ASSERT_TRUE(KillAWrite());
        EXPECT_EQ(FilesInFolder(), 2) << "the temporary file and the journal";
        std::string error;
        if (atStart) RemoveAbandonedTemporaryFiles();
        else ASSERT_TRUE(WriteFileAtomically(Target, std::vector<std::uint8_t>(10, 3), error)) << error;
        // The clean-up at start leaves only the journal, 1 entry; the next write leaves the
        // journal and its finished target, 2 entries.
        EXPECT_EQ(FilesInFolder(), atStart ? 1 : 2);
        EXPECT_EQ(fs::exists(Target), !atStart);
        fs::remove(Target);
    }
}

// --- Links and permissions -------------------------------------------------------------------

namespace {

// On failure the reason comes back in brackets instead of the text, so a comparison fails with the
// reason in its message.
std::string ReadText(const fs::path& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path.string(), 1 << 20, bytes, error)) return "(" + error + ")";
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The names in a folder, sorted, with a '/' after each folder and "@" after each link.
std::string Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Links are asked about first: is_directory follows a link, so a link to a folder would
        // otherwise be marked as a folder.
        if (entry.is_symlink()) name += "@";
        else if (entry.is_directory()) name += "/";
        names.push_back(name);
    }
    // A directory iterator gives the names in no fixed order; without sorting, two listings of the
    // same folder could differ.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

// Follows links, so it gives the mode of the file behind one. The mask keeps the permission and
// special bits and drops the file type; 0 is returned when stat fails, and no test expects that as
// a mode.
unsigned ModeOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class WritesThroughLinksTest : public ::testing::Test {
protected:
    TempFolder Temp{"safefile-links"};
    // Built from Temp, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    fs::path Root = Temp.Path();
};

TEST_F(WritesThroughLinksTest, AWriteToALinkGoesToTheFileItNamesAndTheLinkStays)
{
    // written: the path written (under Root); links: where each link is made and what it
    // holds; real: the file that must get the bytes, there before the write or not.
    struct Case {
        const char* what;
        std::string written;
        std::vector<std::pair<std::string, std::string>> links;
        std::string real;
        bool realExists;
    };
    const std::string abs = Root.string();
    const std::vector<Case> cases = {
        {"a relative link in the same folder", "a/link.crp", {{"a/link.crp", "real.crp"}}, "a/real.crp", true},
        {"a relative link to another folder", "b/link.crp", {{"b/link.crp", "../a/real.crp"}}, "a/real.crp", true},
        {"an absolute link", "b/link.crp", {{"b/link.crp", abs + "/a/real.crp"}}, "a/real.crp", true},
        {"a chain of three links, relative and absolute",
         "b/link.crp",
         {{"b/link.crp", "../c/second.crp"}, {"c/second.crp", abs + "/b/third.crp"}, {"b/third.crp", "../a/real.crp"}},
         "a/real.crp",
         true},
        // The link's folder is reached through a folder link: "..", taken from the folder the
        // link really lies in, leads to deep/, not to Root.
        {"a link reached through a folder link",
         "shortcut/link.crp",
         {{"shortcut", "deep/inner"}, {"shortcut/link.crp", "../real.crp"}},
         "deep/real.crp",
         true},
        {"a link that names a file not there yet", "b/link.crp", {{"b/link.crp", "../a/new.crp"}}, "a/new.crp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* folder : {"a", "b", "c", "deep/inner"}) fs::create_directories(Root / folder);
        if (c.realExists) Temp.Touch(c.real, "old");
        // Made in the order given, which matters for shortcut: that folder link must exist before
        // a link can be made through it.
        for (const auto& [at, target] : c.links) fs::create_symlink(target, Root / at);
        const fs::path link = Root / c.written;
        // Both folders are listed, the link's and the real file's, because a temporary file could
        // be left in either.
        const std::string before = Listing(link.parent_path()) + " | " + Listing((Root / c.real).parent_path());

        std::string error;
        ASSERT_TRUE(WriteFileAtomically(link.string(), BytesOf("new"), error)) << error;
        EXPECT_EQ(ReadText(Root / c.real), "new");
        for (const auto& [at, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(Root / at)) << at;
            EXPECT_EQ(fs::read_symlink(Root / at).string(), target) << at;
        }
        // Nothing else beside either: no temporary file left, no plain file where the link was.
        const std::string realName = (Root / c.real).filename().string();
        std::string after = Listing(link.parent_path()) + " | " + Listing((Root / c.real).parent_path());
        // When the write makes the file, the listing has to change, so only the new name is looked
        // for; otherwise the two listings must be equal.
        if (!c.realExists) EXPECT_NE(after.find(realName), std::string::npos) << after;
        else EXPECT_EQ(after, before);

        // Written again through an AtomicFileWriter in pieces, as the longer writers do.
        AtomicFileWriter writer(link.string());
        const std::vector<std::uint8_t> piece = BytesOf("again");
        ASSERT_TRUE(writer.Open(error) && writer.Write(piece.data(), piece.size(), error) && writer.Commit(error)) << error;
        EXPECT_EQ(ReadText(Root / c.real), "again");
        EXPECT_TRUE(fs::is_symlink(link));
        // Empties Root but keeps it for the next case. remove_all deletes a link itself, not what
        // it points to, so the order of the entries does not matter.
        for (const auto& entry : fs::directory_iterator(Root)) fs::remove_all(entry.path());
    }
}

TEST_F(WritesThroughLinksTest, ALinkToAFileOnAnotherFileSystemIsWrittenBesideThatFile)
{
    // The temporary file must lie on the target's file system: a rename cannot cross.
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    struct stat here {}, there {};
    // Equal device numbers mean one file system; a rename between the two folders would then work
    // and the test would show nothing, so it is skipped.
    if (::stat(Root.c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm beside " << Root;
    TempFolder away("safefile-links-away", shm);
    away.Touch("real.rol", "old");
    fs::create_symlink(away.Path() / "real.rol", Root / "link.rol");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically((Root / "link.rol").string(), BytesOf("new"), error)) << error;
    EXPECT_EQ(ReadText(away.Path() / "real.rol"), "new");
    EXPECT_TRUE(fs::is_symlink(Root / "link.rol"));
    EXPECT_EQ(Listing(Root), "link.rol@");
    EXPECT_EQ(Listing(away.Path()), "real.rol");
}

TEST_F(WritesThroughLinksTest, ALoopOfLinksIsRefusedAndChangesNothing)
{
    // A link may name something that does not exist yet, which lets the two be made to point at
    // each other.
    fs::create_symlink("two.crp", Root / "one.crp");
    fs::create_symlink("one.crp", Root / "two.crp");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((Root / "one.crp").string(), BytesOf("new"), error));
    EXPECT_NE(error.find(std::strerror(ELOOP)), std::string::npos) << error;
    EXPECT_EQ(Listing(Root), "one.crp@ two.crp@");
}

TEST_F(WritesThroughLinksTest, AFileWrittenAgainKeepsItsPermissionsAndOwner)
{
    // Written by root: the owner and group of another user's file stay theirs.
    Temp.Touch("game.crp", "old");
    fs::permissions(Root / "game.crp", static_cast<fs::perms>(0640));
    ASSERT_TRUE(GiveToOrdinaryUser(Root / "game.crp"));
    std::string error;
    // The file that takes the old one's place is a new one, which would get the writing user as
    // its owner and default permissions unless the writer carries over those of the old file.
    ASSERT_TRUE(WriteFileAtomically((Root / "game.crp").string(), BytesOf("new"), error)) << error;
    struct stat after {};
    ASSERT_EQ(::stat((Root / "game.crp").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, OrdinaryUser());
    EXPECT_EQ(after.st_gid, OrdinaryGroup());

    // Written by its user, in a folder of their own: each mode stays as it was.
    ASSERT_TRUE(GiveToOrdinaryUser(Root));
    // Root was given away too, as the user must be able to create the temporary file in that
    // folder and rename it there. The three modes differ in what group and others may do, so one
    // fixed default could not pass them all.
    EXPECT_TRUE(RunAsOrdinaryUser([&] {
        for (const unsigned mode : {0640u, 0604u, 0600u}) {
            fs::permissions(Root / "game.crp", static_cast<fs::perms>(mode));
            std::string why;
            EXPECT_TRUE(WriteFileAtomically((Root / "game.crp").string(), BytesOf("mine"), why)) << why;
            EXPECT_EQ(ModeOf(Root / "game.crp"), mode);
        }
    }));
}

TEST_F(WritesThroughLinksTest, AFileThisUserMayNotWriteIsRefusedAndNothingChanges)
{
    fs::create_directories(Root / "a");
    fs::create_directories(Root / "b");
    Temp.Touch("a/game.crp", "old");
    fs::create_symlink("../a/game.crp", Root / "b/link.crp");
    // A rename needs rights to the folder and none to the file it replaces, so the system alone
    // would let this user replace a read-only file of their own. The writer has to check the
    // target itself.
    fs::permissions(Root / "a/game.crp", static_cast<fs::perms>(0444));
    ASSERT_TRUE(GiveToOrdinaryUser(Root));
    // The read-only file written by its own name and through a link to it, whole and in pieces.
    const std::vector<std::string> paths = {(Root / "a/game.crp").string(), (Root / "b/link.crp").string()};
    // Run as an ordinary user because root may write a file whatever its permission bits say.
    EXPECT_TRUE(RunAsOrdinaryUser([&] {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            std::string error;
            EXPECT_FALSE(WriteFileAtomically(path, BytesOf("new"), error));
            EXPECT_EQ(error, PathFileAccessReason);
            AtomicFileWriter writer(path);
            // Refused at Open already, before the caller has written any bytes.
            EXPECT_FALSE(writer.Open(error));
            EXPECT_EQ(error, PathFileAccessReason);
        }
        // A file made read-only while the new one is written is not replaced either.
        fs::permissions(Root / "a/game.crp", static_cast<fs::perms>(0644));
        // The mode is 0644 when the writer opens and 0444 when it commits, so Open succeeds and
        // the check has to be made again in Commit. paths[1] is the link, so the check must look
        // at the file behind it.
        AtomicFileWriter writer(paths[1]);
        std::string error;
        const std::vector<std::uint8_t> piece = BytesOf("new");
        ASSERT_TRUE(writer.Open(error) && writer.Write(piece.data(), piece.size(), error)) << error;
        fs::permissions(Root / "a/game.crp", static_cast<fs::perms>(0444));
        EXPECT_FALSE(writer.Commit(error));
        EXPECT_EQ(error, PathFileAccessReason);
    }));
    EXPECT_EQ(ReadText(Root / "a/game.crp"), "old");
    EXPECT_EQ(ModeOf(Root / "a/game.crp"), 0444u);
    EXPECT_EQ(Listing(Root / "a") + " | " + Listing(Root / "b"), "game.crp | link.crp@");
}
