// Names of token codes as compiler messages show them, already between double quotes.
#pragma once

#include <cstdint>
#include <string>

// "Lay", "Sqr", ... for a function code; the empty text for a code it does not know.
std::string FunctionCodeName(std::int32_t code);

// "Place 6", "Checkstack5", "High bankroll", ... for a variable code; never empty
// ("Variable" for a code without a name).
std::string VariableCodeName(std::int32_t code);
