// The main window's creation, layout and focus rules.
#include "app/main_form.h"

#include <algorithm>

#include "app/startup.h"
#include "censor/categories.h"
#include "censor/censor.h"
#include "jokes/jokes.h"
#include "output/output.h"
#include "search/search.h"
#include "sound/sound.h"

namespace app {

using platform::Control;
using platform::Item;

namespace {

// Ties the menu items and window events to their handlers. Outermost wraps the commands so that an
// exception a handler lets out is shown and ends the program, rather than passing into the
// platform's event code.
void ConnectHandlers() {
    using platform::OnChoose;
    OnChoose(Item::FileNew, Outermost(jokes::FileNew_Click));
    OnChoose(Item::FilePrint, Outermost(output::FilePrint_Click));
    OnChoose(Item::FileExit, Outermost(FileExit_Click));
    OnChoose(Item::EditCopy, Outermost(output::EditCopy_Click));
    OnChoose(Item::SearchFind, Outermost(search::SearchFind_Click));
    OnChoose(Item::SearchNext, Outermost(search::SearchNext_Click));
    platform::OnMenuOpen(Item::MenuSearch, Outermost(search::MenuSearch_Click));
    OnChoose(Item::OpCensAll, Outermost(censor::OpCensAll_Click));
    OnChoose(Item::OpCensNone, Outermost(censor::OpCensNone_Click));
    for (const censor::CensorCategory& c : censor::CensorCategories()) {
        // The lambda keeps its own copy of the item, since it runs long after this loop and its
        // reference are gone.
        Item item = c.item;
        OnChoose(item, Outermost([item] { censor::CensorCategory_Click(item); }));
    }
    OnChoose(Item::OptionsSound, Outermost(sound::OptionsSound_Click));
    OnChoose(Item::HelpAbout, Outermost(HelpAbout_Click));
    OnChoose(Item::AboutCensorship, Outermost(censor::AboutCensorship_Click));

    platform::OnResize(Outermost(Form_Resize));
    platform::OnUnload(Outermost(Form_Unload));
    platform::OnTextChange(Control::JokeText, Outermost(censor::JokeText_Change));
    platform::OnGotFocus(Control::JokeText, Outermost(JokeText_GotFocus));
    platform::OnClick(Control::JokeText, Outermost(JokeText_Click));
    // Connected bare: Outermost takes a command without parameters, and this handler must change
    // the key through its reference.
    platform::OnKeyPress(Control::JokeText, JokeText_KeyPress);
    platform::OnTextChange(Control::DummyText, Outermost(DummyText_Change));
}

}  // namespace

// The order matters: the handlers need the window's controls, and Form_Load counts on Form_Resize
// being connected already, because it reads back the display size that Form_Resize sets.
void CreateMainForm() {
    platform::CreateMainWindow(MainWindowDesign(), MenuTree());
    DescribeForScreenReaders();
    ConnectHandlers();
    Form_Load();
}

// Makes the window half the screen wide, then as high as its client area, then centres it. The
// display's size carries the measurements from one step to the next.
void Form_Load() {
    platform::SetControlSize(Control::JokeText, platform::ScreenWidth() / 2,
                             platform::ControlRect(Control::JokeText).height);
    // Each size change runs Form_Resize at once, so the height read below is already the
    // client height of the window at its new width.
    platform::Rect r = platform::WindowRect();
    r.width = platform::ControlRect(Control::JokeText).width;
    platform::SetWindowRect(r);
    r.height = platform::ControlRect(Control::JokeText).height;
    platform::SetWindowRect(r);
    // On a screen 15360 wide the window is 7680 wide, so left becomes (15360 - 7680) / 2 = 3840.
    r.left = (platform::ScreenWidth() - r.width) / 2;
    r.top = (platform::ScreenHeight() - r.height) / 2;
    platform::SetWindowRect(r);
}

void Form_Resize() {
    // Keeps the display filling the client area; a negative client size is taken as 0.
    platform::SetControlSize(Control::JokeText, std::max(0, platform::ClientWidth()),
                             std::max(0, platform::ClientHeight()));
}

void JokeText_GotFocus() {
    // The permission lasts for one arrival of the focus: it is cleared below whether or not it was
    // used, so the next arrival goes to DummyText unless the flag is set again.
    if (!search::AllowJokeFocus) platform::SetFocus(Control::DummyText);
    search::AllowJokeFocus = false;
}

void JokeText_Click() { platform::SetFocus(Control::DummyText); }

// The display is never edited: every character a key produces is dropped.
void JokeText_KeyPress(int& keyAscii) { keyAscii = 0; }

// Nothing reads DummyText's text; what the user types there has no effect.
void DummyText_Change() {}

}  // namespace app
