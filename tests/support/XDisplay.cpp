/*
 * Runs child processes for tests on a real display: an X server, a window manager on it if wanted,
 * and this executable again as their client. The server writes its display number to a pipe, and
 * the number becomes the name that the window manager and the test child get as DISPLAY. Argument
 * and environment strings are built before a fork and must outlive the pointer lists made from
 * them. Waits have a deadline, after which the child is stopped and reaped, or left to the
 * destructor. A failure to start the display leaves its name empty and a reason in the error text.
 */
#include "support/XDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace {

// Takes the first regular file with execute permission, or returns an empty string. The file type
// is checked too, because access with X_OK also succeeds for a folder.
std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The end itself counts as a start, so an empty last entry is looked at: for "/usr/bin:" the
    // second round starts at 9, the length, and searches ".", as an empty PATH entry means the
    // current folder.
    while (start <= folders.size()) {
        const std::size_t end = folders.find(':', start);
        const std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// Reads what the descriptor gives until it closes or the deadline passes; false on the deadline.
bool ReadUntilClosed(int fd, std::string& into, std::chrono::steady_clock::time_point deadline, bool lineOnly)
{
    char buffer[4096];
    for (;;) {
        // Looked at before the clock, so a line that has arrived counts even when the deadline has
        // just passed.
        if (lineOnly && into.find('\n') != std::string::npos) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file and a read error both count as closed, so with lineOnly the text may still
        // lack its newline and the caller has to check it.
        if (n <= 0) return true;
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

// Asks with SIGTERM, looks 50 times at 20 ms intervals (about a second), then kills. Both ways
// reap the child, so no zombie stays.
void Stop(int pid)
{
    // The members start at -1, and kill(-1) would signal every process this user may signal; 0
    // would mean the whole process group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

bool XvfbInstalled() { return !FindOnPath("Xvfb").empty(); }
bool WindowManagerInstalled() { return !FindOnPath("openbox").empty(); }

PrivateXDisplay::PrivateXDisplay(Manager manager)
{
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        error_ = "Xvfb is not on the PATH";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // Everything the child needs is made before the fork.
    std::vector<std::string> args = {xvfb, "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"};
    std::vector<char*> argv = ExecVector(args);
    const int pid = fork();
    if (pid == 0) {
        // The write end stays open through the exec, because Xvfb writes its display number to
        // that descriptor.
        close(fds[0]);
        const int quiet = open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            dup2(quiet, 0);
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execv(argv[0], argv.data());
        // Leaves without the parent's exit handlers and without flushing its copied output buffers
        // a second time.
        _exit(127);
    }
    // With the parent's copy open, an Xvfb that died early would not show as end of file, and the
    // read below would wait its full 30 seconds.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        error_ = std::string("no fork: ") + std::strerror(errno);
        return;
    }
    pid_ = pid;
    std::string number;
    const bool told = ReadUntilClosed(fds[0], number, std::chrono::steady_clock::now() + std::chrono::seconds(30), true);
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (!told || number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        error_ = "Xvfb did not report a display number (" + number + ")";
        Stop(pid_);
        pid_ = -1;
        return;
    }
    // Set before the window manager starts, which takes its DISPLAY from it.
    name_ = ":" + number;
    if (manager == Manager::Openbox) StartWindowManager();
}

void PrivateXDisplay::StartWindowManager()
{
    const std::string openbox = FindOnPath("openbox");
    std::string folder = (std::filesystem::temp_directory_path() / "kolvarin-wm-XXXXXX").string();
    // mkdtemp writes the final name over the X's in the string itself, so folder holds the real
    // path afterwards.
    if (openbox.empty() || mkdtemp(folder.data()) == nullptr) {
        error_ = openbox.empty() ? "openbox is not on the PATH" : std::string("no folder for openbox: ") + std::strerror(errno);
        // An empty name marks the display as unusable; the server still runs until the destructor
        // stops it.
        name_.clear();
        return;
    }
    managerHome_ = folder;
    const std::string ready = folder + "/ready";
    // Its own settings and cache folders (so no user's settings count), and a mark it leaves
    // once it manages the screen.
    std::vector<std::string> args = {openbox, "--sm-disable", "--startup", "touch '" + ready + "'"};
    std::vector<std::string> env = {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + folder + "/config",
                                    "XDG_CACHE_HOME=" + folder + "/cache", "XDG_DATA_HOME=" + folder + "/data"};
    // Inherited entries of the four names are dropped, since a second DISPLAY in the list could be
    // the one a program finds.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "XDG_CONFIG_HOME" && name != "XDG_CACHE_HOME" && name != "XDG_DATA_HOME")
            env.push_back(entry);
    }
    std::vector<char*> argv = ExecVector(args);
    std::vector<char*> envp = ExecVector(env);
    const int pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        if (quiet >= 0) {
            dup2(quiet, 0);
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) {
        error_ = std::string("no fork: ") + std::strerror(errno);
        name_.clear();
        return;
    }
    managerPid_ = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for the mark file, looking every 20 ms whether openbox has ended instead.
    while (access(ready.c_str(), F_OK) != 0) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            // The wait above has reaped it, so the destructor must not signal this number, which
            // may belong to another process by then.
            managerPid_ = -1;
            error_ = "openbox ended before it managed the screen";
            name_.clear();
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "openbox did not manage the screen within 30 seconds";
            name_.clear();
            return;
        }
        usleep(20000);
    }
}

// SIGKILL gives the server no chance to say goodbye to its clients. The reset to -1 makes a second
// call and the destructor's Stop do nothing; the window manager's process is still the
// destructor's to reap.
void PrivateXDisplay::KillServer()
{
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

PrivateXDisplay::~PrivateXDisplay()
{
    // The manager is a client of the server, so it goes first and can end in good order; its
    // folder is removed once it no longer writes there.
    Stop(managerPid_);
    Stop(pid_);
    if (!managerHome_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(managerHome_, ec);
    }
}

std::string LeakSuppressionsOnADisplay()
{
    const char* given = std::getenv("LSAN_OPTIONS");
    // The caller's options stay in front, joined by a colon: "verbosity=1" gives
    // LSAN_OPTIONS=verbosity=1:suppressions="...".
    std::string options = given != nullptr && *given != '\0' ? std::string(given) + ":" : std::string();
    return "LSAN_OPTIONS=" + options + "suppressions=\"" KOLVARIN_TESTS_DIR "/support/DisplayLeaks.supp\"";
}

// The pointers lead into the given strings, which must stay alive and unchanged until the exec.
std::vector<char*> ExecVector(std::vector<std::string>& strings)
{
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& given, const std::vector<std::string>& leftOut)
{
    std::vector<std::string> env = given;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Compares names up to the '=', so an entry may be "NAME=value" or, as in leftOut, the
        // bare name.
        const auto named = [&](const std::string& other) { return other.substr(0, other.find('=')) == name; };
        if (std::none_of(given.begin(), given.end(), named) && std::none_of(leftOut.begin(), leftOut.end(), named))
            env.push_back(entry);
    }
    return env;
}

ChildRun RunThisProgramAgain(const std::vector<std::string>& environment, const std::vector<std::string>& arguments, int seconds)
{
    ChildRun run;
    char self[4096];
    // readlink adds no terminating null, hence the byte kept free for it.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        run.Output = "this program's path is unknown";
        return run;
    }
    self[length] = '\0';
    std::vector<std::string> env = EnvironmentWith(environment);
    std::vector<std::string> args = {self};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = ExecVector(args);
    std::vector<char*> envp = ExecVector(env);
    int fds[2];
    if (pipe(fds) != 0) {
        run.Output = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    const int pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Output and error share one pipe, which keeps them in the order written.
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        run.Output = std::string("no fork: ") + std::strerror(errno);
        return run;
    }
    // Reads before waiting for the exit: a child with more output than the pipe holds would
    // otherwise block and not end.
    const bool ended = ReadUntilClosed(fds[0], run.Output, std::chrono::steady_clock::now() + std::chrono::seconds(seconds), false);
    close(fds[0]);
    if (!ended) {
        run.Output += "\n(the child did not end within " + std::to_string(seconds) + " seconds and was stopped)";
        Stop(pid);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal keeps the -1; one whose exec failed reports 127.
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    return run;
}

// Needs a display that started, so the caller checks its name first.
ChildRun RunTestsOnTheDisplay(const PrivateXDisplay& display, const std::string& flag, const std::string& filter)
{
    return RunThisProgramAgain({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.Name(), flag + "=1", LeakSuppressionsOnADisplay()},
                               {"--gtest_filter=" + filter});
}
