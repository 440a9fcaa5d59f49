// The files a run reads, in order, from the sources named on the command line: a file
// as it is, a folder as its fortune files in the order of their names (passing over the
// .dat index and .u8 link beside each, hidden files, and subfolders unless recursive),
// standard input as "-". Opening and reading them is collect.cpp's job.
#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace collect {

// A source that cannot be used: the message names it and says why.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The files of the sources; throws SourceError for a source that is missing, not a file
// or folder, or a folder without fortune files.
std::vector<std::string> ListSources(const std::vector<std::string>& sources, bool recursive);

// True for the files that lie beside a fortune file and are none: its index and its link.
bool IsCompanionFile(const std::string& name);

// What a file that is no regular file or folder is, for a message that refuses it ("a device").
const char* KindOfFile(mode_t mode);

}  // namespace collect
