#!/usr/bin/env python3
"""Makes src/platform/unicode_tables.cpp, the two Unicode tables that UTF-8 collections need:
each letter's simple capital (UnicodeData.txt's simple uppercase mapping), and the properties
that tell where one character a reader sees ends and the next begins (the grapheme cluster
break property, with Extended_Pictographic from the emoji data).

They are read from Debian's unicode-data package (/usr/share/unicode), and the file made
from them is kept in the tree, so that building needs neither. Run from anywhere:

    python3 tools/make_unicode_tables.py          # writes the file
    python3 tools/make_unicode_tables.py --check  # fails unless the file is up to date
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "src", "platform", "unicode_tables.cpp")
UNICODE = os.environ.get("UNICODE_DATA_DIR", "/usr/share/unicode")

# The names of the break properties in the program (src/platform/unicode_tables.h).
PROPERTIES = {
    "CR": "Cr", "LF": "Lf", "Control": "Control", "Extend": "Extend", "ZWJ": "Zwj",
    "SpacingMark": "SpacingMark", "Prepend": "Prepend", "Regional_Indicator": "RegionalIndicator",
    "L": "HangulL", "V": "HangulV", "T": "HangulT", "LV": "HangulLV", "LVT": "HangulLVT",
    "Extended_Pictographic": "Pictographic",
}


def read_ranges(path, wanted=None):
    """(first, last, value) of each line of a Unicode property file."""
    ranges = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            points, value = (part.strip() for part in line.split(";")[:2])
            if wanted is not None and value not in wanted:
                continue
            first, _, last = points.partition("..")
            ranges.append((int(first, 16), int(last or first, 16), value))
    return ranges


def capitals():
    pairs = []
    with open(os.path.join(UNICODE, "UnicodeData.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            if fields[12]:
                pairs.append((int(fields[0], 16), int(fields[12], 16)))
    return pairs


def breaks():
    ranges = read_ranges(os.path.join(UNICODE, "auxiliary", "GraphemeBreakProperty.txt"))
    ranges += read_ranges(os.path.join(UNICODE, "emoji", "emoji-data.txt"), {"Extended_Pictographic"})
    ranges.sort()
    merged = []
    for first, last, value in ranges:
        name = PROPERTIES[value]
        if merged and first <= merged[-1][1]:
            sys.exit(f"make_unicode_tables: U+{first:04X} has two break properties")
        if merged and merged[-1][1] + 1 == first and merged[-1][2] == name:
            merged[-1] = (merged[-1][0], last, name)
        else:
            merged.append((first, last, name))
    return merged


def version():
    with open(os.path.join(UNICODE, "ReadMe.txt"), encoding="utf-8") as f:
        for line in f:
            found = re.search(r"Version (\d+\.\d+\.\d+)", line)
            if found:
                return found.group(1)
    return "unknown"


def render():
    out = ["// Made by tools/make_unicode_tables.py from Debian's unicode-data; do not edit.",
           f"// Unicode {version()}",
           '#include "platform/unicode_tables.h"', "", "namespace platform::unicode {", "",
           f'const char* const kVersion = "{version()}";', "",
           "const std::vector<CapitalPair>& Capitals() {",
           "    static const std::vector<CapitalPair> table = {"]
    pairs = capitals()
    for i in range(0, len(pairs), 4):
        out.append("        " + " ".join(f"{{0x{a:04X}, 0x{b:04X}}}," for a, b in pairs[i:i + 4]))
    out += ["    };", "    return table;", "}", "",
            "const std::vector<BreakRange>& BreakRanges() {",
            "    static const std::vector<BreakRange> table = {"]
    for first, last, name in breaks():
        out.append(f"        {{0x{first:04X}, 0x{last:04X}, Break::{name}}},")
    out += ["    };", "    return table;", "}", "", "}  // namespace platform::unicode", ""]
    return "\n".join(out)


def main():
    text = render()
    if sys.argv[1:] == ["--check"]:
        with open(OUTPUT, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit(f"{OUTPUT} is out of date: run tools/make_unicode_tables.py")
        return
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {OUTPUT}")


if __name__ == "__main__":
    main()
