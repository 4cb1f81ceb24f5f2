# Language, warnings and output folders, the same for every target.

option(KIT_FUZZ "Link the fuzz targets with libFuzzer (needs Clang)" OFF)

set(CMAKE_C_STANDARD 11)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# No fused multiply-add: a measurement must not depend on the processor it was made on.
add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers -ffp-contract=off)
if(KIT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-unknown-warning-option)
else()
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

set(sanitizers "-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all")
foreach(language C CXX)
    set(CMAKE_${language}_FLAGS_RELEASE "-O2 -DNDEBUG")
    set(CMAKE_${language}_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers}")
endforeach()
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    # The sanitizers' instrumentation makes GCC report this falsely inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
# GCC 12 reports overlapping copies in plain std::string concatenation (GCC bug 105329).
add_compile_options(-Wno-restrict)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
