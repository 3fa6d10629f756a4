#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "game/Sessions.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "logs/SessionsLog.h"
#include "logs/SessionsState.h"
#include "platform/FileLock.h"
#include "platform/Platform.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"

namespace {

class NewSessionHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        Core.DataFolder = Core.ProgramFolder = Temp.Slashed();
        Core.EventsLogPath = Temp.Slashed() + "Events Log.txt";
        Logs.EventsLogOn = FlagOn;
        Dice.ReseedNewSessions = 0;
    }
    void TearDown() override
    {
        InstallDateTimeForms({});
        ResetAllState();
    }
    // The first line of the log: the new session's line of a fresh log.
    std::string FirstLine() const
    {
        std::ifstream in(Core.EventsLogPath, std::ios::binary);
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    TempFolder Temp{"new-session"};
    ScriptedMessageBox Box;
};

// The date and time of the new-session line are the system's short date and long time: the US
// form ("12/27/2026 @ 10:11:38 PM") until the program installs the locale's forms, which are
// then written as they stand, for the date and time of now.
TEST_F(NewSessionHeader, TheDateAndTimeAreInTheSystemsForms)
{
    StartNewSession(-1, 0, -1, 2);
    EXPECT_TRUE(std::regex_match(FirstLine(), std::regex(R"( New session started \d{1,2}/\d{1,2}/\d{4} @ \d{1,2}:\d{2}:\d{2} [AP]M)")))
        << FirstLine();
    EXPECT_EQ(ShortDateText(2026, 12, 27) + " @ " + LongTimeText(22, 11, 38), "12/27/2026 @ 10:11:38 PM");

    std::remove(Core.EventsLogPath.c_str());
    std::tm asked{};
    InstallDateTimeForms({[&](int year, int month, int day) {
                              asked.tm_year = year, asked.tm_mon = month, asked.tm_mday = day;
                              return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
                          },
                          [&](int hour, int minute, int second) {
                              asked.tm_hour = hour, asked.tm_min = minute, asked.tm_sec = second;
                              return std::to_string(hour) + "h" + std::to_string(minute) + "m" + std::to_string(second);
                          },
                          nullptr});
    const std::time_t before = std::time(nullptr);
    StartNewSession(-1, 0, -1, 2);
    const std::time_t after = std::time(nullptr);
    std::ostringstream expected;
    expected << " New session started " << asked.tm_mday << "." << asked.tm_mon << "." << asked.tm_year << " @ "
             << asked.tm_hour << "h" << asked.tm_min << "m" << asked.tm_sec;
    EXPECT_EQ(FirstLine(), expected.str());
    asked.tm_year -= 1900;
    asked.tm_mon -= 1;
    asked.tm_isdst = -1;
    const std::time_t written = std::mktime(&asked);
    EXPECT_GE(written, before);
    EXPECT_LE(written, after);
}

// A player's Sessions Log that another copy of the program holds when the session ends is told
// to the user, once, as in use; the log is left as it was and the new session still starts.
TEST(NewSessionLogs, ASessionsLogInUseByAnotherCopyIsToldAndLeftAlone)
{
    ResetAllState();
    const TempFolder temp("new-session-logs");
    Core.DataFolder = temp.Slashed();
    ScriptedMessageBox box;
    Game.PlayerNames[3] = "Cy";
    Sessions.SessionsLogPaths[3] = temp.Slashed() + "cy.slg";
    temp.Touch("cy.slg", "");
    Game.RollEventCounts[SeatPeriodIndex(0, 2)] = 2;
    Game.BetAmounts[SeatSlotIndex(3, 43)] = Dollars(5);
    FileLock otherCopy;
    std::string error;
    ASSERT_EQ(LockFile(otherCopy, Sessions.SessionsLogPaths[3], false, error), FileLockResult::Locked);
    SetSessionsLogLockWait(50);
    const std::vector<std::string> failures = StartNewSession(-1, 0, -1, 2);
    SetSessionsLogLockWait(SessionsLogLockWaitMs);
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(box.Shown.size(), 1u);
    EXPECT_NE(box.Shown[0].Text.find("Cy's session could not be written"), std::string::npos);
    EXPECT_NE(box.Shown[0].Text.find("in use by another copy of Kolvarin"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(Sessions.SessionsLogPaths[3]), 0u);
    EXPECT_EQ(Game.BetAmounts[SeatSlotIndex(3, 43)], 0);
    ResetAllState();
}

}  // namespace
