// Listing sources. Folders are read in the byte order of their names, so that a run over
// the same folder writes the same collection.
#include "collect/sources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

#include "platform/file_io.h"

namespace collect {
namespace {

// The name must be longer than the suffix: "a.dat" matches, a bare ".dat" does not.
bool EndsWith(const std::string& name, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return name.size() > n && name.compare(name.size() - n, n, suffix) == 0;
}

using platform::Reason;

// For a missing path among Debian's fortune files: the packages that put them there.
std::string FortunePackagesFor(const std::string& path) {
    const std::string fortunes = "/usr/share/games/fortunes";
    if (path.compare(0, fortunes.size(), fortunes) != 0 ||
        (path.size() > fortunes.size() && path[fortunes.size()] != '/'))
        return "";
    const std::string rest = path.substr(std::min(path.size(), fortunes.size() + 1));
    // The folders of the languages' packages; cz and sk are fortunes-cs's.
    for (const auto& [folder, language] : {std::pair{"bg", "bg"}, {"cs", "cs"}, {"cz", "cs"}, {"de", "de"},
                                           {"eo", "eo"}, {"es", "es"}, {"ga", "ga"}, {"it", "it"}, {"pl", "pl"},
                                           {"ru", "ru"}, {"sk", "cs"}}) {
        const std::string name = folder, package = std::string("fortunes-") + language;
        if (rest == name || rest.starts_with(name + "/"))
            return " (Debian's package " + package + " puts them there: sudo apt install " + package + ")";
    }
    return " (Debian's packages fortunes-min and fortunes put them there: sudo apt install fortunes-min fortunes)";
}

// Appends the fortune files of a folder (and of its subfolders when recursive). Gives
// how many it found; subfolders counts those passed over. visited holds the folders on
// the way, against a loop of links.
size_t ListFolder(const std::string& folder, bool recursive, std::vector<std::string>& files,
                  std::set<std::pair<dev_t, ino_t>>& visited, size_t& subfolders) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw SourceError(folder + ": cannot read the folder: " + Reason(errno));
    std::vector<std::string> names;
    // readdir gives null both at the end and on an error; only errno, cleared beforehand, tells
    // them apart.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // The dot test also drops "." and "..", which would otherwise lead the recursion back up.
        // Names are judged before types, so a folder called "x.dat" is passed over too, and not
        // counted in subfolders.
        if (name.empty() || name[0] == '.' || IsCompanionFile(name)) continue;
        names.push_back(std::move(name));
    }
    // Saved first, since closedir may change errno.
    const int err = errno;
    ::closedir(dir);
    if (err) throw SourceError(folder + ": cannot read the folder: " + Reason(err));
    std::sort(names.begin(), names.end());

    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    size_t found = 0;
    for (const std::string& name : names) {
        const std::string path = prefix + name;
        struct stat st;
        // stat follows links, so a link to a file or folder counts as what it leads to, and a
        // dangling one ends the whole listing with an error.
        if (::stat(path.c_str(), &st) != 0) throw SourceError(path + ": cannot read: " + Reason(errno));
        // Entries stay in visited after the recursion returns, so a folder reachable by two paths
        // under one source is listed once, under the path met first.
        if (S_ISDIR(st.st_mode)) {
            if (!recursive) ++subfolders;
            else if (visited.insert({st.st_dev, st.st_ino}).second)
                found += ListFolder(path, recursive, files, visited, subfolders);
        } else if (S_ISREG(st.st_mode)) {
            files.push_back(path);
            ++found;
        }
    }
    return found;
}

}  // namespace

const char* KindOfFile(mode_t mode) {
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool IsCompanionFile(const std::string& name) { return EndsWith(name, ".dat") || EndsWith(name, ".u8"); }

// Repeated sources are kept as often as they are given. An error in one discards the whole list,
// as files is local.
std::vector<std::string> ListSources(const std::vector<std::string>& sources, bool recursive) {
    std::vector<std::string> files;
    for (const std::string& source : sources) {
        if (source == "-") {
            files.push_back(source);
            continue;
        }
        struct stat st;
        if (::stat(source.c_str(), &st) != 0) {
            // Kept before the message is built, as building strings may change errno.
            const int err = errno;
            throw SourceError(source + ": cannot read: " + Reason(err) + (err == ENOENT ? FortunePackagesFor(source) : ""));
        }
        if (S_ISDIR(st.st_mode)) {
            // A new set for each source, begun with the source itself so that a link back to it is
            // not read again.
            std::set<std::pair<dev_t, ino_t>> visited{{st.st_dev, st.st_ino}};
            size_t subfolders = 0;
            if (ListFolder(source, recursive, files, visited, subfolders) == 0)
                throw SourceError(source + ": no fortune files in the folder" +
                                  (subfolders ? " (its subfolders are read with --recursive)" : ""));
        } else {
            // The companion test applies only to names found in a folder: "x.dat" named outright
            // is listed.
            files.push_back(source);
        }
    }
    return files;
}

}  // namespace collect
