// Scripts of the older record format: the records framed into lines, the phrase table, the
// replacement step and the rewrite passes.
#include "ScriptTestSupport.h"

#include "autobet/scripts/LegacyPhrases.h"
#include "autobet/scripts/LegacyRecords.h"
#include "autobet/scripts/LegacyRewrite.h"
#include "autobet/scripts/ScriptFiles.h"
#include "core/GameState.h"

namespace {

using Lines = std::vector<std::string>;

// One hand-made 256-byte record: the text blank-padded to 128 characters, the code, and a
// second text field the reader ignores.
std::string Record(const std::string& text, std::int16_t code = 0)
{
    std::string record(LegacyRecordSize, ' ');
    record.replace(0, text.size(), text);
    record[128] = static_cast<char>(code & 0xFF);
    record[129] = static_cast<char>((code >> 8) & 0xFF);
    record.replace(130, 9, "not read!");
    return record;
}

std::string LegacyFile(const std::vector<std::pair<std::string, std::int16_t>>& statements,
                       const std::string& header = "Kolvarin AutoBets, Data Format 5.0")
{
    std::string file = Record(header);
    for (const auto& [text, code] : statements) file += Record(text, code);
    return file;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

Lines Converted(const std::string& file)
{
    Lines lines;
    std::string reason;
    EXPECT_TRUE(ConvertLegacyScript(Bytes(file), lines, reason)) << reason;
    return lines;
}

std::string Translated(std::string text)
{
    std::string reason;
    EXPECT_TRUE(TranslateLegacyText(text, reason)) << reason;
    return text;
}

std::string Replaced(std::string line, int entry)
{
    std::string reason;
    EXPECT_TRUE(ReplaceLegacyPhrase(line, LegacyPhraseEntry(entry), reason)) << reason;
    return line;
}

Lines AfterPass(int pass, Lines block)
{
    RunLegacyRewritePass(pass, block);
    return block;
}

// --- The record format -----------------------------------------------------------------

TEST(LegacyRecords, OnlyTheThreeHeadersExactlyMarkTheFormat)
{
    for (const char* header : {"Pellinorex AutoBets, Data Format 5.0", "Kolvarin AutoBets, Data Format 3.9",
                               "Kolvarin AutoBets, Data Format 5.0"})
        EXPECT_TRUE(IsLegacyScriptFile(Bytes(Record(header)))) << header;
    for (const char* other : {"kolvarin AutoBets, Data Format 5.0", "Kolvarin AutoBets, Data Format 4.0",
                              "Kolvarin AutoBets, Data Form", ""})
        EXPECT_FALSE(IsLegacyScriptFile(Bytes(Record(other)))) << other;
    EXPECT_FALSE(IsLegacyScriptFile(Bytes("Kolvarin AutoBets")));
}

// A first record that carries a maker's header line of a version this program does not know,
// padded as a header record is, marks a record file it cannot read; a text file whose first
// line reads so does not.
TEST(LegacyRecords, AHeaderOfAnUnknownVersionNamesItsFormat)
{
    struct Case {
        const char* name;
        std::string file;
        std::string format;
    };
    const Case cases[] = {
        {"a newer version", Record("Kolvarin AutoBets, Data Format 6.0") + Record("bet 5 on field", 30),
         "Kolvarin AutoBets, Data Format 6.0"},
        {"the other maker's", Record("Pellinorex AutoBets, Data Format 7.2"), "Pellinorex AutoBets, Data Format 7.2"},
        {"a known version run on", Record("Kolvarin AutoBets, Data Format 5.01"), "Kolvarin AutoBets, Data Format 5.01"},
        {"a known version", Record("Kolvarin AutoBets, Data Format 5.0"), ""},
        {"text whose first line reads so", "Kolvarin AutoBets, Data Format 6.0\r\n" + std::string(300, 'x'), ""},
        {"shorter than a record", "Kolvarin AutoBets, Data Format 6.0", ""},
        {"another program's", Record("Other AutoBets, Data Format 6.0"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnknownScriptRecordFormat(Bytes(c.file)), c.format);
        EXPECT_FALSE(!c.format.empty() && IsLegacyScriptFile(Bytes(c.file)));
    }
}

// Text or records, told by the file's structure: a text file ends its last line with a line
// break (the program ends every line with CR LF), a record file ends inside its last record,
// with the padding of its fields or where a record was cut short. So a script whose first
// line starts with a header line, however it runs on, is text; a file of records as the older
// program wrote them still converts, and one of an unknown version is still refused.
TEST(LegacyRecords, TextAndRecordFilesAreToldApartByTheirStructure)
{
    enum Kind { Text, Records, Refused };
    struct Case {
        const char* Name;
        std::string File;
        Kind Expected;
        Lines Read;   // the lines, for text and records
    };
    const std::string k39 = "Kolvarin AutoBets, Data Format 3.9";
    const std::string pastField = k39 + std::string(110, 'x');         // runs on past the header field
    const std::string padded = k39 + std::string(94, ' ');             // exactly a header field
    std::string cut = LegacyFile({{"place 6 has won 2", 1}}) + "place 8 has won 3";   // a record cut short
    std::string zeros = LegacyFile({{"place 6 stays", 99}});
    std::fill(zeros.begin() + 34, zeros.begin() + 128, '\0');
    const Case cases[] = {
        {"a first line past the header field", pastField + "\r\n" + std::string(200, 'y') + "\r\n", Text,
         {pastField, std::string(200, 'y')}},
        {"a first line of exactly a header field", padded + "\r\nbet 5 on field\r\n", Text, {padded, "bet 5 on field"}},
        {"blank padding, then more", padded + "bet 5 on field\r\nplace 6\r\n", Text, {padded + "bet 5 on field", "place 6"}},
        {"one long line", padded + std::string(300, ' ') + "\r\n", Text, {padded + std::string(300, ' ')}},
        {"an unknown version's header line",
         "Kolvarin AutoBets, Data Format 6.0" + std::string(94, ' ') + "\r\n" + std::string(200, 'y') + "\r\n", Text,
         {"Kolvarin AutoBets, Data Format 6.0" + std::string(94, ' '), std::string(200, 'y')}},
        {"line feeds alone", padded + "\n" + std::string(200, 'y') + "\n", Text, {padded, std::string(200, 'y')}},
        {"records", LegacyFile({{"place 6 has won 2", 1}, {"place 8 has won 3", 20}}, k39), Records,
         {"Place6 wins = 2", "Place8 wins = 3 and", " EndIf"}},
        {"records padded with zeros", zeros, Records, {"place 6 stays"}},
        {"records, the last cut short", cut, Records, {"Place6 wins = 2", "Place8 wins = 3", " EndIf"}},
        {"records of an unknown version", Record("Kolvarin AutoBets, Data Format 6.0") + Record("bet 5 on field", 30),
         Refused, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Lines lines;
        std::string reason;
        const bool read = ScriptFileLines(Bytes(c.File), lines, reason);
        EXPECT_EQ(IsLegacyScriptFile(Bytes(c.File)), c.Expected == Records);
        EXPECT_EQ(UnknownScriptRecordFormat(Bytes(c.File)).empty(), c.Expected != Refused);
        EXPECT_EQ(read, c.Expected != Refused) << reason;
        EXPECT_EQ(lines, c.Read);
    }
}

TEST(LegacyRecords, ABlockOpenedByCodeOneClosesAfterTheLastRecord)
{
    EXPECT_EQ(Converted(LegacyFile({{"place 6 has won 2", 1}, {"place 8 has won 3", 20}})),
              (Lines{"Place6 wins = 2", "Place8 wins = 3 and", " EndIf"}));
}

TEST(LegacyRecords, CodeThirteenOnlyClosesTheBlock)
{
    EXPECT_EQ(Converted(LegacyFile({{"place 6 has won 2", 1}, {"anything", 13}})), (Lines{"Place6 wins = 2", " EndIf"}));
    // A new block closes the open one first.
    EXPECT_EQ(Converted(LegacyFile({{"place 6 has won 2", 1}, {"place 8 has won 2", 2}, {"", 13}})),
              (Lines{"Place6 wins = 2", " EndIf", "Place8 wins = 2", " EndIf"}));
}

TEST(LegacyRecords, AMessageKeepsOnlyItsOuterQuotes)
{
    EXPECT_EQ(Converted(LegacyFile({{"   Press \"this\" now   ", 90}})), Lines{" :\"Press 'this' now\":"});
}

TEST(LegacyRecords, CodeNinetyNineIsTakenAsItStands)
{
    EXPECT_EQ(Converted(LegacyFile({{"  place 6 STAYS   ", 99}})), Lines{"  place 6 STAYS"});
    EXPECT_EQ(Converted(LegacyFile({{"bankroll", 30}})), Lines{"bankroll :"});
}

TEST(LegacyRecords, EmptyRecordsArePassedOverAndAPartialLastRecordIsRead)
{
    std::string file = LegacyFile({{"place 6 has won 2", 0}});
    std::string empty = Record("place 8", 1);
    empty[0] = '\0';
    file += empty;
    file += "place 9 has won 1";                    // cut off before its code
    EXPECT_EQ(Converted(file), (Lines{"Place6 wins = 2", "Place9 wins = 1"}));

    const std::vector<LegacyRecord> records = ReadLegacyRecords(Bytes(file + std::string(111, ' ') + "\x01"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Code, 1);                  // the code's low byte alone
    EXPECT_EQ(ReadLegacyRecords(Bytes(LegacyFile({{"x", -2}})))[0].Code, -2);
}

TEST(LegacyRecords, SingleByteCharactersBecomeUtf8)
{
    const std::vector<LegacyRecord> records = ReadLegacyRecords(Bytes(LegacyFile({{"caf\xE9", 99}})));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Text.substr(0, 5), "caf\xC3\xA9");
}

class LegacyFiles : public ScriptTest {};

// A converted script is saved as text and must read back as the same lines: a line break
// stored inside a field must not split its line, and a first line that is one of the headers
// (a converted statement can be) must not make the saved file pass for one of records.
TEST_F(LegacyFiles, AConvertedScriptSavedAsTextReadsBackAsTheSameLines)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<std::string, std::int16_t>> Records;
        Lines Converted;
    };
    const Case cases[] = {
        {"line breaks inside fields", {{"place 6\rstays", 99}, {"place 8\nstays\r\n", 99}}, {"place 6 stays", "place 8 stays"}},
        {"a header as the first line", {{"Kolvarin AutoBets, Data Format 3.9", 99}, {"place 6 stays", 99}},
         {"Kolvarin AutoBets, Data Format 3.9", "place 6 stays"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(OpenAutoBets(2, Write("old.bet", LegacyFile(c.Records))), -1);
        EXPECT_EQ(SeatTexts(2), c.Converted);
        AutoBet.AutoBetFileNames[2] = PathOf("saved.bet");
        ASSERT_TRUE(SaveAutoBets(2));
        ASSERT_EQ(OpenAutoBets(2, AutoBet.AutoBetFileNames[2]), -1);
        EXPECT_EQ(SeatTexts(2), c.Converted);
    }
}

// A plain-text script whose first line starts like a header and runs on past the header
// record's text field is text: it opens with every line, and saving it keeps them.
TEST_F(LegacyFiles, AFirstLineThatOnlyStartsLikeAHeaderIsReadAsPlainText)
{
    const std::string first = "Kolvarin AutoBets, Data Format 5.0 :\"" + std::string(120, 'x') + "\":";
    for (const std::string& text : {first + "\r\n place 6\r\n", first, "Kolvarin AutoBets, Data Format 3.9" + std::string(90, ' ') + "y\r\nz\r\n"}) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_FALSE(IsLegacyScriptFile(Bytes(text)));
        ASSERT_EQ(OpenAutoBets(1, Write("text.bet", text)), -1);
        EXPECT_EQ(AutoBet.ScriptLines[1][1].Text, PlainTextLines(Bytes(text))[0]);
        EXPECT_EQ(LineCount(AutoBet.ScriptLines[1]), static_cast<int>(PlainTextLines(Bytes(text)).size()));
    }
    // Padding of blanks, or of the byte 0, to the end of the field is the header record's.
    EXPECT_TRUE(IsLegacyScriptFile(Bytes(LegacyFile({{"place 6 stays", 99}}))));
    std::string zeros = LegacyFile({{"place 6 stays", 99}});
    std::fill(zeros.begin() + 34, zeros.begin() + 128, '\0');
    EXPECT_TRUE(IsLegacyScriptFile(Bytes(zeros)));
}

// A script the program saved as text reads back as that text, whatever its first line: one
// that starts with a header line and runs on past the header field, or fills the field with
// blank padding, is saved, told as saved, and opens as it was.
TEST_F(LegacyFiles, AScriptSavedAsTextOpensAsThatText)
{
    const std::string k39 = "Kolvarin AutoBets, Data Format 3.9";
    const Lines scripts[] = {
        {k39 + std::string(110, 'x'), "place 6", std::string(200, 'y')},
        {k39 + std::string(94, ' '), "bet 5 on field"},
        {k39 + std::string(94, ' ') + "bet 5 on field", "place 6"},
        {k39 + std::string(400, ' ')},
        {"Pellinorex AutoBets, Data Format 5.0" + std::string(92, ' ') + "x", std::string(300, 'y')},
        {"Kolvarin AutoBets, Data Format 6.0" + std::string(94, ' '), std::string(300, 'y')},
    };
    for (const Lines& script : scripts) {
        SCOPED_TRACE(script[0].substr(0, 40) + "... (" + std::to_string(script[0].size()) + " characters)");
        AutoBet.ScriptLines[2] = ScriptTextOf(script);
        AutoBet.AutoBetFileNames[2] = PathOf("saved.bet");
        std::string reason;
        ASSERT_TRUE(SaveAutoBets(2, &reason)) << reason;
        AutoBet.ScriptLines[2] = ScriptTextOf({"something else"});
        EXPECT_EQ(OpenAutoBets(2, PathOf("saved.bet"), &reason), -1) << reason;
        EXPECT_EQ(SeatTexts(2), script);
    }
}

TEST_F(LegacyFiles, AHeaderDifferingOnlyInCaseIsReadAsPlainText)
{
    const std::string path = Write("old.bet", Record("kolvarin AutoBets, Data Format 5.0") + "\r\nsecond\r\n");
    ASSERT_EQ(OpenAutoBets(1, path), -1);
    ASSERT_EQ(LineCount(AutoBet.ScriptLines[1]), 2);
    EXPECT_TRUE(AutoBet.ScriptLines[1][1].Text.starts_with("kolvarin AutoBets, Data Format 5.0"));
}

TEST_F(LegacyFiles, AFileThatCannotBeConvertedIsRefusedWhole)
{
    ShowSeat(2, {"keep"});
    AutoBet.AutoBetFileNames[2] = "/kept.bet";
    const std::string path = Write("bad.bet", LegacyFile({{"place 6 has won 2", 0}, {"highest of place 6 is over 5", 1}}));
    std::string reason;
    EXPECT_EQ(OpenAutoBets(2, path, &reason), 0);
    EXPECT_NE(reason.find("Statement 2"), std::string::npos) << reason;
    EXPECT_NE(Game.LastErrorText.find("occurred, at: OpenAutoBets"), std::string::npos);
    EXPECT_EQ(SeatTexts(2), Lines{"keep"});
    EXPECT_EQ(EditorTexts(), Lines{"keep"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], "/kept.bet");

    // A name test without a CheckStack before its quoted text is refused too.
    Lines lines;
    EXPECT_FALSE(ConvertLegacyScript(Bytes(LegacyFile({{"when place 6 is named \"chip stack\"", 0}})), lines, reason));
}

TEST_F(LegacyFiles, PastedLegacyLinesLeaveTheScriptAroundThemAlone)
{
    ShowSeat(3, {"Show Message \"How much?\"", ""});
    AutoBetEditor.EditorView.SelStartY = AutoBetEditor.EditorView.SelEndY = 2;
    AutoBetEditor.PasteFromFileMode = -1;
    ASSERT_EQ(OpenAutoBets(3, Write("in.bet", LegacyFile({{"get input and bet it", 0}}))), -1);
    AutoBetEditor.PasteFromFileMode = 0;
    EXPECT_EQ(EditorTexts(), (Lines{"Show Message \"How much?\"", "Bet input()"}));
}

// --- The phrase table and the replacement step -----------------------------------------

TEST(LegacyPhrases, NoPhraseContainsAnEarlierOneAndEachIsLowerCase)
{
    const auto& table = LegacyPhraseTable();
    ASSERT_EQ(table.size(), 394u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string_view phrase = table[i].Search;
        ASSERT_FALSE(phrase.empty()) << i + 1;
        for (char c : phrase) EXPECT_FALSE(c >= 'A' && c <= 'Z') << "entry " << i + 1;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(phrase.find(table[j].Search), std::string_view::npos)
                << "entry " << i + 1 << " \"" << phrase << "\" holds entry " << j + 1 << " \"" << table[j].Search << "\"";
    }
    EXPECT_EQ(LegacyPhraseEntry(52).Search, "6 odds");
    EXPECT_EQ(LegacyPhraseEntry(64).Search, "place 6");
    EXPECT_EQ(LegacyPhraseEntry(136).Replacement, "GoTo");
    EXPECT_EQ(LegacyPhraseEntry(190).Search, "6-6");
    EXPECT_EQ(LegacyPhraseEntry(345).Replacement, "Sum(bets)");
    EXPECT_EQ(LegacyPhraseEntry(394).Search, " flag ");
}

struct TranslationCase {
    const char* Name;
    const char* Text;        // the record's text with its one appended blank
    const char* Expected;
};

class LegacyTranslation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(LegacyTranslation, TurnsTheOldWordsIntoTheNew)
{
    EXPECT_EQ(Translated(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LegacyTranslation,
    ::testing::Values(
        TranslationCase{"CountOfAGroup", "total place bets number more than 5 ", "Count(Place bets) is more than 5 "},
        TranslationCase{"OddsBeforePlace", "place 6 odds 10 ", "place Odds6 10 "},
        TranslationCase{"ProtectedRoll", "last roll was 7 ", "Last roll was 7 "},
        TranslationCase{"CapitalsStillMatch", "Place 6 ", "Place6 "},
        TranslationCase{"AndWhenBecomesAComment", "x and when y ", "x and 'and when y "},
        TranslationCase{"HaveWonEachBeforeHaveWon", "they have won each ", "they win "},
        TranslationCase{"QuotedTextIsLeftAlone", "go to start \"go to x\" ", "GoTo start \"go to x\" "},
        TranslationCase{"RefClosesBeforeTheNextWord", "add 5 to chip stack ref #3 now ", "add 5 to CheckStack(CheckStack3) now "},
        TranslationCase{"HighestClosesAtTo", "bet highest of place 6 to 10 ", "bet Highest(Place6) to 10 "},
        TranslationCase{"DiePairs", "number 7 (3-4) or (4-3) ", "any(3.4, 4.3) "},
        TranslationCase{"FillerWordsGo", "x 5 times each roll ", "x 5 "}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LegacyPhrases, InnerQuotesAreRepairedBeforeTheQuotedPhrasesMatch)
{
    std::string line = "decided \"for\" or \"against\"";
    line = Replaced(line, 137);
    EXPECT_EQ(line, "decided \"for' or 'against\"");
    line = Replaced(line, 138);
    EXPECT_EQ(Replaced(line, 139), "decided FOR or AGAINST");
}

TEST(LegacyPhrases, FollowUpsLookOnlyBeforeTheQuotedText)
{
    std::string line = "bet highest of place6 \"bet on it\"";
    std::string reason;
    EXPECT_FALSE(ReplaceLegacyPhrase(line, LegacyPhraseEntry(121), reason));
    EXPECT_NE(reason.find("Highest"), std::string::npos);
    EXPECT_EQ(Replaced("show ref #3\"a b\"", 18), "show(CheckStack3)\"a b\"");
    EXPECT_EQ(Replaced("show ref #3", 18), "show(CheckStack3)");
}

TEST(LegacyPhrases, TheNameTestBlanksTheLineUpToItsCheckStack)
{
    EXPECT_EQ(Translated("when chip stack 4 is named \"Press\" "), "     CheckStackName 4 = \"Press\" ");
}

// --- The rewrite passes ----------------------------------------------------------------

TEST(LegacyRewrite, DiceComparisonsPutTheDiceFirst)
{
    EXPECT_EQ(AfterPass(1, {"   3.4 = dice total Then"}), Lines{"   dice combo = 3.4  Then"});
    EXPECT_EQ(AfterPass(1, {"7 = dice total"}), Lines{"dice total = 7 "});
    EXPECT_EQ(AfterPass(1, {"Die1 Face5 = dice total"}), Lines{"Die1 = 5"});
    EXPECT_EQ(AfterPass(2, {"Die2 Face3 <> dice total"}), Lines{"Die2 <> 3"});
    EXPECT_EQ(AfterPass(2, {"any(2, 3, 12) <> dice total"}), Lines{"dice total <> all(2, 3, 12) "});
    EXPECT_EQ(AfterPass(1, {"' 7 = dice total"}), Lines{"' 7 = dice total"});
}

TEST(LegacyRewrite, RollCountsGetTheirOperatorAndPrefix)
{
    Lines lines;
    std::string reason;
    ASSERT_TRUE(ConvertLegacyRecords({{"a 7 has rolled in the last 5 rolls", 0}}, lines, reason)) << reason;
    EXPECT_EQ(lines, Lines{"# of rolls since 7 <=  5"});
    EXPECT_EQ(AfterPass(5, {"any(2, 3) *3 5"}), Lines{"sum(# of rolls 2,# of rolls  3) >  5"});
    EXPECT_EQ(AfterPass(4, {"  any(4, 10) *2 9"}), Lines{"  all(# of rolls since 4,# of rolls since  10) >  9"});
}

TEST(LegacyRewrite, EndIfClimbsAboveCommentsAndMessages)
{
    EXPECT_EQ(AfterPass(9, {"x = 1", "' note", " :\"hi\":", " EndIf"}), (Lines{"x = 1", " EndIf", "' note", " :\"hi\":"}));
}

TEST(LegacyRewrite, OutputRoundAndInput)
{
    EXPECT_EQ(AfterPass(10, {"Output to file x :", "Output to file y new line :", "output to file z"}),
              (Lines{"Output to file x & tab :", "Output to file y new line :", "output to file z & tab"}));
    EXPECT_EQ(AfterPass(11, {"  round place6 up to the nearest 5 :"}), Lines{"  Round up to the nearest 5 on place6 :"});
    EXPECT_EQ(AfterPass(12, {"Show Message \"How much?\" :", "Bet input()"}), (Lines{"Bet input( \"How much?\" & cr", ")"}));
    EXPECT_EQ(AfterPass(12, {"Show Message \"Bet\";", "bet input(5)"}), (Lines{"Bet input( \"Bet\" &", "5)"}));
}

TEST(LegacyRewrite, AMessageRunBecomesOneStatement)
{
    EXPECT_EQ(AfterPass(13, {"Show Message \"one\"", "Show Message \"two\" :", "Show Message \"three\""}),
              (Lines{"Show Message \"one\" & cr &", "\"two\" & cr &", "\"three\""}));
    EXPECT_EQ(AfterPass(14, {"yes/no question \"a\";", "yes/no question \"b\""}), (Lines{"yes/no question \"a\" &", "\"b\""}));
}

TEST(LegacyRewrite, HighestOfTwoBetsJoinsOnlyWhenTheTestsAgree)
{
    EXPECT_EQ(AfterPass(15, {"If Highest(Place6) > 5", "If Highest(Place8) > 5", "If Highest(Place9) > 5 "}),
              Lines{"If Highest(Place6,Place8,Place9) > 5 "});
    const Lines differ{"If Highest(Place6) > 5", "If Highest(Place8) > 6"};
    EXPECT_EQ(AfterPass(15, differ), differ);
    EXPECT_EQ(AfterPass(16, {"x Lowest(a) = 1", "x Lowest(b) = 1"}), Lines{"x Lowest(a,b) = 1"});
}

TEST(LegacyRewrite, BlockWordsTrimTheLineAboveThem)
{
    EXPECT_EQ(AfterPass(18, {"If x = 1 and", "' a comment", "Then"}), (Lines{"If x = 1 ", "' a comment", "Then"}));
    EXPECT_EQ(AfterPass(19, {"If x = 1 and", "or y = 2"}), (Lines{"If x = 1 ", "or y = 2"}));
    EXPECT_EQ(AfterPass(20, {"x = 1 :", " EndIf"}), (Lines{"x = 1 ", " EndIf"}));
    EXPECT_EQ(AfterPass(21, {" :\"msg\":", "If y"}), (Lines{" :\"msg\":", "If y"}));
}

TEST(LegacyRewrite, UnsupportedStatementsBecomeComments)
{
    EXPECT_EQ(AfterPass(23, {"reset all flags", "close file", "x = 1", "' reset "}),
              (Lines{"'Reset 'all flags", "'Close file", "x = 1", "' reset "}));
}

}  // namespace
