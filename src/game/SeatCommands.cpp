// The Players commands: joining at a vacant rail position, renaming, the move request and
// cashing out, with their questions (all through ShowMessageBox) and Events Log lines.
#include "autobet/AutoBetState.h"
#include "autobet/compiler/Tokenizer.h"
#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/LetterCase.h"
#include "core/CoreState.h"
#include "game/FileDialog.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/Seats.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "dice/RollStages.h"
#include "logs/EventsLog.h"
#include "game/Sessions.h"
#include "logs/SessionsState.h"
#include "rules/RulesState.h"
#include "stats/StatsState.h"
#include "table/TableState.h"
#include "table/TableView.h"

namespace {

const std::string Cr = "\r";
constexpr std::int32_t FlagsOk = 1;
constexpr std::int32_t FlagsYesNo = 1030;
constexpr std::int32_t FlagsYesNoDefaultNo = 9222;
constexpr std::int32_t FlagsNamePrompt = 1097;
constexpr std::int32_t FlagsNameRefused = 585;
constexpr std::int32_t FlagsMoneyPrompt = 1049705;
constexpr std::int32_t HelpSeats = 180;

std::size_t At(int i) { return static_cast<std::size_t>(i); }
bool IsSeat(SeatIndex seat) { return seat >= 1 && seat <= PlayerSeatCount; }
// An empty name is what marks a seat as vacant, so clearing or setting the name decides whether
// the seat counts as taken.
bool Seated(SeatIndex seat) { return IsSeat(seat) && !Game.PlayerNames[At(seat)].empty(); }

void Call(const std::function<void()>& hook)
{
    // A hook that was not installed is skipped, since calling an empty std::function throws.
    if (hook) hook();
}

// The refusal text of a name that would not make a safe Sessions Log file name.
std::string UnsafeNameText()
{
    return std::string("A player's name can't be blank, begin with a period, or contain a slash, a backslash or a "
                       "control character.") +
           Cr + Cr + "Please enter a different name." + Cr + Cr;
}

// The name loop of a join (ownSeat 0) or a rename (ownSeat the player's seat): the accepted
// name, or empty when the user cancelled or left the box empty.
std::string AskPlayerName(SeatIndex vetSeat, SeatIndex ownSeat, const std::string& question,
                          const std::string& title, const std::string& preset)
{
    std::string refusal;   // why the last name was refused, shown above the question
    std::int32_t flags = FlagsNamePrompt;
    for (;;) {
        // Set again on each pass, so after a refusal a rename offers the old name and not the
        // refused one. A join has no preset.
        if (!preset.empty()) Messages.PresetText1 = preset;
        // This tests the text before trimming, so a box of blanks does not count as a cancel: it
        // is trimmed to nothing, refused below and asked for again.
        if (AskUser(refusal + question + Cr, title, HelpSeats, flags) == AnswerCancel || Messages.MessageInputText1.empty())
            return {};
        std::string name = TrimBlanks(Messages.MessageInputText1);

        // Checked before the other tests because an accepted name goes on to form the player's
        // Sessions Log path.
        if (!PlayerNameIsSafe(name)) {
            refusal = UnsafeNameText();
            flags = FlagsNameRefused;
            continue;
        }
        SeatIndex taken = 0;
        // Letter case is ignored, so Ann and ann clash. The player's own seat is skipped, which
        // lets a rename change only the case. Vacant seats cannot match, because the name is no
        // longer empty here.
        for (SeatIndex seat = 1; seat <= PlayerSeatCount && taken == 0; ++seat)
            if (seat != ownSeat && SameFoldedText(Game.PlayerNames[At(seat)], name)) taken = seat;
        if (taken != 0) {
            refusal = "A player named " + Game.PlayerNames[At(taken)] + " is already at the table." + Cr + Cr +
                      "Please enter a different name." + Cr + Cr;
            flags = FlagsNameRefused;
            continue;
        }
        CompileErrorSpan span{};
        // The tokenizer reports a refusal by overwriting the name itself with a marker, so the
        // comparison has to follow this call.
        TokenizeScript(vetSeat, span, name);
        if (name == ">>>reserved word<<<") {   // the vetting left its reason and 585 in the box's inputs
            refusal = Messages.MessageText;
            flags = Messages.MessageFlags;
            continue;
        }
        return name;
    }
}

void RefuseWithoutCurrentPlayer(const std::string& verb, const std::string& title)
{
    AskUser("Please select a player to " + verb + Cr + "by clicking on the player's rail position.", title, HelpSeats,
            FlagsOk);
}

}  // namespace

std::string StickName(SeatIndex seat)
{
    if (!IsSeat(seat)) return {};
    // Seats count down towards the stick and then up again: seat 1 is 4-left, seat 4 is 1-left,
    // seat 5 is 1-right and seat 8 is 4-right.
    return seat <= 4 ? std::to_string(5 - seat) + "-left" : std::to_string(seat - 4) + "-right";
}

bool PlayerNameIsSafe(const std::string& name)
{
    if (name.empty() || name.front() == '.') return false;
    // The bytes are read as unsigned; where char is signed, the bytes of accented letters would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

AbandonedBets AbandonedBetsOf(SeatIndex seat)
{
    AbandonedBets abandoned;
    if (!IsSeat(seat)) return abandoned;
    // A bet counts only when both its present amount and its established amount are above zero, so
    // money merely placed on a slot is not treated as abandoned.
    auto inAction = [&](BetSlot slot) {
        return Game.BetAmounts[At(SeatSlotIndex(seat, slot))] > 0 &&
               Game.EstablishedBetAmounts[At(SeatSlotIndex(seat, slot))] > 0;
    };
    for (BetSlot slot = 19; slot <= 24; ++slot)
        if (inAction(slot)) {
            ++abandoned.ComeBets;
            abandoned.Total += Game.BetAmounts[At(SeatSlotIndex(seat, slot))];
        }
    constexpr BetSlot PassLine = 43;
    // Without a point the Pass Line bet is not counted, even if money lies on it.
    if (Game.Point > 0 && inAction(PassLine)) {
        abandoned.PassLine = true;
        // A Pass Line bet of $10 with Come bets of $5 and $15 gives ComeBets 2 and Total $30. Only
        // these slots are added up; odds and other bets stay out.
        abandoned.Total += Game.BetAmounts[At(SeatSlotIndex(seat, PassLine))];
    }
    return abandoned;
}

std::string CashOutQuestion(SeatIndex seat, const AbandonedBets& abandoned)
{
    const std::string& name = Game.PlayerNames[At(seat)];
    std::string text = "Would you like to remove " + name + "?";
    const int n = abandoned.ComeBets;
    // With nothing to abandon, the text ends after the plain question.
    if (abandoned.PassLine || n > 0) {
        text += std::string(Cr) + Cr + name + " still has ";
        // The joining word depends on whether Come bets follow: with two of them the text reads
        // "an active Pass Line bet and 2 active Come bets".
        if (abandoned.PassLine) text += n > 0 ? "an active Pass Line bet and " : "an active Pass Line bet ";
        if (n == 1) text += "an active Come bet ";
        else if (n > 1) text += std::to_string(n) + " active Come bets ";
        text += std::string("that can't be removed and will be abandoned.") + Cr + Cr + "Total to be abandoned: $" +
                MoneyText(abandoned.Total);
    }
    return text;
}

std::string CashOutLogLine(SeatIndex seat, const AbandonedBets& abandoned)
{
    const Money bankroll = Game.Bankroll[At(seat)];
    const Money a = abandoned.Total;
    // Abandoned bets count as lost. With a bankroll of $500, $400 invested and $30 abandoned, the
    // player leaves with $470 and a net win of $70; with a bankroll of $400 he leaves with $370
    // and a net loss of $30.
    const Money net = bankroll - Game.BankrollInvested[At(seat)] - a;
    std::string line = "    " + Game.PlayerNames[At(seat)] + " cashed out with $" + MoneyText(bankroll - a);
    // The loss is negated so that it prints as a positive amount. A net of exactly zero adds
    // nothing to the line.
    if (net < 0) line += "(net loss: $" + MoneyText(-net) + (a > 0 ? " includes $" + MoneyText(a) + " abandoned)" : ")");
    else if (net > 0) line += "(net win: $" + MoneyText(net) + ")";
    return line;
}

bool OpenPlayersMenu(bool& addEnabled, bool& othersEnabled)
{
    // On this early return neither flag is written, so the caller must not rely on them when the
    // result is true.
    if (AskToStopAutomaticPlay()) return true;
    const int count = SeatedPlayerCount();
    // A full table rules out adding, and an empty one rules out the commands that need a player.
    addEnabled = count != PlayerSeatCount;
    othersEnabled = count != 0;
    return false;
}

void ShowAddPlayerHint()
{
    AskUser("Click an open position on the rail to add a player.", "Add a Player", HelpSeats, FlagsOk);
}

// All questions come before the first change to the game, so a cancel at any of them returns false
// and leaves the seat vacant. The steps after that cannot be cancelled.
bool AddPlayerAtSeat(SeatIndex seat)
{
    if (!IsSeat(seat) || Seated(seat)) return false;

    // Step 1.
    if (AskUser("Would you like to add a player here?", "Add New Player?", HelpSeats, FlagsYesNoDefaultNo) != AnswerYes)
        return false;

    // Step 2. The name.
    const std::string name = AskPlayerName(seat, 0, "What's the new player's name?", "Add New Player", "");
    if (name.empty()) return false;

    // Step 3. The buy-in, within the bank limit both ways.
    std::string refusal;   // why the last amount was refused, shown above the question
    Money buyIn = 0;
    for (;;) {
        if (AskUser(refusal + "How much would " + name + " like to buy-in for?" + Cr, "Bankroll", HelpSeats,
                    FlagsMoneyPrompt) == AnswerCancel)
            return false;
        const double v = LeadingNumber(Messages.MessageInputText1);
        const Money typed = Game.AmountArg;
        // The entry is tested both as a floating-point number and as a Money amount; if either
        // lies beyond the limit, the question is asked again.
        if (v > 9'999'999.0 || typed > BuyInLimit) {
            refusal = std::string("The maximum player bankroll is $9,999,999") + Cr + Cr;
        } else if (v < -9'999'999.0 || typed < -BuyInLimit) {
            refusal = std::string("The minimum player bankroll is -$9,999,999") + Cr + Cr;
        } else {
            // Zero and negative amounts are accepted too. For a negative one SetSeatBankroll
            // switches on the seat's permission for a negative bankroll.
            buyIn = typed;
            break;
        }
    }

    // Steps 4 to 7. The player sits down.
    Game.PlayerNames[At(seat)] = name;
    // Has to come before the lines below, because it zeroes the bankroll copies and the initial
    // amount and empties the log path, all of which are then filled in. It leaves the name alone,
    // so that can be set first.
    ResetSeat(seat);
    SetSeatBankroll(seat, buyIn);
    const int allSessions = SeatPeriodIndex(seat, 4);
    // The beginning, high and low marks all start at the buy-in, so that later highs and lows are
    // measured from it.
    Game.BeginningBankroll[At(allSessions)] = buyIn;
    Game.HighBankroll[At(allSessions)] = buyIn;
    Game.LowBankroll[At(allSessions)] = buyIn;
    // This table starts at 0 for seat 1, unlike the tables indexed by the seat itself.
    Configure.BankrollInitAmount[At(seat - 1)] = buyIn;
    Sessions.SessionsLogPaths[At(seat)] = DefaultSessionsLogPath(name);

    // Step 8. The dice, when nobody holds them.
    if (Game.Shooter == 0) {
        Game.Shooter = seat;
        // Once a roll has been counted, the newcomer takes the dice without being recorded as the
        // one who started the hand.
        if (Game.RollEventCounts[0] == 0) Dice.OriginalShooter = seat;
    }

    // Step 9.
    if (Logs.EventsLogOn != 0)
        AppendEventsLogLine("    " + name + " joined the game at stick " + StickName(seat) + " with $" +
                            MoneyText(Game.Bankroll[At(seat)]));

    // Step 10. The panel: centred, then placed by the arrangement in force.
    Table.StatusPanelLeft[At(seat)] = Nearest((Table.WindowWidth - Table.StatusPanelWidth) / 2.0);
    Table.StatusPanelTop[At(seat)] = Nearest((Table.WindowHeight - Table.StatusPanelHeight) / 2.0);
    ArrangeStatusPanels();
    Call(SeatHooks.SyncStatusPanels);

    // Steps 11 to 13.
    Call(SeatHooks.DrawTable);
    RefreshAllWindows();
    // The call is played only for the first player at the table, and only while no point is set.
    if (SeatedPlayerCount() == 1 && Game.Point == 0) PlayComeOutCall();
    Game.GameModified = FlagOn;
    return true;
}

void RenameCurrentPlayer()
{
    const SeatIndex seat = Game.CurrentPlayer;
    if (!Seated(seat)) {
        RefuseWithoutCurrentPlayer("rename", "Rename Player");
        return;
    }
    // A copy, because the table entry is overwritten further down while the old name is still
    // needed for the comparison that follows.
    const std::string oldName = Game.PlayerNames[At(seat)];

    // Step 1.
    const std::string name = AskPlayerName(seat, seat, "Enter a new name for " + oldName, "Rename Player", oldName);
    if (name.empty()) return;

    // Steps 2 and 3.
    if (Logs.EventsLogOn != 0) AppendEventsLogLine("    " + oldName + "'s name changed to " + name);
    Game.PlayerNames[At(seat)] = name;

    // Step 4. Only a real change of name offers to rename the Sessions Log.
    if (!SameFoldedText(name, oldName)) {
        // A change of case only, such as ann to Ann, never reaches this question.
        if (AskUser("Would you also like to change " + name + "'s sessions log filename?" + Cr + Cr + "Currently:" + Cr +
                        Cr + Sessions.SessionsLogPaths[At(seat)],
                    "Rename Sessions Log", HelpSeats, FlagsYesNo) == AnswerYes)
        {
            // An installed hook does the renaming itself; the general file dialog is shown only
            // when there is none.
            if (SeatHooks.RenameSessionsLog) SeatHooks.RenameSessionsLog();
            else ShowFileDialog({"Rename Sessions Log", {"Sessions logs (*.slg)", "All files (*.*)"}, HelpSeats});
        }
    }

    // Step 5.
    RefreshAllWindows();
    Call(SeatHooks.RedrawLayout);
    // Marks the compiled scripts as out of date, so that RunActiveScriptsOnce compiles them again
    // before running them.
    AutoBet.AutoBetsCompiled = 0;
    Game.GameModified = FlagOn;
}

void RequestPlayerMove()
{
    const SeatIndex seat = Game.CurrentPlayer;
    if (!Seated(seat)) {
        RefuseWithoutCurrentPlayer("move", "Move Player");
        return;
    }
    // Only the request is recorded, and no seat changes yet. The seat is coded into the action, so
    // seat 3 gives 13.
    Rules.PendingTableAction = 10 + seat;
    Call(SeatHooks.RedrawLayout);
    AutoBet.AutoBetsCompiled = 0;
}

void CashOutCurrentPlayer()
{
    const SeatIndex s = Game.CurrentPlayer;

    // Step 1.
    if (!Seated(s)) {
        AskUser(std::string("Please select a player to remove") + Cr + "by clicking on the player's rail position.",
                "Cash out?", HelpSeats, FlagsOk);
        return;
    }

    // Steps 2 and 3.
    const AbandonedBets abandoned = AbandonedBetsOf(s);
    // The abandoned bets were worked out before the question because the same figures go into the
    // log line, and the bets themselves are wiped later on.
    if (AskUser(CashOutQuestion(s, abandoned), "Cash out?", HelpSeats, FlagsYesNoDefaultNo) != AnswerYes) return;

    // Step 5 before step 4: an unsaved script is offered for saving, and Cancel keeps the
    // player (and his script) at the table, so nothing may be logged before it.
    if (SeatHooks.PromptSaveAutoBetScript && SeatHooks.PromptSaveAutoBetScript(s) == AnswerCancel) return;

    // Step 4.
    if (Logs.EventsLogOn != 0) AppendEventsLogLine(CashOutLogLine(s, abandoned));

    // Steps 6 to 9.
    CloseSessionIntoLog(s);
    // Clearing must wait until here, since the question and the log line read the seat's bets,
    // bankroll and invested amount. The name survives this call and is removed separately below.
    ResetSeat(s);
    // Element 0 tells whether any seat has an active script. ResetSeat drops only the leaving
    // seat's flag, so the summary is rebuilt from all seats.
    AutoBet.AutoBetActive[0] = 0;
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        if (AutoBet.AutoBetActive[At(seat)] != 0) AutoBet.AutoBetActive[0] = FlagOn;
    AutoBet.AutoBetsCompiled = 0;
    // From here on the seat counts as vacant, which the passing of the dice, the player count and
    // the search for the next player depend on.
    Game.PlayerNames[At(s)].clear();

    // Steps 10 and 11. The dice and the hand's shooters.
    if (Game.Shooter == s) {
        PassTheDice(2);
        Call(SeatHooks.DrawDice);
    }
    if (Game.RollEventCounts[0] > 0 && Dice.OriginalShooter == s) Dice.OriginalShooter = 0;
    // 0 stands for no seat, so a player who later joins here is not taken for the last shooter.
    if (Dice.LastShooter == s) Dice.LastShooter = 0;

    // Step 12.
    const std::int32_t bit = ~(1 << s);
    // Each window's player set keeps one bit per seat. For seat 3 the mask clears bit 3 and leaves
    // the other players as they were.
    AutoPlay.AutoPlayPlayerMask &= bit;
    Stats.BetResultsPlayerMask &= bit;
    Stats.HandsPlayerMask &= bit;
    Stats.SummaryPlayerMask &= bit;
    Stats.RollTotalsPlayerMask &= bit;

    // Step 13.
    ArrangeStatusPanels();
    Call(SeatHooks.SyncStatusPanels);

    // Step 14. The next seat below, round the table.
    Game.CurrentPlayer = 0;
    // The loop tries every other seat at most once. If none is occupied, the current player stays
    // 0, which the other commands treat as no selection.
    for (int k = 1; k < PlayerSeatCount; ++k) {
        // Twice the seat count is added to keep the left side of % from going negative. With eight
        // seats, leaving seat 1 tries (1 - 1 - 1 + 16) % 8 + 1 = 8 first, and leaving seat 3 tries
        // seat 2.
        const SeatIndex seat = (s - 1 - k + 2 * PlayerSeatCount) % PlayerSeatCount + 1;
        if (Seated(seat)) {
            Game.CurrentPlayer = seat;
            break;
        }
    }

    // Steps 15 to 17.
    Call(SeatHooks.DrawTable);
    RefreshAllWindows();
    // Counted after the removal, so the call is heard when exactly one player remains and no point
    // is set.
    if (SeatedPlayerCount() == 1 && Game.Point == 0) PlayComeOutCall();
    Game.GameModified = FlagOn;
}
