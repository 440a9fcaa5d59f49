// Joining and cleaning a joke's text, a run of ordinary bytes at a time. Every byte of a
// source passes through here, so the common case, plain ASCII words with single spaces
// between them, is taken sixteen bytes at a step where the processor allows.
#include "collect/joke_text.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace collect {
namespace {

// A byte that stands for itself in the joke's text: not a space, tab or control character,
// not UTF-8's 0xC2 (it may start a C1 control, looked at with its second byte), and not
// one of the bytes Windows-1252 leaves undefined. One table for each encoding.
struct OrdinaryTable {
    bool utf8[256];
    bool windows1252[256];
    constexpr OrdinaryTable() : utf8(), windows1252() {
        for (int b = 0; b < 256; ++b) {
            const bool plain = b > 0x20 && b != 0x7F;
            utf8[b] = plain && b != 0xC2;
            windows1252[b] = plain && !IsUndefinedInWindows1252(static_cast<unsigned char>(b));
        }
    }
};
constexpr OrdinaryTable kOrdinary;

#ifdef __SSE2__
// Bit i set: byte i of the block belongs to a run, being printable ASCII (0x21 to 0x7E), or
// a single space before printable ASCII. `next` is the same block one byte on.
inline unsigned RunMask(const char* block) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 1));
    const __m128i space = _mm_set1_epi8(' '), del = _mm_set1_epi8(0x7F);
    // Signed compare: bytes above 0x7F are negative, so not above a space.
    const __m128i printable = _mm_andnot_si128(_mm_cmpeq_epi8(bytes, del), _mm_cmpgt_epi8(bytes, space));
    const __m128i nextPrintable = _mm_andnot_si128(_mm_cmpeq_epi8(next, del), _mm_cmpgt_epi8(next, space));
    const __m128i single = _mm_and_si128(_mm_cmpeq_epi8(bytes, space), nextPrintable);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(printable, single)));
}

// From p inside a run (the byte before p is in it), past the bytes that continue it as plain
// ASCII, as far as the run may be taken without looking at a byte on its own: the last byte
// before end is always left for the byte-by-byte step, which knows what follows the piece.
const char* SkipPlainAscii(const char* run, const char* p, const char* end) {
    for (; end - p >= 17; p += 16) {
        const unsigned stop = ~RunMask(p) & 0xFFFF;
        if (stop) return p + __builtin_ctz(stop);
    }
    // The last bytes: one block ending before the last byte, overlapping what was taken.
    if (end - p >= 2 && end - run >= 17) {
        const char* block = end - 17;
        const unsigned stop = (~RunMask(block) & 0xFFFF) >> (p - block);
        return stop ? p + __builtin_ctz(stop) : end - 1;
    }
    return p;
}

// Writes bytes `from` to 15 of a block at out, but for those marked in `drop`; gives the
// new end. Each piece is moved sixteen bytes at once: out has that much room after it, and
// the block is followed by sixteen bytes more.
inline char* Compact(char* out, const char* block, unsigned drop, unsigned from) {
    for (; drop; drop &= drop - 1) {
        const auto at = static_cast<unsigned>(__builtin_ctz(drop));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + from)));
        out += at - from;
        from = at + 1;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + from)));
    return out + (16 - from);
}

// A piece of printable ASCII, spaces, tabs and line ends alone, when there is no length limit:
// most lines of a fortune file, or a whole joke of them, written in the joke at once, sixteen
// bytes at a step, with each run of blanks made one space. A line end is a blank here, as the
// lines are joined by one. Gives false, the joke as it was, at the first other byte: such a
// piece is for the step by step way below.
bool AddPlainAscii(JokeText& joke, const char* p, const char* end) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // Leading blanks are the space before the piece, trailing ones the space after it.
    const char* first = p;
    while (first < end && blank(*first)) ++first;
    const char* last = end;
    while (last > first && blank(last[-1])) --last;
    if (first == last) {
        joke.space = joke.space || first > p;
        return true;
    }
    const size_t before = joke.text.size(), length = static_cast<size_t>(last - first);
    const bool space = (joke.space || first > p) && before > 0;
    joke.text.resize(before + space + length + 16);  // 16: Compact's room
    char* out = joke.text.data() + before;
    if (space) *out++ = ' ';
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), spaces = _mm_set1_epi8(' '),
                  del = _mm_set1_epi8(0x7F);
    alignas(16) char block[32] = {};
    // Bit i: byte i of the block is other than printable ASCII or a blank; and is a blank.
    auto classify = [&](const char* at, unsigned& blanks) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Signed compare: bytes above 0x7F are below a space too.
        const __m128i control = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, lf)),
                                                 _mm_cmplt_epi8(bytes, spaces));
        const __m128i other = _mm_or_si128(control, _mm_cmpeq_epi8(bytes, del));
        const __m128i text = _mm_max_epu8(bytes, spaces);  // a tab or line end is a space
        _mm_store_si128(reinterpret_cast<__m128i*>(block), text);
        blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, spaces)));
        return static_cast<unsigned>(_mm_movemask_epi8(other));
    };
    auto undo = [&]() {
        joke.text.resize(before);
        return false;
    };
    const char* q = first;
    unsigned previous = 0;  // 1: the byte before the block was a blank
    unsigned blanks;
    for (; last - q >= 16; q += 16) {
        if (classify(q, blanks)) return undo();
        const unsigned repeated = blanks & ((blanks << 1) | previous);
        previous = blanks >> 15;
        if (!repeated) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_load_si128(reinterpret_cast<const __m128i*>(block)));
            out += 16;
        } else {
            out = Compact(out, block, repeated, 0);
        }
    }
    if (q < last) {
        const auto done = static_cast<unsigned>(16 - (last - q));
        if (length >= 16) {
            // The last sixteen bytes, the first `done` of them taken already.
            if (classify(last - 16, blanks) >> done) return undo();
            out = Compact(out, block, (blanks & (blanks << 1)) >> done << done, done);
        } else {
            for (; q < last; ++q) {
                const auto c = static_cast<unsigned char>(*q);
                if (c != '\t' && c != '\n' && (c < ' ' || c >= 0x7F)) return undo();
                const unsigned isBlank = blank(static_cast<char>(c));
                *out = isBlank ? ' ' : static_cast<char>(c);
                out += !(isBlank & previous);
                previous = isBlank;
            }
        }
    }
    joke.text.resize(static_cast<size_t>(out - joke.text.data()));
    joke.space = last < end;
    return true;
}
#endif

size_t CountCharacters(const char* p, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// Passes over what is left of a control sequence after an escape: ESC [, parameter and
// intermediate bytes (0x20 to 0x3F), and its final byte (0x40 to 0x7E). Any other byte ends it
// unfinished and is the text's again. Gives where the text goes on.
const char* SkipEscape(JokeText& joke, const char* p, const char* end) {
    while (p < end && joke.escape) {
        const auto c = static_cast<unsigned char>(*p);
        if (joke.escape == 1) {
            joke.escape = c == '[' ? 2 : 0;
            p += c == '[';
        } else if (c >= 0x20 && c <= 0x3F) {
            ++p;
        } else {
            p += c >= 0x40 && c <= 0x7E;
            joke.escape = 0;
        }
    }
    return p;
}

// Appends bytes holding `characters` characters, after the space that is due.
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

#ifdef __SSE2__
bool vectorSteps = true;
#else
bool vectorSteps = false;
#endif

void ClearJoke(JokeText& joke) {
    joke.text.clear();
    joke.characters = 0;
    joke.lines = 0;
    joke.tooLong = false;
    joke.undefined = false;
    joke.ascii = true;
    joke.space = false;
    joke.lead = false;
    joke.controls = false;
    joke.escape = 0;
}

void AddBytes(JokeText& joke, std::string_view bytes, Encoding encoding, size_t maxLength) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
#ifdef __SSE2__
    if (vectorSteps && !maxLength && !joke.lead && !joke.escape && AddPlainAscii(joke, p, end)) return;
#endif
    p = SkipEscape(joke, p, end);
    const bool utf8 = encoding == Encoding::Utf8;
    const bool* ordinary = utf8 ? kOrdinary.utf8 : kOrdinary.windows1252;
    auto isOrdinary = [ordinary](char c) { return ordinary[static_cast<unsigned char>(c)]; };
    // Counts a run's characters for the length limit: in Windows-1252 each byte is one.
    auto characters = [utf8, maxLength](const char* from, size_t n) {
        return !maxLength ? 0 : utf8 ? CountCharacters(from, n) : n;
    };
    unsigned char high = 0;  // the bits of every byte kept outside the plain ASCII steps
    if (joke.lead && p < end) {
        // The second byte of a sequence that began with 0xC2 before this piece.
        joke.lead = false;
        const auto b = static_cast<unsigned char>(*p++);
        if (b >= 0xA0) {
            const char pair[2] = {'\xC2', static_cast<char>(b)};
            Append(joke, pair, 2, 1, maxLength);
            high = 0x80;
        } else {
            joke.controls = true;
        }
    }
    while (p < end) {
        // A run of ordinary bytes, with the single spaces between its words: most of a
        // joke's line is taken in one run.
        const char* run = p;
        while (p < end) {
#ifdef __SSE2__
            if (vectorSteps && p > run) {
                p = SkipPlainAscii(run, p, end);
                if (p == end) break;
            }
#endif
            const auto c = static_cast<unsigned char>(*p);
            if (ordinary[c]) {
                high |= c;
                ++p;
            } else if (c == ' ' && p > run && p + 1 < end && isOrdinary(p[1])) {
                high |= static_cast<unsigned char>(p[1]);
                p += 2;
            } else {
                break;
            }
        }
        if (p > run) {
            Append(joke, run, p - run, characters(run, p - run), maxLength);
            if (p == end) break;
        }
        const auto b = static_cast<unsigned char>(*p++);
        if (b == ' ' || b == '\t') {
            joke.space = true;
        } else if (b < 0x80) {
            // A control character (C0 or DEL): dropped, and after an escape its sequence too.
            joke.controls = joke.controls || b != '\r';
            if (b == 0x1B) {
                joke.escape = 1;
                p = SkipEscape(joke, p, end);
            }
        } else if (!utf8) {
            joke.undefined = true;  // the only Windows-1252 bytes that are not ordinary
        } else if (p == end) {
            joke.lead = true;  // 0xC2 ends this piece: its second byte comes with the next
        } else {
            // 0xC2 then 0x80 to 0x9F is a C1 control, dropped; else U+00A0 to U+00BF.
            const auto next = static_cast<unsigned char>(*p++);
            if (next >= 0xA0) {
                const char pair[2] = {'\xC2', static_cast<char>(next)};
                Append(joke, pair, 2, 1, maxLength);
                high = 0x80;
            } else {
                joke.controls = true;
            }
        }
    }
    if (high & 0x80) joke.ascii = false;
}

void EndLine(JokeText& joke) {
    joke.space = true;
    joke.escape = 0;  // a control sequence ends with its line
}

}  // namespace collect
