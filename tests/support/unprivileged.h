// File permissions do not stop root, and CI runs the tests as root. A test of what a
// read-only file or folder does starts with RUN_AS_UNPRIVILEGED_USER(): run as root, it
// runs itself again, alone, as the user nobody, and passes or fails with that run; run
// as anyone else, it goes on in this process.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// Runs the current test in a copy of this executable as nobody and records a failure
// when that run does not pass. Gives the reason when it cannot run it at all.
std::string RerunAsNobody();

// Runs the current test again as root through sudo, for a user who may use it without a
// password (a developer with sudo, who runs the tests as themself), and records a failure
// when that run does not pass. Gives the reason when it cannot run it so.
std::string RerunAsRootThroughSudo();

}  // namespace testing_support

#define RUN_AS_UNPRIVILEGED_USER()                                          \
    do {                                                                    \
        if (::geteuid() == 0) {                                             \
            const std::string cannot = testing_support::RerunAsNobody();    \
            if (!cannot.empty()) GTEST_SKIP() << cannot;                    \
            return;                                                         \
        }                                                                   \
    } while (0)
