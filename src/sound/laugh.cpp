// The laugh that goes with a joke: one of three recordings, chosen by the joke's number.
#include "platform/platform.h"
#include "sound/sound.h"

namespace sound {

void PlayLaugh(int joke) {
    static const char* const kLaughs[3] = {"laugh01.wav", "laugh02.wav", "laugh03.wav"};
    // Whether it could be played is not asked: a laugh that fails to play is no error.
    platform::PlaySound(kLaughs[joke % 3]);
}

}  // namespace sound
