# Helpers shared by every folder's CMakeLists.txt.

# The floors are static libraries, as the programs ship. QUORVEX_SHARED_FLOORS
# makes them shared for a build that is only tested, the sanitizer pass: every
# test program then links one copy of each floor instead of holding its own,
# which takes the build folder from 7 GB to a fraction of it.
option(QUORVEX_SHARED_FLOORS "Build the floors as shared libraries (not installable)" OFF)
if(QUORVEX_SHARED_FLOORS)
  set(QUORVEX_FLOOR_KIND SHARED)
  # A shared floor links only against the floors below it, so a symbol it
  # needs from a floor above (declared low, defined high) fails its link here.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:--no-undefined>)
else()
  set(QUORVEX_FLOOR_KIND STATIC)
endif()

# Tests and benchmarks learn the source and build folders from one generated
# file (quorvex_build_paths): a compile line that named them would miss the
# compiler cache in every other folder. QUORVEX_SOURCE_DIR, QUORVEX_BINARY_DIR,
# QUORVEX_SHARE_DIR and QUORVEX_TEST_DIR stay usable as expressions.
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_paths.cpp.in
  ${CMAKE_BINARY_DIR}/quorvex_build_paths.cpp @ONLY)
add_library(quorvex_build_paths STATIC ${CMAKE_BINARY_DIR}/quorvex_build_paths.cpp)
target_include_directories(quorvex_build_paths PUBLIC ${CMAKE_SOURCE_DIR}/cmake)

# One precompiled header for every test program: the test framework and the
# heavy standard headers, named as system headers so its text is the same in
# every folder. Test programs reuse it (their flags match the carrier's).
# gmock stays out: no test uses it, and it is a fifth of the header's size.
set(QUORVEX_TEST_PCH <gtest/gtest.h> <quorvex_build_paths.h>
  <algorithm> <chrono> <filesystem> <fstream> <functional> <map> <memory>
  <set> <sstream> <string> <vector>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/quorvex_test_pch.cpp
  CONTENT "// Carrier of the tests' precompiled header.\n")
# Tests, benchmarks and build tools keep line tables only: a failure, a
# sanitizer report or a profile still names function, file and line, and a
# unit compiles a quarter faster with objects a quarter the size of full
# debug information.
function(quorvex_line_tables target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
endfunction()
# Test code itself is not what is measured or shipped: it compiles with the
# light optimisation of -Og, a third less time than -O2. The code under test
# keeps the build's own flags.
function(quorvex_test_code target)
  quorvex_line_tables(${target})
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
endfunction()

# Batches: a target's sources compile a few at a time, each batch one
# generated unit that includes them. The shared headers are then parsed once a
# batch instead of once a file. The batch names its sources relative to the
# source folder, so its text and the compiler cache's key are the same in
# every clone (CMake's own unity files hold absolute paths). A source with
# SKIP_UNITY_BUILD_INCLUSION compiles on its own.
option(QUORVEX_UNITY "Compile sources in batches" ON)
# Sixteen: a clean build costs a sixth less processor time than with eight.
set(QUORVEX_UNITY_BATCH 16 CACHE STRING "Sources in one batch")
function(quorvex_unity target)
  if(NOT QUORVEX_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  set(members)
  foreach(src ${srcs})
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(skip ${abs} SKIP_UNITY_BUILD_INCLUSION)
    string(FIND ${abs} "${CMAKE_SOURCE_DIR}/" at)
    if(abs MATCHES "\\.cpp$" AND at EQUAL 0 AND NOT skip)
      list(APPEND members ${abs})
    endif()
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  math(EXPR batches "(${count} + ${QUORVEX_UNITY_BATCH} - 1) / ${QUORVEX_UNITY_BATCH}")
  # Even batches: 9 sources at 8 a batch make 5 + 4, not 8 + 1.
  math(EXPR per "(${count} + ${batches} - 1) / ${batches}")
  set(n 0)
  set(text "")
  set(outs)
  set(i 0)
  foreach(abs ${members})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR i "${i} + 1")
    if(i EQUAL per)
      set(out ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${n}.cpp)
      file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
      list(APPEND outs ${out})
      math(EXPR n "${n} + 1")
      set(text "")
      set(i 0)
    endif()
  endforeach()
  if(i GREATER 0)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${n}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
    list(APPEND outs ${out})
  endif()
  set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
  # GCC takes a batched source for a header and so warns of every class
  # deriving from a type of its anonymous namespace (a test fixture); each
  # source is still included once, into one unit.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${outs} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  target_sources(${target} PRIVATE ${outs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# Qt's programs compile position-independent, so theirs is a second build.
set(carrier_launcher_tail "")
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(carrier_launcher_tail ";${CMAKE_CXX_COMPILER_LAUNCHER}")
endif()
foreach(carrier quorvex_test_pch quorvex_test_pch_pic)
  add_library(${carrier} STATIC ${CMAKE_BINARY_DIR}/quorvex_test_pch.cpp)
  target_link_libraries(${carrier} PUBLIC quorvex_build_paths GTest::gtest GTest::gmock)
  target_precompile_headers(${carrier} PRIVATE ${QUORVEX_TEST_PCH})
  quorvex_test_code(${carrier})
  # A rebuilt header starts from nothing, as in a fresh clone, so the tests
  # built in a work tree and in CI share their compiler-cache entries.
  set_target_properties(${carrier} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_SOURCE_DIR}/cmake/fresh_output.sh${carrier_launcher_tail}")
endforeach()
set_target_properties(quorvex_test_pch_pic PROPERTIES POSITION_INDEPENDENT_CODE ON)

# quorvex_build_paths_for(TARGET [IN_PCH] [TEST_DIR dir]): the path
# expressions; IN_PCH when the target's precompiled header declares them.
function(quorvex_build_paths_for target)
  cmake_parse_arguments(Q "IN_PCH" "TEST_DIR" "" ${ARGN})
  target_link_libraries(${target} PRIVATE quorvex_build_paths)
  if(NOT Q_IN_PCH)
    target_compile_options(${target} PRIVATE -include quorvex_build_paths.h)
  endif()
  target_compile_definitions(${target} PRIVATE
    "QUORVEX_SOURCE_DIR=quorvex_build::SourceDir()"
    "QUORVEX_BINARY_DIR=quorvex_build::BinaryDir()"
    "QUORVEX_SHARE_DIR=quorvex_build::ShareDir()")
  if(Q_TEST_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${Q_TEST_DIR})
    target_compile_definitions(${target} PRIVATE
      "QUORVEX_TEST_DIR=quorvex_build::SourcePath(\"${rel}\")")
  endif()
endfunction()

# A test program: the shared precompiled header, the path expressions, and
# one CTest test for the whole program. One process per program keeps CTest
# cheap; gtest's brief output still names every failing test.
function(quorvex_test_program target dir)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  if("platform_qt" IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM quorvex_test_pch_pic)
  else()
    target_precompile_headers(${target} REUSE_FROM quorvex_test_pch)
  endif()
  # A header the compiler could not reuse fails the build instead of slowing it.
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  quorvex_test_code(${target})
  # Under a precompiled header GCC 12 no longer hides its false alarms about
  # bounds inside the standard headers (std::string copies).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
  quorvex_build_paths_for(${target} IN_PCH TEST_DIR ${dir})
  quorvex_unity(${target})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 --gtest_color=no)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# quorvex_library(NAME [DEPS lib...] [TEST_DEPS lib...] [ROWS])
# One static library from the *.cpp of the current folder (tests/ and
# bench/ excluded); tests/*.cpp become NAME_tests, registered with CTest.
# ROWS: a heavy-glass product's rows (rules*.cpp) are a library of their own,
# NAME_rules, which NAME links: the shared modules' tests run on a product's
# profile without linking its form.
function(quorvex_library name)
  cmake_parse_arguments(Q "ROWS" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(Q_ROWS)
    file(GLOB rows CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/rules*.cpp)
    list(REMOVE_ITEM srcs ${rows})
    quorvex_floor(${name}_rules SOURCES ${rows} DEPS ${Q_DEPS})
    set(Q_DEPS ${name}_rules)
  endif()
  add_library(${name} ${QUORVEX_FLOOR_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
  quorvex_unity(${name})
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
  quorvex_build_paths_for(${name})
  quorvex_test_code(${name})
  quorvex_unity(${name})
endfunction()

# quorvex_tests(LIB DIR [DEPS lib...]): DIR/*.cpp linked with LIB and gtest_main.
function(quorvex_tests lib dir)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB tsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(tsrcs)
    add_executable(${lib}_tests ${tsrcs})
    quorvex_test_program(${lib}_tests ${dir} ${lib} ${Q_DEPS})
  endif()
endfunction()

# quorvex_benchmark(NAME SOURCE LIBS...): built always, run by scripts/bench.
function(quorvex_benchmark name src)
  if(benchmark_FOUND AND QUORVEX_BENCHMARKS)
    add_executable(${name} ${src})
    set_target_properties(${name} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
    quorvex_build_paths_for(${name})
    quorvex_line_tables(${name})
  endif()
endfunction()

# quorvex_desktop_program(TARGET): a program whose main calls
# qthost::RunProgram. Its desktop host is the module quorvex_qt, loaded only
# when a window is shown; the module calls back into the forms, drawing and
# basic layers, so the program holds those whole and exports its symbols.
function(quorvex_desktop_program target)
  target_link_libraries(${target} PRIVATE platform_qt_launch)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  if(NOT QUORVEX_SHARED_FLOORS)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive"
      "$<TARGET_FILE:platform_forms>" "$<TARGET_FILE:platform_draw>"
      "$<TARGET_FILE:platform_basic>" "LINKER:--no-whole-archive")
  endif()
  add_dependencies(${target} quorvex_qt)
endfunction()

# quorvex_test_exe(TESTNAME DIR LIBS...): DIR/*.cpp as one test program.
function(quorvex_test_exe tname dir)
  file(GLOB tsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(tsrcs)
    add_executable(${tname} ${tsrcs})
    quorvex_test_program(${tname} ${dir} ${ARGN})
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
    add_library(${name} ${QUORVEX_FLOOR_KIND} ${Q_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    quorvex_link_existing(${name} ${Q_DEPS})
    quorvex_unity(${name})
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
