// What the Advantage page and its printout write for a bet: the row label and the texts of
// the standard figures (expected value and standard deviation per roll and per decision, the
// expected value per hour) and of the decision and time figures, each with the sign it is
// coloured by. The figures come from FigureAdvantage.
#pragma once

#include <array>
#include <string>

#include "core/Types.h"
#include "rules/Advantage.h"

// How a text is coloured: by a positive figure, by a negative one, or black.
enum class FigureSign { Zero, Positive, Negative };

struct FigureText {
    std::string Text;
    FigureSign Sign = FigureSign::Zero;
};

// The label of slot 1..91 ("DP/DC 4 Odds", "Passline/Come (c.o.)", "Place 6").
std::string AdvantageRowLabel(BetSlot slot);

// The five figures of a slot under the settings in force.
AdvantageFigures FigureAdvantageOf(BetSlot slot);

// The standard view: EV/Roll, StDev/Roll, EV/Dec, StDev/Dec, EV/Hour, in percent.
// sdDecBySdRoll: StDev/Dec takes its colour from the standard deviation per roll (the
// printout) instead of its own (the page).
std::array<FigureText, 5> StandardFigureTexts(const AdvantageFigures& f, Money rollsPerHour, bool sdDecBySdRoll = false);
// The misc. view: Rolls/Dec, Decs/Roll, Decs/Hour, Decs/Min, Time/Dec; all positive when the
// rolls per decision are above 0, else all black. timeDecimals: 1 on the page ("00.0"), 2 in
// the printout ("00.0#").
std::array<FigureText, 5> MiscFigureTexts(const AdvantageFigures& f, Money rollsPerHour, int timeDecimals = 1);

// The time per decision, rollsPerDecision / rollsPerHour hours, as h:mm:ss.s. The seconds are
// rounded before the split, so they never read 60; a roll rate of 0 or less gives 0:00:00.0.
std::string TimePerDecisionText(double rollsPerDecision, Money rollsPerHour, int decimals = 1);
