// Counting, drawing and loading the jokes of the collection.
#include "jokes/jokes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "jokes/random.h"
#include "jokes/record_file.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/user_folders.h"
#include "platform/utf8.h"
#include "sound/sound.h"

namespace jokes {
namespace {

std::string CurrentDirectory() {
    std::string dir(4096, '\0');
    if (!::getcwd(dir.data(), dir.size())) return "";
    dir.resize(dir.find('\0'));
    return dir;
}

// What tells one state of the collection file from another, as stat gives it.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool known = false;

    explicit FileState(const struct stat& s)
        : device(s.st_dev), inode(s.st_ino), size(s.st_size), modified(s.st_mtim), known(true) {}
    FileState() = default;
    bool operator==(const FileState& o) const {
        return known == o.known && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

// The state of the file that JokeCount counted.
FileState& Counted() {
    static FileState state;
    return state;
}

// Counts the records of the collection into JokeCount and remembers which file it was;
// throws a platform::Failure when it cannot be read or holds too many.
void Count() {
    RecordFile file;
    OpenRecords(file, CollectionPath());
    // The state of the file read, taken from the open file before it is read: one replaced
    // or rewritten meanwhile is noticed at the next command.
    struct stat s {};
    const FileState state = ::fstat(file.fd, &s) == 0 ? FileState(s) : FileState();
    const int count = PassRecords(file, kMaxJokes + 1);
    if (count > kMaxJokes) throw platform::Failure(platform::ErrorCode::Overflow);
    JokeCount = static_cast<int16_t>(count);
    Counted() = state;
}

}  // namespace

std::string CollectionPath() { return platform::InFolder(platform::CollectionFolder, kCollectionFile); }

namespace {

// The folder the collection is read from: the user's own, or the program's (the current one).
std::string CollectionFolderInUse() {
    return platform::CollectionFolder.empty() ? CurrentDirectory() : platform::CollectionFolder;
}

// Why counting failed, in words for the line on standard error.
std::string CountFailure(const std::exception& e) {
    const auto* failure = dynamic_cast<const platform::Failure*>(&e);
    if (failure && failure->code() == platform::ErrorCode::Overflow)
        return "it holds more than " + std::to_string(kMaxJokes) + " jokes";
    return e.what();
}

}  // namespace

void CountJokes() {
    try {
        Count();
    } catch (const std::exception& e) {
        // The message names the folder really looked in; the line on standard error says why.
        const std::string folder = CollectionFolderInUse();
        std::fprintf(stderr, "quirbel: cannot read the collection %s: %s\n",
                     platform::InFolder(folder, kCollectionFile).c_str(), CountFailure(e).c_str());
        std::fflush(stderr);
        platform::MessageBox(platform::Fill(platform::Tr("Error: cannot find quirbl.dat file. %1"), {folder}));
        platform::EndProgram(1);
    }
}

void CountAgainIfChanged() {
    struct stat s {};
    if (::stat(CollectionPath().c_str(), &s) != 0 || FileState(s) == Counted()) return;
    Count();
    // No joke past the end of the new collection stays drawn.
    if (CurrentJoke > JokeCount) CurrentJoke = 0;
}

void PickRandomJoke() {
    if (JokeCount == 0) return;
    // Rnd() < 1, so the product stays below JokeCount.
    CurrentJoke = static_cast<int16_t>(std::floor(Rnd() * JokeCount) + 1);
}

void LoadJoke() {
    std::string joke;
    platform::TextEncoding encoding{};
    {
        RecordFile file;
        OpenRecords(file, CollectionPath());
        PassRecordsExactly(file, CurrentJoke - 1);
        TakeRecord(file, joke);
        encoding = file.encoding;
    }
    ReplaceChar(joke, kStoredQuote, '"');
    platform::JokeEncoding = encoding;
    platform::SetText(platform::Control::JokeText, joke);
}

void ReplaceChar(std::string& text, char find, char replacement) {
    for (size_t pos = text.find(find); pos != std::string::npos; pos = text.find(find, pos))
        text[pos] = replacement;
}

void ResetJokes() {
    JokeCount = 0;
    Counted() = FileState();
    CurrentJoke = 0;
    platform::JokeEncoding = platform::TextEncoding::Ansi;
    Randomize(std::mt19937_64::default_seed);
}

void FileNew_Click() {
    CountAgainIfChanged();
    PickRandomJoke();
    LoadJoke();
    if (sound::SoundOn != 0) sound::PlayLaugh(CurrentJoke);
}

}  // namespace jokes
