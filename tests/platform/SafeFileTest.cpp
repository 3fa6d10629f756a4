#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SafeFile.h"

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() /
                 ("kolvarin-safefile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        InstallWriteFaultHook(nullptr);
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
