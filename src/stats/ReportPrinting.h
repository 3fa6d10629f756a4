// What the statistics report files share among themselves: the program's hooks, the busy
// pointer, the game file's name, the printer's font and colour, and the number formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "stats/StatisticsReports.h"

namespace reports {

const ReportHooks& InstalledHooks();
void SetPointer(bool busy);
// The current game file's name, empty when the game has none.
std::string GameFileName();
void Font(double points);
// A colour of the 16-colour palette.
void Color(std::int32_t paletteIndex);

inline std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
// Whole numbers with thousands separators.
inline constexpr const char* Whole = "#,#;-#,#;0";

}  // namespace reports
