// The figures of the Summary window and report: for one period and the chosen seated players,
// the table's and the players' rolls, simulated hours and hands, the players' bankroll marks,
// their comps and the count and amount of their bet decisions, each as the text its label
// shows and, where the sign decides it, its colour. The only store changed is the scratch
// sum row (slot 0) of the decision tables, through SumBetStatistics.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// A label's text and colour; the colour -1 leaves the label's own colour.
struct FigureText {
    std::string Text;
    std::int32_t Color = -1;
};

inline constexpr std::int32_t FigurePositiveColor = 0 | (0 << 8) | (192 << 16);    // (0, 0, 192)
inline constexpr std::int32_t FigureNegativeColor = 192 | (0 << 8) | (0 << 16);    // (192, 0, 0)

struct SummaryFigures {
    FigureText TotalRollsTable, TotalRollsPlayer, Percent;
    FigureText RollsPerHourTable, RollsPerHourPlayer;
    FigureText SimHoursTable, SimHoursPlayer;
    FigureText TotalHandsTable, TotalHandsPlayer;
    std::string LastBankrollCaption;        // "Current bankroll" or "Ending bankroll"
    FigureText BankrollBeginning, BankrollHigh, BankrollLow, BankrollAverage, BankrollCurrent;
    std::array<FigureText, 7> CompData;     // lblCompdata(0..6)
    FigureText NumBetsDecided, NumBetsWon, NumBetsLost, NumBetsNet, NumBetsNetPercentage;
    FigureText AmountBetsMade, AmountBetsWon, AmountBetsLost, AmountBetsNet, AmountBetsNetPercentage;
};

// The Summary of the period (0..4; another value counts as "Current session") for the seated
// players whose bit 2^seat is set in the mask.
SummaryFigures FigureSummary(StatPeriod period, std::int32_t playerMask);

// The three comp row captions, with "* " before the one of the comp basis in force:
// [0] "Total comp action $", [1] "Avg action x time $", [2] "Theoretical vig $".
std::array<std::string, 3> SummaryCompCaptions();

// Simulated hours as the Summary and the Bankroll window write them ("< 0.0001" for a positive
// number of hours that rounds to zero). zeroPoint: "0." (Summary, "#,0.0") or "." (Bankroll, "#,#.0").
std::string SimulatedHoursText(double hours, bool leadingZero);
// A roll rate: whole "#,#;-#,#;0", else "#,0.0###;-#,#;0" (leadingZero) or "#,#.0###;-#,#;0".
std::string RollRateText(Money rate, bool leadingZero);
