// Range-checked access to the records of the statement being run, and the deletion that
// every fold of the reduction makes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "autobet/AutoBetState.h"
#include "autobet/runtime/RuntimeState.h"
#include "core/Errors.h"

// Record i of the statement (0 .. the buffer's last element); outside it a run-time error.
inline TokenRecord& Rec(std::int32_t i)
{
    auto& buffer = AutoBet.StatementBuffer;
    if (i < 0 || static_cast<std::size_t>(i) >= buffer.size()) throw RunTimeError(ErrSubscript);
    return buffer[static_cast<std::size_t>(i)];
}

// Record i within the statement (1 .. StatementLength); beyond it a run-time error.
inline TokenRecord& StatementRec(std::int32_t i)
{
    if (i < 1 || i > AutoBet.StatementLength) throw RunTimeError(ErrSubscript);
    return AutoBet.StatementBuffer[static_cast<std::size_t>(i)];
}

// Removes count records from position on: the rest moves forward, StatementLength and
// ReduceEnd drop by count.
inline void DeleteRecords(std::int32_t position, std::int32_t count)
{
    if (count <= 0) return;
    auto& buffer = AutoBet.StatementBuffer;
    const std::int32_t length = AutoBet.StatementLength;
    if (position < 1 || position + count - 1 > length) throw RunTimeError(ErrSubscript);
    TokenRecord* records = buffer.data();
    for (std::int32_t k = position; k + count <= length; ++k) records[k] = records[k + count];
    AutoBet.StatementLength -= count;
    Runtime.ReduceEnd -= count;
}

// An assignment to one variable: the variable, its qualifier records, "=", the value, in a
// statement of length records reduced up to reduceEnd (kindAt(k): the kind of record k). A
// walk over its list would choose the variable alone.
template <class KindAt>
bool IsSingleAssignmentOf(KindAt kindAt, std::int32_t reduceEnd, std::int32_t length)
{
    if (reduceEnd < 4) return false;
    const std::int32_t last = std::min(reduceEnd - 3, length);
    for (std::int32_t k = 2; k <= last; ++k) {
        const std::int32_t kind = kindAt(k);
        if (kind < TkStatistic || kind > TkPlayer) return false;
    }
    return true;
}

inline bool IsNumberRec(const TokenRecord& r) { return r.Kind == TkNumber; }
inline bool IsStringRec(const TokenRecord& r) { return r.Kind == TkString; }
