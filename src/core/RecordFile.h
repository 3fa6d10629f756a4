// The record codec shared by the program's own record files (game, probability, Sessions
// Log and hot-key files): random-access files of 256-byte records, numbered from 1, every
// multi-byte number little-endian.
//
// Record kinds (slot n starts at byte n x the slot width):
//   Long     64 x int32         Money   32 x int64 ten-thousandths
//   Integer 128 x int16         Single  64 x IEEE float
//   Path     Text(200) path, name or header + Text(56) file date text
//   Text     one Text(256)
// Text(n) is n bytes, left-aligned and padded with spaces: a text in UTF-8, or in Windows-1252
// where only that holds it whole (or more of it); a longer value is cut after its last whole
// character, and the writer lists it (CutTexts) for its caller to tell the user. Readers take
// a field that is not valid UTF-8 as Windows-1252 (the older writers' code page) and trim the
// texts of a Path record.
//
// A file is described once, as a list of transfers over a codec. The same list runs over a
// RecordWriter (values go out) and a RecordReader (values come in, each range-checked), so
// writer and reader can never drift apart:
//
//     template <class Io> void TransferHeader(Io& io, Header& h)
//     {
//         io.Begin(RecordKind::Long);
//         io.Long(0, h.Count, 0, 2000, "the count");
//     }
//
// A reader stops at the first fault: it keeps one message naming the record and what is
// wrong, and every later transfer leaves its variable alone. Arrays that run across
// records go through a PackedSection: consecutive slots from slot 0 of a new record, a new
// record whenever the slot counter is back at 0, the last record partial.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Types.h"

inline constexpr int RecordBytes = 256;
inline constexpr int PathTextBytes = 200;
inline constexpr int DateTextBytes = 56;

enum class RecordKind : std::uint8_t { Long, Money, Integer, Single, Path, Text };

// Slots of one record of each numeric kind (0 for the text kinds).
constexpr int SlotsPerRecord(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Long: return 64;
    case RecordKind::Money: return 32;
    case RecordKind::Integer: return 128;
    case RecordKind::Single: return 64;
    default: return 0;
    }
}

// Integer settings kept in Money slots are whole Money amounts; reading converts back to a
// 32-bit integer rounding half to even. Doubles are rounded to four decimals.
Money MoneyFromInt(std::int64_t whole);
bool IntFromMoney(Money raw, std::int32_t& out);     // false when it does not fit 32 bits
Money MoneyFromDouble(double value);
double DoubleFromMoney(Money raw);

// Cuts a text to at most n bytes of UTF-8, never splitting a character.
std::string CutText(const std::string& text, std::size_t n);

// A text field of n bytes, as every record file of the program writes and reads it. Written:
// the text in UTF-8 when it fits; one that does not, in the Windows-1252 code page when that
// keeps more of its characters (all of them, for a name read from an older file, say) and
// those bytes cannot be mistaken for UTF-8; else in UTF-8 cut after its last whole character.
// Padded with blanks. True when the text went in whole. Read: the bytes as UTF-8 when they are
// valid UTF-8, else as Windows-1252.
bool PutTextField(std::uint8_t* at, std::size_t n, const std::string& text);
std::string TextOfField(const std::uint8_t* at, std::size_t n);
// The text goes into its field whole, in one form or the other.
bool TextFitsField(const std::string& text, std::size_t n);

// A text that its field could not keep whole: what it is (as the writer's caller named it),
// the text, and what the field keeps of it.
struct CutTextField {
    std::string What;
    std::string Text;
    std::string Kept;
};
// Removes leading and trailing spaces (and NULs, which some writers leave as padding).
std::string TrimText(const std::string& text);
std::string TrimTrailingSpaces(const std::string& text);

class RecordWriter {
public:
    static constexpr bool Reading = false;

    // Starts a new record of the given kind; its slots start at zero, its texts as spaces.
    void Begin(RecordKind kind);

    void Long(int slot, const std::int32_t& value, std::int64_t lo = INT32_MIN,
              std::int64_t hi = INT32_MAX, const char* what = nullptr);
    void Integer(int slot, const std::int32_t& value, std::int64_t lo = INT16_MIN,
                 std::int64_t hi = INT16_MAX, const char* what = nullptr);
    void Integer16(int slot, const std::int16_t& value);
    void MoneyValue(int slot, const Money& value, Money lo = INT64_MIN, Money hi = INT64_MAX,
                    const char* what = nullptr);
    void MoneyInt(int slot, const std::int32_t& value, std::int64_t lo = INT32_MIN,
                  std::int64_t hi = INT32_MAX, const char* what = nullptr);
    void MoneyDouble(int slot, const double& value, double lo = -1e300, double hi = 1e300,
                     const char* what = nullptr);
    void Single(int slot, const float& value);
    // A whole number stored as a Single (window places, open flags).
    void SingleInt(int slot, const std::int32_t& value, std::int64_t lo = INT32_MIN,
                   std::int64_t hi = INT32_MAX, const char* what = nullptr);
    // Path record: Text(200) + Text(56). The date text may be left out (kept as spaces). A
    // text cut short is listed under what (the reader takes the same words and ignores them).
    void Path(const std::string& path, const std::string& date, const std::string& what = {});
    void PathOnly(const std::string& path, const std::string& what = {});
    // Text record: the whole 256 bytes.
    void Text(const std::string& text, const std::string& what = {});

    // The texts written so far that their fields could not keep whole, in file order.
    const std::vector<CutTextField>& CutTexts() const { return Cut; }

    bool Ok() const { return true; }
    int RecordCount() const;
    // The finished file: every record written so far.
    const std::vector<std::uint8_t>& Bytes();

private:
    void Flush();
    std::uint8_t* SlotAt(int slot, int width);
    void PutText(std::size_t at, std::size_t n, const std::string& text, const std::string& what);
    std::vector<std::uint8_t> Out;
    std::vector<CutTextField> Cut;
    std::array<std::uint8_t, RecordBytes> Buffer{};
    RecordKind Kind = RecordKind::Long;
    bool Open = false;
};

class RecordReader {
public:
    static constexpr bool Reading = true;

    explicit RecordReader(std::span<const std::uint8_t> bytes) : In(bytes) {}

    // Takes the next record; a missing record (short file) is a fault.
    void Begin(RecordKind kind);

    void Long(int slot, std::int32_t& value, std::int64_t lo = INT32_MIN,
              std::int64_t hi = INT32_MAX, const char* what = nullptr);
    void Integer(int slot, std::int32_t& value, std::int64_t lo = INT16_MIN,
                 std::int64_t hi = INT16_MAX, const char* what = nullptr);
    void Integer16(int slot, std::int16_t& value);
    void MoneyValue(int slot, Money& value, Money lo = INT64_MIN, Money hi = INT64_MAX,
                    const char* what = nullptr);
    void MoneyInt(int slot, std::int32_t& value, std::int64_t lo = INT32_MIN,
                  std::int64_t hi = INT32_MAX, const char* what = nullptr);
    void MoneyDouble(int slot, double& value, double lo = -1e300, double hi = 1e300,
                     const char* what = nullptr);
    void Single(int slot, float& value);
    void SingleInt(int slot, std::int32_t& value, std::int64_t lo = INT32_MIN,
                   std::int64_t hi = INT32_MAX, const char* what = nullptr);
    // Both texts trimmed.
    void Path(std::string& path, std::string& date, const std::string& what = {});
    void PathOnly(std::string& path, const std::string& what = {});
    // The whole 256 bytes, untrimmed.
    void Text(std::string& text, const std::string& what = {});

    // Raw peek at a slot of the current record, for values that decide the layout.
    std::int64_t PeekMoney(int slot) const;

    bool Ok() const { return Failure.empty(); }
    // The first fault, as "record N: what is wrong".
    const std::string& Error() const { return Failure; }
    void Fail(const std::string& why);
    int RecordNumber() const { return Current; }          // 1-based; 0 before the first
    int RecordsInFile() const { return static_cast<int>(In.size() / RecordBytes); }
    bool AtEnd() const { return static_cast<std::size_t>(Current) * RecordBytes >= In.size(); }

private:
    const std::uint8_t* SlotAt(int slot, int width);
    void OutOfRange(const char* what, const std::string& value);
    std::span<const std::uint8_t> In;
    int Current = 0;
    RecordKind Kind = RecordKind::Long;
    std::string Failure;
};

// An array (or a group of arrays) packed across records of one kind, perRecord slots used
// of each (all of them unless a section says fewer). The last record is partial.
template <class Io>
class PackedSection {
public:
    PackedSection(Io& io, RecordKind kind, int perRecord = 0)
        : IoRef(io), Kind(kind), PerRecord(perRecord > 0 ? perRecord : SlotsPerRecord(kind)) {}

    template <class T, class... Range>
    void Long(T& value, Range... range) { Next(); IoRef.Long(Slot, value, range...); Advance(); }
    template <class T, class... Range>
    void MoneyValue(T& value, Range... range) { Next(); IoRef.MoneyValue(Slot, value, range...); Advance(); }
    template <class T, class... Range>
    void MoneyInt(T& value, Range... range) { Next(); IoRef.MoneyInt(Slot, value, range...); Advance(); }
    template <class T, class... Range>
    void Integer(T& value, Range... range) { Next(); IoRef.Integer(Slot, value, range...); Advance(); }
    // The slot of the value transferred last.
    int LastSlot() const { return (Slot + PerRecord - 1) % PerRecord; }

private:
    void Next() { if (Slot == 0) IoRef.Begin(Kind); }
    void Advance() { if (++Slot == PerRecord) Slot = 0; }
    Io& IoRef;
    RecordKind Kind;
    int PerRecord;
    int Slot = 0;
};

// Number of records a packed section of count values takes.
constexpr int PackedRecords(int count, int perRecord) { return (count + perRecord - 1) / perRecord; }
