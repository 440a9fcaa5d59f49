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
        const auto check = static_cast<uint32_t>(hash >> 32);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.entry == 0) return false;
            if (slot.check != check) continue;
            const Entry& entry = entries_[slot.entry - 1];
            if (entry.hash == hash && entry.length == text.size() && same(entry.where, entry.length)) return true;
        }
    }
    // A text not in the set yet, of this hash and length, found again by where.
    void Insert(uint64_t hash, uint64_t where, size_t length);
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        uint32_t check;  // the hash's high half, to pass over most other jokes at once
        uint32_t entry;  // its index in entries_ plus one; 0: a free slot
    };
    struct Entry {
        uint64_t hash;  // whole, to grow the table and to compare texts only on a match
        uint64_t where;
        size_t length;
    };
    void Grow();
    void Place(uint64_t hash, uint32_t entry);

    std::vector<Slot> slots_;  // open addressing, a power of two of them
    std::vector<Entry> entries_;
};

}  // namespace collect
