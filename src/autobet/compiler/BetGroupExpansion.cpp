// ExpandBetGroups: a group variable and its qualifiers -> a comma list of its members,
// each with the same qualifiers:
//   "place bets" P S Q T  ->  31 P S Q T , 32 P S Q T , ... , 36 P S Q T
//   "css" P               ->  100 P , 101 P , ... , 199 P
#include "autobet/compiler/BetGroupExpansion.h"

#include <algorithm>
#include <cmath>

#include "autobet/AutoBetState.h"

std::vector<std::int32_t> BetGroupMembers(std::int32_t code)
{
    std::vector<std::int32_t> members;
    auto range = [&](int from, int to) {
        for (int s = from; s <= to; ++s) members.push_back(s);
    };
    if (code >= 4000 && code <= 4062 && code % 10 <= 2) {
        // Lay, Don't Come, Don't Come Odds, Come, Come Odds, Place, Buy: numbers 4..10.
        const int family = (code - 4000) / 10;
        static constexpr int Base[] = {1, 7, 13, 19, 25, 31, 37};
        const int b = Base[family];
        switch (code % 10) {
        case 0: range(b, b + 5); break;                  // all
        case 1: range(b + 1, b + 4); break;              // inside: 5, 6, 8, 9
        default: members = {b, b + 1, b + 4, b + 5};     // outside: 4, 5, 9, 10
        }
        return members;
    }
    switch (code) {
    case 4070: range(50, 51); break;                     // Big 6, Big 8
    case 4071: range(52, 55); break;                     // the hardways
    case 4072: range(67, 83); break;                     // the hop bets
    case VarAllBets: range(1, 91); break;
    case VarAllCheckStacks: range(100, 199); break;
    case VarAllCheckStackNames: range(800, 899); break;
    default: break;
    }
    return members;
}

void ExpandBetGroups(SeatIndex /*seat*/, CompileErrorSpan& /*span*/)
{
    TokenProgram& t = AutoBet.ScriptTokens;
    if (t.size() <= 1) return;
    bool anyGroup = false;
    for (std::size_t i = 1; i < t.size() && !anyGroup; ++i)
        anyGroup = t[i].Kind == TkVariable && t[i].Value == std::floor(t[i].Value) &&
                   !BetGroupMembers(CodeOf(t[i].Value)).empty();
    if (!anyGroup) return;

    // One pass into a new program: each group written out in full where it stood.
    TokenProgram out;
    out.reserve(t.size() * 2);
    out.push_back(t[0]);
    std::size_t i = 1;
    while (i < t.size()) {
        const TokenRecord& rec = t[i];
        std::vector<std::int32_t> members;
        if (rec.Kind == TkVariable && rec.Value == std::floor(rec.Value))
            members = BetGroupMembers(CodeOf(rec.Value));
        if (members.empty()) {
            out.push_back(rec);
            ++i;
            continue;
        }
        const bool checkStacks = rec.Value == VarAllCheckStacks || rec.Value == VarAllCheckStackNames;
        const std::size_t q = checkStacks ? 1 : 4;
        out.push_back({TkVariable, static_cast<double>(members[0])});
        const std::size_t first = i + 1;
        if (first + 1 < t.size() && t[first].Kind == TkFunction && t[first + 1].Kind == TkOpenBracket) {
            // A player given as player(n): every member gets a copy of the whole block.
            std::size_t end = first + 1;
            for (int depth = 0; end < t.size(); ++end) {
                if (t[end].Kind == TkOpenBracket) ++depth;
                else if (t[end].Kind == TkCloseBracket && --depth == 0) break;
            }
            end = std::min(end + q, t.size());
            out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end));
            for (std::size_t m = 1; m < members.size(); ++m) {
                out.push_back({TkListSeparator, 0});
                out.push_back({TkVariable, static_cast<double>(members[m])});
                out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(end));
            }
            i = end;
            continue;
        }
        // The group's qualifier values, as whole numbers, whatever records hold them.
        double values[4] = {0, 0, 0, 0};
        for (std::size_t k = 0; k < q; ++k)
            if (first + k < t.size()) values[k] = std::nearbyint(t[first + k].Value);
        static constexpr std::int32_t Kinds[] = {TkPlayer, TkScope, TkQuantity, TkStatistic};
        // The first member keeps the group's own qualifier records.
        for (std::size_t k = 0; k < q && first + k < t.size(); ++k) out.push_back(t[first + k]);
        for (std::size_t m = 1; m < members.size(); ++m) {
            out.push_back({TkListSeparator, 0});
            out.push_back({TkVariable, static_cast<double>(members[m])});
            for (std::size_t k = 0; k < q; ++k) out.push_back({Kinds[k], values[k]});
        }
        i = std::min(first + q, t.size());
    }
    t = std::move(out);
}
