/*
 * Checks name patterns, folder listings and the path-length test of the file helpers. The last two
 * use real temporary folders, and for single names the path-length answer is compared with what
 * the file system does when such a file is created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    // An empty pattern does not act as a wildcard: it refuses a.bet.
    EXPECT_FALSE(MatchesFilePattern("a.bet", ""));
}

TEST(Files, ListIsSortedWithoutCase)
{
    const TempFolder folder("files");
    // A folder whose name fits the pattern; it must be missing from the result, which holds files
    // only.
    fs::create_directories(folder.Path() / "sub.stk");
    for (const char* name : {"b.stk", "A.stk", "c.STK", "d.dce"}) folder.Touch(name);
    const std::string dir = folder.Path().string();
    EXPECT_EQ(ListFolderFiles(dir, "*.stk"), (std::vector<std::string>{"A.stk", "b.stk", "c.STK"}));
    EXPECT_TRUE(ListFolderFiles(dir + "/missing", "*.*").empty());
    EXPECT_EQ(WithTrailingSlash(dir + "//"), folder.Slashed());
}

TEST(Files, APathFitsWhereTheFileSystemTakesIt)
{
    // Names at and past the longest one folder entry takes, plain and in UTF-8: the check says
    // what creating the file does.
    const TempFolder folder("fits");
    const std::string euro = "\xE2\x82\xAC";
    std::string euros;
    for (int i = 0; i < 85; ++i) euros += euro;   // 255 bytes
    // The limit counts bytes, not characters: 255 letters and 85 euro signs of three bytes each
    // both come to 255, and one more byte makes 256.
    for (const std::string& name : {std::string(255, 'a'), std::string(256, 'a'), euros, euros + "b", std::string("x")}) {
        SCOPED_TRACE(name.size());
        const std::string path = folder.Slashed() + name;
        std::error_code ec;
        const bool created = std::ofstream(path).good();
        EXPECT_EQ(PathFitsFileSystem(path), created);
        EXPECT_EQ(PathFitsFileSystem(name), created);
        fs::remove(path, ec);
    }
    // A path of 4,095 bytes of short names fits, one more byte does not.
    std::string path;
    while (path.size() < 4095) path += path.size() + 2 <= 4095 ? "/d" : "e";
    // Pairs of /d bring the path to 4,094 bytes; another pair would make 4,096, so a single e ends
    // it at 4,095.
    EXPECT_EQ(path.size(), 4095u);
    EXPECT_TRUE(PathFitsFileSystem(path));
    EXPECT_FALSE(PathFitsFileSystem(path + "e"));
    EXPECT_TRUE(PathFitsFileSystem("/"));
    EXPECT_TRUE(PathFitsFileSystem(""));
}
