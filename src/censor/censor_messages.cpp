// The censorship warning and Help > Censorship...: paragraphs joined by two CRs, each
// translated on its own.
#include <initializer_list>
#include <string>

#include "censor/censor.h"
#include "platform/platform.h"

namespace censor {
namespace {

// Each paragraph arrives as its own string, so the separator lives here alone and no translated
// text has to carry it: "A", "B", "C" give "A\r\rB\r\rC". An empty list gives an empty string.
std::string Paragraphs(std::initializer_list<std::string> paragraphs) {
    std::string text;
    for (const std::string& p : paragraphs) {
        // Tests the text built so far, not the paragraph: "", "B" gives just "B", while "A", ""
        // still ends in the two CRs.
        if (!text.empty()) text += "\r\r";
        text += p;
    }
    return text;
}

}  // namespace

// GetCensorship can call this before it has set any check mark, so the message must not depend on
// their state.
void CensorshipWarning() {
    // Adjacent literals join with nothing between them into one Tr argument; the space ending each
    // piece keeps words apart, and a comma there would split the call's argument.
    platform::MessageBox(
        Paragraphs({
            platform::Tr("WARNING"),
            platform::Tr("Many of the jokes displayed by this program may be found to be offensive to some. "
                "However, this version of Quirbel has a censorship option, which by default has all of its "
                "correctness categories enabled (checked). In this default condition, very few jokes will be "
                "displayed without censorship. In order to see the jokes for a particular censorship "
                "category, the user must explicitly uncheck the category in the 'Options, Censorship' menu."),
            platform::Tr("We here at Tarnwick apologize for any inconvenience this may cause to you, but we "
                "believe now that there should no longer be any credible reason for complaint on correctness "
                "grounds."),
            platform::Tr("We thank you for trying this software and hope that you are able to enjoy it in the "
                "non-serious manner in which it is intended."),
        }),
        platform::ApplicationName(), platform::Icon::Exclamation);
}

// Only shows text; no check mark or settings file is touched.
void AboutCensorship_Click() {
    platform::MessageBox(Paragraphs({
        platform::Tr("Quirbel now has a political correctness do-it-yourself censorship feature! From the "
            "'Options' menu click 'Censorship' and then click to enable the topics you wish to censor."),
        platform::Tr("The best censorship is self-imposed. When your undesired topics are checked, not only "
            "will it slow performance, but you will be unable to see the jokes containing those topics!"),
    }));
}

}  // namespace censor
