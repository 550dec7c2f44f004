# Helpers that give every library, test, benchmark and fuzz target the same shape.

# arena_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [INCLUDE <dir>])
function(arena_library name)
  cmake_parse_arguments(A "" "INCLUDE" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if("INCLUDE" IN_LIST A_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "${name}: INCLUDE without a folder; engine and SDK libraries are made with "
                        "engine_area() and sdk_library() (cmake/ArenaLayering.cmake)")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  if(A_INCLUDE)
    target_include_directories(${name} PUBLIC ${A_INCLUDE})
  endif()
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# arena_test(<name> SOURCES ... LIBS ... [LABELS ...] [SERIAL])
# One GoogleTest executable; each test case becomes a ctest test when ctest runs. SERIAL runs
# its cases one at a time with nothing beside them, for tests that a loaded machine disturbs.
# Where ARENA_THREAD_TESTS is on (tests/CMakeLists.txt) the suite also runs under ThreadSanitizer:
# label threads, built by the target thread_tests. Window tests stay out (the GL driver's threads
# are not instrumented), and so do crash tests, which kill processes on purpose.
function(arena_test name)
  cmake_parse_arguments(A "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(ARENA_THREAD_TESTS AND NOT "window" IN_LIST A_LABELS AND NOT "crash" IN_LIST A_LABELS)
    list(APPEND A_LABELS threads)
    add_dependencies(thread_tests ${name})
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ARENA_ASSETS_DIR="${ARENA_ASSETS_DIR}"
    ARENA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  include(GoogleTest)
  set(properties ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
  if(A_LABELS)
    list(APPEND properties LABELS "${A_LABELS}")
  endif()
  if(A_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# arena_bench(<name> SOURCES ... LIBS ...)
# A Google Benchmark program; ctest runs it briefly (label bench) so it keeps working,
# `make bench` runs it for real in the release build.
function(arena_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark bench_support)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench)
endfunction()

# arena_fuzz(<name> SOURCES ... LIBS ...)
function(arena_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

include(ArenaLayering)
