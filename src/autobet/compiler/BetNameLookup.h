// The bet display names as the compiler's messages read them (slots 1..91).
#pragma once

#include <string>

std::string BetNameForMessages(int slot);
