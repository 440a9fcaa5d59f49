// The sound switch and the laughs.
#include "sound/sound.h"

namespace sound {

void ReadSoundSetting() {}
void OptionsSound_Click() {}
void PlayLaugh() {}

}  // namespace sound
