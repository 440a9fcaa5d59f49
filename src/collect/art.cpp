// Counting letters and digits, sixteen ASCII bytes at a step where the processor allows.
#include "collect/art.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    const auto* p = reinterpret_cast<const unsigned char*>(stored.data());
    const auto* end = p + stored.size();
    size_t letters = 0, spaces = 0;
#ifdef __SSE2__
    // Each byte lane counts its own matches (a match is -1, subtracted), summed into the
    // totals before a lane can pass 255.
    const __m128i zero = _mm_setzero_si128();
    __m128i letterLanes = zero, spaceLanes = zero;
    int steps = 0;
    auto sum = [&]() {
        const __m128i l = _mm_sad_epu8(letterLanes, zero), s = _mm_sad_epu8(spaceLanes, zero);
        letters += static_cast<size_t>(_mm_cvtsi128_si32(l) + _mm_extract_epi16(l, 4));
        spaces += static_cast<size_t>(_mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4));
        letterLanes = spaceLanes = zero;
        steps = 0;
    };
    // x - low <= span, as bytes without sign: nothing is left after subtracting span.
    auto within = [zero](__m128i x, char low, char span) {
        return _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(x, _mm_set1_epi8(low)), _mm_set1_epi8(span)), zero);
    };
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(bytes) != 0) {  // a byte of the high half: the table, for this block
            for (int i = 0; i < 16; ++i) {
                letters += kLetters.letter[p[i]];
                spaces += p[i] == ' ';
            }
            continue;
        }
        const __m128i digit = within(bytes, '0', 9);
        const __m128i letter = within(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 25);
        letterLanes = _mm_sub_epi8(letterLanes, _mm_or_si128(digit, letter));
        spaceLanes = _mm_sub_epi8(spaceLanes, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
        ++steps;
        // Not art as soon as the letters so far are half of what may still be other than spaces.
        if ((steps & 3) == 0) {
            sum();
            if (letters * 2 >= stored.size() - spaces) return false;
        }
    }
    sum();
#endif
    for (; p < end; ++p) {
        letters += kLetters.letter[*p];
        spaces += *p == ' ';
    }
    const size_t characters = stored.size() - spaces;
    return characters >= kCharacters && letters * 2 < characters;
}

}  // namespace collect
