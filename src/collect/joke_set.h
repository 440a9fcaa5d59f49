// The jokes a collection holds, to know a repeat: every text kept once, end to end in one
// block of memory, and a table of their hashes that stays small enough for the processor's
// caches, so that asking about a joke that is not there seldom reaches the texts at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace collect {

class JokeSet {
public:
    // Room for this many jokes before the table grows.
    explicit JokeSet(size_t expected);

    static uint64_t Hash(std::string_view text);
    // hash is Hash(text).
    bool Contains(std::string_view text, uint64_t hash) const;
    // The text must not be in the set yet.
    void Insert(std::string_view text, uint64_t hash);
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        uint64_t hash;
        uint32_t entry;  // its index in entries_ plus one; 0: a free slot
    };
    struct Entry {
        size_t offset, length;  // in texts_
    };
    void Grow();

    std::vector<Slot> slots_;  // open addressing, a power of two of them
    std::vector<Entry> entries_;
    std::string texts_;
};

}  // namespace collect
