// The throttle bars of the dice pad and the Bankroll window, pressed as the user presses them:
// each arrow and each side of the trough moves the thumb toward the side pressed, the throttle
// follows the thumb (12 at the left end, "slow"; 0 at the right, "fast"), and the other
// window's bar shows the same throttle.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "core/GameState.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/RollHooks.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autoplay/frmRYON.h"
#include "ui/stats/StatsWindows.h"
#include "ui/stats/frmBankroll.h"

namespace {

QStyleOptionSlider Option(const QScrollBar* bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return opt;
}

QRect Part(const QScrollBar* bar, QStyle::SubControl part)
{
    const QStyleOptionSlider opt = Option(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// The throttle the user reads off the thumb: 12 with the thumb at the left end, 0 at the right.
int ShownThrottle(const QScrollBar* bar)
{
    const QRect groove = Part(bar, QStyle::SC_ScrollBarGroove), thumb = Part(bar, QStyle::SC_ScrollBarSlider);
    const double travel = groove.width() - thumb.width();
    const double along = travel > 0 ? (thumb.left() - groove.left()) / travel : 0;
    return static_cast<int>(std::lround(12 * (1 - along)));
}

void Press(QScrollBar* bar, QStyle::SubControl part)
{
    const QRect r = Part(bar, part);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
}

class ThrottleBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        savedCaptions_ = RollHooks.SetAutoRollCaptions;
        InstallDicePadHooks();
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        AutoPlay.DicePadWindowWidth = 300 * 15;
        AutoPlay.DicePadWindowHeight = 300 * 15;
        AutoPlay.DicePadOptions = PadOptionBox | PadOptionHyperDrive;
        Dice.Throttle = 0;
        ShowDicePad(nullptr);
        bankroll_ = static_cast<frmBankroll*>(ShowStatisticsWindow(StatsWindowKind::Bankroll));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        CloseDicePad();
        if (bankroll_) bankroll_->close();
        QApplication::processEvents();
        RollHooks.SetAutoRollCaptions = savedCaptions_;
    }
    frmBankroll* bankroll_ = nullptr;
    ScriptedMessageBox Boxes;

private:
    std::function<void(const std::string&)> savedCaptions_;
};

TEST_F(ThrottleBars, EachArrowAndEachSideOfTheTroughMovesTheThumbThatWay)
{
    ASSERT_NE(DicePadWindow(), nullptr);
    ASSERT_NE(bankroll_, nullptr);
    struct Bar {
        const char* Name;
        QScrollBar* Pressed;
        QScrollBar* Other;
        int LargeStep;
    };
    const Bar bars[] = {
        {"dice pad", DicePadWindow()->hsbThrottle, bankroll_->hsbThrottle, 4},
        {"Bankroll window", bankroll_->hsbThrottle, DicePadWindow()->hsbThrottle, 2},
    };
    for (const Bar& b : bars) {
        ASSERT_TRUE(b.Pressed->isVisible()) << b.Name;
        // From the fastest throttle, the thumb at the right end.
        ChangeThrottle(0);
        QApplication::processEvents();
        ASSERT_EQ(ShownThrottle(b.Pressed), 0) << b.Name;
        struct Step {
            const char* What;
            QStyle::SubControl Part;
            int Throttle;          // after the press
        };
        const Step steps[] = {
            {"left arrow", QStyle::SC_ScrollBarSubLine, 1},
            {"trough left of the thumb", QStyle::SC_ScrollBarSubPage, 1 + b.LargeStep},
            {"right arrow", QStyle::SC_ScrollBarAddLine, b.LargeStep},
            {"trough right of the thumb", QStyle::SC_ScrollBarAddPage, 0},
        };
        for (const Step& s : steps) {
            const int before = Part(b.Pressed, QStyle::SC_ScrollBarSlider).left();
            Press(b.Pressed, s.Part);
            const int after = Part(b.Pressed, QStyle::SC_ScrollBarSlider).left();
            const bool leftward = s.Part == QStyle::SC_ScrollBarSubLine || s.Part == QStyle::SC_ScrollBarSubPage;
            EXPECT_TRUE(leftward ? after < before : after > before) << b.Name << ", " << s.What;
            EXPECT_EQ(Dice.Throttle, s.Throttle) << b.Name << ", " << s.What;
            EXPECT_EQ(ShownThrottle(b.Pressed), s.Throttle) << b.Name << ", " << s.What;
            EXPECT_EQ(ShownThrottle(b.Other), s.Throttle) << b.Name << ", " << s.What << ": the other bar";
        }
    }
    // At the slow end the left arrow stays at 12, the plain Auto-Roll.
    ChangeThrottle(12);
    QApplication::processEvents();
    Press(DicePadWindow()->hsbThrottle, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(Dice.Throttle, 12);
    EXPECT_EQ(ShownThrottle(DicePadWindow()->hsbThrottle), 12);
    EXPECT_EQ(ShownThrottle(bankroll_->hsbThrottle), 12);
}

} // namespace
