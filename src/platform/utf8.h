// UTF-8 joke texts, those of a collection that starts with a byte-order mark: their
// encoding's mark, reading code points, capitals by Unicode's simple upper case mapping, and
// the characters a reader sees (grapheme clusters). Plain C++, like the ANSI set beside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextEncoding { Ansi, Utf8 };

// The bytes that begin a UTF-8 collection; a file without them is an ANSI one.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The encoding of the joke texts that cross the platform layer (the display, the printer
// and the clipboard): that of the collection the joke shown came from. Set before each
// joke is shown; the texts of boxes are UTF-8 whatever it is.
inline TextEncoding JokeEncoding = TextEncoding::Ansi;

// The code point that begins at byte i of the text, and the byte after it. A byte that
// begins no valid sequence (broken, overlong, a surrogate, past U+10FFFF) is one of its own,
// read as U+FFFD with valid false.
struct CodePointAt {
    char32_t value;
    size_t next;
    bool valid;
};
CodePointAt ReadCodePoint(std::string_view text, size_t i);
void AppendUtf8(std::string& out, char32_t cp);

// Unicode's simple capital of a code point (one code point for one: "ß" stays "ß").
char32_t Capital(char32_t cp);
// The text in capitals, code point by code point; a byte that is no valid UTF-8 stays.
std::string Utf8Upper(std::string_view text);
// Code points in the text, each invalid byte counted as one.
size_t CodePointCount(std::string_view text);

// Where each character a reader sees begins, in bytes: every byte of an ANSI text, and the
// start of each grapheme cluster of a UTF-8 one (a letter and its combining accents, an
// emoji with its modifiers and joiners, a flag's two letters).
std::vector<size_t> CharacterStarts(std::string_view text, TextEncoding encoding);

}  // namespace platform
