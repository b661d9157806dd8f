function(glob_tests result)
  list(TRANSFORM ARGN REPLACE "(.+)" "tests/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# All test code shares the precompiled header of the support library.
function(add_test_objects name sources)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PRIVATE src tests)
  target_compile_options(${name} PRIVATE ${TEST_OPTIMISATION})
  target_link_libraries(${name} PRIVATE PkgConfig::TESTING PkgConfig::ENGINE)
  if(name STREQUAL test_support)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
  else()
    target_precompile_headers(${name} REUSE_FROM test_support)
  endif()
endfunction()

function(add_test_program name floor)
  cmake_parse_arguments(ARG "" "" "FOLDERS;WITH" ${ARGN})
  glob_tests(sources ${ARG_FOLDERS})
  if(sources)
    add_test_objects(${name}_objects "${sources}")
    add_program(${name} FLOOR ${floor} WITH ${name}_objects test_support ${ARG_WITH} PkgConfig::TESTING)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 900)
  endif()
endfunction()

include(GoogleTest)
glob_tests(support_sources support)
if(NOT support_sources)
  return()
endif()
add_test_objects(test_support "${support_sources}")

foreach(floor engine shell promotion services gameplay meta tools)
  add_test_program(${floor}_tests ${floor} FOLDERS ${floor})
endforeach()

glob_tests(driver_sources playtest)
if(NOT driver_sources)
  return()
endif()
add_objects(driver "${driver_sources}" "${GAME_OPTIMISATION}" "${COMMON_HEADERS}")
target_include_directories(driver PRIVATE tests)
target_link_libraries(driver PRIVATE PkgConfig::ENGINE)
add_program(playtest FLOOR app SOURCES tests/playtest/main.cpp WITH driver)
add_test_program(game_tests app FOLDERS app scenarios WITH driver)

# Every script under tests/scenarios is a test.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/scenarios/*.play)
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  add_test(NAME Scenario.${name} COMMAND playtest run ${script})
endforeach()

# These tests run the programs themselves.
add_dependencies(tools_tests scenetool)
add_dependencies(game_tests haulpark playtest scenetool)

# It runs in real time, so it needs the machine to itself and a game at full speed.
if(NOT HAULPARK_SANITIZE)
  add_test(NAME RealWindow COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1400x900x24"
                                   ${PROJECT_SOURCE_DIR}/tests/window/real_window.py ${PROJECT_BINARY_DIR})
  set_tests_properties(RealWindow PROPERTIES RUN_SERIAL ON)
endif()

add_test(NAME Floors.AnUpwardIncludeIsRefused COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-floors
                                                      ${PROJECT_BINARY_DIR}/upward)
file(WRITE ${PROJECT_BINARY_DIR}/upward/shell/bad.h "#include \"meta/garage/garage.h\"\n")
set_tests_properties(Floors.AnUpwardIncludeIsRefused PROPERTIES PASS_REGULAR_EXPRESSION "shell may not include")
