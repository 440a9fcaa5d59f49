// Finding a text in a joke with letter case ignored, in the collection's ANSI set: the
// capitals are those of platform::AnsiUpper, for the text and the joke alike. Made for
// one text tried against many jokes: the text is prepared once, and no joke is copied
// or capitalised as a whole.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace search {

// A text prepared for searching: its capitals, the place in it of the capital that is
// likely the rarest in a joke, and the bytes whose capital that is (a small letter and its
// capital, or the byte alone).
struct Pattern {
    std::string upper;
    size_t rare = 0;
    std::array<unsigned char, 2> rareBytes{};
    size_t rareCount = 0;
};

// Prepares a text that is already in capitals.
void PreparePattern(Pattern& pattern, std::string_view upper);

// The position, from 1, of the first occurrence of the pattern in the text, letter case
// ignored; 0 when there is none. The empty pattern lies at 1 in every text but the empty.
size_t FindInCapitals(std::string_view text, const Pattern& pattern);

}  // namespace search
