// Opening only regular files, without blocking and without following planted links.
#include "platform/safe_open.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// The folder that holds name's last part, relative to folder.
std::string FolderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// What lies at the name, links followed or not; false when nothing can be said.
bool StatAt(int folder, const std::string& name, bool followLink, struct stat& st) {
    return ::fstatat(folder, name.c_str(), &st, followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

OpenedFile Failed(int error) { return {-1, error, OpenRefusal::None}; }
OpenedFile Refused(OpenRefusal why) { return {-1, 0, why}; }

// An open that failed: a FIFO or socket that could not be opened without blocking (ENXIO,
// for writing with no reader) is a refusal like any other non-regular file.
OpenedFile AfterFailedOpen(int folder, const std::string& name, bool followLink, int error) {
    struct stat st;
    if (error != ENOENT && StatAt(folder, name, followLink, st) && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) &&
        !S_ISLNK(st.st_mode))
        return Refused(OpenRefusal::NotRegular);
    return Failed(error);
}

}  // namespace

bool IsPlantedLink(int folder, const std::string& name) {
    struct stat link, holder;
    if (!StatAt(folder, name, false, link) || !S_ISLNK(link.st_mode)) return false;
    if (!StatAt(folder, FolderOf(name), true, holder)) return true;  // unknown: not followed
    const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != holder.st_uid;
}

OpenedFile OpenRegularFile(int folder, const std::string& name, int flags, LinkRule links, mode_t mode) {
    const int always = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // A link is first refused, so that nothing is opened through one unchecked; one that may
    // be followed is opened again, without O_NOFOLLOW. In a sticky folder the link checked
    // cannot be swapped for another meanwhile: only its owner or the folder's may remove it.
    bool followed = false;
    int fd = ::openat(folder, name.c_str(), flags | always | O_NOFOLLOW, mode);
    if (fd < 0 && errno == ELOOP) {
        struct stat st;
        if (!StatAt(folder, name, false, st) || !S_ISLNK(st.st_mode)) return Failed(ELOOP);
        if (links == LinkRule::Refuse) return Refused(OpenRefusal::Link);
        if (IsPlantedLink(folder, name)) return Refused(OpenRefusal::PlantedLink);
        followed = true;
        fd = ::openat(folder, name.c_str(), flags | always, mode);
    }
    if (fd < 0) return AfterFailedOpen(folder, name, followed, errno);

    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? Failed(EISDIR) : Refused(OpenRefusal::NotRegular);
    }
    // Of the flags given, O_APPEND is the one F_SETFL sets: O_NONBLOCK goes.
    if (::fcntl(fd, F_SETFL, flags & O_APPEND) == -1) {
        const int error = errno;
        ::close(fd);
        return Failed(error);
    }
    return {fd, 0, OpenRefusal::None};
}

}  // namespace platform
