// Fuzzes the reading of "censor.dat" at start-up (GetCensorship). For any file:
// - it is read as a value, leaving the file as it was, or it is a failed read, which
//   checks all sixteen categories and writes the file anew as " 131070";
// - when the first line begins with a number in the plain form (blanks, an optional
//   quotation mark, blanks, an optional sign, digits), the marks are that number's:
//   its categories' bits from 0 to 131071, all at 131070 or more, none below 0; a
//   number beyond 32 bits is a failed read; the warning comes exactly at 131070;
// - the marks it yields, saved and read again, give the same marks, without a warning
//   unless all sixteen are checked, and without writing the file again.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "censor/categories.h"
#include "censor/censor.h"
#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/reset_program.h"

namespace {

using Marks = std::array<bool, 16>;

Marks ReadMarks() {
    Marks marks{};
    for (size_t k = 0; k < marks.size(); ++k) marks[k] = platform::Checked(censor::CensorCategories()[k].item);
    return marks;
}

int32_t Sum(const Marks& marks) {
    int32_t sum = 0;
    for (size_t k = 0; k < marks.size(); ++k)
        if (marks[k]) sum += censor::CensorCategories()[k].bit;
    return sum;
}

Marks MarksOf(int64_t value) {
    Marks marks{};
    if (value < 0) return marks;
    for (size_t k = 0; k < marks.size(); ++k)
        marks[k] = value >= censor::kAllCategories || (value & censor::CensorCategories()[k].bit) != 0;
    return marks;
}

std::string Show(const Marks& marks) { return std::to_string(Sum(marks)); }

struct Plain {
    bool overflow = false;
    int64_t value = 0;
};

// The number of a first line in the plain form; nothing for any other file.
std::optional<Plain> PlainNumber(const std::string& bytes) {
    size_t at = 0;
    auto blanks = [&] {
        while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t')) ++at;
    };
    blanks();
    if (at < bytes.size() && bytes[at] == '"') ++at;
    blanks();
    bool negative = at < bytes.size() && bytes[at] == '-';
    if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+')) ++at;
    if (at >= bytes.size() || bytes[at] < '0' || bytes[at] > '9') return std::nullopt;
    Plain plain;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        plain.value = plain.value * 10 + (bytes[at] - '0');
        if (plain.value > (int64_t{1} << 32)) {  // far beyond 32 bits: stop growing
            plain.overflow = true;
            plain.value = int64_t{1} << 32;
        }
    }
    // A CR inside the number is dropped by the reader: leave that to the general rules.
    if (at < bytes.size() && bytes[at] == '\r') return std::nullopt;
    if (negative) plain.value = -plain.value;
    if (plain.value > INT32_MAX || plain.value < INT32_MIN) plain.overflow = true;
    return plain;
}

int Warnings() {
    int n = 0;
    for (const auto& box : platform::headless::Boxes()) n += box.icon == platform::Icon::Exclamation;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string allWritten = "\" 131070\"\r\n";
    fuzz::WriteFile(censor::kSettingsFile, input);

    testing_support::ResetProgram();
    censor::GetCensorship();
    const Marks marks = ReadMarks();
    const std::string after = fuzz::ReadFile(censor::kSettingsFile);
    const bool failedRead = after != input;
    const std::string what = "input " + fuzz::Show(input) + " marks " + Show(marks);
    fuzz::Check(platform::headless::Boxes().size() == static_cast<size_t>(Warnings()) && Warnings() <= 1,
                "reading showed something else than one warning", what);
    if (failedRead) {
        fuzz::Check(after == allWritten, "a failed read wrote something else than all categories", fuzz::Show(after));
        fuzz::Check(marks == MarksOf(censor::kAllCategories), "a failed read left categories unchecked", what);
    }
    if (std::optional<Plain> plain = PlainNumber(input)) {
        if (plain->overflow) {
            fuzz::Check(failedRead || input == allWritten, "a number beyond 32 bits was read as a value", what);
        } else {
            fuzz::Check(!failedRead, "a plain number was taken for a failed read", what);
            fuzz::Check(marks == MarksOf(plain->value), "the marks are not the number's", what);
            fuzz::Check((Warnings() == 1) == (plain->value == censor::kAllCategories),
                        "the warning came without 131070, or not with it", what);
        }
    }

    // Saved and read again: the same marks, and the file as it was saved.
    censor::SaveCensorship();
    const std::string saved = fuzz::ReadFile(censor::kSettingsFile);
    fuzz::Check(saved == "\" " + std::to_string(Sum(marks)) + "\"\r\n", "the marks were saved as another line",
                fuzz::Show(saved));
    testing_support::ResetProgram();
    censor::GetCensorship();
    fuzz::Check(ReadMarks() == marks, "the saved marks read back differently",
                what + " read back " + Show(ReadMarks()));
    fuzz::Check((Warnings() == 1) == (Sum(marks) == censor::kAllCategories) &&
                    platform::headless::Boxes().size() == static_cast<size_t>(Warnings()),
                "reading the saved marks warned when not all are checked, or not when they are", what);
    fuzz::Check(fuzz::ReadFile(censor::kSettingsFile) == saved, "reading the saved marks rewrote the file", what);
    return 0;
}
