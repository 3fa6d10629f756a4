// How the results of a Sessions Log analysis read in the Sessions window: the class rows,
// the fifteen figures with their number patterns and sign colours, the range results and the
// scale of the histogram. The window, the slider handling and the histogram printout show
// these texts as they stand.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logs/SessionsAnalysis.h"

// Text colours, 0xRRGGBB.
inline constexpr std::int32_t FigureBlue = 0x0000FF;
inline constexpr std::int32_t FigureDarkRed = 0xC00000;
inline constexpr std::int32_t FigureBlack = 0x000000;
inline constexpr std::int32_t FigureMagenta = 0xFF00FF;

struct FigureText {
    std::string Text;
    std::int32_t Color = FigureBlack;
};

// The figure rows, in the order of their captions.
enum : int {
    FigSum, FigMean, FigMedian, FigMode, FigHigh, FigMid, FigLow, FigRange, FigVariance, FigStdDev, FigSkew,
    FigKurtosis, FigNet, FigHandle, FigAdvantage, FigureCount
};
inline constexpr const char* FigureCaptions[FigureCount] = {
    "Sum", "Mean", "Median", "Mode", "High", "Mid", "Low", "Range", "Variance", "Std Dev", "Skew", "Kurtosis",
    "Net $", "Handle $", "Advantage"};
inline constexpr const char* MedianCaption = "Median";
inline constexpr const char* MidpointMedianCaption = "   Median *";

struct SessionsFigureTexts {
    std::array<FigureText, 4> Sessions;       // Won, Broke-even, Lost, Total
    std::array<FigureText, 4> SessionsPct;
    std::array<FigureText, FigureCount> Figures;
    std::string Between;                      // "12 sessions" (blue from the design)
    std::string BetweenShare;                 // "37.5%"
    std::string HighGames;                    // the modal bar's count: the histogram's scale
};

SessionsFigureTexts FormatSessionsFigures(const SessionsAnalysis& analysis);

// The range results: the count with " session" / " sessions", and its share of the included
// sessions ("0%" when none is included).
std::string SessionsBetweenText(Money count);
std::string SessionsBetweenShareText(Money count, Money included);

// Dark red below 0, black at 0, blue above.
std::int32_t FigureSignColor(double value);
