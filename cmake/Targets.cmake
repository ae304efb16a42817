# casaloft_layer(<name> [ON <lower layers>...] [WRAPS <libraries>...])
# A library of every source under src/<name>. Wrapped libraries stay out of its headers.
function(casaloft_layer name)
  cmake_parse_arguments(arg "" "" "ON;WRAPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_ON} PRIVATE ${arg_WRAPS})
  casaloft_precompile(${name})
endfunction()

# casaloft_precompile(<target>)
# Gives the target the project's precompiled header. Each target builds its own, since a header
# precompiled with other flags (the tests' -O0, a wrapped library's definitions) cannot be shared.
function(casaloft_precompile target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# casaloft_share(<name> <folder>)
# Shows a content folder as share/<name> beside the programs, which is where they look for it.
function(casaloft_share name folder)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
  cmake_path(ABSOLUTE_PATH folder)
  file(RELATIVE_PATH target ${CMAKE_BINARY_DIR}/share ${folder})
  file(CREATE_LINK ${target} ${CMAKE_BINARY_DIR}/share/${name} SYMBOLIC)
endfunction()
