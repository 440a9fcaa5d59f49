// Fuzzes the reading of "jokereg.dat" at start-up (ReadSoundSetting). For any file:
// - the switch is off or on: the 16-bit value of bytes 128 and 129, low byte first,
//   or 0 when the file is shorter; the check mark is set exactly when it is not 0;
// - reading writes nothing;
// - Options > Sound stores the reversed switch in bytes 128 and 129 alone (a shorter
//   file grows to 130 bytes, zeros before), with no message, and the next start reads
//   it back.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "support/reset_program.h"

namespace {

int16_t StoredSwitch(const std::string& bytes) {
    if (bytes.size() < 130) return 0;
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[128]) | static_cast<unsigned char>(bytes[129]) << 8);
}

void Start() {
    testing_support::ResetProgram();
    sound::ReadSoundSetting();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(sound::kSettingsFile, input);

    Start();
    const std::string what = "input " + fuzz::Show(input) + " switch " + std::to_string(sound::SoundOn);
    fuzz::Check(sound::SoundOn == StoredSwitch(input), "the switch is not the stored value", what);
    fuzz::Check(platform::Checked(platform::Item::OptionsSound) == (sound::SoundOn != 0),
                "the check mark is not in step with the switch", what);
    fuzz::Check(fuzz::ReadFile(sound::kSettingsFile) == input, "reading the switch changed the file", what);
    fuzz::Check(platform::headless::Boxes().empty(), "reading the switch showed a message", what);

    sound::OptionsSound_Click();
    const int16_t chosen = sound::SoundOn;
    fuzz::Check(chosen == (StoredSwitch(input) != 0 ? 0 : -1), "Options > Sound did not reverse the switch", what);
    fuzz::Check(platform::headless::Boxes().empty(), "storing the switch showed a message", what);
    std::string expected = input;
    if (expected.size() < 130) expected.resize(130, '\0');
    expected[128] = expected[129] = static_cast<char>(chosen & 0xff);
    fuzz::Check(fuzz::ReadFile(sound::kSettingsFile) == expected, "storing the switch wrote more than its two bytes",
                what + " file " + fuzz::Show(fuzz::ReadFile(sound::kSettingsFile)));

    Start();
    fuzz::Check(sound::SoundOn == chosen && platform::Checked(platform::Item::OptionsSound) == (chosen != 0),
                "the stored switch read back differently", what);
    return 0;
}
