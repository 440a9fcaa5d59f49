// The keyword filter: run on every change of the display's text. A plain substring
// test, in capitals, of each checked category's keywords; no word boundaries.
#include <string>

#include "censor/categories.h"
#include "censor/censor.h"
#include "platform/ansi.h"
#include "platform/platform.h"

namespace censor {

void JokeText_Change() {
    using platform::Control;
    std::string upper;
    bool capitalised = false;
    for (const CensorCategory& c : CensorCategories()) {
        if (c.keywords.empty() || !platform::Checked(c.item)) continue;
        if (!capitalised) {
            upper = platform::AnsiUpper(platform::Text(Control::JokeText));
            capitalised = true;
        }
        for (std::string_view keyword : c.keywords) {
            if (upper.find(keyword) != std::string::npos) {
                // This runs the filter once more, nested, on "CENSORED", which holds no
                // keyword; nothing is left for this run to find after it either.
                platform::SetText(Control::JokeText, "CENSORED");
                return;
            }
        }
    }
}

}  // namespace censor
