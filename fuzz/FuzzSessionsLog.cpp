// A Sessions Log of any bytes through everything that reads it: the reader, the analysis of
// a figure, Find, the rows of the list, and the two writers (ending a session, deleting
// sessions). The reader's verdict is the reference: a log it refuses is refused by every other
// part and never written into; the figures of a log it reads agree with its sessions.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/Amounts.h"
#include "core/GameState.h"
#include "logs/SessionsAnalysis.h"
#include "logs/SessionsLogFile.h"

namespace {

// Hands back the verdict and the count through its references and the sessions as the result. The
// count is set before the verdict is looked at, so the caller has one for a refused log too, while
// the vector stays empty for it.
std::vector<SessionRecord> ReadAll(const std::string& path, SessionsLogOpen& verdict, std::int32_t& count)
{
    std::vector<SessionRecord> sessions;
    SessionsLogReader reader;
    verdict = reader.Open(path);
    count = reader.Count();
    if (verdict != SessionsLogOpen::Ok) return sessions;
    SessionRecord record{};
    reader.Rewind();
    while (reader.Next(record)) sessions.push_back(record);
    FUZZ_CHECK(!reader.Failed(), "the reader failed inside a log it opened");
    FUZZ_CHECK(static_cast<std::int32_t>(sessions.size()) == count, "the reader's sessions are not its count");
    // Reading by number is tried on a spread of at most eight sessions, which keeps a long log
    // cheap: up to 7 sessions the step is 1 and each is read, while 100 sessions give a step of 13
    // and reads of 1, 14, 27 and so on to 92.
    for (std::int32_t s = 1; s <= count; s += 1 + count / 8) {
        SessionRecord one{};
        FUZZ_CHECK(reader.Read(s, one) && one == sessions[static_cast<std::size_t>(s - 1)], "session read by number");
    }
    return sessions;
}

// Runs one analysis and holds its result against figures counted afresh from the sessions ReadAll
// gave. It may end in three ways: refused along with the reader, failed with a reason, or gone
// through, and only the last reaches the sums below.
void CheckAnalysis(const std::string& path, const std::vector<SessionRecord>& sessions, bool refused,
                   std::int32_t statistic, std::int32_t mask, std::int32_t barWidth)
{
    SessionsAnalysisInput input;
    input.Path = path;
    input.Statistic = statistic;
    input.IncludeMask = mask;
    // The recount below passes these same two break points to SessionClassOf; with other values
    // there, the two sides would class sessions differently and the included counts would part.
    input.BreakPointLow = -Dollars(10);
    input.BreakPointHigh = Dollars(10);
    input.BarWidth = barWidth;
    SessionsRangeBoxes boxes;
    boxes.Value = {"-5", "5"};
    SessionsAnalysis result;
    const bool ok = AnalyseSessionsLog(input, boxes, result);
    if (refused) {
        FUZZ_CHECK(!ok && result.Refused, "the analysis took a log the reader refused");
        return;
    }
    if (!ok) {
        // Figures whose sums leave the money range end the analysis, with its bins cleared.
        FUZZ_CHECK(result.Failed && !result.Refused && !result.FailureText.empty(), "a failed analysis without a reason");
        for (const SessionsBin& bin : result.Bins) FUZZ_CHECK(bin.Count == 0, "a failed analysis kept its bins");
        return;
    }
    FUZZ_CHECK(!result.Failed, "an analysis that went through marked as failed");
    FUZZ_CHECK(result.SessionCount == static_cast<Money>(sessions.size()), "the analysis's session count");
    // The three class counts cover the whole log whatever the mask, so they must add up to
    // SessionCount; the mask only narrows the included sessions, which the bins must add up to.
    Money classes = 0, included = 0, binned = 0;
    for (int c = 0; c < 3; ++c) classes += result.ClassCounts[static_cast<std::size_t>(c)];
    FUZZ_CHECK(classes == result.SessionCount, "the session classes do not add up to the sessions");
    for (const SessionRecord& s : sessions)
        if (SessionIncluded(SessionClassOf(s, input.BreakPointLow, input.BreakPointHigh), mask)) ++included;
    FUZZ_CHECK(result.IncludedSessionCount == included, "the included sessions");
    for (const SessionsBin& bin : result.Bins) {
        FUZZ_CHECK(bin.Count >= 0, "a bin with a negative count");
        binned += bin.Count;
    }
    FUZZ_CHECK(binned == included, "the histogram does not hold every included session");
    FUZZ_CHECK(result.BetweenCount >= 0 && result.BetweenCount <= included, "the sessions in the range");
    // Low, high, mean, median and mode describe the included sessions, so they are held to nothing
    // when the mask leaves none. The sliders and the mean's bin further down must stay within the
    // bins even then.
    if (included > 0) {
        FUZZ_CHECK(result.Low <= result.High, "low above high");
        FUZZ_CHECK(result.Low <= result.Mean && result.Mean <= result.High, "the mean outside low..high");
        if (result.MedianFound)
            FUZZ_CHECK(result.Low <= result.Median && result.Median <= result.High, "the median outside low..high");
        FUZZ_CHECK(result.ModeCount >= 1 && result.ModeCount <= included, "the modal bar's count");
    }
    for (float s : result.Sliders) FUZZ_CHECK(s >= 0.0f && s <= SessionsLastBin, "a slider outside the bins");
    FUZZ_CHECK(result.MeanBin >= 0 && result.MeanBin <= SessionsLastBin, "the mean's bin");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResetFuzzState();
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string path = WriteFuzzFile("fuzzed.slg", bytes);
    SessionsLogOpen verdict;
    std::int32_t count = 0;
    const std::vector<SessionRecord> sessions = ReadAll(path, verdict, count);
    FUZZ_CHECK(verdict != SessionsLogOpen::Unreadable, "a plain file read as unreadable");
    // Kept apart from verdict because the later ReadAll calls overwrite that variable, while the
    // checks on both writers still need the answer for the original bytes.
    const bool refused = verdict != SessionsLogOpen::Ok;
    // A session takes 256 bytes, and a file that isn't empty needs 256 more besides: 1000 bytes
    // allow 2 sessions (768) but not 3 (1024). An empty file that is accepted must count none.
    if (!refused) FUZZ_CHECK(256u * (static_cast<std::size_t>(count) + (size ? 1 : 0)) <= size, "more sessions than the file holds");

    // A figure picked by the file's length, and the two the window opens on.
    const std::int32_t mask = 1 + static_cast<std::int32_t>(size % 7);
    const std::int32_t widths[] = {1, 5, 25, 105};
    // The length alone picks the case, so an input repeats the same one each time. The mask runs
    // from 1 to 7 and is never 0; a file of 800 bytes gives mask 3 and a bar width of 5.
    CheckAnalysis(path, sessions, refused, static_cast<std::int32_t>(size % SessionStatCount), mask, widths[size / 32 % 4]);
    CheckAnalysis(path, sessions, refused, SessionStatNet, 7, 5);
    CheckAnalysis(path, sessions, refused, SessionStatHandle, 7, 1);

    // Find and the list's rows name sessions of the log only.
    const Money target = sessions.empty() ? 0 : sessions.back()[SessionStatNet];
    // The figure sought is the last session's own net, turned from Money into the plain number
    // Find takes. An answer of 0, for nothing found, is still accepted.
    const std::int32_t found = FindSession(path, 1, 1, SessionStatNet, static_cast<double>(target) / MoneyScale, 7, 0, 0);
    FUZZ_CHECK(found >= 0 && found <= count, "Find gave session " + std::to_string(found));
    if (refused) FUZZ_CHECK(found == 0, "Find found a session in a refused log");
    for (const SessionRow& row : ReadIncludedSessions(path, 1, 50, SessionStatHandle, 7, 0, 0)) {
        // The number is checked before the next line uses it as an index; sessions count from 1,
        // the vector from 0.
        FUZZ_CHECK(!refused && row.Session >= 1 && row.Session <= count, "a row of session " + std::to_string(row.Session));
        FUZZ_CHECK(row.Value == sessions[static_cast<std::size_t>(row.Session - 1)][SessionStatHandle], "a row's figure");
    }

    // Deleting the first session: only from a log the reader takes, the rest moving down.
    const bool deleted = DeleteSessions(path, 1, 1);
    // An accepted log with no sessions has nothing to delete, so it must return false as a refused
    // one does, and its bytes must stay the same.
    FUZZ_CHECK(deleted == (!refused && count >= 1), "DeleteSessions returned " + std::to_string(deleted));
    if (!deleted) {
        FUZZ_CHECK(ReadFuzzFile(path) == bytes, "a refused delete changed the file");
    } else {
        std::int32_t after = 0;
        const std::vector<SessionRecord> left = ReadAll(path, verdict, after);
        FUZZ_CHECK(verdict == SessionsLogOpen::Ok && after == count - 1, "the log after a delete");
        FUZZ_CHECK(std::equal(left.begin(), left.end(), sessions.begin() + 1), "the sessions after a delete");
        // Puts the first session back; without this the append below would start one session short
        // and its count + 1 would not hold.
        WriteFuzzFile("fuzzed.slg", bytes);
    }

    // Ending a session appends to a log the reader takes and leaves any other file alone.
    SessionRecord record{};
    // Each figure differs from the others and the first is negative, so a figure written to the
    // wrong place or stripped of its sign shows when the record is read back.
    for (int i = 0; i < SessionStatCount; ++i) record[static_cast<std::size_t>(i)] = Dollars(i) - 7;
    const SessionsLogWrite written = AppendSessionRecord(path, record);
    FUZZ_CHECK(written != SessionsLogWrite::Failed, "appending failed: " + Game.LastErrorText);
    if (refused) {
        FUZZ_CHECK(written == SessionsLogWrite::NotASessionsLog, "a session was appended to a file the reader refuses");
        FUZZ_CHECK(ReadFuzzFile(path) == bytes, "a refused append changed the file");
    } else {
        FUZZ_CHECK(written == SessionsLogWrite::Written, "a log the reader takes was refused by the writer: " + Game.LastErrorText);
        std::int32_t after = 0;
        const std::vector<SessionRecord> grown = ReadAll(path, verdict, after);
        FUZZ_CHECK(verdict == SessionsLogOpen::Ok && after == count + 1, "the log after appending a session");
        FUZZ_CHECK(std::equal(sessions.begin(), sessions.end(), grown.begin()) && grown.back() == record,
                   "the sessions after appending one");
    }
    return 0;
}
