// The jokes a collection holds, to know a repeat: a table of their hashes, small enough for
// the processor's caches. The texts themselves stay where they already are (the new
// collection's own bytes, mostly), so a run fills no memory with a copy of them; only a joke
// whose hash is one of the table's is ever compared with a kept text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace collect {

class JokeSet {
public:
    // Room for this many entries from the start; the table grows as it fills.
    explicit JokeSet(size_t expected);

    // The same on every processor.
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
    // Calls move(where, length) on every entry, in the order inserted; it may change both,
    // for texts that moved (their hashes stay).
    template <class Move>
    void MoveEntries(Move move) {
        for (Entry& entry : entries_) move(entry.where, entry.length);
    }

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
