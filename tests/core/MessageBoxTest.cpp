/*
 * Drives the message box through the shared Messages, Game and Core state and checks what stands
 * there after it closes. Show or AskUser writes the inputs, a scripted box replies in the user's
 * place, and the outcome comes back in MessageAnswer, MessageInputText1 and Game.AmountArg. That
 * state outlives a single test, so the fixture resets it beforehand and takes installed hooks out
 * afterwards. The tests without the fixture pass flags and sizes straight to the functions that
 * decode flag bits and lay out the box, in pixels and in units of 15 to the pixel.
 */
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Refresh.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ClearWindowRefreshes();
    }
    void TearDown() override
    {
        // Tests install lambdas that capture their own locals by reference; left installed, a
        // later test could call them after those locals are gone.
        InstallSystemQuestion(nullptr);
        InstallAutoRollStopper(nullptr);
        ClearWindowRefreshes();
    }
    // Sets only text, title and flags. Presets, help id and input limits keep what the test wrote
    // before the call, which the preset test relies on.
    void Show(const std::string& text, const std::string& title, std::int32_t flags)
    {
        Messages.MessageText = text;
        Messages.MessageTitle = title;
        Messages.MessageFlags = flags;
        ShowMessageBox();
    }
    ScriptedMessageBox box;
};

// One box closed with its hide option chosen, and the notice mask expected afterwards.
struct HideCase {
    std::int32_t Flags;
    bool HyperDrive;
    std::int32_t MaskAfter;       // from all five bits set
};

TEST_F(MessageBoxTest, HideClearsOnlyTheBoxsNoticeClass)
{
    // Flags 0x10000, 0x20000, 0x40000 and 0x80000 on top of OK (1) name the class and clear mask
    // bits 1, 2, 4 and 8. During Hyper-Drive 0x80000 clears 16 instead, so 31 becomes 15. The last
    // row has no class bit, so hiding changes nothing.
    const HideCase rows[] = {
        {65537, false, 31 & ~1}, {131073, false, 31 & ~2}, {262145, false, 31 & ~4},
        {524289, false, 31 & ~8}, {524289, true, 31 & ~16}, {1, false, 31},
    };
    for (const HideCase& row : rows) {
        // Set again for each row, since the row before has just cleared a bit.
        Core.NoticeMask = 31;
        Game.HyperDriveActive = row.HyperDrive ? -1 : 0;
        box.AnswerHiding(AnswerOk);
        Show("Notice", "Notice", row.Flags);
        EXPECT_EQ(Core.NoticeMask, row.MaskAfter) << "flags " << row.Flags;
    }
}

TEST_F(MessageBoxTest, HideRefreshesEveryOpenWindow)
{
    int setUps = 0;
    // The first function reports the window as open, the second counts its refreshes. Only the
    // hiding close may raise the count; the plain close that follows must leave it at 1.
    RegisterWindowRefresh(RefreshWindow::Summary, {[] { return true; }, [&] { ++setUps; }, {}});
    box.AnswerHiding(AnswerOk);
    Show("Limit", "Maximum", 131073);
    EXPECT_EQ(setUps, 1);
    box.Answer(AnswerOk);
    Show("Limit", "Maximum", 131073);
    EXPECT_EQ(setUps, 1);
}

TEST_F(MessageBoxTest, EveryClosingWritesTheOutputs)
{
    // A stale amount must not survive a box that has no input, or the caller would take the old 25
    // dollars for an entry.
    Game.AmountArg = Dollars(25);
    Show("Plain", "T", 1);
    EXPECT_EQ(Game.AmountArg, 0);
    EXPECT_EQ(Messages.MessageAnswer, AnswerOk);

    // Flags 105 are 1 + 8 + 0x20 + 0x40: OK, Cancel and one numeric input. Amounts are held in
    // ten-thousandths of a dollar, so "12.5" becomes 125000.
    box.Answer(AnswerOk, "12.5");
    Show("Amount?", "T", 105);
    EXPECT_EQ(Game.AmountArg, 125000);
    EXPECT_EQ(Messages.MessageInputText1, "12.5");

    // The amount is still 125000 from the box before, so the zero below shows that cancelling
    // clears it.
    box.Answer(AnswerCancel);
    Show("Amount?", "T", 105);
    EXPECT_EQ(Messages.MessageAnswer, AnswerCancel);
    EXPECT_EQ(Game.AmountArg, 0);
}

TEST_F(MessageBoxTest, PresetsReturnToTheirDesignStateAfterClosing)
{
    Messages.PresetText1 = "7";
    Messages.Input1MaxLength = 256;
    // No reply is scripted, so the box closes with its preset as the input: "7" gives 7 dollars.
    // Preset and length limit are then cleared, so that the next box does not inherit them.
    Show("Edit", "T", 97);
    EXPECT_EQ(Messages.MessageInputText1, "7");
    EXPECT_EQ(Game.AmountArg, Dollars(7));
    EXPECT_EQ(Messages.PresetText1, "");
    EXPECT_EQ(Messages.Input1MaxLength, 0);
}

TEST_F(MessageBoxTest, ListChoiceComesBackInAmountArg)
{
    // The choice travels as a dollar amount, so the code after the box reads entry 3 as
    // Dollars(3); 0 leaves the amount at zero.
    Messages.MessageFlags = MbOk | MbPlayerList;
    CloseMessageBoxWith("", "", 3);
    EXPECT_EQ(Game.AmountArg, Dollars(3));
    CloseMessageBoxWith("", "", 0);
    EXPECT_EQ(Game.AmountArg, 0);
}

TEST_F(MessageBoxTest, HyperDriveShowsNoBoxAndKeepsTheReason)
{
    Game.HyperDriveActive = -1;
    // The first suppressed message becomes the stop reason, and the second must not overwrite it.
    Show("Not enough bankroll.", "Bet Refused", 66049);
    Show("Second message.", "T", 1);
    EXPECT_TRUE(box.Shown.empty());
    EXPECT_EQ(Game.AutoRollStopReason, "Not enough bankroll.");
    // With no box on screen the default button answers: 9222 holds 0x2000 for No, 5126 holds
    // 0x1000 for Yes. 1030 is Yes/No without a default and falls back to No.
    Show("Save?", "Q", 9222);
    EXPECT_EQ(Messages.MessageAnswer, AnswerNo);
    Show("Save?", "Q", 5126);
    EXPECT_EQ(Messages.MessageAnswer, AnswerYes);
    Show("Go on?", "Q", 1030);
    EXPECT_EQ(Messages.MessageAnswer, AnswerNo);
    // Auto-bet messages of the Hyper-Drive class were asked for and still show.
    Show("Script says hi", "Auto-Bet (Alice)", 524289);
    EXPECT_EQ(box.Shown.size(), 1u);
}

// The one message call: the box sees the four inputs, the shared state keeps them for the
// code that reads it afterwards, and the call returns the answer.
TEST_F(MessageBoxTest, AskUserFillsTheSharedInputsAndReturnsTheAnswer)
{
    struct AskCase {
        std::int32_t Flags;
        std::int32_t Reply;
    };
    // The third row offers Yes, No and Cancel with Yes as default, yet replies Cancel, so the
    // answer must come from the box and not from the default.
    const AskCase rows[] = {{MbOk, AnswerOk}, {9222, AnswerNo}, {5134, AnswerCancel}, {5126, AnswerYes}};
    for (const AskCase& row : rows) {
        box.Answer(row.Reply);
        EXPECT_EQ(AskUser("Save it?", "Save", 600, row.Flags), row.Reply) << row.Flags;
        EXPECT_EQ(Messages.MessageAnswer, row.Reply);
        ASSERT_FALSE(box.Shown.empty());
        const ShownMessage& shown = box.Shown.back();
        EXPECT_EQ(shown.Text, "Save it?");
        EXPECT_EQ(shown.Title, "Save");
        EXPECT_EQ(shown.HelpId, 600);
        EXPECT_EQ(shown.Flags, row.Flags);
        EXPECT_EQ(Messages.MessageText, "Save it?");
        EXPECT_EQ(Messages.MessageTitle, "Save");
        EXPECT_EQ(Messages.MessageHelpId, 600);
        EXPECT_EQ(Messages.MessageFlags, row.Flags);
    }
    // Typed values come back as from any box, the presets as the caller left them.
    Messages.PresetText1 = "4";
    box.Answer(AnswerOk, "12.5");
    EXPECT_EQ(AskUser("How much?", "Amount", 130, 105), AnswerOk);
    EXPECT_EQ(box.Shown.back().Preset1, "4");
    EXPECT_EQ(Game.AmountArg, 125000);
    // A box without a Help button may keep the help context before it.
    EXPECT_EQ(AskUser("Stop.", "Error", Messages.MessageHelpId, 513), AnswerOk);
    EXPECT_EQ(box.Shown.back().HelpId, 130);
}

TEST_F(MessageBoxTest, AskUserModelessStandsUntilItsCallerClosesIt)
{
    // Modeless boxes go through their own pair of hooks and not through the scripted box, so
    // box.Shown stays empty. AskUser returns AnswerOk at once while ModelessOpen stays set until
    // the caller closes the box.
    std::vector<std::string> shown;
    int closes = 0;
    InstallModelessMessageHooks([&](MessageBoxState& m) { shown.push_back(m.MessageTitle + ": " + m.MessageText); },
                                [&] { ++closes; });
    EXPECT_EQ(AskUser("Sending output to printer.", "Bankroll Graph", 310, 0, false), AnswerOk);
    EXPECT_TRUE(Messages.ModelessOpen);
    EXPECT_EQ(shown, std::vector<std::string>{"Bankroll Graph: Sending output to printer."});
    EXPECT_TRUE(box.Shown.empty());
    CloseModelessMessageBox();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Messages.ModelessOpen);
    // TearDown does not remove these two hooks, and they capture this test's locals, so they must
    // go here.
    InstallModelessMessageHooks(nullptr, nullptr);
}

// A stop question the user's own action asks shows even during Hyper-Drive, which goes on
// afterwards; a plain AskUser stays off the screen then and answers with its safe button.
TEST_F(MessageBoxTest, OnlyTheUsersOwnQuestionShowsDuringHyperDrive)
{
    Game.HyperDriveActive = -1;
    // The scripted Yes only comes back as the return value: Hyper-Drive stays on and no stop
    // reason is set, so acting on the answer is left to the caller.
    box.Answer(AnswerYes);
    EXPECT_EQ(AskUserEvenInHyperDrive("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active", 540, 9222), AnswerYes);
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(box.Shown[0].Title, "Hyper-Drive Active");
    EXPECT_EQ(Game.HyperDriveActive, -1);
    EXPECT_TRUE(Game.AutoRollStopReason.empty());

    EXPECT_EQ(AskUser("Save?", "Q", 0, 9222), AnswerNo);
    EXPECT_EQ(box.Shown.size(), 1u);
    EXPECT_EQ(Game.AutoRollStopReason, "Save?");
}

// A writer registered to run before the program waits for the user. It stays registered for
// the rest of the run, so it only counts while a test arms it.
bool WriterArmed = false;
// The message text at each run of the writer; its size also tells the writer whether this is its
// first run.
std::vector<std::string> WriterSaw;
// Opens a box of its own on the first run only, which checks that a writer may ask something
// without setting the writers off again.
void NoteBoxAboutToWait()
{
    if (!WriterArmed) return;
    WriterSaw.push_back(Messages.MessageText);
    if (WriterSaw.size() == 1) AskUser("The writer's own box", "Writer", 0, MbOk);   // not run again for it
}

TEST_F(MessageBoxTest, WritersRunBeforeEveryBoxThatWaitsForTheUser)
{
    RegisterWriteBeforeWaiting(&NoteBoxAboutToWait);
    RegisterWriteBeforeWaiting(&NoteBoxAboutToWait);        // once is enough
    WriterArmed = true;
    WriterSaw.clear();
    // Answers the system question in code, so that no real dialog holds up the test.
    InstallSystemQuestion([](const std::string&, const std::string&) { return AnswerYes; });
    AskUser("A modal box", "Box", 0, MbOk);
    AskUser("A modeless box", "Box", 0, 0, false);         // stands without waiting
    CloseModelessMessageBox();
    Game.HyperDriveActive = FlagOn;
    AskUser("Kept as the stop reason", "Box", 0, MbOk);     // nobody sees it
    AskUserEvenInHyperDrive("The user's own question", "Box", 540, MbYes | MbNo);
    Game.HyperDriveActive = 0;
    AskSystemQuestion("The system's question", "Box");
    // Disarmed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the writer active in later tests.
    WriterArmed = false;
    // The modal box, the user's question in Hyper-Drive and the system's question (which
    // leaves the box's text alone).
    ASSERT_EQ(WriterSaw.size(), 3u);
    EXPECT_EQ(WriterSaw[0], "A modal box");
    EXPECT_EQ(WriterSaw[1], "The user's own question");
    ASSERT_GE(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[1].Text, "The writer's own box");
}

// The title "Auto-Bet Active" is what gives Yes this meaning: it ends the script, records the
// reason and calls the stopper once.
TEST_F(MessageBoxTest, YesToAutoBetActiveEndsTheScript)
{
    Game.AutoBettingRunning = -1;
    Game.HyperDriveActive = -1;
    Game.AutoRollActive = -1;
    int stops = 0;
    InstallAutoRollStopper([&] { ++stops; });
    Messages.MessageTitle = "Auto-Bet Active";
    PressMessageButton(ButtonYes, false);
    EXPECT_EQ(Game.AutoBettingRunning, 0);
    EXPECT_EQ(Game.AutoRollStopReason, "Auto-betting interrupted.");
    EXPECT_EQ(stops, 1);
}

TEST_F(MessageBoxTest, HelpAnswersOk)
{
    // 529 is 0x200 + 16 + 1, a box with OK and Help. Help has no answer value of its own here, so
    // callers see AnswerOk.
    Messages.MessageFlags = 529;
    PressMessageButton(ButtonHelp, false);
    EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
}

// Walks one box through Hyper-Drive, auto-rolling, auto-betting and idle, each with its own
// question or none. The replies come from the captured variable, so changing reply changes what
// the next question returns.
TEST_F(MessageBoxTest, StopQuestion)
{
    std::vector<std::pair<std::string, std::string>> asked;
    std::int32_t reply = AnswerYes;
    InstallSystemQuestion([&](const std::string& text, const std::string& title) {
        asked.emplace_back(text, title);
        return reply;
    });
    int stops = 0;
    InstallAutoRollStopper([&] { ++stops; });

    // Hyper-Drive: nothing from the box that is itself the stop question.
    Game.HyperDriveActive = -1;
    Messages.MessageTitle = "Hyper-Drive Active";
    EXPECT_FALSE(AskToStopFromMessageBox());
    EXPECT_TRUE(asked.empty());
    Messages.MessageTitle = "Auto-Bet (Bob)";
    EXPECT_TRUE(AskToStopFromMessageBox());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<std::string, std::string>{"Do you want to stop Hyper-Drive?", "Hyper-Drive Active"}));
    EXPECT_EQ(stops, 1);

    Game.HyperDriveActive = 0;
    Game.AutoRollActive = -1;
    // A No must leave everything running: the result is false and the stop count stays at 1 from
    // the Hyper-Drive case.
    reply = AnswerNo;
    Messages.MessageTitle = "Something";
    EXPECT_FALSE(AskToStopFromMessageBox());
    EXPECT_EQ(asked.back().first, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(Messages.MessageAnswer, AnswerNo);
    EXPECT_EQ(stops, 1);

    Game.AutoRollActive = 0;
    Game.AutoBettingRunning = -1;
    // AutoBettor is the index into PlayerNames, which is how Carol's name gets into the question.
    Game.AutoBettor = 2;
    Game.PlayerNames[2] = "Carol";
    reply = AnswerYes;
    Messages.MessageTitle = "Auto-Bet (Carol)";
    EXPECT_TRUE(AskToStopFromMessageBox());
    EXPECT_EQ(asked.back(), (std::pair<std::string, std::string>{
                                "Carol's script processing.\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active"}));
    EXPECT_EQ(Game.AutoBettingRunning, 0);

    // Nothing runs: nothing happens.
    const std::size_t before = asked.size();
    EXPECT_FALSE(AskToStopFromMessageBox());
    EXPECT_EQ(asked.size(), before);
}

// The default bits name a button, not a position: 0x3000 picks Cancel although 9 (OK and Cancel)
// shows only two buttons. A value that names no button, such as 0x5000, gives -1.
TEST(MessageBoxRules, DefaultButtonPictureAndInputs)
{
    EXPECT_EQ(DefaultButtonOf(1), ButtonOk);
    EXPECT_EQ(DefaultButtonOf(6), -1);             // Yes/No, no default
    EXPECT_EQ(DefaultButtonOf(5126), ButtonYes);
    EXPECT_EQ(DefaultButtonOf(9222), ButtonNo);
    EXPECT_EQ(DefaultButtonOf(0x3000 | 9), ButtonCancel);
    EXPECT_EQ(DefaultButtonOf(0x4000 | 17), ButtonHelp);
    EXPECT_EQ(DefaultButtonOf(0x5000 | 1), -1);
    EXPECT_EQ(PictureOf(0x300), 1);                // the first set bit counts
    EXPECT_EQ(PictureOf(0xC00), 3);
    EXPECT_EQ(PictureOf(1), 0);
    // The second input counts only together with the first: 0x80 alone gives none, 0xC0 gives two.
    EXPECT_EQ(InputBoxCount(0x80), 0);
    EXPECT_EQ(InputBoxCount(0x40), 1);
    EXPECT_EQ(InputBoxCount(0xC0), 2);
    int decimals = 0;
    bool minus = false;
    // 0x20 makes the input numeric with four decimals and a minus sign; adding 0x100000 narrows it
    // to two decimals and no minus. Without 0x20 there is no filter and the result is false.
    EXPECT_TRUE(InputFilterOf(0x100000 | 0x20, decimals, minus));
    EXPECT_EQ(decimals, 2);
    EXPECT_FALSE(minus);
    EXPECT_TRUE(InputFilterOf(0x20, decimals, minus));
    EXPECT_EQ(decimals, 4);
    EXPECT_TRUE(minus);
    EXPECT_FALSE(InputFilterOf(0x40, decimals, minus));
}

// Builds measurements without a real font: each line is 16 pixels high and the line count is
// rounded up, so a label of 1000 wrapped at 333 takes 4 lines, or 64 pixels. The width passed in
// must not be zero.
MessageBoxMetrics MetricsFor(std::int32_t flags, int labelWidth)
{
    MessageBoxMetrics m;
    m.Flags = flags;
    m.LabelWidth = labelWidth;
    m.LabelHeight = 16;
    m.WrappedHeight = [labelWidth](int width) { return 16 * ((labelWidth + width - 1) / width); };
    m.FrameHeight = 450;
    return m;
}

TEST(MessageBoxLayoutTest, Widths)
{
    // Ten pixels of text would need only 10 * 15 + 1300 = 1450 units, so the minimum of 2445
    // applies.
    EXPECT_EQ(LayOutMessageBox(MetricsFor(1, 10)).Width, 2445);            // short text
    EXPECT_EQ(LayOutMessageBox(MetricsFor(1, 200)).Width, 200 * 15 + 1300);
    // Three buttons win when wider: 57 x 3 x 15 = 2565.
    EXPECT_EQ(LayOutMessageBox(MetricsFor(2 | 4 | 8, 10)).Width, 2565);
    // The stop picture adds 20 pixels beside its width, the others 15.
    EXPECT_EQ(LayOutMessageBox(MetricsFor(513, 10)).Width, 2445 + (32 + 20) * 15);
    EXPECT_EQ(LayOutMessageBox(MetricsFor(257, 10)).Width, 2445 + (32 + 15) * 15);
}

TEST(MessageBoxLayoutTest, LongTextWrapsAndTheButtonsFollow)
{
    const MessageBoxLayout l = LayOutMessageBox(MetricsFor(1, 1000));
    EXPECT_TRUE(l.WordWrap);
    EXPECT_EQ(l.Label.Width, 333);                  // 5000 / 15
    EXPECT_EQ(l.Label.Height, 64);
    EXPECT_EQ(l.Buttons[ButtonOk].Top, 16 + 64 + 25);
    // In pixels: top margin, label, gap, button and bottom margin make 145, which is 2175 units,
    // and the frame's 450 bring it to 2625.
    EXPECT_EQ(l.Height, (16 + 64 + 25 + 25 + 15) * 15 + 450);
}

TEST(MessageBoxLayoutTest, ButtonsRowAndInputs)
{
    // OK and Cancel with two numeric boxes (233): boxes on the thirds, buttons centred.
    const MessageBoxLayout l = LayOutMessageBox(MetricsFor(233, 100));
    const int W = 100 * 15 + 1300;
    EXPECT_EQ(l.Width, W);
    EXPECT_EQ(l.InputCount, 2);
    // W is 2800 units, and W / 45 is a third of it in pixels: 62.2 - 40.5 rounds to 22, and the
    // second box lands at 84.
    EXPECT_EQ(l.Inputs[0].Left, static_cast<int>(RoundHalfEven(W / 45.0 - 40.5)));
    EXPECT_EQ(l.Inputs[1].Left, static_cast<int>(RoundHalfEven(2.0 * W / 45.0 - 40.5)));
    EXPECT_EQ(l.Inputs[0].Top, 32);
    // Each button takes a 64 pixel cell with a 4 pixel inset. The centre is 2800 / 30 = 93, so the
    // row starts at 29, OK at 33 and Cancel at 97.
    const int x = W / 30 - 128 / 2;
    EXPECT_EQ(l.Buttons[ButtonOk].Left, x + 4);
    EXPECT_EQ(l.Buttons[ButtonCancel].Left, x + 64 + 4);
    EXPECT_EQ(l.Buttons[ButtonOk].Top, 16 + 16 + 13 + 25);
    EXPECT_FALSE(l.ButtonVisible[ButtonYes]);
    EXPECT_FALSE(l.HideShown);
}

TEST(MessageBoxLayoutTest, NoButtonsHeightFollowsTheLabel)
{
    const MessageBoxLayout l = LayOutMessageBox(MetricsFor(0, 100));
    // Without buttons the gap and the button row both drop out: 47 pixels are 705 units, plus 450
    // for the frame.
    EXPECT_EQ(l.Height, (16 + 16 + 15) * 15 + 450);
    const MessageBoxLayout hide = LayOutMessageBox(MetricsFor(65537, 100));
    EXPECT_TRUE(hide.HideShown);
    EXPECT_EQ(hide.Hide.Top, hide.Buttons[ButtonOk].Top + 25 - 14);
}

TEST(MessageBoxLayoutTest, SnapPoint)
{
    // A window at (1500, 3000) units, 3000 x 1800, client 196 x 90 px.
    const ScreenPoint p = SnapPointForButton(1500, 3000, 3000, 1800, 196, 90, {20, 50, 57, 25}, 15, 15);
    // The 2 is half the width outside the client area: 3000 / 15 - 196 = 4.
    EXPECT_EQ(p.X, 150);                      // 100 + 20 + 28.5 + 2 = 150.5, to the even 150
    // All the height outside the client area, 120 - 90 = 30, counts as lying above it, unlike the
    // halved width. The sum of 292.5 goes to the even 292.
    EXPECT_EQ(p.Y, static_cast<int>(RoundHalfEven(200 + 50 + 120 - 90 + 12.5)));
}

} // namespace
