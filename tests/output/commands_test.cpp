// Print Joke and Copy Joke as the user meets them: chosen from the menu of the started
// program, while other commands come in during the wrap, and with a printer or a
// clipboard that fails.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
        StartProgram();
    }
    // A fresh program, started: its shared values as they are before start-up.
    void StartProgram() {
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

// A printer that is missing, or that fails at any of the calls of a short joke's job
// (scale, bold, position, heading, bold, empty line, the line, end): nothing is printed,
// nothing is said, and Print Joke works again once the printer does.
TEST_F(Commands, APrinterThatFailsDropsTheJobSilentlyAndPrintJokeStaysAvailable) {
    struct PrinterCase {
        std::string name;
        std::optional<int> failAfter;  // nothing: no printer at all
    };
    std::vector<PrinterCase> cases = {{"NoPrinter", std::nullopt}};
    for (int calls = 0; calls < 8; ++calls) cases.push_back({"FailsAfter" + std::to_string(calls), calls});
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartProgram();
        headless::SetPrinterAvailable(c.failAfter.has_value());
        headless::SetPrinterFailAfter(c.failAfter);
        user::Choose(Item::FilePrint);
        EXPECT_TRUE(headless::Boxes().empty());
        EXPECT_FALSE(headless::Ended());
        EXPECT_TRUE(platform::Enabled(Item::FilePrint));
        if (c.failAfter && *c.failAfter > 0) {
            ASSERT_EQ(headless::PrintJobs().size(), 1u);
            EXPECT_TRUE(headless::PrintJobs()[0].aborted);
            EXPECT_FALSE(headless::PrintJobs()[0].ended);
        } else {
            EXPECT_TRUE(headless::PrintJobs().empty());  // the first call failed: no job opened
        }

        headless::SetPrinterAvailable(true);
        headless::SetPrinterFailAfter(std::nullopt);
        user::Choose(Item::FilePrint);
        ASSERT_FALSE(headless::PrintJobs().empty());
        EXPECT_TRUE(headless::PrintJobs().back().ended);
        EXPECT_FALSE(headless::PrintJobs().back().aborted);
    }
}

// Edit > Copy Joke: what the display holds, with CR LF after it; a clipboard that cannot be
// written is a failure that ends the program with its text.
TEST_F(Commands, CopyJokePutsTheDisplayAndCrLfOnTheClipboard) {
    struct CopyCase {
        const char* name;
        std::string shown;
        bool clipboardWorks;
        std::string clipboard;
        std::string box;  // empty: none
    };
    const CopyCase cases[] = {
        {"Joke", "abc", true, "abc\r\n", ""},
        {"Censored", "CENSORED", true, "CENSORED\r\n", ""},
        {"Empty", "", true, "\r\n", ""},
        {"EndsWithCrLf", "Two lines\r\n", true, "Two lines\r\n\r\n", ""},
        {"QuotesAndAnsiLetters", "He said \"caf\xe9\".", true, "He said \"caf\xe9\".\r\n", ""},
        {"ClipboardCannotBeWritten", "abc", false, "", "Can't open Clipboard"},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartProgram();
        platform::SetText(Control::JokeText, c.shown);  // as a joke or a search puts it there
        headless::SetClipboardAvailable(c.clipboardWorks);
        user::Choose(Item::EditCopy);
        EXPECT_EQ(headless::ClipboardText(), c.clipboard);
        if (c.box.empty()) {
            EXPECT_TRUE(headless::Boxes().empty());
            EXPECT_FALSE(headless::Ended());
        } else {
            ASSERT_EQ(headless::Boxes().size(), 1u);
            EXPECT_EQ(headless::Boxes()[0].text, c.box);
            EXPECT_TRUE(headless::Ended());
            EXPECT_NE(headless::ExitCode(), 0);
        }
    }
}

}  // namespace
