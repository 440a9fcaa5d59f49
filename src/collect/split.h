// Splitting a source's text into jokes, streaming: the text is read through a buffer of
// fixed size and only the joke being read is held, however long the file or its lines.
//
// - Fortune: the lines between lines holding a single % (a CR after it allowed) are one
//   joke. Lines before the first % line and after the last one are a joke when there is
//   at least one; two % lines in a row hold an empty joke.
// - Lines: every line is a joke (a blank line an empty one).
// - Paragraphs: lines are joined until a blank line (nothing but spaces, tabs and CRs);
//   blank lines make no jokes.
// A line ends at LF (or at CR, in a text whose lines end with CR alone); the last line needs
// none.
#pragma once

#include <functional>
#include <string_view>

#include "collect/joke_text.h"
#include "collect/options.h"

namespace collect {

// Reads the open file from where it stands to its end, giving each joke to take; lineEnd is
// '\n' or '\r'. A failed read throws std::system_error.
void SplitJokes(int fd, Layout layout, Encoding encoding, size_t maxLength, char lineEnd,
                const std::function<void(JokeText&)>& take);

}  // namespace collect
