// The statement under check: records 1..Length of the compiler's scratch buffer, reduced
// in place. Shared by the expression check and the function argument checks.
#pragma once

#include <string>

#include "autobet/TokenProgram.h"

struct CheckedStatement {
    TokenProgram& Records;        // element 0 never written: reads as an empty record
    int Length = 0;

    // The record at position i; an empty record outside 1..Length.
    TokenRecord At(int i) const
    {
        if (i < 1 || i > Length) return TokenRecord{};
        return Records[static_cast<std::size_t>(i)];
    }
    std::int32_t KindAt(int i) const { return At(i).Kind; }
    TokenRecord& operator[](int i) { return Records[static_cast<std::size_t>(i)]; }

    // Removes the n records after position p, moving the rest down; `close` follows.
    void RemoveAfter(int p, int n, int& close)
    {
        if (n <= 0) return;
        for (int i = p + 1; i + n <= Length; ++i) Records[static_cast<std::size_t>(i)] = Records[static_cast<std::size_t>(i + n)];
        for (int i = Length - n + 1; i <= Length; ++i)
            if (i >= 1) Records[static_cast<std::size_t>(i)] = TokenRecord{};
        Length -= n;
        close -= n;
    }
};

// A script error found while reducing: its text, and whether it selects whole lines.
struct StatementError {
    std::string Text;
    bool LineSpan = false;
};

inline bool IsNumberKind(std::int32_t kind) { return kind == TkNumber; }
inline bool IsValueKind(std::int32_t kind) { return kind == TkNumber || kind == TkString; }
