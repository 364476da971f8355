# What the engine wraps. All of it comes from the packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET
    fmt simdjson
    sdl2 SDL2_image glesv2 sndfile
    libavcodec libavformat libavutil libswresample libswscale
    freetype2 harfbuzz icu-i18n icu-uc
    bullet libcurl libcrypto)

# Recast and Detour bake and search navigation meshes. Debian ships them without pkg-config.
find_path(recast_include_dir Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(recast_library Recast REQUIRED)
find_library(detour_library Detour REQUIRED)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::packages mcrypt ${detour_library} ${recast_library})
target_include_directories(third_party SYSTEM INTERFACE ${recast_include_dir})

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
