// Script files: an older-format script of 10,000 statements converted (record framing, the
// phrase table over every statement, the 23 rewrite passes), and a plain-text script of
// 10,000 lines read and written.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/scripts/LegacyRecords.h"
#include "autobet/scripts/ScriptFiles.h"

namespace {

// Statements of the old language as its editor wrote them, with their record codes.
struct OldStatement {
    const char* Text;
    // Stored in the record as two bytes, low byte first.
    std::int16_t Code;
};
constexpr OldStatement Statements[] = {
    {"when bankroll is over 500 and when place 6 has won more than 2 times", 1},
    {"a 7 has rolled in the last 5 rolls", 20},
    {"set place 6 bets to 12", 30},
    {"set place 8 bets to 12", 30},
    {"display message \"Pressing the \"inside\" numbers\"", 90},
    {"when highest of place 6 odds, come 8 on the last roll is over 30", 2},
    {"take down all place bets", 30},
    {"add 5 to chip stack ref #3", 30},
    {"", 13},
    {"when the number 4,5,6,8,9,or 10 has not rolled each roll", 1},
    {"output to file message \"rolls: \" & game rolls", 30},
    {"round chip stack ref #2 up to the nearest 5", 30},
    {"' keep this comment as it stands", 99},
    {"reset all flags", 30},
    {"", 13},
};

// Builds the file in memory as one header record followed by one record per statement, so the
// result holds (statements + 1) * LegacyRecordSize bytes.
std::vector<std::uint8_t> LegacyScriptOf(std::size_t statements)
{
    std::vector<std::uint8_t> bytes;
    const auto record = [&](const std::string& text, std::int16_t code) {
        // Starting from blanks pads short texts to the full record size. A text must end before
        // LegacyCodeOffset, or the code bytes written next would overwrite part of it.
        std::string r(LegacyRecordSize, ' ');
        r.replace(0, text.size(), text);
        // Code 90 becomes the bytes 0x5A and 0x00.
        r[LegacyCodeOffset] = static_cast<char>(code & 0xFF);
        r[LegacyCodeOffset + 1] = static_cast<char>((code >> 8) & 0xFF);
        bytes.insert(bytes.end(), r.begin(), r.end());
    };
    record(std::string(LegacyHeaders[2]), 0);
    for (std::size_t i = 0; i < statements; ++i) {
        // The table repeats in order: its 15 entries fill 10,000 statements with 666 whole rounds
        // and then the first 10 entries.
        const OldStatement& s = Statements[i % std::size(Statements)];
        record(s.Text, s.Code);
    }
    return bytes;
}

void BM_LegacyConvert(benchmark::State& state)
{
    // Built ahead of the loop, so the timing covers the conversion alone.
    const std::vector<std::uint8_t> bytes = LegacyScriptOf(10000);
    std::size_t lines = 0;
    for (auto _ : state) {
        // Fresh containers on each pass, so no pass reuses the capacity or contents left by the
        // one before.
        std::vector<std::string> converted;
        std::string reason;
        if (!ConvertLegacyScript(bytes, converted, reason)) state.SkipWithError(reason.c_str());
        // Kept outside the loop for the counter, which reports the line count of the last pass.
        lines = converted.size();
        benchmark::DoNotOptimize(converted.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LegacyConvert)->Unit(benchmark::kMillisecond);

void BM_PlainScriptReadAndWrite(benchmark::State& state)
{
    std::string text;
    // Every line ends in CR LF, the last one included.
    for (int i = 0; i < 10000; ++i) text += "   If (bankroll > 100) And (place6 wins last hand > 2) Then bet 5 on field\r\n";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::string reason;
        ScriptFileLines(bytes, lines, reason);
        // Writing starts from the lines just read, so one iteration times the read, the conversion
        // to script text and the write together.
        const std::vector<std::uint8_t> written = ScriptFileBytes(ScriptTextOf(lines));
        benchmark::DoNotOptimize(written.data());
    }
}
BENCHMARK(BM_PlainScriptReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
