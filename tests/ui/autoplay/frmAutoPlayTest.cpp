// The Auto-Play window: the heading and player list, the showing of agreed and mixed
// settings, the commands for the selected players and the stop question on a press.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/AutoPlayState.h"
#include "core/Amounts.h"
#include "core/BetNames.h"
#include "core/GameState.h"
#include "game/GameFile.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/ProcessLocale.h"
#include "support/SameBetRules.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autoplay/frmAutoPlay.h"

namespace {

// Drives the real Auto-Play window over the global game state and checks both directions: what the
// window shows for the players, and what its commands write back. A test seats players, opens the
// window, selects rows, then calls the window's handlers or sends real mouse and key events, and
// reads AutoPlay, Rules and Game to see the result. That state is shared by the whole process, so
// it is reset before a test and seats have to be filled before the window opens. Tests that loop
// over cases repeat the reset, opening and closing themselves.
class frmAutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override
    {
        // Events are pumped after the close so that whatever it queued is handled before the next
        // test resets the state.
        CloseAutoPlayWindow();
        QApplication::processEvents();
    }
    // The seat number is the index into the arrays directly. The bankroll is written after
    // ResetSeat, so the $1000 stands whatever the reset stores.
    static void Seat(SeatIndex seat, const char* name)
    {
        Game.PlayerNames[static_cast<std::size_t>(seat)] = name;
        ResetSeat(seat);
        Game.Bankroll[static_cast<std::size_t>(seat)] = Dollars(1000);
    }
    frmAutoPlay& Open()
    {
        ShowAutoPlayWindow(nullptr, false);
        QApplication::processEvents();
        return *AutoPlayWindow();
    }
    // Takes rows of the player list, not seat numbers: with seats 1, 2 and 5 filled, row 2 is seat
    // 5. Selecting an item from code releases no mouse button, so the handler is called by hand to
    // make the window take up the new selection.
    static void Select(frmAutoPlay& w, std::initializer_list<int> rows)
    {
        w.lstPlayer->clearSelection();
        for (int r : rows) w.lstPlayer->item(r)->setSelected(true);
        w.lstPlayer_MouseUp();
    }
    // Looks at the label colour only, which suits option buttons and lists. The amount boxes
    // signal a difference through their Base and Text colours and are checked separately.
    static bool DarkRed(QWidget* w) { return w->palette().color(QPalette::WindowText) == QColor(192, 0, 0); }
    // Answers message boxes from a script and records them in Shown. It is new for each test but
    // not for each pass of a loop inside a test.
    ScriptedMessageBox Boxes;
};

TEST_F(frmAutoPlayTest, NoPlayersAndOnePlayer)
{
    frmAutoPlay& w = Open();
    EXPECT_EQ(AutoPlay.AutoPlayWindowOpen, FlagOn);
    EXPECT_EQ(w.HeadingUpper, "No players present");
    EXPECT_FALSE(w.lstPlayer->isVisible());
    EXPECT_EQ(w.lstPlayer->height(), 0);
    EXPECT_EQ(AutoPlay.AutoPlayPlayerMask, 0);
    EXPECT_FALSE(w.chkAutoTakeFullOdds->isEnabled());
    EXPECT_TRUE(w.cmdMathOperator[9]->isEnabled());       // the operator and units buttons stay on
    EXPECT_EQ(w.lstWorkOnComeOut->count(), 66);
    EXPECT_EQ(w.lstWorkOnComeOut->item(0)->text(), "Lay 4 - Yes");
    CloseAutoPlayWindow();
    QApplication::processEvents();

    Seat(3, "Cy");
    frmAutoPlay& one = Open();
    EXPECT_EQ(one.HeadingUpper, "Settings for");
    EXPECT_EQ(one.HeadingLower, "Cy");
    // With a single player there is no list to select from and the mask is 1, not the bit of his
    // seat, which would be 1 << 3 = 8. Masks made from a selection use the seat number as the bit.
    EXPECT_EQ(AutoPlay.AutoPlayPlayerMask, 1);
    EXPECT_TRUE(one.chkAutoTakeFullOdds->isEnabled());
    // The option index is the stored rule value, so these are the settings a freshly reset seat
    // starts with: 0 for wins, 1 for losses, 2 for the adjustment.
    EXPECT_TRUE(one.optHandleWinningBets[0]->isChecked());        // " Manual"
    EXPECT_TRUE(one.optHandleLosingBets[1]->isChecked());
    EXPECT_TRUE(one.optAutoAdjustBetAmounts[2]->isChecked());
    EXPECT_EQ(one.cmbPlaceBias->currentIndex(), 1);
    // Every command acts on him.
    one.OptionPressed(0, 5);
    EXPECT_EQ(AutoPlay.WinningBetRule[3], 5);
    // setText does not emit textEdited, the signal for a user's typing, so the change handler is
    // called directly.
    one.txtModifyAmount[9]->setText("12.5");
    one.AmountChanged(9);
    // Amount box 9 belongs to settle row 4, and boxes 10 to 12 to rows 5 to 7. Money counts 10000
    // to the dollar, so 12.5 is stored as 120000 + 5000 = 125000.
    EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(3, 4)], Dollars(12) + 5000);
}

TEST_F(frmAutoPlayTest, ItsSameBetControlsGiveTheBetTheRuleSays)
{
    // The rules its "$" / "%" button can give, each set by clicks and typing for a won and a
    // lost bet, then a $10 Field bet decided by them.
    for (const SameBetRule& r : SameBetRules)
        for (bool won : {true, false}) {
            // The units button only switches between "$" (0) and "%" (1), so rules with a higher
            // unit cannot be set from this window.
            if (r.Unit > 1) continue;
            SCOPED_TRACE(std::string(r.Title) + (won ? ", won" : ", lost"));
            // The framework calls SetUp once per test, so each pass resets the state itself.
            // Otherwise the operator and units left by the last rule would be the starting point
            // of the clicks below.
            SetUp();
            Boxes.Shown.clear();
            Seat(1, "Ann");
            frmAutoPlay& w = Open();
            // Box 9 holds the amount for a won bet, box 10 the one for a lost bet. The same number
            // picks the operator and units buttons beside it.
            const int k = won ? 9 : 10;
            w.OptionPressed(won ? 0 : 1, 6);                            // " Same Bet" with its row
            // After the reset the operator stands at 0 and each click moves it on by one, so
            // clicking r.Operator times arrives at that operator.
            for (int click = 0; click < r.Operator; ++click) w.cmdMathOperator_Click(k);
            for (int click = 0; click < r.Unit; ++click) w.cmdUnits_Click(k);
            w.txtModifyAmount[static_cast<std::size_t>(k)]->setText(QString::fromStdString(PlainMoneyText(r.Amount)));
            w.AmountChanged(k);
            SettleTenOnTheField(won);
            EXPECT_EQ(FieldBetOfSeat1(), Dollars(r.Bet));
            // Deciding the bet must show exactly one box, titled after the rule. The empty check
            // below keeps a missing box from turning into a read past the end.
            EXPECT_EQ(Boxes.Shown.size(), 1u);
            if (!Boxes.Shown.empty()) {
                EXPECT_EQ(Boxes.Shown.back().Title, r.Title);
            }
            w.ShowAutoPlayData();
            EXPECT_EQ(w.cmdUnits[static_cast<std::size_t>(k)]->text(), r.Unit == 1 ? "%" : "$");
            CloseAutoPlayWindow();
            QApplication::processEvents();
        }
}

TEST_F(frmAutoPlayTest, AnAmountBoxKeepsWhatIsTypedUntilItLosesTheFocus)
{
    Seat(2, "Bo");
    frmAutoPlay& w = Open();
    w.activateWindow();
    // Focus events reach the box only in an active window, so the test stops here if the window
    // cannot become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Stored is the amount expected after the last key, while the box still shows the raw text.
    // Plain is the form written back on leaving: "7.50" becomes "7.5" and "30." loses its point.
    const struct {
        int Box, Row;
        const char* Typed;
        Money Stored;
        const char* Plain;   // after the box loses the focus
    } rows[] = {
        {9, 4, "12.5", Dollars(12) + 5000, "12.5"},
        {10, 5, "0.25", 2500, "0.25"},
        {11, 6, "7.50", Dollars(7) + 5000, "7.5"},
        {12, 7, "30.", Dollars(30), "30"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Typed);
        QLineEdit* box = w.txtModifyAmount[static_cast<std::size_t>(row.Box)];
        box->setFocus();
        QApplication::processEvents();   // the whole text selected on the focus
        // The typed keys replace the old content, because the box selects its whole text when it
        // gains the focus.
        QTest::keyClicks(box, QString::fromLatin1(row.Typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(row.Typed));
        EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(2, row.Row)], row.Stored);
        w.ShowAutoPlayData();   // as after a roll: the text being typed stays
        EXPECT_EQ(box->text(), QString::fromLatin1(row.Typed));
        // Moving the focus away is what rewrites the text; the stored amount has to come through
        // unchanged.
        w.chkAutoTakeFullOdds->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(box->text(), QString::fromLatin1(row.Plain));
        EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(2, row.Row)], row.Stored);
    }
}

TEST_F(frmAutoPlayTest, TheFocusLeavesThePlayerListWhenItIsHidden)
{
    Seat(2, "Bo");
    Seat(4, "Di");
    frmAutoPlay& w = Open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.lstPlayer->setFocus();
    ASSERT_TRUE(w.lstPlayer->isVisible());
    // The second player leaves while another window is in front: the list hides.
    QWidget front;
    front.setFocusPolicy(Qt::StrongFocus);
    front.show();
    front.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
    // focusWidget() of a window names the child that gets the focus back when the window is
    // activated again, so it still points to the list while the other window is in front.
    ASSERT_EQ(w.focusWidget(), w.lstPlayer);
    // An empty name is what makes a seat vacant. One player is left, so the reconfiguration hides
    // the list.
    Game.PlayerNames[4].clear();
    w.ConfigAutoPlayForm();
    ASSERT_FALSE(w.lstPlayer->isVisible());
    // If the remembered widget were still the hidden list, the keyboard would have nothing to act
    // on once the window came back to the front.
    QWidget* focused = w.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->isVisible());
    EXPECT_TRUE(focused->isEnabled());
}

TEST_F(frmAutoPlayTest, MixedSettingsShowInDarkRed)
{
    Seat(1, "Ann");
    Seat(2, "Bob");
    Seat(5, "Eve");
    // Seats 2 and 5 are rows 1 and 2 of the list. They differ in both the winning-bet rule and the
    // amount of settle row 4, which box 9 shows.
    AutoPlay.WinningBetRule[2] = 3;
    AutoPlay.WinningBetRule[5] = 5;
    Rules.SettleAmounts[SettleRowIndex(2, 4)] = Dollars(5);
    Rules.SettleAmounts[SettleRowIndex(5, 4)] = Dollars(10);
    frmAutoPlay& w = Open();
    EXPECT_EQ(w.HeadingUpper, "No players selected");
    EXPECT_FALSE(w.chkAutoPassDice->isEnabled());
    // Three entries, each a line of text plus 2 pixels, and the frame above and below: the list is
    // exactly as high as its players need.
    EXPECT_EQ(w.lstPlayer->height(), 3 * (QFontMetrics(w.font()).height() + 2) + 2 * w.lstPlayer->frameWidth());

    Select(w, {1, 2});
    // Bits 2 and 5 for seats 2 and 5, giving 36.
    EXPECT_EQ(AutoPlay.AutoPlayPlayerMask, 4 + 32);
    EXPECT_EQ(w.HeadingUpper, "Settings for these 2");
    EXPECT_EQ(w.HeadingLower, "selected players:");
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(w.optHandleWinningBets[i]->isChecked()) << i;
        // Where the selected players disagree no option is checked; each rule held by one of them,
        // here 3 and 5, is marked instead.
        EXPECT_EQ(DarkRed(w.optHandleWinningBets[i]), i == 3 || i == 5) << i;
    }
    // The amounts $5 and $10 differ, so the box turns to white on dark red. With one player
    // selected it goes back to blue on white.
    EXPECT_EQ(w.txtModifyAmount[9]->palette().color(QPalette::Base), QColor(192, 0, 0));
    EXPECT_EQ(w.txtModifyAmount[9]->palette().color(QPalette::Text), QColor(255, 255, 255));

    Select(w, {1});
    EXPECT_EQ(w.txtModifyAmount[9]->text(), "5");
    EXPECT_EQ(w.txtModifyAmount[9]->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(w.txtModifyAmount[9]->palette().color(QPalette::Text), QColor(0, 0, 255));
    w.cmdMathOperator_Click(9);                                    // "-": a subtracting amount is dark red
    EXPECT_EQ(w.cmdMathOperator[9]->text(), "-");
    EXPECT_EQ(Rules.SettleOperators[SettleRowIndex(2, 4)], 1);
    EXPECT_EQ(w.txtModifyAmount[9]->palette().color(QPalette::Text), QColor(192, 0, 0));
    // The operator runs through four values: the first click made it 1, and three more bring it
    // round to 0, shown as "+".
    for (int k = 0; k < 3; ++k) w.cmdMathOperator_Click(9);
    EXPECT_EQ(w.cmdMathOperator[9]->text(), "+");
    w.cmdUnits_Click(9);
    EXPECT_EQ(w.cmdUnits[9]->text(), "%");
    // Units are stored on the money scale, so "%" is kept as Dollars(1) and not as a plain 1.
    EXPECT_EQ(Rules.SettleUnits[SettleRowIndex(2, 4)], Dollars(1));

    // Come-out: Place 6 set to No for Bob only; the two selected then differ.
    Select(w, {1});
    // The entry is looked up by its full text, and the pointer is used again after later
    // selections, so the window has to change the entries in place and not rebuild the list.
    auto* place6 = w.lstWorkOnComeOut->findItems("Place 6 - No", Qt::MatchExactly).value(0);
    ASSERT_NE(place6, nullptr);
    w.lstWorkOnComeOut->clearSelection();
    place6->setSelected(true);
    w.ComeOutCommand(1);
    EXPECT_EQ(place6->text(), "Place 6 - Yes");
    // Place slots run 4, 5, 6 from SlotPlace4, so + 2 is Place 6. Eve's slot stays 0 because only
    // Bob was selected.
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(2, SlotPlace4 + 2)], 1);
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(5, SlotPlace4 + 2)], 0);
    Select(w, {1, 2});
    EXPECT_TRUE(DarkRed(w.lstWorkOnComeOut));
    w.ComeOutCommand(-1);                                          // back to the table default
    EXPECT_EQ(place6->text(), "Place 6 - No");
    EXPECT_EQ(Game.WorksOnComeOut[SeatSlotIndex(2, SlotPlace4 + 2)], 0);
}

TEST_F(frmAutoPlayTest, APressDuringHyperDriveOnlyAsks)
{
    Seat(1, "Ann");
    frmAutoPlay& w = Open();
    // Both flags are set, as the question then names the Hyper-Drive. The answer is queued before
    // the press because the box is answered while the handler runs.
    Game.HyperDriveActive = Game.AutoRollActive = FlagOn;
    Boxes.Answer(AnswerNo);
    w.OptionPressed(0, 4);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Do you want to stop the Hyper-Drive?");
    // The rule is still 0: after a No the press is dropped, not applied later.
    EXPECT_EQ(AutoPlay.WinningBetRule[1], 0);
    // A change from the keyboard asks nothing.
    w.FlagClicked(3, true);
    EXPECT_EQ(AutoPlay.AutoPassDice[1], FlagOn);
    // Cleared before TearDown, so the window does not close with a Hyper-Drive still marked as
    // running.
    Game.HyperDriveActive = Game.AutoRollActive = 0;
}

TEST_F(frmAutoPlayTest, ABiasListIsYellowWhileOpen)
{
    Seat(1, "Ann");
    frmAutoPlay& w = Open();
    QComboBox* list = w.cmbPlaceBias;
    // The box's face, below its text (the style shades the face a little).
    const auto face = [list] { return QColor(list->grab().toImage().pixel(list->width() / 2, list->height() - 4)); };
    // The palette must match exactly, but the drawn pixel gets a tolerance for the style's
    // shading. Checking both catches a colour that is set but never painted.
    const auto white = [&face, list] {
        const QColor c = face();
        return list->palette().color(QPalette::Button) == Qt::white && c.red() >= 240 && c.green() >= 240 && c.blue() >= 240;
    };
    const auto yellow = [&face, list] {
        const QColor c = face();
        return list->palette().color(QPalette::Button) == QColor(255, 255, 0) && c.red() >= 200 && c.green() >= 200 && c.blue() <= 80;
    };
    EXPECT_TRUE(white());
    list->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(yellow());
    // Choosing an entry closes the list; the box stays yellow until it loses the focus.
    list->hidePopup();
    EXPECT_TRUE(yellow());
    // The event is sent straight to the list, so this part does not depend on the window being
    // active.
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(list, &away);
    EXPECT_TRUE(white());

    // During Hyper-Drive the press only asks, and the list neither opens nor turns yellow.
    Game.HyperDriveActive = Game.AutoRollActive = FlagOn;
    Boxes.Answer(AnswerNo);
    QTest::mousePress(list, Qt::LeftButton);
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_TRUE(white());
    Game.HyperDriveActive = Game.AutoRollActive = 0;
}

// The four amount boxes of the settle rows keep the cents typed, and show them again with '.',
// whatever locale the user's environment gives the C library.
TEST_F(frmAutoPlayTest, AmountsKeepTheirCentsUnderTheUsersLocale)
{
    // Without the user's locale in force the decimal point would never be at risk and the test
    // would prove nothing, so it stops here.
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    Seat(4, "Di");
    frmAutoPlay& w = Open();
    for (int box = 9; box <= 12; ++box) {
        w.txtModifyAmount[static_cast<std::size_t>(box)]->setText("0.75");
        w.AmountChanged(box);
        // box - 5 gives the settle row, 4 for box 9 up to 7 for box 12. An amount cut off at the
        // decimal point would be stored as 0 instead of 7500.
        EXPECT_EQ(Rules.SettleAmounts[SettleRowIndex(4, box - 5)], 7500) << "box " << box;
    }
    w.ShowAutoPlayData();
    for (int box = 9; box <= 12; ++box)
        EXPECT_EQ(w.txtModifyAmount[static_cast<std::size_t>(box)]->text().toStdString(), "0.75") << "box " << box;
}

// Every road by which the user changes the player list's selection: the heading, the values
// shown, a command and the set the game file saves all follow the selection as it then stands.
TEST_F(frmAutoPlayTest, EveryRoadThatChangesTheSelectionIsFollowed)
{
    const char* names[4] = {"Anna", "Bo", "Claus", "Dora"};
    // Seat 4 stays empty, so row 3 is seat 5 and any mix-up of row and seat shows. The rules all
    // differ, and none is 5, the rule pressed at the end.
    const SeatIndex seats[4] = {1, 2, 3, 5};
    const int rules[4] = {1, 2, 3, 4};           // each player's own winning-bet rule
    enum Step { Click, Drag, Key, HeadingDoubleClick };
    struct Action {
        Step How;
        int Row = 0;                                   // the entry clicked, or where a drag ends
        Qt::Key Pressed = {};                          // for a key
        Qt::KeyboardModifiers With = Qt::NoModifier;   // held with a click or a key
    };
    const auto click = [](int row, Qt::KeyboardModifiers with = Qt::NoModifier) { return Action{Click, row, {}, with}; };
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers with = Qt::NoModifier) { return Action{Key, 0, pressed, with}; };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    struct Road {
        const char* Name;
        std::vector<Action> Actions;
        std::vector<int> Selected;   // rows, as the list then shows them
    };
    // Most roads begin with a plain click, which sets the current row that the later Shift, Ctrl
    // and arrow steps start from. The drag always starts at row 0.
    const Road roads[] = {
        {"a plain click on one of two selected", {click(0), click(2, ctrl), click(2)}, {2}},
        {"a plain click on another player", {click(0), click(1)}, {1}},
        {"Ctrl and a click adds a player", {click(0), click(2, ctrl)}, {0, 2}},
        {"Ctrl and a click takes a player out", {click(0), click(2, ctrl), click(0, ctrl)}, {2}},
        {"Shift and a click selects a run", {click(1), click(3, shift)}, {1, 2, 3}},
        {"a run shortened by Shift and a click", {click(0), click(3, shift), click(1, shift)}, {0, 1}},
        {"a drag over three players", {{Drag, 2}}, {0, 1, 2}},
        {"the Down key", {click(0), key(Qt::Key_Down)}, {1}},
        {"the End key", {click(0), key(Qt::Key_End)}, {3}},
        {"Shift and Down, twice", {click(0), key(Qt::Key_Down, shift), key(Qt::Key_Down, shift)}, {0, 1, 2}},
        {"Ctrl+A", {click(1), key(Qt::Key_A, ctrl)}, {0, 1, 2, 3}},
        {"Ctrl and Down, then Ctrl and Space", {click(0), key(Qt::Key_Down, ctrl), key(Qt::Key_Space, ctrl)}, {0, 1}},
        {"Ctrl and Space on the only one selected", {click(2), key(Qt::Key_Space, ctrl)}, {}},
        {"a double click on the heading", {click(2), {HeadingDoubleClick}}, {0, 1, 2, 3}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        SetUp();
        for (int i = 0; i < 4; ++i) {
            Seat(seats[i], names[i]);
            AutoPlay.WinningBetRule[static_cast<std::size_t>(seats[i])] = rules[i];
        }
        frmAutoPlay& w = Open();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QListWidget* list = w.lstPlayer;
        list->setFocus();
        // The item rectangles are in viewport coordinates, so the mouse events go to the viewport
        // and not to the list itself.
        const auto at = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        for (const Action& a : road.Actions) {
            switch (a.How) {
            case Click: QTest::mouseClick(list->viewport(), Qt::LeftButton, a.With, at(a.Row)); break;
            case Drag:
                QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at(0));
                // The pointer passes over each row in turn, as a real drag would, before the
                // button is released on the last one.
                for (int row = 1; row <= a.Row; ++row) QTest::mouseMove(list->viewport(), at(row));
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at(a.Row));
                break;
            case Key: QTest::keyClick(list, a.Pressed, a.With); break;
            case HeadingDoubleClick: QTest::mouseDClick(w.picPlayer, Qt::LeftButton); break;
            }
            QApplication::processEvents();
        }
        std::vector<int> shown;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected()) shown.push_back(row);
        // The list's own selection is settled first, so a failure further down means that the
        // window did not follow it.
        ASSERT_EQ(shown, road.Selected) << "the list's own selection";

        // The heading.
        const std::size_t n = road.Selected.size();
        const std::string upper = n == 0 ? "No players selected" : n == 1 ? "Settings for" : "Settings for these " + std::to_string(n);
        const std::string lower = n == 0 ? "" : n == 1 ? names[road.Selected[0]] : "selected players:";
        EXPECT_EQ(w.HeadingUpper.toStdString(), upper);
        EXPECT_EQ(w.HeadingLower.toStdString(), lower);
        // The values: one player's rule chosen, several players' rules in dark red.
        for (int option = 0; option < 8; ++option) {
            // With rows 0 and 2 selected, rules 1 and 3 are held: both options are dark red and
            // neither is checked. With row 2 alone, option 3 is checked and nothing is red.
            bool held = false;
            for (int row : road.Selected) held = held || rules[row] == option;
            EXPECT_EQ(w.optHandleWinningBets[static_cast<std::size_t>(option)]->isChecked(), n == 1 && held) << option;
            EXPECT_EQ(DarkRed(w.optHandleWinningBets[static_cast<std::size_t>(option)]), n > 1 && held) << option;
        }
        EXPECT_EQ(w.chkAutoTakeFullOdds->isEnabled(), n > 0);
        // The set the game file saves.
        std::int32_t mask = 0;
        // Bits are seat numbers: rows 0 and 2 give 2 + 8 = 10, all four rows 2 + 4 + 8 + 32 = 46,
        // and an empty selection 0.
        for (int row : road.Selected) mask |= 1 << seats[row];
        EXPECT_EQ(AutoPlay.AutoPlayPlayerMask, mask);
        GameFileImage image;
        CaptureGameImage(image);
        EXPECT_EQ(image.AutoPlayPlayerMask, mask);
        // A command: " Parlay" pressed changes the selected players and only them.
        QTest::mouseClick(w.optHandleWinningBets[5], Qt::LeftButton);
        for (int row = 0; row < 4; ++row) {
            const bool selected = std::find(road.Selected.begin(), road.Selected.end(), row) != road.Selected.end();
            // Players outside the selection must still hold their own rule; with nothing selected
            // the click changes nobody.
            EXPECT_EQ(AutoPlay.WinningBetRule[static_cast<std::size_t>(seats[row])], selected ? 5 : rules[row]) << names[row];
        }
        CloseAutoPlayWindow();
        QApplication::processEvents();
    }
}

} // namespace
