# What the engine wraps. All of it comes from the packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET
    fmt simdjson
    sdl2 SDL2_image glesv2 sndfile
    libavcodec libavformat libavutil libswresample libswscale
    freetype2 harfbuzz icu-i18n icu-uc
    bullet libcurl libcrypto)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::packages mcrypt)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
