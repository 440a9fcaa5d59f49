// Filling a translated text's placeholders: each %1 to %9 by its value, once, wherever the
// translation puts it.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

TEST(FillTest, PutsEachValueInItsPlaceholdersPlaceOnce) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"Error in Main: %1 %2", "Error in Main: Disk full 61"},
        {"%2 ist %1", "61 ist Disk full"},           // a translation may turn the order round
        {"%1%1", "Disk fullDisk full"},              // and name a value twice
        {"No placeholder", "No placeholder"},
        {"100% sure", "100% sure"},                  // a % without a digit stays
        {"%3 and %0", "%3 and %0"},                  // numbers without a value stay
        {"ends with %", "ends with %"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Fill(c.text, {"Disk full", "61"}), c.expected) << c.text;
    }
}

TEST(FillTest, LeavesAPlaceholderInsideAValueAsItIs) {
    // A folder's name or a typed text may hold "%2": it is shown, not filled again.
    EXPECT_EQ(platform::Fill("Error: cannot find quirbl.dat file. %1", {"/home/a%2b"}),
              "Error: cannot find quirbl.dat file. /home/a%2b");
    EXPECT_EQ(platform::Fill("%1 %2", {"%2", "x"}), "%2 x");
}

}  // namespace
