find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 bullet freetype2 harfbuzz fribidi fontconfig openal sqlite3 libcurl yaml-cpp icu-i18n icu-uc)

# What only the engine and the benchmarks may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE_PACKAGES unibreak Threads::Threads)
