# Builds the game folder (build/game) from content/.
#
#   *.jpg.svg  -> *.jpg   (rsvg-convert, then our own PNG->JPEG converter)
#   *.svg      -> *.png   (rsvg-convert)
#   *.sfx      -> *.ogg   (sound-effect recipe rendered with sox)
#   *.abc      -> *.ogg   (abc2midi -> fluidsynth -> oggenc)
#   README*, *.md         skipped (notes for authors)
#   anything else         copied as it is
#
# One custom command per file, so a changed source rebuilds only its own output.
# Art produced by C++ generators under utils/ is added with starlit_generated_art().

set(GAME_DIR ${CMAKE_BINARY_DIR}/game)
set(CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_TOOLS ${CMAKE_SOURCE_DIR}/utils/content)
set(STARLIT_CONTENT_OUTPUTS "")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)

# The General MIDI sound font used to render music.
foreach(_sf /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/TimGM6mb.sf2)
  if(EXISTS ${_sf})
    set(STARLIT_SOUNDFONT ${_sf} CACHE FILEPATH "General MIDI sound font for music")
    break()
  endif()
endforeach()
if(NOT STARLIT_SOUNDFONT)
  message(FATAL_ERROR "No General MIDI sound font found (install fluid-soundfont-gm)")
endif()

# Converts one SVG (source or generated) into its image in the game folder.
function(starlit_svg_to_image src rel_out)
  set(out ${GAME_DIR}/${rel_out})
  get_filename_component(outdir ${out} DIRECTORY)
  if(rel_out MATCHES "\\.jpg$")
    set(tmp ${CMAKE_BINARY_DIR}/content-tmp/${rel_out}.png)
    get_filename_component(tmpdir ${tmp} DIRECTORY)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir} ${tmpdir}
      COMMAND ${RSVG_CONVERT} -o ${tmp} ${src}
      COMMAND $<TARGET_FILE:imgconv> ${tmp} ${out} 92
      DEPENDS ${src} imgconv
      COMMENT "art ${rel_out}" VERBATIM)
  else()
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${RSVG_CONVERT} -o ${out} ${src}
      DEPENDS ${src}
      COMMENT "art ${rel_out}" VERBATIM)
  endif()
  set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${out})
endfunction()

# Art made by a generator program: the generator writes SVG files named in
# `rel_svgs` (paths relative to the game folder, ending in .svg or .jpg.svg)
# into a staging folder; each is then converted like a source SVG.
# Usage: starlit_generated_art(<generator target> <stamp name> <args...> SVGS <rel paths...>)
function(starlit_generated_art gen name)
  cmake_parse_arguments(A "" "" "ARGS;SVGS;DEPENDS" ${ARGN})
  set(stage ${CMAKE_BINARY_DIR}/content-gen/${name})
  set(outs "")
  foreach(rel ${A_SVGS})
    list(APPEND outs ${stage}/${rel})
  endforeach()
  add_custom_command(OUTPUT ${outs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    COMMAND $<TARGET_FILE:${gen}> ${stage} ${A_ARGS}
    DEPENDS ${gen} ${A_DEPENDS}
    COMMENT "generating ${name} art" VERBATIM)
  foreach(rel ${A_SVGS})
    string(REGEX REPLACE "\\.svg$" "" img ${rel})
    if(NOT img MATCHES "\\.jpg$")
      set(img ${img}.png)
    endif()
    starlit_svg_to_image(${stage}/${rel} ${img})
  endforeach()
endfunction()

file(GLOB_RECURSE _content_files CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*)
foreach(rel ${_content_files})
  set(src ${CONTENT_DIR}/${rel})
  get_filename_component(name ${rel} NAME)
  if(name MATCHES "^README" OR name MATCHES "\\.md$")
    continue()
  endif()
  if(rel MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" "" img ${rel})
    if(NOT img MATCHES "\\.jpg$")
      set(img ${img}.png)
    endif()
    starlit_svg_to_image(${src} ${img})
  elseif(rel MATCHES "\\.sfx$")
    string(REGEX REPLACE "\\.sfx$" ".ogg" orel ${rel})
    set(out ${GAME_DIR}/${orel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CONTENT_TOOLS}/render-sfx.sh ${src} ${out}
      DEPENDS ${src} ${CONTENT_TOOLS}/render-sfx.sh ${CONTENT_TOOLS}/sfxlib.sh
      COMMENT "sound ${orel}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${out})
  elseif(rel MATCHES "\\.abc$")
    string(REGEX REPLACE "\\.abc$" ".ogg" orel ${rel})
    set(out ${GAME_DIR}/${orel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CONTENT_TOOLS}/render-music.sh ${src} ${out} ${STARLIT_SOUNDFONT}
      DEPENDS ${src} ${CONTENT_TOOLS}/render-music.sh
      COMMENT "music ${orel}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${out})
  else()
    set(out ${GAME_DIR}/${rel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
      DEPENDS ${src}
      COMMENT "copy ${rel}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${out})
  endif()
endforeach()

# Fonts come from Debian's font packages; the game asks for them by these names.
# Both cover Latin-1 and Latin Extended-A (the decorative one lacks only the
# archaic long s, the body one only the deprecated n-apostrophe).
set(_fonts
  "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf|gfx/fonts/Magic.ttf"
  "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|gfx/fonts/Bookman.ttf")
foreach(pair ${_fonts})
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 fsrc)
  list(GET pair 1 frel)
  if(NOT EXISTS ${fsrc})
    message(FATAL_ERROR "Font ${fsrc} is missing (install fonts-kaushanscript and fonts-comfortaa)")
  endif()
  set(out ${GAME_DIR}/${frel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${fsrc} ${out}
    DEPENDS ${fsrc}
    COMMENT "font ${frel}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY STARLIT_CONTENT_OUTPUTS ${out})
endforeach()

# Generated art: each generator's CMake file registers its outputs here.
file(GLOB _gen_cmake CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/utils/*/art.cmake)
foreach(f ${_gen_cmake})
  include(${f})
endforeach()

get_property(_outs GLOBAL PROPERTY STARLIT_CONTENT_OUTPUTS)
add_custom_target(content ALL DEPENDS ${_outs})
