// Writing the collection beside itself and renaming it into place.
#include "collect/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "jokes/record_writer.h"
#include "platform/file_io.h"
#include "platform/user_folders.h"

namespace collect {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

using platform::Reason;

void Flush(Output& output) {
    if (!platform::WriteAll(output.fd, output.buffer.data(), output.buffer.size()))
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    output.inFile += output.buffer.size();
    output.buffer.clear();
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string DefaultOutput() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = platform::XdgBaseFolder(data ? data : "", platform::HomeFolder(home ? home : ""),
                                                     "/.local/share");
    if (base.empty()) throw OutputError("cannot find your home folder: give the collection with -o");
    return base + "/" + platform::kUserFolderName + "/quirbl.dat";
}

void MakeFolderFor(const std::string& file) {
    std::string step;
    if (const int err = platform::MakeFolders(FolderOf(file), &step))
        throw OutputError("cannot make the folder " + step + ": " + Reason(err));
}

Output::~Output() {
    if (fd >= 0) ::close(fd);
    if (!temporary.empty()) ::unlink(temporary.c_str());
}

void OpenOutput(Output& output, const std::string& path) {
    output.path = path;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file the link names, and keep the link.
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved)) output.path = resolved;
    }
    if (::stat(output.path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw OutputError(output.path + ": is a folder, not a collection file");
        output.existed = true;
        output.device = st.st_dev;
        output.inode = st.st_ino;
        output.mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        output.mode = 0666 & ~mask;
    }
    const std::string folder = FolderOf(output.path);
    const size_t slash = output.path.rfind('/');
    const std::string name = slash == std::string::npos ? output.path : output.path.substr(slash + 1);
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    output.fd = fd;
    output.temporary = temporary;
}

bool IsOutput(const Output& output, const struct stat& file) {
    return output.existed && file.st_dev == output.device && file.st_ino == output.inode;
}

void Write(Output& output, std::string_view bytes) {
    output.buffer.append(bytes);
    if (output.buffer.size() >= kBufferSize) Flush(output);
}

void WriteRecord(Output& output, std::string_view storedJoke) {
    jokes::AppendRecord(output.buffer, storedJoke);
    if (output.buffer.size() >= kBufferSize) Flush(output);
}

bool HoldsBytesAt(const Output& output, uint64_t at, std::string_view bytes) {
    // The part in the file is read back a piece at a time: only a joke whose hash is a kept
    // one's comes here, so mostly a repeat.
    char piece[4096];
    while (!bytes.empty() && at < output.inFile) {
        const size_t want = std::min({bytes.size(), sizeof piece, static_cast<size_t>(output.inFile - at)});
        const ssize_t n = ::pread(output.fd, piece, want, static_cast<off_t>(at));
        if (n <= 0) throw OutputError("cannot read back " + output.path + ": " + Reason(n < 0 ? errno : EIO));
        if (std::memcmp(piece, bytes.data(), static_cast<size_t>(n)) != 0) return false;
        at += static_cast<uint64_t>(n);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (bytes.empty()) return true;
    const uint64_t from = at - output.inFile;
    return from + bytes.size() <= output.buffer.size() &&
           std::memcmp(output.buffer.data() + from, bytes.data(), bytes.size()) == 0;
}

void Commit(Output& output) {
    Flush(output);
    if (::fchmod(output.fd, output.mode) != 0 || ::fsync(output.fd) != 0)
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    if (::close(output.fd) != 0) {
        output.fd = -1;
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    }
    output.fd = -1;
    if (::rename(output.temporary.c_str(), output.path.c_str()) != 0)
        throw OutputError("cannot replace " + output.path + ": " + Reason(errno));
    output.temporary.clear();
}

}  // namespace collect
