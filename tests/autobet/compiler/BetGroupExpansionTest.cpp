/*
 * Checks the expansion of bet groups at three levels: the member list for a code, the rewriting of
 * a hand-built token program, and the result of compiling a whole script. The token tests work on
 * the shared AutoBet.ScriptTokens, which the expansion changes in place.
 */
#include "autobet/compiler/BetGroupExpansion.h"

#include "CompilerTestSupport.h"

namespace {

struct GroupCase {
    std::int32_t Code;
    std::vector<std::int32_t> Members;
};

class BetGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(BetGroups, ListTheirMembersInOrder) { EXPECT_EQ(BetGroupMembers(GetParam().Code), GetParam().Members); }

// The last three codes expect an empty list, which is the answer for a code that names no group.
INSTANTIATE_TEST_SUITE_P(Codes, BetGroups,
                         ::testing::Values(GroupCase{4000, {1, 2, 3, 4, 5, 6}}, GroupCase{4001, {2, 3, 4, 5}},
                                           GroupCase{4002, {1, 2, 5, 6}}, GroupCase{4012, {7, 8, 11, 12}},
                                           GroupCase{4021, {14, 15, 16, 17}}, GroupCase{4030, {19, 20, 21, 22, 23, 24}},
                                           GroupCase{4042, {25, 26, 29, 30}}, GroupCase{4051, {32, 33, 34, 35}},
                                           GroupCase{4061, {38, 39, 40, 41}}, GroupCase{4062, {37, 38, 41, 42}},
                                           GroupCase{4070, {50, 51}}, GroupCase{4071, {52, 53, 54, 55}},
                                           GroupCase{31, {}}, GroupCase{4606, {}}, GroupCase{4003, {}}));

TEST(BetGroupsTest, LargeGroupsRunInSlotOrder)
{
    const auto hops = BetGroupMembers(4072);
    // Stops the test on a wrong size, so front and back are not called on an empty list. Members
    // 67 to 83 without a gap make 17.
    ASSERT_EQ(hops.size(), 17u);
    EXPECT_EQ(hops.front(), 67);
    EXPECT_EQ(hops.back(), 83);
    const auto bets = BetGroupMembers(4100);
    ASSERT_EQ(bets.size(), 91u);
    EXPECT_EQ(bets.front(), 1);
    EXPECT_EQ(BetGroupMembers(980).size(), 100u);
    EXPECT_EQ(BetGroupMembers(990).front(), 800);
}

TEST_F(CompilerTest, GroupsExpandWithTheGroupsQualifiers)
{
    AutoBet.ScriptTokens = {TokenRecord{}, {TkSeat, 3}, {TkMarker + 1, 0}, {TkVariable, 4070}, {TkPlayer, 2},
                            {TkScope, 1},  {TkQuantity, 2}, {TkStatistic, 28}, {TkGreater, 0}, {TkVariable, 980},
                            {TkPlayer, 4}, {TkMarker + 2, 0}};
    CompileErrorSpan span;
    // Expansion starts at record 3, the first group.
    ExpandBetGroups(3, span);
    const TokenProgram& t = AutoBet.ScriptTokens;
    // Big bets: the group record becomes Big 6, one element (Big 8) follows: 6 records more.
    const TokenProgram big(t.begin(), t.begin() + 14);
    EXPECT_EQ(RecordsText(big, 3), "-11:50 -13:2 -14:1 -15:2 -16:28 75:0 -11:51 -13:2 -14:1 -15:2 -16:28");
    // Each further member adds a separator, its own record and a copy of the qualifiers. Group
    // 4070 has one more member with four qualifiers, 1 + 1 + 4 = 6; group 980 has 99 more with one
    // qualifier, 99 * 3 = 297.
    EXPECT_EQ(t.size(), 12u + 6u + 297u);
    EXPECT_EQ(t[15].Kind, TkVariable);
    EXPECT_EQ(t[15].Value, 100);
    EXPECT_EQ(t[16].Value, 4);
    EXPECT_EQ(t[t.size() - 2].Value, 4);          // csn... cs99's player
    EXPECT_EQ(t[t.size() - 3].Value, 199);
    EXPECT_FALSE(span.Failed());
}

TEST_F(CompilerTest, GroupsWithAPlayerFunctionCopyTheWholeQualifier)
{
    const auto result = CompileScript({"take down big bets player(2)"});
    ASSERT_TRUE(result.Ok) << result.Message;
    // The seven records after -12:50 return unchanged after -12:51, even -1:50; only the bet
    // number moves on.
    EXPECT_EQ(RecordsText(AutoBet.ScriptTokens),
              "-3:3 101:0 -61:460 -12:50 -1:50 20:1 -31:2 21:1 -14:3 -15:1 -16:33 75:0 -12:51 -1:50 20:1 -31:2 21:1 "
              "-14:3 -15:1 -16:33 102:0");
}

}  // namespace
