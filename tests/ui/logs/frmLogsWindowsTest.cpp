// The log windows driven as their user drives them: the New Session dialog, the Sessions
// window (figures, views, sliders, find, delete, printouts) and the Events Log window (paging,
// find, printout). Set KOLVARIN_SCREENSHOTS to a folder to keep a picture of each window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/Sessions.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsLogFile.h"
#include "logs/SessionsState.h"
#include "platform/Printer.h"
#include "platform/qt/PrintJob.h"
#include "platform/qt/QtPrintDevice.h"
#include "platform/Platform.h"
#include "support/AnotherCopy.h"
#include "support/PdfText.h"
#include "support/ProcessLocale.h"
#include "support/ReadCount.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "support/UserNames.h"
#include "ui/logs/PlainInputBox.h"
#include "ui/logs/frmEventsLog.h"
#include "ui/logs/frmNew.h"
#include "ui/logs/frmSessions.h"
#include "ui/QtPlatform.h"
#include "ui/TypeKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr Money M(double units) { return static_cast<Money>(units * 10000.0 + (units < 0 ? -0.5 : 0.5)); }

void WriteLog(const std::string& path, const std::vector<double>& nets)
{
    std::vector<std::uint8_t> bytes(256 * (nets.size() + 1), 0);
    std::string text = SessionsLogHeader;
    text.resize(92, ' ');
    std::memcpy(bytes.data(), text.data(), 92);
    const auto n = static_cast<std::uint32_t>(nets.size());
    for (int i = 0; i < 4; ++i) bytes[92 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    for (std::size_t s = 0; s < nets.size(); ++s) {
        SessionRecord r{};
        r[0] = M(20 + static_cast<double>(s % 7));
        r[5] = M(100);
        r[8] = M(nets[s]);
        for (std::size_t f = 0; f < 32; ++f) {
            const auto v = static_cast<std::uint64_t>(r[f]);
            for (int i = 0; i < 8; ++i) bytes[256 * (s + 1) + 8 * f + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Snapshot(QWidget* w, const char* name)
{
    const QByteArray folder = qgetenv("KOLVARIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    w->grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
}

// Where a printout goes: beside the pictures when they are kept, else into the test's folder.
std::string PdfFile(const std::string& folder, const char* name)
{
    const QByteArray shots = qgetenv("KOLVARIN_SCREENSHOTS");
    return (shots.isEmpty() ? folder : shots.toStdString() + "/") + name + ".pdf";
}

class LogsWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Temp = std::make_unique<TempFolder>("logs-windows");
        Core.ProgramFolder = Core.DataFolder = Temp->Slashed();
        Core.EventsLogPath = Core.ProgramFolder + "Events Log.txt";
        Game.PlayerNames[1] = "Ann";
        Game.PlayerNames[5] = "Bob";
        Sessions.SessionsLogPaths[1] = DefaultSessionsLogPath("Ann");
        Sessions.SessionsLogPaths[5] = DefaultSessionsLogPath("Bob");
        Sessions.SessionsLogPlayer = 1;
        Sessions.SessionsLogStatistic = 8;
        // The program's printer, as start-up installs it.
        InstallPrintDevice(MakeQtPrintDevice());
    }
    void TearDown() override
    {
        InstallPrintDevice(nullptr);
        ResetPrinter();
        CloseSessionsWindow();
        CloseEventsLogWindow();
        QApplication::processEvents();
        InstallPlainInputBox(nullptr);
        PrintToPdfFile("");
        ResetAllState();
    }
    frmSessions* OpenSessions()
    {
        ShowSessionsWindow(nullptr);
        QApplication::processEvents();
        return SessionsWindow();
    }
    // The Events Log window opened on the log, at the size given (else at its own).
    static frmEventsLog* OpenEventsLog(QSize size = {})
    {
        ShowEventsLogWindow(nullptr);
        QApplication::processEvents();
        frmEventsLog* w = EventsLogWindow();
        if (w != nullptr && size.isValid()) {
            w->resize(size);
            QApplication::processEvents();
        }
        return w;
    }
    static std::string Caption(QLabel* l) { return l->text().toStdString(); }

    std::unique_ptr<TempFolder> Temp;
    ScriptedMessageBox Box;
};

TEST_F(LogsWindows, SessionsWindowShowsTheClassesAndFiguresOfTheShownLog)
{
    WriteLog(Sessions.SessionsLogPaths[1], {10, -5, 0, 25, -40, 12.5, 3, 3, -1, 60, 7});
    frmSessions* w = OpenSessions();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Sessions Log (ann.slg)");
    EXPECT_EQ(w->cmbPlayer->count(), 2);
    EXPECT_EQ(Caption(w->lblSessions[0]), "7");
    EXPECT_EQ(Caption(w->lblSessions[1]), "1");
    EXPECT_EQ(Caption(w->lblSessions[2]), "3");
    EXPECT_EQ(Caption(w->lblSessions[3]), "11");
    EXPECT_EQ(Caption(w->lblCurrent[0]), "74.5");       // the sum of the nets
    EXPECT_EQ(Caption(w->lblCurrent[2]), "3.0");        // the median
    EXPECT_EQ(Caption(w->lblCurrent[15]), "11 sessions");
    EXPECT_EQ(w->txtValueCount[0]->text().toStdString(), "-40");
    EXPECT_EQ(w->txtValueCount[1]->text().toStdString(), "60");
    Snapshot(w, "sessions-histogram");

    // The Data view lists the included sessions; excluding a class takes it out.
    w->optDisplay[1]->setChecked(true);
    QApplication::processEvents();
    ASSERT_GE(w->RawRows().size(), 11u);
    EXPECT_EQ(w->RawRows()[1].Value, M(-5));
    Snapshot(w, "sessions-data");
    w->chkInclude[2]->setChecked(false);
    w->chkInclude_Click(2);
    EXPECT_EQ(w->RawRows().size(), 8u);
    EXPECT_EQ(Caption(w->lblSessions[2]), "3");          // still counted in its class row
    EXPECT_EQ((Sessions.SessionsViewMask & 4), 0);
}

// The class table keeps its Arial 9 bold however often an Include box is ticked or unticked.
TEST_F(LogsWindows, TheClassTableKeepsItsBoldFontWhenIncludeBoxesChange)
{
    WriteLog(Sessions.SessionsLogPaths[1], {10, -5, 0, 25, -40});
    frmSessions* w = OpenSessions();
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    const auto boldArial9 = [](QLabel* l) {
        const QFont f = l->font();
        return f.family() == QStringLiteral("Arial") && f.bold() && f.pointSizeF() == 9.0;
    };
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 3; ++k) {
            w->chkInclude[k]->click();
            QApplication::processEvents();
            for (int row = 0; row < 4; ++row) {
                EXPECT_TRUE(boldArial9(w->lblSessions[row])) << "row " << row << " after box " << k;
                EXPECT_TRUE(boldArial9(w->lblSessionsPct[row])) << "row " << row << " after box " << k;
                EXPECT_TRUE(boldArial9(w->Label1[row])) << "row " << row << " after box " << k;
            }
        }
    }
}

TEST_F(LogsWindows, SlidersFollowTheMouseAndCountTheirRange)
{
    WriteLog(Sessions.SessionsLogPaths[1], {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    frmSessions* w = OpenSessions();
    const int width = w->picHistogram->width();
    // A left press at the picture's middle moves slider 0 there: 50 to 100 remain.
    w->picHistogram_MouseMove(1, 0, width / 2.0, 5);
    EXPECT_EQ(w->ActiveSlider, 0);
    EXPECT_NEAR(Sessions.Analysis.Sliders[0], 262, 1);
    EXPECT_EQ(Caption(w->lblCurrent[15]), "6 sessions");
    EXPECT_EQ(w->txtValueCount[0]->text().toStdString(), "50");
    // Keys move the active slider one bin at a time and stop at the end.
    for (int k = 0; k < 600; ++k) w->picHistogram_KeyDown(39, 0);
    EXPECT_EQ(Sessions.Analysis.Sliders[0], 524.0f);
    EXPECT_EQ(Caption(w->lblCurrent[15]), "1 session");
    // A right press beyond the left slider wraps the range.
    w->picHistogram_MouseMove(2, 0, 0, 5);
    EXPECT_EQ(Caption(w->lblCurrent[15]), "2 sessions");   // bins 524 and 0
    Snapshot(w, "sessions-sliders");
}

TEST_F(LogsWindows, BreakPointsReclassTheSessionsAndNameTheClasses)
{
    WriteLog(Sessions.SessionsLogPaths[1], {-20, -5, 0, 5, 10, 30});
    frmSessions* w = OpenSessions();
    // Typed high first: stored low -5, high 10.
    InstallMessagePresenter([](MessageBoxState& box) {
        box.MessageAnswer = AnswerOk;
        Game.AmountArg = M(10);
        box.MessageInputAmount2 = M(-5);
    });
    w->mnuSetBreakPoint_Click();
    EXPECT_EQ(Sessions.BreakPointLow, M(-5));
    EXPECT_EQ(Sessions.BreakPointHigh, M(10));
    EXPECT_EQ(Caption(w->Label1[0]), "> 10");
    EXPECT_EQ(Caption(w->Label1[1]), "-5 - 10");
    EXPECT_EQ(Caption(w->Label1[2]), "< -5");
    EXPECT_EQ(Caption(w->lblSessions[0]), "1");
    EXPECT_EQ(Caption(w->lblSessions[1]), "4");
    EXPECT_EQ(Caption(w->lblSessions[2]), "1");
    InstallMessagePresenter([](MessageBoxState& box) {
        box.MessageAnswer = AnswerOk;
        Game.AmountArg = 0;
        box.MessageInputAmount2 = 0;
    });
    w->mnuSetBreakPoint_Click();
    EXPECT_EQ(Caption(w->Label1[1]), "Broke-even");
    EXPECT_EQ(Caption(w->lblSessions[0]), "3");
}

TEST_F(LogsWindows, TheDataViewScrollsOneSessionOrFifteen)
{
    std::vector<double> nets;
    for (int k = 1; k <= 100; ++k) nets.push_back(k);
    WriteLog(Sessions.SessionsLogPaths[1], nets);
    Sessions.SessionsViewMask = 7 | 8;
    frmSessions* w = OpenSessions();
    ASSERT_TRUE(w->optDisplay[1]->isChecked());
    ASSERT_FALSE(w->RawRows().empty());
    EXPECT_EQ(w->RawRows()[0].Session, 1);
    w->vsbRaw->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Sessions.SessionsFirstRow, 2);
    EXPECT_EQ(w->RawRows()[0].Session, 2);
    EXPECT_EQ(w->vsbRaw->value(), 303);   // (2 - 1) / 99 x 30000
    w->vsbRaw->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Sessions.SessionsFirstRow, 17);
    w->vsbRaw->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Sessions.SessionsFirstRow, 16);
    // Printing 100 sessions is one page; the question says so.
    PrintToPdfFile(Core.DataFolder + "raw.pdf");
    Box.Answer(AnswerNo);
    w->mnuPrintRawData_Click();
    EXPECT_NE(Box.Shown.back().Text.find("This should result in 1 page."), std::string::npos) << Box.Shown.back().Text;
    EXPECT_FALSE(fs::exists(Core.DataFolder + "raw.pdf"));
}

TEST_F(LogsWindows, ARawDataPrintoutOfManySessionsRunsOverSeveralPages)
{
    std::vector<double> nets;
    for (int k = 1; k <= 700; ++k) nets.push_back(k % 2 ? k : -k);
    WriteLog(Sessions.SessionsLogPaths[1], nets);
    frmSessions* w = OpenSessions();
    const std::string pdf = PdfFile(Core.DataFolder, "many");
    PrintToPdfFile(pdf);
    Box.Answer(AnswerYes);
    w->mnuPrintRawData_Click();
    EXPECT_NE(Box.Shown.back().Text.find(" pages."), std::string::npos) << Box.Shown.back().Text;
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t pages = 0;   // page objects, not the page tree
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_GE(pages, 2u);
}

TEST_F(LogsWindows, DeleteSelectedAsksChecksTheRangeAndRemovesTheSessions)
{
    WriteLog(Sessions.SessionsLogPaths[1], {1, 2, 3, 4, 5, 6, 7});
    frmSessions* w = OpenSessions();
    // Out of range: the message, nothing deleted.
    Box.Answer(AnswerOk, "0", M(9));
    w->mnuDelete_Click();
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.back().Text, "No sessions deleted.  Entry out of range.");
    EXPECT_EQ(Caption(w->lblSessions[3]), "7");
    // Session 5 alone (the second number 0), confirmed.
    Messages.MessageInputAmount2 = 0;
    Box.Answer(AnswerOk, "5", M(5));
    Box.Answer(AnswerYes);
    w->mnuDelete_Click();
    EXPECT_EQ(Caption(w->lblSessions[3]), "6") << Box.Shown.back().Text;
    // Delete all asks first; No keeps them.
    Box.Answer(AnswerNo);
    w->mnuDeleteAll_Click();
    EXPECT_EQ(Caption(w->lblSessions[3]), "6");
    Box.Answer(AnswerYes);
    w->mnuDeleteAll_Click();
    EXPECT_EQ(Caption(w->lblSessions[3]), "0");
}

TEST_F(LogsWindows, FindMovesTheFoundSessionToTheTopOfTheDataView)
{
    WriteLog(Sessions.SessionsLogPaths[1], {4, 9, 4, 9, 2});
    frmSessions* w = OpenSessions();
    InstallPlainInputBox([](const std::string&, const std::string& title, const std::string&) {
        EXPECT_EQ(title, "Find");
        return std::string("9");
    });
    w->mnuFind_Click();
    EXPECT_TRUE(w->optDisplay[1]->isChecked());
    EXPECT_EQ(Sessions.SessionsFirstRow, 2);
    w->Find(1);
    EXPECT_EQ(Sessions.SessionsFirstRow, 4);
    w->Find(1);
    EXPECT_EQ(Sessions.SessionsFirstRow, 2);   // wrapped
    ASSERT_FALSE(w->RawRows().empty());
    EXPECT_EQ(w->RawRows()[0].Session, 2);
    w->FindText = "77";
    w->Find(-1);
    EXPECT_EQ(Box.Shown.back().Text, "Value not found.");
}

// Find's plain input box has no numeric filter: the value is read as the user wrote it, with
// his decimal comma ("12,5" finds twelve and a half, not 12); under C Val reads "12,5" as 12.
TEST_F(LogsWindows, FindReadsTheValueTypedUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    WriteLog(Sessions.SessionsLogPaths[1], {125, 12.5, 12});
    frmSessions* w = OpenSessions();
    InstallPlainInputBox([](const std::string&, const std::string&, const std::string&) { return std::string("12,5"); });
    w->mnuFind_Click();
    EXPECT_EQ(Sessions.SessionsFirstRow, UsersLocaleHasDecimalComma() ? 2 : 3);
}

TEST_F(LogsWindows, NewAsksBeforeAnyLogIsEmptied)
{
    const std::string defaultLog = Sessions.SessionsLogPaths[1];
    WriteLog(defaultLog, {1, 2, 3});
    frmSessions* w = OpenSessions();
    // The default log with sessions: rename it first? Cancel keeps everything.
    Box.Answer(AnswerCancel);
    w->mnuNew_Click();
    EXPECT_EQ(Box.Shown.back().Title, "Save Sessions Log");
    EXPECT_TRUE(fs::exists(defaultLog));
    Box.Answer(AnswerNo);
    w->mnuNew_Click();
    EXPECT_FALSE(fs::exists(defaultLog));
    EXPECT_EQ(Caption(w->lblSessions[3]), "0");
    // A log kept elsewhere stays; the default log it is replaced by is emptied only on Yes.
    const std::string other = Core.DataFolder + "other.slg";
    WriteLog(other, {4, 5});
    WriteLog(defaultLog, {6});
    Sessions.SessionsLogPaths[1] = other;
    Box.Answer(AnswerNo);
    w->mnuNew_Click();
    EXPECT_EQ(Box.Shown.back().Title, "New Sessions Log");
    EXPECT_EQ(Sessions.SessionsLogPaths[1], other);
    Box.Answer(AnswerYes);
    w->mnuNew_Click();
    EXPECT_EQ(Sessions.SessionsLogPaths[1], defaultLog);
    EXPECT_TRUE(fs::exists(other));
    EXPECT_FALSE(fs::exists(defaultLog));
}

// New, and New for all players, decide from what the log holds as it is emptied, under its
// lock: sessions another copy of the program ended into it since the window last looked, or
// while the question was up, are asked about before they go, and a log another copy holds
// stays as it is.
TEST_F(LogsWindows, NewAsksAboutEverySessionTheLogHoldsAsItIsEmptied)
{
    const std::string log = Sessions.SessionsLogPaths[1];
    const auto sessionsIn = [&] {
        SessionsLogReader reader;
        return reader.Open(log) == SessionsLogOpen::Ok ? reader.Count() : -1;
    };
    const struct {
        const char* What;
        bool All;                       // New for all players
        int Shown;                      // sessions the log holds as the window opens
        int EndedSince;                 // ended by another copy before New
        int EndedWhileAsked;            // ended by another copy while the first question is up
        bool HeldByAnotherCopy;         // another copy holds the log as New empties it
        std::vector<std::int32_t> Answers;
        std::vector<std::string> Asked; // the titles of the boxes shown
        int Left;                       // sessions the log holds after
    } rows[] = {
        {"sessions ended since the window looked, Cancel", false, 0, 2, 0, false, {AnswerCancel}, {"Save Sessions Log"}, 2},
        {"sessions ended since the window looked, No", false, 0, 2, 0, false, {AnswerNo}, {"Save Sessions Log"}, -2},
        {"a session ended while asked, then Cancel", false, 1, 0, 1, false, {AnswerNo, AnswerCancel},
         {"Save Sessions Log", "Save Sessions Log"}, 2},
        {"a session ended while asked, then No", false, 1, 0, 1, false, {AnswerNo, AnswerNo},
         {"Save Sessions Log", "Save Sessions Log"}, -2},
        {"all players: a session ended while asked, then Cancel", true, 1, 0, 1, false, {AnswerNo, AnswerCancel},
         {"Save Sessions Log", "Save Sessions Log"}, 2},
        {"all players: sessions ended since, No", true, 0, 2, 0, false, {AnswerNo}, {"Save Sessions Log"}, 0},
        {"another copy holds the log", false, 1, 0, 0, true, {AnswerNo}, {"Save Sessions Log", "New Sessions Log"}, 1},
    };
    SetSessionsLogLockWait(50);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        CloseSessionsWindow();
        QApplication::processEvents();
        fs::remove(log);
        if (row.Shown > 0) {
            ASSERT_TRUE(AnotherCopyEndsSessions(log, row.Shown));
        }
        frmSessions* w = OpenSessions();
        ASSERT_EQ(Caption(w->lblSessions[3]), std::to_string(row.Shown));
        if (row.EndedSince > 0) {
            ASSERT_TRUE(AnotherCopyEndsSessions(log, row.EndedSince));
        }
        std::unique_ptr<AnotherCopy> holder;
        if (row.HeldByAnotherCopy) {
            holder = std::make_unique<AnotherCopy>([&] { return TakeFileLock(log); });
            ASSERT_TRUE(holder->Holds());
        }
        bool endedWhileAsked = false;
        Box.WhileShown = [&](const ShownMessage&) {
            if (endedWhileAsked || row.EndedWhileAsked == 0) return;
            endedWhileAsked = true;
            EXPECT_TRUE(AnotherCopyEndsSessions(log, row.EndedWhileAsked));
        };
        Box.Shown.clear();
        Box.ForgetAnswers();
        for (std::int32_t answer : row.Answers) Box.Answer(answer);
        if (row.All) w->mnuNewAll_Click();
        else w->mnuNew_Click();
        Box.WhileShown = nullptr;
        holder.reset();
        const std::vector<std::string> asked = Box.Titles();
        EXPECT_EQ(asked, row.Asked);
        if (row.Left >= 0) {
            EXPECT_EQ(sessionsIn(), row.Left);
        } else {
            EXPECT_FALSE(fs::exists(log));
        }
    }
    SetSessionsLogLockWait(SessionsLogLockWaitMs);
}

TEST_F(LogsWindows, ARefusedLogIsReportedAndNeverWrittenInto)
{
    {
        std::ofstream out(Sessions.SessionsLogPaths[1], std::ios::binary);
        out << std::string(600, 'x');
    }
    OpenSessions();
    ASSERT_FALSE(Box.Shown.empty());
    EXPECT_EQ(Box.Shown.back().Title, "Unable to Open Kolvarin Sessions Log");
    EXPECT_EQ(fs::file_size(Sessions.SessionsLogPaths[1]), 600u);
}

TEST_F(LogsWindows, SessionsPrintoutsRenderToPdf)
{
    WriteLog(Sessions.SessionsLogPaths[1], {10, -5, 0, 25, -40, 12.5, 3, 3, -1, 60, 7});
    frmSessions* w = OpenSessions();
    const std::string histogram = PdfFile(Core.DataFolder, "histogram");
    PrintToPdfFile(histogram);
    Box.Answer(AnswerYes);
    w->mnuPrintHistogram_Click();
    ASSERT_TRUE(fs::exists(histogram));
    EXPECT_GT(fs::file_size(histogram), 1000u);
    const std::string raw = PdfFile(Core.DataFolder, "raw");
    PrintToPdfFile(raw);
    Box.Answer(AnswerYes);
    w->mnuPrintRawData_Click();
    EXPECT_NE(Box.Shown.back().Text.find("Number of sessions to be printed:  11"), std::string::npos);
    EXPECT_NE(Box.Shown.back().Text.find(" page."), std::string::npos);
    ASSERT_TRUE(fs::exists(raw));
    EXPECT_GT(fs::file_size(raw), 1000u);
    // Nothing included: the message alone.
    for (int i = 0; i < 3; ++i) {
        w->chkInclude[static_cast<std::size_t>(i)]->setChecked(false);
        w->chkInclude_Click(i);
    }
    w->mnuPrintHistogram_Click();
    EXPECT_EQ(Box.Shown.back().Text, "There are no sessions selected for printing.");
}

// A font flag holding any value but 0 (1, as another program may have left it) is set: its menu
// entry is checked and it stays set, as -1, for the game file.
TEST_F(LogsWindows, AnEventsLogFontFlagHoldingOneIsSetAndStaysSet)
{
    Logs.EventsLogFontBold = 1;
    Logs.EventsLogFontItalic = 1;
    frmEventsLog* w = OpenEventsLog();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mnuFontBold->isChecked());
    EXPECT_TRUE(w->mnuFontItalic->isChecked());
    EXPECT_EQ(Logs.EventsLogFontBold, FlagOn);
    EXPECT_EQ(Logs.EventsLogFontItalic, FlagOn);
}

// A log another copy of the program writes keeps this copy out: "Record events" shows it off
// once this copy has been refused, and turning it on again asks for the log at once, telling the
// user again while the other copy holds it; once that copy has let go, recording is on again.
TEST_F(LogsWindows, RecordEventsShowsALogAnotherCopyHoldsAsOffAndTurnedOnTriesAgain)
{
    std::ofstream(Core.EventsLogPath, std::ios::binary) << "the other copy's line\r\n";
    Logs.EventsLogOn = FlagOn;
    frmEventsLog* w = OpenEventsLog();
    ASSERT_NE(w, nullptr);
    auto* options = qobject_cast<QMenu*>(w->mnuRecordEventsActive->associatedObjects().value(0));
    ASSERT_NE(options, nullptr);
    const auto shownChecked = [&] {
        options->popup(QPoint(0, 0));
        QApplication::processEvents();
        options->hide();
        return w->mnuRecordEventsActive->isChecked();
    };
    EXPECT_TRUE(shownChecked());

    AnotherCopy other = AnotherCopy::HoldingTheLockOf(Core.EventsLogPath);
    ASSERT_TRUE(other.Holds());
    EXPECT_FALSE(AppendEventsLogLine("    Roll 1"));
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_NE(Box.Shown[0].Text.find("in use by another copy of Kolvarin"), std::string::npos);
    EXPECT_FALSE(shownChecked());

    w->mnuRecordEventsActive->trigger();
    EXPECT_EQ(Box.Shown.size(), 2u);
    EXPECT_FALSE(w->mnuRecordEventsActive->isChecked());
    EXPECT_EQ(Logs.EventsLogOn, 0);

    other.LetGo();
    w->mnuRecordEventsActive->trigger();
    EXPECT_EQ(Box.Shown.size(), 2u);
    EXPECT_TRUE(w->mnuRecordEventsActive->isChecked());
    EXPECT_NE(Logs.EventsLogOn, 0);
    EXPECT_TRUE(AppendEventsLogLine("    Roll 2"));
}

TEST_F(LogsWindows, EventsLogWindowPagesFindsAndPrints)
{
    Logs.EventsLogOn = -1;
    BeginEventsLogBatch();
    AppendEventsLogLine(" New session started 1/2/2026 @ 1:00:00 PM");
    for (int roll = 1; roll <= 200; ++roll) {
        AppendEventsLogLine(" Roll #" + std::to_string(roll) + ":  " + std::to_string(2 + roll % 11) + " (1,1)");
        AppendEventsLogLine("    Bets:");
        AppendEventsLogLine("      Ann made a $5 Pass Line bet");
    }
    EndEventsLogBatch();
    frmEventsLog* w = OpenEventsLog({700, 400});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Events Log");
    EXPECT_EQ(w->EventsLogLineCount, 601);
    EXPECT_EQ(w->vsbEventsLog->maximum(), 601);
    Snapshot(w, "events-log");
    InstallPlainInputBox([](const std::string&, const std::string&, const std::string&) { return std::string("ROLL #150:"); });
    w->mnuFind_Click();
    EXPECT_EQ(Logs.EventsLogTopLine, 1 + 3 * 149 + 1);
    EXPECT_EQ(w->vsbEventsLog->value(), Logs.EventsLogTopLine);
    w->vsbEventsLog->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Logs.EventsLogTopLine, 1 + 3 * 149 + 2);
    // Print to a PDF.
    const std::string pdf = PdfFile(Core.DataFolder, "events");
    PrintToPdfFile(pdf);
    Box.Answer(AnswerYes);
    w->mnuPrint_Click();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    // New on the default log asks to rename it first; No empties it.
    Box.Answer(AnswerNo);
    w->mnuNew_Click();
    EXPECT_FALSE(fs::exists(Core.EventsLogPath));
    EXPECT_EQ(w->EventsLogLineCount, 0);
}

// Find in the window ignores the case of every letter: the name typed in the other case into the
// Find box (the window system's input box, typed key by key) brings its line to the top, and
// Find next the next line that holds it; a name of an older program's Windows-1252 log the same.
TEST_F(LogsWindows, TheEventsLogsFindTypedInTheOtherCaseFindsEveryName)
{
    InstallPlainInputBox(nullptr);
    std::vector<std::string> older;   // the names an older program's log can hold
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        std::string bytes;
        if (Windows1252FromUtf8(name.Text, bytes)) older.push_back(bytes);
    }
    {
        std::ofstream log(Core.EventsLogPath, std::ios::binary);
        log << " New session started 1/2/2026 @ 1:00:00 PM\r\n";
        for (const NameInOtherCase& name : NamesInOtherCase()) log << "      " << name.Text << " made a $5 Pass Line bet\r\n";
        log << " Roll #1:  7 (3,4)\r\n";
        for (const std::string& bytes : older) log << "      " << bytes << " won $10\r\n";
        for (const NameInOtherCase& name : NamesInOtherCase()) log << "      " << name.Text << " won $5\r\n";
    }
    frmEventsLog* w = OpenEventsLog({700, 400});
    ASSERT_NE(w, nullptr);
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        SCOPED_TRACE(std::string(name.Text) + " found as " + name.Typed);
        Logs.EventsLogTopLine = 1;
        bool typed = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QLineEdit* edit = box ? box->findChild<QLineEdit*>() : nullptr;
            if (edit == nullptr) return;
            edit->selectAll();
            TypeKeys(edit, QString::fromUtf8(name.Typed));
            QTest::keyClick(edit, Qt::Key_Return);
            typed = true;
        });
        w->mnuFind->trigger();
        ASSERT_TRUE(typed) << "no Find box to type into";
        ASSERT_FALSE(w->ShownLines.isEmpty());
        const QString text = QString::fromUtf8(name.Text);
        EXPECT_EQ(w->ShownLines.first(), QStringLiteral("      ") + text + QStringLiteral(" made a $5 Pass Line bet"));
        w->mnuFindNext->trigger();
        ASSERT_FALSE(w->ShownLines.isEmpty());
        EXPECT_TRUE(w->ShownLines.first().startsWith(QStringLiteral("      ") + text + QStringLiteral(" won $")))
            << w->ShownLines.first().toStdString();
    }
    EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Text;
}

// A text as a reader of the page compares it: every run of blanks one blank, letters in their
// composed forms (a PDF's text gives Arabic letters in their shaped forms).
QString Comparable(const QString& text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }
QString Comparable(const std::string& text) { return Comparable(QString::fromStdString(text)); }

// Whether a printout's text holds the line. A line with right-to-left text (Arabic letters or
// digits) comes out of the PDF in the order of the page, its runs reordered, so it is held when
// each of its words and numbers is.
bool PrintedHolds(const QString& printed, const std::string& line)
{
    const QString text = Comparable(line);
    const bool rightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL || c.direction() == QChar::DirAN;
    });
    if (!rightToLeft) return printed.contains(text);
    QString pieces = text;
    for (QChar& c : pieces)
        if (!c.isLetterOrNumber()) c = QLatin1Char(' ');
    for (const QString& piece : pieces.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!printed.contains(piece)) return false;
    return true;
}

// The Events Log window as users of five locales see it, with names typed in them: a log this
// program wrote, an older program's log in Windows-1252, and such a log that this program went
// on writing. The page shows every name as it was typed (and the new-session line in the
// locale's date and time, with nothing left of the time zone), Find finds a name typed as it
// stands, and the printout holds the same lines under a date line in the locale's medium date.
TEST_F(LogsWindows, TheEventsLogShowsFindsAndPrintsTheNamesInTheUsersLocale)
{
    struct LogKind {
        const char* Name;
        bool Older;       // lines of an older program first, in Windows-1252
        bool Ours;        // a new session of this program, in UTF-8
    };
    const LogKind kinds[] = {
        {"written by this program", false, true},
        {"an older program's, in Windows-1252", true, false},
        {"an older program's, continued by this program", true, true},
    };
    const QLocale before;
    for (const char* localeName : {"de_DE", "fr_FR", "es_ES", "ar_EG", "ja_JP"}) {
        const QLocale locale{QString::fromLatin1(localeName)};
        QLocale::setDefault(locale);
        InstallQtPlatform();
        for (const LogKind& kind : kinds) {
            SCOPED_TRACE(std::string(localeName) + ", " + kind.Name);
            CloseEventsLogWindow();
            QApplication::processEvents();
            CloseEventsLog();
            fs::remove(Core.EventsLogPath);
            fs::remove(EventsLogIndexFile());
            Logs.EventsLogTopLine = 1;
            std::vector<std::string> named;   // the lines with names, as they must read
            if (kind.Older) {
                std::ofstream log(Core.EventsLogPath, std::ios::binary);
                log << " New session started 12/27/2026 @ 10:11:38 PM\r\n";
                for (const NameInFile& name : NamesAs(TextBytes::Windows1252)) {
                    log << "      " << name.Bytes << " made a $5 Pass Line bet\r\n";
                    named.push_back("      " + name.Utf8 + " made a $5 Pass Line bet");
                }
            }
            std::time_t started = 0, ended = 0;
            if (kind.Ours) {
                Logs.EventsLogOn = FlagOn;
                started = std::time(nullptr);
                StartNewSession(-1, 0, -1, 2);
                ended = std::time(nullptr);
                BeginEventsLogBatch();
                for (const NameInFile& name : NamesAs(TextBytes::Utf8)) {
                    ASSERT_TRUE(AppendEventsLogLine("      " + name.Utf8 + " won $10 on the Field"));
                    named.push_back("      " + name.Utf8 + " won $10 on the Field");
                }
                ASSERT_TRUE(EndEventsLogBatch());
                Logs.EventsLogOn = 0;
            }

            frmEventsLog* w = OpenEventsLog({900, 600});
            ASSERT_NE(w, nullptr);
            const QStringList shown = w->ShownLines;
            for (const std::string& line : named) EXPECT_TRUE(shown.contains(QString::fromStdString(line))) << line;
            if (kind.Ours) {
                // This program's new-session line: the locale's short date and long time of the
                // moment the session started, without the brackets of the time zone.
                QString session;
                for (const QString& line : shown)
                    if (line.startsWith(QStringLiteral(" New session started ")) && !line.contains(QStringLiteral("PM"))) session = line;
                ASSERT_FALSE(session.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
                EXPECT_FALSE(session.contains(QStringLiteral("()"))) << session.toStdString();
                bool atTheStart = false;
                for (std::time_t t = started; t <= ended && !atTheStart; ++t) {
                    std::tm local{};
                    localtime_r(&t, &local);
                    atTheStart = session.toStdString() ==
                                 " New session started " + LocaleShortDate(locale, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                                     " @ " + LocaleLongTime(locale, local.tm_hour, local.tm_min, local.tm_sec);
                }
                EXPECT_TRUE(atTheStart) << session.toStdString();
                named.push_back(session.toStdString());
            }

            // Find: each name as the user types it.
            for (const NameInFile& name : NamesAs(kind.Ours ? TextBytes::Utf8 : TextBytes::Windows1252)) {
                const std::string typed = name.Utf8 + (kind.Ours ? " won" : " made");
                InstallPlainInputBox([&](const std::string&, const std::string&, const std::string&) { return typed; });
                w->mnuFind_Click();
                ASSERT_FALSE(w->ShownLines.isEmpty());
                EXPECT_TRUE(w->ShownLines.first().contains(QString::fromStdString(typed))) << typed;
            }
            EXPECT_TRUE(Box.Shown.empty()) << Box.Shown.front().Text;

            // The printout.
            const std::string pdf = PdfFile(Core.DataFolder, (std::string("events-") + localeName + "-" +
                                                              (kind.Older ? (kind.Ours ? "continued" : "older") : "ours")).c_str());
            fs::remove(pdf);
            PrintToPdfFile(pdf);
            Box.Answer(AnswerYes);
            w->mnuPrint_Click();
            PrintToPdfFile("");
            Box.Shown.clear();
            const QString printed = Comparable(PdfText(pdf));
            for (const std::string& line : named) EXPECT_TRUE(PrintedHolds(printed, line)) << line << "\n" << printed.toStdString();
            // The date line: the locale's day, abbreviated month and year, not the English form.
            const QDate today = QDate::currentDate();
            const QString medium = Comparable(locale.monthName(today.month(), QLocale::ShortFormat));
            EXPECT_TRUE(printed.contains(medium)) << medium.toStdString() << "\n" << printed.toStdString();
            EXPECT_TRUE(printed.contains(Comparable(locale.toString(today, QStringLiteral("yyyy")))));
            const QString english = QLocale(QLocale::English).toString(today, QStringLiteral("dd-MMM-yy"));
            EXPECT_FALSE(printed.contains(english)) << printed.toStdString();
        }
    }
    QLocale::setDefault(before);
    InstallDateTimeForms({});
}

// A log that grew past its index's reach since the window last painted it (so the window still
// counts its lines) is refused by Print from its size: the user is told why, nothing is asked,
// nothing printed, and next to nothing of the log read.
TEST_F(LogsWindows, PrintRefusesALogGrownPastItsIndexsReachFromItsSize)
{
    Logs.EventsLogOn = -1;
    ASSERT_TRUE(AppendEventsLogLine(" Roll #1:  7 (3,4)"));
    Logs.EventsLogOn = 0;
    frmEventsLog* w = OpenEventsLog();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->EventsLogLineCount, 1);
    CloseEventsLog();
    for (const std::int64_t size : {std::int64_t{INT32_MAX} + 1, (std::int64_t{1} << 32) + 1}) {
        SCOPED_TRACE(size);
        fs::resize_file(Core.EventsLogPath, static_cast<std::uintmax_t>(size));   // a sparse file
        const std::string pdf = PdfFile(Core.DataFolder, "events-too-long");
        fs::remove(pdf);
        PrintToPdfFile(pdf);
        Box.Shown.clear();
        Box.Answer(AnswerYes);
        const std::int64_t readBefore = BytesReadSoFar();
        w->mnuPrint_Click();
        EXPECT_LT(BytesReadSoFar() - readBefore, std::int64_t{1} << 20);
        PrintToPdfFile("");
        EXPECT_FALSE(fs::exists(pdf));
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Title, "Print Events Log");
        EXPECT_EQ(Box.Shown[0].Text, "The Events Log\r\r" + Core.EventsLogPath +
                                         "\r\ris too long for its index (2 GB) to be printed.\r\rStart a new log to print "
                                         "the events from then on.");
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(Core.EventsLogPath)), size);
    }
    fs::remove(Core.EventsLogPath);
}

// With a program folder that cannot be written, New keeps the log and its index in the data
// folder, beside each other, and the next line is written there.
TEST_F(LogsWindows, EventsLogNewKeepsTheLogAndItsIndexInTheDataFolder)
{
    Core.ProgramFolder = Core.DataFolder + "read-only program folder/";
    Core.EventsLogPath = Core.DataFolder + "kept.txt";
    Logs.EventsLogOn = -1;
    ASSERT_TRUE(AppendEventsLogLine("a line of the kept log"));
    frmEventsLog* w = OpenEventsLog();
    ASSERT_NE(w, nullptr);
    w->mnuNew_Click();
    EXPECT_EQ(Core.EventsLogPath, Core.DataFolder + "Events Log.txt");
    EXPECT_TRUE(fs::exists(Core.DataFolder + "kept.txt"));
    ASSERT_TRUE(AppendEventsLogLine("the first line of the new log"));
    EXPECT_TRUE(fs::exists(Core.DataFolder + "Events Log.txt"));
    EXPECT_TRUE(EventsLogIndexBelongs());
    EXPECT_EQ(EventsLogIndexFile(), Core.DataFolder + "Events Log.ref");
    EXPECT_FALSE(fs::exists(Core.ProgramFolder));
    EXPECT_TRUE(Box.Shown.empty());
}

TEST_F(LogsWindows, NewSessionDialogStartsTheSessionAsChosen)
{
    frmNew dialog;
    EXPECT_FALSE(dialog.chkRetainDiceRollFile->isEnabled());   // no dice roll file open
    EXPECT_FALSE(dialog.optRewind[0]->isEnabled());
    Snapshot(&dialog, "new-session");
    // Without preserved logs it asks first; No starts nothing.
    dialog.chkPreserveSessionsLogs->setChecked(false);
    Box.Answer(AnswerNo);
    dialog.cmdOK_Click();
    EXPECT_EQ(Box.Shown.back().Title, "New Session");
    EXPECT_EQ(dialog.result(), 0);
    dialog.chkPreserveSessionsLogs->setChecked(true);
    Game.BetAmounts[SeatSlotIndex(1, 43)] = Dollars(5);
    dialog.cmdOK_Click();
    EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(1, 43)], 0);
    frmNew cancelled;
    cancelled.cmdCancel_Click();
    EXPECT_EQ(Messages.MessageAnswer, AnswerCancel);
}

// An Events Log that cannot be written is told once, by the log, when it first fails: the
// dialog does not tell it again.
TEST_F(LogsWindows, NewSessionTellsAFailedEventsLogOnce)
{
    struct Row {
        const char* Name;
        std::string EventsLog;
    };
    const Row rows[] = {
        {"a log in a folder that is gone", Temp->Slashed() + "gone/Events Log.txt"},
        {"no log set", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ResetLogsState();
        Box.Shown.clear();
        Core.EventsLogPath = row.EventsLog;
        Logs.EventsLogOn = FlagOn;
        frmNew dialog;
        dialog.cmdOK_Click();
        ASSERT_EQ(Box.Shown.size(), 1u);
        EXPECT_EQ(Box.Shown[0].Title, "Events Log");
        EXPECT_EQ(Logs.EventsLogOn, 0);
        EXPECT_EQ(Messages.MessageAnswer, AnswerOk);
    }
}

// The range boxes: half a standard deviation above the mean of 2 and 4 is 3.5, and 2.5 is half
// of one below it, whatever locale the user's environment gives the C library.
TEST_F(LogsWindows, SessionsRangeBoxesUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    WriteLog(Sessions.SessionsLogPaths[1], {2, 4});
    frmSessions* w = OpenSessions();
    ASSERT_NE(w, nullptr);
    const struct {
        QLineEdit* Typed;
        const char* Text;
        QLineEdit* Completed;
        const char* Expected;
    } rows[] = {
        {w->txtSDCount[1], "0.5", w->txtValueCount[1], "3.5"},
        {w->txtValueCount[0], "2.5", w->txtSDCount[0], "-0.5"},
    };
    for (const auto& row : rows) {
        row.Typed->setFocus();
        row.Typed->selectAll();
        QTest::keyClicks(row.Typed, QString::fromLatin1(row.Text));
        QTest::keyClick(row.Typed, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(row.Completed->text().toStdString(), row.Expected) << row.Text;
    }
}

}  // namespace
