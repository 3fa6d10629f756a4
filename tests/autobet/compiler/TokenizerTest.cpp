/*
 * Runs the tokeniser on short scripts and compares what it leaves behind: token records, quoted
 * texts, the message and the error span. Most tests go through Tokens(), which stores the lines
 * for seat 3, empties the output lists, runs the tokeniser and renders the records as text.
 * Calling the same entry point with seat 0 vets a player's name instead, which goes in and comes
 * back through the name argument.
 */
#include "autobet/compiler/Tokenizer.h"

#include "CompilerTestSupport.h"

namespace {

class TokenizerTest : public CompilerTest {
protected:
    // Tokenises seat 3 alone; returns the records from record 1.
    std::string Tokens(const std::vector<std::string>& lines)
    {
        SetScript(3, lines);
        // Both lists keep a blank entry at index 0, so real records and texts count from 1.
        // Resetting them here lets one test call Tokens() again without the previous script's
        // entries.
        AutoBet.ScriptTokens.assign(1, TokenRecord{});
        AutoBet.ScriptStrings.assign(1, StringEntry{});
        span = {};
        std::string name;
        TokenizeScript(3, span, name);
        return RecordsText(AutoBet.ScriptTokens);
    }
    // A member and not a local, because Tokens() returns the records alone and the error tests
    // read the span afterwards.
    CompileErrorSpan span;
};

TEST_F(TokenizerTest, WorkedShapeOfAnIfLine)
{
    EXPECT_EQ(Tokens({"' comment", "", "If bankroll > 100 Then bet 5 on passline"}),
              "-3:3 103:0 1:0 103:2 -11:1301 53:0 -31:100 103:18 9:0 103:22 -61:481 -31:5 50:0 -11:43 104:0");
    // Three lines were read, so the index stands one past them.
    EXPECT_EQ(AutoBet.SourceLineIndex, 4);
}

// Name becomes the end of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores. Records is the full expected text from record 1.
struct ShapeCase {
    const char* Name;
    std::vector<std::string> Lines;
    const char* Records;
};

class TokenizerShapes : public TokenizerTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TokenizerShapes, GiveTheirRecords) { EXPECT_EQ(Tokens(GetParam().Lines), GetParam().Records); }

// A marker is 100 plus the line number, with a column behind it: in the colon case the colon is at
// column 18 and the next statement's marker is 101:19. A second line with a plain statement gets
// no marker of its own. The closing record is one past the last line, so no lines end at 101 and
// three lines without statements at 104. In the percent case 50% turns into 50, operator 61 and
// 0.01, and the word of adds another 61 before the bankroll.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizerShapes,
    ::testing::Values(
        ShapeCase{"EmptyScript", {}, "-3:3 101:0"},
        ShapeCase{"OnlyCommentsAndBlanks", {"' a", "   ", ""}, "-3:3 104:0"},
        ShapeCase{"TwoLinesOneStatement", {"bet 5 on passline", "bet 5 on field"},
                  "-3:3 101:0 -61:481 -31:5 50:0 -11:43 -61:481 -31:5 50:0 -11:49 103:0"},
        ShapeCase{"ColonSplitsAndKeepsItsColumn", {"bet 5 on passline : bet 5 on field"},
                  "-3:3 101:0 -61:481 -31:5 50:0 -11:43 101:19 -61:481 -31:5 50:0 -11:49 102:0"},
        ShapeCase{"ThenColonGivesTwoMarkers", {"If 1 Then : pass the dice"},
                  "-3:3 101:0 1:0 101:2 -31:1 101:5 9:0 101:9 101:11 -61:118 102:0"},
        ShapeCase{"GotoKeepsTheNextLine", {"GoTo 10", "pass the dice"}, "-3:3 101:0 14:0 -31:10 -61:118 103:0"},
        ShapeCase{"ApostropheInsideQuotesIsText", {"show message \"it's\" ' note"},
                  "-3:3 101:0 -61:210 -51:1 102:0"},
        ShapeCase{"EmptyQuotesAreS0", {"show message \"\""}, "-3:3 101:0 -61:210 -51:0 102:0"},
        ShapeCase{"DropsComeLast", {"pass the dice : the bankroll"}, "-3:3 101:0 -61:118 101:15 -11:1301 102:0"},
        ShapeCase{"ChainedNumberOfRolls", {"the number of rolls since the point is established"},
                  "-3:3 101:0 -11:2501 -11:3710 102:0"},
        ShapeCase{"PercentOfBankroll", {"bet 50% of the bankroll on the field"},
                  "-3:3 101:0 -61:481 -31:50 61:0 -31:0.01 61:0 -11:1301 50:0 -11:49 102:0"},
        ShapeCase{"StopAutorollSlash", {"stop autoroll/hyperdrive"}, "-3:3 101:0 -61:115 102:0"},
        ShapeCase{"NewSessionItemsEitherOrder",
                  {"start new session (preserve css, dice roll file)", "start new session (preserve dice roll file, css)"},
                  "-3:3 101:0 -61:103 -61:103 103:0"},
        ShapeCase{"CheckStackForms", {"checkstack5 cs5 cs name5 cs5.amount"},
                  "-3:3 101:0 -11:105 -11:105 -11:805 -11:105 102:0"},
        ShapeCase{"CsnWithSpaceIsTheFunction", {"csn 5"}, "-3:3 101:0 -1:800 -31:5 102:0"},
        ShapeCase{"NumberWords", {"two twice yes no true false all rolls"},
                  "-3:3 101:0 -11:56 -31:2 -31:6 -31:7 -31:-1 -31:0 -31:0 102:0"},
        ShapeCase{"ScopesAllHandsIsCurrentSession", {"all hands current session"}, "-3:3 101:0 -14:3 -14:3 102:0"},
        ShapeCase{"Hours", {"hours rolls per hour"}, "-3:3 101:0 -11:1200 -11:3603 102:0"},
        ShapeCase{"InputWithEmptyBrackets", {"bankroll = input()"},
                  "-3:3 101:0 -11:1301 50:0 -1:125 20:0 -51:0 21:0 102:0"},
        ShapeCase{"PointDecidedAgainst", {"if the point is decided against 6 then"},
                  "-3:3 101:0 1:0 101:2 -11:3500 50:0 -31:0 71:0 -11:3510 50:0 -31:7 71:0 -11:3502 50:0 -31:6 101:34 "
                  "9:0 102:0"},
        ShapeCase{"PlayerNameInAnyCase", {"bankroll ANN"}, "-3:3 101:0 -11:1301 -13:3 102:0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TokenizerTest, QuotedTextsKeepTheirCaseAndNumbering)
{
    // The empty text takes no entry of its own but refers to entry 0, so three messages leave the
    // blank entry plus two texts and b gets number 2.
    Tokens({"show message \"Hello There\"", "show message \"\"", "show message \"b\""});
    ASSERT_EQ(AutoBet.ScriptStrings.size(), 3u);
    EXPECT_EQ(AutoBet.ScriptStrings[1].Text, "Hello There");
    EXPECT_EQ(AutoBet.ScriptStrings[2].Text, "b");
    EXPECT_EQ(AutoBet.ScriptStrings[1].Position, 0);
}

TEST_F(TokenizerTest, UnclosedQuoteRunsToTheEndOfTheLine)
{
    Tokens({"show message \"it's ' all text"});
    // Once a quote is open, the apostrophe is part of the text and starts no comment. The size is
    // asserted first because the next line indexes entry 1.
    ASSERT_EQ(AutoBet.ScriptStrings.size(), 2u);
    EXPECT_EQ(AutoBet.ScriptStrings[1].Text, "it's ' all text");
}

struct ErrorCase {
    const char* Name;
    const char* Line;
    const char* Message;
};

class TokenizerErrors : public TokenizerTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TokenizerErrors, NameTheLineAndTheWord)
{
    Tokens({"bet 5 on field", GetParam().Line});
    EXPECT_EQ(Visible(Messages.MessageText), GetParam().Message);
    EXPECT_EQ(Messages.MessageFlags, 1);
    EXPECT_EQ(Messages.MessageHelpId, 0);
    // The line alone: no end line and no columns (Check Script selects the whole line).
    EXPECT_EQ(span.FirstLine, 2);
    EXPECT_EQ(span.LastLine, 0);
    EXPECT_EQ(span.FirstColumn, 0);
    EXPECT_EQ(span.LastColumn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, TokenizerErrors,
    ::testing::Values(
        ErrorCase{"Misspelt", "bet 5 on feild", "Unknown or misplaced element:||feild|"},
        ErrorCase{"PlayerName", "bankroll playername",
                  "Unknown player||Please enter actual name of player or refer to player's position such as player1, "
                  "player2, etc."},
        ErrorCase{"Session", "bankroll session", "Please specify:||current session, last session, or all sessions."},
        ErrorCase{"Hand", "bankroll hand", "Please specify:||current hand, last hand, or all hands."}),
    [](const auto& info) { return std::string(info.param.Name); });

struct VetCase {
    const char* Name;
    bool Accepted;
};

class PlayerNameVetting : public CompilerTest, public ::testing::WithParamInterface<VetCase> {};

TEST_P(PlayerNameVetting, RefusesWordsOfTheLanguage)
{
    // A marker text: if it is still there after an accepted name, vetting has left the message
    // alone.
    Messages.MessageText = "before";
    std::string name = GetParam().Name;
    CompileErrorSpan span;
    // Seat 0 has no script to read here; it selects the vetting of the name.
    TokenizeScript(0, span, name);
    // A refused name is no compile error. The refusal shows in the replaced name and the message,
    // while the span stays clear in both outcomes.
    EXPECT_FALSE(span.Failed());
    if (GetParam().Accepted) {
        EXPECT_EQ(name, GetParam().Name);
        EXPECT_EQ(Messages.MessageText, "before");
    } else {
        EXPECT_EQ(name, ">>>reserved word<<<");
        EXPECT_EQ(Messages.MessageFlags, 585);
    }
}

// A blank inside a name is accepted, as in Bob Smith. Hourglass is refused although hour is just
// the start of the word. These cases carry no name generator, since names with blanks or quotes
// can't be test names, so the tests are numbered.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNameVetting,
                         ::testing::Values(VetCase{"Mary", true}, VetCase{"Bob Smith", true},
                                           VetCase{"Mary-Ann", false}, VetCase{"Hourglass", false},
                                           VetCase{"42", false}, VetCase{"O'Neil", false},
                                           VetCase{"Big \"Al\"", false}, VetCase{"The Shooter", false}));

TEST_F(CompilerTest, VettingMessagesAreExact)
{
    std::string name = "Mary-Ann";
    EXPECT_FALSE(VetPlayerName(name));
    EXPECT_EQ(Visible(Messages.MessageText),
              "Unfortunately, \"Mary-Ann\" contains a word, phrase, or symbol used in auto-betting and therefore can't "
              "be used as a player's name.||Please enter a different name.||");
    // A name of digits alone has its own message, which doesn't repeat the name.
    name = "007";
    EXPECT_FALSE(VetPlayerName(name));
    EXPECT_EQ(Visible(Messages.MessageText),
              "Unfortunately, a player's name can't be all numeric because it would cause confusion in "
              "auto-betting.||Please enter a different name.||");
}

}  // namespace
