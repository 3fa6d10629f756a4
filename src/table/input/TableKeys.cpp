/*
 * Turns one key press, with its modifier value and a snapshot of the table's state, into a command
 * and argument for the caller to carry out. The tests run from most specific to most general and
 * the first match returns, so their order is part of the behaviour: Shift+F6 gives CallAllOn and
 * must be caught before the general F6 case gives CallOn. Nothing is stored between calls.
 */
#include "table/input/TableKeys.h"

#include "table/input/TableInput.h"

TableKeyDecision DecideTableKey(std::int32_t key, std::int32_t mods, const TableKeyContext& context)
{
    using C = TableKeyCommand;
    const auto is = [](C command, std::int32_t argument = 0) { return TableKeyDecision{command, argument}; };
    const bool digit = key >= Vk0 && key <= Vk9;

    // Tab: no modifier the previous seat, Shift the next, with two or more players seated.
    if (key == VkTab && context.SeatedPlayers > 1) {
        // With fewer than two players seated, Tab skips this block and ends as None, since no
        // later test takes it.
        if (mods == ModNone) return is(C::PreviousSeat);
        if (mods == ModShift) return is(C::NextSeat);
        return is(C::None);
    }
    // Shift, Ctrl and Alt commands.
    if (mods == ModShift) {
        if (key == VkDelete) return is(C::RemoveAllBets);
        // The argument is the digit itself: key 51 gives view 3.
        if (digit) return is(C::SaveView, key - Vk0);
        if (key == VkF6) return is(C::CallAllOn);
        if (key == VkF7) return is(C::CallAllOff);
    } else if (mods == ModCtrl) {
        if (digit) return is(C::RestoreView, key - Vk0);
    } else if (mods == ModAlt) {
        return is(C::None);
    }
    // Every modifier value but Alt alone (Alt with others included).
    if (mods != ModAlt) {
        switch (key) {
        case VkEscape:
            if (context.RecorderOn) return is(C::StopRecorder);
            break;
        case VkDelete: return is(C::RemoveBet);
        case VkF2: return is(C::RollDice);
        case VkF3: return is(C::AutoPlay);
        case VkF4: return is(C::AutoBet);
        case VkF5: return is(C::BuyPlaceBet);
        case VkF6: return is(C::CallOn);
        case VkF7: return is(C::CallOff);
        case VkF8: return is(C::DiceRollFiles);
        case VkF9: return is(C::KeyInMode);
        case VkF11: return is(C::BetsAsNumbers);
        case VkF12: return is(C::DicePad);
        default: break;
        }
    }
    if (mods == ModNone) {
        switch (key) {
        case VkP: return is(C::PassDice);
        case VkZ: return is(C::TableMove);
        case VkSpace: return is(C::FlashBets);
        case VkC: return is(C::CentreDisplay);
        default: break;
        }
    }
    // Hot keys: Ctrl and a letter A..Z only.
    if (!context.HotKeyRunning && mods == ModCtrl && key >= VkA && key <= VkZ && context.HotKeyDefined != nullptr &&
        context.HotKeyDefined(static_cast<char>(key)))
        return is(C::HotKey, key);
    // Keys from the dice pad stop here, so the commands above still work there, while arrows and
    // plain digits do nothing.
    if (context.FromDicePad) return is(C::None);
    if (!context.KeyInBoxShown) {
        if (mods == ModAlt) return is(C::None);
        if (key == VkLeft) return is(C::CheckRingLeft);
        if (key == VkRight) return is(C::CheckRingRight);
        if (key == VkUp) return context.SeatedPlayers < 2 ? is(C::None) : is(C::NextSeat);
        if (key == VkDown) return context.SeatedPlayers < 2 ? is(C::None) : is(C::PreviousSeat);
        // Shift+Ctrl (3) counts as no modifier, so it selects a check too; 0 and 6 to 9 fall
        // through to None.
        if (key >= Vk0 + 1 && key <= Vk0 + 5 && (mods == ModNone || mods == (ModShift | ModCtrl)))
            return is(C::SelectRackCheck, key - Vk0);
        return is(C::None);
    }
    // With the box shown, arrows move it instead of stepping checks or seats, and the argument is
    // the raw key code, 37 to 40.
    if (key >= VkLeft && key <= VkDown && mods != ModAlt) return is(C::MoveKeyInBox, key);
    return is(C::None);
}
