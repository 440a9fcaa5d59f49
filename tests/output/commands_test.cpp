// Print Joke and Copy Joke as the user meets them: chosen from the menu of the started
// program, while other commands come in during the wrap.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "jokes/jokes.h"
#include "platform/headless/headless.h"
#include "platform/simulate.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using platform::Item;
namespace headless = platform::headless;
namespace user = platform::user;

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("quirbl.dat", testing_support::Collection({"Short one.", "Short two."}));
        dir_.Write("censor.dat", "\" 0\"\r\n");
        // A fresh program: its shared values as they are before start-up.
        testing_support::ResetProgram();
        headless::SetExecutableDir(dir_.path());
        headless::RunStart(app::Main);
        ASSERT_TRUE(headless::Boxes().empty()) << headless::Boxes()[0].text;
    }

    testing_support::ScratchDir dir_;
};

TEST_F(Commands, NewJokeDuringTheWrapChangesTheDisplayNotThePrintout) {
    // A long text in the display, as a search could have put there.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word" + std::to_string(i) + " ";
    platform::SetText(Control::JokeText, longText);

    static int yields;
    static bool printJokeOffMeanwhile;
    yields = 0;
    printJokeOffMeanwhile = true;
    headless::WhileYielding([] {
        if (++yields == 1) {
            user::Choose(Item::FileNew);
            user::Choose(Item::FilePrint);  // unavailable: starts nothing
        }
        printJokeOffMeanwhile = printJokeOffMeanwhile && !platform::Enabled(Item::FilePrint);
    });
    user::Choose(Item::FilePrint);

    EXPECT_TRUE(platform::Text(Control::JokeText) == "Short one." || platform::Text(Control::JokeText) == "Short two.");
    ASSERT_EQ(headless::PrintJobs().size(), 1u);
    const headless::PrintJob& job = headless::PrintJobs()[0];
    EXPECT_TRUE(job.ended);
    std::string printed;
    for (size_t i = 2; i < job.lines.size(); ++i) printed += job.lines[i].text + " ";
    EXPECT_EQ(printed, longText + " ");
    EXPECT_GT(yields, 1);
    EXPECT_TRUE(printJokeOffMeanwhile);
    EXPECT_TRUE(platform::Enabled(Item::FilePrint));
    EXPECT_FALSE(headless::Ended());
}

TEST_F(Commands, ThePrintoutBearsTheProgramsNameInTheQueue) {
    user::Choose(Item::FilePrint);
    ASSERT_EQ(headless::PrintJobs().size(), 1u);
    EXPECT_EQ(headless::PrintJobs()[0].documentName, "Quirbel");
}

TEST_F(Commands, NoPrinterShowsNothingAndPrintJokeCanBeChosenAgain) {
    headless::SetPrinterAvailable(false);
    user::Choose(Item::FilePrint);
    EXPECT_TRUE(headless::Boxes().empty());
    EXPECT_FALSE(headless::Ended());
    headless::SetPrinterAvailable(true);
    user::Choose(Item::FilePrint);
    ASSERT_EQ(headless::PrintJobs().size(), 1u);
    EXPECT_TRUE(headless::PrintJobs()[0].ended);
}

TEST_F(Commands, CopyPutsTheShownJokeOnTheClipboard) {
    std::string shown = platform::Text(Control::JokeText);
    user::Choose(Item::EditCopy);
    EXPECT_EQ(headless::ClipboardText(), shown + "\r\n");
    EXPECT_FALSE(headless::Ended());
}

TEST_F(Commands, AClipboardThatCannotBeWrittenEndsTheProgramWithItsError) {
    headless::SetClipboardAvailable(false);
    user::Choose(Item::EditCopy);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].text, "Can't open Clipboard");
    EXPECT_TRUE(headless::Ended());
    EXPECT_NE(headless::ExitCode(), 0);
}

}  // namespace
