// The handler registry: one handler a notification, as the program last set it.
#include "platform/handlers.h"

#include <array>

namespace platform {
namespace {

// A handler that was never set is an empty function, which the calls below test for; a fresh
// Registry therefore has none set.
struct ControlHandlers {
    Handler onChange, onGotFocus, onClick;
    KeyHandler onKeyPress;
};

struct ItemHandlers {
    Handler onChoose, onOpen;
};

// Both arrays are indexed by the enum's value. The 2 must grow with Control, while ItemCount
// follows Item as long as AboutCensorship stays its last entry.
struct Registry {
    std::array<ControlHandlers, 2> controls;
    std::array<ItemHandlers, ItemCount> items;
    Handler onResize, onUnload;
};

// Built at the first call, so handlers can be set at any time, and shared by the setters and the
// runners below.
Registry& Handlers() {
    static Registry registry;
    return registry;
}

ControlHandlers& HandlersOf(Control c) { return Handlers().controls[static_cast<int>(c)]; }
ItemHandlers& HandlersOf(Item i) { return Handlers().items[static_cast<int>(i)]; }

// Calling an empty std::function throws std::bad_function_call, so an event without a handler has
// to be passed over here.
void Call(const Handler& h) {
    if (h) h();
}

}  // namespace

// Setting a handler replaces the one before it; an empty one switches the notification off.
void OnChoose(Item item, Handler h) { HandlersOf(item).onChoose = std::move(h); }
void OnMenuOpen(Item menu, Handler h) { HandlersOf(menu).onOpen = std::move(h); }
void OnTextChange(Control c, Handler h) { HandlersOf(c).onChange = std::move(h); }
void OnGotFocus(Control c, Handler h) { HandlersOf(c).onGotFocus = std::move(h); }
void OnClick(Control c, Handler h) { HandlersOf(c).onClick = std::move(h); }
void OnKeyPress(Control c, KeyHandler h) { HandlersOf(c).onKeyPress = std::move(h); }
void OnResize(Handler h) { Handlers().onResize = std::move(h); }
void OnUnload(Handler h) { Handlers().onUnload = std::move(h); }

namespace handlers {

void Clear() { Handlers() = Registry{}; }

void Choose(Item item) { Call(HandlersOf(item).onChoose); }
void MenuOpen(Item menu) { Call(HandlersOf(menu).onOpen); }
void TextChange(Control c) { Call(HandlersOf(c).onChange); }
void GotFocus(Control c) { Call(HandlersOf(c).onGotFocus); }
void Click(Control c) { Call(HandlersOf(c).onClick); }
void Resize() { Call(Handlers().onResize); }
void Unload() { Call(Handlers().onUnload); }

bool HasKeyPress(Control c) { return static_cast<bool>(HandlersOf(c).onKeyPress); }

// Without a handler keyAscii keeps its value.
void KeyPress(Control c, int& keyAscii) {
    if (HandlersOf(c).onKeyPress) HandlersOf(c).onKeyPress(keyAscii);
}

}  // namespace handlers
}  // namespace platform
