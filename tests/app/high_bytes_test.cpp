// Every byte of the upper half of Windows-1252 along each road a text takes: the collection's
// record reader into the display, the keyword filter's capitals, Find, the conversion at the
// screen, printer and clipboard, and quirbel-collect's Windows-1252 and UTF-8 sources with its
// art rule. Where char is unsigned (arm64, armhf, s390x) these bytes compare differently from
// where it is signed (amd64, i386); the results must not. The expected characters are
// Windows-1252's own, and their letters and capitals Unicode's.
#include <gtest/gtest.h>


#include "support/app_fixture.h"
#include "collect/collect.h"
#include "platform/ansi.h"
#include "platform/simulate.h"
#include "support/read_records.h"

namespace {

using platform::Control;
using platform::Item;

// The characters of the bytes 0x80 to 0x9F; the five the set leaves open are the C1
// controls of their own value. From 0xA0 on, a byte is the character of its own value.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char b) { return b < 0xA0 ? kHighControls[b - 0x80] : b; }
bool Undefined(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The bytes whose characters are letters in Unicode (general category L), and the small
// letters among them whose capital has a place in the set, beside that capital.
const std::string kLetters =
    "\x83\x88\x8a\x8c\x8e\x9a\x9c\x9e\x9f\xaa\xb5\xba"
    "\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf\xd0\xd1\xd2\xd3\xd4\xd5\xd6"
    "\xd8\xd9\xda\xdb\xdc\xdd\xde\xdf\xe0\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xeb\xec\xed\xee\xef"
    "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf8\xf9\xfa\xfb\xfc\xfd\xfe\xff";
const std::string kSmall =
    "\x9a\x9c\x9e\xff\xe0\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xeb\xec\xed\xee\xef"
    "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf8\xf9\xfa\xfb\xfc\xfd\xfe";
const std::string kCapital =  // Š Œ Ž Ÿ À ... Þ
    "\x8a\x8c\x8e\x9f\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf"
    "\xd0\xd1\xd2\xd3\xd4\xd5\xd6\xd8\xd9\xda\xdb\xdc\xdd\xde";

bool IsLetter(unsigned char b) { return kLetters.find(static_cast<char>(b)) != std::string::npos; }
char ExpectedCapital(unsigned char b) {
    const size_t at = kSmall.find(static_cast<char>(b));
    return at == std::string::npos ? static_cast<char>(b) : kCapital[at];
}

struct Text final : collect::Sink {
    void Put(std::string_view t) override { text += t; }
    std::string text;
};

class HighByte : public ProgramTest, public ::testing::WithParamInterface<int> {
protected:
    unsigned char b() const { return static_cast<unsigned char>(GetParam()); }
    std::string byte() const { return std::string(1, static_cast<char>(b())); }

    int Collect(const std::string& source, const std::string& bytes) {
        scratch.Write(source, bytes);
        Text out, err;
        const int status =
            collect::Collect({"-o", scratch.path() + "/out-" + source, scratch.path() + "/" + source}, out, err);
        summary = err.text;
        return status;
    }
    std::string summary;
};

TEST_P(HighByte, ReachesTheDisplayAsStored) {
    const std::string joke = "Tea" + byte() + "\x7f" "cup" + byte();
    Write("quirbl.dat", testing_support::Collection({joke}));
    StartQuietly();
    EXPECT_EQ(platform::Text(Control::JokeText), "Tea" + byte() + "\"cup" + byte());
}

TEST_P(HighByte, IsCapitalisedAsItsCharacterAndFoundEitherWay) {
    EXPECT_EQ(platform::AnsiUpper(static_cast<char>(b())), ExpectedCapital(b()));
    // Find takes the text in either case: a joke with the capital is found by the small letter.
    const std::string capital(1, ExpectedCapital(b()));
    Write("quirbl.dat", testing_support::Collection({"No such letter.", "Mark " + capital + " here."}));
    StartQuietly();
    platform::headless::QueueInput(Utf8(CharacterOf(b())));  // typed, as the user's character
    platform::user::Choose(Item::SearchFind);
    EXPECT_EQ(search::LastFoundJoke, 2) << (Boxes().empty() ? "" : Boxes().back().text);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 5);
    EXPECT_EQ(platform::SelectionLength(Control::JokeText), 1);
}

TEST_P(HighByte, IsNoKeywordYetLeavesOneBesideItFound) {
    Write("quirbl.dat", testing_support::Collection({"A joke."}));
    StartQuietly();
    platform::SetChecked(Item::CensorFemale, true);
    platform::SetChecked(Item::CensorMale, true);
    const std::string alone = byte() + byte() + " " + byte();
    platform::SetText(Control::JokeText, alone);
    EXPECT_EQ(platform::Text(Control::JokeText), alone);
    platform::SetText(Control::JokeText, byte() + "she" + byte());
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
}

TEST_P(HighByte, BecomesItsCharacterAtTheScreenAndBack) {
    const std::string utf8 = Utf8(CharacterOf(b()));
    EXPECT_EQ(platform::Utf8FromAnsi(byte()), utf8);
    EXPECT_EQ(platform::AnsiFromUtf8(utf8), byte());
}

TEST_P(HighByte, IsCollectedFromWindows1252AndFromUtf8Alike) {
    const std::string joke = "A cup" + byte() + " of tea.";
    if (Undefined(b())) {
        // A byte Windows-1252 leaves open is no character: the joke is left out.
        EXPECT_EQ(Collect("cp1252.txt", joke + "\n%\n"), collect::kFailed) << summary;
        EXPECT_NE(summary.find("1 with bytes that are neither UTF-8 nor Windows-1252"), std::string::npos) << summary;
        return;
    }
    ASSERT_EQ(Collect("cp1252.txt", joke + "\n%\n"), collect::kWritten) << summary;
    EXPECT_EQ(testing_support::ReadRecords(scratch.path() + "/out-cp1252.txt"), std::vector<std::string>{joke});
    ASSERT_EQ(Collect("utf8.txt", "A cup" + Utf8(CharacterOf(b())) + " of tea.\n%\n"), collect::kWritten) << summary;
    EXPECT_EQ(testing_support::ReadRecords(scratch.path() + "/out-utf8.txt"), std::vector<std::string>{joke});
}

TEST_P(HighByte, CountsAsALetterForTheArtRuleWhenItsCharacterIsOne) {
    if (Undefined(b())) return;  // no character: left out before the rule (above)
    // Three lines of nothing but this character: a picture unless it is a letter.
    const std::string line(10, static_cast<char>(b()));
    const int status = Collect("art.txt", line + "\n" + line + "\n" + line + "\n%\n");
    if (IsLetter(b())) {
        EXPECT_EQ(status, collect::kWritten) << summary;
    } else {
        EXPECT_EQ(status, collect::kFailed) << summary;
        EXPECT_NE(summary.find("1 as art"), std::string::npos) << summary;
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, HighByte, ::testing::Range(0x80, 0x100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "x%02X", info.param);
                             return std::string(name);
                         });

}  // namespace
