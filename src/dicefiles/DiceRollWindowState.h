// The Dice Roll Files window: its place, its display and editing options, the highlighted
// dice pairs and the text export's line template. Kept in the game file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct DiceRollWindowState {
    std::int32_t DiceRollFilesWindowOpen = 0;
    std::int32_t DiceRollFilesWindowTop = 0;
    std::int32_t DiceRollFilesWindowLeft = 0;
    std::int32_t DiceRollFilesWindowHeight = 0;
    std::int32_t DiceRollFilesWindowWidth = 0;

    std::int32_t DiceRollInsertOption = 1;    // " Type over"
    std::int32_t DiceRollAutoScroll = 2;      // "Mid"
    std::int32_t DiceRollDisplayFlags = 31;   // roll numbers, dice, totals, single list, control panels
    std::int32_t DiceRollColumns = 1;
    std::int32_t DiceRollListFontSize = 0;
    std::int32_t DiceRollPrintFontSize = 0;
    std::int32_t DiceRollHighlightColor = 0;  // 0 Multi-color, 1 Red .. 7 Gray
    // Element 7 x die2 + die1 flags a highlighted pair; element 0: any pair highlighted.
    std::array<std::int32_t, 49> DiceRollHighlights{};
    std::string DiceRollOutputFormat = "Roll# (Die1.Die2) Total";
    // The end of the selection in the roll list (its start is the next roll).
    std::int32_t DiceRollFileSelEnd = 1;

    // Not kept: the roll in the list's first cell and the whole rows that fit the list.
    std::int32_t DiceRollFirstShown = 1;
    std::int32_t DiceRollVisibleRows = 1;
};

extern DiceRollWindowState DiceRollWindow;

void ResetDiceRollWindowState();
