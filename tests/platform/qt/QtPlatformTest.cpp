#include <QApplication>
#include <QFile>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/StateReset.h"
#include "platform/Platform.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPlatform.h"

namespace fs = std::filesystem;

TEST(HelpViewer, PageForAContextIdElseTheIndexElseNone)
{
    ResetAllState();
    const fs::path help = fs::temp_directory_path() / ("kolvarin-help-" + std::to_string(::getpid()));
    fs::create_directories(help);
    Core.HelpFilePath = help.string() + "/";
    EXPECT_EQ(HelpPageFor(105), "");
    std::ofstream(help / "index.html") << "<html></html>";
    EXPECT_EQ(HelpPageFor(105), help.string() + "/index.html");
    std::ofstream(help / "105.html") << "<html></html>";
    EXPECT_EQ(HelpPageFor(105), help.string() + "/105.html");
    fs::remove_all(help);
}

TEST(PrintJobService, PrintsThePagesToAPdfFile)
{
    const std::string pdf = (fs::temp_directory_path() / ("kolvarin-print-" + std::to_string(::getpid()) + ".pdf")).string();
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
    fs::remove(pdf);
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
