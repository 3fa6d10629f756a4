#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Files.h"

namespace fs = std::filesystem;

TEST(Files, PatternsCompareWithoutCase)
{
    EXPECT_TRUE(MatchesFilePattern("Boxman01.STK", "*.stk"));
    EXPECT_TRUE(MatchesFilePattern("a.txt", "*.bet;*.txt"));
    EXPECT_TRUE(MatchesFilePattern("noext", "*.*"));
    EXPECT_TRUE(MatchesFilePattern("ab1.rol", "ab?.rol"));
    EXPECT_FALSE(MatchesFilePattern("a.stkx", "*.stk"));
    EXPECT_FALSE(MatchesFilePattern("a.bet", ""));
}

TEST(Files, ListIsSortedWithoutCase)
{
    const fs::path folder = fs::temp_directory_path() / ("kolvarin-files-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sub.stk");
    for (const char* name : {"b.stk", "A.stk", "c.STK", "d.dce"}) std::ofstream(folder / name) << "x";
    EXPECT_EQ(ListFolderFiles(folder.string(), "*.stk"), (std::vector<std::string>{"A.stk", "b.stk", "c.STK"}));
    EXPECT_TRUE(ListFolderFiles((folder / "missing").string(), "*.*").empty());
    EXPECT_EQ(WithTrailingSlash(folder.string() + "//"), folder.string() + "/");
    fs::remove_all(folder);
}
