#!/usr/bin/env bash
# render-music.sh TUNE.abc OUT.ogg SOUNDFONT
# ABC notation -> MIDI (abc2midi) -> audio (fluidsynth with a General MIDI sound
# font) -> levelled Ogg Vorbis.
#
# Loops: a tune loops unless its header holds the comment line "% once". The
# loop is one pass of the score, its length read from the MIDI file (the last
# note rounded to a whole bar). The render runs on past that point so that
# reverb and ringing notes die away, and that tail is mixed back onto the
# start: the file then sounds exactly as the music would if it went round and
# round, with no gap, click or jump at the seam. Keep the tempo and the metre
# fixed and start on a whole bar (a lead-in goes at the end of the score).
#
# Level: every track is brought to the same loudness, measured as the RMS of
# the whole file after a K-weighting filter (high-pass 38 Hz, +4 dB shelf above
# 1.5 kHz), both channels together: MUSIC_TARGET dB. Peaks must stay under
# -1 dBFS; a track that cannot reach the target without that fails the build
# (fix the arrangement rather than squash it).
set -euo pipefail
src=$(realpath "$1")
out=$(realpath -m "$2")
sf=$3
MUSIC_TARGET=${MUSIC_TARGET:--22}
CEIL=-1
name=$(basename "$src" .abc)
# sox: failures only (fluidsynth's float WAV header draws a harmless warning),
# and repeatable dither, so the same score always gives the same file
export SOX_OPTS=${SOX_OPTS:--V1 -R}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$out")"
cd "$work"

abc2midi "$src" 1 -o tune.mid -silent >/dev/null
[ -s tune.mid ] || { echo "render-music: $name: abc2midi made no MIDI" >&2; exit 1; }

# A float render: the synth must not clip before we level it.
fluidsynth -ni -q -g 0.5 -r 44100 -o synth.cpu-cores=1 -o audio.file.format=float \
  -F raw.wav "$sf" tune.mid >/dev/null 2>&1

if grep -qx '% once' "$src"; then
  # A jingle: cut the silence after it, soft end, no loop.
  sox -q raw.wav -e floating-point cut.wav reverse silence 1 0.01 -70d reverse
  sox -q cut.wav -e floating-point shaped.wav fade t 0.005 0 0.08
else
  # Loop length in samples from the MIDI file: division, tempo, metre, and the
  # last note-off rounded to the bar it ends (a few ticks of slack for chords
  # that abc2midi staggers).
  loop=$(midi2abc -f tune.mid -mftextpulses 2>/dev/null | awk '
    /division=/     { split($0, a, "division="); div = a[2] + 0 }
    /tempo =/       { if (!bpm) { split($0, a, "tempo = "); bpm = a[2] + 0 } }
    /time signature=/ { if (!num) { split($0, a, "signature="); split(a[2], b, "/"); num = b[1]; den = b[2] } }
    /Note off/ || (/Note on/ && $NF == 0) { if ($1 + 0 > last) last = $1 + 0 }
    END {
      if (!div || !bpm || !num || !last) exit 1
      bar = div * 4 * num / den
      bars = int((last - 12) / bar) + 1
      printf "%d\n", bars * bar / div * 60 / bpm * 44100 + 0.5
    }') || { echo "render-music: $name: no tempo, metre or notes in the MIDI file" >&2; exit 1; }
  rawlen=$(soxi -V1 -s raw.wav)
  [ "$rawlen" -gt 0 ] || { echo "render-music: $name: empty render" >&2; exit 1; }
  if [ "$rawlen" -lt "$loop" ]; then
    sox -q raw.wav -e floating-point raw2.wav pad 0 "$((loop - rawlen))s"
    mv raw2.wav raw.wav
  fi
  sox -q raw.wav -e floating-point head.wav trim 0 "${loop}s"
  if [ "$rawlen" -gt "$loop" ]; then
    sox -q raw.wav -e floating-point tail.wav trim "${loop}s"
    # the tail (what rings on past the end) sounds over the start again
    sox -q -m -v 1 head.wav -v 1 tail.wav -e floating-point mixed.wav
    sox -q mixed.wav -e floating-point shaped.wav trim 0 "${loop}s"
  else
    mv head.wav shaped.wav
  fi
fi

# Loudness and peak, measured before the gain.
rms=$(sox shaped.wav -n highpass 38 0.5q treble 4 1500 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
pk=$(sox shaped.wav -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
gain=$(awk -v t="$MUSIC_TARGET" -v r="$rms" 'BEGIN { printf "%.2f", t - r }')
newpk=$(awk -v p="$pk" -v g="$gain" 'BEGIN { printf "%.2f", p + g }')
if awk -v p="$newpk" -v c="$CEIL" 'BEGIN { exit !(p > c - 0.3) }'; then
  echo "render-music: $name: at ${MUSIC_TARGET} dB its peaks reach ${newpk} dBFS (ceiling ${CEIL})" >&2
  exit 1
fi
sox -q shaped.wav -b 16 tune.wav gain "$gain"
oggenc -Q -s 1 -q 4 -o "$out.tmp" tune.wav
mv "$out.tmp" "$out"
