/*
 * Builds the rows of the syntax pick-lists and turns a picked row into script text. A list is put
 * together afresh on each request by its own builder function. No kind is stored with a row: it is
 * worked out from the row's wording and its list, and then decides the text the row gives, so
 * rewording a row can change how it behaves. Only the Variables rows read shared state, the bet
 * names in Core.
 */
#include "autobet/scripts/SyntaxLists.h"

#include <initializer_list>

#include "core/BetNames.h"
#include "core/CoreState.h"

namespace {

using Rows = std::vector<std::string>;

void Add(Rows& rows, std::initializer_list<const char*> items)
{
    for (const char* item : items) rows.emplace_back(item);
}

// The parentheses select the string constructor that repeats a character, count first. Keep the
// count at three or more: SyntaxRowKindOf takes a shorter run for an item that can be picked.
void Separator(Rows& rows, int hyphens) { rows.emplace_back(static_cast<std::size_t>(hyphens), '-'); }

// A bet group: "<Group> bets", "Inside <Group> bets", "Outside <Group> bets", the group word
// with each box number (seven skipped), and "<Group>()".
void BetGroup(Rows& rows, const std::string& group)
{
    // One group word gives ten rows: for "Place" they run from "Place bets " through "Place4 " to
    // "Place10 " and end with "Place() ".
    rows.push_back(group + " bets ");
    rows.push_back("Inside " + group + " bets ");
    rows.push_back("Outside " + group + " bets ");
    for (int number : {4, 5, 6, 8, 9, 10}) rows.push_back(group + std::to_string(number) + " ");
    rows.push_back(group + "() ");
}

// Adds no range check of its own, so the slot must lie within Core.BetNames. The result refers to
// the name held in Core and is not a copy.
const std::string& BetName(int slot) { return Core.BetNames[static_cast<std::size_t>(slot)]; }

Rows LogicRows()
{
    Rows rows;
    // The templates are added through the shared constants because SyntaxRowKindOf recognises them
    // by comparing with those same constants; a differing literal here would become a plain item.
    Add(rows, {"If ", "Then ", "Else ", "ElseIf ", "EndIf ", IfThenEndIfTemplate, IfThenElseEndIfTemplate});
    Separator(rows, 47);
    Add(rows, {"And ", "Or ", "Xor ", "Not "});
    Separator(rows, 47);
    Add(rows, {"Do ", "Loop ", "ExitDo ", "GoTo ", "GoSub ", "Return "});
    return rows;
}

Rows VariableRows()
{
    constexpr int Line = 55;
    Rows rows;
    Add(rows, {"Initializing script ", "Beginning new session ", "Beginning new hand ", "New shooter"});
    Separator(rows, Line);
    Add(rows, {"Dice total ", "Dice combo ", "Die1 ", "Die2 ", "Die() ", "Next roll is a comeout roll ",
               "Next roll is NOT a comeout roll ", "Last roll was a comeout roll ", "Last roll was NOT a comeout roll ",
               "Rolls per hour ", "# of rolls ", "# of rolls since ", "% of rolls "});
    Separator(rows, Line);
    Add(rows, {"Point ", "Last Point ", "A point is established ", "A point is NOT established ",
               "A point is established on X ", "A point is NOT established on X ", "A point is decided ",
               "A point is decided FOR X ", "A point is decided AGAINST X ", "Shooter passes ", "Shooter misses ",
               "Seven out ", "# of seven outs ", "# of hands completed", "# of points ", "% of points "});
    Separator(rows, Line);
    Add(rows, {"# of comeout rolls ", "# of passes ", "# of misses ", "% of comeout rolls ", "% of passes ", "% of misses "});
    Separator(rows, Line);
    Add(rows, {"Bankroll ", "High bankroll ", "Low bankroll ", "Average bankroll() ", "Available bankroll ",
               "Beginning bankroll "});
    Separator(rows, Line);
    Add(rows, {"Rnd ", "Date$ ", "Time$ ", "Timer ", "Simulated hours ", "Answer ", "Comps ", "Comp rate ", "RNG ",
               "Seed ", "Minimum bet ", "Maximum bet "});
    Separator(rows, Line);
    Add(rows, {"AutoHandle Winning Bets ", "AutoHandle Losing Bets ", "AutoTake Full Odds ", "AutoLay Full Odds ",
               "AutoDown Place Bets ", "AutoPass the Dice "});
    Separator(rows, 61);
    Add(rows, {"Dice roll file next roll # ", "Dice roll file length ", "Dice roll file end reached "});
    Separator(rows, 61);
    Add(rows, {"CheckStackX ", "CheckStack() ", "CSX ", "CS() ", "CheckStackNameX ", "CheckStackName() ", "CSNX ", "CSN() "});
    Separator(rows, Line);
    Add(rows, {"Bets "});
    // The separator goes before each group, so none follows Buy here; the next section adds its
    // own.
    for (const char* group : {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"}) {
        Separator(rows, Line);
        BetGroup(rows, group);
    }
    Separator(rows, Line);
    Add(rows, {"PassLine ", "PassLineOdds ", "Come ", "DontPass ", "DontPassOdds ", "DontCome ", "Field "});
    Separator(rows, Line);
    Add(rows, {"Big bets ", "Big6 ", "Big8 ", "Big() "});
    Separator(rows, Line);
    rows.emplace_back("Hardway bets ");
    for (int number : {4, 6, 8, 10}) rows.push_back("Hard" + std::to_string(number) + " ");
    rows.emplace_back("Hard() ");
    Separator(rows, Line);
    // The names are copied into the rows, so a later change to Core.BetNames does not reach a list
    // already built.
    for (int slot = 56; slot <= 61; ++slot) rows.push_back(BetName(slot) + " ");      // Two .. Craps
    Add(rows, {"CandE ", "Horn ", "World ", "Over7 ", "Under7 ", "AllSmall", "AllTall", "MakeAll", "4RollsNo7", "Point7",
               "7Point7", "Midway ", "Fire "});
    Separator(rows, Line);
    rows.emplace_back("Hop bets ");
    for (int slot = 67; slot <= 83; ++slot) {                                        // "Hop 13" .. "Hop 55"
        const std::string& name = BetName(slot);
        // Takes the last two characters, so "Hop 13" becomes "Hop13" without a trailing blank. The
        // size test is needed because size() - 2 is unsigned: for a one-character name it would
        // wrap to a huge position and substr would throw.
        rows.push_back("Hop" + (name.size() >= 2 ? name.substr(name.size() - 2) : name));
    }
    rows.emplace_back("Hop() ");
    return rows;
}

Rows ModifierRows()
{
    constexpr int Line = 46;
    Rows rows;
    Add(rows, {"playerX ", "player() ", "player name() ", "autobettor <def> ", "bettor ", "shooter ", "last shooter ",
               "original shooter "});
    Separator(rows, Line);
    Add(rows, {"current hand ", "last hand ", "current session <def> ", "last session ", "all sessions "});
    Separator(rows, Line);
    // The leading blanks make this a heading, for which SyntaxRowKindOf wants at least three. A
    // selectable row in this list must not begin that way.
    Add(rows, {"        Bets"});
    Separator(rows, Line);
    Add(rows, {"current # ", "current $ <def> ", "total # ", "total $ ", "high $ ", "low $ ", "avg $ ", "last $ ",
               "last roll # ", "last roll $ <def> ", "avg # / hr ", "avg $ / hr ", "expected value "});
    Separator(rows, Line);
    Add(rows, {"wagers <def> ", "wins ", "losses ", "net ", "net % "});
    Separator(rows, Line);
    Add(rows, {"resolves ", "working ", "called on ", "called off ", "vig "});
    Separator(rows, Line);
    Add(rows, {"        Hands"});
    Separator(rows, Line);
    // Wordings recur in this list: "total <def> " stands under Hands, Points and Rolls. Only a
    // row's position tells which heading it belongs to.
    Add(rows, {"2 thru 12 ", "total <def> ", "naturals ", "points "});
    Separator(rows, Line);
    Add(rows, {"        Points"});
    Separator(rows, Line);
    Add(rows, {"established <def> ", "passed ", "missed "});
    Separator(rows, Line);
    Add(rows, {"4,5,6,8,9,10 ", "total <def> "});
    Separator(rows, Line);
    Add(rows, {"        Rolls"});
    Separator(rows, Line);
    Add(rows, {"2 thru 12 ", "1.1 thru 6.6 ", "DieX faceX ", "total <def> "});
    return rows;
}

Rows FunctionRows()
{
    Rows rows;
    // Names without a $ come before the separator, names with one after it. The placeholders in
    // parentheses go into the script as they stand.
    Add(rows, {"Highest() ", "Lowest() ", "Average() ", "Sum() ", "Count() ", "StdDev() ", "Abs(#) ", "Int(#) ", "Sqr(#) ",
               "Asc(s) ", "Val(s) ", "Len(s) ", "Instr(#,ss,sf) ", "Input() "});
    Separator(rows, 47);
    Add(rows, {"Input$() ", "Chr$(#) ", "Str$(#) ", "Space$(#) ", "Left$(s,#) ", "Right$(s,#) ", "Mid$(s,#s,#c) ",
               "Insert$(ss,#,si) ", "RemoveLeft$(s,#) ", "RemoveRight$(s,#) ", "RemoveMid$(s,#s,#c) "});
    return rows;
}

Rows ActionRows()
{
    constexpr int Line = 61;
    Rows rows;
    // X, Y, the quotation marks and the sample file names below are inserted literally, since
    // SyntaxRowText cuts nothing from an Actions row.
    Add(rows, {"Bet X on Y ", "Add X to Y ", "Subtract X from Y ", "Multiply by X on Y ", "Divide by X on Y ",
               "Name CheckStackX as Y", "Clear X ", "Remove X ", "Take down X ", "Swap X,Y ", "Round Up to the nearest X on Y ",
               "Round Down to the nearest X on Y ", "Round to the nearest X on Y ", "Buy the Place Bet on X ", "Call OFF X ",
               "Call ON X ", "Remove ON/OFF button from X "});
    Separator(rows, Line);
    Add(rows, {"Yes/No question X ", "Show message X ", "Stop AutoRolling/HyperDrive ", "Pass the dice ",
               "Play sound \"filename.wav\" ", "Show Steps "});
    Separator(rows, Line);
    Add(rows, {"Activate probability file \"filename.prb\" ", "Deactivate probability file "});
    Separator(rows, Line);
    Add(rows, {"Playback dice roll file \"filename.rol\" from roll # X ", "Deactivate dice roll file "});
    Separator(rows, Line);
    Add(rows, {"ATM withdraw X ", "ATM deposit X "});
    Separator(rows, Line);
    Add(rows, {"Select RNG X ", "Seed RNG ", "Seed RNG with X "});
    Separator(rows, Line);
    Add(rows, {"Open/clear file for output \"filename.txt\" ", "Open/append file for output \"filename.txt\" ",
               "Output to file X "});
    Separator(rows, Line);
    Add(rows, {"Start new session ", "Start new session(preserve checkstacks) ", "Start new session(preserve dice roll file) ",
               "Start new session(preserve checkstacks, dice roll file) "});
    return rows;
}

// Lines each ended by CR LF.
std::string Block(std::initializer_list<const char*> lines)
{
    // The last line gets its CR LF too, so whatever follows a block starts on a new line.
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

}  // namespace

std::vector<std::string> SyntaxListRows(SyntaxList list)
{
    switch (list) {
    case SyntaxList::Logic: return LogicRows();
    case SyntaxList::Variables: return VariableRows();
    case SyntaxList::Modifiers: return ModifierRows();
    case SyntaxList::Functions: return FunctionRows();
    case SyntaxList::Actions: return ActionRows();
    }
    // Reached only by a value that is none of the enumerators, which yields an empty list.
    return {};
}

SyntaxRowKind SyntaxRowKindOf(SyntaxList list, const std::string& row)
{
    // Holds for every list, while the two tests after it are each tied to one list; a template's
    // wording in another list is therefore a plain item.
    if (row.starts_with("---")) return SyntaxRowKind::Separator;
    if (list == SyntaxList::Modifiers && row.starts_with("   ")) return SyntaxRowKind::Heading;
    if (list == SyntaxList::Logic && (row == IfThenEndIfTemplate || row == IfThenElseEndIfTemplate)) return SyntaxRowKind::Template;
    return SyntaxRowKind::Item;
}

std::string SyntaxRowText(SyntaxList list, const std::string& row)
{
    switch (SyntaxRowKindOf(list, row)) {
    case SyntaxRowKind::Separator:
    case SyntaxRowKind::Heading: return {};
    case SyntaxRowKind::Template:
        // SyntaxRowKindOf reports Template for two wordings only, so a row that is not this one
        // must be the one with Else. The lines between the keywords hold a single blank.
        if (row == IfThenEndIfTemplate) return Block({"If", " ", "Then", " ", "EndIf"});
        return Block({"If", " ", "Then", " ", "Else", " ", "EndIf"});
    case SyntaxRowKind::Item: break;
    }
    // Keeps the blank before the mark: "current $ <def> " gives "current $ ". Without a mark find
    // returns npos and substr takes the whole row.
    if (list == SyntaxList::Modifiers) return row.substr(0, row.find('<'));
    return row;
}
