// The shared file calls: folders made from the top down, the failing step named, and reads
// and writes that carry on through a signal.
#include "platform/file_io.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

TEST(MakeFolders, MakesEveryMissingStepForTheUserAlone) {
    testing_support::ScratchDir dir;
    const std::string deep = dir.path() + "/a/b/c";
    EXPECT_EQ(platform::MakeFolders(deep), 0);
    EXPECT_TRUE(IsFolder(deep));
    struct stat st;
    ASSERT_EQ(::stat((dir.path() + "/a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(platform::MakeFolders(deep), 0) << "a folder that is there already";
    EXPECT_EQ(platform::MakeFolders(dir.path() + "/a/b/d/"), 0) << "a trailing slash";
    EXPECT_TRUE(IsFolder(dir.path() + "/a/b/d"));
}

TEST(MakeFolders, NamesTheStepThatFailed) {
    testing_support::ScratchDir dir;
    dir.Write("file", "x");
    struct Case {
        const char* what;
        std::string path;
        std::string step;
    } cases[] = {
        {"a file on the way", dir.path() + "/file/below", dir.path() + "/file/below"},
        {"a file at the end", dir.path() + "/file", dir.path() + "/file"},
    };
    for (const Case& c : cases) {
        std::string step;
        EXPECT_EQ(platform::MakeFolders(c.path, &step), ENOTDIR) << c.what;
        EXPECT_EQ(step, c.step) << c.what;
    }
    EXPECT_EQ(platform::Reason(ENOTDIR), "Not a directory");
}

// The pipe's write end, for the alarm's handler.
int alarmPipe = -1;
int alarmsSeen = 0;

// The first alarms interrupt the blocked read with nothing to read; a later one supplies
// the byte the read waits for.
void OnAlarm(int) {
    if (++alarmsSeen == 3) (void)!::write(alarmPipe, "z", 1);
}

TEST(ReadFull, CarriesOnThroughAnInterruptingSignal) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_TRUE(platform::WriteAll(ends[1], "xy", 2));
    alarmPipe = ends[1];
    struct sigaction action = {}, previous;
    action.sa_handler = OnAlarm;  // no SA_RESTART: the read returns EINTR
    ASSERT_EQ(::sigaction(SIGALRM, &action, &previous), 0);
    itimerval every = {{0, 5000}, {0, 5000}}, off = {};
    ASSERT_EQ(::setitimer(ITIMER_REAL, &every, nullptr), 0);

    char bytes[3] = {};
    const ssize_t got = platform::ReadFull(ends[0], bytes, sizeof bytes);
    ::setitimer(ITIMER_REAL, &off, nullptr);
    ::sigaction(SIGALRM, &previous, nullptr);
    EXPECT_EQ(got, 3);
    EXPECT_EQ(std::string(bytes, 3), "xyz");
    EXPECT_GE(alarmsSeen, 3);
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(ReadFull, StopsAtTheEndOfTheFile) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_TRUE(platform::WriteAll(ends[1], "ab", 2));
    ::close(ends[1]);
    char bytes[8];
    EXPECT_EQ(platform::ReadFull(ends[0], bytes, sizeof bytes), 2);
    EXPECT_EQ(platform::ReadSome(ends[0], bytes, sizeof bytes), 0);
    ::close(ends[0]);
    EXPECT_EQ(platform::ReadSome(ends[0], bytes, sizeof bytes), -1);
    EXPECT_EQ(errno, EBADF);
}

}  // namespace
