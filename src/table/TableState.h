// The view of the table (size, rotation, origin and the transform terms derived from them),
// the players' status-panel positions and the presentation settings of the table picture
// (colours, textures, spotlight, check and dice styles). Engine state: the game file keeps
// most of it; nothing here draws. The panels' alignment is Core.StatusBoxAlignment; the
// layout options and the centre prop display live in Game.
#pragma once

#include <array>
#include <cstdint>

#include "core/Types.h"

// Design space: the table spans x 0..1247 and y -23..536 (LayoutPoint); the box used for
// sizing is 1248 units wide and TableHeightFactor * 1248 high, centred on (624, 257).
inline constexpr double TableDesignWidth = 1248.0;
inline constexpr double TableHeightFactor = 0.4487;
inline constexpr std::int32_t MinTableSize = 500;
inline constexpr std::int32_t MaxTableSize = 5000;
// pi / 180 as the view has always used it (five units in the last place below exact).
inline constexpr double DegreesToRadians = 0.017453292519943278;

// StatusBoxAlignment values.
inline constexpr std::int32_t StatusPanelsTop = 94;
inline constexpr std::int32_t StatusPanelsBottom = 95;
inline constexpr std::int32_t StatusPanelsLeft = 96;
inline constexpr std::int32_t StatusPanelsRight = 97;
inline constexpr std::int32_t StatusPanelsNearPlayers = 98;
inline constexpr std::int32_t StatusPanelsStacked = 99;
inline constexpr std::int32_t StatusPanelsFree = 0;

// ColorSlot numbers the table picture reads by name.
enum : ColorSlot {
    ColorFelt = 0, ColorLines = 1, ColorRailInt = 2, ColorRailExt = 3, ColorFloor = 4,
    ColorDie1 = 5, ColorDie1Pips = 6, ColorDie2 = 7, ColorDie2Pips = 8,
    ColorHardwayDice = 9, ColorHardwayPips = 10, ColorPropDice = 11, ColorPropPips = 12,
    ColorPassline = 13, ColorCome = 14, ColorDontPass = 15, ColorDontCome = 16,
    ColorPoint4 = 17, ColorPoint5 = 18, ColorPoint6 = 19, ColorPoint8 = 20, ColorPoint9 = 21,
    ColorPoint10 = 22, ColorField = 23, ColorMidway = 24, ColorSeven = 25, ColorAnyCraps = 26,
    ColorCraps = 27, ColorEleven = 28, ColorWorld = 29, ColorHorn = 30, ColorBig6 = 31,
    ColorBig8 = 32, ColorOver7 = 33, ColorUnder7 = 34, ColorAllSmall = 35, ColorAllTall = 36,
    ColorMakeAll = 37, Color4RollsNo7 = 38, Color7Point7 = 39, ColorPoint7 = 40, ColorFire = 41,
    ColorPropPayoffs = 42,
};

// A stored colour: 24 bits, red in bits 0-7, green 8-15, blue 16-23.
constexpr std::int32_t RGB(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

inline constexpr int TextureTileCount = 9;   // tiles 0..8 of the texture sheet

struct TableState {
    // The view. TableSize is the width in pixels of the 1248-unit design width; 0 means
    // never sized (nothing is drawn), otherwise 500..5000.
    std::int32_t TableSize = 0;
    std::int32_t RotationAngle = 0;        // degrees 0..359, counter-clockwise
    double RotationCos = 1.0;
    double RotationSin = 0.0;
    std::int32_t LayoutOriginX = 0;        // pixel of design point (0, 0); may be negative
    std::int32_t LayoutOriginY = 0;

    // Derived at the start of every DrawTable (stale in between a view change and it).
    double ScaleX = 0.0;                   // pixels per design unit, TableSize / 1248
    double ScaleY = 0.0;                   // always an exact copy of ScaleX
    double ScaleCosX = 0.0, ScaleSinX = 0.0, ScaleCosY = 0.0, ScaleSinY = 0.0;
    std::int32_t CheckRadius = 0;          // pixels: nearest(11 * ScaleX), at most 50
    std::int32_t InnerCheckRadius = 0;     // pixels: nearest(CheckRadius * 0.78)
    std::int32_t DrawTableBusy = 0;        // -1 while a table pass runs

    // The main window's table area and the status panels, as the main window reports them
    // (pixels, single precision like the window's own measures). Panel k is [k], 1..8;
    // every panel has the size of panel 1.
    float WindowWidth = 0.0f;
    float WindowHeight = 0.0f;
    float StatusPanelWidth = 0.0f;
    float StatusPanelHeight = 0.0f;
    std::array<std::int32_t, SeatCount> StatusPanelLeft{};
    std::array<std::int32_t, SeatCount> StatusPanelTop{};

    // Presentation.
    std::array<std::int32_t, ColorSlotCount> TableColors{};
    std::array<std::int32_t, 5> TableTextures{};   // tile per slot 0..4; the picture reads 0, 2, 4
    std::int32_t SpotlightLevel = 0;               // 0 off, 1 low, 2 medium, 3 high
    std::int32_t CheckStyle = 0;                   // 1..7
    std::int32_t DiceStyle = 0;                    // 1..5
    std::int32_t UseCentsSymbol = 0;               // flag: checks below 1 show the cents symbol

    // Saved views: [v][0] table size, [1] rotation, [2] origin x, [3] origin y; size 0 is unused.
    std::array<std::array<std::int32_t, 4>, 10> SavedTableViews{};
};

extern TableState Table;

// Zero state: never sized, unrotated (cosine 1, sine 0), no colours.
void ResetTableState();

// The built-in check style 2, dice style 1 and the cents symbol on.
void SetTableStyleDefaults();

// The blue-jeans colour scheme: all 43 colours, the five textures and the spotlight, and
// nothing else (table/ColorSchemes.cpp holds every scheme).
void SetBlueJeansColors();
