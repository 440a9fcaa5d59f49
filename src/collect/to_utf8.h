// Turning the collection being written from Windows-1252 into UTF-8, when the first joke
// comes that Windows-1252 cannot hold: the bytes written so far (an --append's old
// collection among them) are rewritten, each character as UTF-8, after UTF-8's byte order
// mark, which tells the program the collection's character set. A record's quotes, CR and LF
// are ASCII, the same in both, so the records stay as they were, joke for joke.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collect/output.h"

namespace collect {

// The mark a UTF-8 collection starts with.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Rewrites the new file's bytes so far in UTF-8, the mark first, and moves each of places
// (ascending offsets in the old bytes) to the same place in the new ones.
void RewriteInUtf8(Output& output, std::vector<uint64_t>& places);
// A text in UTF-8, with places in it moved alike (no mark).
std::string InUtf8(std::string_view windows1252, std::vector<uint64_t>& places);

}  // namespace collect
