# quen_library(name folder PUBLIC_DEPS ...): one static library of every .cpp
# under the folder (recursively). The include root is the repository root, so
# headers are included as "platform/engine/Node.h".
function(quen_library name dir)
  cmake_parse_arguments(Q "" "" "PUBLIC_DEPS" ${ARGN})
  # Remembered for the layering check (quen_write_layers).
  string(REPLACE ";" " " deps_text "${Q_PUBLIC_DEPS}")
  set_property(GLOBAL APPEND PROPERTY QUEN_LAYER_LINES "${name} ${dir} ${deps_text}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY QUEN_OBJECT_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${Q_PUBLIC_DEPS} Threads::Threads)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${Q_PUBLIC_DEPS})
  endif()
endfunction()

# quen_tests(name folder DEPS ...): one GoogleTest executable of every .cpp in
# tests/<folder>, registered with CTest test by test.
function(quen_tests name dir)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} quen_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  quen_link_game(${name})
  target_compile_definitions(${name} PRIVATE QUEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QUEN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Executables take every object file of the game's libraries directly, so
# components and classes that register themselves at start-up (and are named
# only by templates) are never dropped by the linker.
function(quen_link_game target)
  get_property(libs GLOBAL PROPERTY QUEN_OBJECT_LIBRARIES)
  foreach(lib ${libs})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
  target_link_libraries(${target} PRIVATE quen_app_core)
endfunction()

# Writes <build>/layers.txt, one line per library: "name folder deps...".
# A test reads it and checks that no source includes a header of a layer its
# library may not use.
function(quen_write_layers)
  get_property(lines GLOBAL PROPERTY QUEN_LAYER_LINES)
  string(REPLACE ";" "\n" text "${lines}")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}\n")
endfunction()
