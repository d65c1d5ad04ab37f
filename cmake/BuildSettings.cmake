# Compiler settings and helpers shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(STORMHOLLOW_CONTENT_DIR ${PROJECT_BINARY_DIR}/content CACHE PATH "Where the baked content lies")
set(STORMHOLLOW_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

# The combat rules depend on the exact rounding of single and double precision.
add_compile_options(-Wall -Wextra -ffp-contract=off)

if(STORMHOLLOW_SANITIZE)
  add_compile_options(-fsanitize=${STORMHOLLOW_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${STORMHOLLOW_SANITIZE})
  add_library(leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
  link_libraries(leak_suppressions)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Sets `result` to every source file in and below the given folders.
function(collect_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds each folder directly below the current one that has a build script.
function(add_child_directories)
  file(GLOB scripts CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(script IN LISTS scripts)
    cmake_path(GET script PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
