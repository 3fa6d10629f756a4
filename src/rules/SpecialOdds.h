// Probabilities of the bets decided over many rolls: Fire (the number of different points a
// hand makes) and All Small, All Tall and Make All (every total of a set before a 7).
// Pure computations from the dice in force (fair, or the probability table's ordered cells).
#pragma once

#include "core/Types.h"

// The probability of each total 2..12 (index t), 0 elsewhere.
struct TotalProbabilities {
    double p[13] = {};
};
// Fair dice when table is nullptr, else the sum of each total's ordered-outcome cells / 100000.
TotalProbabilities BuildTotalProbabilities(const ProbabilityTable* table);

// Fills Rules.FirePointsProbability (0..6 points made) and Rules.FireRollsPerDecision.
void FigureFireOdds(const ProbabilityTable* table);
// win, lose and the expected rolls to the decision.
void FigureAllSmallOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls);
void FigureAllTallOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls);
void FigureMakeAllOdds(const ProbabilityTable* table, double& win, double& lose, double& rolls);

// The same with the dice in force (the probability table when weighted dice are on).
void FigureFireOdds();
