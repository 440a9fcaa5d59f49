// One joke's text as its lines are read: joined by one space, every run of spaces and
// tabs made one space, leading and trailing space dropped, control characters (C0, DEL
// and, in UTF-8, C1; a CR with them) dropped, and with an escape the control sequence it
// opens (ESC [, then parameters and a final letter, as in a terminal's colours: some fortune
// files colour their text so). A UTF-8 source's text is kept in UTF-8; a
// Windows-1252 source's bytes are already the collection's character set and are kept as
// they are. Whether the joke is kept is collect.cpp's decision.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace collect {

enum class Encoding { Utf8, Windows1252 };

struct JokeText {
    std::string text;        // UTF-8, or Windows-1252 as the source is
    size_t characters = 0;   // counted only when there is a length limit
    size_t lines = 0;        // lines read into the joke, blank ones too
    bool tooLong = false;    // past the limit: the rest is not kept
    bool undefined = false;  // a Windows-1252 source's byte that stands for no character
    bool ascii = true;       // no byte above 0x7F kept
    bool space = false;      // a space is due before the next character
    bool lead = false;       // a UTF-8 lead byte 0xC2 waits for its second byte
    bool controls = false;   // a control character other than CR was dropped
    unsigned char escape = 0;  // 1: after an escape; 2: inside the control sequence it opened
};

void ClearJoke(JokeText& joke);
// Adds bytes of the current line (no LF). maxLength 0: no limit.
void AddBytes(JokeText& joke, std::string_view bytes, Encoding encoding, size_t maxLength);
// The current line ends: the next line's text follows after one space.
void EndLine(JokeText& joke);
// Whether AddBytes takes plain ASCII sixteen bytes at a step (where the processor has SSE2,
// as every amd64 one does) or byte by byte, as on every other processor; the two give the
// same text, and the tests run both.
extern bool vectorSteps;

// The five bytes Windows-1252 leaves without a character.
constexpr bool IsUndefinedInWindows1252(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace collect
