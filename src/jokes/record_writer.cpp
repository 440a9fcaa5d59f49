// The record writer.
#include "jokes/record_writer.h"

#include "jokes/jokes.h"

namespace jokes {

std::string StoredText(std::string_view joke) {
    std::string stored(joke);
    for (char& c : stored)
        if (c == '"') c = kStoredQuote;
    return stored;
}

void AppendRecord(std::string& out, std::string_view storedJoke) {
    out += '"';
    out += storedJoke;
    out += "\"\r\n";
}

}  // namespace jokes
