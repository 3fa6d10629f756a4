// The one road by which a window of the program waits for the user in an event loop of its own
// (a modal dialog's exec, a context menu's exec). What must hold whenever the program waits
// there, whichever window it is, is done here, so no window can miss it:
// - the writers registered to run before waiting (RegisterWriteBeforeWaiting in core/MessageBox.h)
//   run first, so what they hold in memory (the rolls a recorder has not yet written) is on the
//   disk however long the user takes;
// - a dialog belongs to a window of the program: one that its caller gave no owner belongs to the
//   main window (DialogOwner), so the window manager keeps it with the program's window, also
//   when it opens while no window of the program is active;
// - a dialog that blocks the program stays in sight. A window manager may minimise it whatever
//   the window asks for (openbox draws a minimise button on every dialog), or minimise it with its
//   owner, and the program would then seem frozen behind a window nobody can see: while it waits,
//   a minimised dialog is brought back at once, with its owner, raised and made active.
// - once the system ends the program (StopAskingTheUser in core/MessageBox.h) nobody waits any
//   more: a dialog or menu is not shown and answers as its Cancel or Escape does, and
//   EndEveryWait closes those that wait in the same way, the last opened first.
// The check of make test (cmake/CheckModalWaits.cmake) refuses a nested wait anywhere else.
#pragma once

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// The program's window, which owns every dialog: the main window once it exists (it names itself
// as it is made), else none.
void SetDialogOwner(QWidget* mainWindow);
QWidget* DialogOwner();

// Runs the writers, shows the dialog modally and waits for it; returns its result.
int ExecAfterWriteBeforeWaiting(QDialog& dialog);

// Runs the writers, shows the menu at the point (screen pixels) and waits for a choice; returns
// the entry chosen, or nullptr.
QAction* ExecAfterWriteBeforeWaiting(QMenu& menu, const QPoint& at);

// Closes every dialog and menu that waits on this road, as Cancel or Escape would, so that each
// caller goes on as after that answer.
void EndEveryWait();
