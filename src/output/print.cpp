// File > Print Joke: the heading and the text of the display, wrapped by counting the
// characters a reader sees, on the default printer. The wrap lets the window handle its events
// between steps, so the text is copied first and Print Joke is off meanwhile.
#include <exception>
#include <string>
#include <vector>

#include "output/output.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace output {
namespace {

std::string WithoutLeadingSpaces(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A step of the wrap that fails is skipped: a piece lost, the rest still printed.
template <typename F>
void SkipOnFailure(F step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void PrintPiece(const std::string& piece) {
    SkipOnFailure([&] { platform::PrinterPrintLine(WithoutLeadingSpaces(piece)); });
}

void Yield() { SkipOnFailure(platform::DoEvents); }

}  // namespace

void FilePrint_Click() {
    platform::SetEnabled(platform::Item::FilePrint, false);
    // The queue shows the document under the program's name.
    platform::PrinterDocumentName(platform::ApplicationName());
    // What the user does while the wrap yields must not change the printout.
    const std::string text = platform::Text(platform::Control::JokeText);
    try {
        platform::PrinterScale(-0.5, -0.75, 8, 10.5);
        platform::PrinterSetBold(true);
        platform::PrinterSetPosition(0, 0);
        platform::PrinterPrintLine("Quirbel Text Printout");
        platform::PrinterSetBold(false);
        platform::PrinterPrintLine("");
        PrintText(text);
        platform::PrinterEndDoc();
    } catch (const std::exception&) {
        // No message. Drop the job, so that no half document comes out of the printer.
        SkipOnFailure(platform::PrinterAbort);
    }
    platform::SetEnabled(platform::Item::FilePrint, true);
}

void PrintText(const std::string& text) {
    std::string line;
    for (char c : text + '\r') {
        if (c == '\r') {
            if (platform::CharacterStarts(line, platform::JokeEncoding).size() > kMaxDirectLine)
                PrintLongLine(line);
            else
                platform::PrinterPrintLine(line);
            line.clear();
        } else if (c != '\n') {
            line += c;
        }
    }
}

void PrintLongLine(const std::string& line) {
    // The wrap counts the characters a reader sees: positions below are in characters, and
    // starts gives the byte where each begins (one a byte in an ANSI text).
    const std::vector<size_t> starts = platform::CharacterStarts(line, platform::JokeEncoding);
    const size_t characters = starts.size();
    auto bytes = [&](size_t from, size_t count) {
        const size_t begin = from < characters ? starts[from] : line.size();
        const size_t end = from + count < characters ? starts[from + count] : line.size();
        return line.substr(begin, end - begin);
    };
    auto isSpace = [&](size_t at) { return bytes(at, 1) == " "; };
    size_t p = 0;
    for (;;) {
        if (characters - p < kPieceLength) {
            PrintPiece(bytes(p, kPieceLength));
            return;
        }
        // The last space of the piece, looked for from its end; k counts the characters
        // examined, the space included.
        size_t k = 0;
        bool found = false;
        while (!found && k < kPieceLength) {
            ++k;
            found = isSpace(p + kPieceLength - k);
            Yield();
        }
        size_t cut = kPieceLength - k;
        // A word too long to wrap (no space in the piece, or only its first character)
        // would leave no usable cut: break it after 71 characters, the longest line the
        // wrap makes (past the piece's leading space, which is not printed).
        if (!found || cut == 0) cut = found ? kPieceLength : kPieceLength - 1;
        PrintPiece(bytes(p, cut));
        p += cut;
        Yield();
    }
}

}  // namespace output
