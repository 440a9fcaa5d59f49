#pragma once

namespace platform::qt {

// Installs Qt's and the program's translators for the user's language, once the application runs.
void LoadTranslations();

}  // namespace platform::qt
