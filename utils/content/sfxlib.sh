# Helpers for sound-effect recipes (sourced by render-sfx.sh). Every helper
# writes a WAV file in the scratch folder; recipes combine them and leave the
# result in "sound.wav". Sample rate 44100 Hz, mono, 32-bit float while working.
#
# Levels: every effect is levelled by its loudest 100 ms (K-weighted RMS, the
# measure `sfx_level` prints) to the target of its category, then held under a
# -1 dBFS peak. A recipe picks its category with `level CATEGORY`:
#   tiny   -28  very frequent ticks (pieces landing)
#   ui     -24  buttons, selections
#   small  -20  one piece, one coin, first strength of a bonus
#   medium -18  power-ups, second strength, park actions
#   big    -16  third strength, fireworks, level start
# Randomness (sparkles, crackles) comes from `rnd`, seeded by `seed N`, so a
# recipe renders the same sound every time.

SFX_RATE=44100
SFX_TARGET=${SFX_TARGET:--20}   # loudest-100-ms K-weighted RMS, dB
SFX_CEIL=${SFX_CEIL:--1}        # peak ceiling, dBFS

# level CATEGORY : loudness target of this effect (see above)
level() {
  case $1 in
    tiny) SFX_TARGET=-28 ;; ui) SFX_TARGET=-24 ;; small) SFX_TARGET=-20 ;;
    medium) SFX_TARGET=-18 ;; big) SFX_TARGET=-16 ;;
    *) echo "sfxlib: unknown level $1" >&2; return 1 ;;
  esac
}

# seed N : fixes the random choices of the recipe. The generator keeps its
# state in a file: helpers run in $(...) subshells, where bash reseeds RANDOM.
seed() { echo "$1" > .rng; }

# The sums of a recipe (hundreds of them) go to one evaluator that lives as
# long as the recipe: starting awk for each cost more than making the sound.
# It gives what awk's printf "%.6f" would: the same doubles, the same C
# library maths, awk's "^" for powers; "?EXPR" answers 1 or 0.
SFX_CALC_PY='
import math, re, sys
names = {"__builtins__": {}, "exp": math.exp, "log": math.log, "sin": math.sin,
         "cos": math.cos, "sqrt": math.sqrt, "atan2": math.atan2, "int": int}
leading_zeros = re.compile(r"(?<![\w.])0+(?=\d)")
while True:
    line = sys.stdin.readline()
    if not line:
        break
    expr = line.strip()
    test = expr.startswith("?")
    try:
        v = eval(leading_zeros.sub("", expr.lstrip("?").replace("^", "**")), names)
        out = ("1" if v else "0") if test else "%.6f" % float(v)
    except Exception as e:
        out = "!" + str(e)
    sys.stdout.write(out + "\n")
    sys.stdout.flush()
'
coproc SFX_CALC { exec python3 -c "$SFX_CALC_PY"; }

# calc_to VAR EXPR : VAR=$(calc EXPR) without the subshell
calc_to() {
  local -n _calc_var=$1; shift
  printf '%s\n' "$*" >&"${SFX_CALC[1]}"
  IFS= read -r _calc_var <&"${SFX_CALC[0]}" || { echo "sfxlib: the evaluator stopped" >&2; return 1; }
  [ "${_calc_var:0:1}" != '!' ] || { echo "sfxlib: calc $*: ${_calc_var:1}" >&2; return 1; }
}

# calc EXPR : floating-point arithmetic, e.g. f=$(calc "440*1.5")
calc() {
  local r
  calc_to r "$@" || return 1
  printf '%s' "$r"
}

# holds EXPR : true when the comparison holds, e.g. `if holds "$t < 0"`; a
# comparison that cannot be made stops the recipe
holds() {
  local r
  calc_to r "?$*" || exit 1
  [ "$r" = 1 ]
}

# rnd_to VAR LO HI : VAR=$(rnd LO HI) without the subshell
rnd_to() {
  local _rnd_s=1
  if [ -f .rng ]; then _rnd_s=; read -r _rnd_s < .rng || true; fi
  _rnd_s=$(( (_rnd_s * 1103515245 + 12345) % 2147483648 ))
  echo "$_rnd_s" > .rng
  calc_to "$1" "$2 + ($3 - $2) * $(( _rnd_s / 65536 )) / 32767"
}

# rnd LO HI : a repeatable random number in [LO, HI]
rnd() {
  local r
  rnd_to r "$@" || return 1
  printf '%s' "$r"
}

# tmp_to VAR : VAR=$(tmp) without the subshell (the _-names of these helpers
# keep clear of the caller's variables)
tmp_to() {
  local -n _tmp_var=$1
  local _tmp_n=0
  if [ -f .tmpcount ]; then read -r _tmp_n < .tmpcount || true; fi
  while [ -e "_t$_tmp_n.wav" ]; do _tmp_n=$((_tmp_n + 1)); done
  echo $((_tmp_n + 1)) > .tmpcount
  : > "_t$_tmp_n.wav"
  _tmp_var=./_t$_tmp_n.wav
}

# tmp : a fresh scratch file name (a recipe calls it in $(...), so the count
# is kept in a file)
tmp() {
  local r
  tmp_to r
  printf '%s\n' "$r"
}

# tone OUT SECONDS SYNTH-ARGS... [EFFECTS...] : a sox synth tone, e.g.
# `tone a.wav 0.2 sine 440-880 lowpass 2000`. The tone starts at -12 dB
# (before the effects), leaving headroom: sox clips at full scale at every step.
tone() {
  local out=$1 len=$2; shift 2
  local synth=() a
  while [ $# -gt 0 ]; do
    a=$1
    case $a in
      sine|square|triangle|sawtooth|trapezium|exp|whitenoise|noise|pinknoise|brownnoise|tpdfnoise|pluck) ;;
      create|mix|amod|fmod) ;;
      [a-z]*) break ;;
    esac
    synth+=("$a"); shift
  done
  sox -q -n -r $SFX_RATE -c 1 -b 32 -e floating-point "$out" synth "$len" "${synth[@]}" gain -12 "$@"
}

# shape IN OUT EFFECTS... : apply sox effects
shape() {
  local in=$1 out=$2; shift 2
  sox -q "$in" -b 32 -e floating-point "$out" "$@"
}

# mix OUT IN... : mix files together (each at its own level)
mix() {
  local out=$1; shift
  if [ $# -eq 1 ]; then cp "$1" "$out"; return; fi
  local a=() f
  for f in "$@"; do a+=(-v 1 "$f"); done
  sox -q -m "${a[@]}" -b 32 -e floating-point "$out"
}

# mixv OUT IN GAIN [IN GAIN]... : mix with a linear gain per input
mixv() {
  local out=$1; shift
  local a=()
  while [ $# -ge 2 ]; do a+=(-v "$2" "$1"); shift 2; done
  if [ ${#a[@]} -eq 2 ]; then sox -q "${a[@]}" -b 32 -e floating-point "$out"; return; fi
  sox -q -m "${a[@]}" -b 32 -e floating-point "$out"
}

# join OUT IN... : one after the other
join() {
  local out=$1; shift
  sox -q "$@" -b 32 -e floating-point "$out"
}

# delayed IN OUT SECONDS : the sound starting later (silence in front)
delayed() {
  sox -q "$1" -b 32 -e floating-point "$2" pad "$3" 0
}

# place OUT IN@TIME[@GAIN]... : mix several sounds, each starting at its time
place() {
  local out=$1; shift
  local a=() item f t g p
  for item in "$@"; do
    IFS=@ read -r f t g <<<"$item"
    tmp_to p
    sox -q "$f" -b 32 -e floating-point "$p" pad "${t:-0}" 0
    a+=(-v "${g:-1}" "$p")
  done
  if [ ${#a[@]} -eq 3 ]; then sox -q "${a[@]}" -b 32 -e floating-point "$out"; return; fi
  sox -q -m "${a[@]}" -b 32 -e floating-point "$out"
}

# struck OUT WAVE FREQ SECONDS [ATTACK] : a tone that starts at once and dies
# away exponentially, 60 dB down after SECONDS; FREQ may be a sweep (f1-f2)
struck() {
  local out=$1 wave=$2 f=$3 len=$4 att=${5:-0.002} full tail
  calc_to full "$len*5/3"
  calc_to tail "$len*0.15"
  tone "$out" "$len" "$wave" "$f" fade q "$att" \
    fade l 0 "$full" "$full" fade t 0 "$len" "$tail"
}

# partial OUT WAVE FREQ-SUM SECONDS-SUM [ATTACK] : struck, with its frequency
# and length worked out by calc (a note's overtones)
partial() {
  local f len
  calc_to f "$3"
  calc_to len "$4"
  struck "$1" "$2" "$f" "$len" "${@:5}"
}

# note OUT TIMBRE FREQ SECONDS : a musical note of a small tuned instrument
#   glass  glockenspiel-like bar: bright, sparkling
#   bell   soft round bell
#   wood   marimba-like wooden bar with a short knock
#   kalimba thumb piano
#   pluck  plucked string
#   soft   rounded sine with a little second harmonic
note() {
  local out=$1 timbre=$2 f=$3 len=$4
  local a b c d l
  tmp_to a; tmp_to b; tmp_to c; tmp_to d
  case $timbre in
    glass)
      struck "$a" sine "$f" "$len"
      partial "$b" sine "$f*2.756" "$len*0.45"
      partial "$c" sine "$f*5.404" "$len*0.2"
      mixv "$out" "$a" 1 "$b" 0.3 "$c" 0.12 ;;
    bell)
      struck "$a" sine "$f" "$len" 0.003
      partial "$b" sine "$f*2.0" "$len*0.6" 0.003
      partial "$c" sine "$f*3.01" "$len*0.35" 0.003
      partial "$d" sine "$f*4.2" "$len*0.2" 0.003
      mixv "$out" "$a" 1 "$b" 0.35 "$c" 0.12 "$d" 0.06 ;;
    wood)
      struck "$a" sine "$f" "$len" 0.001
      partial "$b" sine "$f*3.93" "$len*0.25" 0.001
      partial "$c" sine "$f*9.2" "$len*0.08" 0.001
      calc_to l "$f*2.5"
      noise "$d" 0.012 pink fade q 0.0005 0.012 0.011 bandpass "$l" 1.5q
      mixv "$out" "$a" 1 "$b" 0.25 "$c" 0.08 "$d" 0.25 ;;
    kalimba)
      struck "$a" sine "$f" "$len" 0.001
      partial "$b" sine "$f*5.9" "$len*0.15" 0.001
      calc_to l "$len*0.3"
      struck "$c" triangle "$f" "$l" 0.001
      mixv "$out" "$a" 1 "$b" 0.18 "$c" 0.25 ;;
    pluck)
      calc_to l "$len*0.7"
      tone "$a" "$len" pluck "$f" fade q 0.001 fade l 0 "$len" "$l"
      calc_to l "$f*6"
      shape "$a" "$out" lowpass "$l" ;;
    soft)
      struck "$a" sine "$f" "$len" 0.008
      partial "$b" sine "$f*2" "$len*0.5" 0.008
      mixv "$out" "$a" 1 "$b" 0.2 ;;
    *) echo "sfxlib: unknown timbre $timbre" >&2; return 1 ;;
  esac
}

# noise OUT SECONDS COLOUR SOX-EFFECTS... : shaped noise (white/pink/brown),
# at most 30 s. Every layer is a different stretch of one long noise per
# colour: sox seeds its generator alike on every run (repeatable renders), and
# copies of the same noise laid over each other would comb-filter.
noise() {
  local out=$1 len=$2 col=$3; shift 3
  local pool=_noise_$col.wav
  [ -f "$pool" ] || sox -q -n -r $SFX_RATE -c 1 -b 32 -e floating-point "$pool" synth 30 "${col}noise" gain -12
  local room at
  calc_to room "30 - $len"
  rnd_to at 0 "$room"
  sox -q "$pool" -b 32 -e floating-point "$out" trim "$at" "$len" "$@"
}

# whoosh OUT SECONDS F1 F2 [Q] : a band of air sweeping from F1 to F2 Hz,
# swelling and fading; made as a bank of noise bands that take over from one
# another, so the sweep is smooth
whoosh() {
  local out=$1 len=$2 f1=$3 f2=$4 q=${5:-2}
  local n=8 i items=() b f t w h
  calc_to w "$len*2/($n-1)"
  for ((i = 0; i < n; i++)); do
    tmp_to b
    calc_to f "$f1*exp(log($f2/$f1)*$i/($n-1))"
    calc_to t "$len*($i-1)/($n-1)"
    calc_to h "$w/2"
    noise "$b" "$w" pink bandpass "$f" "${q}q" fade h "$h" "$w" "$h"
    if holds "$t < 0"; then
      calc_to h "-($t)"
      shape "$b" "$b.c.wav" trim "$h"; mv "$b.c.wav" "$b"; t=0
    fi
    items+=("$b@$t")
  done
  tmp_to b
  place "$b" "${items[@]}"
  calc_to h "$len*0.45"
  calc_to w "$len*0.5"
  shape "$b" "$out" trim 0 "$len" fade h "$h" "$len" "$w"
}

# sparkles OUT SECONDS COUNT FLO FHI : tiny glassy pings scattered in time,
# fading out towards the end
sparkles() {
  local out=$1 len=$2 count=$3 flo=$4 fhi=$5
  local i items=() p t f g r
  for ((i = 0; i < count; i++)); do
    tmp_to p
    rnd_to f "$flo" "$fhi"
    struck "$p" sine "$f" 0.12 0.001
    rnd_to r 0 1
    calc_to t "$len*0.85*($i+$r)/$count"
    rnd_to r 0 1
    calc_to g "(0.4+0.6*$r)*(1-0.7*$t/$len)"
    items+=("$p@$t@$g")
  done
  tmp_to p
  place "$p" "${items[@]}"
  shape "$p" "$out" trim 0 "$len"
}

# crackle OUT SECONDS COUNT FREQ : tiny noise ticks scattered in time around
# FREQ Hz, thinning out towards the end (breaking, sizzling, sparks)
crackle() {
  local out=$1 len=$2 count=$3 freq=$4
  local i items=() p t g r lo hi
  calc_to lo "$freq*0.7"
  calc_to hi "$freq*1.4"
  for ((i = 0; i < count; i++)); do
    tmp_to p
    rnd_to r "$lo" "$hi"
    noise "$p" 0.01 white bandpass "$r" 3q lowpass 6500 fade q 0.001 0.01 0.009
    rnd_to r 0 1
    calc_to t "$len*0.9*(($i+$r)/$count)^1.6"
    rnd_to r 0 1
    calc_to g "(0.5+0.5*$r)*(1-0.6*$t/$len)"
    items+=("$p@$t@$g")
  done
  tmp_to p
  place "$p" "${items[@]}"
  shape "$p" "$out" trim 0 "$len"
}

# drop OUT FREQ [SECONDS] : a water drop - a sine whose pitch jumps up as it dies
drop() {
  local out=$1 f=$2 len=${3:-0.09} top
  calc_to top "$f*2.2"
  struck "$out" sine "$f-$top" "$len" 0.001
}

# bubble OUT FREQ [SECONDS] : a soft bubble blip, rising a little
bubble() {
  local out=$1 f=$2 len=${3:-0.07} a top fall
  tmp_to a
  calc_to top "$f*1.5"
  calc_to fall "$len*0.8"
  tone "$a" "$len" sine "$f-$top" fade h 0.01 "$len" "$fall"
  shape "$a" "$out" lowpass 3000
}

# bark OUT F0 SECONDS [ROUGH] : a small dog's bark; F0 is the voice pitch,
# ROUGH (0..1) adds growl
bark() {
  local out=$1 f0=$2 len=$3 rough=${4:-0.2}
  local v n e hi lo x y
  tmp_to v; tmp_to n; tmp_to e
  # the voice: a falling glottal buzz shaped by the dog's mouth
  calc_to hi "$f0*1.12"
  calc_to lo "$f0*0.78"
  calc_to x "$len*0.2"
  tone "$v" "$len" sawtooth "$hi-$lo" \
    bend -f 60 0,180,"$x" \
    lowpass 5000 gain -6 equalizer 1150 1.3q +9 equalizer 2700 2q +6 highpass 350
  if holds "$rough > 0"; then
    calc_to x "$rough*90"
    shape "$v" "$e" tremolo 38 "$x"; mv "$e" "$v"
  fi
  # breath: the bark's noisy burst, strongest at the start
  calc_to x "$len*0.9"
  noise "$n" "$len" pink bandpass 2200 0.8q fade q 0.002 "$len" "$x"
  mixv "$e" "$v" 1 "$n" 0.25
  calc_to x "$len*0.75"
  calc_to y "$len*0.5"
  shape "$e" "$out" fade q 0.006 "$len" "$x" fade l 0 "$len" "$y"
}

# space IN OUT [REVERBERANCE] [ROOM] : a small, soft room around the sound
space() {
  local in=$1 out=$2 rev=${3:-40} room=${4:-40}
  sox -q "$in" -b 32 -e floating-point "$out" pad 0 0.4 reverb "$rev" 60 "$room" 100 0 0
}

# sfx_level FILE : prints the loudest-100-ms K-weighted RMS (dB) of FILE
# (a sliding window; sox's own "RMS Pk" is not a plain windowed RMS)
sfx_level() {
  sox "$1" -t f32 -c 1 - gain -10 highpass 38 0.5q treble 4 1500 | od -An -v -f -w4 |
    awk -v n=4410 '{ x = $1 * $1; s += x; if (NR > n) s -= old[NR % n];
                     old[NR % n] = x; if (s > m) m = s }
                   END { if (m <= 0) print -120; else printf "%.2f\n", 10 + 10 * log(m / n) / log(10) }'
}

# sfx_peak FILE : prints the sample peak of FILE (dBFS)
sfx_peak() {
  sox "$1" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}'
}

# sfx_finish IN OUT.ogg : levels to the category target, holds the peaks under
# the ceiling (a fast limiter for short transients; plain gain when that is not
# enough), cuts the tail where it falls below -60 dBFS, fades both ends against
# clicks, encodes.
sfx_finish() {
  local in=$1 out=$2 lv pk gain g
  sox -q "$in" -b 32 -e floating-point hp.wav highpass 30
  lv=$(sfx_level hp.wav)
  calc_to gain "$SFX_TARGET - ($lv)"
  # gain in a float file first: sox's own clipping must not touch the peaks
  calc_to g "$gain - 12"
  sox -q hp.wav -b 32 -e floating-point loud.wav gain "$g"
  sox -q loud.wav -b 32 -e floating-point limited.wav \
    compand 0.0005,0.08 -90,-90,-17,-17,-13,-15,0,-14.5 0 -90 0.002 gain 12
  pk=$(sfx_peak limited.wav)
  if holds "$pk > $SFX_CEIL - 0.5"; then
    echo "sfxlib: $(basename "$out"): peaks above the ceiling, level lowered" >&2
    calc_to g "$SFX_CEIL - 0.8 - ($pk)"
    sox -q limited.wav -b 32 -e floating-point l2.wav gain "$g"
    mv l2.wav limited.wav
  fi
  sox -q limited.wav -b 32 -e floating-point cut.wav reverse silence 1 0.003 -60d reverse
  # end fade: 20 ms, or a quarter of a very short sound
  sox -q cut.wav -b 16 finished.wav fade q 0.003 0 "$(soxi -D cut.wav | awk '{ f = $1 / 4; print (f < 0.02 ? f : 0.02) }')"
  oggenc -Q -s 1 -q 5 -o "$out" finished.wav
}
