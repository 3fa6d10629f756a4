// The hidden sprite sheets every check, lammer, ring frame and die on the table is copied
// from, rebuilt at the current zoom by DrawChecksNDice, and the stored pictures (dice
// faces, tools, textures, tumbling-die frames) they start from.
//
// Check sheet picChecks (r = CheckRadius):
//   row 1, cells of 2r x 2r at (2rc + 1, 1): 0 the mask, 1..5 the denominations, 6 "$",
//          7 the rail-stack tag disc;
//   row 2, cells of 2r + 4 at ((2r + 4)k + 1, 2r + 1): 0 the ring mask, 1..4 ring frames.
// Lammer sheet picLammers (r = InnerCheckRadius, s = r + 2): the same two rows with the
//   lammers ON, OFF, BUY, LAY in cells 1..4 and rings of 2s x 2s.
// Dice sheet picDice: 32 x 32 cells; face f of style row n at (32(f - 1), 32(n - 1)), the
//   row's mask at (192, 32(n - 1)); die 1 and die 2 in their colours at rows 256 and 288.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas/Canvas.h"

struct SpriteSheets {
    Canvas picChecks;          // 801 x 210, white when cleared
    Canvas picLammers;         // 400 x 170, white when cleared
    Canvas picDice;            // 233 x 369, the stored faces at (0, 0), black elsewhere
    Canvas picTools;           // 537 x 465, the stored tools picture at (0, 0)
    Canvas picTexture;         // 56 x 504: nine texture tiles of 56 x 56
    Canvas picRotatingDice;    // 752 x 41: sixteen frames of 47 x 41
    Canvas picDiceBuild;       // 60 x 60, black: an upright printed die
    Canvas picDiceRotate;      // 86 x 86, black: the turned die; its font measures labels
    Canvas picDiceMask;        // 86 x 86, white: its mask

    // Scratch surfaces with one user each: the work square in which every check face, lammer
    // face and ring frame is drawn before it is copied to its cell, and the squares of the
    // table kept under die 1 and die 2.
    Canvas WorkSquare;         // 110 x 110
    Canvas DiceSave1;          // 32 x 32
    Canvas DiceSave2;

    // The stored pictures that clearing a sheet brings back.
    Canvas StoredDice;         // 224 x 320
    Canvas StoredTools;        // 528 x 458

    std::int32_t LetteringSize = 0;   // the lammers' font size after the last build
    bool Created = false;
};

extern SpriteSheets Sheets;

// Makes every sheet at its size with its stored picture (once; later calls do nothing).
void CreateSpriteSheets();
// Back to nothing (tests).
void ResetSpriteSheets();

// Rebuilds picChecks, picLammers and picDice at the current CheckRadius and InnerCheckRadius
// from the check style, denominations, cents option, dice style and die colours. A failing
// step is recorded under "DrawChecksNDice" and the build carries on with the next one.
void DrawChecksNDice();

// Prints the face text of check index 1..6 (6 "$") on the work square, centred on
// (centreX + 1, centreY + 1), shrunk to fit maxWidth pixels and size pixels high.
void PrintCheckDenomination(int index, int maxWidth, int size, std::int32_t colour, int centreX, int centreY);
// The text a check shows: its value ("25", "2.50", ".50", "50¢") or "$" for index 6.
std::string CheckDenominationText(int index);

// Draws the six checks of one design on the work square, copying each to its cell.
void DrawCheckDesign(int style);

// The stored pictures, made by code.
void MakeStoredDicePicture(Canvas& picture);
void MakeStoredToolsPicture(Canvas& picture);
void MakeRotatingDicePicture(Canvas& picture);
