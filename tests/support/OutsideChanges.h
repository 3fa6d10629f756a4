// The ways another program changes a file that this one holds open: a new file renamed over
// it, the file cut short or lengthened in place, and other bytes of the same length written in
// place with a new time. Each is a real change on the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct OutsideChange {
    const char* What;
    // Makes the change to the file at path and returns what the file holds after it.
    std::function<std::vector<std::uint8_t>(const std::string& path)> Make;
};

// The changes for a dice roll file: every byte written is a roll, so the file stays one.
std::vector<OutsideChange> OutsideRollFileChanges();
