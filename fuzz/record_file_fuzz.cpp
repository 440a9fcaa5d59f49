// Fuzzes the collection's record reader, the one reader behind counting, loading and the
// search, so that joke n is the same text for all three. For any collection file:
// - counting (CountJokes) gives the number of records that taking one after another
//   can take, and taking one more fails with "Input past end of file";
// - no record holds a CR or an LF;
// - LoadJoke of joke n (passing over n - 1 records, then taking one) shows the n-th
//   record taken in sequence, its stored quotes restored; loading joke count + 1 fails
//   and leaves the display as it was;
// - a search from joke n on for the start of joke n's own text finds joke n (the next
//   non-empty joke when joke n is empty), shows the same text as loading does, and
//   selects that start.
//
// The first input byte chooses where the rest lies in the file: with its low bit set, a
// single long record comes first, so that the input starts 0 to 127 bytes before the
// reader's 64 KiB buffer is refilled and its records straddle the refill. With its next bit
// set the file is a UTF-8 collection: it starts with the mark (EF BB BF), and the search is
// the one by Unicode's capitals, for a text from a joke's start up to its first byte that is
// no UTF-8, and selects it in code points.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "jokes/jokes.h"
#include "jokes/record_file.h"
#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "search/search.h"
#include "support/reset_program.h"

namespace {

using platform::Control;

constexpr size_t kReaderBuffer = 64 * 1024;  // the reader's buffer, record_file.cpp

std::string Restored(std::string text) {
    jokes::ReplaceChar(text, jokes::kStoredQuote, '"');
    return text;
}

std::vector<std::string> TakeAll() {
    std::vector<std::string> records;
    jokes::RecordFile file;
    jokes::OpenRecords(file, jokes::kCollectionFile);
    while (!jokes::AtEnd(file)) jokes::TakeRecord(file, records.emplace_back());
    try {
        std::string extra;
        jokes::TakeRecord(file, extra);
        fuzz::Fail("a record was taken after AtEnd", fuzz::Show(extra));
    } catch (const platform::Failure& f) {
        fuzz::Check(f.code() == platform::ErrorCode::InputPastEnd, "taking past the end gave the wrong failure",
                    f.what());
    }
    return records;
}

// The joke numbers to load and search for: all of a small collection, else the ends and
// a spread of others, so that one input costs time linear in its size.
std::vector<int> Chosen(int count) {
    std::vector<int> numbers;
    if (count <= 12) {
        for (int n = 1; n <= count; ++n) numbers.push_back(n);
        return numbers;
    }
    for (int n : {1, 2, count - 1, count}) numbers.push_back(n);
    for (int k = 1; k <= 8; ++k) numbers.push_back(1 + (count - 1) * k / 9);
    return numbers;
}

void CheckLoad(int n, const std::vector<std::string>& records) {
    jokes::CurrentJoke = static_cast<int16_t>(n);
    jokes::LoadJoke();
    const std::string& shown = platform::Text(Control::JokeText);
    fuzz::Check(shown == Restored(records[n - 1]), "loading joke n differs from the n-th record",
                "n=" + std::to_string(n) + " loaded " + fuzz::Show(shown) + " taken " + fuzz::Show(records[n - 1]));
}

// The start of a UTF-8 text, at most 40 bytes, up to its first byte that is no UTF-8.
std::string Utf8Start(const std::string& text) {
    size_t end = 0;
    while (end < text.size()) {
        const platform::CodePointAt c = platform::ReadCodePoint(text, end);
        if (!c.valid || c.next > 40) break;
        end = c.next;
    }
    return text.substr(0, end);
}

void CheckSearch(int n, const std::vector<std::string>& records, bool utf8) {
    const int count = static_cast<int>(records.size());
    // A start of the text, as a user would type it: the whole would cost each input time
    // in preparing the search rather than in reading.
    search::SearchText = platform::AnsiUpper(records[n - 1].substr(0, 40));
    search::SearchTextInSet = true;
    const std::string utf8Start = Utf8Start(records[n - 1]);
    search::SearchTextUtf8 = platform::Utf8Upper(utf8Start);
    const size_t length = utf8 ? platform::CodePointCount(utf8Start) : search::SearchText.size();
    const size_t boxesBefore = platform::headless::Boxes().size();
    search::FindJoke(n);
    // The empty text lies in every joke but the empty one.
    int expected = n;
    while (expected <= count && records[expected - 1].empty()) ++expected;
    const std::string where = "n=" + std::to_string(n) + " expected joke " + std::to_string(expected) + " found " +
                              std::to_string(search::LastFoundJoke);
    if (expected > count) {
        fuzz::Check(search::LastFoundJoke == 1 && platform::headless::Boxes().size() == boxesBefore + 1,
                    "the search found a joke where none holds the text", where);
        return;
    }
    fuzz::Check(search::LastFoundJoke == expected, "the search found another joke", where);
    fuzz::Check(platform::Text(Control::JokeText) == Restored(records[expected - 1]),
                "the search shows another text than loading gives", where);
    fuzz::Check(platform::SelectionStart(Control::JokeText) == 0 &&
                    platform::SelectionLength(Control::JokeText) == static_cast<int>(length),
                "the search selected another part than the joke's own text", where);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool utf8 = (data[0] & 2) != 0;
    std::string bytes(utf8 ? platform::kUtf8Mark : "");
    if (data[0] & 1) {
        const size_t before = data[0] >> 1;  // bytes of the input before the refill
        bytes += "\"" + std::string(kReaderBuffer - bytes.size() - before - 4, 'L') + "\"\r\n";
    }
    bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
    // The input itself may start with the mark: the file's first bytes decide, as in the reader.
    const bool utf8File = std::string_view(bytes).starts_with(platform::kUtf8Mark);
    fuzz::WriteFile(jokes::kCollectionFile, bytes);

    testing_support::ResetProgram();
    platform::headless::RunStart(jokes::CountJokes);
    fuzz::Check(!platform::headless::Ended(), "counting failed on a readable collection");

    const std::vector<std::string> records = TakeAll();
    fuzz::Check(static_cast<int>(records.size()) == jokes::JokeCount, "the count differs from the records taken",
                std::to_string(jokes::JokeCount) + " counted, " + std::to_string(records.size()) + " taken");
    for (const std::string& r : records)
        fuzz::Check(r.find_first_of("\r\n") == std::string::npos, "a record holds a line end", fuzz::Show(r));

    const int count = jokes::JokeCount;
    for (int n : Chosen(count)) {
        CheckLoad(n, records);
        CheckSearch(n, records, utf8File);
    }

    platform::SetText(Control::JokeText, "before");
    jokes::CurrentJoke = static_cast<int16_t>(count + 1);
    try {
        jokes::LoadJoke();
        fuzz::Fail("loading the joke after the last one succeeded");
    } catch (const platform::Failure& f) {
        fuzz::Check(f.code() == platform::ErrorCode::InputPastEnd, "loading past the end gave the wrong failure",
                    f.what());
    }
    fuzz::Check(platform::Text(Control::JokeText) == "before", "a failed load changed the display");
    return 0;
}
