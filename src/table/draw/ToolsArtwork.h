// Our own artwork of the tools sheet, as far as the table picture uses it: the dice-roll
// recorder indicators, 51 x 26 pixels each, PLAY at (403, 403) and RECORD at (403, 428).
#pragma once

#include "platform/canvas/Canvas.h"

inline constexpr int RecorderCellX = 403;
inline constexpr int RecorderPlayY = 403;
inline constexpr int RecorderRecordY = 428;
inline constexpr int RecorderCellWidth = 51;
inline constexpr int RecorderCellHeight = 26;

// Paints the indicators onto the 537 x 465 sheet (the rest of it stays as it is).
void PaintToolsArtwork(Canvas& sheet);
