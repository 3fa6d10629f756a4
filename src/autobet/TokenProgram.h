// The token program: the one form that the auto-bet compiler writes and the run-time
// executes. This header is the contract between the two sides.
//
// A program is a list of TokenRecord indexed from 1 (element 0 exists and holds nothing):
//   record 1            {TkSeat, seat}
//   record 2            a statement marker
//   ...                 statements, each the run of records between two markers
//   last record         a statement marker
// A marker has kind TkMarker + L (L = 1-based script line where the statement begins) and
// value = the 0-based column of the statement's first character in that line as typed.
// Beside it, a string table (StringEntry, also indexed from 1) holds quoted texts and
// labels; a TkString or TkLabel record's value is the entry's index.
//
// Jump targets, after compilation, are absolute record indexes in the same program:
//   TkThen    -> the ELSE, ELSEIF or ENDIF record where a false condition continues
//   TkElse    -> its ENDIF           TkElseIf -> its ENDIF
//   TkDo      -> its LOOP            TkLoop   -> its DO         TkExitDo -> its LOOP
//   TkGoto, TkGosub keep value 0; the record after them (TkNumber or TkString) holds the
//   index of the label record (its kind is left as it was).
//   A TkLabel's string entry has Position = the index of the label record.
//
// Variable references, from the qualifier folding on, are the variable record followed by
// exactly QualifierRecordCount(code) qualifier records, in the order player, scope,
// quantity, statistic (the class decides which of them are present).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"

// Record kinds. Values not listed never occur in a program.
enum TokenKind : std::int32_t {
    TkSeat = -3,                  // record 1 of each seat's block; value = seat 0..8
    TkEmpty = 0,                  // after the group of an Any/All list or a list function
    TkIf = 1,
    TkThen = 9,
    TkElse = 10,
    TkElseIf = 11,
    TkEndIf = 12,
    TkReturn = 13,
    TkGoto = 14,
    TkGosub = 15,
    TkDo = 16,
    TkLoop = 17,
    TkExitDo = 18,
    TkOpenBracket = 20,           // "(", "[", "{"; value 1 once the qualifier folding saw it
    TkCloseBracket = 21,          // ")", "]", "}"
    TkEqual = 50,                 // comparison, assignment sign, linking words
    TkNotEqual = 51,
    TkLess = 52,
    TkGreater = 53,
    TkLessEqual = 54,
    TkGreaterEqual = 55,
    TkPower = 60,
    TkMultiply = 61,
    TkDivide = 62,
    TkIntDivide = 63,
    TkMod = 64,
    TkAdd = 65,
    TkSubtract = 66,
    TkNot = 70,
    TkAnd = 71,
    TkOr = 72,
    TkXor = 73,
    TkConcat = 74,
    TkListSeparator = 75,         // "," and ";"
    TkMarker = 100,               // 100 + line; value = column
    TkFunction = -1,              // value = function code
    TkAssignedFunction = -2,      // a function the statement sets
    TkVariable = -11,             // value = variable code
    TkAssignedVariable = -12,     // a variable the statement sets
    TkPlayer = -13,               // value = seat 1..8, a PlayerRole, or 0 (nobody in particular)
    TkScope = -14,                // value = statistics period + 1 (Scope...)
    TkQuantity = -15,             // value = Quantity...
    TkStatistic = -16,            // value = Stat... or a dice total / combination / point
    TkNumber = -31,               // value = the number
    TkString = -51,               // value = string index; 0 empty text; <0 BuiltInText...
    TkAction = -61,               // value = action code
    TkLabel = -71,                // value = string index of the label's text
    TkList = -81,                 // value = ListAny or ListAll
};

inline constexpr bool IsMarker(std::int32_t kind) { return kind >= TkMarker; }
inline constexpr bool IsStatementKeyword(std::int32_t kind) { return kind >= 1 && kind <= 19; }
inline constexpr bool IsComparison(std::int32_t kind) { return kind >= TkEqual && kind <= TkGreaterEqual; }
inline constexpr bool IsArithmetic(std::int32_t kind) { return kind >= TkPower && kind <= TkSubtract; }
inline constexpr std::int32_t MarkerKind(std::int32_t line) { return TkMarker + line; }
inline constexpr std::int32_t MarkerLine(std::int32_t kind) { return kind - TkMarker; }

// One entry of a program's string table.
struct StringEntry {
    std::string Text;             // quoted text as typed (case kept), or a label's text
    double Position = 0;          // label: index of its label record; plain string: 0
};

using TokenProgram = std::vector<TokenRecord>;   // element 0 unused
using StringTable = std::vector<StringEntry>;    // element 0 unused

// The linked program the run executes, with its generation: a number that no other content
// of any linked program has had, renewed at every write. What the run works out once from the
// program (its statement facts and plans) is kept with the generation it was made from, so an
// equal generation proves the same records without comparing them. Reading goes through a
// const reference; every non-const access counts as a write (a reference or pointer it hands
// out is for that write alone, not to be kept past it).
class LinkedTokenProgram {
public:
    explicit LinkedTokenProgram(TokenProgram records) : Records_(std::move(records)) {}
    LinkedTokenProgram& operator=(TokenProgram records)
    {
        Records_ = std::move(records);
        Touch();
        return *this;
    }

    const TokenProgram& Records() const { return Records_; }
    operator const TokenProgram&() const { return Records_; }
    std::uint64_t Generation() const { return Generation_; }

    std::size_t size() const { return Records_.size(); }
    bool empty() const { return Records_.empty(); }
    const TokenRecord* data() const { return Records_.data(); }
    const TokenRecord& operator[](std::size_t i) const { return Records_[i]; }
    TokenProgram::const_iterator begin() const { return Records_.begin(); }
    TokenProgram::const_iterator end() const { return Records_.end(); }

    // The records to write: a new generation.
    TokenProgram& Edit()
    {
        Touch();
        return Records_;
    }
    TokenRecord* data() { return Edit().data(); }
    TokenRecord& operator[](std::size_t i) { return Edit()[i]; }
    void assign(std::size_t count, const TokenRecord& record) { Edit().assign(count, record); }

private:
    void Touch() { Generation_ = NewProgramGeneration(); }
    static std::uint64_t NewProgramGeneration()
    {
        static std::uint64_t last = 0;
        return ++last;
    }

    TokenProgram Records_;
    std::uint64_t Generation_ = NewProgramGeneration();
};

// String record values below 1.
inline constexpr std::int32_t TextEmpty = 0;  // ""
inline constexpr std::int32_t TextDate = -1;  // the current date
inline constexpr std::int32_t TextTime = -2;  // the current time
inline constexpr std::int32_t TextFromRoll = -15;  // the "from roll" word of the dice-roll playback action

// List record values.
inline constexpr std::int32_t ListAny = 2;
inline constexpr std::int32_t ListAll = 3;

// Player qualifier values (besides seats 1..8).
inline constexpr std::int32_t PlayerNone = 0;  // table-wide figures (roll counts, points)
inline constexpr std::int32_t PlayerShooter = 10;
inline constexpr std::int32_t PlayerLastShooter = 11;
inline constexpr std::int32_t PlayerOriginalShooter = 12;
inline constexpr std::int32_t PlayerBettor = 13;
inline constexpr std::int32_t PlayerAutoBettor = 14;
inline constexpr std::int32_t PlayerAll = 15;

// Scope qualifier values: the statistics period + 1.
inline constexpr std::int32_t ScopeCurrentHand = 1;
inline constexpr std::int32_t ScopeLastHand = 2;
inline constexpr std::int32_t ScopeCurrentSession = 3;  // also "all hands"
inline constexpr std::int32_t ScopeLastSession = 4;
inline constexpr std::int32_t ScopeAllSessions = 5;

// Quantity qualifier values.
inline constexpr std::int32_t QuantityWagers = 1;
inline constexpr std::int32_t QuantityWins = 2;
inline constexpr std::int32_t QuantityLosses = 3;
inline constexpr std::int32_t QuantityNet = 4;
inline constexpr std::int32_t QuantityNetPercent = 5;
inline constexpr std::int32_t QuantityEstablished = 6;
inline constexpr std::int32_t QuantityPassed = 7;
inline constexpr std::int32_t QuantityMissed = 8;

// Statistic qualifier values. A roll count's statistic may instead be a dice total 2..12,
// a dice combination d1.d2 (3.4 = die 1 shows 3, die 2 shows 4) or a roll event 78..89;
// the points count's statistic is the point number 4..10 or StatTotal.
inline constexpr std::int32_t StatTotal = 0;
inline constexpr std::int32_t StatNaturals = 14;
inline constexpr std::int32_t StatPoints = 15;
inline constexpr std::int32_t StatTotalCount = 21;
inline constexpr std::int32_t StatTotalAmount = 22;
inline constexpr std::int32_t StatHighAmount = 23;
inline constexpr std::int32_t StatLowAmount = 24;
inline constexpr std::int32_t StatAverageAmount = 25;
inline constexpr std::int32_t StatLastDecisionAmount = 26;
inline constexpr std::int32_t StatLastRollCount = 27;
inline constexpr std::int32_t StatLastRollAmount = 28;
inline constexpr std::int32_t StatAverageCountPerHour = 29;
inline constexpr std::int32_t StatAverageAmountPerHour = 30;
inline constexpr std::int32_t StatExpectedValue = 31;
inline constexpr std::int32_t StatCurrentCount = 32;
inline constexpr std::int32_t StatCurrentAmount = 33;
inline constexpr std::int32_t StatWorking = 34;
inline constexpr std::int32_t StatCalledOn = 35;
inline constexpr std::int32_t StatCalledOff = 36;
inline constexpr std::int32_t StatVig = 37;
inline constexpr std::int32_t StatDie1Face1 = 78;  // .. 83 die 1 shows 1..6
inline constexpr std::int32_t StatDie2Face1 = 84;  // .. 89 die 2 shows 1..6

// Variable codes (value of a TkVariable record).
//   1..91       the table bets (BetSlot)             class 4
//   100..199    CheckStacks cs0..cs99                class 1
//   800..899    CheckStack names csn0..csn99         class 1 (text)
//   other <1000 seat settings, CheckStack groups     class 1
//   1000..1999  bankroll figures                     class 2
//   2000..2999  roll counts                          class 3
//   3000..3999  game state                           class 0
//   4000..      bet groups, point counts             class 4
inline constexpr std::int32_t VarFirstCheckStack = 100;
inline constexpr std::int32_t VarLastCheckStack = 199;
inline constexpr std::int32_t VarAvailableBankroll = 651;
inline constexpr std::int32_t VarLastAvailableBankroll = 655;
inline constexpr std::int32_t VarAutoHandleWinningBets = 670;
inline constexpr std::int32_t VarAutoHandleLosingBets = 671;
inline constexpr std::int32_t VarAutoTakeFullOdds = 700;
inline constexpr std::int32_t VarAutoLayFullOdds = 701;
inline constexpr std::int32_t VarAutoDownPlaceBets = 702;
inline constexpr std::int32_t VarAutoPassTheDice = 703;
inline constexpr std::int32_t VarFirstCheckStackName = 800;
inline constexpr std::int32_t VarLastCheckStackName = 899;
inline constexpr std::int32_t VarAllCheckStacks = 980;  // expanded into 100..199
inline constexpr std::int32_t VarAllCheckStackNames = 990;  // expanded into 800..899
inline constexpr std::int32_t VarComps = 1100;
inline constexpr std::int32_t VarSimulatedHours = 1200;
inline constexpr std::int32_t VarBeginningBankroll = 1300;
inline constexpr std::int32_t VarBankroll = 1301;
inline constexpr std::int32_t VarHighBankroll = 1302;
inline constexpr std::int32_t VarLowBankroll = 1303;
inline constexpr std::int32_t VarRolls = 2500;
inline constexpr std::int32_t VarRollsSince = 2501;
inline constexpr std::int32_t VarPercentOfRolls = 2502;
inline constexpr std::int32_t VarComeOutRolls = 2600;
inline constexpr std::int32_t VarPercentComeOutRolls = 2601;
inline constexpr std::int32_t VarPasses = 2602;
inline constexpr std::int32_t VarPercentPasses = 2603;
inline constexpr std::int32_t VarMisses = 2604;
inline constexpr std::int32_t VarPercentMisses = 2605;
inline constexpr std::int32_t VarInitializingScript = 3000;
inline constexpr std::int32_t VarBeginningNewSession = 3001;
inline constexpr std::int32_t VarBeginningNewHand = 3002;
inline constexpr std::int32_t VarDiceRollFileEndReached = 3005;
inline constexpr std::int32_t VarDiceRollFileNextRoll = 3006;
inline constexpr std::int32_t VarDiceRollFileLength = 3007;
inline constexpr std::int32_t VarShooterSeat = 3200;  // a lone "shooter": the seat number
inline constexpr std::int32_t VarLastShooterSeat = 3201;
inline constexpr std::int32_t VarOriginalShooterSeat = 3202;
inline constexpr std::int32_t VarBettorSeat = 3203;  // CurrentPlayer
inline constexpr std::int32_t VarAutoBettorSeat = 3204;
inline constexpr std::int32_t VarShooterPasses = 3300;
inline constexpr std::int32_t VarShooterMisses = 3301;
inline constexpr std::int32_t VarPoint = 3500;
inline constexpr std::int32_t VarLastPoint = 3501;
inline constexpr std::int32_t VarPointDecided = 3502;  // the point just decided
inline constexpr std::int32_t VarDiceTotal = 3510;
inline constexpr std::int32_t VarDiceCombination = 3511;
inline constexpr std::int32_t VarDie1 = 3512;
inline constexpr std::int32_t VarDie2 = 3513;
inline constexpr std::int32_t VarRollsPerHour = 3603;
inline constexpr std::int32_t VarMinimumBet = 3610;
inline constexpr std::int32_t VarMaximumBet = 3611;
inline constexpr std::int32_t VarSeed = 3655;
inline constexpr std::int32_t VarRng = 3672;
inline constexpr std::int32_t VarCompRate = 3691;
inline constexpr std::int32_t VarDateTime = 3693;
inline constexpr std::int32_t VarTimer = 3696;
inline constexpr std::int32_t VarAnswer = 3697;
inline constexpr std::int32_t VarRnd = 3698;
inline constexpr std::int32_t VarNextRollIsComeOut = 3704;
inline constexpr std::int32_t VarNextRollIsNotComeOut = 3705;
inline constexpr std::int32_t VarLastRollWasComeOut = 3706;
inline constexpr std::int32_t VarLastRollWasNotComeOut = 3707;
inline constexpr std::int32_t VarSevenOut = 3708;
inline constexpr std::int32_t VarPointIsDecided = 3709;
inline constexpr std::int32_t VarPointIsEstablished = 3710;
inline constexpr std::int32_t VarPointIsNotEstablished = 3711;
inline constexpr std::int32_t VarFirstBetGroup = 4000;  // 4000..4072 and 4100: see the bet-group expansion
inline constexpr std::int32_t VarAllBets = 4100;
inline constexpr std::int32_t VarPointCount = 4606;  // "# points"
inline constexpr std::int32_t VarPercentOfPoints = 4607;

// Function codes (value of a TkFunction record). Codes below 11 are the bet functions
// (an argument number picks the bet); 21 and 800 pick a CheckStack or its name.
inline constexpr std::int32_t FnLay = 1;
inline constexpr std::int32_t FnDontCome = 2;
inline constexpr std::int32_t FnDontComeOdds = 3;
inline constexpr std::int32_t FnCome = 4;
inline constexpr std::int32_t FnComeOdds = 5;
inline constexpr std::int32_t FnPlace = 6;
inline constexpr std::int32_t FnBuy = 7;
inline constexpr std::int32_t FnBig = 8;
inline constexpr std::int32_t FnHardway = 9;
inline constexpr std::int32_t FnHop = 10;
inline constexpr std::int32_t FnCheckStack = 21;
inline constexpr std::int32_t FnPlayer = 50;
inline constexpr std::int32_t FnSqr = 100;
inline constexpr std::int32_t FnInt = 101;
inline constexpr std::int32_t FnAbs = 102;
inline constexpr std::int32_t FnAsc = 104;
inline constexpr std::int32_t FnAverageBankroll = 110;
inline constexpr std::int32_t FnVal = 117;
inline constexpr std::int32_t FnLen = 118;
inline constexpr std::int32_t FnInput = 125;
inline constexpr std::int32_t FnHighest = 126;
inline constexpr std::int32_t FnLowest = 127;
inline constexpr std::int32_t FnAverage = 128;
inline constexpr std::int32_t FnStdDev = 129;
inline constexpr std::int32_t FnSum = 130;
inline constexpr std::int32_t FnCount = 131;
inline constexpr std::int32_t FnDie = 190;
inline constexpr std::int32_t FnInstr = 203;
inline constexpr std::int32_t FnCheckStackName = 800;
inline constexpr std::int32_t FnLeft = 801;
inline constexpr std::int32_t FnRight = 802;
inline constexpr std::int32_t FnRemoveLeft = 803;
inline constexpr std::int32_t FnRemoveRight = 804;
inline constexpr std::int32_t FnMid = 805;
inline constexpr std::int32_t FnRemoveMid = 806;
inline constexpr std::int32_t FnInsert = 809;
inline constexpr std::int32_t FnStr = 810;
inline constexpr std::int32_t FnChr = 811;
inline constexpr std::int32_t FnSpace = 812;
inline constexpr std::int32_t FnInputText = 825;
inline constexpr std::int32_t FnPlayerName = 850;

inline constexpr bool IsListFunction(std::int32_t code) { return code >= FnHighest && code <= FnCount; }

// Action codes (value of a TkAction record).
inline constexpr std::int32_t ActStartNewSession = 100;
inline constexpr std::int32_t ActStartNewSessionKeepCheckStacks = 101;
inline constexpr std::int32_t ActStartNewSessionKeepDiceRollFile = 102;
inline constexpr std::int32_t ActStartNewSessionKeepBoth = 103;
inline constexpr std::int32_t ActDeactivateProbabilityFile = 114;
inline constexpr std::int32_t ActStopAutoRoll = 115;
inline constexpr std::int32_t ActShowSteps = 116;
inline constexpr std::int32_t ActPassTheDice = 118;
inline constexpr std::int32_t ActDeactivateDiceRollFile = 119;
inline constexpr std::int32_t ActShowMessage = 210;
inline constexpr std::int32_t ActYesNoQuestion = 211;
inline constexpr std::int32_t ActPlaySound = 212;
inline constexpr std::int32_t ActActivateProbabilityFile = 213;
inline constexpr std::int32_t ActOpenOutputFileAppend = 220;
inline constexpr std::int32_t ActOpenOutputFileClear = 221;
inline constexpr std::int32_t ActOutputToFile = 223;
inline constexpr std::int32_t ActAtmDeposit = 225;
inline constexpr std::int32_t ActAtmWithdraw = 226;
inline constexpr std::int32_t ActSwap = 300;
inline constexpr std::int32_t ActPlaybackDiceRollFile = 310;
inline constexpr std::int32_t ActBuyPlaceBet = 450;
inline constexpr std::int32_t ActCallOff = 451;
inline constexpr std::int32_t ActCallOn = 452;
inline constexpr std::int32_t ActRemoveOnOffButton = 453;
inline constexpr std::int32_t ActTakeDown = 460;
inline constexpr std::int32_t ActBet = 481;  // 481..489 take an amount: action, amount, "=", bets
inline constexpr std::int32_t ActMultiply = 482;
inline constexpr std::int32_t ActDivide = 483;
inline constexpr std::int32_t ActAdd = 484;
inline constexpr std::int32_t ActSubtract = 485;
inline constexpr std::int32_t ActRoundToNearest = 487;
inline constexpr std::int32_t ActRoundDownToNearest = 488;
inline constexpr std::int32_t ActRoundUpToNearest = 489;

// How many qualifier records follow a variable of this code in a compiled program.
inline constexpr int QualifierRecordCount(double code)
{
    if (code >= 1 && code <= 91) return 4;
    if (code < 1000) return 1;
    if (code < 2000) return 2;
    if (code < 3000) return 3;
    if (code < 4000) return 0;
    return 4;
}

// A CheckStack name (800..999) is text; every other variable is a number.
inline constexpr bool IsTextVariable(double code) { return code >= 800 && code <= 999; }
