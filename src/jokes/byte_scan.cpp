// The implementations of the byte scan: the plain one, with the C library's memchr, and on
// amd64 processors that have AVX2 one pass 64 bytes a step. SSE2, which every amd64 processor
// has, would make counting slower than memchr does (docs/PERFORMANCE.md).
#include "jokes/byte_scan.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <cstdint>
#define QUIRBEL_SCAN_AMD64 1
#endif

namespace jokes::scan {
namespace {

// The first c from p on, before end; end when there is none.
const char* Find(const char* p, const char* end, char c) {
    const void* at = std::memchr(p, c, static_cast<size_t>(end - p));
    return at ? static_cast<const char*>(at) : end;
}

// Each byte looked for before the first found so far: a pass over no more than the line for
// each byte that differs from those before it.
const char* PlainLineEndOr(const char* p, const char* end, char a, char b) {
    const char* first = Find(p, end, '\n');
    if (a != '\n') first = Find(p, first, a);
    if (b != '\n' && b != a) first = Find(p, first, b);
    return first;
}

const Implementation kPlain{"plain", PlainLineEndOr};

#ifdef QUIRBEL_SCAN_AMD64
__attribute__((target("avx2"))) const char* Avx2LineEndOr(const char* p, const char* end, char a, char b) {
    const __m256i lf = _mm256_set1_epi8('\n'), va = _mm256_set1_epi8(a), vb = _mm256_set1_epi8(b);
    auto hits = [&](const char* at) __attribute__((target("avx2"))) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        return _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, lf), _mm256_cmpeq_epi8(x, va)),
                               _mm256_cmpeq_epi8(x, vb));
    };
    for (; end - p >= 64; p += 64) {
        const __m256i h0 = hits(p), h1 = hits(p + 32), any = _mm256_or_si256(h0, h1);
        if (_mm256_testz_si256(any, any)) continue;
        const uint64_t mask = static_cast<uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(h0))) |
                              static_cast<uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(h1))) << 32;
        return p + __builtin_ctzll(mask);
    }
    return PlainLineEndOr(p, end, a, b);
}

const Implementation kAvx2{"avx2", Avx2LineEndOr};
#endif

const Implementation*& InUse() {
    static const Implementation* chosen = Available().back();
    return chosen;
}

}  // namespace

std::vector<const Implementation*> Available() {
    std::vector<const Implementation*> all{&kPlain};
#ifdef QUIRBEL_SCAN_AMD64
    if (__builtin_cpu_supports("avx2")) all.push_back(&kAvx2);
#endif
    return all;
}

const Implementation* Named(std::string_view name) {
    for (const Implementation* i : Available())
        if (name == i->name) return i;
    return nullptr;
}

const Implementation& Chosen() { return *InUse(); }
void Choose(const Implementation& implementation) { InUse() = &implementation; }

}  // namespace jokes::scan
