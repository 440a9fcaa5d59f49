// Writing the collection beside itself and renaming it into place.
#include "collect/output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "collect/sources.h"
#include "jokes/record_writer.h"
#include "platform/file_io.h"
#include "platform/safe_open.h"
#include "platform/user_folders.h"

namespace collect {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr int kMostLinks = 40;  // as the kernel follows at most

using platform::Reason;

// The new file, for the signal handler: its folder (-1: none) and its name there.
volatile sig_atomic_t signalFolder = -1;
char signalTemporary[NAME_MAX + 1];

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens the folder of the collection and follows links at its name, each relative to the
// folder it lies in, until the name is no link. Gives the folder; sets the name in it and
// the path messages show.
int FindCollection(const std::string& given, std::string& path, std::string& name) {
    path = given;
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) throw OutputError("cannot write " + path + ": " + Reason(errno));
    name = NameOf(path);
    for (int links = 0;; ++links) {
        struct stat st;
        if (name.empty() || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
            return folder;
        if (platform::IsPlantedLink(folder, name)) {
            ::close(folder);
            throw OutputError(path + ": a link that another user made in a shared folder; not followed");
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(folder, name.c_str(), target, sizeof target - 1);
        if (n < 0 || links == kMostLinks) {
            const int err = n < 0 ? errno : ELOOP;
            ::close(folder);
            throw OutputError("cannot write " + path + ": " + Reason(err));
        }
        const std::string link(target, static_cast<size_t>(n));
        // Replace the file the link names, and keep the link.
        path = link[0] == '/' ? link : FolderOf(path) + "/" + link;
        const int next = ::openat(folder, FolderOf(link).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int err = errno;
        ::close(folder);
        if (next < 0) throw OutputError("cannot write " + path + ": " + Reason(err));
        folder = next;
        name = NameOf(link);
    }
}

// The folder's lock, held until the folder is closed: a second run waits for the first.
void Lock(int folder, const std::function<void()>& waiting) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    waiting();
    while (::flock(folder, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// A new file of the run's own beside the collection, made with a name no other file has.
int MakeTemporary(Output& output) {
    // A name too long to take the six letters more: one of the command's own.
    const std::string base = output.name.size() + 8 > NAME_MAX ? ".quirbel-collect." : "." + output.name + ".";
    const char* letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint64_t seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(::getpid()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base;
        for (int i = 0; i < 6; ++i) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            name += letters[(seed >> 33) % 62];
        }
        // Noted for the signal handler first: a signal between the two leaves nothing behind.
        std::memcpy(signalTemporary, name.c_str(), name.size() + 1);
        signalFolder = output.folder;
        const int fd = ::openat(output.folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            output.temporary = name;
            return fd;
        }
        signalFolder = -1;
        if (errno != EEXIST) break;
    }
    throw OutputError("cannot write " + output.path + ": " + Reason(errno));
}

void SignalCleanUp(int signal) {
    const int folder = signalFolder;
    if (folder >= 0) ::unlinkat(folder, signalTemporary, 0);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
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
    if (!temporary.empty()) {
        ::unlinkat(folder, temporary.c_str(), 0);
        signalFolder = -1;
    }
    if (folder >= 0) ::close(folder);  // and the lock with it
}

void OpenOutput(Output& output, const std::string& path, const std::function<void()>& waiting) {
    struct stat st;
    if (path == kStandardOutput) {
        output.path = "standard output";
        output.toStandardOutput = true;
        // A source that is the file standard output writes is no source.
        if (::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode)) {
            output.existed = true;
            output.device = st.st_dev;
            output.inode = st.st_ino;
        }
        output.fd = OpenScratchFile(output);
        if (output.fd < 0) throw OutputError("cannot make the collection for standard output: " + Reason(errno));
        return;
    }
    // A link to a pipe or device (/dev/stdout) is refused by what it leads to.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        throw OutputError(path + ": " + KindOfFile(st.st_mode) + ", not a collection file (give -o - for standard output)");
    output.folder = FindCollection(path, output.path, output.name);
    if (output.name.empty()) throw OutputError(output.path + ": is a folder, not a collection file");
    Lock(output.folder, waiting);
    if (::fstatat(output.folder, output.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) throw OutputError(output.path + ": is a folder, not a collection file");
        if (!S_ISREG(st.st_mode))
            throw OutputError(output.path + ": " + KindOfFile(st.st_mode) +
                              ", not a collection file (give -o - for standard output)");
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
    output.fd = MakeTemporary(output);
}

bool IsOutput(const Output& output, const struct stat& file) {
    return output.existed && file.st_dev == output.device && file.st_ino == output.inode;
}

int OpenOldCollection(const Output& output) {
    const platform::OpenedFile opened =
        platform::OpenRegularFile(output.folder, output.name, O_RDONLY, platform::LinkRule::Refuse);
    if (opened.ok()) return opened.fd;
    errno = opened.error ? opened.error : EINVAL;
    return -1;
}

int OpenScratchFile(const Output& output) {
    if (output.folder >= 0) {
        const int fd = ::openat(output.folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
    }
    // A file system without files that have no name: one in the temporary folder, its name
    // removed at once.
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && tmp[0] == '/' ? tmp : "/tmp";
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EOPNOTSUPP) return fd;
    std::string name = folder + "/.quirbel-collect.XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0) ::unlink(name.c_str());
    return named;
}

void Flush(Output& output) {
    if (!platform::WriteAll(output.fd, output.buffer.data(), output.buffer.size()))
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    output.inFile += output.buffer.size();
    output.buffer.clear();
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
    if (output.toStandardOutput) {
        char piece[kBufferSize];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(output.fd, piece, sizeof piece, at);
            if (n < 0) throw OutputError("cannot read back the collection: " + Reason(errno));
            if (n == 0) return;
            if (!platform::WriteAll(STDOUT_FILENO, piece, static_cast<size_t>(n)))
                throw OutputError("cannot write standard output: " + Reason(errno));
            at += n;
        }
    }
    if (::fchmod(output.fd, output.mode) != 0 || ::fsync(output.fd) != 0)
        throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    const int closed = ::close(output.fd);
    output.fd = -1;
    if (closed != 0) throw OutputError("cannot write " + output.path + ": " + Reason(errno));
    if (::renameat(output.folder, output.temporary.c_str(), output.folder, output.name.c_str()) != 0)
        throw OutputError("cannot replace " + output.path + ": " + Reason(errno));
    signalFolder = -1;
    output.temporary.clear();
}

void CleanUpOnSignals() {
    struct sigaction action = {};
    action.sa_handler = SignalCleanUp;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace collect
