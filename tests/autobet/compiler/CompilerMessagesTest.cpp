// Every compiler message, exact to the character, with the span it selects: read from
// data/messages.golden (a script, its message and its span per case).
#include <filesystem>
#include <fstream>

#include "CompilerTestSupport.h"

namespace {

struct GoldenCase {
    std::string Name;
    std::vector<std::string> Lines;
    std::string Message;
    std::string Span;
};

std::vector<GoldenCase> ReadGoldenCases()
{
    const auto path = std::filesystem::path(KOLVARIN_TESTS_DIR) / "autobet" / "compiler" / "data" / "messages.golden";
    std::ifstream in(path);
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0) {
            cases.push_back({line.substr(3), {}, {}, {}});
        } else if (!cases.empty() && line.rfind("> ", 0) == 0) {
            cases.back().Lines.push_back(line.substr(2));
        } else if (!cases.empty() && line.rfind("! ", 0) == 0) {
            std::string text;
            for (std::size_t i = 2; i < line.size(); ++i) {
                if (line.compare(i, 4, "{CR}") == 0) {
                    text += '\r';
                    i += 3;
                } else {
                    text += line[i];
                }
            }
            cases.back().Message = text;
        } else if (!cases.empty() && line.rfind("@ ", 0) == 0) {
            cases.back().Span = line.substr(2);
        }
    }
    return cases;
}

std::string SpanText(const CompileErrorSpan& s)
{
    return std::to_string(s.FirstLine) + ":" + std::to_string(s.FirstColumn) + "-" + std::to_string(s.LastLine) +
           ":" + std::to_string(s.LastColumn);
}

TEST_F(CompilerTest, GoldenMessagesAndSpans)
{
    const auto cases = ReadGoldenCases();
    ASSERT_GT(cases.size(), 100u) << "the golden file was not found or is short";
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetScript(3, c.Lines);
        Messages.MessageText.clear();
        CompileErrorSpan span;
        EXPECT_FALSE(CompileAutobets(3, span));
        EXPECT_EQ(Visible(Messages.MessageText), Visible(c.Message));
        EXPECT_EQ(SpanText(span), c.Span);
        EXPECT_EQ(Messages.MessageHelpId, 0);
    }
}

// A word or a label quoted in a message shows its control characters in a visible form: a TAB
// or an end-of-file mark from another editor would otherwise be an invisible difference.
TEST_F(CompilerTest, ControlCharactersInAQuotedWordOrLabelAreShown)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string message;
    };
    const Case cases[] = {
        {"a TAB before a keyword", {"bankroll = 1 :", "\tbet 5 on field"}, "Unknown or misplaced element:||<Tab>bet|"},
        {"an end-of-file mark after a word", {"bet 5 on field\x1A"}, "Unknown or misplaced element:||field<Chr(26)>|"},
        {"a label not found", {"goto \"a\tb\""}, "Label \"a<Tab>b\" not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompileResult result = CompileScript(c.lines);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Message, c.message);
    }
}

}  // namespace
