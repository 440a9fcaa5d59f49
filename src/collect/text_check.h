// What a source's bytes are, found in one pass before its jokes are read: text or a
// binary file (it holds a NUL byte), UTF-16 (it opens with UTF-16's byte order mark),
// whether all of it is valid UTF-8 (else it is read as Windows-1252), and how its lines end.
// Decides nothing about jokes.
#pragma once

#include <string_view>

namespace collect {

struct TextCheck {
    bool nul = false;
    bool utf8 = true;    // every sequence so far is valid UTF-8
    bool bom = false;    // the text opens with UTF-8's byte order mark
    bool utf16 = false;  // the text opens with UTF-16's byte order mark, either byte order
    bool lf = false;     // a line feed was seen
    bool cr = false;     // a carriage return was seen
    // The sequence under way: bytes it still needs, and the range of the next one.
    int need = 0;
    unsigned char low = 0x80, high = 0xBF;
    bool started = false;
};

// Takes the next bytes of the source.
void CheckBytes(TextCheck& check, std::string_view bytes);
// After the last bytes: a sequence cut off at the end is no valid UTF-8.
void EndCheck(TextCheck& check);
// The byte lines end with: LF, or CR in a text that has CRs and no LF at all (as old Mac
// files do). A CR before an LF is the line's, as in CR LF.
char LineEnd(const TextCheck& check);

}  // namespace collect
