// The built-in ratios of the payoff tables (Game.Payoffs, Game.FieldPayoffTable,
// Game.SevenPoint7PayoffTable). Only the ratios: the increments and the Midway and Fire
// tables come with the rest of the bet rules.
#pragma once

void SetDefaultPayoffs();
