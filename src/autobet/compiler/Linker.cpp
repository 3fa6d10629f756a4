// LinkSeatProgram: seat block + offsets -> appended to the linked program.
//   THEN/ELSE/ELSEIF/DO/LOOP/EXIT DO values, the record after GOTO/GOSUB, label
//   positions: + P (records linked before);   string and label indexes above 0: + Q.
#include "autobet/compiler/Linker.h"

#include "autobet/compiler/CompilerCommon.h"
#include "core/Errors.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) throw RunTimeError(ErrSubscript, what);
}

}  // namespace

void LinkSeatProgram(const TokenProgram& program, const StringTable& strings, TokenProgram& linked,
                     StringTable& linkedStrings)
{
    // Entry 0 is not counted, as records run from 1 to n; the test for empty keeps the unsigned
    // subtraction from wrapping.
    const std::size_t n = program.empty() ? 0 : program.size() - 1;
    const std::size_t m = strings.empty() ? 0 : strings.size() - 1;
    // Both linked tables must already hold their entry 0. With records 1 to 40 linked, P is 40 and
    // target 3 becomes 43.
    const double P = static_cast<double>(linked.size() - 1);
    const double Q = static_cast<double>(linkedStrings.size() - 1);
    auto insideBlock = [&](double v) { return v >= 1 && v <= static_cast<double>(n); };

    Check(n >= 2 && program[1].Kind == TkSeat && IsMarker(program[n].Kind), "Seat program without its frame");

    // Relocation works on copies, so a failed Check leaves the linked tables untouched.
    StringTable movedStrings;
    movedStrings.reserve(m);
    for (std::size_t e = 1; e <= m; ++e) {
        StringEntry entry = strings[e];
        if (entry.Position > 0) {
            Check(insideBlock(entry.Position), "Label position outside the seat's program");
            entry.Position += P;
        }
        movedStrings.push_back(std::move(entry));
    }

    // Record j is moved[j - 1] from here on, and moved[j] is the one after it.
    TokenProgram moved(program.begin() + 1, program.end());
    for (std::size_t j = 1; j <= n; ++j) {
        TokenRecord& rec = moved[j - 1];
        const std::int32_t kind = rec.Kind;
        if (kind == TkGoto || kind == TkGosub) {
            Check(j + 1 <= n, "Jump without its target");
            TokenRecord& target = moved[j];
            Check(insideBlock(target.Value), "Jump target outside the seat's program");
            target.Value += P;
            // Skips the target record, which must not be relocated a second time.
            ++j;
        } else if (IsStatementKeyword(kind)) {
            // Zero means no target and stays zero.
            if (rec.Value > 0) {
                Check(insideBlock(rec.Value), "Jump target outside the seat's program");
                rec.Value += P;
            }
        } else if (kind == TkString || kind == TkLabel) {
            if (rec.Value > 0) {
                Check(rec.Value <= static_cast<double>(m), "String index outside the seat's strings");
                rec.Value += Q;
            }
        }
    }
    // Reached only after every check has passed.
    linkedStrings.insert(linkedStrings.end(), movedStrings.begin(), movedStrings.end());
    linked.insert(linked.end(), moved.begin(), moved.end());
}
