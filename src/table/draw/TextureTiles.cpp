/*
 * Computes the grey texture sheet pixel by pixel from arithmetic alone, so each run paints the
 * same tiles. PaintTextureTiles asks TileGrey for the level of each pixel; TileGrey picks a recipe
 * by tile number and mixes per-pixel Hash grain with smooth Noise or a regular pattern. Noise in
 * turn blends the Hash values of the four lattice corners around the point, and the seed keeps the
 * layers from repeating one another.
 */
#include "table/draw/TextureTiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int Side = TextureTileSide;

// A repeatable hash of a lattice point, 0..1.
double Hash(int x, int y, int seed)
{
    // The arithmetic has to stay unsigned: the products overflow on purpose and wrap modulo 2^32.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Value noise with `cells` lattice cells across the tile, wrapping at the tile's edge so
// that the texture repeats without seams.
double Noise(double x, double y, int cells, int seed)
{
    const double fx = x * cells / Side, fy = y * cells / Side;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    // Wrapping the lattice index joins opposite edges. With 14 cells a cell is 4 pixels wide, so x
    // = 55 lies at 13.75 and blends corner 13 with corner 14, which wraps to corner 0.
    auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(tx), sy = smooth(ty);
    const double top = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
    const double bottom = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Grey level 0..255 of tile n at (x, y).
int TileGrey(int n, int x, int y)
{
    const double fine = Hash(x, y, 100 + n);
    double v;
    switch (n) {
    case 1: v = 0.93 + 0.07 * fine; break;                                               // fine grain
    case 2: v = 0.80 + 0.12 * Noise(x, y, 14, 2) + 0.08 * fine; break;                   // sand
    case 3: v = 0.82 + 0.10 * Noise(x * 0.15, y, 28, 3) + 0.08 * fine; break;            // brushed
    case 4: {                                                                            // weave
        const bool over = ((x / 7) + (y / 7)) % 2 == 0;
        const double thread = over ? std::sin((y % 7) * M_PI / 7) : std::sin((x % 7) * M_PI / 7);
        v = 0.74 + 0.18 * thread + 0.08 * fine;
        break;
    }
    case 5: v = 0.70 + 0.22 * Noise(x, y, 8, 5) + 0.08 * fine; break;                    // mottled
    case 6: {                                                                            // leather
        const double blobs = Noise(x, y, 8, 6) * 0.6 + Noise(x, y, 28, 16) * 0.4;
        v = 0.72 + 0.22 * blobs + 0.06 * fine;
        break;
    }
    case 7: {                                                                            // wood grain
        const double warp = Noise(x, y, 4, 7) * 3.0;
        // The sine repeats every 8 rows, 7 times in 56, so the bands meet at the top and bottom
        // edges; warp * 6 shifts them by up to 18 rows.
        v = 0.70 + 0.16 * (0.5 + 0.5 * std::sin((y + warp * 6) * 2 * M_PI / 8)) + 0.14 * Noise(x, y, 28, 17);
        break;
    }
    case 8: v = 0.58 + 0.30 * Noise(x, y, 14, 8) + 0.12 * fine; break;                   // dark stone
    default: v = 1.0; break;                                                             // plain white
    }
    return std::clamp(int(std::lround(v * 255)), 0, 255);
}

}  // namespace

void PaintTextureTiles(Canvas& sheet)
{
    for (int n = 0; n < 9; ++n)
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const int g = TileGrey(n, x, y);
                // Equal bytes in all three channels give a neutral grey: level 204 becomes
                // 0xCCCCCC.
                SetPixelColor(sheet, x, Side * n + y, g | (g << 8) | (g << 16));
            }
}
