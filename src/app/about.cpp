// Help > About...
#include "app/main_form.h"
#include "app/startup.h"

namespace app {

void HelpAbout_Click() {
    const std::string breakTwice = "\r\r";
    std::string text = platform::Fill(platform::Tr("Quirbel version %1"), {ProgramVersion()}) + breakTwice;
    text += platform::Tr("Quirbel is a Tarnwick production. It is free to use and to share, and comes as it "
            "is, without warranty of any kind.") + breakTwice;
    // True of any collection: a user's own, made with quirbel-collect, holds jokes from elsewhere.
    text += platform::Tr("The jokes that come with Quirbel were written for it by the people who made it. "
            "Drag this program's icon into your startup group to see a new joke every time you "
            "start Windows.") + breakTwice;
    text += platform::Tr("Made by the Quirbel developers, for anyone who could use a smile.") + breakTwice;
    text += platform::Tr("Thank you for laughing with us.");
    platform::MessageBox(text);
}

}  // namespace app
