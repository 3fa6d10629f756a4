// Hooks the seats' windows into the main window: the players' status panels (in place of
// the plain picStatus placeholders) and the Table palette's calls back. What the seat
// operations draw and ask, and the Players menu, are the main window's own.
#pragma once

class frmCrapTable;

// Once, when the main window has been created.
void InstallSeatWindows(frmCrapTable* main);

