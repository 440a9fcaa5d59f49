// The record writer: one joke as the collection stores it, a double quote, the joke, a
// double quote, CR LF, with each double quote inside the joke stored as byte 127. What
// the record reader takes back is exactly the joke written. The text must be in the
// collection's character set already, hold no CR or LF, and not be empty.
#pragma once

#include <string>
#include <string_view>

namespace jokes {

// Puts the joke's text into the form a record holds: each double quote as kStoredQuote.
void StoreQuotes(std::string& joke);
// Appends the record of a joke already in its stored form.
void AppendRecord(std::string& out, std::string_view storedJoke);

}  // namespace jokes
