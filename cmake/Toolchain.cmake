# The compiler, its flags and the cache. Every target gets the same flags, so that all can share a precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tarn needs clang 19 or later (g++ 12 miscompiles temporaries in co_yield). Use a preset.")
endif()

set(TARN_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
option(TARN_COVERAGE "Instrument for source-based coverage reports (see docs/ARCHITECTURE.md)" OFF)
option(TARN_SHARED_LAYERS "Link the test and benchmark programs to the layers as shared libraries" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

include_directories(src)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread "SHELL:-Xclang -fno-pch-timestamp")
# The stable sorts of libstdc++ 12 call a function that it deprecates itself.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld-19 -pthread)

# The layers' objects then go into shared libraries as well as into the game's program, and the precompiled header
# must be built as they are.
if(TARN_SHARED_LAYERS)
    add_compile_options(-fPIC)
    # Programs find the libraries beside them, wherever the build folder is seen from.
    set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
endif()

if(TARN_SANITIZE)
    add_compile_options(-fsanitize=${TARN_SANITIZE} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TARN_SANITIZE})
endif()

if(TARN_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()
