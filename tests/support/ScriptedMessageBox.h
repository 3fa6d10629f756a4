// A message presenter for tests: records every box shown and answers from a script, going
// through the box's own button and closing rules (so Hide, AmountArg and the rest behave as
// in the program).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageBox.h"

struct ShownMessage {
    std::string Text;
    std::string Title;
    std::int32_t Flags = 0;
    std::int32_t HelpId = 0;
    std::string Preset1;      // the text the first input box was opened with
};

// What boxes and LastErrorText told, several lines on one, for a failure message.
std::string OneLine(std::string text);

class ScriptedMessageBox {
public:
    ScriptedMessageBox();     // installs itself as the presenter
    ~ScriptedMessageBox();    // removes itself

    // Queue the answer (and optional typed text/amount) for the next box; boxes without a
    // queued answer are answered with OK (or Yes when the box has no OK button). A non-zero
    // amount is handed back in Game.AmountArg in place of the typed text's amount.
    void Answer(std::int32_t answer, std::string text1 = {}, Money amount = 0);
    // The answer with the texts typed into the two input boxes.
    void AnswerInputs(std::int32_t answer, std::string text1, std::string text2);
    // The same with the "Hide" box ticked.
    void AnswerHiding(std::int32_t answer);
    // Drops the answers still queued (no box took them).
    void ForgetAnswers() { Replies.clear(); }

    std::vector<ShownMessage> Shown;
    // The titles of the boxes shown, in order.
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const ShownMessage& shown : Shown) titles.push_back(shown.Title);
        return titles;
    }
    // Runs while each box is up, before it is answered: what happens meanwhile (another copy
    // of the program writing a file the question is about).
    std::function<void(const ShownMessage&)> WhileShown;

private:
    struct Reply {
        std::int32_t Answer;
        std::string Text1;
        Money Amount;
        bool Hide;
        bool HasText2 = false;
        std::string Text2;
    };
    std::deque<Reply> Replies;
};
