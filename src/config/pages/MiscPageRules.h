// What the Misc. page's controls do: the generator choice with its fallback when a generator
// library is missing, seeding on demand, and colour printing.
#pragma once

#include <cstdint>
#include <string>

// The generator a list index comes to: "RNG #1", "RNG #6" and "RNG #8" need the first
// library and "RNG #2" and "RNG #7" the second; a generator whose library is missing
// (Core.MissingRngDlls) gives way to "RNG #4" (index 3).
std::int32_t GeneratorAfterFallback(std::int32_t index);

// "Seed RNG now": seeds the current generator (asking for the seed when the user seeds it,
// else from the clock); false when the user cancelled the seed prompt and nothing changed.
// Then the page shows the seed and tells the user.
bool SeedGeneratorNow();
void TellGeneratorSeeded();
// The seed last given to the generators, in plain digits.
std::string LastSeedText();

// " Color printer": ticked, positive figures print light blue (9), the "for" of payoffs
// light magenta (13) and losses light red (12); unticked, all three black.
void SetColorPrinting(bool on);
bool ColorPrinting();
