// Search > Find and Find Next: the first joke, from a number on, that holds a text,
// shown with the text selected.
#pragma once

#include <cstdint>
#include <string>

namespace search {

// The text of the last Find, in capitals (ANSI).
inline std::string SearchText;
// False when the text of the last Find holds a character that the ANSI set cannot hold:
// no joke holds such a text, so it matches nothing.
inline bool SearchTextInSet = true;
// The text of the last Find in Unicode's capitals (UTF-8), for a UTF-8 collection, where
// every text can be held.
inline std::string SearchTextUtf8;
// Number of the joke of the last hit, where Find Next goes on; 1 also after a search that
// found nothing.
inline int16_t LastFoundJoke = 0;
// Whether the last search found a joke: Find Next is offered after every hit, also one on
// joke 1, and never before the first search or after one that found nothing.
inline bool LastSearchFound = false;
// Lets the display keep the focus once, after a hit.
inline bool AllowJokeFocus = false;

void SearchFind_Click();
void SearchNext_Click();
// Runs each time the Search menu opens: enables or disables Find Next.
void MenuSearch_Click();
// Shows the first joke from number start on that holds SearchText (SearchTextUtf8 in a
// UTF-8 collection), or says none does.
// The number is wider than a joke number, so that Find Next after joke 32,767 asks for
// 32,768 and finds nothing. Failures to read the collection are left to the caller.
void FindJoke(int start);

// Puts the shared values above back as they are at start-up.
void ResetSearch();

}  // namespace search
