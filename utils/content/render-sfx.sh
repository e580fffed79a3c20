#!/usr/bin/env bash
# render-sfx.sh RECIPE.sfx OUT.ogg
# A recipe is a short bash script that uses the helpers of sfxlib.sh to build
# "sound.wav" in a scratch folder; this wrapper then levels, trims and encodes it.
set -euo pipefail
src=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
# sox reports failures only (a layer cut "to its length" that is already
# shorter draws a harmless warning; SOX_OPTS=-V2 shows everything), and its
# noise and dither are repeatable: a recipe always renders the same sound
export SOX_OPTS=${SOX_OPTS:--V1 -R}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$out")"
cd "$work"
# shellcheck source=sfxlib.sh
source "$here/sfxlib.sh"
# shellcheck disable=SC1090
source "$src"
[ -f sound.wav ] || { echo "render-sfx: $1 made no sound.wav" >&2; exit 1; }
sfx_finish sound.wav "$out"
