// Edit > Copy Joke: the text of the display, ended by CR LF, onto the clipboard. A
// clipboard that cannot be written is a failure for the outermost level.
#include "output/output.h"
#include "platform/platform.h"

namespace output {

void EditCopy_Click() { platform::ClipboardSetText(platform::Text(platform::Control::JokeText) + "\r\n"); }

}  // namespace output
