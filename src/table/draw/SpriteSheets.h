// The hidden sprite sheets and stored pictures the table picture copies from.
//
// STAND-IN: the least the table picture needs until the checks and dice rendering is
// built: the sheets at their sizes, plain disc checks, lammers and tag discs at the current
// radii, our texture tiles and recorder indicators. The owner of the live layer replaces
// this file (check designs, dice faces, rings, the rest of the tools artwork).
//
// Check sheet picChecks (r = CheckRadius): cells of 2r x 2r at (2rc + 1, 1): 0 the mask,
// 1..5 the denominations, 7 the rail-stack tag disc. Lammer sheet picLammers
// (r = InnerCheckRadius): 0 the mask, 1 ON, 2 OFF, 3 BUY, 4 LAY.
#pragma once

#include "platform/canvas/Canvas.h"

struct SpriteSheets {
    Canvas picChecks;          // 801 x 210, white when cleared
    Canvas picLammers;         // 400 x 170, white when cleared
    Canvas picTools;           // 537 x 465, the stored tools picture at (0, 0)
    Canvas picTexture;         // 56 x 504: nine texture tiles of 56 x 56
    Canvas picDiceRotate;      // 86 x 86, black; its font measures the centred labels
    bool Created = false;
};

extern SpriteSheets Sheets;

// Makes every sheet at its size with its stored picture (once; later calls do nothing).
void CreateSpriteSheets();
// Back to nothing (tests).
void ResetSpriteSheets();
// Rebuilds picChecks and picLammers at the current CheckRadius and InnerCheckRadius.
void DrawChecksNDice();
