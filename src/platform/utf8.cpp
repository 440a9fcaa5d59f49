// Reading UTF-8, its capitals and its grapheme clusters.
#include "platform/utf8.h"

#include <algorithm>

#include "platform/unicode_tables.h"

namespace platform {
namespace {

using unicode::Break;

// Decodes and encodes UTF-8, maps capitals and splits text into grapheme clusters. Loops over
// UTF-8 step by the offset ReadCodePoint returns, which lies past the byte asked about, so broken
// input cannot stall them. CharacterStarts classes each code point through PropertyOf and lets
// Joins decide, passing along what the neighbouring pair alone cannot show. Both table lookups are
// binary searches and need the tables in code point order.
Break PropertyOf(char32_t cp) {
    if (cp < 0x7F) return cp == '\r' ? Break::Cr : cp == '\n' ? Break::Lf : cp < 0x20 ? Break::Control : Break::Other;
    const auto& ranges = unicode::BreakRanges();
    // Finds the first range that starts past cp, so the one before it is the sole candidate; a cp
    // beyond that range's last lies in a gap.
    auto at = std::upper_bound(ranges.begin(), ranges.end(), cp,
                               [](char32_t c, const unicode::BreakRange& r) { return c < r.first; });
    if (at == ranges.begin()) return Break::Other;
    --at;
    return cp <= at->last ? at->property : Break::Other;
}

// Whether a cluster goes on from a character of property before to one of property after;
// pictographicJoin: the cluster so far ends in a pictograph, any extenders, and a joiner;
// oddRegional: it ends in an odd number of regional indicators.
bool Joins(Break before, Break after, bool pictographicJoin, bool oddRegional) {
    // Must come before the control test, which would otherwise split CR LF into two characters.
    if (before == Break::Cr && after == Break::Lf) return true;
    const auto control = [](Break b) { return b == Break::Control || b == Break::Cr || b == Break::Lf; };
    if (control(before) || control(after)) return false;
    // Hangul syllables build up in the order L, V, T; a pair not accepted here still goes on to
    // the rules below.
    switch (before) {
        case Break::HangulL:
            if (after == Break::HangulL || after == Break::HangulV || after == Break::HangulLV ||
                after == Break::HangulLVT)
                return true;
            break;
        case Break::HangulLV:
        case Break::HangulV:
            if (after == Break::HangulV || after == Break::HangulT) return true;
            break;
        case Break::HangulLVT:
        case Break::HangulT:
            if (after == Break::HangulT) return true;
            break;
        default:
            break;
    }
    if (after == Break::Extend || after == Break::Zwj || after == Break::SpacingMark) return true;
    if (before == Break::Prepend) return true;
    if (after == Break::Pictographic && pictographicJoin) return true;
    // Regional indicators pair up from the cluster's start: of four in a row, the second and
    // fourth join, and the third begins a new character.
    return before == Break::RegionalIndicator && after == Break::RegionalIndicator && oddRegional;
}

}  // namespace

// The caller must keep i inside the text, since the lead byte is read without a check.
CodePointAt ReadCodePoint(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, i + 1, true};
    size_t length = 0;
    char32_t cp = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    }
    // A failure uses up one byte, whatever length the lead byte announced, so a valid character
    // right after it is still read.
    const CodePointAt broken{0xFFFD, i + 1, false};
    if (length == 0 || i + length > text.size()) return broken;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return broken;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // The least value turns away overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte
    // form must reach.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return broken;
    return {cp, i + length, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t Capital(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    const auto& pairs = unicode::Capitals();
    auto at = std::lower_bound(pairs.begin(), pairs.end(), cp,
                               [](const unicode::CapitalPair& p, char32_t c) { return p.letter < c; });
    return at != pairs.end() && at->letter == cp ? at->capital : cp;
}

// The result may differ in byte length from the text: "ı" takes two bytes and its capital "I" one,
// so offsets do not carry over.
std::string Utf8Upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
            ++i;
            continue;
        }
        const CodePointAt c = ReadCodePoint(text, i);
        if (c.valid)
            AppendUtf8(out, Capital(c.value));
        else
            out += text[i];
        i = c.next;
    }
    return out;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i = ReadCodePoint(text, i).next) ++count;
    return count;
}

std::vector<size_t> CharacterStarts(std::string_view text, TextEncoding encoding) {
    std::vector<size_t> starts;
    if (encoding == TextEncoding::Ansi) {
        starts.resize(text.size());
        for (size_t i = 0; i < text.size(); ++i) starts[i] = i;
        return starts;
    }
    Break before = Break::Control;
    bool pictograph = false, pictographicJoin = false;  // see Joins
    int regionals = 0;
    for (size_t i = 0; i < text.size();) {
        const CodePointAt c = ReadCodePoint(text, i);
        // Classed as Control, a broken byte stands alone, since Joins ties nothing to a control
        // but LF to CR.
        const Break after = c.valid ? PropertyOf(c.value) : Break::Control;
        if (starts.empty() || !Joins(before, after, pictographicJoin, regionals % 2 == 1)) {
            starts.push_back(i);
            pictograph = false;
            regionals = 0;
        }
        // A pictograph's cluster may go on with extenders, then a joiner and a pictograph.
        pictographicJoin = pictograph && after == Break::Zwj;
        // Extenders leave the flag as it was, while a joiner clears it, so pictographicJoin has to
        // be worked out first.
        if (after != Break::Extend) pictograph = after == Break::Pictographic;
        // Counted after the reset above, so the indicator that opens a cluster makes the count one
        // and the next indicator joins it.
        regionals = after == Break::RegionalIndicator ? regionals + 1 : 0;
        before = after;
        i = c.next;
    }
    return starts;
}

}  // namespace platform
