# The kinds of target. Each takes every source below its own folder, so a new file needs no edit to the build.

# Adds each folder that matches one of the patterns and has a CMakeLists.txt.
function(ekad_add_folders)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# The sources below the current folder, less those of sub-folders that have a CMakeLists.txt of their own.
function(ekad_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB nested CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(list IN LISTS nested)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the stand-in platform. Those who link it see include/ only; platform/ opens through ekad_stand_in.
function(ekad_platform_library name)
  cmake_parse_arguments(arg "" "" "LINK;PRIVATE" ${ARGN})
  ekad_sources(sources)
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ekad_headers ${arg_LINK} PRIVATE ${arg_PRIVATE})
  target_link_options(${name} PRIVATE LINKER:-z,nodelete)
  target_link_libraries(ekad_stand_in INTERFACE ${name})
  ekad_export(${name})
endfunction()

# The whole stand-in platform with its own headers, for the host program, the tests and the benchmarks. Its libraries
# register classes and services as they load, so they are linked whether or not a symbol of theirs is used.
add_library(ekad_stand_in INTERFACE)
target_include_directories(ekad_stand_in INTERFACE ${PROJECT_SOURCE_DIR})
target_link_options(ekad_stand_in INTERFACE LINKER:--no-as-needed)

# Built when this target is: for programs that load the modules by name.
add_custom_target(ekad_modules)

# A deliverable. KEM: a database-extension module, <name>.kem. RESIDENT: its code stays mapped once it is loaded.
# Its headers are included as "<name>/...".
function(ekad_module name)
  cmake_parse_arguments(arg "KEM;RESIDENT" "" "LINK" ${ARGN})
  ekad_sources(sources)
  add_library(${name} SHARED ${sources})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH product_line)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${product_line}>)
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  if(arg_KEM)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .kem)
  endif()
  if(arg_RESIDENT)
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
  endif()
  add_dependencies(ekad_modules ${name})
  ekad_export(${name})
  ekad_install_headers(${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A shared object with exactly this file name that is only ever loaded by name, and that really unloads.
function(ekad_loadable name file)
  cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${file})
  target_link_libraries(${name} PRIVATE ekad_headers ${arg_LINK})
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

# A test program. LOADS names the targets that it loads or runs without linking them.
function(ekad_tests name)
  cmake_parse_arguments(arg "" "" "LINK;LOADS" ${ARGN})
  ekad_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ekad_test_support ${arg_LINK})
  if(arg_LOADS)
    add_dependencies(${name} ${arg_LOADS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
