#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CoreState.h"
#include "core/GameState.h"
#include "core/StateReset.h"
#include "dicefiles/DiceFilesState.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePaths.h"
#include "table/draw/TablePictures.h"
#include "table/draw/TableShapes.h"

namespace {

class DrawTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        ResetSpriteSheets();
        CreateSpriteSheets();
    }

    // A window just large enough for the table at this size and any rotation, the table
    // centred in it.
    static void View(std::int32_t size, std::int32_t angle, bool draw = true)
    {
        const int side = int(std::ceil(size * 1.12)) + 8;
        SizeTablePictures(side, side);
        Table.WindowWidth = float(side);
        Table.WindowHeight = float(side);
        Core.StatusBoxAlignment = 0;
        Table.TableSize = size;
        Table.RotationAngle = angle;
        Table.RotationCos = std::cos(angle * DegreesToRadians);
        Table.RotationSin = std::sin(angle * DegreesToRadians);
        Table.ScaleX = size / 1248.0;
        CenterTableView(0);
        if (draw) DrawTable();
        else ComputeViewTerms();
        Dump("table_" + std::to_string(size) + "_" + std::to_string(angle));
    }

    static void Dump(const std::string& name)
    {
        if (const char* dir = std::getenv("KOLVARIN_DUMP_DIR"))
            Pictures.picTable.Image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }

    // The colour of picTable at a design point.
    static CanvasColor At(const Canvas& c, double x, double y) { return GetPixelColor(c, MapX(x, y), MapY(x, y)); }
    static CanvasColor At(double x, double y) { return At(Pictures.picTable, x, y); }
};

TEST_F(DrawTableTest, Smoke)
{
    Game.PlayerNames[1] = "Ann";
    Game.PlayerNames[5] = "Bo";
    View(1248, 0);
    View(1248, 37);
}

}  // namespace
