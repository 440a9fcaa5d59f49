// Edit > Copy Joke: the text of the display with CR LF after it, on the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "output/output.h"
#include "platform/failure.h"
#include "platform/headless/headless.h"
#include "support/reset_program.h"

namespace {

using platform::Control;
namespace headless = platform::headless;

// Calls the command's handler directly, without a menu or a started program, and reads the
// headless clipboard back. CR LF is added whatever the text ends with, so an empty display gives
// just "\r\n" and "Two lines\r\n" ends up with two line ends.
TEST(Copy, PutsTheDisplayAndCrLfOnTheClipboard) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc\r\n"},
        {"CENSORED", "CENSORED\r\n"},
        {"", "\r\n"},
        {"Two lines\r\n", "Two lines\r\n\r\n"},
        {"He said \"caf\xe9\".", "He said \"caf\xe9\".\r\n"},
    };
    for (const auto& [shown, copied] : cases) {
        testing_support::ResetProgram();
        platform::SetText(Control::JokeText, shown);
        output::EditCopy_Click();
        EXPECT_EQ(headless::ClipboardText(), copied) << shown;
    }
}

TEST(Copy, AClipboardThatCannotBeWrittenIsAFailure) {
    testing_support::ResetProgram();
    headless::SetClipboardAvailable(false);
    // The handler does not swallow the failure; it reaches the caller.
    EXPECT_THROW(output::EditCopy_Click(), platform::Failure);
}

}  // namespace
