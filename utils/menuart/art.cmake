# The main menu, the loading screen and the particles, written as SVG by the
# menuart generator (one run per family) and converted like any other art.

set(_menu gfx/gui/mainMenu)
starlit_generated_art(menuart menuart-park ARGS park SVGS
  ${_menu}/back.jpg.svg ${_menu}/back2.jpg.svg
  ${_menu}/okno1.svg ${_menu}/okno2.svg ${_menu}/okno3.svg
  ${_menu}/przykrywka.svg ${_menu}/light.svg ${_menu}/woda.svg ${_menu}/galaz.svg ${_menu}/galazLeft.svg)

set(_ui ${_menu}/en/title.svg ${_menu}/en/ribon.svg ${_menu}/pasek.svg ${_menu}/pin.svg)
foreach(b players awards options play more exit)
  list(APPEND _ui ${_menu}/btn-${b}.svg)
endforeach()
foreach(i RANGE 0 6)
  list(APPEND _ui ${_menu}/feather${i}.svg)
endforeach()
starlit_generated_art(menuart menuart-ui ARGS ui SVGS ${_ui})

starlit_generated_art(menuart menuart-loading ARGS loading SVGS gfx/gui/loading/back.jpg.svg gfx/gui/loading/dog.svg)

set(_particles "")
foreach(p spark starspark streak bubble leafglow glint ring flash petal leaf1 leaf2 leaf3 smoke1 smoke2 mote
          chain1 chain2 chain3 chain4 chain5 chain6)
  list(APPEND _particles gfx/particles/${p}.svg)
endforeach()
foreach(d RANGE 0 9)
  list(APPEND _particles gfx/particles/cyfry/${d}.svg gfx/particles/cyfry1/${d}.svg)
endforeach()
list(APPEND _particles gfx/particles/cyfry/plus.svg)
foreach(c excellent great spectacular terrific go level_complited noMatch ready times_up matched)
  list(APPEND _particles gfx/captions/en/${c}.svg)
endforeach()
starlit_generated_art(menuart menuart-particles ARGS particles SVGS ${_particles})

# The pictures with words, in Polish (the English ones are made with their families).
set(_pl ${_menu}/pl/title.svg ${_menu}/pl/ribon.svg)
foreach(c excellent great spectacular terrific go level_complited noMatch ready times_up matched)
  list(APPEND _pl gfx/captions/pl/${c}.svg)
endforeach()
starlit_generated_art(menuart menuart-lang-pl ARGS lang-pl SVGS ${_pl})
