// The shared file calls: each loops on EINTR so that no caller has to.
#include "platform/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::string Reason(int err) { return std::strerror(err); }

ssize_t ReadSome(int fd, void* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

ssize_t ReadFull(int fd, void* buffer, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ReadSome(fd, static_cast<char*>(buffer) + got, size - got);
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

bool WriteAll(int fd, const void* bytes, size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int MakeFolders(const std::string& path, std::string* failedStep) {
    auto isFolder = [](const std::string& p) {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    if (path.empty() || isFolder(path)) return 0;
    // Each step from the top down; one that is there already is passed over, and the
    // last one must be a folder when all is done.
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string step = path.substr(0, at);
        if (::mkdir(step.c_str(), 0700) == 0 || errno == EEXIST) continue;
        const int err = errno;
        if (failedStep) *failedStep = step;
        return err;
    }
    if (isFolder(path)) return 0;
    if (failedStep) *failedStep = path;
    return ENOTDIR;
}

}  // namespace platform
