// The headless platform: the window as plain values, the user as function calls.
#include "platform/headless/headless.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>

#include "platform/failure.h"
#include "platform/simulate.h"

namespace platform {
namespace {

struct EditControl {
    std::string text;
    Rect rect{};
    int selStart = 0, selLength = 0;
    Handler onChange, onGotFocus, onClick;
    KeyHandler onKeyPress;
};

struct MenuState {
    bool checked = false, enabled = true;
    int level = 0;
    Handler onChoose, onOpen;
};

struct State {
    bool created = false, visible = false;
    Rect window{};
    int screenWidth = 1024 * 15, screenHeight = 768 * 15;
    std::array<EditControl, 2> controls;
    Control focus = Control::DummyText;
    std::array<MenuState, ItemCount> items;
    std::vector<MenuEntry> menu;
    Handler onResize, onUnload;
    std::string executableDir = ".";

    std::vector<headless::ShownBox> boxes;
    std::function<void(const headless::ShownBox&)> whileBoxOpen;
    std::vector<headless::AskedInput> inputs;
    std::deque<std::optional<std::string>> answers;
    std::function<void()> whileYielding;
    bool ended = false;
    int exitCode = 0;

    std::vector<headless::PrintJob> jobs;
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

State& S() {
    static State state;
    return state;
}

EditControl& Ctl(Control c) { return S().controls[static_cast<int>(c)]; }
MenuState& Menu(Item i) { return S().items[static_cast<int>(i)]; }

void Call(const Handler& h) {
    if (h) h();
}

// One printer call: opens the job when none is open, or fails as the test asked.
headless::PrintJob& PrinterCall() {
    State& s = S();
    if (!s.printerAvailable) throw Failure(ErrorCode::PrinterUnavailable);
    if (s.printerFailAfter && s.printerCalls >= *s.printerFailAfter) throw Failure(ErrorCode::PrinterUnavailable);
    ++s.printerCalls;
    if (!s.jobOpen) {
        s.jobs.emplace_back();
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
    s.onResize = s.onUnload = nullptr;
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
    Call(S().onResize);  // the size notification that comes with the first showing
}

bool MainWindowVisible() { return S().visible; }

int ScreenWidth() { return S().screenWidth; }
int ScreenHeight() { return S().screenHeight; }
Rect WindowRect() { return S().window; }

void SetWindowRect(const Rect& r) {
    Rect old = S().window;
    S().window = r;
    if (old.width != r.width || old.height != r.height) Call(S().onResize);
}

int ClientWidth() { return std::max(0, S().window.width - headless::kFrameWidth); }
int ClientHeight() { return std::max(0, S().window.height - headless::kFrameHeight); }
Rect ControlRect(Control c) { return Ctl(c).rect; }

void SetControlSize(Control c, int width, int height) {
    Ctl(c).rect.width = width;
    Ctl(c).rect.height = height;
}

void SetText(Control c, const std::string& text) {
    EditControl& ctl = Ctl(c);
    ctl.text = text;
    // As in the Qt controls: the display's caret goes to its start, the field's to its end.
    ctl.selStart = c == Control::JokeText ? 0 : static_cast<int>(text.size());
    ctl.selLength = 0;
    Call(ctl.onChange);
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
    Call(Ctl(c).onGotFocus);
}

Control Focused() { return S().focus; }

void SetChecked(Item item, bool checked) { Menu(item).checked = checked; }
bool Checked(Item item) { return Menu(item).checked; }
void SetEnabled(Item item, bool enabled) { Menu(item).enabled = enabled; }
bool Enabled(Item item) { return Menu(item).enabled; }

void OnChoose(Item item, Handler h) { Menu(item).onChoose = h; }
void OnMenuOpen(Item menu, Handler h) { Menu(menu).onOpen = h; }
void OnTextChange(Control c, Handler h) { Ctl(c).onChange = h; }
void OnGotFocus(Control c, Handler h) { Ctl(c).onGotFocus = h; }
void OnClick(Control c, Handler h) { Ctl(c).onClick = h; }
void OnKeyPress(Control c, KeyHandler h) { Ctl(c).onKeyPress = h; }
void OnResize(Handler h) { S().onResize = h; }
void OnUnload(Handler h) { S().onUnload = h; }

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
    // The queued action runs once per yield, without re-entering itself.
    static bool yielding = false;
    if (yielding || !S().whileYielding) return;
    yielding = true;
    auto action = S().whileYielding;
    action();
    yielding = false;
}

std::string ExecutableDir() { return S().executableDir; }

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

void Reset() { S() = State{}; }
void SetExecutableDir(const std::string& dir) { S().executableDir = dir; }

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

void RunStart(Handler start) {
    try {
        start();
    } catch (const ProgramEnded&) {
    }
}

}  // namespace headless

// ---- The user ----

namespace user {
namespace {

// The top-level menu that holds an item: the nearest level-1 entry above it.
Item TopMenuOf(Item item) {
    Item top = item;
    for (const MenuEntry& e : S().menu) {
        if (e.level == 1) top = e.item;
        if (e.item == item) return top;
    }
    return item;
}

// Runs a user's action as the event loop would: a program end stops it.
template <typename F>
void AsEvent(F action) {
    if (S().ended) return;
    try {
        action();
    } catch (const ProgramEnded&) {
    }
}

// A character that reaches an edit control, as the control takes it: Backspace removes the
// selection or the character before the caret, Enter starts a line in the multi-line
// display and is nothing to the one-line field, other control characters are nothing,
// and any other character replaces the selection. The display has no read-only lock of
// its own here (the Qt one has one besides): its key handler alone keeps it unedited.
void TakeChar(Control c, char ch) {
    EditControl& ctl = Ctl(c);
    int size = static_cast<int>(ctl.text.size());
    int start = std::clamp(ctl.selStart, 0, size);
    int length = std::clamp(ctl.selLength, 0, size - start);
    std::string typed;
    if (ch == '\b') {
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
    } else if (ch == '\r') {
        if (c == Control::DummyText) return;
        typed = "\r\n";
    } else if (static_cast<unsigned char>(ch) < 0x20) {
        return;
    } else {
        typed = std::string(1, ch);
    }
    if (length == 0 && typed.empty()) return;
    ctl.text.replace(start, length, typed);
    ctl.selStart = start + static_cast<int>(typed.size());
    ctl.selLength = 0;
    Call(ctl.onChange);
}

}  // namespace

void Choose(Item item) {
    AsEvent([&] {
        Call(Menu(TopMenuOf(item)).onOpen);
        if (Menu(item).enabled) Call(Menu(item).onChoose);
    });
}

void OpenMenu(Item menu) {
    AsEvent([&] { Call(Menu(menu).onOpen); });
}

void Click(Control c) {
    AsEvent([&] {
        SetFocus(c);
        Call(Ctl(c).onClick);
    });
}

void TypeChar(char ch) {
    // Tab moves the focus, as in the Qt window: it is no character for the control.
    if (ch == '\t') return Press(Key::Tab);
    AsEvent([&] {
        Control c = S().focus;
        EditControl& ctl = Ctl(c);
        int key = static_cast<unsigned char>(ch);
        if (ctl.onKeyPress) ctl.onKeyPress(key);
        if (key != 0) TakeChar(c, static_cast<char>(key));  // a discarded key never reaches it
    });
}

void Press(Key key) {
    AsEvent([&] {
        EditControl& ctl = Ctl(S().focus);
        int end = static_cast<int>(ctl.text.size());
        // The caret keys collapse a selection, as edit controls do; the texts here are
        // one line, so Home and End go to its ends.
        switch (key) {
            case Key::Tab:
                SetFocus(S().focus == Control::JokeText ? Control::DummyText : Control::JokeText);
                break;
            case Key::Left:
                if (ctl.selLength == 0) ctl.selStart = std::max(0, ctl.selStart - 1);
                ctl.selLength = 0;
                break;
            case Key::Right:
                ctl.selStart = ctl.selLength == 0 ? std::min(end, ctl.selStart + 1) : ctl.selStart + ctl.selLength;
                ctl.selLength = 0;
                break;
            case Key::Home:
                ctl.selStart = ctl.selLength = 0;
                break;
            case Key::End:
                ctl.selStart = end;
                ctl.selLength = 0;
                break;
            case Key::Delete:
            case Key::ShiftDelete:
            case Key::ShiftInsert:
            case Key::CtrlV:
            case Key::CtrlX:
            case Key::CtrlZ:
                break;  // JokeText cannot be edited; DummyText here takes typed characters only
        }
    });
}

void CloseWindow() {
    AsEvent([&] { Call(S().onUnload); });
}

}  // namespace user
}  // namespace platform
