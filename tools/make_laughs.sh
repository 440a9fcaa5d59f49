#!/bin/sh
# Makes the program's three laughs, data/laugh01.wav to laugh03.wav, from espeak-ng's
# voices and sox's effects: a bright giggle, a deep belly laugh and a squeaky titter.
# Each is mono, 22050 Hz, 16 bit, between one and three seconds long.
# Needs: espeak-ng, sox.
set -eu

out=$(cd "$(dirname "$0")/.." && pwd)/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# laugh NAME TEXT ESPEAK-OPTIONS -- SOX-EFFECTS: says TEXT, then shapes it with sox.
laugh() {
    name=$1 text=$2
    shift 2
    voice=""
    while [ "$1" != "--" ]; do voice="$voice $1"; shift; done
    shift
    # shellcheck disable=SC2086
    espeak-ng $voice -w "$work/$name.raw.wav" "$text"
    # Silence cut from both ends, the effects, at most 2.8 s; then faded in and out
    # once the length is known. -R keeps sox's dither repeatable, so that the same
    # tools make the same files.
    sox -R -V1 "$work/$name.raw.wav" -r 22050 -c 1 -b 16 "$work/$name" \
        silence 1 0.02 1% reverse silence 1 0.02 1% reverse gain -6 "$@" trim 0 2.8
    sox -R "$work/$name" "$out/$name" fade t 0.02 0 0.15 norm -3
}

laugh laugh01.wav "ha ha ha ha ha ha!" -v en+f3 -p 70 -s 230 -g 1 -- \
    tremolo 9 40 reverb 20
laugh laugh02.wav "ho, ho, ho, ho ho!" -v en+m3 -p 15 -s 150 -g 3 -- \
    pitch -300 overdrive 5 reverb 35
laugh laugh03.wav "hee hee hee hee hee hee hee hee hee hee!" -v en+f4 -p 99 -s 260 -g 0 -- \
    pitch 500 tremolo 14 60

for f in laugh01.wav laugh02.wav laugh03.wav; do
    printf '%s: %s s\n' "$f" "$(soxi -D "$out/$f")"
done
