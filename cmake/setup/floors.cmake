# Compiles `sources` as an object library with a precompiled header. Objects, not archives: a component
# is reached through its registration alone, which a linker would drop from an archive.
function(add_objects name sources optimisation headers)
  add_library(${name} OBJECT ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PRIVATE src)
  target_compile_options(${name} PRIVATE ${optimisation})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# A floor is the folder src/<name>. It may use the floor that it stands on, and all below that.
function(add_floor name)
  cmake_parse_arguments(ARG "" "ON" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(FLOORS_${name} ${FLOORS_${ARG_ON}} PARENT_SCOPE)
  if(NOT sources)
    return()
  endif()
  if(ARG_ON)
    add_objects(${name} "${sources}" "${GAME_OPTIMISATION}" "${COMMON_HEADERS}")
  else()
    add_objects(${name} "${sources}" "${ENGINE_OPTIMISATION}" "${COMMON_HEADERS}")
    target_link_libraries(${name} PRIVATE PkgConfig::ENGINE)
  endif()
  set(FLOORS_${name} ${FLOORS_${ARG_ON}} ${name} PARENT_SCOPE)
endfunction()

# A program made of a floor, the floors below it, and further sources and object libraries.
function(add_program name)
  cmake_parse_arguments(ARG "" "FLOOR" "SOURCES;WITH" ${ARGN})
  if(ARG_SOURCES AND NOT EXISTS ${CMAKE_SOURCE_DIR}/${ARG_SOURCES})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE src tests)
  target_link_libraries(${name} PRIVATE ${FLOORS_${ARG_FLOOR}} ${ARG_WITH}
    PkgConfig::EVERYWHERE PkgConfig::ENGINE Threads::Threads ${CMAKE_DL_LIBS})
endfunction()

# Where the programs find the content, whichever folder they are started from.
set_source_files_properties(src/engine/platform/content_folders.cpp PROPERTIES
  SKIP_PRECOMPILE_HEADERS ON
  COMPILE_DEFINITIONS "SOURCE_FOLDER=\"${CMAKE_SOURCE_DIR}\";BUILD_FOLDER=\"${CMAKE_BINARY_DIR}\"")
# Runs once at the start, and takes the optimiser a minute.
set_source_files_properties(src/engine/platform/command_line.cpp PROPERTIES
  SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -O0)
