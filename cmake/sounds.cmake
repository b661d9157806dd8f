# Renders every recipe (.sox) and tune (.abc) under content/Sounds to a WAV file of the same name in the
# build's content folder. docs/sound.md describes both formats.
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
render_content(TARGET sounds SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_sound.sh EXTENSION .wav
               GLOBS Sounds/*.sox Sounds/*.abc ARGS ${SOUND_FONT})
