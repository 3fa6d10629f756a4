// OpenProbabilityFile on any bytes. A refused file leaves the table, its path and its flag as
// they were; an accepted table saves and reads back the same, and the weighted dice, the
// expected frequencies and the house advantage it feeds stay in range.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"
#include "dice/ProbabilityFile.h"
#include "game/DiceOfRoll.h"
#include "rules/Advantage.h"

namespace {
bool SameTable(const ProbabilityTable& a, const ProbabilityTable& b)
{
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 8; ++c)
            if (a[r][c].Flags != b[r][c].Flags || a[r][c].Value != b[r][c].Value) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetFuzzState();
    const std::string path = WriteFuzzFile("fuzzed.prb", data, size);
    const ProbabilityTable table = Dice.ProbabilityTable;
    const std::string tablePath = Dice.ProbabilityFilePath;
    Dice.ProbabilityModified = -1;

    if (!OpenProbabilityFile(path, true)) {
        FUZZ_CHECK(FuzzMessages().Shown.size() == 1, "a refused probability file was not reported once");
        FUZZ_CHECK(SameTable(Dice.ProbabilityTable, table), "a refused probability file changed the table");
        FUZZ_CHECK(Dice.ProbabilityFilePath == tablePath && Dice.ProbabilityModified == -1,
                   "a refused probability file changed the table's path or flag");
        return 0;
    }
    FUZZ_CHECK(FuzzMessages().Shown.empty(), "an accepted probability file showed a message");
    FUZZ_CHECK(Dice.ProbabilityFilePath == path && Dice.ProbabilityModified == 0, "the opened table's path or flag");

    // The table saves and reads back as it is.
    const ProbabilityTable opened = Dice.ProbabilityTable;
    std::string error;
    const std::string copy = FuzzFolder() + "copy.prb";
    FUZZ_CHECK(SaveProbabilityFile(copy, error), "the opened table could not be saved: " + error);
    Dice.ProbabilityTable = table;
    FUZZ_CHECK(OpenProbabilityFile(copy), "the saved table was refused");
    FUZZ_CHECK(SameTable(Dice.ProbabilityTable, opened), "the table saved and read back changed");

    // What the table feeds: weighted throws, expected frequencies, the house advantage.
    for (std::int32_t n : {1, 2, 50000, 99999, 100000, 123456}) {
        std::int32_t draw = n;
        RollSkewedDice(draw);
        FUZZ_CHECK(Game.Die1 >= 1 && Game.Die1 <= 6 && Game.Die2 >= 1 && Game.Die2 <= 6,
                   "a weighted throw gave " + std::to_string(Game.Die1) + "," + std::to_string(Game.Die2));
    }
    for (RollEvent code = 2; code <= 89; ++code) {
        const float percent = ExpectedFrequencyPercent(code, -1);
        FUZZ_CHECK(std::isfinite(percent) && percent >= 0.0f, "an expected frequency of " + std::to_string(percent));
    }
    for (BetSlot slot = 1; slot <= 91; ++slot) {
        const AdvantageFigures f = FigureAdvantageWith(slot, &Dice.ProbabilityTable);
        for (double v : {f.EvPerRoll, f.EvPerDecision, f.RollsPerDecision, f.SdPerRoll, f.SdPerDecision})
            FUZZ_CHECK(!std::isnan(v), "the house advantage of bet " + std::to_string(slot) + " is not a number");
    }
    return 0;
}
