// The key-in box's arrow keys: the spot the box moves to from each bet, by the key and by
// the current player's seat, laid out as the table looks from that seat. The navigation
// memory (the number row left sideways, the spot left down into the Come area, the rail
// spot left) lives in Core.KeyInReturnRow, Core.KeyInReturnSpot and
// TableInput.KeyInReturnRailSpot.
#pragma once

#include <cstdint>

#include "core/Types.h"

enum class Arrow { Left, Up, Right, Down };

// The arrow as it moves on the screen with the table turned by `rotation` degrees.
Arrow ArrowForRotation(Arrow pressed, std::int32_t rotation);

// The tag the box moves to from `tag` (a Buy spot counts as its Place spot), updating the
// navigation memory; the tag itself when the box stays. Never a slot 92..99 or 0.
std::int32_t NextKeyInSpot(std::int32_t tag, Arrow arrow, SeatIndex seat);

// Re-aims a tag by the seat's bets before the box is placed: Place to Buy when a Buy bet is
// there, an empty Buy back to Place, Midway to Big 8 where Midway is not on the table.
std::int32_t AimKeyInTag(std::int32_t tag, SeatIndex seat);
