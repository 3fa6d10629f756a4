// Every reader and writer of numbers in the engine under the C locale and under a decimal-comma
// locale (de_DE.UTF-8, set in the C library and as the C++ global locale, as the window system
// or a library may set it): amounts keep '.' as their decimal point and ',' as digit grouping
// whatever the process runs under.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "autobet/compiler/CompilerCommon.h"
#include "autobet/runtime/Operators.h"
#include "autobet/runtime/RuntimeTestSupport.h"
#include "autoplay/HotKeys.h"
#include "config/pages/BetsPageRules.h"
#include "core/Amounts.h"
#include "core/MessageBox.h"
#include "core/NumberFormat.h"
#include "core/RecordFile.h"
#include "dice/ProbabilityEdit.h"
#include "game/AutoPlaySettings.h"
#include "game/Seats.h"
#include "logs/SessionsAnalysis.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "rules/RulesState.h"
#include "rules/SettledBets.h"
#include "stats/RollFrequencies.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

// A double as the shortest text that reads back as it ('.' always: to_chars knows no locale).
std::string Shown(double value)
{
    // Holds the shortest form of a double with room to spare. to_chars writes no terminator, so
    // the string must be cut at the pointer it returns.
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// Money prints as its raw count of ten-thousandths, so 0.75 shows as 7500. An amount that lost its
// fraction to a wrong decimal point therefore differs plainly in the text.
std::string Shown(Money value) { return std::to_string(value); }

// One reader or writer under test. Observed is a function rather than a finished text because it
// must run after the locale is set and the state is fresh, not while the table is being built.
struct NumberCase {
    const char* Name;
    std::function<std::string()> Observed;
    const char* Expected;
};

// Runs one table of rows twice, once under each locale. It derives from RuntimeTest because some
// rows compile and run a script, and because that fixture's SetUp is called again between rows.
class DecimalCommaLocaleEngine : public RuntimeTest {
protected:
    // Every row, with fresh state, under the locale; the expected texts are the same under every
    // locale.
    void RunRowsUnder(const char* locale, bool decimalComma)
    {
        SCOPED_TRACE(locale);
        // This object lives until the method returns, so the probe below and every row run inside
        // its scope.
        ProcessLocale under(locale);
        ASSERT_TRUE(under.Ok) << LocaleMissingText(locale);
        // Proves that the locale has really taken hold in the C library. Without this probe the
        // rows could all pass under a locale that never switched to the comma. The ASSERT leaves
        // only this method, so the caller still goes on to its next locale.
        ASSERT_EQ(CLibraryWritesTwoAndAHalf(), decimalComma ? "2,5" : "2.5") << "the C library does not run under " << locale;
        for (const NumberCase& c : Cases()) {
            // Rows write to globals such as Game.Bankroll and Rules.SettleAmounts, so each must
            // start afresh. The framework calls SetUp only once per test, hence the explicit call.
            RuntimeTest::SetUp();
            // A standard exception in one row becomes a failure with that row's name, and the rows
            // after it still run.
            try {
                EXPECT_EQ(c.Observed(), c.Expected) << c.Name << " under " << locale;
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.Name << " under " << locale << " threw " << e.what();
            }
        }
    }

    std::vector<NumberCase> Cases()
    {
        // The two text readers treat a comma differently. LeadingNumber stops at it, so "1,234.5"
        // gives 1, while ConvertToCurrency skips it as grouping, so "12,5" is 125 dollars, or
        // 1250000 units. A reader that followed the comma locale would give 12.5 dollars, or
        // 125000.
        return {
            // --- Readers ---------------------------------------------------------------------
            {"LeadingNumber of 0.75", [] { return Shown(LeadingNumber("0.75")); }, "0.75"},
            {"LeadingNumber of an exponent and a tail", [] { return Shown(LeadingNumber(" -1.5e2 xyz")); }, "-150"},
            {"LeadingNumber of a grouped amount (',' ends the number)", [] { return Shown(LeadingNumber("1,234.5")); }, "1"},
            {"ConvertToCurrency of 0.75", [] { return Shown(ConvertToCurrency("0.75")); }, "7500"},
            {"ConvertToCurrency of 1,234.50", [] { return Shown(ConvertToCurrency("1,234.50")); }, "12345000"},
            {"ConvertToCurrency of a typed 12,5 (',' groups digits)", [] { return Shown(ConvertToCurrency("12,5")); }, "1250000"},
            {"ConvertToCurrency of .5e1", [] { return Shown(ConvertToCurrency(".5e1")); }, "50000"},
            {"the sign colour of .5", [] { return Shown(static_cast<Money>(ColorTextBySign(".5"))); }, "255"},
            {"a money box's two amounts",
             [] {
                 // The first text ends up in Game.AmountArg and the second in MessageInputAmount2:
                 // 2.5 x 10,000 = 25000 and 0.25 x 10,000 = 2500.
                 CloseMessageBoxWith("2.5", "0.25", 0);
                 return Shown(Game.AmountArg) + " " + Shown(Messages.MessageInputAmount2);
             },
             "25000 2500"},
            {"a buy-in of 0.75",
             [this] {
                 // The answers are queued before the call and used up in this order: the
                 // confirmation, the name, then the buy-in.
                 ScriptedMessageBox boxes;
                 boxes.Answer(AnswerYes);
                 boxes.Answer(AnswerOk, "Eve");
                 boxes.Answer(AnswerOk, "0.75");
                 Game.CurrentPlayer = 6;
                 // A refusal is returned as text, so it shows up as the observed value instead of
                 // a misleading bankroll.
                 if (!AddPlayerAtSeat(6)) return std::string("not seated");
                 return Shown(Game.Bankroll[6]);
             },
             "7500"},
            {"an Auto-Play amount box", [] { return Shown(AmountOfText("12.5")); }, "125000"},
            {"a probability entry", [] { return Shown(ReadProbabilityEntry("2.5")); }, "2.5"},
            {"a vig rate in percent", [] { return Shown(VigRateOfText("2.5")); }, "250"},
            {"the Sessions analysis boxes",
             [] {
                 TempFolder folder("decimal-comma-sessions");
                 const std::string path = folder.Slashed() + "eve.slg";
                 // Nets of 2 and 4 dollars give a mean of 3 and a standard deviation of 1, which
                 // keeps the expected box texts easy to work out.
                 for (Money net : {Dollars(2), Dollars(4)}) {
                     SessionRecord r{};
                     r[SessionStatNet] = net;
                     if (AppendSessionRecord(path, r) != SessionsLogWrite::Written) return std::string("not written");
                 }
                 SessionsAnalysisInput in;
                 in.Path = path;
                 in.Statistic = SessionStatNet;
                 SessionsRangeBoxes boxes;
                 // Each bound has one box filled in and one blank, and the analysis fills the
                 // blank one. The value 2.5 is (2.5 - 3) / 1 = -0.5 deviations, and 0.5 deviations
                 // is 3 + 0.5 x 1 = 3.5.
                 boxes.Value = {"2.5", ""};
                 boxes.Deviations = {"", "0.5"};
                 SessionsAnalysis result;
                 AnalyseSessionsLog(in, boxes, result);
                 return boxes.Value[0] + " " + boxes.Deviations[0] + " " + boxes.Value[1] + " " + boxes.Deviations[1];
             },
             "2.5 -0.5 3.5 0.5"},
            {"the Winner dialog's amounts",
             [] {
                 SettleDialogState& d = Rules.SettleDialog;
                 d.Seat = 1;
                 Rules.SettlingSlot = 33;   // Place 6, with nothing on it
                 // The first text lands in row 0 of seat 1's settle amounts and the second in row
                 // 1, as 125000 and 7500.
                 d.ModifyAmount5Text = "12.5";
                 d.ModifyAmount6Text = "0.75";
                 Rules.NetPayoff = Dollars(5);
                 AnswerSettleDialog(0);
                 return Shown(Rules.SettleAmounts[SettleRowIndex(1, 0)]) + " " +
                        Shown(Rules.SettleAmounts[SettleRowIndex(1, 1)]);
             },
             "125000 7500"},
            {"a hot-key file's count of 1.5 rows",
             [] {
                 std::vector<HotKeyRow> rows = {{"A", "/a.bet", "a"}, {"B", "/b.bet", "b"}, {"C", "/c.bet", "c"}};
                 std::vector<std::uint8_t> bytes;
                 std::string error;
                 if (!EncodeHotKeyFile(rows, {}, bytes, error)) return error;
                 const std::string count = "1.5";
                 // Blanks out the 100-byte count field at offsets 101 to 200 before "1.5" is
                 // copied to its start, so no digit of the encoded count 3 remains behind it.
                 std::fill(bytes.begin() + 101, bytes.begin() + 201, static_cast<std::uint8_t>(' '));
                 std::copy(count.begin(), count.end(), bytes.begin() + 101);
                 // Emptied so that the size reported below can come only from decoding. The count
                 // 1.5 yields 2 rows; a reader that stopped at the point would yield 1.
                 rows.clear();
                 if (!DecodeHotKeyFile(bytes, rows, error)) return error;
                 return std::to_string(rows.size());
             },
             "2"},
            // --- Messages of refused files ------------------------------------------------------
            {"a game file's single beyond its range",
             [] {
                 std::vector<std::uint8_t> record(RecordBytes, 0);
                 const auto bits = std::bit_cast<std::uint32_t>(2.5e9F);
                 // Stores the single lowest byte first, whatever the byte order of the machine.
                 // The value 2.5e9 is exact as a float, so the message can show it with six zero
                 // decimals.
                 for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
                 RecordReader reader(record);
                 reader.Begin(RecordKind::Single);
                 std::int32_t value = 0;
                 reader.SingleInt(0, value, 0, 10, "the size");
                 return reader.Error();
             },
             "record 1: the size is out of range (2500000000.000000)"},
            {"a game file's amount beyond its range",
             [] {
                 std::vector<std::uint8_t> record(RecordBytes, 0);
                 // 25000 is 97 x 256 + 168, written low byte first. It stands for 2.50, beyond the
                 // limit of 1 passed below, and the message shows it in dollars, not in raw units.
                 record[0] = 25000 & 0xFF;
                 record[1] = 25000 >> 8;
                 RecordReader reader(record);
                 reader.Begin(RecordKind::Money);
                 double value = 0;
                 reader.MoneyDouble(0, value, 0, 1, "the rate");
                 return reader.Error();
             },
             "record 1: the rate is out of range (2.500000)"},
            {"a script's number", [] { return Shown(ReadNumber("12.5").value_or(-1)); }, "12.5"},
            {"a script's val()", [this] { return ScriptBankroll("val(\"12.5\")"); }, "12.5"},
            {"a script's number written as text and read back", [this] { return ScriptBankroll("str$(12.5)"); }, "12.5"},
            {"a script's text of a number read as a number", [this] { return ScriptBankroll("\"0.75\""); }, "0.75"},
            // --- Writers ---------------------------------------------------------------------
            {"the general form of a double", [] { return GeneralNumber(2.5); }, "2.5"},
            {"the general form of a single", [] { return GeneralNumber(2.78F); }, "2.78"},
            {"the general form of a large double", [] { return GeneralNumber(1.5e20); }, "1.5e+20"},
            {"a printed number", [] { return PrintedNumber(-2.5) + "|" + PrintedNumber(0.125); }, "-2.5 | 0.125 "},
            {"a pattern", [] { return FormatNumber(1234.5, "#,0.00;-#,0.00;0"); }, "1,234.50"},
            {"a pattern's percent", [] { return FormatNumber(0.025, "#,0.0#%;-#,#%;0%"); }, "2.5%"},
            {"a value too large for a pattern", [] { return FormatNumber(2.5e30, "#,0.00"); }, "2.5e+30"},
            {"the standard form", [] { return FormatStandard(1234.5); }, "1,234.50"},
            {"Money in a pattern", [] { return FormatMoney(Dollars(12) + 5000, "#,0.####;-#,0.####;0"); }, "12.5"},
            {"Money in general form", [] { return GeneralMoney(Dollars(18) + 7500); }, "18.75"},
            {"Money with commas", [] { return FormatNumberWithCommas(Dollars(1234) + 5000); }, "1,234.50"},
            {"Money as plain text", [] { return PlainMoneyText(-2500); }, "-0.25"},
            {"Roll Frequencies' expected percent", [] { return ProbablePercentText(2, false); }, "2.78"},
            {"a script's number as text", [] { return NumberText(0.75); }, "0.75"},
            {"a script's number as the compiler writes it", [] { return FormatGeneralNumber(12.5); }, "12.5"},
        };
    }

    // Seat 3's bankroll after "bankroll = expression" (settable before the session's first roll).
    std::string ScriptBankroll(const std::string& expression)
    {
        Run({"bankroll = " + expression});
        // The cast comes before the division; dividing whole numbers would drop the very fraction
        // these rows check.
        return Shown(static_cast<double>(Game.Bankroll[3]) / MoneyScale);
    }
};

TEST_F(DecimalCommaLocaleEngine, EveryReaderAndWriterOfNumbersKeepsThePoint)
{
    // The C locale is the baseline: a row that fails in both runs is wrong in itself, while one
    // that fails only in the second depends on the locale.
    RunRowsUnder("C", false);
    RunRowsUnder(DecimalCommaLocaleName, true);
}

}  // namespace
