// Counts every heap allocation of the benchmark executable, so that a benchmark can report
// (and refuse) allocations in its timed loop.
#pragma once

#include <cstdint>

// Allocations made through operator new since the program started.
std::int64_t HeapAllocations();
