// Sound on Qt.
#include "platform/platform.h"

namespace platform {

void PlaySound(const std::string&) {}

}  // namespace platform
