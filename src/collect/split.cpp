// The splitter: lines come in pieces (a whole line unless it crosses the buffer's end),
// and a piece is added to the joke as soon as it is known not to be a % line.
#include "collect/split.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "platform/file_io.h"

namespace collect {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

struct Splitter {
    Splitter(Layout l, Encoding e, size_t max, const std::function<void(JokeText&)>& t)
        : layout(l), encoding(e), maxLength(max), take(t) {}

    Layout layout;
    Encoding encoding;
    size_t maxLength;
    const std::function<void(JokeText&)>& take;
    JokeText joke;
    size_t jokeLines = 0;       // lines in the joke so far
    bool afterSeparator = false;
    // The line being read.
    size_t lineBytes = 0;
    bool lineBlank = true;      // nothing but spaces, tabs and CRs so far
    bool undecided = true;      // the line may still be a % line
    std::string held;           // its first bytes while it may

    void Emit() {
        joke.lines = jokeLines;
        take(joke);
        ClearJoke(joke);
        jokeLines = 0;
    }

    void Add(std::string_view piece) {
        if (lineBlank && layout == Layout::Paragraphs)
            lineBlank = piece.find_first_not_of(" \t\r") == std::string_view::npos;
        AddBytes(joke, piece, encoding, maxLength);
    }

    // A piece of the current line; ends says whether the line ends after it.
    void Piece(std::string_view piece, bool ends) {
        // Most lines: one that does not begin with % is no % line.
        if (undecided && held.empty() && !piece.empty() && piece[0] != '%') undecided = false;
        if (layout == Layout::Fortune && undecided) {
            // A % line is "%" or "%\r": hold the line's first bytes until that is decided.
            const size_t before = held.size();
            held.append(piece.substr(0, 3 - held.size()));
            const bool prefix = std::string_view("%\r").substr(0, held.size()) == held && held.size() <= 2;
            if (prefix && held.size() == before + piece.size()) {
                lineBytes += piece.size();
                if (!ends) return;
                if (!held.empty()) {
                    held.clear();
                    EndOfLine(true);
                    return;
                }
            }
            // Not a % line: what was held is the line's start.
            undecided = false;
            std::string start = held.substr(0, before);
            held.clear();
            Add(start);
        }
        lineBytes += piece.size();
        Add(piece);
        if (ends) EndOfLine(false);
    }

    void EndOfLine(bool separator) {
        const bool blank = lineBlank && !separator;
        lineBytes = 0;
        lineBlank = true;
        undecided = true;
        switch (layout) {
            case Layout::Fortune:
                if (separator) {
                    if (jokeLines > 0 || afterSeparator) Emit();
                    afterSeparator = true;
                    ClearJoke(joke);
                    jokeLines = 0;
                    return;
                }
                ++jokeLines;
                EndLine(joke);
                return;
            case Layout::Lines:
                ++jokeLines;
                Emit();
                return;
            case Layout::Paragraphs:
                if (blank) {
                    if (jokeLines > 0) Emit();
                    ClearJoke(joke);
                    return;
                }
                ++jokeLines;
                EndLine(joke);
                return;
        }
    }

    void End() {
        if (lineBytes > 0) Piece({}, true);
        if (layout != Layout::Lines && jokeLines > 0) Emit();
    }
};

// Gives the splitter the lines of a piece of the text: whole ones, and a last one cut by the
// piece's end.
void SplitPiece(Splitter& splitter, const char* p, const char* end, char lineEnd) {
    while (p < end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, lineEnd, end - p));
        if (!lf) {
            splitter.Piece({p, static_cast<size_t>(end - p)}, false);
            break;
        }
        splitter.Piece({p, static_cast<size_t>(lf - p)}, true);
        p = lf + 1;
    }
}

}  // namespace

void SplitJokes(int fd, Layout layout, Encoding encoding, size_t maxLength, char lineEnd,
                const std::function<void(JokeText&)>& take) {
    Splitter splitter(layout, encoding, maxLength, take);
    std::unique_ptr<char[]> buffer(new char[kBufferSize]);  // not cleared: read fills it
    for (;;) {
        const ssize_t n = platform::ReadSome(fd, buffer.get(), kBufferSize);
        if (n < 0) throw std::system_error(errno, std::generic_category());
        if (n == 0) break;
        SplitPiece(splitter, buffer.get(), buffer.get() + n, lineEnd);
    }
    splitter.End();
}

}  // namespace collect
