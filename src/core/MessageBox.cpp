/*
 * Runs the program's message boxes from one shared record, Messages. AskUser fills in the text,
 * title, help topic and flags; ShowMessageBox decides whether the box is shown at all; the answer
 * and the typed inputs come back through Messages and Game.AmountArg. The windows are supplied
 * from outside as installed functions, while PressMessageButton and CloseMessageBoxWith record
 * what was pressed and typed. When no one can answer, or Hyper-Drive hides the box, the answer is
 * worked out from the flags. LayOutMessageBox computes sizes and positions from measurements
 * alone.
 */
#include "core/MessageBox.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "core/Refresh.h"
#include "platform/Platform.h"

// AskUser overwrites the text, title and flags here, so whatever is still needed from an earlier
// box must be read before the next one is raised.
MessageBoxState Messages;

namespace {
// This and the four hooks below may be empty; the code tests each before calling it and has a way
// on without it.
MessagePresenter Presenter;
std::function<void(MessageBoxState&)> ShowModeless;
std::function<void()> CloseModeless;
SystemQuestion Question;
std::function<void()> AutoRollStopper;
// The writers run before the program waits for the user.
std::array<void (*)(), 4> WritersBeforeWaiting{};
bool WritingBeforeWaiting = false;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The answer a box gives when nobody may see it (Hyper-Drive): its default button, else the
// most cautious button it shows.
std::int32_t UnattendedAnswer(std::int32_t flags)
{
    // MbYes | MbNo with MbDefaultNo answers No here. The same buttons with no default named give
    // -1 and reach the tests below, where Cancel is preferred to No and No to OK.
    switch (DefaultButtonOf(flags)) {
    case ButtonYes: return AnswerYes;
    case ButtonNo: return AnswerNo;
    case ButtonCancel: return AnswerCancel;
    case ButtonOk:
    case ButtonHelp: return AnswerOk;
    default: break;
    }
    if (flags & MbCancel) return AnswerCancel;
    if (flags & MbNo) return AnswerNo;
    return AnswerOk;
}

// The answer when nobody can give one (the program is ending): the button that changes least.
std::int32_t CautiousAnswer(std::int32_t flags)
{
    // Unlike UnattendedAnswer, this ignores the default button: a Yes/No box whose default is Yes
    // still answers No.
    if (flags & MbCancel) return AnswerCancel;
    if (flags & MbNo) return AnswerNo;
    return AnswerOk;
}

// A box nobody will see: its title and text for the session's log (CR as line breaks).
void ReportUnseenBox(const MessageBoxState& box)
{
    std::string text = box.MessageText;
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "Kolvarin: %s: %s\n", box.MessageTitle.c_str(), text.c_str());
    std::fflush(stderr);
}

// Presets serve one box only; clearing them as it closes keeps them from turning up in the next.
void ResetPresets()
{
    Messages.PresetText1.clear();
    Messages.PresetText2.clear();
    Messages.Input1Width = 0;
    Messages.Input1MaxLength = 0;
}
} // namespace

void InstallMessagePresenter(MessagePresenter presenter) { Presenter = std::move(presenter); }

void InstallModelessMessageHooks(std::function<void(MessageBoxState&)> show, std::function<void()> close)
{
    ShowModeless = std::move(show);
    CloseModeless = std::move(close);
}

void InstallSystemQuestion(SystemQuestion question) { Question = std::move(question); }

std::int32_t AskSystemQuestion(const std::string& text, const std::string& title)
{
    // No is the answer whenever the question cannot be put, so callers that stop play on a Yes
    // leave it running.
    if (Messages.NobodyToAnswer) return AnswerNo;
    WriteBeforeWaitingForUser();
    return Question ? Question(text, title) : AnswerNo;
}

void RegisterWriteBeforeWaiting(void (*write)())
{
    // Slots fill from the front, so the first empty one ends the search, and the writers run in
    // the order they were registered. A writer already held is not added twice.
    for (auto& slot : WritersBeforeWaiting) {
        if (slot == write) return;
        if (slot == nullptr) {
            slot = write;
            return;
        }
    }
}

void WriteBeforeWaitingForUser()
{
    // A writer that itself leads to a question would come back in here; the flag makes that inner
    // call return at once instead of running the writers again.
    if (WritingBeforeWaiting) return;
    WritingBeforeWaiting = true;
    for (auto write : WritersBeforeWaiting)
        if (write != nullptr) TrapErrors("WriteBeforeWaitingForUser", write);
    WritingBeforeWaiting = false;
}

// From here on ShowMessageBox and AskSystemQuestion answer by themselves. In this code only
// ResetMessageBoxState, by assigning a fresh record, clears the flag again.
void StopAskingTheUser() { Messages.NobodyToAnswer = true; }

void InstallAutoRollStopper(std::function<void()> stop) { AutoRollStopper = std::move(stop); }

void StopAutomaticRolling()
{
    if (AutoRollStopper) {
        AutoRollStopper();
    } else {
        Game.AutoRollActive = 0;
        Game.HyperDriveActive = 0;
    }
}

std::int32_t AskUser(const std::string& text, const std::string& title, std::int32_t helpId, std::int32_t flags, bool modal)
{
    Messages.MessageText = text;
    Messages.MessageTitle = title;
    Messages.MessageHelpId = helpId;
    Messages.MessageFlags = flags;
    return ShowMessageBox(modal);
}

std::int32_t AskUserEvenInHyperDrive(const std::string& text, const std::string& title, std::int32_t helpId,
                                     std::int32_t flags)
{
    const std::int32_t hyperDrive = Game.HyperDriveActive;
    // ShowMessageBox hides most boxes while this flag is set, so it is lifted for the one call and
    // then put back as it was.
    Game.HyperDriveActive = 0;
    const std::int32_t answer = AskUser(text, title, helpId, flags);
    Game.HyperDriveActive = hyperDrive;
    return answer;
}

// True says that automatic play was found running, not that it was stopped: a No also returns
// true. Auto-rolling is looked at first, so with a script running as well only the rolling
// question is put.
bool AskToStopAutomaticPlay()
{
    constexpr std::int32_t YesNoDefaultNo = MbYes | MbNo | MbPictureQuestion | MbDefaultNo;
    if (Game.AutoRollActive != 0) {
        const bool hyper = Game.HyperDriveActive != 0;
        // AskUserEvenInHyperDrive has already put HyperDriveActive back when it returns, so it
        // cannot undo the stop that follows.
        if (AskUserEvenInHyperDrive(hyper ? "Do you want to stop the Hyper-Drive?" : "Do you want to stop Auto-Rolling?",
                                    hyper ? "Hyper-Drive Active" : "Auto-Roll Active", 540, YesNoDefaultNo) == AnswerYes)
            StopAutomaticRolling();
        return true;
    }
    if (Game.AutoBettingRunning != 0) {
        const SeatIndex bettor = Game.AutoBettor;
        // A bettor outside the seats gives an empty name rather than a read beyond PlayerNames.
        const std::string who = bettor >= 0 && bettor < SeatCount ? Game.PlayerNames[static_cast<std::size_t>(bettor)] : std::string();
        if (AskUserEvenInHyperDrive(who + "'s script processing.\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active", 640,
                                    YesNoDefaultNo) == AnswerYes) {
            Game.AutoBettingRunning = 0;
            if (Game.AutoRollActive != 0) StopAutomaticRolling();
        }
        return true;
    }
    return false;
}

void ShowPrintProblem(const std::string& text) { AskUser(text, "Print", 130, MbOk | MbPictureAlert); }

// The cases are tried in order: nobody to answer, hidden by Hyper-Drive, modeless, modal. The
// first two take their answer from the flags and open no window. A modeless box returns without
// waiting for a button, so its return value is normally the AnswerOk set at the start.
std::int32_t ShowMessageBox(bool modal)
{
    Messages.MessageAnswer = AnswerOk;
    if (Messages.NobodyToAnswer) {
        ReportUnseenBox(Messages);
        Messages.MessageAnswer = CautiousAnswer(Messages.MessageFlags);
        if (modal) CloseMessageBoxWith(Messages.PresetText1, Messages.PresetText2, 0);
        return Messages.MessageAnswer;
    }
    // During Hyper-Drive nobody sees a box: keep the reason for the end of the run. Auto-bet
    // messages of the Hyper-Drive class were asked for by the user and still show.
    if (Game.HyperDriveActive && !(Messages.MessageFlags & MbNotice8)) {
        // Only the first hidden box is kept as the reason; later ones do not replace it until the
        // text is emptied.
        if (Game.AutoRollStopReason.empty()) Game.AutoRollStopReason = Messages.MessageText;
        Messages.MessageAnswer = UnattendedAnswer(Messages.MessageFlags);
        // Closing with the presets leaves the outputs as if the user had changed nothing:
        // PresetText1 is converted into Game.AmountArg, or the amount is 0 for a box with a player
        // list.
        CloseMessageBoxWith(Messages.PresetText1, Messages.PresetText2, 0);
        return Messages.MessageAnswer;
    }
    if (!modal) {
        // Set before the window is shown, because CloseModelessMessageBox does nothing while it is
        // false.
        Messages.ModelessOpen = true;
        if (ShowModeless) ShowModeless(Messages);
        return Messages.MessageAnswer;
    }
    WriteBeforeWaitingForUser();
    if (Presenter) {
        Presenter(Messages);
    } else {
        // With no presenter the box ends at once, with AnswerOk and the preset inputs.
        CloseMessageBoxWith(Messages.PresetText1, Messages.PresetText2, 0);
    }
    // A box that waited as the system ended the program was closed unanswered.
    if (Messages.NobodyToAnswer) Messages.MessageAnswer = CautiousAnswer(Messages.MessageFlags);
    return Messages.MessageAnswer;
}

void CloseModelessMessageBox()
{
    if (!Messages.ModelessOpen) return;
    // Cleared before the hook runs, so a hook that calls back into this function finds nothing
    // left to close.
    Messages.ModelessOpen = false;
    // The window writes the outputs as it closes; without one they are written here.
    if (CloseModeless)
        CloseModeless();
    else
        CloseMessageBoxWith(Messages.PresetText1, Messages.PresetText2, 0);
}

// Each step has its own try block, so a failure in one is recorded and the next still runs. The
// second step relies on the answer stored by the first.
void PressMessageButton(int button, bool hideTicked)
{
    try {
        // 1. The answer; Help opens its topic and answers OK.
        Messages.MessageAnswer = AnswerOk;
        if (button == ButtonYes) Messages.MessageAnswer = AnswerYes;
        if (button == ButtonNo) Messages.MessageAnswer = AnswerNo;
        if (button == ButtonCancel) Messages.MessageAnswer = AnswerCancel;
        if (button == ButtonHelp) ShowHelpTopic(Messages.MessageHelpId);
    } catch (...) {
        RecordCurrentException("Form Msg Command Button");
    }
    try {
        // 2. Yes to "Auto-Bet Active" ends the running script.
        if (Messages.MessageAnswer == AnswerYes && Messages.MessageTitle == "Auto-Bet Active" && Game.AutoBettingRunning) {
            Game.AutoBettingRunning = 0;
            // HyperDriveActive has to be read before StopAutomaticRolling, which may clear it.
            // This reason replaces any kept earlier.
            if (Game.HyperDriveActive) Game.AutoRollStopReason = "Auto-betting interrupted.";
            if (Game.AutoRollActive) StopAutomaticRolling();
        }
    } catch (...) {
        RecordCurrentException("Form Msg Command Button");
    }
    try {
        // 3. "Hide" switches the box's notice class off.
        if (hideTicked && (Messages.MessageFlags & MbNoticeClasses)) {
            const std::int32_t flags = Messages.MessageFlags;
            if (flags & MbNotice1) Core.NoticeMask &= ~1;
            if (flags & MbNotice2) Core.NoticeMask &= ~2;
            if (flags & MbNotice4) Core.NoticeMask &= ~4;
            // This one class has two mask bits, 16 during Hyper-Drive and 8 otherwise, so hiding
            // it in one mode leaves it showing in the other.
            if (flags & MbNotice8) Core.NoticeMask &= Game.HyperDriveActive ? ~16 : ~8;
            RefreshAllWindows();
        }
    } catch (...) {
        RecordCurrentException("Form Msg Command Button");
    }
    // 4. The closing follows (the presenter calls CloseMessageBoxWith).
}

// Puts its question through AskSystemQuestion rather than AskUser, which would overwrite the text,
// title and flags of the box already open. The result is true only if a question was put and that
// box's title begins with "Auto-Bet (".
bool AskToStopFromMessageBox()
{
    const std::string& title = Messages.MessageTitle;
    bool answered = false;
    if (Game.HyperDriveActive) {
        // The open box is already this very question, so it is not asked a second time.
        if (title == "Hyper-Drive Active") return false;
        Messages.MessageAnswer = AskSystemQuestion("Do you want to stop Hyper-Drive?", "Hyper-Drive Active");
        if (Messages.MessageAnswer == AnswerYes) StopAutomaticRolling();
        answered = true;
    } else if (Game.AutoRollActive) {
        Messages.MessageAnswer = AskSystemQuestion("Do you want to stop Auto-Rolling?", "Auto-Roll Active");
        if (Messages.MessageAnswer == AnswerYes) StopAutomaticRolling();
        answered = true;
    } else if (Game.AutoBettingRunning && title != "Auto-Bet Active") {
        const SeatIndex seat = Game.AutoBettor >= 0 && Game.AutoBettor < SeatCount ? Game.AutoBettor : 0;
        Messages.MessageAnswer = AskSystemQuestion(
            Game.PlayerNames[seat] + "'s script processing.\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active");
        // A No returns false here whatever the title, while in the two cases above a No still
        // counts as answered.
        if (Messages.MessageAnswer != AnswerYes) return false;
        Game.AutoBettingRunning = 0;
        if (Game.AutoRollActive) StopAutomaticRolling();
        answered = true;
    }
    return answered && StartsWith(title, "Auto-Bet (");
}

void CloseMessageBoxWith(const std::string& text1, const std::string& text2, int listChoice)
{
    Messages.MessageInputText1 = text1;
    Messages.MessageInputText2 = text2;
    // A number box holds the program's point; a box without the filter holds the user's own
    // notation, with his decimal comma.
    int decimals = 0;
    bool allowMinus = false;
    const auto convert = InputFilterOf(Messages.MessageFlags, decimals, allowMinus) ? ConvertToCurrency : ConvertTypedToCurrency;
    Game.AmountArg = convert(text1);
    Messages.MessageInputAmount2 = convert(text2);
    // The list choice takes the place of the typed amount: choice 3 becomes Dollars(3), and no
    // choice (0 or below) becomes 0.
    if (Messages.MessageFlags & MbPlayerList) Game.AmountArg = Dollars(listChoice > 0 ? listChoice : 0);
    Game.AutoBetRunStartTime = SecondsSinceMidnight() - 0.6;
    // Has to come last: callers here pass PresetText1 and PresetText2 by reference, and clearing
    // them sooner would empty text1 and text2 before they are converted.
    ResetPresets();
}

// Button k is shown by bit k of the flags, so button 2 tests the value 4. The range check comes
// first and keeps a -1 from DefaultButtonOf out of the shift.
bool ButtonShown(std::int32_t flags, int button) { return button >= 0 && button < ButtonCount && (flags & (1 << button)); }

int DefaultButtonOf(std::int32_t flags)
{
    // The default field is compared as a whole value, not bit by bit. Zero means that no default
    // was named: OK if the box has it, else -1.
    switch (flags & MbDefaultField) {
    case 0: return (flags & MbOk) ? ButtonOk : -1;
    case MbDefaultYes: return ButtonYes;
    case MbDefaultNo: return ButtonNo;
    case MbDefaultCancel: return ButtonCancel;
    case MbDefaultHelp: return ButtonHelp;
    default: return -1;
    }
}

int PictureOf(std::int32_t flags)
{
    // The first flag that matches wins if several are set; 0 means no picture.
    if (flags & MbPictureOk) return 1;
    if (flags & MbPictureStop) return 2;
    if (flags & MbPictureQuestion) return 3;
    if (flags & MbPictureAlert) return 4;
    return 0;
}

int InputBoxCount(std::int32_t flags)
{
    if ((flags & MbTwoInputs) == MbTwoInputs) return 2;
    if (flags & MbOneInput) return 1;
    return 0;
}

// When it returns false both outputs are left untouched, so the caller must set them beforehand,
// as CloseMessageBoxWith does. Money input wins if both kinds are flagged.
bool InputFilterOf(std::int32_t flags, int& decimals, bool& allowMinus)
{
    if (flags & MbMoneyInput) {
        decimals = 2;
        allowMinus = false;
        return true;
    }
    if (flags & MbNumericInput) {
        decimals = 4;
        allowMinus = true;
        return true;
    }
    return false;
}

// nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
std::int64_t RoundHalfEven(double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

// W is carried in units, T and U being units per pixel, while the rectangles are in pixels; the
// final Width and Height are in units again. Each step can only widen W, so nothing centred on it
// may be placed before the input boxes have had their say.
MessageBoxLayout LayOutMessageBox(const MessageBoxMetrics& m)
{
    MessageBoxLayout l;
    const int T = m.UnitsX > 0 ? m.UnitsX : 15;
    const int U = m.UnitsY > 0 ? m.UnitsY : 15;
    const std::int32_t flags = m.Flags;

    // 3. The label takes the width of its longest line, wrapping beyond 5000 units.
    l.Label = {MsgLabelLeft, MsgLabelTop, m.LabelWidth, m.LabelHeight};
    // With T = 15 a 400-pixel label is 6000 units, so it is cut to 5000 / 15 = 333 pixels and its
    // height measured again at that width.
    if (static_cast<long long>(m.LabelWidth) * T > 5000) {
        l.Label.Width = 5000 / T;
        l.WordWrap = true;
        l.Label.Height = m.WrappedHeight ? m.WrappedHeight(l.Label.Width) : m.LabelHeight;
    }
    // 4. The width: label plus margins, at least 2445.
    int W = l.Label.Width * T + 1300;
    // With T = 15 a 50-pixel label gives 750 + 1300 = 2050, raised to 2445; a 100-pixel one gives
    // 2800 and stands.
    if (W < 2445) W = 2445;
    // 5. The picture.
    const int picture = PictureOf(flags);
    if (picture > 0) {
        l.PictureShown = true;
        W += (m.PictureWidth + (picture == 2 ? 20 : 15)) * T;
    }
    // 6. The buttons.
    int n = 0;
    for (int k = 0; k < ButtonCount; ++k) {
        l.ButtonVisible[k] = ButtonShown(flags, k);
        if (l.ButtonVisible[k]) ++n;
    }
    if (MsgButtonWidth * n * T > W) W = MsgButtonWidth * n * T;
    // 7. The input boxes.
    int G = 0;
    const int inputTop = l.Label.Top + l.Label.Height;
    l.InputCount = InputBoxCount(flags);
    if (l.InputCount == 2) {
        if ((m.InputWidth * 2 + 4) * T > W) W = (m.InputWidth * 2 + 4) * T;
        G = 13;
        // The boxes are centred on one third and two thirds of the width: W = 6000, T = 15 and
        // InputWidth = 100 put their left edges at 83 and 217.
        l.Inputs[0] = {static_cast<int>(RoundHalfEven(W / (3.0 * T) - m.InputWidth / 2.0)), inputTop, m.InputWidth, MsgInputHeight};
        l.Inputs[1] = {static_cast<int>(RoundHalfEven(2.0 * W / (3.0 * T) - m.InputWidth / 2.0)), inputTop, m.InputWidth, MsgInputHeight};
    } else if (l.InputCount == 1) {
        if (m.InputWidth * T > W) W = m.InputWidth * T;
        G = 13;
        l.Inputs[0] = {static_cast<int>(RoundHalfEven(W / (2.0 * T) - m.InputWidth / 2.0)), inputTop, m.InputWidth, MsgInputHeight};
    }
    // 8. The picture at the top right of the client area.
    const int clientWidth = (W - m.FrameWidth) / T;
    l.Picture = {clientWidth - m.PictureWidth - 15, MsgLabelTop, m.PictureWidth, m.PictureHeight};
    // 9./10. The row of buttons, centred, 7 pixels apart.
    std::int64_t X = RoundHalfEven(W) / (2 * T) - RoundHalfEven((MsgButtonWidth + 7.0) * n) / 2;
    const int buttonTop = l.Label.Top + l.Label.Height + G + 25;
    for (int k = 0; k < ButtonCount; ++k) {
        l.Buttons[k].Top = buttonTop;
        l.Buttons[k].Width = MsgButtonWidth;
        l.Buttons[k].Height = MsgButtonHeight;
        // A hidden button does not advance X, so the shown ones close up without a hole.
        if (!l.ButtonVisible[k]) continue;
        l.Buttons[k].Left = static_cast<int>(X + 4);
        X = RoundHalfEven(static_cast<double>(MsgButtonWidth + X + 7));
    }
    // 11. The Hide box beside the buttons' foot.
    if (flags & MbNoticeClasses) {
        l.HideShown = true;
        l.Hide = {16, buttonTop + MsgButtonHeight - 14, MsgHideWidth, MsgHideHeight};
    }
    // 12. The drop-down list.
    if (flags & MbPlayerList) {
        l.ListShown = true;
        l.List = {static_cast<int>(RoundHalfEven(W / (2.0 * T) - MsgListWidth / 2.0)), 10, MsgListWidth, MsgListHeight};
    }
    // 13. The height.
    if (n > 0)
        l.Height = (buttonTop + MsgButtonHeight + 15) * U + m.FrameHeight;
    else
        l.Height = (l.Label.Top + l.Label.Height + G + 15) * U + m.FrameHeight;
    l.Width = W;
    return l;
}

ScreenPoint SnapPointForButton(int windowLeft, int windowTop, int windowWidth, int windowHeight, int clientWidth,
                               int clientHeight, const MsgRect& button, int unitsX, int unitsY)
{
    const double T = unitsX > 0 ? unitsX : 15;
    const double U = unitsY > 0 ? unitsY : 15;
    ScreenPoint p;
    // Side borders are taken as equal, so half the surplus width lies on the left. With T = 15,
    // window left 1500 and width 6000, client width 390, button left 50 and width 80: 100 + 50 +
    // 40 + 5 = 195.
    p.X = static_cast<int>(RoundHalfEven(windowLeft / T + button.Left + button.Width / 2.0 + (windowWidth / T - clientWidth) / 2.0));
    // Vertically the whole surplus of window over client height is counted above the client area,
    // where the title bar is.
    p.Y = static_cast<int>(RoundHalfEven(windowTop / U + button.Top + windowHeight / U - clientHeight + button.Height / 2.0));
    return p;
}

void ResetMessageBoxState() { Messages = MessageBoxState{}; }
