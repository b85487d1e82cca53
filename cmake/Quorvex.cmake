# Helpers shared by every folder's CMakeLists.txt.

# quorvex_library(NAME [DEPS lib...] [PUBLIC_DEPS lib...])
# One static library from the *.cpp of the current folder (tests/ and
# bench/ excluded); tests/*.cpp become NAME_tests, registered with CTest.
function(quorvex_library name)
  cmake_parse_arguments(Q "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
  quorvex_tests(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests DEPS ${Q_TEST_DEPS})
endfunction()

# quorvex_testing(NAME [DEPS lib...]): the helpers in testing/*.cpp that the
# tests of several folders share, as one static library the tests link.
function(quorvex_testing name)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
  target_compile_definitions(${name} PRIVATE QUORVEX_SHARE_DIR="${QUORVEX_SHARE_DIR}")
endfunction()

# quorvex_tests(LIB DIR [DEPS lib...]): DIR/*.cpp linked with LIB and gtest_main.
function(quorvex_tests lib dir)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB tsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(tsrcs)
    add_executable(${lib}_tests ${tsrcs})
    set_target_properties(${lib}_tests PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${lib}_tests PRIVATE ${lib} ${Q_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${lib}_tests PRIVATE
      QUORVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QUORVEX_BINARY_DIR="${CMAKE_BINARY_DIR}"
      QUORVEX_TEST_DIR="${dir}")
    gtest_discover_tests(${lib}_tests DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# quorvex_benchmark(NAME SOURCE LIBS...): built always, run by scripts/bench.
function(quorvex_benchmark name src)
  if(benchmark_FOUND AND QUORVEX_BENCHMARKS)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()

# quorvex_test_exe(TESTNAME DIR LIBS...): DIR/*.cpp as one test program.
function(quorvex_test_exe tname dir)
  file(GLOB tsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(tsrcs)
    add_executable(${tname} ${tsrcs})
    set_target_properties(${tname} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${tname} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${tname} PRIVATE
      QUORVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      QUORVEX_BINARY_DIR="${CMAKE_BINARY_DIR}"
      QUORVEX_TEST_DIR="${dir}")
    gtest_discover_tests(${tname} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# Links to the named targets that exist (lower layers appear one by one).
function(quorvex_link_existing target)
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      target_link_libraries(${target} PUBLIC ${lib})
    endif()
  endforeach()
endfunction()

# quorvex_floor(NAME SOURCES src... DEPS lib...): one floor's library. A floor
# without sources yet is an interface target, so the floors above link it.
function(quorvex_floor name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  list(FILTER Q_SOURCES EXCLUDE REGEX "/(tests|testing|bench)/")
  if(Q_SOURCES)
    add_library(${name} STATIC ${Q_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    quorvex_link_existing(${name} ${Q_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    foreach(lib ${Q_DEPS})
      if(TARGET ${lib})
        target_link_libraries(${name} INTERFACE ${lib})
      endif()
    endforeach()
  endif()
endfunction()
