#include "game/DiceServices.h"

#include "game/GameFile.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "game/Startup.h"
#include "dice/AutoRoll.h"
#include "dice/DiceState.h"
#include "dice/Seeding.h"
#include "logs/EventsLog.h"

void InstallDiceServices()
{
    // Start-up seeds several kinds in a row, each from the clock; the last stays current.
    InstallGeneratorSeeder([](RngKind kind) {
        Dice.RngChoice = kind;
        std::int32_t mode = 0;
        SeedRandomGenerator(mode);
    });
    InstallAutoRollStopper([] {
        StopAutoRoll();
    });
    // A game file that names another Events Log closes the one in use first.
    InstalledGameFileHooks().CloseEventsLog = [] { CloseEventsLog(); };
}
