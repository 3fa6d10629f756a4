// The end and start of a session: each seated player's session closed into his Sessions Log
// (logs/SessionsLog holds the file itself), the statistics rolled over, the bets, bankrolls,
// graph, Events Log and dice roll file made ready for the next session.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "logs/SessionsLog.h"

// The 32 figures of the seat's ending session.
SessionRecord BuildSessionRecord(SeatIndex seat);

// Ends the seat's session in its Sessions Log (the default log of the player when none is
// named yet). Nothing when the table has no roll in the session. False, with LastErrorText
// set, when the log could not be read or written; it is then unchanged.
bool WriteSessionRecord(SeatIndex seat);

// WriteSessionRecord for a session that ends now (a new session, a cash-out). A failure is
// told to the user, naming the player and the log (in Hyper-Drive it is the run's stop
// reason); false then.
bool CloseSessionIntoLog(SeatIndex seat);

// Ends the session for every seated player and starts the next. preserveStats and
// preserveCheckStacks non-zero keep them; preserveSessionsLogs -1 keeps the logs;
// diceRollMode 0 closes the dice roll file, 1 rewinds it for playback, 2 leaves it. A file
// that cannot be written or deleted does not stop it: every seat is still reset, and the
// failures come back, one text each, for the caller to report.
std::vector<std::string> StartNewSession(std::int32_t preserveStats, std::int32_t preserveCheckStacks,
                                         std::int32_t preserveSessionsLogs, std::int32_t diceRollMode);
