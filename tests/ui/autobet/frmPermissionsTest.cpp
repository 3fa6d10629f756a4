// The Auto-Bet Permissions window: the grid as the players and flags stand, a tick stored at
// once and obeyed by the next run of a script, and the Options entry showing it modally.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "autobet/runtime/RuntimeTestSupport.h"
#include "game/ScriptServices.h"
#include "game/Seats.h"
#include "support/ScriptedMessageBox.h"
#include "ui/autobet/frmAutoBet.h"
#include "ui/autobet/frmPermissions.h"

namespace {

// Seats 1..4 hold Ann, Bob, Cy and Dee with a new player's permissions.
class frmPermissionsTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        InstallScriptServices();
        Game.GameModified = 0;
    }
    void TearDown() override
    {
        delete autoBet;
        RuntimeTest::TearDown();
        ResetAllState();
    }
    static void Snapshot(QWidget* w, const char* name)
    {
        const QString kept = QString::fromUtf8(qgetenv("KOLVARIN_SNAPSHOTS"));
        if (!kept.isEmpty()) w->grab().save(kept + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    ScriptedMessageBox boxes;
    frmAutoBet* autoBet = nullptr;
};

TEST_F(frmPermissionsTest, ATickIsStoredAtOnceAndTheNextRunObeysIt)
{
    frmPermissions window;
    window.show();
    QApplication::processEvents();
    Snapshot(&window, "frmPermissions");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Auto-Bet Permissions"));
    EXPECT_EQ(window.lblTitle[1]->text(), QStringLiteral("Allowed to perform actions for other players"));
    EXPECT_EQ(window.lblPlayer[3]->text(), QStringLiteral("Cy"));
    EXPECT_TRUE(window.chkAllowReset[3]->isChecked());
    EXPECT_TRUE(window.chkAllowActProb[3]->isChecked());
    EXPECT_FALSE(window.chkAllowAct4Others[3]->isChecked());
    for (SeatIndex seat = 5; seat <= PlayerSeatCount; ++seat) {
        EXPECT_TRUE(window.lblPlayer[seat]->text().isEmpty()) << seat;
        EXPECT_FALSE(window.chkAllowReset[seat]->isEnabled()) << seat;
        EXPECT_FALSE(window.chkAllowAct4Others[seat]->isChecked()) << seat;
    }
    EXPECT_EQ(Game.GameModified, 0) << "filling the grid stores nothing";
    // The raised frame: white top-left, dark grey bottom-right.
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(128, 128, 128));

    // Cy's script acts for Dee: refused until the box is ticked.
    Run({"player4 cs1 = 7"});
    EXPECT_EQ(CheckStack(4, 1), 0);
    window.chkAllowAct4Others[3]->click();
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[3], FlagOn);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[4], 0);
    EXPECT_EQ(Game.GameModified, FlagOn);
    Run({"player4 cs1 = 7"});
    EXPECT_EQ(CheckStack(4, 1), 7);

    // Unticked again: stored as 0 and refused again.
    window.chkAllowAct4Others[3]->click();
    EXPECT_EQ(AutoBetEditor.AutoBetAllowActForOthers[3], 0);
    Run({"player4 cs1 = 9"});
    EXPECT_EQ(CheckStack(4, 1), 7);

    // "Allowed to start new sessions" for Bob only.
    window.chkAllowReset[2]->click();
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[2], 0);
    EXPECT_EQ(AutoBetEditor.AutoBetAllowNewSessions[3], FlagOn);
}

TEST_F(frmPermissionsTest, TheOptionsEntryShowsItModallyFilledAfreshEachTime)
{
    autoBet = ShowAutoBetWindow(nullptr, false);
    QApplication::processEvents();
    QAction* entry = autoBet->findChild<QAction*>(QStringLiteral("mnuPermissions"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("&Permissions ..."));
    const auto flags = [] {
        const EditorState& e = AutoBetEditor;
        return std::tuple{e.AutoBetAllowNewSessions, e.AutoBetAllowProbRollFiles, e.AutoBetAllowActForOthers};
    };
    const auto before = flags();

    // What the modal window shows when it opens; it is then closed by its box.
    struct Seen { bool shown = false, modal = false, ownedByAutoBet = false; QString bobOthers; };
    const auto openAndClose = [&] {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmPermissions*>(QApplication::activeModalWidget());
            if (w == nullptr) return;
            seen.shown = true;
            seen.modal = w->isModal();
            seen.ownedByAutoBet = w->parentWidget() == autoBet;
            seen.bobOthers = w->chkAllowAct4Others[2]->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
            w->close();
        });
        entry->trigger();
        return seen;
    };
    Seen first = openAndClose();
    ASSERT_TRUE(first.shown);
    EXPECT_TRUE(first.modal);
    EXPECT_TRUE(first.ownedByAutoBet);
    EXPECT_EQ(first.bobOthers, QStringLiteral("unticked"));
    EXPECT_EQ(flags(), before);

    // The next opening shows the flags as they stand then. (The Auto-Bet window stored its
    // place when the first opening deactivated it; that is its own change.)
    AutoBetEditor.AutoBetAllowActForOthers[2] = FlagOn;
    const auto changed = flags();
    Game.GameModified = 0;
    Seen again = openAndClose();
    EXPECT_EQ(again.bobOthers, QStringLiteral("ticked"));
    EXPECT_EQ(flags(), changed);
    EXPECT_EQ(Game.GameModified, 0) << "opening and closing without a click changes nothing";
}

}  // namespace
