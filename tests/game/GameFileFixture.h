// Game images for the game file tests: a plain table nobody sits at, and a busy one with
// eight players, bets on many slots, statistics and a full check-drop list.
#pragma once

#include "game/GameFileImage.h"

// Valid values for every checked field, nobody seated.
inline GameFileImage PlainImage()
{
    // Fields not set below keep the defaults of GameFileImage. What is set must lie in the ranges
    // the decoder accepts, because the damage and repair tests start from a file that decodes: a
    // table size of 900 passes, while 400 and 6000 are refused.
    GameFileImage g;
    g.Die1 = 3;
    g.Die2 = 4;
    g.CheckStyle = 2;
    g.DiceStyle = 1;
    g.BarredNumber = 12;
    g.PropAreaStyle = 1;
    g.StatusBoxAlignment = 95;
    g.RollsOutOf = 36.0;
    g.TableSize = 900;
    g.MainWindow.EnterBetTag = 1;
    g.BankrollGraphScale = g.BankrollGraphBaseScale = Dollars(1);
    g.AutoRollDelay = Dollars(1);
    g.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
    // The decoder refuses a payoff with a zero denominator, so payoffs cannot be left at zero even
    // in an empty game.
    for (auto& p : g.Payoffs) p = {0, Dollars(1), -1, Dollars(1)};
    // Spots 1 to 4 of each seat, seat 0 included, map to 101 to 104. Decoding gives a vacant seat
    // the same map, so seat 6, spot 2 reads 102 there.
    for (int seat = 0; seat < SeatCount; ++seat)
        for (int spot = 1; spot <= 4; ++spot) g.RailSlotMap[SeatSlotIndex(seat, spot)] = 100 + spot;
    g.DiceRollOutputFormat = "Roll# (Die1.Die2) Total";
    g.BetResultsSelection = std::string(92, 'S');
    g.BetResultsSelection.resize(256, ' ');
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        g.AutoAdjustBetAmounts[s] = 2;
        g.LosingBetRule[s] = 1;
        g.PlaceBetsBias[s] = 1;
        g.AutoBetAllowNewSessions[s] = g.AutoBetAllowProbRollFiles[s] = -1;
        g.BankrollHistory[SeatSlotIndex(s, 0)] = Dollars(1);   // roll 1, a whole amount
    }
    return g;
}

// Eight players with bets, statistics, histories and 2000 check drops; every value distinct
// enough that a shifted slot shows.
inline GameFileImage BusyImage()
{
    GameFileImage g = PlainImage();
    g.Point = 6;
    g.PointBeforeRoll = 6;
    g.Shooter = g.OriginalShooter = 3;
    g.CurrentPlayer = 5;
    g.RngSeed = -123456789;
    g.MainWindow.Top = 120;
    g.MainWindow.Width = 15360;
    g.MainWindow.StatusLeft[4] = 333;
    g.DicePadWindow = {-1, 810, 90, 3000, 2500};
    g.HotKeysWindow = {-1, 44, 55, 0, 0};
    g.DiceRollHighlightColor = 7;   // Gray, the last colour
    g.SavedTableViews[3] = {1200, 90, 640, -20};
    g.DiceRollFilePath = "/home/player/Rolls/Long Run.rol";
    g.DiceRollFileDate = "12/1/2026 3:04:05 PM";
    g.MinBet = Dollars(5);
    g.OddsAllowed68 = 25000;
    g.RollsOutOf = 36.0 / 7.0;
    g.NoticeMask = 15;
    g.RngChoice = 7;
    // Each colour repeats one byte three times, so slot 5 holds 0x050505. Slot 256 would pass
    // 0xFFFFFF, and the decoder refuses a colour beyond that.
    for (int c = 0; c < ColorSlotCount; ++c) g.TableColors[c] = 0x10101 * c;
    for (int i = 0; i < static_cast<int>(g.RollEventCounts.size()); ++i) g.RollEventCounts[i] = i * 3 + 1;
    for (int i = 0; i < static_cast<int>(g.RollGapHistogram.size()); ++i) g.RollGapHistogram[i] = (i * 7) % 1000;
    for (int gap = 0; gap < RollGapCount; ++gap) g.RollGapHistogram[91 * gap] = 0;   // event 0 is not stored
    for (int i = 0; i < static_cast<int>(g.ComeOutStats.size()); ++i) g.ComeOutStats[i] = i % 97;
    for (int e = 0; e < RollEventCount; ++e) g.RollsSinceEvent[e] = e * 2;
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        g.PlayerNames[s] = "Player & " + std::to_string(s);
        g.AutoBetFileNames[s] = "/scripts/seat" + std::to_string(s) + ".bet";
        g.AutoBetFileDates[s] = "1/2/2026 1:02:03 AM";
        g.SessionsLogPaths[s] = "/data/Player " + std::to_string(s) + ".slg";
        g.CurrentBetsTotal[s] = Dollars(10 * s);
        g.AutoBetActive[s] = s % 2 ? -1 : 0;
        g.BankrollInitAmount[s - 1] = Dollars(1000 + s);
        g.BankrollInvested[s] = Dollars(500 * s);
        g.BankrollAtThrow[s] = Dollars(300 + s);
        g.RoundStartBankroll[s] = Dollars(400 + s);
        g.WinningBetRule[s] = s % 8;
        // Slots 1, 4, 7 and so on are filled and each array gets its own amount, so swapped arrays
        // show: seat 2, slot 4 holds 60000, 40002 and 39998 ten-thousandths.
        for (int slot = 1; slot < SlotCount; slot += 3) {
            g.BetAmounts[SeatSlotIndex(s, slot)] = Dollars(slot + s);
            g.BetAmountsAtRoll[SeatSlotIndex(s, slot)] = Dollars(slot) + s;
            g.RoundStartBets[SeatSlotIndex(s, slot)] = Dollars(slot) - s;
        }
        for (int slot = 1; slot <= 88; ++slot) g.EstablishedBetAmounts[SeatSlotIndex(s, slot)] = slot % 5 ? 0 : Dollars(1);
        g.BetAmounts[SeatSlotIndex(s, 89)] = Dollars(10);
        g.EstablishedBetAmounts[SeatSlotIndex(s, 89)] = Dollars(10);   // a 7 Point 7 contract
        for (int n = 0; n < 6; ++n) g.LayVigPaid[SeatSlotIndex(s, n)] = n * 100 + s;
        // BetTrends holds two planes of 101 entries for each seat, so n + 101 is slot n of the
        // second plane. WorkingState runs through -1, 0 and 1; a state of 3 would be refused.
        for (int n = 1; n <= 100; ++n) {
            g.BetTrends[SeatSlotIndex(s, n)] = n - s;
            g.BetTrends[SeatSlotIndex(s, n + 101)] = n + s;
            g.WorkingState[SeatSlotIndex(s, n)] = n % 3 - 1;
            g.WorksOnComeOut[SeatSlotIndex(s, n)] = n % 2;
        }
        g.CheckStackNames[SeatSlotIndex(s, 7)] = "Rainy day " + std::to_string(s);
        // The loop also writes element 0, which holds a roll number and not an amount, so the
        // assignment below must come after it.
        for (int n = 0; n < BankrollHistoryPoints; ++n) g.BankrollHistory[SeatSlotIndex(s, n)] = Dollars(n) - s;
        g.BankrollHistory[SeatSlotIndex(s, 0)] = Dollars(40 + s);   // the first point's roll number
        for (int p = 0; p < PeriodCount; ++p)
            for (int b = 1; b <= 100; b += 7)
                for (int c = 1; c <= 6; ++c) {
                    // Seat, period and bet have strides of 1, 9 and 45, and c one of 4545, which
                    // is 101 bets times 45. Each decision count equals its own index, so seat 6,
                    // period 0, bet 8, c 1 holds 4911 and a moved entry gives itself away.
                    int at = s + 9 * p + 45 * b + 4545 * c;
                    g.BetDecisionStats[at] = at;
                    g.BetWinStats[at] = 2 * at;
                    g.BetLossStats[at] = -at;
                }
        g.SettleAmounts[SeatSlotIndex(s, 3)] = Dollars(s);
        g.SettleOperators[SeatSlotIndex(s, 4)] = 2;
        g.SettleUnits[SeatSlotIndex(s, 5)] = Dollars(1);
    }
    for (int i = 0; i < SeatPeriodCount; ++i) {
        g.Bankroll[i] = Dollars(i) - 7;
        g.HighBankroll[i] = Dollars(i + 10);
        g.LowBankroll[i] = -Dollars(i);
        g.BeginningBankroll[i] = Dollars(1000);
    }
    g.AtmAmount = Dollars(500);
    g.CheckDropCount = CheckDropLimit;
    // The drops lie in five columns, CheckDropStride apart, and count from 1. The remainders keep
    // the seat in 1 to 8, the bet in 1 to 91 and the check in 1 to 6; the decoder refuses seat 0,
    // bet 201 and check 7.
    for (int i = 1; i <= CheckDropLimit; ++i) {
        g.CheckDrops[i] = 1 + i % 8;
        g.CheckDrops[i + CheckDropStride] = 1 + i % 91;
        g.CheckDrops[i + 2 * CheckDropStride] = 1 + i % 6;
        g.CheckDrops[i + 3 * CheckDropStride] = i % 1248;
        g.CheckDrops[i + 4 * CheckDropStride] = i % 537;
    }
    return g;
}
