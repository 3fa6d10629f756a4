#include "table/CheckDrops.h"

#include <initializer_list>

#include "table/ChecksState.h"

// Painting ranks: a lower rank is painted first, underneath. The sequence puts the rail
// stacks at the bottom, then the line bets, the corners, the centre propositions (each
// group in the order in which its seats' checks overlap), the come area and the number
// boxes, left end from 4 to 10, right end from 10 to 4. "C and E" keeps rank 0.
void FillBetDrawOrder()
{
    Checks.BetDrawOrder.fill(0);
    std::int32_t rank = 0;
    auto put = [&rank](SeatIndex seat, int slot) { Checks.BetDrawOrder[SeatSlotIndex(seat, slot)] = ++rank; };
    auto slotsForSeats = [&put](std::initializer_list<int> slots, std::initializer_list<SeatIndex> seats) {
        for (int slot : slots)
            for (SeatIndex seat : seats) put(seat, slot);
    };
    const auto seatsUp = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto seatsDown = {8, 7, 6, 5, 4, 3, 2, 1};

    // Step 1. CheckStack registers, seat by seat.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot = FirstCheckStack; slot < SlotCount; ++slot) put(seat, slot);
    // Step 2. Pass Line Odds, Pass Line, Don't Pass Odds, Don't Pass of each seat.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat)
        for (int slot : {44, 43, 47, 46}) put(seat, slot);
    // Step 3. Big 6 and Big 8.
    slotsForSeats({50}, {2, 1, 3, 4});
    slotsForSeats({51}, {2, 1, 3, 4, 7, 8, 6, 5});
    slotsForSeats({50}, {7, 8, 6, 5});
    // Steps 4 to 15. The centre propositions and Don't Come.
    slotsForSeats({90, 91, 58, 61, 84}, {1, 2, 3, 4, 8, 7, 6, 5});   // Midway, Fire, Seven, Craps, All Small
    slotsForSeats({63, 88}, {3, 4, 2, 1, 6, 5, 7, 8});               // Horn, Point 7
    slotsForSeats({64}, {3, 4, 5, 6, 2, 1, 8, 7});                   // World
    slotsForSeats({78, 75, 80, 77, 66, 69, 76, 73, 70, 74}, seatsDown);  // Hop 35 .. Hop 25
    slotsForSeats({82, 83, 81, 65, 67, 71, 68, 72, 79}, seatsUp);        // Hop 46 .. Hop 36
    slotsForSeats({89, 87}, {3, 4, 2, 1, 6, 5, 7, 8});               // 7 Point 7, 4 Rolls No 7
    slotsForSeats({59, 57}, {3, 2, 4, 1, 5, 8, 6, 7});               // Eleven, Three
    slotsForSeats({60, 56}, {6, 7, 5, 8, 4, 1, 3, 2});               // Twelve, Two
    slotsForSeats({85}, {2, 3, 1, 4, 8, 5, 7, 6});                   // All Tall
    slotsForSeats({86, 55, 52}, {3, 2, 4, 1, 5, 8, 6, 7});           // Make All, Hard 10, Hard 4
    slotsForSeats({53, 54}, {6, 7, 5, 8, 4, 1, 3, 2});               // Hard 6, Hard 8
    slotsForSeats({48}, {2, 1, 3, 4, 7, 8, 6, 5});                   // Don't Come
    // Step 16. Field and Come of each seat.
    for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
        put(seat, 49);
        put(seat, 45);
    }
    // Steps 17 and 18. The number boxes of one end, column by column; a, b, c, d are the
    // end's seats in the places of seats 2, 1, 3, 4 of the left end.
    auto numberColumn = [&put](int k, SeatIndex a, SeatIndex b, SeatIndex c, SeatIndex d) {
        for (SeatIndex seat : {a, b, c, d}) {
            put(seat, 7 + k);    // Don't Come on the number
            put(seat, 13 + k);   // Don't Come Odds
        }
        for (SeatIndex seat : {a, b, c, d}) put(seat, 1 + k);   // Lay
        for (SeatIndex seat : {a, b}) {
            put(seat, 31 + k);   // Place
            put(seat, 37 + k);   // Buy
        }
        for (SeatIndex seat : {a, b, c, d}) {
            put(seat, 19 + k);   // Come on the number
            put(seat, 25 + k);   // Come Odds
        }
        for (SeatIndex seat : {c, d}) {
            put(seat, 31 + k);
            put(seat, 37 + k);
        }
    };
    for (int k = 0; k <= 5; ++k) numberColumn(k, 2, 1, 3, 4);
    for (int k = 5; k >= 0; --k) numberColumn(k, 7, 8, 6, 5);
}
