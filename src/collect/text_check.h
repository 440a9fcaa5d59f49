// What a source's bytes are, found in one pass before its jokes are read: text or a
// binary file (it holds a NUL byte), and whether all of it is valid UTF-8 (else it is
// read as Windows-1252). Decides nothing about jokes.
#pragma once

#include <string_view>

namespace collect {

struct TextCheck {
    bool nul = false;
    bool utf8 = true;    // every sequence so far is valid UTF-8
    bool bom = false;    // the text opens with UTF-8's byte order mark
    // The sequence under way: bytes it still needs, and the range of the next one.
    int need = 0;
    unsigned char low = 0x80, high = 0xBF;
    bool started = false;
};

// Takes the next bytes of the source.
void CheckBytes(TextCheck& check, std::string_view bytes);
// After the last bytes: a sequence cut off at the end is no valid UTF-8.
void EndCheck(TextCheck& check);

}  // namespace collect
