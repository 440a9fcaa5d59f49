// Finding bytes in the reader's buffer: the inner loop of counting, loading and a search's
// pass over the collection, and the record reader's only code written for a processor's
// vector instructions. Each implementation has the meaning of the plain one; the fastest this
// processor runs is chosen once, at first use, and the tests run every one, the plain one
// included, which is the one every processor without AVX2 uses.
#pragma once

#include <string_view>
#include <vector>

namespace jokes::scan {

struct Implementation {
    const char* name;
    // The first byte from p on, before end, that is a LF, a or b; end when there is none.
    const char* (*lineEndOr)(const char* p, const char* end, char a, char b);
};

// The implementations this processor runs, the plain one first, the fastest last.
std::vector<const Implementation*> Available();
// The implementation of that name among them; nullptr when there is none here.
const Implementation* Named(std::string_view name);

// The implementation in use, the fastest available unless a test chose another.
const Implementation& Chosen();
void Choose(const Implementation& implementation);

}  // namespace jokes::scan
