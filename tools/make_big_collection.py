#!/usr/bin/env python3
"""Makes a synthetic joke collection of any size, for benchmarks and tests.

The file has the stored form of quirbl.dat: one line per joke, a double quote, the
stored text, a double quote, then CR LF. The stored text holds no CR, LF or double
quote; some jokes carry a quoted phrase (byte 127 on both sides, the stored form of a
double quote) and most carry commas. The jokes are made of plain words that hold none
of the censorship keywords, so every category can be checked and each joke is still
shown: the filter then tries every keyword, its slowest case. Same arguments, same
bytes: the jokes come from a random generator seeded with --seed.

    tools/make_big_collection.py OUT [--count N] [--length BYTES] [--seed S]
                                     [--put N TEXT]...

    OUT        the file to write ("-" for standard output)
    --count    number of jokes, 0 to 32768 (32768 is one more than the program takes,
               for its failure); default 32767
    --length   bytes of each joke's stored text, 0 or more; default 300
    --seed     default 1
    --put N TEXT   joke N (from 1) is TEXT instead, as the user reads it: each double
               quote is stored as byte 127, the rest as Windows-1252; repeatable

Python code may import it: make(count, length, seed, put) gives the bytes.
"""

import argparse
import random
import sys

try:
    from . import censor_words
except ImportError:  # run as a script, or imported from tools/
    import censor_words

MAX_COUNT = 32768
STORED_QUOTE = b"\x7f"

# Every English keyword of the censorship categories, in capitals, each once.
KEYWORDS = list(dict.fromkeys(w for words in censor_words.english().values() for w in words))
# And those of the other languages, which no word holds either: the jokes stay shown in every locale.
LANGUAGE_KEYWORDS = [w for table in censor_words.languages().values() for words in table.values() for w in words]

# Words that hold no keyword and no letter j, q, x or z, so that a search for a text
# such as "jazz quiz" finds nothing anywhere in the collection.
WORDS = """
a an and at back bag ball band bank bark bean bed bell big bird blue boat bold bone
book bowl bread brick bus cake call camp can cap car card cart cat cold cook cool
corn cow cup dark day deep desk dog door drum duck dust ear egg end far fast fig
fish flat fog foot frog full gate glad gold good green grin hand hat head hill hot
ink it kettle kind king lamp land late leaf left lift light long loud low map mat
mild milk moon mud nail neat net new night nose oak old on open owl pan park path
pea pen pet pig pink plain plan plum pond pot rain red rich ring road rock roof
rope round run sad salt sand seed sharp ship shop shy sky slow small snow soap
soft soup spoon star step stop sun tall tea tent the tin toad top town tree up
van very vet warm wave week well wet wide wind wing wool word work yard year yellow
""".split()


def _check_words():
    for word in WORDS:
        for bad in ("J", "Q", "X", "Z"):
            assert bad not in word.upper(), word
        for keyword in KEYWORDS + LANGUAGE_KEYWORDS:  # some begin with a space: a word's start
            assert keyword not in " " + word.upper(), (word, keyword)


def _joke(rng, length):
    """One stored joke of exactly length bytes: words, commas, now and then a quoted phrase."""
    parts = []
    size = 0
    quoted = rng.random() < 0.25
    while size < length:
        word = rng.choice(WORDS).encode("ascii")
        if quoted and rng.random() < 0.1:
            word = STORED_QUOTE + word + STORED_QUOTE
            quoted = False
        if rng.random() < 0.12:
            word += b","
        parts.append(word)
        size += len(word) + 1
    text = b" ".join(parts)[:length]
    # A cut word may end in a blank; keep the text's end a letter, as a joke's would.
    if text.endswith(b" "):
        text = text[:-1] + b"."
    return text


def stored(text):
    """The stored form of a joke as the user reads it."""
    data = text.encode("cp1252").replace(b'"', STORED_QUOTE)
    for bad in (b"\r", b"\n"):
        if bad in data:
            raise ValueError("a joke cannot hold a line break")
    return data


def make(count=32767, length=300, seed=1, put=None):
    """The collection's bytes. put maps a joke number (from 1) to its text as read."""
    if not 0 <= count <= MAX_COUNT:
        raise ValueError(f"count must be 0 to {MAX_COUNT}")
    if length < 0:
        raise ValueError("length must not be negative")
    put = put or {}
    for n in put:
        if not 1 <= n <= count:
            raise ValueError(f"--put {n}: no such joke")
    rng = random.Random(seed)
    out = []
    for n in range(1, count + 1):
        text = _joke(rng, length)
        if n in put:
            text = stored(put[n])
        out.append(b'"' + text + b'"\r\n')
    return b"".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Makes a synthetic joke collection in the stored form.")
    parser.add_argument("out", help='the file to write, "-" for standard output')
    parser.add_argument("--count", type=int, default=32767, help=f"number of jokes, 0 to {MAX_COUNT}")
    parser.add_argument("--length", type=int, default=300, help="bytes of each joke's stored text")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--put", nargs=2, action="append", default=[], metavar=("N", "TEXT"),
                        help="joke N is TEXT instead (repeatable)")
    args = parser.parse_args(argv)
    try:
        put = {int(n): text for n, text in args.put}
        data = make(args.count, args.length, args.seed, put)
    except ValueError as e:
        parser.error(str(e))
    if args.out == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(args.out, "wb") as f:
            f.write(data)


_check_words()

if __name__ == "__main__":
    main()
