// The Unicode data the program's UTF-8 texts need, made from Unicode's own files by
// tools/make_unicode_tables.py: each letter's simple capital, and the properties that
// mark where a character a reader sees (a grapheme cluster) ends.
#pragma once

#include <vector>

namespace platform::unicode {

// The version of Unicode the tables are made from, "15.0.0".
extern const char* const kVersion;

struct CapitalPair {
    char32_t letter, capital;
};
// Every code point whose simple capital is another, in order of the code point.
const std::vector<CapitalPair>& Capitals();

enum class Break : unsigned char {
    Other, Cr, Lf, Control, Extend, Zwj, SpacingMark, Prepend, RegionalIndicator,
    HangulL, HangulV, HangulT, HangulLV, HangulLVT, Pictographic,
};
struct BreakRange {
    char32_t first, last;
    Break property;
};
// The code points that have a break property other than Other, in ranges in order.
const std::vector<BreakRange>& BreakRanges();

}  // namespace platform::unicode
