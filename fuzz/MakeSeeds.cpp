// Writes the seed corpus of every fuzz target (fuzz/corpus/<target>/) from files the program
// itself makes: the default game and the test games, probability tables, scripts in both
// formats, dice roll files, Sessions Logs, an Events Log with its index, a hot-key file and the
// scripts of the compiler's message cases. Run by hand after a format changes:
//   build-fuzz/fuzz/make_fuzz_seeds fuzz/corpus tests
// (the game files of tests/fixtures/bad-input are added beside them, unpacked, by `make fuzz-seeds`).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "autoplay/HotKeys.h"
#include "core/Amounts.h"
#include "core/CoreState.h"
#include "dice/DiceState.h"
#include "dice/Probability.h"
#include "dice/ProbabilityEdit.h"
#include "dice/ProbabilityFile.h"
#include "dicefiles/DiceRollFile.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "../tests/game/GameFileFixture.h"

namespace fs = std::filesystem;

namespace {

// Root of the corpus. main sets it before the generators run, since Seed builds its paths on it.
fs::path Corpus;

// Truncation lets a rerun replace a seed of the same name; a seed whose name is no longer used
// stays in the folder.
void Seed(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(Corpus / target);
    std::ofstream out(Corpus / target / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Text goes out byte for byte through the binary overload, so the CR and LF mixes in the scripts
// survive as written.
void Seed(const std::string& target, const std::string& name, const std::string& text)
{
    Seed(target, name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void GameSeeds()
{
    ResetFuzzState();
    Seed("open_game", "default-game.crp", GameSnapshot());
    // One image is reused for the remaining seeds. Each assignment replaces it whole, so nothing
    // from the busy table reaches the next file.
    auto image = std::make_unique<GameFileImage>(PlainImage());
    Seed("open_game", "plain-table.crp", EncodeGameFile(*image));
    *image = BusyImage();
    Seed("open_game", "busy-table.crp", EncodeGameFile(*image));
    // A game that names a dice roll file and a script that are there.
    *image = PlainImage();
    image->PlayerNames[1] = "Ann";
    image->AutoBetFileNames[1] = FuzzFolder() + "fuzzed.bet";
    image->DiceRollFilePath = FuzzFolder() + "fuzzed.rol";
    Seed("open_game", "names-files.crp", EncodeGameFile(*image));
}

void ProbabilitySeeds()
{
    ResetFuzzState();
    std::string error;
    const std::string path = FuzzFolder() + "seed.prb";
    SaveProbabilityFile(path, error);
    Seed("probability_file", "default.prb", ReadFuzzFile(path));
    SetFairDiceProbabilities();
    // Three special cells in an otherwise fair table: a locked one, one with value 0 and one whose
    // Flags is -1.
    Dice.ProbabilityTable[3][2].Flags = ProbLocked;
    Dice.ProbabilityTable[6][4].Value = 0;
    Dice.ProbabilityTable[0][0].Flags = -1;
    SaveProbabilityFile(path, error);
    Seed("probability_file", "fair-locked.prb", ReadFuzzFile(path));
    // Column 0 is skipped and only Value is cleared; this loop does not reset the flags set above.
    // With every other cell of these columns at 0, the cell set next holds the whole probability.
    for (int r = 0; r < 14; ++r)
        for (int c = 1; c < 8; ++c) Dice.ProbabilityTable[r][c].Value = 0;
    Dice.ProbabilityTable[6][2].Value = 100000;   // only (1,6)
    SaveProbabilityFile(path, error);
    Seed("probability_file", "one-outcome.prb", ReadFuzzFile(path));
}

// Builds one fixed 256-byte record: the text padded with spaces or cut to 128 bytes, the code as
// two bytes with the low one first, then spaces to the end. Code 90 puts 5A at offset 128 and 00
// at 129. Records must keep this length, because the file is their plain concatenation.
std::string LegacyRecord(const std::string& text, std::int16_t code)
{
    std::string record = text;
    record.resize(128, ' ');
    record += static_cast<char>(code & 0xFF);
    record += static_cast<char>((code >> 8) & 0xFF);
    record.resize(256, ' ');
    return record;
}

void ScriptFileSeeds()
{
    Seed("auto_bet_file", "plain-crlf.bet", "Bet $5 on the Pass Line\r\nIf rolls > 3 then\r\n  Bet $10 on Field\r\nEndIf\r\n");
    Seed("auto_bet_file", "plain-lf-cr.bet", "Bankroll > 100\n:\"Stop now\":\rBet 5 on place 6\n");
    // The explicit std::string picks the text overload; bare braces would fit the byte vector as
    // well.
    Seed("auto_bet_file", "empty.bet", std::string());
    // Each pair is a statement's text and the code stored behind it. Leading spaces, inner quotes,
    // capitals and an empty text are kept on purpose, as LegacyRecord changes nothing but the
    // length.
    const std::pair<const char*, std::int16_t> statements[] = {
        {"place 6 has won 2", 1},          {"place 8 has won 3", 20},          {"bankroll", 30},
        {"   Press \"this\" now   ", 90},  {"  place 6 STAYS   ", 99},         {"place 8 has won 2", 2},
        {"", 13},                          {"total place bets number more than 5 ", 0},
        {"add 5 to chip stack ref #3 now ", 0}, {"number 7 (3-4) or (4-3) ", 0}, {"bet highest of place 6 to 10 ", 0},
        {"go to start \"go to x\" ", 0},   {"get input and bet it", 0},
    };
    for (const char* header : {"Kolvarin AutoBets, Data Format 5.0", "Kolvarin AutoBets, Data Format 3.9",
                               "Pellinorex AutoBets, Data Format 5.0"}) {
        // The header takes a record of its own with code 0. With the 13 statements that makes 14
        // records, 3584 bytes.
        std::string file = LegacyRecord(header, 0);
        for (const auto& [text, code] : statements) file += LegacyRecord(text, code);
        // Character 31 of a Kolvarin header is the first digit of its format number, so '3' gives
        // k39 and '5' gives k50. The longer first word of the other header shifts its digit, so
        // the 'P' test has to come first.
        Seed("auto_bet_file", std::string("legacy-") + (header[0] == 'P' ? "p50" : header[31] == '3' ? "k39" : "k50") + ".bet", file);
    }
}

void DiceRollSeeds()
{
    std::vector<std::uint8_t> rolls;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) rolls.push_back(DiceRollCode(d1, d2));
    Seed("dice_roll_file", "every-throw.rol", rolls);
    // Keeps the throws (1,1) to (1,5), so the reader meets good rolls before the two with faces no
    // die has, 7 and 0.
    rolls.resize(5);
    rolls.push_back(DiceRollCode(7, 3));
    rolls.push_back(DiceRollCode(2, 0));
    Seed("dice_roll_file", "bad-face.rol", rolls);
    Seed("dice_roll_file", "empty.rol", std::vector<std::uint8_t>{});
}

void SessionsSeeds()
{
    ResetFuzzState();
    const std::string path = FuzzFolder() + "seed.slg";
    for (int s = 1; s <= 6; ++s) {
        SessionRecord r{};
        // Gives both signs within a record and flips them from one session to the next: session 1
        // starts at 3 dollars and reaches -2 at i = 5, session 2 starts at -6.
        for (int i = 0; i < SessionStatCount; ++i) r[static_cast<std::size_t>(i)] = Dollars(s * 3 - i) * (s % 2 ? 1 : -1);
        AppendSessionRecord(path, r);
        // The file grows by one record per pass, so the one-session seed has to be read here,
        // before the second append.
        if (s == 1) Seed("sessions_log", "one-session.slg", ReadFuzzFile(path));
    }
    Seed("sessions_log", "six-sessions.slg", ReadFuzzFile(path));
    std::vector<std::uint8_t> stale = ReadFuzzFile(path);
    // Changes a number in the memory copy only. The seed keeps the length that six appended
    // records gave it.
    WriteInt32(stale.data() + 92, 4);
    Seed("sessions_log", "stale-records.slg", stale);
}

void EventsLogSeeds()
{
    ResetFuzzState();
    // Must follow the reset, which would put the switch back to its default.
    Logs.EventsLogOn = -1;
    for (const char* line : {"New session started 12/19/2026", "Roll #1: 7 (3.4) from RNG #1", "Ann won $5 on Pass Line",
                             "Roll #2: 6 (2.4) from roll file", "Shooter is now Bob"})
        AppendEventsLogLine(line);
    const std::vector<std::uint8_t> log = ReadFuzzFile(Core.EventsLogPath);
    const std::vector<std::uint8_t> index = ReadFuzzFile(EventsLogIndexFile());
    for (int matched = 0; matched <= 1; ++matched) {
        // The seed opens with one control byte: the index size divided by 4 in the upper seven
        // bits and matched in the lowest. An index of 20 bytes gives 5, so the byte is 10 or 11.
        // From 128 entries on, the cast would drop the top bit of the count.
        std::vector<std::uint8_t> seed{static_cast<std::uint8_t>((index.size() / 4) << 1 | matched)};
        // The index must come straight after the control byte and the log last, since only the
        // count in that byte tells where one ends.
        seed.insert(seed.end(), index.begin(), index.end());
        seed.insert(seed.end(), log.begin(), log.end());
        Seed("events_log_index", matched ? "log-and-index.bin" : "log-and-index-other-time.bin", seed);
    }
    // Count 127 with the low bit clear, 254 in all, followed directly by log bytes.
    std::vector<std::uint8_t> unended{static_cast<std::uint8_t>(127 << 1)};
    // Leaves off the log's last two bytes; the range is valid only when the log holds at least
    // two.
    unended.insert(unended.end(), log.begin(), log.end() - 2);
    Seed("events_log_index", "no-index-last-line-unended.bin", unended);
}

void HotKeySeeds()
{
    ResetFuzzState();
    HotKeyTable.HotKeys = {{"A", "/scripts/press.bet", "Press the place bets", false},
                           {"Q", "/scripts/quit.bet", "Take down every bet", false},
                           {"Z", "relative name.bet", std::string(100, 'd'), false}};
    const std::string path = FuzzFolder() + "HotKeys.dta";
    SaveHotKeys(path);
    Seed("hot_keys", "three-keys.dta", ReadFuzzFile(path));
    // Keeps only the "A" key. Saving over the same path, not a new one, is what leaves the older
    // records in the file.
    HotKeyTable.HotKeys.resize(1);
    SaveHotKeys(path);   // the file keeps its later records behind the count
    Seed("hot_keys", "one-key-stale-records.dta", ReadFuzzFile(path));
    // Texts of 100 characters that the rows' fields cannot hold whole stand behind the rows.
    std::string japanese, euros;
    // Each of these characters takes three bytes, so character and byte limits part ways: 68 make
    // 204 bytes, and the 99 below with the added "!" make 100 characters in 298 bytes.
    for (int i = 0; i < 68; ++i) japanese += "\xE6\x97\xA5";
    for (int i = 0; i < 99; ++i) euros += "\xE2\x82\xAC";
    HotKeyTable.HotKeys = {{"J", "/" + japanese, euros + "!", false}, {"K", "/k.bet", "short", false}, {"L", "/l.bet", japanese, false}};
    SaveHotKeys(path);
    Seed("hot_keys", "whole-texts.dta", ReadFuzzFile(path));
}

// Every case of the compiler's message file: its "> " lines are one script.
void CompilerSeeds(const fs::path& tests)
{
    std::ifstream in(tests / "autobet" / "compiler" / "data" / "messages.golden");
    std::string line, name, script;
    // Writes the case gathered so far and clears it for the next. The empty name before the first
    // header writes nothing.
    const auto flush = [&] {
        if (!name.empty()) Seed("compile_script", name + ".bet", script);
        name.clear();
        script.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0) {
            flush();
            name = line.substr(3);
        } else if (line.rfind("> ", 0) == 0 || line == ">") {
            // A bare ">" stands for an empty line and needs the size test, as substr(2) on one
            // character would throw. "> Do", ">", "> Loop" give "Do", an empty line and "Loop",
            // with no line break at the end.
            script += (script.empty() ? "" : "\n") + (line.size() > 2 ? line.substr(2) : std::string());
        }
    }
    // No header follows the last case, so it is written here.
    flush();
    // Scripts that compile, to start from.
    Seed("compile_script", "clean-if.bet", "If bankroll > 100 Then\n   bet 5 on passline\nEndIf");
    Seed("compile_script", "clean-loop-gosub.bet",
         "\"top\" :\nDo\n  If dice total = 7 Then ExitDo\n  EndIf\nLoop\nshow message \"Done\"\nGoSub \"top\"");
    Seed("compile_script", "clean-take-down.bet", "take down inside place bets : cs5 = highest(place6, 2)");
    Seed("compile_script", "clean-elseif.bet",
         "If comps > 1 Then\nbankroll = 1\nElseIf comps > 2 Then\nbankroll = 2\nElse\nbankroll = 3\nEndIf");
    std::ifstream huge(tests / "fixtures" / "bad-input" / "huge-number-statement.bet");
    // Stream buffer iterators skip no white space, so the fixture arrives unchanged.
    Seed("compile_script", "huge-number-statement.bet", std::string(std::istreambuf_iterator<char>(huge), {}));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER TESTS-FOLDER\n", argv[0]);
        return 2;
    }
    Corpus = argv[1];
    // The generators that change program tables call ResetFuzzState first, so they do not build on
    // what an earlier one left.
    GameSeeds();
    ProbabilitySeeds();
    ScriptFileSeeds();
    DiceRollSeeds();
    SessionsSeeds();
    EventsLogSeeds();
    HotKeySeeds();
    CompilerSeeds(argv[2]);
    return 0;
}
