// The headless platform's state, shared by its files (the platform, the test's side, the
// simulated user). Nothing outside src/platform/headless includes it.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform::headless {

// HOME and the XDG folders of the test's own process, those it has.
std::map<std::string, std::string> ProcessFolders();

struct EditControl {
    std::string text;
    Rect rect{};
    int selStart = 0, selLength = 0;
    std::string accessibleName, accessibleDescription;
};

struct MenuState {
    bool checked = false, enabled = true;
    int level = 0;
    std::string description;
};

// Every value of the headless platform; Reset puts back a fresh one.
struct State {
    std::string applicationName, applicationVersion;

    bool created = false, visible = false;
    Rect window{};
    int screenWidth = 1024 * 15, screenHeight = 768 * 15;
    std::array<EditControl, 2> controls;
    Control focus = Control::DummyText;
    std::array<MenuState, ItemCount> items;
    std::vector<MenuEntry> menu;
    std::string executableDir = ".";
    std::map<std::string, std::string> environment = ProcessFolders();  // see SetEnvironment

    std::vector<ShownBox> boxes;
    std::function<void(const ShownBox&)> whileBoxOpen;
    std::vector<AskedInput> inputs;
    std::deque<std::optional<std::string>> answers;
    std::function<void()> whileYielding;
    bool yielding = false;  // the queued action is running: a DoEvents inside it does nothing
    bool ended = false;
    int exitCode = 0;

    std::vector<PrintJob> jobs;
    std::string documentName;
    bool jobOpen = false;
    bool printerAvailable = true;
    std::optional<int> printerFailAfter;
    int printerCalls = 0;
    bool bold = false;
    double x = 0, y = 0;

    std::string clipboard;
    bool clipboardAvailable = true;
    std::vector<std::string> sounds;
};

State& HeadlessState();
inline EditControl& StateOf(Control c) { return HeadlessState().controls[static_cast<int>(c)]; }
inline MenuState& Menu(Item i) { return HeadlessState().items[static_cast<int>(i)]; }

}  // namespace platform::headless
