// The record reader: a buffered, streaming scan, linear in the file's size whatever the
// length of its lines.
#include "jokes/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "platform/failure.h"
#include "platform/file_io.h"

namespace jokes {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Makes at least one unread byte available; false at the end of the file.
bool Fill(RecordFile& file) {
    if (file.pos < file.end) return true;
    if (file.eof) return false;
    const ssize_t n = platform::ReadSome(file.fd, file.buffer.data(), file.buffer.size());
    if (n < 0) throw platform::FailureFromErrno(errno);
    if (n == 0) {
        file.eof = true;
        return false;
    }
    file.pos = 0;
    file.end = static_cast<size_t>(n);
    return true;
}

// Passes over the rest of the current line, its LF included.
void SkipLine(RecordFile& file) {
    while (Fill(file)) {
        const char* start = file.buffer.data() + file.pos;
        const void* lf = std::memchr(start, '\n', file.end - file.pos);
        if (lf) {
            file.pos += static_cast<const char*>(lf) - start + 1;
            return;
        }
        file.pos = file.end;
    }
}

// Appends bytes of the current line to text up to the first of the stop bytes or the
// line's end, dropping CRs; consumes the stop byte. Gives true when a stop byte ended
// the run, false at the end of the line (the LF is left unread) or of the file.
bool TakeUntil(RecordFile& file, std::string& text, char stop) {
    // Every load and every search passes its records through here: memchr finds the
    // line's end, then the stop byte before it, and the run between is appended in
    // pieces between CRs (a field seldom holds one), never a byte at a time.
    while (Fill(file)) {
        const char* first = file.buffer.data() + file.pos;
        const char* last = file.buffer.data() + file.end;
        const char* lf = static_cast<const char*>(std::memchr(first, '\n', last - first));
        const char* limit = lf ? lf : last;
        const char* at = static_cast<const char*>(std::memchr(first, stop, limit - first));
        const char* runEnd = at ? at : limit;
        for (const char* piece = first; piece < runEnd;) {
            const char* cr = static_cast<const char*>(std::memchr(piece, '\r', runEnd - piece));
            const char* pieceEnd = cr ? cr : runEnd;
            text.append(piece, pieceEnd - piece);
            piece = cr ? cr + 1 : runEnd;
        }
        file.pos = runEnd - file.buffer.data();
        if (at) {
            ++file.pos;
            return true;
        }
        if (lf) return false;
    }
    return false;
}

// The first byte from p on, before end, that is a, b or c; end when there is none. The
// search passes nearly every byte of the collection through here, 64 bytes a step: with
// SSE2, which every amd64 processor has, or AVX2 where the processor has it.
#ifdef __SSE2__
const char* FirstOfSse2(const char* p, const char* end, char a, char b, char c) {
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
    auto hits = [&](const char* at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)), _mm_cmpeq_epi8(x, vc));
    };
    for (; end - p >= 64; p += 64) {
        const __m128i h0 = hits(p), h1 = hits(p + 16), h2 = hits(p + 32), h3 = hits(p + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3))) == 0) continue;
        const uint64_t mask = static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(h0))) |
                              static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(h1))) << 16 |
                              static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(h2))) << 32 |
                              static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(h3))) << 48;
        return p + __builtin_ctzll(mask);
    }
    for (; end - p >= 16; p += 16)
        if (const int mask = _mm_movemask_epi8(hits(p))) return p + __builtin_ctz(static_cast<unsigned>(mask));
    for (; p < end; ++p)
        if (*p == a || *p == b || *p == c) return p;
    return end;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) const char* FirstOfAvx2(const char* p, const char* end, char a, char b, char c) {
    const __m256i va = _mm256_set1_epi8(a), vb = _mm256_set1_epi8(b), vc = _mm256_set1_epi8(c);
    auto hits = [&](const char* at) __attribute__((target("avx2"))) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, va), _mm256_cmpeq_epi8(x, vb)),
                               _mm256_cmpeq_epi8(x, vc));
    };
    for (; end - p >= 64; p += 64) {
        const __m256i h0 = hits(p), h1 = hits(p + 32);
        if (_mm256_testz_si256(_mm256_or_si256(h0, h1), _mm256_or_si256(h0, h1))) continue;
        const uint64_t mask = static_cast<uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(h0))) |
                              static_cast<uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(h1))) << 32;
        return p + __builtin_ctzll(mask);
    }
    return FirstOfSse2(p, end, a, b, c);
}
#endif

const char* FirstOf(const char* p, const char* end, char a, char b, char c) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return FirstOfAvx2(p, end, a, b, c);
#endif
#ifdef __SSE2__
    return FirstOfSse2(p, end, a, b, c);
#else
    for (; p < end; ++p)
        if (*p == a || *p == b || *p == c) return p;
    return end;
#endif
}

// The line ends of a run of bytes, found 64 bytes a step as a mask of their places, so
// that going from one line end to the next costs a few instructions and no call.
class LineEnds {
public:
    LineEnds(const char* start, const char* end) : base_(start), end_(end) { Load(); }
    // The first LF at or after p (p not before the last one given), or end.
    const char* From(const char* p) {
        if (p < base_ + 64) {
            const ptrdiff_t offset = p > base_ ? p - base_ : 0;
            if (const uint64_t left = mask_ & (~uint64_t{0} << offset)) return base_ + __builtin_ctzll(left);
        }
        // Blocks wholly before p, or without a LF, are passed over a step each.
        for (;;) {
            if (end_ - base_ <= 64) return end_;
            base_ += 64;
            if (end_ - base_ < 64) {
                LoadLast();
            } else {
                mask_ = Mask(base_);
                if (!mask_ || p >= base_ + 64) continue;
            }
            const ptrdiff_t offset = p > base_ ? p - base_ : 0;
            if (offset >= 64) continue;
            if (const uint64_t left = mask_ & (~uint64_t{0} << offset)) return base_ + __builtin_ctzll(left);
        }
    }

private:
    void Load() {
        if (end_ - base_ < 64) LoadLast();
        else mask_ = Mask(base_);
    }
    void LoadLast() {  // the last few bytes
        mask_ = 0;
        for (const char* p = base_; p < end_; ++p)
            if (*p == '\n') mask_ |= uint64_t{1} << (p - base_);
    }
    static uint64_t Mask(const char* at) {
#ifdef __SSE2__
        const __m128i lf = _mm_set1_epi8('\n');
        auto part = [&](int k) -> uint64_t {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * k));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf)));
        };
        return part(0) | part(1) << 16 | part(2) << 32 | part(3) << 48;
#else
        uint64_t mask = 0;
        for (int i = 0; i < 64; ++i) mask |= static_cast<uint64_t>(at[i] == '\n') << i;
        return mask;
#endif
    }

    const char* base_;
    const char* end_;
    uint64_t mask_ = 0;
};

// Passes over the bytes from p to end, counting the records that start among them, and
// stops at the first byte of the one after limit more: gives that byte, or end when it
// does not lie there. A record starts at the first byte that is neither blank nor LF after
// a line end (or the start), blanks between passed over: the rule of AtEnd and SkipLine.
// atLineStart tells, before and after, whether only blanks or nothing have come since the
// last line end, so that the next other byte starts a record.
const char* CountStarts(const char* p, const char* end, int& passed, int limit, bool& atLineStart) {
    int count = passed;
    LineEnds lineEnds(p, end);
    for (;;) {
        if (atLineStart) {
            while (p < end && (*p == '\n' || IsBlank(*p))) ++p;
            if (p == end) break;
            if (count == limit) {
                passed = count;
                return p;
            }
            ++count;
            atLineStart = false;
        }
        p = lineEnds.From(p);
        if (p == end) break;
        ++p;
        atLineStart = true;
    }
    passed = count;
    return end;
}

}  // namespace

RecordFile::~RecordFile() { CloseRecords(*this); }

void OpenRecords(RecordFile& file, const std::string& name, platform::LinkRule links) {
    CloseRecords(file);
    const platform::OpenedFile opened = platform::OpenRegularFile(AT_FDCWD, name, O_RDONLY, links);
    if (!opened.ok()) throw platform::FailureFromOpen(opened);
    file.fd = opened.fd;
    file.buffer.resize(kBufferSize);
    file.pos = file.end = 0;
    file.eof = false;
}

void CloseRecords(RecordFile& file) {
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
}

bool AtEnd(RecordFile& file) {
    // Blank lines are no records: pass over them, stopping at the first byte of a record.
    while (Fill(file)) {
        char c = file.buffer[file.pos];
        if (c == '\n' || IsBlank(c)) {
            ++file.pos;
            continue;
        }
        return false;
    }
    return true;
}

void TakeRecord(RecordFile& file, std::string& text) {
    text.clear();
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    // AtEnd has passed over the blanks (and blank lines) before the field.
    if (file.buffer[file.pos] == '"') {
        ++file.pos;
        TakeUntil(file, text, '"');
    } else {
        TakeUntil(file, text, ',');
    }
    SkipLine(file);
}

std::string_view TakeRecordView(RecordFile& file, std::string& spill) {
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    // The common case: the whole line is in the buffer and its field holds no CR, so the
    // field can be shown where it lies. Anything else goes the way of TakeRecord.
    const char* data = file.buffer.data();
    const char* first = data + file.pos;
    const auto* lf = static_cast<const char*>(std::memchr(first, '\n', file.end - file.pos));
    if (lf) {
        const bool quoted = *first == '"';
        const char* start = quoted ? first + 1 : first;
        const auto* stop = static_cast<const char*>(std::memchr(start, quoted ? '"' : ',', lf - start));
        const char* fieldEnd = stop ? stop : lf;
        if (!std::memchr(start, '\r', fieldEnd - start)) {
            file.pos = static_cast<size_t>(lf - data) + 1;
            return {start, static_cast<size_t>(fieldEnd - start)};
        }
    }
    TakeRecord(file, spill);
    return spill;
}

void PassOverRecords(RecordFile& file, int count) {
    if (SkipRecords(file, count) < count) throw platform::Failure(platform::ErrorCode::InputPastEnd);
}

void SkipRecord(RecordFile& file) {
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    SkipLine(file);
}

int SkipRecords(RecordFile& file, int limit) {
    // Counting passes every byte of the collection through here, and each load the
    // records before its joke: whole buffers at a time, not a record at a time. It stops
    // at the first byte of the record after the last one passed over, where AtEnd would.
    if (limit <= 0) return 0;
    int passed = 0;
    bool atLineStart = true;  // where the reader stands is taken as the start of a line
    while (Fill(file)) {
        const char* data = file.buffer.data();
        const char* stop = CountStarts(data + file.pos, data + file.end, passed, limit, atLineStart);
        file.pos = static_cast<size_t>(stop - data);
        if (stop != data + file.end) break;
    }
    return passed;
}

int SkipRecordsWithout(RecordFile& file, int limit, char a, char b) {
    if (limit <= 0 || !Fill(file)) return 0;
    const char* data = file.buffer.data();
    const char* p = data + file.pos;
    const char* end = data + file.end;
    int passed = 0;
    while (passed < limit) {
        // Blank lines, and the blanks before a field, are passed over as AtEnd does.
        while (p < end && (*p == '\n' || IsBlank(*p))) ++p;
        if (p == end) break;
        const char* stop = FirstOf(p, end, '\n', a, b);
        if (stop == end || *stop != '\n') break;
        p = stop + 1;
        ++passed;
    }
    file.pos = static_cast<size_t>(p - data);
    return passed;
}

void BeginField(RecordFile& file) {
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    file.quoted = file.buffer[file.pos] == '"';
    if (file.quoted) ++file.pos;
}

int NextFieldByte(RecordFile& file) {
    while (Fill(file)) {
        char c = file.buffer[file.pos];
        if (c == '\n') return -1;
        if (c == (file.quoted ? '"' : ',')) return -1;
        ++file.pos;
        if (c != '\r') return static_cast<unsigned char>(c);
    }
    return -1;
}

}  // namespace jokes
