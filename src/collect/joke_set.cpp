// Linear probing over a table at most half full, with the hash's low bits as the start.
#include "collect/joke_set.h"

#include <cstring>

namespace collect {
namespace {

inline uint64_t Fold(uint64_t a, uint64_t b) {
#ifdef __SIZEOF_INT128__
    return FoldProduct(a, b);
#else
    return FoldProductByHalves(a, b);
#endif
}

inline uint64_t Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Odd constants with their bits well spread (the first is 2^64 divided by the golden ratio).
constexpr uint64_t kOdd[4] = {0x9e3779b97f4a7c15ull, 0xd6e8feb86659fd93ull, 0xb492b66fbe98f273ull,
                              0x94d049bb133111ebull};

}  // namespace

uint64_t JokeSet::Hash(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    // Two independent lanes over 32 bytes at a step, so that the multiplications overlap.
    uint64_t a = kOdd[0] ^ n, b = kOdd[1];
    for (; n >= 32; p += 32, n -= 32) {
        a = Fold(Word(p) ^ kOdd[2], Word(p + 8) ^ a);
        b = Fold(Word(p + 16) ^ kOdd[3], Word(p + 24) ^ b);
    }
    for (; n >= 16; p += 16, n -= 16) a = Fold(Word(p) ^ kOdd[2], Word(p + 8) ^ a);
    uint64_t last[2] = {0, 0};
    std::memcpy(last, p, n);
    a = Fold(last[0] ^ kOdd[3], last[1] ^ a);
    return Fold(a ^ kOdd[1], b ^ kOdd[0]);
}

JokeSet::JokeSet(size_t expected) {
    slots_.assign(1024, 0);
    entries_.reserve(expected);
}

void JokeSet::Place(uint64_t hash, uint32_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = entry;
}

void JokeSet::Insert(uint64_t hash, uint64_t where, size_t length) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    entries_.push_back({hash, where, length});
    Place(hash, static_cast<uint32_t>(entries_.size()));
}

void JokeSet::Grow() {
    slots_.assign(slots_.size() * 2, 0);
    for (size_t i = 0; i < entries_.size(); ++i) Place(entries_[i].hash, static_cast<uint32_t>(i + 1));
}

}  // namespace collect
