// The censorship keywords of languages other than English, beside the English ones of
// categories.h (which every user has). Written once, as UTF-8 text in Unicode's capitals,
// and matched like the English ones: a plain substring test, no word boundaries.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace censor {

// The words of one category (its bit value) in one language, named by its ISO 639-1 code
// ("de", "es", "fr", "it", "pt", "pl", "cs", "ru"), in the order they are tried. Nothing
// for English, for a language without words, and for the five categories without keywords.
std::vector<std::string_view> LanguageKeywords(int32_t categoryBit, std::string_view language);

// The languages that have words, in the table's order.
std::vector<std::string_view> KeywordLanguages();

}  // namespace censor
