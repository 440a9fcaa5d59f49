"""The censorship keywords, read from the program's own tables in src/censor.

The English keywords of each category are in src/censor/categories.cpp, the other
languages' in src/censor/category_words.cpp; this reads them from there, so that the tools
keep no copy. Every word is a UTF-8 text in capitals, matched as a plain substring.

    english()    {"Blonde": ["BLONDE"], ...}: the categories that have keywords, in menu order
    languages()  {"de": {"Blonde": ["BLOND"], ...}, ...}: the same for each other language
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATEGORIES_SOURCE = os.path.join(ROOT, "src", "censor", "categories.cpp")
WORDS_SOURCE = os.path.join(ROOT, "src", "censor", "category_words.cpp")

_STRING = re.compile(r'"([^"\\]*)"')
# {Item::CensorBlondes, platform::TextMark("&Blonde"), 2, {"BLONDE"}},
_CATEGORY = re.compile(r'\{Item::\w+, platform::TextMark\("([^"]*)"\), (\d+),\s*\{([^}]*)\}\}')
# constexpr int32_t kBlonde = 2;
_CONSTANT = re.compile(r"constexpr int32_t (k\w+) = (\d+);")
# {"de",   and   {kBlonde, {"BLOND"}},
_LANGUAGE = re.compile(r'\{"([a-z]{2})",')
_ENTRY = re.compile(r"\{(k\w+),\s*\{([^}]*)\}\}")


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _names_by_bit():
    """Each category's name (its caption without the access key's marker) by its bit value."""
    return {int(bit): caption.replace("&", "") for caption, bit, _ in _CATEGORY.findall(_read(CATEGORIES_SOURCE))}


def english():
    found = _CATEGORY.findall(_read(CATEGORIES_SOURCE))
    if len(found) != 16:
        raise ValueError(f"{CATEGORIES_SOURCE}: {len(found)} categories read, not 16")
    return {caption.replace("&", ""): _STRING.findall(words) for caption, _, words in found
            if _STRING.findall(words)}


def languages():
    source = _read(WORDS_SOURCE)
    names = _names_by_bit()
    bits = {name: int(value) for name, value in _CONSTANT.findall(source)}
    starts = [(m.start(), m.group(1)) for m in _LANGUAGE.finditer(source)]
    table = {}
    for entry in _ENTRY.finditer(source):
        language = [code for start, code in starts if start < entry.start()][-1]
        table.setdefault(language, {})[names[bits[entry.group(1)]]] = _STRING.findall(entry.group(2))
    return table
