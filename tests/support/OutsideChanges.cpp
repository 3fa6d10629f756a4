/*
 * Lists changes to a dice roll file, each a function that alters the file on disk and reads it
 * back, so the caller gets the bytes really there. A roll takes one byte, which makes sizes in
 * bytes and counts of rolls the same.
 */
#include "support/OutsideChanges.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dicefiles/DiceRollFile.h"

namespace fs = std::filesystem;

namespace {

// n rolls, from the roll `shift` of a run in which neighbours differ.
std::vector<std::uint8_t> OtherRolls(int n, int shift)
{
    std::vector<std::uint8_t> rolls;
    for (int i = 0; i < n; ++i) {
        // With shift 7 the first roll is 7 % 6 + 1 = 2 and 7 / 6 % 6 + 1 = 2, the next 3 and 2;
        // the run repeats after 36 rolls.
        const int die1 = (i + shift) % 6 + 1, die2 = ((i + shift) / 6) % 6 + 1;
        rolls.push_back(DiceRollCode(die1, die2));
    }
    return rolls;
}

std::vector<std::uint8_t> ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(std::ostream& out, const std::vector<std::uint8_t>& bytes)
{
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::vector<OutsideChange> OutsideRollFileChanges()
{
    return {
        {"replaced by a file of 10 rolls (a new file renamed over it)",
         [](const std::string& path) {
             {
                 // The inner scope closes the stream, so all bytes are written before the rename.
                 std::ofstream out(path + ".new", std::ios::binary);
                 Put(out, OtherRolls(10, 7));
             }
             fs::rename(path + ".new", path);
             return ReadBack(path);
         }},
        {"cut to its first 10 rolls in place",
         [](const std::string& path) {
             // Expects at least 10 rolls, as resize_file would fill up a shorter file with zeros.
             fs::resize_file(path, 10);
             return ReadBack(path);
         }},
        {"lengthened by 5 rolls in place",
         [](const std::string& path) {
             {
                 std::ofstream out(path, std::ios::binary | std::ios::app);
                 Put(out, OtherRolls(5, 3));
             }
             return ReadBack(path);
         }},
        {"other rolls of the same length in place, with a new time",
         [](const std::string& path) {
             const auto size = static_cast<int>(fs::file_size(path));
             const auto before = fs::last_write_time(path);
             {
                 // Opening for both in and out keeps the old contents from being truncated.
                 std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
                 Put(out, OtherRolls(size, 1));
             }
             // Set explicitly, since a quick rewrite could otherwise land on the same timestamp.
             fs::last_write_time(path, before + std::chrono::seconds(5));
             return ReadBack(path);
         }},
    };
}
