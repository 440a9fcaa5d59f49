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
    std::string pending;    // written bytes not yet handed to the file
    uint64_t handed = 0;    // bytes handed to the file before them
    // The new file mapped to compare with what it holds: the system's own copy of the
    // written bytes, read where it is (so neither copied nor read with a call each time).
    mutable const char* view = nullptr;
    mutable size_t viewLength = 0;
    uint64_t started = 0;   // bytes started for the disk

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();  // a new file not renamed into place is removed
};

// Notes what the collection is now and opens the new file beside it.
void OpenOutput(Output& output, const std::string& path);
// Whether a file, as fstat or stat gave it, is the collection as it was.
bool IsOutput(const Output& output, const struct stat& file);
void Write(Output& output, std::string_view bytes);
// After bytes were appended to pending in place: hands them to the file when there are enough.
void Wrote(Output& output);
// How many bytes were written so far: where the next ones go in the new file.
inline uint64_t Written(const Output& output) { return output.handed + output.pending.size(); }
// Whether the new file holds these bytes at this place (where they were written).
bool Holds(const Output& output, uint64_t at, std::string_view bytes);
// Writes what is pending, gives the file the collection's mode, and renames it into place.
void Commit(Output& output);

}  // namespace collect
