// One run of quirbel-collect: the sources listed, the output opened beside the collection,
// each source checked (text or binary, UTF-8 or Windows-1252) and then split into jokes, each
// joke kept or left out for one reason, and the new collection renamed into place.
#include "collect/collect.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "collect/art.h"
#include "collect/joke_set.h"
#include "collect/options.h"
#include "collect/output.h"
#include "collect/sources.h"
#include "collect/split.h"
#include "collect/text_check.h"
#include "collect/to_utf8.h"
#include "jokes/record_file.h"
#include "jokes/record_writer.h"
#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/file_io.h"

namespace collect {
namespace {

constexpr std::string_view kName = "quirbel-collect: ";
constexpr size_t kReadSize = 64 * 1024;

struct Counts {
    long held = 0;  // records the output held before (--append)
    long written = 0, empty = 0, repeated = 0, tooLong = 0, art = 0, overLimit = 0, undefined = 0, controls = 0;
};

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

struct Run {
    Run(const Options& o, Sink& e) : options(o), err(e) {}

    const Options& options;
    Sink& err;
    Output output;
    Counts counts;
    // The collection's character set: Windows-1252 while every joke it keeps fits it, as the
    // program has always read; UTF-8, marked, from the first joke that does not.
    bool utf8 = false;
    JokeSet kept{jokes::kMaxJokes};  // every joke the collection holds, by its UTF-8 form's hash
    // Where a kept text is: in the new file at that place, or with this bit, in heldTexts
    // (--append: those the collection held before, as read).
    static constexpr uint64_t kHeld = uint64_t{1} << 63;
    std::string heldTexts;
    Encoding encoding = Encoding::Utf8;  // the source's being read
    std::string converted;

    // The hash of a text in the collection's character set, taken of its UTF-8 form, so that
    // it holds when the collection turns into UTF-8.
    uint64_t Hash(std::string_view stored) const {
        return utf8 || IsAscii(stored) ? JokeSet::Hash(stored) : JokeSet::Hash(platform::Utf8FromAnsi(stored));
    }

    // Every joke read comes here and is written or counted under one reason: the first of
    // too long, empty, nothing but control characters, bytes of no character, repeated, art,
    // over the limit.
    void Consider(JokeText& joke) {
        if (joke.tooLong) {
            ++counts.tooLong;
            return;
        }
        if (joke.text.empty()) {
            ++(joke.controls ? counts.controls : counts.empty);
            return;
        }
        if (joke.undefined) {
            ++counts.undefined;
            return;
        }
        // ASCII is the same in both character sets; other text is converted to the
        // collection's, unless a UTF-8 joke does not fit Windows-1252: then the collection
        // turns into UTF-8, once it is sure to keep the joke. The hash and the art rule take
        // the joke's UTF-8 form.
        jokes::StoreQuotes(joke.text);
        std::string_view stored = joke.text, inUtf8 = joke.text;
        bool turn = false;
        if (!joke.ascii && encoding == Encoding::Utf8 && !utf8) {
            if (std::optional<std::string> ansi = platform::AnsiFromUtf8(joke.text)) {
                converted = std::move(*ansi);
                stored = converted;
            } else {
                turn = true;
            }
        } else if (!joke.ascii && encoding == Encoding::Windows1252) {
            converted = platform::Utf8FromAnsi(joke.text);
            inUtf8 = converted;
            if (utf8) stored = converted;
        }
        const uint64_t hash = JokeSet::Hash(inUtf8);
        // A joke Windows-1252 cannot hold repeats none that it holds.
        if (!turn && Repeated(stored, hash)) {
            ++counts.repeated;
            return;
        }
        if (!options.keepArt && LooksLikeArt(inUtf8, joke.lines)) {
            ++counts.art;
            return;
        }
        // At the program's limit nothing more is kept, so memory stays bounded too.
        if (counts.held + counts.written >= jokes::kMaxJokes) {
            ++counts.overLimit;
            return;
        }
        if (turn) TurnIntoUtf8();
        const uint64_t at = BytesWritten(output) + 1;  // the record's text, after its opening quote
        WriteRecord(output, stored);
        kept.Insert(hash, at, stored.size());
        ++counts.written;
    }

    bool Repeated(std::string_view text, uint64_t hash) const {
        return kept.Contains(text, hash, [this, text](uint64_t where, size_t length) {
            if (where & kHeld) return std::string_view(heldTexts).substr(where & ~kHeld, length) == text;
            return HoldsBytesAt(output, where, text);
        });
    }

    void Hold(std::string_view text) {
        const uint64_t hash = Hash(text);
        if (Repeated(text, hash)) return;
        kept.Insert(hash, kHeld | heldTexts.size(), text.size());
        heldTexts += text;
    }

    // The collection so far, and the texts held, in UTF-8; the kept texts' places moved with them.
    void TurnIntoUtf8() {
        std::vector<uint64_t> inFile, held;  // each text's start and end
        kept.MoveEntries([&](uint64_t where, size_t length) {
            std::vector<uint64_t>& places = where & kHeld ? held : inFile;
            places.push_back(where & ~kHeld);
            places.push_back((where & ~kHeld) + length);
        });
        RewriteInUtf8(output, inFile);
        heldTexts = InUtf8(heldTexts, held);
        size_t nextInFile = 0, nextHeld = 0;
        kept.MoveEntries([&](uint64_t& where, size_t& length) {
            const bool isHeld = where & kHeld;
            const std::vector<uint64_t>& places = isHeld ? held : inFile;
            size_t& next = isHeld ? nextHeld : nextInFile;
            where = (isHeld ? kHeld : 0) | places[next];
            length = static_cast<size_t>(places[next + 1] - places[next]);
            next += 2;
        });
        utf8 = true;
    }
};

using platform::Reason;

// A message, after the command's name, written whole.
void Say(Sink& to, std::initializer_list<std::string_view> parts) {
    std::string text(kName);
    for (std::string_view part : parts) text += part;
    to.Put(text);
}

// Closes a file on every way out.
struct Closer {
    int fd;
    ~Closer() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads the open file from its start to check it, and stops at a NUL byte or UTF-16's byte
// order mark (the check's answer is known then, and /dev/zero never ends); gives the check.
TextCheck CheckFile(int fd, const std::string& name, int copyTo = -1) {
    TextCheck check;
    std::unique_ptr<char[]> buffer(new char[kReadSize]);
    for (;;) {
        const ssize_t n = platform::ReadSome(fd, buffer.get(), kReadSize);
        if (n < 0) throw SourceError(name + ": cannot read: " + Reason(errno));
        if (n == 0) break;
        CheckBytes(check, {buffer.get(), static_cast<size_t>(n)});
        if (check.nul || check.utf16) return check;
        if (copyTo >= 0 && !platform::WriteAll(copyTo, buffer.get(), static_cast<size_t>(n)))
            throw SourceError(name + ": cannot keep a copy to read: " + Reason(errno));
    }
    EndCheck(check);
    return check;
}

// Standard input and pipes are read twice too, from a copy in a file that has no name,
// beside the collection (on its file system, where there is room for what it will hold).
int CopyOf(int fd, const std::string& name, const Output& output, TextCheck& check) {
    const int copy = OpenScratchFile(output);
    if (copy < 0) throw SourceError(name + ": cannot keep a copy to read: " + Reason(errno));
    try {
        check = CheckFile(fd, name, copy);
    } catch (...) {
        ::close(copy);
        throw;
    }
    return copy;
}

// A pipe that a shell made (cat j.txt | ..., <(...), /dev/stdin): named on purpose, and read
// to its end like standard input. A named pipe in a folder is refused like a device.
bool IsShellPipe(int fd) {
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 && fs.f_type == PIPEFS_MAGIC;
}

// Opens a source without blocking (a named pipe without a writer, a device), then reads only
// a regular file, or a pipe or standard input through a copy. Gives the file to split, the
// check made.
int OpenSource(Run& run, const std::string& source, const std::string& name, TextCheck& check) {
    if (source == "-") return CopyOf(STDIN_FILENO, name, run.output, check);
    const int fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw SourceError(name + ": cannot read: " + Reason(errno));
    Closer closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) throw SourceError(name + ": cannot read: " + Reason(errno));
    const bool pipe = S_ISFIFO(st.st_mode) && IsShellPipe(fd);
    if (!S_ISREG(st.st_mode) && !pipe)
        throw SourceError(name + ": " + KindOfFile(st.st_mode) + ", not a text file (give its text on standard input, -)");
    if (IsOutput(run.output, st))
        throw SourceError(name + ": is the collection being written; give another file with -o");
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        throw SourceError(name + ": cannot read: " + Reason(errno));
    if (pipe) return CopyOf(fd, name, run.output, check);
    check = CheckFile(fd, name);
    closer.fd = -1;
    return fd;
}

void ReadSource(Run& run, const std::string& source) {
    const std::string name = source == "-" ? "standard input" : source;
    TextCheck check;
    Closer closer{OpenSource(run, source, name, check)};
    if (check.utf16)
        throw SourceError(name + ": UTF-16 text, which quirbel-collect does not read (iconv -f UTF-16 -t UTF-8 "
                                 "converts it)");
    if (check.nul) throw SourceError(name + ": a binary file (it holds NUL bytes), not text");
    run.encoding = check.utf8 ? Encoding::Utf8 : Encoding::Windows1252;
    if (!check.utf8) Say(run.err, {name, ": not UTF-8, read as Windows-1252\n"});
    // UTF-8's byte order mark is the file's, not the first joke's.
    const off_t start = check.utf8 && check.bom ? 3 : 0;
    if (::lseek(closer.fd, start, SEEK_SET) < 0) throw SourceError(name + ": cannot read: " + Reason(errno));
    try {
        SplitJokes(closer.fd, run.options.layout, run.encoding, run.options.maxLength, LineEnd(check),
                   [&run](JokeText& joke) { run.Consider(joke); });
    } catch (const std::system_error& e) {
        throw SourceError(name + ": cannot read: " + Reason(e.code().value()));
    }
}

// --append: the collection's own bytes first, as they are, and its jokes counted as kept. A
// collection that starts with UTF-8's mark is UTF-8, any other Windows-1252.
void KeepWhatItHolds(Run& run) {
    const std::string& path = run.output.path;
    const std::string cannot = "cannot read " + path + " to add to it: ";
    Closer closer{OpenOldCollection(run.output)};
    if (closer.fd < 0) throw OutputError(cannot + Reason(errno));
    std::string buffer(kReadSize, '\0');
    std::string start;  // its first bytes, for the mark
    uint64_t size = 0;
    char last = '\n';
    for (;;) {
        const ssize_t n = platform::ReadSome(closer.fd, buffer.data(), buffer.size());
        if (n < 0) throw OutputError(cannot + Reason(errno));
        if (n == 0) break;
        Write(run.output, {buffer.data(), static_cast<size_t>(n)});
        if (start.size() < kUtf8Mark.size()) start.append(buffer.data(), std::min<size_t>(n, kUtf8Mark.size() - start.size()));
        size += static_cast<uint64_t>(n);
        last = buffer[n - 1];
    }
    run.utf8 = start == kUtf8Mark;
    // A last line without its line end would run into the first new record.
    if (last != '\n' && size > (run.utf8 ? kUtf8Mark.size() : 0)) Write(run.output, "\r\n");
    // The records, read from the same file (the folder's lock keeps every other run of the
    // command from replacing it meanwhile); the reader passes over a UTF-8 collection's mark.
    try {
        jokes::RecordFile file;
        jokes::OpenRecords(file, path);
        struct stat st;
        if (::fstat(file.fd, &st) != 0 || !IsOutput(run.output, st))
            throw OutputError(cannot + "it was replaced meanwhile");
        std::string text;
        while (!jokes::AtEnd(file)) {
            jokes::TakeRecord(file, text);
            run.Hold(text);
            ++run.counts.held;
        }
    } catch (const platform::Failure& f) {
        throw OutputError(cannot + f.what());
    }
}

void Summary(const Run& run, Sink& to) {
    const Counts& c = run.counts;
    auto n = [](long count) { return std::to_string(count); };
    std::string err;
    if (c.written > 0) {
        err += kName;
        err += n(c.written) + (c.written == 1 ? " joke" : " jokes") + " written to " + run.output.path;
        if (run.options.append) err += ", after the " + n(c.held) + " it held";
        err += "\n";
        if (run.utf8) {
            err += kName;
            err += "the collection is in UTF-8, for characters that Windows-1252 does not have\n";
        }
    }
    err += kName;
    err += "left out: " + n(c.empty) + " empty, " + n(c.repeated) + " repeated, " + n(c.tooLong) + " too long, " +
           n(c.art) + " as art, " + n(c.overLimit) + " over the limit of " + n(jokes::kMaxJokes) + " jokes, " +
           n(c.undefined) + " with bytes that are neither UTF-8 nor Windows-1252, " + n(c.controls) +
           " with nothing but control characters\n";
    if (c.overLimit > 0) {
        err += kName;
        err += "the collection is full: Quirbel reads at most " + n(jokes::kMaxJokes) + " jokes, so " +
               n(c.overLimit) + " more were left out\n";
    }
    to.Put(err);
}

void NothingWritten(Sink& err, const std::string& path) {
    struct stat st;
    if (!path.empty() && ::stat(path.c_str(), &st) == 0)
        Say(err, {"nothing written; ", path, " is left as it was\n"});
    else
        Say(err, {"nothing written\n"});
}

}  // namespace

void FileSink::Put(std::string_view text) {
    // A failed write (a closed pipe, a full disk) is passed over: the run's status says what
    // became of the collection.
    platform::WriteAll(fd_, text.data(), text.size());
}

int Collect(const std::vector<std::string>& args, Sink& out, Sink& err) {
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        Say(err, {error, "\nTry 'quirbel-collect --help' for more information.\n"});
        return kUsage;
    }
    if (options.help) {
        out.Put(HelpText());
        return kWritten;
    }
    if (options.version) {
        out.Put("quirbel-collect (Quirbel) " QUIRBEL_VERSION "\n");
        return kWritten;
    }

    Run run(options, err);
    std::string path = options.output;
    try {
        if (path.empty()) path = DefaultOutput();
        const std::vector<std::string> files = ListSources(options.sources, options.recursive);
        if (options.output.empty()) MakeFolderFor(path);
        OpenOutput(run.output, path, [&err, &path] { Say(err, {"waiting for another run writing ", path, "\n"}); });
        path = run.output.path;
        if (options.append && run.output.existed) KeepWhatItHolds(run);
        for (const std::string& file : files) ReadSource(run, file);
        if (run.counts.written == 0) {
            Summary(run, err);
            Say(err, {"no jokes to write\n"});
            NothingWritten(err, path);
            return kFailed;
        }
        Commit(run.output);
    } catch (const std::exception& e) {
        Say(err, {e.what(), "\n"});
        NothingWritten(err, path);
        return kFailed;
    }
    Summary(run, err);
    return kWritten;
}

}  // namespace collect
