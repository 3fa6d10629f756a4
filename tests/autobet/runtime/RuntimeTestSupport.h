// Helpers for the run-time tests: seated players, scripts compiled and linked by the real
// compiler, a clock that moves on by itself, and readers of the registers scripts write.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/compiler/Compiler.h"
#include "autobet/runtime/AutoBetRun.h"
#include "autobet/runtime/RuntimeState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"
#include "platform/Platform.h"

// A script line ends its statement with " :" (a line break alone lets a number run on into
// the next line's qualifiers).
inline void SetSeatScript(int seat, const std::vector<std::string>& lines)
{
    auto& target = AutoBet.ScriptLines[static_cast<std::size_t>(seat)];
    target.assign(1, std::string());
    for (const std::string& line : lines) target.push_back(line.empty() || line.back() == ':' ? line : line + " :");
}

inline std::string ShownCr(std::string text)
{
    for (char& c : text)
        if (c == '\r') c = '|';
    return text;
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // Every reading of the clock moves it on 50 ms, so the end-of-run pause is short.
        InstallClockHook([this] { return Clock += 50; });
        const char* names[] = {"", "Ann", "Bob", "Cy", "Dee"};
        for (int seat = 1; seat <= 4; ++seat) {
            Game.PlayerNames[static_cast<std::size_t>(seat)] = names[seat];
            AutoBetEditor.AutoBetAllowNewSessions[static_cast<std::size_t>(seat)] = -1;
            AutoBetEditor.AutoBetAllowProbRollFiles[static_cast<std::size_t>(seat)] = -1;
        }
        Game.Shooter = 1;
        Game.CurrentPlayer = 1;
        AutoBet.ShowStepsDuringPlay = -1;   // problems are gathered as step messages
    }
    void TearDown() override
    {
        InstallClockHook(nullptr);
        InstallAutoBetRunHooks({});
    }

    // Compiles and links the scripts; a failure fails the test.
    void Link(const std::map<int, std::vector<std::string>>& scripts)
    {
        AutoBet.AutoBetActive.fill(0);
        for (const auto& [seat, lines] : scripts) {
            SetSeatScript(seat, lines);
            AutoBet.AutoBetActive[static_cast<std::size_t>(seat)] = -1;
            CompileErrorSpan span;
            Messages.MessageText.clear();
            ASSERT_TRUE(CompileAutobets(seat, span)) << "seat " << seat << ": " << ShownCr(Messages.MessageText);
        }
        // An open Auto-Bet window holds the shown seat's script in its editor.
        const int shown = AutoBet.AutoBetEditorPlayer;
        if (AutoBet.AutoBetWindowOpen != 0 && scripts.count(shown) != 0)
            AutoBetEditor.EditorLines = AutoBet.ScriptLines[static_cast<std::size_t>(shown)];
        AutoBet.AutoBetActive[0] = -1;
        AutoBet.AutoBetsCompiled = 0;
        Messages.MessageText.clear();
        CompileALLAutobets();
        ASSERT_EQ(AutoBet.AutoBetsCompiled, -1) << ShownCr(Messages.MessageText);
    }
    void RunSeats(const std::map<int, std::vector<std::string>>& scripts)
    {
        Link(scripts);
        AutoBetRun();
    }
    // Seat 3's script.
    void Run(const std::vector<std::string>& lines) { RunSeats({{3, lines}}); }

    static double CheckStack(int seat, int reg)
    {
        return static_cast<double>(Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, 100 + reg))]) /
               MoneyScale;
    }
    static Money Bet(int seat, int slot) { return Game.BetAmounts[static_cast<std::size_t>(SeatSlotIndex(seat, slot))]; }
    static const std::string& CheckStackName(int seat, int reg)
    {
        return Game.CheckStackNames[static_cast<std::size_t>(seat + 9 * reg)];
    }

    // The seat's script is shown in the editor while it runs: each step's text is gathered
    // into Steps (carriage returns shown as '|') and the step goes on at once.
    void GatherStepsOfSeat(int seat)
    {
        AutoBet.AutoBetWindowOpen = -1;
        AutoBet.AutoBetEditorPlayer = seat;
        AutoBetRunHookSet hooks;
        hooks.PresentStep = [this](const StepSelection&, const std::string& text, const std::string&) {
            Steps.push_back(ShownCr(text));
            Runtime.StepWaiting = 0;
        };
        InstallAutoBetRunHooks(hooks);
    }

    std::int64_t Clock = 0;
    std::vector<std::string> Steps;
};
