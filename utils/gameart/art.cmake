# The game screen's art, written as SVG by gameart (one run per family) and
# converted into the game folder like any other SVG.

set(_game gfx/gui/mainGame)
set(_hud "")
foreach(p panelup panelDown pasek0 pasek1 pasek2 stars0 stars1 stars2 star tick podklad-bonus
          podprzycisk podprzycisk2 time-podklad timeLine timeBar glass timeOver en/score en/level)
  list(APPEND _hud ${_game}/${p}.svg)
endforeach()
foreach(d RANGE 0 9)
  list(APPEND _hud ${_game}/n${d}.svg)
endforeach()
starlit_generated_art(gameart gameart-hud ARGS hud SVGS ${_hud})

set(_powerups "")
foreach(i RANGE 0 5)
  foreach(j 0 1)
    list(APPEND _powerups ${_game}/fbonus_${i}_${j}.svg ${_game}/bonus_${i}_${j}.svg)
  endforeach()
endforeach()
starlit_generated_art(gameart gameart-powerups ARGS powerups SVGS ${_powerups})

set(_types "")
foreach(t swap chain group)
  list(APPEND _types ${_game}/tryb_${t}.svg ${_game}/type_${t}.svg)
endforeach()
starlit_generated_art(gameart gameart-matchtype ARGS matchtype SVGS ${_types})

starlit_generated_art(gameart gameart-effects ARGS effects SVGS
  ${_game}/line0.svg ${_game}/line1.svg ${_game}/line2.svg
  gfx/particles/3.svg gfx/particles/1.svg gfx/particles/star.svg gfx/particles/star2.svg
  gfx/cash.svg gfx/gui/tutorial/arrow.svg gfx/gui/tutorial/arrow2.svg)

set(_results gfx/gui/winScreen/panel.svg gfx/gui/winScreen/coin.svg gfx/gui/winScreen/coins.svg
  gfx/gui/loseScreen/panel.svg)
foreach(i 0 1 2)
  foreach(k 0 1)
    list(APPEND _results gfx/gui/winScreen/star${i}_${k}.svg)
  endforeach()
endforeach()
list(APPEND _results gfx/gui/winScreen/en/ok.svg gfx/gui/loseScreen/en/restart.svg
  gfx/gui/loseScreen/en/mainmenu.svg ${_game}/en/menu.svg gfx/gui/awards/en/ok.svg)
starlit_generated_art(gameart gameart-results ARGS results SVGS ${_results})

set(_awards gfx/gui/awards/back.jpg.svg gfx/gui/awards/announce.svg)
foreach(i RANGE 1 18)
  list(APPEND _awards gfx/gui/awards/award${i}.svg)
endforeach()
starlit_generated_art(gameart gameart-awards ARGS awards SVGS ${_awards})

# The pictures with words, in Polish (the English ones are made with their families).
starlit_generated_art(gameart gameart-lang-pl ARGS lang-pl SVGS ${_game}/pl/score.svg ${_game}/pl/level.svg
  gfx/gui/winScreen/pl/ok.svg gfx/gui/loseScreen/pl/restart.svg gfx/gui/loseScreen/pl/mainmenu.svg
  ${_game}/pl/menu.svg gfx/gui/awards/pl/ok.svg)

# Review composites (a developer's check, never part of the game folder):
# ninja gameart-review writes PNGs of the game screen, the win, lose and awards
# screens and the icon sheets into build/gameart-review/.
add_custom_target(gameart-review
  COMMAND ${CMAKE_SOURCE_DIR}/utils/gameart/review.sh $<TARGET_FILE:starlit> $<TARGET_FILE:gameart>
          ${GAME_DIR} ${CMAKE_BINARY_DIR}/gameart-review
  DEPENDS starlit gameart content
  COMMENT "gameart review composites" VERBATIM)
