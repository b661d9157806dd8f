# Renders every recipe (.sox) and tune (.abc) under content/Sounds to a WAV file of the same name in the
# build's content folder. docs/sound.md describes both formats.
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(make_sound ${CMAKE_CURRENT_LIST_DIR}/make_sound.sh)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/content/Sounds/*.sox ${CMAKE_SOURCE_DIR}/content/Sounds/*.abc)

set(sound_files "")
foreach(source ${sound_sources})
  cmake_path(REPLACE_EXTENSION source .wav OUTPUT_VARIABLE wav)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${wav}
    COMMAND bash ${make_sound} ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/${wav} ${SOUND_FONT}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${make_sound}
    COMMENT "Rendering ${source}"
    VERBATIM)
  list(APPEND sound_files ${CMAKE_BINARY_DIR}/${wav})
endforeach()

add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(engine sounds)
