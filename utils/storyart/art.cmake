# The stories' pictures and the comic dialogs' art, written as SVG by the
# storyart generator and converted like any other art.
set(_story gfx/story/parkOld.jpg.svg gfx/story/parkNew.jpg.svg gfx/story/starfield.jpg.svg
  gfx/story/parkClean.jpg.svg)
foreach(p witchDoor jarDim jarBright townMap starsReturn witchSpell brightStar)
  list(APPEND _story gfx/story/${p}.svg)
endforeach()
foreach(p arrive amazed team cleared fountain celebrate)
  list(APPEND _story gfx/story/${p}Girl.svg gfx/story/${p}Boy.svg)
endforeach()
starlit_generated_art(storyart storyart-story ARGS story SVGS ${_story})

set(_comic gfx/comic/witch.svg gfx/comic/comic.svg gfx/comic/image0.svg gfx/comic/image1.svg)
foreach(place oldTown castle asia museum city)
  list(APPEND _comic gfx/comic/${place}_female.svg gfx/comic/${place}_male.svg)
endforeach()
starlit_generated_art(storyart storyart-comic ARGS comic SVGS ${_comic})
