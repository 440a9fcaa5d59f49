// Where the collection goes and how it gets there: the user's own collection by default
// ($XDG_DATA_HOME/quirbel/quirbl.dat, its folder made when needed), written to a new file
// beside it and renamed over it at the end, so that whoever reads the collection meanwhile
// sees the old one whole, and a failure leaves the old one exactly as it was. Only a regular
// file is replaced. The folder is opened once, and the new file made, the old one read and
// the rename done relative to it, so that a link swapped in meanwhile changes nothing; a link
// at the collection's name is followed unless another user planted it in a shared folder.
// While a run writes a collection it holds a lock on the collection's folder, so that a
// second run waits for the first to finish, and an --append adds to what the first wrote.
// "-" is standard output: the collection is made in a file without a name first, and copied
// there once whole.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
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

inline constexpr const char* kStandardOutput = "-";

struct Output {
    std::string path;       // the collection as messages name it, links followed
    bool toStandardOutput = false;
    int folder = -1;        // the collection's folder, locked while the run writes
    std::string name;       // the collection's name in it
    std::string temporary;  // the new file's name in it, until the file is renamed into place
    int fd = -1;            // the new file
    bool existed = false;
    dev_t device = 0;       // of the collection as it was, to know it among the sources
    ino_t inode = 0;
    mode_t mode = 0;
    std::string buffer;     // bytes not yet written to the new file
    uint64_t inFile = 0;    // bytes written to the new file before them

    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();  // a new file not renamed into place is removed
};

// Finds the collection (following a link that is not planted), refuses anything but a
// regular file or a new name, takes the folder's lock (calling waiting first when another
// run holds it), notes what the collection is now and opens the new file beside it.
void OpenOutput(Output& output, const std::string& path, const std::function<void()>& waiting);
// Whether a file, as fstat gave it, is the collection as it was.
bool IsOutput(const Output& output, const struct stat& file);
// Opens the collection as it was, for reading; -1 with errno set.
int OpenOldCollection(const Output& output);
// A file without a name for a run's own use, on the collection's file system (the
// temporary folder's for standard output); -1 with errno set.
int OpenScratchFile(const Output& output);
// Writes what is buffered into the new file.
void Flush(Output& output);
// Adds bytes to the new file, through the buffer.
void Write(Output& output, std::string_view bytes);
// Adds the record of a joke in its stored form.
void WriteRecord(Output& output, std::string_view storedJoke);
// How many bytes were written so far: where the next ones go in the new file.
inline uint64_t BytesWritten(const Output& output) { return output.inFile + output.buffer.size(); }
// Whether the new file holds these bytes at this place (where they were written).
bool HoldsBytesAt(const Output& output, uint64_t at, std::string_view bytes);
// Writes what is buffered, gives the file the collection's mode, makes it durable and
// renames it into place (or copies it to standard output).
void Commit(Output& output);

// For the command: SIGINT, SIGTERM and SIGHUP remove the new file before the process ends
// of the signal; SIGPIPE is ignored, so that a closed standard error ends nothing.
void CleanUpOnSignals();

}  // namespace collect
