// The Qt printer through the test build of the printer module, writing a PDF in place of the
// default printer, read back with poppler's tools: the command's document, the page
// coordinates, page breaks, a dropped job, a failure at each call to the printer, and no
// printer at all. Runs on Qt's offscreen platform, with CUPS_SERVER set to a server that does
// not exist (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "support/test_main.h"
#include "output/output.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;

std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

std::vector<std::string> TextLines(const std::string& pdf) {
    std::vector<std::string> lines;
    std::string text = Shell("pdftotext -layout '" + pdf + "' -");
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        line.erase(0, line.find_first_not_of(" \f"));
        lines.push_back(line);
    }
    return lines;
}

// The lines of the PDF's text that hold something (pdftotext leaves blank lines between pages).
std::vector<std::string> PrintedLines(const std::string& pdf) {
    std::vector<std::string> printed;
    for (const std::string& line : TextLines(pdf))
        if (!line.empty()) printed.push_back(line);
    return printed;
}

// "Line 1" to "Line 150", each with its CR LF: more than one page.
std::string HundredAndFiftyLines() {
    std::string text;
    for (int i = 1; i <= 150; ++i) text += "Line " + std::to_string(i) + "\r\n";
    return text;
}

// The names of the fonts in the PDF, from pdffonts' table below its ruled line.
std::vector<std::string> FontNames(const std::string& pdf) {
    std::vector<std::string> names;
    std::string table = Shell("pdffonts '" + pdf + "'");
    size_t rule = table.find("\n-");
    if (rule == std::string::npos) return names;
    for (size_t start = table.find('\n', rule + 1) + 1, end;
         start > 0 && (end = table.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(table.substr(start, table.find(' ', start) - start));
    return names;
}

struct Word {
    double xMin, yMin, xMax, yMax;
};

// Each word of the PDF with its box, in points from the page's top left.
std::vector<std::pair<std::string, Word>> Words(const std::string& pdf, double& pageWidth, double& pageHeight) {
    std::string html = Shell("pdftotext -bbox '" + pdf + "' -");
    std::smatch m;
    if (std::regex_search(html, m, std::regex(R"re(<page width="([\d.]+)" height="([\d.]+)\")re"))) {
        pageWidth = std::stod(m[1]);
        pageHeight = std::stod(m[2]);
    }
    std::vector<std::pair<std::string, Word>> words;
    std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(
            {(*it)[5], {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])}});
    return words;
}

// The test build of the printer module writes its jobs to this PDF file (none: the default
// printer), and fails at the job's n-th call to the printer (0: none).
void PrintToPdf(const std::string& path, int failAt = 0) {
    if (path.empty())
        ::unsetenv("QUIRBEL_TEST_PRINT_PDF");
    else
        ::setenv("QUIRBEL_TEST_PRINT_PDF", path.c_str(), 1);
    ::setenv("QUIRBEL_TEST_PRINT_FAIL_AT", std::to_string(failAt).c_str(), 1);
}

class QtPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        // Where a line lands depends on the font's metrics: the test prints in DejaVu Sans alone.
        if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
            GTEST_SKIP() << "DejaVu Sans, the font the test prints in, is not installed (fonts-dejavu-core)";
        pdf_ = dir_.path() + "/out.pdf";
        PrintToPdf(pdf_);
    }
    void TearDown() override { PrintToPdf(""); }

    testing_support::ScratchDir dir_;
    std::string pdf_;
};

TEST_F(QtPrinter, PrintJokeWritesTheBoldHeadingAndTheWrappedText) {
    // 93 characters in one line, with a character of the ANSI set above 127.
    std::string joke =
        "A caf\xe9 owner asks the engineer why the old kettle hums. \"It doesn't know the words,\" he says.";
    platform::SetText(Control::JokeText, joke);
    output::FilePrint_Click();

    ASSERT_TRUE(std::filesystem::exists(pdf_));
    std::vector<std::string> lines = TextLines(pdf_);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Quirbel Text Printout");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "A caf\u00e9 owner asks the engineer why the old kettle hums. \"It doesn't");
    EXPECT_EQ(lines[3], "know the words,\" he says.");

    // The heading's font is a bold one, the text's a regular one.
    std::vector<std::string> fonts = FontNames(pdf_);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_NE(fonts[0].find("Bold") == std::string::npos, fonts[1].find("Bold") == std::string::npos)
        << fonts[0] << " " << fonts[1];
}

TEST_F(QtPrinter, UnitsSpanThePrintableAreaFromTheMovedOrigin) {
    platform::PrinterScale(-0.5, -0.75, 8, 10.5);
    platform::PrinterSetPosition(0, 0);
    platform::PrinterPrintLine("Origin");
    platform::PrinterSetPosition(3.5, 4.5);  // the centre of the printable area
    platform::PrinterPrintLine("Centre");
    platform::PrinterPrintLine("Below");
    platform::PrinterEndDoc();

    double pageWidth = 0, pageHeight = 0;
    // Each word found by its text: the order pdftotext gives them in is its guess at the reading
    // order, which changes between poppler's versions (25.03 reads Origin and Below first, as
    // one column).
    auto found = Words(pdf_, pageWidth, pageHeight);
    ASSERT_EQ(found.size(), 3u);
    std::map<std::string, Word> words(found.begin(), found.end());
    ASSERT_TRUE(words.count("Origin") && words.count("Centre") && words.count("Below"));
    const Word& origin = words.at("Origin");
    const Word& centre = words.at("Centre");
    const Word& below = words.at("Below");
    // Qt's PDF page has equal margins all round, so the printable area's centre is the page's.
    EXPECT_NEAR(centre.xMin, pageWidth / 2, 1.5);
    EXPECT_NEAR(centre.yMin, pageHeight / 2, 3);
    // The origin lies 0.5 of 8 units and 0.75 of 10.5 units in from the printable area's
    // edges, 3.5 and 4.5 units from its centre: the margins come out equal again.
    double unitX = (centre.xMin - origin.xMin) / 3.5, unitY = (centre.yMin - origin.yMin) / 4.5;
    double leftMargin = origin.xMin - 0.5 * unitX, topMargin = origin.yMin - 0.75 * unitY;
    EXPECT_GT(leftMargin, 0);
    EXPECT_NEAR(leftMargin, topMargin, 3);
    // A line moves on to the start of the next one, one line of the font further down:
    // the font keeps its size in points (9 to 12 points), whatever the units.
    EXPECT_NEAR(below.xMin, origin.xMin, 0.5);
    EXPECT_GT(below.yMin - centre.yMin, 9);
    EXPECT_LT(below.yMin - centre.yMin, 16);
    EXPECT_LT(centre.yMax - centre.yMin, 16);
}

TEST_F(QtPrinter, LinesPastTheBottomGoOnANewPage) {
    platform::PrinterScale(-0.5, -0.75, 8, 10.5);
    output::PrintText(HundredAndFiftyLines());
    platform::PrinterEndDoc();

    std::string info = Shell("pdfinfo '" + pdf_ + "'");
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
    EXPECT_GE(std::stoi(pages[1]), 2);
    std::vector<std::string> printed = PrintedLines(pdf_);
    ASSERT_EQ(printed.size(), 150u);
    EXPECT_EQ(printed.front(), "Line 1");
    EXPECT_EQ(printed.back(), "Line 150");
}

TEST_F(QtPrinter, AnAbortedJobPrintsNothingAndTheNextStartsAfresh) {
    platform::PrinterScale(-0.5, -0.75, 8, 10.5);
    platform::PrinterPrintLine("Half a joke");
    platform::PrinterAbort();
    EXPECT_FALSE(std::filesystem::exists(pdf_));

    platform::PrinterPrintLine("A whole one");
    platform::PrinterEndDoc();
    EXPECT_EQ(TextLines(pdf_), std::vector<std::string>{"A whole one"});
}

// A failure at any call to the printer, the last one included, leaves no document at all;
// failing at a call past the last, the whole document comes out.
TEST_F(QtPrinter, AFailureAtAnyPrinterCallLeavesNothing) {
    platform::SetText(Control::JokeText, HundredAndFiftyLines());
    int whole = 0;
    for (int failAt = 1; failAt <= 30 && !whole; ++failAt) {
        PrintToPdf(pdf_, failAt);
        output::FilePrint_Click();
        EXPECT_TRUE(platform::Enabled(platform::Item::FilePrint)) << failAt;
        if (std::filesystem::exists(pdf_)) whole = failAt;
    }
    // Opening the document, each new page, ending it and handing it over are calls that can fail.
    ASSERT_GE(whole, 5) << "a document came out of a failed job";
    std::vector<std::string> printed = PrintedLines(pdf_);
    ASSERT_EQ(printed.size(), 151u);
    EXPECT_EQ(printed.front(), "Quirbel Text Printout");
    EXPECT_EQ(printed.back(), "Line 150");
}

TEST(QtPrinterWithoutPrinter, EveryCallFailsAndPrintJokeEndsSilently) {
    PrintToPdf("");
    try {
        platform::PrinterScale(-0.5, -0.75, 8, 10.5);
        ADD_FAILURE() << "a printer was found";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code(), platform::ErrorCode::PrinterUnavailable);
    }
    output::FilePrint_Click();  // no message box comes up to hold the test
    EXPECT_TRUE(platform::Enabled(platform::Item::FilePrint));
}

}  // namespace

// Qt wants its application object before any printer or window: the tests run as the
// program's start, on the Qt platform.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return platform::Run(argc, argv, [] {
        app::CreateMainForm();
        platform::EndProgram(testing_support::RunAllTests());
    });
}
