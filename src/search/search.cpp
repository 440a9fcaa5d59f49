// Find and Find Next. Every search reads the collection afresh from its first record,
// through the same reader as counting and loading, so that joke n is the same text for
// all of them; nothing is indexed or kept between searches.
#include "search/search.h"

#include <algorithm>
#include <optional>

#include "jokes/jokes.h"
#include "jokes/record_file.h"
#include "platform/ansi.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "search/match.h"

namespace search {

using platform::Control;

namespace {

// The characters of a text as the display counts them: bytes of ANSI, code points of UTF-8.
size_t Characters(std::string_view text, platform::TextEncoding encoding) {
    return encoding == platform::TextEncoding::Ansi ? text.size() : platform::CodePointCount(text);
}

// Shows joke number n, found with the text at byte position (from 1), with the text
// selected.
void ShowHit(std::string& joke, size_t position, int n, platform::TextEncoding encoding) {
    // Quotes are restored only now: the joke was matched in its stored form. One byte
    // for another, so the position holds for the restored text.
    jokes::ReplaceChar(joke, jokes::kStoredQuote, '"');
    AllowJokeFocus = true;
    platform::JokeEncoding = encoding;
    platform::SetText(Control::JokeText, joke);
    platform::SetFocus(Control::JokeText);
    // The filter may have put "CENSORED" in its place: select within what is shown.
    const bool ansi = encoding == platform::TextEncoding::Ansi;
    const size_t shown = Characters(platform::Text(Control::JokeText), encoding);
    const size_t start = std::min(Characters(std::string_view(joke).substr(0, position - 1), encoding), shown);
    const size_t length = std::min(ansi ? SearchText.size() : platform::CodePointCount(SearchTextUtf8), shown - start);
    platform::SetSelection(Control::JokeText, static_cast<int>(start), static_cast<int>(length));
    LastFoundJoke = static_cast<int16_t>(n);
    LastSearchFound = true;
}

}  // namespace

void SearchFind_Click() {
    const std::string entry =
        platform::InputBox(platform::Tr("Please enter the string you wish to search the joke database for:"),
                           platform::Tr("Quirbel Search"));
    // Cancel gives the empty text, which is searched for like any other.
    const std::optional<std::string> ansi = platform::AnsiFromUtf8(entry);
    SearchTextInSet = ansi.has_value();
    SearchText = ansi ? platform::AnsiUpper(*ansi) : std::string();
    SearchTextUtf8 = platform::Utf8Upper(entry);
    FindJoke(1);
}

void ResetSearch() {
    SearchText.clear();
    SearchTextUtf8.clear();
    SearchTextInSet = true;
    LastFoundJoke = 0;
    LastSearchFound = false;
    AllowJokeFocus = false;
}

void SearchNext_Click() { FindJoke(LastFoundJoke + 1); }

void MenuSearch_Click() { platform::SetEnabled(platform::Item::SearchNext, LastSearchFound); }

void FindJoke(int start) {
    jokes::CountAgainIfChanged();
    std::string joke;  // the hit, and any record that must be copied to be read
    size_t position = 0;
    int found = 0;
    platform::TextEncoding encoding{};
    {
        jokes::RecordFile file;
        jokes::OpenRecords(file, jokes::CollectionPath());
        encoding = file.encoding;
        const bool ansi = encoding == platform::TextEncoding::Ansi;
        Pattern pattern;
        Utf8Pattern utf8Pattern;
        if (ansi)
            PreparePattern(pattern, SearchText);
        else
            PrepareUtf8Pattern(utf8Pattern, SearchTextUtf8);
        // The bytes one of which the line of every joke that holds the text holds.
        const auto rare = ansi ? pattern.rareBytes : utf8Pattern.lineBytes;
        const size_t rareCount = ansi ? pattern.rareCount : utf8Pattern.lineByteCount;
        const int count = jokes::JokeCount;
        // Every record up to JokeCount is read, also those before start: the file has no
        // index, and one with fewer records than were counted is a failure here too.
        const bool canHold = !ansi || SearchTextInSet;
        const int first = canHold ? std::min(start, count + 1) : count + 1;
        jokes::PassRecordsExactly(file, first - 1);
        for (int n = first; n <= count; ++n) {
            // A joke can hold the text only where its line holds the text's rarest
            // letter, in one case or the other: the others are passed over unread.
            if (rareCount > 0) {
                n += jokes::PassRecordsWithout(file, count - n + 1, static_cast<char>(rare[0]),
                                               static_cast<char>(rare[rareCount - 1]));
                if (n > count) break;
            }
            // Matched where the reader holds it; copied out only for a hit.
            const std::string_view record = jokes::TakeRecordView(file, joke);
            position = ansi ? FindInCapitals(record, pattern) : FindInUtf8(record, utf8Pattern);
            if (position != 0) {
                if (record.data() != joke.data()) joke.assign(record);
                found = n;
                break;
            }
        }
    }
    if (found != 0) {
        ShowHit(joke, position, found, encoding);
        return;
    }
    LastFoundJoke = 1;
    LastSearchFound = false;
    platform::MessageBox(platform::Tr("Search text not found."));
    platform::SetFocus(Control::DummyText);
}

}  // namespace search
