/*
 * Edits the table of dice probabilities and checks the cells, locks, mode, texts and colours that
 * result. The tests share Dice.ProbabilityTable, so SetUp resets it to fair, unlocked dice before
 * each one. Rows 1 to 11 hold the totals 2 to 12, the total itself in column 1 and its outcomes
 * from column 2 on; rows 12 and 13 hold the faces of die 1 and die 2 in columns 2 to 7. Values are
 * thousandths of a percent, so certainty is 100000. ExpectInvariants gathers the rules an edit
 * must keep, and the last test rolls with an edited table.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"
#include "dice/ProbabilityEdit.h"
#include "game/DiceOfRoll.h"
#include "game/StateReset.h"
#include "platform/Mt19937.h"

namespace {

// Takes the column first, as the edit functions do, while the table itself is indexed row first.
// Swapping the two reads another cell or runs past the 8 columns.
std::int32_t V(int column, int row) { return Dice.ProbabilityTable[row][column].Value; }
std::int32_t F(int column, int row) { return Dice.ProbabilityTable[row][column].Flags; }
std::int32_t Outcome(int die1, int die2)
{
    const auto cell = CombinationCell(die1, die2);
    return V(cell.Column, cell.Row);
}
std::int64_t OutcomeSum()
{
    std::int64_t sum = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) sum += Outcome(a, b);
    return sum;
}
// The rows of totals form a triangle that is widest at the total 7: row 1 ends at column 2, row 6
// at column 7 and row 11 at column 2 again.
int LastColumn(int row) { return 7 - std::abs(6 - row); }

// The invariants every committed edit keeps.
void ExpectInvariants(const std::string& what)
{
    // The sum is not exactly 100000 because each outcome is rounded by itself: a fair table holds
    // 36 x 2778 = 100008. Halves lost on 36 cells come to 18 at most, so 40 leaves some room.
    EXPECT_NEAR(static_cast<double>(OutcomeSum()), 100000.0, 40.0) << what;
    for (int r = 1; r <= 11; ++r) {
        std::int64_t sum = 0;
        for (int c = 2; c <= LastColumn(r); ++c) sum += V(c, r);
        // A locked total keeps the value it was given, and its separately rounded outcomes may
        // miss it by a few thousandths. An unlocked total has to be the exact sum of its row.
        if (!(F(1, r) & ProbLocked)) {
            EXPECT_EQ(V(1, r), sum) << what << ": total " << r + 1;
        }
    }
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) {
            // An edit may leave no other word in the flags, so a mark used while rebalancing would
            // show up here.
            EXPECT_TRUE(F(c, r) == 0 || F(c, r) == ProbLocked) << what << " " << c << "," << r;
        }
    for (int die = 1; die <= 2; ++die)
        for (int face = 1; face <= 6; ++face) {
            const int row = 11 + die;
            std::int64_t marginal = 0;
            for (int other = 1; other <= 6; ++other) marginal += die == 1 ? Outcome(face, other) : Outcome(other, face);
            // In free-form mode the outcomes lead and an unlocked face is the sum of its six
            // outcomes. In percentage mode the faces lead and the outcomes are rounded products,
            // so this sum can be off; the loop at the end checks that mode the other way round.
            if (ProbabilityEditMode() == FreeFormDiceMode && !(F(face + 1, row) & ProbLocked)) {
                EXPECT_EQ(V(face + 1, row), marginal) << what << ": die " << die << " face " << face;
            }
        }
    if (ProbabilityEditMode() != PercentageDiceMode) return;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // Two percentages in thousandths multiply to a scale 100000 times too large, hence the
            // factor. For fair faces 16667 x 16667 x 0.00001 = 2777.89, which rounds to 2778.
            EXPECT_EQ(Outcome(a, b), std::nearbyint(V(a + 1, 12) * static_cast<double>(V(b + 1, 13)) * 0.00001))
                << what << ": " << a << "." << b;
        }
}

class ProbabilityEdit : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
};

// Start table, edit, expected cells.
TEST_F(ProbabilityEdit, RebalancingTable)
{
    struct Expect {
        int Column, Row;
        std::int32_t Value;
    };
    // Start prepares the locks and values on a freshly reset table. Applied is the expected return
    // value, Mode the mode afterwards, whether or not the edit was taken, and Cells the values to
    // look up as column, row, value.
    struct Case {
        const char* Name;
        std::function<void()> Start;
        int Column, Row;
        double Typed;          // as the editor reads it
        std::int32_t DisplayMode;
        double RollsOutOf;
        bool Applied;
        std::int32_t Mode;
        std::vector<Expect> Cells;
    };
    const auto fair = [] {};
    // What an edit takes or frees is spread over the cells that are not locked. Face 1 at 20 %
    // leaves 80 % for five faces, 16000 each, and the outcome 2.1 becomes 16000 x 16667 x 0.00001
    // = 2667. The total 7 at 20 % gives its six outcomes 3333 each and the other thirty 80000 / 30
    // = 2667. In display mode 3, one roll more than fair in 36 is 16.667 + 2.778 = 19.444 %.
    const std::vector<Case> cases = {
        {"face 1 of die 1 to 20", fair, 2, 12, 20, 0, 36, true, PercentageDiceMode,
         {{2, 12, 20000}, {3, 12, 16000}, {7, 12, 16000}, {2, 1, 3333}, {2, 2, 3333}, {3, 2, 2667}, {1, 1, 3333},
          {1, 6, 16668}, {1, 11, 2667}, {4, 13, 16667}}},
        {"total 7 to 20", fair, 1, 6, 20, 0, 36, true, FreeFormDiceMode,
         {{1, 6, 20000}, {2, 6, 3333}, {7, 6, 3333}, {2, 1, 2667}, {2, 11, 2667}, {1, 1, 2667}, {1, 2, 5334},
          {2, 12, 16668}, {5, 13, 16668}}},
        {"one outcome to 10", fair, 3, 4, 10, 0, 36, true, FreeFormDiceMode,
         {{3, 4, 10000}, {2, 4, 2571}, {2, 1, 2571}, {7, 6, 2571}}},
        {"negative entry", fair, 2, 1, -5, 0, 36, true, FreeFormDiceMode, {{2, 1, 0}, {1, 1, 0}, {2, 2, 2857}}},
        {"+/- true %: 0 on an outcome", fair, 2, 3, 0, 1, 36, true, FreeFormDiceMode, {{2, 3, 2778}}},
        {"+/- true %: 0 on total 7", fair, 1, 6, 0, 1, 36, true, FreeFormDiceMode, {{1, 6, 16667}}},
        {"rolls of 36: 6 on total 7", fair, 1, 6, 6, 2, 36, true, FreeFormDiceMode, {{1, 6, 16667}}},
        {"+/- rolls of 36: 1 on face 3 of die 2", fair, 4, 13, 1, 3, 36, true, PercentageDiceMode,
         {{4, 13, 19444}}},
        {"five faces locked: face 6 refused",
         [] {
             for (int c = 2; c <= 6; ++c) Dice.ProbabilityTable[12][c].Flags = ProbLocked;
         },
         7, 12, 40, 0, 36, false, PercentageDiceMode, {{7, 12, 16667}, {2, 12, 16667}}},
        {"locked total with all its outcomes fixed refuses an outcome",
         [] {
             Dice.ProbabilityTable[2][1].Flags = ProbLocked;   // total 3
             Dice.ProbabilityTable[2][2].Flags = ProbLocked;   // 1.2
         },
         3, 2, 4, 0, 36, false, FreeFormDiceMode, {{3, 2, 2778}, {2, 2, 2778}}},
        {"outcome inside a locked total takes the total's room",
         [] { Dice.ProbabilityTable[2][1].Flags = ProbLocked; },   // total 3 keeps 5556
         2, 2, 5, 0, 36, true, FreeFormDiceMode, {{2, 2, 5000}, {3, 2, 556}, {1, 2, 5556}}},
        {"face edit with an outcome locked is free form",
         [] { Dice.ProbabilityTable[6][2].Flags = ProbLocked; },   // the outcome 1.6
         2, 12, 20, 0, 36, true, FreeFormDiceMode, {{2, 12, 20000}, {2, 6, 2778}}},
        {"rolls out of 0 changes nothing", fair, 1, 6, 6, 2, 0, false, PercentageDiceMode, {{1, 6, 16667}}},
        {"every other outcome fixed, above certainty refused",
         [] {
             // These bounds visit the 36 outcomes column by column: column 2 has rows 1 to 11,
             // column 3 rows 2 to 10, and column 7 only row 6.
             for (int c = 2; c <= 7; ++c)
                 for (int r = c - 1; r <= 13 - c; ++r) Dice.ProbabilityTable[r][c].Flags = ProbLocked;
         },
         2, 1, 3e9, 0, 36, false, FreeFormDiceMode, {{2, 1, 2778}}},
        {"the last outcome above zero set to zero is refused",
         [] {
             for (int c = 2; c <= 7; ++c)
                 for (int r = c - 1; r <= 13 - c; ++r) Dice.ProbabilityTable[r][c] = {ProbLocked, 0};
             Dice.ProbabilityTable[2][2].Value = 100000;   // 1.2 alone
         },
         2, 2, 0, 0, 36, false, FreeFormDiceMode, {{2, 2, 100000}}},
    };
    for (const Case& c : cases) {
        ResetAllState();
        c.Start();
        // Cleared after Start, so that the check below sees only what the edit itself did.
        Dice.ProbabilityModified = 0;
        // The editor's number goes in multiplied by 1000 in all display modes, so a typed 6 in
        // rolls of 36 arrives as 6000 and has to come out as 16667.
        const bool applied = ApplyProbabilityEdit(c.Column, c.Row, c.Typed * 1000, 0, c.DisplayMode, c.RollsOutOf);
        EXPECT_EQ(applied, c.Applied) << c.Name;
        // A refusal does not always leave the mode alone: an outcome that is turned down has still
        // moved the table to free form, while a face that is turned down, or rolls out of 0,
        // leaves percentage dice.
        EXPECT_EQ(ProbabilityEditMode(), c.Mode) << c.Name;
        for (const Expect& e : c.Cells) EXPECT_EQ(V(e.Column, e.Row), e.Value) << c.Name << " at " << e.Column << "," << e.Row;
        // Only an edit the table takes counts as a change.
        EXPECT_EQ(Dice.ProbabilityModified, c.Applied ? FlagOn : 0) << c.Name;
        // The invariants are checked for applied edits only, because some refused cases start from
        // tables built by hand whose totals and faces do not match their outcomes.
        if (c.Applied) {
            EXPECT_EQ(F(c.Column, c.Row), ProbLocked) << c.Name;
            ExpectInvariants(c.Name);
        }
    }
}

TEST_F(ProbabilityEdit, RefusalKeepsValuesAndLocksTheCellButIsNoChange)
{
    // Faces 1 to 5 of die 1 are locked, so no cell of that die can give up the probability face 6
    // asks for.
    for (int c = 2; c <= 6; ++c) Dice.ProbabilityTable[12][c].Flags = ProbLocked;
    const ProbabilityTable before = Dice.ProbabilityTable;
    Dice.ProbabilityModified = 0;
    EXPECT_FALSE(ApplyProbabilityEdit(7, 12, 40000, -1, 0, 36));
    // The loops start at 0 to take in the bookkeeping words in column 0 as well; a refused face
    // must not alter the mode or the current cell.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(V(c, r), before[r][c].Value);
            if (!(c == 7 && r == 12)) {
                EXPECT_EQ(F(c, r), before[r][c].Flags);
            }
        }
    EXPECT_EQ(F(7, 12), ProbLocked);
    EXPECT_EQ(Dice.ProbabilityModified, 0);
    // A table already changed stays so.
    Dice.ProbabilityModified = FlagOn;
    EXPECT_FALSE(ApplyProbabilityEdit(7, 12, 40000, -1, 0, 36));
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);

    // Rolls out of 0: nothing at all happens.
    Dice.ProbabilityModified = 0;
    EXPECT_FALSE(ApplyProbabilityEdit(2, 1, 1000, 0, 3, 0));
    EXPECT_EQ(F(2, 1), 0);
    EXPECT_EQ(Dice.ProbabilityModified, 0);
}

TEST_F(ProbabilityEdit, SuccessiveEditsKeepTheInvariants)
{
    // Each edit locks its cell, so the later ones have less and less room. The outcome 3.4 (column
    // 4, row 6) goes to 0 while the total 7 is held at 18 %, so the other outcomes of that row
    // must take up its share.
    const struct {
        int Column, Row;
        double Percent;
    } edits[] = {{1, 6, 18}, {2, 12, 15}, {3, 5, 4}, {5, 13, 20}, {1, 11, 1.5}, {4, 6, 0}, {2, 1, 7}};
    for (const auto& e : edits) {
        // The result is not looked at: an edit that were refused here would have to leave the
        // invariants standing too.
        ApplyProbabilityEdit(e.Column, e.Row, e.Percent * 1000, 0, 0, 36);
        ExpectInvariants(std::to_string(e.Column) + "," + std::to_string(e.Row));
    }
    EXPECT_EQ(V(1, 6), 18000);
    EXPECT_GT(OutcomeSum(), 0);
}

TEST_F(ProbabilityEdit, LocksAndUnlocking)
{
    Dice.ProbabilityModified = 0;
    ToggleProbabilityLock(3, 4);
    EXPECT_EQ(F(3, 4), ProbLocked);
    EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
    Dice.ProbabilityTable[4][3].Flags = 5;    // any word above 0 counts as locked
    ToggleProbabilityLock(3, 4);
    EXPECT_EQ(F(3, 4), 0);
    EXPECT_TRUE(CheckProbabilityUnlocked());
    ToggleProbabilityLock(4, 13);             // faces do not count
    EXPECT_TRUE(CheckProbabilityUnlocked());
    ToggleProbabilityLock(1, 11);
    EXPECT_FALSE(CheckProbabilityUnlocked());

    SetProbabilityCurrentCell(5, 8);
    Dice.ProbabilityTable[0][0].Flags = FreeFormDiceMode;
    const ProbabilityTable before = Dice.ProbabilityTable;
    UnlockAllProbabilityCells();
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(V(c, r), before[r][c].Value);
            // Column 0 is left out because its flags words hold the mode (row 0) and the current
            // column and row (rows 1 and 2). Unlocking must not clear those, which the checks
            // after the loop confirm.
            if (c >= 1 && r >= 1) {
                EXPECT_EQ(F(c, r), 0);
            }
        }
    EXPECT_EQ(ProbabilityEditMode(), FreeFormDiceMode);
    EXPECT_EQ(ProbabilityCurrentColumn(), 5);
    EXPECT_EQ(ProbabilityCurrentRow(), 8);
}

TEST_F(ProbabilityEdit, CellGeometry)
{
    // The cells refused below lie just outside the triangle: row 5 ends at column 6 and row 11 at
    // column 2, and the two rows of faces have nothing in column 1.
    EXPECT_TRUE(IsProbabilityCell(1, 1));
    EXPECT_TRUE(IsProbabilityCell(2, 13));
    EXPECT_TRUE(IsProbabilityCell(7, 6));
    EXPECT_FALSE(IsProbabilityCell(1, 12));
    EXPECT_FALSE(IsProbabilityCell(7, 5));
    EXPECT_FALSE(IsProbabilityCell(3, 11));
    EXPECT_FALSE(IsProbabilityCell(0, 3));
    // Row 9 (the total 10): 4.6, 5.5, 6.4.
    EXPECT_EQ(OutcomeDie1(2, 9), 4);
    EXPECT_EQ(OutcomeDie2(2, 9), 6);
    EXPECT_EQ(OutcomeDie1(4, 9), 6);
    EXPECT_EQ(OutcomeDie2(4, 9), 4);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // CombinationCell and the two OutcomeDie functions must undo each other for all 36
            // pairs; otherwise an edit would change a different outcome from the one displayed.
            const auto cell = CombinationCell(a, b);
            EXPECT_EQ(OutcomeDie1(cell.Column, cell.Row), a);
            EXPECT_EQ(OutcomeDie2(cell.Column, cell.Row), b);
        }
}

TEST_F(ProbabilityEdit, CellTextsAndColours)
{
    struct Case {
        int Column, Row;
        std::int32_t Mode;
        double N;
        const char* Text;
        int Fore;
    };
    Dice.ProbabilityTable[5][2].Value = 1544;   // 1.5: 1.544 %, 1.234 below the true 2.778
    Dice.ProbabilityTable[5][2].Flags = ProbLocked;
    // Mode 0 shows the percentage, 1 its distance from the true one, 2 the expected rolls out of N
    // and 3 their distance from fair. The total 7 in 3600 rolls is 16667 x 3600 / 100000 =
    // 600.012. A distance that rounds to zero has colour 0 and one below it colour 12; the
    // background is 14 for a locked cell and 15 otherwise.
    const Case cases[] = {
        {2, 1, 0, 36, "2.778", 9},     {1, 6, 0, 36, "16.667", 9},   {2, 12, 0, 36, "16.667", 9},
        {2, 1, 1, 36, "+0.000", 0},    {1, 6, 1, 36, "+0.000", 0},   {2, 5, 1, 36, "-1.234", 12},
        {2, 1, 2, 36, "1.000", 9},     {1, 6, 2, 36, "6.000", 9},    {1, 6, 2, 3600, "600.012", 9},
        {1, 6, 3, 0, "0.000", 0},      {2, 5, 3, 0, "0.000", 0},     {1, 6, 2, 36000000, "6,000,120.000", 9},
    };
    for (const Case& c : cases) {
        int fore = -1, back = -1;
        EXPECT_EQ(FormatProbabilityCell(c.Column, c.Row, c.Mode, c.N, fore, back), c.Text)
            << c.Column << "," << c.Row << " mode " << c.Mode;
        EXPECT_EQ(fore, c.Fore) << c.Text;
        EXPECT_EQ(back, c.Column == 2 && c.Row == 5 ? 14 : 15) << c.Text;
    }
    // A shown text reads back as the number it shows, digit grouping and all.
    EXPECT_DOUBLE_EQ(ReadProbabilityEntry("6,000.120"), 6000.12);
    EXPECT_DOUBLE_EQ(ReadProbabilityEntry("-1.234"), -1.234);
    EXPECT_DOUBLE_EQ(ReadProbabilityEntry(""), 0);
}

TEST_F(ProbabilityEdit, NewResetsToUnlockedFairPercentageDice)
{
    // This edit makes the table free form, locked and changed, so the checks below can pass only
    // if the reset undoes all three. The current cell is the one thing that stays.
    ApplyProbabilityEdit(1, 6, 30000, -1, 0, 36);
    SetProbabilityCurrentCell(3, 4);
    Dice.ProbabilityFilePath = "/x/tuned.prb";
    ResetProbabilityTable();
    EXPECT_EQ(ProbabilityEditMode(), PercentageDiceMode);
    EXPECT_STREQ(ProbabilityModeCaption(), "Percentage Dice");
    EXPECT_EQ(V(1, 6), 16667);
    EXPECT_EQ(F(1, 6), 0);
    EXPECT_EQ(Outcome(3, 4), 2778);
    EXPECT_EQ(ProbabilityCurrentColumn(), 3);
    EXPECT_TRUE(Dice.ProbabilityFilePath.empty());
    EXPECT_EQ(Dice.ProbabilityModified, 0);
}

TEST_F(ProbabilityEdit, AxisPresets)
{
    struct Case {
        double E1;
        int Axis1;
        double E2;
        int Axis2;
        std::int32_t AxisFace1, OtherFace1, AxisFace2, OtherFace2;
    };
    // The two axis faces lose E percent of their fair 16.667 % and the other four share the rest.
    // At 50 that is 8333 and (100000 - 16666) / 4 = 20833.5, expected as 20834; at 0 it is 66666 /
    // 4 = 16666.5, expected as 16666, as when halves round to the even number. An effect of 150
    // gives the same as 100.
    const Case cases[] = {
        {50, 0, 50, 0, 8333, 20834, 8333, 20834},
        {0, 0, 0, 1, 16667, 16666, 16667, 16666},
        {100, 0, 150, 2, 0, 25000, 0, 25000},
        {50, 0, 0, 2, 8333, 20834, 16667, 16666},
    };
    for (const Case& c : cases) {
        ResetAllState();
        ToggleProbabilityLock(1, 6);   // a lock by hand goes first
        ComputeAxisDice(c.E1, c.Axis1, c.E2, c.Axis2);
        // Opposite faces form an axis: axis 0 is columns 2 and 7 (faces 1 and 6), axis 1 is faces
        // 2 and 5, and axis 2 is faces 3 and 4.
        const int low1 = c.Axis1 + 2, high1 = 7 - c.Axis1, low2 = c.Axis2 + 2, high2 = 7 - c.Axis2;
        for (int col = 2; col <= 7; ++col) {
            const bool axis1 = col == low1 || col == high1, axis2 = col == low2 || col == high2;
            EXPECT_EQ(V(col, 12), axis1 ? c.AxisFace1 : c.OtherFace1) << c.E1 << " die 1 column " << col;
            EXPECT_EQ(F(col, 12), axis1 ? ProbLocked : 0);
            EXPECT_EQ(V(col, 13), axis2 ? c.AxisFace2 : c.OtherFace2) << c.E2 << " die 2 column " << col;
            EXPECT_EQ(F(col, 13), axis2 ? ProbLocked : 0);
        }
        EXPECT_EQ(F(1, 6), 0);
        EXPECT_EQ(ProbabilityEditMode(), PercentageDiceMode);
        EXPECT_EQ(Dice.ProbabilityModified, FlagOn);
        ExpectInvariants("axis " + std::to_string(c.E1));
        if (c.E1 == 100) {   // a 1 or a 6 of die 1, a 3 or a 4 of die 2 never comes up
            EXPECT_EQ(Outcome(1, 2), 0);
            EXPECT_EQ(Outcome(6, 5), 0);
            EXPECT_EQ(Outcome(2, 4), 0);
            EXPECT_EQ(Outcome(2, 5), 6250);
        }
    }
}

// The weighted roll draws the outcomes in proportion to the table.
TEST_F(ProbabilityEdit, WeightedRollsFollowTheTable)
{
    // This edit alone would keep percentage dice. The next one turns the table to free form, so
    // the roll has to follow the single outcomes and not two independent dice.
    ApplyProbabilityEdit(2, 12, 30000, -1, 0, 36);   // face 1 of die 1 at 30 %
    ApplyProbabilityEdit(1, 6, 25000, -1, 0, 36);    // the total 7 at 25 %
    Dice.UseSkewedProbabilities = FlagOn;
    Dice.RngChoice = 0;
    init_genrand(20261219u);
    std::array<std::array<int, 7>, 7> counts{};
    constexpr int Rolls = 200000;
    for (int n = 0; n < Rolls; ++n) {
        DrawGeneratorDice();
        // An assertion that stops the test, since a face out of range would index past the counts.
        ASSERT_TRUE(Game.Die1 >= 1 && Game.Die1 <= 6 && Game.Die2 >= 1 && Game.Die2 <= 6);
        ++counts[Game.Die1][Game.Die2];
    }
    // The expected counts are scaled by the real sum of the outcomes, which rounding keeps near
    // 100000 but not always on it.
    const double sum = static_cast<double>(OutcomeSum());
    double chi = 0;
    int cells = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const double expected = Rolls * Outcome(a, b) / sum;
            // An outcome with no chance must never be rolled, and it would divide by zero in the
            // chi-square term. The count of cells then confirms that none was skipped, as the
            // limit below assumes 36 cells.
            if (expected == 0) {
                EXPECT_EQ(counts[a][b], 0);
                continue;
            }
            chi += (counts[a][b] - expected) * (counts[a][b] - expected) / expected;
            ++cells;
        }
    // 35 degrees of freedom: the 0.999 quantile is about 66.6.
    EXPECT_EQ(cells, 36);
    EXPECT_LT(chi, 66.6);
}

}  // namespace
