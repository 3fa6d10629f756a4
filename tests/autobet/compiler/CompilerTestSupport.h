// Helpers for the compiler tests: set a seat's script, compile it, show records.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "autobet/AutoBetState.h"
#include "autobet/compiler/Compiler.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/StateReset.h"

inline void SetScript(int seat, const std::vector<std::string>& lines)
{
    auto& target = AutoBet.ScriptLines[static_cast<std::size_t>(seat)];
    target.assign(1, std::string());
    target.insert(target.end(), lines.begin(), lines.end());
}

// Records as text, "kind:value" separated by blanks, from record `from` on.
inline std::string RecordsText(const TokenProgram& program, std::size_t from = 1)
{
    std::ostringstream out;
    for (std::size_t i = from; i < program.size(); ++i) {
        if (i > from) out << ' ';
        out << program[i].Kind << ':' << program[i].Value;
    }
    return out.str();
}

// Carriage returns shown as "|" so expected texts stay readable.
inline std::string Visible(std::string text)
{
    for (char& c : text)
        if (c == '\r') c = '|';
    return text;
}

struct CompileResult {
    bool Ok = false;
    CompileErrorSpan Span;
    std::string Message;      // carriage returns as "|"
};

inline CompileResult CompileScript(const std::vector<std::string>& lines, int seat = 3)
{
    SetScript(seat, lines);
    Messages.MessageText.clear();
    CompileResult result;
    result.Ok = CompileAutobets(seat, result.Span);
    result.Message = Visible(Messages.MessageText);
    return result;
}

class CompilerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Game.PlayerNames[3] = "Ann";
    }
};
