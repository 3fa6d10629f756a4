#include "core/MessageBox.h"

#include "core/GameState.h"

MessageBoxState Messages;

namespace {
MessagePresenter Presenter;
}

void InstallMessagePresenter(MessagePresenter presenter) { Presenter = std::move(presenter); }

std::int32_t ShowMessageBox()
{
    Messages.MessageAnswer = AnswerOk;
    Messages.MessageInputText1.clear();
    Messages.MessageInputText2.clear();
    Messages.MessageInputAmount2 = 0;
    Game.AmountArg = 0;
    if (Presenter) Presenter(Messages);
    return Messages.MessageAnswer;
}

void ResetMessageBoxState()
{
    auto keep = std::move(Messages.UserList);
    Messages = MessageBoxState{};
    (void)keep;
}
