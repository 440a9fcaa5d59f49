// Byte by byte, with the places noted on the way: this runs at most once in a run.
#include "collect/to_utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "platform/ansi.h"
#include "platform/file_io.h"

namespace collect {
namespace {

// Turns single-byte text into UTF-8 and moves byte offsets into that text along with it. One
// routine does this for a string in memory, the other for the new file, which it converts into a
// scratch file and then copies back over itself. Both feed a converter that counts bytes taken and
// given, and both must mark once more after the last byte, for offsets equal to the text's length.
// The offsets must come in ascending order.
constexpr size_t kPiece = 64 * 1024;

// Each byte's UTF-8.
struct Table {
    std::array<std::string, 256> utf8;
    Table() {
        for (int b = 0; b < 256; ++b) utf8[b] = platform::Utf8FromAnsi(std::string(1, static_cast<char>(b)));
    }
};

// Converts pieces in order, moving the places it passes.
struct Recoder {
    std::vector<uint64_t>& places;
    uint64_t from = 0, to = 0;  // bytes taken, bytes given
    size_t next = 0;            // the first place not moved yet

    void Take(std::string_view piece, std::string& out) {
        static const Table table;
        for (const char c : piece) {
            // Marked before the byte is added, so a place keeps pointing at the start of its
            // character: in bytes 61 E9 62, place 2 becomes 3, as E9 takes two bytes.
            Mark();
            const std::string& utf8 = table.utf8[static_cast<unsigned char>(c)];
            out += utf8;
            ++from;
            to += utf8.size();
        }
    }
    // The places at the end.
    void Mark() {
        // Equal places all move together; a place smaller than its predecessor would never match
        // and would stop all later ones.
        for (; next < places.size() && places[next] == from; ++next) places[next] = to;
    }
};

}  // namespace

std::string InUtf8(std::string_view windows1252, std::vector<uint64_t>& places) {
    std::string out;
    out.reserve(windows1252.size());
    Recoder recoder{places};
    recoder.Take(windows1252, out);
    recoder.Mark();
    return out;
}

void RewriteInUtf8(Output& output, std::vector<uint64_t>& places) {
    // Empties the buffer, so that the loop below, bounded by inFile, sees every byte.
    Flush(output);
    const std::string cannot = "cannot write " + output.path + ": ";
    const int scratch = OpenScratchFile(output);
    if (scratch < 0) throw OutputError(cannot + platform::Reason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{scratch};
    Recoder recoder{places};
    // Places count from the file's start, so each also shifts by the mark's length.
    recoder.to = kUtf8Mark.size();
    std::string out(kUtf8Mark);
    std::unique_ptr<char[]> piece(new char[kPiece]);
    auto put = [&](std::string_view bytes) {
        if (!platform::WriteAll(scratch, bytes.data(), bytes.size())) throw OutputError(cannot + platform::Reason(errno));
    };
    for (uint64_t at = 0; at < output.inFile;) {
        const ssize_t n = ::pread(output.fd, piece.get(), kPiece, static_cast<off_t>(at));
        if (n <= 0) throw OutputError("cannot read back " + output.path + ": " + platform::Reason(n < 0 ? errno : EIO));
        recoder.Take({piece.get(), static_cast<size_t>(n)}, out);
        at += static_cast<uint64_t>(n);
        if (out.size() >= kPiece) {
            put(out);
            out.clear();
        }
    }
    recoder.Mark();
    put(out);
    // The new file takes the rewritten bytes in place of its own.
    if (::ftruncate(output.fd, 0) != 0 || ::lseek(output.fd, 0, SEEK_SET) != 0)
        throw OutputError(cannot + platform::Reason(errno));
    // pread takes its own offset, so the scratch file needs no rewinding after the writes.
    for (uint64_t at = 0; at < recoder.to;) {
        const ssize_t n = ::pread(scratch, piece.get(), kPiece, static_cast<off_t>(at));
        if (n <= 0) throw OutputError("cannot read back " + output.path + ": " + platform::Reason(n < 0 ? errno : EIO));
        if (!platform::WriteAll(output.fd, piece.get(), static_cast<size_t>(n)))
            throw OutputError(cannot + platform::Reason(errno));
        at += static_cast<uint64_t>(n);
    }
    // Keeps BytesWritten and HoldsBytesAt in step with the moved places.
    output.inFile = recoder.to;
}

}  // namespace collect
