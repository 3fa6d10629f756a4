#include "dice/DiceServices.h"

#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/Startup.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/Seeding.h"

void InstallDiceServices()
{
    // Start-up seeds several kinds in a row, each from the clock; the last stays current.
    InstallGeneratorSeeder([](RngKind kind) {
        Dice.RngChoice = kind;
        std::int32_t mode = 0;
        SeedRandomGenerator(mode);
    });
    InstallAutoRollStopper([] {
        if (Game.AutoRollActive) ToggleAutoRoll();
    });
}
