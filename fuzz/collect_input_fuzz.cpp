// Fuzzes quirbel-collect on any source. For every input:
// - a written collection is one record per line, each a double quote, text without a double
//   quote, CR, LF or control character, a double quote, CR LF; its jokes are all different;
// - the program's record reader takes it whole: as many records as the summary says were
//   written (after those it held, with --append), each the text between the quotes;
// - when nothing is written (status 1), the collection is exactly as it was and no file is
//   left beside it.
//
// The first input byte chooses the run: its two low bits the layout (fortune, lines,
// paragraphs), bit 2 --append to a collection of two jokes, bits 3 to 7 a --max-length (none
// when 0).
#include <dirent.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "collect/collect.h"
#include "fuzz_support.h"
#include "jokes/record_file.h"

namespace {

constexpr const char* kHeld = "\"held one\"\r\n\"held \x7ftwo\x7f\"\r\n";

// The command's texts, kept.
struct TextSink final : collect::Sink {
    std::string text;
    void Put(std::string_view part) override { text += part; }
};

std::vector<std::string> Records(const char* name) {
    std::vector<std::string> records;
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    while (!jokes::AtEnd(file)) jokes::TakeRecord(file, records.emplace_back());
    return records;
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
    std::string before;
    if (append) {
        args.push_back("--append");
        before = kHeld;
        fuzz::WriteFile("out.dat", before);
    } else {
        std::remove("out.dat");
    }
    if (choice >> 3) args.push_back("--max-length=" + std::to_string(choice >> 3));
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
    fuzz::Check(bytes.compare(0, before.size(), before) == 0, "--append changed what the collection held");
    std::vector<std::string> texts;
    for (size_t at = before.size(); at < bytes.size();) {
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
        texts.push_back(text);
        at = end + 3;
    }
    fuzz::Check(std::set<std::string>(texts.begin(), texts.end()).size() == texts.size(), "a repeated joke");

    const std::vector<std::string> records = Records("out.dat");
    const long held = append ? 2 : 0;
    fuzz::Check(static_cast<long>(records.size()) == held + Written(err),
                "the reader takes another number of records than the summary says", err);
    fuzz::Check(std::vector<std::string>(records.begin() + held, records.end()) == texts,
                "the reader takes other records than were written");
    return 0;
}
