/*
 * Checks the names given to function and variable codes. Both lookups return the text with its
 * quotation marks included. They differ for a code without a name: the function lookup gives an
 * empty string, the variable lookup the word Variable in quotes.
 */
#include "autobet/compiler/TokenNames.h"

#include "CompilerTestSupport.h"
#include "core/CoreState.h"

namespace {

TEST_F(CompilerTest, FunctionNamesAreQuoted)
{
    EXPECT_EQ(FunctionCodeName(6), "\"Place\"");
    EXPECT_EQ(FunctionCodeName(9), "\"Hardway\"");
    EXPECT_EQ(FunctionCodeName(11), "\"Die\"");
    EXPECT_EQ(FunctionCodeName(190), "\"Die\"");
    EXPECT_EQ(FunctionCodeName(110), "\"Average Bankroll\"");
    EXPECT_EQ(FunctionCodeName(825), "\"Input$\"");
    EXPECT_EQ(FunctionCodeName(0), "");
    EXPECT_EQ(FunctionCodeName(999), "");
}

TEST_F(CompilerTest, VariableNamesFollowTheirRules)
{
    EXPECT_EQ(VariableCodeName(36), "\"Place 10\"");
    EXPECT_EQ(VariableCodeName(1), "\"Lay 4\"");
    EXPECT_EQ(VariableCodeName(91), "\"Fire\"");
    EXPECT_EQ(VariableCodeName(105), "\"Checkstack5\"");
    EXPECT_EQ(VariableCodeName(899), "\"Checkstackname99\"");
    EXPECT_EQ(VariableCodeName(1302), "\"High bankroll\"");
    EXPECT_EQ(VariableCodeName(3002), "\"Beginning new hand (new shooter)\"");
    EXPECT_EQ(VariableCodeName(1300), "\"Variable\"");
    EXPECT_EQ(VariableCodeName(3696), "\"Variable\"");
    EXPECT_EQ(VariableCodeName(0), "\"Variable\"");
}

TEST_F(CompilerTest, BetNamesAreReadWhenTheMessageIsBuilt)
{
    // Written after the fixture's set-up, so a lookup that had copied the bet names beforehand
    // would give an old name here.
    Core.BetNames[33] = "Place Six";
    EXPECT_EQ(VariableCodeName(33), "\"Place Six\"");
}

}  // namespace
