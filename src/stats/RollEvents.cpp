/*
 * Turns a roll event number into its caption. Fixed events and groups of totals come from a
 * switch, the plain totals and die faces from arithmetic on the number, and the two-dice
 * combinations from a search of the header's two grids, so their captions follow the grids.
 */
#include "stats/RollEvents.h"

namespace {

std::string Pair(int a, int b) { return "(" + std::to_string(a) + "." + std::to_string(b) + ")"; }

// The caption of an event of the two grids, or empty.
std::string CombinationCaption(RollEvent event)
{
    // Event 28 is found at row 4, column 1 and gives "Number 5 (4.1)"; event 31 is an either-order
    // event, found at 1 and 4, and gives "Number 5 (1.4) or (4.1)".
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const std::string number = "Number " + std::to_string(a + b) + " ";
            if (OrderedCombinationEvent[a - 1][b - 1] == event) return number + Pair(a, b);
            // The either-order grid is symmetric; a < b names the smaller face first.
            if (a < b && EitherOrderEvent[a - 1][b - 1] == event) return number + Pair(a, b) + " or " + Pair(b, a);
        }
    return {};
}

}  // namespace

std::string RollEventCaption(RollEvent event)
{
    switch (event) {
    case 2: return "Number 2 (1.1)";
    case 3: return "Number 3 (1.2) or (2.1)";
    case 11: return "Number 11 (5.6) or (6.5)";
    case 12: return "Number 12 (6.6)";
    case 13: return "Hard 4 (2.2)";
    case 14: return "Hard 6 (3.3)";
    case 15: return "Hard 8 (4.4)";
    case 16: return "Hard 10 (5.5)";
    case 17: return "Numbers 4,5,6,8,9,10";
    case 18: return "Numbers 5,6,8,9";
    case 19: return "Numbers 4,5,9,10";
    case 20: return "Numbers 2,3,12";
    case 21: return "Numbers 2,3,4,9,10,11,12";
    case 65: return "Numbers 2,3,7,11,12";
    case 66: return "Numbers 2,3,11,12";
    case 67: return "Numbers 4,5,6";
    case 68: return "Numbers 8,9,10";
    case 69: return "Numbers 2,12";
    case 70: return "Numbers 3,11";
    case 71: return "Numbers 4,10";
    case 72: return "Numbers 5,9";
    case 73: return "Numbers 6,8";
    case 74: return "Numbers 2,3";
    case 75: return "Numbers 3,12";
    case 76: return "Numbers 7,11";
    case 77: return "Numbers 11,12";
    default: break;
    }
    if (event >= 4 && event <= 10) return "Any " + std::to_string(event);
    // The grids' 0 cells and doubles lie outside this range, so they can't match here.
    if (event >= 22 && event <= 64) return CombinationCaption(event);
    if (event >= 78 && event <= 83) return "Die 1, face " + std::to_string(event - 77);
    if (event >= 84 && event <= 89) return "Die 2, face " + std::to_string(event - 83);
    return {};
}
