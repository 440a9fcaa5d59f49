// The headless platform's simulated user: each action a function call that runs the
// handlers an event loop would, as qt/qt_simulate.cpp does with real input events.
#include <algorithm>
#include <string>

#include "platform/failure.h"
#include "platform/handlers.h"
#include "platform/headless/headless_state.h"
#include "platform/simulate.h"

namespace platform {

using headless::StateOf;
using headless::Menu;
using headless::HeadlessState;

namespace user {
namespace {

// The top-level menu that holds an item: the nearest level-1 entry above it.
Item TopMenuOf(Item item) {
    Item top = item;
    for (const MenuEntry& e : HeadlessState().menu) {
        if (e.level == 1) top = e.item;
        if (e.item == item) return top;
    }
    return item;
}

// Runs a user's action as the event loop would: a program end stops it.
template <typename F>
void AsEvent(F action) {
    if (HeadlessState().ended) return;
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
    headless::EditControl& ctl = StateOf(c);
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
    handlers::TextChange(c);
}

}  // namespace

void Choose(Item item) {
    AsEvent([&] {
        handlers::MenuOpen(TopMenuOf(item));
        if (Menu(item).enabled) handlers::Choose(item);
    });
}

void OpenMenu(Item menu) {
    AsEvent([&] { handlers::MenuOpen(menu); });
}

void Click(Control c) {
    AsEvent([&] {
        SetFocus(c);
        handlers::Click(c);
    });
}

void TypeChar(char ch) {
    // Tab moves the focus, as in the Qt window: it is no character for the control.
    if (ch == '\t') return Press(Key::Tab);
    AsEvent([&] {
        const Control focus = HeadlessState().focus;
        int key = static_cast<unsigned char>(ch);
        handlers::KeyPress(focus, key);
        if (key != 0) TakeChar(focus, static_cast<char>(key));  // a discarded key never reaches it
    });
}

void Press(Key key) {
    AsEvent([&] {
        headless::EditControl& ctl = StateOf(HeadlessState().focus);
        int end = static_cast<int>(ctl.text.size());
        // The caret keys collapse a selection, as edit controls do; the texts here are
        // one line, so Home and End go to its ends.
        switch (key) {
            case Key::Tab:
                SetFocus(HeadlessState().focus == Control::JokeText ? Control::DummyText : Control::JokeText);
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
    AsEvent([&] { handlers::Unload(); });
}

}  // namespace user
}  // namespace platform
