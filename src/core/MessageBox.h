// The program's own message and input box. Callers fill Messages.MessageText, MessageTitle,
// MessageHelpId and MessageFlags, call ShowMessageBox() and read MessageAnswer
// (1 OK, 2 Cancel, 6 Yes, 7 No); typed amounts come back in Game.AmountArg and
// MessageInputAmount2, typed texts in MessageInputText1/2.
// The engine shows nothing itself: the program installs a presenter (the Qt dialog) and
// tests install a scripted one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"

// MessageBoxFlags
enum : std::int32_t {
    MbOk = 1, MbYes = 2, MbNo = 4, MbCancel = 8, MbHelp = 16,
    MbNumericInput = 0x20, MbOneInput = 0x40, MbTwoInputs = 0xC0,
    MbPicture1 = 0x100, MbPicture2 = 0x200, MbPicture3 = 0x400, MbPicture4 = 0x800,
    MbDefaultYes = 0x1000, MbDefaultNo = 0x2000, MbDefaultCancel = 0x3000, MbDefaultHelp = 0x4000,
    MbNotice1 = 0x10000, MbNotice2 = 0x20000, MbNotice4 = 0x40000, MbNotice8 = 0x80000,
    MbMoneyInput = 0x100000, MbPlayerList = 0x200000,
};

// MessageAnswer
enum : std::int32_t { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct MessageBoxState {
    std::string MessageText;
    std::string MessageTitle;
    std::int32_t MessageHelpId = 0;
    std::int32_t MessageFlags = 0;
    std::int32_t MessageAnswer = 0;
    std::string MessageInputText1;
    std::string MessageInputText2;
    Money MessageInputAmount2 = 0;
    std::vector<std::string> UserList;     // items of the drop-down list (flag 0x200000)
};

extern MessageBoxState Messages;

// The presenter shows Messages modally and writes the answer fields back.
using MessagePresenter = std::function<void(MessageBoxState&)>;
void InstallMessagePresenter(MessagePresenter presenter);

// Shows the box through the installed presenter and returns MessageAnswer.
std::int32_t ShowMessageBox();

void ResetMessageBoxState();
