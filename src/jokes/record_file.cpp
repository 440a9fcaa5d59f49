// The record reader: a buffered, streaming scan, linear in the file's size whatever the
// length of its lines.
#include "jokes/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "jokes/byte_scan.h"
#include "platform/failure.h"
#include "platform/file_io.h"

namespace jokes {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Makes at least one unread byte available; false at the end of the file.
bool Fill(RecordFile& file) {
    if (file.pos < file.end) return true;
    if (file.eof) return false;
    const ssize_t n = platform::ReadSome(file.fd, file.buffer.data(), file.buffer.size());
    if (n < 0) throw platform::FailureFromErrno(errno);
    if (n == 0) {
        file.eof = true;
        return false;
    }
    file.pos = 0;
    file.end = static_cast<size_t>(n);
    return true;
}

// Passes over the rest of the current line, its LF included.
void PassLine(RecordFile& file) {
    while (Fill(file)) {
        const char* start = file.buffer.data() + file.pos;
        const void* lf = std::memchr(start, '\n', file.end - file.pos);
        if (lf) {
            file.pos += static_cast<const char*>(lf) - start + 1;
            return;
        }
        file.pos = file.end;
    }
}

// Appends bytes of the current line to text up to the first of the stop bytes or the
// line's end, dropping CRs; consumes the stop byte. Gives true when a stop byte ended
// the run, false at the end of the line (the LF is left unread) or of the file.
bool TakeUntil(RecordFile& file, std::string& text, char stop) {
    // Every load and every search passes its records through here: memchr finds the
    // line's end, then the stop byte before it, and the run between is appended in
    // pieces between CRs (a field seldom holds one), never a byte at a time.
    while (Fill(file)) {
        const char* first = file.buffer.data() + file.pos;
        const char* last = file.buffer.data() + file.end;
        const char* lf = static_cast<const char*>(std::memchr(first, '\n', last - first));
        const char* limit = lf ? lf : last;
        const char* at = static_cast<const char*>(std::memchr(first, stop, limit - first));
        const char* runEnd = at ? at : limit;
        for (const char* piece = first; piece < runEnd;) {
            const char* cr = static_cast<const char*>(std::memchr(piece, '\r', runEnd - piece));
            const char* pieceEnd = cr ? cr : runEnd;
            text.append(piece, pieceEnd - piece);
            piece = cr ? cr + 1 : runEnd;
        }
        file.pos = runEnd - file.buffer.data();
        if (at) {
            ++file.pos;
            return true;
        }
        if (lf) return false;
    }
    return false;
}

}  // namespace

RecordFile::~RecordFile() { CloseRecords(*this); }

void OpenRecords(RecordFile& file, const std::string& name, platform::LinkRule links) {
    CloseRecords(file);
    const platform::OpenedFile opened = platform::OpenRegularFile(AT_FDCWD, name, O_RDONLY, links);
    if (!opened.ok()) throw platform::FailureFromOpen(opened);
    file.fd = opened.fd;
    file.buffer.resize(kBufferSize);
    file.pos = file.end = 0;
    file.eof = false;
    file.encoding = platform::TextEncoding::Ansi;
    // The mark, when there is one, is in the first read; a read that gives fewer bytes than
    // the mark has is followed by others until there are enough or the file ends.
    const size_t mark = platform::kUtf8Mark.size();
    while (file.end < mark && !file.eof) {
        const ssize_t n = platform::ReadSome(file.fd, file.buffer.data() + file.end, file.buffer.size() - file.end);
        if (n < 0) throw platform::FailureFromErrno(errno);
        if (n == 0) file.eof = true;
        file.end += static_cast<size_t>(n);
    }
    if (std::string_view(file.buffer.data(), file.end).starts_with(platform::kUtf8Mark)) {
        file.encoding = platform::TextEncoding::Utf8;
        file.pos = mark;
    }
}

void CloseRecords(RecordFile& file) {
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
}

bool AtEnd(RecordFile& file) {
    // Blank lines are no records: pass over them, stopping at the first byte of a record.
    while (Fill(file)) {
        char c = file.buffer[file.pos];
        if (c == '\n' || IsBlank(c)) {
            ++file.pos;
            continue;
        }
        return false;
    }
    return true;
}

void TakeRecord(RecordFile& file, std::string& text) {
    text.clear();
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    // AtEnd has passed over the blanks (and blank lines) before the field.
    if (file.buffer[file.pos] == '"') {
        ++file.pos;
        TakeUntil(file, text, '"');
    } else {
        TakeUntil(file, text, ',');
    }
    PassLine(file);
}

std::string_view TakeRecordView(RecordFile& file, std::string& spill) {
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    // The common case: the whole line is in the buffer and its field holds no CR, so the
    // field can be shown where it lies. Anything else goes the way of TakeRecord.
    const char* data = file.buffer.data();
    const char* first = data + file.pos;
    const auto* lf = static_cast<const char*>(std::memchr(first, '\n', file.end - file.pos));
    if (lf) {
        const bool quoted = *first == '"';
        const char* start = quoted ? first + 1 : first;
        const auto* stop = static_cast<const char*>(std::memchr(start, quoted ? '"' : ',', lf - start));
        const char* fieldEnd = stop ? stop : lf;
        if (!std::memchr(start, '\r', fieldEnd - start)) {
            file.pos = static_cast<size_t>(lf - data) + 1;
            return {start, static_cast<size_t>(fieldEnd - start)};
        }
    }
    TakeRecord(file, spill);
    return spill;
}

void PassRecordsExactly(RecordFile& file, int count) {
    if (PassRecords(file, count) < count) throw platform::Failure(platform::ErrorCode::InputPastEnd);
}

int PassRecords(RecordFile& file, int limit) {
    // The records that lie whole in the buffer are passed over by the search's own pass, with
    // the line end as both bytes it stops at; one that runs past the buffer a line at a time.
    int passed = 0;
    while (passed < limit) {
        passed += PassRecordsWithout(file, limit - passed, '\n', '\n');
        if (passed == limit || AtEnd(file)) break;
        PassLine(file);
        ++passed;
    }
    return passed;
}

int PassRecordsWithout(RecordFile& file, int limit, char a, char b) {
    if (limit <= 0 || !Fill(file)) return 0;
    const char* data = file.buffer.data();
    const char* p = data + file.pos;
    const char* end = data + file.end;
    const auto lineEndOr = scan::Chosen().lineEndOr;
    int passed = 0;
    while (passed < limit) {
        // Blank lines, and the blanks before a field, are passed over as AtEnd does.
        while (p < end && (*p == '\n' || IsBlank(*p))) ++p;
        if (p == end) break;
        const char* stop = lineEndOr(p, end, a, b);
        if (stop == end || *stop != '\n') break;
        p = stop + 1;
        ++passed;
    }
    file.pos = static_cast<size_t>(p - data);
    return passed;
}

void BeginField(RecordFile& file) {
    if (AtEnd(file)) throw platform::Failure(platform::ErrorCode::InputPastEnd);
    file.quoted = file.buffer[file.pos] == '"';
    if (file.quoted) ++file.pos;
}

int NextFieldByte(RecordFile& file) {
    while (Fill(file)) {
        char c = file.buffer[file.pos];
        if (c == '\n') return -1;
        if (c == (file.quoted ? '"' : ',')) return -1;
        ++file.pos;
        if (c != '\r') return static_cast<unsigned char>(c);
    }
    return -1;
}

}  // namespace jokes
