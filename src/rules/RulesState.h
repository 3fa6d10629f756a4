// State of the bet rules: the table rules and limits, the vig, the bankroll, comps and
// rate settings, each seat's re-bet and whole-payoff choices, the vig held on Buy and Lay
// bets, and the registers a bet change or a decided bet leaves for its callers.
// The payoff tables themselves are shared (Game.Payoffs and the four secondary tables).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "core/Types.h"

// OddsCalcMethod, the list "Odds calculation method:".
enum : std::int32_t {
    OddsAutoSelect = 0,         // "Auto select"
    OddsNoPush = 1,             // "X Flat - No Push"
    OddsMinorPush = 2,          // "X Flat w/ Minor Push"
    OddsColorPush = 3,          // "X Flat w/ Color Push"
    OddsSingleOdds = 4,         // "X Flat - Single Odds"
    OddsFlatSingleOddsX = 5,    // "Flat - Single Odds X"
};

// BuyVigRounding / LayVigRounding.
enum : std::int32_t { VigRoundedNormally = 0, VigRoundedDown = 1, VigRoundedUp = 2 };

// AutoPlay.AutoAdjustBetAmounts and the four biases.
enum : std::int32_t { AdjustManual = 0, AdjustMinor = 1, AdjustColor = 2 };
enum : std::int32_t { BiasNearest = 0, BiasIncrease = 1, BiasDecrease = 2 };

// The bank limit, in both directions.
inline constexpr Money BankLimit = Dollars(9'999'999);

// The largest bet: every bet's maximum stops there. A Lay bet's or a Don't odds bet's maximum
// at 1 to 99,999 comes near it; at a ratio far below (0.01 to 99,999, which the payoff editor
// takes too) it would be up to 10^14 dollars, and a seat's bets together would then pass what
// a Money holds.
inline constexpr Money LargestBet = Dollars(999'999'999'999);
// A seat's money, either sign: its bankroll (a win or a loss beyond it, a script's bankroll),
// what it has taken from the ATM and so the bankroll's marks stop there, as a count stops at its
// limit, so that their sums and differences have room and a game file takes each of them.
inline constexpr Money BankrollBound = Dollars(999'999'999'999);

// The Winner dialog's content (frmSettleBet): what the engine fills before it is shown and
// what the user leaves in its choice part. Rows 0..4 are lblWonBet / lblWonBetType.
struct SettleDialogRow {
    std::string Caption;        // lblWonBet(i)
    std::string Amount;         // lblWonBetType(i)
    bool Visible = false;
    bool AmountRed = false;     // dark red (192, 0, 0) instead of dark blue (0, 0, 192)
    bool LowestRow = false;     // Tag "1": the lowest row in use
};

struct SettleDialogState {
    std::string Caption = "* * *  Winner  * * *";
    std::int32_t HelpContext = 0;
    std::array<SettleDialogRow, 5> Rows{};
    std::array<std::string, 7> ButtonCaptions{"", "", "", "", "", "Sa&me Bet:", "&Bet:"};
    bool RebetEnabled = true;                 // buttons 1..6, the operator, boxes and units
    std::string ModifyAmount5Text;            // txtModifyAmount(5)
    std::string ModifyAmount6Text;            // txtModifyAmount(6)
    std::int32_t Operator = 0;                // cmdMathOperator tag: 0 "+", 1 "-", 2 "x", 3 "/"
    std::int32_t Units5 = 0;                  // cmdUnits(5) tag 0..6
    std::int32_t Units6 = 0;                  // cmdUnits(6) tag 0, 2..6
    std::int32_t DefaultButton = 0;           // the button that takes the focus
    SeatIndex Seat = 0;                       // cmdHandle(0).Tag
    // An odds bet returned because it was not working: filled from the lost-bet rows, its
    // choices go back to them and to the lost-bet memory, and button 4 takes maximum odds.
    bool Returned = false;
};

struct RulesState {
    // Table rules.
    Money MinBet = 0;                   // bets 1 to 51
    Money MinPropBet = 0;               // bets 52 to 91
    Money MaxBet = 0;
    Money MaxPropBetPayoff = 0;         // the most a proposition bet may win
    Money MaxOddsBet = 0;               // the most an odds bet may be (a Don't odds bet may win)
    Money MaxFireBet = 0;
    Money OddsAllowed410 = 0;           // odds multiples, may be fractional
    Money OddsAllowed59 = 0;
    Money OddsAllowed68 = 0;
    std::int32_t OddsCalcMethod = 0;
    std::int32_t BarredNumber = 0;      // 2 or 12
    std::int32_t BetNeededToShoot = 0;  // 0 none, 1 a line bet, 2 any bet
    std::int32_t AllowPutBets = 0;      // flag
    std::int32_t UseSpecialPropBets = 0;   // flag: All Small .. 7 Point 7 offered
    Money BuyVigRate = 0;               // fractions: 0.05 is 5 %
    Money LayVigRate = 0;
    std::int32_t BuyVigOnAllBets = 0;   // flag: charged up front on every bet
    std::int32_t LayVigOnAllBets = 0;
    std::int32_t BuyVigRounding = 0;
    std::int32_t LayVigRounding = 0;

    // Bankroll, comps and rate.
    Money AtmAmount = 0;
    Money RollsPerHour = 0;
    Money CompRate = 0;                 // percent
    std::int32_t CompBasis = 0;         // 0 theoretical vig, 1 total action, 2 average action and time
    std::int32_t CompsUseTrueProbabilities = 0;
    // Bets counted in comps: bets 1..31 bits 0..30 of [1], 32..62 of [2], 63..91 bits 0..28 of [3].
    std::array<std::int32_t, 4> CompBetSet{};
    std::array<std::int32_t, 2> AdvantageOptions{};   // [0] "Count zero outcomes as decisions"
    std::array<std::int32_t, PlayerSeatCount> AllowNegativeBankroll{};   // index seat - 1

    // Vig held on each Buy (37..42) and Lay (1..6) bet: element seat + 9 x (slot - first slot).
    std::array<Money, SeatCount * 6> BuyVigPaid{};
    std::array<Money, SeatCount * 6> LayVigPaid{};
    // The flat amount of a Come bet that moved to its number: element seat + 9 x (slot - 19).
    std::array<Money, SeatCount * 6> ComePointAmounts{};

    // Each seat's Auto-Play choices (AutoAdjustBetAmounts, the biases, the full-odds and
    // winning/losing-bet rules) are AutoPlay's (autoplay/AutoPlayState.h).
    // Settle rows 0..7 per seat, element seat + 9 x row.
    std::array<std::int32_t, SeatCount * 8> SettleOperators{};
    std::array<Money, SeatCount * 8> SettleAmounts{};
    std::array<Money, SeatCount * 8> SettleUnits{};
    // The Winner-dialog button each seat chose last for a won and for a lost bet.
    std::array<std::int32_t, SeatCount> WonSettleChoice{};
    std::array<std::int32_t, SeatCount> LostSettleChoice{};

    // Registers of the bet change under way.
    Money AllowedBetChange = 0;         // the change ChangeBet made; 0 after a refusal
    Money MinBetInEffect = 0;
    Money MaxBetInEffect = 0;
    Money OddsMultipleInEffect = 0;
    Money BuyVigAmount = 0;
    Money LayVigAmount = 0;
    std::int32_t BetMoveInProgress = 0;     // -1 while MoveBet puts a bet on its number
    std::int32_t PendingTableAction = 0;    // what the next click on the table does (0 bets)
    Money DraggedBetAmount = 0;             // > 0 while a bet is dragged

    // Registers of the bet last decided.
    BetSlot SettlingSlot = 0;
    Money PayoffAmount = 0;             // exact signed result
    Money NetPayoff = 0;                // floored to whole table units: the amount credited
    Money PressUnitAmount = 0;
    std::int32_t RebetNotAllowed = 0;   // -1: the bet must come down

    SettleDialogState SettleDialog{};

    // Working values of the Fire figures.
    std::array<double, 7> FirePointsProbability{};
    double FireRollsPerDecision = 0.0;
};

extern RulesState Rules;

// Zero everywhere.
void ResetRulesState();

// The built-in table rules and limits, the vig, the bankroll, comps and rate settings.
void SetTableRuleDefaults();
// The table default of whether a bet works on the come-out roll (Game.WorksOnComeOut of
// seat 0), for one bet 1..100.
void SetDefaultWorkingState(BetSlot bet);

// Per-seat element helpers.
constexpr int SeatNumberIndex(SeatIndex seat, int k) { return seat + SeatCount * k; }   // k 0..5
constexpr int SettleRowIndex(SeatIndex seat, int row) { return seat + SeatCount * row; } // row 0..7

// A settle row's unit is a code kept as a whole Money amount (percent, code 1, is 10,000):
inline constexpr std::int32_t SettleUnitDollars = 0;   // the amount is money
inline constexpr std::int32_t SettleUnitPercent = 1;   // the amount is a percentage of the bet
inline constexpr std::int32_t SettleUnitLastCheck = 6; // 2..6: units of check denomination 1..5
constexpr Money SettleUnitsOfCode(std::int32_t code) { return Dollars(code); }
constexpr std::int32_t SettleUnitsCode(Money units) { return static_cast<std::int32_t>(units / MoneyScale); }
// A settle row's amount is 0 or more: whatever road sets a row (a script, the Auto-Play
// window, the Winner dialog, the game file) stores an amount below 0 as 0.
constexpr Money SettleAmountInRange(Money amount) { return amount < 0 ? 0 : amount; }

// The table unit, CheckDenominations[1].
inline Money TableUnit() { return Game.CheckDenominations[1]; }
