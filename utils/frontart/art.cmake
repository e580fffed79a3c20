# The front screens' art, written as SVG by frontart (one run per family) and
# converted into the game folder like any other SVG. The cursor previews are
# made from the UI kit's own cursor sources, so they always match the cursors.
set(_cursor_stage ${CMAKE_BINARY_DIR}/content-gen/guiart)
set(_cursor_svgs "")
foreach(i RANGE 0 3)
  list(APPEND _cursor_svgs ${_cursor_stage}/gfx/gui/cursor${i}.svg)
endforeach()
set(_options gfx/gui/options/panel.svg gfx/gui/options/soundPanel.svg gfx/gui/options/pasek.svg
  gfx/gui/options/suwak.svg gfx/gui/options/switch-on.svg gfx/gui/options/switch-off.svg
  gfx/gui/options/plus.svg gfx/gui/options/minus.svg)
foreach(i RANGE 0 3)
  list(APPEND _options gfx/gui/options/cursor${i}.svg)
endforeach()
starlit_generated_art(frontart frontart-options ARGS options ${_cursor_stage} DEPENDS ${_cursor_svgs}
  SVGS ${_options})

starlit_generated_art(frontart frontart-credits ARGS credits SVGS gfx/gui/credits/back.jpg.svg)

starlit_generated_art(frontart frontart-more ARGS more SVGS
  gfx/gui/more/back.jpg.svg gfx/gui/more/read.svg gfx/gui/more/read2.svg
  gfx/gui/more/next.svg gfx/gui/more/prev.svg gfx/gui/more/exit.svg)

starlit_generated_art(frontart frontart-cards ARGS cards SVGS
  gfx/gui/more/game1.svg gfx/gui/more/game2.svg gfx/gui/more/game3.svg)

starlit_generated_art(frontart frontart-branding ARGS branding SVGS gfx/branding/partnerscreen-1.jpg.svg)

starlit_generated_art(frontart frontart-lang-pl ARGS lang-pl SVGS
  gfx/gui/more/pl/game1.svg gfx/gui/more/pl/game2.svg gfx/gui/more/pl/game3.svg
  gfx/branding/pl/partnerscreen-1.jpg.svg)
