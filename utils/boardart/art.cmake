# The board's art, written as SVG by the boardart generator (one run per family)
# and converted into the game folder like any other SVG.

set(_chips "")
foreach(i RANGE 1 8)
  list(APPEND _chips gfx/chips/chip${i}.svg)
endforeach()
list(APPEND _chips gfx/chips/puzzle1.svg gfx/chips/puzzle2.svg gfx/chips/coin.svg)
foreach(i RANGE 1 21)
  list(APPEND _chips gfx/chips/coin/coin-${i}.svg)
endforeach()
starlit_generated_art(boardart boardart-chips ARGS chips SVGS ${_chips})

set(_bonus gfx/chips/bonus-horizontal.svg gfx/chips/bonus-vertical.svg gfx/chips/bonus-shuffle.svg)
foreach(i RANGE 101 112)
  list(APPEND _bonus gfx/chips/bonus${i}.svg)
endforeach()
starlit_generated_art(boardart boardart-bonus ARGS bonus SVGS ${_bonus})

starlit_generated_art(boardart boardart-tiles ARGS tiles SVGS
  gfx/tiles/tile0.svg gfx/tiles/tile1.svg gfx/tiles/tile2.svg gfx/tiles/tile3.svg
  gfx/tiles/chain.svg gfx/tiles/chain2.svg gfx/tiles/chest.svg gfx/tiles/chest1.svg)

starlit_generated_art(boardart boardart-effects ARGS effects SVGS
  gfx/poswiata-1.svg gfx/poswiata-2.svg gfx/gui/mainGame/linia.svg gfx/select.svg)

set(_backs "")
foreach(i RANGE 1 5)
  list(APPEND _backs gfx/backgrounds/back${i}.jpg.svg)
endforeach()
starlit_generated_art(boardart boardart-backgrounds ARGS backgrounds SVGS ${_backs})
