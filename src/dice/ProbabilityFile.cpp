/*
 * Moves the dice probability table between memory and a file of fixed-size records. Loading
 * compares the header, decodes into a scratch copy and checks that copy before it replaces the
 * live table; saving encodes the live table and writes it out. Both directions run through one
 * transfer template, so their entry order cannot drift apart. The stored path and the modified
 * flag change only once a load or save has succeeded.
 */
#include "dice/ProbabilityFile.h"

#include <algorithm>
#include <memory>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/RecordFile.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityEdit.h"
#include "platform/SafeFile.h"

namespace {

// One header record plus 224 entries at 64 a record: 3.5 records, rounded up to four.
constexpr int ProbabilityFileRecords = 5;

// The entries in file order over one codec: the writer and the reader share this list.
template <class Io>
void TransferProbabilityTable(Io& io, ProbabilityTable& table)
{
    io.Begin(RecordKind::Path);
    // Only the writer supplies the header; when reading, the caller has already compared it in the
    // raw bytes.
    if constexpr (!Io::Reading) io.PathOnly(ProbabilityFileHeader);
    PackedSection<Io> entries(io, RecordKind::Long);
    for (int component = 0; component < 2; ++component)
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 14; ++row) {
                // The table is indexed row first although the file runs column by column: entry
                // 115 is the value at column 0, row 3.
                ProbabilityCell& cell = table[row][column];
                if (component == 0) entries.Long(cell.Flags);
                else entries.Long(cell.Value, 0, 100000, "a probability");
            }
}

// Column 0 keeps the page's bookkeeping: the editing mode and the current cell. Every other
// flags word is a lock or nothing, and some outcome must be able to come up.
bool TableFits(const ProbabilityTable& table, std::string& error)
{
    // Expects error to be empty on entry, since an empty error is what counts as a pass. The range
    // tests come before IsProbabilityCell, so it is asked only about a column and row inside the
    // table.
    const std::int32_t mode = table[0][0].Flags, column = table[1][0].Flags, row = table[2][0].Flags;
    if (mode != 0 && mode != -1) error = "the editing mode is out of range (" + std::to_string(mode) + ")";
    else if (column < 1 || column > 7) error = "the current cell's column is out of range (" + std::to_string(column) + ")";
    else if (row < 1 || row > 13) error = "the current cell's row is out of range (" + std::to_string(row) + ")";
    else if (!IsProbabilityCell(column, row)) error = "the current cell is not a cell of the table";
    if (!error.empty()) return false;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 8; ++c) {
            if (c == 0 && r <= 2) continue;
            const std::int32_t flags = table[r][c].Flags;
            if (flags != 0 && flags != ProbLocked) {
                error = "a cell's flags are out of range (" + std::to_string(flags) + ")";
                return false;
            }
        }
    std::int64_t outcomes = 0;
    // Column 2 spans rows 1..11 and column 7 only row 6, 36 outcomes in all; totals and faces are
    // not summed.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) outcomes += table[r][c].Value;
    if (outcomes <= 0) error = "no outcome has a chance above zero";
    return error.empty();
}

}  // namespace

bool OpenProbabilityFile(const std::string& requested, bool showRefusal)
{
    std::string path = requested;
    if (path.find('/') == std::string::npos) path = Core.DataFolder + path;

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, 64 * RecordBytes, bytes, error)) {
        if (showRefusal) {
            AskUser(DoubleAmpersands(path) + "\r\rThe file could not be read: " + error + ".",
                    "Unable to Open Probability File", 105, 513);
        }
        return false;
    }
    std::string header(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), PathTextBytes));
    // Decoding into a copy leaves the live table untouched when a later entry or check fails.
    auto table = std::make_unique<ProbabilityTable>(Dice.ProbabilityTable);
    bool good = TrimText(header) == ProbabilityFileHeader;
    if (good) {
        RecordReader reader(bytes);
        TransferProbabilityTable(reader, *table);
        // The table is checked only if every entry was read.
        good = reader.Ok() && TableFits(*table, error);
    }
    if (!good) {
        if (showRefusal) {
            AskUser(DoubleAmpersands(path) +
                        "\ris either from an older version, has been corrupted, or is not a true Kolvarin Probability File.",
                    "Unable to Open Probability File", 105, 513);
        }
        return false;
    }
    Dice.ProbabilityTable = *table;
    Dice.ProbabilityFilePath = path;
    Dice.ProbabilityModified = 0;
    return true;
}

bool SaveProbabilityFile(const std::string& path, std::string& error)
{
    RecordWriter writer;
    TransferProbabilityTable(writer, Dice.ProbabilityTable);
    std::vector<std::uint8_t> bytes = writer.Bytes();
    // The last record is written whole: its second half still holds the second half of the
    // record before it (entries 160..191), as every writer of these files has left it.
    bytes.resize(ProbabilityFileRecords * RecordBytes, 0);
    std::copy(bytes.begin() + 3 * RecordBytes + RecordBytes / 2, bytes.begin() + 4 * RecordBytes,
              bytes.begin() + 4 * RecordBytes + RecordBytes / 2);
    // A failed write returns here, so the table still counts as modified and keeps its former
    // path.
    if (!WriteFileAtomically(path, bytes, error)) return false;
    Dice.ProbabilityFilePath = path;
    Dice.ProbabilityModified = 0;
    return true;
}
