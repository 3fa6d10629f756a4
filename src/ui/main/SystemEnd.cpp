#include "ui/main/SystemEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/ExitSaves.h"
#include "ui/ModalWait.h"
#include "ui/main/frmCrapTable.h"

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr qint64 UnwindMilliseconds = 5000;

struct SystemEndState {
    bool StartupFinished = false;
    bool Requested = false;
    bool Done = false;
    bool Again = false;           // asked a second time
    bool WindowSystemLost = false;
    int Signal = 0;               // the signal to end by; 0 for the session manager's request
    QElapsedTimer Since;          // from the first request
    QTimer* Poll = nullptr;       // looks whether the program is back in its loop
};
SystemEndState End;

// The pipe from the signal handler to the event loop.
int Wake[2] = {-1, -1};

extern "C" void CatchEndSignal(int number)
{
    // Async-signal-safe: one byte into the pipe, errno kept.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = ::write(Wake[1], &byte, 1);
    (void)written;
    errno = saved;
}

// The saves, and the end itself.
void EndNow()
{
    if (End.Done) return;
    End.Done = true;
    if (End.Poll != nullptr) End.Poll->stop();
    // A signal, or the X connection's loss, lets nothing of the program run after the saves.
    const bool nothingAfter = End.Signal != 0 || End.WindowSystemLost;
    if (End.StartupFinished && !ExitSaved()) {
        if (nothingAfter) SaveAtSystemEndWhereItStands();
        else SaveAtSystemEnd();
    }
    if (End.Signal != 0) {
        ::signal(End.Signal, SIG_DFL);
        ::raise(End.Signal);
    }
    // No window to close without a display: the end the window system's library makes.
    if (End.WindowSystemLost) std::exit(1);
    if (MainTableWindowExists()) MainTableWindow()->CloseAfterSystemEnd();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Ends once the program is back in its own event loop with nothing unwinding, or when it has
// not come back in time.
void EndWhenUnwound()
{
    if (End.Done || !End.Requested) return;
    const bool settled = End.StartupFinished && !frmCrapTable::Busy();
    const bool unwound = settled && (End.Again || QThread::currentThread()->loopLevel() <= 1);
    if (unwound || End.Since.elapsed() >= UnwindMilliseconds) EndNow();
}

void RequestEnd(int signal)
{
    if (End.Done) return;
    if (signal != 0) End.Signal = signal;
    if (End.Requested) {
        // Asked again: the program saves once the roll in hand is settled, wherever it waits.
        End.Again = true;
        EndWhenUnwound();
        return;
    }
    End.Requested = true;
    End.Since.start();
    ::signal(SIGPIPE, SIG_IGN);   // a closed terminal or pipe on the error output ends nothing
    StopAskingTheUser();
    if (Game.AutoRollActive != 0) StopAutomaticRolling();
    Game.AutoBettingRunning = 0;
    EndEveryWait();
    End.Poll = new QTimer(qApp);
    End.Poll->setInterval(20);
    QObject::connect(End.Poll, &QTimer::timeout, [] { EndWhenUnwound(); });
    End.Poll->start();
    EndWhenUnwound();
}

// exit() called by the window system's library (the X connection lost), or any other road
// that ends the program without its exit sequence: the saves run here, where it stands.
void SaveAtAnExit()
{
    if (End.Done || !End.StartupFinished || ExitSaved()) return;
    End.Done = true;
    SaveAtSystemEndWhereItStands();
}

// The X server has closed its end of the connection, as the socket itself tells at once: the
// window system's library learns it only when its reader thread next runs, which a loaded
// machine can put off past the next event pass. One poll that does not wait; readable with
// nothing to read (a peek that finds the end) is a closed connection too.
bool ServerClosedTheConnection(int socket)
{
    if (socket < 0) return false;
    pollfd look{socket, POLLIN | POLLRDHUP, 0};
    if (::poll(&look, 1, 0) <= 0) return false;
    if ((look.revents & (POLLHUP | POLLERR | POLLNVAL | POLLRDHUP)) != 0) return true;
    if ((look.revents & POLLIN) == 0) return false;
    char byte = 0;
    return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

} // namespace

void InstallSystemEnd()
{
    if (::pipe2(Wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(Wake[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            unsigned char bytes[16];
            ssize_t n = 0;
            while ((n = ::read(Wake[0], bytes, sizeof bytes)) > 0)
                for (ssize_t i = 0; i < n; ++i) RequestEnd(bytes[i]);
        });
        struct sigaction action {};
        action.sa_handler = CatchEndSignal;
        sigemptyset(&action.sa_mask);
        for (int number : EndSignals) sigaddset(&action.sa_mask, number);
        action.sa_flags = SA_RESTART;
        for (int number : EndSignals) ::sigaction(number, &action, nullptr);
    }
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager&) { RequestEnd(0); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { SaveAtAnExit(); });
}

void BeginProgramLoop()
{
    End.StartupFinished = true;
    std::atexit(SaveAtAnExit);
    EndWhenUnwound();
}

bool EndIfTheWindowSystemIsLost()
{
    static bool lost = false;
    if (lost) return true;
    static xcb_connection_t* const connection = [] {
        const auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 != nullptr ? x11->connection() : nullptr;
    }();
    if (connection == nullptr) return false;
    if (xcb_connection_has_error(connection) == 0 && !ServerClosedTheConnection(xcb_get_file_descriptor(connection)))
        return false;
    lost = true;
    End.WindowSystemLost = true;
    RequestEnd(0);
    return true;
}
