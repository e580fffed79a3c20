# The heroes' pictures, written as SVG by characterart and converted like any other art.
set(_heroes gfx/gui/heroPick/her.svg gfx/gui/heroPick/his.svg)
foreach(place oldTown castle asia museum city)
  list(APPEND _heroes gfx/characters/${place}_female.svg gfx/characters/${place}_male.svg)
endforeach()
starlit_generated_art(characterart characterart SVGS ${_heroes})
