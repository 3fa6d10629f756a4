/*
 * Answers the program's message boxes from a first-in, first-out queue filled by the test,
 * recording what the box shows and running the test's hook before a reply is taken.
 */
#include "support/ScriptedMessageBox.h"

#include "core/GameState.h"

namespace {
int ButtonOfAnswer(std::int32_t answer)
{
    switch (answer) {
    case AnswerYes: return ButtonYes;
    case AnswerNo: return ButtonNo;
    case AnswerCancel: return ButtonCancel;
    default: return ButtonOk;
    }
}
} // namespace

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n') c = '|';
    return text;
}

ScriptedMessageBox::ScriptedMessageBox()
{
    InstallMessagePresenter([this](MessageBoxState& m) {
        Shown.push_back({m.MessageText, m.MessageTitle, m.MessageFlags, m.MessageHelpId, m.PresetText1});
        if (WhileShown) WhileShown(Shown.back());
        // Without a queued reply, Yes is chosen just for a box that has Yes and lacks OK; a box
        // with neither gets OK. The preset text goes back as if left unchanged.
        Reply r{(m.MessageFlags & MbOk) || !(m.MessageFlags & MbYes) ? AnswerOk : AnswerYes, m.PresetText1, 0, false, false, {}};
        if (!Replies.empty()) {
            r = Replies.front();
            Replies.pop_front();
        }
        PressMessageButton(ButtonOfAnswer(r.Answer), r.Hide);
        CloseMessageBoxWith(r.Text1, r.HasText2 ? r.Text2 : m.PresetText2, 0);
        // Set after the close, so that it replaces the amount the close took from the typed text.
        if (r.Amount != 0) Game.AmountArg = r.Amount;
    });
}

// The presenter holds this object's address, so it must be gone before the members are.
ScriptedMessageBox::~ScriptedMessageBox() { InstallMessagePresenter(nullptr); }

void ScriptedMessageBox::Answer(std::int32_t answer, std::string text1, Money amount)
{
    Replies.push_back({answer, std::move(text1), amount, false, false, {}});
}

void ScriptedMessageBox::AnswerInputs(std::int32_t answer, std::string text1, std::string text2)
{
    Replies.push_back({answer, std::move(text1), 0, false, true, std::move(text2)});
}

void ScriptedMessageBox::AnswerHiding(std::int32_t answer) { Replies.push_back({answer, {}, 0, true, false, {}}); }
