#!/usr/bin/env bash
# render-music.sh TUNE.abc OUT.ogg SOUNDFONT
# ABC notation -> MIDI (abc2midi) -> audio (fluidsynth with a General MIDI sound
# font) -> levelled Ogg Vorbis.
set -euo pipefail
src=$(realpath "$1")
out=$(realpath -m "$2")
sf=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$out")"
cd "$work"
abc2midi "$src" -o tune.mid -silent >/dev/null
fluidsynth -ni -q -g 0.6 -r 44100 -F raw.wav "$sf" tune.mid >/dev/null 2>&1
sox -q raw.wav trimmed.wav reverse silence 1 0.01 -60d reverse
sox -q trimmed.wav -b 16 tune.wav fade t 0.005 0 0.05 norm -3
oggenc -Q -q 4 -o "$out" tune.wav
