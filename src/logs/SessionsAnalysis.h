// The analysis of a player's Sessions Log for one of its 32 figures: the sessions of each
// class, a 525-bin histogram of the included sessions, the summary figures (sum, mean, exact
// median, modal bar, high, mid, low, range, variance, standard deviation, skew, kurtosis, net,
// handle, advantage), the mean and standard-deviation marks, the two range boxes completed and
// corrected, the slider positions and the count of sessions in the range.
//
// Session data is never held in memory: each pass reads the log again, record by record,
// and the exact median is found by narrowing the histogram bin that holds the middle
// position, without sorting.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Types.h"
#include "logs/SessionsLogFile.h"

inline constexpr int SessionsBinCount = 525;
inline constexpr int SessionsLastBin = SessionsBinCount - 1;
inline constexpr int SessionsMiddleBin = 262;
// Logs of more sessions than this show a loading notice while they are read.
inline constexpr std::int32_t SessionsLoadingNoticeAbove = 30000;

// Marker colours of the mean and the standard-deviation bins, as 0xRRGGBB.
inline constexpr std::int32_t MarkMeanPositive = 0x0000FF;
inline constexpr std::int32_t MarkMeanZero = 0x000080;
inline constexpr std::int32_t MarkMeanNegative = 0xFF0000;
inline constexpr std::int32_t MarkDeviation = 0x808080;

struct SessionsBin {
    Money Count = 0;           // included sessions in the bin
    Money Low = 0;             // their lowest value
    Money High = 0;            // their highest value
    std::int32_t Marker = 0;   // 0, or the colour of a vertical mark through the bin
};
using SessionsBins = std::array<SessionsBin, SessionsBinCount>;

// The bin of value v in the span lo..hi: 262 when lo = hi, 0 at lo, 524 at hi, else
// |524 x (v - lo)| / (hi - lo) rounded half to even.
int SessionsBinOf(Money v, Money lo, Money hi);

struct SessionsAnalysisInput {
    std::string Path;                     // the player's log; empty for nobody shown
    std::int32_t Statistic = 0;           // field 0..31
    std::int32_t IncludeMask = 7;         // 1 Won, 2 Broke-even, 4 Lost
    Money BreakPointLow = 0;
    Money BreakPointHigh = 0;
    std::int32_t BarWidth = 5;            // bins per bar: 1, 5, 25 or 105
    // Called once, before the first session is read, for a log of more than 30,000 sessions.
    std::function<void()> ShowLoadingNotice;
};

// The four range boxes: the low (0) and high (1) ends, in the figure's units and in standard
// deviations from the mean. Empty texts are filled, values beyond the data corrected.
struct SessionsRangeBoxes {
    std::array<std::string, 2> Value;
    std::array<std::string, 2> Deviations;
};

struct SessionsAnalysis {
    bool Failed = false;                  // the analysis ended early (FailureText says why)
    bool Refused = false;                 // the file is not a Sessions Log, or its count is impossible
    std::string FailureText;              // the LastErrorText form, label UpdateSessionsLog
    std::string FailureDescription;       // what went wrong, for the message
    bool LoadingNoticeShown = false;

    Money SessionCount = 0;               // the header's count
    Money IncludedSessionCount = 0;       // n
    std::array<Money, 3> ClassCounts{};   // Won, Broke-even, Lost (included or not)

    Money Sum = 0, Mean = 0, High = 0, Low = 0, Range = 0;
    double Mid = 0;
    double Variance = 0;                  // population variance, in the figure's units squared
    Money StdDev = 0;
    Money Skew = 0, Kurtosis = 0;         // kurtosis is the excess over 3
    Money NetSum = 0, HandleSum = 0;
    Money Advantage = 0;                  // net / handle, a fraction

    Money Median = 0;
    bool MedianFound = false;
    bool MedianIsMidpoint = false;        // halfway between two sessions: "   Median *"
    Money ModeCount = 0, ModeLow = 0, ModeHigh = 0;
    Money BetweenCount = 0;               // included sessions in the range of the value boxes

    SessionsBins Bins{};
    // Kept from the previous analysis when no session is included.
    std::int32_t MeanBin = SessionsMiddleBin;
    std::array<float, 2> Sliders{0.0f, static_cast<float>(SessionsLastBin)};
};

// Runs the analysis. `boxes` are read, completed and corrected; `result` is the previous
// analysis, whose MeanBin and Sliders stand when no session is included. With an empty path
// (nobody shown) the bins are cleared and nothing is read. Returns false when the analysis
// failed (result.Failed, with its bins cleared).
bool AnalyseSessionsLog(const SessionsAnalysisInput& input, SessionsRangeBoxes& boxes, SessionsAnalysis& result);

// The standard-deviation text of a value: "0" when sd <= 0, else (value - mean) / sd with
// up to eight decimals.
std::string SessionsDeviationText(Money value, Money mean, Money sd);

// Included sessions between two slider positions (bins, rounded half to even): s0 <= s1
// counts bins s0..s1, s0 > s1 wraps (s0..524 and 0..s1).
Money CountSessionsBetweenSliders(const SessionsBins& bins, float s0, float s1);

// True when a log of this many sessions shows the loading notice while it is analysed.
inline bool SessionsLoadingNoticeDue(Money sessionCount) { return sessionCount > SessionsLoadingNoticeAbove; }
