# The kinds of target the kit is made of. SOURCES are glob patterns, relative to the calling folder.

include(GoogleTest)

# kit_add_library(<name> OUTPUT <file stem> SOURCES ... [PUBLIC libs...] [PRIVATE libs...])
#
# Makes the shared library <name>, whose public headers are in include/, and <name>_objects: the same
# code with its private headers, for tests of what the shared library hides. Link one or the other.
function(kit_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT" "SOURCES;PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PUBLIC include .)
    target_link_libraries(${name}_objects PUBLIC kit_api ${arg_PUBLIC} ${arg_PRIVATE})

    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${arg_OUTPUT})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
    target_link_libraries(${name} PUBLIC kit_api ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# kit_add_program(<name> SOURCES ... LINK libs...)
function(kit_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# kit_add_tests(<name> [DISPLAY] SOURCES ... LINK libs...)
#
# A GoogleTest program. Each case runs in a process of its own, labelled <name>: without a display,
# or with DISPLAY on a private X server.
function(kit_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "" "SOURCES;LINK")
    kit_add_program(${name} SOURCES ${arg_SOURCES} LINK ${arg_LINK} GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE -O0) # Optimising the cases takes longer than running them.
    if(arg_DISPLAY)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-display)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name})
endfunction()

# kit_add_benchmark(<name> SOURCES ... LINK libs...)
#
# A Google Benchmark program. Timings under the sanitizers mean nothing, so only the release build has it.
function(kit_add_benchmark name)
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        kit_add_program(${name} ${ARGN} benchmark::benchmark_main)
    endif()
endfunction()

# kit_add_fuzzer(<name> LINK libs...)
#
# The libFuzzer target <name>.cpp. Outside the fuzz preset it is a test that replays corpus/<name>/.
function(kit_add_fuzzer name)
    if(KIT_FUZZ)
        kit_add_program(${name} SOURCES ${name}.cpp ${ARGN} -fsanitize=fuzzer)
    else()
        kit_add_program(${name} SOURCES ${name}.cpp replay.cpp ${ARGN})
        add_test(NAME ${name} COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()

# kit_add_assembly(<name> OUTPUT <file in the build folder> SOURCES ... [LINK assembly] [OPTIONS ...])
#
# A .dll or .exe for the .NET Framework 4.5.
function(kit_add_assembly name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;LINK" "SOURCES;OPTIONS")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    set(output ${PROJECT_BINARY_DIR}/${arg_OUTPUT})
    if(arg_LINK)
        get_target_property(reference ${arg_LINK} ASSEMBLY)
        list(APPEND arg_OPTIONS -r:${reference} -r:System.Drawing -r:System.Windows.Forms)
    endif()
    add_custom_command(OUTPUT ${output} DEPENDS ${sources} ${arg_LINK} ${reference} VERBATIM
                       COMMAND ${MCS_PROGRAM} -sdk:4.5 -optimize -warnaserror ${arg_OPTIONS} -out:${output} ${sources})
    add_custom_target(${name} ALL DEPENDS ${output})
    set_target_properties(${name} PROPERTIES ASSEMBLY ${output})
endfunction()

# The header-only part of Keelbase, which every library includes whether or not it links Keelbase.
add_library(kit_api INTERFACE)
target_include_directories(kit_api INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/keelbase/include>)
