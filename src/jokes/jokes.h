// The joke database: counting the jokes of "quirbl.dat", drawing one at random, loading
// it into the display, and File > New Joke. Nothing is indexed and no joke is kept
// beyond the one on screen: every load reads the file from its first record.
#pragma once

#include <cstdint>
#include <string>

#include "jokes/record_file.h"

namespace jokes {

// The collection to read: the user's own when start-up found one, else the program's.
std::string CollectionPath();

// Number of records in the collection, counted at start-up, and again when the file has
// been changed or replaced since (see CountAgainIfChanged).
inline int16_t JokeCount = 0;
// Number of the joke last drawn: 0 before the first draw, else 1 to JokeCount.
inline int16_t CurrentJoke = 0;

// Counts the records into JokeCount. When the collection cannot be read or holds more
// than kMaxJokes records, it says so and ends the program.
void CountJokes();
// Counts the records again when the collection is no longer the file that was counted
// (another file in its place, another size or modification time): a tool may rewrite it
// while the program runs. One stat a call. A collection that cannot be found is left to
// the reading that follows, which reports it; one that cannot be counted throws a
// platform::Failure.
void CountAgainIfChanged();
// Draws a new CurrentJoke, every joke as likely; leaves it alone when there is none.
void PickRandomJoke();
// Puts joke CurrentJoke into the display; throws a platform::Failure when it cannot,
// and the display keeps its text.
void LoadJoke();
// Replaces every occurrence of one character by another, in place.
void ReplaceChar(std::string& text, char find, char replacement);

// File > New Joke.
void FileNew_Click();

// Puts the shared values above, and the random numbers, back as they are at start-up.
void ResetJokes();

}  // namespace jokes
