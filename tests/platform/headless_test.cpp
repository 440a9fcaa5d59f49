// The headless platform's own promises to the tests: the queued action of a yield, and a
// reset that forgets all of it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

TEST(HeadlessYield, AQueuedActionThatThrowsRunsAgainAtTheNextYield) {
    platform::headless::Reset();
    static int runs;
    runs = 0;
    platform::headless::WhileYielding([] {
        ++runs;
        platform::DoEvents();  // a yield inside the action does not run it again
        if (runs == 1) throw std::runtime_error("the first run fails");
    });
    EXPECT_THROW(platform::DoEvents(), std::runtime_error);
    platform::DoEvents();
    EXPECT_EQ(runs, 2);
}

TEST(HeadlessReset, ForgetsTheQueuedActionAndWhatTheProgramSaidOfItself) {
    static int runs;
    runs = 0;
    platform::headless::WhileYielding([] { ++runs; });
    platform::SetApplication("Quirbel", "1.13");
    platform::OnResize([] { ++runs; });
    platform::headless::Reset();
    platform::DoEvents();
    platform::SetWindowRect({0, 0, 100, 100});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(platform::ApplicationName(), "");
    EXPECT_EQ(platform::headless::ApplicationVersion(), "");
}

}  // namespace
