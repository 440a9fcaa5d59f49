// The in-process figures of the benchmark table: counting, loading the last joke, a search
// that finds nothing and one plain pass over the file's bytes, New Joke and the keyword filter, on the headless platform with every
// censorship category checked, for each collection folder named on the command line:
//
//     quirbel_bench --collection=DIR [--collection=DIR]... [Google Benchmark flags]
//
// DIR holds a quirbl.dat; its base name labels the figures ("CountJokes/big"). Each
// figure checks that it did the work it names and stops with an error when it did not.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "censor/categories.h"
#include "censor/censor.h"
#include "jokes/jokes.h"
#include "jokes/random.h"
#include "platform/ansi.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "search/search.h"
#include "support/reset_program.h"

namespace {

using platform::Control;

// A text that the synthetic collections never hold (their words have no J, Q or Z), and one
// that the Cyrillic one never holds (its words have no Э, Щ or Ф).
const char* const kAbsentText = "JAZZ QUIZ";
const char* const kAbsentCyrillicText = "ЭФФЕКТ ЩИТА";

// A fresh window with every category checked, the collection folder current, the jokes
// counted. False, with the figure stopped, when the collection could not be counted.
bool Prepare(benchmark::State& state, const std::string& dir) {
    testing_support::ResetProgram();
    if (::chdir(dir.c_str()) != 0) {
        state.SkipWithError(("cannot enter " + dir).c_str());
        return false;
    }
    app::CreateMainForm();
    for (const censor::CensorCategory& c : censor::CensorCategories()) platform::SetChecked(c.item, true);
    platform::headless::RunStart(jokes::CountJokes);  // a failure ends the program there
    if (jokes::JokeCount == 0 || !platform::headless::Boxes().empty()) {
        state.SkipWithError(("no jokes counted in " + dir).c_str());
        return false;
    }
    return true;
}

const std::string& Shown() { return platform::Text(Control::JokeText); }

bool CheckShown(benchmark::State& state) {
    if (Shown().empty() || !platform::headless::Boxes().empty()) {
        state.SkipWithError("no joke came into the display");
        return false;
    }
    return true;
}

void CountJokesFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    const int16_t expected = jokes::JokeCount;
    for (auto _ : state) {
        jokes::JokeCount = 0;
        jokes::CountJokes();
    }
    if (jokes::JokeCount != expected) state.SkipWithError("the count changed between runs");
    state.counters["jokes"] = expected;
}

void LoadLastJokeFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    jokes::CurrentJoke = jokes::JokeCount;
    for (auto _ : state) jokes::LoadJoke();
    CheckShown(state);
}

void FindNoHitFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    jokes::CurrentJoke = 1;
    jokes::LoadJoke();
    const std::string before = Shown();
    search::SearchText = kAbsentText;  // for an ANSI collection
    search::SearchTextUtf8 = kAbsentCyrillicText;  // for a UTF-8 one
    for (auto _ : state) search::FindJoke(1);
    // Finding nothing says so in a box and leaves the display alone.
    if (platform::headless::Boxes().empty() || Shown() != before)
        state.SkipWithError("FindJoke did not report that nothing was found");
}

// The yardstick of a search that finds nothing: one pass over the collection's bytes as
// the reader gets them, read(2) in 64 KiB pieces with each line end counted by memchr.
void OnePassFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    std::vector<char> buffer(64 * 1024);
    long lines = 0;
    for (auto _ : state) {
        lines = 0;
        const int fd = ::open("quirbl.dat", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open quirbl.dat");
            return;
        }
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            for (const char *p = buffer.data(), *end = p + n;
                 (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))); ++p)
                ++lines;
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
    if (lines < jokes::JokeCount) state.SkipWithError("fewer line ends than jokes");
}

// File > New Joke with sound off: a draw, a load from the start of the file, the filter.
void NewJokeFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    jokes::Randomize(7);
    for (auto _ : state) jokes::FileNew_Click();
    CheckShown(state);
}

// The filter on joke 1 of the collection, which holds no keyword: every one is tried, in
// the locale the variables give (none: the C locale, the English keywords alone).
void FilterInLocale(benchmark::State& state, const std::string& dir, const std::map<std::string, std::string>& locale) {
    if (!Prepare(state, dir)) return;
    if (!locale.empty()) platform::headless::SetEnvironment(locale);
    jokes::CurrentJoke = 1;
    jokes::LoadJoke();
    if (Shown() == "CENSORED") {
        state.SkipWithError("joke 1 holds a keyword; the figure wants a joke that holds none");
        return;
    }
    for (auto _ : state) censor::JokeText_Change();
    if (Shown() == "CENSORED") state.SkipWithError("the filter hid the joke");
    state.counters["bytes"] = static_cast<double>(Shown().size());
}

void FilterFigure(benchmark::State& state, const std::string& dir) { FilterInLocale(state, dir, {}); }
// Under a German locale the German words are tried after the English ones.
void FilterGermanFigure(benchmark::State& state, const std::string& dir) {
    FilterInLocale(state, dir, {{"LANG", "de_DE.UTF-8"}});
}

// The yardstick of the filter: memmem for each keyword of every category over the same
// joke, put into capitals once beforehand.
void MemmemFigure(benchmark::State& state, const std::string& dir) {
    if (!Prepare(state, dir)) return;
    jokes::CurrentJoke = 1;
    jokes::LoadJoke();
    const bool utf8 = platform::JokeEncoding == platform::TextEncoding::Utf8;
    const std::string upper = utf8 ? platform::Utf8Upper(Shown()) : platform::AnsiUpper(Shown());
    std::vector<std::string_view> keywords;
    for (const censor::CensorCategory& c : censor::CensorCategories())
        keywords.insert(keywords.end(), c.keywords.begin(), c.keywords.end());
    int hits = 0;
    for (auto _ : state) {
        for (std::string_view k : keywords) {
            const void* hit = ::memmem(upper.data(), upper.size(), k.data(), k.size());
            // Counted first: with GCC's AddressSanitizer, DoNotOptimize left a stray pointer here.
            hits += hit != nullptr;
            benchmark::DoNotOptimize(hit);
        }
    }
    if (hits != 0) state.SkipWithError("joke 1 holds a keyword");
    state.counters["keywords"] = static_cast<double>(keywords.size());
}

// Whether a run stopped at SkipWithError. libbenchmark 1.8 replaced the run's error_occurred
// with skipped, which also tells a run skipped with a message from one stopped by an error;
// Debian 12 has 1.7, Debian 13 1.9.
template <class R>
bool StoppedWithError(const R& run) {
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return run.skipped == decltype(run.skipped)::SkippedWithError;
}

// The console's report, which also remembers whether any figure stopped with an error.
struct Reporter : benchmark::ConsoleReporter {
    Reporter() : ConsoleReporter(OO_Tabular) {}
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed |= StoppedWithError(run);
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string BaseName(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    size_t slash = dir.rfind('/');
    return slash == std::string::npos ? dir : dir.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> dirs;
    const std::string flag = "--collection=";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind(flag, 0) != 0) {
            std::cerr << "quirbel_bench: unknown argument " << arg << "\n";
            return 2;
        }
        char* full = ::realpath(arg.c_str() + flag.size(), nullptr);
        if (!full) {
            std::cerr << "quirbel_bench: no folder " << arg.substr(flag.size()) << "\n";
            return 2;
        }
        dirs.emplace_back(full);
        std::free(full);
    }
    if (dirs.empty()) {
        std::cerr << "usage: quirbel_bench --collection=DIR [--collection=DIR]... [benchmark flags]\n";
        return 2;
    }

    using Figure = void (*)(benchmark::State&, const std::string&);
    const std::pair<const char*, Figure> figures[] = {
        {"CountJokes", CountJokesFigure}, {"LoadLastJoke", LoadLastJokeFigure}, {"FindNoHit", FindNoHitFigure},
        {"OnePass", OnePassFigure},
        {"Filter", FilterFigure},         {"FilterGerman", FilterGermanFigure}, {"MemmemKeywords", MemmemFigure},
    };
    for (const std::string& dir : dirs) {
        const std::string label = "/" + BaseName(dir);
        for (auto [name, figure] : figures)
            benchmark::RegisterBenchmark((name + label).c_str(), figure, dir)
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
        // A mean over a fixed number of draws, whatever the run time.
        benchmark::RegisterBenchmark(("NewJoke" + label).c_str(), NewJokeFigure, dir)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1000);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
