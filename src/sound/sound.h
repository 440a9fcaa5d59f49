// Sound: the switch Options > Sound, stored in "jokereg.dat", and the laugh that plays
// with each joke drawn at random while it is on.
#pragma once

#include <cstdint>

namespace sound {

// The settings file: records of 128 bytes; the switch is the 16-bit value, low byte
// first, at the start of record 2. Nothing else in it is read or written.
inline const char* const kSettingsFile = "jokereg.dat";
inline constexpr long kSwitchOffset = 128;

// 0 is off; anything else is on. The program stores 0 and -1 only. Always in step with
// the check mark of Options > Sound.
inline int16_t SoundOn = 0;

// Reads the stored switch at start-up; never lets a failure out.
void ReadSoundSetting();
// Options > Sound: reverses the switch and stores it.
void OptionsSound_Click();
// Puts the switch back as it is at start-up: off.
void ResetSound();
// Plays the laugh of the joke with this number; its callers test SoundOn.
void PlayLaugh(int joke);

}  // namespace sound
