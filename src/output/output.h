// Output: File > Print Joke, with the program's own word wrap, and Edit > Copy Joke.
#pragma once

#include <string>

namespace output {

void FilePrint_Click();
// Prints a text line by line; lines end at CR, LFs are dropped.
void PrintText(const std::string& text);
// Prints one line of more than 80 characters in pieces cut at spaces.
void PrintLongLine(const std::string& line);

void EditCopy_Click();

}  // namespace output
