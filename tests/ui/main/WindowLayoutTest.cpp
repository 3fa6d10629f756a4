// Opening the default game reopens the secondary windows it was saved with and closes the
// others; a game under any other name leaves the windows as they stand.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "platform/SafeFile.h"
#include "game/StateReset.h"
#include "core/GameState.h"
#include "logs/EventsLog.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/SecondaryWindows.h"
#include "ui/main/WindowLayout.h"

namespace {

std::vector<SecondaryWindow> ReopenedWindows()
{
    std::vector<SecondaryWindow> reopened;
    for (const SecondaryWindow& w : SecondaryWindows())
        if (w.ReopenedWithDefaultGame) reopened.push_back(w);
    return reopened;
}

class WindowLayout : public SecondaryWindowsTest {
protected:
    WindowLayout() : SecondaryWindowsTest("window-layout") {}
    static void ShowAll()
    {
        for (const SecondaryWindow& w : SecondaryWindows())
            if (w.ReopenedWithDefaultGame) w.Show();
        QApplication::processEvents();
    }
    std::string Save(const std::string& name)
    {
        std::string path = Temp.Slashed() + name;
        EXPECT_TRUE(SaveGame(path)) << name;
        return path;
    }
};

TEST_F(WindowLayout, TheDefaultGameReopensItsWindowsAndClosesTheOthers)
{
    ShowAll();
    // A window keeps its place when it closes; it comes back there.
    EventsLogWindow()->setGeometry(70, 90, 420, 300);
    CloseEventsLogWindow();
    QApplication::processEvents();
    ShowEventsLogWindow(nullptr);
    QApplication::processEvents();
    const QRect placed = EventsLogWindow()->geometry();
    const std::string open = Save("default.crp");
    CloseAll();
    std::filesystem::create_directory(Temp.Path() / "closed");
    const std::string closed = Save("closed/default.crp");

    ASSERT_EQ(OpenGame(open), -1);
    EXPECT_EQ(Game.GameModified, 0);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(EventsLogWindow()->geometry(), placed);
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, 0);
    EXPECT_TRUE(Box.Shown.empty());
}

// A saved layout opens unmodified, however often it is opened and however the activation then
// passes round the windows it reopens: a window that stands where it was placed as it opened
// has not been changed by the user, though its stored place lay between two pixels or beyond
// the screen's edge and it was put at the nearest pixel on the screen. A move made after that
// marks the game as ever.
TEST_F(WindowLayout, ASavedLayoutOpensUnmodifiedWhereverItsWindowsWerePlaced)
{
    ShowAll();
    const std::string path = Save("default.crp");
    CloseAll();
    {
        // The places as another screen left them.
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(ReadWholeFile(path, 1u << 24, bytes, error)) << error;
        auto image = std::make_unique<GameFileImage>();
        CaptureGameImage(*image);
        ASSERT_TRUE(DecodeGameFile(bytes, *image, error)) << error;
        const WindowPlace stored[] = {
            {FlagOn, 2003, 1007, 6391, 9409},            // between two pixels
            {FlagOn, -40000, 9'000'000, 7000, 9000},      // above the screen and far right of it
            {FlagOn, 9'000'000, -9'000'000, 7000, 9000},  // below it and far left of it
        };
        int k = 0;
        for (WindowPlace* w : {&image->DiceRollFilesWindow, &image->AutoPlayWindow, &image->AutoBetWindow, &image->DicePadWindow,
                               &image->SessionsWindow, &image->EventsLogWindow, &image->SummaryWindow, &image->BankrollWindow,
                               &image->RollTotalsWindow, &image->RollFreqsWindow, &image->BetResultsWindow,
                               &image->BetTrendsWindow, &image->CheckStacksWindow, &image->HandsWindow, &image->HotKeysWindow}) {
            ASSERT_NE(w->Open, 0) << "window " << k;
            *w = stored[k++ % 3];
        }
        ASSERT_TRUE(WriteFileAtomically(path, EncodeGameFile(*image), error)) << error;
    }

    // Opened as the program starts (its windows closed) and from the Game menu over them.
    for (int opening = 1; opening <= 6; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        if (opening % 2 == 1) CloseAll();
        ASSERT_EQ(OpenGame(path), -1);
        QApplication::processEvents();
        EXPECT_EQ(Game.GameModified, 0) << "the windows took the activation as they came up";
        for (const SecondaryWindow& w : ReopenedWindows()) {
            ASSERT_TRUE(IsOpen(w)) << w.Name;
            Game.GameModified = 0;   // each window's leave on its own
            Leave(w.Window());
            EXPECT_EQ(Game.GameModified, 0) << w.Name << " was only given and taken the activation";
        }
        for (const SecondaryWindow& w : ReopenedWindows()) Leave(w.Window());
        EXPECT_EQ(Game.GameModified, 0) << "the second round";
    }
    for (const SecondaryWindow& w : ReopenedWindows()) {
        if (std::string(w.Name) == "Events Log") continue;   // its place store marks nothing
        Game.GameModified = 0;
        w.Window()->move(w.Window()->pos() + QPoint(23, 17));
        QApplication::processEvents();
        Leave(w.Window());
        EXPECT_EQ(Game.GameModified, FlagOn) << w.Name << ": a move marks the game";
    }
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(WindowLayout, AGameUnderAnotherNameKeepsTheWindowsAsTheyStand)
{
    const std::string closed = Save("closed.crp");
    ShowAll();
    ASSERT_EQ(OpenGame(closed), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_TRUE(IsOpen(w)) << w.Name;
    EXPECT_EQ(Logs.EventsLogWindowOpen, FlagOn);

    const std::string open = Save("open.crp");
    CloseAll();
    ASSERT_EQ(OpenGame(open), -1);
    QApplication::processEvents();
    for (const SecondaryWindow& w : ReopenedWindows()) EXPECT_FALSE(IsOpen(w)) << w.Name;
}

}  // namespace
