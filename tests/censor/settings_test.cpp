// The settings file "censor.dat": what each stored form checks and warns, the bytes
// each command writes, and the files that cannot be read or written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "censor/censor.h"
#include "platform/headless/headless.h"
#include "support/category_table.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"
#include "support/unprivileged.h"

namespace {

using platform::Item;
using testing_support::ScratchDir;

// The sum of the checked categories' bit values, read off the check marks.
int32_t CheckedValue() {
    // With all categories checked this is 131070, the sum of the powers of two from 2 to 65536, so
    // one number tells exactly which marks are set.
    int32_t sum = 0;
    for (const auto& c : testing_support::CategoryTable())
        if (platform::Checked(c.item)) sum += c.bit;
    return sum;
}

// rfind from position 0 can match only at the start, so a box with the word further in is not
// counted. The boxes of earlier runs are gone after a reset, which is why a test can expect
// exactly 1.
int WarningsShown() {
    int n = 0;
    for (const auto& box : platform::headless::Boxes())
        if (box.text.rfind("WARNING\r\r", 0) == 0) ++n;
    return n;
}

// The scratch folder is also the working directory: tests hand a plain "censor.dat" to chmod or
// mkfifo and then look at the same file under dir.path(). The reset comes before each test because
// marks and shown boxes belong to the whole process and would carry over.
class CensorSettings : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProgram(); }
    ScratchDir dir;
};

struct StoredCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    int32_t checked;
    bool warning;
    // When false, the file must still hold the bytes it began with, and the test dereferences
    // `file` to compare them. A case without a file therefore has to set this to true.
    bool rewritten;  // the file afterwards holds " 131070"
};

const std::string kAll = "\" 131070\"\r\n";

class StoredValues : public CensorSettings, public ::testing::WithParamInterface<StoredCase> {};

// The warning follows the stored number, not the marks: 131070 warns, while 131071 and 200000
// check the same categories silently and stay in the file unchanged. A failed read acts as if
// everything were censored, warns once and saves that value.
TEST_P(StoredValues, CheckWarnAndRewriteAsStored) {
    const StoredCase& c = GetParam();
    if (c.file) dir.Write("censor.dat", *c.file);
    censor::GetCensorship();
    EXPECT_EQ(CheckedValue(), c.checked);
    EXPECT_EQ(WarningsShown(), c.warning ? 1 : 0);
    if (c.rewritten)
        EXPECT_EQ(dir.Read("censor.dat"), kAll);
    else
        EXPECT_EQ(dir.Read("censor.dat"), *c.file);
}

// Values are not masked bit by bit: 200000 & 131070 is 68928, which would leave categories
// unchecked, yet all are expected. 3 checks only the category worth 2, and the negative numbers
// that fit check none. Digits end at the first other character, so 2050xyz gives 2050 and 2,2048
// gives 2. One step past either end of the 32-bit range is a failed read. The binary case passes
// its length because the NUL inside would otherwise cut the string short.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredValues,
    ::testing::Values(StoredCase{"NoFile", std::nullopt, 131070, true, true},
                      StoredCase{"AllQuoted", kAll, 131070, true, false},
                      StoredCase{"AllBare", " 131070\r\n", 131070, true, false},
                      StoredCase{"Zero", "\" 0\"\r\n", 0, false, false},
                      StoredCase{"ReligionOnly", "\" 65536\"\r\n", 65536, false, false},
                      StoredCase{"BlondeAndLawyer", "\" 2050\"\r\n", 2050, false, false},
                      StoredCase{"OddBitIgnored", "\" 3\"\r\n", 2, false, false},
                      StoredCase{"AllPlusOne", "\" 131071\"\r\n", 131070, false, false},
                      StoredCase{"Beyond", "\" 200000\"\r\n", 131070, false, false},
                      StoredCase{"Negative", "\"-5\"\r\n", 0, false, false},
                      StoredCase{"PlusSign", "+2050\r\n", 2050, false, false},
                      StoredCase{"Letters", "\"abc\"\r\n", 0, false, false},
                      StoredCase{"DigitsThenText", "  \"  2050xyz\",17\r\n", 2050, false, false},
                      StoredCase{"BareStopsAtComma", "2,2048\r\n", 2, false, false},
                      StoredCase{"NoLineEnd", "\" 8\"", 8, false, false},
                      StoredCase{"ZeroBytes", "", 131070, true, true},
                      StoredCase{"BlankLinesOnly", "  \r\n\r\n", 131070, true, true},
                      StoredCase{"Past32Bits", "\" 2147483648\"\r\n", 131070, true, true},
                      StoredCase{"Below32Bits", "\"-2147483649\"\r\n", 131070, true, true},
                      StoredCase{"LowestFits", "\"-2147483648\"\r\n", 0, false, false},
                      StoredCase{"BinaryBytes", std::string("\x01\xff\x00\x80 9", 7), 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A million sevens overflow 32 bits and fail like 2147483648 does, while a million x's after 2050
// merely end the number.
TEST_F(CensorSettings, AHugeLineOfDigitsIsAFailedReadAndAHugeTailIsIgnored) {
    dir.Write("censor.dat", std::string(1 << 20, '7') + "\r\n");
    censor::GetCensorship();
    EXPECT_EQ(CheckedValue(), 131070);
    EXPECT_EQ(dir.Read("censor.dat"), kAll);

    // Without this the second half would start from the marks and boxes the first half left.
    testing_support::ResetProgram();
    dir.Write("censor.dat", "\" 2050" + std::string(1 << 20, 'x') + "\"\r\n");
    censor::GetCensorship();
    EXPECT_EQ(CheckedValue(), 2050);
}

// The failed read is followed by an attempt to save 131070, which must not remove or replace the
// directory.
TEST_F(CensorSettings, ADirectoryIsAFailedReadAndStaysADirectory) {
    std::filesystem::create_directory(dir.path() + "/censor.dat");
    censor::GetCensorship();
    EXPECT_EQ(CheckedValue(), 131070);
    EXPECT_EQ(WarningsShown(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/censor.dat"));
}

// Neither is opened as a settings file: read, each is a failed read, and the save that follows
// leaves it as it was. A FIFO is not waited on.
TEST_F(CensorSettings, ALinkOrAFifoIsAFailedReadAndStaysAsItWas) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
        testing_support::ResetProgram();
        // mkfifo and symlink fail if the name exists. In the second round this removes the link
        // itself, not its target.
        std::filesystem::remove("censor.dat");
        ASSERT_EQ(fifo ? ::mkfifo("censor.dat", 0600) : ::symlink("/dev/zero", "censor.dat"), 0);
        censor::GetCensorship();
        EXPECT_EQ(CheckedValue(), 131070);
        EXPECT_EQ(WarningsShown(), 1);
        censor::OpCensNone_Click();
        EXPECT_EQ(CheckedValue(), 0);
        // symlink_status looks at the link; status would follow it and report the character device
        // behind it.
        const auto status = std::filesystem::symlink_status(dir.path() + "/censor.dat");
        EXPECT_EQ(status.type(), fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
    }
}

TEST_F(CensorSettings, TheWarningComesWithTheExclamationIcon) {
    platform::SetApplication("Quirbel", "");  // as start-up names the program: the box's title
    censor::GetCensorship();
    // ASSERT stops the test here, since indexing an empty list below would be undefined.
    ASSERT_EQ(platform::headless::Boxes().size(), 1u);
    const auto& box = platform::headless::Boxes()[0];
    EXPECT_EQ(box.title, "Quirbel");
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_TRUE(box.text.find("\r\rWe here at Tarnwick apologize") != std::string::npos);
    EXPECT_EQ(box.text.back(), '.');
}

// Starting from a stored 0 makes each file the sum of the clicks so far: 2 + 2048 is 2050, and the
// second click on the same item takes 2048 away again.
TEST_F(CensorSettings, CommandsWriteTheExactBytes) {
    dir.Write("censor.dat", "\" 0\"\r\n");
    censor::GetCensorship();

    censor::CensorCategory_Click(Item::CensorBlondes);
    censor::CensorCategory_Click(Item::CensorLawyer);
    EXPECT_TRUE(platform::Checked(Item::CensorBlondes));
    EXPECT_EQ(dir.Read("censor.dat"), "\" 2050\"\r\n");

    censor::CensorCategory_Click(Item::CensorLawyer);
    EXPECT_FALSE(platform::Checked(Item::CensorLawyer));
    EXPECT_EQ(dir.Read("censor.dat"), "\" 2\"\r\n");

    censor::OpCensAll_Click();
    EXPECT_EQ(dir.Read("censor.dat"), kAll);
    EXPECT_EQ(dir.Read("censor.dat").size(), 11u);
    censor::OpCensNone_Click();
    EXPECT_EQ(CheckedValue(), 0);
    EXPECT_EQ(dir.Read("censor.dat"), "\" 0\"\r\n");
}

// Each round the reset drops the marks from memory, so the next round can build on them only
// through what the file gave back.
TEST_F(CensorSettings, EverySavedValueReadsBackAsTheSameMarks) {
    for (const auto& c : testing_support::CategoryTable()) {
        censor::CensorCategory_Click(c.item);  // one more category each round
        int32_t saved = CheckedValue();
        testing_support::ResetProgram();
        censor::GetCensorship();
        EXPECT_EQ(CheckedValue(), saved);
    }
}

TEST_F(CensorSettings, AFileThatCannotBeWrittenKeepsItsValueWhileTheMarksChange) {
    // Root may write to files whatever their mode, so the read-only cases would prove nothing
    // there.
    RUN_AS_UNPRIVILEGED_USER();
    dir.Write("censor.dat", "\" 2050\"\r\n");
    ASSERT_EQ(::chmod("censor.dat", 0444), 0);
    censor::GetCensorship();
    censor::OpCensNone_Click();
    EXPECT_EQ(CheckedValue(), 0);
    EXPECT_EQ(dir.Read("censor.dat"), "\" 2050\"\r\n");

    ::unlink("censor.dat");
    // Writes to /dev/full fail with "no space left", which covers a save that opens the file but
    // cannot finish it.
    ASSERT_EQ(::symlink("/dev/full", "censor.dat"), 0);
    censor::OpCensAll_Click();
    EXPECT_EQ(CheckedValue(), 131070);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/censor.dat"));
}

TEST_F(CensorSettings, AReadOnlyFolderKeepsTheLastValueForTheNextStart) {
    RUN_AS_UNPRIVILEGED_USER();
    dir.Write("censor.dat", "\" 8\"\r\n");
    std::filesystem::create_directory(dir.path() + "/ro");
    std::filesystem::rename(dir.path() + "/censor.dat", dir.path() + "/ro/censor.dat");
    // The program opens a relative name, so from here on it finds the copy in "ro". The folder
    // becomes read-only last, since moving the file in needs write permission, and then neither
    // writing in place nor replacing the file can work.
    ASSERT_EQ(::chdir("ro"), 0);
    ::chmod("censor.dat", 0444);
    ::chmod(".", 0555);
    censor::GetCensorship();
    censor::CensorCategory_Click(Item::CensorMale);
    EXPECT_TRUE(platform::Checked(Item::CensorMale));
    EXPECT_EQ(platform::headless::Boxes().size(), 0u);  // silent
    EXPECT_EQ(dir.Read("ro/censor.dat"), "\" 8\"\r\n");
}

}  // namespace
