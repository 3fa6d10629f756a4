/*
 * Turns rolls into lines of text and text back into rolls. For output, a format is normalised into
 * a template, which DiceRollLinePieces fills in for one roll; the text export joins the pieces,
 * while printing draws them one by one. For input, a DiceRollTextReader is fed text in pieces of
 * any size and keeps an unpaired digit between calls, so the file import can stream through a
 * fixed buffer.
 */
#include "dicefiles/DiceRollText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dicefiles/DiceRollEdit.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "platform/Files.h"
#include "platform/SafeFile.h"

namespace {

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Near the end of the text fewer characters are left than the word has, and the comparison simply
// fails. The position must not lie beyond the end, or compare throws.
bool StartsAt(const std::string& text, std::size_t at, const char* word)
{
    return text.compare(at, std::strlen(word), word) == 0;
}

} // namespace

// Lower-casing lets "Die1" and "DIE1" both match, but it also changes the format's own words:
// "Point Total" prints as "point 7".
std::string DiceRollTemplate(const std::string& format) { return LowerCase(TrimBlanks(format)) + "    "; }

bool FormatShowsDiceRollInfo(const std::string& format)
{
    const std::string t = LowerCase(TrimBlanks(format));
    return Contains(t, "die1") || Contains(t, "die2") || Contains(t, "total");
}

bool FormatShowsRollNumber(const std::string& format) { return Contains(LowerCase(TrimBlanks(format)), "roll#"); }

// Scans once from left to right, so filled-in values are not searched for names again. Roll 12
// with dice 3 and 4 through "roll# (die1.die2) total" gives two pieces, "12" as the roll number
// and " (3.4) 7" as text.
std::vector<DiceRollLinePiece> DiceRollLinePieces(const std::string& tmpl, std::int64_t rollNumber, std::int32_t die1,
                                                  std::int32_t die2)
{
    std::vector<DiceRollLinePiece> pieces;
    // Joins neighbouring text into one piece, but starts a new one after a roll number, which must
    // stay alone to keep its own colour.
    auto text = [&](const std::string& piece) {
        if (pieces.empty() || pieces.back().RollNumber) pieces.push_back({piece, false});
        else pieces.back().Text += piece;
    };
    for (std::size_t i = 0; i < tmpl.size();) {
        if (StartsAt(tmpl, i, "roll#")) {
            pieces.push_back({std::to_string(rollNumber), true});
            i += 5;
        } else if (StartsAt(tmpl, i, "die1")) {
            text(std::to_string(die1));
            i += 4;
        } else if (StartsAt(tmpl, i, "die2")) {
            text(std::to_string(die2));
            i += 4;
        } else if (StartsAt(tmpl, i, "total")) {
            text(std::to_string(die1 + die2));
            i += 5;
        } else {
            // Anything that is not a known name is copied one character at a time, so "die3" comes
            // out as it stands.
            text(std::string(1, tmpl[i]));
            i += 1;
        }
    }
    return pieces;
}

std::string DiceRollLine(const std::string& tmpl, std::int64_t rollNumber, std::int32_t die1, std::int32_t die2)
{
    std::string line;
    for (const DiceRollLinePiece& piece : DiceRollLinePieces(tmpl, rollNumber, die1, die2)) line += piece.Text;
    return line;
}

std::string SetDiceRollOutputFormat(const std::string& typed)
{
    if (TrimBlanks(typed).empty()) {
        DiceRollWindow.DiceRollOutputFormat = DefaultDiceRollOutputFormat;
        return DefaultDiceRollOutputFormat;
    }
    // Kept as typed, blanks and capitals included; the trimming and lower-casing happen each time
    // the format is used.
    DiceRollWindow.DiceRollOutputFormat = typed;
    return typed;
}

bool CopyDiceRollsToTextFile(const std::string& path, bool renumber)
{
    // Comes before the writer is opened, so a refusal leaves the target file alone.
    if (!CheckDiceRollFileOnDisk("\r\rNothing was copied.")) return false;
    const std::string tmpl = DiceRollTemplate(DiceRollWindow.DiceRollOutputFormat);
    const DiceRollRange range = SelectedDiceRolls();
    AtomicFileWriter writer(path);
    std::string error;
    bool ok = writer.Open(error);
    std::string block;
    std::int64_t n = 0;
    for (std::int32_t r = range.Low; ok && r <= range.High; ++r) {
        const std::uint8_t code = DiceFiles.DiceRollBytes[static_cast<std::size_t>(r - 1)];
        // For rolls 11 to 13 the lines carry 1, 2, 3 with renumber and 11, 12, 13 without.
        block += DiceRollLine(tmpl, renumber ? ++n : r, DiceRollDie1(code), DiceRollDie2(code));
        block += "\r\n";
        // Lines are gathered to about 64 KB before each write, which keeps memory small for a long
        // selection.
        if (block.size() >= 1 << 16) {
            ok = writer.Write(reinterpret_cast<const std::uint8_t*>(block.data()), block.size(), error);
            block.clear();
        }
    }
    // Writes the rest and commits only if every step before succeeded; the short circuit also
    // keeps the first failure's reason in error.
    ok = ok && writer.Write(reinterpret_cast<const std::uint8_t*>(block.data()), block.size(), error) && writer.Commit(error);
    if (!ok) {
        Game.LastErrorText = "The text file \"" + path + "\" could not be written (" + error + ")\r occurred, at: Form File Command OK";
        AskUser("The text file\r" + path + "\rcould not be written (" + error + ").", "Copy Dice Rolls To Text File", 210, 513);
    }
    return ok;
}

// From "3-4, 95" the reader takes the roll 3 and 4, skips the 9 and holds the 5 as die 1 of the
// next roll, even if that roll's second digit arrives in a later call.
void DiceRollTextReader::Feed(const char* text, std::size_t size, std::vector<std::uint8_t>& rolls, std::size_t maxRolls)
{
    for (std::size_t i = 0; i < size && rolls.size() < maxRolls; ++i) {
        const char c = text[i];
        if (c < '1' || c > '6') continue;
        if (pending_ == 0) {
            pending_ = c - '0';
        } else {
            rolls.push_back(DiceRollCode(pending_, c - '0'));
            pending_ = 0;
        }
    }
}

std::vector<std::uint8_t> DiceRollsFromText(const std::string& text)
{
    std::vector<std::uint8_t> rolls;
    DiceRollTextReader reader;
    // The text's own length serves as a limit that cannot cut anything off, since a roll takes two
    // digits.
    reader.Feed(text.data(), text.size(), rolls, text.size());
    return rolls;
}

// On failure rolls comes back empty, even if some were read before the error, so a caller never
// gets part of a file.
bool ReadDiceRollsFromTextFile(const std::string& path, std::size_t maxRolls, std::vector<std::uint8_t>& rolls,
                               std::string& error)
{
    rolls.clear();
    std::string why;
    const int fd = OpenFileToRead(path, why);
    if (fd < 0) {
        error = OpenRefusalText(why);
        return false;
    }
    DiceRollTextReader reader;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A read interrupted by a signal has delivered nothing and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("cannot read the file (") + std::strerror(errno) + ")";
            ok = false;
            break;
        }
        if (n == 0) break;
        // One roll more than allowed tells a text that is too long from one that just fits.
        reader.Feed(buffer.data(), static_cast<std::size_t>(n), rolls, maxRolls + 1);
        // With a limit of 1000, a file of exactly 1000 rolls passes and the 1001st stops the
        // reading.
        if (rolls.size() > maxRolls) {
            error = "it holds more than " + std::to_string(maxRolls) + " rolls";
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) rolls.clear();
    return ok;
}
