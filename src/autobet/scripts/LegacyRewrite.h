// The rewrite passes over the lines converted from an older-format script file. The record
// reader translates one statement at a time; these 23 passes, run once in a fixed order over
// the whole converted block, rebuild dice and roll-count comparisons, move and trim block
// words, join statements the old format spread over several records, and comment out what
// has no counterpart. Only the block takes part: lines around it are never seen.
#pragma once

#include <string>
#include <vector>

inline constexpr int LegacyRewritePassCount = 23;

// Pass 1..23 over the block (passes 15 to 17 can remove lines). Out-of-range numbers do nothing.
void RunLegacyRewritePass(int pass, std::vector<std::string>& block);

// All 23 passes in order.
void RunLegacyRewritePasses(std::vector<std::string>& block);
