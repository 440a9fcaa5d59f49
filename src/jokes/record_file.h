// The collection's file format (its name, the most records the program takes, the stored
// quote) and its record reader: one file opened for reading, records taken
// one after another from its start. Counting, loading and the search all read through
// it, so that joke n is the same text for all three.
//
// How a file splits into records:
// - Lines end at LF. A CR is never part of a record: the CR of a CR LF ending, and any
//   other, is dropped. The last line needs no line end.
// - A line holding nothing but blanks (spaces, tabs, CRs) is no record; every other
//   line is exactly one record.
// - Blanks before the field are passed over. A field that opens with a double quote
//   runs to the next double quote, or to the end of its line when there is none; the
//   rest of the line after the closing quote is ignored. A field without the opening
//   quote runs to the first comma or to the end of its line; the rest is ignored.
// - A collection that starts with the bytes EF BB BF (UTF-8's byte-order mark) is UTF-8:
//   the mark is no part of its first record. Any other is ANSI, read byte for byte.
// The settings file of the censorship categories is read by the same field rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/safe_open.h"
#include "platform/utf8.h"

namespace jokes {

// The collection's file name, in the program's folder or the user's data folder.
inline const char* const kCollectionFile = "quirbl.dat";
// The most records the program takes from a collection: one more is an overflow.
inline constexpr int kMaxJokes = 32767;
// The stored form of a double quote inside a joke.
inline constexpr char kStoredQuote = '\x7f';

struct RecordFile {
    int fd = -1;
    std::vector<char> buffer;
    size_t pos = 0, end = 0;
    bool eof = false;
    bool quoted = false;  // the field being read byte by byte opened with a double quote
    platform::TextEncoding encoding = platform::TextEncoding::Ansi;  // known once opened

    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();  // closes the file on every way out
};

// Opens a file named from the current directory and reads its encoding; throws a platform::Failure, also when it is
// no regular file (a FIFO or device, which is never waited for) or a link that is not to be
// followed.
void OpenRecords(RecordFile& file, const std::string& name,
                 platform::LinkRule links = platform::LinkRule::FollowUnlessPlanted);
void CloseRecords(RecordFile& file);
// True when no record is left (only blank lines, or nothing, remain).
bool AtEnd(RecordFile& file);
// Takes the next record into text; throws "Input past end of file" when none is left.
void TakeRecord(RecordFile& file, std::string& text);
// Takes the next record as TakeRecord does, without copying it when it lies whole in the
// reader's buffer: the view then points into the buffer and holds until the next call on
// the file. Otherwise the record is taken into spill, and the view shows spill.
std::string_view TakeRecordView(RecordFile& file, std::string& spill);
// Passes over records without keeping them, each as TakeRecord would take it, at most limit
// of them, and gives how many it passed over: fewer only at the end of the file. Counting
// passes through here.
int PassRecords(RecordFile& file, int limit);
// Passes over exactly count records, as loading and searching do on their way to a joke;
// throws "Input past end of file" when fewer are left.
void PassRecordsExactly(RecordFile& file, int count);
// Passes over records as PassRecords does, at most limit of them, while their lines hold
// neither byte a nor byte b, and gives how many it passed over. It stops before a record
// whose line holds one of the two, and before one that does not lie whole in the buffer:
// that one is for the caller to take or pass over. For a search that needs to look only at the
// records that can hold its text.
int PassRecordsWithout(RecordFile& file, int limit, char a, char b);

// Reading the next record's field a byte at a time, for a reader that needs only its
// start: BeginField (throws like TakeRecord when no record is left), then NextFieldByte
// until it gives -1 at the field's end. The rest of the line stays unread.
void BeginField(RecordFile& file);
int NextFieldByte(RecordFile& file);

}  // namespace jokes
