#include "logs/SessionsAnalysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"

namespace {

constexpr int RefinementBinCount = SessionsBinCount + 2;   // 525 below lo, 526 above hi
constexpr int BelowSpan = SessionsBinCount;
constexpr int AboveSpan = SessionsBinCount + 1;
constexpr int MaxRefinements = 64;

[[noreturn]] void Overflow() { throw RunTimeError(ErrOverflow); }

Money Add(Money a, Money b)
{
    Money r;
    if (__builtin_add_overflow(a, b, &r)) Overflow();
    return r;
}
Money Sub(Money a, Money b)
{
    Money r;
    if (__builtin_sub_overflow(a, b, &r)) Overflow();
    return r;
}
Money Mul(Money a, std::int64_t k)
{
    Money r;
    if (__builtin_mul_overflow(a, k, &r)) Overflow();
    return r;
}

// A count of ten-thousandths held in a double, rounded half to even into Money.
Money TicksToMoney(double ticks)
{
    const double t = std::nearbyint(ticks);
    if (!std::isfinite(t) || std::fabs(t) >= 9.2e18) Overflow();
    return static_cast<Money>(t);
}
// A value in the figure's own units to Money (four decimals).
Money UnitsToMoney(double units) { return TicksToMoney(units * static_cast<double>(MoneyScale)); }
double Units(Money m) { return static_cast<double>(m) / static_cast<double>(MoneyScale); }

// The number a box's text begins with, as Money.
Money BoxMoney(const std::string& text) { return UnitsToMoney(LeadingNumber(text)); }

void Enter(SessionsBin& bin, Money v)
{
    if (bin.Count == 0 || v < bin.Low) bin.Low = v;
    if (bin.Count == 0 || v > bin.High) bin.High = v;
    bin.Count = Add(bin.Count, 1);
}

// Where the scan for the median stands: the running count c (sessions before the bins still
// to scan) and the highest value of the last non-empty bin passed.
struct MedianScan {
    Money C = 0;
    Money LastHigh = 0;
};

// Scans bins 0..524 for the middle position t = (n + 1) / 2, compared doubled to stay whole.
// Returns true with the median found, false with lo..hi set to the bin to narrow into.
bool ScanForMedian(const SessionsBin* bins, Money n, MedianScan& scan, SessionsAnalysis& r, Money& lo, Money& hi)
{
    const Money t2 = n + 1;
    for (int b = 0; b < SessionsBinCount; ++b) {
        const SessionsBin& bin = bins[b];
        if (bin.Count == 0) continue;
        scan.C += bin.Count;
        if (2 * scan.C < t2) {
            scan.LastHigh = bin.High;
            continue;
        }
        const Money f = scan.C - bin.Count + 1;
        if (2 * f <= t2) {
            if (bin.Low == bin.High) {
                r.Median = bin.Low;
                r.MedianIsMidpoint = false;
                r.MedianFound = true;
                return true;
            }
            lo = bin.Low;
            hi = bin.High;
            scan.C -= bin.Count;
            return false;
        }
        r.Median = DivideHalfEven(static_cast<__int128>(bin.Low) + scan.LastHigh, 2);
        r.MedianIsMidpoint = true;
        r.MedianFound = true;
        return true;
    }
    throw RunTimeError(ErrSubscript);   // the counts do not add up to n
}

void EnterRefinement(std::vector<SessionsBin>& bins, Money v, Money lo, Money hi)
{
    const int b = v < lo ? BelowSpan : v > hi ? AboveSpan : SessionsBinOf(v, lo, hi);
    Enter(bins[static_cast<std::size_t>(b)], v);
}

bool Included(const SessionRecord& s, const SessionsAnalysisInput& in)
{
    return SessionIncluded(SessionClassOf(s, in.BreakPointLow, in.BreakPointHigh), in.IncludeMask);
}

void ReadAllOrFail(SessionsLogReader& log)
{
    if (log.Failed()) throw RunTimeError(ErrDeviceIo, "The Sessions Log could not be read");
}

void Analyse(const SessionsAnalysisInput& in, SessionsRangeBoxes& boxes, SessionsAnalysis& r)
{
    if (in.Statistic < 0 || in.Statistic >= SessionStatCount) throw RunTimeError(ErrSubscript);
    if (in.BarWidth < 1 || SessionsBinCount % in.BarWidth != 0) throw RunTimeError(ErrInvalidCall);
    const auto stat = static_cast<std::size_t>(in.Statistic);

    SessionsLogReader log;
    const SessionsLogOpen opened = log.Open(in.Path);
    if (opened != SessionsLogOpen::Ok) {
        r.SessionCount = log.CountAsRead();
        r.Refused = true;
        throw RunTimeError(opened == SessionsLogOpen::Unreadable ? ErrPathFileAccess : ErrBadFileFormat,
                           SessionsLogRefusalText(in.Path, opened));
    }
    r.SessionCount = log.Count();
    if (SessionsLoadingNoticeDue(r.SessionCount) && in.ShowLoadingNotice) {
        in.ShowLoadingNotice();
        r.LoadingNoticeShown = true;
    }

    // Pass 1: classes, sums, high and low.
    SessionRecord s{};
    Money n = 0;
    log.Rewind();
    while (log.Next(s)) {
        const std::int32_t c = SessionClassOf(s, in.BreakPointLow, in.BreakPointHigh);
        r.ClassCounts[static_cast<std::size_t>(c)] += 1;
        if (!SessionIncluded(c, in.IncludeMask)) continue;
        r.HandleSum = Add(r.HandleSum, s[SessionStatHandle]);
        r.NetSum = Add(r.NetSum, s[SessionStatNet]);
        const Money v = s[stat];
        r.Sum = Add(r.Sum, v);
        if (n == 0 || v > r.High) r.High = v;
        if (n == 0 || v < r.Low) r.Low = v;
        ++n;
    }
    ReadAllOrFail(log);
    r.IncludedSessionCount = n;
    r.Range = Sub(r.High, r.Low);

    // Pass 2: spread and the histogram.
    if (n > 0) {
        r.Mean = DivideHalfEven(r.Sum, n);
        double squares = 0;
        log.Rewind();
        while (log.Next(s)) {
            if (!Included(s, in)) continue;
            const Money v = s[stat];
            const double d = Units(Sub(v, r.Mean));
            squares += d * d;
            Enter(r.Bins[static_cast<std::size_t>(SessionsBinOf(v, r.Low, r.High))], v);
        }
        ReadAllOrFail(log);
        r.Variance = squares / static_cast<double>(n);
        r.StdDev = UnitsToMoney(std::sqrt(r.Variance));
    }

    // The range boxes, pair 0 the low end and pair 1 the high end.
    const auto deviationText = [&](int k) { return SessionsDeviationText(BoxMoney(boxes.Value[k]), r.Mean, r.StdDev); };
    for (int k = 0; k < 2; ++k)
        if (boxes.Value[k].empty() && boxes.Deviations[k].empty()) boxes.Value[k] = PlainMoneyText(k == 0 ? r.Low : r.High);
    for (int k = 0; k < 2; ++k)
        if (boxes.Value[k].empty())
            boxes.Value[k] = PlainMoneyText(
                Add(r.Mean, UnitsToMoney(Units(r.StdDev) * LeadingNumber(boxes.Deviations[k]))));
    for (int k = 0; k < 2; ++k)
        if (boxes.Deviations[k].empty()) boxes.Deviations[k] = deviationText(k);
    for (int k = 0; k < 2; ++k) {
        if (BoxMoney(boxes.Value[k]) < r.Low) {
            boxes.Value[k] = PlainMoneyText(r.Low);
            boxes.Deviations[k] = deviationText(k);
        }
        if (BoxMoney(boxes.Value[k]) > r.High) {
            boxes.Value[k] = PlainMoneyText(r.High);
            boxes.Deviations[k] = deviationText(k);
        }
    }

    // The median, first from the histogram.
    MedianScan scan;
    Money lo = 0, hi = 0;
    if (n > 0) ScanForMedian(r.Bins.data(), n, scan, r, lo, hi);

    // Pass 3: skew and kurtosis, the range count, the first refinement of the median.
    std::vector<SessionsBin> refine;
    if (n > 0) {
        if (!r.MedianFound) refine.assign(RefinementBinCount, SessionsBin{});
        const Money a = BoxMoney(boxes.Value[0]);
        const Money b = BoxMoney(boxes.Value[1]);
        const double sd = Units(r.StdDev);
        Money skewSum = 0, kurtosisSum = 0;
        log.Rewind();
        while (log.Next(s)) {
            if (!Included(s, in)) continue;
            const Money v = s[stat];
            if (r.StdDev > 0) {
                const double z = Units(Sub(v, r.Mean)) / sd;
                skewSum = Add(skewSum, UnitsToMoney(z * z * z));
                kurtosisSum = Add(kurtosisSum, UnitsToMoney(z * z * z * z));
            }
            if (b >= a ? (a <= v && v <= b) : (v >= a || v <= b)) ++r.BetweenCount;
            if (!r.MedianFound) EnterRefinement(refine, v, lo, hi);
        }
        ReadAllOrFail(log);
        if (r.StdDev > 0) {
            r.Skew = TicksToMoney(static_cast<double>(skewSum) / static_cast<double>(n));
            r.Kurtosis = TicksToMoney(static_cast<double>(kurtosisSum) / static_cast<double>(n) - 3.0 * MoneyScale);
        }
    }

    // The median narrowed until a bin holds one value at the middle, or the middle falls
    // between two bins.
    for (int round = 0; n > 0 && !r.MedianFound; ++round) {
        if (round >= MaxRefinements) throw RunTimeError(ErrOverflow);
        if (ScanForMedian(refine.data(), n, scan, r, lo, hi)) break;
        refine.assign(RefinementBinCount, SessionsBin{});
        log.Rewind();
        while (log.Next(s))
            if (Included(s, in)) EnterRefinement(refine, s[stat], lo, hi);
        ReadAllOrFail(log);
    }

    // The modal bar: the first of equal bars wins.
    const int w = in.BarWidth;
    for (int start = 0; start < SessionsBinCount; start += w) {
        Money count = 0, low = 0, high = 0;
        for (int b = start; b < start + w; ++b) {
            const SessionsBin& bin = r.Bins[static_cast<std::size_t>(b)];
            if (bin.Count == 0) continue;
            if (count == 0 || bin.Low < low) low = bin.Low;
            if (count == 0 || bin.High > high) high = bin.High;
            count += bin.Count;
        }
        if (count > r.ModeCount) {
            r.ModeCount = count;
            r.ModeLow = low;
            r.ModeHigh = high;
        }
    }

    if (n > 0) {
        // The sliders stand at the two value boxes. The boxes hold low..high already, but their
        // text read back can miss by the last digits a double keeps of a huge value: the value
        // is held to low..high again so that a slider never leaves the bins.
        for (int k = 0; k < 2; ++k)
            r.Sliders[static_cast<std::size_t>(k)] =
                r.Range <= 0 ? (k == 0 ? 0.0f : static_cast<float>(SessionsLastBin))
                             : static_cast<float>(std::fabs(static_cast<double>(Mul(
                                                                Sub(std::clamp(BoxMoney(boxes.Value[k]), r.Low, r.High), r.Low),
                                                                SessionsLastBin)) /
                                                            static_cast<double>(r.Range)));
        // The mean's mark, then one at every whole standard deviation.
        r.MeanBin = r.Low == r.High ? SessionsMiddleBin : SessionsBinOf(r.Mean, r.Low, r.High);
        r.Bins[static_cast<std::size_t>(r.MeanBin)].Marker =
            r.Mean > 0 ? MarkMeanPositive : r.Mean == 0 ? MarkMeanZero : MarkMeanNegative;
        if (r.StdDev > 0 && r.Range > 0) {
            const auto binAt = [&](Money value) {
                return std::nearbyint(static_cast<double>(Mul(Sub(value, r.Low), SessionsLastBin)) / static_cast<double>(r.Range));
            };
            // Steps of at most one bin mark every bin up to the end; count them out only
            // when they are wider.
            const bool everyBin = Mul(r.StdDev, SessionsLastBin) <= r.Range;
            for (int dir = 1; dir >= -1; dir -= 2) {
                for (std::int64_t k = 1;; ++k) {
                    const double b = binAt(Add(r.Mean, Mul(r.StdDev, dir * k)));
                    if (b >= SessionsBinCount || b < 0) break;
                    if (everyBin) {
                        for (int x = static_cast<int>(b); x >= 0 && x < SessionsBinCount; x += dir)
                            r.Bins[static_cast<std::size_t>(x)].Marker = MarkDeviation;
                        break;
                    }
                    r.Bins[static_cast<std::size_t>(b)].Marker = MarkDeviation;
                }
            }
        }
    }

    r.Mid = (static_cast<double>(r.Low) + static_cast<double>(r.High)) / 2.0 / static_cast<double>(MoneyScale);
    r.Advantage = r.HandleSum == 0 ? 0 : UnitsToMoney(static_cast<double>(r.NetSum) / static_cast<double>(r.HandleSum));
}

}  // namespace

int SessionsBinOf(Money v, Money lo, Money hi)
{
    if (lo == hi) return SessionsMiddleBin;
    if (v == lo) return 0;
    if (v == hi) return SessionsLastBin;
    const double b = std::nearbyint(std::fabs(static_cast<double>(Mul(Sub(v, lo), SessionsLastBin))) /
                                    static_cast<double>(Sub(hi, lo)));
    if (!(b >= 0) || b > SessionsLastBin) throw RunTimeError(ErrSubscript);
    return static_cast<int>(b);
}

std::string SessionsDeviationText(Money value, Money mean, Money sd)
{
    if (sd <= 0) return "0";
    return FormatNumber(static_cast<double>(Sub(value, mean)) / static_cast<double>(sd), "0.########;-0.########;0");
}

Money CountSessionsBetweenSliders(const SessionsBins& bins, float s0, float s1)
{
    const auto bin = [](float p) {
        const double b = std::nearbyint(static_cast<double>(p));
        return static_cast<int>(std::fmin(std::fmax(b, 0.0), SessionsLastBin));
    };
    const int a = bin(s0), b = bin(s1);
    Money count = 0;
    for (int k = 0; k < SessionsBinCount; ++k)
        if (a <= b ? (k >= a && k <= b) : (k >= a || k <= b)) count += bins[static_cast<std::size_t>(k)].Count;
    return count;
}

bool AnalyseSessionsLog(const SessionsAnalysisInput& input, SessionsRangeBoxes& boxes, SessionsAnalysis& result)
{
    // The previous slider places and mean bin stand unless sessions are included.
    SessionsAnalysis r;
    r.MeanBin = result.MeanBin;
    r.Sliders = result.Sliders;
    if (input.Path.empty()) {
        result = r;
        return true;
    }
    try {
        Analyse(input, boxes, r);
    } catch (const RunTimeError& e) {
        r.Failed = true;
        r.FailureDescription = e.what();
        r.FailureText = FormatErrorText(e.what(), e.Number(), "UpdateSessionsLog");
        r.Bins = SessionsBins{};
    } catch (const std::bad_alloc&) {
        r.Failed = true;
        r.FailureDescription = ErrorDescription(ErrOutOfMemory);
        r.FailureText = FormatErrorText(r.FailureDescription, ErrOutOfMemory, "UpdateSessionsLog");
        r.Bins = SessionsBins{};
    }
    result = r;
    return !r.Failed;
}
