// The headless platform's simulated user: each action a function call that runs the
// handlers an event loop would, as qt/qt_simulate.cpp does with real input events.
#include <algorithm>

#include "platform/failure.h"
#include "platform/handlers.h"
#include "platform/headless/headless_state.h"
#include "platform/simulate.h"

namespace platform {

using headless::Ctl;
using headless::Menu;
using headless::S;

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
    AsEvent([&] {
        const Control focus = S().focus;
        int key = static_cast<unsigned char>(ch);
        handlers::KeyPress(focus, key);
        // JokeText never takes a character; DummyText takes every one it is left.
        if (key != 0 && S().focus == Control::DummyText) {
            Ctl(focus).text += static_cast<char>(key);
            handlers::TextChange(focus);
        }
    });
}

void Press(Key key) {
    AsEvent([&] {
        headless::EditControl& ctl = Ctl(S().focus);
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
    AsEvent([&] { handlers::Unload(); });
}

}  // namespace user
}  // namespace platform
