#include "rules/RulesState.h"

#include "core/GameState.h"

RulesState Rules;

void ResetRulesState() { Rules = RulesState{}; }

void SetTableRuleDefaults()
{
    Rules.MinBet = Dollars(1);
    Rules.MinPropBet = Dollars(1);
    Rules.MaxBet = Dollars(1000);
    Rules.MaxPropBetPayoff = Dollars(3000);
    Rules.MaxOddsBet = Dollars(3000);
    Rules.MaxFireBet = Dollars(5);
    Rules.AtmAmount = Dollars(500);
    Rules.BarredNumber = 12;
    Rules.BetNeededToShoot = 1;                // "Line bet required to shoot"
    Rules.AllowPutBets = FlagOn;
    Game.UseBig6And8 = FlagOn;
    Game.UseMidwayBet = FlagOn;
    Rules.UseSpecialPropBets = FlagOn;
    Game.UseFireBet = FlagOn;
    Rules.RollsPerHour = Dollars(120);
    Rules.CompRate = Dollars(30);
    Rules.CompBetSet = {0, static_cast<std::int32_t>(0xC0FC0FFFu), static_cast<std::int32_t>(0xFFFF6FFFu),
                        static_cast<std::int32_t>(0xFFFFFFFFu)};   // all but the odds bets
    Rules.CompsUseTrueProbabilities = FlagOn;
    Rules.LayVigRate = 500;                    // 0.05
    Rules.LayVigOnAllBets = FlagOn;
    Rules.BuyVigRate = 500;
    Rules.BuyVigOnAllBets = FlagOn;
    Rules.OddsAllowed410 = Dollars(2);
    Rules.OddsAllowed59 = Dollars(2);
    Rules.OddsAllowed68 = 25000;               // 2.5
    Rules.OddsCalcMethod = OddsAutoSelect;
}

void SetDefaultWorkingState(BetSlot bet)
{
    if (bet < 1 || bet > 100) return;
    // Off on the come-out: the Come odds, Place and Buy bets, Pass Line Odds, Come, Don't
    // Pass Odds and Don't Come.
    const bool off = (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
    Game.WorksOnComeOut[SeatSlotIndex(0, bet)] = off ? 0 : 1;
}

