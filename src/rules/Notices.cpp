/*
 * Sends the notices of the bet rules to the modal box, or only to MessageText when their class is
 * hidden. ShowNotice picks the flags by class and hands on to ShowNoticeWithFlags, which asks
 * NoticeShown which way to go; Hyper-Drive suppresses both ways.
 */
#include "rules/Notices.h"

#include "core/BetNames.h"
#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/MessageBox.h"

namespace {

std::int32_t FlagsOf(NoticeClass kind)
{
    switch (kind) {
    case NoticeRefusal: return 0x10201;
    case NoticeLimit: return 0x20001;
    default: return 0x40001;
    }
}

}  // namespace

bool NoticeShown(NoticeClass kind) { return Game.HyperDriveActive == 0 && (Core.NoticeMask & kind) != 0; }

void ShowNoticeWithFlags(const std::string& text, const std::string& title, std::int32_t helpId,
                         std::int32_t flags, NoticeClass kind)
{
    // NoticeShown is false in Hyper-Drive too, so without this return the hidden-class branch
    // would overwrite MessageText.
    if (Game.HyperDriveActive != 0) return;
    if (NoticeShown(kind)) {
        AskUser(text, title, helpId, flags);
    } else {
        Messages.MessageText = text;   // a hidden class still leaves its text for the code that reads it
    }
}

void ShowNotice(const std::string& text, const std::string& title, std::int32_t helpId, NoticeClass kind)
{
    ShowNoticeWithFlags(text, title, helpId, FlagsOf(kind), kind);
}

std::string SeatNoticeText(SeatIndex seat, const std::string& body)
{
    // A seat out of range gets an empty name, so its text starts with the comma.
    const std::string& player = seat >= 0 && seat < SeatCount ? Game.PlayerNames[seat] : std::string();
    return player + "," + CR + CR + body;
}

std::string BetTitle(BetSlot slot) { return BetName(slot) + " Bet"; }
