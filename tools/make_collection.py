#!/usr/bin/env python3
"""Makes data/quirbl.dat, Quirbel's joke collection, from the jokes in tools/jokes/.

The jokes are kept in tools/jokes/*.txt, read in the order of their file names: UTF-8
text, one joke per line, as shown to the reader (with ordinary double quotes). Blank
lines and lines that begin with "#" are passed over.

Each joke becomes one line of the collection: a double quote, the joke's stored text, a
double quote, then CR LF. In the stored text every double quote of the joke is written
as byte 127, and the text is encoded as Windows-1252. Run from anywhere:

    python3 tools/make_collection.py          # writes data/quirbl.dat and prints a summary
    python3 tools/make_collection.py --check  # fails unless data/quirbl.dat is up to date

The script checks the jokes first and refuses a collection that breaks its rules.
"""

import glob
import os
import re
import sys

try:
    from . import censor_words
except ImportError:  # run as a script
    import censor_words

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "tools", "jokes", "*.txt")
OUTPUT = os.path.join(ROOT, "data", "quirbl.dat")

STORED_QUOTE = "\x7f"
ENCODING = "cp1252"
MAX_LENGTH = 600   # the most a joke may hold, about a screenful
MIN_JOKES = 500

# Censorship categories and their English keywords, matched as case-insensitive substrings.
CATEGORIES = censor_words.english()


def read_jokes():
    """The jokes of every source file, in order, with the place each comes from."""
    jokes = []
    for path in sorted(glob.glob(SOURCES)):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if line.strip() and not line.startswith("#"):
                    jokes.append((line, f"{os.path.basename(path)}:{number}"))
    return jokes


def stored(joke):
    """The joke's stored text, as bytes."""
    return joke.replace('"', STORED_QUOTE).encode(ENCODING)


def folded(joke):
    return re.sub(" +", " ", joke.casefold())


def categories_hit(joke):
    upper = joke.upper()
    return [name for name, words in CATEGORIES.items() if any(w in upper for w in words)]


def build(jokes):
    return b"".join(b'"' + stored(j) + b'"\r\n' for j in jokes)


def check(sourced):
    """Every problem of the jokes, as lines naming where each joke comes from."""
    problems = []
    seen = {}
    for joke, where in sourced:
        try:
            text = stored(joke)
        except UnicodeEncodeError as e:
            problems.append(f"{where}: not in Windows-1252: {e}")
            continue
        if any(b < 32 for b in text) or '"' in text.decode(ENCODING).replace(STORED_QUOTE, ""):
            problems.append(f"{where}: control character or a byte 127 of its own")
        if joke != joke.strip() or "  " in joke:
            problems.append(f"{where}: spaces at an end or doubled")
        if len(joke) > MAX_LENGTH:
            problems.append(f"{where}: {len(joke)} characters, more than {MAX_LENGTH}")
        key = folded(joke)
        if key in seen:
            problems.append(f"{where}: the same joke as {seen[key]}")
        seen.setdefault(key, where)
    jokes = [j for j, _ in sourced]
    if len(jokes) < MIN_JOKES:
        problems.append(f"only {len(jokes)} jokes, fewer than {MIN_JOKES}")
    for name in CATEGORIES:
        if not any(name in categories_hit(j) for j in jokes):
            problems.append(f"no joke for {name}")
    clean = sum(not categories_hit(j) for j in jokes)
    if 2 * clean < len(jokes):
        problems.append(f"only {clean} of {len(jokes)} jokes hold no keyword")
    return problems


def summary(jokes, data):
    hits = {name: 0 for name in CATEGORIES}
    for joke in jokes:
        for name in categories_hit(joke):
            hits[name] += 1
    print(f"wrote {OUTPUT} ({len(data)} bytes)")
    print(f"jokes: {len(jokes)}")
    for name, count in hits.items():
        print(f"  {name:<13} {count:4d}")
    print(f"jokes with no keyword at all: {sum(not categories_hit(j) for j in jokes)}")
    print(f"jokes with double quotes: {sum(chr(34) in j for j in jokes)}")
    print(f"jokes longer than 200 characters: {sum(len(j) > 200 for j in jokes)}")
    print(f"jokes with characters above 127: {sum(any(ord(c) > 127 for c in j) for j in jokes)}")
    print(f"longest joke: {max(len(j) for j in jokes)} characters")


def main():
    sourced = read_jokes()
    problems = check(sourced)
    if problems:
        sys.exit("\n".join(problems))
    jokes = [j for j, _ in sourced]
    data = build(jokes)
    if sys.argv[1:] == ["--check"]:
        with open(OUTPUT, "rb") as f:
            if f.read() != data:
                sys.exit(f"{OUTPUT} is not what tools/jokes/ makes: run tools/make_collection.py")
        return
    with open(OUTPUT, "wb") as f:
        f.write(data)
    summary(jokes, data)


if __name__ == "__main__":
    main()
