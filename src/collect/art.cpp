// Counting letters and digits, a byte at a time, until the joke is surely no picture.
#include "collect/art.h"

namespace collect {
namespace {

// Letters and digits in Windows-1252: A to Z, a to z, 0 to 9, and the high half's letters
// (the accented ones, Š Œ Ž š œ ž Ÿ ƒ, the modifier ˆ, and ª µ º): Unicode's letters.
struct LetterTable {
    bool letter[256];
    constexpr LetterTable() : letter() {
        for (int b = 0; b < 256; ++b)
            letter[b] = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                        (b >= 0xC0 && b != 0xD7 && b != 0xF7);
        for (int b : {0x83, 0x88, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA}) letter[b] = true;
    }
};
constexpr LetterTable kLetters;

constexpr size_t kLines = 3, kCharacters = 24;

}  // namespace

bool LooksLikeArt(std::string_view stored, size_t lines) {
    if (lines < kLines || stored.size() < kCharacters) return false;
    size_t letters = 0, spaces = 0;
    for (const unsigned char c : stored) {
        letters += kLetters.letter[c];
        spaces += c == ' ';
        // Not art as soon as the letters so far are half of what may still be other than spaces.
        if (letters * 2 >= stored.size() - spaces) return false;
    }
    const size_t characters = stored.size() - spaces;
    return characters >= kCharacters && letters * 2 < characters;
}

}  // namespace collect
