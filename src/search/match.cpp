// Case-blind search in ANSI text. A search that finds nothing looks at every joke of the
// collection, so this is the inner loop of Find. Rather than step through the joke, it
// lets memchr run to each place of the text's rarest letter (in both cases), and compares
// the whole text only there, each byte through a 256-byte table of capitals.
#include "search/match.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/ansi.h"

namespace search {
namespace {

using Table = std::array<unsigned char, 256>;

const Table& Capitals() {
    static const Table table = [] {
        Table t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(platform::AnsiUpper(static_cast<char>(b)));
        return t;
    }();
    return table;
}

// Capitals by how often they come in English prose, the most common first; any other
// byte (digits, most punctuation, accented letters) counts as rarer than all of these.
constexpr std::string_view kCommonFirst = " ETAOINSHRDLCUMWFGYPB,.VK'-JXQZ";

size_t Rarity(unsigned char capital) {
    size_t at = kCommonFirst.find(static_cast<char>(capital));
    return at == std::string_view::npos ? kCommonFirst.size() : at;
}

bool Same(const unsigned char* text, const unsigned char* upper, size_t length, const Table& capitals) {
    for (size_t k = 0; k < length; ++k)
        if (capitals[text[k]] != upper[k]) return false;
    return true;
}

// The first place of the byte from from on, before end; end when there is none.
const unsigned char* Next(const unsigned char* from, const unsigned char* end, unsigned char byte) {
    const void* found = std::memchr(from, byte, static_cast<size_t>(end - from));
    return found ? static_cast<const unsigned char*>(found) : end;
}

}  // namespace

void PreparePattern(Pattern& pattern, std::string_view upper) {
    pattern.upper.assign(upper);
    pattern.rare = 0;
    for (size_t k = 1; k < upper.size(); ++k)
        if (Rarity(static_cast<unsigned char>(upper[k])) > Rarity(static_cast<unsigned char>(upper[pattern.rare])))
            pattern.rare = k;
    // A capital has at most one small letter, so at most two bytes share a capital.
    pattern.rareCount = 0;
    const Table& capitals = Capitals();
    for (int b = 0; b < 256 && !upper.empty() && pattern.rareCount < pattern.rareBytes.size(); ++b)
        if (capitals[b] == static_cast<unsigned char>(upper[pattern.rare]))
            pattern.rareBytes[pattern.rareCount++] = static_cast<unsigned char>(b);
}

size_t FindInCapitals(std::string_view text, const Pattern& p) {
    const size_t m = p.upper.size(), n = text.size();
    if (m == 0) return n == 0 ? 0 : 1;
    if (m > n) return 0;
    const Table& capitals = Capitals();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* upper = reinterpret_cast<const unsigned char*>(p.upper.data());
    // The rare byte of an occurrence that starts at s lies at s + rare; s runs from 0 to
    // n - m. Each of its two forms is looked for from where it was last found, so the
    // places come in order and the first that holds the text is the leftmost occurrence.
    const unsigned char* from = t + p.rare;
    const unsigned char* end = from + (n - m + 1);
    const unsigned char* next[2] = {end, end};
    for (size_t k = 0; k < p.rareCount; ++k) next[k] = Next(from, end, p.rareBytes[k]);
    for (;;) {
        const unsigned char* at = std::min(next[0], next[1]);
        if (at == end) return 0;
        const unsigned char* start = at - p.rare;
        if (Same(start, upper, m, capitals)) return static_cast<size_t>(start - t) + 1;
        for (size_t k = 0; k < p.rareCount; ++k)
            if (next[k] == at) next[k] = Next(at + 1, end, p.rareBytes[k]);
    }
}

}  // namespace search
