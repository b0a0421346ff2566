# Language, warnings and the tools that make a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Programs are linked with -pie too, as the compiler does by itself on Debian, so that checkers of the flags see it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out what has a default, which -Wextra would take for an oversight.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps inside std::string's operator+ that cannot happen (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

# The release build compiles with the flags of a Debian package build, hardening and debugging information included,
# so that the package build in debian/ finds all its objects in the compiler cache.
if(CORVANTISKE_DEBIAN_FLAGS)
    foreach(flags CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${flags}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE ${flags} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # As debhelper gives them to CMake. The objects keep their debugging information for the package build, but the
    # release programs leave it out, which keeps them small and their links quick.
    set(CMAKE_CXX_FLAGS_RELEASE "${CXXFLAGS} ${CPPFLAGS}")
    set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${LDFLAGS} -Wl,--strip-debug")
endif()
# Debugging information and __FILE__ name the build folder ./build, and the files as seen from there, whichever folders
# the sources and the build lie in: ../app/x.cpp, and rooms/x.inc for one that the build made. The compiler cache names
# them so too, so that a build gives the same files with it or without it. The last map that fits a name is the one used.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=../ -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache. The maps of file names differ from one
    # checkout to another, but not what they make of the names.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_IGNOREOPTIONS=-ffile-prefix-map=* ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to the C++ sources directly inside the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
