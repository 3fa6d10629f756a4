// Everything the game file holds, in one plain struct: the staging copy through which a game
// is saved and opened. Saving captures the live state into an image and encodes it; opening
// decodes a file into an image (starting from a capture of the live state), checks it whole,
// and only then commits it back. The names are those of the live tables; arrays keep the
// live tables' flat layouts (seat + 9 x n, seat-period + 45 x n).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

inline constexpr int CheckDropLimit = 2000;          // CheckDrops rows 1..2000
inline constexpr int CheckDropStride = 2001;         // element i + 2001 x field
inline constexpr int BankrollHistoryPoints = 1051;   // points 0..1050
inline constexpr int BetStatsSize = 4545 * 7;        // seat + 9p + 45b + 4545c, c 0..6
inline constexpr int RollGapCount = 201;             // gaps 0..200
inline constexpr int SavedViewCount = 10;

// Open flag and place (and size, where the window keeps one) of one window, in window units.
struct WindowPlace {
    std::int32_t Open = 0;
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
};

// The main window's side, read from it through a hook before saving and applied to it after
// opening the default game.
struct MainWindowLayout {
    std::int32_t WindowState = 0;                     // 0 normal, 1 minimised, 2 maximised
    std::int32_t Top = 0, Left = 0, Height = 0, Width = 0;
    std::array<std::int32_t, SeatCount> StatusLeft{}; // picStatus(1..8), pixels
    std::array<std::int32_t, SeatCount> StatusTop{};
    std::int32_t AutoSizeChecked = 0;                 // mnuAutoSize
    std::int32_t KeyInBetAmountsChecked = 0;          // mnuKeyInBetAmounts
    std::int32_t DisplayBetAmountsChecked = 0;        // mnuDisplayBetAmounts
    std::int32_t EnterBetTag = 1;                     // bet slot of the key-in box txtEnterBet
};

struct SavedTableView {
    std::int32_t TableSize = 0;
    std::int32_t RotationAngle = 0;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
};

struct GameFileImage {
    // Records 2 and 3: window layout.
    MainWindowLayout MainWindow;
    WindowPlace DiceRollFilesWindow, AutoPlayWindow, AutoBetWindow, DicePadWindow;
    WindowPlace SessionsWindow, EventsLogWindow, SummaryWindow, BankrollWindow, RollTotalsWindow,
        RollFreqsWindow, BetResultsWindow, BetTrendsWindow, CheckStacksWindow, HandsWindow,
        HotKeysWindow, FileDialog, MoveWindow;

    // Record 4.
    std::array<SavedTableView, SavedViewCount> SavedTableViews{};

    // Record 5: table state, seeds, view, window players.
    std::int32_t PlayerCount = 0;
    std::int32_t CurrentPlayer = 0, Shooter = 0, LastShooter = 0, OriginalShooter = 0;
    std::int32_t Point = 0, PointBeforeRoll = 0, PointBeforePreviousRoll = 0;
    std::int32_t Die1 = 0, Die2 = 0;
    std::int32_t FirePointsMade = 0;
    std::int32_t RngSeed = 0, PreviousRngSeed = 0;
    std::int32_t RotationAngle = 0, LayoutOriginX = 0, LayoutOriginY = 0, TableSize = 0;
    std::int32_t CheckDropCount = 0;
    std::int32_t AutoPlayPlayerMask = 0, SummaryPlayerMask = 0, BetResultsPlayerMask = 0;
    std::int32_t CheckStacksPlayer = 0, BankrollTabSeat = 0, BankrollGraphPlayer = 0;
    std::int32_t AutoBetEditorPlayer = 0, SessionsLogPlayer = 0, HandsPlayerMask = 0;
    std::int32_t BetTrendsPlayer = 0, AllSmallTallHits = 0, RollsWithoutSeven = 0;

    // Records 6..8: files in use (path and the file date text stored with it).
    std::string DiceRollFilePath, DiceRollFileDate;
    std::string ProbabilityFilePath, ProbabilityFileDate;
    std::string EventsLogPath, EventsLogDate;

    // Record 9: Events Log options.
    std::int32_t EventsLogOn = 0, ClearEventsLogOnNewSession = 0, KeepLatestRollOnTop = 0;
    std::int32_t EventsLogFontSize = 0, EventsLogFontBold = 0, EventsLogFontItalic = 0;
    std::int32_t RecordBetsWon = 0, RecordBetsLost = 0, RecordBetChanges = 0;
    std::int32_t RecordCheckStackChanges = 0, RecordPassesMisses = 0, RecordShooterChanges = 0;
    std::int32_t RecordBankrollChanges = 0, RecordRolls = 0;

    // Record 10: presentation, sound, comps, notices, generator.
    std::int32_t ConfigTab = 0, SelectedCheck = 0, CheckStyle = 0, DiceStyle = 0, DiceAction = 0;
    Money RollsPerHour = 0;
    std::int32_t UseCentsSymbol = 0, AutoArrangeChecks = 0;
    std::int32_t StickCallSet = 0, DiceSound = 0, CheckSound = 0, WinSound = 0;
    std::int32_t DisableAutoBetSounds = 0, DisableAllSounds = 0;
    std::array<std::int32_t, 4> CompBetSet{};         // elements 1..3
    std::int32_t CompBasis = 0, CompsUseTrueProbabilities = 0;
    Money CompRate = 0;
    std::int32_t NoticeMask = 0;
    std::array<std::int32_t, 2> PrintColors{};
    std::int32_t PrintLossColor = 0, SnapMouse = 0;
    std::int32_t RngChoice = 0, UseUserSeed = 0, ReseedNewSessions = 0;
    std::int32_t UseSkewedProbabilities = 0, ProbabilityDisplayMode = 0;
    double RollsOutOf = 0.0;

    // Record 11: table rules.
    Money MinBet = 0, MinPropBet = 0, MaxBet = 0, MaxPropBetPayoff = 0, MaxOddsBet = 0;
    Money OddsAllowed410 = 0, OddsAllowed59 = 0, OddsAllowed68 = 0;
    std::int32_t OddsCalcMethod = 0, BarredNumber = 0;
    Money LayVigRate = 0;
    std::int32_t LayVigRounding = 0, LayVigOnAllBets = 0;
    Money BuyVigRate = 0;
    std::int32_t BuyVigRounding = 0, BuyVigOnAllBets = 0;
    std::int32_t AllowPutBets = 0, BetNeededToShoot = 0, UseBig6And8 = 0, UseMidwayBet = 0;
    std::int32_t UseSpecialPropBets = 0, UseFireBet = 0;
    Money MaxFireBet = 0;
    std::int32_t ReturnAbandonedBets = 0;

    // Record 12.
    std::array<std::int32_t, 2> AdvantageOptions{};
    std::int32_t AdvantageScroll = 0, PayoffsScroll = 0;
    std::array<std::int32_t, 2> PayoffEditorPosition{};   // slots 9, 10
    std::array<Money, 6> CheckDenominations{};        // elements 1..5

    // Records 13..27: payoff tables (columns 1..3 of each PayoffRecord).
    std::array<PayoffRecord, 101> Payoffs{};          // slots 0..100
    std::array<PayoffRecord, 3> SevenPoint7PayoffTable{};   // rows 1..2
    std::array<PayoffRecord, 6> MidwayPayoffTable{};        // rows 1..5
    std::array<PayoffRecord, 7> FirePayoffTable{};          // rows 0..6
    std::array<PayoffRecord, 22> FieldPayoffTable{};        // combinations 1..21

    // Records 28..30.
    std::array<std::int32_t, ColorSlotCount> TableColors{};
    std::array<std::int32_t, 5> TableTextures{};
    std::int32_t SpotlightLevel = 0;
    std::array<std::int32_t, SeatCount * 101> WorksOnComeOut{};   // seat + 9 x slot, slots 0..100

    // Records 31..410: table and seat statistics.
    std::array<std::int32_t, SeatPeriodCount * RollEventCount> RollEventCounts{};
    std::array<std::int32_t, RollEventCount> RollsSinceEvent{};
    std::array<std::int32_t, RollEventCount * RollGapCount> RollGapHistogram{};
    std::array<std::int32_t, SeatPeriodCount * 11 * 3> ComeOutStats{};
    std::array<std::int32_t, SeatPeriodCount> HandCount{}, RollsPlayed{}, MostRollsInHand{},
        MostComeOutRollsInHand{}, MostPassesInHand{}, MostMissesInHand{};

    // Record 411..412: statistics window options and the current hand.
    std::int32_t RollTotalsMode = 0, RollTotalsBackColor = 0, RollTotalsGraphColor = 0;
    std::int32_t RollTotalsScrollX = 0, RollTotalsScrollY = 0, RollTotalsVsSkewed = 0;
    std::int32_t RollTotalsPeriod = 0, RollTotalsPlayerMask = 0, BetResultsPeriod = 0;
    std::int32_t HandComeOutRolls = 0, HandPasses = 0, HandMisses = 0;
    std::int32_t HandsUnits = 0, HandsPeriod = 0, SummaryPeriod = 0;
    std::string BetResultsSelection;                  // one character per bet, "S" or "0"

    // Record 413.
    std::int32_t PropAreaStyle = 0, StatusBoxAlignment = 0;
    std::int32_t CheckStacksShowZero = 0, CheckStacksTopRow = 0, CheckStacksFontSize = 0;
    std::int32_t RollFreqsItem = 0, SessionsViewMask = 0, SessionsLogStatistic = 0;
    std::int32_t DicePadOptions = 0, DicePadButtonColor = 0;
    std::int32_t DiceRollFileMode = 0, DiceRollInsertOption = 0, DiceRollAutoScroll = 0;
    std::int32_t DiceRollDisplayFlags = 0, DiceRollColumns = 0, DiceRollListFontSize = 0;
    std::int32_t DiceRollPrintFontSize = 0, DiceRollFileNextRoll = 0, DiceRollFileLastRoll = 0;
    std::int32_t BankrollGraphCount = 0, AutoPrintGraph = 0, ShowReferenceLines = 0;
    std::int32_t BankrollGraphColorScheme = 0, BankrollGraphPlotType = 0, BankrollGraphAdjustType = 0;
    std::int32_t BankrollGraphStyle = 0, BankrollGridLines = 0, ShowMovingAverage = 0;
    std::int32_t MovingAverageRolls = 0, Throttle = 0;
    std::int32_t CheckStacksFontItalic = 0, CheckStacksFontBold = 0, DiceRollHighlightColor = 0;

    // Records 414..417.
    std::string DiceRollOutputFormat;
    std::int32_t ShowStepsDuringPlay = 0, ShowLineNumbers = 0, ShowSyntaxLists = 0, AutoIndent = 0;
    std::int32_t HighlightBlocks = 0, EditorFontItalic = 0, EditorFontBold = 0, EditorFontSize = 0;
    std::array<std::int32_t, SeatCount> AutoBetActive{};           // element 0: any active
    std::array<std::int32_t, SeatCount> AutoBetAllowNewSessions{}, AutoBetAllowActForOthers{},
        AutoBetAllowProbRollFiles{};
    Money BankrollGraphScale = 0, BankrollGraphBaseScale = 0, BankrollGraphTop = 0;
    Money AutoRollDelay = 0, AutoStopInterval = 0;
    std::array<std::int32_t, 49> DiceRollHighlights{};             // element 7b + a

    // Player blocks: per-seat tables (element seat, or seat + 9 x n).
    std::array<std::string, SeatCount> PlayerNames{};
    std::array<Money, SeatCount> CurrentBetsTotal{};
    std::array<std::int32_t, SeatCount> PrevAutoBetActive{};
    std::array<std::int32_t, SeatCount * 5> RailSlotMap{};         // seat + 9 x spot, spots 1..4
    std::array<std::string, SeatCount> AutoBetFileNames{}, AutoBetFileDates{};
    std::array<std::string, SeatCount> AutoBetOutputFile{}, SessionsLogPaths{};
    std::array<std::int32_t, PlayerSeatCount> AllowNegativeBankroll{}, BankrollInitMode{};  // seat - 1
    std::array<Money, PlayerSeatCount> BankrollInitAmount{};
    Money AtmAmount = 0;
    std::array<Money, SeatCount> BankrollSum{}, BankrollInvested{};
    std::array<std::int32_t, SeatCount> AutoAdjustBetAmounts{}, AutoTakeFullOdds{}, AutoLayFullOdds{},
        AutoDownPlaceBets{}, AutoPassDice{}, WinningBetRule{}, LosingBetRule{}, LayBetsBias{},
        PlaceBetsBias{}, DoOddsBias{}, DontOddsBias{};
    std::array<Money, SeatCount * SlotCount> BetAmounts{}, BetAmountsAtRoll{}, RoundStartBets{};
    std::array<Money, SeatCount> BankrollAtThrow{}, RoundStartBankroll{};
    std::array<Money, SeatCount * 100> EstablishedBetAmounts{};    // slots 0..99
    std::array<Money, SeatCount * 6> LayVigPaid{}, BuyVigPaid{}, ComePointAmounts{};
    std::array<std::int32_t, SeatCount * 202> BetTrends{};         // seat + 9 x slot + 909 x plane
    std::array<std::int32_t, SeatCount * 101> WorkingState{};
    std::array<std::string, SeatCount * 100> CheckStackNames{};
    std::array<Money, SeatCount * BankrollHistoryPoints> BankrollHistory{};
    std::array<Money, BetStatsSize> BetDecisionStats{}, BetWinStats{}, BetLossStats{};
    std::array<Money, SeatPeriodCount * 6> ComeTravelTotals{};
    std::array<Money, SeatPeriodCount> BeginningBankroll{}, Bankroll{}, HighBankroll{}, LowBankroll{};
    std::array<std::int32_t, SeatCount * 8> SettleOperators{};     // seat + 9 x row
    std::array<Money, SeatCount * 8> SettleAmounts{}, SettleUnits{};

    // Check drops: CheckDrops element i + 2001 x field, i 1..2000.
    std::array<std::int32_t, CheckDropStride * 5> CheckDrops{};
};
