// CompileVariablesOrganize: each run of a variable and its qualifier words, in any order,
// becomes one canonical reference with a default for every qualifier left out:
//   place6 wins last hand   ->  V33 P(seat) H2 X2 Y28
//   # rolls 7               ->  V2500 P0 H3 Y7            bankroll  ->  V1301 P(seat) H3
// Bracket groups are folded innermost first (in the order of their closing brackets),
// the top level of every statement last; the first error in that order is reported.
// A bracket group ends a run (only a function's own argument group belongs to it).
#include "autobet/compiler/QualifierFolding.h"

#include <cmath>
#include <optional>
#include <vector>

#include "autobet/AutoBetState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"

namespace {

const std::string Ambiguous = "Ambiguous variable references";

// A half-open range of records: a word is one record, a function reaches to the end of its
// argument group.
struct Member {
    std::size_t Start = 0;
    std::size_t End = 0;          // one past the member's last record
};

// The parts of one run, collected in whatever order they were typed. Each can be filled once; a
// second of the same kind is an error. Number is kept apart from Statistic because a number serves
// as one only after CheckClass has accepted it for the variable.
struct Run {
    std::size_t Start = 0;
    bool Any = false;
    std::optional<Member> Variable;
    // Decides what EmitRange writes behind the variable: 0 nothing, 1 player, 2 player and scope,
    // 3 player, scope and statistic, 4 player, scope, quantity and statistic.
    int Class = 0;
    double Code = 0;
    bool VariableIsFunction = false;
    std::optional<Member> Player;
    bool PlayerIsFunction = false;
    std::optional<TokenRecord> Scope;
    std::optional<TokenRecord> Quantity;
    std::optional<TokenRecord> Statistic;
    std::optional<double> Number;
};

// What a folded run turns into.
struct Plan {
    std::size_t Start = 0;
    std::size_t End = 0;
    bool Single = false;          // a lone player word -> one record
    TokenRecord Record;
    Run Parts;
    // Player is the default, used when Parts has no player of its own; the other three are final,
    // typed or default.
    TokenRecord Player, Scope, Quantity, Statistic;
};

// RunStart and At enclose the trouble; CompileVariablesOrganize widens them to the statement
// markers around them.
struct FoldError {
    std::string Text;
    std::size_t RunStart = 0;
    std::size_t At = 0;
};

// Works in two steps: Analyse checks every run and stores a Plan for each one to be replaced, then
// Emit writes a new program from those plans. Emit is meant for an Analyse without error. The
// source program is held by reference and not changed, so it must outlive the folder.
class Folder {
public:
    explicit Folder(const TokenProgram& t, std::int32_t defaultSeat) : T(t), DefaultSeat(defaultSeat)
    {
        // Holds for each bracket the index of its partner. Zero means none, which is unambiguous
        // because record 0 is not scanned.
        Match.assign(T.size(), 0);
        std::vector<std::size_t> stack;
        for (std::size_t i = 1; i < T.size(); ++i) {
            if (T[i].Kind == TkOpenBracket) stack.push_back(i);
            else if (T[i].Kind == TkCloseBracket && !stack.empty()) {
                Match[i] = stack.back();
                Match[stack.back()] = i;
                stack.pop_back();
            }
        }
        // Gives the index in Plans of the run that starts at a record, or -1.
        PlanAt.assign(T.size() + 1, -1);
    }

    // Scans every group in the order of its closing bracket, then the top level.
    std::optional<FoldError> Analyse()
    {
        // A closing bracket comes before that of the group around it, so inner groups are scanned,
        // and their errors found, first.
        for (std::size_t i = 1; i < T.size(); ++i)
            if (T[i].Kind == TkCloseBracket && Match[i] != 0 && Match[i] < i)
                if (!ScanRange(Match[i] + 1, i)) return Error;
        // Record 1 lies outside the statements; Emit copies it as it stands.
        if (T.size() > 2 && !ScanRange(2, T.size())) return Error;
        return std::nullopt;
    }

    TokenProgram Emit()
    {
        TokenProgram out;
        // Defaults make most references longer than they were typed, hence the extra half.
        out.reserve(T.size() + T.size() / 2);
        out.push_back(T[0]);
        if (T.size() > 1) out.push_back(T[1]);
        EmitRange(2, T.size(), out);
        return out;
    }

private:
    const TokenProgram& T;
    std::int32_t DefaultSeat;
    std::vector<std::size_t> Match;
    std::vector<int> PlanAt;
    std::vector<Plan> Plans;
    FoldError Error;

    // Gives the record behind the function: with the function at 5 and brackets at 6 and 9 it is
    // 10, without brackets 6.
    std::size_t AfterArguments(std::size_t function) const
    {
        const std::size_t open = function + 1;
        if (open < T.size() && T[open].Kind == TkOpenBracket && Match[open] > open) return Match[open] + 1;
        return function + 1;
    }

    // Returns false so that a check can store its error and give up in one statement; Analyse
    // hands the stored error on.
    bool Fail(const std::string& text, const Run& run, std::size_t at)
    {
        Error = {text, run.Start, at};
        return false;
    }

    static void Begin(Run& run, std::size_t r)
    {
        // The first member fixes the start, whatever kind it is.
        if (!run.Any) run.Start = r;
        run.Any = true;
    }

    static int ClassOfVariable(double code)
    {
        // Must be tested before the next line, whose upper limit of 999 would take these codes
        // too. So 33 is class 4, 1301 class 2, 2500 class 3 and 3100 class 0.
        if (code >= 1 && code <= 91) return 4;
        if (code < 1 || code <= 999) return 1;
        if (code <= 1999) return 2;
        if (code <= 2999) return 3;
        if (code <= 3999) return 0;
        return 4;
    }

    // Records first .. end-1 at one bracket level.
    bool ScanRange(std::size_t first, std::size_t end)
    {
        Run run;
        std::size_t r = first;
        while (r < end) {
            const TokenRecord& rec = T[r];
            switch (rec.Kind) {
            case TkOpenBracket:
                if (!EndRun(run, r)) return false;
                // The group was scanned when its own closing bracket came up in Analyse, so it is
                // jumped over. A bracket without a partner is passed as a single record.
                r = Match[r] > r ? Match[r] + 1 : r + 1;
                continue;
            case TkFunction: {
                const double code = rec.Value;
                if (code == FnPlayer) {
                    if (run.Player) return Fail("Ambiguous player references" + std::string(1, CR), run, r);
                    Begin(run, r);
                    // The argument group belongs to the member, so the scan goes on behind it and
                    // the run stays open.
                    run.Player = Member{r, AfterArguments(r)};
                    run.PlayerIsFunction = true;
                    r = run.Player->End;
                    continue;
                }
                // These functions stand in the place of a variable and accept qualifiers according
                // to the class set below. Other functions leave the switch and end the run.
                if (code < 50 || code == FnCheckStackName) {
                    if (run.Variable) return Fail(Ambiguous + CR, run, r);
                    Begin(run, r);
                    run.Variable = Member{r, AfterArguments(r)};
                    run.VariableIsFunction = true;
                    run.Code = code;
                    run.Class = code < 11 ? 4 : (code == FnCheckStack || code == FnCheckStackName) ? 1 : 0;
                    r = run.Variable->End;
                    continue;
                }
                break;
            }
            case TkVariable:
                if (run.Variable) return Fail(Ambiguous, run, r);
                Begin(run, r);
                run.Variable = Member{r, r + 1};
                run.Code = rec.Value;
                run.Class = ClassOfVariable(rec.Value);
                ++r;
                continue;
            case TkPlayer:
                if (run.Player) return Fail("Ambiguous player references", run, r);
                Begin(run, r);
                run.Player = Member{r, r + 1};
                ++r;
                continue;
            case TkScope:
                if (run.Scope) return Fail("Ambiguous hand references", run, r);
                Begin(run, r);
                run.Scope = rec;
                ++r;
                continue;
            case TkQuantity:
                if (run.Quantity) return Fail(Ambiguous, run, r);
                Begin(run, r);
                run.Quantity = rec;
                ++r;
                continue;
            case TkStatistic:
                // A statistic word and a number compete for the same place, so either one excludes
                // the other, in both orders.
                if (run.Statistic || run.Number) return Fail(Ambiguous, run, r);
                Begin(run, r);
                run.Statistic = rec;
                ++r;
                continue;
            case TkNumber:
                if (run.Statistic || run.Number) return Fail(Ambiguous, run, r);
                Begin(run, r);
                run.Number = rec.Value;
                ++r;
                continue;
            default:
                break;
            }
            // Operators, separators, markers and other records that cannot be members end the run
            // and stay outside it.
            if (!EndRun(run, r)) return false;
            ++r;
        }
        // The end of the range closes the last run, which has no record behind it to do so.
        return EndRun(run, end);
    }

    static bool Whole(double v) { return v == std::floor(v); }

    // The class rules; on success the run's number may have become its statistic.
    bool CheckClass(Run& run, std::size_t at)
    {
        // Sees just what was typed: EndRun fills in the defaults afterwards, so a missing
        // qualifier is still missing here.
        const bool player = run.Player.has_value();
        const bool scope = run.Scope.has_value();
        const bool quantity = run.Quantity.has_value();
        const bool statistic = run.Statistic.has_value();
        const bool number = run.Number.has_value();
        const double code = run.Code;
        switch (run.Class) {
        case 0:
            if (player || scope || quantity || statistic || number) return Fail(Ambiguous, run, at);
            return true;
        case 1:
            if (scope || quantity || statistic || number) return Fail(Ambiguous, run, at);
            return true;
        case 2:
            if (quantity || statistic || number) return Fail(Ambiguous, run, at);
            // This variable accepts a scope but no player.
            if (code == VarSimulatedHours && player) return Fail(Ambiguous, run, at);
            return true;
        case 3:
            if (quantity) return Fail(Ambiguous, run, at);
            if (code >= VarRolls && code <= VarPercentOfRolls) {
                // Concerns a scope that was typed; without one the default is the current session
                // anyway.
                if (scope && code == VarRollsSince && run.Scope->Value != ScopeCurrentSession)
                    return Fail(Ambiguous + CR + "\"# of rolls since\" applies to current session only", run, at);
                if (statistic) {
                    const double s = run.Statistic->Value;
                    if (!(s == 0 || (s >= 2 && s <= 12) || (s >= 78 && s <= 89))) return Fail(Ambiguous, run, at);
                } else if (number) {
                    const double n = *run.Number;
                    const std::string limits = Ambiguous + CR + "Reference to rolls out of limits.";
                    // A whole number must lie from 2 to 12. Otherwise the digits on both sides of
                    // the point must be 1 to 6: 3.4 gives f = 3 and t = 34 - 30 = 4 and passes,
                    // 3.7 gives t = 7 and 3.45 gives t = 4.5, and both are refused.
                    if (Whole(n)) {
                        if (n < 2 || n > 12) return Fail(limits, run, at);
                    } else {
                        const double f = std::floor(n);
                        if (f < 1 || f > 6) return Fail(limits + CR, run, at);
                        const double t = n * 10 - f * 10;
                        if (!Whole(t) || t < 1 || t > 6) return Fail(limits, run, at);
                    }
                    // Without this the number would still be set when EndRun looks, and the run
                    // would be refused.
                    TakeNumber(run);
                }
                return true;
            }
            // The other variables of this class take one of three words or a whole number from 2
            // to 12, but no decimal pair.
            if (statistic) {
                const double s = run.Statistic->Value;
                if (!(s == StatTotal || s == StatNaturals || s == StatPoints)) return Fail(Ambiguous, run, at);
            } else if (number) {
                const double n = *run.Number;
                if (!Whole(n) || n < 2 || n > 12) return Fail(Ambiguous, run, at);
                TakeNumber(run);
            }
            return true;
        default:
            break;
        }
        // Class 4.
        if (code == VarPointCount || code == VarPercentOfPoints) {
            if (statistic && run.Statistic->Value != StatTotal) return Fail(Ambiguous + ".", run, at);
            if (!statistic && number) {
                const double n = *run.Number;
                if (!Whole(n)) return Fail(Ambiguous, run, at);
                // 7 is refused here, as are 2, 3, 11 and 12, since none of them can be a point.
                if (!(n == 4 || n == 5 || n == 6 || n == 8 || n == 9 || n == 10)) return Fail(Ambiguous, run, at);
                TakeNumber(run);
            }
            if (quantity) {
                const double q = run.Quantity->Value;
                if (!(q == QuantityEstablished || q == QuantityPassed || q == QuantityMissed))
                    return Fail(Ambiguous, run, at);
            }
            return true;
        }
        // A missing scope counts as current and a missing quantity as wagers, because those are
        // the defaults EndRun will fill in.
        const bool scopeIsCurrent =
            !scope || run.Scope->Value == ScopeCurrentHand || run.Scope->Value == ScopeCurrentSession;
        const bool quantityIsWager = !quantity || run.Quantity->Value == QuantityWagers;
        if (statistic) {
            const double s = run.Statistic->Value;
            if (s == StatCurrentCount || s == StatCurrentAmount) {
                if (!quantityIsWager) return Fail(Ambiguous + CR + "Current # and current $ only apply to wagers.", run, at);
                if (!scopeIsCurrent)
                    return Fail(Ambiguous + CR + "Current # and current $ only apply to current hand or session.", run, at);
            } else if (s >= StatWorking && s <= StatVig) {
                if (!quantityIsWager) return Fail(Ambiguous, run, at);
                if (!scopeIsCurrent) {
                    static const char* const What[] = {"'Working'", "'Called on'", "'Called off'", "'Vig'"};
                    // What is indexed by the distance from StatWorking, so the codes up to StatVig
                    // must be four consecutive ones in the order of the table.
                    return Fail(Ambiguous + "." + CR + What[static_cast<int>(s) - StatWorking] +
                                    " only applies to current hand or session.",
                                run, at);
                }
            } else if (s == StatExpectedValue) {
                // The quantity has to be typed here, as the default, wagers, is neither of the
                // two.
                if (!quantity || !(run.Quantity->Value == QuantityNet || run.Quantity->Value == QuantityNetPercent))
                    return Fail(Ambiguous + CR + "Please designate either net or net %", run, at);
            } else if (s >= StatTotalCount && s <= StatAverageAmountPerHour) {
                // accepted
            } else if (s == StatTotal) {
                // Total alone does not say whether a count or an amount is wanted.
                return Fail(Ambiguous + "." + CR + "Please designate either total # or total $.", run, at);
            } else {
                return Fail(Ambiguous + ".", run, at);
            }
        }
        if (quantity && (run.Quantity->Value < 1 || run.Quantity->Value > 5)) return Fail(Ambiguous, run, at);
        // A number typed with one of these variables has not been taken, so EndRun refuses it.
        return true;
    }

    // Needs Number to be set. Clearing it marks the number as used.
    static void TakeNumber(Run& run)
    {
        run.Statistic = TokenRecord{TkStatistic, *run.Number};
        run.Number.reset();
    }

    bool EndRun(Run& run, std::size_t at)
    {
        if (!run.Any) return true;
        // The run is copied and cleared first, so the caller's scan starts afresh whichever way
        // this returns.
        Run done = run;
        run = Run{};
        const bool onlyNumber = done.Number && !done.Variable && !done.Player && !done.Scope && !done.Quantity &&
                                !done.Statistic;
        // A number by itself is an ordinary constant; without a plan EmitRange copies it
        // unchanged.
        if (onlyNumber) return true;
        const bool onlyPlayer = done.Player && !done.Variable && !done.Scope && !done.Quantity && !done.Statistic &&
                                !done.Number;
        if (onlyPlayer) {
            // A player function alone stays as it is: the run-time gives it the seat.
            if (done.PlayerIsFunction) return true;
            const double v = T[done.Player->Start].Value;
            Plan plan;
            plan.Start = done.Start;
            plan.End = at;
            plan.Single = true;
            // Words from shooter to auto bettor depend on the state of the game, so they become a
            // variable with the same offset from VarShooterSeat; both code ranges must run in the
            // same order. Another value, such as seat 3, becomes the plain number 3.
            if (v >= PlayerShooter && v <= PlayerAutoBettor)
                plan.Record = {TkVariable, VarShooterSeat + (v - PlayerShooter)};
            else
                plan.Record = {TkNumber, v};
            AddPlan(plan);
            return true;
        }
        // Qualifiers with nothing to qualify, such as a scope alone, are an error.
        if (!done.Variable) return Fail(Ambiguous, done, at);
        if (!CheckClass(done, at)) return false;
        // Has to follow CheckClass, which turns an acceptable number into the statistic; one still
        // here does not suit the variable.
        if (done.Number) return Fail(Ambiguous, done, at);

        Plan plan;
        plan.Start = done.Start;
        plan.End = at;
        const bool pointCount = done.Code == VarPointCount || done.Code == VarPercentOfPoints;
        // Class 3 and the point counts default to player 0, the others to the seat being compiled:
        // "# rolls" gets P0, "bankroll" P(seat).
        plan.Player = {TkPlayer, (pointCount || done.Class == 3) ? 0.0 : static_cast<double>(DefaultSeat)};
        plan.Scope = done.Scope.value_or(TokenRecord{TkScope, ScopeCurrentSession});
        if (done.Class == 3) plan.Statistic = done.Statistic.value_or(TokenRecord{TkStatistic, StatTotal});
        if (done.Class == 4) {
            plan.Quantity = done.Quantity.value_or(
                TokenRecord{TkQuantity, pointCount ? double(QuantityEstablished) : double(QuantityWagers)});
            // Depends on the quantity, so that has to be settled first. "place6 wins" has quantity
            // 2 and gets the last roll amount; "place6" alone falls back to wagers and gets the
            // current amount.
            double stat = pointCount ? StatTotal : (plan.Quantity.Value <= 1 ? StatCurrentAmount : StatLastRollAmount);
            plan.Statistic = done.Statistic.value_or(TokenRecord{TkStatistic, stat});
        }
        plan.Parts = done;
        AddPlan(plan);
        return true;
    }

    // Filed under the run's first record, where EmitRange will look it up.
    void AddPlan(const Plan& plan)
    {
        PlanAt[plan.Start] = static_cast<int>(Plans.size());
        Plans.push_back(plan);
    }

    // A member (one record, or a function with its argument group).
    void EmitMember(const Member& m, bool isFunction, TokenProgram& out)
    {
        if (!isFunction) {
            out.push_back(T[m.Start]);
            return;
        }
        out.push_back(T[m.Start]);
        // Starts behind the function's own record. Starting on it could find this same run's plan
        // again and recurse without end; from here the arguments are written with their own plans.
        EmitRange(m.Start + 1, m.End, out);
    }

    void EmitRange(std::size_t first, std::size_t end, TokenProgram& out)
    {
        std::size_t i = first;
        while (i < end) {
            if (PlanAt[i] >= 0) {
                const Plan& plan = Plans[static_cast<std::size_t>(PlanAt[i])];
                if (plan.Single) {
                    out.push_back(plan.Record);
                } else {
                    const Run& run = plan.Parts;
                    // The parts go out in a fixed order, variable first, whatever order they were
                    // typed in.
                    EmitMember(*run.Variable, run.VariableIsFunction, out);
                    if (run.Class >= 1) {
                        if (run.Player) EmitMember(*run.Player, run.PlayerIsFunction, out);
                        else out.push_back(plan.Player);
                    }
                    if (run.Class >= 2) out.push_back(plan.Scope);
                    if (run.Class == 3) out.push_back(plan.Statistic);
                    if (run.Class == 4) {
                        out.push_back(plan.Quantity);
                        out.push_back(plan.Statistic);
                    }
                }
                // Jumps over the typed words of the run, which the records above replace.
                i = plan.End;
                continue;
            }
            if (T[i].Kind == TkOpenBracket && Match[i] > i) {
                const std::size_t close = Match[i];
                // Both brackets are written anew with value 1, whatever value they held.
                out.push_back({TkOpenBracket, 1});
                EmitRange(i + 1, close, out);
                out.push_back({TkCloseBracket, 1});
                i = close + 1;
                continue;
            }
            out.push_back(T[i]);
            ++i;
        }
    }
};

}  // namespace

void CompileVariablesOrganize(SeatIndex seat, CompileErrorSpan& span)
{
    try {
        // Seat 0 stands for the current player.
        const std::int32_t defaultSeat = seat == 0 ? Game.CurrentPlayer : seat;
        Folder folder(AutoBet.ScriptTokens, defaultSeat);
        if (auto error = folder.Analyse()) {
            Messages.MessageText = error->Text;
            Messages.MessageHelpId = 0;
            const TokenProgram& t = AutoBet.ScriptTokens;
            // The span reaches from the marker before the run to the marker after the trouble, so
            // it covers whole statements. The token program is left as it was.
            SetSpan(span, MarkerAtOrBefore(t, error->RunStart), MarkerAtOrAfter(t, error->At));
            return;
        }
        // Emit builds a separate program while still reading the old one through the folder's
        // reference; the folder must not be used after this assignment.
        AutoBet.ScriptTokens = folder.Emit();
    } catch (...) {
        // Nothing thrown in here leaves the function; the caller learns of it through the message
        // and the span.
        RecordCompilerFault("CompileVariablesOrganize", true);
        Messages.MessageText = "A compile error occurred (organize variables).";
        span.FirstLine = AutoBet.SourceLineIndex > 0 ? AutoBet.SourceLineIndex : 1;     // the line alone
    }
}
