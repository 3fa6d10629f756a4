#include <QApplication>
#include <QFile>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>

#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "game/StateReset.h"
#include "platform/Platform.h"
#include "platform/qt/PrintJob.h"
#include "ui/QtPlatform.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrintDevice.h"

#include <filesystem>
#include <memory>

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

// A printout sent to a PDF file whose name holds no regular file (a named pipe, which would hold
// the window until another program read it; a device; a socket; a folder), named by the program
// or by KOLVARIN_PRINT_TO_PDF, does not start: the printer could not be started, nothing waits,
// and the name is left as it is. Both print services: the reports' device and the print job.
TEST(PrintJobService, APdfFileThatIsNoRegularFileIsRefusedAndNeverWaitedOn)
{
    const TempFolder folder("printnotafile");
    const std::string pdf = folder.Slashed() + "report.pdf";
    for (NotAFile kind : EveryKindOfNotAFile())
        for (const bool byEnvironment : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (byEnvironment ? ", named by KOLVARIN_PRINT_TO_PDF" : ", named by the program"));
            std::error_code ec;
            std::filesystem::remove_all(pdf, ec);
            std::string error;
            ASSERT_TRUE(MakeNotAFile(kind, pdf, error)) << error;
            if (byEnvironment) qputenv("KOLVARIN_PRINT_TO_PDF", QByteArray::fromStdString(pdf));
            else PrintToPdfFile(pdf);
            {
                const HangGuard guard(std::string("a printout at ") + NameOf(kind));
                PrintJob job("Summary");
                EXPECT_FALSE(job.Begin());
                std::unique_ptr<PrintDevice> device = MakeQtPrintDevice();
                EXPECT_FALSE(device->StartDocument("Kolvarin Summary"));
            }
            PrintToPdfFile("");
            qunsetenv("KOLVARIN_PRINT_TO_PDF");
            EXPECT_EQ(WhatStandsAt(pdf), WhatWasMade(kind));
        }
}

// A help page whose name holds no regular file is no page: the index is opened in its place.
TEST(HelpViewer, APageThatIsNoRegularFileIsPassedOver)
{
    ResetAllState();
    const TempFolder help("helpnotafile");
    Core.HelpFilePath = help.Slashed();
    help.Touch("index.html", "<html></html>");
    for (NotAFile kind : EveryKindOfNotAFile()) {
        SCOPED_TRACE(NameOf(kind));
        std::error_code ec;
        std::filesystem::remove_all(help.Path() / "105.html", ec);
        std::string error;
        ASSERT_TRUE(MakeNotAFile(kind, help.Slashed() + "105.html", error)) << error;
        EXPECT_EQ(HelpPageFor(105), help.Slashed() + "index.html");
    }
}

// The table lettering's font file: a font file is taken; a name holding no regular file is not,
// and is not waited on.
TEST(QtPlatformServices, AFontFileThatIsNoRegularFileIsNotTaken)
{
    const TempFolder folder("fontnotafile");
    const std::filesystem::path system = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
    if (std::filesystem::exists(system)) {
        std::filesystem::copy_file(system, folder.Path() / "lettering.ttf");
        EXPECT_TRUE(AddPrivateFontFile(folder.Slashed() + "lettering.ttf"));
    }
    for (NotAFile kind : EveryKindOfNotAFile()) {
        SCOPED_TRACE(NameOf(kind));
        const std::string font = folder.Slashed() + NameOf(kind) + ".otf";
        std::string error;
        ASSERT_TRUE(MakeNotAFile(kind, font, error)) << error;
        const HangGuard guard(std::string("the font file at ") + NameOf(kind));
        EXPECT_FALSE(AddPrivateFontFile(font));
        EXPECT_EQ(WhatStandsAt(font), WhatWasMade(kind));
    }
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

// The new-session line's date and time come in the system locale's short date and long time
// forms; an en_US system keeps the US form the log has always had.
TEST(QtPlatformServices, DatesAndTimesInTheLocalesForms)
{
    struct Row {
        const char* Locale;
        const char* Date;      // 27 December 2026
        const char* Evening;   // 22:11:38
        const char* Morning;   // 9:05:03
    };
    const Row rows[] = {
        {"en_US", "12/27/2026", "10:11:38 PM", "9:05:03 AM"},
        {"de_DE", "27.12.2026", "22:11:38", "09:05:03"},
        {"en_GB", "27/12/2026", "22:11:38", "09:05:03"},
        {"ja_JP", "2026/12/27", "22\xe6\x99\x82" "11\xe5\x88\x86" "38\xe7\xa7\x92", "9\xe6\x99\x82" "05\xe5\x88\x86" "03\xe7\xa7\x92"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Locale);
        const QLocale locale(QString::fromLatin1(row.Locale));
        EXPECT_EQ(LocaleShortDate(locale, 2026, 12, 27), row.Date);
        EXPECT_EQ(LocaleLongTime(locale, 22, 11, 38), row.Evening);
        EXPECT_EQ(LocaleLongTime(locale, 9, 5, 3), row.Morning);
    }

    // What the program installs follows the locale in force.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    InstallQtPlatform();
    EXPECT_EQ(ShortDateText(2026, 1, 5) + " @ " + LongTimeText(7, 8, 9), "05.01.2026 @ 07:08:09");
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(ShortDateText(2026, 1, 5) + " @ " + LongTimeText(19, 8, 9), "1/5/2026 @ 7:08:09 PM");
    QLocale::setDefault(before);
    InstallDateTimeForms({});
}

// The time of the new-session line under every locale Qt knows: the locale's long time form
// without its time zone, and without what stood only for the zone (the brackets of "(t)" or
// "[t]", the comma or blank that joined it), so the line never ends in "()".
TEST(QtPlatformServices, TheLongTimeLeavesNothingOfTheTimeZoneUnderEveryLocale)
{
    const QString zone = QDateTime::currentDateTime().toString(QStringLiteral("t"));
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        const QString time = QString::fromStdString(LocaleLongTime(locale, 13, 50, 36));
        SCOPED_TRACE(locale.name().toStdString() + " \"" + locale.timeFormat(QLocale::LongFormat).toStdString() + "\" gives \"" +
                     time.toStdString() + "\"");
        ASSERT_FALSE(time.isEmpty());
        QString bare = time;
        bare.remove(QLatin1Char(' '));
        for (const char* empty : {"()", "[]", "\xEF\xBC\x88\xEF\xBC\x89"}) EXPECT_FALSE(bare.contains(QString::fromUtf8(empty)));
        EXPECT_EQ(time.count(QLatin1Char('(')), time.count(QLatin1Char(')')));
        EXPECT_EQ(time.count(QLatin1Char('[')), time.count(QLatin1Char(']')));
        for (const QChar end : {time.front(), time.back()}) {
            EXPECT_FALSE(end.isSpace() || end == QLatin1Char(',') || end == QChar(0x060C)) << "begins or ends in a separator";
        }
        if (!zone.isEmpty()) {
            EXPECT_FALSE(time.contains(zone));
        }
        // The minutes and seconds in the locale's own digits.
        EXPECT_TRUE(time.contains(locale.toString(QTime(13, 50, 36), QStringLiteral("mm"))));
        EXPECT_TRUE(time.contains(locale.toString(QTime(13, 50, 36), QStringLiteral("ss"))));
    }

    // Locales whose form puts the zone in brackets, after a comma, or in front.
    struct Row {
        const char* Locale;
        const char* Time;   // 13:50:36
    };
    const Row rows[] = {
        {"es_ES", "13:50:36"},
        {"ca_ES", "13:50:36"},
        {"hr_HR", "13:50:36"},
        {"eu_ES", "13:50:36"},
        {"mn_MN", "13:50:36"},
        {"uz_Latn_UZ", "13:50:36"},
        {"nds_DE", "Klock 13.50:36"},
        {"fa_IR", "\xDB\xB1\xDB\xB3:\xDB\xB5\xDB\xB0:\xDB\xB3\xDB\xB6"},     // ۱۳:۵۰:۳۶
        {"ps_AF", "\xDB\xB1\xDB\xB3:\xDB\xB5\xDB\xB0:\xDB\xB3\xDB\xB6"},
        {"zh_TW", "\xE4\xB8\x8B\xE5\x8D\x88" "1:50:36"},                // 下午1:50:36: "B", the day period, as AM/PM
        {"zh_HK", "\xE4\xB8\x8B\xE5\x8D\x88" "1:50:36"},
        {"zh_CN", "13:50:36"},                                         // "t HH:mm:ss": the zone in front
        {"be_BY", "13:50:36"},                                         // "HH:mm:ss, t"
        {"de_DE", "13:50:36"},
        {"en_US", "1:50:36 PM"},
    };
    for (const Row& row : rows) EXPECT_EQ(LocaleLongTime(QLocale(QString::fromLatin1(row.Locale)), 13, 50, 36), row.Time) << row.Locale;
}

// The printed reports' medium date under the locales of their users: the day, the month's
// abbreviated name and the year in the locale's words and digits, the English form as it has
// always been, and what the program installs is the locale in force.
namespace {

// The locale's long date as Qt writes it with the month's abbreviated name, and the weekday cut
// out of the written text the way a reader would: a weekday at the end goes from the last comma after the rest of the date
// (without one, from the blanks or hyphens before it), with whatever follows it; one at the start
// goes up to the last blank or comma before the rest of the date. Every kind of space a blank.
QString LongDateWithoutItsWeekday(const QLocale& locale, QDate date)
{
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    QString text = locale.toString(date, pattern);
    for (QChar& c : text)
        if (c.isSpace()) c = QLatin1Char(' ');
    const QString weekday = locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    const qsizetype at = text.indexOf(weekday);
    if (at < 0) return text.trimmed();
    // Where the rest of the date (the day, the month's name, the year) begins and ends.
    qsizetype first = text.size(), last = 0;
    for (const QString& field : {locale.toString(date, QStringLiteral("d")), locale.toString(date, QStringLiteral("MMM")),
                                 locale.toString(date, QStringLiteral("yyyy"))}) {
        for (qsizetype i = text.indexOf(field); i >= 0; i = text.indexOf(field, i + 1)) {
            if (i >= at && i < at + weekday.size()) continue;
            first = std::min(first, i);
            last = std::max(last, i + field.size());
        }
    }
    const auto isComma = [](QChar c) { return c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0x1363); };
    if (at >= last) {
        qsizetype cut = at;
        for (qsizetype i = last; i < at; ++i)
            if (isComma(text[i])) cut = i;
        if (cut == at)
            while (cut > last && (text[cut - 1] == QLatin1Char(' ') || text[cut - 1] == QLatin1Char('-'))) --cut;
        return text.left(cut).trimmed();
    }
    qsizetype cut = first;
    for (qsizetype i = at + weekday.size(); i < first; ++i)
        if (text[i] == QLatin1Char(' ') || isComma(text[i])) cut = i + 1;
    return text.mid(cut).trimmed();
}

}  // namespace

TEST(QtPlatformServices, TheReportsMediumDateIsTheLocales)
{
    struct Row {
        const char* Locale;
        const char* Date;   // 28 December 2026
    };
    const Row rows[] = {
        {"de_DE", "28. Dez. 2026"},
        {"fr_FR", "28 d\xC3\xA9" "c. 2026"},                                        // 28 déc. 2026
        {"es_ES", "28 de dic de 2026"},
        {"ar_EG", "\xD9\xA2\xD9\xA8 \xD8\xAF\xD9\x8A\xD8\xB3\xD9\x85\xD8\xA8\xD8\xB1 \xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA6"},   // ٢٨ ديسمبر ٢٠٢٦
        {"ja_JP", "2026\xE5\xB9\xB4" "12\xE6\x9C\x88" "28\xE6\x97\xA5"},           // 2026年12月28日
        {"sc_IT", "28 de nad de su 2026"},                                           // "..., 'de' dddd": the "de" is the weekday's
        {"lt_LT", "2026 m. gruod. 28 d."},                                           // "d 'd'., dddd": the "d." is the day's
        {"en_US", "28-Dec-26"},
        {"en_GB", "28-Dec-26"},
        {"C", "28-Dec-26"},
    };
    for (const Row& row : rows) EXPECT_EQ(LocaleMediumDate(QLocale(QString::fromLatin1(row.Locale)), 2026, 12, 28), row.Date) << row.Locale;
    // Every locale Qt knows gives the day and the year of its own digits, no weekday and nothing
    // of the words that joined it, and the rest of its long date as it writes it.
    const QDate monday(2026, 12, 28);
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) continue;
        const QString date = QString::fromStdString(LocaleMediumDate(locale, 2026, 12, 28));
        SCOPED_TRACE(locale.name().toStdString() + " \"" + locale.dateFormat(QLocale::LongFormat).toStdString() + "\" gives \"" +
                     date.toStdString() + "\"");
        EXPECT_TRUE(date.contains(locale.toString(monday, QStringLiteral("d"))));
        EXPECT_TRUE(date.contains(locale.toString(monday, QStringLiteral("yy"))));
        EXPECT_FALSE(date.contains(locale.dayName(1, QLocale::LongFormat)));
        for (const QChar end : {date.front(), date.back()}) {
            EXPECT_FALSE(end.isSpace() || end == QLatin1Char(',') || end == QChar(0x060C) || end == QChar(0x1363))
                << "begins or ends in a separator";
        }
        EXPECT_EQ(date.toStdString(), LongDateWithoutItsWeekday(locale, monday).toStdString()) << "the long date without its weekday";
    }

    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    InstallQtPlatform();
    EXPECT_EQ(MediumDateText(2026, 1, 5), "5. Jan. 2026");
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(MediumDateText(2026, 1, 5), "05-Jan-26");
    QLocale::setDefault(before);
    InstallDateTimeForms({});
    EXPECT_EQ(MediumDateText(2026, 1, 5), "05-Jan-26");
}
