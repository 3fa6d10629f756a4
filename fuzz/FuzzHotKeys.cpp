// LoadHotKeys on any bytes. A refused file is reported and leaves the table as it was; an
// accepted one gives the rows its records hold, and the table saves (into a new file and over
// the file it came from, whose later records stay) and loads back to the same rows.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "autoplay/HotKeys.h"

namespace {

struct RowText {
    std::string Key, Path, Description;
    bool Selected;
    bool operator==(const RowText&) const = default;
};

std::vector<RowText> Rows(const std::vector<HotKeyRow>& rows)
{
    std::vector<RowText> text;
    for (const HotKeyRow& r : rows) text.push_back({r.Key, r.Path, r.Description, r.Selected});
    return text;
}

void LoadsBackTheSame(const std::string& path, const std::vector<RowText>& rows)
{
    HotKeyTable.HotKeys.clear();
    FUZZ_CHECK(LoadHotKeys(path), "the saved hot keys were refused");
    FUZZ_CHECK(Rows(HotKeyTable.HotKeys) == rows, "the hot keys saved and loaded again changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetFuzzState();
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string path = WriteFuzzFile("HotKeys.dta", bytes);
    HotKeyTable.HotKeys = {{"A", "/scripts/press.bet", "Press the place bets", true}, {"Q", "/scripts/quit.bet", "Take down", false}};
    const std::vector<RowText> before = Rows(HotKeyTable.HotKeys);

    std::vector<HotKeyRow> decoded;
    std::string error;
    const bool decodes = DecodeHotKeyFile(bytes, decoded, error);
    const bool loaded = LoadHotKeys(path);
    FUZZ_CHECK(loaded == decodes, "LoadHotKeys and the decoder disagree");
    if (!loaded) {
        FUZZ_CHECK(FuzzMessages().Shown.size() == 1, "a refused hot-key file was not reported once");
        FUZZ_CHECK(Rows(HotKeyTable.HotKeys) == before, "a refused hot-key file changed the table");
        return 0;
    }
    const std::vector<RowText> rows = Rows(HotKeyTable.HotKeys);
    FUZZ_CHECK(rows == Rows(decoded), "the table is not the rows the file holds");
    FUZZ_CHECK(HotKeyCount() <= MaxHotKeyRows, "more rows than the grid can show");

    const std::string copy = FuzzFolder() + "copy.dta";
    FUZZ_CHECK(SaveHotKeys(copy), "the loaded hot keys could not be saved");
    LoadsBackTheSame(copy, rows);
    FUZZ_CHECK(SaveHotKeys(path), "the loaded hot keys could not be saved over their file");
    FUZZ_CHECK(ReadFuzzFile(path).size() >= bytes.size(), "saving shortened the hot-key file");
    LoadsBackTheSame(path, rows);
    return 0;
}
