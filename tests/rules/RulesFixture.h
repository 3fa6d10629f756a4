// The common start of the bet-rule tests: a first-start table with players seated and
// bankrolls bought in, the message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "core/Types.h"
#include "rules/RulesHooks.h"
#include "support/ScriptedMessageBox.h"

inline constexpr Money Cents(std::int64_t cents) { return cents * 100; }

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        InstallRulesHooks({});
        Seat(1, "Ann", Dollars(1000));
        Seat(2, "Bob", Dollars(1000));
    }
    void TearDown() override { InstallRulesHooks({}); }

    static void Seat(SeatIndex seat, const std::string& name, Money bankroll)
    {
        Game.PlayerNames[seat] = name;
        Game.Bankroll[seat] = bankroll;
        for (BetSlot slot = 1; slot <= 100; ++slot)
            Game.WorksOnComeOut[SeatSlotIndex(seat, slot)] = Game.WorksOnComeOut[SeatSlotIndex(0, slot)];
    }
    static Money& Bet(SeatIndex seat, BetSlot slot) { return Game.BetAmounts[SeatSlotIndex(seat, slot)]; }
    static Money& Established(SeatIndex seat, BetSlot slot) { return Game.EstablishedBetAmounts[SeatSlotIndex(seat, slot)]; }
    // A bet already on the layout (and in the seat's total), as a roll would leave it.
    static void Lay(SeatIndex seat, BetSlot slot, Money amount, bool established = false)
    {
        Bet(seat, slot) = amount;
        Game.CurrentBetsTotal[seat] += amount;
        if (established) Established(seat, slot) = amount;
    }

    ScriptedMessageBox Boxes;
};
