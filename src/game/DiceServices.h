// What the dice subsystem lends the rest of the program: the start-up seeding of each
// generator and the stop of automatic rolling that message boxes and scripts call.
#pragma once

// Installs the generator seeder of start-up and the automatic-rolling stopper. The program
// calls it once, before start-up runs.
void InstallDiceServices();
