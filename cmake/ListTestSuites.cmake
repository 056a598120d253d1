# Writes the ctest file that runs each test suite of a GoogleTest binary as
# one test (see TestSuites.cmake):
#   cmake -DTEST_EXECUTABLE=<binary> -DOUTPUT=<file> [-DENVIRONMENT=<list>] -P ListTestSuites.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# A suite is a line that does not start with a blank: "Cases/BadLayoutTest."
# or "PagesTest.  # TypeParam = ...".
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite:\n${listing}")
endif()

set(content "")
foreach(suite IN LISTS suites)
  string(APPEND content "add_test([=[${suite}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n")
  string(APPEND content "set_tests_properties([=[${suite}]=] PROPERTIES "
                        "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==] "
                        "ENVIRONMENT [=[${ENVIRONMENT}]=])\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
