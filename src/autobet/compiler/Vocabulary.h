// The phrase table of the auto-bet language (rows 1..929), read by the tokeniser.
#pragma once

#include <string_view>

struct VocabularyRow {
    std::string_view Phrase;   // lower-case text, blanks included, matched exactly
    std::string_view Token;    // what replaces it: token words between blanks
};

inline constexpr int VocabularyFixedRowCount = 929;
inline constexpr int VocabularyLastRow = 1000;   // rows 930.. hold the seated players

// Row 1..929 of the fixed vocabulary, in replacement order.
const VocabularyRow& VocabularyFixedRow(int row);
