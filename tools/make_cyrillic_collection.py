#!/usr/bin/env python3
"""Makes a synthetic UTF-8 joke collection in Cyrillic, for benchmarks and tests.

The file starts with the UTF-8 byte-order mark (EF BB BF), the mark of a UTF-8 collection;
then one line per joke, as in every collection: a double quote, the stored text, a double
quote, CR LF. The stored text is plain Russian words (mostly two bytes a letter), commas,
and now and then a quoted phrase (byte 127 on both sides, the stored form of a double
quote); it holds no CR, LF or double quote, no censorship keyword (they are English), and
none of the letters Э, Щ, Ф, Ю, Ъ, so that a search for a text such as "ЭФФЕКТ ЩИТА" finds
nothing anywhere. Same arguments, same bytes: the jokes come from a random generator seeded
with --seed.

    tools/make_cyrillic_collection.py OUT [--count N] [--length BYTES] [--seed S]

    OUT        the file to write ("-" for standard output)
    --count    number of jokes, 0 to 32768; default 32767
    --length   at most this many bytes of each joke's stored text, cut at a letter's
               end; default 300
    --seed     default 1

Python code may import it: make(count, length, seed) gives the bytes.
"""

import argparse
import random
import sys

MARK = b"\xef\xbb\xbf"
MAX_COUNT = 32768
STORED_QUOTE = b"\x7f"
ABSENT_LETTERS = "ЭЩФЮЪэщфюъ"

WORDS = """
дом кот пёс лес сад мост река поле гора небо снег дождь ветер солнце луна окно дверь
стол стул лампа книга ручка чашка ложка вилка нож хлеб сыр молоко каша суп чай сахар
соль мука масло яблоко груша слива вишня малина гриб орех утка гусь курица корова коза
лошадь овца свинья заяц волк лиса медведь белка ёжик мышь птица рыба жук муха пчела
зима весна лето осень утро вечер ночь день неделя месяц год час минута время дорога
город село улица рынок магазин вокзал поезд трамвай лодка корабль самолёт
машина колесо руль сумка шапка пальто сапог платок рубашка пуговица нитка иголка
красный синий зелёный белый чёрный жёлтый серый розовый тёплый холодный мокрый сухой
большой малый новый старый добрый злой весёлый грустный тихий громкий быстрый медленный
идти бежать сидеть лежать стоять спать есть пить петь читать писать думать говорить
смеяться плакать ждать искать найти дать взять нести везти видеть слышать знать
и а но да или как так там тут вот уже очень всегда никогда иногда потом сначала
""".split()


def _check_words():
    for word in WORDS:
        assert not any(letter in word for letter in ABSENT_LETTERS), word


def _joke(rng, length):
    """One stored joke of at most length bytes: words, commas, now and then a quoted phrase."""
    parts = []
    size = 0
    quoted = rng.random() < 0.25
    while size < length:
        word = rng.choice(WORDS).encode("utf-8")
        if quoted and rng.random() < 0.1:
            word = STORED_QUOTE + word + STORED_QUOTE
            quoted = False
        if rng.random() < 0.12:
            word += b","
        parts.append(word)
        size += len(word) + 1
    text = b" ".join(parts)[:length]
    # Cut at a letter's end, never inside one; end with a letter or a full stop, as a joke would.
    text = text.decode("utf-8", errors="ignore").rstrip(" ,\x7f").encode("utf-8")
    return text + b"."


def make(count=32767, length=300, seed=1):
    if not 0 <= count <= MAX_COUNT:
        raise ValueError(f"count must be 0 to {MAX_COUNT}")
    if length < 1:
        raise ValueError("length must be 1 or more")
    rng = random.Random(seed)
    return MARK + b"".join(b'"' + _joke(rng, length - 1) + b'"\r\n' for _ in range(count))


def main(argv=None):
    parser = argparse.ArgumentParser(description="Makes a synthetic UTF-8 joke collection in Cyrillic.")
    parser.add_argument("out", help='the file to write, "-" for standard output')
    parser.add_argument("--count", type=int, default=32767, help=f"number of jokes, 0 to {MAX_COUNT}")
    parser.add_argument("--length", type=int, default=300, help="at most this many bytes of each joke's text")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args(argv)
    try:
        data = make(args.count, args.length, args.seed)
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
