// The keyword filter: run on every change of the display's text. A plain substring
// test, in capitals, of each checked category's keywords; no word boundaries. The English
// keywords hold for everyone; the words of the user's languages follow them. The keywords are
// UTF-8 capitals: a UTF-8 joke is capitalised by Unicode's simple capitals, an ANSI one in its
// own set, and there a keyword the set cannot hold matches nothing.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "censor/categories.h"
#include "censor/category_words.h"
#include "censor/censor.h"
#include "platform/ansi.h"
#include "platform/platform.h"
#include "platform/utf8.h"

namespace censor {

namespace {

// The languages of the user's list that have keywords, each once, by their first subtag:
// "de-DE", "de-Latn-DE" and "de" are all German. Under C and English there are none.
std::vector<std::string_view> KeywordLanguagesOfUser() {
    const std::vector<std::string_view> known = KeywordLanguages();
    std::vector<std::string_view> chosen;
    for (const std::string& tag : platform::UserLanguages()) {
        std::string language = tag.substr(0, tag.find_first_of("-_"));
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        auto found = std::find(known.begin(), known.end(), language);
        if (found != known.end() && std::find(chosen.begin(), chosen.end(), *found) == chosen.end())
            chosen.push_back(*found);
    }
    return chosen;
}

// A keyword of another language (UTF-8) in the character set of the display's text: as it
// stands for a UTF-8 joke; for an ANSI one, nothing when one of its letters has no place in
// Windows-1252, and such a keyword cannot match. (The English ones are ASCII, the same in both.)
std::optional<std::string> InTextsSet(std::string_view keyword, bool utf8) {
    if (utf8) return std::string(keyword);
    return platform::AnsiFromUtf8(keyword);
}

bool HoldsAny(const std::string& upper, const std::vector<std::string_view>& keywords) {
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](std::string_view keyword) { return upper.find(keyword) != std::string::npos; });
}

bool HoldsAnyOfLanguage(const std::string& upper, const std::vector<std::string_view>& keywords, bool utf8) {
    return std::any_of(keywords.begin(), keywords.end(), [&](std::string_view keyword) {
        const std::optional<std::string> encoded = InTextsSet(keyword, utf8);
        return encoded && upper.find(*encoded) != std::string::npos;
    });
}

}  // namespace

void JokeText_Change() {
    using platform::Control;
    const bool utf8 = platform::JokeEncoding == platform::TextEncoding::Utf8;
    std::string upper;
    std::vector<std::string_view> languages;
    bool capitalised = false;
    for (const CensorCategory& c : CensorCategories()) {
        if (c.keywords.empty() || !platform::Checked(c.item)) continue;
        if (!capitalised) {
            // With a space before it: a keyword's leading space, which stands for a word's
            // start, also matches at the text's start. No keyword without one can match it.
            const std::string& text = platform::Text(Control::JokeText);
            upper = " " + (utf8 ? platform::Utf8Upper(text) : platform::AnsiUpper(text));
            languages = KeywordLanguagesOfUser();
            capitalised = true;
        }
        bool found = HoldsAny(upper, c.keywords);
        for (size_t i = 0; !found && i < languages.size(); ++i)
            found = HoldsAnyOfLanguage(upper, LanguageKeywords(c.bit, languages[i]), utf8);
        if (found) {
            // This runs the filter once more, nested, on "CENSORED", which holds no
            // keyword; nothing is left for this run to find after it either.
            platform::SetText(Control::JokeText, "CENSORED");
            return;
        }
    }
}

}  // namespace censor
