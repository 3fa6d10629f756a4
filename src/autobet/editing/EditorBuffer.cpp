// The script editor's buffer operations.
#include "autobet/editing/EditorBuffer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/LineNormalizer.h"
#include "core/LetterCase.h"

namespace {

// Edits, searches and lays out the script held as numbered lines in AutoBetEditor, together with a
// selection whose SelEnd side is the moving caret and whose SelStart side is the anchor.
// Operations pull stored line numbers and columns into range, change the text, set both ends again
// and then note the change so that the script counts as uncompiled. Carets are counted in columns
// while std::string works in bytes, so positions are converted on the way in and out. Errors and
// search hits are shown by selecting them. For drawing, a line is normalised, its labels, keywords
// and comment are found, and TidyEditorLine writes the tidied text back to the buffer.
ScriptText& Lines() { return AutoBetEditor.EditorLines; }
ScriptViewState& View() { return AutoBetEditor.EditorView; }

// The buffer always holds one line at least.
void KeepOneLine()
{
    // Script lines are numbered from 1 and slot 0 is not one of them, so a size of 2 means a
    // single line. Growing the vector adds empty entries and leaves existing ones alone.
    if (Lines().size() < 2) Lines().resize(2);
}

// Repairs the buffer before counting, because ClampLine hands the count to std::clamp as the upper
// bound and that must not fall below 1.
std::int32_t Count()
{
    KeepOneLine();
    return LineCount(Lines());
}

std::int32_t ClampLine(std::int32_t line) { return std::clamp(line, 1, Count()); }

// A line number out of range reaches the nearest line instead of failing. The reference points
// into the line vector, so it must not be used after lines are inserted or erased.
std::string& TextOf(std::int32_t line) { return Lines()[static_cast<std::size_t>(ClampLine(line))].Text; }

std::int32_t Len(const std::string& s) { return ColumnCount(s); }
// The cut is given in columns and converted to a byte offset first, since substr counts bytes.
std::string LeftOf(const std::string& s, std::int32_t column) { return s.substr(0, ByteOffsetOfColumn(s, column)); }
std::string RightOf(const std::string& s, std::int32_t column) { return s.substr(ByteOffsetOfColumn(s, column)); }
std::int32_t ColumnOfByte(const std::string& s, std::size_t at) { return ColumnCount(s.substr(0, at)); }
// The length itself is allowed, because the caret may stand after the last character.
std::int32_t ClampColumn(std::int32_t line, std::int32_t column)
{
    return std::clamp(column, 0, Len(TextOf(line)));
}

std::int32_t LeadingBlanks(const std::string& s)
{
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return static_cast<std::int32_t>(n);
}

// Plain ASCII ranges, independent of the locale: an underscore, a quote or a byte above 127 ends a
// word.
bool IsWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The two ends in document order.
struct Ends {
    std::int32_t TopY, TopX, BottomY, BottomX;
};
Ends Ordered()
{
    const ScriptViewState& v = View();
    const bool startFirst = v.SelStartY < v.SelEndY || (v.SelStartY == v.SelEndY && v.SelStartX <= v.SelEndX);
    return startFirst ? Ends{v.SelStartY, v.SelStartX, v.SelEndY, v.SelEndX}
                      : Ends{v.SelEndY, v.SelEndX, v.SelStartY, v.SelStartX};
}

// Setting both ends to one place is what makes the selection empty. The position is stored
// unchecked, so the caller passes one that is already in range.
void CaretTo(std::int32_t line, std::int32_t column)
{
    View().SelEndY = line;
    View().SelEndX = column;
    View().SelStartY = line;
    View().SelStartX = column;
}

// Since slot 0 is not a script line, line + 1 is the slot just after the given line; passing the
// last line appends.
void InsertLineAfter(std::int32_t line, ScriptLine text)
{
    Lines().insert(Lines().begin() + line + 1, std::move(text));
}

// An empty last line is reused, so stepping down or clicking below the script again and again adds
// one line, not many.
void AppendLineWhenLastHasText()
{
    if (!TextOf(Count()).empty()) Lines().emplace_back();
}

// The match of a search in a line: the text itself under Match case, else with the case of
// every letter ignored.
TextMatch FindInLine(const std::string& text, const std::string& find, bool matchCase, std::size_t from)
{
    if (!matchCase) return FindFoldedText(text, find, from);
    const std::size_t at = text.find(find, from);
    return at == std::string::npos ? TextMatch{} : TextMatch{at, find.size()};
}

// Looks for the last match that ends at or before the byte offset end. With end 5 and a search
// text of 2 bytes, rfind may start no later than byte 3, so the match covers bytes 3 and 4 at the
// latest.
TextMatch FindLastInLine(const std::string& text, const std::string& find, bool matchCase, std::size_t end)
{
    if (!matchCase) return FindLastFoldedText(text, find, end);
    // Without this test the unsigned subtraction below would wrap round and the whole line would
    // be searched.
    if (find.size() > end) return {};
    const std::size_t at = text.rfind(find, end - find.size());
    return at == std::string::npos ? TextMatch{} : TextMatch{at, find.size()};
}

// Selects exactly the characters the search matched.
void SelectMatch(std::int32_t line, const std::string& text, TextMatch match)
{
    View().SelStartY = View().SelEndY = line;
    View().SelStartX = ColumnOfByte(text, match.Offset);
    // The end column lies just after the match, which is where FindNextInEditor starts, so
    // repeated searches move on.
    View().SelEndX = ColumnOfByte(text, match.Offset + match.Length);
}

}  // namespace

std::int32_t EditorLineLength(std::int32_t line) { return Len(TextOf(line)); }

bool EditorSelectionEmpty()
{
    const ScriptViewState& v = View();
    return v.SelStartX == v.SelEndX && v.SelStartY == v.SelEndY;
}

// Clears the compiled state in any case; the modified mark is set just for a valid seat, because
// the seat number is also the array index.
void MarkEditorScriptEdited()
{
    AutoBet.AutoBetsCompiled = 0;
    const std::int32_t seat = AutoBet.AutoBetEditorPlayer;
    if (seat >= 0 && seat < SeatCount) AutoBet.ScriptModified[static_cast<std::size_t>(seat)] = -1;
}

// Depth and Band describe the block layout of the text before an edit, so they are reset when
// typing, deleting or inserting lines may have changed it. ColorArrangeLines assigns the bands
// again from the depths it finds.
void ClearEditorBlocks()
{
    for (ScriptLine& line : Lines()) line.Depth = line.Band = 0;
}

// --- Keys ------------------------------------------------------------------------------------

bool MoveEditorCaret(std::int32_t key, std::int32_t shift, std::int32_t page)
{
    // The SelEnd side moves and, at the end, the anchor follows unless Shift is held. A key that
    // is not handled returns false and leaves the columns alone, though both line numbers have
    // been clamped by then.
    ScriptViewState& v = View();
    const bool ctrl = (shift & CtrlBit) != 0;
    const bool extend = (shift & ShiftBit) != 0;
    // A page of zero or less would leave the paging keys standing still or moving the wrong way.
    page = std::max(page, 1);
    v.SelEndY = ClampLine(v.SelEndY);
    v.SelStartY = ClampLine(v.SelStartY);

    // Left and Right without Shift collapse a selection to its earlier or later end.
    if ((key == KeyLeft || key == KeyRight) && !extend && !EditorSelectionEmpty()) {
        const Ends e = Ordered();
        if (key == KeyLeft) CaretTo(e.TopY, e.TopX);
        else CaretTo(e.BottomY, e.BottomX);
        return true;
    }
    const std::int32_t n = Count();
    switch (key) {
    case KeyUp:
        if (v.SelEndY > 1) --v.SelEndY;
        break;
    case KeyDown:
        if (v.SelEndY < n) {
            ++v.SelEndY;
        } else {
            // Down on the last line opens a fresh line when there is text to leave behind. The
            // count is then read again, because n was taken before the append.
            AppendLineWhenLastHasText();
            v.SelEndY = Count();
            v.SelEndX = EditorLineLength(v.SelEndY);
        }
        break;
    case KeyRight:
        // At the end of a line the caret passes to column 0 of the next; at the end of the last
        // line it stays put.
        if (v.SelEndX == EditorLineLength(v.SelEndY)) {
            if (v.SelEndY < n) { ++v.SelEndY; v.SelEndX = 0; }
        } else {
            ++v.SelEndX;
        }
        break;
    case KeyLeft:
        // Up, Down and paging keep the column even when the new line is shorter, so it is pulled
        // in before the step. From column 20 on a line of 5 characters, Left gives column 4.
        v.SelEndX = ClampColumn(v.SelEndY, v.SelEndX);
        if (v.SelEndX > 0) --v.SelEndX;
        else if (v.SelEndY > 1) { --v.SelEndY; v.SelEndX = EditorLineLength(v.SelEndY); }
        break;
    case KeyPageUp:
        // With Ctrl the paging keys go to the very start and very end of the script instead of
        // moving by a page.
        if (ctrl) { v.SelEndY = 1; v.SelEndX = 0; }
        else v.SelEndY = std::max(1, v.SelEndY - page);
        break;
    case KeyPageDown:
        if (ctrl) { v.SelEndY = n; v.SelEndX = EditorLineLength(n); }
        else v.SelEndY = std::min(n, v.SelEndY + page);
        break;
    case KeyEnd:
        if (ctrl) v.SelEndY = n;
        v.SelEndX = EditorLineLength(v.SelEndY);
        break;
    case KeyHome:
        if (ctrl) v.SelEndY = 1;
        v.SelEndX = 0;
        break;
    default:
        return false;
    }
    // With Shift the anchor stays where it was and the selection grows or shrinks; without it the
    // selection collapses onto the caret.
    if (!extend) { v.SelStartY = v.SelEndY; v.SelStartX = v.SelEndX; }
    return true;
}

// Splits at the selection's start without removing selected text. The upper half is normalised,
// and the lower half gets the same number of leading blanks in front of whatever followed the
// caret.
void SplitEditorLine()
{
    ScriptViewState& v = View();
    const std::int32_t line = ClampLine(v.SelStartY);
    const std::int32_t at = ClampColumn(line, v.SelStartX);
    ScriptLine& anchor = Lines()[static_cast<std::size_t>(line)];
    ScriptLine below = anchor;                     // keeps the depth and band of the line split
    std::string first = LeftOf(anchor.Text, at);
    const std::string rest = RightOf(anchor.Text, at);
    NormalizeScriptLine(first);
    anchor.Text = first;
    // Measured after normalising, so the new line lines up with the text actually stored above it,
    // and the caret lands right behind that indent.
    const std::int32_t indent = LeadingBlanks(first);
    below.Text = std::string(static_cast<std::size_t>(indent), ' ') + rest;
    // The insertion may reallocate the line vector, so the anchor reference is written before this
    // call and not used after it.
    InsertLineAfter(line, std::move(below));
    CaretTo(line + 1, indent);
    MarkEditorScriptEdited();
}

bool StepEditorCaretBack(std::int32_t shift)
{
    ScriptViewState& v = View();
    v.SelEndY = ClampLine(v.SelEndY);
    v.SelEndX = ClampColumn(v.SelEndY, v.SelEndX);
    bool moved = false;
    if (v.SelEndX > 0) { --v.SelEndX; moved = true; }
    else if (v.SelEndY > 1) { --v.SelEndY; v.SelEndX = EditorLineLength(v.SelEndY); moved = true; }
    if ((shift & ShiftBit) == 0) { v.SelStartY = v.SelEndY; v.SelStartX = v.SelEndX; }
    return moved;
}

// Works in steps of 3 columns. A selection over several lines shifts the leading blanks of those
// lines; within one line, blanks are added or removed directly before the selection's start.
void IndentEditorText(bool outdent)
{
    ScriptViewState& v = View();
    v.SelStartY = ClampLine(v.SelStartY);
    v.SelEndY = ClampLine(v.SelEndY);
    if (v.SelStartY != v.SelEndY) {
        const std::int32_t from = std::min(v.SelStartY, v.SelEndY);
        const std::int32_t to = std::max(v.SelStartY, v.SelEndY);
        for (std::int32_t line = from; line <= to; ++line) {
            std::string& text = TextOf(line);
            const std::int32_t n = LeadingBlanks(text);
            // Goes to the next or previous multiple of 3. Four leading blanks become 6 when
            // indenting and 3 when outdenting; three become 6 or 0.
            std::int32_t wanted = outdent ? (n % 3 == 0 ? n - 3 : n - n % 3)
                                          : (n % 3 == 0 ? n + 3 : n + 3 - n % 3);
            // An unindented line gives 0 - 3 when outdenting, and a negative count must not reach
            // the string constructor.
            wanted = std::max(wanted, 0);
            text = std::string(static_cast<std::size_t>(wanted), ' ') + text.substr(static_cast<std::size_t>(n));
        }
        // The selection is widened to whole lines but keeps its direction, so the caret end stays
        // at the same side and the keys can be repeated on the same lines.
        if (v.SelStartY < v.SelEndY) { v.SelStartX = 0; v.SelEndX = EditorLineLength(v.SelEndY); }
        else { v.SelEndX = 0; v.SelStartX = EditorLineLength(v.SelStartY); }
    } else {
        std::string& text = TextOf(v.SelStartY);
        std::int32_t at = ClampColumn(v.SelStartY, v.SelStartX);
        const std::size_t byte = ByteOffsetOfColumn(text, at);
        if (!outdent) {
            // Fills up to the next stop: at column 4 two blanks are added, at column 3 a full
            // three, and both end at column 6.
            const std::int32_t k = 3 - at % 3;
            text.insert(byte, static_cast<std::size_t>(k), ' ');
            at += k;
        } else {
            // Counts the blanks directly left of the caret. Stepping by bytes agrees with columns
            // here, because a blank is a single byte.
            std::int32_t blanks = 0;
            while (blanks < at && text[byte - static_cast<std::size_t>(blanks) - 1] == ' ') ++blanks;
            // Takes back to the previous stop but no more than the blanks found, so text is not
            // eaten. At column 7 one blank goes; at column 6 with two blanks before it, two go and
            // the caret lands on 4.
            const std::int32_t k = std::min({at % 3 == 0 ? 3 : at % 3, blanks, at});
            text.erase(byte - static_cast<std::size_t>(k), static_cast<std::size_t>(k));
            at -= k;
        }
        CaretTo(v.SelStartY, at);
    }
    MarkEditorScriptEdited();
}

// Accepts the blank through the letter z, which leaves out control codes. Inserted text is
// filtered separately in InsertEditorText, with a range reaching to 126.
bool IsTypedCharacter(std::int32_t code) { return code >= 32 && code <= 122; }

// Inserts at the stored selection start and collapses the selection behind the new character;
// selected text is not removed here. A refused code returns false before anything is touched.
bool TypeEditorCharacter(std::int32_t code)
{
    if (!IsTypedCharacter(code)) return false;
    ScriptViewState& v = View();
    ClearEditorBlocks();
    const std::int32_t line = ClampLine(v.SelStartY);
    const std::int32_t at = ClampColumn(line, v.SelStartX);
    std::string& text = TextOf(line);
    text.insert(ByteOffsetOfColumn(text, at), 1, static_cast<char>(code));
    CaretTo(line, at + 1);
    MarkEditorScriptEdited();
    return true;
}

// --- Mouse -----------------------------------------------------------------------------------

void PlaceEditorCaretAt(std::int32_t x, std::int32_t y, std::int32_t cellWidth,
                        std::int32_t lineHeight, std::int32_t shift)
{
    ScriptViewState& v = View();
    // Both cell sizes are divisors below, so zero has to be ruled out.
    cellWidth = std::max(cellWidth, 1);
    lineHeight = std::max(lineHeight, 1);
    // Whole cells plus the scroll offset: x 50 with cells 8 wide and LeftColumn 4 gives 6 + 4,
    // column 10.
    std::int32_t column = x / cellWidth + v.LeftColumn;
    std::int32_t line = y / lineHeight + v.TopLine;
    if (line < 1) line = std::max(v.TopLine, 1);
    column = std::max(column, 0);
    // A click below the script goes to an empty last line, adding one if the last line has text,
    // so writing can go on there.
    if (line > Count()) {
        AppendLineWhenLastHasText();
        line = Count();
    }
    // The line has to be settled before the column, whose limit is the length of that line.
    v.SelEndY = ClampLine(line);
    v.SelEndX = ClampColumn(v.SelEndY, column);
    if ((shift & ShiftBit) == 0) { v.SelStartY = v.SelEndY; v.SelStartX = v.SelEndX; }
}

// Grows outwards from the selection's start over ASCII letters and digits. In "Bet 50 now" at
// column 5 the end runs to 6 and the beginning back to 4, which selects 50.
void SelectEditorWord()
{
    ScriptViewState& v = View();
    v.SelStartY = ClampLine(v.SelStartY);
    const std::string& text = TextOf(v.SelStartY);
    const std::int32_t length = Len(text);
    const std::int32_t at = std::clamp(v.SelStartX, 0, length);
    const std::size_t byte = ByteOffsetOfColumn(text, at);
    // At the end of the line there is nothing to the right to take in, so SelEndX keeps its value.
    if (at < length) {
        std::size_t end = byte;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        v.SelEndX = ColumnOfByte(text, end);
    }
    std::size_t begin = byte;
    while (begin > 0 && IsWordChar(text[begin - 1])) --begin;
    v.SelStartX = ColumnOfByte(text, begin);
}

// --- Clipboard and block edits ---------------------------------------------------------------

std::vector<std::string> SelectedEditorPieces()
{
    // Gives one string per selected line, without line ends. An empty selection still gives one
    // empty piece, which FindTextOfSelection relies on when it takes the front.
    const Ends e = Ordered();
    std::vector<std::string> pieces;
    const std::int32_t top = ClampLine(e.TopY), bottom = ClampLine(e.BottomY);
    if (top == bottom) {
        const std::string& text = TextOf(top);
        const std::string from = RightOf(text, e.TopX);
        // The width is measured from the start column held to the line's length, and a negative
        // width becomes zero. Columns 2 to 6 give 4 characters; a start beyond the text gives an
        // empty piece.
        pieces.push_back(LeftOf(from, std::max(0, e.BottomX - std::min(e.TopX, Len(text)))));
        return pieces;
    }
    pieces.push_back(RightOf(TextOf(top), e.TopX));
    for (std::int32_t line = top + 1; line < bottom; ++line) pieces.push_back(TextOf(line));
    pieces.push_back(LeftOf(TextOf(bottom), e.BottomX));
    return pieces;
}

std::string SelectedEditorText()
{
    std::string joined;
    const std::vector<std::string> pieces = SelectedEditorPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The break goes between pieces, so a selection inside one line is copied without any line
        // end.
        if (i > 0) joined += "\r\n";
        joined += pieces[i];
    }
    return joined;
}

std::string SelectedEditorFileBytes()
{
    std::string bytes;
    // Here the last piece ends in a break too: three lines give three breaks, where
    // SelectedEditorText gives two.
    for (const std::string& piece : SelectedEditorPieces()) bytes += piece + "\r\n";
    return bytes;
}

// Also serves an empty selection, where it removes the character after the caret or, at the end of
// a line, joins the next line on. At the end of the last line the text stays as it is.
void DeleteEditorSelection()
{
    const Ends e = Ordered();
    const std::int32_t n = Count();
    const std::int32_t top = ClampLine(e.TopY), bottom = ClampLine(e.BottomY);
    std::int32_t caretX = std::max(e.TopX, 0);
    const bool empty = EditorSelectionEmpty();
    if (top == bottom) {
        std::string& text = TextOf(top);
        const std::int32_t length = Len(text);
        // An empty line with another below it is removed as a whole, so the line below moves up
        // into its place.
        if (length == 0 && top < n) {
            Lines().erase(Lines().begin() + top);
            caretX = 0;
        } else if (empty && caretX >= length && top < n) {
            text += TextOf(top + 1);
            Lines().erase(Lines().begin() + top + 1);
        } else if (empty && caretX < length) {
            // A character may take several bytes, so the length to erase is the distance between
            // two column offsets.
            const std::size_t at = ByteOffsetOfColumn(text, caretX);
            text.erase(at, ByteOffsetOfColumn(text, caretX + 1) - at);
        } else if (!empty) {
            text = LeftOf(text, caretX) + RightOf(text, e.BottomX);
        }
    } else {
        std::string joined = LeftOf(TextOf(top), caretX) + RightOf(TextOf(bottom), e.BottomX);
        TextOf(top) = std::move(joined);
        Lines().erase(Lines().begin() + top + 1, Lines().begin() + bottom + 1);
    }
    KeepOneLine();
    CaretTo(ClampLine(top), caretX);
    ClearEditorBlocks();
    // Removing lines can leave the view starting below the script; it is drawn back to the last
    // line.
    if (View().TopLine > Count() && View().TopLine != 1) View().TopLine = Count();
    MarkEditorScriptEdited();
}

// Inserts at the caret end and leaves selected text in place. Inserting X, Y and Z as three lines
// between "ab" and "cd" gives abX, Y and Zcd, with the caret on the third line at column 1.
bool InsertEditorText(const std::string& text)
{
    if (text.empty()) return false;
    ScriptViewState& v = View();
    const std::int32_t line = ClampLine(v.SelEndY);
    std::int32_t column = ClampColumn(line, v.SelEndX);
    // Only the carriage return counts as a break. The line feed of a pair is dropped by the
    // character test below, so a pair makes one new line.
    const std::int32_t breaks = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\r'));
    std::int32_t caretLine = line;
    if (breaks > 0) {
        std::string& head = TextOf(line);
        // The tail is copied before the new lines go in, because the insertion may move the
        // strings and leave head dangling.
        const std::string tail = RightOf(head, column);
        head = LeftOf(head, column);
        Lines().insert(Lines().begin() + line + 1, static_cast<std::size_t>(breaks), ScriptLine{});
        TextOf(line + breaks) = tail;
        caretLine = line + breaks;
        column = 0;
        ClearEditorBlocks();
    }
    std::int32_t target = line;
    std::string piece;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Tabs, line feeds and bytes above 126 are left out, so what remains is one byte per
        // column.
        if (code >= 32 && code <= 126) {
            piece += c;
        } else if (c == '\r') {
            // The first piece joins the text already before the caret; later ones fill the empty
            // lines opened above. The piece after the last break is inserted behind the loop, in
            // front of the tail.
            if (target == line) TextOf(line) += piece;
            else TextOf(target) = piece;
            piece.clear();
            ++target;
        }
    }
    std::string& last = TextOf(caretLine);
    last.insert(ByteOffsetOfColumn(last, column), piece);
    CaretTo(caretLine, column + Len(piece));
    MarkEditorScriptEdited();
    return true;
}

// Strips rich text to its plain characters in two passes. Line words become carriage returns
// first, since the second pass would drop them with the other control words, and InsertEditorText
// splits on that character.
std::string ReduceRichText(const std::string& rich)
{
    std::string text;
    for (std::size_t i = 0; i < rich.size();) {
        if (rich.compare(i, 5, "\\line") == 0) { text += '\r'; i += 5; }
        else text += rich[i++];
    }
    std::string kept;
    std::int32_t depth = 0;
    bool inControlWord = false;
    for (char c : text) {
        if (c == '{') { ++depth; continue; }
        if (c == '}') { --depth; continue; }
        // Text directly in the outer group is kept and nested groups are dropped: "{\b Bet {x}5}"
        // gives "Bet 5".
        if (depth > 1) continue;
        if (c == '\\') { inControlWord = true; continue; }
        if (inControlWord) {
            // A blank ends a control word and is swallowed with it; later blanks count as text.
            if (c == ' ') inControlWord = false;
            continue;
        }
        kept += c;
    }
    return kept;
}

// The rich form is used just when it holds explicit line words; otherwise the plain text is taken
// unchanged.
std::string PasteTextOf(const std::string& plain, const std::string& rich)
{
    return rich.find("\\line") != std::string::npos ? ReduceRichText(rich) : plain;
}

void SelectAllEditorText()
{
    const std::int32_t n = Count();
    // A copy, so leaving trailing blanks out of the selection does not remove them from the
    // script.
    std::string last = TextOf(n);
    while (!last.empty() && last.back() == ' ') last.pop_back();
    View().SelStartY = 1;
    View().SelStartX = 0;
    View().SelEndY = n;
    View().SelEndX = Len(last);
}

// --- Find and replace ------------------------------------------------------------------------

std::string FindTextOfSelection()
{
    const Ends e = Ordered();
    // Searches work inside a single line, so a selection over several lines yields just the rest
    // of its first line.
    if (ClampLine(e.TopY) == ClampLine(e.BottomY)) return SelectedEditorPieces().front();
    return RightOf(TextOf(e.TopY), e.TopX);
}

bool FindNextInEditor(const std::string& find, bool matchCase)
{
    if (find.empty()) return false;
    const Ends e = Ordered();
    // A selection within one line is taken as the last match, so the search starts behind it; one
    // over several lines is searched from its top.
    std::int32_t line = ClampLine(e.TopY == e.BottomY ? e.BottomY : e.TopY);
    std::int32_t column = e.TopY == e.BottomY ? e.BottomX : e.TopX;
    const std::int32_t n = Count();
    // One pass more than there are lines, so the starting line comes round again from column 0 and
    // matches before the starting point are found too.
    for (std::int32_t pass = 0; pass <= n; ++pass) {
        const std::string& text = TextOf(line);
        if (column <= Len(text)) {
            const TextMatch match = FindInLine(text, find, matchCase, ByteOffsetOfColumn(text, column));
            if (match.Found()) {
                SelectMatch(line, text, match);
                return true;
            }
        }
        // Wraps from the last line to the first: with 4 lines, 2 goes to 3 and 4 goes to 1.
        line = line % n + 1;
        column = 0;
    }
    return false;
}

bool FindPreviousInEditor(const std::string& find, bool matchCase)
{
    if (find.empty()) return false;
    const Ends e = Ordered();
    std::int32_t line = ClampLine(e.TopY == e.BottomY ? e.TopY : e.BottomY);
    // The limit is the column a match may reach at most, so a match already selected is not found
    // again when searching upwards.
    std::int32_t limit = std::max(0, e.TopY == e.BottomY ? e.TopX : e.BottomX);
    const std::int32_t n = Count();
    for (std::int32_t pass = 0; pass <= n; ++pass) {
        if (limit == 0) {
            line = line == 1 ? n : line - 1;
            limit = EditorLineLength(line);
            if (limit == 0) continue;
        }
        const std::string& text = TextOf(line);
        const TextMatch match = FindLastInLine(text, find, matchCase, ByteOffsetOfColumn(text, limit));
        if (match.Found()) {
            SelectMatch(line, text, match);
            return true;
        }
        limit = 0;
    }
    return false;
}

bool ReplaceEditorSelection(const std::string& find, const std::string& replacement,
                            bool matchCase, bool down)
{
    if (find.empty()) return false;
    const Ends e = Ordered();
    const std::int32_t line = ClampLine(e.TopY);
    const std::string candidate = FindTextOfSelection();
    // Text is replaced just when the selection already matches the search text; otherwise false is
    // returned with nothing changed, and the caller can search first.
    const bool same = matchCase ? candidate == find : SameFoldedText(candidate, find);
    if (!same) return false;
    std::string& text = TextOf(line);
    text = LeftOf(text, e.TopX) + replacement + RightOf(text, e.TopX + Len(find));
    // The caret is left on the far side of the replacement in the search direction, so the next
    // search does not look inside the new text.
    CaretTo(line, down ? e.TopX + Len(replacement) : e.TopX);
    MarkEditorScriptEdited();
    return true;
}

std::int32_t ReplaceAllInEditor(const std::string& find, const std::string& replacement,
                                bool matchCase)
{
    if (find.empty()) return 0;
    std::int32_t count = 0;
    const std::int32_t n = Count();
    for (std::int32_t line = 1; line <= n; ++line) {
        std::string& text = TextOf(line);
        std::size_t from = 0;
        for (;;) {
            const TextMatch match = FindInLine(text, find, matchCase, from);
            if (!match.Found()) break;
            text.replace(match.Offset, match.Length, replacement);
            // Resuming behind the replacement keeps the loop finite when the new text contains the
            // old: replacing a by aa in "aa" gives "aaaa" and a count of 2.
            from = match.Offset + replacement.size();
            CaretTo(line, ColumnOfByte(text, from));
            if (count < INT32_MAX) ++count;
        }
    }
    if (count > 0) MarkEditorScriptEdited();
    return count;
}

// --- Checking --------------------------------------------------------------------------------

bool EditorScriptIsEmpty()
{
    // Two lines or more count as a script even if they are blank; a single line is empty when it
    // holds nothing but blanks.
    if (Count() >= 2) return false;
    const std::string& text = TextOf(1);
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

namespace {

// The column in the tidied line (DisplayLineOf) of a column in the line as it stands. The
// compiler points at the start or end of a word, so the tidied text before the column is the
// text before it tidied alone; where it is not, the non-blank characters before it are counted.
std::int32_t TidiedColumnOf(const std::string& stored, std::int32_t column)
{
    const std::string tidied = DisplayLineOf(stored).Text;
    column = std::clamp(column, 0, Len(stored));
    // Inside the indent there is no word to follow, so the column is just held to the tidied
    // indent.
    if (column <= LeadingBlanks(stored)) return std::min(column, LeadingBlanks(tidied));
    std::string before = LeftOf(stored, column);
    NormalizeScriptLine(before);
    // Compared without regard to case, because tidying gives keywords their capitals while the
    // part tidied alone does not get them.
    if (before.size() <= tidied.size() && LowerCase(tidied.substr(0, before.size())) == LowerCase(before))
        return ColumnOfByte(tidied, before.size());
    const auto inked = [](const std::string& s) {
        return static_cast<std::int32_t>(std::count_if(s.begin(), s.end(), [](char c) { return c != ' '; }));
    };
    // The fallback goes behind the same number of non-blank characters: with 3 before the column
    // and "If x" as the tidied line, the result is column 4.
    const std::int32_t wanted = inked(LeftOf(stored, column));
    std::int32_t seen = 0;
    std::size_t at = 0;
    while (at < tidied.size() && seen < wanted) {
        if (tidied[at] != ' ') ++seen;
        ++at;
    }
    return ColumnOfByte(tidied, at);
}

}  // namespace

void SelectErrorSpan(std::int32_t firstLine, std::int32_t lastLine, std::int32_t firstColumn,
                     std::int32_t lastColumn)
{
    const std::int32_t n = Count();
    // Reads the character to the left of a caret column. Outside the line it gives a null
    // character, which matches neither a blank nor a colon and so stops the loops below.
    const auto charBefore = [](std::int32_t line, std::int32_t column) -> char {
        const std::string& text = TextOf(line);
        if (column < 1 || column > Len(text)) return '\0';
        return text[ByteOffsetOfColumn(text, column - 1)];
    };
    // The start: inside the script, then right past blanks.
    std::int32_t startY = std::clamp(firstLine, 1, n);
    std::int32_t startX = std::max(firstColumn, 0);
    const auto pastBlanks = [&] {
        while (startX < EditorLineLength(startY) && charBefore(startY, startX + 1) == ' ') ++startX;
    };
    pastBlanks();
    // The end: the start line when none is given, the last line at most; then back past
    // comments (no statement's words), blanks and statement separators, never before the start
    // of the span. Only a span of nothing but a comment (a line too long) selects the comment.
    std::int32_t endY = 0;
    std::int32_t endX = 0;
    // The first try ends lines where their comment starts. The second, with comments included,
    // runs just when the first came out empty.
    for (const bool beforeComments : {true, false}) {
        const auto lineEnd = [&](std::int32_t line) {
            if (!beforeComments) return EditorLineLength(line);
            const std::string& text = TextOf(line);
            return ColumnOfByte(text, CommentStartOf(text));
        };
        endY = lastLine;
        endX = lastColumn;
        if (endY < 1) endY = startY;
        else if (endY > n) { endY = n; endX = lineEnd(n); }
        if (endY < startY) { endY = startY; endX = lineEnd(startY); }
        if (beforeComments) endX = std::min(endX, lineEnd(endY));
        bool wholeStartLine = false;
        for (;;) {
            // The end has reached the front of a line and moves to the end of the line above. On
            // the start line it restarts once from that line's end; the flag stops an empty line
            // from looping for ever.
            if (endX < 1) {
                if (endY > startY) { --endY; endX = lineEnd(endY); continue; }
                if (wholeStartLine) { endX = startX; break; }
                endX = lineEnd(endY);
                wholeStartLine = true;
                continue;
            }
            if (endY == startY && endX <= startX) { endX = startX; break; }
            const char c = charBefore(endY, endX);
            // Steps back over trailing separators: in "Bet 5 : " the end moves from column 8 to 5.
            if (c == ' ' || c == ':') { --endX; continue; }
            break;
        }
        if (endY != startY || endX != startX) break;
    }
    // The caret goes to the end line: a start line above it is drawn away from the caret and
    // so tidied at the next redraw. It is tidied now, and the start found again in its text.
    if (startY != endY) {
        // Tidying rewrites the line in place, so the old text is copied first; the given column
        // can be mapped only against the text it was measured in.
        const std::string asItStands = TextOf(startY);
        TidyEditorLine(startY);
        startX = TidiedColumnOf(asItStands, std::max(firstColumn, 0));
        pastBlanks();
    }
    View().SelStartY = startY;
    View().SelStartX = startX;
    View().SelEndY = endY;
    View().SelEndX = endX;
}

std::int32_t EditorColumnOfTyped(std::int32_t line, std::int32_t column, const ScriptText& typed)
{
    // A line that is missing from either text cannot be compared, so the column is passed through
    // unchanged.
    if (column <= 0 || line < 1 || line > Count() || line > LineCount(typed)) return column;
    const std::int32_t typedLead = LeadingBlanks(typed[static_cast<std::size_t>(line)].Text);
    const std::int32_t shownLead = LeadingBlanks(TextOf(line));
    // Assumes that the two texts differ just in their indent. With 2 blanks typed, 6 shown and
    // column 5, the result is 9.
    if (column >= typedLead) return column - typedLead + shownLead;
    return std::min(column, shownLead);
}

std::string ErrorSpanTitle()
{
    const ScriptViewState& v = View();
    // The numbers come from the current selection, so the span has to be selected before the title
    // is made.
    if (v.SelStartY == v.SelEndY) return "Auto-bet script error in line " + std::to_string(v.SelStartY);
    return "Auto-bet script error in lines " + std::to_string(v.SelStartY) + " thru " +
           std::to_string(v.SelEndY);
}

// --- The view --------------------------------------------------------------------------------

std::int32_t EditorHScrollMax()
{
    std::int32_t longest = 0;
    for (std::int32_t line = 1; line <= Count(); ++line) longest = std::max(longest, EditorLineLength(line));
    // A longest line of 40 columns gives 38, which keeps two characters in view at full scroll;
    // lengths up to 2 are returned as they are.
    return longest <= 2 ? longest : longest - 2;
}

namespace {

// A top-level line "If ..." or "Do ..." that opens its block (its "Then" or "Loop" ends the
// line, or there is none).
bool OpensBlock(const std::string& line, const char* opener, const char* closer)
{
    // The added blank lets a line holding just Do match the opener, which includes its own blank.
    std::string t = line.substr(static_cast<std::size_t>(LeadingBlanks(line))) + " ";
    if (t.rfind(opener, 0) != 0) return false;
    const std::size_t at = t.find(closer);
    if (at == std::string::npos) return true;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // The closer has to end the line: "If x Then" has it at 5, and 5 + 4 equals the length 9, so a
    // block opens. With a statement after Then it does not.
    return at + std::string_view(closer).size() == t.size();
}

}  // namespace

void ColorArrangeLines()
{
    std::int32_t band = 1;
    ScriptText& lines = Lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i >= 2) {
            const std::int32_t before = lines[i - 1].Depth, depth = lines[i].Depth;
            // The band changes on a step between depths 0 and 1, and at each block opened at depth
            // 1, so neighbouring blocks differ. Deeper lines keep the band: depths 0, 1, 2, 1, 0
            // give 1, 2, 2, 2, 1 when the second depth 1 line closes its block.
            const bool flips = (before == 1 && depth == 0) || (before == 0 && depth == 1) ||
                               (depth == 1 && (OpensBlock(lines[i].Text, "If ", "Then") ||
                                               OpensBlock(lines[i].Text, "Do ", "Loop")));
            if (flips) band = lines[i - 1].Band == 1 ? 2 : 1;
        }
        lines[i].Band = band;
    }
}

void ScrollEditorSelectionIntoView(std::int32_t page, std::int32_t columns, std::int32_t hMax)
{
    ScriptViewState& v = View();
    page = std::max(page, 1);
    if (v.SelStartY < v.TopLine || page == 1) v.TopLine = v.SelStartY;
    if (v.SelEndY > v.TopLine + page) v.TopLine = v.SelEndY - page;
    v.TopLine = std::clamp(v.TopLine, 1, Count());
    if (v.SelStartX < v.LeftColumn) v.LeftColumn = v.SelStartX;
    if (v.SelEndX < v.LeftColumn) v.LeftColumn = v.SelEndX;
    if (v.SelEndX - v.LeftColumn > columns) v.LeftColumn = v.SelEndX - columns;
    // A negative maximum is raised to 0, because std::clamp needs an upper bound not below the
    // lower one.
    v.LeftColumn = std::clamp(v.LeftColumn, 0, std::max(hMax, 0));
}

// --- How a line is drawn ---------------------------------------------------------------------

namespace {

// Holds the spelling that is written into the line. Whole words are compared, so Else cannot match
// the front of ElseIf.
constexpr std::array<std::string_view, 14> Keywords{
    "If", "Then", "ElseIf", "Else", "GoTo", "GoSub", "EndIf", "Return", "And", "Xor", "Or",
    "Do", "Loop", "ExitDo",
};

// Accepts one sign, digits and at most one point, so -1.5, 5. and .5 pass, while a lone sign or
// point fails for want of a digit.
bool ReadsAsNumber(std::string_view s)
{
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digits;
}

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

DisplayLine DisplayLineOf(const std::string& stored)
{
    DisplayLine shown{stored, {}};
    std::string& s = shown.Text;
    // Normalising comes first, because the runs hold columns of the finished text.
    NormalizeScriptLine(s);
    // Labels: a number or a quoted text standing alone between two colons.
    for (std::size_t pos = 0;;) {
        const std::size_t first = s.find(':', pos);
        if (first == std::string::npos) break;
        const std::size_t next = s.find(':', first + 1);
        if (next == std::string::npos || next == first + 3) break;
        if (next > first + 2) {
            const std::string_view between(s.data() + first + 2, next - first - 2);
            const std::string_view label = Trimmed(between);
            const bool quoted = label.size() >= 2 && label.front() == '"' && label.back() == '"';
            if (!label.empty() && (ReadsAsNumber(label) || quoted)) {
                const std::size_t at = s.find(label, first + 1);
                // In ": 10 :" the colons are at 0 and 5, the label is found at 2 and the run ends
                // at 4, before the blank in front of the second colon.
                shown.Runs.push_back({ColumnOfByte(s, at), ColumnOfByte(s, next - 1), RunKind::Label});
            }
        }
        // The closing colon is looked at again as the possible opening colon of another label.
        pos = next;
    }
    // Words: keywords get their capitals, the comment runs to the end.
    bool quoteOpen = false;
    for (std::size_t begin = 0; begin <= s.size();) {
        std::size_t end = s.find(' ', begin);
        if (end == std::string::npos) end = s.size();
        std::string word = s.substr(begin, end - begin);
        // An apostrophe opens a comment just at the front of a word and outside quotes. Nothing
        // after it is looked at, so keywords in a comment keep their spelling.
        if (!quoteOpen && !word.empty() && word.front() == '\'') {
            shown.Runs.push_back({ColumnOfByte(s, begin), ColumnCount(s), RunKind::Comment});
            break;
        }
        for (char c : word)
            if (c == '"') quoteOpen = !quoteOpen;
        // Words inside an open quote are skipped, so quoted text is not given capitals.
        if (!quoteOpen && !word.empty()) {
            const std::string lower = LowerCase(word);
            for (std::string_view keyword : Keywords) {
                if (LowerCase(std::string(keyword)) != lower) continue;
                // Keyword and word have the same length, so the end of this word and the columns
                // of runs already stored still hold.
                s.replace(begin, word.size(), keyword);
                shown.Runs.push_back({ColumnOfByte(s, begin), ColumnOfByte(s, end), RunKind::Keyword});
                break;
            }
        }
        begin = end + 1;
    }
    return shown;
}

// Stores the tidied text without marking the script as edited, so drawing a line does not discard
// the compiled state. Columns taken before the call may no longer fit, which is why
// SelectErrorSpan maps its start again.
DisplayLine TidyEditorLine(std::int32_t line)
{
    std::string& text = TextOf(ClampLine(line));
    DisplayLine shown = DisplayLineOf(text);
    text = shown.Text;
    return shown;
}
