/*
 * Checks the reading and writing of files built from 256-byte records. Begin moves a writer or
 * reader on to its next record and names the record's kind, after which values are addressed by
 * slot within it. One templated transfer list serves both directions, so the layout written and
 * the layout read cannot drift apart. The reader holds on to its first fault and ignores later
 * reads, which lets a caller check Ok once after a whole transfer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/RecordFile.h"

namespace {

// Takes the amount straight from the bytes, so that the layout is checked without help from the
// reader. Records count from 1 and slots from 0: record 3, slot 31 starts at 2 * 256 + 31 * 8 =
// 760 and fills the last eight bytes of that record.
std::int64_t RawMoneyAt(const std::vector<std::uint8_t>& bytes, int record, int slot)
{
    std::int64_t v = 0;
    std::memcpy(&v, bytes.data() + (record - 1) * 256 + slot * 8, 8);   // test host is little-endian
    return v;
}

}  // namespace

TEST(RecordCodec, NumericKindsAreLittleEndianAtSlotTimesWidth)
{
    RecordWriter w;
    std::int32_t a = 0x01020304, b = -1, c = -2;
    std::int16_t d = 0x0506;
    w.Begin(RecordKind::Long);
    // Slot 63 is the last of 64 four-byte slots: 63 * 4 = 252, so the low byte 0x04 lands at 252
    // and the high byte 0x01 at 255.
    w.Long(63, a);
    w.Begin(RecordKind::Integer);
    // The value passed has 32 bits but its slot has two bytes, so slot 127 starts at byte 254 of
    // the record.
    w.Integer(127, b);
    w.Integer16(1, d);
    w.Begin(RecordKind::Money);
    // MoneyInt scales the whole number by 10,000 before storing it in an eight-byte slot.
    w.MoneyInt(31, c);
    w.Begin(RecordKind::Single);
    float f = 1.0f;
    w.Single(2, f);
    const auto& bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), 4u * 256);
    EXPECT_EQ(bytes[252], 0x04);
    EXPECT_EQ(bytes[255], 0x01);
    EXPECT_EQ(bytes[256 + 254], 0xFF);
    EXPECT_EQ(bytes[256 + 2], 0x06);
    EXPECT_EQ(bytes[256 + 3], 0x05);
    EXPECT_EQ(RawMoneyAt(bytes, 3, 31), -20000);   // an integer setting of -2 is Money -2
    EXPECT_EQ(bytes[768 + 8 + 3], 0x3F);           // 1.0f = 0x3F800000
    EXPECT_EQ(bytes[768 + 8 + 2], 0x80);
    EXPECT_EQ(bytes[768 + 0], 0x00);               // unused slots are zero
}

// The raw amount is divided by 10,000 and a tie goes to the even neighbour: 15000 is 1.5 and gives
// 2, 25000 is 2.5 and also gives 2, while 25001 lies just past the tie and gives 3.
TEST(RecordCodec, IntegerInMoneySlotRoundsHalfToEven)
{
    struct Row { Money raw; std::int32_t whole; };
    const Row rows[] = {
        {-10000, -1}, {15000, 2}, {25000, 2}, {25001, 3}, {-15000, -2}, {-25000, -2},
        {4999, 0}, {-4999, 0}, {5000, 0}, {Dollars(2147483647), 2147483647},
    };
    for (const auto& row : rows) {
        // No row expects 12345, so a call that returns true without setting the result is caught.
        std::int32_t out = 12345;
        ASSERT_TRUE(IntFromMoney(row.raw, out)) << row.raw;
        EXPECT_EQ(out, row.whole) << row.raw;
    }
    std::int32_t out = 0;
    // One past the largest 32-bit integer must be refused, not wrapped to a negative number.
    EXPECT_FALSE(IntFromMoney(Dollars(2147483648LL), out));
    EXPECT_FALSE(IntFromMoney(INT64_MIN, out));
}

TEST(RecordCodec, DoubleInMoneySlotKeepsFourDecimals)
{
    // 1.23456 * 10,000 is 12345.6, which rounds to the nearest unit instead of being cut to 12345.
    EXPECT_EQ(MoneyFromDouble(1.23456), 12346);
    EXPECT_EQ(MoneyFromDouble(-0.5), -5000);
    EXPECT_DOUBLE_EQ(DoubleFromMoney(MoneyFromDouble(36.0)), 36.0);
}

TEST(RecordCodec, TextsArePaddedCutAndTrimmed)
{
    RecordWriter w;
    w.Begin(RecordKind::Path);
    // The path takes bytes 0 to 199 and the date the remaining 56. Blanks at both ends are dropped
    // on reading, so the two leading ones here do not come back.
    w.Path("  /home/me/game.rol", "12/1/2026 3:04:05 PM");
    w.Begin(RecordKind::Path);
    w.Path(std::string(230, 'x'), std::string(70, 'd'));
    w.Begin(RecordKind::Text);
    w.Text(std::string(255, 'a') + "\xE2\x9C\x93");  // the last character would straddle the end
    const auto bytes = w.Bytes();
    ASSERT_EQ(bytes.size(), 3u * 256);
    EXPECT_EQ(bytes[199], ' ');
    EXPECT_EQ(bytes[200], '1');
    EXPECT_EQ(bytes[255], ' ');
    EXPECT_EQ(bytes[256 + 199], 'x');
    EXPECT_EQ(bytes[256 + 200], 'd');
    EXPECT_EQ(bytes[512 + 255], ' ');                 // cut before the split character

    RecordReader r(bytes);
    std::string path, date, text;
    r.Begin(RecordKind::Path);
    r.Path(path, date);
    EXPECT_EQ(path, "/home/me/game.rol");
    EXPECT_EQ(date, "12/1/2026 3:04:05 PM");
    r.Begin(RecordKind::Path);
    r.Path(path, date);
    EXPECT_EQ(path, std::string(200, 'x'));
    EXPECT_EQ(date, std::string(56, 'd'));
    r.Begin(RecordKind::Text);
    r.Text(text);
    EXPECT_EQ(text.size(), 256u);                     // a text record comes back whole
    EXPECT_TRUE(r.Ok());
}

// Older writers stored one byte a character in Windows-1252: a field that is not valid UTF-8 reads
// so. A text too long for its field as UTF-8 that fits as one byte a character is written so,
// not cut, and reads back whole.
TEST(RecordCodec, TextsOfOlderWritersReadAsWindows1252)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string read;
    };
    // One invalid sequence makes the whole field read as one byte a character. The lone 0xC3 in
    // the broken sequence therefore becomes a letter of its own, and the overlong pair becomes two
    // characters, not a slash. The undefined byte 0x81 keeps its number as a control character.
    const std::vector<Case> cases = {
        {"plain", "Zoe", "Zoe"},
        {"UTF-8", "Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"Latin letter", "Zo\xEB", "Zo\xC3\xAB"},
        {"the code page's own block", "\x80 \x85 \x8A \x93\x94 \x99 \x9F", "\xE2\x82\xAC \xE2\x80\xA6 \xC5\xA0 \xE2\x80\x9C\xE2\x80\x9D \xE2\x84\xA2 \xC5\xB8"},
        {"an undefined byte", "a\x81z", "a\xC2\x81z"},
        {"a broken sequence", "Caf\xC3", "Caf\xC3\x83"},
        {"an overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    };
    for (const Case& c : cases) {
        // Blanks stand in for the padding of a stored field, so trimming leaves just the text
        // under test and an empty date.
        std::vector<std::uint8_t> bytes(256, ' ');
        std::memcpy(bytes.data(), c.stored.data(), c.stored.size());
        RecordReader r(bytes);
        std::string path, date;
        r.Begin(RecordKind::Path);
        r.Path(path, date);
        EXPECT_EQ(path, c.read) << c.name;
    }

    // 150 accented letters: 300 bytes as UTF-8, 150 as one byte a character.
    std::string name;
    for (int i = 0; i < 150; ++i) name += "\xC3\xAB";
    RecordWriter w;
    w.Begin(RecordKind::Path);
    w.PathOnly(name);
    const auto bytes = w.Bytes();
    // As UTF-8 the name would overrun the 200-byte field. A run of 0xEB bytes is not valid UTF-8,
    // which is how the reader knows to take it as one byte a character.
    EXPECT_EQ(bytes[149], 0xEB);
    EXPECT_EQ(bytes[150], ' ');
    RecordReader r(bytes);
    std::string path, date;
    r.Begin(RecordKind::Path);
    r.Path(path, date);
    EXPECT_EQ(path, name);
}

// The same transfer list runs over the writer and the reader.
template <class Io>
void TransferSample(Io& io, std::vector<std::int32_t>& longs, std::vector<Money>& money, std::int32_t& count)
{
    io.Begin(RecordKind::Long);
    // The limits 0 to 100 are enforced by the reader; the writer stores whatever it is given. The
    // count does not size the vectors, so both must have their full length before the transfer.
    io.Long(0, count, 0, 100, "the count");
    // This section is held to 32 longs a record, half of what would fit. The money section names
    // no limit and gets the 32 eight-byte slots a record has.
    PackedSection<Io> a(io, RecordKind::Long, 32);
    for (auto& v : longs) a.Long(v);
    PackedSection<Io> b(io, RecordKind::Money);
    for (auto& v : money) b.MoneyValue(v);
}

TEST(RecordCodec, PackedSectionsStartOnNewRecordsWithPartialLast)
{
    std::vector<std::int32_t> longs(91);
    std::vector<Money> money(33);
    for (int i = 0; i < 91; ++i) longs[i] = i * 7 - 40;
    // The extra unit keeps the amounts from being whole dollars, so a loss of the decimals would
    // show.
    for (int i = 0; i < 33; ++i) money[i] = Dollars(i) + 1;
    std::int32_t count = 91;
    RecordWriter w;
    TransferSample(w, longs, money, count);
    // 1 header + 3 records of 32 longs (32, 32, 27) + 2 money records (32, 1).
    EXPECT_EQ(w.RecordCount(), 6);
    const auto bytes = w.Bytes();
    EXPECT_EQ(bytes.size(), 6u * 256);
    EXPECT_EQ(RawMoneyAt(bytes, 6, 0), Dollars(32) + 1);

    std::vector<std::int32_t> longs2(91, 0);
    std::vector<Money> money2(33, 0);
    std::int32_t count2 = 0;
    RecordReader r(bytes);
    TransferSample(r, longs2, money2, count2);
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(longs2, longs);
    EXPECT_EQ(money2, money);
    EXPECT_EQ(count2, 91);
    // Having no record left over shows that the reader stepped through as many records as the
    // writer made.
    EXPECT_TRUE(r.AtEnd());
}

TEST(RecordCodec, ReaderStopsAtFirstFaultAndLeavesLaterValuesAlone)
{
    std::vector<std::int32_t> longs(91, 5);
    std::vector<Money> money(33, 9);
    std::int32_t count = 101;   // out of the reader's range
    RecordWriter w;
    TransferSample(w, longs, money, count);
    auto bytes = w.Bytes();

    // Starting values of -3 and 7 differ from the stored 5, 9 and 101, so an untouched variable
    // can be told from one that was read. The longs and money in the file are sound, yet must stay
    // unread after the fault in record 1.
    std::vector<std::int32_t> longs2(91, -3);
    std::vector<Money> money2(33, -3);
    std::int32_t count2 = 7;
    RecordReader r(bytes);
    TransferSample(r, longs2, money2, count2);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Error(), "record 1: the count is out of range (101)");
    EXPECT_EQ(count2, 7);
    EXPECT_EQ(longs2[0], -3);
    EXPECT_EQ(money2[32], -3);
}

TEST(RecordCodec, TruncatedFileIsAFaultNamingTheMissingRecord)
{
    std::vector<std::int32_t> longs(91, 5);
    std::vector<Money> money(33, 9);
    std::int32_t count = 3;
    RecordWriter w;
    TransferSample(w, longs, money, count);
    auto bytes = w.Bytes();
    // The cuts leave no bytes, a header one byte short, a whole header with nothing after it, and
    // 100 bytes of record 6. In the last case the one amount stored there is complete, but a
    // partial record is still a fault.
    for (std::size_t cut : {0ul, 255ul, 256ul, 5ul * 256 + 100}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        std::vector<std::int32_t> l2(91);
        std::vector<Money> m2(33);
        std::int32_t c2 = 0;
        RecordReader r(part);
        TransferSample(r, l2, m2, c2);
        EXPECT_FALSE(r.Ok()) << cut;
        EXPECT_NE(r.Error().find("truncated"), std::string::npos) << r.Error();
    }
}

TEST(RecordCodec, SingleIntRefusesNonFiniteAndOutOfRange)
{
    RecordWriter w;
    w.Begin(RecordKind::Single);
    // The writer takes the NaN and the huge value without complaint; refusing them is left to
    // SingleInt, which converts to an integer and checks the range.
    float nan = std::numeric_limits<float>::quiet_NaN(), big = 1e30f, ok = -1.0f;
    w.Single(0, nan);
    w.Single(1, big);
    w.Single(2, ok);
    auto bytes = w.Bytes();
    for (int slot = 0; slot < 2; ++slot) {
        // Each slot gets a fresh reader, because a fault kept from slot 0 would make the check of
        // slot 1 pass whatever it held.
        RecordReader r(bytes);
        r.Begin(RecordKind::Single);
        std::int32_t v = 42;
        r.SingleInt(slot, v, -1, 0, "an open flag");
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(v, 42);
    }
    RecordReader r(bytes);
    r.Begin(RecordKind::Single);
    std::int32_t v = 42;
    r.SingleInt(2, v, -1, 0, "an open flag");
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(v, -1);
}
