#include "game/GameFile.h"

#include <bit>
#include <cmath>
#include <memory>
#include <type_traits>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/FileNames.h"
#include "game/GameFileFormat.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/RecordFile.h"
#include "core/Sounds.h"
#include "core/Refresh.h"
#include "dice/DiceState.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "logs/EventsLog.h"
#include "game/Sessions.h"
#include "logs/SessionsState.h"
#include "platform/SafeFile.h"
#include "rules/PayoffTables.h"
#include "rules/RulesState.h"
#include "stats/BankrollHistory.h"
#include "stats/BetStatistics.h"
#include "stats/StatsState.h"
#include "table/CheckPositions.h"
#include "table/ChecksState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/input/TableInput.h"

GameFileState GameFiles;

namespace {

GameFileHooks Hooks;

constexpr const char* CR = "\r";
constexpr std::int32_t GameFileHelpId = 105;
constexpr std::int32_t FlagsOk = MbOk;
constexpr std::int32_t FlagsOkStop = MbOk | MbPicture2;   // 513
constexpr const char* OpenLabel = "Open Game";
constexpr const char* SaveLabel = "Save Game";

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Copies one value between the image and its live table, in the direction asked. Arrays of
// different lengths exchange their common elements.
template <class I, class L>
void Bind(bool toLive, I& image, L& live)
{
    if constexpr (IsStdArray<I>::value && IsStdArray<L>::value) {
        const std::size_t n = std::min(image.size(), live.size());
        for (std::size_t i = 0; i < n; ++i) Bind(toLive, image[i], live[i]);
    } else if (toLive) {
        live = static_cast<L>(image);
    } else {
        image = static_cast<I>(live);
    }
}

// The one list of which live table holds each value of the file. Values without a live
// table stay in GameFiles.Kept.
void ExchangeImage(bool toLive, GameFileImage& g)
{
    // The bet decisions gathered during a roll go into their tables before either way.
    FlushBetStatistics();
    auto bind = [toLive](auto& image, auto& live) { Bind(toLive, image, live); };
    // Files in use are taken into the image but opened, not assigned, on the way back.
    auto capture = [toLive](auto& image, auto& live) { if (!toLive) Bind(false, image, live); };

    // Seats and bets.
    for (int s = 1; s <= PlayerSeatCount; ++s) bind(g.PlayerNames[s], Game.PlayerNames[s]);   // seat 0 is "House"
    bind(g.CurrentPlayer, Game.CurrentPlayer);
    bind(g.Shooter, Game.Shooter);
    bind(g.BetAmounts, Game.BetAmounts);
    bind(g.BetAmountsAtRoll, Game.BetAmountsAtRoll);
    bind(g.RoundStartBets, Game.RoundStartBets);
    bind(g.EstablishedBetAmounts, Game.EstablishedBetAmounts);
    bind(g.WorkingState, Game.WorkingState);
    bind(g.WorksOnComeOut, Game.WorksOnComeOut);
    bind(g.CurrentBetsTotal, Game.CurrentBetsTotal);
    bind(g.CheckStackNames, Game.CheckStackNames);
    bind(g.Bankroll, Game.Bankroll);
    bind(g.BeginningBankroll, Game.BeginningBankroll);
    bind(g.HighBankroll, Game.HighBankroll);
    bind(g.LowBankroll, Game.LowBankroll);
    bind(g.BankrollInvested, Game.BankrollInvested);   // one value per seat
    bind(g.Point, Game.Point);
    bind(g.PointBeforeRoll, Game.PointBeforeRoll);
    bind(g.Die1, Game.Die1);
    bind(g.Die2, Game.Die2);
    bind(g.CheckDenominations, Game.CheckDenominations);
    bind(g.RailSlotMap, Game.RailSlotMap);
    bind(g.SelectedCheck, Game.SelectedCheck);
    bind(g.AutoArrangeChecks, Game.AutoArrangeChecks);
    bind(g.Payoffs, Game.Payoffs);
    bind(g.FieldPayoffTable, Game.FieldPayoffTable);
    bind(g.MidwayPayoffTable, Game.MidwayPayoffTable);
    bind(g.FirePayoffTable, Game.FirePayoffTable);
    bind(g.SevenPoint7PayoffTable, Game.SevenPoint7PayoffTable);
    bind(g.RollEventCounts, Game.RollEventCounts);
    bind(g.RollsPlayed, Game.RollsPlayed);
    bind(g.UseBig6And8, Game.UseBig6And8);
    bind(g.UseMidwayBet, Game.UseMidwayBet);
    bind(g.UseFireBet, Game.UseFireBet);
    bind(g.PropAreaStyle, Game.PropAreaStyle);

    // Statistics and the bankroll graph.
    bind(g.RollsSinceEvent, Stats.RollsSinceEvent);
    bind(g.RollGapHistogram, Stats.RollGapHistogram);
    bind(g.ComeOutStats, Stats.ComeOutStats);
    bind(g.HandCount, Stats.HandCount);
    bind(g.MostRollsInHand, Stats.MostRollsInHand);
    bind(g.MostComeOutRollsInHand, Stats.MostComeOutRollsInHand);
    bind(g.MostPassesInHand, Stats.MostPassesInHand);
    bind(g.MostMissesInHand, Stats.MostMissesInHand);
    bind(g.HandComeOutRolls, Stats.HandComeOutRolls);
    bind(g.HandPasses, Stats.HandPasses);
    bind(g.HandMisses, Stats.HandMisses);
    bind(g.BetDecisionStats, Stats.BetDecisionStats);
    bind(g.BetWinStats, Stats.BetWinStats);
    bind(g.BetLossStats, Stats.BetLossStats);
    bind(g.ComeTravelTotals, Stats.ComeTravelTotals);
    bind(g.BetTrends, Stats.BetTrends);
    bind(g.BankrollSum, Stats.BankrollSum);
    bind(g.SummaryPeriod, Stats.SummaryPeriod);
    bind(g.HandsPeriod, Stats.HandsPeriod);
    bind(g.RollTotalsPeriod, Stats.RollTotalsPeriod);
    bind(g.BetResultsPeriod, Stats.BetResultsPeriod);
    bind(g.RollTotalsBackColor, Stats.RollTotalsBackColor);
    bind(g.BankrollGraphCount, Stats.BankrollGraphCount);
    bind(g.AutoPrintGraph, Stats.AutoPrintGraph[0]);
    bind(g.ShowReferenceLines, Stats.ShowReferenceLines);
    bind(g.BankrollGraphColorScheme, Stats.BankrollGraphColorScheme);
    bind(g.BankrollGraphPlotType, Stats.BankrollGraphPlotType);
    bind(g.BankrollGraphAdjustType, Stats.BankrollGraphAdjustType);
    bind(g.BankrollGraphStyle, Stats.BankrollGraphStyle);
    bind(g.BankrollGridLines, Stats.BankrollGridLines);
    bind(g.ShowMovingAverage, Stats.ShowMovingAverage);
    bind(g.MovingAverageRolls, Stats.MovingAverageRolls);
    bind(g.BankrollGraphScale, Stats.BankrollGraphScale);
    bind(g.BankrollGraphBaseScale, Stats.BankrollGraphBaseScale);
    bind(g.BankrollGraphTop, Stats.BankrollGraphTop);
    bind(g.BankrollGraphPlayer, Stats.BankrollGraphPlayer);
    bind(g.BankrollWindow.Open, Stats.BankrollWindowOpen);
    bind(g.BankrollWindow.Top, Stats.BankrollWindowTop);
    bind(g.BankrollWindow.Left, Stats.BankrollWindowLeft);
    bind(g.BankrollWindow.Height, Stats.BankrollWindowHeight);
    bind(g.BankrollWindow.Width, Stats.BankrollWindowWidth);
    bind(g.SummaryWindow.Open, Stats.SummaryWindowOpen);
    bind(g.SummaryWindow.Top, Stats.SummaryWindowTop);
    bind(g.SummaryWindow.Left, Stats.SummaryWindowLeft);
    bind(g.SummaryPlayerMask, Stats.SummaryPlayerMask);
    bind(g.RollTotalsWindow.Open, Stats.RollTotalsWindowOpen);
    bind(g.RollTotalsWindow.Top, Stats.RollTotalsWindowTop);
    bind(g.RollTotalsWindow.Left, Stats.RollTotalsWindowLeft);
    bind(g.RollTotalsWindow.Height, Stats.RollTotalsWindowHeight);
    bind(g.RollTotalsWindow.Width, Stats.RollTotalsWindowWidth);
    bind(g.RollTotalsMode, Stats.RollTotalsMode);
    bind(g.RollTotalsGraphColor, Stats.RollTotalsGraphColor);
    bind(g.RollTotalsScrollX, Stats.RollTotalsScrollX);
    bind(g.RollTotalsScrollY, Stats.RollTotalsScrollY);
    bind(g.RollTotalsVsSkewed, Stats.RollTotalsVsSkewed);
    bind(g.RollTotalsPlayerMask, Stats.RollTotalsPlayerMask);
    bind(g.RollFreqsWindow.Open, Stats.RollFreqsWindowOpen);
    bind(g.RollFreqsWindow.Top, Stats.RollFreqsWindowTop);
    bind(g.RollFreqsWindow.Left, Stats.RollFreqsWindowLeft);
    bind(g.RollFreqsItem, Stats.RollFreqsItem);
    bind(g.BetResultsWindow.Open, Stats.BetResultsWindowOpen);
    bind(g.BetResultsWindow.Top, Stats.BetResultsWindowTop);
    bind(g.BetResultsWindow.Left, Stats.BetResultsWindowLeft);
    bind(g.BetResultsPlayerMask, Stats.BetResultsPlayerMask);
    bind(g.BetResultsSelection, Stats.BetResultsSelection);
    bind(g.BetTrendsWindow.Open, Stats.BetTrendsWindowOpen);
    bind(g.BetTrendsWindow.Top, Stats.BetTrendsWindowTop);
    bind(g.BetTrendsWindow.Left, Stats.BetTrendsWindowLeft);
    bind(g.BetTrendsWindow.Height, Stats.BetTrendsWindowHeight);
    bind(g.BetTrendsWindow.Width, Stats.BetTrendsWindowWidth);
    bind(g.BetTrendsPlayer, Stats.BetTrendsPlayer);
    bind(g.CheckStacksWindow.Open, Stats.CheckStacksWindowOpen);
    bind(g.CheckStacksWindow.Top, Stats.CheckStacksWindowTop);
    bind(g.CheckStacksWindow.Left, Stats.CheckStacksWindowLeft);
    bind(g.CheckStacksWindow.Height, Stats.CheckStacksWindowHeight);
    bind(g.CheckStacksWindow.Width, Stats.CheckStacksWindowWidth);
    bind(g.CheckStacksPlayer, Stats.CheckStacksPlayer);
    bind(g.CheckStacksShowZero, Stats.CheckStacksShowZero);
    bind(g.CheckStacksTopRow, Stats.CheckStacksTopRow);
    bind(g.CheckStacksFontSize, Stats.CheckStacksFontSize);
    bind(g.CheckStacksFontItalic, Stats.CheckStacksFontItalic);
    bind(g.CheckStacksFontBold, Stats.CheckStacksFontBold);
    bind(g.HandsWindow.Open, Stats.HandsWindowOpen);
    bind(g.HandsWindow.Top, Stats.HandsWindowTop);
    bind(g.HandsWindow.Left, Stats.HandsWindowLeft);
    bind(g.HandsPlayerMask, Stats.HandsPlayerMask);
    bind(g.HandsUnits, Stats.HandsUnits);
    // The history is kept in a ring: it is exchanged entry by entry in its plain order.
    for (SeatIndex s = 0; s < SeatCount; ++s)
        for (int n = 0; n < BankrollHistoryPoints; ++n) {
            Money& entry = g.BankrollHistory[static_cast<std::size_t>(SeatSlotIndex(s, n))];
            if (toLive) SetBankrollHistoryEntry(s, n, entry);
            else entry = BankrollHistoryEntry(s, n);
        }
    if (toLive) MarkBetStatisticsChanged();

    // Table rules, vig, bankroll, comps and rate.
    bind(g.MinBet, Rules.MinBet);
    bind(g.MinPropBet, Rules.MinPropBet);
    bind(g.MaxBet, Rules.MaxBet);
    bind(g.MaxPropBetPayoff, Rules.MaxPropBetPayoff);
    bind(g.MaxOddsBet, Rules.MaxOddsBet);
    bind(g.MaxFireBet, Rules.MaxFireBet);
    bind(g.OddsAllowed410, Rules.OddsAllowed410);
    bind(g.OddsAllowed59, Rules.OddsAllowed59);
    bind(g.OddsAllowed68, Rules.OddsAllowed68);
    bind(g.OddsCalcMethod, Rules.OddsCalcMethod);
    bind(g.BarredNumber, Rules.BarredNumber);
    bind(g.BetNeededToShoot, Rules.BetNeededToShoot);
    bind(g.AllowPutBets, Rules.AllowPutBets);
    bind(g.UseSpecialPropBets, Rules.UseSpecialPropBets);
    bind(g.BuyVigRate, Rules.BuyVigRate);
    bind(g.LayVigRate, Rules.LayVigRate);
    bind(g.BuyVigOnAllBets, Rules.BuyVigOnAllBets);
    bind(g.LayVigOnAllBets, Rules.LayVigOnAllBets);
    bind(g.BuyVigRounding, Rules.BuyVigRounding);
    bind(g.LayVigRounding, Rules.LayVigRounding);
    bind(g.AtmAmount, Rules.AtmAmount);
    bind(g.RollsPerHour, Rules.RollsPerHour);
    bind(g.CompRate, Rules.CompRate);
    bind(g.CompBasis, Rules.CompBasis);
    bind(g.CompsUseTrueProbabilities, Rules.CompsUseTrueProbabilities);
    bind(g.CompBetSet, Rules.CompBetSet);
    bind(g.AdvantageOptions, Rules.AdvantageOptions);
    bind(g.AllowNegativeBankroll, Rules.AllowNegativeBankroll);
    bind(g.BuyVigPaid, Rules.BuyVigPaid);
    bind(g.LayVigPaid, Rules.LayVigPaid);
    bind(g.ComePointAmounts, Rules.ComePointAmounts);
    bind(g.SettleOperators, Rules.SettleOperators);
    bind(g.SettleAmounts, Rules.SettleAmounts);
    bind(g.SettleUnits, Rules.SettleUnits);

    // The Configure dialog.
    bind(g.ConfigTab, Configure.ConfigTab);
    bind(g.AdvantageScroll, Configure.AdvantageScroll);
    bind(g.PayoffsScroll, Configure.PayoffsScroll);
    bind(g.PayoffEditorPosition, Configure.PayoffEditorPosition);
    bind(g.BankrollTabSeat, Configure.BankrollTabSeat);
    bind(g.ProbabilityDisplayMode, Configure.ProbabilityDisplayMode);
    bind(g.PrintColors, Configure.PrintColors);
    bind(g.PrintLossColor, Configure.PrintLossColor);
    bind(g.ReturnAbandonedBets, Configure.ReturnAbandonedBets);
    bind(g.BankrollInitMode, Configure.BankrollInitMode);
    bind(g.BankrollInitAmount, Configure.BankrollInitAmount);

    // Core settings.
    bind(g.NoticeMask, Core.NoticeMask);
    bind(g.SnapMouse, Core.SnapMouse);
    bind(g.DisableAllSounds, Core.DisableAllSounds);
    bind(g.DisableAutoBetSounds, Core.DisableAutoBetSounds);
    bind(g.AutoIndent, Core.AutoIndent);
    bind(g.HighlightBlocks, Core.HighlightBlocks);
    bind(g.ShowSyntaxLists, Core.ShowSyntaxLists);
    bind(g.StatusBoxAlignment, Core.StatusBoxAlignment);
    bind(g.MoveWindow.Left, Core.MoveWindowLeft);
    bind(g.MoveWindow.Top, Core.MoveWindowTop);
    bind(g.MoveWindow.Open, Core.MoveWindowOpen);
    bind(g.DicePadWindow.Left, Core.DicePadWindowLeft);
    bind(g.DicePadWindow.Top, Core.DicePadWindowTop);
    bind(g.FileDialog.Top, Core.FileDialogTop);
    bind(g.FileDialog.Left, Core.FileDialogLeft);
    bind(g.FileDialog.Height, Core.FileDialogHeight);
    bind(g.FileDialog.Width, Core.FileDialogWidth);

    // Dice, generators and the roll cycle.
    bind(g.RngChoice, Dice.RngChoice);
    bind(g.RngSeed, Dice.RngSeed[0]);
    bind(g.PreviousRngSeed, Dice.RngSeed[1]);
    bind(g.UseUserSeed, Dice.UseUserSeed);
    bind(g.ReseedNewSessions, Dice.ReseedNewSessions);
    bind(g.UseSkewedProbabilities, Dice.UseSkewedProbabilities);
    bind(g.RollsOutOf, Dice.RollsOutOf);
    capture(g.ProbabilityFilePath, Dice.ProbabilityFilePath);
    bind(g.Throttle, Dice.Throttle);
    bind(g.AutoRollDelay, Dice.AutoRollDelay);
    bind(g.AutoStopInterval, Dice.AutoStopInterval);
    bind(g.OriginalShooter, Dice.OriginalShooter);
    bind(g.LastShooter, Dice.LastShooter);
    bind(g.PointBeforePreviousRoll, Dice.PointBeforePreviousRoll);
    bind(g.AllSmallTallHits, Dice.AllSmallTallHits);
    bind(g.RollsWithoutSeven, Dice.RollsWithoutSeven);
    bind(g.FirePointsMade, Dice.FirePointsMade);
    bind(g.BankrollAtThrow, Dice.BankrollAtThrow);
    bind(g.RoundStartBankroll, Dice.RoundStartBankroll);

    // The dice roll file in use. A recorder, or an Events Log, that another copy of the program
    // keeps this one from is off for this run only: the game keeps what the user set.
    capture(g.DiceRollFilePath, DiceFiles.DiceRollFilePath);
    if (toLive) {
        DiceFiles.DiceRollFileMode = g.DiceRollFileMode;
        DiceFiles.DiceRollFileRecordRefused = 0;
    } else {
        g.DiceRollFileMode = DiceRollFileModeToSave();
    }
    bind(g.DiceRollFileNextRoll, DiceFiles.DiceRollFileNextRoll);
    bind(g.DiceRollFileLastRoll, DiceFiles.DiceRollFileLastRoll);

    // The Events Log.
    if (toLive) {
        Logs.EventsLogOn = g.EventsLogOn;
        Logs.EventsLogOnRefused = 0;
    } else {
        g.EventsLogOn = EventsLogOnToSave();
    }
    bind(g.ClearEventsLogOnNewSession, Logs.ClearEventsLogOnNewSession);
    bind(g.KeepLatestRollOnTop, Logs.KeepLatestRollOnTop);
    bind(g.RecordBetsWon, Logs.RecordBetsWon);
    bind(g.RecordBetsLost, Logs.RecordBetsLost);
    bind(g.RecordBetChanges, Logs.RecordBetChanges);
    bind(g.RecordCheckStackChanges, Logs.RecordCheckStackChanges);
    bind(g.RecordPassesMisses, Logs.RecordPassesMisses);
    bind(g.RecordShooterChanges, Logs.RecordShooterChanges);
    bind(g.RecordBankrollChanges, Logs.RecordBankrollChanges);
    bind(g.RecordRolls, Logs.RecordRolls);
    bind(g.EventsLogWindow.Open, Logs.EventsLogWindowOpen);
    bind(g.EventsLogWindow.Top, Logs.EventsLogWindowTop);
    bind(g.EventsLogWindow.Left, Logs.EventsLogWindowLeft);
    bind(g.EventsLogWindow.Height, Logs.EventsLogWindowHeight);
    bind(g.EventsLogWindow.Width, Logs.EventsLogWindowWidth);
    bind(g.EventsLogFontSize, Logs.EventsLogFontSize);
    bind(g.EventsLogFontBold, Logs.EventsLogFontBold);
    bind(g.EventsLogFontItalic, Logs.EventsLogFontItalic);

    // Auto-play, hot-keys and dice pad.
    bind(g.AutoPlayWindow.Open, AutoPlay.AutoPlayWindowOpen);
    bind(g.AutoPlayWindow.Top, AutoPlay.AutoPlayWindowTop);
    bind(g.AutoPlayWindow.Left, AutoPlay.AutoPlayWindowLeft);
    bind(g.AutoPlayPlayerMask, AutoPlay.AutoPlayPlayerMask);
    bind(g.AutoAdjustBetAmounts, AutoPlay.AutoAdjustBetAmounts);
    bind(g.AutoTakeFullOdds, AutoPlay.AutoTakeFullOdds);
    bind(g.AutoLayFullOdds, AutoPlay.AutoLayFullOdds);
    bind(g.AutoDownPlaceBets, AutoPlay.AutoDownPlaceBets);
    bind(g.AutoPassDice, AutoPlay.AutoPassDice);
    bind(g.WinningBetRule, AutoPlay.WinningBetRule);
    bind(g.LosingBetRule, AutoPlay.LosingBetRule);
    bind(g.LayBetsBias, AutoPlay.LayBetsBias);
    bind(g.PlaceBetsBias, AutoPlay.PlaceBetsBias);
    bind(g.DoOddsBias, AutoPlay.DoOddsBias);
    bind(g.DontOddsBias, AutoPlay.DontOddsBias);
    bind(g.HotKeysWindow.Open, AutoPlay.HotKeysWindowOpen);
    bind(g.HotKeysWindow.Top, AutoPlay.HotKeysWindowTop);
    bind(g.HotKeysWindow.Left, AutoPlay.HotKeysWindowLeft);
    bind(g.DicePadWindow.Open, AutoPlay.DicePadWindowOpen);
    bind(g.DicePadWindow.Height, AutoPlay.DicePadWindowHeight);
    bind(g.DicePadWindow.Width, AutoPlay.DicePadWindowWidth);
    bind(g.DicePadOptions, AutoPlay.DicePadOptions);
    bind(g.DicePadButtonColor, AutoPlay.DicePadButtonColor);

    // Sessions Logs.
    bind(g.SessionsLogPaths, Sessions.SessionsLogPaths);
    bind(g.SessionsWindow.Open, Sessions.SessionsWindowOpen);
    bind(g.SessionsWindow.Top, Sessions.SessionsWindowTop);
    bind(g.SessionsWindow.Left, Sessions.SessionsWindowLeft);
    bind(g.SessionsWindow.Height, Sessions.SessionsWindowHeight);
    bind(g.SessionsWindow.Width, Sessions.SessionsWindowWidth);
    bind(g.SessionsViewMask, Sessions.SessionsViewMask);
    bind(g.SessionsLogStatistic, Sessions.SessionsLogStatistic);
    bind(g.SessionsLogPlayer, Sessions.SessionsLogPlayer);

    // The Dice Roll Files window.
    bind(g.DiceRollFilesWindow.Open, DiceRollWindow.DiceRollFilesWindowOpen);
    bind(g.DiceRollFilesWindow.Top, DiceRollWindow.DiceRollFilesWindowTop);
    bind(g.DiceRollFilesWindow.Left, DiceRollWindow.DiceRollFilesWindowLeft);
    bind(g.DiceRollFilesWindow.Height, DiceRollWindow.DiceRollFilesWindowHeight);
    bind(g.DiceRollFilesWindow.Width, DiceRollWindow.DiceRollFilesWindowWidth);
    bind(g.DiceRollInsertOption, DiceRollWindow.DiceRollInsertOption);
    bind(g.DiceRollAutoScroll, DiceRollWindow.DiceRollAutoScroll);
    bind(g.DiceRollDisplayFlags, DiceRollWindow.DiceRollDisplayFlags);
    bind(g.DiceRollColumns, DiceRollWindow.DiceRollColumns);
    bind(g.DiceRollListFontSize, DiceRollWindow.DiceRollListFontSize);
    bind(g.DiceRollPrintFontSize, DiceRollWindow.DiceRollPrintFontSize);
    bind(g.DiceRollHighlightColor, DiceRollWindow.DiceRollHighlightColor);
    for (int a = 1; a <= 6; ++a)   // element 0 (any pair highlighted) is worked out by the window
        for (int b = 1; b <= 6; ++b) bind(g.DiceRollHighlights[7 * b + a], DiceRollWindow.DiceRollHighlights[7 * b + a]);
    bind(g.DiceRollOutputFormat, DiceRollWindow.DiceRollOutputFormat);

    // Scripts.
    bind(g.AutoBetActive, AutoBet.AutoBetActive);
    bind(g.AutoBetFileNames, AutoBet.AutoBetFileNames);
    bind(g.AutoBetEditorPlayer, AutoBet.AutoBetEditorPlayer);
    bind(g.AutoBetWindow.Open, AutoBet.AutoBetWindowOpen);
    bind(g.ShowStepsDuringPlay, AutoBet.ShowStepsDuringPlay);

    // The Auto-Bet window and the script permissions.
    bind(g.AutoBetWindow.Top, AutoBetEditor.AutoBetWindowTop);
    bind(g.AutoBetWindow.Left, AutoBetEditor.AutoBetWindowLeft);
    bind(g.AutoBetWindow.Height, AutoBetEditor.AutoBetWindowHeight);
    bind(g.AutoBetWindow.Width, AutoBetEditor.AutoBetWindowWidth);
    bind(g.ShowLineNumbers, AutoBetEditor.ShowLineNumbers);
    bind(g.EditorFontItalic, AutoBetEditor.EditorFontItalic);
    bind(g.EditorFontBold, AutoBetEditor.EditorFontBold);
    bind(g.EditorFontSize, AutoBetEditor.EditorFontSize);
    bind(g.AutoBetOutputFile, AutoBetEditor.AutoBetOutputFile);
    bind(g.PrevAutoBetActive, AutoBetEditor.PrevAutoBetActive);
    bind(g.AutoBetAllowNewSessions, AutoBetEditor.AutoBetAllowNewSessions);
    bind(g.AutoBetAllowProbRollFiles, AutoBetEditor.AutoBetAllowProbRollFiles);
    bind(g.AutoBetAllowActForOthers, AutoBetEditor.AutoBetAllowActForOthers);

    // The view of the table and its presentation.
    bind(g.TableSize, Table.TableSize);
    bind(g.RotationAngle, Table.RotationAngle);
    bind(g.LayoutOriginX, Table.LayoutOriginX);
    bind(g.LayoutOriginY, Table.LayoutOriginY);
    bind(g.MainWindow.StatusLeft, Table.StatusPanelLeft);
    bind(g.MainWindow.StatusTop, Table.StatusPanelTop);
    // The key-in box's spot (the main window's input state).
    bind(g.MainWindow.EnterBetTag, TableInput.EnterBetTag);
    bind(g.TableColors, Table.TableColors);
    bind(g.TableTextures, Table.TableTextures);
    bind(g.SpotlightLevel, Table.SpotlightLevel);
    bind(g.CheckStyle, Table.CheckStyle);
    bind(g.DiceStyle, Table.DiceStyle);
    bind(g.UseCentsSymbol, Table.UseCentsSymbol);
    for (int v = 0; v < SavedViewCount; ++v) {
        SavedTableView& view = g.SavedTableViews[v];
        std::int32_t* fields[] = {&view.TableSize, &view.RotationAngle, &view.OriginX, &view.OriginY};
        for (int f = 0; f < 4; ++f) bind(*fields[f], Table.SavedTableViews[v][f]);
    }

    // Sounds: the choices are list positions of the lists found at start-up.
    bind(g.StickCallSet, Core.StickCallSet);
    bind(g.DiceSound, Core.DiceSound);
    bind(g.WinSound, Core.WinSound);
    bind(g.CheckSound, Core.CheckSound);
    bind(g.DiceAction, Checks.DiceAction);

    // Checks on the layout.
    bind(g.MainWindow.DisplayBetAmountsChecked, LiveLayer.DisplayBetAmountsChecked);
    bind(g.CheckDropCount, Checks.CheckDropCount);
    for (int i = 1; i <= CheckDropLimit; ++i) {
        CheckDrop& row = Checks.CheckDrops[i];
        std::int32_t* fields[] = {&row.Seat, &row.Slot, &row.Check, &row.X, &row.Y};
        for (int f = 0; f < 5; ++f) bind(g.CheckDrops[i + CheckDropStride * f], *fields[f]);
    }
}

void ShowGameFileMessage(const std::string& text, const std::string& title, std::int32_t flags)
{
    AskUser(text, title, GameFileHelpId, flags);
}

// Start-up's default game: a refused file is moved aside before it is reported, so that the
// game saved at exit cannot take its place. When it cannot be moved, the exit leaves it alone.
bool MoveAsideRefusedGame = false;
bool KeepRefusedDefaultGame = false;

// What a refusal message adds about where the refused file is now (empty unless start-up's
// default game was refused).
std::string RefusedGameNote(const std::string& path)
{
    if (!MoveAsideRefusedGame || !RegularFileExists(path)) return {};
    MoveAsideRefusedGame = false;
    std::string movedTo, error;
    if (MoveFileAside(path, "could not be opened", movedTo, error))
        return std::string(CR) + CR + "The file was kept, so that nothing in it is lost, as:" + CR + CR + DoubleAmpersands(movedTo);
    RecordError(error, ErrPathFileAccess, OpenLabel);
    KeepRefusedDefaultGame = true;
    return std::string(CR) + CR + "It could not be moved aside (" + error + "), so the game will not be saved over it at exit.";
}

void ShowRefusedGameMessage(const std::string& path, const std::string& text)
{
    ShowGameFileMessage(text + RefusedGameNote(path), "Unable to Open Kolvarin Game File", FlagsOkStop);
}

// The refusal of a file that could not be read as a game (the reason is in LastErrorText).
void ShowUnreadableGameMessage(const std::string& path)
{
    ShowRefusedGameMessage(path, std::string("An error occurred while attempting to open:") + CR + CR + DoubleAmpersands(path) + CR + CR +
                                     "It may be corrupted or not a true Kolvarin game file. " + CR + CR +
                                     "Check path, filename, or device.");
}

std::string FileWasMessage(const std::string& kind, const std::string& what, const std::string& path)
{
    return "The following " + kind + " (that was in use when this game " + "was saved) " + what + ":" + CR + CR + path;
}

void SetCaptionFor(const std::string& path)
{
    std::string name = FileNameOfPath(path);
    if (name == "default.crp") {
        GameFiles.MainCaption = "Kolvarin";
        GameFiles.GameFilePath.clear();
    } else {
        GameFiles.MainCaption = "Kolvarin (" + name + ")";
        GameFiles.GameFilePath = path;
    }
    if (Hooks.SetMainCaption) Hooks.SetMainCaption(GameFiles.MainCaption);
}

// A path with the date text of its file, or two empty texts when no such file exists.
void StampFile(std::string& path, std::string& date)
{
    if (RegularFileExists(path)) {
        date = FileDateText(path);
    } else {
        path.clear();
        date.clear();
    }
}

bool IsDefaultGame(const std::string& path) { return FileNameOfPath(path) == "default.crp"; }

// The logs at their usual places need no path in the file: an empty one opens as that place
// (the Events Log's, and a seat's Sessions Log named after its player), so a path too long
// for its field goes in empty, and comes back whole, rather than cut.
void KeepUsualLogPlaces(GameFileImage& image)
{
    const auto keep = [](std::string& path, const std::string& usual, std::string* date) {
        if (path != usual || TextFitsField(path, PathTextBytes)) return;
        path.clear();
        if (date) date->clear();
    };
    keep(image.EventsLogPath, DefaultEventsLogFile(), &image.EventsLogDate);
    for (int s = 1; s <= PlayerSeatCount; ++s)
        if (!image.PlayerNames[s].empty()) keep(image.SessionsLogPaths[s], DefaultSessionsLogPath(image.PlayerNames[s]), nullptr);
}

// The save's word on the texts its fields could not keep whole, the first four of them named.
void ReportCutTexts(const std::vector<CutTextField>& cut)
{
    if (cut.empty()) return;
    constexpr std::size_t Named = 4;
    std::string text = std::string("These texts are longer than the game file can hold, and were saved cut short:") + CR + CR;
    for (std::size_t i = 0; i < cut.size() && i < Named; ++i)
        text += cut[i].What + ":" + CR + cut[i].Text + CR + "kept as:" + CR + cut[i].Kept + CR + CR;
    if (cut.size() > Named) text += "And " + std::to_string(cut.size() - Named) + " more." + CR + CR;
    ShowGameFileMessage(text + "A path cut short names no file when the game is opened again: a shorter folder or file name keeps it whole.",
                        "Texts Cut Short", MbOk | MbPictureAlert);
}

}  // namespace

void ResetGameFileState()
{
    GameFiles = GameFileState{};
    // First-start values of the settings the file holds that no live table keeps (the main
    // window's, which it reads through its hooks).
    GameFileImage& g = GameFiles.Kept;
    g.MainWindow.EnterBetTag = 1;
    g.MainWindow.AutoSizeChecked = FlagOn;
}

void InstallGameFileHooks(GameFileHooks hooks) { Hooks = std::move(hooks); }
GameFileHooks& InstalledGameFileHooks() { return Hooks; }

void CaptureGameImage(GameFileImage& image)
{
    image = GameFiles.Kept;
    ExchangeImage(false, image);
    image.EventsLogPath = Core.EventsLogPath;
    image.PlayerCount = 0;
    for (int s = 1; s <= PlayerSeatCount; ++s) image.PlayerCount += image.PlayerNames[s].empty() ? 0 : 1;
}

void CommitGameImage(const GameFileImage& image)
{
    GameFiles.Kept = image;
    ExchangeImage(true, GameFiles.Kept);
    MarkAllBetTablesChanged();
    Core.EventsLogPath = image.EventsLogPath;
    Game.DiceTotal = Game.Die1 + Game.Die2;
    Dice.FirePointsCount = std::popcount(static_cast<std::uint32_t>(Dice.FirePointsMade));
    double radians = image.RotationAngle * DegreesToRadians;
    Core.RotationCos = Table.RotationCos = std::cos(radians);
    Core.RotationSin = Table.RotationSin = std::sin(radians);
    // The sound lists are found afresh at each start: a choice beyond today's list is none.
    auto fit = [](std::int32_t& choice, const std::vector<std::string>& list) {
        const auto files = static_cast<std::int32_t>(list.size()) - 1;   // element 0 is the count
        if (choice > files + 1 || (choice == files + 1 && files < 2)) choice = 0;
    };
    fit(Core.StickCallSet, Core.StickCallSets);
    if (Core.StickCallSet == static_cast<std::int32_t>(Core.StickCallSets.size())) Core.StickCallSet = 0;   // sets have no "random"
    fit(Core.DiceSound, Core.DiceSoundFiles);
    fit(Core.WinSound, Core.WinSoundFiles);
    fit(Core.CheckSound, Core.CheckSoundFiles);
    BuildStickCallPaths();
}

bool SaveGame(std::string& path)
{
    path = TrimBlanks(path);
    const bool defaultGame = IsDefaultGame(path);

    auto staged = std::make_unique<GameFileImage>();   // large: kept off the stack
    GameFileImage& image = *staged;
    CaptureGameImage(image);
    if (Hooks.CaptureMainWindow) Hooks.CaptureMainWindow(image.MainWindow);

    // The roll file's date is the file's as this copy knows it: one someone else changed since
    // opens as changed, with the recorder OFF at roll 1.
    StampFile(image.DiceRollFilePath, image.DiceRollFileDate);
    if (!image.DiceRollFilePath.empty()) image.DiceRollFileDate = DiceRollFileDateToSave();
    if (Dice.ProbabilityModified && defaultGame) {
        // The default game keeps its changed probability table beside itself.
        std::string probabilityPath = Core.DataFolder + "default.prb", reason;
        if (SaveProbabilityFile(probabilityPath, reason)) {
            image.ProbabilityFilePath = probabilityPath;
            StampFile(image.ProbabilityFilePath, image.ProbabilityFileDate);
        } else {
            RecordError(reason, WriteErrorNumber(reason), SaveLabel);
            image.ProbabilityFilePath.clear();
            image.ProbabilityFileDate.clear();
        }
    } else if (Dice.ProbabilityModified) {
        image.ProbabilityFilePath.clear();   // the changed table is not saved with a named game
        image.ProbabilityFileDate.clear();
    } else {
        StampFile(image.ProbabilityFilePath, image.ProbabilityFileDate);
    }
    StampFile(image.EventsLogPath, image.EventsLogDate);
    for (int s = 1; s <= PlayerSeatCount; ++s) StampFile(image.AutoBetFileNames[s], image.AutoBetFileDates[s]);
    KeepUsualLogPlaces(image);

    std::vector<CutTextField> cut;
    std::vector<std::uint8_t> bytes = EncodeGameFile(image, &cut);
    std::string error;
    bool replaced = false;
    if (!WriteFileAtomically(path, bytes, error, &replaced)) {
        RecordError(error, WriteErrorNumber(error), SaveLabel);
        if (!replaced) {
            ShowGameFileMessage(DoubleAmpersands(path) + CR + CR + "The game could not be saved: " + error + "." + CR + CR +
                                    "The previous game file, if there was one, is unchanged.",
                                "Unable to Save Kolvarin Game File", FlagsOkStop);
            return false;
        }
        // Only the folder's flush after the rename failed: the file holds the game.
        ShowGameFileMessage(DoubleAmpersands(path) + CR + CR + "The game was written, but it may not survive a power cut: " + error +
                                ".",
                            "Kolvarin Game File Saved", FlagsOkStop);
    }
    // Element 0 of the seated players' throw and round tables carries their bankrolls; the
    // copies stay in memory as they went into the file.
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        if (image.PlayerNames[s].empty()) continue;
        Game.BetAmountsAtRoll[SeatSlotIndex(s, 0)] = image.BankrollAtThrow[s];
        Game.RoundStartBets[SeatSlotIndex(s, 0)] = image.RoundStartBankroll[s];
    }
    ReportCutTexts(cut);
    SetCaptionFor(path);
    Game.GameModified = 0;
    return true;
}

namespace {
std::int32_t ReadGameFile(const std::string& path);
}

std::int32_t OpenGame(const std::string& requested)
{
    const std::string path = TrimBlanks(requested);
    try {
        return ReadGameFile(path);
    } catch (...) {
        // A failure of a service the opening calls: recorded, reported, and the opening ends.
        RecordCurrentException(OpenLabel);
        ShowUnreadableGameMessage(path);
        return 0;
    }
}

std::int32_t OpenDefaultGameAtStartup(const std::string& path)
{
    MoveAsideRefusedGame = true;
    KeepRefusedDefaultGame = false;
    const std::int32_t opened = OpenGame(path);
    MoveAsideRefusedGame = false;
    return opened;
}

namespace {
std::int32_t ReadGameFile(const std::string& path)
{
    const bool defaultGame = IsDefaultGame(path);

    // Step 1-2. The whole file, then its header.
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, static_cast<std::size_t>(GameFileMaxRecords) * RecordBytes + RecordBytes, bytes, error)) {
        bool missing = error == "file not found";
        RecordError(missing ? ErrorDescription(ErrFileNotFound) : error, missing ? ErrFileNotFound : ErrBadFileFormat, OpenLabel);
        if (missing)
            ShowGameFileMessage(DoubleAmpersands(path) + CR + CR + "File not found." + CR + CR + "Check path, filename, or device.",
                                "Game File Not Found", FlagsOkStop);
        else
            ShowUnreadableGameMessage(path);
        return 0;
    }
    switch (CheckGameFileHeader(bytes)) {
    case GameFileHeaderCheck::NotKolvarin:
        ShowRefusedGameMessage(path, DoubleAmpersands(path) + CR + CR + "This is not a Kolvarin game file.");
        return 0;
    case GameFileHeaderCheck::OtherVersion:
        ShowRefusedGameMessage(path, DoubleAmpersands(path) + CR + CR +
                                         "This file appears to be from an incompatible version or is not a true Kolvarin game file.");
        return 0;
    case GameFileHeaderCheck::Good:
        break;
    }

    // Steps 3-13 into a staging image; nothing live changes unless the whole file is good.
    auto captured = std::make_unique<GameFileImage>();   // large: kept off the stack
    GameFileImage& before = *captured;
    CaptureGameImage(before);
    auto staged = std::make_unique<GameFileImage>(before);
    GameFileImage& image = *staged;
    if (!DecodeGameFile(bytes, image, error)) {
        RecordError(error, ErrBadFileFormat, OpenLabel);
        ShowUnreadableGameMessage(path);
        return 0;
    }

    // The window layout and the saved views come only with the default game.
    if (!defaultGame) {
        // Record 413's menu checks and key-in box belong to every opening.
        MainWindowLayout opened = image.MainWindow;
        image.MainWindow = before.MainWindow;
        image.MainWindow.AutoSizeChecked = opened.AutoSizeChecked;
        image.MainWindow.KeyInBetAmountsChecked = opened.KeyInBetAmountsChecked;
        image.MainWindow.DisplayBetAmountsChecked = opened.DisplayBetAmountsChecked;
        image.MainWindow.EnterBetTag = opened.EnterBetTag;
        for (WindowPlace GameFileImage::*w : {&GameFileImage::DiceRollFilesWindow, &GameFileImage::AutoPlayWindow, &GameFileImage::AutoBetWindow,
                        &GameFileImage::DicePadWindow, &GameFileImage::SessionsWindow, &GameFileImage::EventsLogWindow,
                        &GameFileImage::SummaryWindow, &GameFileImage::BankrollWindow, &GameFileImage::RollTotalsWindow,
                        &GameFileImage::RollFreqsWindow, &GameFileImage::BetResultsWindow, &GameFileImage::BetTrendsWindow,
                        &GameFileImage::CheckStacksWindow, &GameFileImage::HandsWindow, &GameFileImage::HotKeysWindow,
                        &GameFileImage::FileDialog, &GameFileImage::MoveWindow})
            image.*w = before.*w;
        image.SavedTableViews = before.SavedTableViews;
    }

    // The files the game names: the stored paths and dates are checked below; the live
    // paths change only as those checks say. A path comes back as it reads (a name on disk
    // that is not UTF-8 read as Windows-1252), and finds the file of that name again.
    for (std::string* stored : {&image.DiceRollFilePath, &image.ProbabilityFilePath, &image.EventsLogPath}) *stored = PathOnDisk(*stored);
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        image.AutoBetFileNames[s] = PathOnDisk(image.AutoBetFileNames[s]);
        image.SessionsLogPaths[s] = PathOnDisk(image.SessionsLogPaths[s]);
    }
    const std::string storedDiceRollPath = image.DiceRollFilePath, storedDiceRollDate = image.DiceRollFileDate;
    const std::string storedProbabilityPath = image.ProbabilityFilePath, storedProbabilityDate = image.ProbabilityFileDate;
    const std::string storedEventsLogPath = image.EventsLogPath;
    image.ProbabilityFilePath = before.ProbabilityFilePath;
    image.ProbabilityFileDate.clear();
    image.EventsLogPath = storedEventsLogPath.empty() || !RegularFileExists(storedEventsLogPath)
                              ? DefaultEventsLogFile()
                              : storedEventsLogPath;

    // The dice roll file in use is closed (writing what it still holds to its own path)
    // before the game's path replaces it.
    CloseDiceRollFile();

    // The game joins the live tables first, so that the files it names open into it; the
    // outcome of their checks is written to the image and committed again below.
    CommitGameImage(image);

    // Step 4. The dice roll file.
    bool resetDiceRoll = false;
    if (!storedDiceRollPath.empty()) {
        if (!RegularFileExists(storedDiceRollPath)) {
            ShowGameFileMessage(FileWasMessage("Dice Roll file", "was not found", storedDiceRollPath), "Missing Dice Roll File", FlagsOk);
            image.DiceRollFilePath.clear();
            resetDiceRoll = true;
        } else if (!OpenDiceRollFile(storedDiceRollPath)) {   // refused with its own message
            image.DiceRollFilePath.clear();
            resetDiceRoll = true;
        } else {
            if (FileDateText(storedDiceRollPath) != storedDiceRollDate) {
                ShowGameFileMessage(FileWasMessage("Dice Roll file", "has been changed", storedDiceRollPath), "Altered Dice Roll File", FlagsOk);
                resetDiceRoll = true;
            }
        }
    }

    // Step 5. The probability file; an empty path keeps the table in memory.
    if (!storedProbabilityPath.empty()) {
        bool loaded = RegularFileExists(storedProbabilityPath) && OpenProbabilityFile(storedProbabilityPath);
        if (!loaded) {
            ShowGameFileMessage(FileWasMessage("Probability file", "was not found", storedProbabilityPath), "Missing Probability File", FlagsOk);
        } else {
            image.ProbabilityFilePath = Dice.ProbabilityFilePath;
            if (FileDateText(storedProbabilityPath) != storedProbabilityDate)
                ShowGameFileMessage(FileWasMessage("Probability file", "has been changed", storedProbabilityPath),
                                    "Altered Probability File", FlagsOk);
        }
    }

    // Step 6. The Events Log.
    if (Hooks.CloseEventsLog) Hooks.CloseEventsLog();
    if (!storedEventsLogPath.empty() && !RegularFileExists(storedEventsLogPath))
        ShowGameFileMessage(std::string("The following Events Log (that was open when this game ") + "was saved) was not found." + CR +
                                CR + storedEventsLogPath,
                            "Missing Events Log", FlagsOk);

    // Step 12. Each player's script and Sessions Log.
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        const std::string& name = image.PlayerNames[s];
        if (name.empty()) {
            // A seat the game leaves vacant keeps no script of the game in memory either.
            if (Hooks.ClearSeatScript) Hooks.ClearSeatScript(s);
            continue;
        }
        const std::string& script = image.AutoBetFileNames[s];
        bool opened = false;
        if (script.empty()) {
            // no script: the seat's is cleared below
        } else if (!RegularFileExists(script)) {
            ShowGameFileMessage(name + "'s auto-bet file was not found:" + CR + CR + script, "Auto-Bet File Not Found", FlagsOk);
            image.AutoBetFileNames[s].clear();
        } else if (!Hooks.OpenAutoBets || Hooks.OpenAutoBets(s, script)) {
            opened = true;
            if (FileDateText(script) != image.AutoBetFileDates[s])
                ShowGameFileMessage(name + "'s auto-Bet file has been changed:" + CR + CR + script, "Auto-Bet File Changed", FlagsOk);
        } else {
            ShowGameFileMessage("An error occurred while attempting to load " + name + "'s auto-bet file:" + CR + CR + script,
                                "Unable To Open Auto-Bet File", FlagsOk);
            image.AutoBetFileNames[s].clear();
        }
        if (!opened && Hooks.ClearSeatScript) Hooks.ClearSeatScript(s);

        const std::string stored = image.SessionsLogPaths[s];
        const std::string usual = DefaultSessionsLogPath(name);
        if (stored.empty()) {
            image.SessionsLogPaths[s] = usual;
        } else if (!RegularFileExists(stored) && stored != usual) {
            // The replacement keeps the name as the player typed it.
            const std::string replacement = SessionsLogPathAsTyped(name);
            ShowGameFileMessage("The following Sessions Log for " + name + " was not found: " + CR + CR + stored + CR + CR +
                                    (RegularFileExists(replacement) ? "The following existing Sessions Log will be opened instead:"
                                                                    : "The following new Sessions Log will be created and opened instead:") +
                                    CR + CR + replacement,
                                "Sessions Log Not Found", FlagsOk);
            image.SessionsLogPaths[s] = replacement;
        }
    }

    // Step 14-15. Caption and name; a dice roll file that went missing or changed is off at roll 1.
    SetCaptionFor(path);
    if (resetDiceRoll) {
        image.DiceRollFileNextRoll = 1;
        image.DiceRollFileLastRoll = 0;
        image.DiceRollFileMode = 0;
    }

    // The outcome of the file checks joins the game.
    CommitGameImage(image);
    // Step 16. The betting turn starts with the working states as they stand.
    for (int s = 1; s <= PlayerSeatCount; ++s)
        for (int slot = 1; slot <= LastTableBet; ++slot)
            Dice.RoundStartWorkingState[SeatSlotIndex(s, slot)] = Game.WorkingState[SeatSlotIndex(s, slot)];
    MarkAllBetTablesChanged();
    DiceRollWindow.DiceRollFileSelEnd = image.DiceRollFileNextRoll;

    // Step 17-18. Windows, derived tables, the picture.
    if (Hooks.ApplyMainWindowOptions) Hooks.ApplyMainWindowOptions(image);
    if (defaultGame && Hooks.RestoreWindowLayout) Hooks.RestoreWindowLayout(image);
    AutoBet.AutoBetsCompiled = 0;   // the scripts are compiled again before the next roll
    ComputePayoffIncrements();       // the file keeps the ratios, not their increments
    for (int s = 1; s <= PlayerSeatCount; ++s) RecomputeGraphHighLow(s);
    FillMovingAverageSeries();       // the graph's marks and average follow the history
    SetMidwayCheckPositions();
    // The rail stacks stand where the opened game's rail spots say, as start-up puts them.
    for (int s = 1; s <= PlayerSeatCount; ++s) SetRailStackPositions(s);
    if (Hooks.DrawTable) Hooks.DrawTable();
    if (Hooks.AfterOpen) Hooks.AfterOpen();
    RefreshAllWindows();
    Game.GameModified = 0;
    return -1;
}

}  // namespace

bool SaveDefaultGame()
{
    std::string path = Core.DataFolder + "default.crp";
    if (KeepRefusedDefaultGame && RegularFileExists(path)) {
        RecordError("the default game refused at start-up is kept as it was", ErrPathFileAccess, SaveLabel);
        return false;
    }
    KeepRefusedDefaultGame = false;
    return SaveGame(path);
}
