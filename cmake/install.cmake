# Installs the game the way a Linux desktop game lives:
#   PREFIX/bin/starlit-keepers                  the game, which finds its folder
#   PREFIX/share/starlit-keepers/               the game folder (build/game)
#   PREFIX/share/applications/ID.desktop        the desktop entry
#   PREFIX/share/icons/hicolor/*/apps/ID.*      the icon, scalable and 16-512 px
#   PREFIX/share/metainfo/ID.metainfo.xml       the AppStream entry
#   PREFIX/share/starlit-keepers/screenshots/   what the entry shows, taken by the script harness
#
# The game looks for its folder at ../share/starlit-keepers from its own path,
# so bin/ and share/ stay fixed whatever PREFIX is.
# Needs the targets `starlit`, `content` and `dist` built (`cmake --build build`).

set(STARLIT_APP_ID "net.starlitkeepers.StarlitKeepers" CACHE STRING "Reverse-DNS id of the desktop entry and metainfo")
set(STARLIT_SCREENSHOT_URL "https://starlitkeepers.net/screenshots" CACHE STRING
    "Web address where the installed screenshots are published (software centres fetch them from there)")
set(STARLIT_RELEASE_DATE "2026-12-14" CACHE STRING "Date of this release for the metainfo")

set(_dist ${CMAKE_BINARY_DIR}/dist)
set(_dist_outputs "")

# Icons in the sizes desktops ask for, drawn from the one scalable icon.
set(_icon_svg ${CMAKE_SOURCE_DIR}/content/gfx/icon.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${_dist}/icons/hicolor/${size}x${size}/apps/${STARLIT_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dist}/icons/hicolor/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${_icon_svg}
    DEPENDS ${_icon_svg}
    COMMENT "icon ${size}x${size}" VERBATIM)
  list(APPEND _dist_outputs ${png})
endforeach()

# Screenshots: end-to-end scripts run headless; one picture of each is kept.
# Each entry: script name | picture it takes | caption.
set(_shots
  "menu|menu.png|The main menu in the park"
  "game-win|play.png|A level of the old town in swap mode"
  "map|map.png|The map of the town with its five places"
  "park-full|park-full.png|The park rebuilt and full of visitors")
set(_shot_xml "")
set(_first TRUE)
foreach(entry ${_shots})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 script)
  list(GET entry 1 pic)
  list(GET entry 2 caption)
  set(shot ${_dist}/screenshots/${script}-${pic})
  set(run ${_dist}/shot-runs/${script})
  set(src ${CMAKE_SOURCE_DIR}/tests/e2e/${script}.script)
  add_custom_command(OUTPUT ${shot}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dist}/screenshots
    COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run-script.sh $<TARGET_FILE:starlit> ${src} ${run}
    COMMAND ${CMAKE_COMMAND} -E copy ${run}/${pic} ${shot}
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/tests/e2e/run-script.sh
    COMMENT "screenshot ${script}/${pic}" VERBATIM)
  list(APPEND _dist_outputs ${shot})
  if(_first)
    set(_type " type=\"default\"")
    set(_first FALSE)
  else()
    set(_type "")
  endif()
  string(APPEND _shot_xml
    "    <screenshot${_type}>\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"1024\" height=\"768\">${STARLIT_SCREENSHOT_URL}/${script}-${pic}</image>\n"
    "    </screenshot>\n")
endforeach()
string(REGEX REPLACE "\n$" "" STARLIT_SCREENSHOT_XML "${_shot_xml}")

configure_file(${CMAKE_SOURCE_DIR}/dist/starlit-keepers.desktop.in ${_dist}/${STARLIT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/starlit-keepers.metainfo.xml.in ${_dist}/${STARLIT_APP_ID}.metainfo.xml @ONLY)

add_custom_target(dist ALL DEPENDS ${_dist_outputs})
# Only ordered after the game, not remade with every build of it: a clean
# build (or a changed script) takes the pictures again.
add_dependencies(dist starlit content)

install(PROGRAMS $<TARGET_FILE:starlit> DESTINATION bin RENAME starlit-keepers)
# Marker files switch on tester features: never shipped, even if one was left in the build.
install(DIRECTORY ${GAME_DIR}/ DESTINATION share/starlit-keepers
  PATTERN "cheats.txt" EXCLUDE PATTERN "noTutorial.txt" EXCLUDE PATTERN "noLogo.txt" EXCLUDE
  PATTERN "playLog.txt" EXCLUDE PATTERN "playlog-net.txt" EXCLUDE)
install(DIRECTORY ${_dist}/screenshots/ DESTINATION share/starlit-keepers/screenshots)
install(FILES ${_dist}/${STARLIT_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_dist}/${STARLIT_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${_dist}/icons/ DESTINATION share/icons)
install(FILES ${_icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${STARLIT_APP_ID}.svg)
