// Which characters the art rule counts as letters or digits: Unicode's letters in every
// script (general category L), the marks that go with them (M: accents, vowel signs) and
// decimal digits (Nd). A table made by tools/make_unicode_letters.py, so that every
// processor and every machine counts alike, whatever its locales.
#pragma once

namespace collect {

bool IsLetterOrDigit(char32_t c);

}  // namespace collect
