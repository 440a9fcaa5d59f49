// The keyword filter: run on every change of the display's text. A plain substring
// test, in capitals, of each checked category's keywords; no word boundaries. The keywords
// are UTF-8 capitals: a UTF-8 joke is capitalised by Unicode's simple capitals, an ANSI one
// in its own set, and there a keyword the set cannot hold matches nothing.
#include <algorithm>
#include <optional>
#include <string>

#include "censor/categories.h"
#include "censor/censor.h"
#include "platform/ansi.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace censor {

void JokeText_Change() {
    using platform::Control;
    const bool utf8 = platform::JokeEncoding == platform::TextEncoding::Utf8;
    std::string upper;
    bool capitalised = false;
    for (const CensorCategory& c : CensorCategories()) {
        if (c.keywords.empty() || !platform::Checked(c.item)) continue;
        if (!capitalised) {
            const std::string& text = platform::Text(Control::JokeText);
            upper = utf8 ? platform::Utf8Upper(text) : platform::AnsiUpper(text);
            capitalised = true;
        }
        for (std::string_view keyword : c.keywords) {
            // ASCII is the same in both; any other keyword is put into the ANSI set for an ANSI joke.
            std::optional<std::string> ansi;
            const bool ascii = std::all_of(keyword.begin(), keyword.end(),
                                           [](char k) { return static_cast<unsigned char>(k) < 0x80; });
            if (!utf8 && !ascii) {
                ansi = platform::AnsiFromUtf8(keyword);
                if (!ansi) continue;
                keyword = *ansi;
            }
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
