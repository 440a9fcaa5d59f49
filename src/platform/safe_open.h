// Opening a file that someone else may have put in its place: only a regular file is kept,
// nothing blocks on the way (a FIFO without a writer, a device), and a link is followed only
// where the caller allows it and another user cannot have planted it. Plain POSIX; the caller
// decides what a refusal means to its user.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <string>

namespace platform {

// Why a file was not kept.
enum class OpenRefusal {
    None,         // not refused: opened, or the open failed with error
    NotRegular,   // a FIFO, device or socket (a folder is the error EISDIR instead)
    Link,         // a link, where the caller follows none
    PlantedLink,  // a link that the kernel's protected_symlinks rule would not follow
};

// What to do when the name is a link.
enum class LinkRule {
    Refuse,               // never follow it (O_NOFOLLOW)
    FollowUnlessPlanted,  // follow it, unless IsPlantedLink
};

struct OpenedFile {
    int fd = -1;    // the open file, or -1
    int error = 0;  // the errno value of an open that failed, else 0
    OpenRefusal refusal = OpenRefusal::None;

    bool ok() const { return fd >= 0; }
};

// Opens name, relative to the folder descriptor folder (AT_FDCWD: the current directory), and
// keeps it only when it is a regular file. flags are open(2)'s access mode with any of
// O_CREAT, O_EXCL, O_TRUNC, O_APPEND; the open always adds O_NONBLOCK, O_CLOEXEC and
// O_NOCTTY, and the descriptor handed back has O_NONBLOCK cleared again. A folder gives the
// error EISDIR, whatever the access mode. Only the last part of name is checked for a link.
OpenedFile OpenRegularFile(int folder, const std::string& name, int flags, LinkRule links, mode_t mode = 0666);

// The kernel's protected_symlinks rule, applied by the program itself (realpath, rename and a
// kernel with the rule off do not apply it): name, relative to folder, is a link that lies in
// a sticky folder others can write, and neither this user (the effective one) nor the
// folder's owner owns the link.
bool IsPlantedLink(int folder, const std::string& name);

}  // namespace platform
