// The script editor's buffer operations: keys, mouse, clipboard and block edits, find and
// replace, the error span, bands, scroll ranges and the tidied text a line is drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/editing/EditorBuffer.h"
#include "core/CodePage.h"
#include "game/StateReset.h"
#include "support/UserNames.h"

namespace {

using Lines = std::vector<std::string>;

// The tests work on the global editor state, which SetUp resets. The framework calls SetUp once
// per test, so loops that check the modified mark for each case call it again themselves. Lines
// count from 1 and columns from 0, and a caret is a selection whose two ends meet.
class EditorBuffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // The same seat whose modified mark Edited() reads; changing one means changing the other.
        AutoBet.AutoBetEditorPlayer = 2;
        // Starts as compiled, so that an edit has something to clear.
        AutoBet.AutoBetsCompiled = -1;
    }
    // Replaces the lines alone. Selection, view and modified mark stay as they were, so a second
    // Load in one test usually needs a new Caret or Select.
    static void Load(const Lines& lines) { AutoBetEditor.EditorLines = ScriptTextOf(lines); }
    static Lines Texts() { return LineTextsOf(AutoBetEditor.EditorLines); }
    // The start is the anchor and the end is the caret. The end may lie before the start, which is
    // how a selection made upwards is written.
    static void Select(std::int32_t startY, std::int32_t startX, std::int32_t endY, std::int32_t endX)
    {
        ScriptViewState& v = AutoBetEditor.EditorView;
        v.SelStartY = startY; v.SelStartX = startX; v.SelEndY = endY; v.SelEndX = endX;
    }
    static void Caret(std::int32_t y, std::int32_t x) { Select(y, x, y, x); }
    static ScriptViewState& View() { return AutoBetEditor.EditorView; }
    // Both ends are compared, so a selection left open fails as well as a caret in the wrong
    // place.
    static void ExpectCaret(std::int32_t y, std::int32_t x)
    {
        EXPECT_EQ(View().SelEndY, y);
        EXPECT_EQ(View().SelEndX, x);
        EXPECT_EQ(View().SelStartY, y);
        EXPECT_EQ(View().SelStartX, x);
    }
    // An edit has two effects: the seat's script is marked modified with -1 and the compiled state
    // is cleared.
    static bool Edited() { return AutoBet.ScriptModified[2] == -1 && AutoBet.AutoBetsCompiled == 0; }
};

// --- Enter, Backspace, Tab, typing and the caret keys -----------------------------------------

TEST_F(EditorBuffer, EnterCarriesTheIndentationAndKeepsTheRestAsItStood)
{
    struct Case { const char* name; std::string line; std::int32_t at; Lines result; std::int32_t column; };
    // In the second case the split at 8 leaves "   a = 1", and the rest, " b", keeps its blank
    // behind the three copied ones, with the caret at 3. At column 0 no indentation is copied, as
    // the old text moves down with its own. A line of nothing but blanks leaves two empty lines.
    // The last case also shows the line that is left being tidied from x=1 to x = 1.
    const Case cases[] = {
        {"column 0 moves the line down", "   x = 1", 0, {"", "   x = 1"}, 0},
        {"before a blank inside an indented line", "   a = 1 b", 8, {"   a = 1", "    b"}, 3},
        {"end of a line of blanks", "      ", 6, {"", ""}, 0},
        {"caret past the end", "   x=1", 20, {"   x = 1", "   "}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the mark of the previous case, which would otherwise make the last check pass by
        // itself.
        SetUp();
        Load({c.line});
        Caret(1, c.at);
        SplitEditorLine();
        EXPECT_EQ(Texts(), c.result);
        ExpectCaret(2, c.column);
        EXPECT_TRUE(Edited());
    }
}

TEST_F(EditorBuffer, EnterSplitsAtTheAnchorAndTheNewLineTakesDepthAndBand)
{
    Load({"abcdef", "next"});
    AutoBetEditor.EditorLines[1].Depth = 2;
    AutoBetEditor.EditorLines[1].Band = 1;
    Select(1, 2, 1, 5);                       // Shift+Enter keeps the selection and splits at the anchor
    SplitEditorLine();
    EXPECT_EQ(Texts(), (Lines{"ab", "cdef", "next"}));
    EXPECT_EQ(AutoBetEditor.EditorLines[2].Depth, 2);
    EXPECT_EQ(AutoBetEditor.EditorLines[2].Band, 1);
}

TEST_F(EditorBuffer, BackspaceStepsBackThenDeleteRemoves)
{
    Load({"abc", "def"});
    Caret(2, 0);
    ASSERT_TRUE(StepEditorCaretBack(0));
    DeleteEditorSelection();
    EXPECT_EQ(Texts(), Lines{"abcdef"});
    ExpectCaret(1, 3);

    SetUp();
    Load({"abc"});
    Caret(1, 0);
    EXPECT_FALSE(StepEditorCaretBack(0));      // nothing to delete, nothing marked
    EXPECT_FALSE(Edited());

    Caret(1, 9);                               // past the end: the last character goes
    ASSERT_TRUE(StepEditorCaretBack(0));
    DeleteEditorSelection();
    EXPECT_EQ(Texts(), Lines{"ab"});
}

TEST_F(EditorBuffer, TabGoesToTheNextStopAndOutdentBackToThePrevious)
{
    struct Case { std::string line; std::int32_t at; bool outdent; std::string result; std::int32_t column; };
    // Stops lie every 3 columns. Column 4 takes 2 blanks to reach 6; column 6 is a stop already
    // and takes 3 to reach 9. Outdenting from 5 aims at 3, but removes nothing unless blanks stand
    // directly left of the caret.
    const Case cases[] = {
        {"abcd", 4, false, "abcd  ", 6},
        {"abcdef", 6, false, "abcdef   ", 9},
        {"   ab", 5, true, "   ab", 5},         // no blanks directly left of the caret
        {"a    b", 5, true, "a  b", 3},         // column 5 after blanks: 2 removed
        {"x", 0, true, "x", 0},                 // nothing to remove, still a change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " at " + std::to_string(c.at));
        SetUp();
        Load({c.line});
        Caret(1, c.at);
        IndentEditorText(c.outdent);
        EXPECT_EQ(Texts(), Lines{c.result});
        ExpectCaret(1, c.column);
        EXPECT_TRUE(Edited());
    }
}

TEST_F(EditorBuffer, TabOverSeveralLinesReindentsThemAndSelectsWholeLines)
{
    Load({"a", "  b", "   c", "    d"});
    // Each touched line moves as a whole, whatever the selected columns. The indentations 0, 2, 3
    // and 4 go to the next stops 3, 3, 6 and 6, and the selection then ends at 7, the full length
    // of the last line.
    Select(1, 0, 4, 2);
    IndentEditorText(false);
    EXPECT_EQ(Texts(), (Lines{"   a", "   b", "      c", "      d"}));
    EXPECT_EQ(View().SelStartX, 0);
    EXPECT_EQ(View().SelEndX, 7);

    Load({"a", "  b", "   c", "    d"});
    Select(4, 3, 1, 1);                        // made upwards
    IndentEditorText(true);
    EXPECT_EQ(Texts(), (Lines{"a", "b", "c", "   d"}));
    EXPECT_EQ(View().SelEndX, 0);
    EXPECT_EQ(View().SelStartX, 4);
}

TEST_F(EditorBuffer, TypingTakesOnlyBlankToSmallZ)
{
    Load({"ab"});
    AutoBetEditor.EditorLines[1].Depth = 3;
    AutoBetEditor.EditorLines[1].Band = 2;
    // The first four are the characters that follow z in the character set; the others are Enter,
    // Tab and a code above them. Refusing them must leave the script unmarked.
    for (int code : {int{'{'}, int{'|'}, int{'}'}, int{'~'}, 13, 9, 200}) EXPECT_FALSE(TypeEditorCharacter(code)) << code;
    EXPECT_FALSE(Edited());
    Caret(1, 1);
    EXPECT_TRUE(TypeEditorCharacter('z'));
    EXPECT_EQ(Texts(), Lines{"azb"});
    ExpectCaret(1, 2);
    // Typing resets the depth and band of the changed line, as both were worked out for its old
    // text.
    EXPECT_EQ(AutoBetEditor.EditorLines[1].Depth, 0);
    EXPECT_EQ(AutoBetEditor.EditorLines[1].Band, 0);
    EXPECT_TRUE(Edited());
}

TEST_F(EditorBuffer, CaretKeysKeepTheColumnAndDownAppendsOneLine)
{
    Load({"long line", "ab", "long line"});
    Caret(1, 7);
    MoveEditorCaret(KeyDown, 0, 5);
    ExpectCaret(2, 7);                         // kept past the shorter line's end
    MoveEditorCaret(KeyRight, 0, 5);
    ExpectCaret(2, 8);
    // The caret is at column 8 of a line two characters long. The character joins the end of the
    // text, and the gap is not filled with blanks.
    TypeEditorCharacter('x');
    EXPECT_EQ(Texts()[1], "abx");

    SetUp();
    Load({"abc"});
    Caret(1, 3);
    MoveEditorCaret(KeyRight, 0, 5);
    ExpectCaret(1, 3);                         // end of the last line
    // Down on the last line adds one empty line to move to. From that empty line a second Down
    // adds nothing, and neither key press counts as an edit.
    MoveEditorCaret(KeyDown, 0, 5);
    EXPECT_EQ(Texts(), (Lines{"abc", ""}));
    ExpectCaret(2, 0);
    MoveEditorCaret(KeyDown, 0, 5);
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_FALSE(Edited());

    Load({"abcdef"});
    Select(1, 1, 1, 4);
    // Without Shift, Left and Right close a selection at its left or right edge and don't move one
    // step further.
    MoveEditorCaret(KeyLeft, 0, 5);
    ExpectCaret(1, 1);
    Select(1, 1, 1, 4);
    MoveEditorCaret(KeyRight, 0, 5);
    ExpectCaret(1, 4);
    // With Shift the anchor stays at 4 and just the caret end moves to the start of the line.
    MoveEditorCaret(KeyHome, ShiftBit, 5);
    EXPECT_EQ(View().SelStartX, 4);
    EXPECT_EQ(View().SelEndX, 0);
}

// --- Mouse -----------------------------------------------------------------------------------

TEST_F(EditorBuffer, APressMapsToALineAndColumnInsideTheScript)
{
    Load({"abc", "defgh"});
    // Cells are 8 wide and 16 high. 95 / 8 points to column 11, which is cut back to 3, the end of
    // abc; 5 / 16 stays in the first line of the view.
    PlaceEditorCaretAt(95, 5, 8, 16, 0);         // right of the end of line 1
    ExpectCaret(1, 3);
    PlaceEditorCaretAt(17, 20, 8, 16, ShiftBit);
    EXPECT_EQ(View().SelStartY, 1);
    EXPECT_EQ(View().SelEndY, 2);
    EXPECT_EQ(View().SelEndX, 2);
    PlaceEditorCaretAt(0, 100, 8, 16, 0);        // below the last line: one empty line added
    EXPECT_EQ(Texts(), (Lines{"abc", "defgh", ""}));
    ExpectCaret(3, 0);
    // The last line is empty already, so another press far below adds none.
    PlaceEditorCaretAt(0, 200, 8, 16, 0);
    EXPECT_EQ(Texts().size(), 3u);
    View().TopLine = 2;
    PlaceEditorCaretAt(-20, -40, 8, 16, 0);      // above and left of the view
    ExpectCaret(2, 0);
}

TEST_F(EditorBuffer, DoubleClickSelectsTheWordAroundTheCaret)
{
    // The caret column, then the expected start and end. At 6, right behind 10, the word to the
    // left is taken, and likewise bet at 3. The underscore separates words: 9 still selects on,
    // and 11 selects x alone.
    struct Case { std::int32_t at; std::int32_t from; std::int32_t to; };
    // "bet 10 on_x"
    const Case cases[] = {{5, 4, 6}, {6, 4, 6}, {7, 7, 9}, {9, 7, 9}, {11, 10, 11}, {3, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Load({"bet 10 on_x"});
        Caret(1, c.at);
        SelectEditorWord();
        EXPECT_EQ(View().SelStartX, c.from);
        EXPECT_EQ(View().SelEndX, c.to);
    }
    Load({"a  b"});
    Caret(1, 2);                                 // between two separators
    SelectEditorWord();
    EXPECT_EQ(View().SelStartX, 2);
    EXPECT_EQ(View().SelEndX, 2);
}

// --- Clipboard and block edits ---------------------------------------------------------------

TEST_F(EditorBuffer, ASelectionOverTwoLinesCopiesDeletesAndWritesTheSameBothWays)
{
    // The same range is selected from both ends; the results must not depend on which end is the
    // caret.
    for (bool upwards : {false, true}) {
        SCOPED_TRACE(upwards ? "upwards" : "downwards");
        SetUp();
        Load({"abc", "def"});
        if (upwards) Select(2, 2, 1, 1);
        else Select(1, 1, 2, 2);
        EXPECT_EQ(SelectedEditorText(), "bc\r\nde");
        // The file form closes the last line with a line end too, which the clipboard form leaves
        // out.
        EXPECT_EQ(SelectedEditorFileBytes(), "bc\r\nde\r\n");
        DeleteEditorSelection();
        EXPECT_EQ(Texts(), Lines{"af"});
        // The caret goes to the earlier end of the removed range, even when it stood at the later
        // one.
        ExpectCaret(1, 1);
        EXPECT_TRUE(Edited());
    }
}

TEST_F(EditorBuffer, DeleteJoinsRemovesEmptyLinesAndAlwaysMarks)
{
    // A caret beyond the text acts as if at its end, so the delete joins the two lines. It keeps
    // its column 7 although the joined line has just 6 characters.
    Load({"abc", "def"});
    Caret(1, 7);                                 // past the end
    DeleteEditorSelection();
    EXPECT_EQ(Texts(), Lines{"abcdef"});
    ExpectCaret(1, 7);

    Load({"a", "", "c"});
    Caret(2, 0);
    DeleteEditorSelection();
    EXPECT_EQ(Texts(), (Lines{"a", "c"}));
    ExpectCaret(2, 0);

    SetUp();
    Load({"a", "bc"});
    AutoBetEditor.EditorLines[1].Band = 1;
    Caret(2, 2);
    DeleteEditorSelection();                     // nothing to remove at the very end
    EXPECT_EQ(Texts(), (Lines{"a", "bc"}));
    EXPECT_TRUE(Edited());
    EXPECT_EQ(AutoBetEditor.EditorLines[1].Band, 0);

    Load({"abc", "def", "ghi"});
    SelectAllEditorText();
    DeleteEditorSelection();
    // One empty line remains when all text is gone, so the caret still has a line to stand on.
    EXPECT_EQ(Texts(), Lines{""});
    ExpectCaret(1, 0);
}

TEST_F(EditorBuffer, PasteBreaksLinesAtCarriageReturnsOnly)
{
    struct Case { const char* name; std::string text; Lines result; std::int32_t y, x; };
    // A carriage return starts a new line and a line feed is dropped, so x, y and z with bare line
    // feeds between them end up on one line. After a closing break the rest of the old line, bc,
    // moves to a line of its own with the caret before it. The accented letter is two bytes, and
    // both are dropped.
    const Case cases[] = {
        {"two breaks", "x\r\ny\r\n", {"ax", "y", "bc"}, 3, 0},
        {"one break", "x\r\ny", {"ax", "ybc"}, 2, 1},
        {"one line", "x", {"axbc"}, 1, 2},
        {"line feeds only", "x\ny\nz", {"axyzbc"}, 1, 4},
        {"tabs and accents dropped", "x\ty\xC3\xA9", {"axybc"}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load({"abc"});
        Caret(1, 1);
        EXPECT_TRUE(InsertEditorText(c.text));
        EXPECT_EQ(Texts(), c.result);
        ExpectCaret(c.y, c.x);
        EXPECT_TRUE(Edited());
    }
    SetUp();
    Load({"abc"});
    // Empty text reports false and leaves the script unmarked, unlike a delete that finds nothing
    // to remove.
    EXPECT_FALSE(InsertEditorText(""));
    EXPECT_FALSE(Edited());
}

TEST_F(EditorBuffer, RichTextIsUsedOnlyWhenItBreaksLines)
{
    const std::string rich = "{\\rtf1 {\\fonttbl Arial;}Hello\\line World}";
    // The line command becomes a carriage return, which the paste then breaks at. The font table's
    // words are left out, and the blank after the command stays, so the second line begins with
    // it.
    EXPECT_EQ(PasteTextOf("plain", rich), "Hello\r World");
    EXPECT_EQ(PasteTextOf("plain", "{\\rtf1 Hello}"), "plain");
    Load({""});
    Caret(1, 0);
    InsertEditorText(PasteTextOf("plain", rich));
    EXPECT_EQ(Texts(), (Lines{"Hello", " World"}));
}

TEST_F(EditorBuffer, SelectAllStopsBeforeTheLastLinesTrailingBlanks)
{
    Load({"a", "bet 5   "});
    SelectAllEditorText();
    EXPECT_EQ(View().SelStartY, 1);
    EXPECT_EQ(View().SelEndY, 2);
    // The last line has 8 characters, but the selection ends at 5, behind the digit.
    EXPECT_EQ(View().SelEndX, 5);
    EXPECT_EQ(SelectedEditorText(), "a\r\nbet 5");
    EXPECT_FALSE(Edited());
}

// --- Find and replace ------------------------------------------------------------------------

TEST_F(EditorBuffer, FindWhatComesFromTheSelection)
{
    Load({"one two", "three four", "five"});
    Caret(1, 2);
    EXPECT_EQ(FindTextOfSelection(), "");
    Select(1, 4, 1, 7);
    EXPECT_EQ(FindTextOfSelection(), "two");
    Select(3, 2, 2, 6);
    EXPECT_EQ(FindTextOfSelection(), "four");
    Select(1, 20, 3, 1);
    EXPECT_EQ(FindTextOfSelection(), "");
}

TEST_F(EditorBuffer, FindWrapsBothWaysAndFindsTheOnlyOccurrenceAgain)
{
    Load({"bet x", "", "x and x", "nothing"});
    Caret(1, 0);
    ASSERT_TRUE(FindNextInEditor("x", false));
    EXPECT_EQ(View().SelStartX, 4);
    ASSERT_TRUE(FindNextInEditor("x", false));
    EXPECT_EQ(View().SelStartY, 3);
    EXPECT_EQ(View().SelStartX, 0);
    ASSERT_TRUE(FindNextInEditor("x", false));
    EXPECT_EQ(View().SelStartX, 6);
    ASSERT_TRUE(FindNextInEditor("x", false));          // wraps past the last line
    EXPECT_EQ(View().SelStartY, 1);
    ASSERT_TRUE(FindPreviousInEditor("x", false));      // wraps back up past line 1
    EXPECT_EQ(View().SelStartY, 3);
    EXPECT_EQ(View().SelStartX, 6);
    ASSERT_TRUE(FindPreviousInEditor("x", false));
    EXPECT_EQ(View().SelStartX, 0);

    Load({"a", "only", "b"});
    Caret(2, 0);
    // The second round starts with the one match already selected. The search must go all the way
    // round and come back to it instead of failing.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FindNextInEditor("only", true));
        EXPECT_EQ(View().SelStartY, 2);
    }
    Select(2, 0, 2, 4);
    ASSERT_TRUE(FindPreviousInEditor("only", true));
    EXPECT_EQ(View().SelStartY, 2);
    EXPECT_FALSE(FindNextInEditor("none", false));
    EXPECT_FALSE(FindPreviousInEditor("none", false));
    EXPECT_FALSE(FindNextInEditor("", false));

    // From column 1, the Bet at column 0 lies behind the caret, so both searches reach column 4.
    // From column 0 a match right at the caret counts, and with case ignored it is Bet.
    Load({"Bet BET bet"});
    Caret(1, 1);
    ASSERT_TRUE(FindNextInEditor("BET", true));
    EXPECT_EQ(View().SelStartX, 4);
    Caret(1, 1);
    ASSERT_TRUE(FindNextInEditor("BET", false));
    EXPECT_EQ(View().SelStartX, 4);
    Caret(1, 0);
    ASSERT_TRUE(FindNextInEditor("BET", false));
    EXPECT_EQ(View().SelStartX, 0);

    Load({"ab ab", "abcdefgh"});
    Caret(1, 30);                                       // past the end: the whole line
    MoveEditorCaret(KeyUp, 0, 5);
    ASSERT_TRUE(FindPreviousInEditor("ab", true));
    EXPECT_EQ(View().SelStartX, 3);
}

// With Match case off every letter's case is ignored, not A..Z alone: a name typed in the other
// case is found forward and backward, replaced and replaced all, and the selection covers
// exactly the characters of the name, also after characters whose folded form has other bytes
// (ẞ and ß, the Kelvin sign and k). With Match case on only the name as it stands is found.
TEST_F(EditorBuffer, FindAndReplaceFoldTheCaseOfEveryLetter)
{
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        // Each name is tried alone and behind characters whose folded form differs in length.
        // Offsets taken from the folded text would then select the wrong place.
        for (const std::string& before : {std::string(), std::string(BytesChangeUnderFolding())}) {
            const std::string line = "if player name(1) = \"" + before + name.Text + "\" then bet 5 on field";
            SCOPED_TRACE(line + " searched as " + name.Typed);
            // Columns count characters while the strings hold UTF-8 bytes, so byte lengths would
            // be too large behind accented letters.
            const auto column = static_cast<std::int32_t>(CharacterCount("if player name(1) = \"" + before));
            const auto end = column + static_cast<std::int32_t>(CharacterCount(name.Text));
            const auto expectFound = [&] {
                EXPECT_EQ(View().SelStartY, 1);
                EXPECT_EQ(View().SelEndY, 1);
                EXPECT_EQ(View().SelStartX, column);
                EXPECT_EQ(View().SelEndX, end);
                EXPECT_EQ(FindTextOfSelection(), name.Text);
            };
            Load({line, "bet 1 on field"});
            Caret(2, 0);
            ASSERT_TRUE(FindNextInEditor(name.Typed, false));
            expectFound();
            Caret(2, 0);
            ASSERT_TRUE(FindPreviousInEditor(name.Typed, false));
            expectFound();
            // With Match case on, the search succeeds just for a name whose typed form equals the
            // text.
            EXPECT_EQ(FindNextInEditor(name.Typed, true), std::string(name.Typed) == name.Text);

            Select(1, column, 1, end);
            ASSERT_TRUE(ReplaceEditorSelection(name.Typed, "Anna", false, true));
            EXPECT_EQ(Texts(), (Lines{"if player name(1) = \"" + before + "Anna\" then bet 5 on field", "bet 1 on field"}));
            // Anna has four characters, and replacing forwards puts the caret behind them.
            ExpectCaret(1, column + 4);
            Load({line, line});
            EXPECT_EQ(ReplaceAllInEditor(name.Typed, "Anna", false), 2);
            const std::string replaced = "if player name(1) = \"" + before + "Anna\" then bet 5 on field";
            EXPECT_EQ(Texts(), (Lines{replaced, replaced}));
        }
    }
    // The Kelvin sign is a k in another case: all three bytes of it are replaced.
    Load({std::string("cs1 = ") + BytesChangeUnderFolding() + "k"});
    EXPECT_EQ(ReplaceAllInEditor("K", "x", false), 2);
    EXPECT_EQ(Texts(), (Lines{"cs1 = \xE1\xBA\x9E x x"}));
    Load({"J\xC3\xBCrgen"});
    EXPECT_FALSE(FindNextInEditor("JURGEN", false));   // u is not ü
}

TEST_F(EditorBuffer, ReplaceAllNeverSearchesWhatItInserted)
{
    Load({"aa", "b a"});
    // The search goes on behind each inserted text, so aa gives two replacements and not an
    // endless run. In the same way aaaa below turns into aa, which is not shortened again to a.
    EXPECT_EQ(ReplaceAllInEditor("a", "aa", true), 3);
    EXPECT_EQ(Texts(), (Lines{"aaaa", "b aa"}));
    EXPECT_TRUE(Edited());
    Load({"aaaa"});
    EXPECT_EQ(ReplaceAllInEditor("aa", "a", true), 2);
    EXPECT_EQ(Texts(), Lines{"aa"});

    SetUp();
    Load({"Bet bet"});
    EXPECT_EQ(ReplaceAllInEditor("BET", "x", true), 0);
    EXPECT_FALSE(Edited());
    EXPECT_EQ(ReplaceAllInEditor("BET", "x", false), 2);
    EXPECT_EQ(Texts(), Lines{"x x"});
}

TEST_F(EditorBuffer, ReplaceHonoursMatchCaseAndLeavesTheCaretByDirection)
{
    Load({"Bet 5"});
    Select(1, 0, 1, 3);
    // The third argument is Match case. A selection that doesn't match is left as it is and the
    // script stays unmarked.
    EXPECT_FALSE(ReplaceEditorSelection("BET", "Wager", true, true));
    EXPECT_EQ(Texts(), Lines{"Bet 5"});
    EXPECT_FALSE(Edited());
    EXPECT_TRUE(ReplaceEditorSelection("BET", "Wager", false, true));
    EXPECT_EQ(Texts(), Lines{"Wager 5"});
    ExpectCaret(1, 5);
    Select(1, 0, 1, 5);
    // The last argument is the direction: forwards leaves the caret behind the new text, backwards
    // in front of it, so the next search in that direction skips what was inserted.
    EXPECT_TRUE(ReplaceEditorSelection("Wager", "Bet", true, false));
    ExpectCaret(1, 0);
    Select(1, 9, 1, 9);                                  // a caret past the end matches nothing
    EXPECT_FALSE(ReplaceEditorSelection("5", "6", false, true));
}

// --- Checking --------------------------------------------------------------------------------

TEST_F(EditorBuffer, OnlyOneBlankLineCountsAsAnEmptyScript)
{
    Load({""});
    EXPECT_TRUE(EditorScriptIsEmpty());
    // Blanks count as nothing on a single line, but two empty lines already make a script.
    Load({"    "});
    EXPECT_TRUE(EditorScriptIsEmpty());
    Load({"", ""});
    EXPECT_FALSE(EditorScriptIsEmpty());
    Load({" x"});
    EXPECT_FALSE(EditorScriptIsEmpty());
}

TEST_F(EditorBuffer, TheErrorSpanIsTidiedIntoTheSelection)
{
    const Lines script{"a = 1", "b = 2", "", "   x = 1", "y = 2 :  ", "z = 3", "  ab  cdef :", " : ", ""};
    struct Case {
        const char* name;
        std::int32_t firstLine, lastLine, firstColumn, lastColumn;
        std::int32_t startY, startX, endY, endX;
        const char* title;
    };
    const Case cases[] = {
        {"blanks and a colon trimmed", 7, 7, 4, 12, 7, 6, 7, 10, "Auto-bet script error in line 7"},
        {"ending at a line start", 4, 6, 0, 0, 4, 3, 5, 5, "Auto-bet script error in lines 4 thru 5"},
        {"no end line given", 5, 0, 0, 0, 5, 0, 5, 5, "Auto-bet script error in line 5"},
        {"beyond the script", 12, 20, 0, 0, 9, 0, 9, 0, "Auto-bet script error in line 9"},
        {"a blank and colon line alone", 8, 0, 0, 0, 8, 1, 8, 1, "Auto-bet script error in line 8"},
        {"an empty last line alone", 9, 9, 0, 0, 9, 0, 9, 0, "Auto-bet script error in line 9"},
        {"start below 1", -3, 1, -2, 5, 1, 0, 1, 5, "Auto-bet script error in line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(script);
        SelectErrorSpan(c.firstLine, c.lastLine, c.firstColumn, c.lastColumn);
        EXPECT_EQ(View().SelStartY, c.startY);
        EXPECT_EQ(View().SelStartX, c.startX);
        EXPECT_EQ(View().SelEndY, c.endY);
        EXPECT_EQ(View().SelEndX, c.endX);
        EXPECT_EQ(ErrorSpanTitle(), c.title);
    }
}

// A span that runs past its first line leaves the caret on a later line, so the first line is
// drawn away from the caret and tidied: the start is found on the tidied text. On one line
// (the caret line, drawn as it stands) nothing is tidied.
TEST_F(EditorBuffer, AnErrorsFirstLineAboveTheCaretIsTidiedBeforeItsStartIsTaken)
{
    struct Case {
        const char* name;
        Lines script;
        std::int32_t firstLine, lastLine, firstColumn, lastColumn;
        std::string firstLineAfter;
        std::string selected;
    };
    const Case cases[] = {
        {"operators spaced", {"cs1=1 : If cs2>1", "cs3 = 3", "EndIf"}, 1, 3, 10, 0, "cs1 = 1 : If cs2 > 1",
         "cs2 > 1\r\ncs3 = 3"},
        {"indented, a number rewritten", {"   a=1:  b  =  2.50", "c = 1"}, 1, 2, 7, 5, "   a = 1 : b = 2.5",
         "b = 2.5\r\nc = 1"},
        {"a start inside quoted text", {"a=\"x y\" : b=1", "c = 1"}, 1, 2, 4, 5, "a = \"x y\" : b = 1",
         "y\" : b = 1\r\nc = 1"},
        {"the end steps back onto the first line", {"a=1 : b=2", "c = 1"}, 1, 2, 6, 0, "a=1 : b=2", "b=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.script);
        SelectErrorSpan(c.firstLine, c.lastLine, c.firstColumn, c.lastColumn);
        EXPECT_EQ(Texts()[0], c.firstLineAfter);
        EXPECT_EQ(SelectedEditorText(), c.selected);
    }
}

// --- The view --------------------------------------------------------------------------------

TEST_F(EditorBuffer, HorizontalScrollMaximumFollowsTheLongestLine)
{
    struct Case { std::int32_t longest; std::int32_t max; };
    // A longest line of 3 or 10 gives its length less 2, so 1 and 8, while 0 and 2 are returned
    // unchanged. The maximum therefore drops between lengths 2 and 3.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 1}, Case{10, 8}}) {
        Load({"a", std::string(static_cast<std::size_t>(c.longest), 'x'), ""});
        // The other lines would make a the longest with one character, so length 0 needs a script
        // of its own.
        if (c.longest == 0) Load({""});
        EXPECT_EQ(EditorHScrollMax(), c.max) << c.longest;
    }
}

TEST_F(EditorBuffer, BandsAlternateBetweenTopLevelBlocks)
{
    struct Case { const char* name; Lines lines; std::vector<int> depths; std::vector<int> bands; };
    // The band changes where the depth goes from 0 to 1 or back, as in the plain lines, and where
    // a block opens at the top level. An If with its statement on the same line opens no block, so
    // the band stays. A block inside another leaves it alone as well.
    const Case cases[] = {
        {"plain lines", {"a", "b", "c", "d", "e"}, {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}},
        {"two blocks in a row", {"If a Then", "x = 1", "EndIf", "If b Then", "y = 2", "EndIf"},
         {1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2}},
        {"a one-line If keeps the band", {"x = 1", "If a Then b = 1"}, {1, 1}, {1, 1}},
        {"a Do block", {"x", "Do While a", "Loop"}, {1, 1, 1}, {1, 2, 2}},
        {"nested blocks never change it", {"If a Then", "   If b Then", "EndIf"}, {1, 2, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.lines);
        // Depths are an input of the colouring and are set by hand here. Entry 0 is no script
        // line, hence the i + 1.
        for (std::size_t i = 0; i < c.depths.size(); ++i) AutoBetEditor.EditorLines[i + 1].Depth = c.depths[i];
        ColorArrangeLines();
        std::vector<int> bands;
        for (std::size_t i = 1; i < AutoBetEditor.EditorLines.size(); ++i) bands.push_back(AutoBetEditor.EditorLines[i].Band);
        EXPECT_EQ(bands, c.bands);
    }
}

TEST_F(EditorBuffer, ScrollingBringsTheSelectionIntoView)
{
    Load(Lines(100, "x"));
    View().TopLine = 10;
    Select(50, 0, 60, 0);
    ScrollEditorSelectionIntoView(20, 40, 0);
    EXPECT_EQ(View().TopLine, 40);
    Select(5, 0, 5, 0);
    ScrollEditorSelectionIntoView(20, 40, 0);
    // Above the view the caret's line itself becomes the top line.
    EXPECT_EQ(View().TopLine, 5);
    Select(30, 0, 30, 0);
    ScrollEditorSelectionIntoView(1, 40, 0);            // one-line pages: the anchor at the top
    EXPECT_EQ(View().TopLine, 30);
    Select(1, 70, 1, 70);
    // 70 - 40 = 30 becomes the left column. For column 100 below, the same sum gives 60, which is
    // cut to the maximum of 50.
    ScrollEditorSelectionIntoView(20, 40, 50);
    EXPECT_EQ(View().LeftColumn, 30);
    Select(1, 100, 1, 100);
    ScrollEditorSelectionIntoView(20, 40, 50);
    EXPECT_EQ(View().LeftColumn, 50);                   // never past the bar's maximum
}

TEST_F(EditorBuffer, ALineIsDrawnTidiedWhileTheStoredTextStaysAsTyped)
{
    const std::string typed = "if a>1 then";
    // Run positions refer to the tidied text, with End one past the last character: Then lies at 9
    // to 13 there, although it was typed at column 7.
    const DisplayLine shown = DisplayLineOf(typed);
    EXPECT_EQ(shown.Text, "If a > 1 Then");
    ASSERT_EQ(shown.Runs.size(), 2u);
    EXPECT_EQ(shown.Runs[0].Begin, 0);
    EXPECT_EQ(shown.Runs[0].End, 2);
    EXPECT_EQ(shown.Runs[1].Begin, 9);
    EXPECT_EQ(shown.Runs[1].End, 13);
    EXPECT_EQ(typed, "if a>1 then");

    const DisplayLine comment = DisplayLineOf("a = 1 ' if x then");
    EXPECT_EQ(comment.Text, "a = 1 ' if x then");
    ASSERT_EQ(comment.Runs.size(), 1u);
    // The comment is one run from its apostrophe on, so the if and then inside it get no keyword
    // runs and keep their small letters.
    EXPECT_EQ(comment.Runs[0].Kind, RunKind::Comment);
    EXPECT_EQ(comment.Runs[0].Begin, 6);

    const DisplayLine quoted = DisplayLineOf("x = \"if then\"");
    // Words of the language inside quotes are plain text: they are neither marked nor capitalised.
    EXPECT_TRUE(quoted.Runs.empty());
    EXPECT_EQ(quoted.Text, "x = \"if then\"");
}

TEST_F(EditorBuffer, LabelsStandAloneBetweenTwoColons)
{
    struct Case { std::string line; std::vector<std::pair<int, int>> labels; };
    // Begin and end of each expected label. In the second line the first 100 is a value and the
    // one between the colons, at 10 to 13, is the label. A quoted label includes its quotation
    // marks, 8 to 13. A number alone on a line is no label, and colons inside quotes don't count.
    const Case cases[] = {
        {"x = 1 : 100 : y = 2", {{8, 11}}},
        {"x = 100 : 100 : y = 1", {{10, 13}}},
        {"x = 1 : \"top\" : y = 2", {{8, 13}}},
        {"100", {}},
        {"x = \"a::b\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::pair<int, int>> labels;
        // Other kinds of run may share the line, so the labels are picked out before comparing.
        for (const DisplayRun& run : DisplayLineOf(c.line).Runs)
            if (run.Kind == RunKind::Label) labels.emplace_back(run.Begin, run.End);
        EXPECT_EQ(labels, c.labels);
    }
}

}  // namespace
