/*
 * Converts between program values and a file of equal-length records, whose slots hold
 * little-endian numbers or blank-padded text. RecordWriter collects one record at a time in
 * Buffer: Begin closes the record before it, the field methods fill slots, and Bytes closes the
 * last one and returns the whole output. RecordReader moves through In with Begin and decodes
 * slots with methods of matching names, checking ranges as it goes. Its first failure is kept as
 * the message, and its field methods leave their targets unchanged once Ok() is false. In both
 * classes Begin must come before the fields of a record.
 */
#include "core/RecordFile.h"

#include "core/CodePage.h"
#include "core/DecimalText.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Shifting an unsigned copy makes the stored order independent of the machine: the 32-bit value
// 258 is written as the bytes 2, 1, 0, 0, and a negative value as its two's complement.
template <class T>
void PutLittle(std::uint8_t* at, T value)
{
    using U = std::make_unsigned_t<T>;
    U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <class T>
T GetLittle(const std::uint8_t* at)
{
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    // The byte is widened to U before the shift; left as an int it could not be shifted by the 32
    // bits and more that an eight-byte value needs.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(at[i]) << (8 * i));
    return static_cast<T>(bits);
}

// The bytes a field of n bytes holds for a text (PutTextField), and whether they are all of it.
// The code page's form of a text too long for its field as UTF-8 is taken when it keeps more
// characters and reads back as that code page (not as UTF-8).
std::string FieldBytesOf(const std::string& text, std::size_t n, bool& whole)
{
    whole = text.size() <= n;
    if (whole) return text;
    std::string wide = CutText(text, n);
    std::string narrow = Windows1252PrefixOf(text, n);
    // The code page form has one byte per character, so its size is its character count: four "é"
    // (eight bytes in UTF-8) fit a four-byte field whole, where UTF-8 keeps two. The validity test
    // guards the way back: "Ã©" would become the bytes C3 A9, which read as the UTF-8 form of "é",
    // so the cut UTF-8 text is used instead.
    if (narrow.size() > CharacterCount(wide) && !IsValidUtf8(narrow)) {
        whole = narrow.size() == CharacterCount(text);
        return narrow;
    }
    return wide;
}

const char* KindName(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Long: return "long";
    case RecordKind::Money: return "money";
    case RecordKind::Integer: return "integer";
    case RecordKind::Single: return "single";
    case RecordKind::Path: return "path";
    case RecordKind::Text: return "text";
    }
    return "?";
}

// A refused value in a message: six decimals ("2.500000").
std::string SixDecimals(double value) { return WriteDecimal(value, std::chars_format::fixed, 6); }

}  // namespace

// Fills the field with blanks first, so a shorter text is padded and no terminator is stored.
// Returns false when characters were lost; the field then holds the shortened text.
bool PutTextField(std::uint8_t* at, std::size_t n, const std::string& text)
{
    bool whole = false;
    const std::string written = FieldBytesOf(text, n, whole);
    std::memset(at, ' ', n);
    std::memcpy(at, written.data(), written.size());
    return whole;
}

std::string TextOfField(const std::uint8_t* at, std::size_t n)
{
    return TextFromFileBytes(std::string_view(reinterpret_cast<const char*>(at), n));
}

// Runs the same choice as PutTextField without writing, so both give the same answer for a text
// and a size.
bool TextFitsField(const std::string& text, std::size_t n)
{
    bool whole = false;
    FieldBytesOf(text, n, whole);
    return whole;
}

// The product must fit 64 bits: every 32-bit whole number does, but magnitudes above roughly 922
// trillion do not.
Money MoneyFromInt(std::int64_t whole) { return whole * MoneyScale; }

bool IntFromMoney(Money raw, std::int32_t& out)
{
    // Round half to even: raw / 10000 with the remainder compared against 5000.
    Money quotient = raw / MoneyScale;
    Money remainder = raw % MoneyScale;
    // Division truncates toward zero, so a negative remainder is moved up to make the quotient the
    // floor. For -25000 this gives -3 and 5000, a tie with an odd quotient, which rounds to -2;
    // 25000 stays at 2 and 35000 goes to 4.
    if (remainder < 0) { remainder += MoneyScale; quotient -= 1; }
    if (remainder > MoneyScale / 2 || (remainder == MoneyScale / 2 && (quotient & 1) != 0)) ++quotient;
    // An amount beyond 32 bits is refused and out keeps its old value.
    if (quotient < std::numeric_limits<std::int32_t>::min() ||
        quotient > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(quotient);
    return true;
}

Money MoneyFromDouble(double value)
{
    double scaled = std::nearbyint(value * static_cast<double>(MoneyScale));
    // Written as a negated range test so that NaN fails it too. Such values become 0, because
    // casting them to an integer would be undefined.
    if (!(scaled > -9.2e18 && scaled < 9.2e18)) return 0;
    return static_cast<Money>(scaled);
}

// Exact up to 2^53 ten-thousandths, about 900 billion; larger amounts may lose their last digits.
double DoubleFromMoney(Money raw) { return static_cast<double>(raw) / static_cast<double>(MoneyScale); }

std::string CutText(const std::string& text, std::size_t n)
{
    if (text.size() <= n) return text;
    // text[end] is the first byte left out; if it is a continuation byte, the cut lies inside a
    // character. "aé" cut to two bytes would split the "é", so end steps back to 1 and "a"
    // remains.
    std::size_t end = n;
    // Step back over continuation bytes so that a multi-byte character is never split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Strips zero bytes as well as blanks, at both ends; tabs stay, and a text of blanks alone becomes
// empty.
std::string TrimText(const std::string& text)
{
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string TrimTrailingSpaces(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    return text.substr(0, end);
}

// ---- RecordWriter ---------------------------------------------------------------------

void RecordWriter::Begin(RecordKind kind)
{
    // The record before is only complete now, so it must reach Out before Buffer is cleared for
    // the new one. Slots left unset then hold zeros, or blanks in text records.
    Flush();
    Kind = kind;
    Buffer.fill(0);
    if (kind == RecordKind::Path || kind == RecordKind::Text) Buffer.fill(' ');
    Open = true;
}

void RecordWriter::Flush()
{
    // Makes a repeated Flush harmless: a record is appended once, and nothing is added before the
    // first Begin.
    if (!Open) return;
    Out.insert(Out.end(), Buffer.begin(), Buffer.end());
    Open = false;
}

// The slot number counts in units of the field's own width, so slot 1 is byte 4 for a Long and
// byte 8 for money, and slots of different widths can overlap. The caller keeps the slot's end
// within RecordBytes.
std::uint8_t* RecordWriter::SlotAt(int slot, int width)
{
    return Buffer.data() + static_cast<std::size_t>(slot) * width;
}

// The range and name arguments are unused when writing; limits are enforced by the reader's method
// of the same name.
void RecordWriter::Long(int slot, const std::int32_t& value, std::int64_t, std::int64_t, const char*)
{
    PutLittle<std::int32_t>(SlotAt(slot, 4), value);
}

void RecordWriter::Integer(int slot, const std::int32_t& value, std::int64_t, std::int64_t, const char*)
{
    // Clamped because a plain cast would wrap: 40000 is stored as 32767, not as -25536.
    std::int32_t clamped = value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value;
    PutLittle<std::int16_t>(SlotAt(slot, 2), static_cast<std::int16_t>(clamped));
}

void RecordWriter::Integer16(int slot, const std::int16_t& value) { PutLittle<std::int16_t>(SlotAt(slot, 2), value); }

void RecordWriter::MoneyValue(int slot, const Money& value, Money, Money, const char*)
{
    PutLittle<std::int64_t>(SlotAt(slot, 8), value);
}

void RecordWriter::MoneyInt(int slot, const std::int32_t& value, std::int64_t, std::int64_t, const char*)
{
    PutLittle<std::int64_t>(SlotAt(slot, 8), MoneyFromInt(value));
}

void RecordWriter::MoneyDouble(int slot, const double& value, double, double, const char*)
{
    PutLittle<std::int64_t>(SlotAt(slot, 8), MoneyFromDouble(value));
}

void RecordWriter::Single(int slot, const float& value)
{
    PutLittle<std::uint32_t>(SlotAt(slot, 4), std::bit_cast<std::uint32_t>(value));
}

// A float holds whole numbers exactly up to 16777216; beyond that the stored value may be a
// rounded neighbour.
void RecordWriter::SingleInt(int slot, const std::int32_t& value, std::int64_t, std::int64_t, const char*)
{
    Single(slot, static_cast<float>(value));
}

void RecordWriter::PutText(std::size_t at, std::size_t n, const std::string& text, const std::string& what)
{
    // A shortened text does not stop the writing. It is noted in Cut with its full form and with
    // what a reader will get back from the field, taken while Buffer still holds it.
    if (!PutTextField(Buffer.data() + at, n, text))
        Cut.push_back({what, text, TrimTrailingSpaces(TextOfField(Buffer.data() + at, n))});
}

void RecordWriter::Path(const std::string& path, const std::string& date, const std::string& what)
{
    PutText(0, PathTextBytes, path, what);
    PutText(PathTextBytes, DateTextBytes, date, what);
}

void RecordWriter::PathOnly(const std::string& path, const std::string& what) { PutText(0, PathTextBytes, path, what); }

void RecordWriter::Text(const std::string& text, const std::string& what) { PutText(0, RecordBytes, text, what); }

int RecordWriter::RecordCount() const { return static_cast<int>(Out.size() / RecordBytes) + (Open ? 1 : 0); }

// Closes the open record, so a new Begin is needed before more fields are set. The reference is to
// Out itself, which later records extend.
const std::vector<std::uint8_t>& RecordWriter::Bytes()
{
    Flush();
    return Out;
}

// ---- RecordReader ---------------------------------------------------------------------

void RecordReader::Fail(const std::string& why)
{
    // Only the first failure is kept, since later ones may merely follow from it.
    if (!Failure.empty()) return;
    Failure = Current > 0 ? "record " + std::to_string(Current) + ": " + why : why;
}

void RecordReader::Begin(RecordKind kind)
{
    if (!Ok()) return;
    // The whole record must be present, so field methods can read within it without checking the
    // size again. Failure is set directly because Fail would name the previous record, Current not
    // having moved yet.
    if (static_cast<std::size_t>(Current + 1) * RecordBytes > In.size()) {
        Failure = "the file ends before record " + std::to_string(Current + 1) + " (a " +
                  KindName(kind) + " record); it is truncated";
        return;
    }
    ++Current;
    Kind = kind;
}

// Current is 1-based and is 0 until a Begin succeeds, so a record must be open before this is
// called.
const std::uint8_t* RecordReader::SlotAt(int slot, int width)
{
    return In.data() + static_cast<std::size_t>(Current - 1) * RecordBytes +
           static_cast<std::size_t>(slot) * width;
}

void RecordReader::OutOfRange(const char* what, const std::string& value)
{
    Fail(std::string(what ? what : "a value") + " is out of range (" + value + ")");
}

void RecordReader::Long(int slot, std::int32_t& value, std::int64_t lo, std::int64_t hi, const char* what)
{
    if (!Ok()) return;
    std::int32_t raw = GetLittle<std::int32_t>(SlotAt(slot, 4));
    if (raw < lo || raw > hi) return OutOfRange(what, std::to_string(raw));
    value = raw;
}

void RecordReader::Integer(int slot, std::int32_t& value, std::int64_t lo, std::int64_t hi, const char* what)
{
    if (!Ok()) return;
    std::int16_t raw = GetLittle<std::int16_t>(SlotAt(slot, 2));
    if (raw < lo || raw > hi) return OutOfRange(what, std::to_string(raw));
    value = raw;
}

void RecordReader::Integer16(int slot, std::int16_t& value)
{
    if (!Ok()) return;
    value = GetLittle<std::int16_t>(SlotAt(slot, 2));
}

void RecordReader::MoneyValue(int slot, Money& value, Money lo, Money hi, const char* what)
{
    if (!Ok()) return;
    Money raw = GetLittle<std::int64_t>(SlotAt(slot, 8));
    if (raw < lo || raw > hi) return OutOfRange(what, std::to_string(raw));
    value = raw;
}

void RecordReader::MoneyInt(int slot, std::int32_t& value, std::int64_t lo, std::int64_t hi, const char* what)
{
    if (!Ok()) return;
    Money raw = GetLittle<std::int64_t>(SlotAt(slot, 8));
    std::int32_t whole = 0;
    // The raw amount is rounded to a whole number before the limits apply, so 25000 is checked and
    // stored as 2. The message shows the amount with its fraction cut off.
    if (!IntFromMoney(raw, whole) || whole < lo || whole > hi)
        return OutOfRange(what, std::to_string(raw / MoneyScale));
    value = whole;
}

void RecordReader::MoneyDouble(int slot, double& value, double lo, double hi, const char* what)
{
    if (!Ok()) return;
    double v = DoubleFromMoney(GetLittle<std::int64_t>(SlotAt(slot, 8)));
    if (!(v >= lo && v <= hi)) return OutOfRange(what, SixDecimals(v));
    value = v;
}

void RecordReader::Single(int slot, float& value)
{
    if (!Ok()) return;
    float v = std::bit_cast<float>(GetLittle<std::uint32_t>(SlotAt(slot, 4)));
    // Refuses infinities as well as NaN, so the value handed out is finite.
    if (!std::isfinite(v)) return OutOfRange("a single value", "not a number");
    value = v;
}

void RecordReader::SingleInt(int slot, std::int32_t& value, std::int64_t lo, std::int64_t hi, const char* what)
{
    if (!Ok()) return;
    float v = std::bit_cast<float>(GetLittle<std::uint32_t>(SlotAt(slot, 4)));
    // This first limit lies inside the 32-bit range, which keeps the last cast valid however wide
    // lo and hi are. Rounding comes before the caller's limits: with lo = 1, a stored 0.6 passes
    // as 1.
    if (!std::isfinite(v) || v < -2.1e9f || v > 2.1e9f)
        return OutOfRange(what, std::isfinite(v) ? SixDecimals(v) : "not a number");
    auto whole = static_cast<std::int64_t>(std::nearbyint(v));
    if (whole < lo || whole > hi) return OutOfRange(what, std::to_string(whole));
    value = static_cast<std::int32_t>(whole);
}

void RecordReader::Path(std::string& path, std::string& date, const std::string&)
{
    if (!Ok()) return;
    // A width of 1 makes the slot number a plain byte offset. Trimming takes off the padding, and
    // with it any blanks the text itself began or ended with.
    path = TrimText(TextOfField(SlotAt(0, 1), PathTextBytes));
    date = TrimText(TextOfField(SlotAt(PathTextBytes, 1), DateTextBytes));
}

void RecordReader::PathOnly(std::string& path, const std::string&)
{
    if (!Ok()) return;
    path = TrimText(TextOfField(SlotAt(0, 1), PathTextBytes));
}

// Unlike the path fields, the text is not trimmed here, so the caller deals with any padding.
void RecordReader::Text(std::string& text, const std::string&)
{
    if (!Ok()) return;
    text = TextOfField(SlotAt(0, 1), RecordBytes);
}

// Reads eight bytes of the current record as raw money whatever its kind, with no range check and
// without setting Failure. Before the first record it returns 0; after a failed Begin it still
// reads the last record that was opened.
std::int64_t RecordReader::PeekMoney(int slot) const
{
    if (Current == 0) return 0;
    return GetLittle<std::int64_t>(In.data() + static_cast<std::size_t>(Current - 1) * RecordBytes +
                                   static_cast<std::size_t>(slot) * 8);
}
