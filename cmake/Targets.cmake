# How folders become targets. Sources are globbed, so adding a file or a folder of tests touches no list.

# A target that only compiles `header`, for others to reuse.
function(tarn_precompiled_header name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# The object library `name` from src/<name>, and `with_<name>`, which links it and the layers that it stands above.
# Object libraries keep the types that only register themselves, which an archive would drop.
#
# With TARN_SHARED_LAYERS, `shared_with_<name>` links the same objects as the shared library libtarn_<name>.so and the
# layers below it as theirs. The test programs link that: each carries only its own tests, where forty copies of the
# whole game would take gigabytes of disk and of memory at link time in the sanitizer builds. A shared library, like
# an object library, keeps every type that registers itself. The game's program always links the objects.
function(tarn_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ABOVE;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    add_library(with_${name} INTERFACE)
    add_library(shared_with_${name} INTERFACE)
    set_target_properties(with_${name} PROPERTIES LAYERS "${layer_ABOVE};${name}")
    set(below_shared ${layer_ABOVE})
    list(TRANSFORM below_shared PREPEND shared_with_)
    list(TRANSFORM layer_ABOVE PREPEND with_)
    target_link_libraries(with_${name} INTERFACE ${layer_ABOVE})
    target_link_libraries(shared_with_${name} INTERFACE ${below_shared})
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PRIVATE ${layer_LIBRARIES})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        target_link_libraries(with_${name} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
        if(TARN_SHARED_LAYERS)
            add_library(${name}_shared SHARED EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${name}>)
            set_target_properties(${name}_shared PROPERTIES OUTPUT_NAME tarn_${name})
            target_link_libraries(${name}_shared PRIVATE ${layer_LIBRARIES} ${below_shared})
            target_link_libraries(shared_with_${name} INTERFACE ${name} ${name}_shared)
        endif()
    endif()
endfunction()

function(tarn_use_test_headers target)
    target_include_directories(${target} PRIVATE tests)
    target_compile_definitions(${target} PRIVATE TARN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PRIVATE GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM precompiled_for_tests)
endfunction()

# The harness in `folder`, linked into every test and benchmark that has `layer`.
function(tarn_test_support layer folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${layer}_support OBJECT ${sources})
        tarn_use_test_headers(${layer}_support)
    endif()
endfunction()

# One program for each folder of the first two levels under `kind` (tests or bench): tests/engine/core makes
# engine_core_tests. Its first folder names the layer that it links; "play" has the whole game, and so has "uitools",
# whose tests boot on the game's real content, and that names the game's types. "app" runs the game's program from the
# outside, and "harness" tries the harness itself: they need no more than the engine under the harness.
function(tarn_programs kind)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "MAIN" "")
    add_custom_target(all_${kind})
    add_library(${kind}_main OBJECT EXCLUDE_FROM_ALL ${program_MAIN})
    tarn_use_test_headers(${kind}_main)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${kind} ${kind}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^(support|fuzz)/")
    foreach(source IN LISTS sources)
        string(REGEX MATCH "^([^/]+)/([^/]+/)?" folder ${source})
        string(REGEX REPLACE "^(play|uitools)$" "game" layer ${CMAKE_MATCH_1})
        string(REGEX REPLACE "^(app|harness)$" "engine" layer ${layer})
        string(REPLACE "/" "_" target ${folder}${kind})
        if(NOT TARGET ${target})
            tarn_program(${target} ${kind} ${layer})
        endif()
        target_sources(${target} PRIVATE ${kind}/${source})
    endforeach()
endfunction()

function(tarn_program target kind layer)
    add_executable(${target} EXCLUDE_FROM_ALL)
    add_dependencies(all_${kind} ${target})
    tarn_use_test_headers(${target})
    if(TARN_SHARED_LAYERS)
        target_link_libraries(${target} PRIVATE ${kind}_main shared_with_${layer})
    else()
        target_link_libraries(${target} PRIVATE ${kind}_main with_${layer})
    endif()

    get_target_property(layers with_${layer} LAYERS)
    foreach(linked IN LISTS layers)
        if(TARGET ${linked}_support)
            target_link_libraries(${target} PRIVATE ${linked}_support)
        endif()
    endforeach()

    if(kind STREQUAL "tests")
        # Every program that ctest runs shares the machine's cores with the others through this folder.
        add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target} PROPERTIES ENVIRONMENT TARN_TEST_CORES=${CMAKE_BINARY_DIR}/test-cores)
    else()
        target_link_libraries(${target} PRIVATE benchmark::benchmark)
    endif()
endfunction()
