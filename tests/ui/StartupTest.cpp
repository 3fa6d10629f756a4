/*
 * Runs the whole program start through RunStartup, whose callback receives the main window at the
 * point where the opening screen belongs. One test shows the real About window there and drives it
 * from a queued call; the other saves a game with seven windows open, starts with it and checks
 * when, in what order and where they return. ShowOrder supplies that order by watching the
 * application's show events. The windows and the global state outlast RunStartup, so both tests
 * close what they opened.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "game/GameFile.h"
#include "game/StateReset.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "ui/SecondaryWindows.h"
#include "ui/main/Startup.h"
#include "ui/main/frmAbout.h"
#include "ui/main/frmCrapTable.h"

namespace {

void CloseEveryWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::processEvents();
}

TEST(Startup, TheAboutWindowOpensOverTheShownMainWindowAndPlayClosesIt)
{
    bool mainShownFirst = false;
    bool aboutWasModal = false;
    std::vector<ShownMessage> lastError;
    const bool go = RunStartup(0, nullptr, [&](QWidget* main) {
        mainShownFirst = main && main->isVisible() && main->objectName() == QLatin1String("frmCrapTable");
        // ShowAboutWindow doesn't return until the window is dismissed, so this work is queued
        // first and runs inside the modal loop. Placed after the call, it would never get to press
        // Play.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            aboutWasModal = about->isModal();
            // Ctrl+Alt+E shows the last error text under "Last Error".
            Game.LastErrorText = "Overflow, Error #6\r occurred, at: Somewhere";
            // The scripted box has to exist before the key is sent, since it is what records the
            // message.
            ScriptedMessageBox box;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
            QApplication::sendEvent(about, &press);
            // Copied out because the box goes away with this lambda, while the checks come after
            // the start.
            lastError = box.Shown;
            // Only "&Play" closes it.
            about->close();
            EXPECT_TRUE(about->isVisible());
            EXPECT_EQ(about->cmdPlay->text(), QStringLiteral("&Play"));
            // This ends the modal loop, which lets ShowAboutWindow and then RunStartup return.
            about->cmdPlay->click();
        });
        ShowAboutWindow(main);
    });
    EXPECT_TRUE(go);
    EXPECT_TRUE(mainShownFirst);
    EXPECT_TRUE(aboutWasModal);
    ASSERT_EQ(lastError.size(), 1u);
    EXPECT_EQ(lastError[0].Title, "Last Error");
    EXPECT_EQ(lastError[0].Text, "Overflow, Error #6\r occurred, at: Somewhere");
    ASSERT_TRUE(MainTableWindowExists());
    frmCrapTable* main = MainTableWindow();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->mnuStatusView[1]->isChecked());
    EXPECT_EQ(main->mnuStatusView[1]->text(), QStringLiteral("Align at &bottom of window"));
    EXPECT_TRUE(main->mnuAutoSize->isChecked());
    EXPECT_EQ(Core.StatusBoxAlignment, 95);
    EXPECT_FALSE(Core.ProgramFolder.empty());
    // The trailing slash matters because file names are appended to folder paths directly.
    EXPECT_EQ(Core.ProgramFolder.back(), '/');
    CloseEveryWindow();
}

// Notes the windows in the order they are shown.
class ShowOrder : public QObject {
public:
    // A filter on the application object sees the events of its widgets, so windows created later
    // are noted too.
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    std::vector<QWidget*> Shown;

protected:
    // Children receive show events as well, so isWindow keeps just the top-level ones. Returning
    // false lets the event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) Shown.push_back(w);
        return false;
    }
};

TEST(Startup, TheWindowsOfTheStartupGameComeUpAfterTheMainWindowInTheFilesOrder)
{
    // A default game saved with seven windows open, each at a place of its own.
    const TempFolder folder("startup-windows");
    ResetAllState();
    Core.ProgramFolder = Core.DataFolder = folder.Slashed();
    const char* seven[] = {"Auto-Play", "dice pad", "Sessions", "Events Log", "Bankroll", "Roll Totals", "Hot-Keys"};
    // Filled in the order of SecondaryWindows(), not of `seven`; the checks below take that as the
    // file's order.
    std::vector<const SecondaryWindow*> windows;
    for (const SecondaryWindow& w : SecondaryWindows())
        if (std::find_if(std::begin(seven), std::end(seven), [&](const char* n) { return std::string(n) == w.Name; }) !=
            std::end(seven))
            windows.push_back(&w);
    // A name in `seven` that matches no window would leave fewer than seven entries and stop the
    // test here.
    ASSERT_EQ(windows.size(), 7u);
    std::vector<QRect> places;
    {
        ScriptedMessageBox box;
        int i = 0;
        for (const SecondaryWindow* w : windows) {
            w->Show();
            QCoreApplication::processEvents();
            // Each window gets its own spot: the first (60, 80), the second (100, 110), the
            // seventh (300, 260). Swapped places would show.
            w->Window()->move(60 + 40 * i, 80 + 30 * i);
            ++i;
            QCoreApplication::processEvents();
            places.push_back(w->Window()->frameGeometry());
        }
        QWidget elsewhere;           // the last window gives way, so that it keeps its place
        elsewhere.show();
        elsewhere.activateWindow();
        QCoreApplication::processEvents();
        std::string path = folder.Slashed() + "default.crp";
        ASSERT_TRUE(SaveGame(path));
        // Closed after saving, so the start below has to open them itself.
        for (const SecondaryWindow* w : windows) w->Window()->close();
        QCoreApplication::processEvents();
    }

    // Started with that game: they come up after the main window and its opening screen.
    std::string argument = folder.Slashed() + "default.crp";
    char program[] = "kolvarin";
    char* argv[] = {program, argument.data(), nullptr};
    // Created after the closing above, so it notes just the windows shown by the start.
    ShowOrder order;
    std::size_t shownWithAbout = 0;
    QWidget* mainWindow = nullptr;
    const bool go = RunStartup(2, argv, [&](QWidget* main) {
        mainWindow = main;
        QCoreApplication::processEvents();
        // This count divates the list: what was shown up to the callback has a smaller index, what
        // comes later has this index or more. If the main window alone was shown, it is at 0 and
        // the others begin at 1.
        shownWithAbout = order.Shown.size();
    });
    EXPECT_TRUE(go);
    ASSERT_NE(mainWindow, nullptr);
    // Gives the first showing of a window, or the list's length if it never appeared. That length
    // would pass the lower bound below, which is why IsOpen is asserted first.
    const auto at = [&](QWidget* w) { return std::find(order.Shown.begin(), order.Shown.end(), w) - order.Shown.begin(); };
    EXPECT_LT(at(mainWindow), static_cast<std::ptrdiff_t>(shownWithAbout));
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const SecondaryWindow& w = *windows[k];
        ASSERT_TRUE(IsOpen(w)) << w.Name;
        EXPECT_GE(at(w.Window()), static_cast<std::ptrdiff_t>(shownWithAbout)) << w.Name << " is shown after the main window";
        if (k > 0) {
            EXPECT_GT(at(w.Window()), at(windows[k - 1]->Window())) << w.Name << " follows the file's order";
        }
        EXPECT_EQ(w.Window()->frameGeometry(), places[k]) << w.Name;
    }
    // Restoring the windows must not count as a change to the game.
    EXPECT_EQ(Game.GameModified, 0);
    // The windows closed, the exit keeps its default game in the test's folder and has no
    // session to ask about.
    for (const SecondaryWindow* w : windows) w->Window()->close();
    QCoreApplication::processEvents();
    Core.DataFolder = folder.Slashed();
    Game.GameModified = 0;
    ScriptedMessageBox box;
    CloseEveryWindow();
}

} // namespace
