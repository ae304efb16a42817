# The compiler, its flags and the build's accelerators.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Casaloft needs Clang 19 or newer (GCC 12 miscompiles coroutines). Use a preset, or ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror
  -Wno-missing-designated-field-initializers
  -Wno-range-loop-construct  # Vectors are cheap to copy, though GLM gives them constructors.
  -Wno-deprecated-declarations  # Clang 19 faults the insides of libstdc++ 12, as in stable_sort.
  -ffp-contract=off)  # The same seed gives the same run on every processor.

set(CASALOFT_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(CASALOFT_SANITIZERS)
  add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
    -fsanitize=${CASALOFT_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CASALOFT_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness and the timestamp-free
  # precompiled headers let ccache reuse objects built with them.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()
