// The handler registry: one handler a notification, as the program last set it.
#include "platform/handlers.h"

#include <array>

namespace platform {
namespace {

struct ControlHandlers {
    Handler onChange, onGotFocus, onClick;
    KeyHandler onKeyPress;
};

struct ItemHandlers {
    Handler onChoose, onOpen;
};

struct Registry {
    std::array<ControlHandlers, 2> controls;
    std::array<ItemHandlers, ItemCount> items;
    Handler onResize, onUnload;
};

Registry& R() {
    static Registry registry;
    return registry;
}

ControlHandlers& Ctl(Control c) { return R().controls[static_cast<int>(c)]; }
ItemHandlers& It(Item i) { return R().items[static_cast<int>(i)]; }

void Call(const Handler& h) {
    if (h) h();
}

}  // namespace

void OnChoose(Item item, Handler h) { It(item).onChoose = std::move(h); }
void OnMenuOpen(Item menu, Handler h) { It(menu).onOpen = std::move(h); }
void OnTextChange(Control c, Handler h) { Ctl(c).onChange = std::move(h); }
void OnGotFocus(Control c, Handler h) { Ctl(c).onGotFocus = std::move(h); }
void OnClick(Control c, Handler h) { Ctl(c).onClick = std::move(h); }
void OnKeyPress(Control c, KeyHandler h) { Ctl(c).onKeyPress = std::move(h); }
void OnResize(Handler h) { R().onResize = std::move(h); }
void OnUnload(Handler h) { R().onUnload = std::move(h); }

namespace handlers {

void Clear() { R() = Registry{}; }

void Choose(Item item) { Call(It(item).onChoose); }
void MenuOpen(Item menu) { Call(It(menu).onOpen); }
void TextChange(Control c) { Call(Ctl(c).onChange); }
void GotFocus(Control c) { Call(Ctl(c).onGotFocus); }
void Click(Control c) { Call(Ctl(c).onClick); }
void Resize() { Call(R().onResize); }
void Unload() { Call(R().onUnload); }

bool HasKeyPress(Control c) { return static_cast<bool>(Ctl(c).onKeyPress); }

void KeyPress(Control c, int& keyAscii) {
    if (Ctl(c).onKeyPress) Ctl(c).onKeyPress(keyAscii);
}

}  // namespace handlers
}  // namespace platform
