/*
 * Edits the weighted-dice table so that a change to one cell is balanced by the cells still free
 * to move. ApplyProbabilityEdit converts the entry, locks the cell, marks the outcomes that locked
 * totals and faces hold, and passes the work to one of four edits: total, outcome, or face in
 * either mode. Totals and faces are then summed again from the outcomes, or the whole table is put
 * back if the edit is refused. The flag word of a cell carries both its lock and the temporary
 * marks, and an outcome with flag 0 is free. Locking, formatting, resetting and axis dice work on
 * the same table.
 */
#include "dice/ProbabilityEdit.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "core/Amounts.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "core/Types.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"

namespace {

// Callers here name the column first, while the table is indexed by row first.
ProbabilityCell& Cell(int column, int row) { return Dice.ProbabilityTable[row][column]; }
std::int32_t& FlagsOf(int column, int row) { return Cell(column, row).Flags; }
std::int32_t& ValueOf(int column, int row) { return Cell(column, row).Value; }

// Row 6, the total 7, has 6 ways; rows 1 and 11 have 1.
int WaysOfRow(int row) { return 6 - std::abs(6 - row); }
int LastColumnOfRow(int row) { return 7 - std::abs(6 - row); }

// A share of x among n: x / n rounded to the nearest whole number, a half to the even one.
std::int32_t Share(double x, int n) { return static_cast<std::int32_t>(RoundHalfEven(x / n)); }
std::int32_t Rounded(double x) { return static_cast<std::int32_t>(RoundHalfEven(x)); }

// The 36 outcome cells in column order: column 2 rows 1..11, column 3 rows 2..10, ...
template <class Visit>
void ForEachOutcome(Visit visit)
{
    // Column 2 has 11 rows, column 3 has 9, and so on down to the single row 6 of column 7: 36
    // cells.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) visit(c, r);
}

// The outcomes showing the face in column f on die 1 (row 12) or die 2 (row 13).
template <class Visit>
void ForEachOutcomeOfFace(int faceRow, int faceColumn, Visit visit)
{
    const int face = faceColumn - 1;
    ForEachOutcome([&](int c, int r) {
        if ((faceRow == 12 ? OutcomeDie1(c, r) : OutcomeDie2(c, r)) == face) visit(c, r);
    });
}

bool ShowsFace(int c, int r, int faceRow, int faceColumn)
{
    return (faceRow == 12 ? OutcomeDie1(c, r) : OutcomeDie2(c, r)) == faceColumn - 1;
}

// The fair value of a cell, thousandths of a percent.
double TrueValue(int column, int row)
{
    // Left unrounded, unlike the stored fair values: a face is 16666.67 here and 16667 in the
    // table.
    if (row >= 12) return 600000.0 / 36.0;
    if (column == 1) return WaysOfRow(row) * 100000.0 / 36.0;
    return 100000.0 / 36.0;
}

void SetEditMode(std::int32_t mode) { Dice.ProbabilityTable[0][0].Flags = mode; }

// Marks may last for one edit only. One left behind would make a free outcome count as fixed in
// the next edit.
void ClearHeldMarks()
{
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) {
            std::int32_t& f = FlagsOf(c, r);
            f = (f & ProbLocked) ? ProbLocked : 0;
        }
}

// Marks are added with OR, so an outcome can be held by a total and by both dice at once. Each
// edit ignores the mark of the total or face it is working on and treats any other bit as fixed.
void MarkHeldOutcomes()
{
    for (int r = 1; r <= 11; ++r)
        if (FlagsOf(1, r) >= 1)
            for (int c = 2; c <= LastColumnOfRow(r); ++c) FlagsOf(c, r) |= ProbHeldByTotal;
    for (int f = 2; f <= 7; ++f) {
        if (FlagsOf(f, 12) >= 1) ForEachOutcomeOfFace(12, f, [](int c, int r) { FlagsOf(c, r) |= ProbHeldByDie1; });
        if (FlagsOf(f, 13) >= 1) ForEachOutcomeOfFace(13, f, [](int c, int r) { FlagsOf(c, r) |= ProbHeldByDie2; });
    }
}

// Fixed cells of a set: count and value sum.
struct Fixed {
    int Count = 0;
    double Sum = 0;
    void Add(int c, int r)
    {
        ++Count;
        Sum += ValueOf(c, r);
    }
};

// How an edit's branch ends: applied, refused for want of a free cell, or refused above certainty.
enum class Outcome { Finish, Refuse, AboveCertainty };

// Sets the total in row b, sharing v among its free outcomes and the remainder among the free
// outcomes of other totals. With nothing else locked, 20000 for the 7 gives its six outcomes 3333
// each and the other thirty 80000 / 30 = 2667 each. v is changed in place when it has to be
// limited.
Outcome EditTotal(int b, double& v)
{
    SetEditMode(FreeFormDiceMode);
    Fixed a, o;
    ForEachOutcome([&](int c, int r) {
        const std::int32_t f = FlagsOf(c, r);
        if (r == b) {
            // The edited total is locked already, so its own mark is on each outcome of the row
            // and must not count as fixing it.
            if (f & ~ProbHeldByTotal) a.Add(c, r);
        } else if (f >= 1) {
            o.Add(c, r);
        }
    });
    const int nA = WaysOfRow(b) - a.Count, nB = 36 - WaysOfRow(b) - o.Count;
    // Both groups need a free cell, one to take the value and one to take the difference; this
    // also keeps the divisors below above 0.
    if (nA == 0 || nB == 0) return Outcome::Refuse;
    double m = 100000.0 - o.Sum;
    // A remainder under 2 thousandths is treated as rounding residue and not shared out.
    if (m < 2) m = 0;
    if (v > m) v = m;
    // The floor comes after the cap, so the value never ends below what the fixed outcomes of the
    // row already add up to.
    if (v < a.Sum) v = a.Sum;
    for (int c = 2; c <= LastColumnOfRow(b); ++c)
        if (FlagsOf(c, b) == 0 || FlagsOf(c, b) == ProbHeldByTotal) ValueOf(c, b) = Share(v - a.Sum, nA);
    std::int32_t rest = Rounded(m - v);
    if (rest < 2) rest = 0;
    ForEachOutcome([&](int c, int r) {
        if (r != b && FlagsOf(c, r) == 0) ValueOf(c, r) = Share(rest, nB);
    });
    return Outcome::Finish;
}

// A locked total or face that holds the edited outcome: its fixed outcomes (flags with a bit
// other than its own mark) and the value it keeps.
struct Holder {
    // The edited outcome is locked with value 0, so it counts in Fix without adding to the sum,
    // and Free covers only the other outcomes.
    bool Locked = false;
    std::int32_t Mark = 0;
    double Value = 0;
    Fixed Fix;
    int Free = 0;
};

// Sets one outcome while a locked total or face containing it keeps its value. All three limits on
// v are applied before anything is written, because each share depends on the final v; then the
// holders' outcomes are refilled, and last the unflagged rest of the table.
Outcome EditOutcome(int a, int b, double& v)
{
    SetEditMode(FreeFormDiceMode);
    // Columns of the two faces in rows 12 and 13, hence the + 1.
    const int p = OutcomeDie1(a, b) + 1, q = OutcomeDie2(a, b) + 1;
    Holder total, die1, die2;
    if (FlagsOf(1, b) >= 1) {
        total = {true, ProbHeldByTotal, static_cast<double>(ValueOf(1, b)), {}, 0};
        for (int c = 2; c <= LastColumnOfRow(b); ++c)
            if (FlagsOf(c, b) & ~ProbHeldByTotal) total.Fix.Add(c, b);
        total.Free = WaysOfRow(b) - total.Fix.Count;
        if (total.Free == 0) return Outcome::Refuse;
        // The outcome cannot take more than its locked total has left after the other fixed
        // outcomes.
        if (v > total.Value - total.Fix.Sum) v = total.Value - total.Fix.Sum;
    }
    auto face = [&](Holder& h, int faceRow, int faceColumn, std::int32_t mark) {
        // An unlocked face sets no limit, so this succeeds and leaves the holder unlocked.
        if (FlagsOf(faceColumn, faceRow) < 1) return true;
        h = {true, mark, static_cast<double>(ValueOf(faceColumn, faceRow)), {}, 0};
        ForEachOutcomeOfFace(faceRow, faceColumn, [&](int c, int r) {
            if (FlagsOf(c, r) & ~mark) h.Fix.Add(c, r);
        });
        h.Free = 6 - h.Fix.Count;
        if (h.Free == 0) return false;
        if (v > h.Value - h.Fix.Sum) v = h.Value - h.Fix.Sum;
        return true;
    };
    if (!face(die1, 12, p, ProbHeldByDie1) || !face(die2, 13, q, ProbHeldByDie2)) return Outcome::Refuse;

    // With the total 4 locked at 8333 and one of its outcomes set to 5000, the other two get 3333
    // / 2 = 1666.5, rounded to the even 1666.
    if (total.Locked)
        for (int c = 2; c <= LastColumnOfRow(b); ++c)
            if (FlagsOf(c, b) == 0 || FlagsOf(c, b) == ProbHeldByTotal)
                ValueOf(c, b) = Share(total.Value - v - total.Fix.Sum, total.Free);
    auto spreadFace = [&](const Holder& h, int faceRow, int faceColumn) {
        if (!h.Locked) return;
        ForEachOutcomeOfFace(faceRow, faceColumn, [&](int c, int r) {
            if (FlagsOf(c, r) == 0 || FlagsOf(c, r) == h.Mark) ValueOf(c, r) = Share(h.Value - v - h.Fix.Sum, h.Free);
        });
    };
    // The refills cannot overwrite each other: an outcome held by two of them carries a foreign
    // mark for both and is skipped.
    spreadFace(die1, 12, p);
    spreadFace(die2, 13, q);

    // Counted after the refills, so the sum includes the values just written; the edited outcome
    // still counts as 0.
    Fixed all;
    ForEachOutcome([&](int c, int r) {
        if (FlagsOf(c, r) >= 1) all.Add(c, r);
    });
    const int nT = 36 - all.Count;
    double rest = 100000.0 - all.Sum;
    if (rest < 0) rest = 0;
    if (nT <= 0) {
        // Every other outcome is fixed: the value is stored as it is, up to certainty.
        return v > 100000.0 ? Outcome::AboveCertainty : Outcome::Finish;
    }
    if (v > rest) v = rest;
    // With no locks, an outcome set to 10000 leaves 90000 for 35 others, 2571 each.
    ForEachOutcome([&](int c, int r) {
        if (FlagsOf(c, r) == 0) ValueOf(c, r) = Share(rest - v, nT);
    });
    return Outcome::Finish;
}

void ProductsOfFaces()
{
    ForEachOutcome([](int c, int r) {
        // Both factors are thousandths of a percent, so the product is divided by 100000: 16667 *
        // 16667 gives 2778. Doubles are needed because 100000 * 100000 does not fit in 32 bits.
        const double product = static_cast<double>(ValueOf(OutcomeDie1(c, r) + 1, 12)) *
                               static_cast<double>(ValueOf(OutcomeDie2(c, r) + 1, 13)) * 0.00001;
        ValueOf(c, r) = Rounded(product);
    });
}

// Sets a face while the dice stay independent: the difference goes to the free faces of the same
// die, then all outcomes become products of the two face rows. From fair dice, 20000 for one face
// leaves 16000 for each of the other five.
Outcome EditFacePercentage(int a, int faceRow, double& v)
{
    SetEditMode(PercentageDiceMode);
    Fixed fixedFaces;
    for (int c = 2; c <= 7; ++c)
        if (FlagsOf(c, faceRow) >= 1) fixedFaces.Add(c, faceRow);
    const int n = 6 - fixedFaces.Count;
    if (n == 0) return Outcome::Refuse;
    double m = 100000.0 - fixedFaces.Sum;
    if (m < 2) m = 0;
    if (v > m) v = m;
    // Stored here already, because the cell was zeroed before the edit and ProductsOfFaces reads
    // it.
    ValueOf(a, faceRow) = Rounded(v);
    for (int c = 2; c <= 7; ++c)
        if (FlagsOf(c, faceRow) == 0) ValueOf(c, faceRow) = Share(100000.0 - v - fixedFaces.Sum, n);
    ProductsOfFaces();
    return Outcome::Finish;
}

// Sets a face by moving outcomes directly, leaving fixed ones alone: its free outcomes among 6
// share the value, the free ones among the other 30 share the remainder. The dice need not stay
// independent.
Outcome EditFaceFreeForm(int a, int faceRow, double& v)
{
    SetEditMode(FreeFormDiceMode);
    const std::int32_t mark = faceRow == 12 ? ProbHeldByDie1 : ProbHeldByDie2;
    Fixed shown, others;
    ForEachOutcome([&](int c, int r) {
        const std::int32_t f = FlagsOf(c, r);
        if (f < 1) return;
        if (ShowsFace(c, r, faceRow, a)) {
            if (f & ~mark) shown.Add(c, r);
        } else {
            others.Add(c, r);
        }
    });
    const int nS = 6 - shown.Count, nO = 30 - others.Count;
    if (nS == 0 || nO == 0) return Outcome::Refuse;
    double m = 100000.0 - others.Sum;
    if (m < 2) m = 0;
    if (v > m) v = m;
    if (v < shown.Sum) v = shown.Sum;
    ForEachOutcomeOfFace(faceRow, a, [&](int c, int r) {
        if (FlagsOf(c, r) == 0 || FlagsOf(c, r) == mark) ValueOf(c, r) = Share(v - shown.Sum, nS);
    });
    std::int32_t rest = Rounded(100000.0 - others.Sum - v);
    if (rest < 2) rest = 0;
    ForEachOutcome([&](int c, int r) {
        // The outcomes of the edited face all carry its mark, so flag 0 finds only the others.
        if (FlagsOf(c, r) == 0) ValueOf(c, r) = Share(rest, nO);
    });
    return Outcome::Finish;
}

// Locked cells keep the value entered even where rounding makes the outcomes differ: a total
// locked at 20000 stands over six outcomes of 3333, which add up to 19998.
void DeriveTotalsAndFaces()
{
    for (int r = 1; r <= 11; ++r) {
        if (FlagsOf(1, r) & ProbLocked) continue;
        std::int64_t sum = 0;
        for (int c = 2; c <= LastColumnOfRow(r); ++c) sum += ValueOf(c, r);
        ValueOf(1, r) = static_cast<std::int32_t>(sum);
    }
    // In percentage mode the faces are the source of the outcomes, so summing them back would only
    // bring in rounding.
    if (ProbabilityEditMode() != FreeFormDiceMode) return;
    for (int faceRow = 12; faceRow <= 13; ++faceRow)
        for (int f = 2; f <= 7; ++f) {
            if (FlagsOf(f, faceRow) & ProbLocked) continue;
            std::int64_t sum = 0;
            ForEachOutcomeOfFace(faceRow, f, [&](int c, int r) { sum += ValueOf(c, r); });
            ValueOf(f, faceRow) = static_cast<std::int32_t>(sum);
        }
}

bool AnyOutcomeAboveZero()
{
    bool any = false;
    ForEachOutcome([&](int c, int r) { any = any || ValueOf(c, r) > 0; });
    return any;
}

}  // namespace

std::int32_t ProbabilityEditMode() { return Dice.ProbabilityTable[0][0].Flags; }
int ProbabilityCurrentColumn() { return Dice.ProbabilityTable[1][0].Flags; }
int ProbabilityCurrentRow() { return Dice.ProbabilityTable[2][0].Flags; }

// Column 0 lies outside the cells that reset and unlock clear, so the selection survives both.
void SetProbabilityCurrentCell(int column, int row)
{
    Dice.ProbabilityTable[1][0].Flags = column;
    Dice.ProbabilityTable[2][0].Flags = row;
}

const char* ProbabilityModeCaption()
{
    return ProbabilityEditMode() != 0 ? "Free Form Dice" : "Percentage Dice";
}

bool IsProbabilityCell(int column, int row)
{
    // Row 3, the total 4, runs from column 1 to 4; the face rows have no column 1.
    if (row >= 1 && row <= 11) return column >= 1 && column <= LastColumnOfRow(row);
    if (row == 12 || row == 13) return column >= 2 && column <= 7;
    return false;
}

// Inverse of CombinationCell. Above row 6, column 2 no longer starts at face 1: row 8, column 2
// gives die 1 = 3 and die 2 = 9 - 3 = 6.
int OutcomeDie1(int column, int row) { return column - 1 + (row > 6 ? row - 6 : 0); }
int OutcomeDie2(int column, int row) { return row + 1 - OutcomeDie1(column, row); }

// Looks at totals and outcomes only, and only at the lock bit: locked faces and the marks of a
// running edit do not count.
bool CheckProbabilityUnlocked()
{
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= LastColumnOfRow(r); ++c)
            if (FlagsOf(c, r) & ProbLocked) return false;
    return true;
}

void ToggleProbabilityLock(int column, int row)
{
    if (!IsProbabilityCell(column, row)) return;
    std::int32_t& f = FlagsOf(column, row);
    f = f > 0 ? 0 : ProbLocked;
    Dice.ProbabilityModified = FlagOn;
}

void UnlockAllProbabilityCells()
{
    bool any = false;
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) {
            // An unlock that finds nothing set does not mark the table as changed.
            any = any || FlagsOf(c, r) != 0;
            FlagsOf(c, r) = 0;
        }
    if (any) Dice.ProbabilityModified = FlagOn;
}

double ReadProbabilityEntry(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    // Thousands separators are dropped, so 12,500 is read as 12500.
    for (char ch : text)
        if (ch != ',') plain += ch;
    return LeadingNumber(plain);
}

// Returns true when the edit was applied. On false, why gives the reason, except for a position
// that is no cell, where it stays None. Mode -1 means value is already in thousandths of a percent
// and skips the conversion.
bool ApplyProbabilityEdit(int column, int row, double value, std::int32_t mode, std::int32_t displayMode,
                          double rollsOutOf, ProbabilityRefusal* why)
{
    ProbabilityRefusal ignored = ProbabilityRefusal::None;
    ProbabilityRefusal& refusal = why ? *why : ignored;
    refusal = ProbabilityRefusal::None;
    if (!IsProbabilityCell(column, row)) return false;
    // Step 1: the typed number in the display mode's units to thousandths of a percent.
    double v = value;
    if (mode != -1) {
        const bool rolls = displayMode == 2 || displayMode == 3;
        if (rolls && !(rollsOutOf > 0)) {   // no number of rolls to count against
            refusal = ProbabilityRefusal::NoRollsToCount;
            return false;
        }
        // These undo the formulas of FormatProbabilityCell for a value of 1000 times the figure
        // shown: 6 rolls out of 36 arrive as 6000, and 6000 * 100 / 36 = 16666.67.
        switch (displayMode) {
        case 1: v = value + TrueValue(column, row); break;
        case 2: v = value * 100.0 / rollsOutOf; break;
        case 3: v = value * 100.0 / rollsOutOf + TrueValue(column, row); break;
        default: break;
        }
    }
    if (!(v >= 0)) v = 0;   // negative, or not a number

    // Copied before the lock, the zero and the marks, so putting it back removes all three.
    const auto before = std::make_unique<ProbabilityTable>(Dice.ProbabilityTable);

    // Steps 2 and 3: the cell is locked and counts 0 while the edit runs; the held marks.
    FlagsOf(column, row) = ProbLocked;
    ValueOf(column, row) = 0;
    // Has to follow the lock above, since an edited total or face marks its own outcomes too.
    MarkHeldOutcomes();

    Outcome outcome;
    // Faces can be treated as independent dice only while no total or outcome is locked; otherwise
    // rebuilding the products would overwrite locked values.
    if (row >= 12) outcome = CheckProbabilityUnlocked() ? EditFacePercentage(column, row, v) : EditFaceFreeForm(column, row, v);
    else if (column == 1) outcome = EditTotal(row, v);
    else outcome = EditOutcome(column, row, v);

    if (outcome == Outcome::Refuse) refusal = ProbabilityRefusal::NowhereToGo;
    if (outcome == Outcome::AboveCertainty) refusal = ProbabilityRefusal::AboveCertainty;
    if (outcome == Outcome::Finish) {
        // Checked before Rounded narrows to 32 bits; the negated form also catches a value that is
        // not a number.
        if (!(v <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
            refusal = ProbabilityRefusal::TooLarge;
        } else {
            // The edit may have limited v, so this can differ from the entry. It must come before
            // the sums, which read this cell when it is an outcome.
            ValueOf(column, row) = Rounded(v);
            DeriveTotalsAndFaces();
            // A table on which no outcome can come up would leave the roll nothing to draw.
            if (!AnyOutcomeAboveZero()) refusal = ProbabilityRefusal::NoOutcomeLeft;
        }
    }
    if (refusal != ProbabilityRefusal::None) {
        // Only the lock and the mode the edit chose stay; a refused edit is no change to save.
        const std::int32_t chosenMode = ProbabilityEditMode();
        Dice.ProbabilityTable = *before;
        FlagsOf(column, row) = ProbLocked;
        SetEditMode(chosenMode);
        return false;
    }
    ClearHeldMarks();
    Dice.ProbabilityModified = FlagOn;
    return true;
}

std::string ProbabilityRefusalText(ProbabilityRefusal why)
{
    switch (why) {
    case ProbabilityRefusal::NowhereToGo:
        return "The change cannot be spread: every cell that would have to make up the difference is locked. "
               "Unlock a cell and enter the value again.";
    case ProbabilityRefusal::AboveCertainty:
        return "Every other outcome is locked, so this outcome cannot be set above 100%.";
    case ProbabilityRefusal::NoOutcomeLeft:
        return "This value would leave no outcome with a chance of coming up, so the dice could not be rolled.";
    case ProbabilityRefusal::TooLarge: return "This value is too large to be stored.";
    case ProbabilityRefusal::NoRollsToCount:
        return "The number of rolls to count against is 0. Enter a number of rolls above 0 first.";
    case ProbabilityRefusal::None: break;
    }
    return {};
}

std::string FormatProbabilityCell(int column, int row, std::int32_t displayMode, double rollsOutOf, int& fore, int& back)
{
    const double v = ValueOf(column, row);
    const double n = rollsOutOf;
    // A face covers 6 of the 36 combinations, a total its ways, an outcome 1.
    const double ways = row >= 12 ? 6.0 : column == 1 ? WaysOfRow(row) : 1.0;
    double shown = 0;
    bool signedForm = false;
    switch (displayMode) {
    case 1: shown = v / 1000.0 - ways * 100.0 / 36.0; signedForm = true; break;
    case 2: shown = v * n / 100000.0; break;
    case 3: shown = v * n / 100000.0 - ways * n / 36.0; signedForm = true; break;
    default: shown = v / 1000.0; break;
    }
    std::string text;
    if (!signedForm) text = FormatNumber(shown, "#,0.000");
    else if (shown > 0) text = "+" + FormatNumber(shown, "#,0.000");
    else if (shown < 0) text = "-" + FormatNumber(-shown, "#,0.000");
    else text = "0.000";
    // The colour follows the figure rounded to three decimals: a fair 7 stored as 16667 is 0.0003
    // above its true share, which rounds to 0 and takes colour 0.
    const double thousandths = std::round(shown * 1000.0);
    fore = thousandths < 0 ? 12 : thousandths > 0 ? 9 : 0;
    back = FlagsOf(column, row) > 0 ? 14 : 15;
    return text;
}

void ResetProbabilityTable()
{
    // Locks go as well as values, and the table no longer belongs to a file or counts as changed.
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) FlagsOf(c, r) = 0;
    SetFairDiceProbabilities();
    SetEditMode(PercentageDiceMode);
    Dice.ProbabilityFilePath.clear();
    Dice.ProbabilityModified = 0;
}

// Builds both face rows from how well each die is kept on its axis. The two faces on the axis get
// equal reduced shares and the other four split the rest: 40 percent on axis 0 gives faces 1 and 6
// 10000 each and the others 20000.
void ComputeAxisDice(double effectiveness1, int axis1, double effectiveness2, int axis2)
{
    // Any lock left on a total or outcome would send the edits below into free form.
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) FlagsOf(c, r) = 0;
    auto setDie = [](double effectiveness, int axis, int faceRow) {
        if (effectiveness > 100) effectiveness = 100;
        if (axis < 0 || axis > 2) axis = 0;
        const float x = static_cast<float>(effectiveness / 100.0);
        const long double p = (1.0L - static_cast<long double>(x)) / 6.0L * 100000.0L;
        const double share = static_cast<double>(p);
        // Columns of two opposite faces, which add up to 7: axis 0 is 1 and 6, axis 1 is 2 and 5,
        // axis 2 is 3 and 4.
        const int lower = axis + 2, higher = 7 - axis;
        ValueOf(lower, faceRow) = Rounded(share);
        // Locked first, so that the edit of the opposite face leaves this one out when it spreads
        // the difference.
        FlagsOf(lower, faceRow) = ProbLocked;
        ApplyProbabilityEdit(higher, faceRow, static_cast<double>(Rounded(share)), -1, 0, 0);
    };
    setDie(effectiveness1, axis1, 12);
    // The second die's edit rebuilds all 36 products, by then from both finished rows.
    setDie(effectiveness2, axis2, 13);
    Dice.ProbabilityModified = FlagOn;
}
