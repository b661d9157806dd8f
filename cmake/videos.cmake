# Renders every recipe (.video) under content/Streaming to an MP4 file of the same name in the build's content
# folder, which the game ships as it is. docs/promotion.md describes the format.
find_program(FFMPEG ffmpeg REQUIRED)
find_file(VIDEO_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
render_content(TARGET videos SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_video.sh EXTENSION .mp4
               GLOBS Streaming/*.video ARGS ${VIDEO_FONT})
