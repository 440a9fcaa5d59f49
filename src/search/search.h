// Search > Find and Find Next: the first joke, from a number on, that holds a text,
// shown with the text selected.
#pragma once

#include <cstdint>
#include <string>

namespace search {

// The text of the last Find, in capitals (ANSI).
inline std::string SearchText;
// Number of the joke of the last hit; 1 also after a search that found nothing.
inline int16_t LastFoundJoke = 0;
// Lets the display keep the focus once, after a hit.
inline bool AllowJokeFocus = false;

void SearchFind_Click();
void SearchNext_Click();
// Runs each time the Search menu opens: enables or disables Find Next.
void MenuSearch_Click();
// Shows the first joke from number start on that holds SearchText, or says none does.
void FindJoke(int start);

}  // namespace search
