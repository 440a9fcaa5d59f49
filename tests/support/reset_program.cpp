// The one place that knows every subsystem's reset.
#include "support/reset_program.h"

#include "jokes/jokes.h"
#include "platform/headless/headless.h"
#include "platform/user_folders.h"
#include "search/search.h"
#include "sound/sound.h"

namespace testing_support {

void ResetProgram() {
    platform::headless::Reset();
    platform::ResetUserFolders();
    jokes::ResetJokes();
    search::ResetSearch();
    sound::ResetSound();
}

}  // namespace testing_support
