// Output: File > Print Joke, with the program's own word wrap, and Edit > Copy Joke.
#pragma once

#include <string>

namespace output {

// Lines up to this many characters print as they are; longer ones are wrapped.
inline constexpr size_t kMaxDirectLine = 80;
// The wrap cuts a long line into pieces of at most this many characters.
inline constexpr size_t kPieceLength = 72;

// File > Print Joke: the heading and the text shown, as one document on the default
// printer. A failure ends it without a message, and nothing of it is printed.
void FilePrint_Click();
// Prints a text line by line; lines end at CR, LFs are dropped.
void PrintText(const std::string& text);
// Prints one line of more than 80 characters in pieces cut at spaces.
void PrintLongLine(const std::string& line);

// Edit > Copy Joke: the text shown, with CR LF after it, onto the clipboard.
void EditCopy_Click();

}  // namespace output
