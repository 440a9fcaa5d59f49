// Counting letters and digits, a character at a time, until the joke is surely no picture.
#include "collect/art.h"

#include "collect/unicode_letters.h"

namespace collect {
namespace {

constexpr size_t kLines = 3, kCharacters = 24;

// The character that starts at `at`, which moves past it. The text is valid UTF-8 (the
// sources' check makes sure); a stray byte would be one character of its own.
char32_t Next(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int i = 0; i < more && at < text.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return c;
}

// Most text is ASCII: its letters and digits by a table, the rest by Unicode's.
struct AsciiTable {
    bool letter[128];
    constexpr AsciiTable() : letter() {
        for (int b = 0; b < 128; ++b) letter[b] = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    }
};
constexpr AsciiTable kAscii;

}  // namespace

bool LooksLikeArt(std::string_view utf8, size_t lines) {
    if (lines < kLines || utf8.size() < kCharacters) return false;
    // Characters other than spaces so far: the bytes taken, less the spaces and the bytes of
    // characters after their first.
    size_t letters = 0, spaces = 0, more = 0, at = 0;
    while (at < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b < 0x80) {
            ++at;
            letters += kAscii.letter[b];
            spaces += b == ' ';
        } else {
            const size_t first = at;
            letters += IsLetterOrDigit(Next(utf8, at));
            more += at - first - 1;
        }
        // Not art as soon as the letters are half of what may still be other than spaces
        // (each byte left is at most one character).
        if (letters * 2 >= utf8.size() - spaces - more) return false;
    }
    const size_t characters = utf8.size() - spaces - more;
    return characters >= kCharacters && letters * 2 < characters;
}

}  // namespace collect
