// Start-up, shutdown and the way failures are reported.
#pragma once

#include <functional>
#include <string>

namespace app {

// The program's entry point, run once by the platform.
void Main();
// The application's name, which titles the message boxes that name none of their own.
std::string ProgramName();
// The version text shown by the About box (the build's project version).
std::string ProgramVersion();

// File > Exit, and closing the window: both end the program at once.
void FileExit_Click();
void Form_Unload();

// The program's outermost level around a command: a failure that the command does not
// handle is shown with its text, then the program ends.
std::function<void()> Outermost(std::function<void()> command);

}  // namespace app
