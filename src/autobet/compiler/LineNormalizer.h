// The canonical spacing of an auto-bet script line, applied by the tokeniser to every line
// and by the editor to every line the caret leaves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rewrites the line in place. Quoted text, the comment and the indentation are kept; the
// result has no trailing blank, and normalising it again changes nothing.
void NormalizeScriptLine(std::string& line);

// The byte at which the line's comment starts (its first apostrophe outside quotes), or the
// line's length when it has none: what stands before it is the line's statements.
std::size_t CommentStartOf(std::string_view line);

// The bytes [First, End) of the line as typed that one byte of a rewritten line stands for:
// its own byte, or, for a character the rewriting made of several ("Go To" -> "Goto",
// "- -" -> "+", "007" -> "7", a run of colons ": :" -> ":"), the bytes of all of them. A blank
// and a character the rewriting added (a closing quote) stand for none (First == End).
struct TypedBytes {
    std::uint32_t First = 0;
    std::uint32_t End = 0;

    bool IsNone() const { return First == End; }
    // The bytes of both and of what lies between them.
    TypedBytes With(TypedBytes other) const
    {
        if (IsNone()) return other;
        if (other.IsNone()) return *this;
        return {First < other.First ? First : other.First, End > other.End ? End : other.End};
    }
};
using TypedOrigins = std::vector<TypedBytes>;   // one for each byte of a text

// The typed bytes that bytes [from, to) of a text stand for together.
TypedBytes TypedBytesOf(const TypedOrigins& origins, std::size_t from, std::size_t to);

// Each byte of a line as typed standing for itself (a blank for none).
TypedOrigins OriginsOfTyped(const std::string& typed);

// The same rewriting, keeping track of the typed bytes: `origins` holds one entry for each byte
// of the line before and of the line after.
void NormalizeScriptLine(std::string& line, TypedOrigins& origins);
