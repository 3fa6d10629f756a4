// The notices of the bet rules: the three classes a player can hide, and the shared shape
// of a notice about one seat's bet (the player's name, ",", two carriage returns, the text;
// titled with the bet's name and " Bet").
#pragma once

#include <cstdint>
#include <string>

#include "core/Types.h"

inline constexpr const char* CR = "\r";

enum NoticeClass : std::int32_t {
    NoticeRefusal = 1,      // actions not allowed: NoticeMask bit 1, flags 0x10201
    NoticeLimit = 2,        // betting limits reached: bit 2, flags 0x20001
    NoticeCharges = 4,      // charges and change: bit 4, flags 0x40001
};

// Whether a notice of the class would be shown now (its class on, Hyper-Drive off).
bool NoticeShown(NoticeClass kind);

// Fills the message box inputs (outside Hyper-Drive) and shows the box modally when the
// class is on. Outside Hyper-Drive MessageText keeps the text, shown or not.
void ShowNotice(const std::string& text, const std::string& title, std::int32_t helpId, NoticeClass kind);
// The same with explicit flags (the "Action not allowed" messages).
void ShowNoticeWithFlags(const std::string& text, const std::string& title, std::int32_t helpId,
                         std::int32_t flags, NoticeClass kind);

// Player name, ",", CR, CR, body.
std::string SeatNoticeText(SeatIndex seat, const std::string& body);
// The bet's name followed by " Bet".
std::string BetTitle(BetSlot slot);
