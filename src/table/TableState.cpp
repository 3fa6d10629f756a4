#include "table/TableState.h"

TableState Table;

void ResetTableState()
{
    Table = TableState{};
}

void SetBlueJeansColors()
{
    constexpr std::int32_t white = RGB(255, 255, 255);
    constexpr std::int32_t black = RGB(0, 0, 0);
    constexpr std::int32_t red = RGB(255, 0, 0);
    constexpr std::int32_t tan = RGB(255, 187, 119);
    auto& c = Table.TableColors;
    c.fill(white);                              // slots 17..42: every label in white
    c[ColorFelt] = RGB(0, 56, 128);
    c[ColorLines] = white;
    c[ColorRailInt] = tan;
    c[ColorRailExt] = black;
    c[ColorFloor] = RGB(72, 156, 225);
    c[ColorDie1] = red;
    c[ColorDie1Pips] = white;
    c[ColorDie2] = red;
    c[ColorDie2Pips] = white;
    c[ColorHardwayDice] = red;
    c[ColorHardwayPips] = black;
    c[ColorPropDice] = RGB(255, 255, 0);
    c[ColorPropPips] = black;
    c[ColorPassline] = tan;
    c[ColorCome] = tan;
    c[ColorDontPass] = black;
    c[ColorDontCome] = black;
    Table.TableTextures = {0, 0, 6, 6, 0};
    Table.SpotlightLevel = 1;
}

void SetTableStyleDefaults()
{
    Table.CheckStyle = 2;
    Table.DiceStyle = 1;
    Table.UseCentsSymbol = FlagOn;
}
