// The headless platform for tests: no window, only a record of what the user would see
// (message boxes, the display's text, focus, selection, check marks, enabled states,
// printouts, the clipboard, sounds, what the program says of itself to the desktop and
// to screen readers) and a script that answers the boxes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::headless {

// Forgets the window, its handlers and every record: a fresh program.
void Reset();

// What the program said of itself (platform::ApplicationName gives the name).
const std::string& ApplicationVersion();
const std::string& AccessibleName(Control c);
const std::string& AccessibleDescription(Control c);
const std::string& MenuDescription(Item menu);

// The program's folder, as ExecutableDir gives it.
void SetExecutableDir(const std::string& dir);
// The program's environment, as EnvironmentValue gives it. Unless a test sets it, it holds the
// test's own HOME and XDG folders (the variables of the test's process, which ctest runs in
// places of its own): left without HOME, the program would take the home of the password
// database, the real one of the user who runs the tests.
void SetEnvironment(std::map<std::string, std::string> variables);
// The screen, in twips; the default is 1024 x 768 pixels at 15 twips a pixel.
void SetScreen(int width, int height);
// The frame around the client area, in twips: both sides together, and top and
// bottom together (title bar, menu bar, borders).
inline constexpr int kFrameWidth = 8 * 15;
inline constexpr int kFrameHeight = 48 * 15;

// The menu tree the window was built with, in order, as a user sees it.
const std::vector<MenuEntry>& MenuShown();

struct ShownBox {
    std::string title;
    std::string text;
    Icon icon;
    bool windowVisible;  // was the main window visible when the box came up
};
const std::vector<ShownBox>& Boxes();
// Runs while a message box is open, as a user looking at it would.
void WhileBoxOpen(std::function<void(const ShownBox&)> action);

struct AskedInput {
    std::string prompt, title, initial;
};
const std::vector<AskedInput>& InputsAsked();
// The answer to the next input box: a text for OK, nothing for Cancel. Without a
// queued answer the box is cancelled.
void QueueInput(std::optional<std::string> answer);

// Runs inside every DoEvents, as the user's commands that wait in the queue.
void WhileYielding(std::function<void()> action);

bool Ended();
int ExitCode();

struct PrintedLine {
    std::string text;
    bool bold;
    double x, y;
};
struct PrintJob {
    std::string documentName;  // as the queue shows it
    double left = 0, top = 0, width = 0, height = 0;
    std::vector<PrintedLine> lines;
    bool ended = false, aborted = false;
};
const std::vector<PrintJob>& PrintJobs();
// Without a printer every printer call fails; with failAfter, the call after that many
// successful ones fails.
void SetPrinterAvailable(bool available);
void SetPrinterFailAfter(std::optional<int> calls);

const std::string& ClipboardText();
void SetClipboardAvailable(bool available);

const std::vector<std::string>& SoundsPlayed();

// Runs the start handler the way Run does, ending early if the program ends.
void RunStart(Handler start);

}  // namespace platform::headless
