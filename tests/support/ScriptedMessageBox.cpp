#include "support/ScriptedMessageBox.h"

#include "core/GameState.h"

ScriptedMessageBox::ScriptedMessageBox()
{
    InstallMessagePresenter([this](MessageBoxState& m) {
        Shown.push_back({m.MessageText, m.MessageTitle, m.MessageFlags, m.MessageHelpId});
        if (!Replies.empty()) {
            Reply r = Replies.front();
            Replies.pop_front();
            m.MessageAnswer = r.Answer;
            m.MessageInputText1 = r.Text1;
            Game.AmountArg = r.Amount;
        } else {
            m.MessageAnswer = (m.MessageFlags & MbOk) || !(m.MessageFlags & MbYes) ? AnswerOk : AnswerYes;
        }
    });
}

ScriptedMessageBox::~ScriptedMessageBox() { InstallMessagePresenter(nullptr); }

void ScriptedMessageBox::Answer(std::int32_t answer, std::string text1, Money amount)
{
    Replies.push_back({answer, std::move(text1), amount});
}
