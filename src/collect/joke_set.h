// The jokes a collection holds, to know a repeat: a table of their hashes, small enough for
// the processor's caches. The texts themselves stay where they already are (the new
// collection's own bytes, mostly), so a run copies no joke twice and fills no memory with
// them; only a joke whose hash is one of the table's is ever compared with a kept text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace collect {

// The two halves of the 128-bit product of a and b folded together (xor): each bit of both
// factors reaches most bits of the result. One multiplication where the compiler has 128-bit
// integers (64-bit processors); four of 32 by 32 bits elsewhere (armhf, i386), with the
// same result. (The hashes still differ between byte orders, as the words of a text are read
// in the processor's; only their equality is ever used.)
#ifdef __SIZEOF_INT128__
inline uint64_t FoldProduct(uint64_t a, uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}
#endif
inline uint64_t FoldProductByHalves(uint64_t a, uint64_t b) {
    const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32, bLow = b & 0xffffffffu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow, highHigh = aHigh * bHigh;
    // The middle column with its carries: three numbers below 2^32 added.
    const uint64_t middle = (lowLow >> 32) + (lowHigh & 0xffffffffu) + (highLow & 0xffffffffu);
    const uint64_t low = (middle << 32) | (lowLow & 0xffffffffu);
    const uint64_t high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
    return low ^ high;
}

class JokeSet {
public:
    // Room for this many entries from the start; the table grows as it fills.
    explicit JokeSet(size_t expected);

    static uint64_t Hash(std::string_view text);
    // Whether a kept text has this hash and, by same(where, length), this text: where and
    // length are as given to Insert. hash is Hash(text).
    template <class Same>
    bool Contains(std::string_view text, uint64_t hash, Same same) const {
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const uint32_t slot = slots_[at];
            if (slot == 0) return false;
            const Entry& entry = entries_[slot - 1];
            if (entry.hash == hash && entry.length == text.size() && same(entry.where, entry.length)) return true;
        }
    }
    // A text not in the set yet, of this hash and length, found again by where.
    void Insert(uint64_t hash, uint64_t where, size_t length);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t hash;  // whole, to grow the table and to compare texts only on a match
        uint64_t where;
        size_t length;
    };
    void Grow();
    void Place(uint64_t hash, uint32_t entry);

    // Open addressing, a power of two of them: each an index in entries_ plus one, 0 when free.
    // Four bytes each, so that the table touches few pages of memory.
    std::vector<uint32_t> slots_;
    std::vector<Entry> entries_;
};

}  // namespace collect
