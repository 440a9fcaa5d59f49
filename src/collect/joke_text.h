// One joke's text as its lines are read: joined by one space, every run of spaces and
// tabs made one space, leading and trailing space dropped, control characters (C0, DEL
// and C1; a CR with them) dropped. The text is kept in UTF-8; a Latin-1 source's bytes
// are converted on the way in. Whether the joke is kept is collect.cpp's decision.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace collect {

enum class Encoding { Utf8, Latin1 };

struct JokeText {
    std::string text;        // UTF-8
    size_t characters = 0;   // counted only when there is a length limit
    bool tooLong = false;    // past the limit: the rest is not kept
    bool space = false;      // a space is due before the next character
    bool lead = false;       // a UTF-8 lead byte 0xC2 waits for its second byte
};

void ClearJoke(JokeText& joke);
// Adds bytes of the current line (no LF). maxLength 0: no limit.
void AddBytes(JokeText& joke, std::string_view bytes, Encoding encoding, size_t maxLength);
// The current line ends: the next line's text follows after one space.
void EndLine(JokeText& joke);

}  // namespace collect
