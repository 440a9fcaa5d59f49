// The settings file "censor.dat": one line holding the sum of the checked categories'
// bit values, as a quoted decimal with a space in the place of the sign.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <string>

#include "censor/categories.h"
#include "censor/censor.h"
#include "jokes/record_file.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/user_folders.h"

namespace censor {
namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The number at the start of the first field: blanks skipped, an optional sign, decimal
// digits up to the first byte that cannot continue them; 0 when there is no number.
// The field is read only as far as the number goes, so a settings file that is huge,
// or a device that never ends, is no trouble. Beyond 32 bits is an Overflow failure.
int32_t ReadStoredValue() {
    jokes::RecordFile file;
    jokes::OpenRecords(file, platform::InFolder(platform::SettingsFolder, kSettingsFile), platform::LinkRule::Refuse);
    jokes::BeginField(file);
    int c = jokes::NextFieldByte(file);
    while (IsBlank(c)) c = jokes::NextFieldByte(file);
    bool negative = c == '-';
    if (c == '-' || c == '+') c = jokes::NextFieldByte(file);
    int64_t value = 0;
    for (; IsDigit(c); c = jokes::NextFieldByte(file)) {
        value = value * 10 + (c - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            throw platform::Failure(platform::ErrorCode::Overflow);
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) throw platform::Failure(platform::ErrorCode::Overflow);
    return static_cast<int32_t>(value);
}

void CheckAll(bool checked) {
    for (const CensorCategory& c : CensorCategories()) platform::SetChecked(c.item, checked);
}

}  // namespace

void GetCensorship() {
    int32_t working = 0;
    try {
        working = ReadStoredValue();
        if (working == kAllCategories) CensorshipWarning();
        const auto& table = CensorCategories();
        for (auto c = table.rbegin(); c != table.rend(); ++c) {
            if (working >= c->bit) {
                platform::SetChecked(c->item, true);
                working -= c->bit;
            }
        }
    } catch (const std::exception&) {
        // No usable settings: censor everything, and say so unless the file was read.
        CheckAll(true);
        SaveCensorship();
        if (working == 0) CensorshipWarning();
    }
}

void SaveCensorship() {
    int32_t sum = 0;
    for (const CensorCategory& c : CensorCategories())
        if (platform::Checked(c.item)) sum += c.bit;
    const std::string line = "\" " + std::to_string(sum) + "\"\r\n";

    // The line is written over the old one and the file cut to its length afterwards,
    // rather than emptied first: on a full disk the write into the file's existing block
    // still succeeds, and if it fails the last value stays.
    const platform::OpenedFile opened = platform::OpenSettingsFile(kSettingsFile, O_WRONLY | O_CREAT);
    if (!opened.ok()) return;
    const int fd = opened.fd;
    bool written = ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
    // Cut short or not, the file reads as its first line, the one just written.
    if (written) [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(line.size()));
    ::close(fd);
}

void CensorCategory_Click(platform::Item item) {
    platform::SetChecked(item, !platform::Checked(item));
    SaveCensorship();
}

void OpCensAll_Click() {
    CheckAll(true);
    SaveCensorship();
}

void OpCensNone_Click() {
    CheckAll(false);
    SaveCensorship();
}

}  // namespace censor
