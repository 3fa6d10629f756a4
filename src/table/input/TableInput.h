// The table's input decisions: what a pointer position, a press, a key or an arrow in the
// key-in box means, worked out from the game state alone. The main window (ui/main) feeds
// them its events and carries the answers out; nothing here draws or asks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

// Modifier bits as the table's handlers see them; every test compares the whole value, so
// Shift+Ctrl (3) counts as no modifier at all.
enum : std::int32_t { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// PendingTableAction: what the next left or middle press on the table does.
enum : std::int32_t {
    ActionNone = 0, ActionCallOn = 1, ActionCallOff = 2, ActionBuy = 3, ActionRemove = 4,
    ActionMoveSeatBase = 10,   // 10 + seat: move that seat's player
};

// SelectedCheck tools beyond the rack checks (1..5) and rail tags (7..10).
inline constexpr std::int32_t ToolBuy = 990, ToolOff = 991, ToolOn = 992;

struct TableInputState {
    HotspotCode HotspotUnderPointer = 0;    // the code under the pointer, adjusted
    Money AmountLabelCode = 0;              // the code the hover box was last computed for
    std::int32_t TableDragStartX = 0;       // a table drag's start; both 0: none
    std::int32_t TableDragStartY = 0;
    bool TableDragging = false;             // a drag from pixel (0, 0) is a drag too
    bool BetDragging = false;               // an Alt-drag carries Rules.DraggedBetAmount
    std::int32_t EnterBetTag = 43;          // the key-in box's slot (its Tag)
    std::int32_t KeyInReturnRailSpot = 0;   // the rail slot the box last left by an arrow
};

extern TableInputState TableInput;
void ResetTableInputState();

// --- Pointer ----------------------------------------------------------------------------

// The raw click-map code turned into the current player's code: white to 0, an empty Don't
// Come odds box to its Don't Come bet, Don't Pass to its odds with a point on, Place to Buy
// when a Buy bet is there, the seat's own rail CheckStack areas to 101..104.
HotspotCode AdjustHotspot(HotspotCode raw, SeatIndex seat);

// One pointer move at pixel (x, y) over the raw click-map code: HotspotUnderPointer becomes
// the adjusted code (0 over a die unless the key-in box is shown); a code other than the
// hover box's own resets AmountLabelCode. Returns true when the hover box must be hidden.
bool ResolvePointerMove(HotspotCode raw, double x, double y, bool keyInBoxShown);

// The bet a take-down (Shift/Alt/Ctrl press, Delete, remove mode) acts on: Don't Pass Odds
// without odds is the Don't Pass bet, an empty Don't Come odds box the Don't Come bet, a
// rail stack the register its spot shows.
BetSlot ResolveTakeDownSlot(HotspotCode code, SeatIndex seat);

// A rail stack code 101..104 as the register the current seat's spot shows; others as is.
BetSlot RailCodeToSlot(HotspotCode code, SeatIndex seat);

// Pixel of picLayout to the design point, each rounded to the nearest unit.
void PixelToDesign(double x, double y, std::int32_t& designX, std::int32_t& designY);
// Design point to the pixel of picLayout (the view transform).
void DesignToPixel(double x, double y, double& pixelX, double& pixelY);

// Each seat bets on its own half and the shared middle (design x 559..688).
bool SeatMayBetAt(SeatIndex seat, std::int32_t designX);

// What an ordinary bet press does.
enum class BetPressKind { Ignore, Buy, CallOnOff, Change };
struct BetPress {
    BetPressKind Kind = BetPressKind::Ignore;
    BetSlot Slot = 0;           // the bet acted on (a rail stack already as its register)
    Money Amount = 0;           // the change, for Change
    std::int32_t Command = 0;   // 991 or 992, for CallOnOff
    bool CarryBet = false;      // Alt: the bet taken down travels with the pointer
};
BetPress DecideBetPress(HotspotCode code, std::int32_t modifiers, SeatIndex seat, std::int32_t selectedCheck);

// A press on a seat's area (code 1000 and more): the seat, the area k, and what follows.
struct SeatPress {
    SeatIndex Seat = 0;
    std::int32_t Area = 0;      // k = code - 1000 * seat
};
SeatPress DecodeSeatPress(HotspotCode code);
// The key-in box keeps its rail spot when the current seat changes: the tag of a register
// shown in spot i of `from` becomes `to`'s register of spot i (spots 1..3 tested, else 4).
std::int32_t CarryRailTag(std::int32_t tag, SeatIndex from, SeatIndex to);

// --- Hover amount box -------------------------------------------------------------------

// The text the hover box shows for the code under the pointer, and the slot whose checks it
// stands at; empty when the seat has nothing there (or the code is no bet).
std::string HoverAmountText(HotspotCode code, SeatIndex seat, BetSlot& slot);
// "#.00" for a value with cents (12.50, .50), the plain form for whole values.
std::string FormatHoverAmount(Money amount);

// --- Commands on the view and the display -----------------------------------------------

// The next centre prop display (1, 2, 3, 1; without special props 1, 2, 1), moving the key-in
// box's tag off the bets it hides. Returns the new display.
std::int32_t CycleCentreDisplay();
// The tag a display moves the key-in box to (the tag itself when it stays).
std::int32_t KeyInTagForDisplay(std::int32_t tag, std::int32_t display);

void SaveTableView(int view);
// False for a view never saved; otherwise the view is restored, clamped to a real one.
bool RestoreTableView(int view);

// --- Keyboard ---------------------------------------------------------------------------

// The check ring step on SelectedCheck: Left runs 5, 4, 3, 2, 1, 7, 8, 9, 10, 5 and the tools
// 990, 991, 992, 990; Right the reverse. Anything else starts at rack check 1.
std::int32_t StepSelectedCheck(std::int32_t selected, bool left);
// The seat cycle: the next (or previous) seated seat after `current`, wrapping 8 to 1; the
// current seat itself when no other is seated, 0 when nobody is.
SeatIndex NextSeatedSeat(SeatIndex current, bool forward);
