// Linear probing over a table at most half full, with the hash's low bits as the start.
#include "collect/joke_set.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace collect {
namespace {

// The two halves of a 128-bit product folded together: each bit of both factors reaches
// most bits of the result, in one multiplication.
inline uint64_t Fold(uint64_t a, uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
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
    slots_.assign(1024, Slot{0, 0});
    entries_.reserve(expected);
    hashes_.reserve(expected);
    // Room for jokes of a usual length, so that the texts are seldom moved as they grow: only
    // the part written to is ever given memory.
    textsRoom_ = expected * 512;
    void* room = ::mmap(nullptr, textsRoom_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) throw std::bad_alloc();
    ::madvise(room, textsRoom_, MADV_HUGEPAGE);
    texts_ = static_cast<char*>(room);
}

JokeSet::~JokeSet() { ::munmap(texts_, textsRoom_); }

bool JokeSet::Contains(std::string_view text, uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    const auto check = static_cast<uint32_t>(hash >> 32);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry == 0) return false;
        if (slot.check != check) continue;
        const Entry& entry = entries_[slot.entry - 1];
        if (entry.length == text.size() && std::memcmp(texts_ + entry.offset, text.data(), text.size()) == 0)
            return true;
    }
}

void JokeSet::Place(uint64_t hash, uint32_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at].entry != 0) at = (at + 1) & mask;
    slots_[at] = {static_cast<uint32_t>(hash >> 32), entry};
}

void JokeSet::Insert(std::string_view text, uint64_t hash) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
    if (text.size() > textsRoom_ - textsUsed_) {
        size_t room = textsRoom_ * 2;
        while (text.size() > room - textsUsed_) room *= 2;
        void* moved = ::mremap(texts_, textsRoom_, room, MREMAP_MAYMOVE);
        if (moved == MAP_FAILED) throw std::bad_alloc();
        ::madvise(moved, room, MADV_HUGEPAGE);
        texts_ = static_cast<char*>(moved);
        textsRoom_ = room;
    }
    entries_.push_back({textsUsed_, text.size()});
    hashes_.push_back(hash);
    std::memcpy(texts_ + textsUsed_, text.data(), text.size());
    textsUsed_ += text.size();
    Place(hash, static_cast<uint32_t>(entries_.size()));
}

void JokeSet::Grow() {
    slots_.assign(slots_.size() * 2, Slot{0, 0});
    for (size_t i = 0; i < hashes_.size(); ++i) Place(hashes_[i], static_cast<uint32_t>(i + 1));
}

}  // namespace collect
