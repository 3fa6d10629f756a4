// The system ending the program: SIGTERM (a desktop's logout, a shutdown), SIGHUP (a closed
// terminal), SIGINT (Ctrl+C), a session manager's request to end (the session's logout) and the
// loss of the X connection (the window system's library then calls exit) run the exit's saves
// without waiting for anybody (game/ExitSaves: SaveAtSystemEnd).
//
// A signal's handler only writes its number into a pipe; the event loop reads it. The X
// connection's loss is noticed before the program's own yields and waits hand the window system
// its events (which would end the program there, in the middle of a roll), so that the roll in
// hand ends first; the saves then run as the library ends the program, or as the program ends
// itself the same way. From then on
// no box waits (those waiting close as their Cancel would), automatic rolling and a running
// script stop, and once the program is back in its own event loop, with no roll, compile or
// script still unwinding, the saves run and the program ends as the signal asks (the signal is
// raised again with its default action, so a shell or a session sees how it ended) or, for a
// session manager, as after Exit. A second request, or five seconds without getting back to the
// loop, saves at once from where the program stands. The saves are atomic, so every file is
// whole whatever moment the end comes at.
#pragma once

// Catches the signals, the session manager's request and the end through exit(); called once,
// after the application object is made and before start-up.
void InstallSystemEnd();

// Start-up has ended and the program's event loop begins: from here an end saves the game. An
// end the system asked for during start-up happens now.
void BeginProgramLoop();

// True when the X connection is lost: the window system's library has found it, or the X
// server has closed the socket (seen there before the library's reader thread finds it). The
// first time, the end begins (as for a signal) and, the saves made, ends the program as the
// library would (exit status 1). The program's yields and waits ask before each event pass
// they hand the window system; one that comes in the middle of a pass still ends the program
// there, and then a roll whose dice are in the air is left out of the game saved, as it is not
// yet in the files.
bool EndIfTheWindowSystemIsLost();
