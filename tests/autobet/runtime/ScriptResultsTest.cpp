// Whole scripts and their exact results: the register a script leaves, the steps it shows in
// step mode and the error it records (none, in every row here).
#include "RuntimeTestSupport.h"

namespace {

struct ScriptResult {
    const char* Name;
    std::vector<std::string> Lines;
    double Cs1;                           // seat 3's check stack 1 after one run
    bool StepMode = false;
    std::vector<std::string> Steps = {};  // the steps shown, in step mode
};

void PrintTo(const ScriptResult& row, std::ostream* out) { *out << row.Name; }

class ScriptResults : public RuntimeTest, public ::testing::WithParamInterface<ScriptResult> {};

TEST_P(ScriptResults, AreExact)
{
    const ScriptResult& row = GetParam();
    if (row.StepMode) GatherStepsOfSeat(3);
    Run(row.Lines);
    EXPECT_DOUBLE_EQ(CheckStack(3, 1), row.Cs1);
    EXPECT_EQ(Steps, row.Steps);
    EXPECT_EQ(ShownCr(Game.LastErrorText), "");
}

INSTANTIATE_TEST_SUITE_P(
    Run, ScriptResults,
    ::testing::Values(
        // A unary minus right of "^" belongs to the exponent; one left of it is applied last.
        ScriptResult{"PowerOfANegativeNumber", {"cs1 = 2 ^ -1"}, 0.5},
        ScriptResult{"PowerOfANegatedVariable", {"cs9 = 1", "cs1 = 2 ^ - cs9"}, 0.5},
        ScriptResult{"PowerOfANegatedBracket", {"cs1 = 4 ^ -(1 / 2)"}, 0.5},
        ScriptResult{"PowerThenProduct", {"cs1 = 2 ^ -1 * 4"}, 2},
        ScriptResult{"PowerChainLeftToRight", {"cs1 = 2 ^ 3 ^ -1"}, 0.125},
        ScriptResult{"NegatedPower", {"cs2 = 2", "cs1 = - cs2 ^ 2"}, -4},
        ScriptResult{"PowerOfANegativeBase", {"cs1 = (0 - 2) ^ 2"}, 4},
        // A new session (clearing the check stacks) restarts the program; its own step shows,
        // and the second is refused.
        ScriptResult{"NewSessionInStepMode",
                     {"cs1 = cs1 + 1", "start new session"},
                     1,
                     true,
                     {"Action taken.", "Action taken.", "Action taken.",
                      "No action taken.|A new session was already started in this run."}},
        ScriptResult{"NewSessionKeepingTheStacksInStepMode",
                     {"cs1 = cs1 + 1", "start new session (preserve css)"},
                     2,
                     true,
                     {"Action taken.", "Action taken.", "Action taken.",
                      "No action taken.|A new session was already started in this run."}}),
    [](const ::testing::TestParamInfo<ScriptResult>& info) { return std::string(info.param.Name); });

}  // namespace
