// The hot-key table, its file and the grid's editing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autoplay/HotKeyGrid.h"
#include "autoplay/HotKeys.h"
#include "core/Amounts.h"
#include "core/RecordFile.h"
#include "game/StateReset.h"
#include "platform/SafeFile.h"
#include "support/LongNames.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

HotKeyRow Row(const std::string& key, const std::string& path, const std::string& description = "")
{
    HotKeyRow r;
    r.Key = key, r.Path = path, r.Description = description;
    return r;
}

std::string Padded(const std::string& text) { return text + std::string(HotKeyFieldSize - text.size(), ' '); }

// A file as another writer may have left it: header count text and rows, 256 bytes each,
// the unused bytes filled with a marker.
Bytes FileOf(const std::string& countField, const std::vector<HotKeyRow>& rows, int records = -1)
{
    const int n = records < 0 ? static_cast<int>(rows.size()) + 1 : records;
    Bytes b(static_cast<std::size_t>(n) * HotKeyRecordSize, 0xA5);
    auto put = [&b](std::size_t at, const std::string& text) { std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(at)); };
    put(1, Padded("Kolvarin Hot-Key File"));
    put(101, Padded(countField));
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) + 1 < n; ++i) {
        const std::size_t at = (i + 1) * HotKeyRecordSize;
        b[at] = static_cast<std::uint8_t>(rows[i].Key[0]);
        put(at + 1, Padded(rows[i].Path));
        put(at + 101, Padded(rows[i].Description));
    }
    return b;
}

class HotKeys : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void Table(const std::vector<std::string>& keys)
    {
        HotKeyTable.HotKeys.clear();
        for (const std::string& k : keys) HotKeyTable.HotKeys.push_back(Row(k, "/s/" + k + ".bet", "row " + k));
    }
    std::string Order() const
    {
        std::string s;
        for (const HotKeyRow& r : HotKeyTable.HotKeys) s += r.Key;
        return s;
    }
    std::string Selected() const
    {
        std::string s;
        for (const HotKeyRow& r : HotKeyTable.HotKeys) s += r.Selected ? '1' : '0';
        return s;
    }
    ScriptedMessageBox Boxes;
    TempFolder Folder{"hotkeys"};
};

TEST_F(HotKeys, TheFirstRowOfAKeyWinsAndOnlyCtrlLettersCount)
{
    Table({"A", "K", "K", "k", " "});
    HotKeyAt(3).Path = "/other.bet";
    EXPECT_EQ(FindHotKeyRow('K'), 2);
    EXPECT_TRUE(HotKeyDefined('K'));
    EXPECT_FALSE(HotKeyDefined('k'));   // a lower-case key never matches a letter key
    EXPECT_FALSE(HotKeyDefined('B'));
    EXPECT_FALSE(HotKeyDefined(' '));
}

TEST_F(HotKeys, AFileReadAndWrittenBackIsTheSameBytes)
{
    // Two rows with blanks and upper case, and the records of three older rows behind them.
    const std::vector<HotKeyRow> rows = {Row("Q", "  /Home/Me/Press.BET", "Press it  "), Row("z", "/x.bet", "")};
    std::vector<HotKeyRow> five = rows;
    for (const char* k : {"C", "D", "E"}) five.push_back(Row(k, std::string("/old/") + k, "old"));
    const Bytes original = FileOf(" 2", five);
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, original, error)) << error;

    ASSERT_TRUE(LoadHotKeys(path));
    ASSERT_EQ(HotKeyCount(), 2);
    EXPECT_EQ(HotKeyAt(1).Path, Padded("  /Home/Me/Press.BET"));      // kept exactly, blanks and case
    EXPECT_EQ(HotKeyAt(2).Key, "z");
    EXPECT_FALSE(HotKeyAt(1).Selected);
    EXPECT_EQ(HotKeyFileNameShown(HotKeyAt(1).Path), "Press.BET");   // shown, not stored
    EXPECT_EQ(HotKeyAt(1).Path, Padded("  /Home/Me/Press.BET"));

    ASSERT_TRUE(SaveHotKeys(path));
    Bytes back;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, back, error));
    EXPECT_EQ(back, original);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(HotKeys, ASmallerTableLeavesTheOldRecordsBehindItsCount)
{
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    Table({"A", "B", "C", "D", "E"});
    ASSERT_TRUE(SaveHotKeys(path));
    EXPECT_EQ(std::filesystem::file_size(path), 6u * 256);
    HotKeyTable.HotKeys.resize(2);
    HotKeyAt(2).Path = std::string(100, 'p');            // a path filling its whole field
    ASSERT_TRUE(SaveHotKeys(path));
    EXPECT_EQ(std::filesystem::file_size(path), 6u * 256);
    Bytes b;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, b, error));
    EXPECT_EQ(std::string(b.begin() + 101, b.begin() + 104), " 2 ");
    EXPECT_EQ(b[5 * 256], 'E');                           // the fifth old row is still there
    ResetHotKeyState();
    ASSERT_TRUE(LoadHotKeys(path));
    EXPECT_EQ(HotKeyCount(), 2);
    EXPECT_EQ(HotKeyAt(2).Path, std::string(100, 'p'));

    // An empty table: one header record reading " 0".
    const std::string fresh = Folder.Slashed() + "Empty.dta";
    ResetHotKeyState();
    ASSERT_TRUE(SaveHotKeys(fresh));
    ASSERT_TRUE(ReadWholeFile(fresh, 1 << 20, b, error));
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 101), Padded("Kolvarin Hot-Key File"));
    EXPECT_EQ(std::string(b.begin() + 101, b.begin() + 201), Padded(" 0"));
}

TEST_F(HotKeys, TheCountIsReadAsANumberAtTheStartOfItsField)
{
    const std::vector<HotKeyRow> three = {Row("A", "/a"), Row("B", "/b"), Row("C", "/c")};
    struct Case { const char* field; int rows; };
    for (Case c : {Case{" 3", 3}, Case{"2.5", 2}, Case{"1.5xyz", 2}, Case{"  3 rows", 3}, Case{"none", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.field);
        std::vector<HotKeyRow> rows;
        std::string error;
        ASSERT_TRUE(DecodeHotKeyFile(FileOf(c.field, three), rows, error)) << error;
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    }
}

// Another writer leaves its text in the Windows-1252 code page: a description reads as its
// characters, a path names the file it meant, and a save writes each field back as the game
// file writes its texts, UTF-8 where it fits and the code page where only that fits, so the
// file keeps its bytes.
TEST_F(HotKeys, CodePageTextReadsAndWritesBack)
{
    const std::string script = Folder.Slashed() + "Caf\xC3\xA9.bet";
    std::ofstream(script) << "bet 5 on field :\r\n";
    const std::string e100(100, '\xE9');
    const Bytes original = FileOf(" 3", {Row("C", Folder.Slashed() + "Caf\xE9.bet", "Caf\xE9 au lait"),
                                         Row("D", "/d.bet", e100), Row("U", "/u.bet", "Caf\xC3\xA9 in UTF-8")});
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, original, error)) << error;

    ASSERT_TRUE(LoadHotKeys(path));
    ASSERT_EQ(HotKeyCount(), 3);
    EXPECT_EQ(TrimBlanks(HotKeyAt(1).Description), "Caf\xC3\xA9 au lait");
    EXPECT_TRUE(RegularFileExists(TrimBlanks(HotKeyAt(1).Path))) << HotKeyAt(1).Path;
    std::string e100Utf8;
    for (int i = 0; i < 100; ++i) e100Utf8 += "\xC3\xA9";
    EXPECT_EQ(HotKeyAt(2).Description, e100Utf8);
    EXPECT_EQ(TrimBlanks(HotKeyAt(3).Description), "Caf\xC3\xA9 in UTF-8");

    ASSERT_TRUE(SaveHotKeys(path));
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.Shown[0].Text;
    Bytes back;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, back, error));
    EXPECT_EQ(back, original);

    // A path of 100 characters that fits its field only in the code page is kept, not refused.
    EXPECT_TRUE(HotKeyPathFits("/" + std::string(98, 'p') + "\xC3\xA9"));
    EXPECT_FALSE(HotKeyPathFits("/" + std::string(99, 'p') + "\xC3\xA9"));
}

// A path and a description keep 100 characters, whatever their bytes: Latin, the code page's
// own characters and Japanese, at 100 characters and past them. A longer description is cut
// after its 100th character; a longer path is refused, never cut. The rows' own fields hold
// what 100 bytes can of each text, so a reader that knows only them reads its beginning.
TEST_F(HotKeys, PathsAndDescriptionsKeepAHundredCharacters)
{
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    struct Letter { const char* name; std::string utf8; };
    const Letter letters[] = {{"Latin", "\xC3\xBC"}, {"code page only", "\xE2\x80\x9C"}, {"Japanese", "\xE6\x97\xA5"}};
    for (const Letter& letter : letters) {
        for (int n : {60, 69, 100, 101}) {
            SCOPED_TRACE(std::string(letter.name) + ", " + std::to_string(n) + " characters");
            ResetHotKeyState();
            const std::string file = "/" + RepeatText(letter.utf8, n - 1);
            const std::string description = RepeatText(letter.utf8, n);
            HotKeyTable.HotKeys = {Row("A", "/a.bet", "plain"), Row("B", n <= 100 ? file : "/b.bet", description),
                                   Row("C", "/c.bet", "Caf\xC3\xA9")};
            Boxes.Shown.clear();
            ASSERT_TRUE(SaveHotKeys(path)) << (Boxes.Shown.empty() ? std::string() : Boxes.Shown[0].Text);
            EXPECT_TRUE(Boxes.Shown.empty());
            Bytes saved;
            std::string error;
            ASSERT_TRUE(ReadWholeFile(path, 1 << 20, saved, error)) << error;
            // What 100 bytes hold of each text: its beginning, cut after a whole character.
            const std::string inField = TrimBlanks(TextOfField(saved.data() + 2 * HotKeyRecordSize + 101, 100));
            EXPECT_FALSE(inField.empty());
            EXPECT_EQ(description.compare(0, inField.size(), inField), 0);

            ResetHotKeyState();
            ASSERT_TRUE(LoadHotKeys(path)) << (Boxes.Shown.empty() ? std::string() : Boxes.Shown[0].Text);
            ASSERT_EQ(HotKeyCount(), 3);
            EXPECT_EQ(TrimBlanks(HotKeyAt(2).Description), n <= 100 ? description : RepeatText(letter.utf8, 100));
            EXPECT_EQ(TrimBlanks(HotKeyAt(2).Path), n <= 100 ? file : "/b.bet");
            EXPECT_EQ(TrimBlanks(HotKeyAt(1).Description), "plain");
            EXPECT_EQ(TrimBlanks(HotKeyAt(3).Description), "Caf\xC3\xA9");

            // A path past 100 characters is refused, and the file keeps what it had.
            HotKeyAt(2).Path = "/" + RepeatText(letter.utf8, 100);
            EXPECT_EQ(HotKeyPathFits(HotKeyAt(2).Path), false);
            EXPECT_FALSE(SaveHotKeys(path));
            ASSERT_EQ(Boxes.Shown.size(), 1u);
            EXPECT_NE(Boxes.Shown[0].Text.find("hot key 2 is longer than 100 characters"), std::string::npos) << Boxes.Shown[0].Text;
            Bytes after;
            ASSERT_TRUE(ReadWholeFile(path, 1 << 20, after, error)) << error;
            EXPECT_EQ(after, saved);
        }
    }
}

// The whole texts that the rows' fields cannot hold stand behind the rows. A later save whose
// texts all fit leaves none there to be taken for its rows', and a row that another writer
// (one that knows only the rows' fields) has written again since keeps what it wrote.
TEST_F(HotKeys, WholeTextsBehindTheRowsAreNeverTakenForOthers)
{
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    const std::string japanese = RepeatText("\xE6\x97\xA5", 60);
    HotKeyTable.HotKeys = {Row("A", "/a.bet", japanese), Row("B", "/b.bet", japanese + "!")};
    ASSERT_TRUE(SaveHotKeys(path));

    // Another writer writes row 2 again in its own field.
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, bytes, error)) << error;
    const std::string other = Padded("written elsewhere");
    std::copy(other.begin(), other.end(), bytes.begin() + 2 * HotKeyRecordSize + 101);
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error)) << error;
    ResetHotKeyState();
    ASSERT_TRUE(LoadHotKeys(path));
    ASSERT_EQ(HotKeyCount(), 2);
    EXPECT_EQ(HotKeyAt(1).Description, japanese);
    EXPECT_EQ(HotKeyAt(2).Description, other);

    // Short texts only: the whole texts saved before are not read back for the same rows.
    HotKeyAt(1).Description = japanese.substr(0, 99);   // what the row's field held of it
    ASSERT_TRUE(SaveHotKeys(path));
    ResetHotKeyState();
    ASSERT_TRUE(LoadHotKeys(path));
    EXPECT_EQ(TrimBlanks(HotKeyAt(1).Description), japanese.substr(0, 99));
    EXPECT_TRUE(Boxes.Shown.empty());
}

// A control character inside a text field is a blank; only a file whose structure is damaged
// is refused.
TEST_F(HotKeys, AControlCharacterInATextFieldReadsAsABlank)
{
    HotKeyRow tab = Row("C", "/c\x01.bet", "press\tthe\x7F" "6");
    Bytes bytes = FileOf(" 2", {tab, Row("D", "/d.bet")});
    bytes[2 * 256] = 0;   // the second row's key
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, bytes, error));
    ASSERT_TRUE(LoadHotKeys(path));
    EXPECT_TRUE(Boxes.Shown.empty());
    ASSERT_EQ(HotKeyCount(), 2);
    EXPECT_EQ(HotKeyAt(1).Path, Padded("/c .bet"));
    EXPECT_EQ(HotKeyAt(1).Description, Padded("press the 6"));
    EXPECT_EQ(HotKeyAt(2).Key, " ");
    EXPECT_EQ(FindHotKeyRow('C'), 1);
}

// A refused file is never written over at exit: with no hot keys made it stays as it is; once
// the user makes hot keys it is moved aside first, never over an earlier one.
TEST_F(HotKeys, ARefusedFileIsNeverWrittenOver)
{
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    const Bytes refused = FileOf(" 3", {Row("A", "/a"), Row("B", "/b")});
    std::string error;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ResetHotKeyState();
        ASSERT_TRUE(WriteFileAtomically(path, refused, error));
        Boxes.Shown.clear();
        EXPECT_FALSE(LoadHotKeys(path));
        ASSERT_TRUE(SaveHotKeys(path));
        Bytes back;
        ASSERT_TRUE(ReadWholeFile(path, 1 << 20, back, error));
        EXPECT_EQ(back, refused);
        EXPECT_EQ(Boxes.Shown.size(), 1u);

        Table({"K"});
        ASSERT_TRUE(SaveHotKeys(path));
        const std::string kept = Folder.Slashed() + (run == 1 ? "HotKeys (could not be read).dta" : "HotKeys (could not be read 2).dta");
        ASSERT_TRUE(ReadWholeFile(kept, 1 << 20, back, error)) << error;
        EXPECT_EQ(back, refused);
        ASSERT_EQ(Boxes.Shown.size(), 2u);
        EXPECT_NE(Boxes.Shown[1].Text.find(kept), std::string::npos) << Boxes.Shown[1].Text;
        ResetHotKeyState();
        ASSERT_TRUE(LoadHotKeys(path));
        EXPECT_EQ(Order(), "K");
        // The next exit writes the table's own file as usual.
        ASSERT_TRUE(SaveHotKeys(path));
        EXPECT_EQ(Boxes.Shown.size(), 2u);
    }
}

TEST_F(HotKeys, ABadFileIsRefusedAndTheTableKept)
{
    const std::vector<HotKeyRow> two = {Row("A", "/a"), Row("B", "/b")};
    struct Case { const char* name; Bytes bytes; const char* reason; };
    const Bytes whole = FileOf(" 2", two);
    const Bytes cutShort(whole.begin(), whole.end() - 60);
    // A file with a whole text behind its rows (row 2's description), damaged in its parts:
    // the texts' record after the rows, then each text's row (2 bytes), field (1), length (2).
    const std::string japanese = RepeatText("\xE6\x97\xA5", 40);
    Bytes texts;
    {
        std::string error;
        ASSERT_TRUE(EncodeHotKeyFile({Row("A", "/a"), Row("B", "/b", japanese)}, {}, texts, error)) << error;
        ASSERT_EQ(texts.size(), 5u * 256);
        ASSERT_EQ(std::string(texts.begin() + 3 * 256 + 1, texts.begin() + 3 * 256 + 23), "Kolvarin Hot-Key Texts");
    }
    const auto damaged = [&](std::size_t at, std::initializer_list<std::uint8_t> with) {
        Bytes b = texts;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    const std::size_t stream = 4 * 256;
    const Case cases[] = {
        {"shorter than a header", Bytes(100, ' '), "too short"},
        {"a negative count", FileOf(" -1", two), "row count"},
        {"a count past the grid", FileOf(" 40000", two), "row count"},
        {"more rows counted than held", FileOf(" 3", two), "holds only 2"},
        {"a record cut short", cutShort, "holds only 1"},
        {"whole texts counted past the rows' fields", damaged(3 * 256 + 101, {' ', '5', ' '}), "count of whole texts"},
        {"a whole text of a row the table lacks", damaged(stream, {3, 0}), "names row 3"},
        {"a whole text of no field", damaged(stream + 2, {7}), "text 1 is damaged"},
        {"a whole text running past the file", damaged(stream + 3, {0x90, 0x01}), "runs past the end"},
        {"a whole text that is no UTF-8", damaged(stream + 5, {0xFF}), "text 1 is damaged"},
        {"a whole text longer than its field keeps", damaged(stream + 3, {0xC8, 0x00}), "text 1 is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table({"X", "Y"});
        Boxes.Shown.clear();
        const std::string path = Folder.Slashed() + "Bad.dta";
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(path, c.bytes, error));
        EXPECT_FALSE(LoadHotKeys(path));
        EXPECT_EQ(Order(), "XY");
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_NE(Boxes.Shown[0].Text.find(c.reason), std::string::npos) << Boxes.Shown[0].Text;
        EXPECT_NE(Boxes.Shown[0].Text.find(path), std::string::npos);
    }
}

TEST_F(HotKeys, APathLongerThanItsFieldIsNeverCut)
{
    const std::string path = Folder.Slashed() + "HotKeys.dta";
    Table({"A"});
    ASSERT_TRUE(SaveHotKeys(path));
    Bytes before, after;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, before, error));
    EXPECT_TRUE(HotKeyPathFits(std::string(100, 'p') + "   "));
    HotKeyAt(1).Path = std::string(120, 'p');
    EXPECT_FALSE(HotKeyPathFits(HotKeyAt(1).Path));
    EXPECT_FALSE(SaveHotKeys(path));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_NE(Boxes.Shown[0].Text.find("longer than 100"), std::string::npos);
    ASSERT_TRUE(ReadWholeFile(path, 1 << 20, after, error));
    EXPECT_EQ(after, before);                              // the old file stands
}

TEST_F(HotKeys, AFailedWriteIsReported)
{
    Table({"A"});
    EXPECT_FALSE(SaveHotKeys(Folder.Slashed() + "no/such/folder/HotKeys.dta"));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Title, "Hot-Keys");
}

TEST_F(HotKeys, PressesSelectRowsByTheirModifiers)
{
    Table({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    HotKeyGridState grid;
    PressHotKeyRow(grid, 5, true, false);          // the first Shift-press selects nothing
    EXPECT_EQ(Selected(), "0000000000");
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 5);
    PressHotKeyRow(grid, 3, false, false);
    PressHotKeyRow(grid, 7, true, false);
    EXPECT_EQ(Selected(), "0011111000");
    PressHotKeyRow(grid, 9, true, false);          // the anchor moved to 7
    EXPECT_EQ(Selected(), "0011111110");
    PressHotKeyRow(grid, 2, false, true);          // Ctrl toggles
    EXPECT_EQ(Selected(), "0111111110");
    PressHotKeyRow(grid, 12, false, true);         // Ctrl below the last row: the cursor only
    EXPECT_EQ(Selected(), "0111111110");
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 11);
    PressHotKeyRow(grid, 12, false, false);        // a plain press there deselects every row
    EXPECT_EQ(Selected(), "0000000000");
    PressHotKeyRow(grid, 4, true, true);           // Ctrl+Shift counts as no modifier
    EXPECT_EQ(Selected(), "0001000000");
}

TEST_F(HotKeys, KeysMoveTheCursorAndScrollTheGrid)
{
    HotKeyTable.HotKeys.assign(50, Row("A", "/a"));
    HotKeyGridState grid;
    HotKeyTable.HotKeyCursorRow = 20;
    MoveHotKeyCursorByKey(grid, HotKeyCursorKey::Down);
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 21);
    EXPECT_EQ(grid.Top, 2);
    HotKeyTable.HotKeyCursorRow = 35;
    MoveHotKeyCursorByKey(grid, HotKeyCursorKey::PageDown);   // from the last twenty: the empty row
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 51);
    MoveHotKeyCursorByKey(grid, HotKeyCursorKey::Down);
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 51);
    MoveHotKeyCursorByKey(grid, HotKeyCursorKey::PageUp);
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 31);
    HotKeyTable.HotKeyCursorRow = 15;
    MoveHotKeyCursorByKey(grid, HotKeyCursorKey::PageUp);
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 1);
    EXPECT_EQ(grid.Top, 1);
}

TEST_F(HotKeys, InsertingPuttingInAndTakingOut)
{
    Table({"A", "B", "C", "D", "E"});
    HotKeyGridState grid;
    std::int32_t at = 3;
    InsertHotKey(grid, at, Row("K", "/k.bet"));
    EXPECT_EQ(Order(), "ABKCDE");
    at = 99;
    InsertHotKey(grid, at, Row("L", "/l.bet"));
    EXPECT_EQ(at, 7);
    EXPECT_EQ(Order(), "ABKCDEL");

    Table({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    for (int row : {3, 5, 8}) HotKeyAt(row).Selected = true;
    HotKeyTable.HotKeyCursorRow = 2;
    const std::string text = CutHotKeyRows(grid);
    EXPECT_EQ(Order(), "ABDFGIJ");
    EXPECT_EQ(text, "Ctrl C   /s/C.bet   row C\r\nCtrl E   /s/E.bet   row E\r\nCtrl H   /s/H.bet   row H\r\n");
    PasteHotKeyRows(grid);
    EXPECT_EQ(Order(), "ACEHBDFGIJ");
    EXPECT_EQ(Selected(), "0111000000");
    EXPECT_TRUE(HotKeyEditMenuEnabling(grid).Paste);

    // Copy with nothing selected empties the buffer; Delete leaves the buffer alone.
    for (HotKeyRow& r : HotKeyTable.HotKeys) r.Selected = false;
    EXPECT_EQ(CopyHotKeyRows(grid), "");
    EXPECT_FALSE(HotKeyEditMenuEnabling(grid).Paste);
    EXPECT_FALSE(HotKeyEditMenuEnabling(grid).Cut);
    SelectAllHotKeyRows();
    CutHotKeyRows(grid);
    EXPECT_EQ(HotKeyCount(), 0);
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 1);
    EXPECT_FALSE(HotKeyEditMenuEnabling(grid).SelectAll);
}

TEST_F(HotKeys, DraggingRowsMovesThemInFrontOfTheDropRow)
{
    Table({"1", "2", "3", "4", "5", "6", "7", "8"});
    HotKeyGridState grid;
    HotKeyAt(2).Selected = HotKeyAt(3).Selected = true;
    DropHotKeyRows(grid, 6);
    EXPECT_EQ(Order(), "14523678");
    EXPECT_EQ(Selected(), "00011000");
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 4);

    DropHotKeyRows(grid, 20);                      // below the last row: appended
    EXPECT_EQ(Order(), "14567823");
    EXPECT_EQ(HotKeyTable.HotKeyCursorRow, 7);

    Table({"1", "2", "3", "4", "5", "6", "7", "8"});
    HotKeyAt(2).Selected = HotKeyAt(3).Selected = true;
    DropHotKeyRows(grid, 3);                       // onto one of its own rows: it stays
    EXPECT_EQ(Order(), "12345678");
}

} // namespace
