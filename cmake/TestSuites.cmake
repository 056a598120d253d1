# Registers a GoogleTest binary with ctest as one test per test suite:
#   add_test_suites(<target> [ENVIRONMENT <list>])
# Each suite runs in a process of its own (--gtest_filter=<suite>.*), its tests
# one after the other. Starting a test process costs more than most tests do,
# above all in the sanitizer build, so one process a test would spend most of
# a run starting processes. The suites are listed after each build, as the
# binary reports them; a test that skips marks its suite skipped.
function(add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "OUTPUT=${suites_file}"
      -D "ENVIRONMENT=${arg_ENVIRONMENT}"
      -P "${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake"
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suites_file}")
endfunction()
