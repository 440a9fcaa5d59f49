// Finding a text in a joke with letter case ignored, in the collection's ANSI set: the
// capitals are those of platform::AnsiUpper, for the text and the joke alike. Made for
// one text tried against many jokes: the text is prepared once, and no joke is copied
// or capitalised as a whole.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

namespace search {

// A text prepared for searching the jokes of a UTF-8 collection, letter case ignored by
// Unicode's simple capitals (so "ß" finds only "ß", and "STRASSE" does not find "Straße"):
// its capitals, code point by code point; the place in it of the likely rarest; the UTF-8
// forms of every code point whose capital that is; and, when they are at most two, the last
// bytes of those forms, one of which the line of every joke that holds the text holds.
struct Utf8Pattern {
    std::u32string upper;
    size_t rare = 0;
    std::vector<std::string> rareForms;
    std::array<unsigned char, 2> lineBytes{};
    size_t lineByteCount = 0;
};

// Prepares a UTF-8 text that is already in capitals (platform::Utf8Upper).
void PrepareUtf8Pattern(Utf8Pattern& pattern, std::string_view upper);

// The byte position, from 1, of the first occurrence of the pattern in the UTF-8 text,
// letter case ignored; 0 when there is none. The empty pattern lies at 1 in every text but
// the empty. A byte that is no valid UTF-8 matches nothing.
size_t FindInUtf8(std::string_view text, const Utf8Pattern& pattern);

}  // namespace search
