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
    // Room for the texts of this many jokes of a usual length; the table grows as it fills.
    explicit JokeSet(size_t expected);
    ~JokeSet();
    JokeSet(const JokeSet&) = delete;
    JokeSet& operator=(const JokeSet&) = delete;

    static uint64_t Hash(std::string_view text);
    // hash is Hash(text).
    bool Contains(std::string_view text, uint64_t hash) const;
    // The text must not be in the set yet.
    void Insert(std::string_view text, uint64_t hash);
    size_t size() const { return entries_.size(); }

private:
    struct Slot {
        uint32_t check;  // the hash's high half, to pass over most other jokes unread
        uint32_t entry;  // its index in entries_ plus one; 0: a free slot
    };
    struct Entry {
        size_t offset, length;  // in texts_
    };
    void Grow();
    void Place(uint64_t hash, uint32_t entry);

    std::vector<Slot> slots_;  // open addressing, a power of two of them
    std::vector<Entry> entries_;
    std::vector<uint64_t> hashes_;  // each entry's, to grow the table without reading the texts
    // The texts: memory mapped for them alone, in large pages where the system allows, since
    // a run fills megabytes of it once and the small pages' faults cost more than the copying.
    char* texts_ = nullptr;
    size_t textsUsed_ = 0, textsRoom_ = 0;
};

}  // namespace collect
