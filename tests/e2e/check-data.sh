#!/usr/bin/env bash
# The shipped game folder passes its own data check.
set -uo pipefail
game=$1
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --check-data
