# Renders every recipe (.video) under content/Streaming to an MP4 file of the same name in the build's content
# folder, which the game ships as it is. docs/promotion.md describes the format.
find_program(FFMPEG ffmpeg REQUIRED)
find_file(VIDEO_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
set(make_video ${CMAKE_CURRENT_LIST_DIR}/make_video.sh)

file(GLOB_RECURSE video_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/content/Streaming/*.video)

set(video_files "")
foreach(source ${video_sources})
  cmake_path(REPLACE_EXTENSION source .mp4 OUTPUT_VARIABLE mp4)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${mp4}
    COMMAND bash ${make_video} ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/${mp4} ${VIDEO_FONT}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${make_video}
    COMMENT "Rendering ${source}"
    VERBATIM)
  list(APPEND video_files ${CMAKE_BINARY_DIR}/${mp4})
endforeach()

add_custom_target(videos DEPENDS ${video_files})
add_dependencies(engine videos)
