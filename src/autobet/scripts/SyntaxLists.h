// The vocabulary of the Auto-Bet window's five syntax pick-lists: every row in its order and
// exact text, and the text a picked row puts into the script.
//
// Item rows are the text inserted, most with one trailing blank so the next word can follow.
// Separator rows (a run of hyphens; any row beginning "---") and the Modifiers headings (any
// Modifiers row beginning with three blanks) cannot be picked. A Modifiers row marked "<def>"
// gives its text before the "<". The two Logic templates give multi-line blocks.
#pragma once

#include <string>
#include <vector>

enum class SyntaxList { Logic, Variables, Modifiers, Functions, Actions };
inline constexpr int SyntaxListCount = 5;

// The order the window fills its lists when it loads.
inline constexpr SyntaxList SyntaxListFillOrder[SyntaxListCount] = {
    SyntaxList::Logic, SyntaxList::Variables, SyntaxList::Actions, SyntaxList::Modifiers, SyntaxList::Functions};

// The rows of a list, row 0 first. The Variables rows of the proposition and hop bets take
// their names from the bet names (Core.BetNames), so fill the lists after those are set.
std::vector<std::string> SyntaxListRows(SyntaxList list);

enum class SyntaxRowKind { Item, Separator, Heading, Template };
SyntaxRowKind SyntaxRowKindOf(SyntaxList list, const std::string& row);

// The text a picked row gives: an item row as it stands (a marked Modifiers row up to its
// "<"), a template as its lines each ended by CR LF, a separator or heading nothing.
std::string SyntaxRowText(SyntaxList list, const std::string& row);

inline constexpr const char* IfThenEndIfTemplate = "If/Then/EndIf";
inline constexpr const char* IfThenElseEndIfTemplate = "If/Then/Else/EndIf";
