// What screen readers say of the window: the display is the joke; the focus keeper says
// what it is, since the focus rests there and a screen reader announces the control that
// has it; each menu says what it holds (the platform names the items by their captions).
#include "app/main_form.h"

namespace app {

void DescribeForScreenReaders() {
    using platform::Control;
    using platform::Item;
    platform::SetAccessibleText(Control::JokeText, platform::Tr("Joke"),
                                platform::Tr("The joke shown; New Joke on the File menu draws another"));
    platform::SetAccessibleText(
        Control::DummyText, platform::Tr("Keyboard focus"),
        platform::Tr("Holds the keyboard focus so that the joke cannot be edited; what is typed here is not used. "
                     "The joke is in the Joke display."));
    platform::SetMenuDescription(Item::MenuFile,
                                 platform::Tr("A new joke, printing the joke shown, and leaving the program"));
    platform::SetMenuDescription(Item::MenuEdit, platform::Tr("Copying the joke shown to the clipboard"));
    platform::SetMenuDescription(Item::MenuSearch, platform::Tr("Finding the jokes that hold a text"));
    platform::SetMenuDescription(Item::MenuOptions,
                                 platform::Tr("The censored topics, and the laugh with each new joke"));
    platform::SetMenuDescription(Item::OptionsCensorship,
                                 platform::Tr("Checked topics are censored: a joke that mentions one shows as CENSORED"));
    platform::SetMenuDescription(Item::MenuHelp, platform::Tr("About the program, and about censorship"));
}

}  // namespace app
