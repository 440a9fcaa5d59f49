// Counting, drawing and loading the jokes of the collection.
#include "jokes/jokes.h"

#include <unistd.h>

#include <cmath>
#include <random>
#include <string>

#include "jokes/random.h"
#include "jokes/record_file.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/user_folders.h"
#include "sound/sound.h"

namespace jokes {
namespace {

std::string CurrentDirectory() {
    std::string dir(4096, '\0');
    if (!::getcwd(dir.data(), dir.size())) return "";
    dir.resize(dir.find('\0'));
    return dir;
}

}  // namespace

std::string CollectionPath() { return platform::InFolder(platform::CollectionFolder, kCollectionFile); }

void CountJokes() {
    try {
        RecordFile file;
        OpenRecords(file, CollectionPath());
        int count = JokeCount;
        while (!AtEnd(file)) {
            SkipRecord(file);
            if (++count > kMaxJokes) throw platform::Failure(platform::ErrorCode::Overflow);
        }
        JokeCount = static_cast<int16_t>(count);
    } catch (const std::exception&) {
        platform::MessageBox(std::string("Error: cannot find quirbl.dat file. ") + CurrentDirectory());
        platform::EndProgram(1);
    }
}

void PickRandomJoke() {
    if (JokeCount == 0) return;
    // Rnd() < 1, so the product stays below JokeCount.
    CurrentJoke = static_cast<int16_t>(std::floor(Rnd() * JokeCount) + 1);
}

void LoadJoke() {
    std::string joke;
    {
        RecordFile file;
        OpenRecords(file, CollectionPath());
        for (int n = 1; n < CurrentJoke; ++n) SkipRecord(file);
        TakeRecord(file, joke);
    }
    ReplaceChar(joke, kStoredQuote, '"');
    platform::SetText(platform::Control::JokeText, joke);
}

void ReplaceChar(std::string& text, char find, char replacement) {
    for (size_t pos = text.find(find); pos != std::string::npos; pos = text.find(find, pos))
        text[pos] = replacement;
}

void ResetJokes() {
    JokeCount = 0;
    CurrentJoke = 0;
    Randomize(std::mt19937_64::default_seed);
}

void FileNew_Click() {
    PickRandomJoke();
    LoadJoke();
    if (sound::SoundOn != 0) sound::PlayLaugh(CurrentJoke);
}

}  // namespace jokes
