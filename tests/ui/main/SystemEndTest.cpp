// The system ending the program: the real program, started on an X display of its own with a
// player seated, the Events Log on and the recorder recording, plays a few rolls and is then
// ended as a desktop ends it (a logout's or a shutdown's SIGTERM, a closed terminal's SIGHUP,
// Ctrl+C's SIGINT, the X server gone), at the table, during Auto-Roll or Hyper-Drive, or while a
// question waits. Each time the game, the hot keys, the roll file and the Events Log it leaves
// agree with the run: nothing it played is lost, no roll is counted twice. The X server gone in
// the middle of Auto-Roll's rolls may end the program wherever a roll stands (the window
// system's library ends it from inside an event pass): what it leaves agrees all the same.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "autoplay/DicePad.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "game/GameFile.h"
#include "game/GameFileFormat.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "logs/EventsLog.h"
#include "support/TempFolder.h"
#include "support/XDisplay.h"
#include "ui/WindowSystemView.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr std::uint32_t KeyEscape = 0xff1b;   // the keysym

bool WaitUntil(const std::function<bool()>& done, int seconds = 20)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::uintmax_t SizeOf(const fs::path& path)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// Waits until the file has not grown for two seconds.
void WaitForRest(const fs::path& path)
{
    std::uintmax_t size = SizeOf(path);
    auto since = Clock::now();
    while (Clock::now() - since < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (SizeOf(path) != size) {
            size = SizeOf(path);
            since = Clock::now();
        }
    }
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program, started with its own home and data folder on the display.
class Program {
public:
    Program(const std::string& display, const fs::path& home, const fs::path& output)
    {
        // No session manager of the desktop the test runs in: the program is its own.
        std::vector<std::string> env = EnvironmentWith({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "HOME=" + home.string(),
                                                        "XDG_DATA_HOME=" + (home / "data").string(),
                                                        "XDG_CONFIG_HOME=" + (home / "config").string(),
                                                        "XDG_RUNTIME_DIR=" + (home / "runtime").string(), "LANG=C", "LC_ALL=C",
                                                        LeakSuppressionsOnADisplay()},
                                                       {"SESSION_MANAGER"});
        std::vector<std::string> args = {KOLVARIN_PROGRAM_DIR "/kolvarin"};
        std::vector<char*> argv = ExecVector(args);
        std::vector<char*> envp = ExecVector(env);
        const std::string out = output.string();
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            setpgid(0, 0);   // its own group, as a program started from a desktop
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Program()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Signal(int number) const { kill(pid_, number); }
    // Waits for the end; false when it did not come within the seconds.
    bool WaitForEnd(int seconds)
    {
        return WaitUntil(
            [this] {
                if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
                return ended_;
            },
            seconds);
    }
    bool Running() { return !ended_ && waitpid(pid_, &status_, WNOHANG) == 0; }
    int Status() const { return status_; }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

enum class Activity {
    AtTheTable,         // the rolls played, nothing running
    AutoRoll,           // Auto-Roll with a quarter of a second between rolls
    AutoRollNoDelay,    // Auto-Roll from one roll straight to the next: mostly dice in the air
    AutoRollWaits,      // Auto-Roll's first roll on disk, its minute's delay begun
    HyperDrive,
    QuestionWaits,      // the close box asked; the exit's session question waits
};

enum class Ending { Signal, SignalTwice, DisplayGone };

struct Case {
    const char* Name;
    Ending How;
    int Number;         // the signal
    Activity During;
};

constexpr std::int32_t RollsAtTheStart = 3;

class SystemEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        ResetAllState();
    }
    void TearDown() override { ResetAllState(); }

    // The game the program starts with: Ann seated with a line bet made again after every
    // decision, the Events Log on, the recorder recording into rolls.rol, and the dice pad
    // open with its Auto-Roll / Hyper-Drive button alone at its top.
    static void WriteStartingGame(const fs::path& data, std::int32_t throttle, Money autoRollDelay)
    {
        fs::create_directories(data);
        ResetAllState();
        Core.DataFolder = data.string() + "/";
        Game.PlayerNames[1] = "Ann";
        ResetSeat(1);
        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
        Game.CurrentPlayer = Game.Shooter = 1;
        Dice.OriginalShooter = 1;
        Game.BetAmounts[SeatSlotIndex(1, 46)] = Dollars(5);
        Game.CurrentBetsTotal[1] = Dollars(5);
        AutoPlay.WinningBetRule[1] = 2;
        AutoPlay.LosingBetRule[1] = 2;
        std::ofstream(data / "Events Log.txt").close();
        std::ofstream(data / "rolls.rol").close();
        Core.EventsLogPath = Core.DataFolder + "Events Log.txt";
        Logs.EventsLogOn = Logs.RecordRolls = Logs.RecordBankrollChanges = FlagOn;
        DiceFiles.DiceRollFilePath = Core.DataFolder + "rolls.rol";
        DiceFiles.DiceRollFileMode = RecorderRecord;
        DiceFiles.DiceRollFileNextRoll = 1;
        Dice.Throttle = throttle;
        Dice.AutoRollDelay = autoRollDelay;
        DicePadParts parts;
        parts.Layout = PadBox;
        parts.HyperDriveButton = true;
        AutoPlay.DicePadOptions = DicePadOptionsOf(parts);
        AutoPlay.DicePadWindowOpen = FlagOn;
        std::string path = Core.DataFolder + "default.crp";
        ASSERT_TRUE(SaveGame(path));
        ResetAllState();
    }

    // What the program left, read back: the game's roll count and recorder position, the
    // roll file, and the Events Log's roll lines and index.
    static void CheckWhatWasLeft(const fs::path& data)
    {
        ASSERT_TRUE(fs::is_regular_file(data / "default.crp")) << "default.crp was not written";
        EXPECT_TRUE(fs::is_regular_file(data / "HotKeys.dta")) << "HotKeys.dta was not written";
        const std::string bytes = Read(data / "default.crp");
        ResetAllState();
        GameFileImage image;
        CaptureGameImage(image);
        std::string error;
        ASSERT_TRUE(DecodeGameFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, image, error)) << error;
        const std::int32_t rolls = image.RollEventCounts[SeatPeriodIndex(0, 2)];
        EXPECT_GE(rolls, RollsAtTheStart) << "the game does not hold the rolls of the run";
        EXPECT_EQ(SizeOf(data / "rolls.rol"), static_cast<std::uintmax_t>(rolls)) << "the roll file against the game";
        EXPECT_EQ(image.DiceRollFileNextRoll, rolls + 1) << "the recorder's position";
        // One roll line for each roll, numbered 1, 2, ... with none twice, the last the game's.
        const std::string text = Read(data / "Events Log.txt");
        std::istringstream log(text);
        std::int32_t lines = 0, expected = 1;
        for (std::string line; std::getline(log, line);) {
            ++lines;
            if (line.rfind(" Roll #", 0) != 0) continue;
            EXPECT_EQ(std::stoi(line.substr(7)), expected) << line;
            ++expected;
        }
        EXPECT_EQ(expected - 1, rolls) << "the Events Log's rolls against the game";
        EXPECT_EQ(SizeOf(data / "Events Log.ref"), static_cast<std::uintmax_t>(lines) * 4) << "the Events Log's index";
        // Ann's bankroll as the log last gave it.
        std::size_t at = std::string::npos;
        for (const char* change : {"increased to $", "decreased to $"}) {
            const std::size_t found = text.rfind(change);
            if (found != std::string::npos && (at == std::string::npos || found > at)) at = found + 14;
        }
        if (at != std::string::npos) {
            EXPECT_EQ(text.substr(at, text.find(' ', at) - at), MoneyText(image.Bankroll[SeatPeriodIndex(1, 0)])) << "the bankroll";
        }
    }
};

TEST_F(SystemEnd, EveryWayTheSystemEndsTheProgramKeepsTheRun)
{
    const Case cases[] = {
        {"SIGTERM (a logout, a shutdown) at the table", Ending::Signal, SIGTERM, Activity::AtTheTable},
        {"SIGHUP (a closed terminal) during Hyper-Drive", Ending::Signal, SIGHUP, Activity::HyperDrive},
        {"SIGINT (Ctrl+C) while the exit's question waits", Ending::Signal, SIGINT, Activity::QuestionWaits},
        {"SIGTERM twice during Auto-Roll", Ending::SignalTwice, SIGTERM, Activity::AutoRoll},
        {"the X server gone while Auto-Roll waits out its delay", Ending::DisplayGone, 0, Activity::AutoRollWaits},
        {"the X server gone in the middle of Auto-Roll's rolls", Ending::DisplayGone, 0, Activity::AutoRollNoDelay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // This case's own failures, whatever the cases before it gave.
        const auto failures = [] {
            const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
            int failed = 0;
            for (int i = 0; i < result.total_part_count(); ++i) failed += result.GetTestPartResult(i).failed() ? 1 : 0;
            return failed;
        };
        const int failuresBefore = failures();
        TempFolder temp("system-end");
        const fs::path home = temp.Path();
        const fs::path data = home / "data" / "kolvarin";
        fs::create_directories(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        const Money delay = c.During == Activity::AutoRollWaits     ? Dollars(60)
                            : c.During == Activity::AutoRollNoDelay ? 0
                                                                    : MoneyScale / 4;
        WriteStartingGame(data, c.During == Activity::HyperDrive ? 0 : 12, delay);
        if (HasFatalFailure()) return;

        PrivateXDisplay display;
        ASSERT_FALSE(display.Name().empty()) << display.Error();
        WindowSystemView screen(display.Name());
        ASSERT_TRUE(screen.Connected());
        Program program(display.Name(), home, home / "output.txt");
        const auto output = [&] { return "the program said:\n" + Read(home / "output.txt"); };

        // The opening screen, then a few rolls by right presses on the table.
        xcb_window_t about = 0;
        ASSERT_TRUE(WaitUntil([&] { return (about = screen.FindWindow("About Kolvarin")) != 0; })) << output();
        screen.TypeKey(about, KeyEscape);
        ASSERT_TRUE(WaitUntil([&] { return screen.FindWindow("About Kolvarin") == 0; })) << output();
        const xcb_window_t table = screen.FindWindow("Kolvarin");
        ASSERT_NE(table, 0u);
        const auto [width, height] = screen.Size(table);
        for (std::int32_t roll = 1; roll <= RollsAtTheStart; ++roll) {
            // A press that comes while the opening screen still holds the input is pressed again.
            const auto rolled = [&] { return SizeOf(data / "rolls.rol") >= static_cast<std::uintmax_t>(roll); };
            for (int press = 0; press < 10 && !rolled(); ++press) {
                screen.Click(table, 3, width / 2, height / 2);
                WaitUntil(rolled, 2);
            }
            ASSERT_TRUE(rolled()) << output();
        }

        switch (c.During) {
        case Activity::AtTheTable: break;
        case Activity::AutoRoll:
        case Activity::AutoRollNoDelay:
        case Activity::AutoRollWaits:
        case Activity::HyperDrive: {
            const xcb_window_t pad = screen.FindWindow("Dice Rolls");
            ASSERT_NE(pad, 0u) << output();
            // The last roll's dice are in the file before it has ended, and a start asked for
            // during a roll is ignored: the button is pressed once the rolls have come to rest.
            WaitForRest(data / "rolls.rol");
            const std::uintmax_t before = SizeOf(data / "rolls.rol");
            screen.Click(pad, 1, screen.Size(pad).first / 2, 3);
            const std::uintmax_t rolls = c.During == Activity::AutoRollWaits ? 1 : 3;
            ASSERT_TRUE(WaitUntil([&] { return SizeOf(data / "rolls.rol") >= before + rolls; }, 30)) << output();
            if (c.During == Activity::AutoRollWaits) {
                // The delay writes the roll's Events Log lines before it waits a minute.
                WaitForRest(data / "Events Log.txt");
                ASSERT_EQ(SizeOf(data / "rolls.rol"), before + 1) << output();
            }
            break;
        }
        case Activity::QuestionWaits:
            screen.AskToClose(table);
            ASSERT_TRUE(WaitUntil([&] { return screen.FindWindow("Save Session") != 0; })) << output();
            break;
        }

        switch (c.How) {
        case Ending::Signal: program.Signal(c.Number); break;
        case Ending::SignalTwice:
            program.Signal(c.Number);
            program.Signal(c.Number);
            break;
        case Ending::DisplayGone: display.KillServer(); break;
        }
        ASSERT_TRUE(program.WaitForEnd(30)) << "the program did not end; " << output();
        if (c.How != Ending::DisplayGone) {
            // Ended as the signal asks, for whoever started it (a shell, a session).
            EXPECT_TRUE(WIFSIGNALED(program.Status()) && WTERMSIG(program.Status()) == c.Number) << output();
        } else {
            // Ended as the window system's library ends a program that lost its display.
            EXPECT_TRUE(WIFEXITED(program.Status()) && WEXITSTATUS(program.Status()) == 1) << output();
        }
        // Nothing went wrong on the way (the sanitizer build's reports).
        const std::string said = Read(home / "output.txt");
        for (const char* report : {"Sanitizer", "runtime error:"}) EXPECT_EQ(said.find(report), std::string::npos) << output();
        CheckWhatWasLeft(data);
        if (failures() > failuresBefore) ADD_FAILURE() << output();
    }
}

} // namespace
