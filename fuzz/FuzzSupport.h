// What every fuzz target shares: a scratch folder of its own, the program state put back to
// its built-in defaults with every folder pointing into the scratch folder, a message box that
// answers as a user clicking OK would and remembers what it showed, a clock that only moves
// when the program waits, and the check that stops the run when a property fails.
//
// A target calls the same entry the program calls on the fuzzer's bytes and then checks what
// must hold: a refused file leaves what it would have changed equal to a snapshot taken before,
// an accepted one reads back to what it said.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ScriptedMessageBox.h"

// Stops the run with the failed condition, where it stands and what it found.
[[noreturn]] void FuzzFailure(const char* condition, const char* file, int line, const std::string& detail);
#define FUZZ_CHECK(condition, detail) \
    ((condition) ? (void)0 : FuzzFailure(#condition, __FILE__, __LINE__, (detail)))

// The scratch folder (with its trailing '/'), made at the first call, removed at exit.
const std::string& FuzzFolder();

// Every state table at its built-in defaults; the data folder, the program folder and the
// Events Log in the scratch folder; the hooks the engine waits and yields through installed.
void ResetFuzzState();

// The message box every target shows through: answers OK (or Yes) and records the box.
ScriptedMessageBox& FuzzMessages();

// A file of the scratch folder holding exactly these bytes (written plainly: the file is the
// input, not something the program wrote). Returns its full path.
std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string WriteFuzzFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
// The bytes of a file (empty when it cannot be read).
std::vector<std::uint8_t> ReadFuzzFile(const std::string& path);

// The live game as the game file writer would put it: two equal snapshots mean the game in
// memory is the same.
std::vector<std::uint8_t> GameSnapshot();

// A short printable description of bytes for a failure message.
std::string DescribeBytes(const std::vector<std::uint8_t>& bytes);
