/*
 * Pins slot numbers to bet names and checks the steps between related slots, where 0 stands for no
 * slot.
 */
#include <gtest/gtest.h>

#include "core/BetNames.h"
#include "game/StateReset.h"

namespace {

class BetVocabulary : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

TEST_F(BetVocabulary, NamesOfSlots)
{
    const std::pair<BetSlot, const char*> rows[] = {
        {1, "Lay 4"}, {6, "Lay 10"}, {9, "Don't Come 6"}, {16, "Don't Come 8 Odds"}, {23, "Come 9"},
        {29, "Come 9 Odds"}, {33, "Place 6"}, {39, "Buy 6"}, {43, "Pass Line"}, {47, "Don't Pass Odds"},
        {48, "Don't Come"}, {53, "Hard 6"}, {61, "Craps"}, {62, "C and E"}, {64, "World"}, {67, "Hop 13"},
        {71, "Hop 22"}, {83, "Hop 55"}, {87, "4 Rolls No 7"}, {89, "7 Point 7"}, {91, "Fire"},
        {101, "CheckStack #1"}, {104, "CheckStack #4"}, {0, ""}, {92, ""}, {99, ""}, {100, ""},
    };
    for (auto [slot, name] : rows) EXPECT_EQ(BetName(slot), name) << "slot " << slot;
    // Numbers past the last named slot or below zero must give an empty text, just like the
    // unnamed slots 0, 92, 99 and 100 above.
    EXPECT_EQ(BetName(105), "");
    EXPECT_EQ(BetName(-1), "");
}

TEST_F(BetVocabulary, Pairings)
{
    // The numbers run 4, 5, 6, 8, 9, 10, so 9 is four steps past Come 4 at slot 19 and gives 23;
    // its odds stand six slots on, at 29.
    EXPECT_EQ(NumberSlot(SlotCome4, 9), 23);
    EXPECT_EQ(OddsSlotOf(23), 29);
    EXPECT_EQ(FlatSlotOf(29), 23);
    EXPECT_EQ(NumberSlot(SlotPlace4, 6), 33);
    EXPECT_EQ(BuySlotOfPlace(33), 39);
    EXPECT_EQ(PlaceSlotOfBuy(39), 33);
    EXPECT_EQ(OddsSlotOf(SlotPassLine), SlotPassLineOdds);
    EXPECT_EQ(FlatSlotOf(SlotDontPassOdds), SlotDontPass);
    EXPECT_EQ(OddsSlotOf(SlotField), 0);
    // Seven has no Lay bet, so the answer is 0, as for the odds of the Field.
    EXPECT_EQ(NumberSlot(SlotLay4, 7), 0);
    EXPECT_EQ(NumberOfSlot(12), 10);
    EXPECT_TRUE(IsOddsSlot(13));
    EXPECT_FALSE(IsOddsSlot(19));
}

} // namespace
