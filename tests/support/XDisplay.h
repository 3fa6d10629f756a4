// A display of its own for the window tests that need a real window system: what the window
// manager is told about a window (its owner, its title bar) exists only on a real display, and
// the offscreen platform of the other tests has none. Xvfb runs on a free display number
// (-displayfd) while the object lives, with a window manager (openbox) when the test needs what
// one does to windows (frames, minimising, stacking); the test executable runs again on it as a
// child, under the xcb platform, with only the tests it is given.
#pragma once

#include <string>
#include <vector>

// Whether an Xvfb program is on the PATH; whether openbox is.
bool XvfbInstalled();
bool WindowManagerInstalled();

class PrivateXDisplay {
public:
    enum class Manager { None, Openbox };
    // Starts Xvfb and waits for its display number; with Openbox, starts the window manager on it
    // and waits until it manages the screen.
    explicit PrivateXDisplay(Manager manager = Manager::None);
    ~PrivateXDisplay();   // stops them
    PrivateXDisplay(const PrivateXDisplay&) = delete;
    PrivateXDisplay& operator=(const PrivateXDisplay&) = delete;

    // Ends the X server now, as a crash of it or the end of a remote session does: every
    // client loses its connection.
    void KillServer();

    // ":N", or empty when Xvfb did not start (Error says why).
    const std::string& Name() const { return name_; }
    const std::string& Error() const { return error_; }

private:
    void StartWindowManager();

    int pid_ = -1, managerPid_ = -1;
    std::string name_, error_;
    std::string managerHome_;   // the window manager's own folder (settings, cache, ready mark)
};

struct ChildRun {
    int ExitCode = -1;     // -1 when the child did not end by itself (killed, or timed out)
    std::string Output;    // its standard output and error, interleaved
};

// The LSAN_OPTIONS entry for a child on such a display: the caller's options and the
// suppressions of what the xcb platform's libraries keep at exit (support/DisplayLeaks.supp).
std::string LeakSuppressionsOnADisplay();

// This process's environment with the given entries ("NAME=value") in place of those of the same
// name, and without the variables named in leftOut.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& given, const std::vector<std::string>& leftOut = {});
// The strings as an exec call takes them: pointers to each, then a null pointer.
std::vector<char*> ExecVector(std::vector<std::string>& strings);

// Runs this executable again with the extra environment entries ("NAME=value") and the
// arguments, and waits for it at most the given seconds.
ChildRun RunThisProgramAgain(const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
                             int seconds = 120);

// Runs this executable again on the display, under the xcb platform, with the variable `flag`
// set (the tests that run there register themselves only when it is) and the tests `filter`
// names (a gtest filter).
ChildRun RunTestsOnTheDisplay(const PrivateXDisplay& display, const std::string& flag, const std::string& filter);
