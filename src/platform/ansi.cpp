// Windows-1252 to Unicode and back, and its capital letters.
#include "platform/ansi.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F a byte already equals its code point, so only that range goes through the
// table: 0x80 gives 0x20AC, while 0xE9 comes back as 0xE9.
char32_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// The inverse of CodePoint. Code points 0x80 to 0x9F must not be passed straight through, because
// most of those bytes stand for other characters. They are looked up like the rest: 0x81 is in the
// table and gives byte 0x81, 0x80 is not and gives nothing.
std::optional<unsigned char> ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (unsigned i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// The number of bytes of the UTF-8 sequence that begins with this byte; 0 when no
// sequence begins with it.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Shifting out the payload bits leaves the marker: 110 for two bytes, 1110 for three, 11110
    // for four. A continuation byte such as 0x80 matches none of them and ends at 0.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// Three bytes are enough here, since the largest code point CodePoint returns is 0x2122. For
// example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Utf8FromAnsi(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> AnsiFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // ASCII is the same in both: take a run of it at once.
        size_t ascii = i;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
        if (ascii > i) {
            out.append(utf8.data() + i, ascii - i);
            i = ascii;
            // The text may end with the run, so this has to be checked before the next lead byte
            // is read.
            if (i == utf8.size()) break;
        }
        auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = SequenceLength(lead);
        // The whole sequence must fit before its later bytes are read; a text cut off inside a
        // character is refused here.
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. Lead 0xC3 leaves 3, and the next byte 0xA9 makes it (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        auto byte = ByteFor(cp);
        // One character without a byte gives up the whole conversion; the part already converted
        // is not returned.
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += length;
    }
    return out;
}

char AnsiUpper(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // These small letters sit 32 above their capitals. 0xF7 is the division sign, and subtracting
    // 32 would turn it into the multiplication sign.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    // The capitals of these four are not 32 below them: 0xFF less 32 would be 0xDF, which is ß.
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

std::string AnsiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AnsiUpper(c);
    return out;
}

}  // namespace platform
