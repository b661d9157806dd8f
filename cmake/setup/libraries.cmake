find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EVERYWHERE REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 harfbuzz bullet openal sndfile yaml-0.1 sqlite3 libcurl libcrypto)
pkg_check_modules(TESTING REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib libssl)
