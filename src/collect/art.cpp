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

bool IsAsciiLetterOrDigit(char32_t c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

}  // namespace

bool MayBeArt(size_t bytes, size_t lines) { return lines >= kLines && bytes >= kCharacters; }

bool LooksLikeArt(std::string_view utf8, size_t lines) {
    if (!MayBeArt(utf8.size(), lines)) return false;
    size_t letters = 0, others = 0;  // of the characters other than spaces
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = Next(utf8, at);
        if (c == ' ') continue;
        if (c < 0x80 ? IsAsciiLetterOrDigit(c) : IsLetterOrDigit(c)) ++letters;
        else ++others;
        // Not art as soon as the letters are half of what may still be other than spaces
        // (each byte left is at most one character).
        if (letters * 2 >= letters + others + (utf8.size() - at)) return false;
    }
    const size_t characters = letters + others;
    return characters >= kCharacters && letters * 2 < characters;
}

}  // namespace collect
