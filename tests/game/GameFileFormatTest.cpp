/*
 * Checks the byte layout of an encoded game file, then that decoding gives back the same game,
 * mends some bad values and refuses others with a reason. The images come from PlainImage and
 * BusyImage; small helpers address the encoded bytes by record and slot, so a test can read one
 * field or overwrite it before decoding. A file is 417 fixed records of 256 bytes, then 466
 * records for each taken seat in ascending order, then the check drops at 25 a record. The header
 * check and the decoder are separate calls, and RoundTrip makes both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "game/GameFileFormat.h"
#include "core/RecordFile.h"
#include "GameFileFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte offset of a slot. Records count from 1 but slots from 0, and a slot is as wide as the value
// kept there: record 5, slot 19 of 4-byte values starts at 4 * 256 + 76 = 1100. A slot number may
// run past the record's end into the next one.
std::size_t At(int record, int slot, int width) { return static_cast<std::size_t>(record - 1) * 256 + slot * width; }

// Copies the bytes out with memcpy, since the buffer promises no alignment for T. Nothing checks
// the range, so the caller must know that the record exists. T sets the slot width as well as the
// type, so the wrong T reads another place.
template <class T>
T Get(const Bytes& b, int record, int slot)
{
    T v{};
    std::memcpy(&v, b.data() + At(record, slot, sizeof(T)), sizeof(T));
    return v;
}

// T is taken from the value when it is not named, and it decides both the offset and how many
// bytes are overwritten. Name it wherever a literal's own type is not the field's.
template <class T>
void Put(Bytes& b, int record, int slot, T v)
{
    std::memcpy(b.data() + At(record, slot, sizeof(T)), &v, sizeof(T));
}

// Money is stored in ten-thousandths, so a whole 9 goes in as 90000. Use Put with int64_t for a
// raw value that is no whole amount.
void PutMoneyInt(Bytes& b, int record, int slot, std::int64_t whole) { Put<std::int64_t>(b, record, slot, whole * 10000); }

// Unlike Get, this takes an offset in bytes within the record, whatever the field's width. The
// padding blanks are kept, so tests can check them.
std::string TextAt(const Bytes& b, int record, int offset, int n)
{
    return std::string(reinterpret_cast<const char*>(b.data()) + At(record, 0, 1) + offset, n);
}

// Takes the image by value, so the encoder works on a copy and a test can go on comparing with its
// own image.
Bytes Encode(GameFileImage image) { return EncodeGameFile(image); }

// Decodes into a fresh image and re-encodes it.
Bytes RoundTrip(const Bytes& bytes, GameFileImage* out = nullptr)
{
    auto back = std::make_unique<GameFileImage>(PlainImage());
    std::string error;
    EXPECT_EQ(CheckGameFileHeader(bytes), GameFileHeaderCheck::Good);
    EXPECT_TRUE(DecodeGameFile(bytes, *back, error)) << error;
    // The caller gets the decoded image before it is encoded again, so its fields can be compared
    // apart from the bytes.
    if (out) *out = *back;
    return EncodeGameFile(*back);
}

}  // namespace

// With no seat taken the file ends after its fixed part, with no player blocks and no drops, and
// the player count in record 5 is 0. The signature takes 40 characters and blanks fill the other
// 216 of record 1.
TEST(GameFileLayout, NobodySeatedEndsAtRecord417)
{
    Bytes b = Encode(PlainImage());
    EXPECT_EQ(b.size(), 417u * 256);
    EXPECT_EQ(TextAt(b, 1, 0, 40), "Kolvarin Pro Game File, Data Format 1.0f");
    EXPECT_EQ(TextAt(b, 1, 40, 216), std::string(216, ' '));
    EXPECT_EQ(Get<std::int32_t>(b, 5, 0), 0);
}

// A name is what makes a seat taken. One player adds a block of 466 records to the 417, which
// makes 883 records or 226,048 bytes; the block opens with the seat number and has the name in its
// second record.
TEST(GameFileLayout, OnePlayerMakes883Records)
{
    GameFileImage g = PlainImage();
    g.PlayerNames[4] = "Ann";
    Bytes b = Encode(g);
    EXPECT_EQ(b.size(), 226048u);
    EXPECT_EQ(Get<std::int32_t>(b, 5, 0), 1);
    EXPECT_EQ(Get<std::int64_t>(b, 418, 0), 40000);   // seat 4 as a whole Money amount
    EXPECT_EQ(TextAt(b, 419, 0, 4), "Ann ");
}

// The names are set with seat 7 first, to show that the seat number decides the order. Two blocks
// make 417 + 2 * 466 = 1349 records, and the second one starts at 418 + 466 = 884.
TEST(GameFileLayout, BlocksFollowSeatsInAscendingOrder)
{
    GameFileImage g = PlainImage();
    g.PlayerNames[7] = "Gus";
    g.PlayerNames[2] = "Bea";
    Bytes b = Encode(g);
    EXPECT_EQ(b.size(), 1349u * 256);
    EXPECT_EQ(Get<std::int64_t>(b, 418, 0), Dollars(2));
    EXPECT_EQ(Get<std::int64_t>(b, 884, 0), Dollars(7));
}

// In memory the drops lie in five columns, but in the file the five values of one drop stand
// together as 16-bit numbers. Drop 25 therefore starts at slot 5 * 24, and its fourth value is in
// slot 123. The list follows the last player block, here from record 884.
TEST(GameFileLayout, CheckDropsTake25ARecord)
{
    GameFileImage g = PlainImage();
    g.CheckDropCount = 26;
    for (int i = 1; i <= 26; ++i) {
        g.CheckDrops[i] = 1;
        g.CheckDrops[i + CheckDropStride] = 43;
        g.CheckDrops[i + 2 * CheckDropStride] = 2;
        g.CheckDrops[i + 3 * CheckDropStride] = 100 + i;
        g.CheckDrops[i + 4 * CheckDropStride] = 200 + i;
    }
    g.PlayerNames[1] = "Al";
    Bytes b = Encode(g);
    EXPECT_EQ(b.size(), (883u + 2) * 256);
    EXPECT_EQ(Get<std::int16_t>(b, 884, 5 * 24 + 3), 125);   // drop 25, x
    EXPECT_EQ(Get<std::int16_t>(b, 885, 0), 1);              // drop 26 starts the second record
    EXPECT_EQ(Get<std::int16_t>(b, 885, 4), 226);
}

TEST(GameFileLayout, FieldsSitAtTheirSlots)
{
    GameFileImage g = BusyImage();
    g.CheckDropCount = 0;
    g.RollsSinceEvent[90] = 77;
    g.UseMidwayBet = -1;
    // BusyImage leaves slots 86 and 88 at zero, as only multiples of 5 are set there. Distinct
    // amounts are needed to tell the neighbouring slots apart.
    g.EstablishedBetAmounts[SeatSlotIndex(1, 86)] = 8600;
    g.EstablishedBetAmounts[SeatSlotIndex(1, 88)] = 8800;
    // Index 44 + 45 * 90 is 4094. At 64 values a record, 63 records are full and the last holds 63
    // values, so this one lands in slot 62 of record 94.
    g.RollEventCounts[44 + 45 * 90] = 4242;                  // the last of 4,095 values
    g.DiceRollHighlights[7 * 6 + 6] = -1;                    // die 1 = 6, die 2 = 6
    Bytes b = Encode(g);
    EXPECT_EQ(Get<std::int64_t>(b, 11, 19), -10000);         // an integer flag of -1 in a Money slot
    EXPECT_EQ(Get<std::int64_t>(b, 10, 30), 51429);          // 36/7 to four decimals
    // Event 90 is past the two records of 32, so it sits at 90 - 64 = 26 in the third.
    EXPECT_EQ(Get<std::int32_t>(b, 97, 26), 77);             // RollsSinceEvent: 32, 32, then 27
    EXPECT_EQ(Get<std::int32_t>(b, 94, 62), 4242);           // 63 values in the last record
    EXPECT_EQ(Get<std::int32_t>(b, 417, 36), -1);
    EXPECT_EQ(Get<float>(b, 2, 20), -1.0f);                  // the dice pad's open flag
    EXPECT_EQ(Get<float>(b, 3, 51), 44.0f);                  // the Hot-Keys window's top
    // A saved view takes four slots, so view 3 starts at slot 12.
    EXPECT_EQ(Get<std::int32_t>(b, 4, 12), 1200);            // saved view 3
    EXPECT_EQ(TextAt(b, 6, 200, 20), "12/1/2026 3:04:05 PM");
    // Player block of seat 1 at 418.
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 29, 21), 8600);
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 29, 23), 8800);
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 29, 24), Dollars(10));   // contract 89 in a spare slot
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 13, 0), Dollars(301));   // BankrollAtThrow in element 0
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 20, 0), Dollars(401));   // RoundStartBankroll
    EXPECT_EQ(Get<std::int32_t>(b, 418 + 37, 7), 100 + 1);         // BetTrends plane 1, slot 100
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 458, 12), g.BeginningBankroll[44]);
    EXPECT_EQ(Get<std::int64_t>(b, 418 + 465, 2), Dollars(2));     // SettleOperators rows 0, 2, 4, 5
}

// Encodes, decodes and encodes again. Decoding starts from PlainImage, so whatever BusyImage
// changed has to come out of the bytes.
TEST(GameFileRoundTrip, PlainAndBusyGamesComeBackByteForByte)
{
    for (bool busy : {false, true}) {
        auto original = std::make_unique<GameFileImage>(busy ? BusyImage() : PlainImage());
        const GameFileImage& image = *original;
        Bytes first = Encode(image);
        auto decoded = std::make_unique<GameFileImage>();
        GameFileImage& back = *decoded;
        Bytes second = RoundTrip(first, &back);
        EXPECT_EQ(first.size(), second.size());
        EXPECT_TRUE(first == second);
        // Equal bytes would not show a field that the encoder leaves out, since both files would
        // lack it. These comparisons go back to the source image for that reason.
        EXPECT_EQ(back.PlayerNames, image.PlayerNames);
        EXPECT_EQ(back.BetAmounts, image.BetAmounts);
        EXPECT_EQ(back.BetDecisionStats, image.BetDecisionStats);
        EXPECT_EQ(back.CheckDrops, image.CheckDrops);
        EXPECT_EQ(back.BankrollAtThrow, image.BankrollAtThrow);
        EXPECT_EQ(back.EstablishedBetAmounts, image.EstablishedBetAmounts);
        EXPECT_EQ(back.RollGapHistogram, image.RollGapHistogram);
        EXPECT_EQ(back.DiceRollFilePath, image.DiceRollFilePath);
        EXPECT_EQ(back.CheckStackNames, image.CheckStackNames);
    }
    // Eight blocks of 466 records, and 2000 drops at 25 a record, which make the last 80.
    EXPECT_EQ(Encode(BusyImage()).size(), (417u + 8 * 466 + 80) * 256);
    GameFileImage back;
    RoundTrip(Encode(BusyImage()), &back);
    // RollsOutOf is kept to four decimals, so 36 / 7 = 5.142857... comes back as 5.1429 and not as
    // the value that was encoded. The second encoding still matches, because the rounded value is
    // stable.
    EXPECT_DOUBLE_EQ(back.RollsOutOf, 5.1429);
}

// Overlong text is cut without an error and outer blanks are lost. The output file name has 305
// characters here and keeps 200; a CheckStack name has a whole record and keeps 256.
TEST(GameFileRoundTrip, TextsAreCutToTheirFieldsAndReadBackTrimmed)
{
    GameFileImage g = PlainImage();
    g.PlayerNames[1] = "  Zed  ";
    g.AutoBetOutputFile[1] = "/out/" + std::string(300, 'o');
    g.CheckStackNames[SeatSlotIndex(1, 0)] = std::string(300, 'n');
    GameFileImage back;
    RoundTrip(Encode(g), &back);
    EXPECT_EQ(back.PlayerNames[1], "Zed");
    EXPECT_EQ(back.AutoBetOutputFile[1].size(), 200u);
    EXPECT_EQ(back.CheckStackNames[SeatSlotIndex(1, 0)], std::string(256, 'n'));
}

// Unlike the damage below, these values do not stop the file from opening: the decoder replaces
// them. Seat 2 is the only one taken, so its block starts at record 418.
TEST(GameFileOpenRepairs, ValuesThePartsRepairOnOpening)
{
    GameFileImage g = PlainImage();
    g.PlayerNames[2] = "Bo";
    Bytes b = Encode(g);
    Put<std::int64_t>(b, 416, 0, 0);                  // graph scale 0 -> 0.2
    // Both scales are bad at once, so the base must take the scale after its repair: 0 becomes
    // 2000, and -5 then becomes 2000 as well.
    Put<std::int64_t>(b, 416, 1, -5);                 // base scale <= 0 -> the scale
    Put<std::int64_t>(b, 416, 3, Dollars(500));       // Auto-Roll delay 500 s -> 300
    Put<std::int32_t>(b, 413, 4, 90);                 // key-in Tag 90 (Midway) -> 1
    Put<std::int32_t>(b, 413, 0, 5);                  // any non-zero checks a menu entry
    Put<std::int32_t>(b, 415, 12, 3);                 // a permission of 3 is on
    PutMoneyInt(b, 12, 6, 0);                         // a zero denomination -> the standard set
    // Record 465 of a block, counting from 0, holds the operators from slot 0, the amounts from
    // slot 4 and the units from slot 12. Slots 4 and 5 are thus the amounts of rows 0 and 1.
    PutMoneyInt(b, 418 + 465, 0, 9);                  // operator outside 0..3 -> 0
    Put<std::int64_t>(b, 418 + 465, 4, -Dollars(3));  // row 0 amount taken as its absolute value
    Put<std::int64_t>(b, 418 + 465, 5, -Dollars(3));  // another negative amount -> 0
    PutMoneyInt(b, 418 + 465, 12, 7);                 // unit outside 0..6 -> 0
    // Bet slot 90 comes right after contract 89, in slot 25. Its contents must not be taken for an
    // established amount, so the decoded value is expected to be 0.
    Put<std::int64_t>(b, 418 + 29, 25, Dollars(99));  // leftovers where Midway's established amount rides
    GameFileImage back = PlainImage();
    std::string error;
    ASSERT_TRUE(DecodeGameFile(b, back, error)) << error;
    EXPECT_EQ(back.BankrollGraphScale, 2000);
    EXPECT_EQ(back.BankrollGraphBaseScale, 2000);
    EXPECT_EQ(back.AutoRollDelay, Dollars(300));
    EXPECT_EQ(back.MainWindow.EnterBetTag, 1);
    EXPECT_EQ(back.MainWindow.AutoSizeChecked, -1);
    EXPECT_EQ(back.AutoBetAllowNewSessions[3], -1);
    EXPECT_EQ(back.CheckDenominations[3], Dollars(25));
    EXPECT_EQ(back.SettleOperators[SeatSlotIndex(2, 0)], 0);
    EXPECT_EQ(back.SettleAmounts[SeatSlotIndex(2, 0)], Dollars(3));
    EXPECT_EQ(back.SettleAmounts[SeatSlotIndex(2, 1)], 0);
    EXPECT_EQ(back.SettleUnits[SeatSlotIndex(2, 0)], 0);
    EXPECT_EQ(back.EstablishedBetAmounts[SeatSlotIndex(2, 90)], 0);

    // The same bytes are changed further and decoded into the same image, so the results of the
    // first decoding must be overwritten.
    Put<std::int32_t>(b, 413, 4, 103);                // a rail CheckStack Tag stays
    Put<std::int64_t>(b, 416, 3, -Dollars(2));        // a negative delay becomes 0
    ASSERT_TRUE(DecodeGameFile(b, back, error)) << error;
    EXPECT_EQ(back.MainWindow.EnterBetTag, 103);
    EXPECT_EQ(back.AutoRollDelay, 0);
}

TEST(GameFileOpenRepairs, SettleUnitsAreWholeCodes)
{
    // A unit is kept as a whole amount of its code (0 "$", 1 "%", 2..6 check units). The
    // program's earlier files held a percent that a script had set as the raw value 1 (one
    // ten-thousandth) in the same-bet rows 4 and 5; that is the percent the user asked for.
    struct Case { const char* name; int row; std::int64_t raw; Money expected; };
    // Here raw is the number as it stands in the file and expected is the unit after decoding. The
    // same raw 1 becomes Dollars(1) in rows 4 and 5 but 0 in row 0, and Dollars(2) + 5000, which
    // is 2.5, becomes 0 instead of being rounded.
    const Case cases[] = {
        {"a percent a script set, winning row", 4, 1, Dollars(1)},
        {"a percent a script set, losing row", 5, 1, Dollars(1)},
        {"a percent the window set", 5, Dollars(1), Dollars(1)},
        {"dollars", 4, 0, 0},
        {"the 500 check", 2, Dollars(6), Dollars(6)},
        {"a unit past the checks", 3, Dollars(7), 0},
        {"a part of a unit", 1, Dollars(2) + 5000, 0},
        {"a raw 1 where no script writes", 0, 1, 0},
        {"a raw 2", 4, 2, 0},
        {"a negative unit", 5, -Dollars(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFileImage g = PlainImage();
        g.PlayerNames[2] = "Bo";
        Bytes b = Encode(g);
        // Units start at slot 12 with one slot for each row, so row 5 is slot 17.
        Put<std::int64_t>(b, 418 + 465, 12 + c.row, c.raw);
        GameFileImage back = PlainImage();
        std::string error;
        ASSERT_TRUE(DecodeGameFile(b, back, error)) << error;
        EXPECT_EQ(back.SettleUnits[SeatSlotIndex(2, c.row)], c.expected);
    }
}

// Opening a file over a running game must not leave a departed player's data behind. The target
// starts as a copy of the busy image, and seat 6, which the file does not hold, must end as a
// vacant seat.
TEST(GameFileOpenRepairs, VacantSeatsKeepNothingOfTheGameInMemory)
{
    GameFileImage inMemory = BusyImage();            // seat 6 is taken in memory...
    GameFileImage file = PlainImage();
    file.PlayerNames[1] = "Only";                     // ...but not in the file
    GameFileImage back = inMemory;
    std::string error;
    ASSERT_TRUE(DecodeGameFile(Encode(file), back, error)) << error;
    EXPECT_EQ(back.PlayerNames[1], "Only");
    EXPECT_EQ(back.PlayerNames[6], "");
    // BusyImage put something in this slot and in those read below for names and statistics, so a
    // zero or an empty text shows that they were cleared.
    EXPECT_EQ(back.BetAmounts[SeatSlotIndex(6, 43)], 0);
    EXPECT_EQ(back.BankrollHistory[SeatSlotIndex(6, 5)], 0);
    // Vacant does not mean all zero: the history's first element goes back to roll 1, and the
    // losing-bet rule and the rail map keep their starting values.
    EXPECT_EQ(back.BankrollHistory[SeatSlotIndex(6, 0)], Dollars(1));
    EXPECT_EQ(back.CheckStackNames[SeatSlotIndex(6, 7)], "");
    EXPECT_EQ(back.AutoBetFileNames[6], "");
    EXPECT_EQ(back.BetDecisionStats[6 + 45 * 8 + 4545], 0);
    EXPECT_EQ(back.LosingBetRule[6], 1);
    EXPECT_EQ(back.RailSlotMap[SeatSlotIndex(6, 2)], 102);
}

// Every row is a valid busy game damaged one way; each must be refused with its reason.
TEST(GameFileDamaged, EachDamageIsRefusedWithItsReason)
{
    // Encoded once and copied for each row, so one row's damage cannot reach the next.
    const Bytes good = Encode(BusyImage());
    const int block2 = 418 + 466;   // seat 2's block
    // The first drop record is 418 + 3728 = 4146, and the last of the 80 is drops + 79.
    const int drops = 418 + 8 * 466;
    // The reason is a part of the expected error text. An empty one matches any text, even none,
    // as is needed when the header check refuses the bytes and the decoder is not called.
    struct Row {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    // Rows that cut or lengthen the file test its size against its own counts: 1975 drops need 79
    // records, but the bytes hold 80, so the file goes on after its end. The other rows mostly put
    // one value just outside its range. The NaN is written as raw bits, and INT64_MAX is there
    // because a value must be checked before it is narrowed to 32 bits.
    const std::vector<Row> rows = {
        {"cut inside record 1", [](Bytes& b) { b.resize(100); }, ""},
        {"cut inside record 2", [](Bytes& b) { b.resize(300); }, "whole number of records"},
        {"cut after the header", [](Bytes& b) { b.resize(256); }, "truncated"},
        {"cut in the statistics", [](Bytes& b) { b.resize(200 * 256); }, "before record 201"},
        {"cut in a player block", [](Bytes& b) { b.resize(1000 * 256); }, "before record 1001"},
        {"cut in the check drops", [&](Bytes& b) { b.resize((drops + 40) * 256); }, "truncated"},
        {"a record too many", [](Bytes& b) { Put<std::int32_t>(b, 5, 19, 1975); }, "goes on after"},
        {"huge", [](Bytes& b) { b.resize(5000 * 256, 0); }, "larger than any game file"},
        {"player count 9", [](Bytes& b) { Put<std::int32_t>(b, 5, 0, 9); }, "number of players"},
        {"player count -1", [](Bytes& b) { Put<std::int32_t>(b, 5, 0, -1); }, "number of players"},
        {"more players than blocks", [](Bytes& b) { Put<std::int32_t>(b, 5, 0, 8); Put<std::int32_t>(b, 5, 19, 1900); }, ""},
        {"current player 9", [](Bytes& b) { Put<std::int32_t>(b, 5, 1, 9); }, "current player"},
        {"shooter -1", [](Bytes& b) { Put<std::int32_t>(b, 5, 2, -1); }, "shooter"},
        {"point 7", [](Bytes& b) { Put<std::int32_t>(b, 5, 5, 7); }, "not a point number (7)"},
        {"point 11", [](Bytes& b) { Put<std::int32_t>(b, 5, 6, 11); }, "point before the roll"},
        {"die 7", [](Bytes& b) { Put<std::int32_t>(b, 5, 8, 7); }, "die 1"},
        {"die -1", [](Bytes& b) { Put<std::int32_t>(b, 5, 9, -1); }, "die 2"},
        {"rotation 360", [](Bytes& b) { Put<std::int32_t>(b, 5, 15, 360); }, "rotation"},
        {"table size 400", [](Bytes& b) { Put<std::int32_t>(b, 5, 18, 400); }, "table size"},
        {"table size 6000", [](Bytes& b) { Put<std::int32_t>(b, 5, 18, 6000); }, "table size"},
        {"check drops 2001", [](Bytes& b) { Put<std::int32_t>(b, 5, 19, 2001); }, "number of check drops"},
        {"check drops -5", [](Bytes& b) { Put<std::int32_t>(b, 5, 19, -5); }, "number of check drops"},
        {"player mask beyond seats", [](Bytes& b) { Put<std::int32_t>(b, 5, 22, 1024); }, "Summary players"},
        {"window state 3", [](Bytes& b) { Put<float>(b, 2, 0, 3.0f); }, "main window's state"},
        {"window place NaN", [](Bytes& b) { Put<std::uint32_t>(b, 3, 1, 0x7FC00000u); }, "not a number"},
        {"window size 1e30", [](Bytes& b) { Put<float>(b, 2, 4, 1e30f); }, "main window's size"},
        {"generator 8", [](Bytes& b) { PutMoneyInt(b, 10, 25, 8); }, "random number generator"},
        {"generator beyond 32 bits", [](Bytes& b) { Put<std::int64_t>(b, 10, 25, INT64_MAX); }, "random number generator"},
        {"Configure page 10", [](Bytes& b) { PutMoneyInt(b, 10, 0, 10); }, "Configure page"},
        {"check design 8", [](Bytes& b) { PutMoneyInt(b, 10, 2, 8); }, "check design"},
        {"negative sound choice", [](Bytes& b) { PutMoneyInt(b, 10, 9, -1); }, "dice sound"},
        {"rolls out of 0", [](Bytes& b) { Put<std::int64_t>(b, 10, 30, 0); }, "rolls out of"},
        {"negative minimum", [](Bytes& b) { Put<std::int64_t>(b, 11, 0, -1); }, "table minimum"},
        {"barred number 7", [](Bytes& b) { PutMoneyInt(b, 11, 9, 7); }, "barred number"},
        {"payoff denominator 0", [](Bytes& b) { Put<std::int64_t>(b, 13 + 6, 12, 0); }, "zero denominator"},
        {"colour beyond RGB", [](Bytes& b) { Put<std::int32_t>(b, 28, 3, 0x1000000); }, "layout colour"},
        {"texture 9", [](Bytes& b) { Put<std::int32_t>(b, 29, 0, 9); }, "texture"},
        {"come-out default 5", [](Bytes& b) { Put<std::int16_t>(b, 30, 7, 5); }, "come-out working"},
        {"negative roll count", [](Bytes& b) { Put<std::int32_t>(b, 40, 3, -1); }, "roll event count"},
        {"period 5", [](Bytes& b) { Put<std::int32_t>(b, 411, 7, 5); }, "Roll Totals period"},
        {"summary period -1", [](Bytes& b) { Put<std::int32_t>(b, 411, 15, -1); }, "Summary period"},
        {"prop area 4", [](Bytes& b) { Put<std::int32_t>(b, 413, 5, 4); }, "centre prop"},
        {"graph points 600", [](Bytes& b) { Put<std::int32_t>(b, 413, 24, 600); }, "bankroll graph"},
        {"throttle 13", [](Bytes& b) { Put<std::int32_t>(b, 413, 34, 13); }, "throttle"},
        {"dice roll mode 3", [](Bytes& b) { Put<std::int32_t>(b, 413, 15, 3); }, "dice roll file mode"},
        {"highlight colour 8", [](Bytes& b) { Put<std::int32_t>(b, 413, 37, 8); }, "dice roll highlight colour"},
        {"highlight colour -1", [](Bytes& b) { Put<std::int32_t>(b, 413, 37, -1); }, "dice roll highlight colour"},
        {"block seat 0", [](Bytes& b) { PutMoneyInt(b, 418, 0, 0); }, "player block's seat"},
        {"block seat 9", [](Bytes& b) { PutMoneyInt(b, 418, 0, 9); }, "player block's seat"},
        {"blocks out of order", [&](Bytes& b) { PutMoneyInt(b, block2, 0, 1); }, "ascending seat order"},
        {"empty player name", [](Bytes& b) { std::memset(b.data() + At(419, 0, 1), ' ', 200); }, "has no name"},
        {"rail spot 99", [](Bytes& b) { PutMoneyInt(b, 418, 6, 99); }, "rail spot"},
        {"rail spot 200", [&](Bytes& b) { PutMoneyInt(b, block2, 9, 200); }, "rail spot"},
        {"bankroll option 3", [](Bytes& b) { PutMoneyInt(b, 418 + 5, 1, 3); }, "bankroll option"},
        {"winning rule 8", [](Bytes& b) { PutMoneyInt(b, 418 + 5, 11, 8); }, "winning-bet rule"},
        {"working state 3", [](Bytes& b) { Put<std::int16_t>(b, 418 + 39, 43, 3); }, "working state"},
        {"drop seat 0", [&](Bytes& b) { Put<std::int16_t>(b, drops, 0, 0); }, "check drop's seat"},
        {"drop bet 201", [&](Bytes& b) { Put<std::int16_t>(b, drops + 3, 6, 201); }, "check drop's bet"},
        {"drop check 7", [&](Bytes& b) { Put<std::int16_t>(b, drops + 79, 2, 7); }, "check drop's check"},
    };
    for (const Row& row : rows) {
        Bytes bad = good;
        row.damage(bad);
        GameFileImage image = PlainImage();
        std::string error;
        // The decoder runs only after a good header, as the && below stops otherwise. Being
        // refused at either step counts.
        bool header = CheckGameFileHeader(bad) == GameFileHeaderCheck::Good;
        EXPECT_FALSE(header && DecodeGameFile(bad, image, error)) << row.name;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
    }
}

// Three answers are told apart: the exact signature is Good, another Kolvarin file or format is
// OtherVersion, and anything else is NotKolvarin. An empty file must get its answer without a byte
// being read.
TEST(GameFileDamaged, HeaderVariants)
{
    Bytes good = Encode(PlainImage());
    EXPECT_EQ(CheckGameFileHeader(good), GameFileHeaderCheck::Good);
    Bytes other = good;
    std::memcpy(other.data(), "Kolvarin Pro Game File, Data Format 0.9 ", 40);
    EXPECT_EQ(CheckGameFileHeader(other), GameFileHeaderCheck::OtherVersion);
    Bytes probability = good;
    std::memcpy(probability.data(), "Kolvarin Probability File, Data Format 4.6", 42);
    EXPECT_EQ(CheckGameFileHeader(probability), GameFileHeaderCheck::OtherVersion);
    Bytes foreign = good;
    std::memcpy(foreign.data(), "kolvarin pro game file, data format 1.0f", 40);   // the test is case-sensitive
    EXPECT_EQ(CheckGameFileHeader(foreign), GameFileHeaderCheck::NotKolvarin);
    EXPECT_EQ(CheckGameFileHeader(Bytes{}), GameFileHeaderCheck::NotKolvarin);
    // These 41 bytes hold the whole signature but not the whole 256-byte record, so a matching
    // text alone is not enough for Good.
    Bytes shortHeader(good.begin(), good.begin() + 41);
    EXPECT_EQ(CheckGameFileHeader(shortHeader), GameFileHeaderCheck::OtherVersion);
}

TEST(GameFileDamaged, RandomBytesNeverDecode)
{
    // The seed is fixed, and the standard defines what mt19937 yields, so a failing trial number
    // can be run again with the same bytes.
    std::mt19937 random(20261219);
    const Bytes good = Encode(BusyImage());
    for (int trial = 0; trial < 200; ++trial) {
        // Odd trials give whole records. Even ones give a quarter of that, a multiple of 64 bytes,
        // so the file may end inside a record.
        Bytes bytes(static_cast<std::size_t>(random() % 4000) * 256 / (trial % 2 ? 1 : 4));
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        // Noise would hardly ever get past the header check, so every third trial with enough
        // bytes gets a good first record. Those are the trials that bring the decoder to random
        // fields and counts.
        if (trial % 3 == 0 && bytes.size() >= 256) std::memcpy(bytes.data(), good.data(), 256);
        GameFileImage image = PlainImage();
        std::string error;
        if (CheckGameFileHeader(bytes) != GameFileHeaderCheck::Good) continue;
        EXPECT_FALSE(DecodeGameFile(bytes, image, error)) << trial;
        EXPECT_FALSE(error.empty());
    }
    // Scattered byte flips in a good file either decode or are refused; they never crash.
    for (int trial = 0; trial < 100; ++trial) {
        // Up to 20 bytes change, as a place can be drawn twice or get the value it had. Most of
        // the file stays valid, so the decoder gets further than it does with noise.
        Bytes bytes = good;
        for (int k = 0; k < 20; ++k) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        GameFileImage image = PlainImage();
        std::string error;
        // The header check is left out here, so the decoder also meets flips in the first record.
        // Either result is accepted, but a refusal must come with a reason.
        if (!DecodeGameFile(bytes, image, error)) {
            EXPECT_FALSE(error.empty());
        }
    }
}
