// The sound switch and its two bytes in "jokereg.dat". Plain POSIX calls, so that the
// opening, the writing and the closing each fail on their own and can be reported.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/user_folders.h"
#include "sound/sound.h"

namespace sound {
namespace {

// Both users of the file open it for reading and writing, which creates it empty.
platform::OpenedFile OpenSettings() { return platform::OpenSettingsFile(kSettingsFile, O_RDWR | O_CREAT); }

void ReportStoreFailure(const platform::Failure& f) {
    platform::MessageBox(platform::Fill(platform::Tr("Error in OptionsSound: %1"), {platform::Tr(f.what())}));
}

void WriteSwitch(int fd) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(SoundOn & 0xff),
                                    static_cast<unsigned char>((SoundOn >> 8) & 0xff)};
    ssize_t written = ::pwrite(fd, bytes, sizeof bytes, kSwitchOffset);
    if (written < 0) throw platform::FailureFromErrno(errno);
    if (written != sizeof bytes) throw platform::Failure(platform::ErrorCode::DiskFull);
}

}  // namespace

void ResetSound() { SoundOn = 0; }

void ReadSoundSetting() {
    const int fd = OpenSettings().fd;
    if (fd < 0) return;
    unsigned char bytes[2];
    // A file too short to hold both bytes leaves the switch off.
    if (::pread(fd, bytes, sizeof bytes, kSwitchOffset) == sizeof bytes)
        SoundOn = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
    ::close(fd);
    if (SoundOn != 0) platform::SetChecked(platform::Item::OptionsSound, true);
}

void OptionsSound_Click() {
    // The check mark decides; the switch follows it, and stays as chosen whether or not
    // it could be stored.
    bool on = !platform::Checked(platform::Item::OptionsSound);
    platform::SetChecked(platform::Item::OptionsSound, on);
    SoundOn = on ? -1 : 0;

    // Each step that fails is reported, and the next step runs all the same.
    const platform::OpenedFile opened = OpenSettings();
    const int fd = opened.fd;
    if (fd < 0) ReportStoreFailure(platform::FailureFromOpen(opened));
    try {
        WriteSwitch(fd);
    } catch (const platform::Failure& f) {
        ReportStoreFailure(f);
    }
    // Closing closes what is open: without an open file there is nothing to fail.
    if (fd >= 0 && ::close(fd) != 0) ReportStoreFailure(platform::FailureFromErrno(errno));
}

}  // namespace sound
