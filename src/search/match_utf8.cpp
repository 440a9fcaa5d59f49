// Case-blind search in UTF-8 text. As in the ANSI search, memchr runs to each place of the
// text's rarest character (the last byte of each of its forms), and only there is the whole
// text compared: forward from that character, and back over the characters before it, each
// code point of the joke through its capital. Nothing is copied or capitalised as a whole.
#include <algorithm>
#include <cstring>

#include "platform/unicode_tables.h"
#include "platform/utf8.h"
#include "search/match.h"

namespace search {
namespace {

// Capitals by how often they come in English prose, as in the ANSI search, then Cyrillic
// ones by how often they come in Russian; every other code point (Greek, Chinese, accented
// letters) counts as rarer than all of these.
constexpr std::u32string_view kCommonFirst =
    U" ETAOINSHRDLCUMWFGYPB,.VK'-JXQZОЕАИНТСРВЛКМДПУЯЫЬГЗБЧЙХЖШЮЦЩЭФЪЁ";

size_t Rarity(char32_t capital) {
    const size_t at = kCommonFirst.find(capital);
    return at == std::u32string_view::npos ? kCommonFirst.size() : at;
}

// The capital of the code point at byte i, and where the next begins; no capital for a
// byte that is no valid UTF-8.
struct CapitalAt {
    char32_t capital;
    size_t next;
    bool valid;
};

CapitalAt ReadCapital(std::string_view text, size_t i) {
    const platform::CodePointAt c = platform::ReadCodePoint(text, i);
    return {platform::Capital(c.value), c.next, c.valid};
}

// Where the code point that ends just before byte end begins: a broken byte is one alone.
size_t PreviousStart(std::string_view text, size_t end) {
    size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const platform::CodePointAt c = platform::ReadCodePoint(text, start);
    return c.valid && c.next == end ? start : end - 1;
}

// The start of the occurrence whose rare character begins at byte at; npos when there is
// none there.
size_t OccurrenceAt(std::string_view text, size_t at, const Utf8Pattern& p) {
    size_t i = at;
    for (size_t k = p.rare; k < p.upper.size(); ++k) {
        if (i >= text.size()) return std::string_view::npos;
        const CapitalAt c = ReadCapital(text, i);
        if (!c.valid || c.capital != p.upper[k]) return std::string_view::npos;
        i = c.next;
    }
    size_t start = at;
    for (size_t k = p.rare; k > 0; --k) {
        if (start == 0) return std::string_view::npos;
        start = PreviousStart(text, start);
        const CapitalAt c = ReadCapital(text, start);
        if (!c.valid || c.capital != p.upper[k - 1]) return std::string_view::npos;
    }
    return start;
}

// Where the form next begins from byte from on; npos when it does not.
size_t NextForm(std::string_view text, size_t from, const std::string& form) {
    const char* data = text.data();
    for (size_t at = from + form.size() - 1; at < text.size();) {
        const void* last = std::memchr(data + at, form.back(), text.size() - at);
        if (!last) break;
        const size_t end = static_cast<size_t>(static_cast<const char*>(last) - data) + 1;
        if (text.compare(end - form.size(), form.size(), form) == 0) return end - form.size();
        at = end;
    }
    return std::string_view::npos;
}

}  // namespace

void PrepareUtf8Pattern(Utf8Pattern& pattern, std::string_view upper) {
    pattern.upper.clear();
    for (size_t i = 0; i < upper.size();) {
        const platform::CodePointAt c = platform::ReadCodePoint(upper, i);
        pattern.upper += c.value;
        i = c.next;
    }
    pattern.rare = 0;
    for (size_t k = 1; k < pattern.upper.size(); ++k)
        if (Rarity(pattern.upper[k]) > Rarity(pattern.upper[pattern.rare])) pattern.rare = k;
    pattern.rareForms.clear();
    pattern.lineByteCount = 0;
    if (pattern.upper.empty()) return;
    const char32_t capital = pattern.upper[pattern.rare];
    std::vector<char32_t> forms;
    // A capital is its own capital; a code point given as one that is not still finds itself.
    forms.push_back(capital);
    for (const auto& pair : platform::unicode::Capitals())
        if (pair.capital == capital && pair.letter != capital) forms.push_back(pair.letter);
    std::vector<unsigned char> lastBytes;
    for (char32_t form : forms) {
        std::string bytes;
        platform::AppendUtf8(bytes, form);
        pattern.rareForms.push_back(bytes);
        const auto last = static_cast<unsigned char>(bytes.back());
        if (std::find(lastBytes.begin(), lastBytes.end(), last) == lastBytes.end()) lastBytes.push_back(last);
    }
    if (lastBytes.size() <= pattern.lineBytes.size()) {
        for (unsigned char b : lastBytes) pattern.lineBytes[pattern.lineByteCount++] = b;
    }
}

size_t FindInUtf8(std::string_view text, const Utf8Pattern& p) {
    if (p.upper.empty()) return text.empty() ? 0 : 1;
    // Every place where a form of the rare character begins, in order, each form looked for
    // from where it was last found; the first place whose occurrence holds is the leftmost,
    // since the characters before the rare one are as many at each.
    constexpr size_t npos = std::string_view::npos;
    std::vector<size_t> next(p.rareForms.size(), 0);
    for (size_t k = 0; k < next.size(); ++k) next[k] = NextForm(text, 0, p.rareForms[k]);
    for (;;) {
        const size_t at = *std::min_element(next.begin(), next.end());
        if (at == npos) return 0;
        const size_t start = OccurrenceAt(text, at, p);
        if (start != npos) return start + 1;
        for (size_t k = 0; k < next.size(); ++k)
            if (next[k] == at) next[k] = NextForm(text, at + 1, p.rareForms[k]);
    }
}

}  // namespace search
