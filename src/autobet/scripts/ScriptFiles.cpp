/*
 * Brings a script file into a seat and writes a seat's script back out. OpenAutoBets reads the
 * file whole, ScriptFileLines turns its bytes into lines, and these either replace the seat's
 * script or are merged in at the editor's caret, as AutoBetEditor.PasteFromFileMode says. The
 * shown seat's text exists twice, in AutoBet.ScriptLines and in the editor's buffer, and the
 * buffer counts as current while the window is open. No script is touched until the file has been
 * read and decoded without an error.
 */
#include "autobet/scripts/ScriptFiles.h"

#include <algorithm>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/scripts/LegacyRecords.h"
#include "autobet/scripts/SeatScripts.h"
#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/MessageBox.h"
#include "platform/SafeFile.h"
#include "table/LiveLayerRules.h"

namespace {

constexpr char CR = '\r';

// Seat 0 passes this test but not the next one: it can hold a script read from a file, but takes
// no paste and is not saved.
bool IsScriptSeat(SeatIndex seat) { return seat >= 0 && seat < SeatCount; }
bool IsPlayerSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }
std::size_t At(SeatIndex seat) { return static_cast<std::size_t>(seat); }

// Returns the 0 that OpenAutoBets reports for failure, so that a refusal is a single return
// statement there. The caller may pass a null reason.
std::int32_t Refuse(const std::string& text, std::int32_t number, std::string* reason)
{
    RecordError(text, number, "OpenAutoBets");
    if (reason != nullptr) *reason = text;
    return 0;
}

// Replace mode: the file is the seat's whole script.
void StoreWholeScript(SeatIndex seat, const std::string& path, ScriptText text)
{
    AutoBet.ScriptLines[At(seat)] = std::move(text);
    // While a hot key runs, the seat keeps its earlier file name, and a later SaveAutoBets writes
    // to that one, not to the file just read.
    if (LiveLayer.HotKeyRunning == 0) AutoBet.AutoBetFileNames[At(seat)] = path;
    if (!IsPlayerSeat(seat)) return;

    // A fresh start for the seat.
    AutoBet.ScriptViews[At(seat)] = ScriptViewState{};
    AutoBetEditor.AutoBetOutputFile[At(seat)].clear();
    AutoBet.ScriptModified[At(seat)] = 0;
    // The compiled state is one flag for all seats, so a new text in one seat clears it for the
    // whole program.
    AutoBet.AutoBetsCompiled = 0;

    if (seat != AutoBet.AutoBetEditorPlayer) return;
    AutoBetEditor.EditorLines = AutoBet.ScriptLines[At(seat)];
    // An empty file leaves the seat without lines, but the editor still gets one line to put its
    // caret on.
    if (LineCount(AutoBetEditor.EditorLines) < 1) AutoBetEditor.EditorLines = OneEmptyLine();
    if (AutoBet.AutoBetWindowOpen == 0) return;
    AutoBetEditor.EditorView = ScriptViewState{};
    AutoBetEditor.EditorCaption = EditorCaptionFor(seat);
    ShowEditorBufferInWindow();
}

// Paste mode: the lines go in at the editor's caret; the seat keeps its view and files.
void InsertAtCaret(SeatIndex seat, const std::vector<std::string>& lines)
{
    if (lines.empty()) return;
    // While the window is open its buffer is the seat's current text.
    const ScriptText& base = AutoBet.AutoBetWindowOpen != 0 ? AutoBetEditor.EditorLines : AutoBet.ScriptLines[At(seat)];
    const ScriptViewState& view = AutoBetEditor.EditorView;
    PastedScript pasted = MergePastedLines(base, view.SelStartY, view.SelStartX, lines);
    // Depth and Band are cleared on the old lines as well as the pasted ones.
    for (ScriptLine& line : pasted.Lines) line.Depth = line.Band = 0;
    // Copied here and moved into the editor's buffer below; the move has to come last, as it
    // empties pasted.Lines.
    AutoBet.ScriptLines[At(seat)] = pasted.Lines;
    AutoBet.ScriptModified[At(seat)] = FlagOn;
    AutoBet.AutoBetsCompiled = 0;

    AutoBetEditor.EditorLines = std::move(pasted.Lines);
    if (AutoBet.AutoBetWindowOpen == 0) return;
    ScriptViewState& caret = AutoBetEditor.EditorView;
    caret.SelStartY = caret.SelEndY = pasted.CaretLine;
    caret.SelStartX = caret.SelEndX = pasted.CaretColumn;
    ShowEditorBufferInWindow();
}

}  // namespace

std::vector<std::string> PlainTextLines(const std::vector<std::uint8_t>& bytes)
{
    // The file's text: byte-order marks at its start are no part of it; then UTF-8 as it
    // stands, anything else as its Windows-1252 characters.
    std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    while (file.substr(0, ByteOrderMark.size()) == ByteOrderMark) file.remove_prefix(ByteOrderMark.size());
    const std::string decoded = TextFromFileBytes(file);

    std::vector<std::string> lines;
    const char* const text = decoded.data();
    const std::size_t size = decoded.size();
    std::size_t start = 0;
    // CR LF, a lone CR and a lone LF each end a line. A break at the very end of the file adds no
    // empty line after it: "a", CR, LF gives one line, while "a", CR, LF, CR, LF gives two, the
    // second empty.
    while (start < size) {
        std::size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        std::string& line = lines.emplace_back(text + start, end - start);
        // The language knows blanks only, and the editor puts nothing else into a line: a TAB
        // that another editor wrote reads as one blank.
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (end < size && text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

// On failure lines keeps what it held, since both the conversion and the plain reading assign it
// only once they have succeeded.
bool ScriptFileLines(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& lines, std::string& reason)
{
    if (IsLegacyScriptFile(bytes)) return ConvertLegacyScript(bytes, lines, reason);
    // Records of a later version are no text: refused whole, never read as one long line.
    if (const std::string format = UnknownScriptRecordFormat(bytes); !format.empty()) {
        reason = "The file is of the record format \"" + format + "\", which this version of Kolvarin cannot read. " +
                 "It was left as it is.";
        return false;
    }
    lines = PlainTextLines(bytes);
    return true;
}

std::vector<std::uint8_t> ScriptFileBytes(const ScriptText& script)
{
    std::size_t size = 0;
    for (std::size_t i = 1; i < script.size(); ++i) size += script[i].Text.size() + 2;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    // Script lines are numbered from 1, so element 0 is never written. Each line gets its CR LF,
    // the last one too, which is what keeps a saved script from being taken for a file of records
    // when it is read again.
    for (std::size_t i = 1; i < script.size(); ++i) {
        bytes.insert(bytes.end(), script[i].Text.begin(), script[i].Text.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

PastedScript MergePastedLines(const ScriptText& script, std::int32_t caretLine, std::int32_t caretColumn,
                              const std::vector<std::string>& pasted)
{
    PastedScript result;
    result.Lines = LineCount(script) >= 1 ? script : OneEmptyLine();
    // A caret line of 0 or less means the first line, one past the end the last line.
    const std::int32_t line = std::clamp(caretLine, 1, LineCount(result.Lines));
    const std::string caretText = result.Lines[static_cast<std::size_t>(line)].Text;
    // The caret counts columns while the text is cut by bytes, and a character beyond ASCII takes
    // several bytes in UTF-8.
    const std::size_t cut = ByteOffsetOfColumn(caretText, std::max(caretColumn, 0));
    result.CaretLine = line;
    result.CaretColumn = ColumnCount(caretText.substr(0, cut));
    if (pasted.empty()) return result;

    std::vector<ScriptLine> inserted(pasted.begin(), pasted.end());
    inserted.front().Text.insert(0, caretText, 0, cut);
    // Measured after the text before the caret is joined on and before the text behind it is, so
    // that the caret lands right after the paste. With "abcd" and the caret at column 2, pasting
    // "X" gives "abXcd" and column 3; pasting "X" and "Y" gives "abX" and "Ycd" with column 1 on
    // the second line.
    result.CaretColumn = ColumnCount(inserted.back().Text);
    inserted.back().Text.append(caretText, cut, std::string::npos);

    // The first joined line takes the place of the caret's line and the others follow it, so the
    // script grows by one line less than was pasted.
    const auto at = result.Lines.begin() + line;
    *at = std::move(inserted.front());
    result.Lines.insert(at + 1, std::make_move_iterator(inserted.begin() + 1), std::make_move_iterator(inserted.end()));
    result.CaretLine = line + static_cast<std::int32_t>(pasted.size()) - 1;
    return result;
}

std::int32_t OpenAutoBets(SeatIndex seat, const std::string& path, std::string* reason)
{
    const bool paste = AutoBetEditor.PasteFromFileMode != 0;
    if (!IsScriptSeat(seat)) return Refuse("There is no seat " + std::to_string(seat) + " to read a script into.", ErrSubscript, reason);
    // InsertAtCaret works with the editor's caret and buffer, which belong to the shown seat
    // alone.
    if (paste && (!IsPlayerSeat(seat) || seat != AutoBet.AutoBetEditorPlayer))
        return Refuse("A script file can be pasted only into the script the Auto-Bet window shows.", ErrInvalidCall, reason);

    // Step 1. No file: nothing changes, and nothing is recorded.
    if (!RegularFileExists(path)) {
        if (reason != nullptr) *reason = "File not found";
        return 0;
    }

    // Steps 2 to 6, 4 and 5 needing no count: the whole file is read once and framed.
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, MaxScriptFileBytes, bytes, error))
        return Refuse("The auto-bet file could not be read: " + error, ErrPathFileAccess, reason);
    std::vector<std::string> lines;
    if (!ScriptFileLines(bytes, lines, error)) return Refuse(error, ErrBadFileFormat, reason);

    // Steps 7 to 10.
    if (paste)
        InsertAtCaret(seat, lines);
    else
        StoreWholeScript(seat, path, ScriptTextOf(lines));
    return FlagOn;
}

// The editor's text is taken over into the seat before the write, and stays there even when the
// write fails.
bool SaveAutoBets(SeatIndex seat, std::string* reason)
{
    const auto fail = [&](const std::string& text, std::int32_t number) {
        RecordError(text, number, "SaveAutoBets");
        if (reason != nullptr) *reason = text;
        return false;
    };
    if (!IsPlayerSeat(seat)) return fail("There is no player seat " + std::to_string(seat) + " to save.", ErrSubscript);
    const std::string& path = AutoBet.AutoBetFileNames[At(seat)];
    if (path.empty()) return fail("The script has no file name.", ErrBadFileName);

    // The shown seat's text is the editor's.
    if (AutoBet.AutoBetWindowOpen != 0 && seat == AutoBet.AutoBetEditorPlayer)
        AutoBet.ScriptLines[At(seat)] = AutoBetEditor.EditorLines;

    std::string error;
    if (!WriteFileAtomically(path, ScriptFileBytes(AutoBet.ScriptLines[At(seat)]), error)) return fail(error, WriteErrorNumber(error));
    return true;
}

std::string ScriptSaveFailureText(SeatIndex seat, const std::string& reason)
{
    // The seat is tested first because its number is used as an index; for one out of range the
    // message shows an empty path.
    const std::string path = IsScriptSeat(seat) ? AutoBet.AutoBetFileNames[At(seat)] : std::string();
    return "The Auto-Bet file could not be saved:" + std::string(1, CR) + CR + path + CR + CR + reason;
}

void ReportScriptSaveFailure(SeatIndex seat, const std::string& reason)
{
    AskUser(ScriptSaveFailureText(seat, reason), "Save Auto-Bets", 600, MbOk | MbPictureStop);
}
