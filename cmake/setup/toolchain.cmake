set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Paths are hashed relative to the checkout, so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_MAXSIZE=20G
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# No contraction of floating-point operations: the same input gives the same run on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pipe)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(HAULPARK_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# The engine holds the hot loops. Game rules and tests gain little from optimising and compile faster without.
if(HAULPARK_SANITIZE)
  add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
  set(ENGINE_OPTIMISATION -O1)
  set(GAME_OPTIMISATION -O0)
else()
  set(ENGINE_OPTIMISATION -O2 -Wno-restrict)
  set(GAME_OPTIMISATION -Og)
endif()
set(TEST_OPTIMISATION -O0)
