// A fresh program for each test, benchmark and fuzz input: every shared value of the
// subsystems and the whole headless platform as they are before start-up.
#pragma once

namespace testing_support {

void ResetProgram();

}  // namespace testing_support
