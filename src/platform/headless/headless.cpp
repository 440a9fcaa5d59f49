// The headless platform: the window as plain values. The user's side is
// headless_simulate.cpp.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdlib>

#include "platform/failure.h"
#include "platform/handlers.h"
#include "platform/headless/headless_state.h"

namespace platform {

using headless::Ctl;
using headless::Menu;
using headless::S;
using headless::State;

namespace headless {

State& S() {
    static State state;
    return state;
}

}  // namespace headless

namespace {

// One printer call: opens the job when none is open, or fails as the test asked.
headless::PrintJob& PrinterCall() {
    State& s = S();
    if (!s.printerAvailable) throw Failure(ErrorCode::PrinterUnavailable);
    if (s.printerFailAfter && s.printerCalls >= *s.printerFailAfter) throw Failure(ErrorCode::PrinterUnavailable);
    ++s.printerCalls;
    if (!s.jobOpen) {
        s.jobs.emplace_back();
        s.jobs.back().documentName = s.documentName;
        s.jobOpen = true;
        s.bold = false;
        s.x = s.y = 0;
    }
    return s.jobs.back();
}

constexpr double kLineHeight = 0.2;  // printer units a line moves down

}  // namespace

// ---- The platform ----

void CreateMainWindow(const WindowDesign& design, const std::vector<MenuEntry>& menu) {
    State& s = S();
    // A new window, as on the real platform: the earlier one's controls, items, focus
    // and handlers are gone; the records and the script stay.
    s.controls = {};
    s.items = {};
    s.focus = Control::DummyText;
    handlers::Clear();
    s.created = true;
    s.visible = false;
    s.window = {design.left, design.top, design.width, design.height};
    Ctl(Control::JokeText).text = design.jokeText;
    Ctl(Control::JokeText).rect = {0, 0, design.jokeWidth, design.jokeHeight};
    Ctl(Control::DummyText).text = design.dummyText;
    Ctl(Control::DummyText).selStart = static_cast<int>(design.dummyText.size());
    Ctl(Control::DummyText).rect = {0, 0, design.dummyWidth, design.dummyHeight};
    s.menu = menu;
    for (const MenuEntry& e : menu) Menu(e.item).level = e.level;
}

void ShowMainWindow() {
    S().visible = true;
    handlers::Resize();  // the size notification that comes with the first showing
}

bool MainWindowVisible() { return S().visible; }

void SetApplication(const std::string& name, const std::string& version) {
    S().applicationName = name;
    S().applicationVersion = version;
}

const std::string& ApplicationName() { return S().applicationName; }

void SetAccessibleText(Control c, const std::string& name, const std::string& description) {
    Ctl(c).accessibleName = name;
    Ctl(c).accessibleDescription = description;
}

void SetMenuDescription(Item menu, const std::string& description) { Menu(menu).description = description; }

int ScreenWidth() { return S().screenWidth; }
int ScreenHeight() { return S().screenHeight; }
Rect WindowRect() { return S().window; }

void SetWindowRect(const Rect& r) {
    Rect old = S().window;
    S().window = r;
    if (old.width != r.width || old.height != r.height) handlers::Resize();
}

int ClientWidth() { return std::max(0, S().window.width - headless::kFrameWidth); }
int ClientHeight() { return std::max(0, S().window.height - headless::kFrameHeight); }
Rect ControlRect(Control c) { return Ctl(c).rect; }

void SetControlSize(Control c, int width, int height) {
    Ctl(c).rect.width = width;
    Ctl(c).rect.height = height;
}

void SetText(Control c, const std::string& text) {
    headless::EditControl& ctl = Ctl(c);
    ctl.text = text;
    // As in the Qt controls: the display's caret goes to its start, the field's to its end.
    ctl.selStart = c == Control::JokeText ? 0 : static_cast<int>(text.size());
    ctl.selLength = 0;
    handlers::TextChange(c);
}

const std::string& Text(Control c) { return Ctl(c).text; }

void SetSelection(Control c, int start, int length) {
    Ctl(c).selStart = start;
    Ctl(c).selLength = length;
}

int SelectionStart(Control c) { return Ctl(c).selStart; }
int SelectionLength(Control c) { return Ctl(c).selLength; }

void SetFocus(Control c) {
    if (S().focus == c) return;
    S().focus = c;
    handlers::GotFocus(c);
}

Control Focused() { return S().focus; }

void SetChecked(Item item, bool checked) { Menu(item).checked = checked; }
bool Checked(Item item) { return Menu(item).checked; }
void SetEnabled(Item item, bool enabled) { Menu(item).enabled = enabled; }
bool Enabled(Item item) { return Menu(item).enabled; }

void MessageBox(const std::string& text, const std::string& title, Icon icon) {
    State& s = S();
    s.boxes.push_back({title, text, icon, s.visible});
    if (s.whileBoxOpen) {
        headless::ShownBox box = s.boxes.back();
        s.whileBoxOpen(box);
    }
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial) {
    State& s = S();
    s.inputs.push_back({prompt, title, initial});
    if (s.answers.empty()) return "";
    std::optional<std::string> answer = s.answers.front();
    s.answers.pop_front();
    return answer.value_or("");
}

void PrinterDocumentName(const std::string& name) { S().documentName = name; }

void PrinterScale(double left, double top, double width, double height) {
    headless::PrintJob& job = PrinterCall();
    job.left = left;
    job.top = top;
    job.width = width;
    job.height = height;
}

void PrinterSetBold(bool bold) {
    PrinterCall();
    S().bold = bold;
}

void PrinterSetPosition(double x, double y) {
    PrinterCall();
    S().x = x;
    S().y = y;
}

void PrinterPrintLine(const std::string& text) {
    headless::PrintJob& job = PrinterCall();
    State& s = S();
    job.lines.push_back({text, s.bold, s.x, s.y});
    s.x = 0;
    s.y += kLineHeight;
}

void PrinterEndDoc() {
    headless::PrintJob& job = PrinterCall();
    job.ended = true;
    S().jobOpen = false;
}

void PrinterAbort() {
    State& s = S();
    if (!s.jobOpen) return;
    s.jobs.back().aborted = true;
    s.jobOpen = false;
}

void ClipboardSetText(const std::string& text) {
    if (!S().clipboardAvailable) throw Failure(ErrorCode::ClipboardUnavailable);
    S().clipboard = text;
}

void PlaySound(const std::string& fileName) { S().sounds.push_back(fileName); }

void DoEvents() {
    // The queued action runs once per yield, without re-entering itself; one that throws
    // leaves the next yield free to run it again.
    State& s = S();
    if (s.yielding || !s.whileYielding) return;
    s.yielding = true;
    struct EndYield {
        ~EndYield() { S().yielding = false; }
    } endYield;
    auto action = s.whileYielding;
    action();
}

std::string ExecutableDir() { return S().executableDir; }

std::string EnvironmentValue(const std::string& name) {
    auto found = S().environment.find(name);
    return found == S().environment.end() ? "" : found->second;
}

void EndProgram(int exitCode) {
    S().ended = true;
    S().exitCode = exitCode;
    throw ProgramEnded{exitCode};
}

int Run(int, char**, Handler start) {
    headless::RunStart(start);
    return S().exitCode;
}

// ---- The test's side ----

namespace headless {

std::map<std::string, std::string> ProcessFolders() {
    std::map<std::string, std::string> folders;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        if (const char* value = std::getenv(name)) folders[name] = value;
    return folders;
}

void Reset() {
    S() = State{};
    handlers::Clear();
}
void SetExecutableDir(const std::string& dir) { S().executableDir = dir; }
void SetEnvironment(std::map<std::string, std::string> variables) { S().environment = std::move(variables); }

void SetScreen(int width, int height) {
    S().screenWidth = width;
    S().screenHeight = height;
}

const std::vector<MenuEntry>& MenuShown() { return S().menu; }
const std::vector<ShownBox>& Boxes() { return S().boxes; }
void WhileBoxOpen(std::function<void(const ShownBox&)> action) { S().whileBoxOpen = std::move(action); }
const std::vector<AskedInput>& InputsAsked() { return S().inputs; }
void QueueInput(std::optional<std::string> answer) { S().answers.push_back(std::move(answer)); }
void WhileYielding(std::function<void()> action) { S().whileYielding = std::move(action); }
bool Ended() { return S().ended; }
int ExitCode() { return S().exitCode; }
const std::vector<PrintJob>& PrintJobs() { return S().jobs; }
void SetPrinterAvailable(bool available) { S().printerAvailable = available; }

void SetPrinterFailAfter(std::optional<int> calls) {
    S().printerFailAfter = calls;
    S().printerCalls = 0;
}

const std::string& ClipboardText() { return S().clipboard; }
void SetClipboardAvailable(bool available) { S().clipboardAvailable = available; }
const std::vector<std::string>& SoundsPlayed() { return S().sounds; }

const std::string& ApplicationVersion() { return S().applicationVersion; }
const std::string& AccessibleName(Control c) { return Ctl(c).accessibleName; }
const std::string& AccessibleDescription(Control c) { return Ctl(c).accessibleDescription; }
const std::string& MenuDescription(Item menu) { return Menu(menu).description; }

void RunStart(Handler start) {
    try {
        start();
    } catch (const ProgramEnded&) {
    }
}

}  // namespace headless

}  // namespace platform
