#!/usr/bin/env python3
"""Makes fortune-like text of any size, for quirbel-collect's benchmark.

The text is UTF-8 in fortune's format: jokes of one to nine lines of up to 72 columns,
separated by lines holding a single %. Like Debian's fortune files, most of it is ASCII:
some lines are indented, some jokes end with an attribution line ("\t\t-- Name"), some
hold a quoted phrase, and one joke in forty holds a character outside ASCII (an accented
letter, typographic quotes, a dash or the euro sign). A block of distinct jokes (--distinct
bytes, more jokes than a collection takes) is written again and again, and then as many of its whole jokes as
fit in --size bytes, as a large pile of fortune files holds repeats. Same arguments, same bytes.

    tools/make_fortune_text.py OUT [--size BYTES] [--distinct BYTES] [--seed S]

    OUT         the file to write ("-" for standard output)
    --size      bytes of text, at most (whole jokes); default 1 GiB
    --distinct  bytes of the block of distinct jokes; default 12 MiB
    --seed      default 1

Python code may import it: block(distinct, seed) gives the block's bytes.
"""

import argparse
import random
import sys

WORDS = ("the a an of to and in is it that was for on with as his they at be this from I have or by "
         "one had not but what all were when we there can your which their said if do will each about "
         "how up out them then many some so these would other into has more her two like him see time "
         "could no make than first been its who now people my made over did down only way find use may "
         "water long little very after words called just where most know get through back much before "
         "go good new write our used me man too any day same right look think also around another came "
         "come work three word must because does part even place well such here take why things help "
         "put years different away again off went old number great tell men say small every found still "
         "between name should home big give air line set own under read last never us left end along "
         "while might next sound below saw something thought both few those always looked show large "
         "often together asked house world going want school important until form food keep children "
         "feet land side without boy once animals life enough took sometimes four head above kind began "
         "almost live page got earth need far hand high year mother light parts country father let night "
         "following picture being study second eyes soon times story boys since white days ever paper "
         "hard near sentence better best across during today others however sure means knew its try told "
         "young miles sun ways thing whole hear example heard several change answer room sea against top "
         "turned learn point city play toward five using himself usually computer programmer wizard bug "
         "kernel manual printer coffee meeting deadline elephant banana committee universe theorem").split()
NAMES = ("Mark Twain", "Oscar Wilde", "Anonymous", "Dorothy Parker", "Ambrose Bierce", "Will Rogers",
         "Groucho Marx", "Murphy", "Confucius", "Yogi Berra", "H. L. Mencken", "Benjamin Franklin")
OUTSIDE_ASCII = ("caf\u00e9", "na\u00efve", "\u201cwell\u201d", "\u2013", "\u20ac5", "\u00fcber",
                 "r\u00e9sum\u00e9", "fa\u00e7ade", "\u2018so\u2019", "\u2026")
PUNCTUATION = (",", ",", ".", ";", ":", "?", "!")


def joke(rng):
    words = []
    for _ in range(rng.randint(6, 90)):
        word = rng.choice(WORDS)
        if rng.random() < 0.12:
            word += rng.choice(PUNCTUATION)
        words.append(word)
    words[0] = words[0].capitalize()
    if rng.random() < 0.2:
        at = rng.randrange(len(words))
        words[at] = '"' + words[at] + '"'
    if rng.random() < 0.025:
        words[rng.randrange(len(words))] = rng.choice(OUTSIDE_ASCII)
    words[-1] = words[-1].rstrip(",.;:?!") + rng.choice(".!?")
    indent = "\t" if rng.random() < 0.1 else ("    " if rng.random() < 0.1 else "")
    lines, line = [], indent
    for word in words:
        if len(line) + 1 + len(word) > 72 and line.strip():
            lines.append(line)
            line = indent
        line += (" " if line.strip() else "") + word
    lines.append(line)
    if rng.random() < 0.3:
        lines.append("\t\t-- " + rng.choice(NAMES))
    return "\n".join(lines[:9]) + "\n%\n"


def block(distinct, seed):
    """Distinct jokes (the number appended keeps them so) of about `distinct` bytes, in UTF-8."""
    rng = random.Random(seed)
    parts, size, n = [], 0, 0
    while size < distinct:
        n += 1
        text = joke(rng)
        text = text[:-3] + f" ({n})\n%\n" if rng.random() < 0.5 else text.replace(" ", f" {n} ", 1)
        data = text.encode("utf-8")
        parts.append(data)
        size += len(data)
    return b"".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--size", type=int, default=1 << 30)
    parser.add_argument("--distinct", type=int, default=12 << 20)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    data = block(min(args.distinct, args.size), args.seed)
    out = sys.stdout.buffer if args.out == "-" else open(args.out, "wb")
    with out:
        written = 0
        while written + len(data) <= args.size:
            out.write(data)
            written += len(data)
        # The last block: its whole jokes that fit.
        end = data.rfind(b"\n%\n", 0, args.size - written - 2)
        if end >= 0:
            out.write(data[:end + 3])


if __name__ == "__main__":
    main()
