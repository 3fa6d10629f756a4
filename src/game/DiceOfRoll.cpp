#include "game/DiceOfRoll.h"

#include <array>
#include <cmath>
#include <string>

#include "core/CoreState.h"
#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/Generators.h"
#include "platform/Mt19937.h"
#include "game/RollNeighbours.h"
#include "dicefiles/DiceRollFile.h"
#include "logs/EventsLog.h"

namespace {

// The walk over the 36 combination cells: column c = 2..7, within it the rows c - 1 ..
// 13 - c rising. Each entry is the cell and the faces it stands for.
struct WalkCell {
    std::uint8_t Row, Column, Die1, Die2;
};
constexpr std::array<WalkCell, 36> SkewWalk = [] {
    std::array<WalkCell, 36> w{};
    int k = 0;
    for (int c = 2; c <= 7; ++c)
        for (int row = c - 1; row <= 13 - c; ++row) {
            const int d1 = row >= 7 ? c + row - 7 : c - 1;
            const int d2 = row >= 7 ? 8 - c : row - c + 2;
            w[static_cast<std::size_t>(k++)] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(c),
                                                static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2)};
        }
    return w;
}();
static_assert(SkewWalk[6].Die1 == 2 && SkewWalk[6].Die2 == 6, "(2.6) follows (1.6)");
static_assert(SkewWalk[35].Die1 == 6 && SkewWalk[35].Die2 == 1, "(6.1) ends the walk");

// The sum of the cells the walk can choose (a negative value from a damaged table counts 0).
std::int64_t SkewCellSum()
{
    std::int64_t sum = 0;
    for (const auto& cell : SkewWalk) {
        const std::int32_t v = Dice.ProbabilityTable[cell.Row][cell.Column].Value;
        if (v > 0) sum += v;
    }
    return sum;
}

// A face from a draw 0 <= r < 1.
inline std::int32_t Face(double r) { return static_cast<std::int32_t>(6.0 * r) + 1; }

// The weighted number of a draw: Int(100000 r) + 1, or rounded for Ran1 and Ran2.
inline std::int32_t WeightedTruncated(double r) { return static_cast<std::int32_t>(100000.0 * r) + 1; }
inline std::int32_t WeightedRounded(double r) { return static_cast<std::int32_t>(std::nearbyint(100000.0 * static_cast<double>(r))) + 1; }

// Ran1 can give exactly 1.0, which would make a die of 7: such a draw is made again.
double Ran1Draw()
{
    std::int32_t one = 1;
    double r = Ran1(one);
    while (r >= 1.0) {
        one = 1;
        r = Ran1(one);
    }
    return r;
}

double Ran2Draw() { return Ran2(1); }

// The source a kind draws from on this roll: the alternating kinds pick by the parity of
// the session's roll count (odd: the twister, even: Ran1 or Ran2).
RngKind SourceOfKind(RngKind kind)
{
    const bool odd = (SessionRollCount() & 1) != 0;
    if (kind == 5) return odd ? 0 : 4;
    if (kind == 6) return odd ? 1 : 3;
    return kind;
}

void SetFaces(std::int32_t d1, std::int32_t d2)
{
    Game.Die1 = d1;
    Game.Die2 = d2;
}

void DrawPlainDice(RngKind kind)
{
    switch (SourceOfKind(kind)) {
    case 0: { const double a = genrand_real2(); SetFaces(Face(a), Face(genrand_real2())); break; }
    case 1: { const double a = RandomMtReal(); SetFaces(Face(a), Face(RandomMtReal())); break; }
    case 2: { const std::int32_t a = RandomLcg(6); SetFaces(a, RandomLcg(6)); break; }
    case 3: { const double a = Ran2Draw(); SetFaces(Face(a), Face(Ran2Draw())); break; }
    case 4: { const double a = Ran1Draw(); SetFaces(Face(a), Face(Ran1Draw())); break; }
    case 7: {
        const auto z = static_cast<std::int32_t>(36.0 * genrand_real2());
        SetFaces(z % 6 + 1, z / 6 + 1);
        break;
    }
    default: break;     // an unknown kind draws nothing: the last faces stay
    }
}

bool DrawWeightedNumber(RngKind kind, std::int32_t& n)
{
    switch (SourceOfKind(kind)) {
    case 0:
    case 7: n = WeightedTruncated(genrand_real2()); return true;
    case 1: n = WeightedTruncated(RandomMtReal()); return true;
    case 2: n = RandomLcg(100000); return true;
    case 3: n = WeightedRounded(Ran2Draw()); return true;
    case 4: {
        // Ran1 at exactly 1.0 gives 100001 here, which the walk's redraw handles.
        std::int32_t one = 1;
        n = WeightedRounded(Ran1(one));
        return true;
    }
    default: return false;
    }
}

// A table with no cell above zero cannot give a roll: fair dice are rolled instead, and the
// user is told once per call of RollDice (not during Hyper-Drive).
void ReportUnusableTable()
{
    if (Dice.SkewFallbackReported || Game.HyperDriveActive) return;
    Dice.SkewFallbackReported = FlagOn;
    AskUser("The dice probability table gives no combination a chance above zero." "\r\r"
                "Fair dice are rolled until the table is corrected on the Probability page.",
            "Weighted Dice", 0, 513);
}

// The roll taken and not yet entered (EnterDiceOfRoll): its roll line, the file's roll it
// played, and the faces the table showed before it.
struct TakenRoll {
    bool Pending = false;
    bool HasLine = false;
    std::string Line;
    std::int32_t PlayedRoll = 0;     // the dice roll file's roll, 0 when the dice came from elsewhere
    std::int32_t Die1Before = 0, Die2Before = 0, TotalBefore = 0;
};
TakenRoll Taken;

// The roll line, made as the dice are taken (the generator named is the one that drew them).
[[gnu::noinline]] void MakeRollLine(const char* suffix, bool generator)
{
    std::string& line = Taken.Line;
    line = " Roll #";
    line += std::to_string(SessionRollCount() + 1);
    line += ":  ";
    line += std::to_string(Game.Die1 + Game.Die2);
    line += " (";
    line += std::to_string(Game.Die1);
    line += '.';
    line += std::to_string(Game.Die2);
    line += ')';
    line += suffix;
    if (generator) {
        line += std::to_string(Dice.RngChoice + 1);
        if (Dice.UseSkewedProbabilities) {
            if (Dice.ProbabilityFilePath.empty()) line += " using untitled probability matrix";
            else line += " using probability matrix: " + Dice.ProbabilityFilePath;
        }
    }
}

} // namespace

void RemapMissingGenerators()
{
    const RngKind k = Dice.RngChoice;
    if ((Core.MissingRngDlls & 1) && (k == 0 || k == 5 || k == 7)) Dice.RngChoice = 3;
    if ((Core.MissingRngDlls & 2) && (k == 1 || k == 6)) Dice.RngChoice = 3;
}

void RollSkewedDice(std::int32_t& n)
{
    const std::int64_t sum = SkewCellSum();
    if (sum < 1) {
        SetFaces(Face(GeneralRandomFraction()), Face(GeneralRandomFraction()));
        return;
    }
    for (;;) {
        std::int64_t running = 0;
        for (const auto& cell : SkewWalk) {
            const std::int32_t v = Dice.ProbabilityTable[cell.Row][cell.Column].Value;
            if (v <= 0) continue;
            const std::int64_t previous = running;
            running += v;
            if (previous < n && n <= running) {
                SetFaces(cell.Die1, cell.Die2);
                return;
            }
        }
        // Beyond every cell: a new number. Drawing it uniformly within the cells' range is
        // the same as drawing 1..100000 again until it lands there, without the loop.
        const std::int64_t range = sum < 100000 ? sum : 100000;
        n = static_cast<std::int32_t>(static_cast<double>(range) * GeneralRandomFraction()) + 1;
    }
}

void DrawGeneratorDice()
{
    const RngKind kind = Dice.RngChoice;
    if (!Dice.UseSkewedProbabilities) {
        DrawPlainDice(kind);
        return;
    }
    if (SkewCellSum() < 1) {
        ReportUnusableTable();
        DrawPlainDice(kind);
        return;
    }
    std::int32_t n = 0;
    if (DrawWeightedNumber(kind, n)) RollSkewedDice(n);
}

bool TakeDiceOfRoll()
{
    Taken.Die1Before = Game.Die1;
    Taken.Die2Before = Game.Die2;
    Taken.TotalBefore = Game.DiceTotal;
    Taken.PlayedRoll = 0;
    Taken.HasLine = Logs.EventsLogOn && Logs.RecordRolls;
    if (AutoPlay.PadRollPending) {
        // Step 1. The dice pad (faces outside 1..6 are brought to the nearest face).
        Game.Die1 = AutoPlay.PadDie1 < 1 ? 1 : AutoPlay.PadDie1 > 6 ? 6 : AutoPlay.PadDie1;
        Game.Die2 = AutoPlay.PadDie2 < 1 ? 1 : AutoPlay.PadDie2 > 6 ? 6 : AutoPlay.PadDie2;
        if (Taken.HasLine) MakeRollLine(" from manual roll pad", false);
        AutoPlay.PadRollPending = 0;
    } else if (DiceFiles.DiceRollFileMode == RecorderPlay) {
        // Step 2. The dice roll file.
        std::int32_t d1 = 0, d2 = 0;
        const PlaybackResult played = ReadDiceRollStep(d1, d2);
        if (played != PlaybackResult::Rolled) {
            // A file changed on the disk has been told of already, automatic rolling stopped.
            if (played == PlaybackResult::EndOfFile) Game.AutoRollStopReason = "Stopped due to end of Dice Roll File reached.";
            if (played == PlaybackResult::BadByte) Game.AutoRollStopReason = "Stopped due to Dice Roll File value out of limits.";
            StopAutoRoll();
            return false;
        }
        SetFaces(d1, d2);
        Taken.PlayedRoll = DiceFiles.DiceRollFileNextRoll;
        if (Taken.HasLine) MakeRollLine(" from roll file", false);
    } else {
        // Step 3. The generator.
        DrawGeneratorDice();
        if (Taken.HasLine) MakeRollLine(" from RNG #", true);
    }
    Game.DiceTotal = Game.Die1 + Game.Die2;
    Taken.Pending = true;
    return true;
}

void EnterDiceOfRoll()
{
    if (!Taken.Pending) return;
    Taken.Pending = false;
    if (Taken.PlayedRoll > 0) PassDiceRollStep(Taken.PlayedRoll);
    if (Taken.HasLine) AppendEventsLogLine(Taken.Line);
    if (DiceFiles.DiceRollFileMode == RecorderRecord) RecordDiceRollStep(Game.Die1, Game.Die2);
    else ReleaseRecordingLock();
}

void LeaveOutTheRollInHand()
{
    if (!Taken.Pending) return;
    Taken.Pending = false;
    Game.Die1 = Taken.Die1Before;
    Game.Die2 = Taken.Die2Before;
    Game.DiceTotal = Taken.TotalBefore;
}
