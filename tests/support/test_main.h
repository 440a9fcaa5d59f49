// How a test executable ends, for ctest: 0 when every case passed, kSkippedExitCode when
// none failed but some case was skipped (ctest shows the executable as skipped, and
// gtest's output names the case and its reason), anything else when a case failed.
#pragma once

#include <gtest/gtest.h>

namespace testing_support {

inline constexpr int kSkippedExitCode = 77;

inline int RunAllTests() {
    int failed = RUN_ALL_TESTS();
    if (failed == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return kSkippedExitCode;
    return failed;
}

}  // namespace testing_support
