// Where the collection goes and how it gets there: the user's own collection by default
// ($XDG_DATA_HOME/quirbel/quirbl.dat, its folder made when needed), written to a new file
// beside it and renamed over it at the end, so that whoever reads the collection meanwhile
// sees the old one whole, and a failure leaves the old one exactly as it was.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace collect {

struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The user's own collection, after the XDG base directory rules: $XDG_DATA_HOME when it
// is an absolute path, else ~/.local/share.
std::string DefaultOutput();
// The folder a file is in ("." for a bare name).
std::string FolderOf(const std::string& path);
// Makes the folders on the way to the file that are missing (mode 0700, as those rules ask).
void MakeFolderFor(const std::string& file);

struct Output {
    std::string path;       // the collection, links followed
    std::string temporary;  // the new file beside it, until it is renamed into place
    int fd = -1;
    bool existed = false;
    dev_t device = 0;       // of the collection as it was, to know it among the sources
    ino_t inode = 0;
    mode_t mode = 0;
    std::string buffer;     // bytes not yet written to the file
    uint64_t inFile = 0;    // bytes written to the file before them

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();  // a new file not renamed into place is removed
};

// Notes what the collection is now and opens the new file beside it.
void OpenOutput(Output& output, const std::string& path);
// Whether a file, as fstat or stat gave it, is the collection as it was.
bool IsOutput(const Output& output, const struct stat& file);
// Adds bytes to the new file, through the buffer.
void Write(Output& output, std::string_view bytes);
// Adds the record of a joke in its stored form.
void WriteRecord(Output& output, std::string_view storedJoke);
// How many bytes were written so far: where the next ones go in the new file.
inline uint64_t BytesWritten(const Output& output) { return output.inFile + output.buffer.size(); }
// Whether the new file holds these bytes at this place (where they were written).
bool HoldsBytesAt(const Output& output, uint64_t at, std::string_view bytes);
// Writes what is buffered, gives the file the collection's mode, makes it durable and
// renames it into place.
void Commit(Output& output);

}  // namespace collect
