# render_content(TARGET SCRIPT EXTENSION GLOBS... [ARGS...]) turns each content file that the globs (relative
# to the content folder) find into a file of the same name and path, with the given extension, in the build's
# content folder: `bash SCRIPT SOURCE OUTPUT ARGS...`. The engine depends on the target.
function(render_content)
  cmake_parse_arguments(ARG "" "TARGET;SCRIPT;EXTENSION" "GLOBS;ARGS" ${ARGN})
  list(TRANSFORM ARG_GLOBS PREPEND ${CMAKE_SOURCE_DIR}/content/)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ARG_GLOBS})
  set(outputs "")
  foreach(source ${sources})
    cmake_path(REPLACE_EXTENSION source ${ARG_EXTENSION} OUTPUT_VARIABLE output)
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/${output}
      COMMAND bash ${ARG_SCRIPT} ${CMAKE_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/${output} ${ARG_ARGS}
      DEPENDS ${CMAKE_SOURCE_DIR}/${source} ${ARG_SCRIPT}
      COMMENT "Rendering ${source}"
      VERBATIM)
    list(APPEND outputs ${CMAKE_BINARY_DIR}/${output})
  endforeach()
  add_custom_target(${ARG_TARGET} DEPENDS ${outputs})
  add_dependencies(engine ${ARG_TARGET})
endfunction()
