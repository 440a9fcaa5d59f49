// Fuzzes quirbel-collect on any source, UTF-8 or not. For every input:
// - a written collection is Windows-1252, or UTF-8 after its mark (EF BB BF) when a joke
//   needs it: then its new records are valid UTF-8, and one of them at least does not fit
//   Windows-1252 (unless the collection it added to was UTF-8 already);
// - it is one record per line, each a double quote, text without a double quote, CR, LF or
//   control character (C1 ones in UTF-8 too), a double quote, CR LF; its jokes are all
//   different, those it held included;
// - the program's record reader takes it whole (after the mark): as many records as the
//   summary says were written (after those it held, with --append), each the text between
//   the quotes; what it held comes first, as it was or turned into UTF-8;
// - when nothing is written (status 1), the collection is exactly as it was and no file is
//   left beside it.
//
// The first input byte chooses the run: its two low bits the layout (fortune, lines,
// paragraphs), bit 2 --append to a collection of two jokes, bit 3 that collection in UTF-8
// rather than Windows-1252, bits 4 to 7 a --max-length (none when 0).
#include <dirent.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "collect/collect.h"
#include "fuzz_support.h"
#include "jokes/record_file.h"
#include "platform/ansi.h"

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr const char* kHeldWindows1252 = "\"held caf\xE9\"\r\n\"held \x7ftwo\x7f\"\r\n";
constexpr const char* kHeldUtf8 = "\xEF\xBB\xBF\"held \xD0\x96\"\r\n\"held \x7ftwo\x7f\"\r\n";

// The command's texts, kept.
struct TextSink final : collect::Sink {
    std::string text;
    void Put(std::string_view part) override { text += part; }
};

// The records, after the mark of a UTF-8 collection (the reader passes over it).
std::vector<std::string> Records(const char* name) {
    std::vector<std::string> records;
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    while (!jokes::AtEnd(file)) jokes::TakeRecord(file, records.emplace_back());
    return records;
}

// Whether a text is valid UTF-8 without C1 controls (U+0080 to U+009F).
bool IsUtf8WithoutC1(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (n == 0 || at + n > text.size()) return false;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t i = 1; i < n; ++i) {
            const auto b = static_cast<unsigned char>(text[at + i]);
            if ((b & 0xC0) != 0x80) return false;
            c = (c << 6) | (b & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0x80 && c <= 0x9F)) return false;
        at += n;
    }
    return true;
}

std::set<std::string> FolderNames() {
    std::set<std::string> names;
    DIR* dir = ::opendir(".");
    while (dirent* entry = ::readdir(dir)) names.insert(entry->d_name);
    ::closedir(dir);
    names.erase(".");
    names.erase("..");
    return names;
}

long Written(const std::string& err) {
    std::smatch m;
    if (std::regex_search(err, m, std::regex(R"(quirbel-collect: (\d+) jokes? written to out\.dat)")))
        return std::stol(m[1]);
    fuzz::Fail("a written collection without the count in the summary", err);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    fuzz::WriteFile("source", std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::vector<std::string> args = {"-o", "out.dat"};
    if ((choice & 3) == 1) args.push_back("--lines");
    if ((choice & 3) == 2) args.push_back("--paragraphs");
    const bool append = choice & 4;
    const bool heldUtf8 = append && (choice & 8);
    std::string before;
    if (append) {
        args.push_back("--append");
        before = heldUtf8 ? kHeldUtf8 : kHeldWindows1252;
        fuzz::WriteFile("out.dat", before);
    } else {
        std::remove("out.dat");
    }
    if (choice >> 4) args.push_back("--max-length=" + std::to_string(choice >> 4));
    args.push_back("source");

    TextSink out, messages;
    const int status = collect::Collect(args, out, messages);
    const std::string& err = messages.text;
    const std::set<std::string> files = FolderNames();
    if (status != 0) {
        fuzz::Check(status == 1, "a status other than 0 or 1", err);
        fuzz::Check(err.find("nothing written") != std::string::npos, "a failure without its message",
                    err);
        fuzz::Check(files == (append ? std::set<std::string>{"out.dat", "source"} : std::set<std::string>{"source"}),
                    "a failed run left the folder changed");
        if (append) fuzz::Check(fuzz::ReadFile("out.dat") == before, "a failed run changed the collection");
        return 0;
    }
    fuzz::Check(files == std::set<std::string>{"out.dat", "source"}, "a file left beside the collection");

    const std::string bytes = fuzz::ReadFile("out.dat");
    const bool utf8 = bytes.compare(0, kMark.size(), kMark) == 0;
    fuzz::Check(utf8 || !heldUtf8, "a UTF-8 collection turned back into Windows-1252");
    // What it held, as it was or turned into UTF-8 with the rest.
    const std::string held = utf8 && append && !heldUtf8 ? std::string(kMark) + platform::Utf8FromAnsi(before) : before;
    fuzz::Check(bytes.compare(0, held.size(), held) == 0, "--append changed what the collection held",
                fuzz::Show(bytes.substr(0, held.size())));
    std::vector<std::string> texts;
    bool beyondWindows1252 = false;
    for (size_t at = utf8 && !append ? kMark.size() : held.size(); at < bytes.size();) {
        const size_t end = bytes.find("\"\r\n", at + 1);
        fuzz::Check(bytes[at] == '"' && end != std::string::npos, "a record that is not one quoted line",
                    fuzz::Show(bytes.substr(at)));
        const std::string text = bytes.substr(at + 1, end - at - 1);
        for (unsigned char c : text)
            fuzz::Check(c >= 0x20 && c != '"', "a record holding a control character, CR, LF or quote",
                        fuzz::Show(text));
        fuzz::Check(!text.empty() && text.front() != ' ' && text.back() != ' ' &&
                        text.find("  ") == std::string::npos,
                    "a record not joined and trimmed", fuzz::Show(text));
        if (utf8) {
            fuzz::Check(IsUtf8WithoutC1(text), "a record of a UTF-8 collection that is not UTF-8, or holds C1",
                        fuzz::Show(text));
            beyondWindows1252 = beyondWindows1252 || !platform::AnsiFromUtf8(text);
        }
        texts.push_back(text);
        at = end + 3;
    }
    fuzz::Check(!utf8 || heldUtf8 || beyondWindows1252, "a UTF-8 collection of jokes that all fit Windows-1252");

    const std::vector<std::string> records = Records("out.dat");
    const long heldRecords = append ? 2 : 0;
    fuzz::Check(static_cast<long>(records.size()) == heldRecords + Written(err),
                "the reader takes another number of records than the summary says", err);
    fuzz::Check(std::vector<std::string>(records.begin() + heldRecords, records.end()) == texts,
                "the reader takes other records than were written");
    fuzz::Check(std::set<std::string>(records.begin(), records.end()).size() == records.size(), "a repeated joke");
    return 0;
}
