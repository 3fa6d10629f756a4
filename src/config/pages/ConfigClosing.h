// Closing the Configure dialog: the configuration is checked, then what the pages cannot keep
// current control by control is brought into line in a fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

// What the dialog's pages hand to the closing. A page that is not part of the dialog leaves
// its part unset, and the setting it would give stays as it is.
struct ConfigClosingInputs {
    bool HasPayoffEditor = false;            // the Payoffs page: the editor's left and top
    double PayoffEditorLeft = 0.0;
    double PayoffEditorTop = 0.0;
    bool HasNoticeBoxes = false;             // the Misc. page: chkNotify(0..4)
    std::array<bool, 5> NoticeBoxes{};
    std::function<void()> DrawTable;         // rebuilds the table picture, click map and live layer
};

// Folds each seat's live bankroll into its high and low marks of the current hand, session
// and all sessions: before the session's first roll the hand and session marks restart from
// the bankroll; the all-sessions marks only ever widen.
void FoldBankrollMarks();

// Runs the check; false (the dialog stays open on the offending field) when a rule is broken.
// Otherwise keeps the editor's place, folds the bankroll marks, sets the Field record's
// denominator, recomputes the payoff increments, rebuilds every check stack, takes the
// notice classes, rebuilds the stick-person call paths, redraws the table and marks the game
// modified, and returns true.
bool CloseConfiguration(const ConfigClosingInputs& inputs);
