#include "dice/ProbabilityFile.h"

#include <memory>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/RecordFile.h"
#include "dice/DiceState.h"
#include "platform/SafeFile.h"

namespace {

constexpr int ProbabilityFileRecords = 5;
constexpr int EntryCount = 224;

// The entries in file order over one codec: the writer and the reader share this list.
template <class Io>
void TransferProbabilityTable(Io& io, ProbabilityTable& table)
{
    io.Begin(RecordKind::Path);
    if constexpr (!Io::Reading) io.PathOnly(ProbabilityFileHeader);
    PackedSection<Io> entries(io, RecordKind::Long);
    for (int component = 0; component < 2; ++component)
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 14; ++row) {
                ProbabilityCell& cell = table[row][column];
                if (component == 0) entries.Long(cell.Flags);
                else entries.Long(cell.Value, 0, 100000, "a probability");
            }
}

// Column 0 keeps the page's bookkeeping: the editing mode and the current cell.
bool BookkeepingFits(const ProbabilityTable& table, std::string& error)
{
    const std::int32_t mode = table[0][0].Flags, column = table[1][0].Flags, row = table[2][0].Flags;
    if (mode != 0 && mode != -1) error = "the editing mode is out of range (" + std::to_string(mode) + ")";
    else if (column < 0 || column > 7) error = "the current cell's column is out of range (" + std::to_string(column) + ")";
    else if (row < 0 || row > 13) error = "the current cell's row is out of range (" + std::to_string(row) + ")";
    return error.empty();
}

}  // namespace

bool OpenProbabilityFile(const std::string& requested, bool showRefusal)
{
    std::string path = requested;
    if (path.find('/') == std::string::npos) path = Core.DataFolder + path;

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, 64 * RecordBytes, bytes, error)) return false;
    std::string header(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), PathTextBytes));
    auto table = std::make_unique<ProbabilityTable>(Dice.ProbabilityTable);
    bool good = TrimText(header) == ProbabilityFileHeader;
    if (good) {
        RecordReader reader(bytes);
        TransferProbabilityTable(reader, *table);
        good = reader.Ok() && BookkeepingFits(*table, error);
    }
    if (!good) {
        if (showRefusal) {
            Messages.MessageText = DoubleAmpersands(path) +
                                   "\ris either from an older version, has been corrupted, or is not a true Kolvarin Probability File.";
            Messages.MessageTitle = "Unable to Open Probability File";
            Messages.MessageHelpId = 105;
            Messages.MessageFlags = 513;
            ShowMessageBox();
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
    if (!WriteFileAtomically(path, writer.Bytes(), error)) return false;
    Dice.ProbabilityFilePath = path;
    Dice.ProbabilityModified = 0;
    return true;
}
