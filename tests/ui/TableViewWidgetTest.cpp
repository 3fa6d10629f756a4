#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "game/StateReset.h"
#include "dice/RollHooks.h"
#include "table/TableState.h"
#include "table/draw/TablePictures.h"
#include "ui/main/TableView.h"

namespace {

void WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(TableViewWidget, DrawsTheTableAfterTheDeferredResize)
{
    ResetAllState();
    TableView view;
    view.resize(900, 520);
    view.show();
    WaitFor([] { return Table.TableSize != 0; });
    ASSERT_EQ(Table.TableSize, 850);                 // auto-sized: the width less 50
    EXPECT_EQ(CanvasWidth(Pictures.picLayout), 900);
    EXPECT_EQ(CanvasHeight(Pictures.picLayout), 520);
    // The middle of the window shows the table (not the floor), and so does the widget.
    EXPECT_NE(GetPixelColor(Pictures.picLayout, 450, 260), Table.TableColors[ColorFloor]);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(FromQRgb(shown.pixel(450, 200)), GetPixelColor(Pictures.picLayout, 450, 200));

    // A resize redraws after the timer, keeping the size unless auto-size is asked for.
    view.resize(1200, 700);
    WaitFor([] { return CanvasWidth(Pictures.picLayout) == 1200; });
    EXPECT_EQ(Table.TableSize, 850);
    view.SetAutoSizeQuery([] { return true; });
    view.resize(1300, 700);
    WaitFor([] { return Table.TableSize != 850; });
    EXPECT_EQ(Table.TableSize, 1250);

    // The roll cycle's redraw hooks reach the table picture while the view exists.
    ASSERT_TRUE(RollHooks.DrawTable);
    Table.TableColors[ColorFloor] = 0x123456;
    RollHooks.DrawTable();
    EXPECT_EQ(GetPixelColor(Pictures.picLayout, 2, 2), 0x123456);
    RollHooks.ShowHyperDriveBanner();
    EXPECT_EQ(GetPixelColor(Pictures.picLayout, 2, 2), 0x123456);
}

TEST(TableViewWidget, HooksGoWithTheView)
{
    { TableView view; }
    EXPECT_FALSE(RollHooks.DrawTable);
    EXPECT_FALSE(RollHooks.ShowHyperDriveBanner);
}

}  // namespace
