// The engine folds letter case without Qt (core/LetterCase.h); the window system's Unicode
// tables are the reference it is held to.
#include <QChar>

#include <gtest/gtest.h>

#include "core/LetterCase.h"

namespace {

TEST(LetterCaseAgainstQt, EveryCharacterFoldsAsQtFoldsIt)
{
    int differing = 0, folding = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char32_t expected = QChar::toCaseFolded(c);
        if (expected != c) ++folding;
        if (FoldedCharacter(c) != expected && ++differing <= 20)
            ADD_FAILURE() << std::hex << "U+" << static_cast<std::uint32_t>(c) << " folds to U+" << static_cast<std::uint32_t>(FoldedCharacter(c))
                          << ", Qt's to U+" << static_cast<std::uint32_t>(expected);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(folding, 1400);   // Qt knows the case of every script the table does
}

}  // namespace
