#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "platform/qt/PrintJob.h"
#include "ui/QtPlatform.h"
#include "support/TempFolder.h"

TEST(HelpViewer, PageForAContextIdElseTheIndexElseNone)
{
    ResetAllState();
    const TempFolder help("help");
    Core.HelpFilePath = help.Slashed();
    EXPECT_EQ(HelpPageFor(105), "");
    help.Touch("index.html", "<html></html>");
    EXPECT_EQ(HelpPageFor(105), help.Slashed() + "index.html");
    help.Touch("105.html", "<html></html>");
    EXPECT_EQ(HelpPageFor(105), help.Slashed() + "105.html");
}

TEST(PrintJobService, PrintsThePagesToAPdfFile)
{
    const TempFolder folder("print");
    const std::string pdf = folder.Slashed() + "report.pdf";
    PrintToPdfFile(pdf);
    {
        PrintJob job("Summary");
        ASSERT_TRUE(job.Begin());
        EXPECT_GT(job.DrawReportHeader("default.crp"), 0);
        job.NewPage();
        EXPECT_TRUE(job.End());
    }
    PrintToPdfFile("");
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    file.close();
}

TEST(QtPlatformServices, ClipboardAndTextConversion)
{
    InstallQtPlatform();
    SetClipboardText("12.50");
    EXPECT_EQ(GetClipboardText(), "12.50");
    EXPECT_EQ(ToQt("a\rb\r\nc"), QStringLiteral("a\nb\nc"));
    const WorkArea area = ScreenWorkArea();
    EXPECT_GT(area.Width, 0);
    EXPECT_GT(area.Height, 0);
    PlaySoundFile("/no/such/sound.dce", true);     // silence in tests, and no hang
}
