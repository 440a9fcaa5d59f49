// The sound module (libquirbel_sound.so, with Qt Multimedia): what it offers the Qt platform.
#pragma once

extern "C" {

struct QuirbelSoundModule {
    // Stops the sound playing, then starts the waveform file at this absolute UTF-8 path
    // and returns at once. An empty path only stops; an unplayable file plays nothing.
    void (*play)(const char* path);
};

// The module's table, or nullptr when it was built for another version of this table.
__attribute__((visibility("default"))) const QuirbelSoundModule* quirbel_sound_module(int version);
}

namespace platform::qt {

inline constexpr int kSoundModuleVersion = 1;
inline constexpr const char* kSoundModuleEntry = "quirbel_sound_module";
using SoundModuleEntry = const QuirbelSoundModule* (*)(int version);

}  // namespace platform::qt
