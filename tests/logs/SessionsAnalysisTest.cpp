/*
 * Writes session logs byte by byte into a temporary folder, runs the analysis or one of the log's
 * own commands on them, and checks the numbers, the display text or the file left behind. The
 * fixture keeps the input, the range boxes and the last result as members, and each analysis reads
 * and updates them, so a second analysis in the same test starts from what the first one left. A
 * log must be written before it is analysed, except where a missing file is the case under test.
 * The formatting tests fill a result by hand and need no file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "game/StateReset.h"
#include "logs/SessionsAnalysis.h"
#include "logs/SessionsFigures.h"
#include "logs/SessionsLogFile.h"
#include "support/TempFolder.h"

namespace {

// Money counts ten-thousandths of a unit, so M(12.5) is 125000. The cast drops the fraction, so
// half a tick is added away from zero first; without it a product such as 1000099.9999 would come
// out one tick short.
constexpr Money M(double units) { return static_cast<Money>(units * 10000.0 + (units < 0 ? -0.5 : 0.5)); }

// A session whose net (field 8) and one other figure are given; the class follows the net.
SessionRecord Session(Money net, int statistic = 8, Money value = 0)
{
    SessionRecord r{};
    r[8] = net;
    // Field 8 already holds the net, so with the default statistic the value argument is ignored.
    // The remaining fields stay 0.
    if (statistic != 8) r[static_cast<std::size_t>(statistic)] = value;
    return r;
}

// Lays out one 256-byte header block and then 256 bytes per session, 32 fields of 8 bytes with the
// low byte first. INT32_MIN means that the count is taken from the sessions given; another count
// is written as it stands, even when it is negative or does not fit the records, which is how the
// tests build logs that must be refused.
void WriteLog(const std::string& path, const std::vector<SessionRecord>& sessions, std::int32_t count = INT32_MIN,
              const std::string& header = SessionsLogHeader)
{
    std::vector<std::uint8_t> bytes(256 * (sessions.size() + 1), 0);
    std::string text = header;
    // The text is padded or cut to exactly 92 bytes, so the copy below stays inside the string and
    // the count always starts at byte 92.
    text.resize(92, ' ');
    std::memcpy(bytes.data(), text.data(), 92);
    // The shifts work on an unsigned value, so a negative count keeps its two's complement bytes:
    // -7 is stored as F9 FF FF FF.
    const auto n = static_cast<std::uint32_t>(count == INT32_MIN ? static_cast<std::int32_t>(sessions.size()) : count);
    for (int i = 0; i < 4; ++i) bytes[92 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    for (std::size_t s = 0; s < sessions.size(); ++s)
        for (std::size_t f = 0; f < 32; ++f) {
            const auto v = static_cast<std::uint64_t>(sessions[s][f]);
            // The header takes block 0, so session s starts at 256 * (s + 1). The net of the first
            // session, field 8, is therefore at byte 320.
            for (int i = 0; i < 8; ++i) bytes[256 * (s + 1) + 8 * f + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<SessionRecord> Nets(const std::vector<double>& values)
{
    std::vector<SessionRecord> s;
    for (double v : values) s.push_back(Session(M(v)));
    return s;
}

class SessionsAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("sessions-analysis");
        Path = Temp->Slashed() + "player.slg";
        Input.Path = Path;
        Input.Statistic = 8;
    }
    void TearDown() override { ResetAllState(); }

    // Replaces the log but not the boxes: text that an earlier run completed is input to the next
    // one unless the test sets or clears it.
    SessionsAnalysis Run(const std::vector<SessionRecord>& sessions)
    {
        WriteLog(Path, sessions);
        return Analyse();
    }
    // Analyses the file as it stands, so a test can change only the input or the boxes and run
    // again. The result is returned as a copy; figures a test has kept do not change with a later
    // run.
    SessionsAnalysis Analyse()
    {
        AnalyseSessionsLog(Input, Boxes, Result);
        return Result;
    }

    std::unique_ptr<TempFolder> Temp;
    std::string Path;
    SessionsAnalysisInput Input;
    // Both input and output: typed text selects the range, and the analysis writes back the
    // completed and clamped text.
    SessionsRangeBoxes Boxes;
    // Carried from run to run because a run that includes no session keeps the sliders and the
    // mean bin already in it.
    SessionsAnalysis Result;
};

// With a single value the range is 0 and there is no scale to place it on, so it goes to the
// middle bin. The sliders still stand at the two ends, 0 and 524, and so the one session counts as
// between them.
TEST_F(SessionsAnalysisTest, OneSessionIsItsOwnMeanMedianModeAndSitsInTheMiddleBin)
{
    const auto a = Run(Nets({12.5}));
    ASSERT_FALSE(a.Failed);
    EXPECT_EQ(a.SessionCount, 1);
    EXPECT_EQ(a.IncludedSessionCount, 1);
    for (Money v : {a.Mean, a.Median, a.ModeLow, a.ModeHigh, a.High, a.Low, a.Sum}) EXPECT_EQ(v, M(12.5));
    EXPECT_TRUE(a.MedianFound);
    EXPECT_FALSE(a.MedianIsMidpoint);
    for (Money v : {a.Range, a.StdDev, a.Skew, a.Kurtosis}) EXPECT_EQ(v, 0);
    EXPECT_EQ(a.Variance, 0.0);
    EXPECT_EQ(a.Bins[SessionsMiddleBin].Count, 1);
    EXPECT_EQ(a.MeanBin, SessionsMiddleBin);
    EXPECT_EQ(a.Sliders[0], 0.0f);
    EXPECT_EQ(a.Sliders[1], 524.0f);
    EXPECT_EQ(Boxes.Value[0], "12.5");
    EXPECT_EQ(Boxes.Value[1], "12.5");
    EXPECT_EQ(Boxes.Deviations[0], "0");
    EXPECT_EQ(Boxes.Deviations[1], "0");
    EXPECT_EQ(a.BetweenCount, 1);
}

TEST_F(SessionsAnalysisTest, AllEqualSessionsFillTheMiddleBin)
{
    const auto a = Run(Nets({-3, -3, -3, -3, -3}));
    EXPECT_EQ(a.Bins[SessionsMiddleBin].Count, 5);
    EXPECT_EQ(a.Median, M(-3));
    EXPECT_EQ(a.StdDev, 0);
    EXPECT_EQ(a.ModeCount, 5);
    // The marker on the mean's bin shows the sign of the mean. A standard deviation of 0 leaves no
    // other mark, which the loop below checks.
    EXPECT_EQ(a.Bins[SessionsMiddleBin].Marker, MarkMeanNegative);
    for (int b = 0; b < SessionsBinCount; ++b)
        if (b != SessionsMiddleBin) {
            EXPECT_EQ(a.Bins[static_cast<std::size_t>(b)].Marker, 0) << b;
        }
}

// The midpoint flag tells whether two different middle values were averaged, not whether the count
// is even: 1, 2, 2, 3 has the middle pair 2 and 2 and gives a plain 2. The six values sort to 1,
// 2, 3, 5, 8, 9, so the midpoint of 3 and 5 is 4; their order in the file plays no part.
TEST_F(SessionsAnalysisTest, MedianOfTwoIsTheirMidpointAndOfFourTheMiddleValue)
{
    struct Case {
        std::vector<double> Values;
        double Median;
        bool Midpoint;
    };
    for (const Case& c : {Case{{10, 20}, 15, true}, Case{{1, 2, 2, 3}, 2, false}, Case{{3, 1, 2}, 2, false},
                          Case{{5, 1, 9, 2, 8, 3}, 4, true}}) {
        const auto a = Run(Nets(c.Values));
        EXPECT_EQ(a.Median, M(c.Median)) << c.Values.size();
        EXPECT_EQ(a.MedianIsMidpoint, c.Midpoint) << c.Values.size();
        EXPECT_EQ(FormatSessionsFigures(a).Figures[FigMedian].Text.empty(), false);
    }
}

TEST_F(SessionsAnalysisTest, RefinementSeparatesTwoMiddleValuesOfOneBin)
{
    // 100.01 and 100.02 share bin 52 of 0..1000; narrowing the bin finds them apart.
    auto a = Run(Nets({0, 50, 100.01, 100.02, 500, 1000}));
    // Checks the premise of the test: if the two values fell into different bins, the median would
    // be found without any narrowing.
    EXPECT_EQ(SessionsBinOf(M(100.01), 0, M(1000)), SessionsBinOf(M(100.02), 0, M(1000)));
    EXPECT_EQ(a.Median, M(100.015));
    EXPECT_TRUE(a.MedianIsMidpoint);
    // The midpoint is rounded to four decimals, a half to even.
    a = Run(Nets({0, 50, 100.0101, 100.0102, 500, 1000}));
    // In ticks the pair is 1000101 and 1000102, whose half sum is 1000101.5; the even neighbour is
    // 1000102. Cutting off the fraction would give 1000101 and fail here.
    EXPECT_EQ(a.Median, M(100.0102));
    // An odd count narrows onto the single middle value.
    a = Run(Nets({0, 100.01, 100.02, 100.03, 1000}));
    EXPECT_EQ(a.Median, M(100.02));
    EXPECT_FALSE(a.MedianIsMidpoint);
}

TEST_F(SessionsAnalysisTest, AMidpointOfLargeFiguresIsExact)
{
    // Figures past 2^53 ticks: the midpoint of the two middle sessions is still the exact
    // half of their sum, a half to even, and lies between them.
    Input.Statistic = 0;
    // At 2^61 neighbouring doubles are 512 apart, so a midpoint worked out in double would lose
    // the small offsets of these cases. The sum of two such figures is near 2^62 and still fits in
    // 64 bits, so the run does not fail as an overflow.
    const Money x = Money{1} << 61;
    struct Case {
        Money A, B, Median;
    } cases[] = {
        {x, x + 1, x},                       // x + 0.5 to even
        {x + 1, x + 2, x + 2},               // x + 1.5 to even
        {x, x + 3, x + 2},                   // x + 1.5 to even
        {x - 1, x + 1000, x + 500},          // x + 499.5 to even
        {-x - 1, -x, -x},                    // -x - 0.5 to even
        {-x - 2, -x - 1, -x - 2},            // -x - 1.5 to even
    };
    for (const Case& c : cases) {
        const auto a = Run({Session(M(1), 0, c.A), Session(M(1), 0, c.B)});
        SCOPED_TRACE(testing::Message() << c.A << " and " << c.B);
        ASSERT_FALSE(a.Failed) << a.FailureText;
        EXPECT_TRUE(a.MedianIsMidpoint);
        EXPECT_EQ(a.Median, c.Median);
        EXPECT_LE(a.Low, a.Median);
        EXPECT_LE(a.Median, a.High);
    }
}

// Both break points belong to the broke-even class: -5, 0 and 10 fall in it, while one tick
// further, -5.0001 is lost and 10.0001 is won. With both points at 0, only a net of exactly 0
// breaks even.
TEST_F(SessionsAnalysisTest, NetAtABreakPointIsBrokeEven)
{
    Input.BreakPointLow = M(-5);
    Input.BreakPointHigh = M(10);
    auto a = Run(Nets({-5, 10, 0, -5.0001, 10.0001, 20}));
    EXPECT_EQ(a.ClassCounts[SessionWon], 2);
    EXPECT_EQ(a.ClassCounts[SessionBrokeEven], 3);
    EXPECT_EQ(a.ClassCounts[SessionLost], 1);
    Input.BreakPointLow = Input.BreakPointHigh = 0;
    a = Run(Nets({0, 0.0001, -0.0001}));
    EXPECT_EQ(a.ClassCounts[SessionBrokeEven], 1);
    EXPECT_EQ(a.ClassCounts[SessionWon], 1);
    EXPECT_EQ(a.ClassCounts[SessionLost], 1);
}

TEST_F(SessionsAnalysisTest, ExcludedClassesAreCountedButEnterNoFigure)
{
    // The mask has one bit per class: 1 for won, 2 for broke even and 4 for lost. 7 takes them
    // all.
    Input.IncludeMask = 1;   // won only
    const auto a = Run(Nets({4, 6, -100, 0}));
    EXPECT_EQ(a.SessionCount, 4);
    EXPECT_EQ(a.ClassCounts[SessionLost], 1);
    EXPECT_EQ(a.IncludedSessionCount, 2);
    EXPECT_EQ(a.Sum, M(10));
    EXPECT_EQ(a.Low, M(4));
    EXPECT_EQ(a.NetSum, M(10));
    Money binned = 0;
    // The bins together must hold exactly the included sessions, here 4 and 6, and nothing of the
    // excluded -100 and 0.
    for (const auto& b : a.Bins) binned += b.Count;
    EXPECT_EQ(binned, 2);
    const auto t = FormatSessionsFigures(a);
    // The shares are taken of all sessions, not of the included ones: 2 won of 4 is 50.0. The
    // entry after the three classes is the total.
    EXPECT_EQ(t.SessionsPct[SessionWon].Text, "50.0");
    EXPECT_EQ(t.SessionsPct[3].Text, "100");
}

TEST_F(SessionsAnalysisTest, AWrappedRangeCountsBothEnds)
{
    // A first value above the second selects the two outer parts of the data instead of the
    // stretch between them.
    Boxes.Value = {"8", "2"};
    const auto a = Run(Nets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(a.BetweenCount, 5);   // 8, 9, 10 and 1, 2
    // The count must also come out right from the bins and slider positions alone, without reading
    // the log again.
    EXPECT_EQ(CountSessionsBetweenSliders(a.Bins, a.Sliders[0], a.Sliders[1]), 5);
    Boxes.Value = {"2", "8"};
    EXPECT_EQ(Analyse().BetweenCount, 7);
}

TEST_F(SessionsAnalysisTest, BoxesAreCompletedFromEachOtherAndKeptInsideTheData)
{
    // 2 and 4: mean 3, standard deviation 1.
    Boxes.Deviations = {"-1", "0.5"};
    auto a = Run(Nets({2, 4}));
    EXPECT_EQ(a.StdDev, M(1));
    // Only the deviation boxes were filled, so the values follow from mean plus deviation times
    // standard deviation: 3 - 1 = 2 and 3 + 0.5 = 3.5. A deviation that needed no clamping keeps
    // its typed text.
    EXPECT_EQ(Boxes.Value[0], "2");
    EXPECT_EQ(Boxes.Value[1], "3.5");
    EXPECT_EQ(Boxes.Deviations[1], "0.5");
    // Beyond the data: the value is clamped and its deviation recomputed.
    Boxes.Value = {"-50", "99"};
    // The deviations are blanked so that the values are what the boxes are completed from.
    Boxes.Deviations = {"", ""};
    a = Analyse();
    EXPECT_EQ(Boxes.Value[0], "2");
    EXPECT_EQ(Boxes.Value[1], "4");
    EXPECT_EQ(Boxes.Deviations[0], "-1.");
    EXPECT_EQ(Boxes.Deviations[1], "1.");
    EXPECT_EQ(a.Sliders[0], 0.0f);
    EXPECT_EQ(a.Sliders[1], 524.0f);
}

TEST_F(SessionsAnalysisTest, TheLowerOfTwoEqualBarsIsTheMode)
{
    const auto a = Run(Nets({0, 0, 10, 10}));
    EXPECT_EQ(a.ModeCount, 2);
    EXPECT_EQ(a.ModeLow, 0);
    EXPECT_EQ(a.ModeHigh, 0);
    // This run only puts the log on disk; its result is dropped. The next analysis reads the same
    // file with wider bars, where -5 and 2.5 share the first bar and 900 and 1000 share the last.
    // Both bars hold two sessions, so the lower one wins.
    Run(Nets({-5, 2.5, 900, 1000}));
    Input.BarWidth = 105;
    const auto b = Analyse();
    // The limits of the mode are the lowest and highest sessions in the bar, not the edges of the
    // bar.
    EXPECT_EQ(b.ModeLow, M(-5));
    EXPECT_EQ(b.ModeHigh, M(2.5));
    const auto t = FormatSessionsFigures(b);
    EXPECT_EQ(t.Figures[FigMode].Text, "-5.0 to 2.5");
    EXPECT_EQ(t.Figures[FigMode].Color, FigureMagenta);
}

TEST_F(SessionsAnalysisTest, LoadingNoticeOnlyAboveThirtyThousandSessions)
{
    for (std::int32_t n : {30000, 30001}) {
        int shown = 0;
        // The callback refers to the counter of this pass, so each pass has to install its own
        // before it runs the analysis.
        Input.ShowLoadingNotice = [&] { ++shown; };
        Input.Statistic = 0;
        const auto a = Run(std::vector<SessionRecord>(static_cast<std::size_t>(n), Session(M(1), 0, M(3))));
        EXPECT_EQ(shown, n > 30000 ? 1 : 0) << n;
        EXPECT_EQ(a.SessionCount, n);
        EXPECT_EQ(a.Median, M(3));
    }
}

TEST_F(SessionsAnalysisTest, AnUntrustedLogIsRefusedBeforeAnyRecordIsRead)
{
    // A count beyond the records present, a negative count, another file's header.
    WriteLog(Path, Nets({1, 2}), 3);
    auto a = Analyse();
    EXPECT_TRUE(a.Failed);
    EXPECT_TRUE(a.Refused);
    // A refused log still reports the count as its header gives it, 3, although only two records
    // are present.
    EXPECT_EQ(a.SessionCount, 3);
    EXPECT_NE(a.FailureText.find("UpdateSessionsLog"), std::string::npos);
    WriteLog(Path, Nets({1}), -7);
    EXPECT_TRUE(Analyse().Refused);
    WriteLog(Path, Nets({1}), 1, "Kolvarin Pro Game File, Data Format 1.0f");
    EXPECT_TRUE(Analyse().Refused);
    // A missing or empty file is a log of no sessions; stale records beyond the count are ignored.
    std::filesystem::remove(Path);
    a = Analyse();
    EXPECT_FALSE(a.Failed);
    EXPECT_EQ(a.SessionCount, 0);
    EXPECT_EQ(Boxes.Value[0], "0");
    EXPECT_EQ(Boxes.Deviations[1], "0");
    // The count decides what is read: the third record, 99, lies behind a count of 2 and must not
    // become the high.
    WriteLog(Path, Nets({1, 2, 99}), 2);
    EXPECT_EQ(Analyse().High, M(2));
}

TEST_F(SessionsAnalysisTest, AnOverflowingSumFailsAndClearsTheBins)
{
    Input.Statistic = 0;
    // This is 2^62, so two of them add up to 2^63, one more than a 64-bit Money can hold. The log
    // itself is well formed, hence a failure that is not a refusal.
    const Money huge = INT64_MAX / 2 + 1;
    const auto a = Run({Session(M(1), 0, huge), Session(M(1), 0, huge)});
    EXPECT_TRUE(a.Failed);
    EXPECT_FALSE(a.Refused);
    EXPECT_EQ(a.SessionCount, 2);
    for (const auto& b : a.Bins) EXPECT_EQ(b.Count, 0);
}

TEST_F(SessionsAnalysisTest, NoIncludedSessionKeepsTheSlidersAndMeanBin)
{
    Run(Nets({0, 10}));
    Boxes = {};
    // Planted values that the run above cannot have produced: it leaves the sliders at 0 and 524
    // and the mean in bin 262. Finding 100 and 77 afterwards proves that they were kept, not
    // worked out again.
    Result.Sliders = {100.0f, 200.0f};
    Result.MeanBin = 77;
    Input.IncludeMask = 0;
    const auto a = Analyse();
    EXPECT_EQ(a.Sliders[0], 100.0f);
    EXPECT_EQ(a.MeanBin, 77);
    const auto t = FormatSessionsFigures(a);
    EXPECT_EQ(t.Figures[FigAdvantage].Text, "0 %");
    EXPECT_EQ(t.Figures[FigAdvantage].Color, FigureBlack);
    EXPECT_EQ(t.Between, "0 sessions");
    EXPECT_EQ(t.BetweenShare, "0%");
    EXPECT_EQ(t.HighGames, "0");
}

TEST_F(SessionsAnalysisTest, DeviationMarksFallOnEveryWholeStandardDeviation)
{
    // 0, 10, 20, 30, 40: mean 20 in bin 262, sd sqrt(200) = 14.1421.
    const auto a = Run(Nets({0, 10, 20, 30, 40}));
    EXPECT_EQ(a.MeanBin, 262);
    EXPECT_EQ(a.Bins[262].Marker, MarkMeanPositive);
    std::vector<int> marked;
    for (int b = 0; b < SessionsBinCount; ++b)
        if (a.Bins[static_cast<std::size_t>(b)].Marker == MarkDeviation) marked.push_back(b);
    // 5.8579 of 40 is 76.7 of 524 and 34.1421 is 447.3, which round to bins 77 and 447. Two
    // deviations from the mean would be -8.3 and 48.3, outside the data, so they get no mark.
    EXPECT_EQ(marked, (std::vector<int>{77, 447}));   // 20 -/+ 14.1421 of 0..40
}

TEST(SessionsFigures, PatternsAndSignColours)
{
    SessionsAnalysis a;
    a.NetSum = M(1234.5);
    a.Mean = M(-0.1);
    a.HandleSum = M(300);
    a.Advantage = M(-0.015);
    a.SessionCount = 3;
    a.ClassCounts = {1, 0, 2};
    const auto t = FormatSessionsFigures(a);
    EXPECT_EQ(t.Figures[FigNet].Text, "1,234.5");
    EXPECT_EQ(t.Figures[FigNet].Color, FigureBlue);
    EXPECT_EQ(t.Figures[FigMean].Text, "-0.1");
    EXPECT_EQ(t.Figures[FigMean].Color, FigureDarkRed);
    EXPECT_EQ(t.Figures[FigAdvantage].Text, "-1.5 %");
    EXPECT_EQ(t.Sessions[SessionBrokeEven].Color, FigureBlack);
    EXPECT_EQ(t.SessionsPct[SessionLost].Text, "66.67");
    EXPECT_EQ(SessionsBetweenText(1), "1 session");
    EXPECT_EQ(SessionsBetweenText(1234), "1,234 sessions");
    EXPECT_EQ(SessionsBetweenShareText(1, 3), "33.33%");
}

TEST(SessionsFigures, AHugeVarianceKeepsItsPattern)
{
    SessionsAnalysis a;
    // Far beyond the range of a 64-bit integer, so this figure cannot be formatted by way of Money
    // ticks.
    a.Variance = 1.5e21;   // sessions of some tens of billions apart
    const auto t = FormatSessionsFigures(a);
    EXPECT_EQ(t.Figures[FigVariance].Text, "1,500,000,000,000,000,000,000.0");
    EXPECT_EQ(t.Figures[FigVariance].Color, FigureBlue);
}

// The window's patterns choose their section by the figure's sign: a figure that is not 0 but
// rounds to 0 at the pattern's last place keeps its sign and its decimal, in its sign's colour.
TEST(SessionsFigures, AFigureThatRoundsToZeroKeepsItsSignAndItsSection)
{
    struct Row {
        const char* Name;
        Money Skew, Mean, Sum;
        double Mid;
        const char* SkewText;
        std::int32_t SkewColor;
        const char* MeanText;
        const char* SumText;
        const char* MidText;
    };
    // Skew and mean show two decimals, the sum four. A mean of 49 ticks is 0.0049 and shows as
    // 0.0, 50 ticks is 0.005 and goes up to 0.01, while a sum of a single tick is still visible as
    // 0.0001.
    const Row rows[] = {
        {"just below 0", -5, -49, -1, -0.00001, "-0.0", FigureDarkRed, "-0.0", "-0.0001", "-0.0"},
        {"just above 0", 5, 49, 1, 0.00001, "0.0", FigureBlue, "0.0", "0.0001", "0.0"},
        {"0 itself", 0, 0, 0, 0.0, "0", FigureBlack, "0", "0", "0"},
        {"rounded away from 0", -50, 50, -12345, 0.25, "-0.01", FigureDarkRed, "0.01", "-1.2345", "0.25"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        SessionsAnalysis a;
        a.Skew = row.Skew;
        a.Mean = row.Mean;
        a.Sum = row.Sum;
        a.Mid = row.Mid;
        const auto t = FormatSessionsFigures(a);
        EXPECT_EQ(t.Figures[FigSkew].Text, row.SkewText);
        EXPECT_EQ(t.Figures[FigSkew].Color, row.SkewColor);
        EXPECT_EQ(t.Figures[FigMean].Text, row.MeanText);
        EXPECT_EQ(t.Figures[FigSum].Text, row.SumText);
        EXPECT_EQ(t.Figures[FigMid].Text, row.MidText);
    }
    // The class shares too: one won session of 300,000 is a share above 0.
    SessionsAnalysis a;
    a.SessionCount = 300000;
    a.ClassCounts = {1, 0, 299999};
    const auto t = FormatSessionsFigures(a);
    EXPECT_EQ(t.SessionsPct[SessionWon].Text, "0.0");
    EXPECT_EQ(t.SessionsPct[SessionWon].Color, FigureBlue);
    EXPECT_EQ(t.SessionsPct[SessionBrokeEven].Text, "0");
}

// ---- The log's own commands ------------------------------------------------------------

TEST(SessionsDeleteRange, TypedAmountsBecomeARangeInsideTheCount)
{
    struct Case {
        double First, Second;
        bool Accepted;
        std::int32_t Lo, Hi;
    };
    // With a count of 10, a 0 in either box means a single session, and two numbers may come in
    // either order. Two zeros, a negative number or one above 10 are refused. Fractions round half
    // to even, so 2.5 selects session 2 and 3.5 selects session 4.
    const Case cases[] = {
        {5, 0, true, 5, 5}, {0, 5, true, 5, 5}, {7, 3, true, 3, 7}, {3, 7, true, 3, 7}, {0, 0, false, 0, 0},
        {-1, 3, false, 0, 0}, {-2, 0, false, 0, 0}, {3, 11, false, 0, 0}, {11, 0, false, 0, 0}, {10, 1, true, 1, 10},
        {2.5, 0, true, 2, 2}, {3.5, 0, true, 4, 4},
    };
    for (const Case& c : cases) {
        std::int32_t lo = 0, hi = 0;
        EXPECT_EQ(SessionsDeleteRange(M(c.First), M(c.Second), 10, lo, hi), c.Accepted) << c.First << " " << c.Second;
        if (c.Accepted) {
            EXPECT_EQ(lo, c.Lo);
            EXPECT_EQ(hi, c.Hi);
        }
    }
}

// Values so large that a double keeps only their first digits: the range boxes' text, read
// back, misses the low and high ends by more than the whole range, and the sliders must still
// stand inside the bins. (Found by fuzzing the Sessions Log.)
TEST_F(SessionsAnalysisTest, SlidersStayInTheBinsForValuesADoubleCannotHold)
{
    Input.Statistic = 6;
    // The low is -2^60 ticks, where neighbouring doubles are 128 apart or more, so the whole range
    // of 742 covers only a few of them. The range itself must still come out exact.
    const Money low = -1152921504606846976, high = low + 742;
    // The first pass types values far above the data, the second leaves the boxes empty so that
    // the ends are filled in from the data.
    for (const auto& values : {std::array<std::string, 2>{"-5", "5"}, std::array<std::string, 2>{"", ""}}) {
        Boxes = {};
        Boxes.Value = values;
        const SessionsAnalysis r = Run({Session(M(-20), 6, low), Session(M(20), 6, high)});
        EXPECT_EQ(r.Range, 742);
        for (float slider : r.Sliders) {
            EXPECT_GE(slider, 0.0f);
            EXPECT_LE(slider, static_cast<float>(SessionsLastBin));
        }
    }
}

TEST_F(SessionsAnalysisTest, DeletingSessionsMovesTheLaterOnesDownAndLowersTheCount)
{
    WriteLog(Path, Nets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto sizeBefore = std::filesystem::file_size(Path);
    // Both ends are included: sessions 3 to 7 go, and 8, 9 and 10 become 3, 4 and 5.
    ASSERT_TRUE(DeleteSessions(Path, 3, 7));
    SessionsLogReader log;
    ASSERT_EQ(log.Open(Path), SessionsLogOpen::Ok);
    ASSERT_EQ(log.Count(), 5);
    std::vector<Money> nets;
    SessionRecord r{};
    while (log.Next(r)) nets.push_back(r[8]);
    EXPECT_EQ(nets, (std::vector<Money>{M(1), M(2), M(8), M(9), M(10)}));
    log.Close();
    EXPECT_EQ(std::filesystem::file_size(Path), sizeBefore);   // stale records stay behind the count
    // The last sessions: nothing moves, the count falls.
    ASSERT_TRUE(DeleteSessions(Path, 4, 5));
    ASSERT_EQ(log.Open(Path), SessionsLogOpen::Ok);
    EXPECT_EQ(log.Count(), 3);
    log.Close();
    // A range beyond the count read now, or a file that is not a log, is refused untouched.
    EXPECT_FALSE(DeleteSessions(Path, 2, 4));
    EXPECT_FALSE(DeleteSessions(Path, 0, 1));
    WriteLog(Path, Nets({1, 2}), 9);
    EXPECT_FALSE(DeleteSessions(Path, 1, 1));
    // Emptying a log: a log is emptied, another file is left alone.
    ASSERT_TRUE(WriteEmptySessionsLog(Path));
    // An emptied log is the header block alone.
    EXPECT_EQ(std::filesystem::file_size(Path), 256u);
    {
        std::ofstream other(Path, std::ios::binary | std::ios::trunc);
        other << std::string(300, 'x');
    }
    EXPECT_FALSE(WriteEmptySessionsLog(Path));
    EXPECT_EQ(std::filesystem::file_size(Path), 300u);
    WriteLog(Path, Nets({1, 2}), 9);
    ASSERT_EQ(log.Open(Path), SessionsLogOpen::BadCount);
    // After a bad count the number found in the file can still be asked for, so it can be
    // reported.
    EXPECT_EQ(log.CountAsRead(), 9);
}

// The search starts next to the top session in the given direction, goes round the log once and
// returns a session number, or 0 when nothing matches. From session 2, which holds 5 itself, a
// search for 5 therefore finds 4. The wanted value is given in units, not in ticks.
TEST_F(SessionsAnalysisTest, FindWrapsAndExaminesTheTopSessionLast)
{
    Input.IncludeMask = 7;
    WriteLog(Path, Nets({1, 5, 3, 5, -5}));
    EXPECT_EQ(FindSession(Path, 1, 1, 8, 5, 7, 0, 0), 2);
    EXPECT_EQ(FindSession(Path, 2, 1, 8, 5, 7, 0, 0), 4);
    EXPECT_EQ(FindSession(Path, 4, 1, 8, 5, 7, 0, 0), 2);     // wraps past the end
    EXPECT_EQ(FindSession(Path, 2, -1, 8, 5, 7, 0, 0), 4);    // wraps past the start
    EXPECT_EQ(FindSession(Path, 3, 1, 8, 3, 7, 0, 0), 3);     // only the top row: found after a full round
    // Mask 3 leaves out the lost class, so the -5 in session 5 is passed over although its value
    // matches.
    EXPECT_EQ(FindSession(Path, 1, 1, 8, -5, 3, 0, 0), 0);    // lost sessions excluded
    EXPECT_EQ(FindSession(Path, 1, 1, 8, 0, 7, 0, 0), 0);
    WriteLog(Path, {});
    EXPECT_EQ(FindSession(Path, 1, 1, 8, 0, 7, 0, 0), 0);
    const auto rows = [&] {
        WriteLog(Path, Nets({1, -2, 3, -4, 5}));
        return ReadIncludedSessions(Path, 2, 2, 8, 1, 0, 0);
    }();
    ASSERT_EQ(rows.size(), 2u);
    // Mask 1 admits sessions 1, 3 and 5. Each row carries its number in the log, not its place
    // among the included sessions.
    EXPECT_EQ(rows[0].Session, 3);
    EXPECT_EQ(rows[1].Session, 5);
    EXPECT_EQ(rows[1].Value, M(5));
}

// Ending a session writes into every file the Sessions window reads as a log (a missing or
// empty file, a log whose header names the format in other words) and into no other file.
TEST_F(SessionsAnalysisTest, EndingASessionWritesIntoEveryFileTheReaderTakesAndNoOther)
{
    enum FileKind { Missing, Empty, Log, OtherWordsLog, GameFile, CountTooHigh };
    struct Case {
        const char* Name;
        FileKind Kind;
        SessionsLogOpen ReadAs;
        SessionsLogWrite Written;
        std::int32_t CountAfter;
    };
    // Pairs what the reader says of a file with what an append may do to it. The reader tells a
    // foreign file from a bad count, but the writer answers both with the same refusal.
    const Case cases[] = {
        {"missing file", Missing, SessionsLogOpen::Ok, SessionsLogWrite::Written, 1},
        {"empty file", Empty, SessionsLogOpen::Ok, SessionsLogWrite::Written, 1},
        {"log of two", Log, SessionsLogOpen::Ok, SessionsLogWrite::Written, 3},
        {"older header", OtherWordsLog, SessionsLogOpen::Ok, SessionsLogWrite::Written, 3},
        {"game file", GameFile, SessionsLogOpen::NotALog, SessionsLogWrite::NotASessionsLog, 0},
        {"count beyond the file", CountTooHigh, SessionsLogOpen::BadCount, SessionsLogWrite::NotASessionsLog, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The path is shared by all cases, so the file of the previous case has to go first, or
        // the missing-file case would find one.
        std::filesystem::remove(Path);
        switch (c.Kind) {
        case Missing: break;
        // Opening the stream is enough to create a file of length 0.
        case Empty: std::ofstream(Path, std::ios::binary).flush(); break;
        case Log: WriteLog(Path, Nets({1, 2})); break;
        // INT32_MIN keeps the true count while the header text is replaced, so the wording of the
        // header is the only thing that differs.
        case OtherWordsLog: WriteLog(Path, Nets({1, 2}), INT32_MIN, "Pellinorex Sessions Log, Data Format 5.0"); break;
        case GameFile: WriteLog(Path, Nets({1, 2}), 2, "Kolvarin Pro Game File, Data Format 1.0f"); break;
        case CountTooHigh: WriteLog(Path, Nets({1, 2}), 5); break;
        }
        std::vector<std::uint8_t> before;
        if (c.Kind != Missing) {
            std::ifstream in(Path, std::ios::binary);
            // The bytes are kept from before the append, so a refused write can be compared with
            // the whole file and not just with its size.
            before.assign(std::istreambuf_iterator<char>(in), {});
        }
        SessionsLogReader log;
        EXPECT_EQ(log.Open(Path), c.ReadAs);
        log.Close();

        EXPECT_EQ(AppendSessionRecord(Path, Session(M(7))), c.Written);
        if (c.Written == SessionsLogWrite::Written) {
            ASSERT_EQ(log.Open(Path), SessionsLogOpen::Ok);
            EXPECT_EQ(log.Count(), c.CountAfter);
            SessionRecord last{};
            // The new session must be the last one, and the earlier records still count: a log of
            // two reads back the 7 as session 3.
            ASSERT_TRUE(log.Read(c.CountAfter, last));
            EXPECT_EQ(last[8], M(7));
            log.Close();
        } else {
            std::ifstream in(Path, std::ios::binary);
            EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), before) << "the file changed";
        }
    }
}

}  // namespace
