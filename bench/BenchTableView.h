// The drawing benchmarks' view: every seat taken, the table pictures sized to a 1920 x 1080
// window and the table of the given size and rotation centred in it.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/TablePictures.h"

inline void CentreBenchTableView(std::int32_t size, std::int32_t angle)
{
    for (int seat = 1; seat <= PlayerSeatCount; ++seat) Game.PlayerNames[seat] = "Player";
    SizeTablePictures(1920, 1080);
    Table.WindowWidth = 1920;
    Table.WindowHeight = 1080;
    Core.StatusBoxAlignment = 0;
    Table.TableSize = size;
    Table.RotationAngle = angle;
    Table.RotationCos = std::cos(angle * DegreesToRadians);
    Table.RotationSin = std::sin(angle * DegreesToRadians);
    Table.ScaleX = size / 1248.0;
    CenterTableView(0);
}
