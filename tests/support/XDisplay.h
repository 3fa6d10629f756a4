// A display of its own for the window tests that need a real window system: what the window
// manager is told about a window (its owner, its title bar) exists only on a real display, and
// the offscreen platform of the other tests has none. Xvfb runs on a free display number
// (-displayfd) while the object lives; the test executable runs again on it as a child, under
// the xcb platform, with only the tests it is given.
#pragma once

#include <string>
#include <vector>

// Whether an Xvfb program is on the PATH.
bool XvfbInstalled();

class PrivateXDisplay {
public:
    PrivateXDisplay();    // starts Xvfb and waits for its display number
    ~PrivateXDisplay();   // stops it
    PrivateXDisplay(const PrivateXDisplay&) = delete;
    PrivateXDisplay& operator=(const PrivateXDisplay&) = delete;

    // ":N", or empty when Xvfb did not start (Error says why).
    const std::string& Name() const { return name_; }
    const std::string& Error() const { return error_; }

private:
    int pid_ = -1;
    std::string name_, error_;
};

struct ChildRun {
    int ExitCode = -1;     // -1 when the child did not end by itself (killed, or timed out)
    std::string Output;    // its standard output and error, interleaved
};

// The LSAN_OPTIONS entry for a child on such a display: the caller's options and the
// suppressions of what the xcb platform's libraries keep at exit (support/DisplayLeaks.supp).
std::string LeakSuppressionsOnADisplay();

// Runs this executable again with the extra environment entries ("NAME=value") and the
// arguments, and waits for it at most the given seconds.
ChildRun RunThisProgramAgain(const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
                             int seconds = 120);
