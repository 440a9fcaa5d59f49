// The test run again as nobody: a copy of the executable (and of LeakSanitizer's
// suppressions, when it names any) in a folder that nobody may read, its own temporary
// folder, and setpriv to drop root's user, group and supplementary groups.
#include "support/unprivileged.h"

#include <pwd.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// LSAN_OPTIONS with its suppressions file copied into dir, where nobody can read it.
std::string LeakOptionsFor(const fs::path& dir) {
    const char* given = std::getenv("LSAN_OPTIONS");
    if (!given) return "";
    std::string options = given;
    const std::string key = "suppressions=";
    size_t at = options.find(key);
    if (at == std::string::npos) return options;
    size_t from = at + key.size(), to = options.find(':', from);
    fs::path file = options.substr(from, to == std::string::npos ? std::string::npos : to - from);
    fs::copy_file(file, dir / "lsan.supp");
    fs::permissions(dir / "lsan.supp", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    return options.replace(from, file.string().size(), (dir / "lsan.supp").string());
}

// Runs the command with the environment and working folder given; gives its exit status
// (-1 when it died by a signal) and appends its output.
int Run(const std::vector<std::string>& command, const std::vector<std::string>& environment, const fs::path& cwd,
        std::string& output) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        if (::chdir(cwd.c_str()) != 0) ::_exit(126);
        for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A test of another architecture is run by an emulator (ctest's, from the toolchain): so is
// its rerun.
void AddEmulator(std::vector<std::string>& command) {
#ifdef QUIRBEL_TEST_EMULATOR
    for (std::string_view rest = QUIRBEL_TEST_EMULATOR; !rest.empty();) {
        const size_t tab = rest.find('\t');
        command.emplace_back(rest.substr(0, tab));
        rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }
#else
    (void)command;
#endif
}

}  // namespace

std::string RerunAsNobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return "no user nobody to run as";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();

    std::string pattern = (fs::temp_directory_path() / "quirbel-nobody-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return "cannot make a folder for the unprivileged run";
    const fs::path dir = pattern;
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir, readable);
#ifdef QUIRBEL_TEST_EMULATOR
    // Under qemu-user the link names the test, but its bytes read through it may fail (EIO).
    fs::copy_file(fs::read_symlink("/proc/self/exe"), dir / "test");
#else
    fs::copy_file("/proc/self/exe", dir / "test");
#endif
    fs::permissions(dir / "test", readable);
    fs::create_directory(dir / "tmp");
    if (::chown((dir / "tmp").c_str(), uid, gid) != 0) return "cannot give nobody a temporary folder";

    std::vector<std::string> environment = {"TMPDIR=" + (dir / "tmp").string(), "HOME=" + (dir / "tmp").string()};
    if (std::string leak = LeakOptionsFor(dir); !leak.empty()) environment.push_back("LSAN_OPTIONS=" + leak);
    std::vector<std::string> command = {"setpriv", "--reuid=" + std::to_string(uid),
                                        "--regid=" + std::to_string(gid), "--clear-groups"};
    AddEmulator(command);
    command.push_back((dir / "test").string());
    command.push_back("--gtest_filter=" + name);
    std::string output;
    int status = Run(command, environment, dir, output);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    if (status == 127) return "setpriv is not installed: " + output;

    EXPECT_EQ(status, 0) << "run as nobody:\n" << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << "run as nobody:\n" << output;
    return "";
}

std::string RerunAsRootThroughSudo() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::string output;
    if (Run({"sudo", "-n", "true"}, {}, fs::current_path(), output) != 0) return "no sudo without a password here";
    output.clear();
    std::vector<std::string> command = {"sudo", "-n", "env"};
    for (const char* name : {"HOME", "TMPDIR", "LSAN_OPTIONS", "UBSAN_OPTIONS", "ASAN_OPTIONS"})
        if (const char* value = std::getenv(name)) command.push_back(std::string(name) + "=" + value);
    AddEmulator(command);
    command.push_back(fs::read_symlink("/proc/self/exe").string());
    command.push_back("--gtest_filter=" + name);
    int status = Run(command, {}, fs::current_path(), output);
    EXPECT_EQ(status, 0) << "run as root through sudo:\n" << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << "run as root through sudo:\n" << output;
    return "";
}

}  // namespace testing_support
