// Linear probing over a table at most half full, with the hash's low bits as the start.
#include "collect/joke_set.h"

#include <endian.h>

#include <cstring>

namespace collect {
namespace {

// One multiplication by an odd constant (2^64 divided by the golden ratio) carries each bit of
// the word to the higher bits; the shift brings them down to the low bits the table starts at.
inline uint64_t Mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 29);
}

// Eight bytes as a number, the first the lowest on every processor, so that the hash is the
// same whatever the byte order.
inline uint64_t Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return le64toh(w);
}

}  // namespace

uint64_t JokeSet::Hash(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    // Two independent lanes, so that the multiplications overlap.
    uint64_t a = 0x94d049bb133111ebull, b = 0xd6e8feb86659fd93ull;
    for (; n >= 16; p += 16, n -= 16) {
        a = Mix(a, Word(p));
        b = Mix(b, Word(p + 8));
    }
    char last[16] = {};
    std::memcpy(last, p, n);
    a = Mix(a, Word(last));
    b = Mix(b, Word(last + 8));
    return Mix(Mix(a, b), text.size());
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
