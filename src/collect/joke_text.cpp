// Joining and cleaning a joke's text, a run of ordinary bytes at a time.
#include "collect/joke_text.h"

namespace collect {
namespace {

// A byte that stands for itself in the joke's UTF-8 text: not a space, tab or control
// character, and not a byte that may start a C1 control (UTF-8's 0xC2, Latin-1's high half,
// converted on its own). One table for each encoding, since every byte of a source is asked.
struct OrdinaryTable {
    bool utf8[256];
    bool latin1[256];
    constexpr OrdinaryTable() : utf8(), latin1() {
        for (int b = 0; b < 256; ++b) {
            const bool plain = b > 0x20 && b != 0x7F;
            utf8[b] = plain && b != 0xC2;
            latin1[b] = plain && b < 0x80;
        }
    }
};
constexpr OrdinaryTable kOrdinary;


size_t CountCharacters(const char* p, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// Appends UTF-8 bytes holding `characters` characters, after the space that is due.
void Append(JokeText& joke, const char* p, size_t n, size_t characters, size_t maxLength) {
    if (joke.tooLong) return;
    const bool space = joke.space && !joke.text.empty();
    joke.space = false;
    if (maxLength) {
        joke.characters += characters + (space ? 1 : 0);
        if (joke.characters > maxLength) {
            joke.tooLong = true;
            return;
        }
    }
    if (space) joke.text += ' ';
    joke.text.append(p, n);
}

}  // namespace

void ClearJoke(JokeText& joke) {
    joke.text.clear();
    joke.characters = 0;
    joke.tooLong = false;
    joke.space = false;
    joke.lead = false;
}

void AddBytes(JokeText& joke, std::string_view bytes, Encoding encoding, size_t maxLength) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    const bool* ordinary = encoding == Encoding::Utf8 ? kOrdinary.utf8 : kOrdinary.latin1;
    auto isOrdinary = [ordinary](char c) { return ordinary[static_cast<unsigned char>(c)]; };
    if (joke.lead && p < end) {
        // The second byte of a sequence that began with 0xC2 before this piece.
        joke.lead = false;
        const auto b = static_cast<unsigned char>(*p++);
        if (b >= 0xA0) {
            const char pair[2] = {'\xC2', static_cast<char>(b)};
            Append(joke, pair, 2, 1, maxLength);
        }
    }
    while (p < end) {
        // A run of ordinary bytes, with the single spaces between its words: most of a
        // joke is taken in one run.
        const char* run = p;
        while (p < end) {
            if (isOrdinary(*p)) {
                ++p;
            } else if (*p == ' ' && p > run && p + 1 < end && isOrdinary(p[1])) {
                p += 2;
            } else {
                break;
            }
        }
        if (p > run) {
            Append(joke, run, p - run, maxLength ? CountCharacters(run, p - run) : 0, maxLength);
            if (p == end) break;
        }
        const auto b = static_cast<unsigned char>(*p++);
        if (b == ' ' || b == '\t') {
            joke.space = true;
        } else if (b < 0x80) {
            // A control character (C0 or DEL): dropped.
        } else if (encoding == Encoding::Latin1) {
            if (b >= 0xA0) {
                const char pair[2] = {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
                Append(joke, pair, 2, 1, maxLength);
            }
        } else if (p == end) {
            joke.lead = true;  // 0xC2 ends this piece: its second byte comes with the next
        } else {
            // 0xC2 then 0x80 to 0x9F is a C1 control, dropped; else U+00A0 to U+00BF.
            const auto next = static_cast<unsigned char>(*p++);
            if (next >= 0xA0) {
                const char pair[2] = {'\xC2', static_cast<char>(next)};
                Append(joke, pair, 2, 1, maxLength);
            }
        }
    }
}

void EndLine(JokeText& joke) { joke.space = true; }

}  // namespace collect
