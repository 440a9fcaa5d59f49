// Opening only regular files: what each kind of planted name gives, that nothing blocks, and
// that a refused link leaves its target byte for byte as it was.
#include "platform/safe_open.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/scratch_dir.h"
#include "support/unprivileged.h"

namespace {

using platform::LinkRule;
using platform::OpenRefusal;
using platform::OpenRegularFile;

// Plants files, links, FIFOs, sockets and folders under the name "f", opens them through
// OpenRegularFile and compares the outcome with a table. One test covers the kinds of file and the
// link rules; another varies the owners and mode of a shared folder, forking a child to open the
// link as a different user. A last test asks IsPlantedLink about names that are no links. The
// victim file holds these bytes so that a write or truncation through a link shows up when it is
// read back.
const char kVictim[] = "the victim's own bytes\n";

// A Unix socket bound at name, in the current directory.
void BindSocket(const std::string& name) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the array, so the path stays
    // terminated.
    std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the name in the folder; it stays there after the descriptor is
    // closed, so the case finds a socket nobody listens on.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(s);
}

// A case ends in one of three ways: opened, failed with an errno value, or refused with error 0. A
// missing file read gives ENOENT and no refusal; a FIFO gives NotRegular and no error. A folder
// counts as an error, EISDIR, not as a refusal.
struct OpenCase {
    const char* what;
    std::function<void()> plant;  // puts something at "f", in the current directory
    int flags;
    LinkRule links;
    bool opened;
    int error;  // when not opened and not refused
    OpenRefusal refusal;
};

TEST(OpenRegularFile, KeepsOnlyARegularFileAndNeverBlocks) {
    const auto link = [](const char* target) { return [=] { ASSERT_EQ(::symlink(target, "f"), 0); }; };
    // A plain blocking open of a FIFO for reading or for writing waits for the other end, so an
    // OpenRegularFile that blocked would hang the test here.
    const auto fifo = [] { ASSERT_EQ(::mkfifo("f", 0600), 0); };
    const auto file = [] { std::ofstream("f") << "a regular file\n"; };
    const auto folder = [] { ASSERT_EQ(::mkdir("f", 0700), 0); };
    const auto nothing = [] {};
    // O_TRUNC makes a wrongly followed link visible: the victim would be emptied.
    constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC;
    const LinkRule follow = LinkRule::FollowUnlessPlanted, refuse = LinkRule::Refuse;
    const OpenRefusal none = OpenRefusal::None, notRegular = OpenRefusal::NotRegular, isLink = OpenRefusal::Link;
    const OpenCase cases[] = {
        {"a regular file, read", file, O_RDONLY, follow, true, 0, none},
        {"a regular file, written, links refused", file, kWrite, refuse, true, 0, none},
        {"nothing, created", nothing, O_RDWR | O_CREAT, refuse, true, 0, none},
        {"nothing, read", nothing, O_RDONLY, follow, false, ENOENT, none},
        {"a FIFO without a writer, read", fifo, O_RDONLY, follow, false, 0, notRegular},
        {"a FIFO without a reader, written", fifo, kWrite, refuse, false, 0, notRegular},
        {"a FIFO, read and written", fifo, O_RDWR | O_CREAT, refuse, false, 0, notRegular},
        {"a socket", [] { BindSocket("f"); }, O_RDWR | O_CREAT, refuse, false, 0, notRegular},
        {"a link to /dev/zero, followed", link("/dev/zero"), O_RDONLY, follow, false, 0, notRegular},
        {"a link to /dev/null, followed and written", link("/dev/null"), kWrite, follow, false, 0, notRegular},
        {"a link to /dev/zero, refused", link("/dev/zero"), O_RDONLY, refuse, false, 0, isLink},
        {"a folder, read", folder, O_RDONLY, follow, false, EISDIR, none},
        {"a folder, written", folder, O_RDWR | O_CREAT, refuse, false, EISDIR, none},
        {"a link to the victim, refused", link("victim"), kWrite, refuse, false, 0, isLink},
        {"a link to nothing, refused", link("gone"), O_RDWR | O_CREAT, refuse, false, 0, isLink},
        {"a link to the victim, followed", link("victim"), O_RDONLY, follow, true, 0, none},
        {"a link to a link to /dev/zero, followed", [] {
             // Two hops, so that looking only at the first link's target, itself a link, is not
             // enough to find the device.
             ASSERT_EQ(::symlink("/dev/zero", "zero"), 0);
             ASSERT_EQ(::symlink("zero", "f"), 0);
         }, O_RDONLY, follow, false, 0, notRegular},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so "f" is free to plant again and the victim starts whole.
        testing_support::ScratchDir dir;
        dir.Write("victim", kVictim);
        c.plant();
        const platform::OpenedFile f = OpenRegularFile(AT_FDCWD, "f", c.flags, c.links);
        EXPECT_EQ(f.ok(), c.opened);
        EXPECT_EQ(f.refusal, c.refusal);
        EXPECT_EQ(f.error, c.error) << std::strerror(f.error);
        if (f.ok()) {
            // The caller gets an ordinary blocking descriptor, whatever flags the opening used to
            // avoid waiting.
            EXPECT_EQ(::fcntl(f.fd, F_GETFL) & O_NONBLOCK, 0);
            EXPECT_NE(::fcntl(f.fd, F_GETFD) & FD_CLOEXEC, 0);
            ::close(f.fd);
        }
        EXPECT_EQ(dir.Read("victim"), kVictim);
        // O_CREAT through a dangling link would create its target; the refused case must not.
        EXPECT_FALSE(dir.Exists("gone"));
    }
}

// The kernel's protected_symlinks rule. Links of other users need root to make: run by
// anyone else, only the user's own link is tried.
struct PlantCase {
    const char* what;
    // 01777 is sticky and writable by everyone; 0777 lacks the sticky bit, and 01775 the write
    // permission for others.
    mode_t folderMode;
    const char* folderOwner;  // user names; "" for root
    const char* linkOwner;
    const char* asUser;  // who opens the link
    bool planted;
};

// An unknown name gives -1, which chown takes as "leave the owner alone", so the test checks its
// names before using them.
uid_t UidOf(const char* name) {
    if (!*name) return 0;
    const passwd* entry = ::getpwnam(name);
    return entry ? entry->pw_uid : static_cast<uid_t>(-1);
}

// Runs check as the user (root: in this process), in a child that gives up root; its result.
bool AsUser(const char* name, const std::function<bool()>& check) {
    if (!*name) return check();
    // The name must exist in the password database, as the child uses the entry unchecked.
    const passwd* entry = ::getpwnam(name);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The groups go first and the user last: after setuid the child no longer has the right to
        // change its groups. Exit status 3 keeps a failed switch apart from the check's own 0 or
        // 1.
        if (::setgroups(0, nullptr) != 0 || ::setgid(entry->pw_gid) != 0 || ::setuid(entry->pw_uid) != 0) ::_exit(3);
        ::_exit(check() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the check could not run as " << name;
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(OpenRegularFile, FollowsNoLinkPlantedInASharedStickyFolder) {
    testing_support::ScratchDir dir;
    dir.Write("victim", kVictim);
    ::chmod(dir.path().c_str(), 0755);  // others may look into the shared folder below
    ::chmod((dir.path() + "/victim").c_str(), 0644);
    const bool root = ::geteuid() == 0;
    for (const char* name : {"nobody", "daemon"})
        if (root && UidOf(name) == static_cast<uid_t>(-1)) GTEST_SKIP() << "no user " << name;
    // A link counts as planted when the folder is both sticky and writable by others, and the
    // link's owner is neither the one opening it nor the folder's owner. Daemon's link in root's
    // folder, opened by nobody, meets all of this; root's link there does not, since root owns the
    // folder.
    const PlantCase cases[] = {
        {"my own link in a shared sticky folder", 01777, "", "", "", false},
        {"another's link in a shared sticky folder", 01777, "", "nobody", "", true},
        {"another's link, the folder not sticky", 0777, "", "nobody", "", false},
        {"another's link, the folder not writable by others", 01775, "", "nobody", "", false},
        {"the folder owner's link", 01777, "nobody", "nobody", "", false},
        {"a link of root's, who owns the folder, opened by nobody", 01777, "", "", "nobody", false},
        {"a link of daemon's opened by nobody", 01777, "", "daemon", "nobody", true},
        {"nobody's own link", 01777, "", "nobody", "nobody", false},
    };
    int tried = 0;
    for (const PlantCase& c : cases) {
        const bool needsRoot = *c.folderOwner || *c.linkOwner || *c.asUser;
        if (needsRoot && !root) continue;
        SCOPED_TRACE(c.what);
        ++tried;
        const std::string shared = dir.path() + "/shared";
        std::filesystem::remove_all(shared);
        // The mode is set by chmod further down, because mkdir's is cut by the umask.
        ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
        ASSERT_EQ(::symlink((dir.path() + "/victim").c_str(), (shared + "/f").c_str()), 0);
        if (root) {
            // lchown changes the link itself; chown would follow it and give away the victim.
            ASSERT_EQ(::lchown((shared + "/f").c_str(), UidOf(c.linkOwner), static_cast<gid_t>(-1)), 0);
            ASSERT_EQ(::chown(shared.c_str(), UidOf(c.folderOwner), static_cast<gid_t>(-1)), 0);
        }
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        // Opened before any fork, so the child inherits the descriptor and both calls look up "f"
        // in this same folder.
        const int folder = ::open(shared.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        EXPECT_EQ(AsUser(c.asUser, [&] { return platform::IsPlantedLink(folder, "f"); }), c.planted);
        // The answer comes back as a bool because an expectation failing in the child would not be
        // recorded in this process.
        const bool refused = AsUser(c.asUser, [&] {
            const platform::OpenedFile f = OpenRegularFile(folder, "f", O_RDONLY, LinkRule::FollowUnlessPlanted);
            if (f.ok()) ::close(f.fd);
            return f.refusal == OpenRefusal::PlantedLink;
        });
        EXPECT_EQ(refused, c.planted);
        // Opened for writing by root, the planted link is not followed either.
        if (!*c.asUser) {
            const platform::OpenedFile f =
                OpenRegularFile(folder, "f", O_WRONLY | O_TRUNC, LinkRule::FollowUnlessPlanted);
            EXPECT_EQ(f.ok(), !c.planted);
            if (f.ok()) ::close(f.fd);
            // The open that was allowed has truncated the victim through the link, so its bytes
            // are put back for the check below and the next case.
            if (!c.planted) dir.Write("victim", kVictim);
        }
        EXPECT_EQ(dir.Read("victim"), kVictim);
        ::close(folder);
    }
    if (!root) {
        // Links of other users need root to make: a developer with sudo runs the test as root too.
        const std::string cannot = testing_support::RerunAsRootThroughSudo();
        // An empty answer lets the test end normally; any other text is the reason given for the
        // skip.
        if (!cannot.empty())
            GTEST_SKIP() << "links of other users need root to make (" << cannot << "): only " << tried << " case tried";
    }
}

TEST(IsPlantedLink, IsFalseForAnythingButALink) {
    testing_support::ScratchDir dir;
    ASSERT_EQ(::mkdir("shared", 01777), 0);
    ::chmod("shared", 01777);
    // The folder is sticky and writable by everyone, so only the kind of the name can make the
    // answer false. A missing name is also just false.
    dir.Write("shared/file", "x");
    EXPECT_FALSE(platform::IsPlantedLink(AT_FDCWD, "shared/file"));
    EXPECT_FALSE(platform::IsPlantedLink(AT_FDCWD, "shared/nothing"));
    EXPECT_FALSE(platform::IsPlantedLink(AT_FDCWD, "shared"));
}

}  // namespace
