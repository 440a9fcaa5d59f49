// The caret's rest: it blinks while the user works and stands still once ten seconds have
// passed without a key or a click, as GTK's cursor-blink-timeout has it, so that a program
// left alone wakes nothing; the next key or click starts it blinking again.
#pragma once

namespace platform::qt {

// Watches the application's input from now on; called once the QApplication exists.
void RestCaretWhenIdle();

}  // namespace platform::qt
