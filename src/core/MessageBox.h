// The program's own message and input box. Callers (optionally preset the input boxes and)
// call AskUser(text, title, helpId, flags), which fills Messages.MessageText, MessageTitle,
// MessageHelpId and MessageFlags for the box and the code that reads them, shows the box and
// returns MessageAnswer (1 OK, 2 Cancel, 6 Yes, 7 No); typed amounts come back in
// Game.AmountArg and MessageInputAmount2, typed texts in MessageInputText1/2. Every closing
// writes all four, so Game.AmountArg is 0 after a plain message.
// The engine shows nothing itself: the program installs a presenter (the Qt dialog) and
// tests install a scripted one. The presenter reports the user's actions back through
// PressMessageButton, AskToStopFromMessageBox and CloseMessageBoxWith.
// During Hyper-Drive no box is shown (auto-bet messages of the Hyper-Drive class excepted):
// the text is kept as Game.AutoRollStopReason and the box answers with its safe button.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"

// MessageBoxFlags
enum : std::int32_t {
    MbOk = 1, MbYes = 2, MbNo = 4, MbCancel = 8, MbHelp = 16,
    MbNumericInput = 0x20, MbOneInput = 0x40, MbSecondInput = 0x80, MbTwoInputs = 0xC0,
    MbPicture1 = 0x100, MbPicture2 = 0x200, MbPicture3 = 0x400, MbPicture4 = 0x800,
    MbPictureOk = 0x100, MbPictureStop = 0x200, MbPictureQuestion = 0x400, MbPictureAlert = 0x800,
    MbDefaultYes = 0x1000, MbDefaultNo = 0x2000, MbDefaultCancel = 0x3000, MbDefaultHelp = 0x4000,
    MbDefaultField = 0xF000,
    MbNotice1 = 0x10000, MbNotice2 = 0x20000, MbNotice4 = 0x40000, MbNotice8 = 0x80000,
    MbNoticeClasses = 0xF0000,
    MbMoneyInput = 0x100000, MbPlayerList = 0x200000,
};

// MessageAnswer
enum : std::int32_t { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// Buttons, cmdButton(0..4).
enum : int { ButtonOk = 0, ButtonYes = 1, ButtonNo = 2, ButtonCancel = 3, ButtonHelp = 4, ButtonCount = 5 };
inline constexpr const char* ButtonCaptions[ButtonCount] = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};

struct MessageBoxState {
    // Inputs.
    std::string MessageText;
    std::string MessageTitle;
    std::int32_t MessageHelpId = 0;
    std::int32_t MessageFlags = 0;
    // Optional presets of the box, back to their design state after every closing.
    std::string PresetText1;                 // txtInput(0)
    std::string PresetText2;                 // txtInput(1)
    std::int32_t Input1Width = 0;            // pixels; 0 for the design width (81)
    std::int32_t Input1MaxLength = 0;        // characters; 0 for the design limit (19)
    std::vector<std::string> UserList;       // entries of the drop-down list (flag 0x200000)

    // Outputs.
    std::int32_t MessageAnswer = 0;
    std::string MessageInputText1;
    std::string MessageInputText2;
    Money MessageInputAmount2 = 0;

    // A modeless box (flags 0 notices) stands on screen until its caller closes it.
    bool ModelessOpen = false;

    // Set when the system ends the program (StopAskingTheUser): nobody can answer any more.
    bool NobodyToAnswer = false;
};

extern MessageBoxState Messages;

// The presenter shows Messages (modally unless modal is false) and reports what the user
// does through the procedures below before it returns (for a modal box).
using MessagePresenter = std::function<void(MessageBoxState&)>;
void InstallMessagePresenter(MessagePresenter presenter);
// Showing and closing a modeless box (the program's dialog; tests leave them empty).
void InstallModelessMessageHooks(std::function<void(MessageBoxState&)> show, std::function<void()> close);

// The one call that shows a message: fills the four inputs, shows the box through
// ShowMessageBox and returns MessageAnswer. A box without a Help button may pass
// Messages.MessageHelpId to keep the help context of the box before it.
std::int32_t AskUser(const std::string& text, const std::string& title, std::int32_t helpId, std::int32_t flags,
                     bool modal = true);

// The same for a question the user's own action asks (a stop question): shown even while
// Hyper-Drive runs, which otherwise keeps every box off the screen; the Hyper-Drive loop
// waits below the asking handler until the box is answered.
std::int32_t AskUserEvenInHyperDrive(const std::string& text, const std::string& title, std::int32_t helpId,
                                     std::int32_t flags);

// Shows the box as Messages stands through the installed presenter and returns MessageAnswer.
// With modal false the box is shown modeless and the call returns at once;
// CloseModelessMessageBox ends it.
std::int32_t ShowMessageBox(bool modal = true);
void CloseModelessMessageBox();

// A printer that would not start or reported a failure: the text in the "Print" box (OK, the
// alert picture, help 130), as every printout tells it.
void ShowPrintProblem(const std::string& text);

// --- What the presenter reports -------------------------------------------------------

// A click on cmdButton(button): the answer, a stop of auto-betting from an "Auto-Bet Active"
// box, the Hide box clearing the box's notice class (then RefreshAllWindows). The presenter
// then closes the box through CloseMessageBoxWith.
void PressMessageButton(int button, bool hideTicked);

// A press on the box's surface, a right press on a button, or F2: asks (through the standard
// Yes/No question) whether to stop Hyper-Drive, Auto-Roll or the running script. Returns true
// when a script's own box (title "Auto-Bet (...") is to close now.
bool AskToStopFromMessageBox();

// The closing: input texts to MessageInputText1/2, their amounts to Game.AmountArg and
// MessageInputAmount2 (the 1-based list choice to AmountArg when the list is shown),
// AutoBetRunStartTime, and the box's presets back to their design state.
void CloseMessageBoxWith(const std::string& text1, const std::string& text2, int listChoice);

// The standard system Yes/No question (the stop question); returns 6 or 7. The program
// installs the window system's box; without one the answer is No.
using SystemQuestion = std::function<std::int32_t(const std::string& text, const std::string& title)>;
void InstallSystemQuestion(SystemQuestion question);
std::int32_t AskSystemQuestion(const std::string& text, const std::string& title);

// What must be on the disk before the program waits for the user: a writer that holds such
// data (the rolls a recorder has not yet written) registers once, and every box, dialog and
// question that waits for an answer runs the writers first (a box kept off the screen in
// Hyper-Drive waits for nobody): the engine's boxes here, every window's own dialog and menu
// through the windows' one road for waiting. A writer that itself shows a box is not run again
// for it.
void RegisterWriteBeforeWaiting(void (*write)());
void WriteBeforeWaitingForUser();

// The system is ending the program (a logout, a closed terminal, the display gone): from now
// on no box waits. Each one the program still shows answers at once with its most cautious
// button (Cancel, else No, else OK) and its text goes to the standard error output; a box that
// was waiting gets that answer as it closes; the file dialog answers Cancel and the system
// question No. It lasts for the rest of the run.
void StopAskingTheUser();

// Stops automatic rolling (ToggleAutoRoll while AutoRollActive is set). The roll cycle
// installs it; without it the flags are only cleared.
void InstallAutoRollStopper(std::function<void()> stop);
void StopAutomaticRolling();

// The stop question of a command that would act while automatic play runs, shown even in
// Hyper-Drive: while AutoRollActive "Do you want to stop the Hyper-Drive?" ("Hyper-Drive
// Active") or "Do you want to stop Auto-Rolling?" ("Auto-Roll Active"), help 540; else while
// AutoBettingRunning the running seat's name + "'s script processing.", two CRs and "Do you
// want to interrupt auto-betting?" ("Auto-Bet Active"), help 640; flags 9222 (Yes, No, No the
// default). Yes stops the rolling, or ends the script (and the rolling). True when a question
// was asked: the command is then dropped, whatever the answer.
bool AskToStopAutomaticPlay();

// --- The box's rules, for the presenter and for tests ---------------------------------

// The button the 0xF000 field makes the default: 1 Yes, 2 No, 3 Cancel, 4 Help, 0 OK when
// the field is 0 and OK is shown; -1 for none.
int DefaultButtonOf(std::int32_t flags);
bool ButtonShown(std::int32_t flags, int button);
// The picture shown: 0 none, 1 OK, 2 stop, 3 question mark, 4 alert (first set bit counts).
int PictureOf(std::int32_t flags);
// Input boxes shown: 0, 1 or 2.
int InputBoxCount(std::int32_t flags);
// The key filter of the input boxes: decimals and minus; false when keys pass unfiltered.
bool InputFilterOf(std::int32_t flags, int& decimals, bool& allowMinus);

// The layout of the box, all positions inside it in pixels and the outer size in window
// units. Label sizes are the caller's measurements of the message in the box's font.
struct MessageBoxMetrics {
    std::int32_t Flags = 0;
    int LabelWidth = 0;                  // the message's width unwrapped, pixels
    int LabelHeight = 0;                 // its height unwrapped
    std::function<int(int width)> WrappedHeight;   // its height when wrapped to a width
    int PictureWidth = 32;               // of the chosen picture
    int PictureHeight = 32;
    int InputWidth = 81;
    int FrameHeight = 0;                 // outer less client height, window units (F)
    int FrameWidth = 0;                  // outer less client width, window units
    int UnitsX = 15;                     // T
    int UnitsY = 15;                     // U
};

struct MsgRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct MessageBoxLayout {
    int Width = 0;                       // outer, window units (W)
    int Height = 0;
    MsgRect Label;
    bool WordWrap = false;
    bool PictureShown = false;
    MsgRect Picture;
    bool ButtonVisible[ButtonCount] = {};
    MsgRect Buttons[ButtonCount];
    int InputCount = 0;
    MsgRect Inputs[2];
    bool HideShown = false;
    MsgRect Hide;
    bool ListShown = false;
    MsgRect List;
};

inline constexpr int MsgButtonWidth = 57, MsgButtonHeight = 25;
inline constexpr int MsgInputHeight = 24;
inline constexpr int MsgLabelLeft = 64, MsgLabelTop = 16;
inline constexpr int MsgListWidth = 145, MsgListHeight = 22;
inline constexpr int MsgHideWidth = 49, MsgHideHeight = 18;

MessageBoxLayout LayOutMessageBox(const MessageBoxMetrics& metrics);

// Nearest whole number, a half going to the even one.
std::int64_t RoundHalfEven(double value);

// Where the pointer snaps for a focused button, in screen pixels (SnapMouse).
struct ScreenPoint {
    int X = 0, Y = 0;
};
ScreenPoint SnapPointForButton(int windowLeft, int windowTop, int windowWidth, int windowHeight,
                               int clientWidth, int clientHeight, const MsgRect& button, int unitsX, int unitsY);

void ResetMessageBoxState();
