# make_quest_game GAMEDIR OUT: a game folder in OUT/game that is the built one
# (linked, not copied) with the small quest of this folder in place of the
# shipped stages: five stages of tiny levels, the first with a bonus level.
make_quest_game() {
  local src here
  src=$(realpath "$1")
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  cp -rs "$src" "$2/game" || return 1
  rm -f "$2/game/data/stages.dat"
  cp "$here/stages.dat" "$2/game/data/stages.dat"
  cp "$here"/levels/*.lvl "$2/game/data/levels/"
}
