// FunctionCodeName / VariableCodeName: token code -> "Display name".
#include "autobet/compiler/TokenNames.h"

#include <string_view>

#include "core/CoreState.h"

namespace {

// Name views a string literal, which lives for the whole run, so the tables can be constexpr and
// own no text. An entry built from a temporary string would dangle.
struct CodeName {
    std::int32_t Code;
    std::string_view Name;
};

// Function codes are numbered apart from variable codes: 803 is RemoveLeft here, but
// Checkstackname3 in VariableCodeName. Lookup is a linear scan in which the first match wins, so
// codes must stay unique, while names may repeat, as "Die" does for 11 and 190.
constexpr CodeName FunctionNames[] = {
    {1, "Lay"},         {2, "DontCome"},  {3, "DontComeOdds"},     {4, "Come"},
    {5, "ComeOdds"},    {6, "Place"},     {7, "Buy"},              {8, "Big"},
    {9, "Hardway"},     {10, "Hop"},      {11, "Die"},             {21, "Checkstack"},
    {50, "Player"},     {100, "Sqr"},     {101, "Int"},            {102, "Abs"},
    {104, "Asc"},       {110, "Average Bankroll"},                 {117, "Val"},
    {118, "Len"},       {125, "Input"},   {126, "Highest"},        {127, "Lowest"},
    {128, "Average"},   {129, "StdDev"},  {130, "Sum"},            {131, "Count"},
    {190, "Die"},       {203, "Instr"},   {800, "Checkstack Name"}, {801, "Left"},
    {802, "Right"},     {803, "RemoveLeft"}, {804, "RemoveRight"}, {805, "Mid"},
    {806, "RemoveMid"}, {809, "Insert"},  {810, "Str"},            {811, "Chr"},
    {812, "Space"},     {825, "Input$"},  {850, "Playername"},
};

// Holds just the variables with a fixed name. Bets and the two numbered checkstack ranges are
// answered before this table is scanned, so an entry with a code in those ranges would never be
// reached.
constexpr CodeName VariableNames[] = {
    {651, "Available bankroll"},         {670, "Autohandle winning bets"},
    {671, "Autohandle losing bets"},     {700, "Autotake full odds"},
    {701, "Autolay full odds"},          {702, "Autodown place bets"},
    {703, "Autopass the dice"},          {1100, "Comps"},
    {1200, "Simulated hours"},           {1301, "Bankroll"},
    {1302, "High bankroll"},             {1303, "Low bankroll"},
    {2500, "# of rolls"},                {2501, "# of rolls since"},
    {2502, "% of rolls"},                {2600, "# of comeout rolls"},
    {2601, "% of comeout rolls"},        {2602, "# of passes"},
    {2603, "% of passes"},               {2604, "# of misses"},
    {2605, "% of misses"},               {3000, "Initializing script"},
    {3001, "Beginning new session"},     {3002, "Beginning new hand (new shooter)"},
    {3005, "Dice roll file end reached"}, {3006, "Dice roll file next roll #"},
    {3007, "Dice roll file length"},     {3200, "Shooter"},
    {3201, "Last shooter"},              {3203, "Bettor"},
    {3300, "Shooter passes"},            {3301, "Shooter misses"},
    {3500, "Point"},                     {3501, "Last point"},
    {3510, "Dice total"},                {3511, "Dice combo"},
    {3512, "Die1"},                      {3513, "Die2"},
    {3603, "Rolls per hour"},            {3610, "Minimum bet"},
    {3611, "Maximum bet"},               {3655, "Seed"},
    {3672, "RNG"},                       {3691, "Comp rate"},
    {3693, "Date/Time"},                 {3694, "Date"},
    {3695, "Time"},                      {3697, "Answer"},
    {3698, "Rnd"},                       {3704, "Next roll is a comeout roll"},
    {3705, "Next roll is not a comeout roll"}, {3706, "Last roll was a comeout roll"},
    {3707, "Last roll was not a comeout roll"}, {3708, "Seven out"},
    {4606, "# of points"},               {4607, "% of points"},
};

std::string Quoted(std::string_view name)
{
    std::string text;
    // Two extra characters for the quotation marks.
    text.reserve(name.size() + 2);
    text += '"';
    text += name;
    text += '"';
    return text;
}

}  // namespace

// The quotes are part of the result, so callers join it straight into a message: code 100 gives
// "Sqr" in quotes, followed by the rest of the sentence.
std::string FunctionCodeName(std::int32_t code)
{
    for (const CodeName& entry : FunctionNames)
        if (entry.Code == code) return Quoted(entry.Name);
    // An unknown code yields an empty string without quotes, unlike VariableCodeName, which falls
    // back to a generic word.
    return {};
}

std::string VariableCodeName(std::int32_t code)
{
    // The code is itself the index, so BetNames needs an entry at 91. Bet names are read at call
    // time.
    if (code >= 1 && code <= 91) return Quoted(Core.BetNames[static_cast<std::size_t>(code)]);
    // The number is the offset from 100: code 105 gives "Checkstack5". Quoted copies the temporary
    // before it is destroyed.
    if (code >= 100 && code <= 199) return Quoted("Checkstack" + std::to_string(code - 100));
    if (code >= 800 && code <= 899) return Quoted("Checkstackname" + std::to_string(code - 800));
    for (const CodeName& entry : VariableNames)
        if (entry.Code == code) return Quoted(entry.Name);
    // Codes with no name, such as 0 or 95, still give a readable subject for the error sentence.
    return Quoted("Variable");
}
