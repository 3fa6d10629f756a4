// OpenAutoBets on any bytes, as a seat's whole script and pasted at the editor's caret. The
// file is taken as plain text or, as a file of the older format's records, converted from
// them. A refused file changes nothing of the scripts, their names, views and the editor; an
// accepted one holds exactly the file's lines, each valid UTF-8 whatever the file's code page,
// saves as text, and reads back as that text.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/scripts/LegacyRecords.h"
#include "autobet/scripts/ScriptFiles.h"
#include "core/CodePage.h"
#include "core/GameState.h"

namespace {

constexpr SeatIndex ReplacedSeat = 2;
constexpr SeatIndex ShownSeat = 5;

struct ScriptsSnapshot {
    std::vector<std::vector<std::string>> Lines;
    std::vector<std::string> FileNames;
    std::vector<std::int32_t> Modified;
    std::vector<ScriptViewState> Views;
    std::vector<std::string> EditorLines;
    ScriptViewState EditorView;
    std::vector<std::string> OutputFiles;
    std::string Caption;
    bool operator==(const ScriptsSnapshot&) const = default;
};

ScriptsSnapshot TakeSnapshot()
{
    ScriptsSnapshot s;
    for (int seat = 0; seat < SeatCount; ++seat) {
        s.Lines.push_back(LineTextsOf(AutoBet.ScriptLines[seat]));
        s.FileNames.push_back(AutoBet.AutoBetFileNames[seat]);
        s.Modified.push_back(AutoBet.ScriptModified[seat]);
        s.Views.push_back(AutoBet.ScriptViews[seat]);
        s.OutputFiles.push_back(AutoBetEditor.AutoBetOutputFile[seat]);
    }
    s.EditorLines = LineTextsOf(AutoBetEditor.EditorLines);
    s.EditorView = AutoBetEditor.EditorView;
    s.Caption = AutoBetEditor.EditorCaption;
    return s;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

// Two seats with scripts of their own; the window open on the second with the caret inside
// its second line.
void SetUpSeats()
{
    for (SeatIndex seat : {ReplacedSeat, ShownSeat}) {
        Game.PlayerNames[seat] = "Player " + std::to_string(seat);
        AutoBet.ScriptLines[seat] = ScriptTextOf({"Bet $5 on the Pass Line", "If rolls > 3 then"});
        AutoBet.AutoBetFileNames[seat] = FuzzFolder() + "old" + std::to_string(seat) + ".bet";
        AutoBetEditor.AutoBetOutputFile[seat] = FuzzFolder() + "output" + std::to_string(seat) + ".txt";
    }
    AutoBet.AutoBetWindowOpen = -1;
    AutoBet.AutoBetEditorPlayer = ShownSeat;
    AutoBetEditor.EditorLines = ScriptTextOf({"Bet $5 on the Pass Line", "Bet $10 on Field"});
    AutoBetEditor.EditorView.SelStartY = AutoBetEditor.EditorView.SelEndY = 2;
    AutoBetEditor.EditorView.SelStartX = AutoBetEditor.EditorView.SelEndX = 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetFuzzState();
    SetUpSeats();
    const std::string path = WriteFuzzFile("fuzzed.bet", data, size);
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<std::string> lines;
    std::string why;
    const bool readable = ScriptFileLines(bytes, lines, why);

    // The whole script of a seat the window does not show.
    ScriptsSnapshot before = TakeSnapshot();
    std::string reason;
    const std::int32_t replaced = OpenAutoBets(ReplacedSeat, path, &reason);
    FUZZ_CHECK(replaced == (readable ? -1 : 0), "OpenAutoBets returned " + std::to_string(replaced) + ": " + reason);
    if (!readable) {
        FUZZ_CHECK(!reason.empty(), "a refused script file gave no reason");
        FUZZ_CHECK(TakeSnapshot() == before, "a refused script file changed the scripts: " + reason);
    } else {
        FUZZ_CHECK(LineTextsOf(AutoBet.ScriptLines[ReplacedSeat]) == lines, "the seat's script is not the file's lines");
        FUZZ_CHECK(AutoBet.AutoBetFileNames[ReplacedSeat] == path, "the seat's file name is not the file read");
        // Whatever the file's code page, its lines are text.
        for (const std::string& line : lines) FUZZ_CHECK(IsValidUtf8(line), "a line read is not UTF-8");
        // Saved (always as plain text) and read back: the same lines.
        const std::string copy = FuzzFolder() + "copy.bet";
        AutoBet.AutoBetFileNames[ReplacedSeat] = copy;
        FUZZ_CHECK(SaveAutoBets(ReplacedSeat, &reason), "the script could not be saved: " + reason);
        const std::vector<std::uint8_t> saved = ReadFuzzFile(copy);
        FUZZ_CHECK(saved == ScriptFileBytes(AutoBet.ScriptLines[ReplacedSeat]), "the saved bytes");
        // Text the program wrote reads back as that text, whatever its first line reads like.
        FUZZ_CHECK(!IsLegacyScriptFile(saved) && UnknownScriptRecordFormat(saved).empty(),
                   "the saved script passes for a file of records");
        AutoBet.ScriptLines[ReplacedSeat] = ScriptTextOf({"something else"});
        FUZZ_CHECK(OpenAutoBets(ReplacedSeat, copy, &reason) == -1, "the saved script was refused: " + reason);
        FUZZ_CHECK(LineTextsOf(AutoBet.ScriptLines[ReplacedSeat]) == lines,
                   "the script saved and read back changed (" + std::to_string(lines.size()) + " lines, now " +
                       std::to_string(LineCount(AutoBet.ScriptLines[ReplacedSeat])) + ")");
    }

    // Pasted at the caret of the shown script.
    ResetFuzzState();
    SetUpSeats();
    AutoBetEditor.PasteFromFileMode = -1;
    before = TakeSnapshot();
    const std::int32_t pasted = OpenAutoBets(ShownSeat, path, &reason);
    AutoBetEditor.PasteFromFileMode = 0;
    FUZZ_CHECK(pasted == (readable ? -1 : 0), "pasting returned " + std::to_string(pasted) + ": " + reason);
    if (!readable) {
        FUZZ_CHECK(TakeSnapshot() == before, "a refused pasted file changed the scripts: " + reason);
    } else {
        // "Bet $10 on Field" with the caret after "Bet ": the file's text goes in there.
        const std::string expected = "Bet $5 on the Pass Line\nBet " + Joined(lines) + "$10 on Field";
        FUZZ_CHECK(Joined(LineTextsOf(AutoBetEditor.EditorLines)) == expected, "the pasted text is not where the caret was");
        FUZZ_CHECK(AutoBet.AutoBetFileNames[ShownSeat] == before.FileNames[ShownSeat], "pasting changed the file name");
    }
    return 0;
}
