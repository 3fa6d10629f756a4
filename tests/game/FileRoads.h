// What the tests of the roads by which the program reads and writes a user's file share: plain
// writing of a file, the folder of a name, opening a roll file at a name that holds something
// else now, and the run of one road at a name that holds no regular file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dicefiles/DiceRollFile.h"
#include "support/NotAFile.h"

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The folder of path, with its closing slash.
inline std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string() + "/"; }

// Opens the roll file at path as though the name had held `rolls` when it was opened: what
// stands there is moved aside, a roll file is written and opened at the name, and then what
// stood there is put back. False when the roll file did not open.
inline bool OpenRollsThenPutBackWhatStoodThere(const std::string& path, const std::string& rolls)
{
    const std::string aside = path + ".aside";
    std::filesystem::rename(path, aside);
    WriteText(path, rolls);
    const bool opened = OpenDiceRollFile(path);
    std::filesystem::remove(path);
    std::filesystem::rename(aside, path);
    return opened;
}

// Runs one road at a name holding each kind of thing that is no regular file in turn: `fresh`
// makes the program state, the thing is made as `name` in a folder "named" under root, and
// `run` takes its path, ended should it wait. `check` looks at the path after the run; the
// thing must still stand there as it was made, and the folder goes after.
template <typename Fresh, typename Run, typename Check>
void RunAtEveryNotAFile(const std::filesystem::path& root, const std::string& what, const std::string& name, Fresh fresh,
                        Run run, Check check)
{
    for (NotAFile kind : EveryKindOfNotAFile()) {
        SCOPED_TRACE(what + ", the name holding " + NameOf(kind));
        fresh();
        const std::filesystem::path folder = root / "named";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        std::string error;
        ASSERT_TRUE(MakeNotAFile(kind, path, error)) << error;
        {
            const HangGuard guard(what + " at " + NameOf(kind));
            run(path);
        }
        check(path);
        EXPECT_EQ(WhatStandsAt(path), WhatWasMade(kind));
        std::filesystem::remove_all(folder);
    }
}
