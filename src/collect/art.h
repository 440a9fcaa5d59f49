// Pictures drawn in characters, as fortune files hold them: joined into one line they are
// runs of slashes, bars and underscores that no one reads as a joke. A joke is taken for
// one when it was read from three lines or more, holds at least 24 characters other than
// spaces (room for a picture), and fewer than half of those are letters or digits. The rule
// was chosen from Debian's fortune files: their pictures lie below that line, their code,
// dates and number jokes above it. Letters are those of every script (unicode_letters.h), so
// a poem in Chinese or a joke in Cyrillic is never taken for a picture.
#pragma once

#include <cstddef>
#include <string_view>

namespace collect {

// utf8: the joke's text in UTF-8 (or plain ASCII); lines: how many it was read from.
bool LooksLikeArt(std::string_view utf8, size_t lines);

}  // namespace collect
