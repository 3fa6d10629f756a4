#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "support/TempFolder.h"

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
    const TempFolder folder("files");
    fs::create_directories(folder.Path() / "sub.stk");
    for (const char* name : {"b.stk", "A.stk", "c.STK", "d.dce"}) folder.Touch(name);
    const std::string dir = folder.Path().string();
    EXPECT_EQ(ListFolderFiles(dir, "*.stk"), (std::vector<std::string>{"A.stk", "b.stk", "c.STK"}));
    EXPECT_TRUE(ListFolderFiles(dir + "/missing", "*.*").empty());
    EXPECT_EQ(WithTrailingSlash(dir + "//"), folder.Slashed());
}
