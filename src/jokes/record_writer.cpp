// The record writer.
#include "jokes/record_writer.h"

#include <cstring>

#include "jokes/record_file.h"

namespace jokes {

// Turns a joke into a quoted record: StoreQuotes has to run before AppendRecord, as a double quote
// left inside would end the field early.
void StoreQuotes(std::string& joke) {
    for (char* at = joke.data(); (at = static_cast<char*>(std::memchr(at, '"', joke.data() + joke.size() - at)));)
        *at++ = kStoredQuote;
}

void AppendRecord(std::string& out, std::string_view storedJoke) {
    out += '"';
    out += storedJoke;
    out += "\"\r\n";
}

}  // namespace jokes
