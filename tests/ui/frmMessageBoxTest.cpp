/*
 * Drives the program's message box and checks which controls it shows, which keys its input boxes
 * accept and what it leaves in the shared state. Most tests fill the global Messages, build a
 * frmMessageBox from it, send key events or press a button, and then read the result from
 * Messages, Game or Core. The later tests go through the program's own entry points instead:
 * printing bankroll graphs, seating a player, menu actions and AskUser. There the boxes are raised
 * by the code under test, so a hook or a timer has to watch or answer them while that code is
 * still running. Those hooks are global and outlive a test unless it removes them.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "dice/DiceState.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "stats/StatisticsReports.h"
#include "stats/StatsState.h"
#include "support/ProcessLocale.h"
#include "support/RecordingPrinter.h"
#include "ui/main/frmMessageBox.h"
#include "ui/stats/frmBankroll.h"

namespace {

// Each test starts from reset global state. The helpers either set up a box that the test owns or
// answer boxes that the program opens itself.
class frmMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that the SnapMouse setting below is not overwritten by it.
        ResetAllState();
        Core.SnapMouse = FlagOff;
    }
    // The question hook installed by the F2 test captures a local vector by reference, so it must
    // be gone before another test can trigger it.
    void TearDown() override { InstallSystemQuestion(nullptr); }

    // Call this before constructing the box, which is handed Messages in its constructor. The
    // flags decide the buttons, inputs and other controls.
    void Prepare(const std::string& text, std::int32_t flags)
    {
        Messages.MessageText = text;
        Messages.MessageTitle = "Title";
        Messages.MessageFlags = flags;
    }
    // Types a character into a box as a key press would.
    static void Type(QWidget* box, QChar c)
    {
        // The key code is 0, so only the event's text carries the character. sendEvent delivers it
        // synchronously, and the box's text can be checked as soon as this returns.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    // A timer, started, that every 20 ms answers the program's boxes on the screen as the user
    // answers them: a question Yes; any other box the text typeFor gives for the box's title,
    // typed key by key into its first input box (clicked into, its text selected), then OK.
    // Each box answered is counted in answered.
    static std::unique_ptr<QTimer> AnswerTheBoxesOnScreen(std::function<QString(const std::string& title)> typeFor,
                                                          int& answered)
    {
        // The boxes hold up the code that opened them, so the answer has to come from a timer that
        // fires in the event loop running meanwhile. The counter is captured by reference and must
        // outlive the timer; destroying the returned pointer stops the answering.
        auto answer = std::make_unique<QTimer>();
        QObject::connect(answer.get(), &QTimer::timeout, [typeFor = std::move(typeFor), &answered] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<frmMessageBox*>(w); box && box->isVisible()) {
                    // Counted before the press, because pressing a button closes the box.
                    ++answered;
                    if (box->cmdButton[ButtonYes]->isVisible()) return box->PressButton(ButtonYes);
                    box->txtInput[0]->setFocus();
                    box->txtInput[0]->selectAll();
                    // The title comes from the global Messages, not from the widget, so it is the
                    // title of the message set most recently. keyClicks sends real key events,
                    // which pass through the box's key filter as typing does; the selection above
                    // makes them replace a preset text.
                    QTest::keyClicks(box->txtInput[0], typeFor(Messages.MessageTitle));
                    box->PressButton(ButtonOk);
                }
        });
        answer->start(20);
        return answer;
    }
};

// The flags are sums of bits. For example 6 is 2 + 4 and shows the second and third buttons, while
// 5134 (4096 + 1024 + 8 + 4 + 2) and 9222 (8192 + 1024 + 4 + 2) differ in the default button, Yes
// against No, and in the fourth button that the 8 brings. The last row checks that 0x80 without an
// input flag opens no input box.
TEST_F(frmMessageBoxTest, FlagsChooseTheControls)
{
    const struct {
        std::int32_t Flags;
        std::array<bool, 5> Buttons;
        int Inputs;
        bool Picture;
        bool Hide;
        // -1 means that no button is the default: k starts at 0 and never matches it.
        int Default;
    } rows[] = {
        {1, {true, false, false, false, false}, 0, false, false, ButtonOk},
        {6, {false, true, true, false, false}, 0, false, false, -1},
        {233, {true, false, false, true, false}, 2, false, false, ButtonOk},
        {529, {true, false, false, false, true}, 0, true, false, ButtonOk},
        {5134, {false, true, true, true, false}, 0, true, false, ButtonYes},
        {9222, {false, true, true, false, false}, 0, true, false, ButtonNo},
        {65537, {true, false, false, false, false}, 0, false, true, ButtonOk},
        {0x80 | 1, {true, false, false, false, false}, 0, false, false, ButtonOk},
    };
    for (const auto& row : rows) {
        Prepare("Some text", row.Flags);
        frmMessageBox box(Messages);
        // The box must be shown first, since isVisible is false for any child of a hidden window.
        box.show();
        for (int k = 0; k < ButtonCount; ++k) {
            EXPECT_EQ(box.cmdButton[k]->isVisible(), row.Buttons[k]) << "flags " << row.Flags << " button " << k;
            EXPECT_EQ(box.cmdButton[k]->isDefault(), k == row.Default) << "flags " << row.Flags << " button " << k;
        }
        EXPECT_EQ(box.txtInput[0]->isVisible(), row.Inputs >= 1) << row.Flags;
        EXPECT_EQ(box.txtInput[1]->isVisible(), row.Inputs == 2) << row.Flags;
        EXPECT_EQ(box.picDisplay->isVisible(), row.Picture) << row.Flags;
        EXPECT_EQ(box.chkHide->isVisible(), row.Hide) << row.Flags;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Title"));
        // Ends the box with a button that the row has: the rows without OK all offer No.
        box.PressButton(row.Buttons[0] ? ButtonOk : ButtonNo);
    }
}

TEST_F(frmMessageBoxTest, ShortTextGivesTheNarrowestBox)
{
    Prepare("Hi", 1);
    frmMessageBox box(Messages);
    // Integer division makes this 163 pixels. The width is already settled by the constructor, as
    // the box is not shown here.
    EXPECT_EQ(box.width(), 2445 / 15);
    box.PressButton(ButtonOk);
}

TEST_F(frmMessageBoxTest, HideTickedClearsTheClass)
{
    Core.NoticeMask = 15;
    Prepare("Limit reached", 131073);
    frmMessageBox box(Messages);
    box.show();
    box.chkHide->setChecked(true);
    box.PressButton(ButtonOk);
    // 15 is 8 + 4 + 2 + 1 and 13 is 8 + 4 + 1, so just the bit worth 2 may go; the other notice
    // classes stay enabled.
    EXPECT_EQ(Core.NoticeMask, 13);
    EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
}

TEST_F(frmMessageBoxTest, TypedAmountsComeBackAndTheMoneyFilterRefusesMinus)
{
    Prepare("How much?", 1049705);              // OK, Cancel, one money box, question mark
    Messages.PresetText1 = "";
    frmMessageBox box(Messages);
    box.show();
    QLineEdit* input = box.txtInput[0];
    // The minus, the third decimal 5 and the x are refused one by one as they arrive, which leaves
    // 12.34.
    for (QChar c : QStringLiteral("-12.345x")) Type(input, c);
    EXPECT_EQ(input->text(), QStringLiteral("12.34"));
    box.PressButton(ButtonOk);
    // Amounts are held in ten-thousandths, so 12.34 becomes 123400.
    EXPECT_EQ(Game.AmountArg, 123400);
    EXPECT_EQ(Messages.MessageInputText1, "12.34");
}

TEST_F(frmMessageBoxTest, NumericBoxTakesFourDecimalsAndAMinus)
{
    Prepare("Value?", 97);
    frmMessageBox box(Messages);
    box.show();
    // Unlike the money box, this one accepts the minus and four decimals. The final 6 would be a
    // fifth and is dropped, and -1.2345 is then held as exactly -12345.
    for (QChar c : QStringLiteral("-1.23456")) Type(box.txtInput[0], c);
    EXPECT_EQ(box.txtInput[0]->text(), QStringLiteral("-1.2345"));
    box.PressButton(ButtonOk);
    EXPECT_EQ(Game.AmountArg, -12345);
}

TEST_F(frmMessageBoxTest, EnterInANumericBoxPressesTheDefaultButton)
{
    // The buy-in box (a money box) and a numeric box: the key filter leaves Enter to the box.
    for (const std::int32_t flags : {1049705, 97}) {
        Prepare("How much?", flags);
        frmMessageBox box(Messages);
        box.show();
        for (QChar c : QStringLiteral("500")) Type(box.txtInput[0], c);
        // The event carries the text "\r" as a real Enter does, so a filter that judged by the
        // character alone would swallow it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(box.txtInput[0], &enter);
        EXPECT_FALSE(box.isVisible()) << flags;
        EXPECT_EQ(Messages.MessageAnswer, AnswerOk) << flags;
        EXPECT_EQ(Game.AmountArg, Dollars(500)) << flags;
        if (box.isVisible()) box.PressButton(ButtonCancel);
    }
}

TEST_F(frmMessageBoxTest, PresetsAndTheListChoice)
{
    Prepare("Pick", 1 | MbPlayerList);
    Messages.UserList = {"Alice", "Bob", "Carol"};
    frmMessageBox box(Messages);
    box.show();
    ASSERT_EQ(box.cmbUser->count(), 3);
    box.cmbUser->setCurrentIndex(1);
    box.PressButton(ButtonOk);
    // The choice comes back as a position counted from 1, scaled like an amount: index 1 (Bob)
    // gives Dollars(2).
    EXPECT_EQ(Game.AmountArg, Dollars(2));
}

TEST_F(frmMessageBoxTest, F2AsksToStopAutoRoll)
{
    std::vector<std::string> asked;
    // Stands in for the system's question, recording its text and answering No, so the test does
    // not wait for a user.
    InstallSystemQuestion([&](const std::string& text, const std::string&) {
        asked.push_back(text);
        return AnswerNo;
    });
    Game.AutoRollActive = -1;
    Prepare("Message", 1);
    frmMessageBox box(Messages);
    box.show();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // An OK box has no visible input, so here the key goes to the box itself; with an input
    // showing it would go there, where the user's focus would be.
    QApplication::sendEvent(box.txtInput[0]->isVisible() ? static_cast<QWidget*>(box.txtInput[0]) : &box, &f2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Do you want to stop Auto-Rolling?");
    EXPECT_TRUE(box.isVisible());
    box.PressButton(ButtonOk);
}

TEST_F(frmMessageBoxTest, OnlyItsButtonsCloseIt)
{
    Prepare("Wait", 1);
    frmMessageBox box(Messages);
    box.show();
    // Neither closing the window nor Escape may end the box, because the caller would be left
    // without a button's answer. Enter works since it presses the default OK.
    box.close();
    EXPECT_TRUE(box.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &escape);
    EXPECT_TRUE(box.isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
}

// The message boxes on screen, by their text.
std::vector<std::string> BoxesOnScreen()
{
    std::vector<std::string> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmMessageBox*>(w); box && box->isVisible())
            shown.push_back(box->lblMsg->text().toStdString());
    return shown;
}

// With three graphs to a page, one graph leaves the page waiting and shows just the preparing
// notice. With one to a page the same call also fills and sends the page, so the sending notice
// follows.
TEST_F(frmMessageBoxTest, EveryModelessNoticeIsGoneWhenItsWorkEnds)
{
    struct Case {
        const char* Name;
        std::int32_t GraphsPerPage;
        bool PrinterRefuses;
        std::function<void()> Work;
        std::vector<std::string> SeenDuring;
    };
    const std::string preparing = "Preparing output for printer.";
    const std::string sending = "Sending output to printer.";
    const Case cases[] = {
        {"a graph on a page not yet full", 3, false, [] { PrintBankrollGraphBlock(1); }, {preparing}},
        {"a graph that fills its page", 1, false, [] { PrintBankrollGraphBlock(1); },
         {preparing, sending + "\n\nStandby . . ."}},
        {"the waiting page sent", 3, false, [] { SendBankrollGraphPage(); }, {sending}},
        {"a printer that does not start", 3, true, [] { PrintBankrollGraphBlock(1); }, {preparing}},
    };
    // The notices are the program's own windows; the printer's complaint is answered unseen.
    InstallMessageBoxPresenter();
    // Must come after InstallMessageBoxPresenter, whose presenter it replaces with one that does
    // nothing. No timer answers boxes in this test, so a box waiting for a click would hang it.
    InstallMessagePresenter([](MessageBoxState&) {});
    for (const Case& c : cases) {
        ResetAllState();
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Stats.BankrollGraphsPerPage = c.GraphsPerPage;
        PrintRecord& record = InstallRecordingPrinter();
        record.RefuseToStart = c.PrinterRefuses;
        // What stands on the screen whenever the work lets the window system run, each
        // change once (two boxes at once would show as one entry joined by " + ").
        std::vector<std::string> seen;
        // Lets pending events run, then takes a snapshot. Empty screens are skipped and a repeat
        // of the last entry is dropped, so a notice that stays up over many yields is listed once.
        InstallYieldHook([&seen] {
            QApplication::processEvents();
            std::string now;
            for (const std::string& text : BoxesOnScreen()) now += (now.empty() ? "" : " + ") + text;
            if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
        });
        c.Work();
        // The hook refers to seen, which ends with this pass of the loop, so it is removed first.
        // Events are then processed once more so that pending window changes take effect before
        // the screen is checked.
        InstallYieldHook(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(seen, c.SeenDuring) << c.Name;
        EXPECT_TRUE(BoxesOnScreen().empty()) << c.Name;
        EXPECT_FALSE(Messages.ModelessOpen) << c.Name;
    }
    // TearDown resets only the system question, so the printer and message hooks are taken out
    // here.
    InstallPrintDevice(nullptr);
    InstallMessagePresenter(nullptr);
    InstallModelessMessageHooks(nullptr, nullptr);
}

// The buy-in's money box, answered on the screen as the user answers it: 0.75 typed is 75 cents,
// whatever locale the user's environment gives the C library.
TEST_F(frmMessageBoxTest, ABuyInOfCentsUnderTheUsersLocale)
{
    // Checked before any hook is installed, so a failure here leaves nothing behind for the next
    // test.
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    InstallMessageBoxPresenter();
    int asked = 0;
    // Started before AddPlayerAtSeat, which does not return until its boxes are answered. Only the
    // box titled Bankroll gets the amount; other inputs get the name.
    const auto answer = AnswerTheBoxesOnScreen(
        [](const std::string& title) { return title == "Bankroll" ? QStringLiteral("0.75") : QStringLiteral("Eve"); }, asked);
    Game.CurrentPlayer = 6;
    ASSERT_TRUE(AddPlayerAtSeat(6));
    InstallMessagePresenter(nullptr);
    // Counts each box answered, questions included, not just the amount prompt.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Messages.MessageInputText1, "0.75");
    EXPECT_EQ(Game.Bankroll[6], 7500);
}

// Every prompt reads the amount as the user types it, through the keys of its box: with a
// decimal comma "250,5" is two hundred fifty and a half, in a money box, a number box and a
// box without the numeric filter alike; under C a ',' groups digits ("1,250" is 1250) and a
// number box leaves it out. Each row answers its prompts (a question Yes, a name "Eve") and
// types the amount; what the program then holds is the amount typed.
TEST_F(frmMessageBoxTest, ThePromptsReadTheAmountTypedUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    const bool comma = UsersLocaleHasDecimalComma();
    InstallMessageBoxPresenter();
    // The rows capture this variable by reference and are built before a window exists; each pass
    // points it at a new window before Ask runs.
    frmBankroll* bankroll = nullptr;
    // This is a plain count of rolls, not scaled like the amounts: 12,5 with a decimal comma is
    // expected as 12, not 125000.
    auto averageRolls = [] { return static_cast<Money>(Stats.MovingAverageRolls); };
    auto amountArg = [] { return Game.AmountArg; };
    auto buyIn = [] { AddPlayerAtSeat(6); };
    auto boughtIn = [] { return Game.Bankroll[6]; };
    auto askAmount = [](std::int32_t flags) {
        // The flags are captured by value because the returned function runs long after askAmount
        // has ended.
        return [flags] { AskUser("How much?", "Amount", 0, flags); };
    };
    const struct {
        const char* Name;
        std::function<void()> Ask;
        const char* Typed;
        std::function<Money()> Held;
        // Expected values for the two locales. Take 0,75 under C: a number box drops the comma and
        // reads 75, while a box without the filter keeps it and yields 0. 1.250,5 mixes both signs
        // and yields 0 in either locale.
        Money WithComma, UnderC;
    } rows[] = {
        {"a buy-in", buyIn, "250,5", boughtIn, 2505000, Dollars(2505)},
        {"a buy-in", buyIn, "12,50", boughtIn, 125000, Dollars(1250)},
        {"the Auto-Roll delay", [&] { bankroll->mnuSetTimeDelay->trigger(); }, "0,5", [] { return Dice.AutoRollDelay; }, 5000,
         Dollars(5)},
        {"the moving average, a box without the filter", [&] { bankroll->mnuSetAverage->trigger(); }, "12,5", averageRolls,
         12, 125},
        {"the moving average, a box without the filter", [&] { bankroll->mnuSetAverage->trigger(); }, "1,250", averageRolls,
         1, 525},
        {"a number box", askAmount(MbOk | MbNumericInput | MbOneInput), "-0,75", amountArg, -7500, -Dollars(75)},
        {"a box without the filter", askAmount(MbOk | MbOneInput), "1,250", amountArg, 12500, Dollars(1250)},
        {"a box without the filter", askAmount(MbOk | MbOneInput), "0,75", amountArg, 7500, 0},
        {"a box without the filter", askAmount(MbOk | MbOneInput), "12.5", amountArg, 125000, 125000},
        {"a box without the filter", askAmount(MbOk | MbOneInput), "1.250,5", amountArg, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Name << ", typed " << row.Typed);
        // SetUp ran only once, so each row resets again; otherwise the second buy-in would find
        // seat 6 taken by the first.
        ResetAllState();
        Core.SnapMouse = FlagOff;
        bankroll = new frmBankroll();
        bankroll->show();
        const QString typed = QString::fromLatin1(row.Typed);
        int amounts = 0, answered = 0;
        const auto answer = AnswerTheBoxesOnScreen(
            [&](const std::string& title) {
                if (title == "Add New Player") return QStringLiteral("Eve");
                // Counts the amount prompts alone, so the check for 1 below also fails if a prompt
                // is repeated or never appears.
                ++amounts;
                return typed;
            },
            answered);
        row.Ask();
        answer->stop();
        EXPECT_EQ(amounts, 1);
        // Held reads the program's global state rather than the window, and the row passes only if
        // the value matches the running locale's column.
        EXPECT_EQ(row.Held(), comma ? row.WithComma : row.UnderC);
        bankroll->close();
        delete bankroll;
    }
    InstallMessagePresenter(nullptr);
}

} // namespace
