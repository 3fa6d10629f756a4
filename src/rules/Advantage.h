// The house-advantage figures of one bet, per unit at risk and from the player's side (a
// negative expected value is the house's edge): expected value per roll and per decision,
// rolls per decision, and the standard deviations per roll and per decision, under the
// current payoffs, vig, bar number and dice.
#pragma once

#include "core/Types.h"

struct AdvantageFigures {
    double EvPerRoll = 0.0;
    double EvPerDecision = 0.0;
    double RollsPerDecision = 0.0;
    double SdPerRoll = 0.0;
    double SdPerDecision = 0.0;
};

// Slot 1..91 with the dice in force (the probability table when weighted dice are on). Every
// figure is 0 after a failure, whose text goes to Game.LastErrorText.
void FigureAdvantage(BetSlot slot, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                     double& sdPerRoll, double& sdPerDecision);
// The same with the dice given: fair when table is nullptr.
AdvantageFigures FigureAdvantageWith(BetSlot slot, const ProbabilityTable* table);
