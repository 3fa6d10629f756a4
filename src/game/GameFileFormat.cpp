/*
 * Translates a whole game image to and from the fixed-size records of a game file. One template
 * walks the records in file order over either a writer or a reader, so both directions share a
 * single list of slots, ranges and order, and the branches on Io::Reading add the checks and
 * repairs. The fixed part goes first because it holds the player count and the drop count, which
 * decide how many player blocks and drop records follow. Decoding then converts old graph roll
 * numbers, empties the vacant seats and checks the values as a whole. The flag census runs the
 * same walk with a writer that notes positions.
 */
#include "game/GameFileFormat.h"

#include <algorithm>

#include "core/RecordFile.h"
#include "game/RollCycle.h"
#include "rules/RulesState.h"

namespace {

// Serves as an upper limit that excludes no positive 32-bit value. Paired with a lower limit of 0
// it makes a count or a choice non-negative without capping it.
constexpr std::int64_t AnyLong = INT32_MAX;
// At 1440 units to the inch this is roughly 6,900 inches either way, so a window on a far monitor
// still passes while a garbage coordinate is refused.
constexpr std::int64_t WindowUnits = 10'000'000;   // far beyond any screen, in 1/1440 inch
constexpr std::int64_t PanelPixels = 1'000'000;
constexpr std::int64_t RgbMax = 0xFFFFFF;
// Nine bits, one for each seat index 0..8, so the largest mask is 511. A mask with bit 9 or higher
// set names a seat that does not exist.
constexpr std::int64_t SeatMask = 0x1FF;           // bits 2^0 .. 2^8

// Zero stands for no point being set; the other six are the numbers a come-out roll can establish.
bool IsPointValue(std::int32_t v) { return v == 0 || v == 4 || v == 5 || v == 6 || v == 8 || v == 9 || v == 10; }

// A settle row's unit as the file holds it: a whole amount of its code 0..6. The program's
// files of before kept the percent that a seat's script chose for a same-bet row of its
// Auto-Play rules (rows 4 and 5) as the raw value 1, which no other writer ever stored; it
// is read as the percent it stood for. Any other value, a part of a unit included, is dollars.
Money SettleUnitsOfFile(Money held, int row)
{
    // This test has to come before the general one: a raw 1 is not a multiple of MoneyScale, so
    // the line below would turn it into dollars. In rows 4 and 5 it becomes percent; in row 2 the
    // same raw 1 ends as dollars.
    if (held == 1 && (row == 4 || row == 5)) return SettleUnitsOfCode(SettleUnitPercent);
    // Three conditions make a code: not negative, not above the last unit's amount, and a whole
    // multiple of MoneyScale. With a scale of 10,000 a held 30,000 is kept as it is, while 35,000
    // lies between two codes and falls back to dollars.
    const bool code = held >= 0 && held <= SettleUnitsOfCode(SettleUnitLastCheck) && held % MoneyScale == 0;
    return code ? held : SettleUnitsOfCode(SettleUnitDollars);
}

// Everything below runs in the order of the file, over a RecordWriter or a RecordReader.
template <class Io>
struct GameFileTransfer {
    // Both are references, so the transfer object owns nothing and must not outlive the stream or
    // the image it was built on. Reading stores straight into the image, field by field.
    Io& io;
    GameFileImage& g;

    // The range 0..10 stops wild values, but it still lets 1, 2, 3 and 7 through, so reading adds
    // the exact test. A stored 7 passes the first check and is refused by the second. The Ok()
    // guard skips that test when the reader has already failed.
    void Point(int slot, std::int32_t& v, const char* what)
    {
        io.Long(slot, v, 0, 10, what);
        if constexpr (Io::Reading)
            if (io.Ok() && !IsPointValue(v)) io.Fail(std::string(what) + " is not a point number (" + std::to_string(v) + ")");
    }

    // Every flag of the file goes through one of these: read, any value but 0 counts as set
    // and is kept as -1; the census (ListGameFileFlags) notes where it lies.
    template <class T>
    void Flagged(int slot, T& v, FlagSlotForm form, const char* name)
    {
        // Older or foreign values such as 1 become FlagOn here, so later code can compare flags
        // with one value. Writing leaves the value as the image has it.
        if constexpr (Io::Reading) v = v != 0 ? FlagOn : FlagOff;
        // The requires test is settled at compile time: a stream without a NoteFlag member gets no
        // call at all. That lets the census reuse the whole walk without the plain writer or
        // reader knowing about it.
        if constexpr (requires { io.NoteFlag(slot, form, name); }) io.NoteFlag(slot, form, name);
    }
    void FlagLong(int slot, std::int32_t& v, const char* name)
    {
        io.Long(slot, v);
        Flagged(slot, v, FlagSlotForm::Long, name);
    }
    void FlagMoney(int slot, std::int32_t& v, const char* name)
    {
        io.MoneyInt(slot, v);
        Flagged(slot, v, FlagSlotForm::WholeMoney, name);
    }

    // Takes three consecutive slots, or five when the window can be resized: open flag, top, left,
    // then height and width. For an unsized window the next two slots are simply not touched, so a
    // window at slot 10 and the next at 15 keep the same spacing either way.
    void Window(int first, WindowPlace& w, bool sized, const char* what)
    {
        io.SingleInt(first, w.Open, -AnyLong, AnyLong, what);
        Flagged(first, w.Open, FlagSlotForm::Single, what);
        io.SingleInt(first + 1, w.Top, -WindowUnits, WindowUnits, what);
        io.SingleInt(first + 2, w.Left, -WindowUnits, WindowUnits, what);
        if (sized) {
            io.SingleInt(first + 3, w.Height, 0, WindowUnits, what);
            io.SingleInt(first + 4, w.Width, 0, WindowUnits, what);
        }
    }

    void Header()
    {
        io.Begin(RecordKind::Path);
        // Reading steps into the header record without comparing its text. That comparison is
        // CheckGameFileHeader's work, and a caller that wants a foreign file recognised has to ask
        // for it separately.
        if constexpr (!Io::Reading) io.PathOnly(GameFileHeader);
    }

    // Fills three records: the main window with the game windows and status panels, the remaining
    // windows with the file dialog, and the saved table views. The slot numbers are the file
    // format itself; moving one would make existing files load one window's place into another.
    void Windows()
    {
        MainWindowLayout& m = g.MainWindow;
        io.Begin(RecordKind::Single);
        io.SingleInt(0, m.WindowState, 0, 2, "the main window's state");
        io.SingleInt(1, m.Top, -WindowUnits, WindowUnits, "the main window's place");
        io.SingleInt(2, m.Left, -WindowUnits, WindowUnits, "the main window's place");
        io.SingleInt(3, m.Height, 0, WindowUnits, "the main window's size");
        io.SingleInt(4, m.Width, 0, WindowUnits, "the main window's size");
        Window(5, g.DiceRollFilesWindow, true, "the Dice Roll Files window's place");
        Window(10, g.AutoPlayWindow, false, "the Auto-Play window's place");
        Window(15, g.AutoBetWindow, true, "the Auto-Bet window's place");
        Window(20, g.DicePadWindow, true, "the dice pad's place");
        // Seats count from 1, so the left edges land in slots 30..37 and the top edges in 38..45.
        // Seat 3, for example, uses 32 and 40.
        for (int s = 1; s <= PlayerSeatCount; ++s) {
            io.SingleInt(29 + s, m.StatusLeft[s], -PanelPixels, PanelPixels, "a status panel's place");
            io.SingleInt(37 + s, m.StatusTop[s], -PanelPixels, PanelPixels, "a status panel's place");
        }

        io.Begin(RecordKind::Single);
        Window(0, g.SessionsWindow, true, "the Sessions window's place");
        Window(5, g.EventsLogWindow, true, "the Events Log window's place");
        Window(10, g.SummaryWindow, false, "the Summary window's place");
        Window(15, g.BankrollWindow, true, "the Bankroll window's place");
        Window(20, g.RollTotalsWindow, true, "the Roll Totals window's place");
        Window(25, g.RollFreqsWindow, false, "the Roll Frequencies window's place");
        Window(30, g.BetResultsWindow, false, "the Bet Results window's place");
        Window(35, g.BetTrendsWindow, true, "the Bet Trends window's place");
        Window(40, g.CheckStacksWindow, true, "the CheckStacks window's place");
        Window(45, g.HandsWindow, false, "the Hands window's place");
        Window(50, g.HotKeysWindow, false, "the Hot-Keys window's place");
        io.SingleInt(55, g.FileDialog.Top, -WindowUnits, WindowUnits, "the file dialog's place");
        io.SingleInt(56, g.FileDialog.Left, -WindowUnits, WindowUnits, "the file dialog's place");
        io.SingleInt(57, g.FileDialog.Height, 0, WindowUnits, "the file dialog's size");
        io.SingleInt(58, g.FileDialog.Width, 0, WindowUnits, "the file dialog's size");
        Window(59, g.MoveWindow, false, "the Table palette's place");

        io.Begin(RecordKind::Long);
        // Four slots to a view, so view 2 occupies 8..11. Size 0 is accepted here, as it is for
        // the live table.
        for (int v = 0; v < SavedViewCount; ++v) {
            SavedTableView& view = g.SavedTableViews[v];
            io.Long(4 * v, view.TableSize, 0, 5000, "a saved view's table size");
            io.Long(4 * v + 1, view.RotationAngle, 0, 359, "a saved view's rotation");
            io.Long(4 * v + 2, view.OriginX, -WindowUnits, WindowUnits, "a saved view's origin");
            io.Long(4 * v + 3, view.OriginY, -WindowUnits, WindowUnits, "a saved view's origin");
        }
    }

    // Holds one record of whole-table values. PlayerCount and CheckDropCount matter beyond their
    // own fields: decoding uses them to know how many player blocks and check drops to read later,
    // so their range checks also bound those loops. Slots 10 and 11 are left unused and must stay
    // so for the following slots to keep their places.
    void TableState()
    {
        io.Begin(RecordKind::Long);
        // EncodeGameFile sets this from the player names just before the walk, so the count agrees
        // with the number of blocks written.
        io.Long(0, g.PlayerCount, 0, PlayerSeatCount, "the number of players");
        io.Long(1, g.CurrentPlayer, 0, 8, "the current player's seat");
        io.Long(2, g.Shooter, 0, 8, "the shooter's seat");
        io.Long(3, g.LastShooter, 0, 8, "the last shooter's seat");
        io.Long(4, g.OriginalShooter, 0, 8, "the original shooter's seat");
        Point(5, g.Point, "the point");
        Point(6, g.PointBeforeRoll, "the point before the roll");
        Point(7, g.PointBeforePreviousRoll, "the point before the previous roll");
        io.Long(8, g.Die1, 0, 6, "die 1");
        io.Long(9, g.Die2, 0, 6, "die 2");
        io.Long(12, g.FirePointsMade, 0, 63, "the Fire points made");   // one bit per point 4..10
        io.Long(13, g.RngSeed);
        io.Long(14, g.PreviousRngSeed);
        io.Long(15, g.RotationAngle, 0, 359, "the table's rotation");
        io.Long(16, g.LayoutOriginX, -WindowUnits, WindowUnits, "the table's origin");
        io.Long(17, g.LayoutOriginY, -WindowUnits, WindowUnits, "the table's origin");
        io.Long(18, g.TableSize, 0, 5000, "the table size");
        // Two ranges are legal, 0 alone and 500..5000, and the limits given above cover just the
        // outer one. A size of 300 gets past the slot check and is refused here.
        if constexpr (Io::Reading)
            if (io.Ok() && g.TableSize != 0 && g.TableSize < 500) io.Fail("the table size is out of range (" + std::to_string(g.TableSize) + ")");
        io.Long(19, g.CheckDropCount, 0, CheckDropLimit, "the number of check drops");
        std::int32_t reserved = 0;   // written 0, never read
        if constexpr (!Io::Reading) io.Long(20, reserved);
        io.Long(21, g.AutoPlayPlayerMask, 0, SeatMask, "the Auto-Play players");
        io.Long(22, g.SummaryPlayerMask, 0, SeatMask, "the Summary players");
        io.Long(23, g.BetResultsPlayerMask, 0, SeatMask, "the Bet Results players");
        io.Long(24, g.CheckStacksPlayer, 0, 8, "the CheckStacks player");
        io.Long(25, g.BankrollTabSeat, 0, 8, "the Bankroll page's seat");
        io.Long(26, g.BankrollGraphPlayer, 0, 8, "the bankroll graph's player");
        io.Long(27, g.AutoBetEditorPlayer, 0, 8, "the Auto-Bet editor's player");
        io.Long(28, g.SessionsLogPlayer, 0, 8, "the Sessions Log player");
        io.Long(29, g.HandsPlayerMask, 0, SeatMask, "the Hands players");
        io.Long(30, g.BetTrendsPlayer, 0, 8, "the Bet Trends player");
        io.Long(31, g.AllSmallTallHits, 0, AnyLong, "the All Small/All Tall hits");
        io.Long(32, g.RollsWithoutSeven, 0, AnyLong, "the rolls without a seven");
    }

    // Three files named by the game come first, each in a path record of its own together with its
    // date, followed by one record of Events Log options. Nothing is opened or looked up at this
    // stage.
    void Files()
    {
        io.Begin(RecordKind::Path);
        io.Path(g.DiceRollFilePath, g.DiceRollFileDate, "The dice roll file");
        io.Begin(RecordKind::Path);
        io.Path(g.ProbabilityFilePath, g.ProbabilityFileDate, "The probability file");
        io.Begin(RecordKind::Path);
        io.Path(g.EventsLogPath, g.EventsLogDate, "The Events Log");

        io.Begin(RecordKind::Long);
        FlagLong(0, g.EventsLogOn, "EventsLogOn");
        FlagLong(1, g.ClearEventsLogOnNewSession, "ClearEventsLogOnNewSession");
        FlagLong(2, g.KeepLatestRollOnTop, "KeepLatestRollOnTop");
        io.Long(3, g.EventsLogFontSize);
        FlagLong(4, g.EventsLogFontBold, "EventsLogFontBold");
        FlagLong(5, g.EventsLogFontItalic, "EventsLogFontItalic");
        FlagLong(6, g.RecordBetsWon, "RecordBetsWon");
        FlagLong(7, g.RecordBetsLost, "RecordBetsLost");
        FlagLong(8, g.RecordBetChanges, "RecordBetChanges");
        FlagLong(9, g.RecordCheckStackChanges, "RecordCheckStackChanges");
        FlagLong(10, g.RecordPassesMisses, "RecordPassesMisses");
        FlagLong(11, g.RecordShooterChanges, "RecordShooterChanges");
        FlagLong(12, g.RecordBankrollChanges, "RecordBankrollChanges");
        FlagLong(13, g.RecordRolls, "RecordRolls");
        // The font size was read without limits, so its range is tested here, after the flags
        // behind it have been read. Zero is allowed, 400 is the largest.
        if constexpr (Io::Reading)
            if (io.Ok() && (g.EventsLogFontSize < 0 || g.EventsLogFontSize > 400))
                io.Fail("the Events Log font size is out of range (" + std::to_string(g.EventsLogFontSize) + ")");
    }

    // Three money records: general settings, table rules, and the Advantage and Payoffs pages with
    // the check denominations. Small choices and flags are held as whole money amounts through
    // MoneyInt, while real amounts and rates go through MoneyValue and keep their fractions.
    void Settings()
    {
        io.Begin(RecordKind::Money);
        io.MoneyInt(0, g.ConfigTab, 0, 9, "the Configure page");
        io.MoneyInt(1, g.SelectedCheck, 0, 992, "the selected check");
        io.MoneyInt(2, g.CheckStyle, 1, 7, "the check design");
        io.MoneyInt(3, g.DiceStyle, 1, 5, "the dice design");
        io.MoneyInt(4, g.DiceAction, 0, 2, "the dice action");
        io.MoneyValue(5, g.RollsPerHour, 0, INT64_MAX, "the rolls per hour");
        FlagMoney(6, g.UseCentsSymbol, "UseCentsSymbol");
        FlagMoney(7, g.AutoArrangeChecks, "AutoArrangeChecks");
        io.MoneyInt(8, g.StickCallSet, 0, AnyLong, "the call set choice");
        io.MoneyInt(9, g.DiceSound, 0, AnyLong, "the dice sound choice");
        io.MoneyInt(10, g.CheckSound, 0, AnyLong, "the check sound choice");
        io.MoneyInt(11, g.WinSound, 0, AnyLong, "the win sound choice");
        FlagMoney(12, g.DisableAutoBetSounds, "DisableAutoBetSounds");
        FlagMoney(13, g.DisableAllSounds, "DisableAllSounds");
        // The index starts at 1, so the three entries fill slots 14..16; element 0 of the array is
        // not stored.
        for (int k = 1; k <= 3; ++k) io.MoneyInt(13 + k, g.CompBetSet[k]);
        io.MoneyInt(17, g.CompBasis, 0, 2, "the comp basis");
        FlagMoney(18, g.CompsUseTrueProbabilities, "CompsUseTrueProbabilities");
        io.MoneyValue(19, g.CompRate, 0, INT64_MAX, "the comp rate");
        io.MoneyInt(20, g.NoticeMask, 0, 31, "the notice classes");
        io.MoneyInt(21, g.PrintColors[0], 0, 15, "a print colour");
        io.MoneyInt(22, g.PrintLossColor, 0, 15, "the print colour of losses");
        io.MoneyInt(23, g.PrintColors[1], 0, 15, "a print colour");
        FlagMoney(24, g.SnapMouse, "SnapMouse");
        // RngKindCount ties the limit to the list of generators. A file naming a generator beyond
        // that list is refused and no substitute is chosen.
        io.MoneyInt(25, g.RngChoice, 0, RngKindCount - 1, "the random number generator");
        FlagMoney(26, g.UseUserSeed, "UseUserSeed");
        FlagMoney(27, g.ReseedNewSessions, "ReseedNewSessions");
        FlagMoney(28, g.UseSkewedProbabilities, "UseSkewedProbabilities");
        io.MoneyInt(29, g.ProbabilityDisplayMode, 0, 3, "the probability display");
        // The lower limit is above zero, so a stored zero or negative value is refused at this
        // point.
        io.MoneyDouble(30, g.RollsOutOf, 1e-4, 1e12, "the rolls out of");

        io.Begin(RecordKind::Money);
        const Money Max = INT64_MAX;
        io.MoneyValue(0, g.MinBet, 0, Max, "the table minimum");
        io.MoneyValue(1, g.MinPropBet, 0, Max, "the proposition minimum");
        io.MoneyValue(2, g.MaxBet, 0, Max, "the table maximum");
        io.MoneyValue(3, g.MaxPropBetPayoff, 0, Max, "the largest proposition payoff");
        io.MoneyValue(4, g.MaxOddsBet, 0, Max, "the largest odds bet");
        io.MoneyValue(5, g.OddsAllowed410, 0, Max, "the odds on 4 and 10");
        io.MoneyValue(6, g.OddsAllowed59, 0, Max, "the odds on 5 and 9");
        io.MoneyValue(7, g.OddsAllowed68, 0, Max, "the odds on 6 and 8");
        io.MoneyInt(8, g.OddsCalcMethod, 0, 5, "the odds calculation method");
        io.MoneyInt(9, g.BarredNumber, 2, 12, "the barred number");
        // The slot's limits 2..12 admit every dice total, though just the two ends are legal here.
        // A stored 7 passes the slot check and fails this one.
        if constexpr (Io::Reading)
            if (io.Ok() && g.BarredNumber != 2 && g.BarredNumber != 12)
                io.Fail("the barred number is neither 2 nor 12 (" + std::to_string(g.BarredNumber) + ")");
        // The Bets page's percent boxes take three characters: up to 999 %.
        constexpr Money VigRateMax = Dollars(999) / 100;
        // The rate is a fraction held as money: 999 % is 9.99, which is 99,900 at a scale of
        // 10,000. The same ceiling applies to the Buy vig.
        io.MoneyValue(10, g.LayVigRate, 0, VigRateMax, "the Lay vig");
        io.MoneyInt(11, g.LayVigRounding, 0, 2, "the Lay vig rounding");
        FlagMoney(12, g.LayVigOnAllBets, "LayVigOnAllBets");
        io.MoneyValue(13, g.BuyVigRate, 0, VigRateMax, "the Buy vig");
        io.MoneyInt(14, g.BuyVigRounding, 0, 2, "the Buy vig rounding");
        FlagMoney(15, g.BuyVigOnAllBets, "BuyVigOnAllBets");
        FlagMoney(16, g.AllowPutBets, "AllowPutBets");
        io.MoneyInt(17, g.BetNeededToShoot, 0, 2, "the bet needed to shoot");
        FlagMoney(18, g.UseBig6And8, "UseBig6And8");
        FlagMoney(19, g.UseMidwayBet, "UseMidwayBet");
        FlagMoney(20, g.UseSpecialPropBets, "UseSpecialPropBets");
        FlagMoney(21, g.UseFireBet, "UseFireBet");
        io.MoneyValue(22, g.MaxFireBet, 0, Max, "the largest Fire bet");
        FlagMoney(23, g.ReturnAbandonedBets, "ReturnAbandonedBets");

        io.Begin(RecordKind::Money);
        FlagMoney(0, g.AdvantageOptions[0], "AdvantageOptions");
        FlagMoney(1, g.AdvantageOptions[1], "AdvantageOptions");
        io.MoneyInt(2, g.AdvantageScroll, 0, AnyLong, "the Advantage page's scroll");
        io.MoneyInt(3, g.PayoffsScroll, 0, AnyLong, "the Payoffs page's scroll");
        // Denominations are read without limits on purpose of the repair below: a bad one does not
        // refuse the file. Entry 0 is not in the file and the five checks use slots 4..8.
        for (int k = 1; k <= 5; ++k) io.MoneyValue(3 + k, g.CheckDenominations[k]);
        // The payoff editor's place on the Payoffs page (0, 0 in older files: the first cell).
        io.MoneyInt(9, g.PayoffEditorPosition[0], 0, AnyLong, "the payoff editor's place");
        io.MoneyInt(10, g.PayoffEditorPosition[1], 0, AnyLong, "the payoff editor's place");
        if constexpr (Io::Reading) {
            // A zero or negative denomination brings back the table's standard set.
            bool bad = false;
            // One bad entry replaces the whole set, since a mix of stored and standard values
            // could repeat a denomination or break their rising order. Stored values of 1, 5, 0,
            // 100 and 500 dollars therefore come back as the full standard set.
            for (int k = 1; k <= 5; ++k) bad = bad || g.CheckDenominations[k] <= 0;
            if (bad) g.CheckDenominations = {0, Dollars(1), Dollars(5), Dollars(25), Dollars(100), Dollars(500)};
        }
    }

    template <std::size_t N>
    void PayoffTable(std::array<PayoffRecord, N>& table, int first, int last)
    {
        // Goes column by column, not row by row: Pays for the whole table, then ToFlag, then
        // PaysTo. With 5 rows, row 2's three values are the 2nd, 7th and 12th of the section. The
        // zero-denominator test must wait until the third column is in; a row with both Pays and
        // PaysTo zero is accepted as an empty row.
        PackedSection<Io> section(io, RecordKind::Money);
        for (int column = 1; column <= 3; ++column)
            for (int row = first; row <= last; ++row) {
                PayoffRecord& p = table[row];
                if (column == 1) section.MoneyValue(p.Pays);
                if (column == 2) {
                    section.MoneyValue(p.ToFlag);
                    // In a packed section the slot is not known beforehand, so it is asked for
                    // after the value has been placed. Calling LastSlot() earlier would report the
                    // neighbour's place.
                    Flagged(section.LastSlot(), p.ToFlag, FlagSlotForm::RawMoney, "ToFlag");
                }
                if (column == 3) section.MoneyValue(p.PaysTo, 0, INT64_MAX, "a payoff's denominator");
            }
        // A ratio that pays must have a denominator: nothing divides by zero later.
        if constexpr (Io::Reading)
            for (int row = first; row <= last && io.Ok(); ++row)
                if (table[row].PaysTo == 0 && table[row].Pays != 0)
                    io.Fail("a payoff ratio has a zero denominator (row " + std::to_string(row) + ")");
    }

    // Every table here starts at row 1, and the first and last row given must match what existing
    // files hold, because the section has no row count of its own.
    void PayoffsAndColours()
    {
        PayoffTable(g.Payoffs, 1, 100);
        PayoffTable(g.SevenPoint7PayoffTable, 1, 2);
        PayoffTable(g.MidwayPayoffTable, 1, 5);
        PayoffTable(g.FirePayoffTable, 1, 6);
        PayoffTable(g.FieldPayoffTable, 1, 21);

        io.Begin(RecordKind::Long);
        for (int c = 0; c < ColorSlotCount; ++c) io.Long(c, g.TableColors[c], 0, RgbMax, "a layout colour");
        io.Begin(RecordKind::Long);
        for (int k = 0; k < 5; ++k) io.Long(k, g.TableTextures[k], 0, 8, "a texture");
        io.Long(5, g.SpotlightLevel, 0, 3, "the spotlight");
        io.Begin(RecordKind::Integer);
        // Seat index 0 holds the table's own defaults. They are read before any player, and
        // ResetVacantSeat later copies them into the empty seats.
        for (int s = 0; s <= 100; ++s) io.Integer(s, g.WorksOnComeOut[SeatSlotIndex(0, s)], -1, 1, "a come-out working default");
    }

    // Counts are stored for the full seat and period grid, vacant seats included, so their size
    // does not depend on who is playing. The loops define the order in the file; the index
    // formulas define the order in memory, and the two differ in places.
    void Statistics()
    {
        {
            PackedSection<Io> section(io, RecordKind::Long);
            // The outer loop is the seat and period, the inner one the event, while memory keeps
            // the events 45 entries apart. Entry i = 2 of event 3 therefore sits at 2 + 135 = 137,
            // yet follows event 2 of the same i in the file.
            for (int i = 0; i < SeatPeriodCount; ++i)
                for (int e = 0; e < RollEventCount; ++e) section.Long(g.RollEventCounts[i + 45 * e], 0, AnyLong, "a roll event count");
        }
        {
            PackedSection<Io> section(io, RecordKind::Long, 32);
            for (int e = 0; e < RollEventCount; ++e) section.Long(g.RollsSinceEvent[e], 0, AnyLong, "a rolls-since count");
        }
        {
            PackedSection<Io> section(io, RecordKind::Long);
            // Event 0 is left out of the histogram, so this loop starts at 1 while the two before
            // it start at 0. Changing that would shift everything behind it.
            for (int e = 1; e < RollEventCount; ++e)
                for (int gap = 0; gap < RollGapCount; ++gap) section.Long(g.RollGapHistogram[e + 91 * gap], 0, AnyLong, "a roll gap count");
        }
        {
            // Dice totals 2..12 give 11 columns of 45, hence the step of 495 between the three
            // kinds of count. With i = 0, total 7 and kind 2 the index is 225 + 495 = 720.
            PackedSection<Io> section(io, RecordKind::Long);
            for (int i = 0; i < SeatPeriodCount; ++i)
                for (int t = 2; t <= 12; ++t)
                    for (int c = 1; c <= 3; ++c)
                        section.Long(g.ComeOutStats[i + 45 * (t - 2) + 495 * (c - 1)], 0, AnyLong, "a come-out count");
        }
        // Each of the six tables gets a record to itself. The order of this list is the order in
        // the file, so a new table cannot be put in the middle.
        for (auto* table : {&g.HandCount, &g.RollsPlayed, &g.MostRollsInHand, &g.MostComeOutRollsInHand,
                            &g.MostPassesInHand, &g.MostMissesInHand}) {
            io.Begin(RecordKind::Long);
            for (int i = 0; i < SeatPeriodCount; ++i) io.Long(i, (*table)[i], 0, AnyLong, "a hand count");
        }

        // Slot 0 stays unused in this record; numbering starts at 1. The scroll positions have no
        // limits here, whereas colours, periods and masks are refused when out of range.
        io.Begin(RecordKind::Long);
        io.Long(1, g.RollTotalsMode, 0, 3, "the Roll Totals display");
        io.Long(2, g.RollTotalsBackColor, 0, RgbMax, "the Roll Totals background");
        io.Long(3, g.RollTotalsGraphColor, 0, RgbMax, "the Roll Totals graph colour");
        io.Long(4, g.RollTotalsScrollX);
        io.Long(5, g.RollTotalsScrollY);
        FlagLong(6, g.RollTotalsVsSkewed, "RollTotalsVsSkewed");
        io.Long(7, g.RollTotalsPeriod, 0, 4, "the Roll Totals period");
        io.Long(8, g.RollTotalsPlayerMask, 0, SeatMask, "the Roll Totals players");
        io.Long(9, g.BetResultsPeriod, 0, 4, "the Bet Results period");
        io.Long(10, g.HandComeOutRolls, 0, AnyLong, "the hand's come-out rolls");
        io.Long(11, g.HandPasses, 0, AnyLong, "the hand's passes");
        io.Long(12, g.HandMisses, 0, AnyLong, "the hand's misses");
        FlagLong(13, g.HandsUnits, "HandsUnits");
        io.Long(14, g.HandsPeriod, 0, 4, "the Hands period");
        io.Long(15, g.SummaryPeriod, 0, 4, "the Summary period");

        io.Begin(RecordKind::Text);
        io.Text(g.BetResultsSelection, "The Bet Results selection");
    }

    // Collects display options, the roll output format, the script editor's options, the bankroll
    // graph's scales and the highlighted dice. Values that merely affect display are often
    // repaired or left for their window to repair, while others with fixed choices refuse the
    // file.
    void WindowOptions()
    {
        MainWindowLayout& m = g.MainWindow;
        io.Begin(RecordKind::Long);
        FlagLong(0, m.AutoSizeChecked, "mnuAutoSize");
        FlagLong(1, m.KeyInBetAmountsChecked, "mnuKeyInBetAmounts");
        FlagLong(2, m.DisplayBetAmountsChecked, "mnuDisplayBetAmounts");
        io.Long(4, m.EnterBetTag);
        // Tags 1..83 and 101..104 are kept. Anything else, such as 90, becomes 1, so an odd tag
        // costs the user a selection and not the game.
        if constexpr (Io::Reading) {
            // The key-in box takes only table bets outside the special propositions, and the
            // rail CheckStacks.
            if (m.EnterBetTag < 1 || m.EnterBetTag > 104 || (m.EnterBetTag >= 84 && m.EnterBetTag <= 100)) m.EnterBetTag = 1;
        }
        // The alignment below has a gap in its range like the table size: 0 or 94..99 is accepted,
        // so 50 passes the slot limits and is refused by the extra test.
        io.Long(5, g.PropAreaStyle, 1, 3, "the centre prop display");
        io.Long(6, g.StatusBoxAlignment, 0, 99, "the status panels' alignment");
        if constexpr (Io::Reading)
            if (io.Ok() && g.StatusBoxAlignment != 0 && g.StatusBoxAlignment < 94)
                io.Fail("the status panels' alignment is out of range (" + std::to_string(g.StatusBoxAlignment) + ")");
        FlagLong(7, g.CheckStacksShowZero, "CheckStacksShowZero");
        io.Long(8, g.CheckStacksTopRow, 0, 99, "the CheckStacks window's first row");
        io.Long(9, g.CheckStacksFontSize, 0, 400, "the CheckStacks font size");
        io.Long(10, g.RollFreqsItem);            // the window repairs a value outside its list
        io.Long(11, g.SessionsViewMask);
        io.Long(12, g.SessionsLogStatistic);     // the window repairs a value outside 0..31
        io.Long(13, g.DicePadOptions);
        io.Long(14, g.DicePadButtonColor, 0, RgbMax, "the dice pad's button colour");
        io.Long(15, g.DiceRollFileMode, 0, 2, "the dice roll file mode");
        io.Long(16, g.DiceRollInsertOption);
        io.Long(17, g.DiceRollAutoScroll);
        io.Long(18, g.DiceRollDisplayFlags);
        io.Long(19, g.DiceRollColumns, 0, 1000, "the dice roll columns");
        io.Long(20, g.DiceRollListFontSize, 0, 400, "the dice roll list font size");
        io.Long(21, g.DiceRollPrintFontSize, 0, 400, "the dice roll print font size");
        io.Long(22, g.DiceRollFileNextRoll, 0, AnyLong, "the next roll of the dice roll file");
        io.Long(23, g.DiceRollFileLastRoll, 0, AnyLong, "the last roll of the dice roll file");
        io.Long(24, g.BankrollGraphCount, 0, 525, "the points of the bankroll graph");
        FlagLong(25, g.AutoPrintGraph, "AutoPrintGraph");
        FlagLong(26, g.ShowReferenceLines, "ShowReferenceLines");
        io.Long(27, g.BankrollGraphColorScheme, 0, 9, "the bankroll graph's colours");
        io.Long(28, g.BankrollGraphPlotType, 0, 1, "the bankroll graph's plot type");
        io.Long(29, g.BankrollGraphAdjustType, 0, 9, "the bankroll graph's adjustment");
        io.Long(30, g.BankrollGraphStyle, 0, 2, "the bankroll graph's style");
        FlagLong(31, g.BankrollGridLines, "BankrollGridLines");
        FlagLong(32, g.ShowMovingAverage, "ShowMovingAverage");
        io.Long(33, g.MovingAverageRolls, 0, 525, "the moving average's length");
        io.Long(34, g.Throttle, 0, 12, "the throttle");
        FlagLong(35, g.CheckStacksFontItalic, "CheckStacksFontItalic");
        FlagLong(36, g.CheckStacksFontBold, "CheckStacksFontBold");
        io.Long(37, g.DiceRollHighlightColor, 0, 7, "the dice roll highlight colour");   // Multi-color .. Gray

        io.Begin(RecordKind::Text);
        io.Text(g.DiceRollOutputFormat, "The dice roll output format");
        if constexpr (Io::Reading) g.DiceRollOutputFormat = TrimTrailingSpaces(g.DiceRollOutputFormat);

        io.Begin(RecordKind::Long);
        FlagLong(0, g.ShowStepsDuringPlay, "ShowStepsDuringPlay");
        FlagLong(1, g.ShowLineNumbers, "ShowLineNumbers");
        FlagLong(2, g.ShowSyntaxLists, "ShowSyntaxLists");
        FlagLong(3, g.AutoIndent, "AutoIndent");
        FlagLong(4, g.HighlightBlocks, "HighlightBlocks");
        FlagLong(5, g.EditorFontItalic, "EditorFontItalic");
        FlagLong(6, g.EditorFontBold, "EditorFontBold");
        io.Long(7, g.EditorFontSize, -AnyLong, 400, "the editor font size");
        FlagLong(8, g.AutoBetActive[0], "AutoBetActive");
        // Three groups of eight permissions follow one another: slots 10..17, 18..25 and 26..33.
        // They are held here for each seat, occupied or not, which is why clearing a vacant seat
        // leaves them alone.
        for (int s = 1; s <= PlayerSeatCount; ++s) {
            FlagLong(9 + s, g.AutoBetAllowNewSessions[s], "AutoBetAllowNewSessions");
            FlagLong(17 + s, g.AutoBetAllowActForOthers[s], "AutoBetAllowActForOthers");
            FlagLong(25 + s, g.AutoBetAllowProbRollFiles[s], "AutoBetAllowProbRollFiles");
        }

        io.Begin(RecordKind::Money);
        io.MoneyValue(0, g.BankrollGraphScale);
        io.MoneyValue(1, g.BankrollGraphBaseScale);
        io.MoneyValue(2, g.BankrollGraphTop);
        io.MoneyValue(3, g.AutoRollDelay);
        io.MoneyValue(4, g.AutoStopInterval, 0, INT64_MAX, "the auto-stop interval");
        if constexpr (Io::Reading) {
            // The order of these two repairs matters: the base scale borrows the scale, which must
            // already be positive. If both are stored as 0, both end as 2,000, that is 0.2.
            if (g.BankrollGraphScale <= 0) g.BankrollGraphScale = MoneyScale / 5;   // 0.2
            if (g.BankrollGraphBaseScale <= 0) g.BankrollGraphBaseScale = g.BankrollGraphScale;
            // Out-of-range delays are pulled to the nearest limit instead of refusing the file: a
            // negative one becomes 0 and 400 becomes 300.
            g.AutoRollDelay = std::clamp<Money>(g.AutoRollDelay, 0, Dollars(300));
        }

        io.Begin(RecordKind::Long);
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                // File and memory order the pair differently. For a = 2 and b = 3 the slot is 6 +
                // 3 = 9, while the array index is 21 + 2 = 23.
                FlagLong(6 * (a - 1) + b, g.DiceRollHighlights[7 * b + a], "DiceRollHighlights");
            }
    }

    // 201 money values of one seat's bet table, 32 a record.
    void SlotTable(std::array<Money, SeatCount * SlotCount>& table, int s, const char* what)
    {
        // The full 64-bit range is allowed, so what these amounts may be is not limited here. Slot
        // 0 is included and, for two of the tables, carries a bankroll.
        PackedSection<Io> section(io, RecordKind::Money);
        for (int n = 0; n < SlotCount; ++n) section.MoneyValue(table[SeatSlotIndex(s, n)], INT64_MIN, INT64_MAX, what);
    }

    void BetStats(std::array<Money, BetStatsSize>& table, int s)
    {
        // Writes 5 periods of 100 bets with 6 columns, 3,000 values for one seat. Bet 0 and column
        // 0 exist in memory but not in the file. The strides follow from the sizes: 9 seats, 45
        // per bet, and 45 times 101 bets is 4,545 per column.
        PackedSection<Io> section(io, RecordKind::Money);
        for (int p = 0; p < PeriodCount; ++p)
            for (int b = 1; b <= 100; ++b)
                for (int c = 1; c <= 6; ++c) section.MoneyValue(table[s + 9 * p + 45 * b + 4545 * c]);
    }

    void WholeBankrollArray(std::array<Money, SeatPeriodCount>& table)
    {
        // Saves the whole array and not one seat's share, so each player block repeats it. On
        // reading, the last block's copy is the one that remains.
        PackedSection<Io> section(io, RecordKind::Money);
        for (int i = 0; i < SeatPeriodCount; ++i) section.MoneyValue(table[i]);
    }

    // One player block of 466 records; on reading, s comes from the block itself.
    void PlayerBlock(int& s, int previousSeat)
    {
        io.Begin(RecordKind::Money);
        // The seat number has to be known before anything else, since it indexes nearly everything
        // below. When it is unreadable the function returns at once, before that index is used.
        io.MoneyInt(0, s, 1, PlayerSeatCount, "a player block's seat");
        if constexpr (Io::Reading) {
            if (!io.Ok()) return;
            // Requiring a higher seat than the previous block also rules out duplicates: after
            // seat 4, a second seat 4 or a seat 2 is refused. The writer goes through the seats
            // upward and passes 0, which is not looked at.
            if (s <= previousSeat) return io.Fail("player blocks are not in ascending seat order (seat " + std::to_string(s) + ")");
        }
        io.MoneyValue(1, g.CurrentBetsTotal[s]);
        FlagMoney(2, g.AutoBetActive[s], "AutoBetActive");
        FlagMoney(3, g.PrevAutoBetActive[s], "PrevAutoBetActive");
        for (int spot = 1; spot <= 4; ++spot)
            io.MoneyInt(5 + spot, g.RailSlotMap[SeatSlotIndex(s, spot)], 100, 199, "a rail spot's CheckStack");

        io.Begin(RecordKind::Path);
        io.PathOnly(g.PlayerNames[s], "The name of the player at seat " + std::to_string(s));
        // An empty name means a vacant seat elsewhere, in EncodeGameFile for one. A nameless
        // player accepted here would be dropped from the next saved file.
        if constexpr (Io::Reading)
            if (io.Ok() && g.PlayerNames[s].empty()) return io.Fail("the player of seat " + std::to_string(s) + " has no name");
        const std::string& player = g.PlayerNames[s];
        io.Begin(RecordKind::Path);
        io.Path(g.AutoBetFileNames[s], g.AutoBetFileDates[s], player + "'s auto-bet file");
        io.Begin(RecordKind::Path);
        io.PathOnly(g.AutoBetOutputFile[s], player + "'s auto-bet output file");
        io.Begin(RecordKind::Path);
        io.PathOnly(g.SessionsLogPaths[s], player + "'s Sessions Log");

        io.Begin(RecordKind::Money);
        // This option and the next two are indexed from 0 with s - 1, unlike the other arrays of
        // the block, which use the seat number itself. Seat 1 is element 0 here and element 1 in
        // BankrollSum.
        FlagMoney(0, g.AllowNegativeBankroll[s - 1], "AllowNegativeBankroll");
        io.MoneyInt(1, g.BankrollInitMode[s - 1], 0, 2, "a bankroll option");
        io.MoneyValue(2, g.BankrollInitAmount[s - 1]);
        // There is one ATM amount for the whole game, repeated in each player's block. Reading
        // several blocks leaves the value of the last.
        io.MoneyValue(3, g.AtmAmount, 0, INT64_MAX, "the ATM amount");
        io.MoneyValue(4, g.BankrollSum[s]);
        io.MoneyValue(5, g.BankrollInvested[s]);
        io.MoneyInt(6, g.AutoAdjustBetAmounts[s], 0, 2, "an Auto-Play bet adjustment");
        FlagMoney(7, g.AutoTakeFullOdds[s], "AutoTakeFullOdds");
        FlagMoney(8, g.AutoLayFullOdds[s], "AutoLayFullOdds");
        FlagMoney(9, g.AutoDownPlaceBets[s], "AutoDownPlaceBets");
        FlagMoney(10, g.AutoPassDice[s], "AutoPassDice");
        io.MoneyInt(11, g.WinningBetRule[s], 0, 7, "a winning-bet rule");
        io.MoneyInt(12, g.LosingBetRule[s], 0, 7, "a losing-bet rule");
        io.MoneyInt(13, g.LayBetsBias[s], 0, 2, "an Auto-Play bias");
        io.MoneyInt(14, g.PlaceBetsBias[s], 0, 2, "an Auto-Play bias");
        io.MoneyInt(15, g.DoOddsBias[s], 0, 2, "an Auto-Play bias");
        io.MoneyInt(16, g.DontOddsBias[s], 0, 2, "an Auto-Play bias");

        SlotTable(g.BetAmounts, s, "a bet amount");
        // Entry 0 of the bet table belongs to no bet, so it carries the bankroll at the throw. The
        // copy must be made before the table is written and taken back after it is read. It also
        // means that saving changes the image passed in.
        if constexpr (!Io::Reading) g.BetAmountsAtRoll[SeatSlotIndex(s, 0)] = g.BankrollAtThrow[s];
        SlotTable(g.BetAmountsAtRoll, s, "a bet amount at the throw");
        if constexpr (Io::Reading) g.BankrollAtThrow[s] = g.BetAmountsAtRoll[SeatSlotIndex(s, 0)];
        // The same arrangement as for the throw, here with the bankroll at the start of the round.
        if constexpr (!Io::Reading) g.RoundStartBets[SeatSlotIndex(s, 0)] = g.RoundStartBankroll[s];
        SlotTable(g.RoundStartBets, s, "a bet amount of the round");
        if constexpr (Io::Reading) g.RoundStartBankroll[s] = g.RoundStartBets[SeatSlotIndex(s, 0)];

        {
            PackedSection<Io> section(io, RecordKind::Money);
            // 88 values at 32 a record fill two records and slots 0..23 of a third. The bets that
            // follow depend on that remainder of 24: changing the count would make them overwrite
            // amounts or land in another record.
            for (int n = 1; n <= 88; ++n) section.MoneyValue(g.EstablishedBetAmounts[SeatSlotIndex(s, n)]);
        }
        // The contract bets 7 Point 7, Midway and Fire (89..91) ride in the spare slots 24..26 of
        // that section's last record. Files from older writers hold leftovers there, so a value
        // that cannot be an established amount of the bet on the layout reads as none.
        for (int n = 89; n <= 91; ++n) {
            Money& established = g.EstablishedBetAmounts[SeatSlotIndex(s, n)];
            // Written straight into the record that the section left open, so no Begin may come
            // between. Bets 89, 90 and 91 go to slots 24, 25 and 26.
            io.MoneyValue(24 + (n - 89), established);
            // The comparison needs this seat's BetAmounts, which were read earlier in the block.
            // With 10 dollars on the layout, a stored 25 dollars becomes 0 and a stored 10 stays.
            if constexpr (Io::Reading)
                if (established < 0 || established > g.BetAmounts[SeatSlotIndex(s, n)]) established = 0;
        }

        io.Begin(RecordKind::Money);
        for (int n = 0; n < 6; ++n) {
            // Lay amounts take slots 1..6 and Buy amounts 7..12, one for each of six entries; slot
            // 0 is not used.
            io.MoneyValue(1 + n, g.LayVigPaid[SeatSlotIndex(s, n)]);
            io.MoneyValue(7 + n, g.BuyVigPaid[SeatSlotIndex(s, n)]);
        }

        {
            PackedSection<Io> section(io, RecordKind::Long, 32);
            // Two sets of 100 trends lie 101 apart in memory, so the second one begins at entry
            // 102. Entries 0 and 101 are not stored.
            for (int k = 0; k <= 1; ++k)
                for (int n = 1; n <= 100; ++n) section.Long(g.BetTrends[SeatSlotIndex(s, n + 101 * k)]);
        }
        io.Begin(RecordKind::Integer);
        for (int n = 0; n <= 100; ++n) io.Integer(n, g.WorksOnComeOut[SeatSlotIndex(s, n)], -1, 1, "a come-out working state");
        io.Begin(RecordKind::Integer);
        for (int n = 0; n <= 100; ++n) io.Integer(n, g.WorkingState[SeatSlotIndex(s, n)], -1, 2, "a working state");

        // Each name fills a record of its own, a hundred for one player. Trailing spaces are cut
        // on reading, so a padded name compares equal to the same name typed in.
        for (int n = 0; n < 100; ++n) {
            io.Begin(RecordKind::Text);
            std::string& name = g.CheckStackNames[SeatSlotIndex(s, n)];
            io.Text(name, player + "'s CheckStack #" + std::to_string(n) + " name");
            if constexpr (Io::Reading) name = TrimTrailingSpaces(name);
        }
        {
            PackedSection<Io> section(io, RecordKind::Money);
            for (int n = 0; n < BankrollHistoryPoints; ++n) section.MoneyValue(g.BankrollHistory[SeatSlotIndex(s, n)]);
        }
        BetStats(g.BetDecisionStats, s);
        BetStats(g.BetWinStats, s);
        BetStats(g.BetLossStats, s);

        io.Begin(RecordKind::Money);
        // Periods advance by six slots: period 4, entry 5 is slot 29. The memory index adds the
        // seat and keeps the six entries 45 apart.
        for (int p = 0; p < PeriodCount; ++p)
            for (int j = 0; j < 6; ++j) io.MoneyValue(6 * p + j, g.ComeTravelTotals[s + 9 * p + 45 * j]);
        io.Begin(RecordKind::Money);
        for (int n = 0; n < 6; ++n) io.MoneyValue(1 + n, g.ComePointAmounts[SeatSlotIndex(s, n)]);
        WholeBankrollArray(g.BeginningBankroll);
        WholeBankrollArray(g.Bankroll);
        WholeBankrollArray(g.HighBankroll);
        WholeBankrollArray(g.LowBankroll);

        io.Begin(RecordKind::Money);
        // Four of the eight rows have their operator in the file, at slots 0..3, and this list
        // tells which. The amounts of all eight rows follow at 4..11, then the units of rows 0..5
        // at 12..17.
        const int operatorRows[] = {0, 2, 4, 5};
        for (int k = 0; k < 4; ++k) io.MoneyInt(k, g.SettleOperators[SeatSlotIndex(s, operatorRows[k])]);
        for (int r = 0; r < 8; ++r) io.MoneyValue(4 + r, g.SettleAmounts[SeatSlotIndex(s, r)]);
        for (int r = 0; r < 6; ++r) io.MoneyValue(12 + r, g.SettleUnits[SeatSlotIndex(s, r)]);
        if constexpr (Io::Reading) {
            Money& first = g.SettleAmounts[SeatSlotIndex(s, 0)];
            // A negative first amount is read as its positive counterpart. INT64_MIN has none, and
            // negating it would overflow, so it becomes 0. This must precede the loop, which
            // limits the amounts.
            if (first < 0) first = first == INT64_MIN ? 0 : -first;
            for (int r = 0; r < 8; ++r) {
                std::int32_t& op = g.SettleOperators[SeatSlotIndex(s, r)];
                // An unknown operator falls back to 0 and does not refuse the file. The loop
                // covers all eight rows, including those whose operator was not read.
                if (op < 0 || op > 3) op = 0;
                Money& amount = g.SettleAmounts[SeatSlotIndex(s, r)];
                amount = SettleAmountInRange(amount);
                Money& unit = g.SettleUnits[SeatSlotIndex(s, r)];
                unit = SettleUnitsOfFile(unit, r);
            }
        }
    }

    void CheckDrops()
    {
        // Drops are numbered from 1 and the last record may be partly filled; with a count of 0 no
        // record is started. A new record begins whenever j returns to 0, which is at the first
        // drop and after each full record.
        for (int i = 1; i <= g.CheckDropCount; ++i) {
            int j = (i - 1) % CheckDropsPerRecord;
            if (j == 0) io.Begin(RecordKind::Integer);
            // Memory keeps each field in a column of its own, CheckDropStride apart, whereas the
            // file puts the five fields of a drop side by side. Returning a reference lets the
            // same calls read and write.
            auto field = [&](int f) -> std::int32_t& { return g.CheckDrops[i + CheckDropStride * f]; };
            io.Integer(5 * j, field(0), 1, PlayerSeatCount, "a check drop's seat");
            io.Integer(5 * j + 1, field(1), 0, 200, "a check drop's bet");
            io.Integer(5 * j + 2, field(2), 1, 6, "a check drop's check");
            io.Integer(5 * j + 3, field(3));
            io.Integer(5 * j + 4, field(4));
        }
    }
};

// Clears a seat the file leaves vacant: nothing of the game in memory may survive in it. The
// values the fixed records hold for every seat (statistics, permissions) come from the file.
void ResetVacantSeat(GameFileImage& g, int s)
{
    // Assigning {} gives 0 for numbers and an empty string for names, so one helper serves both.
    // The count must not exceed the table's entries per seat.
    auto clearSlots = [s](auto& table, int count) {
        for (int n = 0; n < count; ++n) table[SeatSlotIndex(s, n)] = {};
    };
    g.PlayerNames[s].clear();
    g.CurrentBetsTotal[s] = 0;
    g.AutoBetActive[s] = 0;
    g.PrevAutoBetActive[s] = 0;
    // Spot 1 maps to 101 and spot 4 to 104, values inside the range 100..199 that a player block
    // accepts.
    for (int spot = 1; spot <= 4; ++spot) g.RailSlotMap[SeatSlotIndex(s, spot)] = 100 + spot;
    g.AutoBetFileNames[s].clear();
    g.AutoBetFileDates[s].clear();
    g.AutoBetOutputFile[s].clear();
    g.SessionsLogPaths[s].clear();
    g.AllowNegativeBankroll[s - 1] = 0;
    g.BankrollInitMode[s - 1] = 0;
    g.BankrollInitAmount[s - 1] = 0;
    g.BankrollSum[s] = g.BankrollInvested[s] = 0;
    g.BankrollAtThrow[s] = g.RoundStartBankroll[s] = 0;
    // Not every default is zero: this one, LosingBetRule and PlaceBetsBias have a starting value
    // that plain clearing would lose.
    g.AutoAdjustBetAmounts[s] = 2;
    g.AutoTakeFullOdds[s] = g.AutoLayFullOdds[s] = g.AutoDownPlaceBets[s] = g.AutoPassDice[s] = 0;
    g.WinningBetRule[s] = 0;
    g.LosingBetRule[s] = 1;
    g.LayBetsBias[s] = g.DoOddsBias[s] = g.DontOddsBias[s] = 0;
    g.PlaceBetsBias[s] = 1;
    clearSlots(g.BetAmounts, SlotCount);
    clearSlots(g.BetAmountsAtRoll, SlotCount);
    clearSlots(g.RoundStartBets, SlotCount);
    clearSlots(g.EstablishedBetAmounts, 100);
    clearSlots(g.LayVigPaid, 6);
    clearSlots(g.BuyVigPaid, 6);
    clearSlots(g.ComePointAmounts, 6);
    clearSlots(g.BetTrends, 202);
    clearSlots(g.CheckStackNames, 100);
    clearSlots(g.BankrollHistory, BankrollHistoryPoints);
    g.BankrollHistory[SeatSlotIndex(s, 0)] = Dollars(1);   // the roll number of the first graph point
    for (int n = 0; n <= 100; ++n) {
        std::int32_t table = g.WorksOnComeOut[SeatSlotIndex(0, n)];
        // Seat 0's defaults must already be those of the file, so this runs after the fixed part.
        // Entries outside the table bets get 0.
        g.WorksOnComeOut[SeatSlotIndex(s, n)] = n >= 1 && n <= LastTableBet ? table : 0;
        // With a point set, the table bets are working, so the state is 1; before a point it
        // follows the come-out default just read. The point used is the opened game's.
        g.WorkingState[SeatSlotIndex(s, n)] = n >= 1 && n <= LastTableBet ? (g.Point != 0 ? 1 : table) : 0;
    }
    // Clears bet 0 and column 0 too. The file does not hold them, so otherwise the values of the
    // game in memory would stay.
    for (auto* stats : {&g.BetDecisionStats, &g.BetWinStats, &g.BetLossStats})
        for (int p = 0; p < PeriodCount; ++p)
            for (int b = 0; b <= 100; ++b)
                for (int c = 0; c <= 6; ++c) (*stats)[s + 9 * p + 45 * b + 4545 * c] = 0;
    for (int p = 0; p < PeriodCount; ++p)
        for (int j = 0; j < 6; ++j) g.ComeTravelTotals[s + 9 * p + 45 * j] = 0;
    for (int r = 0; r < 8; ++r) {
        g.SettleOperators[SeatSlotIndex(s, r)] = 0;
        g.SettleAmounts[SeatSlotIndex(s, r)] = 0;
        g.SettleUnits[SeatSlotIndex(s, r)] = 0;
    }
}

// Entry 0 of a player's bankroll history, the session roll number of the graph's first point,
// is a whole Money amount (roll 526 is 5,260,000). The program's files of before kept the plain
// count (526) there. Such a file is known by a seated player's number that is not a whole
// amount, or that is the page's first point's plain roll number (the table's session rolls less
// the points on the page, plus one; a graph restarted by a script keeps 1 instead, a player
// seated during the page 0), and its numbers are taken as counts. The one case that cannot be
// told apart is a graph restarted by a script at session roll 9,999, 19,999 ..., whose 1 (10,000)
// then equals a plain first point of roll 10,000 (20,000 ...): it is read as that roll.
void ReadPlainGraphRollNumbers(GameFileImage& g, const std::array<bool, SeatCount>& seated)
{
    // With 600 session rolls and 75 points on the page, the first point is roll 526. The sum is
    // done in 64 bits, which leaves room for any pair of 32-bit counts.
    const std::int64_t firstPoint = static_cast<std::int64_t>(g.RollEventCounts[SeatPeriodIndex(0, 2)]) - g.BankrollGraphCount + 1;
    bool plain = false;
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        const Money entry = g.BankrollHistory[SeatSlotIndex(s, 0)];
        // The second test catches round numbers the first cannot. A plain 526 is no multiple of
        // 10,000 and settles the matter; a plain 10,000 looks like a whole amount, but is
        // recognised when the first point is roll 10,000. Zero proves nothing and is passed over.
        if (seated[s] && entry != 0 && (entry % MoneyScale != 0 || entry == firstPoint)) plain = true;
    }
    // One plain entry decides for the whole file, since its writer used the same form for all
    // players. The loop below therefore converts each seated player, including those whose own
    // number was inconclusive.
    if (!plain) return;
    for (int s = 1; s <= PlayerSeatCount; ++s) {
        Money& entry = g.BankrollHistory[SeatSlotIndex(s, 0)];
        // The limits keep the multiplication from overflowing on a damaged entry, which is left as
        // it stands. One more than the roll limit is allowed because a new graph's first point may
        // be the roll that comes next.
        if (seated[s] && entry >= -SessionRollLimit && entry <= SessionRollLimit + 1) entry = Dollars(entry);
    }
}

// This order is the order of records in the file. Encoding, decoding and the census share it, so a
// section added here changes all three together.
template <class Io>
void TransferFixedPart(GameFileTransfer<Io>& t)
{
    t.Header();
    t.Windows();
    t.TableState();
    t.Files();
    t.Settings();
    t.PayoffsAndColours();
    t.Statistics();
    t.WindowOptions();
}

}  // namespace

// Works on the caller's image and alters it: the player count is recounted, the drop count
// limited, and two bankrolls are copied into entry 0 of their bet tables. The texts that were cut
// are handed back when a list is given; a null pointer skips that.
std::vector<std::uint8_t> EncodeGameFile(GameFileImage& image, std::vector<CutTextField>* cut)
{
    RecordWriter writer;
    GameFileTransfer<RecordWriter> t{writer, image};
    // Counting names here, with the same test that the block loop uses, keeps the stored number
    // and the number of blocks from drifting apart. Both have to precede the fixed part, where the
    // counts are written.
    image.PlayerCount = 0;
    for (int s = 1; s <= PlayerSeatCount; ++s) image.PlayerCount += image.PlayerNames[s].empty() ? 0 : 1;
    // The same limit is applied on reading, so a count beyond it would produce a file that could
    // not be opened again.
    image.CheckDropCount = std::clamp(image.CheckDropCount, 0, CheckDropLimit);
    TransferFixedPart(t);
    for (int s = 1; s <= PlayerSeatCount; ++s)
        if (!image.PlayerNames[s].empty()) t.PlayerBlock(s, 0);
    t.CheckDrops();
    if (cut) *cut = writer.CutTexts();
    return writer.Bytes();
}

namespace {
// Writes the file as the writer does and notes where each flag went.
class FlagCensus : public RecordWriter {
public:
    // The record number is taken at the moment of the call, after the flag was written, so it
    // refers to the record being filled. Entries are therefore listed in file order.
    void NoteFlag(int slot, FlagSlotForm form, const char* name) { Flags.push_back({RecordCount(), slot, form, name}); }
    std::vector<GameFileFlag> Flags;
};
}  // namespace

// Encodes the game into a writer whose bytes are thrown away and returns the notes. Check drops
// are left out because they hold no flags. Flags of player blocks appear for seated players, so
// the list and the record numbers depend on the game passed in.
std::vector<GameFileFlag> ListGameFileFlags(GameFileImage& image)
{
    FlagCensus census;
    GameFileTransfer<FlagCensus> t{census, image};
    TransferFixedPart(t);
    for (int s = 1; s <= PlayerSeatCount; ++s)
        if (!image.PlayerNames[s].empty()) t.PlayerBlock(s, 0);
    return census.Flags;
}

GameFileHeaderCheck CheckGameFileHeader(std::span<const std::uint8_t> bytes)
{
    // Looks at no more than the text area of the first record, and at less when the file is
    // shorter, so a tiny file is not read past its end.
    std::string header(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), PathTextBytes));
    // The order of the two tests gives the answer its meaning: without the program's name the file
    // is foreign; with the name but not the exact header it is another version. A file shorter
    // than one record counts as another version, even with the right text.
    if (header.find("Kolvarin") == std::string::npos) return GameFileHeaderCheck::NotKolvarin;
    if (header.find(GameFileHeader) == std::string::npos || bytes.size() < RecordBytes) return GameFileHeaderCheck::OtherVersion;
    return GameFileHeaderCheck::Good;
}

// Reads into the image directly, so after a false result it holds a mixture of old and new values
// and must be discarded. Fields without a place in the file keep what the image held on entry. The
// error text is filled when the file is refused.
bool DecodeGameFile(std::span<const std::uint8_t> bytes, GameFileImage& image, std::string& error)
{
    if (bytes.size() % RecordBytes != 0) {
        error = "its length (" + std::to_string(bytes.size()) + " bytes) is not a whole number of records";
        return false;
    }
    // Checked before any record is read. The cast makes the product unsigned and of full width, so
    // it is compared with the length on equal terms.
    if (bytes.size() > static_cast<std::size_t>(GameFileMaxRecords) * RecordBytes) {
        error = "it is larger than any game file can be";
        return false;
    }
    RecordReader reader(bytes);
    GameFileTransfer<RecordReader> t{reader, image};
    TransferFixedPart(t);

    // Every seat starts vacant; the blocks seat the players the file holds.
    std::array<bool, SeatCount> seated{};
    int previous = 0;
    // The count was limited to the number of seats in the fixed part, and the loop ends at the
    // first failure. Starting from 0 lets the first block be any seat from 1 up.
    for (int k = 0; k < image.PlayerCount && reader.Ok(); ++k) {
        int s = 0;
        t.PlayerBlock(s, previous);
        // A seat counts as taken once its whole block was read without error, not when its number
        // is known.
        if (reader.Ok()) seated[s] = true;
        previous = s;
    }
    t.CheckDrops();
    // Must follow the drops, the last part of the file. Records left over mean that the counts and
    // the contents disagree, so the file is refused even though each value read was acceptable.
    if (reader.Ok() && !reader.AtEnd())
        reader.Fail("the file goes on after its last record (" + std::to_string(reader.RecordsInFile()) + " records)");
    if (!reader.Ok()) {
        error = reader.Error();
        return false;
    }
    // Needs the session rolls and the graph's point count from the fixed part as well as the
    // players' histories, hence its place after the last record. Vacant seats are skipped through
    // the seated list, as their history still comes from the image on entry.
    ReadPlainGraphRollNumbers(image, seated);
    for (int s = 1; s <= PlayerSeatCount; ++s)
        if (!seated[s]) ResetVacantSeat(image, s);
    // Comes last so that it sees the image as it would be used, with old forms converted and
    // vacant seats emptied. Its verdict is the result.
    return CheckGameFileValues(image, error);
}
