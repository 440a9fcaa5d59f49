// Help > About...
#include "app/main_form.h"
#include "app/startup.h"

namespace app {

void HelpAbout_Click() {
    const std::string breakTwice = "\r\r";
    std::string text = "Quirbel version " + ProgramVersion() + breakTwice;
    text += "Quirbel is a Tarnwick production. It is free to use and to share, and comes as it "
            "is, without warranty of any kind." + breakTwice;
    text += "Every joke in this collection was written for Quirbel by the people who made it. "
            "Drag this program's icon into your startup group to see a new joke every time you "
            "start Windows." + breakTwice;
    text += "We would love to hear from you: send your comments, your own jokes and any fault "
            "you find to the Quirbel project's issue tracker." + breakTwice;
    text += "Thank you for laughing with us.";
    platform::MessageBox(text);
}

}  // namespace app
