# Every third-party library the layers use, gathered behind interface targets so
# the layer targets only name pellimor_deps_*.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(BZip2 REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
# CMake's own FindBullet: the package's config names a library Debian does not ship.
find_package(Bullet REQUIRED MODULE)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

add_library(pellimor_deps_platform INTERFACE)
target_include_directories(pellimor_deps_platform SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(pellimor_deps_platform INTERFACE
  SQLite::SQLite3 BZip2::BZip2 Freetype::Freetype PkgConfig::HARFBUZZ ${BULLET_LIBRARIES} Threads::Threads)

# Audio plays through SDL2_mixer (SDL's dummy driver when there is no sound card).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
target_link_libraries(pellimor_deps_platform INTERFACE PkgConfig::SDL2_MIXER PkgConfig::SDL2)
