#!/usr/bin/env bash
# The shipped game folder passes its own data check.
set -uo pipefail
game=$1
user=$(mktemp -d)  # the check keeps its debug log in a user folder, never the tester's own
trap 'rm -rf "$user"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --check-data --user-dir "$user"
