// The syntax pick-lists' rows and the text a picked row gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "autobet/scripts/SyntaxLists.h"
#include "game/StateReset.h"

namespace {

// Checks the rows that SyntaxListRows gives for each pick-list and what SyntaxRowText turns a
// picked row into. SyntaxRowKindOf sorts the rows into items, templates and the others, such as
// headings and dashed rules, which give no text. Rows are compared whole, trailing blank included,
// because that blank is part of the text an item gives.
class SyntaxLists : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    static std::vector<std::string> Rows(SyntaxList list) { return SyntaxListRows(list); }
    static bool Has(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST_F(SyntaxLists, EachListHasItsRowsAndFirstRow)
{
    const struct {
        SyntaxList List;
        std::size_t Count;
        const char* First;
    } lists[] = {{SyntaxList::Logic, 19, "If "},          {SyntaxList::Variables, 221, "Initializing script "},
                 {SyntaxList::Modifiers, 65, "playerX "}, {SyntaxList::Functions, 26, "Highest() "},
                 {SyntaxList::Actions, 46, "Bet X on Y "}};
    for (const auto& list : lists) {
        const auto rows = Rows(list.List);
        // An assertion and not an expectation, since rows[0] below needs a list that is not empty;
        // a wrong count ends the test at that list.
        ASSERT_EQ(rows.size(), list.Count) << list.First;
        EXPECT_EQ(rows[0], list.First);
    }
}

TEST_F(SyntaxLists, RowsStandWhereTheyBelong)
{
    // Positions count from 0, so the last of the 221 variables is 220 and the last of the 65
    // modifiers is 64. A row added or removed shifts all those after it, which is why rows far
    // down the list are checked.
    const auto variables = Rows(SyntaxList::Variables);
    EXPECT_EQ(variables[69], std::string(61, '-'));
    EXPECT_EQ(variables[73], std::string(61, '-'));
    EXPECT_EQ(variables[68], "AutoPass the Dice ");
    EXPECT_EQ(variables[88], "Lay4 ");
    // From "Lay4 " at 88 to here leaves five rows between, room for 5, 6, 8, 9 and 10 but not for
    // a 7.
    EXPECT_EQ(variables[94], "Lay() ");
    EXPECT_EQ(variables[182], "Two ");
    EXPECT_EQ(variables[187], "Craps ");
    EXPECT_EQ(variables[202], "Hop bets ");
    EXPECT_EQ(variables[203], "Hop13");
    EXPECT_EQ(variables[219], "Hop55");
    EXPECT_EQ(variables[220], "Hop() ");
    // The trailing blank matters here: without it the search would miss the row even if the list
    // held it.
    EXPECT_FALSE(Has(variables, "Lay7 "));
    EXPECT_FALSE(Has(variables, "Hard5 "));
    EXPECT_FALSE(Has(variables, "Hard9 "));
    const auto modifiers = Rows(SyntaxList::Modifiers);
    EXPECT_EQ(modifiers[15], "        Bets");
    EXPECT_EQ(modifiers[64], "total <def> ");
    EXPECT_EQ(Rows(SyntaxList::Actions)[22], "Play sound \"filename.wav\" ");
    EXPECT_EQ(Rows(SyntaxList::Actions)[28], "Playback dice roll file \"filename.rol\" from roll # X ");
    EXPECT_EQ(Rows(SyntaxList::Logic)[7], std::string(47, '-'));
    EXPECT_EQ(Rows(SyntaxList::Functions)[14], std::string(47, '-'));
}

TEST_F(SyntaxLists, OnlyTheListedItemsGoWithoutATrailingBlank)
{
    const std::vector<std::string> bare{"New shooter", "# of hands completed", "AllSmall", "AllTall", "MakeAll", "4RollsNo7",
                                        "Point7", "7Point7", "Name CheckStackX as Y", "If/Then/EndIf", "If/Then/Else/EndIf"};
    for (SyntaxList list : SyntaxListFillOrder)
        for (const std::string& row : Rows(list)) {
            // Headings and rules are passed over, as the blank only matters in rows that give
            // text.
            if (SyntaxRowKindOf(list, row) != SyntaxRowKind::Item && SyntaxRowKindOf(list, row) != SyntaxRowKind::Template) continue;
            // Five characters means Hop and two digits, as in "Hop13"; "Hop() " has six and so
            // must end in a blank like other items.
            const bool hop = row.size() == 5 && row.starts_with("Hop");
            if (hop || Has(bare, row))
                EXPECT_NE(row.back(), ' ') << row;
            else
                EXPECT_EQ(row.back(), ' ') << row;
        }
}

TEST_F(SyntaxLists, PickedTextByKindOfRow)
{
    EXPECT_EQ(SyntaxRowText(SyntaxList::Variables, "Hop13"), "Hop13");
    EXPECT_EQ(SyntaxRowText(SyntaxList::Variables, "Midway "), "Midway ");
    // 55 dashes, not the 61 of the rules checked above: a rule is known by its dashes and not by
    // one fixed length.
    EXPECT_EQ(SyntaxRowText(SyntaxList::Variables, std::string(55, '-')), "");
    EXPECT_EQ(SyntaxRowText(SyntaxList::Modifiers, "        Hands"), "");
    // The "<def> " mark only informs the reader of the list; it is cut off, and the blank before
    // it stays to part the words.
    EXPECT_EQ(SyntaxRowText(SyntaxList::Modifiers, "current session <def> "), "current session ");
    EXPECT_EQ(SyntaxRowText(SyntaxList::Modifiers, "wins "), "wins ");
    // Each keyword of a template gets its own line, with a line of one blank after If, Then and
    // Else to be filled in: five lines here, seven with Else.
    EXPECT_EQ(SyntaxRowText(SyntaxList::Logic, "If/Then/EndIf"), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    EXPECT_EQ(SyntaxRowText(SyntaxList::Logic, "If/Then/Else/EndIf"), "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
}

}  // namespace
