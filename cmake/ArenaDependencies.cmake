# Every outside library is found here once; targets link the imported names below.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
# Web requests (http, https) and audio decoding from memory (WAV, Ogg Vorbis, MP3).
find_package(CURL REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

# Bullet's config gives folders relative to its root. Its headers come in as system headers so
# they do not trip our warnings.
find_package(Bullet REQUIRED CONFIG)
add_library(arena::bullet INTERFACE IMPORTED GLOBAL)
target_include_directories(arena::bullet SYSTEM INTERFACE ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR})
foreach(lib BulletDynamics BulletCollision LinearMath)
  find_library(ARENA_${lib}_LIBRARY ${lib} HINTS ${BULLET_ROOT_DIR}/${BULLET_LIBRARY_DIRS} REQUIRED)
  target_link_libraries(arena::bullet INTERFACE ${ARENA_${lib}_LIBRARY})
endforeach()

# Recast and Detour ship no CMake or pkg-config files.
find_path(ARENA_RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(arena::recast INTERFACE IMPORTED GLOBAL)
target_include_directories(arena::recast SYSTEM INTERFACE ${ARENA_RECAST_INCLUDE_DIR})
foreach(lib DetourCrowd Detour Recast)
  find_library(ARENA_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(arena::recast INTERFACE ${ARENA_${lib}_LIBRARY})
endforeach()

# The window: SDL2 and Dear ImGui (Debian's static library carries the OpenGL 3 back end).
pkg_check_modules(ARENA_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(ARENA_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
find_package(OpenGL REQUIRED)

if(NOT ARENA_FUZZ)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
