# Helpers for sound-effect recipes (sourced by render-sfx.sh). Every helper
# writes a WAV file in the scratch folder; recipes combine them and leave the
# result in "sound.wav". Sample rate 44100 Hz, mono, 32-bit float while working.

SFX_RATE=44100
SFX_PEAK=${SFX_PEAK:--3}   # dBFS peak every effect is levelled to

# tone OUT SECONDS SYNTH-ARGS... : a sox synth tone, e.g. tone a.wav 0.2 sine 440-880
tone() {
  local out=$1 len=$2; shift 2
  sox -q -n -r $SFX_RATE -c 1 -b 32 -e floating-point "$out" synth "$len" "$@"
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
  sox -q -m "$@" -b 32 -e floating-point "$out"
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

# sfx_finish IN OUT.ogg : short fades against clicks, level to the common peak,
# trim trailing silence, encode.
sfx_finish() {
  local in=$1 out=$2
  sox -q "$in" -b 32 -e floating-point trimmed.wav reverse silence 1 0.005 -70d reverse
  sox -q trimmed.wav -b 16 finished.wav fade t 0.004 0 0.012 norm "$SFX_PEAK"
  oggenc -Q -q 5 -o "$out" finished.wav
}
