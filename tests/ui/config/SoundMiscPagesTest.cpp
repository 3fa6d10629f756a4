/*
 * Checks the sound and miscellaneous pages of the configuration dialog by working their controls
 * and reading back the Core, Dice and Configure globals. Sounds go to a recording backend instead
 * of a device, and message boxes are scripted. Each test sets the globals it needs first and then
 * opens the dialog, because the controls are filled from them at that point. Most controls write
 * through at once, but the notice mask and the stick call paths are only taken over when the
 * dialog closes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "config/ConfigureState.h"
#include "config/pages/SoundPageRules.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "support/ScriptedMessageBox.h"
#include "ui/config/MiscPage.h"
#include "ui/config/SoundPage.h"
#include "ui/config/frmConfigure.h"

namespace {

// In the lists of names, entry 0 holds the count as text and the names start at 1. A stored choice
// of 0 therefore means none, and choice n is the nth name as well as the nth line of the combo
// box.
class SoundMiscPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.NoticeMask = 31;
        Core.ProgramFolder = "/opt/kolvarin/";
        Core.StickCallSets = {"2", "Al", "Bo"};
        Core.StickCallSet = 1;
        Core.DiceSoundFiles = {"1", "soft.dce"};
        Core.DiceSound = 1;
        Core.CheckSoundFiles = {"3", "chip.chp", "clack.chp", "stack.chp"};
        Core.CheckSound = 1;
        Core.WinSoundFiles = {"1", "bell.win"};
        Core.WinSound = 1;
        // Both callbacks write to one list, so the order of stopping and playing can be checked.
        // They capture the fixture, so TearDown has to take them out again.
        InstallSoundBackend({[this](const std::string& path, bool) { Played.push_back(path); }, [this] { Played.push_back("stop"); }});
    }
    void TearDown() override
    {
        // The dialog goes first, while the backend it may still call is in place.
        dialog.reset();
        InstallSoundBackend({});
        // The volume test ends at 0, so full volume is put back for the tests that follow.
        SetMasterVolume(0xFFFFFFFFu);
        ResetAllState();
    }
    void Open(int tab)
    {
        // The tab and all other state must be set before the dialog is built.
        Configure.ConfigTab = tab;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    SoundPage& Sound() { return *static_cast<SoundPage*>(dialog->Page(PageSound)); }
    MiscPage& Misc() { return *static_cast<MiscPage*>(dialog->Page(PageMisc)); }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }
    void Shot(const char* name)
    {
        // Pictures are saved only when the variable names a folder; otherwise this does nothing.
        if (const char* folder = std::getenv("KOLVARIN_SHOTS"))
            dialog->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name));
    }

    std::vector<std::string> Played;
    ScriptedMessageBox Boxes;
    std::unique_ptr<frmConfigure> dialog;
};

TEST_F(SoundMiscPages, SoundListsShowTheFilesFoundAndStoreTheChoice)
{
    // Only one win sound is listed, so choice 3 is out of range. Opening the page shows "< none >"
    // and also resets the stored choice to 0.
    Core.WinSound = 3;   // saved when there were more win sounds
    Open(PageSound);
    SoundPage& page = Sound();
    Shot("Sound.png");
    EXPECT_EQ(Items(page.cmbStickPerson), (QStringList{"< none >", "Al", "Bo"}));
    EXPECT_EQ(Items(page.cmbDiceSound), (QStringList{"< none >", "soft"}));
    // File extensions are dropped, and "< random >" follows the three names, which makes it choice
    // 4.
    EXPECT_EQ(Items(page.cmbCheckSound), (QStringList{"< none >", "chip", "clack", "stack", "< random >"}));
    EXPECT_EQ(page.cmbWinSound->currentIndex(), 0);
    EXPECT_EQ(Core.WinSound, 0);
    EXPECT_EQ(page.cmbStickPerson->currentText(), "Al");

    page.cmbStickPerson->setCurrentIndex(2);
    EXPECT_EQ(Core.StickCallSet, 2);
    page.cmdTestStickPerson->click();
    // The path is the program folder, the set's name, the call number 13 and ".stk". What is
    // playing is stopped before the test sound starts.
    EXPECT_EQ(Played, (std::vector<std::string>{"stop", "/opt/kolvarin/Bo13.stk"}));

    page.cmbCheckSound->setCurrentIndex(4);
    EXPECT_EQ(Core.CheckSound, 4);
    Played.clear();
    page.cmdTestChecks->click();
    ASSERT_EQ(Played.size(), 2u);
    EXPECT_EQ(Played[0], "stop");   // what played is cut off
    const std::vector<std::string> checks{"/opt/kolvarin/chip.chp", "/opt/kolvarin/clack.chp", "/opt/kolvarin/stack.chp"};
    // The random choice may fall on any of the three files, so the test only asks that it is one
    // of them.
    EXPECT_NE(std::find(checks.begin(), checks.end(), Played[1]), checks.end()) << Played[1];

    Played.clear();
    // With no sound chosen, not even the stop is sent.
    page.cmdTestWin->click();   // "< none >"
    EXPECT_TRUE(Played.empty());
    page.cmdTestDice->click();
    EXPECT_EQ(Played, (std::vector<std::string>{"stop", "/opt/kolvarin/soft.dce"}));

    page.chkAutoBetSounds->click();
    EXPECT_EQ(Core.DisableAutoBetSounds, FlagOn);
    // The call set takes effect for the table when the dialog closes.
    ASSERT_TRUE(dialog->close());
    EXPECT_EQ(Core.StickCallPaths[13], "/opt/kolvarin/Bo13.stk");
}

TEST_F(SoundMiscPages, DisablingAllSoundsGreysEverythingButTheVolume)
{
    Core.DisableAllSounds = FlagOn;
    Open(PageSound);
    SoundPage& page = Sound();
    // The volume bar is left out on purpose: it stays usable while all sounds are disabled.
    const std::vector<QWidget*> greyed{page.cmbStickPerson, page.cmbDiceSound, page.cmbCheckSound, page.cmbWinSound,
                                       page.chkAutoBetSounds, page.cmdTestStickPerson, page.cmdTestDice,
                                       page.cmdTestChecks, page.cmdTestWin};
    EXPECT_TRUE(page.chkDisableAllSound->isChecked());
    for (QWidget* w : greyed) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(page.vsbVolume->isEnabled());
    page.chkDisableAllSound->click();
    EXPECT_EQ(Core.DisableAllSounds, 0);
    for (QWidget* w : greyed) EXPECT_TRUE(w->isEnabled());
    page.chkDisableAllSound->click();
    EXPECT_EQ(Core.DisableAllSounds, FlagOn);
    EXPECT_FALSE(page.cmdTestDice->isEnabled());
}

TEST_F(SoundMiscPages, VolumeBarSetsAndShowsTheProgramsMasterVolume)
{
    // The halves differ so that a write on opening would show. The low half 0x5678 gives bar
    // position 86, and storing that back would put 0x5656 in both halves and lose the balance.
    SetMasterVolume(0x12345678u);
    Open(PageSound);
    SoundPage& page = Sound();
    EXPECT_EQ(page.vsbVolume->value(), 0x5678 / 256);   // the left channel
    EXPECT_EQ(MasterVolume(), 0x12345678u);              // showing it changes nothing
    EXPECT_EQ(page.vsbVolume->maximum(), 255);
    EXPECT_EQ(page.vsbVolume->singleStep(), 10);
    EXPECT_EQ(page.vsbVolume->pageStep(), 50);
    page.vsbVolume->setValue(16);
    // A position p becomes p x 257 in both 16-bit halves: 16 gives 4112, and 255 gives 65535, the
    // full range.
    EXPECT_EQ(MasterVolume(), 4112u | (4112u << 16));
    page.vsbVolume->setValue(255);
    EXPECT_EQ(MasterVolume(), 0xFFFFFFFFu);
    page.vsbVolume->setValue(0);
    EXPECT_EQ(MasterVolume(), 0u);
    EXPECT_EQ(page.lblVolume->text(), "V\no\nl\nu\nm\ne");
}

TEST_F(SoundMiscPages, GeneratorListFallsBackWhenALibraryIsMissing)
{
    Core.MissingRngDlls = 1;
    // Choices count from 0 and labels from 1, so choice 7 is "RNG #8". With the library missing it
    // falls back to choice 3, "RNG #4", in the list and in the stored state alike.
    Dice.RngChoice = 7;
    Open(PageMisc);
    MiscPage& page = Misc();
    Shot("Misc.png");
    EXPECT_EQ(page.cmbRNG->count(), 8);
    EXPECT_EQ(page.cmbRNG->itemText(7), "RNG #8 (#1 single call)");
    EXPECT_EQ(page.cmbRNG->currentText(), "RNG #4");
    EXPECT_EQ(Dice.RngChoice, 3);
    // Picking an entry that needs the library later on is turned back the same way, while entry 1
    // below is accepted.
    page.cmbRNG->setCurrentIndex(5);
    EXPECT_EQ(page.cmbRNG->currentText(), "RNG #4");
    EXPECT_EQ(Dice.RngChoice, 3);
    page.cmbRNG->setCurrentIndex(1);
    EXPECT_EQ(Dice.RngChoice, 1);
}

TEST_F(SoundMiscPages, SeedingNowShowsTheSeedThenTellsTheUser)
{
    Dice.RngChoice = 3;
    Open(PageMisc);
    MiscPage& page = Misc();
    EXPECT_TRUE(page.optSeedRNG[0]->isChecked());
    page.optSeedRNG[1]->click();
    EXPECT_EQ(Dice.UseUserSeed, FlagOn);
    // Sets the reply to the seed prompt, as text and as an amount. The notice that follows is the
    // second box.
    Boxes.Answer(AnswerOk, "31337", Dollars(31337));
    page.cmdSeedRNG->click();
    EXPECT_EQ(page.lblLastSeed->text(), "31337");
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[0].Title, "RNG Seed");
    EXPECT_EQ(Boxes.Shown[1].Text, "The random number generator has now been seeded.");
    // Cancelled: nothing seeded, nothing told.
    Boxes.Answer(AnswerCancel);
    page.cmdSeedRNG->click();
    EXPECT_EQ(page.lblLastSeed->text(), "31337");
    // Only the prompt was added to the two earlier boxes; a notice would have made it four.
    EXPECT_EQ(Boxes.Shown.size(), 3u);
    page.optSeedRNG[0]->click();
    EXPECT_EQ(Dice.UseUserSeed, 0);
}

TEST_F(SoundMiscPages, NoticesPrintColoursSnappingAndReseeding)
{
    Open(PageMisc);
    MiscPage& page = Misc();
    for (QCheckBox* box : page.chkNotify) EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(page.chkColorPrint->isChecked());
    page.chkColorPrint->click();
    // Turning colour printing off sets all three print colours to 0; turning it on again brings
    // back 9, 13 and 12.
    EXPECT_EQ(Configure.PrintColors, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(Configure.PrintLossColor, 0);
    page.chkColorPrint->click();
    EXPECT_EQ(Configure.PrintColors, (std::array<std::int32_t, 2>{9, 13}));
    EXPECT_EQ(Configure.PrintLossColor, 12);
    page.chkSnapMouse->setChecked(false);
    EXPECT_EQ(Core.SnapMouse, 0);
    page.chkReSeed->setChecked(false);
    EXPECT_EQ(Dice.ReseedNewSessions, 0);

    page.chkNotify[0]->click();
    EXPECT_EQ(Core.NoticeMask, 31);   // taken when the dialog closes
    ASSERT_TRUE(dialog->close());
    // The first box stands for the lowest bit, so clearing it turns 31 into 30.
    EXPECT_EQ(Core.NoticeMask, 30);
    // Open builds the new dialog before its assignment destroys the old one, so the old one is
    // removed here first.
    dialog.reset();
    Open(PageMisc);
    EXPECT_FALSE(Misc().chkNotify[0]->isChecked());
    EXPECT_TRUE(Misc().chkNotify[1]->isChecked());
    EXPECT_FALSE(Misc().chkSnapMouse->isChecked());
    EXPECT_FALSE(Misc().chkReSeed->isChecked());
}

}  // namespace
