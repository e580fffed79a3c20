# The park screen's art, written as SVG by parkart (one run per family) and
# converted like any other art; the park catalogue comes from the same table.

set(_park gfx/gui/park)
set(_scene ${_park}/sky.jpg.svg ${_park}/back.svg ${_park}/first.svg)
foreach(i RANGE 0 3)
  list(APPEND _scene ${_park}/cloud${i}.svg)
endforeach()
starlit_generated_art(parkart parkart-scene ARGS scene SVGS ${_scene})

# Objects with more than one picture; every other object has one.
set(_pictures_2 2)
set(_pictures_3 3)
set(_pictures_25 2)
set(_pictures_36 2)
set(_pictures_39 3)
set(_objects "")
foreach(id RANGE 1 44)
  set(n 1)
  if(DEFINED _pictures_${id})
    set(n ${_pictures_${id}})
  endif()
  if(id LESS 10)
    set(nn 0${id})
  else()
    set(nn ${id})
  endif()
  foreach(j RANGE 1 ${n})
    list(APPEND _objects ${_park}/objects/o${nn}_${j}.svg)
  endforeach()
  # Offered objects (all but the starting park's fixed pieces) have a button.
  if(NOT id MATCHES "^(1|2|3|4|5|11|17|18)$")
    list(APPEND _objects ${_park}/buttons/b${nn}.svg)
  endif()
endforeach()
starlit_generated_art(parkart parkart-objects ARGS objects SVGS ${_objects})

set(_ui "")
foreach(p panelUp panelDown leaves podprzycisk panelik buyButton used cash0 cash1 cash2 play map)
  list(APPEND _ui ${_park}/${p}.svg)
endforeach()
starlit_generated_art(parkart parkart-ui ARGS ui SVGS ${_ui})

set(_anims "")
foreach(i RANGE 1 5)
  list(APPEND _anims ${_park}/anims/child-${i}.svg)
endforeach()
foreach(i RANGE 1 8)
  foreach(a man-A man-B girl-dog-A girl-dog-B woman-A woman-B)
    list(APPEND _anims ${_park}/anims/${a}-${i}.svg)
  endforeach()
endforeach()
foreach(i RANGE 1 6)
  list(APPEND _anims ${_park}/anims/bird-${i}.svg)
endforeach()
foreach(i RANGE 1 4)
  list(APPEND _anims ${_park}/anims/boy-${i}.svg)
endforeach()
starlit_generated_art(parkart parkart-figures ARGS figures SVGS ${_anims})

# The catalogue names the pictures above and their places.
set(_catalogue ${GAME_DIR}/data/parkObjects.dat)
add_custom_command(OUTPUT ${_catalogue}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/data
  COMMAND $<TARGET_FILE:parkart> catalogue ${_catalogue}
  DEPENDS parkart
  COMMENT "park catalogue data/parkObjects.dat" VERBATIM)
set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${_catalogue})
