// The headless platform: the window as plain values. The user's side is
// headless_simulate.cpp.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdlib>

#include "platform/failure.h"
#include "platform/handlers.h"
#include "platform/headless/headless_state.h"

namespace platform {

using headless::StateOf;
using headless::Menu;
using headless::HeadlessState;
using headless::State;

namespace headless {

// Keeps the window, menu, printer, clipboard and environment as fields of one State, built on
// first use and shared by every function here. The platform calls write to it, and where a real
// window would send a notification they run the matching handler from handlers.h. The test's side
// sets up the same State beforehand and reads it afterwards. CreateMainWindow drops the handlers
// set so far, so a program sets its own after that call; Reset drops the records as well.
State& HeadlessState() {
    static State state;
    return state;
}

}  // namespace headless

namespace {

// One printer call: opens the job when none is open, or fails as the test asked.
headless::PrintJob& PrinterCall() {
    State& s = HeadlessState();
    if (!s.printerAvailable) throw Failure(ErrorCode::PrinterUnavailable);
    // printerCalls counts successful calls only. With a limit of 2 the first two calls pass and
    // the third finds 2 >= 2 and throws; the count then stays at 2, so later calls fail too until
    // SetPrinterFailAfter starts it again.
    if (s.printerFailAfter && s.printerCalls >= *s.printerFailAfter) throw Failure(ErrorCode::PrinterUnavailable);
    ++s.printerCalls;
    // The job opens with the first printer call and copies the document name at that moment, so
    // PrinterDocumentName has to come earlier; a name set later goes to the next job.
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
    State& s = HeadlessState();
    // A new window, as on the real platform: the earlier one's controls, items, focus
    // and handlers are gone; the records and the script stay.
    s.controls = {};
    s.items = {};
    s.focus = Control::DummyText;
    handlers::Clear();
    s.created = true;
    s.visible = false;
    s.window = {design.left, design.top, design.width, design.height};
    // The texts go straight into the state, not through SetText, so building the window runs no
    // TextChange.
    StateOf(Control::JokeText).text = design.jokeText;
    StateOf(Control::JokeText).rect = {0, 0, design.jokeWidth, design.jokeHeight};
    StateOf(Control::DummyText).text = design.dummyText;
    StateOf(Control::DummyText).selStart = static_cast<int>(design.dummyText.size());
    StateOf(Control::DummyText).rect = {0, 0, design.dummyWidth, design.dummyHeight};
    s.menu = menu;
    for (const MenuEntry& e : menu) Menu(e.item).level = e.level;
}

void ShowMainWindow() {
    HeadlessState().visible = true;
    handlers::Resize();  // the size notification that comes with the first showing
}

bool MainWindowVisible() { return HeadlessState().visible; }

void SetApplication(const std::string& name, const std::string& version) {
    HeadlessState().applicationName = name;
    HeadlessState().applicationVersion = version;
}

const std::string& ApplicationName() { return HeadlessState().applicationName; }

// Tests see the program's own English texts.
std::string Tr(std::string_view english) { return std::string(english); }

void SetAccessibleText(Control c, const std::string& name, const std::string& description) {
    StateOf(c).accessibleName = name;
    StateOf(c).accessibleDescription = description;
}

void SetMenuDescription(Item menu, const std::string& description) { Menu(menu).description = description; }

int ScreenWidth() { return HeadlessState().screenWidth; }
int ScreenHeight() { return HeadlessState().screenHeight; }
Rect WindowRect() { return HeadlessState().window; }

void SetWindowRect(const Rect& r) {
    Rect old = HeadlessState().window;
    // Stored before the handler runs, so a Resize handler that asks for ClientWidth gets the new
    // size. A mere move runs no handler.
    HeadlessState().window = r;
    if (old.width != r.width || old.height != r.height) handlers::Resize();
}

// The frame takes 8 * 15 = 120 twips of the width; a window 100 wide gives 0, not -20.
int ClientWidth() { return std::max(0, HeadlessState().window.width - headless::kFrameWidth); }
int ClientHeight() { return std::max(0, HeadlessState().window.height - headless::kFrameHeight); }
Rect ControlRect(Control c) { return StateOf(c).rect; }

void SetControlSize(Control c, int width, int height) {
    StateOf(c).rect.width = width;
    StateOf(c).rect.height = height;
}

void SetText(Control c, const std::string& text) {
    headless::EditControl& ctl = StateOf(c);
    ctl.text = text;
    // As in the Qt controls: the display's caret goes to its start, the field's to its end.
    ctl.selStart = c == Control::JokeText ? 0 : static_cast<int>(text.size());
    ctl.selLength = 0;
    // Runs last, when text and caret are already new, and also when the text is the same as
    // before. A handler that sets its own control's text is therefore entered again.
    handlers::TextChange(c);
}

const std::string& Text(Control c) { return StateOf(c).text; }

// Keeps the values as given and runs no handler; TakeChar fits them to the text when a character
// is typed.
void SetSelection(Control c, int start, int length) {
    StateOf(c).selStart = start;
    StateOf(c).selLength = length;
}

int SelectionStart(Control c) { return StateOf(c).selStart; }
int SelectionLength(Control c) { return StateOf(c).selLength; }

void SetFocus(Control c) {
    if (HeadlessState().focus == c) return;
    // Set before the handler runs, so Focused() inside GotFocus already names the new control.
    HeadlessState().focus = c;
    handlers::GotFocus(c);
}

Control Focused() { return HeadlessState().focus; }

void SetChecked(Item item, bool checked) { Menu(item).checked = checked; }
bool Checked(Item item) { return Menu(item).checked; }
void SetEnabled(Item item, bool enabled) { Menu(item).enabled = enabled; }
bool Enabled(Item item) { return Menu(item).enabled; }

void MessageBox(const std::string& text, const std::string& title, Icon icon) {
    State& s = HeadlessState();
    s.boxes.push_back({title, text, icon, s.visible});
    if (s.whileBoxOpen) {
        // A copy, because the action may lead to another MessageBox, whose push_back can move the
        // vector's elements and leave a reference dangling.
        headless::ShownBox box = s.boxes.back();
        s.whileBoxOpen(box);
    }
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial) {
    State& s = HeadlessState();
    s.inputs.push_back({prompt, title, initial});
    if (s.answers.empty()) return "";
    std::optional<std::string> answer = s.answers.front();
    s.answers.pop_front();
    // Cancel and an OK with an empty text both come back as "", so the caller can't tell them
    // apart.
    return answer.value_or("");
}

void PrinterDocumentName(const std::string& name) { HeadlessState().documentName = name; }

void PrinterScale(double left, double top, double width, double height) {
    headless::PrintJob& job = PrinterCall();
    job.left = left;
    job.top = top;
    job.width = width;
    job.height = height;
}

void PrinterSetBold(bool bold) {
    // Comes before the assignment: when this call opens the job it resets bold and the position,
    // which would undo a value set earlier. PrinterSetPosition keeps the same order.
    PrinterCall();
    HeadlessState().bold = bold;
}

void PrinterSetPosition(double x, double y) {
    PrinterCall();
    HeadlessState().x = x;
    HeadlessState().y = y;
}

void PrinterPrintLine(const std::string& text) {
    headless::PrintJob& job = PrinterCall();
    State& s = HeadlessState();
    job.lines.push_back({text, s.bold, s.x, s.y});
    // The next line starts at the left, one line height down: from y = 1, three lines land at 1,
    // 1.2 and 1.4.
    s.x = 0;
    s.y += kLineHeight;
}

void PrinterEndDoc() {
    // Counts as a printer call like the others: it can fail, which leaves the job open for
    // PrinterAbort, and with no job open it starts an empty one and ends it.
    headless::PrintJob& job = PrinterCall();
    job.ended = true;
    HeadlessState().jobOpen = false;
}

// Doesn't go through PrinterCall, so a job can still be dropped after the printer has begun to
// fail. Without an open job it does nothing.
void PrinterAbort() {
    State& s = HeadlessState();
    if (!s.jobOpen) return;
    s.jobs.back().aborted = true;
    s.jobOpen = false;
}

void ClipboardSetText(const std::string& text) {
    if (!HeadlessState().clipboardAvailable) throw Failure(ErrorCode::ClipboardUnavailable);
    HeadlessState().clipboard = text;
}

void PlaySound(const std::string& fileName) { HeadlessState().sounds.push_back(fileName); }

void DoEvents() {
    // The queued action runs once per yield, without re-entering itself; one that throws
    // leaves the next yield free to run it again.
    State& s = HeadlessState();
    if (s.yielding || !s.whileYielding) return;
    s.yielding = true;
    struct EndYield {
        ~EndYield() { HeadlessState().yielding = false; }
    } endYield;
    // A copy, so that the action may call WhileYielding to replace itself without destroying the
    // function that is running.
    auto action = s.whileYielding;
    action();
}

std::string ExecutableDir() { return HeadlessState().executableDir; }

// A variable that isn't set and one set to an empty text both give "".
std::string EnvironmentValue(const std::string& name) {
    auto found = HeadlessState().environment.find(name);
    return found == HeadlessState().environment.end() ? "" : found->second;
}

// The tags the locale's variables name, each once, in their order: "de_DE.UTF-8" is "de-DE".
// (Qt adds more forms of each, such as "de-Latn-DE" and "de"; the program looks at the
// language alone.)
std::vector<std::string> UserLanguages() {
    std::string names = EnvironmentValue("LANGUAGE");
    // LANGUAGE may hold a list and goes first; otherwise the first of the three that isn't empty
    // is used.
    if (names.empty())
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (names = EnvironmentValue(variable); !names.empty()) break;
    std::vector<std::string> tags;
    size_t start = 0;
    // Splits at colons: "de_DE.UTF-8:en:de_DE" gives "de-DE" and "en", the repeat being dropped.
    // For the last tag min turns npos into the size, so start ends up past it and the loop stops.
    while (start <= names.size()) {
        size_t end = std::min(names.find(':', start), names.size());
        std::string tag = names.substr(start, end - start);
        tag = tag.substr(0, tag.find_first_of(".@"));
        std::replace(tag.begin(), tag.end(), '_', '-');
        // Done before the search for duplicates, so "C:POSIX" gives a single "C".
        if (tag == "POSIX") tag = "C";
        if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
        start = end + 1;
    }
    // The list is never empty: with no usable variable it holds "C".
    if (tags.empty()) tags.push_back("C");
    return tags;
}

// Never returns. The state is set before the throw, so Ended() and ExitCode() hold once RunStart
// or the simulated user's AsEvent has caught ProgramEnded; after that AsEvent runs no further
// action.
void EndProgram(int exitCode) {
    HeadlessState().ended = true;
    HeadlessState().exitCode = exitCode;
    throw ProgramEnded{exitCode};
}

// Returns as soon as the start handler is done, since there is no event loop; the user's actions
// come afterwards as calls from the test. The result is 0 unless the program ended with another
// code.
int Run(int, char**, Handler start) {
    headless::RunStart(start);
    return HeadlessState().exitCode;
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
    // The fresh State calls ProcessFolders again, so the environment goes back to the process's
    // folders as they are now. The object itself stays, so references to it remain valid.
    HeadlessState() = State{};
    handlers::Clear();
}
void SetExecutableDir(const std::string& dir) { HeadlessState().executableDir = dir; }
void SetEnvironment(std::map<std::string, std::string> variables) {
    HeadlessState().environment = std::move(variables);
}

void SetScreen(int width, int height) {
    HeadlessState().screenWidth = width;
    HeadlessState().screenHeight = height;
}

const std::vector<MenuEntry>& MenuShown() { return HeadlessState().menu; }
const std::vector<ShownBox>& Boxes() { return HeadlessState().boxes; }
void WhileBoxOpen(std::function<void(const ShownBox&)> action) { HeadlessState().whileBoxOpen = std::move(action); }
const std::vector<AskedInput>& InputsAsked() { return HeadlessState().inputs; }
void QueueInput(std::optional<std::string> answer) { HeadlessState().answers.push_back(std::move(answer)); }
void WhileYielding(std::function<void()> action) { HeadlessState().whileYielding = std::move(action); }
bool Ended() { return HeadlessState().ended; }
int ExitCode() { return HeadlessState().exitCode; }
const std::vector<PrintJob>& PrintJobs() { return HeadlessState().jobs; }
void SetPrinterAvailable(bool available) { HeadlessState().printerAvailable = available; }

void SetPrinterFailAfter(std::optional<int> calls) {
    HeadlessState().printerFailAfter = calls;
    // The limit counts from this call on, not from the start of the test; an empty value lifts it.
    HeadlessState().printerCalls = 0;
}

const std::string& ClipboardText() { return HeadlessState().clipboard; }
void SetClipboardAvailable(bool available) { HeadlessState().clipboardAvailable = available; }
const std::vector<std::string>& SoundsPlayed() { return HeadlessState().sounds; }

const std::string& ApplicationVersion() { return HeadlessState().applicationVersion; }
const std::string& AccessibleName(Control c) { return StateOf(c).accessibleName; }
const std::string& AccessibleDescription(Control c) { return StateOf(c).accessibleDescription; }
const std::string& MenuDescription(Item menu) { return Menu(menu).description; }

void RunStart(Handler start) {
    try {
        start();
    } catch (const ProgramEnded&) {
    }
}

}  // namespace headless

}  // namespace platform
