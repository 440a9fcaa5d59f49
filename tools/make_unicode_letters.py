#!/usr/bin/env python3
"""Writes src/collect/unicode_letters.cpp: the characters quirbel-collect's art rule counts as
letters or digits, as ranges of code points, from the Unicode database of the Python that runs
it. They are Unicode's letters (general category L), the marks that go with them (M: accents,
vowel signs) and decimal digits (Nd).

    python3 tools/make_unicode_letters.py          # writes the file
    python3 tools/make_unicode_letters.py --check  # says whether it is up to date
"""

import sys
import unicodedata
from pathlib import Path

OUT = Path(__file__).resolve().parents[1] / "src/collect/unicode_letters.cpp"


def ranges():
    found, start = [], None
    for cp in range(0x110000):
        category = unicodedata.category(chr(cp))
        inside = category[0] in "LM" or category == "Nd"
        if inside and start is None:
            start = cp
        elif not inside and start is not None:
            found.append((start, cp - 1))
            start = None
    return found


def text():
    rows, row = [], []
    for first, last in ranges():
        row.append(f"{{0x{first:X}, 0x{last:X}}}")
        if len(row) == 6:
            rows.append("    " + ", ".join(row) + ",")
            row = []
    if row:
        rows.append("    " + ", ".join(row) + ",")
    body = "\n".join(rows)
    return f"""// Made by tools/make_unicode_letters.py from Unicode {unicodedata.unidata_version}: do not edit.
#include "collect/unicode_letters.h"

#include <algorithm>
#include <iterator>

namespace collect {{
namespace {{

struct Range {{
    char32_t first, last;
}};

// Sorted, none touching the next.
constexpr Range kLetters[] = {{
{body}
}};

}}  // namespace

bool IsLetterOrDigit(char32_t c) {{
    const Range* after = std::upper_bound(std::begin(kLetters), std::end(kLetters), c,
                                          [](char32_t value, const Range& range) {{ return value < range.first; }});
    return after != std::begin(kLetters) && c <= after[-1].last;
}}

}}  // namespace collect
"""


def main():
    wanted = text()
    if "--check" in sys.argv[1:]:
        have = OUT.read_text() if OUT.exists() else ""
        made = have.splitlines()[0] if have else ""
        if have == wanted:
            print(f"{OUT.name} is up to date")
            return 0
        if made and f"Unicode {unicodedata.unidata_version}:" not in made:
            print(f"{OUT.name}: {made[3:]}; this Python has Unicode {unicodedata.unidata_version}, so it is not compared")
            return 77
        print(f"{OUT.name} is not what tools/make_unicode_letters.py makes: run it")
        return 1
    OUT.write_text(wanted)
    return 0


if __name__ == "__main__":
    sys.exit(main())
